/*
 * Checks the shared helpers of modRedurIzadi and the patient age functions of db against fixed
 * tables of input and expected result. The first tests are pure: they need no database, though the
 * grid test needs a running QApplication. Those on the ModRedurIzadiTest fixture insert their own
 * rows, call a helper that looks them up, and compare the value returned or the gbl globals it
 * leaves. Much of the weight lies on fallbacks: a NULL column, an absent row, an empty key or a
 * closed login must each give a defined answer.
 */
#include "shared/LoggedInTest.h"
#include "shared/modRedurIzadi.h"
#include "platform/database/RecordSet.h"

#include <QApplication>
#include <QTableWidget>

using namespace cardio;

namespace {

TEST(NoApostrophe, TurnsOnlyTheApostropheIntoABacktick)
{
    // Character codes: 39 is the apostrophe and 96 the backtick. The double quote (34) and the
    // carriage return (13) must come through unchanged.
    const std::pair<int, int> cases[] = {{39, 96}, {96, 96}, {13, 13}, {65, 65}, {34, 34}};
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(modRedurIzadi::NoApostrophe(typed), expected) << typed;
}

TEST(ComputeAge, CountsCompletedYearsOfLife)
{
    // ComputeAge takes only the text, so the birth dates are built relative to today; fixed dates
    // would need new ages as years pass.
    const QDate today = QDate::currentDate();
    const auto shown = [](const QDate& day) { return day.toString(QStringLiteral("MM/dd/yyyy")); };
    // 31 December of last year catches an age made by subtracting years alone: that gives 1 on any
    // day, while the birthday has come only when today is itself 31 December, and until then the
    // age is 0.
    const struct {
        QString text;
        int age;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("not a date"), 0},
        {QStringLiteral("13/45/2000"), 0},
        {shown(today.addYears(-40)), 40},                                              // birthday today
        {shown(today.addYears(-40).addDays(1)), 39},                                   // birthday tomorrow
        {shown(today.addYears(-40).addDays(-1)), 40},
        {shown(today.addDays(-1)), 0},
        {shown(QDate(today.year() - 1, 12, 31)), today.month() == 12 && today.day() == 31 ? 1 : 0},
        {today.addYears(-75).addDays(1).toString(QStringLiteral("yyyy-MM-dd 10:30:00")), 74},   // a stored date-time
        {shown(today.addYears(2)), -2},                                                // a future date gives a negative age
        {QStringLiteral("01/01/1900"), 0},                                             // the mark of a birth date not on record
        {QStringLiteral("1900-01-01 00:00:00"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modRedurIzadi::ComputeAge(c.text), c.age) << c.text.toStdString();
}

// The age a patient is shown with: the completed years of a birth date; the age stored with the
// patient where the birth date gives none (none at all, or the mark 01/01/1900).
TEST(PatientAge, TheStoredAgeStandsWhereTheBirthDateGivesNone)
{
    const QDate today = QDate::currentDate();
    // A null age marks a row whose expected text depends on the current date and is worked out in
    // the loop.
    const struct {
        QVariant birth, stored;
        const char* age;
    } cases[] = {
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QStringLiteral("35"), "35"},
        {QStringLiteral("1900-01-01 00:00:00"), QStringLiteral(" 35 "), "35"},
        {QStringLiteral("01/01/1900"), QVariant(), ""},
        {QVariant(), QStringLiteral("35"), "35"},
        {QString(), QVariant(), ""},
        {QDateTime(today.addYears(-41).addDays(1), QTime(0, 0)), QStringLiteral("35"), "40"},   // a real birth date: completed years
        {QDateTime(QDate(1900, 1, 2), QTime(0, 0)), QStringLiteral("35"), nullptr},             // the day after the mark is a date
    };
    for (const auto& c : cases) {
        // Completed years since 2 January 1900: one less on 1 January, when the birthday is still
        // a day off. On 1 January 2025 that is 125 - 1 = 124, and from the next day 125.
        const int sinceSecondOfJanuary1900 = today.year() - 1900 - (today.dayOfYear() < 2 ? 1 : 0);
        const QString expected = c.age ? QString::fromLatin1(c.age) : QString::number(sinceSecondOfJanuary1900);
        EXPECT_EQ(db::patientAgeText(c.birth, c.stored, today), expected) << c.birth.toString().toStdString();
    }
    EXPECT_EQ(db::completedYears(QDate(1900, 1, 1), today), std::nullopt);
    EXPECT_TRUE(db::isUnknownBirthDate(QStringLiteral("01/01/1900")));
    // A null birth date is not the mark, yet patientAgeText treats both alike and falls back to
    // the stored age, as the fourth row above shows.
    EXPECT_FALSE(db::isUnknownBirthDate(QVariant()));
}

TEST(SetGridFocusColors, ColoursTheCurrentCellAndLeavesAnEmptyGridAlone)
{
    // With no rows there is no current cell, so the call has no item to colour and must not create
    // one.
    QTableWidget empty(0, 3);
    modRedurIzadi::SetGridFocusColors(&empty, true);
    EXPECT_EQ(empty.rowCount(), 0);

    QTableWidget grid(2, 3);
    // A QTableWidget cell has no item until one is set, and the checks below read through item(1,
    // 2). The grid takes ownership of it.
    grid.setItem(1, 2, new QTableWidgetItem(QStringLiteral("x")));
    grid.setCurrentCell(1, 2);
    // Expected colours come from the application's palette for this widget, so the test holds
    // under whatever theme is running.
    const QPalette palette = QApplication::palette(&grid);
    modRedurIzadi::SetGridFocusColors(&grid, true);
    EXPECT_EQ(grid.item(1, 2)->background().color(), palette.color(QPalette::ToolTipBase));
    EXPECT_EQ(grid.item(1, 2)->foreground().color(), palette.color(QPalette::Text));
    modRedurIzadi::SetGridFocusColors(&grid, false);
    EXPECT_EQ(grid.item(1, 2)->background().color(), palette.color(QPalette::Base));
}

// GoogleTest wants all tests of a suite on one fixture class, so the tests that need no login
// stand under suite names of their own.
class ModRedurIzadiTest : public test::LoggedInTest {};

TEST_F(ModRedurIzadiTest, CompanyNameFallsBackToPersonal)
{
    // C2 has a row with no name, NONE has no row, and the last call passes a null code: three
    // different ways to reach PERSONAL.
    run(QStringLiteral("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('C1', 'ACME HMO'), ('C2', NULL)"));
    EXPECT_EQ(modRedurIzadi::GetCompanyName(QStringLiteral("C1")), QStringLiteral("ACME HMO"));
    EXPECT_EQ(modRedurIzadi::GetCompanyName(QStringLiteral("C2")), QStringLiteral("PERSONAL"));
    EXPECT_EQ(modRedurIzadi::GetCompanyName(QStringLiteral("NONE")), QStringLiteral("PERSONAL"));
    EXPECT_EQ(modRedurIzadi::GetCompanyName(QString()), QStringLiteral("PERSONAL"));
}

TEST_F(ModRedurIzadiTest, DoctorTitleFallsBackToMDWhenEmptyMissingOrUnreadable)
{
    run(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, Title) VALUES ('D1', 'M.D., FPCC'), ('D2', ''), ('D3', NULL)"));
    // The last id would match D1's row if pasted into the SQL text as it stands and bring back its
    // longer title; it must count as an unknown doctor.
    const std::pair<const char*, const char*> cases[] = {
        {"D1", "M.D., FPCC"}, {"D2", "M.D."}, {"D3", "M.D."}, {"NONE", "M.D."}, {"D1' OR '1'='1", "M.D."}};
    for (const auto& [doctor, title] : cases)
        EXPECT_EQ(modRedurIzadi::GetDoctorTitle(QString::fromLatin1(doctor)).toStdString(), title) << doctor;

    // D1 has just given its own title, so M.D. now can only be the fallback. This stays last
    // because the loop needs the login.
    logOut();
    EXPECT_EQ(modRedurIzadi::GetDoctorTitle(QStringLiteral("D1")), QStringLiteral("M.D."));
    // The failed read must stay silent: the user is asked nothing.
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(ModRedurIzadiTest, FixRateIsOnlyAnUpperCaseY)
{
    run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, FixRate) VALUES ('E1', 'Y'), ('E2', 'y'), ('E3', 'N'), ('E4', NULL)"));
    const std::pair<const char*, bool> cases[] = {{"E1", true}, {"E2", false}, {"E3", false}, {"E4", false}, {"NONE", false}};
    for (const auto& [exam, fixed] : cases)
        EXPECT_EQ(modRedurIzadi::IsFixRate(QString::fromLatin1(exam)), fixed) << exam;
}

TEST_F(ModRedurIzadiTest, FixRateReadsTheStartUpConnection)
{
    // The row goes in before the log-out. The same log-out makes GetDoctorTitle fall back, whereas
    // this look-up must still find its row.
    run(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, FixRate) VALUES ('E1', 'Y')"));
    logOut();
    EXPECT_TRUE(modRedurIzadi::IsFixRate(QStringLiteral("E1")));
}

TEST_F(ModRedurIzadiTest, ClearedOnlyWhenTheClearanceStatusIsOne)
{
    run(QStringLiteral("INSERT INTO Cardio..tbHrtClearance (IdNum, RecordStatus) VALUES ('A1', 1), ('A0', 0), ('AN', NULL)"));
    const std::pair<const char*, bool> cases[] = {{"A1", true}, {"A0", false}, {"AN", false}, {"NONE", false}};
    for (const auto& [admission, cleared] : cases)
        EXPECT_EQ(modRedurIzadi::IsCleared(QString::fromLatin1(admission)), cleared) << admission;
}

TEST_F(ModRedurIzadiTest, StockCardRevenuesComeFromActiveRevenuesOnly)
{
    // PX is inactive but points at CS, so a load that ignored HsActive would fill the CS globals
    // with its values.
    run(QStringLiteral("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, LocationID, HsActive, StockCardRevenueID) VALUES "
                       "('PH', '196', 'Y', 'PH'), ('PX', '999', 'N', 'CS')"));
    // Preset so that the empty values checked below prove the load clears what it does not find,
    // rather than leaving it.
    gblCSRevenueID = gblCSLocationID = QStringLiteral("stale");
    modRedurIzadi::LoadStockCardRevenues();
    EXPECT_EQ(gblPHRevenueID, QStringLiteral("PH"));
    EXPECT_EQ(gblPHLocationID, QStringLiteral("196"));
    EXPECT_EQ(gblCSRevenueID, QString());
    EXPECT_EQ(gblCSLocationID, QString());
}

TEST_F(ModRedurIzadiTest, HolidayTodaySetsTheGreetingAndOtherDaysChangeNothing)
{
    gblIsHolidayToday = false;
    gblHolidayGreeting.clear();
    // The server's date, not this machine's, decides which row counts as today.
    const QDate today = conn().serverNow().date();
    run(QStringLiteral("INSERT INTO Build_File..tbCoHoliday (HolidayDate, HolidayName, HolidayGreeting) VALUES (?, ?, ?)"),
        {QDateTime(today.addDays(-1), QTime(0, 0)), QStringLiteral("YESTERDAY"), QStringLiteral("Was a holiday")});
    // Yesterday's row alone must give false and leave the cleared greeting empty.
    EXPECT_FALSE(modRedurIzadi::CheckHolidayToday());
    EXPECT_EQ(gblHolidayGreeting, QString());

    run(QStringLiteral("INSERT INTO Build_File..tbCoHoliday (HolidayDate, HolidayName, HolidayGreeting) VALUES (?, ?, ?)"),
        {QDateTime(today, QTime(0, 0)), QStringLiteral("FOUNDATION DAY"), QStringLiteral("Happy Foundation Day!")});
    EXPECT_TRUE(modRedurIzadi::CheckHolidayToday());
    EXPECT_TRUE(gblIsHolidayToday);
    EXPECT_EQ(gblHolidayName, QStringLiteral("FOUNDATION DAY"));
    EXPECT_EQ(gblHolidayGreeting, QStringLiteral("Happy Foundation Day!"));
    // The flag is a global that outlives this test, so it is put back for those that run after it.
    gblIsHolidayToday = false;
}

} // namespace
