/*
 * Drives the patient list window against a seeded database and checks what it lists, which
 * messages it gives and which request window it opens. The fixture adds a few patients of each
 * type; search() sets type, key and text and runs the search, column() reads the grid back, and
 * processRow() picks a row and presses the process button. The window is one shared instance that
 * outlives each test, so a test sets or clears the state it depends on. Commands are tested with a
 * RecordingWindows object alive, which notes the calls made on the windows they open.
 */
#include "platform/ui/FormBehaviour.h"
#include "patients/RecordingWindows.h"
#include "patients/frmListPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "support/ColumnsFit.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"
#include "support/ShownPrompts.h"

#include <QComboBox>
#include <algorithm>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTest>

using namespace cardio;

namespace {

// In-patients A1 (open), A2 (billed), A3 (under cash basis); out-patients 5001B (company
// account), 5002B (personal account), 5003B (billed); walk-ins W1 and W2.
class PatientLookupTest : public test::LoggedInTest {
protected:
    // The base class goes first because connection() and run() are needed by the lines that
    // follow. The admission object is made anew for each test and given that connection.
    void SetUp() override
    {
        LoggedInTest::SetUp();
        gblAdmission = std::make_shared<clsAdmission>();
        gblAdmission->setConnection(connection());
        // One test switches this global on; starting from false keeps the account checks in force
        // for the others.
        gblIsRavendi = false;
        const QDateTime admitted(QDate(2026, 12, 10), QTime(8, 30));
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
                           "('H1', 'SANTOS', 'MARIA', 'R'), ('H2', 'SANTIAGO', 'JOSE', 'L'), ('H3', 'DELA CRUZ', 'JUAN', 'S'), "
                           "('H4', 'REYES', 'ANA', 'M')"));
        // The placeholders are filled in order: A1 and A3 get an admission date only, while A2
        // also gets a billing date three days later, which is what makes its account count as
        // closed.
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, BillingDate) VALUES "
                           "('A1', 'H1', ?, NULL), ('A2', 'H2', ?, ?), ('A3', 'H3', ?, NULL)"),
            {admitted, admitted, admitted.addDays(3), admitted});
        // OkeyHS is what separates A3 from A1: both are unbilled, but 'False' puts A3 under cash
        // basis.
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient2 (Idnum, OkeyHS) VALUES ('A1', 'True'), ('A2', 'True'), ('A3', 'False')"));
        // The account number decides the kind of account. 5001B belongs to H4 but is charged to
        // C001, a company; 5002B belongs to H1 and is charged to H1 itself, which makes it a
        // personal account. 5003B gets the billing date, one day after admission.
        run(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, Ravendi, BillingDate) VALUES "
                           "('5001B', 'H4', ?, 'C001', 0, NULL), ('5002B', 'H1', ?, 'H1', 0, NULL), ('5003B', 'H2', ?, NULL, NULL, ?)"),
            {admitted, admitted, admitted, admitted.addDays(1)});
        // Walk-ins have a table of their own and no admission number, so the tests find them by
        // hospital number in column 0 instead of column 1.
        run(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName) VALUES "
                           "('W1', 'SANCHEZ', 'PEDRO', ''), ('W2', 'DELA ROSA', 'LUZ', 'C')"));
        // The window keeps these between tests, and a receipt left by an earlier test would show
        // up in the recorded calls of the next one.
        window().setCashOrNum(QString());
        window().setCashPrice(0);
    }
    // The window is hidden, not destroyed, as it is shared by all tests. The admission object
    // holds this test's connection, so it is dropped before the base class tears down.
    void TearDown() override
    {
        window().hide();
        gblAdmission.reset();
        LoggedInTest::TearDown();
    }

    // Returns the same object on every call, so widgets set through one call are seen by the next.
    static frmListPatient& window() { return frmListPatient::instance(); }

    // Runs the search directly, without showing the window or sending a key press. The two numbers
    // are combo box indexes, and all three inputs are set before Search() so that nothing from an
    // earlier search takes part.
    void search(int type, int by, const QString& text)
    {
        window().cboPatientType->setCurrentIndex(type);
        window().cboSearchBy->setCurrentIndex(by);
        window().txtTextSearch->setText(text);
        window().Search();
    }
    // Gives the displayed text of one column from top to bottom, so comparing it with a list
    // checks the order as well as the content. Every row must have an item in that column, as the
    // pointer is used unchecked.
    QStringList column(int column) const
    {
        QStringList values;
        for (int row = 0; row < window().mfgrdPatient->rowCount(); ++row)
            values << window().mfgrdPatient->item(row, column)->text();
        return values;
    }
    // The asserts leave only this helper, not the calling test, so a missing row or a disabled
    // button is reported and the caller still goes on to its own checks.
    void processRow(const QString& key, int keyColumn)
    {
        // indexOf gives -1 for a key that is not listed, which the next line turns into a failure
        // naming the key.
        const int row = int(column(keyColumn).indexOf(key));
        ASSERT_GE(row, 0) << key.toStdString();
        window().mfgrdPatient->setCurrentCell(row, 0);
        ASSERT_TRUE(window().cmdProcess->isEnabled());
        window().cmdProcess->click();
    }
};

