/*
 * Runs clsFunction against a test database: reader fees, room classes, stock and request postings,
 * and the patient lookup. A test fills the tables by SQL, calls the object, then reads back the
 * rows written or the properties the lookup left on it. The object is reached through instance()
 * and keeps its properties between calls, so SetUp blanks them and some tests deliberately look up
 * one patient before another. Where the lookup opens its patient list, a callback registered with
 * test::onNext beforehand plays the clerk, because GetPatient returns only after the list has been
 * answered.
 */
#include "shared/frmListPrevPatients.h"
#include "platform/suite/clsDrug.h"
#include "shared/LoggedInTest.h"
#include "shared/clsFunction.h"
#include "support/ModalDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using namespace cardio;
using cardio::ui::Icon;

namespace {

class ClsFunctionTest : public test::LoggedInTest {
protected:
    // The base goes first, as it opens the database and logs the user in. Blanking the properties
    // keeps a patient found by one test from meeting an expectation of the next.
    void SetUp() override
    {
        LoggedInTest::SetUp();
        clsFunction& f = clsFunction::instance();
        // The braced list deduces one element type, so these setters must share a signature. One
        // that takes something other than the others' parameter type would not compile here.
        for (auto setter : {&clsFunction::setHospNum, &clsFunction::setAccountNum, &clsFunction::setIDNum, &clsFunction::setRoomID,
                            &clsFunction::setFullName, &clsFunction::setRequestDoctor, &clsFunction::setAge})
            (f.*setter)(QString());
    }
    // gblDrug was connected through the current user's connection, so it is released before the
    // base lets go of that user. In tests that never create it the reset does nothing.
    void TearDown() override
    {
        gblDrug.reset();
        LoggedInTest::TearDown();
    }
    // Two in-patients and an out-patient of the department's hospital.
    void addPatients()
    {
        // SANTOS and SANTIAGO share their first four letters, so the text SANT finds two
        // in-patients. Only H1 has a birth date, which the age check needs.
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) VALUES "
                           "('H1', 'SANTOS', 'MARIA', 'REYES', ?), ('H2', 'SANTIAGO', 'JOSE', 'LIM', NULL), ('H3', 'CRUZ', 'ANA', '', NULL)"),
            {QDateTime(QDate(1950, 3, 14), QTime(0, 0))});
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, RoomID, AccountNum, AttendingDr1) VALUES "
                           "('1000001', 'H1', ?, '201', 'C001', 'D001'), ('1000002', 'H2', ?, '305', '', 'D002')"),
            {QDateTime(QDate(2026, 12, 10), QTime(8, 30)), QDateTime(QDate(2026, 12, 12), QTime(14, 10))});
        run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, DoctorID) VALUES "
                           "('500001B', 'H3', ?, '', 'D003')"),
            {QDateTime(QDate(2026, 12, 15), QTime(9, 0))});
        // These rows complete the chain from admission to class: 1000001 is in room 201 of class
        // A, 1000002 in room 305 of class B.
        run(QStringLiteral("INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('201', 'A'), ('305', 'B')"));
    }
};

