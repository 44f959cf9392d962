/*
 * Checks that each session-wide window opens looking the same however it was last used. A table
 * lists the windows with the ways their openers set them up and show them, and a helper runs one
 * such way, waits for the window to be active, takes a text snapshot of its title and named
 * controls, and closes it. The test takes a reference snapshot for a way, then opens the window in
 * some way, optionally alters every named control, reopens it the first way and compares. The same
 * instances are reused throughout, so state carries over from one opening to the next and the
 * order of openings matters.
 */
#include "app/DischargeWindows.h"
#include "app/ReportDialogs.h"
#include "app/frmCommunication.h"
#include "controls/ctlGrid.h"
#include "login/frmDeletePassword.h"
#include "login/frmTransaction_UserValidation.h"
#include "patients/frmListPatient.h"
#include "patients/frmPatientList.h"
#include "patients/frmPatients.h"
#include "patients/frmPrecautions.h"
#include "patients/frmRegisteredOPD.h"
#include "patients/frmSearch.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "requests/assessment/frmAssesment.h"
#include "requests/assessment/frmListAssessment.h"
#include "requests/frmListCashInPatient.h"
#include "requests/frmRequest.h"
#include "requests/maintenance/frmCancellation.h"
#include "requests/maintenance/frmPatientLedger.h"
#include "requests/maintenance/frmRePrinting.h"
#include "requests/outpatient/frmListCashComm.h"
#include "requests/outpatient/frmOutRequest.h"
#include "requests/outpatient/frmReceivableEntry.h"
#include "requests/supplies/frmSupplyEntry.h"
#include "results/framework/frmCodedValues.h"
#include "results/framework/frmResultEntry.h"
#include "results/framework/frmResultInquiry.h"
#include "shared/frmListPrevPatients.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>
#include <vector>

using namespace cardio;