// Lets queued activations, searches and message boxes run their course.
void settle()
{
    // The loop uses up the whole 300 ms even when no event is waiting, because one event may queue
    // another a little later. The deadline is looked at only between calls, so a message box
    // opened by an event can make it last longer.
    QDeadlineTimer deadline(300);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The values are the positions in cboPatientType, passed on as plain numbers by search();
// reordering them would select another type.
enum Type { In = 0, Out = 1, WalkIn = 2 };
// Positions in cboSearchBy, under the same rule.
enum By { LastName = 0, Admission = 1, Hospital = 2 };

// Runs every search from one table. A case with no expected keys must be refused with the message;
// any other case must list exactly its keys, in order, without a message.
TEST_F(PatientLookupTest, EachKeyAndTypeFindsItsRows)
{
    // Names match from their beginning: "SANT" finds SANTIAGO and SANTOS. After a comma the rest
    // is matched against the first name, so "SANTOS, MA" finds MARIA and "SANTOS, X" nobody. Keys
    // are expected in name order, hence A3 (DELA CRUZ), A2 (SANTIAGO), A1 (SANTOS).
    const struct {
        Type type;
        By by;
        const char* text;
        int keyColumn;
        QStringList expected;
    } cases[] = {
        // empty text lists the type, by name
        {.type = In, .by = LastName, .text = "", .keyColumn = 1, .expected = {"A3", "A2", "A1"}},
        {.type = In, .by = Admission, .text = "", .keyColumn = 1, .expected = {"A3", "A2", "A1"}},
        {.type = In, .by = LastName, .text = "SANT", .keyColumn = 1, .expected = {"A2", "A1"}},
        // last name, first name
        {.type = In, .by = LastName, .text = "SANTOS, MA", .keyColumn = 1, .expected = {"A1"}},
        // a blank after the comma
        {.type = In, .by = LastName, .text = "DELA CRUZ, JUAN", .keyColumn = 1, .expected = {"A3"}},
        {.type = In, .by = LastName, .text = "SANTOS, X", .keyColumn = 1, .expected = {}},
        {.type = In, .by = Admission, .text = "A2", .keyColumn = 1, .expected = {"A2"}},
        {.type = In, .by = Hospital, .text = "H3", .keyColumn = 1, .expected = {"A3"}},
        {.type = Out, .by = LastName, .text = "", .keyColumn = 1, .expected = {"5001B", "5003B", "5002B"}},
        // out-patient names are trimmed
        {.type = Out, .by = LastName, .text = "  REY ", .keyColumn = 1, .expected = {"5001B"}},
        {.type = Out, .by = LastName, .text = "SANTIAGO, J", .keyColumn = 1, .expected = {"5003B"}},
        {.type = Out, .by = Admission, .text = "5002B", .keyColumn = 1, .expected = {"5002B"}},
        {.type = Out, .by = Hospital, .text = "H1", .keyColumn = 1, .expected = {"5002B"}},
        {.type = WalkIn, .by = LastName, .text = "", .keyColumn = 0, .expected = {"W2", "W1"}},
        {.type = WalkIn, .by = LastName, .text = "SAN", .keyColumn = 0, .expected = {"W1"}},
        {.type = WalkIn, .by = LastName, .text = "DELA ROSA, L", .keyColumn = 0, .expected = {"W2"}},
        {.type = WalkIn, .by = Admission, .text = "W1", .keyColumn = 0, .expected = {"W1"}},
        {.type = WalkIn, .by = Hospital, .text = "W2", .keyColumn = 0, .expected = {"W2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 by %2 '%3'").arg(c.type).arg(c.by).arg(QString::fromLatin1(c.text)).toStdString());
        // A search without a match leaves the grid as it was, so the rows of the previous case
        // must go first. Otherwise "SANTOS, X" would still show A3 from the case before it and the
        // count of 0 would fail.
        window().mfgrdPatient->setRowCount(0);
        prompts.clear();
        search(c.type, c.by, QString::fromLatin1(c.text));
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(prompts.wasAsked(QStringLiteral("No Existing Patient Found.")));
            EXPECT_EQ(window().mfgrdPatient->rowCount(), 0);
        } else {
            // On failure this prints the messages that did appear, joined with a bar.
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(column(c.keyColumn), c.expected);
        }
    }
}

