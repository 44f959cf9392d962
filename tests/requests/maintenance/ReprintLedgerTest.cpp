/*
 * Drives the reprint window, the patient ledger window and the walk-in slip reprint routine
 * against seeded rows, and reads back what a clerk would see or get on paper. The windows are
 * shared instances, so a test loads the form before it types a number and raises the Enter signal.
 * Output comes back by two roads: a slip printed at once lands in the recorded printouts, while a
 * report shown in a modal viewer is rendered to text by a hook that must be set before the window
 * is triggered.
 */
#include "platform/reportengine/Report.h"
#include "platform/suite/clsPatientSearch.h"
#include "reports/ReportRoutines.h"
#include "requests/ChargeSlip.h"
#include "requests/maintenance/frmPatientLedger.h"
#include "requests/maintenance/frmRePrinting.h"
#include "support/WalkinAges.h"
#include "support/ColumnsFit.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

using namespace cardio;

namespace {

// In-patient 1001 (H1, REYES, ANA, room R1, account A1 of ACME) with slip C100: an echo from
// the ward's nurse request N1 and an ECG; out-patient 2002B (H2, LIM, TOM) without charges.
class MaintenancePrintTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the statements below need its connection. The globals
        // that follow outlive a single test, so they are set here and not left to whatever ran
        // before.
        LoggedInTest::SetUp();
        gblClientName = QStringLiteral("DEMO");
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
        gblCompanyName = QStringLiteral("DEMO GENERAL HOSPITAL");
        gblIsAllowValidate = false;
        gblPatientSearch = std::make_shared<clsPatientSearch>();
        // A fatal failure here ends the set-up and GoogleTest skips the test body, so no test runs
        // with a patient search that has no connection. TearDown still runs.
        ASSERT_TRUE(gblPatientSearch->InitConnection(conn().connectionString(), QString()));
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, Town, "
                           "Province) VALUES ('H1', 'REYES', 'ANA', 'B', '12 MABINI', 'SAN ROQUE', 'LIPA', 'BATANGAS'), "
                           "('H2', 'LIM', 'TOM', 'C', '', '', '', '')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('A1', 'ACME')"));
        // The account A1 leads to the company row ACME, which both windows show by name. R1 is a
        // room here; the request number R1 further down is a different thing with the same text.
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID, AccountNum, AdmDate, AttendingDr1) "
                           "VALUES ('1001', 'H1', 'R1', 'A1', ?, 'D01')"),
            {QDateTime(QDate(2026, 3, 1), QTime(7, 0))});
        // The account NONE has no row in tbCoCompany on purpose: the out-patient ledger test
        // expects PERSONAL to be shown for it.
        run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) VALUES ('2002B', 'H2', ?, 'NONE')"),
            {QDateTime(QDate(2026, 3, 1), QTime(7, 0))});
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('EX1', '2D ECHO'), ('EX2', '12-LEAD ECG')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D01', 'CRUZ', 'JOSE', 'PAZ')"));
        // Both requests share slip C100 and come to 3,800 + 400 = 4,200. The first alone carries a
        // nurse request number, so a look-up by slip and exam must give N1 for EX1 and nothing for
        // EX2.
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, RevenueID, Amount, Quantity, "
                           "NurseRequestNum, DoctorID, UserID, TransDate) VALUES "
                           "('R1', 'H1', '1001', 'EX1', 'C100', 'HS', 3800, 1, 'N1', 'D01', 'CLERK', ?), "
                           "('R2', 'H1', '1001', 'EX2', 'C100', 'HS', 400, 1, NULL, 'D01', 'CLERK', ?)"),
            {QDateTime(QDate(2026, 3, 2), QTime(9, 30)), QDateTime(QDate(2026, 3, 2), QTime(9, 30))});
        // The ward's own record of N1. Printing the request form is expected to set its Printed
        // column, which starts out unset here.
        run(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, HospNum, ItemID, RevenueID, Quantity) "
                           "VALUES ('N1', '1001', 'H1', 'EX1', 'HS', 1)"));
    }
    void TearDown() override
    {
        // The globals are released before the base class takes its own part down. A report left in
        // gblReport would also pass the null check in shownReport during a later test.
        gblPatientSearch.reset();
        gblReport.reset();
        LoggedInTest::TearDown();
    }

    // Runs an action that shows a report and gives the text the report rendered.
    QString shownReport(const std::function<void()>& action)
    {
        QString text;
        // The hook has to be in place before the action runs, because a modal viewer keeps the
        // action from returning until it is closed. The hook closes it after taking the text, and
        // the captured string is still alive because the action runs inside this method. Without a
        // report the text stays empty and the callers' expectations fail.
        test::onNextModal([&text](QWidget* viewer) {
            if (gblReport)
                text = gblReport->render()->toPlainText();
            viewer->close();
        });
        action();
        return text;
    }
    static frmRePrinting& reprint() { return frmRePrinting::instance(); }
    // Loads the form, then enters the number and raises the signal directly, so neither focus nor
    // a visible window is needed. The patient type stays as Form_Load leaves it, which suits
    // in-patient numbers; the out-patient test has to change the type between the two steps and
    // therefore does not use this helper.
    void searchReprint(const QString& number)
    {
        reprint().Form_Load();
        reprint().txtRequestEntry->setText(number);
        emit reprint().txtRequestEntry->returnPressed();
    }
};

