/*
 * Runs the code searches of clscodesearch and clsRexolook, and the pick list they open, against a
 * demo database. Each fixture loads the demo data and then gives its search object a connection, a
 * hospital name and a section; a test calls a listing method and reads the outcome from the return
 * value and the record accessors. A listing call does not return until its list is closed, so the
 * reaction to the list is arranged before the call. The search object keeps its last record and
 * settings between calls, and several tests build on that.
 */
#include "platform/suite/clscodesearch.h"
#include "platform/suite/clsRexolook.h"
#include "SuiteTestSupport.h"
#include "support/TestDatabase.h"

#include <functional>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace cardio;

namespace {

// Two fixed decimals give a rate one spelling, so 80 is compared as "80.00" whatever its double
// form.
QString money(double value) { return QString::number(value, 'f', 2); }

// The record of a kind as one line of text, to compare with the expected row.
QString recordOf(const clscodesearch& s, int kind)
{
    switch (kind) {
    case clscodesearch::Address: {
        const auto& r = s.AddressRecord();
        return QStringList{r.ResultCode, r.Town, r.Province}.join(QLatin1Char('|'));
    }
    case clscodesearch::Doctor: {
        const auto& r = s.DoctorRecord();
        return QStringList{r.ResultCode, r.LastName, r.FirstName, r.MiddleName}.join(QLatin1Char('|'));
    }
    case clscodesearch::CivilStatus:
        return s.CivilStatusRecord().ResultCode + QLatin1Char('|') + s.CivilStatusRecord().CivilStatus;
    case clscodesearch::Dosage:
        return s.DosageRecord().ResultCode + QLatin1Char('|') + money(s.DosageRecord().Frequency);
    // The order here is the order of the expected text: for HS002 the outpatient rate 3200.00
    // comes first, then rates A 3800.00, F 2800.00, H 3500.00, I 4000.00 and O 0.00, with Fixrate
    // N last.
    case clscodesearch::HSExam: {
        const auto& r = s.HSExamRecord();
        return QStringList{r.ResultCode, r.HSExam, r.FormType, money(r.Outpatient), money(r.RateA), money(r.RateF),
                           money(r.RateH), money(r.RateI), money(r.RateO), r.Fixrate}.join(QLatin1Char('|'));
    }
    case clscodesearch::OtherRevenue: {
        const auto& r = s.OtherRevenueRecord();
        return QStringList{r.ResultCode, r.OtherRevenue, money(r.RateA), money(r.RateF), money(r.RateK)}.join(QLatin1Char('|'));
    }
    }
    // A kind without a case above gives an empty string, which equals none of the expected
    // records.
    return {};
}

// One listing kind with two ways to reach the same line, by code and by filter, so both routes can
// be held to one expected record.
struct KindCase {
    int kind;
    QString code;       // an exact code, typed in any case
    QString filter;     // text that leaves this line first in the pick list
    // Fields joined with | in the order recordOf writes them, result code first and in its stored
    // spelling.
    QString record;
};

const std::vector<KindCase>& kindCases()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The inputs differ from the stored text on purpose: "d002" is in small letters, "
    // hs002 " has blanks around it, and "cruz jose" takes its words from two columns.
    static const std::vector<KindCase> cases = {
        {clscodesearch::Address, QStringLiteral("2000"), QStringLiteral("north"), QStringLiteral("2000|NORTH TOWN|NORTH PROVINCE")},
        {clscodesearch::Doctor, QStringLiteral("d002"), QStringLiteral("cruz jose"), QStringLiteral("D002|CRUZ|JOSE|LIM")},
        {clscodesearch::CivilStatus, QStringLiteral("3"), QStringLiteral("WIDOW"), QStringLiteral("3|WIDOW")},
        {clscodesearch::Dosage, QStringLiteral("bid"), QStringLiteral("TWICE"), QStringLiteral("BID|2.00")},
        {clscodesearch::HSExam, QStringLiteral(" hs002 "), QStringLiteral("ECHO"),
         QStringLiteral("HS002|2D ECHO WITH DOPPLER|E|3200.00|3800.00|2800.00|3500.00|4000.00|0.00|N")},
        {clscodesearch::OtherRevenue, QStringLiteral("OR02"), QStringLiteral("GEL"), QStringLiteral("OR02|ELECTRODE GEL|80.00|70.00|0.00")},
    };
    return cases;
}

class CodeSearchTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // An overriding SetUp replaces the base one, so it has to be called here, before the demo
        // data and the connection are used.
        DatabaseTest::SetUp();
        loadDemoData();
        search.setMTS_Server(QString());
        // With search mode on, text that is no exact code may open the list as a filter; with it
        // off, such text is simply not found.
        search.setSearchMode(true);
        search.Initialize_Classes();
        search.setCompanyName(QStringLiteral("DEMO GENERAL HOSPITAL"));
        search.setConnection(connection());
        // Other-revenue items are looked up within this section, so the OR02 case is found only
        // while it is HS.
        search.setOtherSectionID(QStringLiteral("HS"));
    }
    clscodesearch search;
};

TEST_F(CodeSearchTest, ExactCodeFillsTheRecordOfItsKindWithoutAList)
{
    // The watch has to exist before the first search, because the count read after the loop must
    // cover every kind.
    test::ModalWatch watch;
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(search.SearchListing(c.code, c.kind));
        EXPECT_FALSE(search.Cancelled());
        EXPECT_EQ(recordOf(search, c.kind), c.record);
    }
    EXPECT_EQ(watch.opened(), 0);
}

TEST_F(CodeSearchTest, EmptyCodeOpensTheListAndTheChosenLineFillsTheRecord)
{
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.kind);
        // Arranged first, since SearchListing waits inside the list and no later line could answer
        // it.
        test::pickWithFilter(c.filter);
        EXPECT_TRUE(search.SearchListing(QString(), c.kind));
        EXPECT_EQ(recordOf(search, c.kind), c.record);
    }
}

TEST_F(CodeSearchTest, ClosingTheListIsCancelledAndKeepsTheRecord)
{
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.kind);
        // Fills the record through the exact code, so that the comparison after the cancelled list
        // has a known value to find unchanged.
        ASSERT_TRUE(search.SearchListing(c.code, c.kind));
        test::cancelNextList();
        EXPECT_FALSE(search.SearchListing(QString(), c.kind));
        // Both a closed list and an unknown code return false; Cancelled() is what tells them
        // apart.
        EXPECT_TRUE(search.Cancelled());
        EXPECT_EQ(recordOf(search, c.kind), c.record);
    }
}

TEST_F(CodeSearchTest, TypedNameOpensTheListAlreadyFiltered)
{
    // The handler runs while SearchListing is still waiting. The typed name is no code, so it
    // arrives as the filter, and the select button then takes the line the filter left, HS004. The
    // heading is the company name given in SetUp.
    test::onNext<frmSuitePickList>([](frmSuitePickList* list) {
        EXPECT_EQ(list->txtFilter->text(), QStringLiteral("AMBULATORY"));
        EXPECT_EQ(list->lblHeading->text(), QStringLiteral("DEMO GENERAL HOSPITAL"));
        list->cmdSelect->click();
    });
    EXPECT_TRUE(search.SearchListing(QStringLiteral("AMBULATORY"), clscodesearch::HSExam));
    EXPECT_EQ(search.HSExamRecord().ResultCode, QStringLiteral("HS004"));
}

