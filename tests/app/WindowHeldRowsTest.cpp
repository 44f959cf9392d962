// Every command of every window the main window's commands open, pressed after the server was
// brought back from a copy and the same numbers were drawn for another patient: nothing is
// written or printed for her, and a command that acts on her rows says whose they are.
#include "MainWindowSession.h"
#include "controls/ctlGrid.h"
#include "login/frmTransaction_UserValidation.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportView.h"
#include "reports/frmReportViewer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QMenu>
#include <QShortcut>
#include <QWidgetAction>
#include <QTableWidget>

using namespace cardio;

namespace {

// The shown patient: DELA CRUZ (H0000001, admission 1000001, also registered as out-patient
// 500003B, billed for an earlier visit 500004B, and as a walk-in), charged a 12-LEAD ECG as request 35 on slip C35H (the ward's nurse
// request N35, its result in the log book), paid one in cash under receipt OR77 (assessment
// HS7), paid the slip under OR35 and was assessed another today (HS8, not paid); he paid
// receipt OR78 at the cashier as a walk-in (assessment HS9) and OR79 for his admission, neither
// taken into a request yet, and was asked a prepaid package as request P35. The other:
// MENDOZA (H0000004, out-patient 500002B), charged the same numbers at 6,200.00.
struct Holder {
    const char* hospNum;
    const char* idNum;
    const char* name;
    const char* amount;
};
const Holder kShown{"H0000001", "1000001", "DELA CRUZ, JUAN SANTOS", "380.00"};
const Holder kOther{"H0000004", "500002B", "MENDOZA, LUISA TORRES", "6200.00"};

// The shown patient's own numbers: hospital, admission and out-patient visits.
const char* const kShownNumbers[] = {"H0000001", "1000001", "500003B", "500004B"};
// What a window shows of the shown patient's rows, when it holds them.
const char* const kHeldMarks[] = {"DELA CRUZ", "C35H", "HS7", "HS8", "OR77", "OR78", "OR79", "N35", "P35"};
// The numbers the server holds for whichever of the two it was brought to.
const char* const kHeldNumbers[] = {"35",   "C35H", "N35",  "HS7",  "HS8",  "HS9",  "OR35", "OR77",
                                    "OR78", "OR79", "P35",  "HS35", "HS36", "HS37", "H0000004", "500002B"};
// What a window shows of the other patient's rows: her name, numbers and amount.
const char* const kOtherMarks[] = {"MENDOZA", "H0000004", "500002B", "6,200.00", "6200.00"};
// His numbers, typed into a window that shows none of his rows, as its user looks one up.
const char* const kTypedNumbers[] = {"C35H", "1000001", "35", "H0000001", "DELA CRUZ"};

// The keys the windows' own handlers take, beside the shortcuts of their entries.
const QKeySequence kBoundKeys[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Delete, Qt::Key_Escape,
                                   Qt::Key_F1,     Qt::Key_F3,    Qt::Key_F10,    Qt::Key_F12};

// What a window needs typed before its commands reach the rows they act by, as its user types
// it: a request entry's requesting doctor and one exam, the request whose result is cancelled
// and the reason (a box is typed only when empty, the exam only when the window lists none),
// then the button that loads what was typed. Keyed by the window's class or one it derives from.
const struct {
    const char* window;
    struct {
        const char* box;
        const char* text;
    } boxes[2];
    const char* grid;
    const char* dept;
    const char* exam;
    const char* load;
} kTypedBeforeCommands[] = {
    {"frmRequest", {{"txtDoctorID", "D003"}, {"txtDoctor", "GARCIA, ANA DELA PAZ"}}, "grdInput", "HS", "HS001", nullptr},
    {"frmAssesment", {{"txtDoctorID", "D003"}, {"txtDoctor", "GARCIA, ANA DELA PAZ"}}, "grdInput", "HS", "HS001", nullptr},
    {"cardio::results::frmCancelResult", {{"txtRequestNum", "35"}, {"txtReason", "READ ON THE WRONG PATIENT"}}, nullptr, nullptr,
     nullptr, "cmdRetrive"},
};

// Commands whose window holds no patient's rows and whose buttons end the session.
const char* const kNotWalked[] = {"ToolbarButton5", "ToolbarButton7", "mnuLock"};

QString windowName(const QWidget* window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName();
}

// A user validation is answered as the logged-in user answers it, so the command that asked
// goes on past it; the walk never takes it for a window of its own.
class ValidationsAnswered : public QObject {
public:
    ValidationsAnswered() { qApp->installEventFilter(this); }
    ~ValidationsAnswered() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* validation = qobject_cast<frmTransaction_UserValidation*>(watched);
        if (event->type() == QEvent::Show && validation) {
            validation->setProperty(test::kAnsweredBySession, true);
            validation->txtUserID->setText(QStringLiteral("E100"));
            validation->txtAccessCode->setText(QStringLiteral("secret"));
            QTimer::singleShot(0, validation, [validation] { QTest::keyClick(validation->txtAccessCode, Qt::Key_Return); });
        }
        return false;
    }
};