namespace {

// What one named control shows and allows, a line per control.
QString controlState(const QWidget* control)
{
    // isHidden reads the control's own flag, so a control on a page that is not showing still
    // counts as shown, whereas isVisible would depend on its parents. The disabled flag does
    // follow the parents: a child of a disabled container reads as disabled. A QLineEdit named
    // txtName holding ANA gives QLineEdit|txtName|shown|enabled|ANA|editable.
    QStringList state{control->metaObject()->className(), control->objectName(),
                      control->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                      control->testAttribute(Qt::WA_Disabled) ? QStringLiteral("disabled") : QStringLiteral("enabled")};
    // The first matching type wins, so a class derived from a type tested earlier is described as
    // that type. A control that matches none gives only the four common fields, and a tree gives
    // only its count of top-level items, not their texts.
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        state << box->text() << (box->isReadOnly() ? QStringLiteral("read-only") : QStringLiteral("editable"));
    else if (auto* text = qobject_cast<const QTextEdit*>(control))
        state << text->toPlainText() << (text->isReadOnly() ? QStringLiteral("read-only") : QStringLiteral("editable"));
    else if (auto* date = qobject_cast<const QDateEdit*>(control))
        state << date->date().toString(Qt::ISODate);
    else if (auto* button = qobject_cast<const QAbstractButton*>(control))
        state << button->text() << (button->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear"));
    else if (auto* label = qobject_cast<const QLabel*>(control))
        state << label->text();
    else if (auto* list = qobject_cast<const QComboBox*>(control))
        state << QString::number(list->count()) << list->currentText();
    else if (auto* tree = qobject_cast<const QTreeWidget*>(control))
        state << QString::number(tree->topLevelItemCount());
    else if (auto* table = qobject_cast<const QTableWidget*>(control)) {
        // The size goes in ahead of the texts, so a 2x3 table and a 3x2 table holding the same six
        // texts still differ.
        state << QStringLiteral("%1x%2").arg(table->rowCount()).arg(table->columnCount());
        // A cell with no item and a cell whose item has empty text both read as empty, so creating
        // blank items does not count as a change.
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                state << (table->item(r, c) ? table->item(r, c)->text() : QString());
    } else if (auto* grid = qobject_cast<const ctlGrid*>(control)) {
        state << QStringLiteral("%1x%2").arg(grid->Rows()).arg(grid->Cols());
        // The column locks are part of the snapshot because changeEveryControl locks every column;
        // a lock that outlives its opening shows up here.
        for (int c = 0; c < grid->Cols(); ++c)
            state << (grid->isColumnLocked(c) ? QStringLiteral("locked") : QStringLiteral("open"));
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                state << grid->CellText(r, c);
    }
    return state.join(QLatin1Char('|'));
}

// Qt names the inner parts of its own widgets with a qt_ prefix, such as the line edit inside a
// date box. They are left out because their owner is already described. Snapshot and change both
// use this test, so they cover the same set of controls.
bool isNamedControl(const QWidget* control)
{
    return !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"));
}

// The snapshot of a whole window: its title, then an entry for each named control at any depth, in
// the order findChildren walks them. A named control added or removed between two openings
// therefore counts as a difference too, not just a changed value.
QStringList controlStates(const QWidget* window)
{
    QStringList states{window->windowTitle()};
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (isNamedControl(control))
            states << controlState(control);
    return states;
}

// What an opening may leave set on a window's controls: every named control is changed in
// what it shows, whether it is shown, enabled, editable, ticked, and a grid's columns locked.
// Signals are held back, and so are the focus moves that hiding or disabling the focused
// control makes, so that no handler of the window runs.
class FocusHeldBack : public QObject {
public:
    // A filter on the application object sees each event before its receiver does, so one filter
    // covers all controls, whichever of them gains or loses the focus. It needs a running
    // QApplication.
    FocusHeldBack() { qApp->installEventFilter(this); }
    ~FocusHeldBack() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true stops the event there. The focus itself may still move to another
        // control, but that control is not told, so code that runs on entering or leaving a field
        // stays quiet. Every other event passes on as usual.
        return event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
            || event->type() == QEvent::FocusAboutToChange;
    }
};

// Works from the state it finds: the hidden, enabled, read-only and ticked flags are flipped, not
// set to a fixed value, so they differ from the snapshot just taken whichever way they stood. A
// second call on the same window would flip them back.
void changeEveryControl(QWidget* window)
{
    // Lives until the function returns, so the focus events caused by hiding or disabling any
    // control in the loop are caught.
    const FocusHeldBack focusStays;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!isNamedControl(control))
            continue;
        // Blocks this control's own signals for one pass of the loop, then restores them. Without
        // it, textChanged or currentIndexChanged would run the window's slots, which could alter
        // other controls and blur what was left behind.
        const QSignalBlocker quiet(control);
        control->setHidden(!control->isHidden());
        // Enables the control exactly when it is disabled now, so this line is a toggle like the
        // one above it.
        control->setEnabled(control->testAttribute(Qt::WA_Disabled));
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            // setText works on a read-only box as well, so the text can be replaced before or
            // after the flag is flipped.
            box->setText(QStringLiteral("LEFT BEHIND"));
            box->setReadOnly(!box->isReadOnly());
        } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
            text->setPlainText(QStringLiteral("LEFT BEHIND"));
            text->setReadOnly(!text->isReadOnly());
        } else if (auto* date = qobject_cast<QDateEdit*>(control)) {
            // Forty days is longer than any month, so the month changes along with the day: 10
            // March of a common year becomes 29 January. A minimum date set on the box would limit
            // the step.
            date->setDate(date->date().addDays(-40));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (button->isCheckable())
                button->setChecked(!button->isChecked());
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            // Changes both things the snapshot reads of a list, its count and its current text.
            // With 3 entries the count becomes 4 and the new index 3; an empty list ends with one
            // entry at index 0.
            list->addItem(QStringLiteral("LEFT BEHIND"));
            list->setCurrentIndex(list->count() - 1);
        } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
            // The row is added first so that there is a last row to write to, even in an empty
            // table: 0 rows become 1 and the item goes into row 0. The table owns the item from
            // then on.
            table->setRowCount(table->rowCount() + 1);
            if (table->columnCount() > 0)   // a table of no columns takes no item (and would leak it)
                table->setItem(table->rowCount() - 1, 0, new QTableWidgetItem(QStringLiteral("LEFT BEHIND")));
        } else if (auto* grid = qobject_cast<ctlGrid*>(control)) {
            // Columns are locked, not toggled, so one that was already locked stays as it was.
            for (int c = 0; c < grid->Cols(); ++c)
                grid->LockColumn(c);
            grid->SetCellText(grid->Rows() - 1, 1, QStringLiteral("LEFT BEHIND"));
        }
    }
}

// One way an opener opens a window: it sets what the opener sets and shows the window, modally
// (open returns once the window has closed) or not.
struct Opening {
    // Used only in failure messages, where it tells which way of opening was involved.
    QString way;
    std::function<void()> open;
    // Tells openAndClose when to act. A modal opening blocks, so the closing step must be
    // registered beforehand; a modeless one returns with the window still up and is closed
    // afterwards. An entry that calls exec but is marked false would wait with nothing set to
    // close the window.
    bool modal = true;
};

