// The lower-limb arterial duplex record, its segment grid and the quirks of its form.
#include "ArterialTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/arterial/ArterialLowerRecord.h"
#include "shared/Connections.h"
#include "support/GridsShown.h"

#include <QDateTimeEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::arterial;
using namespace cardio::test;

namespace {

// The record's 158 values in the order of the procedure's arguments, as the Part lists them.
QStringList recordOrder()
{
    // The position in this list is the argument index: the eight named values take 0 to 7,
    // RVelocity1 stands at 8, RWave1 at 33, LVelocity1 at 58, LWave1 at 83 and Stenosis1 at 108,
    // so Stenosis50 closes the list at 157. Moving a name shifts the expected argument of the
    // names behind it.
    QStringList names{"RequestNum", "ResultDate", "FileNum", "TapeNum", "Reason", "Comment", "Conclusion", "Technologist"};
    for (const char* family : {"RVelocity", "RWave", "LVelocity", "LWave"})
        for (int n = 1; n <= 25; ++n)
            names << QString::fromLatin1(family) + QString::number(n);
    for (int n = 1; n <= 50; ++n)
        names << QStringLiteral("Stenosis%1").arg(n);
    return names;
}

class ArterialLowerTest : public ArterialTest {
protected:
    // Builds a fresh record on each call, so a test that saves through one and searches through
    // another compares what went through the database, not values still held in memory.
    ResultRecord record() const { return ResultRecord(arterialLowerRecord()); }
};

// Each page shown and its grids typed down to their last row, then each page shown again: every
// grid shows its names again, with no entry box open but the one in use.
class ArterialGridsShown : public ArterialTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArterialGridsShown, EveryGridShowsItsNamesEachTimeItIsShown)
{
    // The second argument is false, so the form opens for a new result and its grids start without
    // typed values.
    auto form = open(QString::fromLatin1(GetParam()), false);
    ASSERT_TRUE(form);
    form->resize(QSize(1366 - 8, 768 - 40 - 34));   // the client area of a 1366 x 768 screen
    test::showActive(form.get());
    QApplication::processEvents();
    int scrolledDown = 0;
    // The lambda captures by reference, so scrolledDown adds up over however many pages the helper
    // runs it on.
    test::expectEachPageShownTwiceShowsItsNames(form.get(), form->tabResult, [&] {
        for (ctlFlexGrid* grid : form->findChildren<ctlFlexGrid*>()) {
            // A grid on a tab page that is not current is not visible and could not take the
            // typing; it gets its turn when its own page is shown.
            if (!grid->isVisible())
                continue;
            grid->setRow(1);
            grid->setCol(1);
            // Typing starts in row 1 and sends Rows() - 2 Returns at the most: a grid of 26 rows
            // gets 24, enough to go from row 1 to row 25 if each Return moves one row down. The
            // loop also ends as soon as the entry box is hidden, since there is nothing left to
            // type into.
            for (int row = 1; row < grid->Rows() - 1 && !grid->entry()->isHidden(); ++row) {
                QTest::keyClicks(grid->entry(), QStringLiteral("5"));
                QTest::keyClick(grid->entry(), Qt::Key_Return);
            }
            // A scroll bar value above 0 means the first rows have moved out of view, which is the
            // state the second showing of the page has to cope with.
            scrolledDown += grid->findChild<QTableWidget*>()->verticalScrollBar()->value() > 0 ? 1 : 0;
        }
    });
    // Without this check the test could pass on grids that never scrolled, and so prove nothing
    // about names after scrolling.
    EXPECT_GT(scrolledDown, 0) << "no grid was typed down past its first rows";
}

INSTANTIATE_TEST_SUITE_P(Forms, ArterialGridsShown, ::testing::Values("frmArterialLower_Ver2", "frmArterialLower"));