// A long list shows its first page at once and the next page each time it is scrolled to its
// end, in order and never twice; nothing more arrives unasked, and a newer search starts afresh.
TEST_F(PatientLookupTest, ALongListGrowsAPageAtATimeAsItIsScrolledToItsEnd)
{
    // One transaction around the 2,600 inserts spares a commit for each of them.
    conn().beginTransaction();
    for (int i = 0; i < 1300; ++i) {
        // Padding to four digits makes text order equal number order: 0999 comes before 1000,
        // whereas an unpadded 999 would sort after it. The checks on the first and last name below
        // rely on this.
        const QString number = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        run(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, 'X')"),
            {QStringLiteral("L") + number, QStringLiteral("LONGNAME") + number});
        run(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum) VALUES (?, ?)"),
            {QStringLiteral("B") + number, QStringLiteral("L") + number});
    }
    conn().commitTransaction();
    // The scroll bar gets its range from the laid-out rows, so the window has to be shown before
    // scrolling means anything.
    window().show();
    QScrollBar* bar = window().mfgrdPatient->verticalScrollBar();
    // Events are processed first so that the bar's maximum takes in the rows added last; setting a
    // value the bar already has would signal nothing. They are processed again afterwards so that
    // any queued work is done before the rows are counted.
    auto scrollToTheEnd = [&] {
        QCoreApplication::processEvents();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        return window().mfgrdPatient->rowCount();
    };

    search(In, LastName, QStringLiteral("LONGNAME"));
    QCoreApplication::processEvents();
    // The first page has 200 rows, and being idle or scrolling halfway must not bring more.
    EXPECT_EQ(window().mfgrdPatient->rowCount(), 200);
    bar->setValue(bar->maximum() / 2);
    EXPECT_EQ(window().mfgrdPatient->rowCount(), 200);
    // Later pages hold up to 1,000 rows: 200 + 1,000 = 1,200, then the remaining 100 make 1,300,
    // and a further scroll adds nothing.
    EXPECT_EQ(scrollToTheEnd(), 1200);
    EXPECT_EQ(scrollToTheEnd(), 1300);
    EXPECT_EQ(scrollToTheEnd(), 1300);
    const QStringList names = column(2);
    EXPECT_TRUE(names.first().startsWith(QStringLiteral("LONGNAME0000")));
    EXPECT_TRUE(names.last().startsWith(QStringLiteral("LONGNAME1299")));
    // Sorted order, together with 1,300 distinct names, shows that no page overlapped another,
    // left a gap or arrived out of turn.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 1300);

    // The first search still has pages to come when the second replaces it. Scrolling to the end
    // must then leave the single SANTOS row, with nothing from the older list appended.
    search(In, LastName, QStringLiteral("LONGNAME"));
    search(In, LastName, QStringLiteral("SANTOS"));
    EXPECT_EQ(scrollToTheEnd(), 1);
    EXPECT_EQ(column(2), QStringList{QStringLiteral("SANTOS, MARIA R")});
}