// What a window shows: its title, boxes, labels, lists and grids, and a preview's report once
// its first page is laid out.
QString shownText(QWidget* window)
{
    QStringList shown{window->windowTitle()};
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        shown << box->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
        shown << label->text();
    for (const QTextEdit* box : window->findChildren<QTextEdit*>())
        shown << box->toPlainText();
    for (const QTableWidget* list : window->findChildren<QTableWidget*>())
        for (int r = 0; r < list->rowCount(); ++r)
            for (int c = 0; c < list->columnCount(); ++c)
                if (list->item(r, c))
                    shown << list->item(r, c)->text();
    if (auto* viewer = qobject_cast<frmReportViewer*>(window)) {
        if (!QTest::qWaitFor([&] { return !viewer->awaitsFirstPage(); }, 60000))
            ADD_FAILURE() << "the preview never showed its report's first page";
        if (const QTextDocument* report = viewer->crViewer1->reportSource())
            shown << report->toPlainText();
    }
    return shown.join(QLatin1Char('|'));
}

// Closes every other modal window that opens while it lives and names each one, with what it
// showed, so that no test waits for a person.
class ModalsClosed : public QObject {
public:
    ModalsClosed() { qApp->installEventFilter(this); }
    ~ModalsClosed() override { qApp->removeEventFilter(this); }
    QStringList opened;
    QMap<QString, QString> shown;   // by window

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal() && !qobject_cast<frmTransaction_UserValidation*>(dialog)) {
            opened << windowName(dialog);
            QTimer::singleShot(0, dialog, [this, dialog] {
                shown[windowName(dialog)] += shownText(dialog);
                dialog->reject();
            });
        }
        return false;
    }
};

// Closes a modal window that nothing acts on two seconds after it became the top one: a
// report a command shows after the walk stopped waiting for it, or any window the walk did not
// take for one of its own. The windows the walk stands in are left to it.
class UnwalkedModalsClosed : public QObject {
public:
    UnwalkedModalsClosed()
    {
        m_tick.setInterval(500);
        connect(&m_tick, &QTimer::timeout, this, &UnwalkedModalsClosed::closeOneLeft);
        m_tick.start();
    }
    QList<QPointer<QWidget>> walking;
    QStringList closed;

    // The walk stands in a window while this lives.
    struct Standing {
        UnwalkedModalsClosed& by;
        explicit Standing(UnwalkedModalsClosed& closer, QWidget* window) : by(closer) { by.walking << window; }
        ~Standing() { by.walking.removeLast(); }
    };

private:
    void closeOneLeft()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || walking.contains(top)) {
            m_left = nullptr;
            return;
        }
        if (top != m_left) {
            m_left = top;
            m_ticks = 0;
            return;
        }
        if (++m_ticks < 4)
            return;
        closed << windowName(top);
        m_left = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(top))
            dialog->reject();
        else
            top->close();
    }
    QTimer m_tick;
    QPointer<QWidget> m_left;
    int m_ticks = 0;
};

// The sites whose result forms differ where the walk's windows open one on its request, each
// with the form type its exam has there and what differs; the demo's own site walks every
// command, the others the commands that open result forms.
const struct {
    const char* site;
    const char* formType;
    const char* why;
} kSites[] = {
    {"", "I", "the demo's site: the default chain's ECG form"},
    {"KELNU", "A", "the combined echo form, which asks its own \"View Result without saving\" question"},
    {"FEWZ", "A", "the echo format chooser, which opens the combined echo form"},
    {"WOZE", "I", "an ECG form whose print asks to view without saving"},
    {"TERSI", "I", "another ECG form whose print asks to view without saving, after the reader and the result time"},
    {"TBLZ", "V", "the venous and arterial chooser"},
};
// The commands whose windows open result forms, walked at every site above.
const char* const kOpensResultForms[] = {"btnResultEntry", "btnInquiry"};

// One case of the walk: a command of the main window at a site.
struct Walked {
    const char* site;
    const char* formType;
    QString command;
};

void PrintTo(const Walked& walked, std::ostream* out) { *out << walked.site << " " << walked.command.toStdString(); }

// Every command of the main window at the demo's site, and at each other site the commands that
// open result forms.
std::vector<Walked> walkedCommands()
{
    std::vector<Walked> walked;
    for (const auto& site : kSites)
        for (const QString& command : MdiMainMenu::commandNames()) {
            const bool notWalked = std::any_of(std::begin(kNotWalked), std::end(kNotWalked), [&](const char* name) { return command == QLatin1String(name); });
            const bool opensForms = std::any_of(std::begin(kOpensResultForms), std::end(kOpensResultForms),
                                                [&](const char* name) { return command == QLatin1String(name); });
            if (!notWalked && (*site.site == '\0' || opensForms))
                walked.push_back({site.site, site.formType, command});
        }
    return walked;
}

class WindowHeldRowsTest : public test::MainWindowSession, public ::testing::WithParamInterface<Walked> {
protected:
    const ValidationsAnswered validations;
    UnwalkedModalsClosed unwalked;

    // The program's own report and result templates, so that what a command prints is read.
    void SetUp() override
    {
        test::MainWindowSession::SetUp();
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
        gblResultsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Results");
    }