TEST_F(ArterialLowerTest, TheRecordSavesEachValueAtItsOwnArgumentAndReadsItBackByName)
{
    const QStringList order = recordOrder();
    ResultRecord saved = record();
    // The blanks at both ends, the apostrophe and the backtick must come through unchanged, so a
    // record that trimmed or replaced quotes would fail. The name inside the value makes each one
    // distinct, and two swapped arguments show up at once.
    for (const QString& name : order)
        saved.setValue(name, QStringLiteral(" %1 'x` ").arg(name));
    // The loop has also put its pattern text into the key and the date, so both are set again
    // after it; done earlier, they would be overwritten.
    saved.setValue(QStringLiteral("RequestNum"), QStringLiteral("R1"));
    saved.setDateValue(QStringLiteral("ResultDate"), QDateTime(daysAgo(2), QTime(14, 25)));
    ProcedureSpy spy(QStringLiteral("Cardio..sp_HrtExamArterialLower"));
    saved.save(*connection());
    // Stops the test here when nothing was called, because first() may not be used on an empty
    // list.
    ASSERT_EQ(spy.calls.size(), 1);
    const QVariantList args = spy.calls.first();
    ASSERT_EQ(args.size(), 158);
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[1]), QDateTime(daysAgo(2), QTime(14, 25))) << "the time of day goes with the date";
    // Starts at 2 because the key and the date were checked above. The message counts from 1: a
    // mismatch at index 33, RWave1, is reported as argument 34.
    for (int i = 2; i < order.size(); ++i)
        EXPECT_EQ(args[i].toString(), QStringLiteral(" %1 'x` ").arg(order[i])) << "argument " << i + 1;

    ResultRecord found = record();
    // The padded request number must find the row saved as plain R1, so the search has to trim its
    // key although the record leaves the other values untrimmed.
    ASSERT_TRUE(found.search(*connection(), QStringLiteral("  R1 ")));
    for (int i = 2; i < order.size(); ++i)
        EXPECT_EQ(found.value(order[i]), QStringLiteral(" %1 'x` ").arg(order[i]));
    // Saved with 14:25 and read back as midnight: the time reaches the procedure but is dropped on
    // the way back into the record.
    EXPECT_EQ(found.dateValue(QStringLiteral("ResultDate")), QDateTime(daysAgo(2), QTime(0, 0))) << "the date alone";
    // Names one value outright, at index 108 + 24 = 132, so the check does not rest on
    // recordOrder() alone.
    EXPECT_EQ(found.value(QStringLiteral("Stenosis25")), " Stenosis25 'x` ");
}

TEST_F(ArterialLowerTest, ASearchWithoutARowEmptiesTheValuesKeepsTheKeyAndDatesNow)
{
    // The record is filled first, so the test shows that values held from an earlier request do
    // not survive a search that finds nothing.
    ResultRecord held = record();
    held.setValue(QStringLiteral("RequestNum"), QStringLiteral("EARLIER"));
    held.setValue(QStringLiteral("RWave3"), QStringLiteral("biphasic"));
    // One second is taken off so that a date stored without its milliseconds still counts as not
    // earlier than this moment.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_FALSE(held.search(*connection(), QStringLiteral("R1")));
    EXPECT_EQ(held.value(QStringLiteral("RWave3")), "");
    EXPECT_GE(held.dateValue(QStringLiteral("ResultDate")), before);
}

