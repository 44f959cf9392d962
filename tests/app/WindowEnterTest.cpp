// Enter in every box and every cell of every window the main window's commands open, and of
// the windows those open from their lists: no button is pressed but one the window names, no
// window opens, nothing is written and the window stays open.
#include "MainWindowSession.h"
#include "support/EnterWalk.h"

#include <QAction>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

using namespace cardio;

namespace {

// Commands that open no window of their own, and the windows whose Enter the test leaves.
const QMap<QString, const char*> kNotOpened{
    {QStringLiteral("ToolbarButton5"), "the exit asks its question through the prompts"},
};

// What Enter does by the window's own rules, where it opens a window: the control's name as it
// is walked ("grid(row, column)" for a cell), with the reason.
struct EnterOfItsOwn {
    const char* window;
    const char* control;   // a pattern of the walked name
    const char* reason;
};
const EnterOfItsOwn kEnterOfItsOwn[] = {
    {"frmRePrinting", R"(txtRequestEntry_0)", "Enter runs the patient search with the box's text"},
    {"frmAddPackage", R"(grdInput\(\d+, 2\))", "Enter in the exam code's cell looks the code up"},
    {"frmReport", R"(txtSearch)", "Enter runs the search"},
};

bool ofItsOwn(const QWidget* window, const QString& walked)
{
    return std::any_of(std::begin(kEnterOfItsOwn), std::end(kEnterOfItsOwn), [&](const EnterOfItsOwn& own) {
        const QRegularExpression control(QStringLiteral("^%1: ").arg(QString::fromLatin1(own.control)));
        return window->objectName() == QLatin1String(own.window) && control.match(walked).hasMatch();
    });
}

class WindowEnterTest : public test::MainWindowSession {
protected:
    // What the top edge's lists open on: a nurse's request waiting, an assessment paid, one unpaid.
    void addRows() override
    {
        conn().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, "
                                      "RequestDate) VALUES ('N1', '1000001', 'H1', 'HS001', 'HS', '2026-12-01 08:00:00')"));
        conn().execute(QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, ORNumber, RevenueID) VALUES ('PAID1', 'OR9', 'HS'), "
                                      "('UNPAID1', NULL, 'HS')"));
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, RevenueID, Refnum, HospNum, ItemID) "
                                      "VALUES ('PAID1', 'HS', 'PAID1', 'W0000001', 'HS001')"));
    }

    // What the program's connection has written so far.
    static qint64 writes() { return gblConnection->scalar(QStringLiteral("SELECT total_changes()")).toLongLong(); }
};

TEST_F(WindowEnterTest, EnterInEveryBoxAndCellOfEveryWindowOfTheMenusPressesNoButton)
{
    QStringList found;
    int windows = 0;
    for (const QString& command : m_window->commandNames()) {
        if (kNotOpened.contains(command))
            continue;
        test::actOnNextWindow([&] { run(command); }, [&](QWidget* window) {
            ++windows;
            QApplication::setActiveWindow(window);
            for (const QString& line : test::enterEverywhere(window, writes))
                if (!ofItsOwn(window, line))
                    found << command + QStringLiteral(" ") + window->objectName() + QStringLiteral(": Enter in ") + line;
            if (window->isVisible())
                leave(window);
        });
        closeShownWindows();
        ASSERT_FALSE(m_window->programEnded());
    }
    EXPECT_GT(windows, 20) << "the commands' windows were not opened";
    EXPECT_TRUE(found.isEmpty()) << found.size() << " Enter did what no Part names:\n" << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