// Scrolling a list of 20,000 rows to its end costs the same at every depth, and lists every
// row once in the list's own order, ties on names and dates (and missing ones) included.
TEST_F(PatientLookupTest, ScrollingALongListToItsEndCostsTheSameAtEveryPage)
{
    constexpr int kRows = 20000;
    // Counts i from 1 to 20,000 inside the database, so each insert below fills its rows with one
    // statement.
    const QString series = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kRows);
    conn().beginTransaction();
    // Makes many equal names: there are 40 last names and three first names, and every seventh
    // first name is null. For example, i = 54 and i = 174 both give TIE14 with F0, while i = 14
    // gives TIE14 with no first name.
    run(series + QStringLiteral(
                     "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) "
                     "SELECT 'K' || CAST(100000 + i AS VARCHAR(10)), 'TIE' || CAST(i % 40 AS VARCHAR(10)), "
                     "CASE WHEN i % 7 = 0 THEN NULL ELSE 'F' || CAST(i % 3 AS VARCHAR(10)) END FROM n"));
    // Admission dates: none, the first or the second day of March.
    const QVariantList days{QVariant(), QDateTime(QDate(2026, 3, 1), QTime(9, 0)), QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    // The three conditions cover each i exactly once: 44 is a multiple of both 11 and 4 and gets
    // no date, 8 gets the first day and 9 the second.
    const char* const ofDay[] = {"i % 11 = 0", "i % 11 <> 0 AND i % 4 = 0", "i % 11 <> 0 AND i % 4 <> 0"};
    // Admission numbers are scattered so that insertion order cannot pass for list order: i = 1,
    // 2, 3 give J107919, J115838, J103746. They stay distinct because 7919 and 20011 share no
    // factor and i stays below 20011. Day 0 writes NULL into the statement itself and therefore
    // binds no value.
    for (int day = 0; day < 3; ++day)
        run(series + QStringLiteral("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate) "
                                    "SELECT 'J' || CAST(100000 + (i * 7919) % 20011 AS VARCHAR(10)), "
                                    "'K' || CAST(100000 + i AS VARCHAR(10)), %1 FROM n WHERE %2")
                         .arg(day == 0 ? QStringLiteral("NULL") : QStringLiteral("?"), QString::fromLatin1(ofDay[day])),
            day == 0 ? QVariantList{} : QVariantList{days[day]});
    conn().commitTransaction();
    // The procedure returns the whole list in one go; its order is the reference for the list put
    // together from pages.
    const db::RecordSet whole = conn().callProcedure(QStringLiteral("Cardio..get_hrtpatientbylastname"),
                                                     {QStringLiteral("I"), QStringLiteral("TIE"), QString()});
    ASSERT_EQ(whole.rowCount(), kRows);

    window().show();
    search(In, LastName, QStringLiteral("TIE"));
    QScrollBar* bar = window().mfgrdPatient->verticalScrollBar();
    std::vector<qint64> pageTimes;
    // Starts at 0 so that the first pass runs, then repeats until a scroll leaves the row count
    // unchanged. The count is compared straight after setValue, so a page has to arrive within
    // that call, which is also what the timer measures.
    for (int rows = 0; rows != window().mfgrdPatient->rowCount();) {
        rows = window().mfgrdPatient->rowCount();
        // Lays out the rows of the previous page before the clock starts, so that this work is not
        // timed and the maximum is current.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->maximum());
        pageTimes.push_back(timer.nsecsElapsed());
    }
    pageTimes.pop_back(); // the scroll that found nothing more
    // With ten pages or more, the first three and the last three timed below cannot overlap.
    ASSERT_GE(pageTimes.size(), 10U);

    QStringList expected;
    for (int row = 0; row < whole.rowCount(); ++row)
        expected << whole.rows()[size_t(row)][1].toString();
    const QStringList shown = column(1);
    // Size and distinct count tell a lost or repeated row apart from a mere difference in order,
    // which the full comparison catches.
    EXPECT_EQ(shown.size(), kRows);
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), kRows);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two lists of 20,000 numbers.
    EXPECT_TRUE(shown == expected);
    // The quickest of the first three pages against the quickest of the last three: one
    // run on a busy machine compares like with like.
    const qint64 first = *std::min_element(pageTimes.begin(), pageTimes.begin() + 3);
    // A threefold margin allows for noise: if the quickest early page takes 4 ms, the quickest
    // late one may take up to 12 ms. A cost that grew with the rows already listed would go past
    // it.
    const qint64 last = *std::min_element(pageTimes.end() - 3, pageTimes.end());
    EXPECT_LE(last, 3 * first) << "first page " << first / 1000 << " us, last page " << last / 1000 << " us";
}