TEST_F(CodeSearchTest, UnknownCodeIsNotFoundWithoutAListAndNotCancelled)
{
    // Loads a record that the failed searches below must leave alone; the last line of the test
    // reads it again.
    ASSERT_TRUE(search.SearchListing(QStringLiteral("D001"), clscodesearch::Doctor));
    test::ModalWatch watch;
    struct Case { bool searchMode; QString code; int kind; QString section; };
    const std::vector<Case> cases = {
        // matches no line at all
        {.searchMode = true, .code = QStringLiteral("ZZZ"), .kind = clscodesearch::Doctor, .section = QStringLiteral("HS")},
        // a name, but no search mode
        {.searchMode = false, .code = QStringLiteral("CRUZ"), .kind = clscodesearch::Doctor, .section = QStringLiteral("HS")},
        // item of another section
        {.searchMode = true, .code = QStringLiteral("OR01"), .kind = clscodesearch::OtherRevenue,
         .section = QStringLiteral("XX")},
        // no such listing
        {.searchMode = true, .code = QStringLiteral("D001"), .kind = 99, .section = QStringLiteral("HS")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Mode and section are set anew for each case because the search object carries them over
        // from the one before.
        search.setSearchMode(c.searchMode);
        search.setOtherSectionID(c.section);
        EXPECT_FALSE(search.SearchListing(c.code, c.kind));
        EXPECT_FALSE(search.Cancelled());
    }
    EXPECT_EQ(watch.opened(), 0);
    EXPECT_EQ(search.DoctorRecord().ResultCode, QStringLiteral("D001"));
}

TEST_F(CodeSearchTest, OtherRevenueListHoldsOnlyTheSectionsItems)
{
    // Adds an item under section HK while the fixture stands on HS, so a list that ignored the
    // section would show more than this one row.
    conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoOtherRevenue (OtherRevenueID, OtherSectionID, OtherRevenue, RateA) "
                                  "VALUES ('OR01', 'HK', 'PACKAGE PAPER', 10)"));
    search.setOtherSectionID(QStringLiteral("HK"));
    test::onNext<frmSuitePickList>([](frmSuitePickList* list) {
        EXPECT_EQ(list->grdList->rowCount(), 1);
        list->cmdSelect->click();
    });
    EXPECT_TRUE(search.SearchListing(QString(), clscodesearch::OtherRevenue));
    EXPECT_EQ(search.OtherRevenueRecord().OtherRevenue, QStringLiteral("PACKAGE PAPER"));
    EXPECT_DOUBLE_EQ(search.OtherRevenueRecord().RateA, 10.0);
}

TEST_F(CodeSearchTest, SearchWithoutConnectionFailsWithItsText)
{
    // No setter is called on this object. The missing connection must surface as an exception, as
    // a plain false would read as "code not found".
    clscodesearch unconnected;
    EXPECT_THROW(unconnected.SearchListing(QStringLiteral("D001"), clscodesearch::Doctor), db::DatabaseError);
}

TEST(SuitePickListTest, FilterKeepsLinesHoldingEveryWord)
{
    // The cells of one line. Words may come in any order, from different cells, in any case, and
    // may be part of a cell, as "d00" is of D001. "maria cruz" fails because only its first word
    // is present; an empty or blank filter has no word to miss and keeps the line.
    const QStringList line{QStringLiteral("D001"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QStringLiteral("REYES")};
    const std::vector<std::pair<QString, bool>> cases = {
        {QString(), true}, {QStringLiteral("santos"), true}, {QStringLiteral("MARIA SANTOS"), true},
        {QStringLiteral("maria cruz"), false}, {QStringLiteral("d00"), true}, {QStringLiteral("  "), true},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(frmSuitePickList::matches(line, filter), expected) << filter.toStdString();
}

TEST(SuitePickListTest, EnterWithNoLineLeftPicksNothing)
{
    // The list starts with the filter ZZ, which neither A1 nor B2 contains, so Enter finds no line
    // to take.
    frmSuitePickList list(QStringLiteral("T"), QString(), {QStringLiteral("Code")},
                          {{QStringLiteral("A1")}, {QStringLiteral("B2")}}, QStringLiteral("ZZ"));
    QTest::keyClick(list.txtFilter, Qt::Key_Return);
    EXPECT_EQ(list.chosenRow(), -1);
    list.txtFilter->setText(QStringLiteral("B"));
    QTest::keyClick(list.txtFilter, Qt::Key_Return);
    // The result is an index into the rows as they were passed in: B2 is the only line left
    // showing, yet its row is 1, not 0.
    EXPECT_EQ(list.chosenRow(), 1);
}

// ---- radiology search -------------------------------------------------------------------

class RexolookTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        loadDemoData();
        rexolook.Initialize_Classes();
        rexolook.setInitConnection(connection());
        rexolook.setHospital(QStringLiteral("DEMO GENERAL HOSPITAL"));
        rexolook.setRevenueId(QStringLiteral("HS"));
        rexolook.setSectionID(QStringLiteral("HS"));
    }
    clsRexolook rexolook;
};