// The window is held as a function, so building the table calls no instance() and the pointer is
// fetched afresh at each use.
struct KeptWindow {
    QString name;
    std::function<QDialog*()> window;   // the window the session hands out now
    std::vector<Opening> openings;
};

// The windows kept as one instance for the session, each with the ways its openers open it.
// Demo hospital: admission 1000001, out-patient 500001B, walk-in W0000001 whose receipt
// OR100001 paid a 12-LEAD ECG.
std::vector<KeptWindow> keptWindows()
{
    const auto out = [] { return &frmOutRequest::instance(); };
    // Builds the opening for one patient type. The type is captured by value because the returned
    // function runs long after this call has ended. These ways lock the type box and hide the add
    // button, while the cash-link way below shows that button, so each must undo what the other
    // left.
    const auto patientLookup = [](int patientType) {
        return [patientType] {
            frmListPatient& lookup = frmListPatient::instance();
            lookup.cboPatientType->setCurrentIndex(patientType);
            lookup.cboPatientType->setEnabled(false);
            lookup.cmdAddCashPatient->hide();
            lookup.exec();
        };
    };
    // The search text and caption are copied into the returned function, since the parameters are
    // references to temporaries that are gone by the time it runs. The caption is the first line
    // of the snapshot, so a title left from another way is noticed.
    const auto patientList = [](int option, const QString& search, const QString& caption) {
        return [option, search, caption] {
            frmPatientList& list = frmPatientList::instance();
            list.setListOption(option);
            list.setSearchString(search);
            list.setWindowTitle(caption);
            list.exec();
        };
    };
    return {
        {QStringLiteral("frmOutRequest"), out,
         {{QStringLiteral("for an out-patient"),
           [out] {
               test::handAccount(*out(), QStringLiteral("500001B"));
               out()->setTopTwips(1180);
               out()->showModal();
           }},
          {QStringLiteral("for a cash-link walk-in"),
           [out] {
               // The receipt and price are set only in this way. When the out-patient opening
               // follows it, anything they still show on the window makes the snapshots differ.
               out()->setIdnumber(QStringLiteral("W0000001"));
               out()->setCashBasis(true);
               out()->setCashOrNum(QStringLiteral("OR100001"));
               out()->setCashPrice(350);
               out()->setNurseCommnunication(false);
               out()->showModeless();
           },
           false}}},
        {QStringLiteral("frmRequest"), [] { return &frmRequest::instance(); },
         {{QStringLiteral("for an admission"), [] {
               frmRequest& request = frmRequest::instance();
               request.setPatIdNum(QStringLiteral("1000001"));
               request.setCashBasis(false);
               request.setPatientType(QStringLiteral("I"));
               request.setNurseCommnunication(false);
               request.setTopTwips(1180);
               request.showModal();
           }},
          {QStringLiteral("for a cash-link in-patient"),
           [] {
               // The same admission as in the first way, so the two openings differ by the cash
               // values, the position and how the window is shown, not by the patient.
               frmRequest& request = frmRequest::instance();
               request.setPatIdNum(QStringLiteral("1000001"));
               request.setCashBasis(true);
               request.setCashOrNum(QStringLiteral("OR100001"));
               request.setCashPrice(350);
               request.setNurseCommnunication(false);
               request.setPatientType(QStringLiteral("I"));
               request.setTopTwips(0);
               request.showModeless();
           },
           false}}},
        {QStringLiteral("frmAssesment"), [] { return &frmAssesment::instance(); },
         {{QStringLiteral("from the main window"), [] { frmAssesment::instance().showModal(); }}}},
        {QStringLiteral("frmCancellation"), [] { return &frmCancellation::instance(); },
         {{QStringLiteral("from the main window"), [] { frmCancellation::instance().exec(); }}}},
        {QStringLiteral("frmRePrinting"), [] { return &frmRePrinting::instance(); },
         {{QStringLiteral("from the main window"), [] {
               frmRePrinting& reprinting = frmRePrinting::instance();
               // Here the opener calls Form_Load itself before showing the window, as it does for
               // the ledger and the two supply entries. Windows such as frmCancellation are opened
               // with exec alone.
               reprinting.Form_Load();
               reprinting.exec();
           }}}},
        {QStringLiteral("frmPatientLedger"), [] { return &frmPatientLedger::instance(); },
         {{QStringLiteral("from the main window"), [] {
               frmPatientLedger& ledger = frmPatientLedger::instance();
               ledger.Form_Load();
               ledger.exec();
           }}}},
        {QStringLiteral("frmResultEntry"), [] { return &frmResultEntry::instance(); },
         {{QStringLiteral("from the main window"), [] { frmResultEntry::instance().exec(); }}}},
        {QStringLiteral("frmResultInquiry"), [] { return &frmResultInquiry::instance(); },
         {{QStringLiteral("from the main window"), [] {
               // A global, not a field of the window. No other entry in the table puts it back, so
               // it also holds for the windows opened after this one.
               gblInquiryMode = QStringLiteral("Y");
               frmResultInquiry::instance().exec();
           }}}},
        {QStringLiteral("frmReceivableEntry"), [] { return &frmReceivableEntry::instance(); },
         {{QStringLiteral("by the receivable search"), [] {
               frmReceivableEntry& entry = frmReceivableEntry::instance();
               test::handAccount(entry, QStringLiteral("1000001"));
               entry.showModal();
           }}}},
        {QStringLiteral("frmListCashInPatient"), [] { return &frmListCashInPatient::instance(); },
         {{QStringLiteral("by the patient lookup"), [] {
               frmListCashInPatient& list = frmListCashInPatient::instance();
               list.setPatOrNum(QStringLiteral("OR100001"));
               list.setPatAmount(350);
               list.showModeless();
           },
           false}}},
        {QStringLiteral("frmPatients"), [] { return &frmPatients::instance(); },
         {{QStringLiteral("by the walk-in list"), [] { frmPatients::instance().exec(); }},
          {QStringLiteral("by the cash-link picker"), [] {
               // The walk-in list's way sets neither of these values, so opening it after this one
               // shows whether the receipt or the amount lingers.
               frmPatients& registration = frmPatients::instance();
               registration.setPatOrNum(QStringLiteral("OR100001"));
               registration.setPatAmount(350);
               registration.exec();
           }}}},
        {QStringLiteral("frmPrecautions"), [] { return &frmPrecautions::instance(); },
         {{QStringLiteral("by a request window"), [] {
               frmPrecautions::instance().setIDNum(QStringLiteral("1000001"));
               frmPrecautions::instance().exec();
           }}}},
        {QStringLiteral("frmListPrevPatients"), [] { return &frmListPrevPatients::instance(); },
         {{QStringLiteral("for a patient search"), [] {
               // Type, option and search text go in before exec, because exec does not return
               // until the window has closed and a list may search as soon as it becomes active.
               frmListPrevPatients& list = frmListPrevPatients::instance();
               list.setPatient_Type(QStringLiteral("I"));
               list.setPOption(1);
               list.setSearchString(QStringLiteral("DELA"));
               list.exec();
           }}}},
        {QStringLiteral("frmRegisteredOPD"), [] { return &frmRegisteredOPD::instance(); },
         {{QStringLiteral("for an out-patient search"), [] {
               frmRegisteredOPD& list = frmRegisteredOPD::instance();
               list.setPatientRecord(QStringLiteral("500001"));
               list.exec();
           }}}},
        {QStringLiteral("frmSearch"), [] { return &frmSearch::instance(); },
         {{QStringLiteral("for a revenue code"), [] {
               frmSearch& search = frmSearch::instance();
               search.setSearchCaption(QStringLiteral("Revenue Codes"));
               search.setCriteria(QStringLiteral("H"));
               search.setQuery(QStringLiteral("EXEC Cardio..spHrt_SearchRevenue '0', ##, 'HS'"));
               search.exec();
           }}}},
        {QStringLiteral("frmResultInq"), [] { return &frmResultInq::instance(); },
         {{QStringLiteral("by the result inquiry"), [] {
               frmResultInq& list = frmResultInq::instance();
               list.setPatHospNum(QStringLiteral("H0000001"));
               list.setCashPatient(QStringLiteral("N"));
               list.exec();
           }}}},
        {QStringLiteral("frmCommunication"), [] { return &frmCommunication::instance(); },
         {{QStringLiteral("from the main window"), [] { frmCommunication::instance().open(); }, false}}},
        {QStringLiteral("frmDischargeNotice"), [] { return &frmDischargeNotice::instance(); },
         {{QStringLiteral("from the main window"), [] { frmDischargeNotice::instance().exec(); }}}},
        {QStringLiteral("frmListPatient"), [] { return &frmListPatient::instance(); },
         {{QStringLiteral("for in-patients"), patientLookup(0)},
          {QStringLiteral("for out-patients"), patientLookup(1)},
          {QStringLiteral("for walk-ins"), patientLookup(2)},
          {QStringLiteral("by the cash-link picker"),
           [] {
               frmListPatient& lookup = frmListPatient::instance();
               lookup.setCashOrNum(QStringLiteral("OR100001"));
               lookup.setCashPrice(350);
               lookup.setCashLink(true);
               // The same type index as the walk-in lookup uses, so what sets this way apart is
               // the receipt, the search boxes and the add button.
               lookup.cboPatientType->setCurrentIndex(2);
               lookup.cboPatientType->setEnabled(false);
               lookup.cboSearchBy->setCurrentIndex(0);
               lookup.cboSearchBy->setEnabled(true);
               lookup.cmdAddCashPatient->show();
               // The other three ways never touch the search text or cboSearchBy. If NAVARRO
               // stayed in the box, the next in-patient lookup would show it and fail the
               // comparison.
               lookup.txtTextSearch->setText(QStringLiteral("NAVARRO"));
               lookup.show();
           },
           false}}},
        {QStringLiteral("frmPatientList"), [] { return &frmPatientList::instance(); },
         {{QStringLiteral("for in-patients"), patientList(3, QStringLiteral("DELA"), QStringLiteral("In Patient"))},
          {QStringLiteral("for walk-ins"), patientList(1, QStringLiteral("NAV"), QStringLiteral("Walk-In Patient"))}}},
        {QStringLiteral("frmListCashComm"), [] { return &frmListCashComm::instance(); },
         {{QStringLiteral("by the patient lookup"), [] { frmListCashComm::instance().showModeless(); }, false}}},
        {QStringLiteral("frmListAssessment"), [] { return &frmListAssessment::instance(); },
         {{QStringLiteral("from the main window"), [] { frmListAssessment::instance().showList(); }, false}}},
        {QStringLiteral("frmPHEntry"), [] { return &frmPHEntry::instance(); },
         {{QStringLiteral("from the main window"), [] {
               frmPHEntry::instance().Form_Load();
               frmPHEntry::instance().exec();
           }}}},
        {QStringLiteral("frmCSEntry"), [] { return &frmCSEntry::instance(); },
         {{QStringLiteral("from the main window"), [] {
               frmCSEntry::instance().Form_Load();
               frmCSEntry::instance().exec();
           }}}},
        {QStringLiteral("frmCodedValues"), [] { return &frmCodedValues::instance(); },
         {{QStringLiteral("from a result form"), [] { frmCodedValues::instance().exec(); }}}},
        {QStringLiteral("frmDateEntry"), [] { return &frmDateEntry::instance(); },
         {{QStringLiteral("for a report"), [] { frmDateEntry::instance().exec(); }}}},
        {QStringLiteral("frmReport"), [] { return &frmReport::instance(); },
         {{QStringLiteral("for a report"), [] { frmReport::instance().exec(); }}}},
        {QStringLiteral("frmDeletePassword"), [] { return &frmDeletePassword::instance(); },
         {{QStringLiteral("for a verification"), [] { frmDeletePassword::instance().exec(); }}}},
        {QStringLiteral("frmTransaction_UserValidation"), [] { return &frmTransaction_UserValidation::instance(); },
         {{QStringLiteral("for a save"), [] { frmTransaction_UserValidation::instance().exec(); }}}},
    };
}