// Checks the colours first and the miss afterwards, because the same list of numbers serves both
// as the row index and as the proof that the rows stayed.
TEST_F(PatientLookupTest, ClosedAndCashRowsAreColouredAndAMissKeepsTheList)
{
    search(In, LastName, QString());
    const QStringList ids = column(1);
    // Finds the row through the numbers read just before, so it is right only while the grid still
    // shows that search.
    auto colour = [&](const char* id, int col) {
        return window().mfgrdPatient->item(int(ids.indexOf(QString::fromLatin1(id))), col)->foreground().color();
    };
    // Column 2 holds the name: blue for the billed A2, red for A3 under cash basis. The red does
    // not reach column 0, and the open A1 is not blue.
    EXPECT_EQ(colour("A2", 2), QColor(0, 0, 255));
    EXPECT_EQ(colour("A3", 2), QColor(255, 0, 0));
    EXPECT_NE(colour("A3", 0), QColor(255, 0, 0));
    EXPECT_NE(colour("A1", 2), QColor(0, 0, 255));

    search(In, LastName, QStringLiteral("NOBODY"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("No Existing Patient Found.")));
    EXPECT_EQ(column(1), ids);
    // The text that failed is left selected, so the next key typed replaces it.
    EXPECT_EQ(window().txtTextSearch->selectedText(), QStringLiteral("NOBODY"));
}

// A command is enabled only while the window it opens is plugged in. The test searches again after
// each change of the plugged-in windows and then looks at the buttons.
TEST_F(PatientLookupTest, CommandsWithoutTheirWindowStayDisabled)
{
    search(In, LastName, QString());
    EXPECT_FALSE(window().cmdProcess->isEnabled());
    EXPECT_FALSE(window().cmdCashLink->isEnabled());
    EXPECT_FALSE(window().cmdInPatientCash->isEnabled());
    {
        test::RecordingWindows windows;
        search(In, LastName, QString());
        EXPECT_TRUE(window().cmdProcess->isEnabled());
        EXPECT_TRUE(window().cmdCashLink->isEnabled());
    }
    search(Out, LastName, QString());
    EXPECT_FALSE(window().cmdProcess->isEnabled());
}

// A1 is neither billed, cleared nor under cash basis, so it passes every check.
TEST_F(PatientLookupTest, AnOpenInPatientOpensInPatientRequestEntry)
{
    test::RecordingWindows windows;
    search(In, LastName, QString());
    processRow(QStringLiteral("A1"), 1);
    // The whole list is compared, so the order counts too: all properties have to be set before
    // the window is shown modally, since a modal call returns only after closing.
    EXPECT_EQ(windows.inPatient.calls,
              (QStringList{"PatIdNum=A1", "CashBasis=0", "PatientType=I", "NurseCommnunication=0", "Top=1180", "shown modal"}));
    EXPECT_TRUE(windows.outPatient.calls.isEmpty());
}