TEST_F(MaintenancePrintTest, ReprintsASlipWithItsLinesMarkedAsAReprint)
{
    searchReprint(QStringLiteral("1001"));
    EXPECT_TRUE(reprint().lblFullName->text().contains(QStringLiteral("REYES"))) << reprint().lblFullName->text().toStdString();
    EXPECT_EQ(reprint().lblAccountName->text(), QStringLiteral("ACME"));
    EXPECT_EQ(reprint().lblHospNum->text(), QStringLiteral("H1"));
    // The list has a row for a charge line, not for a slip: C100 appears twice, once for EX1 and
    // once for EX2.
    ASSERT_EQ(reprint().grdInput->rowCount(), 2);
    EXPECT_EQ(reprint().grdInput->item(0, 1)->text(), QStringLiteral("C100"));
    EXPECT_EQ(reprint().grdInput->item(0, 2)->text(), QStringLiteral("EX1"));
    EXPECT_TRUE(reprint().cmdPrintRequest->isEnabled());   // the ward asked for an exam of the department

    // The second line is selected, yet the printout must hold both exams: the selection picks the
    // slip, not the single line.
    reprint().grdInput->setCurrentCell(1, 1);
    reprint().cmdRePrint_Click();   // printed at once: its window blocks nothing
    ASSERT_EQ(prompts.printed().size(), 1);   // printed at once at this site
    const QString slip = prompts.printed().first();
    // The total 4,200.00 is 3,800 for the echo plus 400 for the ECG. The doctor and the company
    // are looked up by name from D01 and A1.
    for (const char* expected : {"C100", "2D ECHO", "12-LEAD ECG", "4,200.00", "REPRINT", "CRUZ, JOSE PAZ", "ACME"})
        EXPECT_TRUE(slip.contains(QString::fromLatin1(expected))) << expected;
    // Printing also fills the print table tbCardioChargeSlip. The exam name is stored there with a
    // trailing blank, and the comparison includes it.
    EXPECT_EQ(value(QStringLiteral("SELECT Examination FROM Cardio..tbCardioChargeSlip WHERE Code = 'EX1'")).toString(),
              QStringLiteral("2D ECHO "));
}