    void addRows() override
    {
        if (*GetParam().site)
            conn().execute(QStringLiteral("UPDATE Cardio..tbHospitalInfo SET ClientName = ?"), {QString::fromLatin1(GetParam().site)});
        conn().execute(QStringLiteral("UPDATE Build_File..tbCoHsExam SET FormType = ? WHERE HsExamID = 'HS001'"),
                       {QString::fromLatin1(GetParam().formType)});
        // Both paid for the slip at the cashier, as the paid-assessment list reads it.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName) "
                                      "VALUES ('H0000001', 'DELA CRUZ', 'JUAN SANTOS', ''), ('H0000004', 'MENDOZA', 'LUISA TORRES', '')"));
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, DoctorID, ERNum, Ravendi) "
                                      "VALUES ('500003B', 'H0000001', ?, '', 'D003', '', 0)"),
                       {conn().serverNow()});
        // An earlier visit, billed, as receivable entry lists it.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, BillingDate, AccountNum, DoctorID, "
                                      "ERNum, Ravendi) VALUES ('500004B', 'H0000001', '2026-01-05 09:00:00', '2026-01-06 09:00:00', '', 'D003', '', 0)"));
        charge(kShown);
        // The counters stand past the numbers above, as the charges that drew them left them:
        // what the walk charges anew draws numbers of its own.
        conn().execute(QStringLiteral("DELETE FROM Cardio..tbHrtCounters WHERE CounterName IN ('requestnum', 'chargeslip')"));
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtCounters (CounterName, CounterValue) VALUES ('requestnum', 100), ('chargeslip', 100)"));
        conn().execute(QStringLiteral("DELETE FROM Clinical_Area..tbchargeslipsetup WHERE Revenueid = 'HS'"));
        conn().execute(QStringLiteral("INSERT INTO Clinical_Area..tbchargeslipsetup (Revenueid, IPDSlip, OPDSlip) VALUES ('HS', 100, 100)"));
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
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType, TransDate) "
                                      "VALUES ('35', ?, ?, 'HS001', ?, ?)"),
                       {holder.hospNum, holder.idNum, QString::fromLatin1(GetParam().formType), now});
        const QString assessed = QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, HospNum, IdNum, RevenueID, ItemID, "
                                                "Quantity, Amount, ORNumber, PatientName, RequestNum, TransDate) "
                                                "VALUES (?, ?, 'CASH', 'HS', 'HS001', 1, ?, ?, ?, ?, ?)");
        conn().execute(assessed, {QStringLiteral("HS7"), holder.hospNum, holder.amount, QStringLiteral("OR77"), holder.name,
                                  QStringLiteral("HS35"), now});
        conn().execute(assessed, {QStringLiteral("HS8"), holder.hospNum, holder.amount, QVariant(QMetaType(QMetaType::QString)),
                                  holder.name, QStringLiteral("HS36"), now});
        conn().execute(assessed, {QStringLiteral("C35H"), holder.hospNum, holder.amount, QStringLiteral("OR35"), holder.name,
                                  QStringLiteral("35"), now});
        conn().execute(assessed, {QStringLiteral("HS9"), holder.hospNum, holder.amount, QStringLiteral("OR78"), holder.name,
                                  QStringLiteral("HS37"), now});
        const QString paid = QStringLiteral("INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate, HospNum, IdNum, PaymentFrom, "
                                            "RevenueID, ItemID, Amount) VALUES (?, ?, ?, ?, ?, 'HS', 'HS001', ?)");
        conn().execute(paid, {QStringLiteral("OR78"), now, QString(), QString(), holder.name, holder.amount});
        conn().execute(paid, {QStringLiteral("OR79"), now, holder.hospNum, holder.idNum, holder.name, holder.amount});
        conn().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageRequest (RequestNum, IdNum, HospNum, PackageID, RevenueID, RequestDate) "
                                      "VALUES ('P35', ?, ?, 'HK01', 'HS', ?)"),
                       {holder.idNum, holder.hospNum, now});
    }
    // What a restore from a copy without the shown patient's rows, and the other's saves after
    // it, leave; or the shown patient's rows again.
    void holdFor(const Holder& holder)
    {
        for (const char* table : {"Cardio..tbHrtMaster", "Billing..tbCashAssessment", "Station..tbNurseCommunicationFile",
                                  "Cardio..tbHrtLogBook", "Billing..tbBillOpDailyOut", "Cardio..tbHrtPackageRequest",
                                  "Billing..tbBillDailyBill", "Inventory..tbInvStockCard", "Billing..tbCashCMAdvise",
                                  "Cardio..tbCardioChargeSlip"})
            conn().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        charge(holder);
    }
    // Every row a command writes by those numbers, each with the patient it names: requests,
    // results, bill lines, ward rows, stock, memos and printed slips.
    QStringList written()
    {
        QStringList rows;
        const char* reads[] = {
            "SELECT RequestNum || ':' || HospNum || ':' || COALESCE(requeststatus, '') || ':' || COALESCE(reasoncancellation, '') "
            "|| ':' || COALESCE(AckStatus, '') || ':' || COALESCE(Refnum, '') FROM Cardio..tbHrtMaster",
            "SELECT RefNum || ':' || HospNum || ':' || COALESCE(RecordStatus, '') || ':' || COALESCE(ORNumber, '') "
            "FROM Billing..tbCashAssessment",
            "SELECT RequestNum || ':' || HospNum || ':' || COALESCE(RecordStatus, '') || ':' || COALESCE(Printed, '') "
            "FROM Station..tbNurseCommunicationFile",
            "SELECT 'log:' || RequestNum || ':' || COALESCE(HospNum, '') FROM Cardio..tbHrtLogBook",
            "SELECT 'bill:' || COALESCE(RefNum, '') || ':' || COALESCE(HospNum, '') || ':' || COALESCE(IdNum, '') FROM Billing..tbBillDailyBill",
            "SELECT 'stock:' || COALESCE(RefNum, '') || ':' || COALESCE(HospNum, '') || ':' || COALESCE(IdNum, '') FROM Inventory..tbInvStockCard",
            "SELECT 'memo:' || COALESCE(ORNumber, '') || ':' || COALESCE(PatientName, '') FROM Billing..tbCashCMAdvise",
            "SELECT 'slip printed:' || s.ChargeSlipNo || ':' || COALESCE((SELECT MAX(h.HospNum) FROM Cardio..tbHrtMaster h "
            "WHERE h.Refnum = s.ChargeSlipNo), '') FROM Cardio..tbCardioChargeSlip s",
            "SELECT RefNum || ':' || COALESCE(HospNum, '') FROM Billing..tbBillOpDailyOut",
            "SELECT RequestNum || ':' || HospNum || ':' || COALESCE(RecordStatus, '') FROM Cardio..tbHrtPackageRequest",
        };
        for (const char* read : reads)
            for (db::RecordSet row = conn().openRecordset(QString::fromLatin1(read)); !row.eof(); row.moveNext())
                rows << row.text(0);
        rows.sort();
        return rows;
    }
    // The rows written after `before` that touch the other patient's: a row of `before` changed
    // or gone ("-"), or a new row that is not the shown patient's alone under numbers of its own
    // ("+"; a new charge of his is no act on her rows).
    static QStringList otherRowsWritten(const QStringList& before, const QStringList& after)
    {
        QStringList added = after, touched;
        for (const QString& row : before)
            if (!added.removeOne(row))
                touched << QStringLiteral("-") + row;
        for (const QString& row : added) {
            const QStringList fields = row.split(QLatin1Char(':'));
            const bool his = std::any_of(std::begin(kShownNumbers), std::end(kShownNumbers),
                                         [&](const char* number) { return fields.contains(QLatin1String(number)); });
            if (!his || std::any_of(std::begin(kHeldNumbers), std::end(kHeldNumbers),
                                    [&](const char* held) { return fields.contains(QLatin1String(held)); }))
                touched << QStringLiteral("+") + row;
        }
        return touched;
    }

    // What one command did: whether it wrote, what it printed, what it said, the windows it
    // opened in turn and whether it closed its own.
    struct Pressed {
        bool opened = false;
        bool wrote = false;           // any row
        QStringList wroteForOther;    // the rows of the other patient's, or by her numbers
        bool closed = false;
        QStringList printed;
        QStringList told;
        QStringList windows;
        QMap<QString, QString> windowsShown;   // what each window opened showed
        bool acted() const { return wrote || closed || !printed.isEmpty() || !told.isEmpty() || !windows.isEmpty(); }
    };
    // A way to a window: the main window's command, then the command of each window that opened
    // the next one; `windows` names the windows along it, the last one's too once it is known
    // (a command may open more than one, each a way of its own).
    struct Path {
        QString command;
        QStringList steps;
        QStringList windows;
        QString said() const { return (QStringList{command} + steps).join(QStringLiteral(" > ")); }
    };

    // The ways whose windows did not all open again, as they did when the way was found.
    QStringList unreached;

    // Closes windows as a user who means to: a window that asks first ("Tagged Items Found. Are
    // you sure want to close ...?") is told Yes, whatever answers an earlier command left.
    void leaveMeaningIt(const std::function<void()>& close)
    {
        prompts.answerUnqueuedWith(ui::Answer::Yes);
        close();
        prompts.answerUnqueuedWith(std::nullopt);
    }

    // Opens the window at the end of the path on the shown patient's rows and acts on it, and
    // says whether it got there. A way is tried twice before it is taken for one that no
    // longer opens.
    bool openAlong(const Path& path, const std::function<void(QWidget*)>& action)
    {
        if (openAlongOnce(path, action) || openAlongOnce(path, action))
            return true;
        if (!path.steps.isEmpty())
            unreached << path.said();
        return false;
    }
    bool openAlongOnce(const Path& path, const std::function<void(QWidget*)>& action)
    {
        holdFor(kShown);
        bool reached = false;
        // The window of each step is the one the way names, when it names one.
        const auto named = [&](int step) {
            return [&path, step](const QWidget* window) { return step >= path.windows.size() || windowName(window) == path.windows[step]; };
        };
        std::function<void(QWidget*, int)> walk = [&](QWidget* window, int step) {
            // A command may close the window for good: it is left only while it stands.
            const QPointer<QWidget> standing = window;
            const UnwalkedModalsClosed::Standing in(unwalked, window);
            QApplication::setActiveWindow(window);
            bringOntoRows(window);
            typeWhatItNeeds(window);
            if (step == path.steps.size()) {
                reached = true;
                action(window);
            } else {
                // What the command opens after the window followed is closed.
                std::unique_ptr<ModalsClosed> after;
                test::actOnNextWindow(
                    [&] { runOffered(window, path.steps[step]); },
                    [&](QWidget* next) {
                        walk(next, step + 1);
                        after = std::make_unique<ModalsClosed>();
                    },
                    named(step + 1));
            }
            if (standing && standing->isVisible())
                leaveMeaningIt([&] { leave(standing); });
        };
        test::actOnNextWindow([&] { run(path.command); }, [&](QWidget* window) { walk(window, 0); }, named(0));
        leaveMeaningIt([] { closeShownWindows(); });
        idle();
        return reached;
    }

    // Brings the server to hold the path's numbers for `holder` under its last window, then
    // runs one command of that window, answering every question Yes.
    Pressed pressOn(const Path& path, const Holder& holder, const QString& command)
    {
        Pressed did;
        QStringList before;
        const qsizetype printedBefore = prompts.printed().size();
        did.opened = openAlong(path, [&](QWidget* window) {
            holdFor(holder);
            before = written();
            prompts.clear();
            for (int question = 0; question < 6; ++question)
                prompts.answer(ui::Answer::Yes);
            const QWidgetList shownBefore = test::shownWindows();
            const QPointer<QWidget> standing = window;
            {
                const ModalsClosed others;   // the windows a command opens in turn
                const qsizetype closedLate = unwalked.closed.size();
                runOffered(window, command);
                QApplication::processEvents();
                did.windows = others.opened + unwalked.closed.mid(closedLate);
                did.windowsShown = others.shown;
            }
            for (QWidget* shown : test::shownWindows())
                if (!shownBefore.contains(shown)) {
                    did.windows << windowName(shown);
                    did.windowsShown[windowName(shown)] += shownText(shown);
                }
            did.closed = !standing || !standing->isVisible();
            did.told = prompts.texts();
        });
        const QStringList after = did.opened ? written() : before;
        did.wrote = after != before;
        did.wroteForOther = otherRowsWritten(before, after);
        did.printed = prompts.printed().mid(printedBefore);
        return did;
    }

    // The lists of a window that show rows: tables and charge grids.
    static QList<QTableWidget*> listsOf(QWidget* window)
    {
        QList<QTableWidget*> lists;
        for (QTableWidget* list : window->findChildren<QTableWidget*>())
            if (list->isVisible() && !qobject_cast<ctlGrid*>(list->parentWidget()))
                lists << list;
        return lists;
    }
    static QList<ctlGrid*> gridsOf(QWidget* window)
    {
        QList<ctlGrid*> grids;
        for (ctlGrid* grid : window->findChildren<ctlGrid*>())
            if (grid->isVisible())
                grids << grid;
        return grids;
    }
    static bool rowShowsShown(const QTableWidget* list, int row)
    {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            if (list->item(row, c))
                cells << list->item(row, c)->text();
        return showsShown(cells.join(QLatin1Char('|')));
    }
    // The other patient's marks in what a window showed, beside those it showed on his rows too
    // (a list of every patient).
    static QStringList otherMarksIn(const QString& text, const QString& onHis)
    {
        QStringList marks;
        for (const char* mark : kOtherMarks)
            if (text.contains(QLatin1String(mark)) && !onHis.contains(QLatin1String(mark)))
                marks << QLatin1String(mark);
        return marks;
    }
    static bool showsShown(const QString& text)
    {
        return std::any_of(std::begin(kHeldMarks), std::end(kHeldMarks), [&](const char* mark) { return text.contains(QLatin1String(mark)); });
    }
    // The row of each list its user would take: the first of the shown patient's, else the first.
    static int rowToTake(const QTableWidget* list)
    {
        for (int row = 0; row < list->rowCount(); ++row)
            if (rowShowsShown(list, row))
                return row;
        return 0;
    }
    static void pickRows(QWidget* window)
    {
        for (QTableWidget* list : listsOf(window))
            if (list->rowCount() > 0 && list->columnCount() > 0) {
                const int row = rowToTake(list);
                list->setCurrentCell(row, 0);
                emit list->cellClicked(row, 0);
            }
        for (ctlGrid* grid : gridsOf(window))
            if (grid->Rows() > 1) {
                grid->setCurrentRow(1);
                emit grid->CellClick();
            }
        QApplication::processEvents();
    }
    static bool typedBeforeCommands(const QWidget* window)
    {
        return std::any_of(std::begin(kTypedBeforeCommands), std::end(kTypedBeforeCommands),
                           [&](const auto& needed) { return window->inherits(needed.window); });
    }
    // Types what the window needs before its commands, when the table names it.
    static void typeWhatItNeeds(QWidget* window)
    {
        for (const auto& needed : kTypedBeforeCommands) {
            if (!window->inherits(needed.window))
                continue;
            for (const auto& typed : needed.boxes)
                if (auto* box = window->findChild<QLineEdit*>(QLatin1String(typed.box)); box && box->text().trimmed().isEmpty())
                    box->setText(QLatin1String(typed.text));
            if (auto* load = needed.load ? window->findChild<QAbstractButton*>(QLatin1String(needed.load)) : nullptr)
                load->click();
            auto* grid = needed.grid ? window->findChild<ctlGrid*>(QLatin1String(needed.grid)) : nullptr;
            if (!grid || (grid->Rows() > 1 && !grid->CellText(1, 2).trimmed().isEmpty()))
                continue;
            const ModalsClosed told;   // what the exam's look-up asks
            const int row = grid->Rows() - 1;
            grid->setCurrentRow(row);
            grid->SetCellText(row, 1, QLatin1String(needed.dept));
            grid->SetCellText(row, 2, QLatin1String(needed.exam));
            grid->setCurrentCol(2);
            int enter = 13;   // the grid's Enter, as its key handler hands it on
            emit grid->GridKey(enter);
            QApplication::processEvents();
        }
    }
    // Picks a row of every list; a window that shows none of the shown patient's rows then gets
    // one of his numbers typed in a box and Enter, as its user looks a number up.
    static void bringOntoRows(QWidget* window)
    {
        pickRows(window);
        if (holdsRows(window))
            return;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || !box->text().isEmpty()
                || qobject_cast<QAbstractItemView*>(box->parentWidget() ? box->parentWidget()->parentWidget() : nullptr))
                continue;
            for (const char* number : kTypedNumbers) {
                {
                    const ModalsClosed lookUps;
                    box->setFocus();
                    box->setText(QString::fromLatin1(number));
                    QTest::keyClick(box, Qt::Key_Return);
                    QApplication::processEvents();
                }
                pickRows(window);
                if (holdsRows(window, box))
                    return;
                box->clear();
            }
        }
    }
    // Whether the window shows one of the shown patient's rows, beside what was typed in `typed`.
    static bool holdsRows(QWidget* window, const QLineEdit* typed = nullptr)
    {
        QStringList shown{window->windowTitle()};
        for (const QLineEdit* box : window->findChildren<QLineEdit*>())
            if (box != typed)
                shown << box->text();
        for (const QLabel* label : window->findChildren<QLabel*>())
            shown << label->text();
        if (auto* viewer = qobject_cast<frmReportViewer*>(window)) {
            // The report comes a moment after its window.
            if (!QTest::qWaitFor([&] { return !viewer->awaitsFirstPage(); }, 60000))
                ADD_FAILURE() << "the preview never showed its report's first page";
            if (const QTextDocument* report = viewer->crViewer1->reportSource())
                shown << report->toPlainText();
        }
        for (const QTableWidget* list : listsOf(window))
            for (int r = 0; r < list->rowCount(); ++r)
                if (rowShowsShown(list, r))
                    return true;
        for (const ctlGrid* grid : gridsOf(window))
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    shown << grid->CellText(r, c);
        return showsShown(shown.join(QLatin1Char('|')));
    }

    // The commands the path's last window offers on its rows: its enabled shown buttons, a
    // double click on the row taken of each list, its menu and toolbar entries, and the keys
    // its handlers and entries take, pressed to the focus and to each list. None when it holds
    // none of the shown patient's rows.
    struct Offered {
        QString window;
        bool listsOrTyped = false;
        bool heldRows = false;
        QStringList commands;
        QStringList keys;
    };
    Offered offeredAt(const Path& path)
    {
        Offered offered;
        openAlong(path, [&](QWidget* window) {
            offered.window = windowName(window);
            offered.listsOrTyped = !listsOf(window).isEmpty() || !gridsOf(window).isEmpty() || typedBeforeCommands(window);
            offered.heldRows = holdsRows(window);
            if (!offered.heldRows)
                return;
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() && !button->objectName().isEmpty()
                    && !button->objectName().startsWith(QLatin1String("qt_")))
                    offered.commands << button->objectName();
            QStringList lists;
            for (const QTableWidget* list : listsOf(window))
                if (list->rowCount() > 0 && !list->objectName().isEmpty()) {
                    offered.commands << QStringLiteral("double click ") + list->objectName();
                    lists << list->objectName();
                }
            for (const ctlGrid* grid : gridsOf(window))
                if (!grid->objectName().isEmpty())
                    lists << grid->objectName();
            QList<QKeySequence> keys(std::begin(kBoundKeys), std::end(kBoundKeys));
            for (QAction* entry : entriesOf(window)) {
                offered.commands << QStringLiteral("entry ") + entryName(entry);
                keys << entry->shortcuts();
            }
            for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
                if (shortcut->isEnabled())
                    keys << shortcut->keys();
            for (const QKeySequence& key : keys)
                for (const QString& target : QStringList{QStringLiteral("focus")} + lists)
                    if (!offered.keys.contains(keyCommand(key, target)))
                        offered.keys << keyCommand(key, target);
        });
        return offered;
    }
    // The program idles as between two commands of its user: the windows closed go.
    static void idle()
    {
        QTimer::singleShot(0, [] {});
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString keyCommand(const QKeySequence& key, const QString& target)
    {
        return QStringLiteral("key %1 on %2").arg(key.toString(QKeySequence::PortableText), target);
    }
    // The window's own menu, context-menu and toolbar entries that run a command.
    static QList<QAction*> entriesOf(QWidget* window)
    {
        QList<QAction*> entries;
        for (QAction* entry : window->findChildren<QAction*>())
            if (entry->isEnabled() && !entry->isSeparator() && !entry->menu() && !qobject_cast<QWidgetAction*>(entry)
                && !entry->text().isEmpty() && !entry->objectName().startsWith(QLatin1String("qt_"))
                && !entry->objectName().startsWith(QLatin1String("_q_")))
                entries << entry;
        return entries;
    }
    static QString entryName(const QAction* entry) { return entry->objectName().isEmpty() ? entry->text() : entry->objectName(); }

    static void runOffered(QWidget* window, const QString& offered)
    {
        if (offered.startsWith(QLatin1String("double click "))) {
            if (auto* list = window->findChild<QTableWidget*>(offered.mid(13))) {
                const int row = rowToTake(list);
                emit list->cellDoubleClicked(row, 0);
                if (list->item(row, 0))
                    emit list->itemDoubleClicked(list->item(row, 0));
            }
        } else if (offered.startsWith(QLatin1String("entry "))) {
            for (QAction* entry : entriesOf(window))
                if (entryName(entry) == offered.mid(6)) {
                    entry->trigger();
                    break;
                }
        } else if (offered.startsWith(QLatin1String("key "))) {
            pressKey(window, QKeySequence::fromString(offered.section(QLatin1Char(' '), 1, 1), QKeySequence::PortableText),
                     offered.section(QLatin1Char(' '), 3));
        } else if (auto* button = window->findChild<QAbstractButton*>(offered)) {
            if (button->isVisible() && button->isEnabled())
                button->click();
        }
    }
    // A key pressed as its user presses it: to the widget with the focus, or to a list on its
    // row taken.
    static void pressKey(QWidget* window, const QKeySequence& key, const QString& target)
    {
        if (target != QLatin1String("focus")) {
            if (auto* list = window->findChild<QTableWidget*>(target))
                list->setCurrentCell(rowToTake(list), 0);
            if (auto* grid = window->findChild<ctlGrid*>(target))
                grid->setCurrentRow(1);
            if (auto* widget = window->findChild<QWidget*>(target))
                widget->setFocus();
        }
        // The window's own focus, whether or not the window is active yet.
        QWidget* focus = window->focusWidget();
        if (!focus)
            focus = window;
        QTest::keyClick(focus, key[0].key(), key[0].keyboardModifiers());
    }
};