// A row the program never wrote: null values read as empty text, a null or undated result
// date as today, never a failure.
TEST_F(ArterialLowerTest, NullValuesAndAnUndatedResultReadWithoutFailing)
{
    // Names two columns only, so the velocity read below has no value of its own in the row.
    run("INSERT INTO Cardio..tbHrt_ExamArterialLower (RequestNum, FileNum) VALUES ('R1', 'F9')");
    ResultRecord found = record();
    ASSERT_TRUE(found.search(*connection(), QStringLiteral("R1")));
    EXPECT_EQ(found.value(QStringLiteral("FileNum")), "F9");
    EXPECT_EQ(found.value(QStringLiteral("LVelocity7")), "");
    EXPECT_EQ(found.dateValue(QStringLiteral("ResultDate")).date(), QDate::currentDate());

    // The result-log row is dated five days back while the exam row has no date. The form below
    // must show today, which tells the two sources apart: the log's date does not fill in for the
    // exam's.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, ItemID, DoctorID, CardioId, FormType, ResultDate) "
        "VALUES ('R1', 'H1', 'EX1', 'D1', 'D2', 'D', ?)", {QDateTime(daysAgo(5), QTime(0, 0))});
    auto form = open(QStringLiteral("frmArterialLower_Ver2"), true);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->text(), "F9");
    // Row 7, column 3 is the cell of LVelocity7, the same value the record gave as empty text
    // above.
    EXPECT_EQ(grid(form.get(), "gdDetails")->TextMatrix(7, 3), "");
    EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate());
}

TEST_F(ArterialLowerTest, TheSegmentGridShowsItsHeadingsAndCaptionsAndOpensOnlyOnValueCells)
{
    auto form = open(QStringLiteral("frmArterialLower_Ver2"), false);
    ctlFlexGrid* cells = grid(form.get(), "gdDetails");
    ASSERT_TRUE(cells);
    // One heading row and 25 segments; the seven columns are the caption and six values, which
    // makes 150 value cells.
    EXPECT_EQ(cells->Rows(), 26);
    EXPECT_EQ(cells->Cols(), 7);
    const QStringList headings{"", "RIGHT VELOCITY", "RIGHT WAVEFORM", "LEFT VELOCITY", "LEFT WAVEFORM", "RIGHT Deg. of Stenosis",
                               "LEFT Deg. of Stenosis"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(cells->TextMatrix(0, c), headings[c]);
    struct Caption {
        int row;
        QString text;
    };
    // The comparison is exact, so the five leading blanks that indent a sub-segment are part of
    // its caption.
    for (const Caption& c : {Caption{1, "Distal External Iliac"}, Caption{5, "     Proximal"}, Caption{12, "Tibio-peroneal Trunk"},
                             Caption{21, "Anterior Tibial Origin"}, Caption{24, "     Distal"}, Caption{25, "Dorsalis Pedis"}})
        EXPECT_EQ(cells->TextMatrix(c.row, 0), c.text);
    // An assertion rather than an expectation, so one wrong cell ends the test instead of filling
    // the output with up to 150 messages.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 6; ++c)
            ASSERT_EQ(cells->TextMatrix(r, c), "") << r << "," << c;
    // A widget counts as visible only while its parents are shown. With another page in front, the
    // entry box would be invisible for column 0 and column 2 alike, and the first check below
    // would pass for the wrong reason.
    form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    cells->setRow(3);
    cells->setCol(0);
    EXPECT_FALSE(cells->entry()->isVisible()) << "the caption column takes no typing";
    cells->setCol(2);
    EXPECT_TRUE(cells->entry()->isVisible());
}

// The segment properties stand at their own grid cells: Stenosis25 is the right leg's
// dorsalis pedis, Stenosis26 the left leg's distal external iliac.
TEST_F(ArterialLowerTest, EachSegmentValueOfTheRowShowsInItsCell)
{
    struct Case {
        QString column;
        int row, col;
    };
    // Columns 1 to 4 carry the number of the segment in their names. Stenosis runs on across two
    // columns: numbers up to 25 sit in column 5 at their own row, later ones in column 6 at the
    // number less 25, so Stenosis50 is row 25. The cases take both ends of the second half, where
    // an offset wrong by one would show.
    const QList<Case> cases{
        {.column = "RVelocity1", .row = 1, .col = 1},
        {.column = "RWave25", .row = 25, .col = 2},
        {.column = "LVelocity13", .row = 13, .col = 3},
        {.column = "LWave4", .row = 4, .col = 4},
        {.column = "Stenosis25", .row = 25, .col = 5},
        {.column = "Stenosis26", .row = 1, .col = 6},
        {.column = "Stenosis50", .row = 25, .col = 6},
    };
    for (const Case& c : cases) {
        // The earlier case used the same request, so its row goes first and the new form finds a
        // single filled column.
        run("DELETE FROM Cardio..tbHrt_ExamArterialLower");
        // The column name is put into the statement as text because a bound parameter can stand
        // for a value but not for a name.
        run(QStringLiteral("INSERT INTO Cardio..tbHrt_ExamArterialLower (RequestNum, ResultDate, %1) VALUES ('R1', ?, 'HERE')").arg(c.column),
            {QDateTime(daysAgo(1), QTime(0, 0))});
        auto form = open(QStringLiteral("frmArterialLower_Ver2"), false);
        ctlFlexGrid* cells = grid(form.get(), "gdDetails");
        // Checks all 150 cells, not just the expected one, so a value shown twice or in a
        // neighbouring cell fails too.
        for (int r = 1; r <= 25; ++r)
            for (int col = 1; col <= 6; ++col)
                ASSERT_EQ(cells->TextMatrix(r, col), r == c.row && col == c.col ? "HERE" : "") << c.column.toStdString() << " at " << r << "," << col;
        // segmentColumn() takes the column first and the row second, the reverse of TextMatrix();
        // swapping them would ask for another cell.
        EXPECT_EQ(segmentColumn(c.col, c.row), c.column);
    }
}

// A new result keeps the day's date even when an earlier exam row of the request has another.
TEST_F(ArterialLowerTest, ANewResultShowsTheEarlierExamRowWithTheDaysDate)
{
    run("INSERT INTO Cardio..tbHrt_ExamArterialLower (RequestNum, ResultDate, Height, Arterial) VALUES ('R1', ?, '170', '0|1|')",
        {QDateTime(daysAgo(20), QTime(0, 0))});
    // Opened as a new result, the form still fills height and check list from the stored row; the
    // date alone is not taken over.
    auto form = open(QStringLiteral("frmArterialLower_Ver2"), false);
    EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate());
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtHeight"))->text(), "170");
    // In '0|1|' the second part is the ticked one, and boxes count from 0, so it is box 1.
    EXPECT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("chkCarotid(1)"))->isChecked());
}

