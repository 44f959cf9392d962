/*
 * Prints prepaid package requests through frmRequestFormPackage and checks the form's text, the
 * printed mark in the database and the refusals. The print helper picks a row, reads the global
 * gblReport while the viewer is open and closes the viewer so that the click handler can return;
 * status then reads the mark back. Form_Load must run before a row is picked, and a window loaded
 * later shows the effect of an earlier print.
 */
#include "platform/reportengine/Report.h"
#include "reports/ReportRoutines.h"
#include "requests/packages/frmRequestFormPackage.h"
#include "shared/LoggedInTest.h"
#include "support/ModalsClosed.h"
#include "support/ModalDriver.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

using namespace cardio;

namespace {

// Prepaid requests of package PK1 "EXECUTIVE CHECK-UP" (items EX1 and EX2): P1 of in-patient
// 1001 (H1, REYES, ANA, account A1 of ACME, attended by D01) and P2 of out-patient 2002B.
class PrepaidRequestTest : public test::LoggedInTest {
protected:
    // The two patients differ in where their facts come from: P1's doctor and account stand in
    // tbPatient, while P2's doctor stands in tbOutPatient, with no account at all.
    void SetUp() override
    {
        LoggedInTest::SetUp();
        // The macro is joined to "/Reports" as adjacent string literals, so it has to expand to a
        // quoted path. The report layouts are taken from the source tree.
        gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/Reports");
        gblCompanyName = QStringLiteral("DEMO GENERAL HOSPITAL");
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Town) VALUES "
                           "('H1', 'REYES', 'ANA', 'B', 'LIPA'), ('H2', 'LIM', 'TOM', 'C', 'TAAL')"));
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID, AccountNum, AttendingDr1) VALUES ('1001', 'H1', 'R1', 'A1', 'D01')"));
        run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, DoctorID) VALUES ('2002B', 'H2', 'D02')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('A1', 'ACME')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D01', 'CRUZ', 'JOSE'), ('D02', 'SY', 'LEA')"));
        run(QStringLiteral("INSERT INTO Build_File..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, OtherRevenue) VALUES ('PK1', 'HK', 'EXECUTIVE CHECK-UP')"));
        // These two lines supply the item names expected on the printed form; the package's own
        // title comes from tbCoOtherRevenue above.
        run(QStringLiteral("INSERT INTO Cardio..tbHrtPackageList (PackageID, LineNo, RevenueId, itemid, itemdesc, Quantity) VALUES "
                           "('PK1', 1, 'HS', 'EX1', '2D ECHO', '1'), ('PK1', 2, 'HS', 'EX2', 'TREADMILL', '1')"));
        run(QStringLiteral("INSERT INTO Cardio..tbHrtPackageRequest (RequestNum, IdNum, HospNum, PackageID, RevenueID, RequestDate) VALUES "
                           "('P1', '1001', 'H1', 'PK1', 'HS', ?), ('P2', '2002B', 'H2', 'PK1', 'HS', ?)"),
            {QDateTime(QDate(2026, 3, 1), QTime(8, 0)), QDateTime(QDate(2026, 3, 1), QTime(9, 0))});
    }
    void TearDown() override
    {
        // The last report stays in the global after its viewer closes. Dropping it lets a later
        // test take a null gblReport as proof that nothing was printed.
        gblReport.reset();
        LoggedInTest::TearDown();
    }
    // Returns the printed form as plain text, or an empty string when no report was made.
    QString print(frmRequestFormPackage& w, int row)
    {
        w.grdRequest->setCurrentCell(row, 1);
        QString text;
        // Set up before the click, because the handler does not return while the modal viewer is
        // open; closing the viewer from inside the callback is what lets the test go on.
        test::onNextModal([&text](QWidget* viewer) {
            if (gblReport)
                text = gblReport->render()->toPlainText();
            viewer->close();
        });
        w.cmdPrint_Click();
        return text;
    }
    // A request not yet printed has no status; COALESCE turns that null into an empty string,
    // which compares equal to QString().
    QString status(const QString& request)
    {
        return value(QStringLiteral("SELECT COALESCE(RecordStatus, '') FROM Cardio..tbHrtPackageRequest WHERE RequestNum = ?"), {request}).toString();
    }
};