// A revoked line is never shown as due: the reprint prints it with its reversal, as the
// patient's ledger shows it, and a total of what stands; the lines an earlier run of the
// program printed for the slip (under its own workstation key) are not what it prints.
TEST_F(MaintenancePrintTest, AReprintShowsRevokedLinesReversedAndTheTotalOfWhatStands)
{
    // These leftover rows carry both lines at their full amounts, without any reversal. A reprint
    // that read them by slip number alone would bring in lines that the revoked cases below do not
    // allow.
    run(QStringLiteral("INSERT INTO Cardio..tbCardioChargeSlip (Workstation, ChargeSlipNo, LineNo, Code, Examination, Quantity, Amount) "
                       "VALUES ('A-EARLIER-RUN:1', 'C100', 1, 'EX1', '2D ECHO ', 1, 3800), "
                       "('A-EARLIER-RUN:1', 'C100', 2, 'EX2', '12-LEAD ECG ', 1, 400)"));
    struct Case {
        QStringList revoked;
        const char* total;
    };
    // The totals follow from 3,800 for R1 and 400 for R2: with R1 revoked 400 stands, with R2
    // revoked 3,800 stands, and with both revoked the slip still prints, with a total of 0.00.
    const Case cases[] = {{.revoked = {}, .total = "4,200.00"},
                          {.revoked = {"R1"}, .total = "400.00"},
                          {.revoked = {"R2"}, .total = "3,800.00"},
                          {.revoked = {"R1", "R2"}, .total = "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revoked.join(QLatin1Char(',')).toStdString());
        // Puts both requests back to the unrevoked status and clears the reason, so that a case
        // does not inherit the revokes of the one before it.
        run(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X', reasoncancellation = NULL"));
        for (const QString& request : c.revoked)
            conn().callProcedure(QStringLiteral("Cardio..spHrt_Cancel_Requests"),
                                 {QStringLiteral("N"), request, QStringLiteral("C100"), QStringLiteral("CLERK"), QStringLiteral("HS"),
                                  QStringLiteral("WRONG EXAM")});
        searchReprint(QStringLiteral("1001"));
        reprint().grdInput->setCurrentCell(0, 1);
        reprint().cmdRePrint_Click();   // printed at once
        // The printouts add up over the cases, so the newest one is the last and not the first.
        const QString slip = prompts.printed().last();
        // Cuts out the amount after the last TOTAL: the 5 skips the word itself, the section stops
        // at the line end and simplified drops the padding. A line "TOTAL     400.00" gives
        // "400.00".
        const QString total = slip.mid(slip.lastIndexOf(QStringLiteral("TOTAL")) + 5).section(QLatin1Char('\n'), 0, 1).simplified();
        EXPECT_EQ(total.toStdString(), c.total) << slip.toStdString();
        // The two sides are compared as booleans, so a reversal that is missing fails the case
        // just as one printed for a line that still stands does.
        EXPECT_EQ(slip.contains(QStringLiteral("REVOKED 2D ECHO")), c.revoked.contains(QStringLiteral("R1"))) << slip.toStdString();
        EXPECT_EQ(slip.contains(QStringLiteral("-3,800.00")), c.revoked.contains(QStringLiteral("R1")));
        EXPECT_EQ(slip.contains(QStringLiteral("REVOKED 12-LEAD ECG")), c.revoked.contains(QStringLiteral("R2")));
        EXPECT_EQ(slip.contains(QStringLiteral("-400.00")), c.revoked.contains(QStringLiteral("R2")));
    }
}

// The list shows its dates as the program shows dates, and the requesting doctor by name;
// the window opens wide enough to show every column of the list.
TEST_F(MaintenancePrintTest, TheReprintShowsTheDoctorsNameAndDatesAsAClerkReadsThem)
{
    // The window is shown before the search and the pending events are processed after it, so that
    // the layout has settled when the column widths are measured.
    reprint().show();
    searchReprint(QStringLiteral("1001"));
    QApplication::processEvents();
    EXPECT_EQ(reprint().lblDoctor->text(), QStringLiteral("CRUZ, JOSE PAZ"));
    ASSERT_EQ(reprint().grdInput->rowCount(), 2);
    EXPECT_EQ(reprint().grdInput->item(0, 0)->text(), QStringLiteral("03/02/2026"));
    test::expectColumnsFit(reprint().grdInput);
    test::expectColumnsShown(reprint().grdInput);
    // The instance is shared with the other tests, so it is not left on the screen.
    reprint().hide();
}

TEST_F(MaintenancePrintTest, TheRequestFormOfALineMarksItsNurseRequestPrinted)
{
    searchReprint(QStringLiteral("1001"));
    reprint().grdInput->setCurrentCell(0, 1);
    // The look-up goes from slip and exam to the nurse request. EX2 is on the same slip but was
    // not asked for by the ward, so it gives an empty string rather than N1.
    EXPECT_EQ(reprint().GetRequestNum(QStringLiteral("C100"), QStringLiteral("EX1")), QStringLiteral("N1"));
    EXPECT_EQ(reprint().GetRequestNum(QStringLiteral("C100"), QStringLiteral("EX2")), QString());
    const QString form = shownReport([] { reprint().cmdPrintRequest_Click(); });
    EXPECT_TRUE(form.contains(QStringLiteral("N1")));
    EXPECT_TRUE(form.contains(QStringLiteral("2D ECHO")));
    // The mark is written as part of showing the form; nothing else in this test touches the row.
    EXPECT_EQ(value(QStringLiteral("SELECT Printed FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N1'")).toString(),
              QStringLiteral("P"));
}

TEST_F(MaintenancePrintTest, APatientWithoutChargesIsToldSoAndTheFieldsEmptied)
{
    reprint().Form_Load();
    // Index 1 is the out-patient choice. It is set after Form_Load, so that loading the form
    // cannot undo it, and before Enter starts the search.
    reprint().cboPatientType->setCurrentIndex(1);
    reprint().txtRequestEntry->setText(QStringLiteral("2002B"));
    emit reprint().txtRequestEntry->returnPressed();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("No Charges.")));
    EXPECT_TRUE(reprint().txtRequestEntry->text().isEmpty());
    EXPECT_TRUE(reprint().lblHospNum->text().isEmpty());
    EXPECT_EQ(reprint().grdInput->rowCount(), 0);
    // With no lines listed there is no request form to print, so the button has to be off.
    EXPECT_FALSE(reprint().cmdPrintRequest->isEnabled());
}