TEST_F(PatientLookupTest, RefusedPatientsOpenNothing)
{
    // This record alone turns A1, which opens normally in the test above, into a refused patient.
    run(QStringLiteral("INSERT INTO Cardio..tbHrtClearance (IdNum, RecordStatus) VALUES ('A1', 1)"));
    const struct {
        Type type;
        const char* key;
        const char* message;
    } cases[] = {
        {In, "A1", "Patient`s already cleared."},
        {In, "A2", "Patient`s account has already been closed.\nIf you have charges to make, pls. notify the billing for further instructions."},
        {In, "A3", "Patient`s account has been placed under cash basis.\nPls. refer to Credit and Collection Dept. for further instructions."},
        {Out, "5003B", "Patient`s account has already been closed.\nIf you have charges to make, pls. notify the billing for further instructions."},
        {Out, "5002B", "Patient`s with Personal Account is Not Allowed.\nPlease Use Cash Assessment Entry Option for this Patient."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        test::RecordingWindows windows;
        search(c.type, LastName, QString());
        // Cleared after the search, so that the comparison covers only what processing the row
        // asks, exactly one message.
        prompts.clear();
        processRow(QString::fromLatin1(c.key), 1);
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(windows.inPatient.calls.isEmpty());
        EXPECT_TRUE(windows.outPatient.calls.isEmpty());
    }
}

// Three ways into the same window: a company account opens it modally, a foundation patient
// modeless, and a walk-in modeless with its receipt.
TEST_F(PatientLookupTest, OutPatientsAndWalkInsOpenOutPatientRequestEntry)
{
    {
        test::RecordingWindows windows;
        search(Out, LastName, QString());
        processRow(QStringLiteral("5001B"), 1);
        EXPECT_EQ(windows.outPatient.calls, (QStringList{"Idnumber=5001B", "CashBasis=0", "CashOrNum=", "CashPrice=0",
                                                         "NurseCommnunication=0", "Top=1180", "shown modal"}));
    }
    {
        // A foundation patient at a foundation site skips the account checks and opens modeless.
        gblIsRavendi = true;
        // 5002B has a personal account and is refused in the test above. It gets through here
        // because both the global flag and its own Ravendi column are set.
        run(QStringLiteral("UPDATE Patient_Data..tbOutPatient SET Ravendi = 1 WHERE IDNum = '5002B'"));
        test::RecordingWindows windows;
        search(Out, LastName, QString());
        processRow(QStringLiteral("5002B"), 1);
        EXPECT_EQ(windows.outPatient.calls.last(), QStringLiteral("shown modeless"));
        EXPECT_EQ(windows.outPatient.calls.first(), QStringLiteral("Idnumber=5002B"));
        gblIsRavendi = false;
    }
    {
        // A walk-in reached through the cash link carries its receipt and amount.
        test::RecordingWindows windows;
        window().setCashOrNum(QStringLiteral("OR777"));
        window().setCashPrice(350.5);
        search(WalkIn, LastName, QString());
        processRow(QStringLiteral("W1"), 0);
        // Unlike the modal opening, this one sets no Top, and the cash basis is on.
        EXPECT_EQ(windows.outPatient.calls, (QStringList{"Idnumber=W1", "CashBasis=1", "CashOrNum=OR777", "CashPrice=350.5",
                                                         "NurseCommnunication=0", "shown modeless"}));
    }
}

// Presses both commands twice, first with no receipt on file and then with one for each list.
TEST_F(PatientLookupTest, CashCommandsOpenTheirListsOnlyWithPendingReceipts)
{
    test::RecordingWindows windows;
    search(In, LastName, QString());   // as when the window is shown
    window().cmdCashLink->click();
    window().cmdInPatientCash->click();
    // Each click gives its own message, and neither list is opened.
    EXPECT_EQ(prompts.texts(), (QStringList{"No data found.", "No data found."}));
    EXPECT_TRUE(windows.cashLink.calls.isEmpty());
    EXPECT_TRUE(windows.cashInPatients.calls.isEmpty());

    // OR1 carries no patient numbers and OR2 those of in-patient A1, so each command has a pending
    // receipt to show.
    run(QStringLiteral("INSERT INTO Billing..tbBillOpDailyOut (RefNum, TransDate, HospNum, IdNum, PaymentFrom, RevenueID, ItemID, Amount) "
                       "VALUES ('OR1', ?, '', '', 'PAYER, ONE', 'HS', 'HS001', 350), ('OR2', ?, 'H1', 'A1', 'SANTOS, MARIA', 'HS', 'HS002', 900)"),
        {QDateTime::currentDateTime(), QDateTime::currentDateTime()});
    // Neither value occurs in the receipts just inserted, so finding them in the recorded calls
    // shows that they come from the window's own properties.
    window().setCashOrNum(QStringLiteral("OR9"));
    window().setCashPrice(12.5);
    window().cmdCashLink->click();
    window().cmdInPatientCash->click();
    EXPECT_EQ(windows.cashLink.calls, QStringList{"shown modeless"});
    EXPECT_EQ(windows.cashInPatients.calls, (QStringList{"PatOrNum=OR9", "PatAmount=12.5", "shown modeless"}));
    // A receipt taken into a request is no longer pending.
    run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, Refnum) VALUES ('R1', 'OR1'), ('R2', 'OR2')"));
    EXPECT_TRUE(conn().callProcedure(QStringLiteral("Cardio..sp_Hrtcashlink")).isEmpty());
    EXPECT_TRUE(conn().callProcedure(QStringLiteral("Cardio..get_cashinpatient")).isEmpty());
}