// Gives the openings a logged-in session with demo data, fixed global settings and the rows that
// two of the lists show.
class WindowOpeningsTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the demo data, the suite components and the rows added
        // below all build on the session it prepares.
        LoggedInTest::SetUp();
        loadDemoData();
        connectSuiteComponents();
        // The globals outlive a single test, so they are given fixed values here; otherwise a
        // window that reads them could open differently depending on which test ran before.
        gblClientName = QStringLiteral("DEMO");
        gblIsHolidayToday = false;
        gblIsAllowMarkup = gblIsMarkup = gblIsAllowValidate = gblIsRavendi = false;
        requests::plugInRequestWindows();
        requests::plugInOutpatientWindows();
        requests::plugInCashLinkPicker();
        requests::plugInAssessmentWindow();
        // A result of the admission's patient, for the list of his results, and a ward's request,
        // for the list of nurses' requests.
        run(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate) "
                           "VALUES ('R1', 'H0000001', '1000001', 'HS001', ?)"),
            {QDateTime::currentDateTime()});
        // Both rows belong to admission 1000001 and hospital number H0000001, the same ones the
        // openings hand to the request window and the result list.
        run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, RequestDate) "
                           "VALUES ('N1', '1000001', 'H0000001', 'HS001', 'HS', ?)"),
            {QDateTime::currentDateTime()});
    }
    void TearDown() override
    {
        // What was connected after the base set-up is released before the base tear-down, the
        // reverse of the order in SetUp.
        gblCodeSearch.reset();
        gblPatientMaster.reset();
        gblAdmission.reset();
        LoggedInTest::TearDown();
    }

    // Opens the window one way and gives what its controls showed once it had opened; with
    // leaveSomething, that opening then changes every control before the window closes.
    static std::string openAndClose(const KeptWindow& kept, const Opening& opening, bool leaveSomething)
    {
        // Stays empty if a modal opening never brings up a window, and the test relies on that to
        // tell that nothing opened.
        std::string shown;
        // Captures by reference, which holds because it runs before openAndClose returns: from
        // inside open() for a modal window, or by the direct call below for a modeless one.
        const auto useAndClose = [&](QWidget* window) {
            // What the window does on its activation (a list's search) is part of its opening.
            window->activateWindow();
            // An expectation and not an assertion: on a timeout the function goes on to close the
            // window, without which a modal exec would never return.
            EXPECT_TRUE(QTest::qWaitForWindowActive(window, 2000)) << qPrintable(kept.name);
            // Lets events already queued by the activation run, so that their effect on the
            // controls is in the snapshot.
            QApplication::processEvents();
            // Taken before any change is made, so the returned text describes the opening alone,
            // even when leaveSomething is set.
            shown = controlStates(window).join(QLatin1Char('\n')).toStdString();
            if (leaveSomething)
                changeEveryControl(window);
            // For a modal window this ends its exec loop, and open() below then returns.
            window->close();
        };
        if (opening.modal) {
            // Must come before open(), which blocks until the window has been closed by this very
            // callback.
            test::onNextModal(useAndClose);
            opening.open();
        } else {
            opening.open();
            useAndClose(kept.window());
        }
        // A window may refuse to close. One that stayed visible would carry over into the next
        // opening, which would then not be an opening at all.
        EXPECT_FALSE(kept.window()->isVisible()) << qPrintable(kept.name) << " stayed open";
        return shown;
    }
};