TEST_F(MaintenancePrintTest, TheLedgerShowsAPatientsChargesAndPayments)
{
    // The ECG is billed at 400 and reversed a day later, so the account nets 3,800 + 400 - 400 =
    // 3,800. The row of patient 9999 has an amount found nowhere else, 7,777, which makes a line
    // that strays into this ledger easy to spot.
    run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (RefNum, IdNum, RevenueID, ItemID, TransDate, Quantity, Amount) VALUES "
                       "('C100', '1001', 'HS', 'EX1', ?, 1, 3800), ('C100', '1001', 'HS', 'EX2', ?, 1, 400), "
                       "('C100', '1001', 'HS', 'EX2', ?, 1, -400), ('C900', '9999', 'HS', 'EX1', ?, 1, 7777)"),
        {QDateTime(QDate(2026, 3, 2), QTime(9, 30)), QDateTime(QDate(2026, 3, 2), QTime(9, 30)),
         QDateTime(QDate(2026, 3, 3), QTime(9, 30)), QDateTime(QDate(2026, 3, 3), QTime(9, 30))});
    run(QStringLiteral("INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate, IdNum, PaymentFrom, ItemID, Amount) "
                       "VALUES ('OR5', ?, '1001', 'REYES, ANA', 'DEP', 1000)"),
        {QDateTime(QDate(2026, 3, 4), QTime(10, 0))});
    frmPatientLedger& ledger = frmPatientLedger::instance();
    ledger.Form_Load();
    ledger.txtRequestEntry->setText(QStringLiteral("1001"));
    // Enter alone opens the ledger report; there is no separate print step. The viewer is
    // therefore caught around the signal itself.
    const QString text = shownReport([&ledger] { emit ledger.txtRequestEntry->returnPressed(); });
    for (const char* expected : {"REYES, ANA", "12 MABINI SAN ROQUE", "LIPA BATANGAS", "ACME", "03/01/2026", "2D ECHO", "3,800.00",
                                 "-400.00", "3,800.00", "OR5", "1,000.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("7,777.00")));
    // After an in-patient's ledger the number is cleared for the next one. The out-patient test
    // below expects the number to stay.
    EXPECT_TRUE(ledger.txtRequestEntry->text().isEmpty());
}

TEST_F(MaintenancePrintTest, TheLedgerOfAnOutPatient)
{
    frmPatientLedger& ledger = frmPatientLedger::instance();
    ledger.Form_Load();
    ledger.cboPatientType->setCurrentIndex(1);
    ledger.txtRequestEntry->setText(QStringLiteral("2002B"));
    const QString text = shownReport([&ledger] { emit ledger.txtRequestEntry->returnPressed(); });
    EXPECT_TRUE(text.contains(QStringLiteral("PERSONAL")));   // an account without a company row
    EXPECT_TRUE(text.contains(QStringLiteral("OPD")));
    EXPECT_EQ(ledger.txtRequestEntry->text(), QStringLiteral("2002B"));
    EXPECT_EQ(ledger.lblHospNum->text(), QStringLiteral("H2"));
    // An out-patient has no room, so the station label must be empty and not keep the text of a
    // patient shown earlier in the shared window.
    EXPECT_TRUE(ledger.lblStation->text().isEmpty());
}

} // namespace