TEST_F(PrepaidRequestTest, PrintsThePickedRequestsFormAndMarksItPrinted)
{
    frmRequestFormPackage w;
    w.Form_Load();
    ASSERT_EQ(w.grdRequest->rowCount(), 2);
    // Column 8 holds the request number. Row 0 must be P1, since the print below picks its request
    // by row.
    EXPECT_EQ(w.grdRequest->item(0, 8)->text(), QStringLiteral("P1"));
    EXPECT_EQ(w.GetAccountName(QStringLiteral("1001")), QStringLiteral("A1 - ACME"));
    EXPECT_EQ(w.GetAccountName(QStringLiteral("2002B")), QString());   // no account row
    // The second argument chooses the admission looked up: "I" leads to the attending doctor D01,
    // "O" to the out-patient's doctor D02.
    EXPECT_EQ(w.GetRequestingDoctor(QStringLiteral("P1"), QStringLiteral("I")), QStringLiteral("CRUZ, JOSE"));
    EXPECT_EQ(w.GetRequestingDoctor(QStringLiteral("P2"), QStringLiteral("O")), QStringLiteral("SY, LEA"));

    const QString form = print(w, 0);
    for (const char* expected : {"CARDIOLOGY DEPARTMENT", "Industrial Prepaid", "P1", "REYES, ANA B", "A1 - ACME", "CRUZ, JOSE",
                                 "EXECUTIVE CHECK-UP", "LIPA", "2D ECHO", "TREADMILL", "CLERK, CARL"})
        EXPECT_TRUE(form.contains(QString::fromLatin1(expected))) << expected;
    // Printing marks the picked request alone: P1 becomes 'P' and P2, listed in the same window,
    // stays unmarked.
    EXPECT_EQ(status(QStringLiteral("P1")), QStringLiteral("P"));
    EXPECT_EQ(status(QStringLiteral("P2")), QString());

    frmRequestFormPackage next;   // the printed request is no longer listed
    next.Form_Load();
    // With P1 gone, row 0 is now P2, the out-patient's request, and that is what the next print
    // picks.
    ASSERT_EQ(next.grdRequest->rowCount(), 1);
    const QString outPatient = print(next, 0);
    EXPECT_TRUE(outPatient.contains(QStringLiteral("SY, LEA")));   // an out-patient's doctor
}

// The list showed P1 as REYES's; a server brought back from a copy then gave P1 to LIM's
// request: the form is not printed, P1 is not marked, and the window names both patients.
TEST_F(PrepaidRequestTest, ARequestTheServerNowHoldsForAnotherPatientIsNeitherPrintedNorMarked)
{
    frmRequestFormPackage w;
    w.Form_Load();
    ASSERT_EQ(w.grdRequest->item(0, 8)->text(), QStringLiteral("P1"));
    // Goes through a second connection after the list was loaded, so the window still shows REYES
    // while the table already says LIM. Print has to read the request again to notice.
    openAnother()->execute(QStringLiteral("UPDATE Cardio..tbHrtPackageRequest SET IdNum = '2002B', HospNum = 'H2' WHERE RequestNum = 'P1'"));
    w.grdRequest->setCurrentCell(0, 1);
    test::ModalsClosed shown;   // were the form printed, its viewer would be shown
    // Emits the button's signal instead of calling the handler, so the connection between the two
    // is tested too.
    emit w.cmdPrint->clicked();
    // The prompts are joined and compared whole, so a second message beside this one would fail
    // the test.
    EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
              "The server now holds prepaid request P1 for LIM, TOM C (H2, 2002B), not for REYES, ANA B (H1, 1001) whom this window "
              "shows: nothing was printed.");
    EXPECT_TRUE(shown.opened.isEmpty());
    EXPECT_EQ(status(QStringLiteral("P1")), QString());
}

// With an empty list there is no current row, and print has to return before it makes a report. No
// callback waits for a viewer here, so one that opened would hold the test up.
TEST_F(PrepaidRequestTest, PrintWithNothingListedDoesNothing)
{
    run(QStringLiteral("DELETE FROM Cardio..tbHrtPackageRequest"));
    frmRequestFormPackage w;
    w.Form_Load();
    w.cmdPrint_Click();
    EXPECT_FALSE(gblReport);
}

} // namespace