TEST_F(RexolookTest, CodedInterpretationIsPickedFromTheSectionsList)
{
    test::pickWithFilter(QStringLiteral("TACHY"));
    EXPECT_TRUE(rexolook.SearchListing(QString(), clsRexolook::CodedInterpretations, true));
    EXPECT_EQ(rexolook.Interpretation().Interpretation, QStringLiteral("Sinus tachycardia. Otherwise normal ECG."));

    // The second listing is closed without a choice, so the tachycardia text picked above must
    // still be there.
    test::cancelNextList();
    EXPECT_FALSE(rexolook.SearchListing(QString(), clsRexolook::CodedInterpretations, true));
    EXPECT_EQ(rexolook.Interpretation().Interpretation, QStringLiteral("Sinus tachycardia. Otherwise normal ECG."));
}

TEST_F(RexolookTest, ExactCodeOrOtherSectionNeedsNoList)
{
    test::ModalWatch watch;
    EXPECT_TRUE(rexolook.SearchListing(QStringLiteral("n01"), clsRexolook::CodedInterpretations, true));
    EXPECT_EQ(rexolook.Interpretation().Interpretation, QStringLiteral("Normal sinus rhythm. Normal axis. No acute ST-T wave changes."));
    // No coded interpretation belongs to XR, so even an empty code returns false at once instead
    // of opening an empty list.
    rexolook.setSectionID(QStringLiteral("XR"));
    EXPECT_FALSE(rexolook.SearchListing(QString(), clsRexolook::CodedInterpretations, true));
    EXPECT_EQ(watch.opened(), 0);
}

TEST_F(RexolookTest, InpatientListingOffersCurrentAdmissions)
{
    // The name is passed as " LIM " and must reach the filter box without its blanks.
    test::onNext<frmSuitePickList>([](frmSuitePickList* list) {
        EXPECT_EQ(list->txtFilter->text(), QStringLiteral("LIM"));
        list->cmdSelect->click();
    });
    ASSERT_TRUE(rexolook.PatientListing(QStringLiteral(" LIM "), clsRexolook::Inpatients, true));
    const InpatientRow& p = rexolook.Inpatient();
    EXPECT_EQ(QStringList({p.HospitalNumber, p.Idnumber, p.LastName, p.FirstName, p.MiddleName, p.RoomClassID}),
              QStringList({QStringLiteral("H0000003"), QStringLiteral("1000002"), QStringLiteral("LIM"), QStringLiteral("ANTONIO"),
                           QStringLiteral("CHUA"), QStringLiteral("C")}));

    // A discharge date ends the admission as a current one, so the same name now matches nobody
    // and no list opens.
    conn().execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET DcrDate = ? WHERE IDNum = '1000002'"),
                   {QDateTime(QDate(2026, 12, 20), QTime(10, 0))});
    {
        // The inner block ends the life of the watch before the next list is arranged.
        test::ModalWatch watch;
        EXPECT_FALSE(rexolook.PatientListing(QStringLiteral("LIM"), clsRexolook::Inpatients, true));
        EXPECT_EQ(watch.opened(), 0);
    }
    test::cancelNextList();
    EXPECT_FALSE(rexolook.PatientListing(QStringLiteral("LIM"), clsRexolook::Inpatients, false));
}

} // namespace
