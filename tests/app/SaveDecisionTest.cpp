/*
 * Runs db::decideSave over a table of situations and compares the step and the two flags about the
 * window's own earlier try. Each row is built from small enums that two helpers turn into the
 * structures decideSave takes, so that part passes everything in as plain values. The last test
 * does use the database: it commits with no save under way and checks that the commit throws and
 * leaves no row.
 */
#include "platform/database/SaveOnce.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace cardio;

namespace {

using Same = db::UnconfirmedSaves::Meeting::Same;
using Step = db::SaveDecision::Step;

// An earlier try as the station's list and the server's answer at this asking give it.
enum class Told { NotKnown, Stored };
// In the table, an empty list means the try shares no line with the new work, and {0} means it
// shares the line at index 0. That alone moves Adds after a stored own try from Write to
// AskRepeat.
db::UnconfirmedSaves::Earlier earlier(Told told, QList<int> lines = {})
{
    // The values go in by position, so their order must follow Earlier's.
    return {QStringLiteral("slip 5"), {}, told == Told::Stored, std::move(lines)};
}

// What the window's new work is.
enum class Work { Replaces, CorrectsOver, Adds, AddsOver, MakesOne, StoredOnce };

// Replaces sets none of the four flags. The other kinds combine them: AddsOver gives adds and
// writesOver, MakesOne gives adds and makesOne.
db::SaveSituation situation(Work work)
{
    db::SaveSituation s;
    s.adds = work == Work::Adds || work == Work::AddsOver || work == Work::MakesOne;
    s.writesOver = work == Work::CorrectsOver || work == Work::AddsOver;
    s.makesOne = work == Work::MakesOne;
    s.storedOnce = work == Work::StoredOnce;
    return s;
}

// Every way a Save meets the station's list, and what it does: written, told stored, asked,
// held back or told not known. What the window's stored try gave that cannot be read back never
// writes.
TEST(SaveDecisionTest, EachMeetingDecidesOneStep)
{
    struct Case {
        const char* name;
        Work work;
        Same same;
        // Empty when the window has no earlier try of its own; tries of others go in the next
        // field.
        std::optional<db::UnconfirmedSaves::Earlier> own;
        std::vector<db::UnconfirmedSaves::Earlier> others;
        // False means what the stored try gave cannot be read back. The same Adds row then goes
        // from ToldStored to NotKnown, while StoredOnce still ends in ToldStored.
        bool savedKnown;
        // The user's Yes to AskAnother: with it the same registration row ends in Write.
        bool anotherAccepted;
        Step step;
        // These two default to false, so a row names them only when it expects one to be true. A
        // correction over a stored try expects both, other lines after a stored try only the
        // second.
        bool takesOwn = false;
        bool tellsOwn = false;
    };
    const Told stored = Told::Stored, notKnown = Told::NotKnown;
    const Case cases[] = {
        {"nothing on the list", Work::Adds, Same::None, {}, {}, true, false, Step::Write},
        {"the same again, not known yet", Work::Adds, Same::NotKnown, {}, {}, true, false, Step::NotKnown},
        {"the same again, its row found", Work::Adds, Same::Stored, {}, {}, true, false, Step::ToldStored},
        {"the same again, its row found, what it gave unreadable", Work::Adds, Same::Stored, {}, {}, false, false, Step::NotKnown},
        {"a result again, its row found", Work::Replaces, Same::Stored, {}, {}, true, false, Step::ToldStored},
        {"a Verify again over what its try left", Work::CorrectsOver, Same::Stored, {}, {}, true, false, Step::Write, true, true},
        {"a Verify again, what its try left unreadable", Work::CorrectsOver, Same::Stored, {}, {}, false, false, Step::NotKnown},
        {"a correction of a try not known yet", Work::Replaces, Same::None, earlier(notKnown), {}, true, false, Step::NotKnown},
        {"other lines after a try not known yet", Work::Adds, Same::None, earlier(notKnown), {}, true, false, Step::Write},
        {"a line of a try not known yet", Work::Adds, Same::None, earlier(notKnown, {0}), {}, true, false, Step::NotKnown},
        {"other lines after a stored try", Work::Adds, Same::None, earlier(stored), {}, true, false, Step::Write, false, true},
        {"a line of a stored try added again", Work::Adds, Same::None, earlier(stored, {0}), {}, true, false, Step::AskRepeat},
        {"a correction over a stored try", Work::AddsOver, Same::None, earlier(stored, {0}), {}, true, false, Step::Write, true, true},
        {"a correction over a stored try, unreadable", Work::AddsOver, Same::None, earlier(stored, {0}), {}, false, false, Step::NotKnown},
        {"another's line not known yet", Work::Adds, Same::None, {}, {earlier(notKnown, {0})}, true, false, Step::HeldBack},
        {"another's line stored", Work::Adds, Same::None, {}, {earlier(stored, {0})}, true, false, Step::AskRepeat},
        {"a result beside another's stored save", Work::Replaces, Same::None, {}, {earlier(stored, {0})}, true, false, Step::Write},
        {"the same person registered", Work::MakesOne, Same::None, earlier(stored, {0}), {}, true, false, Step::ToldStored},
        {"another person after a stored registration", Work::MakesOne, Same::None, earlier(stored), {}, true, false, Step::AskAnother},
        {"another person, Yes", Work::MakesOne, Same::None, earlier(stored), {}, true, true, Step::Write},
        {"another person, the registration unreadable", Work::MakesOne, Same::None, earlier(stored), {}, false, false, Step::NotKnown},
        {"a registration not known yet", Work::MakesOne, Same::None, earlier(notKnown), {}, true, false, Step::NotKnown},
        {"a memo stored by another program's Save", Work::StoredOnce, Same::Stored, {}, {}, false, false, Step::ToldStored},
        {"a memo of a Save not known yet", Work::StoredOnce, Same::NotKnown, {}, {}, false, false, Step::NotKnown},
    };
    for (const Case& c : cases) {
        // All rows share the checks below, so a failure needs the row's name to be traceable.
        SCOPED_TRACE(c.name);
        db::SaveSituation s = situation(c.work);
        s.same = c.same;
        s.sameWhat = QStringLiteral("slip 5");
        s.ownEarlier = c.own;
        s.others = c.others;
        s.savedKnown = c.savedKnown;
        s.anotherAccepted = c.anotherAccepted;
        const db::SaveDecision decision = db::decideSave(s);
        // As plain ints, a mismatch prints the steps' numbers; gtest has no readable form for a
        // scoped enum.
        EXPECT_EQ(int(decision.step), int(c.step));
        EXPECT_EQ(decision.takesOwnEarlier, c.takesOwn);
        EXPECT_EQ(decision.tellsOwnEarlier, c.tellsOwn);
        // Both AskRepeat rows hold exactly one stored try sharing a line, once the window's own
        // and once another's, so one entry is expected either way.
        if (decision.step == Step::AskRepeat)
            EXPECT_EQ(db::askedAbout(s, decision).size(), 1u);
    }
}

// A save's commit outside its window's SaveOnce would go out unknown to the station's list: it is
// refused, and its transaction is left to roll back.
class SaveCommitTest : public test::DatabaseTest {};

TEST_F(SaveCommitTest, ACommitOfASaveNoWindowHasUnderWayIsRefused)
{
    // The refusal depends on no save being under way, so the test stops here if one is.
    ASSERT_FALSE(db::UnconfirmedSaves::underWay());
    {
        // The inner block ends the transaction before the checks below. EXPECT_THROW catches the
        // exception, so it is the closing brace that destroys the transaction.
        db::Transaction transaction(conn());
        conn().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('ALONE', 'ALONE')"));
        EXPECT_THROW(db::commitSave(transaction, 1), std::logic_error);
    }
    // Checked before the count, since a transaction still open on this connection would see its
    // own uncommitted row.
    EXPECT_EQ(conn().transactionDepth(), 0);
    EXPECT_EQ(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoHsExam WHERE HsExamID = 'ALONE'")).toInt(), 0);
}

} // namespace
