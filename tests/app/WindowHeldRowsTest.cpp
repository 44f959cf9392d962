// Every command of every window the main window's commands open, pressed after the server was
// brought back from a copy and the same numbers were drawn for another patient: nothing is
// written or printed for her, and a command that acts on her rows says whose they are.
#include "MainWindowSession.h"
#include "controls/ctlGrid.h"
#include "support/ModalsClosed.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

using namespace cardio;

namespace {

// The shown patient: DELA CRUZ (H0000001, admission 1000001), charged a 12-LEAD ECG as request 35
// on slip C35H (the ward's nurse request N35, its result in the log book), paid one in cash
// under receipt OR77 (assessment HS7), paid the slip under OR35 and was assessed another today
// (HS8, not paid). The other:
// MENDOZA (H0000004, out-patient 500002B), charged the same numbers at 6,200.00.
struct Holder {
    const char* hospNum;
    const char* idNum;
    const char* name;
    const char* amount;
};
const Holder kShown{"H0000001", "1000001", "DELA CRUZ, JUAN SANTOS", "380.00"};
const Holder kOther{"H0000004", "500002B", "MENDOZA, LUISA TORRES", "6200.00"};

// What a window shows of the shown patient's rows, when it holds them.
const char* const kHeldMarks[] = {"DELA CRUZ", "C35H", "HS7", "HS8", "OR77", "N35"};

// Commands whose window holds no patient's rows and whose buttons end the session.
const char* const kNotWalked[] = {"ToolbarButton5", "ToolbarButton7", "mnuLock"};

class WindowHeldRowsTest : public test::MainWindowSession {
protected:
    void addRows() override
    {
        // Both paid for the slip at the cashier, as the paid-assessment list reads it.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName) "
                                      "VALUES ('H0000001', 'DELA CRUZ', 'JUAN SANTOS', ''), ('H0000004', 'MENDOZA', 'LUISA TORRES', '')"));
        charge(kShown);
    }

    void charge(const Holder& holder)
    {
        const QDateTime now = conn().serverNow();
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, PatientType, RevenueID, "
                                      "Amount, Quantity, requeststatus, NurseRequestNum, UserID, TransDate) "
                                      "VALUES ('35', ?, ?, 'HS001', 'C35H', 'I', 'HS', ?, 1, 'X', 'N35', 'E100', ?)"),
                       {holder.hospNum, holder.idNum, holder.amount, now});
        conn().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, "
                                      "Quantity, RequestDate) VALUES ('N35', ?, ?, 'HS001', 'HS', 1, ?)"),
                       {holder.idNum, holder.hospNum, now});
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate) "
                                      "VALUES ('35', ?, ?, 'HS001', ?)"),
                       {holder.hospNum, holder.idNum, now});
        const QString assessed = QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, IdNum, RevenueID, ItemID, "
                                                "Quantity, Amount, ORNumber, PatientName, RequestNum, TransDate) "
                                                "VALUES (?, ?, 'CASH', 'HS', 'HS001', 1, ?, ?, ?, ?, ?)");
        conn().execute(assessed, {QStringLiteral("HS7"), holder.hospNum, holder.amount, QStringLiteral("OR77"), holder.name,
                                  QStringLiteral("HS35"), now});
        conn().execute(assessed, {QStringLiteral("HS8"), holder.hospNum, holder.amount, QVariant(QMetaType(QMetaType::QString)),
                                  holder.name, QStringLiteral("HS36"), now});
        conn().execute(assessed, {QStringLiteral("C35H"), holder.hospNum, holder.amount, QStringLiteral("OR35"), holder.name,
                                  QStringLiteral("35"), now});
    }
    // What a restore from a copy without the shown patient's rows, and the other's saves after
    // it, leave; or the shown patient's rows again.
    void holdFor(const Holder& holder)
    {
        for (const char* table : {"Cardio..tbHrtMaster", "Billing..tbCashAssessment", "Station..tbNurseCommunicationFile",
                                  "Cardio..tbHrtLogBook"})
            conn().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        charge(holder);
    }
    // Every row a command writes by those numbers: requests, results, bill lines, ward rows,
    // stock, memos and printed slips.
    QString written()
    {
        QStringList rows;
        const char* reads[] = {
            "SELECT RequestNum || ':' || HospNum || ':' || COALESCE(requeststatus, '') || ':' || COALESCE(reasoncancellation, '') "
            "|| ':' || COALESCE(AckStatus, '') || ':' || COALESCE(Refnum, '') FROM Cardio..tbHrtMaster",
            "SELECT RefNum || ':' || HospNum || ':' || COALESCE(RecordStatus, '') || ':' || COALESCE(ORNumber, '') "
            "FROM Billing..tbCashAssessment",
            "SELECT RequestNum || ':' || HospNum || ':' || COALESCE(RecordStatus, '') || ':' || COALESCE(Printed, '') "
            "FROM Station..tbNurseCommunicationFile",
            "SELECT 'log ' || COUNT(*) FROM Cardio..tbHrtLogBook",
            "SELECT 'bill ' || COUNT(*) FROM Billing..tbBillDailyBill",
            "SELECT 'stock ' || COUNT(*) FROM Inventory..tbInvStockCard",
            "SELECT 'memo ' || COUNT(*) FROM Billing..tbCashCMAdvise",
            "SELECT 'slip printed ' || COUNT(*) FROM Cardio..tbCardioChargeSlip",
        };
        for (const char* read : reads)
            for (db::RecordSet row = conn().openRecordset(QString::fromLatin1(read)); !row.eof(); row.moveNext())
                rows << row.text(0);
        return rows.join(QLatin1Char('|'));
    }

    // What one command did: whether it wrote, what it printed, what it said and the windows it
    // opened in turn.
    struct Pressed {
        bool opened = false;
        bool wrote = false;
        QStringList printed;
        QStringList told;
        QStringList windows;
    };
    // A way to a window: the main window's command, then the command of each window that opened
    // the next one.
    struct Path {
        QString command;
        QStringList steps;
        QString said() const { return (QStringList{command} + steps).join(QStringLiteral(" > ")); }
    };

    // Opens the window at the end of the path on the shown patient's rows and acts on it.
    bool openAlong(const Path& path, const std::function<void(QWidget*)>& action)
    {
        holdFor(kShown);
        std::function<void(QWidget*, int)> walk = [&](QWidget* window, int step) {
            // A command may close the window for good: it is left only while it stands.
            const QPointer<QWidget> standing = window;
            QApplication::setActiveWindow(window);
            bringOntoRows(window);
            if (step == path.steps.size()) {
                action(window);
            } else {
                test::actOnNextWindow([&] { runOffered(window, path.steps[step]); },
                                      [&](QWidget* next) { walk(next, step + 1); });
            }
            if (standing && standing->isVisible())
                leave(standing);
        };
        const bool opened = test::actOnNextWindow([&] { run(path.command); }, [&](QWidget* window) { walk(window, 0); });
        closeShownWindows();
        return opened;
    }

    // Brings the server to hold the path's numbers for `holder` under its last window, then
    // runs one command of that window, answering every question Yes.
    Pressed pressOn(const Path& path, const Holder& holder, const QString& command)
    {
        Pressed did;
        QString before;
        const qsizetype printedBefore = prompts.printed().size();
        did.opened = openAlong(path, [&](QWidget* window) {
            holdFor(holder);
            before = written();
            prompts.clear();
            for (int question = 0; question < 6; ++question)
                prompts.answer(ui::Answer::Yes);
            const QWidgetList shownBefore = test::shownWindows();
            {
                const test::ModalsClosed others;   // the windows a command opens in turn
                runOffered(window, command);
                QApplication::processEvents();
                did.windows = others.opened;
            }
            for (QWidget* shown : test::shownWindows())
                if (!shownBefore.contains(shown))
                    did.windows << shown->objectName();
            did.told = prompts.texts();
        });
        did.wrote = did.opened && written() != before;
        did.printed = prompts.printed().mid(printedBefore);
        return did;
    }

    static void pickFirstRows(QWidget* window)
    {
        for (QTableWidget* list : window->findChildren<QTableWidget*>())
            if (list->rowCount() > 0 && list->columnCount() > 0 && list->isVisible()) {
                list->setCurrentCell(0, 0);
                emit list->cellClicked(0, 0);
            }
        for (ctlGrid* grid : window->findChildren<ctlGrid*>())
            if (grid->Rows() > 1 && grid->isVisible()) {
                grid->setCurrentRow(1);
                emit grid->CellClick();
            }
        QApplication::processEvents();
    }
    // Picks the first row of every list; a window that shows none of the shown patient's rows
    // then gets one of his numbers typed in a box and Enter, as its user looks a number up.
    static void bringOntoRows(QWidget* window)
    {
        pickFirstRows(window);
        if (holdsRows(window))
            return;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || !box->text().isEmpty()
                || qobject_cast<QAbstractItemView*>(box->parentWidget() ? box->parentWidget()->parentWidget() : nullptr))
                continue;
            for (const char* number : {"C35H", "1000001", "35"}) {
                {
                    const test::ModalsClosed lookUps;
                    box->setFocus();
                    box->setText(QString::fromLatin1(number));
                    QTest::keyClick(box, Qt::Key_Return);
                    QApplication::processEvents();
                }
                pickFirstRows(window);
                if (holdsRows(window, box))
                    return;
                box->clear();
            }
        }
    }
    // Whether the window shows one of the shown patient's rows, beside what was typed in `typed`.
    static bool holdsRows(const QWidget* window, const QLineEdit* typed = nullptr)
    {
        QStringList shown{window->windowTitle()};
        for (const QLineEdit* box : window->findChildren<QLineEdit*>())
            if (box != typed)
                shown << box->text();
        for (const QLabel* label : window->findChildren<QLabel*>())
            shown << label->text();
        for (const QTableWidget* list : window->findChildren<QTableWidget*>())
            for (int r = 0; r < list->rowCount(); ++r)
                for (int c = 0; c < list->columnCount(); ++c)
                    if (list->item(r, c))
                        shown << list->item(r, c)->text();
        for (const ctlGrid* grid : window->findChildren<ctlGrid*>())
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    shown << grid->CellText(r, c);
        const QString all = shown.join(QLatin1Char('|'));
        return std::any_of(std::begin(kHeldMarks), std::end(kHeldMarks), [&](const char* mark) { return all.contains(QLatin1String(mark)); });
    }

    // The commands the path's last window offers on its rows: its enabled shown buttons, and a
    // double click on the first row of each list. None when it holds none of the shown
    // patient's rows.
    struct Offered {
        QString window;
        QStringList commands;
    };
    Offered offeredAt(const Path& path)
    {
        Offered offered;
        openAlong(path, [&](QWidget* window) {
            offered.window = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName();
            if (!holdsRows(window))
                return;
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() && !button->objectName().isEmpty()
                    && !button->objectName().startsWith(QLatin1String("qt_")))
                    offered.commands << button->objectName();
            for (const QTableWidget* list : window->findChildren<QTableWidget*>())
                if (list->isVisible() && list->rowCount() > 0 && !list->objectName().isEmpty())
                    offered.commands << QStringLiteral("double click %1").arg(list->objectName());
        });
        return offered;
    }
    static void runOffered(QWidget* window, const QString& offered)
    {
        if (offered.startsWith(QLatin1String("double click "))) {
            if (auto* list = window->findChild<QTableWidget*>(offered.mid(13))) {
                emit list->cellDoubleClicked(0, 0);
                if (list->item(0, 0))
                    emit list->itemDoubleClicked(list->item(0, 0));
            }
        } else if (auto* button = window->findChild<QAbstractButton*>(offered)) {
            if (button->isVisible() && button->isEnabled())
                button->click();
        }
    }
};