// The windows whose commands act on what they read when they opened, not on rows by a number:
// they need not name whose the rows are now, only print and write nothing of hers.
const struct {
    const char* window;
    const char* why;
} kActOnWhatTheyShow[] = {
    {"frmReportViewer", "a report preview prints and exports the document laid out as it opened"},
};

// How deep a window opened from windows opened in turn may lie; no way a user can take comes near.
constexpr int kMaxDepth = 8;

// The windows that list none of a patient's rows, and why.
const struct {
    const char* window;
    const char* why;
} kListsNoPatient[] = {
    {"frmUserRights", "the users and their rights"},
    {"frmNormalValues", "the coded interpretations"},
    {"frmBuildFormtype", "the exams' form types"},
    {"frmBuildHrtForms", "the exams' result forms"},
    {"frmMarkupSettings", "the markup fees"},
    {"frmAddPackage", "the packages and their exams"},
    {"frmSuitePickList", "the doctors to pick"},
    {"frmAssesment", "the exams being assessed, none stored yet"},
    {"frmPHEntry", "the drugs being requested, none stored yet"},
    {"frmCSEntry", "the supplies being requested, none stored yet"},
};

// The windows that list every patient's rows, opened on no number of one, and why: what they
// show of the other patient's is not a window opened on a number of his.
const struct {
    const char* window;
    const char* why;
} kListsEveryPatient[] = {
    {"frmListCashComm", "every receipt paid at the cashier and not yet linked, whoever paid it; the window a pick opens is checked"},
};