TEST_F(ClsFunctionTest, ReaderRateByRoomClass)
{
    // The fees differ from column to column, so reading a wrong column shows in the amount. E2 has
    // no A fee, which makes the fallback visible: class Z gives 0, not one of 90, 80, 70 or 60.
    run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, ProfFeeA, ProfFeeB, ProfFeeC, ProfFeeD, ProfFeeE) VALUES "
                       "('E1', 150, 140, 130, NULL, 110), ('E2', NULL, 90, 80, 70, 60)"));
    // A class outside A to E falls back to the A fee, so I, the empty class and lower-case c give
    // 150 for E1. An unknown exam gives 0, and so does revenue PH, although E1 has fees on file.
    const struct {
        const char* revenue;
        const char* exam;
        const char* roomClass;
        double fee;
    } cases[] = {
        {.revenue = "HS", .exam = "E1", .roomClass = "A", .fee = 150},
        {.revenue = "HS", .exam = "E1", .roomClass = "B", .fee = 140},
        {.revenue = "HS", .exam = "E1", .roomClass = "C", .fee = 130},
        {.revenue = "HS", .exam = "E1", .roomClass = "D", .fee = 0},  // null fee reads 0
        {.revenue = "HS", .exam = "E1", .roomClass = "E", .fee = 110},
        {.revenue = "HS", .exam = "E1", .roomClass = "I", .fee = 150},
        {.revenue = "HS", .exam = "E1", .roomClass = "", .fee = 150},
        {.revenue = "HS", .exam = "E1", .roomClass = "c", .fee = 150},  // exact class only
        {.revenue = "HS", .exam = "E2", .roomClass = "Z", .fee = 0},
        {.revenue = "HS", .exam = "E2", .roomClass = "E", .fee = 60},
        {.revenue = "HS", .exam = "NONE", .roomClass = "A", .fee = 0},
        {.revenue = "PH", .exam = "E1", .roomClass = "A", .fee = 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(clsFunction::instance().ReaderRate(QString::fromLatin1(c.revenue), QString::fromLatin1(c.exam),
                                                            QString::fromLatin1(c.roomClass)),
                         c.fee)
            << c.revenue << "/" << c.exam << "/" << c.roomClass;
}

// GetRoomClass takes two steps, admission to room and room to class, while getRoomClassID takes
// the second alone. A break at either step gives an empty text and no error.
TEST_F(ClsFunctionTest, RoomClassesOfRoomsAndAdmissions)
{
    addPatients();
    // This admission exists but its room does not, which separates a failure of the second step
    // from an unknown admission number.
    run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('1000003', 'H2', 'GONE')"));
    clsFunction& f = clsFunction::instance();
    EXPECT_EQ(f.getRoomClassID(QStringLiteral("305")), QStringLiteral("B"));
    // QString() compares equal to an empty string, so these checks do not tell a null text from an
    // empty one.
    EXPECT_EQ(f.getRoomClassID(QStringLiteral("999")), QString());
    EXPECT_EQ(f.GetRoomClass(QStringLiteral("1000001")), QStringLiteral("A"));
    EXPECT_EQ(f.GetRoomClass(QStringLiteral("1000003")), QString());   // room unknown to the room file
    EXPECT_EQ(f.GetRoomClass(QStringLiteral("9999999")), QString());
    EXPECT_EQ(f.GetRoomClass(QStringLiteral("500001B")), QString());   // registrations have no room
}

TEST_F(ClsFunctionTest, StockLinePostsAllTwentyOneValues)
{
    run(QStringLiteral("INSERT INTO Inventory..tbInvent (LocationId, ItemId, OnHand) VALUES ('197', 'CS1', 20)"));
    // The drug component has to be connected before the posting. It gets the user's connection,
    // and the ASSERT ends the test here if connecting fails.
    gblDrug = std::make_shared<clsDrug>();
    ASSERT_TRUE(gblDrug->InitConnect(gblCurrentUser->SQLConnection()));
    clsFunction::instance().Save_StockPharmaCSRItem(QStringLiteral("H1"), QStringLiteral("1000001"), QStringLiteral("CS1"),
                                                   QStringLiteral("SLIP-7"), 3, 360, QStringLiteral("D001"), QStringLiteral("197"),
                                                   QStringLiteral("201"), QStringLiteral("REQ-42"), QStringLiteral("CS"));
    db::RecordSet card = conn().openRecordset(QStringLiteral("SELECT * FROM Inventory..tbInvStockCard"));
    ASSERT_EQ(card.rowCount(), 1);
    EXPECT_EQ(card.text(QStringLiteral("RefNum")), QStringLiteral("SLIP-7"));
    EXPECT_DOUBLE_EQ(card.value(QStringLiteral("Quantity")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(card.value(QStringLiteral("Amount")).toDouble(), 360);
    // CLERK and PRN are not arguments of the call: the first is the logged-in user, the second is
    // filled in on the way to the card.
    EXPECT_EQ(card.text(QStringLiteral("UserID")), QStringLiteral("CLERK"));
    EXPECT_EQ(card.text(QStringLiteral("Remarks")), QStringLiteral("PRN"));
    EXPECT_EQ(card.text(QStringLiteral("RequestedBy")), QStringLiteral("D001"));
    EXPECT_EQ(card.text(QStringLiteral("RoomID")), QStringLiteral("201"));
    // The single revenue argument CS lands in both RevenueID and ChargeRevenueID. The department's
    // HS is the value the fixture put in gblRevenueID.
    EXPECT_EQ(card.text(QStringLiteral("RevenueID")), QStringLiteral("CS"));
    EXPECT_EQ(card.text(QStringLiteral("ChargeRevenueID")), QStringLiteral("CS"));
    EXPECT_EQ(card.text(QStringLiteral("DepartmentRevenueID")), QStringLiteral("HS"));
    EXPECT_EQ(card.text(QStringLiteral("RequestNum")), QStringLiteral("REQ-42"));
    // Posting the card also moves the stock: 20 on hand less 3 issued leaves 17.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT OnHand FROM Inventory..tbInvent WHERE ItemId = 'CS1'")).toDouble(), 17);
}

TEST_F(ClsFunctionTest, RequestItemIsRecordedAndAFailureIsShownOnce)
{
    clsFunction& f = clsFunction::instance();
    // The transaction date is passed as text with the month first. 12/16/2026 14:05 must be stored
    // as 16 December with its time kept.
    f.SaveRequestItems(QStringLiteral("REQ-1"), QStringLiteral("H1"), QStringLiteral("1000001"), QStringLiteral("12/16/2026 14:05"),
                       QStringLiteral("PH1"), 2.5, 125.75, QStringLiteral("SLIP-1"), QStringLiteral("NR-9"), QStringLiteral("D001"),
                       QStringLiteral("201"), QStringLiteral("196"), QStringLiteral("PH"));
    EXPECT_TRUE(prompts.asked().isEmpty());
    db::RecordSet item = conn().openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrtRequestItems"));
    ASSERT_EQ(item.rowCount(), 1);
    EXPECT_EQ(item.text(QStringLiteral("RequestNum")), QStringLiteral("REQ-1"));
    EXPECT_EQ(item.text(QStringLiteral("RevenueID")), QStringLiteral("PH"));
    EXPECT_EQ(item.dateTime(QStringLiteral("TransDate")), QDateTime(QDate(2026, 12, 16), QTime(14, 5)));
    EXPECT_EQ(item.text(QStringLiteral("HospNum")), QStringLiteral("H1"));
    EXPECT_EQ(item.text(QStringLiteral("IdNum")), QStringLiteral("1000001"));
    EXPECT_EQ(item.text(QStringLiteral("LocationID")), QStringLiteral("196"));
    EXPECT_EQ(item.text(QStringLiteral("ItemID")), QStringLiteral("PH1"));
    EXPECT_DOUBLE_EQ(item.value(QStringLiteral("Quantity")).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(item.value(QStringLiteral("Amount")).toDouble(), 125.75);
    EXPECT_EQ(item.text(QStringLiteral("RoomID")), QStringLiteral("201"));
    EXPECT_EQ(item.text(QStringLiteral("RefNum")), QStringLiteral("SLIP-1"));
    EXPECT_EQ(item.text(QStringLiteral("NurseRequestNum")), QStringLiteral("NR-9"));
    EXPECT_EQ(item.text(QStringLiteral("DoctorID")), QStringLiteral("D001"));

    // From here statements on the user's connection fail, while the fixture's own connection still
    // works and can count the rows below.
    logOut();
    f.SaveRequestItems(QStringLiteral("REQ-2"), QStringLiteral("H1"), QStringLiteral("1000001"), QStringLiteral("12/16/2026"),
                       QStringLiteral("PH1"), 1, 1, QString(), QString(), QString(), QString(), QString(), QStringLiteral("PH"));
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked()[0].text.startsWith(QStringLiteral("ERROR : ")));
    // The prefix is 8 characters long, so a longer text proves that a reason follows it.
    EXPECT_GT(prompts.asked()[0].text.size(), 8);
    EXPECT_EQ(prompts.asked()[0].caption, QStringLiteral("Message"));
    EXPECT_EQ(prompts.asked()[0].icon, Icon::Information);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtRequestItems")).toInt(), 1);

    // Inside a save on any connection of this thread the failure goes to the save, unshown.
    prompts.clear();
    // The transaction is on the fixture's connection while the request goes to the user's, so what
    // counts is that a save is open, not where. It must stay in scope until the call has thrown.
    db::Transaction save(conn());
    EXPECT_THROW(f.SaveRequestItems(QStringLiteral("REQ-3"), QStringLiteral("H1"), QStringLiteral("1000001"), QStringLiteral("12/16/2026"),
                                    QStringLiteral("PH1"), 1, 1, QString(), QString(), QString(), QString(), QString(),
                                    QStringLiteral("PH")),
                 std::exception);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(ClsFunctionTest, PatientFoundDirectlyOpensNoWindow)
{
    addPatients();
    // GetPatient takes the text by reference and writes the number of the patient found into it,
    // so a variable is needed. A number that matches directly comes back unchanged.
    QString search = QStringLiteral("1000001");
    ASSERT_TRUE(clsFunction::instance().GetPatient(QStringLiteral("I"), search));
    clsFunction& f = clsFunction::instance();
    EXPECT_EQ(search, QStringLiteral("1000001"));
    EXPECT_EQ(f.HospNum(), QStringLiteral("H1"));
    EXPECT_EQ(f.IDNum(), QStringLiteral("1000001"));
    EXPECT_EQ(f.RoomID(), QStringLiteral("201"));
    EXPECT_EQ(f.AccountNum(), QStringLiteral("C001"));
    EXPECT_EQ(f.FullName(), QStringLiteral("SANTOS, MARIA REYES"));
    EXPECT_EQ(f.RequestDoctor(), QStringLiteral("D001"));
    // The age depends on the day the test runs, so no fixed value can be expected.
    EXPECT_FALSE(f.Age().isEmpty());

    // An out-patient number is no in-patient: the types do not mix.
    QString registration = QStringLiteral("500001B");
    ASSERT_TRUE(f.GetPatient(QStringLiteral("O"), registration));
    EXPECT_EQ(f.HospNum(), QStringLiteral("H3"));
    // The lookup before this one left room 201. The empty room shows that a new patient overwrites
    // the property even when there is no room to put there.
    EXPECT_EQ(f.RoomID(), QString());
}

TEST_F(ClsFunctionTest, PatientChosenFromTheListIsSearchedAgainByItsNumber)
{
    addPatients();
    QString search = QStringLiteral("SANT");
    QString title, searchBox;
    int listed = -1;
    // The callback has to be registered before GetPatient, which does not return while the list is
    // open. It may capture locals by reference because they outlive that call.
    test::onNext<frmListPrevPatients>([&](frmListPrevPatients* list) {
        title = list->windowTitle();
        searchBox = list->txtTextSearch->text();
        listed = list->gridList->rowCount();
        // The row is found by the number in column 2, so the test does not rely on the order of
        // the list. Column 1 is made current, as the choice goes by row and not by cell.
        for (int row = 0; row < list->gridList->rowCount(); ++row)
            if (list->gridList->item(row, 2)->text() == QLatin1String("1000002"))
                list->gridList->setCurrentCell(row, 1);
        list->cmdSelect->click();
    });
    ASSERT_TRUE(clsFunction::instance().GetPatient(QStringLiteral("I"), search));
    EXPECT_EQ(title, QStringLiteral("Inpatient List"));
    EXPECT_EQ(searchBox, QStringLiteral("SANT"));
    EXPECT_EQ(listed, 2);   // SANTIAGO and SANTOS
    // The text went in as SANT and comes back as the chosen number. Callers must not expect their
    // search text to survive a successful choice.
    EXPECT_EQ(search, QStringLiteral("1000002"));
    EXPECT_EQ(clsFunction::instance().HospNum(), QStringLiteral("H2"));
    EXPECT_EQ(clsFunction::instance().FullName(), QStringLiteral("SANTIAGO, JOSE LIM"));
}

TEST_F(ClsFunctionTest, CancelledListEmptiesFiveProperties)
{
    addPatients();
    QString first = QStringLiteral("1000001");
    ASSERT_TRUE(clsFunction::instance().GetPatient(QStringLiteral("I"), first));
    // Kept for comparison after the cancel, since a written-out age would go stale.
    const QString age = clsFunction::instance().Age();

    QString search = QStringLiteral("NOBODY");
    QString title;
    test::onNext<frmListPrevPatients>([&](frmListPrevPatients* list) {
        title = list->windowTitle();
        list->cmdCancel->click();
    });
    EXPECT_FALSE(clsFunction::instance().GetPatient(QStringLiteral("O"), search));
    clsFunction& f = clsFunction::instance();
    EXPECT_EQ(title, QStringLiteral("OutPatient/CashPatient List"));
    EXPECT_EQ(search, QStringLiteral("NOBODY"));
    EXPECT_EQ(f.HospNum(), QString());
    EXPECT_EQ(f.AccountNum(), QString());
    EXPECT_EQ(f.IDNum(), QString());
    EXPECT_EQ(f.RoomID(), QString());
    EXPECT_EQ(f.FullName(), QString());
    // Cancel blanks hospital number, account, admission number, room and name, but doctor and age
    // still belong to the patient found before.
    EXPECT_EQ(f.RequestDoctor(), QStringLiteral("D001"));
    EXPECT_EQ(f.Age(), age);
    EXPECT_EQ(frmListPrevPatients::instance().Idnumber(), QString());
}

TEST_F(ClsFunctionTest, ListKeepsItsRowsWhenASearchFindsNothingAndSelectWithoutRowsChoosesNothing)
{
    addPatients();
    QString first = QStringLiteral("1000001");
    ASSERT_TRUE(clsFunction::instance().GetPatient(QStringLiteral("I"), first));

    // One patient matches CRUZ and the list still opens, unlike a search by an exact number.
    QString search = QStringLiteral("CRUZ");
    int before = -1, after = -1;
    test::onNext<frmListPrevPatients>([&](frmListPrevPatients* list) {
        before = list->gridList->rowCount();
        list->txtTextSearch->setText(QStringLiteral("NOBODY"));
        list->tlbbtnSearch->click();
        after = list->gridList->rowCount();
        // Clearing the current cell leaves Select without a row although one is still listed.
        list->gridList->setCurrentCell(-1, -1);
        list->cmdSelect->click();
    });
    EXPECT_FALSE(clsFunction::instance().GetPatient(QStringLiteral("O"), search));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    // Choosing nothing is not Cancel: the last patient's properties stay.
    EXPECT_EQ(clsFunction::instance().HospNum(), QStringLiteral("H1"));

    search = QStringLiteral("ZZZ");
    test::onNext<frmListPrevPatients>([&](frmListPrevPatients* list) {
        before = list->gridList->rowCount();
        list->cmdSelect->click();
    });
    EXPECT_FALSE(clsFunction::instance().GetPatient(QStringLiteral("O"), search));
    EXPECT_EQ(before, 0);   // each opening starts with an empty list
}

TEST_F(ClsFunctionTest, SearchTextIsBoundNotSpliced)
{
    addPatients();
    // Placed between quotes in the SQL, this text would end the literal and make the condition
    // true for both admissions. Bound as a parameter it is an ordinary name that matches nobody,
    // so the list has 0 rows.
    QString search = QStringLiteral("x' OR '1'='1");
    test::onNext<frmListPrevPatients>([](frmListPrevPatients* list) {
        EXPECT_EQ(list->gridList->rowCount(), 0);
        list->cmdCancel->click();
    });
    EXPECT_FALSE(clsFunction::instance().GetPatient(QStringLiteral("I"), search));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbPatient")).toInt(), 2);
}

} // namespace