// How deep the walk follows the windows a command opens in turn.
constexpr int kDepth = 2;

TEST_F(WindowHeldRowsTest, NoCommandOfAnyWindowWritesOrPrintsForThePatientTheServerNowHoldsItsNumbersFor)
{
    QStringList found, walked;
    QList<Path> paths;
    for (const QString& command : m_window->commandNames())
        if (std::none_of(std::begin(kNotWalked), std::end(kNotWalked), [&](const char* name) { return command == QLatin1String(name); }))
            paths << Path{command, {}};
    while (!paths.isEmpty()) {
        const Path path = paths.takeFirst();
        const Offered offered = offeredAt(path);
        if (offered.commands.isEmpty())
            continue;
        for (const QString& name : offered.commands) {
            const Pressed onItsOwn = pressOn(path, kShown, name);
            const Pressed onAnothers = pressOn(path, kOther, name);
            const QString where = path.said() + QStringLiteral(" > ") + offered.window + QStringLiteral(" ") + name + QStringLiteral(": ");
            walked << where;
            const QString printed = onAnothers.printed.join(QLatin1Char('\n'));
            const bool named = std::any_of(onAnothers.told.cbegin(), onAnothers.told.cend(), [](const QString& told) {
                return told.contains(QLatin1String(kOther.name)) && told.contains(QLatin1String(kShown.name));
            });
            if (onAnothers.wrote)
                found << where + QStringLiteral("wrote against the other patient's rows");
            if (printed.contains(QLatin1String("MENDOZA")) || printed.contains(QLatin1String("6,200.00")))
                found << where + QStringLiteral("printed the other patient's rows");
            if ((onItsOwn.wrote || !onItsOwn.printed.isEmpty()) && !named)
                found << where + QStringLiteral("acted on the rows and said nothing of whose they are now: ")
                             + onAnothers.told.join(QLatin1Char('|'));
            if (!onItsOwn.windows.isEmpty() && path.steps.size() + 1 < kDepth)
                paths << Path{path.command, path.steps + QStringList{name}};
        }
        ASSERT_FALSE(m_window->programEnded()) << qPrintable(path.said());
    }
    EXPECT_GT(walked.size(), 20) << "the windows were not brought onto their rows";
    EXPECT_TRUE(found.isEmpty()) << found.size() << " commands acted for the other patient:\n"
                                 << found.join(QLatin1Char('\n')).toStdString() << "\n\nwalked:\n"
                                 << walked.join(QLatin1Char('\n')).toStdString();
}

} // namespace