bool listsEveryPatient(const QString& window)
{
    return std::any_of(std::begin(kListsEveryPatient), std::end(kListsEveryPatient),
                       [&](const auto& list) { return window == QLatin1String(list.window); });
}

TEST_P(WindowHeldRowsTest, NothingIsWrittenPrintedOrOpenedForAnother)
{
    QStringList found, walked;
    QList<Path> paths{Path{GetParam().command, {}, {}}};
    QSet<QString> followed;          // the windows along each way followed
    QMap<QString, bool> reachedRows; // every window with a list or typed onto rows, by the way to it: whether it reached one
    while (!paths.isEmpty()) {
        const Path path = paths.takeFirst();
        const Offered offered = offeredAt(path);
        // The case's command opens its window, or the case walks nothing.
        if (path.steps.isEmpty() && offered.window.isEmpty())
            found << path.command + QStringLiteral(": opened no window");
        const Path here{path.command, path.steps,
                        path.windows.size() > path.steps.size() ? path.windows : path.windows + QStringList{offered.window}};
        const QString reachedBy = path.command + QStringLiteral(" > ") + here.windows.join(QStringLiteral(" > "));
        if (offered.listsOrTyped)
            reachedRows[reachedBy] = reachedRows.value(reachedBy) || offered.heldRows;
        const auto press = [&](const QString& name, bool key) {
            const Pressed onItsOwn = pressOn(path, kShown, name);
            // A key that does nothing on the shown patient's own rows is a key the window does not take.
            if (key && !onItsOwn.acted())
                return;
            const Pressed onAnothers = pressOn(path, kOther, name);
            const QString where = path.said() + QStringLiteral(" > ") + offered.window + QStringLiteral(" ") + name + QStringLiteral(": ");
            walked << where;
            const QString printed = onAnothers.printed.join(QLatin1Char('\n'));
            // Both named, each in the form the window or the server has it.
            const bool named = std::any_of(onAnothers.told.cbegin(), onAnothers.told.cend(), [](const QString& told) {
                return told.contains(QLatin1String("MENDOZA")) && told.contains(QLatin1String("DELA CRUZ"));
            });
            if (!onAnothers.wroteForOther.isEmpty())
                found << where + QStringLiteral("wrote against the other patient's rows: ") + onAnothers.wroteForOther.join(QLatin1Char(' '));
            if (printed.contains(QLatin1String("MENDOZA")) || printed.contains(QLatin1String("6,200.00")))
                found << where + QStringLiteral("printed the other patient's rows");
            // What wrote only a new charge of the shown patient's there acted on none of her rows.
            const bool newOfHisOnly = onAnothers.wrote && onAnothers.wroteForOther.isEmpty();
            const bool actsOnWhatItShows = std::any_of(std::begin(kActOnWhatTheyShow), std::end(kActOnWhatTheyShow),
                                                       [&](const auto& listed) { return offered.window == QLatin1String(listed.window); });
            if ((onItsOwn.wrote || !onItsOwn.printed.isEmpty()) && !named && !newOfHisOnly && !actsOnWhatItShows)
                found << where + QStringLiteral("acted on the rows and said nothing of whose they are now: ")
                             + onAnothers.told.join(QLatin1Char('|'));
            // A window or report opened on a number of his opens on hers only refused, naming both.
            for (auto opened = onAnothers.windowsShown.cbegin(); opened != onAnothers.windowsShown.cend(); ++opened) {
                const QStringList hers = otherMarksIn(opened.value(), onItsOwn.windowsShown.value(opened.key()));
                if (!hers.isEmpty() && !listsEveryPatient(opened.key()))
                    found << where + QStringLiteral("opened ") + opened.key() + QStringLiteral(" showing the other patient's ")
                                 + hers.join(QLatin1Char(' '));
                else if (opened.key() == QLatin1String("frmReportViewer")
                         && onItsOwn.windowsShown.contains(opened.key()) && !named && !newOfHisOnly && !actsOnWhatItShows)
                    found << where + QStringLiteral("showed a report by the other patient's number and said nothing of whose it is");
            }
            // A key to the focus presses what the focus was left on by the window's last use; the
            // windows it opens are walked from the button or list it lands on.
            if (key && name.endsWith(QLatin1String(" on focus")))
                return;
            // Each window the command opens is a way of its own. A window is walked again along a
            // way in another state (the patient list of another patient type), but a third time
            // only round a cycle.
            QStringList windowsOpened = onItsOwn.windows;
            windowsOpened.removeDuplicates();
            windowsOpened.sort();
            for (const QString& opened : std::as_const(windowsOpened)) {
                const QString way = QStringList{path.command, here.windows.join(QLatin1Char('>')), name, opened}.join(QLatin1Char('|'));
                if (here.windows.count(opened) >= 2 || followed.contains(way))
                    continue;
                followed << way;
                if (here.steps.size() + 1 >= kMaxDepth)
                    found << where + QStringLiteral("opens windows deeper than the walk goes");
                else
                    paths << Path{path.command, path.steps + QStringList{name}, here.windows + QStringList{opened}};
            }
        };
        for (const QString& name : offered.commands)
            press(name, false);
        for (const QString& name : offered.keys)
            press(name, true);
        ASSERT_FALSE(m_window->programEnded()) << qPrintable(path.said());
    }
    for (auto window = reachedRows.cbegin(); window != reachedRows.cend(); ++window)
        if (!window.value()
            && std::none_of(std::begin(kListsNoPatient), std::end(kListsNoPatient),
                            [&](const auto& listed) { return window.key().endsWith(QStringLiteral("> ") + QLatin1String(listed.window)); }))
            found << window.key() + QStringLiteral(": its lists reached none of the shown patient's rows");
    for (const QString& way : unreached)
        found << way + QStringLiteral(": its windows did not open again as when the way was found");
    // The result inquiry's list is walked to its View Exams and View Result at every site.
    if (GetParam().command == QLatin1String("btnInquiry"))
        for (const char* viewing : {" tlbView: ", " tlbViewResult: "})
            EXPECT_TRUE(std::any_of(walked.cbegin(), walked.cend(), [&](const QString& way) { return way.contains(QLatin1String(viewing)); }))
                << "the result list's" << viewing << "was not walked";
    EXPECT_TRUE(found.isEmpty()) << found.size() << " faults:\n"
                                 << found.join(QLatin1Char('\n')).toStdString() << "\n\nwalked:\n"
                                 << walked.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowHeldRowsTest, ::testing::ValuesIn(walkedCommands()),
                         [](const ::testing::TestParamInfo<Walked>& info) {
                             return (*info.param.site ? std::string(info.param.site) : std::string("DEMO")) + "_"
                                    + info.param.command.toStdString();
                         });

} // namespace