namespace {

// A walk-in's slip reprints the age its first print showed: the age stored with the walk-in when
// its birth date is the mark of one not on record (01/01/1900), the completed years of a real
// birth date; at both slip layouts.
TEST_F(MaintenancePrintTest, AWalkinsSlipReprintsItsStoredAgeWithoutABirthDate)
{
    const std::pair<const char*, int> layouts[] = {{"DEMO", 8}, {"TAMBRI", 12}};   // the site and where its slip takes the age
    for (const test::WalkinAge& c : test::addWalkinsWithAndWithoutABirthDate(conn(), QStringLiteral("W1"), QStringLiteral("W2"))) {
        SCOPED_TRACE(c.hospNum.toStdString());
        const QString& hospNum = c.hospNum;
        // The hospital number is made part of the slip and request numbers so that the two
        // walk-ins do not share rows: W1 gives request R3W1 on slip C3W1.
        const QString slip = QStringLiteral("C3") + hospNum;
        run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, RevenueID, Amount, Quantity, "
                           "UserID, TransDate) VALUES (?, ?, 'CASH', 'EX2', ?, 'HS', 400, 1, 'CLERK', ?)"),
            {QStringLiteral("R3") + hospNum, hospNum, slip, QDateTime(QDate(2026, 3, 2), QTime(9, 30))});
        for (const auto& [site, agePosition] : layouts) {
            SCOPED_TRACE(site);
            // The routine is called directly with the patient's details, without a window, so that
            // both site layouts can be prepared from the same stored request.
            const auto print = requests::prepareSlipReprint(conn(), slip, {QStringLiteral("SY, LEE"), QString(), QString(), QStringLiteral("CASH"),
                                                                           hospNum, QStringLiteral("OPD")},
                                                            QString::fromLatin1(site), QStringLiteral("C:\\PROGRAM"), gblReportsPath);
            // The result is checked before it is dereferenced in the next line. A position beyond
            // the values would give an empty string there and fail the comparison.
            ASSERT_TRUE(print);
            EXPECT_EQ(print->values.value(agePosition).toString(), c.shownAge);
        }
    }
}

} // namespace