TEST_F(PatientLookupTest, OpeningTheWindowListsThePatientsOfTheType)
{
    // Rows left by an earlier test would end the wait below at once and be taken for the new list.
    window().mfgrdPatient->setRowCount(0);
    window().cboPatientType->setCurrentIndex(WalkIn);
    window().txtTextSearch->clear();
    QStringList listed;
    // The handler has to be registered before exec(), which blocks until the window closes. It
    // waits up to three seconds for rows, copies them, and closes the window so that exec() can
    // return.
    test::onNext<frmListPatient>([&](frmListPatient* w) {
        QDeadlineTimer deadline(3000);
        while (w->mfgrdPatient->rowCount() == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        listed = column(0);
        w->cmdClose->click();
    });
    window().exec();
    EXPECT_EQ(listed, (QStringList{"W2", "W1"}));
}

// A search that finds nobody is refused with one message, closed with Enter, and the window
// stays as it was: typed in the window, set by the cash link for a payer not registered yet,
// or left over from the last walk-in request when the list is opened again.
TEST_F(PatientLookupTest, ASearchThatFindsNobodyIsRefusedOnce)
{
    const QStringList notFound{QStringLiteral("No Existing Patient Found.")};
    test::ShownPrompts shown;
    test::RecordingWindows windows;
    // Opened for an in-patient request, as the main window opens it.
    window().cboPatientType->setCurrentIndex(In);
    // Disabling the box stops only the user; setCurrentIndex still works on it, as the switch to
    // walk-ins further down needs.
    window().cboPatientType->setEnabled(false);
    window().txtTextSearch->clear();
    QStringList listed, kept;
    // Takes the list before and after the failed search. Opening the window must add no message of
    // its own, since exactly one is expected in the end.
    test::onNext<frmListPatient>([&](frmListPatient* w) {
        settle();
        listed = column(1);
        QTest::keyClicks(w->txtTextSearch, QStringLiteral("zzz"));
        QTest::keyClick(w->txtTextSearch, Qt::Key_Return);
        settle();
        kept = column(1);
        w->cmdClose->click();
    });
    window().exec();
    EXPECT_EQ(shown.texts(), notFound);
    EXPECT_EQ(listed.size(), 3);
    EXPECT_EQ(kept, listed);

    // The cash link shows the list on the name of a payer who is not registered yet. The list
    // opens afresh and refuses the search once, though focus never came back to it when the
    // earlier message closed (this platform gives it to no window).
    shown.clear();
    window().setCashOrNum(QStringLiteral("OR1"));
    window().setCashPrice(350);
    window().cboPatientType->setCurrentIndex(WalkIn);
    window().txtTextSearch->setText(QStringLiteral("NEWPAYER, ANA"));
    window().cmdAddCashPatient->show();
    window().show();
    window().activateWindow();
    // No search is called here; showing the window has to start it, and settle() gives it and its
    // message time to finish.
    settle();
    EXPECT_EQ(shown.texts(), notFound);
    ASSERT_TRUE(window().isVisible());

    // The clerk lists every walk-in instead and takes one into a request.
    shown.clear();
    // Emptying the field and pressing Enter lists the whole type, as an empty text matches
    // everybody.
    window().txtTextSearch->selectAll();
    QTest::keyClick(window().txtTextSearch, Qt::Key_Backspace);
    QTest::keyClick(window().txtTextSearch, Qt::Key_Return);
    settle();
    window().mfgrdPatient->setCurrentCell(int(column(0).indexOf(QStringLiteral("W1"))), 0);
    // Enter on the grid acts like the process button, so the receipt set for the unregistered
    // payer now goes with W1.
    QTest::keyClick(window().mfgrdPatient, Qt::Key_Return);
    EXPECT_EQ(windows.outPatient.calls, (QStringList{"Idnumber=W1", "CashBasis=1", "CashOrNum=OR1", "CashPrice=350",
                                                     "NurseCommnunication=0", "shown modeless"}));
    EXPECT_TRUE(shown.texts().isEmpty());

    // The next in-patient request opens the list afresh: every in-patient, no message.
    window().cboPatientType->setCurrentIndex(In);
    window().cboPatientType->setEnabled(false);
    window().cmdAddCashPatient->hide();
    test::onNext<frmListPatient>([&](frmListPatient* w) {
        settle();
        kept = column(1);
        EXPECT_TRUE(w->txtTextSearch->text().isEmpty());
        w->cmdClose->click();
    });
    window().exec();
    EXPECT_TRUE(shown.texts().isEmpty());
    EXPECT_EQ(kept, listed);
    // The receipt went into the walk-in request and must not be carried into this in-patient one.
    EXPECT_EQ(window().CashOrNum(), QString());
}

// Every column of every patient type fits its heading and its longest value.
TEST_F(PatientLookupTest, EachTypesColumnsFitTheirHeadingsAndValues)
{
    for (Type type : {In, Out, WalkIn}) {
        SCOPED_TRACE(int(type));
        search(type, LastName, QString());
        // An empty grid would leave no values to measure, so rows are required first.
        ASSERT_GT(window().mfgrdPatient->rowCount(), 0);
        test::expectColumnsFit(window().mfgrdPatient);
    }
}

} // namespace