// The check list's text: one "0" or "1" and a bar per box, read back part by part; a short
// or empty text leaves the boxes it lacks clear.
TEST_F(ArterialLowerTest, TheCheckListTextTicksTheBoxesOfItsPartsAndIsSavedWhole)
{
    const QString none = QStringLiteral("0|").repeated(19);
    struct Case {
        QString stored;
        QList<int> ticked;
        QString saved;
    };
    // Whatever the length of the stored text, the saved one has 19 parts: "0|1|" ticks box 1 and
    // is saved with 17 more "0|" behind it, and an empty text is saved as 19 zeros.
    const QList<Case> cases{{"1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|", {0, 18}, "1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|"},
                            {"", {}, none},
                            {"0|1|", {1}, "0|1|" + QStringLiteral("0|").repeated(17)},
                            {"1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
                             QStringLiteral("1|").repeated(19)}};
    for (const Case& c : cases) {
        run("DELETE FROM Cardio..tbHrt_ExamArterialLower");
        run("INSERT INTO Cardio..tbHrt_ExamArterialLower (RequestNum, ResultDate, Arterial) VALUES ('R1', ?, ?)",
            {QDateTime(daysAgo(1), QTime(0, 0)), c.stored});
        auto form = open(QStringLiteral("frmArterialLower_Ver2"), false);
        for (int i = 0; i < 19; ++i)
            EXPECT_EQ(form->findChild<QCheckBox*>(QStringLiteral("chkCarotid(%1)").arg(i))->isChecked(), c.ticked.contains(i))
                << c.stored.toStdString() << " box " << i;
        // A save without a reader is refused, and the spy would then see no call.
        form->txtReaderId->setText(QStringLiteral("D2"));
        ProcedureSpy spy(QStringLiteral("Cardio..sp_HrtExamArterialLower"));
        form->cmdSave_Click();
        ASSERT_EQ(spy.calls.size(), 1);
        // The form sends more arguments to this procedure than the 158 of the record's own save;
        // its check list stands at index 160, behind all of those.
        EXPECT_EQ(spy.calls.first()[160].toString(), c.saved) << c.stored.toStdString();
    }
}