// Whatever an opening left on a window's controls, the next opening shows them as a first
// opening made its own way does.
TEST_F(WindowOpeningsTest, EveryOpeningOfAKeptWindowStartsAsAFirstOpeningMadeThatWay)
{
    // The number of openings grows with the square of the ways. Each later way costs one reference
    // opening plus four for every earlier way, so a window with one way is opened 5 times, one
    // with two ways 18 times, and frmListPatient with four ways 68 times.
    for (const KeptWindow& kept : keptWindows()) {
        for (const Opening& later : kept.openings) {
            // The reference for this way. For the first way listed it is taken before any other
            // opening the table makes of this window; for the ways after it, it follows the
            // comparisons already run, the last of which left the controls unaltered.
            const std::string first = openAndClose(kept, later, false);
            // Ends the whole test, since without a reference there is nothing to compare. The
            // comparisons below only record a failure, so one run can report several failing
            // pairs.
            ASSERT_FALSE(first.empty()) << qPrintable(kept.name) << " did not open " << qPrintable(later.way);
            // Goes through all ways, including the later one itself, so opening the same way twice
            // in a row is covered as well.
            for (const Opening& earlier : kept.openings) {
                // Left as that opening left it, then with every control changed.
                for (const bool changed : {false, true}) {
                    // The snapshot is dropped, as only what this opening leaves behind matters.
                    // The unaltered pass shows what the opener itself left, such as a receipt
                    // number; the altered pass also covers what could be changed while the window
                    // was in use.
                    openAndClose(kept, earlier, changed);
                    // For example, frmListPatient is opened by the cash-link picker, has its texts
                    // set to LEFT BEHIND and its flags flipped, and is closed. Opened next for
                    // out-patients, it must give the same text as the out-patient reference, line
                    // for line.
                    EXPECT_EQ(openAndClose(kept, later, false), first)
                        << qPrintable(kept.name) << " opened " << qPrintable(later.way) << " after it was opened "
                        << qPrintable(earlier.way) << (changed ? " and every control changed" : "");
                }
            }
        }
    }
}

} // namespace