// The list shows a stored backtick as the apostrophe and keeps the stored name for what reads
// the row back.
TEST_F(PatientLookupTest, TheListShowsTheStoredNamesApostropheAndKeepsTheStoredName)
{
    run(QStringLiteral("UPDATE Patient_Data..tbMaster SET LastName = 'O`BRIEN' WHERE HospNum = 'H1'"));
    search(In, Hospital, QStringLiteral("H1"));
    ASSERT_EQ(window().mfgrdPatient->rowCount(), 1);
    // Looks for the name column by its content, not by a fixed position; reaching columnCount
    // means no cell held the name, which the assert reports.
    int column = 0;
    while (column < window().mfgrdPatient->columnCount() && !window().mfgrdPatient->item(0, column)->text().contains(QStringLiteral("BRIEN")))
        ++column;
    ASSERT_LT(column, window().mfgrdPatient->columnCount());
    EXPECT_TRUE(window().mfgrdPatient->item(0, column)->text().startsWith(QStringLiteral("O'BRIEN")));
    // cellText gives back the stored backtick where the item's own text shows an apostrophe, so
    // code that reads the row must go through it to get the stored name.
    EXPECT_TRUE(ui::cellText(window().mfgrdPatient, 0, column).startsWith(QStringLiteral("O`BRIEN")));
}
