// Enter in every box and every cell of every window the main window's commands open, and of
// the windows those open from their lists: no button is pressed but one the window names, no
// window opens, nothing is written and the window stays open.
#include "MainWindowSession.h"
#include "support/EnterWalk.h"

#include <QAction>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QLineEdit>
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

// What Enter does in a window's box by its window's own rules, where it keeps the focus: the
// box's search or check runs with what was typed, a number not found among them, and the box
// keeps the focus for the next number; each pressed three times.
struct EnterKeeps {
    const char* window;
    const char* control;
    const char* rule;   // the window's rule, in its words
};
const EnterKeeps kEnterKeeps[] = {
    {"frmPatientLedger", "txtRequestEntry", "the ledger window stays open for the next patient"},
    {"frmPatientLedger", "cboPatientType", "nothing is cleared and the focus does not move"},
    {"frmCancellation", "txtCSNum", "after any search the box gets the focus back"},
    {"frmRePrinting", "txtRequestEntry_0", "the search runs with the box's text"},
};

// What Enter does in the boxes of the menus' windows, as each window's description gives it; the
// first row that names a window and a box holds, and a box no row names moves on.
const QList<test::EnterOfAControl> kEnterOfTheWindows{
    {"frmPatientLedger", "txtRequestEntry", test::EnterDoes::StaysPut, "the ledger window stays open for the next patient"},
    {"frmPatientLedger", "cboPatientType", test::EnterDoes::StaysPut, "nothing is cleared and the focus does not move"},
    {"frmCancellation", "txtCSNum", test::EnterDoes::StaysPut, "after any search the box gets the focus back"},
    {"frmRePrinting", "txtRequestEntry_0", test::EnterDoes::Own, "the search runs with the box's text"},
    {"frmUserRights", "txtEmployeeID", test::EnterDoes::StaysPut, "Enter in the employee-id box runs the search"},
    {"frmListAssessment", "txtAssesNo", test::EnterDoes::StaysPut, "Enter in txtAssesNo runs the search"},
    {"frmLogin", "txtPassword", test::EnterDoes::StaysPut, "Enter in the password box checks the pair"},
    {"frmAssesment", "txtDoctor", test::EnterDoes::StaysPut, "Enter in the doctor's name box looks the doctor up"},
    {"frmListPatient|frmResultInquiry|frmResultEntry", "txtTextSearch", test::EnterDoes::StaysPut, "Enter runs the search"},
    {"frmReceivableSearch|frmReport|frmMarkupSettings", "txtSearch", test::EnterDoes::StaysPut, "Enter runs the search"},
    {"frmCSEntry|frmPHEntry", "txtPname", test::EnterDoes::StaysPut, "Enter in txtPname selects the patient"},
    {"frmAddPackage", "grdInput\\(\\d+, [245]\\)", test::EnterDoes::Own,
     "Enter in Item Code looks the code up; in Unit Cost or Quantity the line is priced and the column stays"},
};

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

// Each box whose Enter keeps the focus, typed into and Entered three times, the box's search
// answered by its list closing or its message: the box still has the focus and the window is open.
TEST_F(WindowEnterTest, EnterInABoxThatKeepsTheFocusKeepsItAfterEverySearch)
{
    QSet<QString> met;
    for (const QString& command : m_window->commandNames()) {
        if (kNotOpened.contains(command))
            continue;
        test::actOnNextWindow([&] { run(command); }, [&](QWidget* window) {
            QApplication::setActiveWindow(window);
            for (const EnterKeeps& keeps : kEnterKeeps) {
                auto* control = window->objectName() == QLatin1String(keeps.window)
                                    ? window->findChild<QWidget*>(QString::fromLatin1(keeps.control))
                                    : nullptr;
                if (!control || !control->isVisible() || !control->isEnabled())
                    continue;
                const QString where = command + QLatin1Char(' ') + QString::fromLatin1(keeps.window) + QLatin1Char(' ')
                    + QString::fromLatin1(keeps.control) + QStringLiteral(" (") + QString::fromLatin1(keeps.rule) + QLatin1Char(')');
                met << QString::fromLatin1(keeps.window) + QLatin1Char(' ') + QString::fromLatin1(keeps.control);
                control->setFocus();
                for (int enter = 1; enter <= 3; ++enter) {
                    const test::ModalsClosed modals;
                    QWidget* focused = window->focusWidget();
                    ASSERT_TRUE(focused) << where.toStdString();
                    if (qobject_cast<QLineEdit*>(focused))
                        QTest::keyClick(focused, Qt::Key_7);
                    QTest::keyClick(focused, Qt::Key_Return);
                    QApplication::processEvents();
                    EXPECT_TRUE(window->isVisible()) << where.toStdString() << ": Enter " << enter << " closed the window";
                    ASSERT_TRUE(window->focusWidget()) << where.toStdString();
                    EXPECT_EQ(window->focusWidget()->objectName().toStdString(), keeps.control)
                        << where.toStdString() << ": Enter " << enter;
                    if (!window->isVisible())
                        break;
                }
            }
            if (window->isVisible())
                leave(window);
        });
        closeShownWindows();
        ASSERT_FALSE(m_window->programEnded());
    }
    for (const EnterKeeps& keeps : kEnterKeeps)
        EXPECT_TRUE(met.contains(QString::fromLatin1(keeps.window) + QLatin1Char(' ') + QString::fromLatin1(keeps.control)))
            << keeps.window << " " << keeps.control << " was not opened";
}

// Every box and typable cell of every window the menus open, typed into and Entered once, twice
// and three times (a number typed is one not found): Enter does there what the window's table
// says, a box it does not name moving on.
TEST_F(WindowEnterTest, EnterInEveryBoxOfEveryWindowDoesWhatItsWindowSays)
{
    QStringList found;
    for (const QString& command : m_window->commandNames()) {
        if (kNotOpened.contains(command))
            continue;
        test::actOnNextWindow([&] { run(command); }, [&](QWidget* window) {
            QApplication::setActiveWindow(window);
            for (const QString& line : test::enterThriceAgainstTheTable(window, window->objectName(), kEnterOfTheWindows))
                found << command + QStringLiteral(" ") + window->objectName() + QStringLiteral(": ") + line;
            if (window->isVisible())
                leave(window);
        });
        closeShownWindows();
        ASSERT_FALSE(m_window->programEnded());
    }
    EXPECT_TRUE(found.isEmpty()) << found.size() << " Enter did otherwise than its window says:\n" << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