// The report prints the shape its row was saved in, whichever cells were left empty: a
// result whose first velocity is empty still prints every value it has.
TEST_F(ArterialLowerTest, AResultWithAnEmptyFirstVelocityPrintsWhole)
{
    auto form = open(QStringLiteral("frmArterialLower_Ver2"), false);
    ctlFlexGrid* cells = grid(form.get(), "gdDetails");
    // Row 1, column 1 stays empty, while the second velocity and the very last cell are filled, so
    // a report that judged the row by its first velocity would lose both.
    cells->setTextMatrix(2, 1, QStringLiteral("V2"));
    cells->setTextMatrix(25, 6, QStringLiteral("S50"));
    form->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->setText(QStringLiteral("F77"));
    form->txtReaderId->setText(QStringLiteral("D2"));
    ViewerRecorder viewers;
    form->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    // Rows are joined by line breaks, so a text found below lies within one printed row; "Common
    // Femoral | V2" therefore proves that the value stands beside its own caption.
    const QString text = viewers.shown()[0].rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("ARTERIAL DUPLEX SCAN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("F77"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Common Femoral | V2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("S50"))) << text.toStdString();
}

TEST_F(ArterialLowerTest, SaveAndPrintWithoutAReaderAskForOneAndWriteNothing)
{
    for (const QString& button : {QStringLiteral("cmdSave"), QStringLiteral("cmdPrint")}) {
        auto form = open(QStringLiteral("frmArterialLower_Ver2"), false);
        prompts.clear();
        ViewerRecorder viewers;
        // Has to be arranged before the click, because the click returns only after the whole
        // attempt, with any list it opens, is over.
        cancelNextList();
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
        // Compares the whole list of prompts, so a second message after the first would fail as
        // well.
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please fill up the entry for the Cardiologist.")}) << button.toStdString();
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(viewers.shown().isEmpty());
        // The cursor waits in the reader's box, where the missing entry is to be typed.
        EXPECT_EQ(form->focusWidget(), form->txtReaderId);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamArterialLower"), 0);
    }
}

TEST_F(ArterialLowerTest, TheCloseDiscardsAtOnceWithoutAQuestion)
{
    auto form = open(QStringLiteral("frmArterialLower_Ver2"), false);
    // An unsaved change is what would give a close reason to ask; without it the test would show
    // nothing.
    form->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->setText(QStringLiteral("F1"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamArterialLower"), 0);
}

TEST_F(ArterialLowerTest, TheCodedConclusionIsAppendedDirectlyAndACancelledPickChangesNothing)
{
    // The stored text has character 236 and a line feed in the middle of the word. Both must be
    // gone when it reaches the conclusion, which reads PATENT in one piece.
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'OPEN', ?)",
        {QStringLiteral("PAT") + QChar(236) + QChar(10) + QStringLiteral("ENT")});
    auto form = open(QStringLiteral("frmArterialLower_Ver2"), false);
    auto* conclusion = form->findChild<QTextEdit*>(QStringLiteral("txtConclusion"));
    conclusion->setPlainText(QStringLiteral("Both legs:"));
    cancelNextList();
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdCoded")), Qt::LeftButton);
    // The text already typed must survive a pick that was cancelled, not be cleared or added to.
    EXPECT_EQ(conclusion->toPlainText(), "Both legs:");
    pickWithFilter(QStringLiteral("OPEN"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdCoded")), Qt::LeftButton);
    // The pick goes straight behind the existing text, with no blank or line break between them.
    EXPECT_EQ(conclusion->toPlainText(), "Both legs:PATENT");
}

} // namespace
