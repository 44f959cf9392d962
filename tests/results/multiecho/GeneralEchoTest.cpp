// The general echo result: the study data and both pages saved, reopened and printed per
// reader layout; the page and report chosen by the reader's code; its pages; its mends.
#include "MultiEchoTestSupport.h"
#include "platform/database/RecordSet.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/multiecho/GeneralEcho.h"
#include "results/multiecho/frmEchoCardio.h"
#include "shared/Globals.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::multiecho;
using cardio::test::ProcedureSpy;
using cardio::test::numbered;
using cardio::ui::Answer;

namespace {

// Used by the fixture's open for all tests here; the window names frmEcho and frmEcho_Cardio in
// the cases belong to its pages, not to this form.
const QString kForm = QStringLiteral("frmEchoCardio");

// The page fields by page, in the order of the echo procedure's arguments 7 to 113.
QStringList measurementColumns()
{
    return numbered("Result", 1, 35) + numbered("Max", 1, 5) + numbered("Peak", 1, 5) + numbered("Mean", 1, 5) + numbered("VTI", 1, 5)
           + numbered("Regurg", 1, 15) + numbered("Norm", 1, 8);
}

// Value8, Value9, NV4 and NV5 do not exist, so the numbers have gaps: 7 + 18 + 4 gives 29 columns.
// They fill arguments 85 to 113, which puts Value1 at index 84.
QStringList valueColumns() { return numbered("Value", 1, 7) + numbered("Value", 10, 27) + QStringList{"NV1", "NV2", "NV3", "NV6"}; }

// The echo procedure's 119 arguments, by the column each fills.
QStringList echoArguments()
{
    return QStringList{"requestnum", "studno", "cfileno", "Height", "Weight", "DateDone"} + measurementColumns() + valueColumns()
           + QStringList{"PatientName", "Doctor", "DoctorID", "Reader", "ReaderID", "Interpretation"};
}

// The page box of a column: Result n is txtMeasurement(n - 1), any other Stem n is txtStem(n - 1).
QString boxOf(const QString& column)
{
    // The letters take everything before the first digit, so "Value10" splits into "Value" and 10
    // and becomes txtValue(9), and "Result35" becomes txtMeasurement(34). A name without a number
    // does not match and would give "txt(-1)", so pass only real columns.
    static const QRegularExpression split(QStringLiteral("^(\\D+)(\\d+)$"));
    const QRegularExpressionMatch m = split.match(column);
    const QString stem = m.captured(1) == QLatin1String("Result") ? QStringLiteral("Measurement") : m.captured(1);
    return QStringLiteral("txt%1(%2)").arg(stem).arg(m.captured(2).toInt() - 1);
}

// The value a column gets when its page is filled by fillPage.
QString pageValue(const QString& column) { return test::valueOf(boxOf(column)); }

// Adds the three readers whose codes have a page layout, and works on request R2 unless a test
// names another.
class GeneralEchoTest : public test::MultiEchoTest {
protected:
    void SetUp() override
    {
        MultiEchoTest::SetUp();
        // The code serves as the first name too, so each reader's full name is distinct: Q613
        // becomes "READER,Q613 M".
        for (const char* code : {"Q472", "Q89", "Q613"})
            run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, 'READER', ?, 'M')",
                {QString::fromLatin1(code), QString::fromLatin1(code)});
    }
    void TearDown() override
    {
        // Cleared because a test below sets this global, and it would otherwise last into the
        // following tests.
        gblVerifiedBy.clear();
        MultiEchoTest::TearDown();
    }

    std::unique_ptr<frmEchoCardio> open(bool showRecord, const QString& request = QStringLiteral("R2"))
    {
        return MultiEchoTest::open<frmEchoCardio>(kForm, showRecord, request);
    }
    // The column's name is put into the statement as text, since a placeholder can stand only for
    // a value; the request number is bound. A NULL column reads as an empty text.
    QString echoText(const QString& column, const QString& request = QStringLiteral("R2"))
    {
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbHrtAddEcho WHERE requestnum = ?").arg(column), {request});
    }
    // Adds the rows of both tables a save writes. Counts can't be negative, so 0 means that
    // neither table has a row.
    int written()
    {
        return count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook") + count("SELECT COUNT(*) FROM Cardio..tbHrtAddEcho");
    }
};

// ---------------------------------------------------------------- round trip per layout

struct LayoutCase {
    const char* name;
    QString reader;
    QString page;            // the page's window
    QStringList typed;       // the fields of that page; the other page's stay empty
    QString heading;         // a caption of the report printed
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class GeneralRoundTripTest : public GeneralEchoTest, public ::testing::WithParamInterface<LayoutCase> {};

// Follows one result through typing, saving, reopening and printing, and checks it at each stop,
// so a failure shows between which two stops a value was lost.
TEST_P(GeneralRoundTripTest, EveryValueOfTheLayoutIsSavedReopenedIdenticalAndPrinted)
{
    const LayoutCase& c = GetParam();
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtDoctorId->text(), "D1");
    EXPECT_EQ(form->txtDoctor->text(), "CRUZ, JUAN P");
    // The boxes belong to this first form, and their names are used again after the second one
    // opens. The first form must therefore stay alive to the end, although saving hides it.
    const QList<std::pair<QLineEdit*, QString>> study{
        {form->txtStudNo, "ST'9"}, {form->txtCfileNo, "FILE-4"}, {form->txtHeight, "170 cm"}, {form->txtWeight, "68 kg"}};
    for (const auto& [box, typed] : study)
        QTest::keyClicks(box, typed);
    QTest::keyClicks(form->txtRemark, QStringLiteral("Patient's heart"));
    // Typed in lower case; the id box must get the stored code, as the layout lookup compares
    // codes exactly.
    enterName(form->txtReader, c.reader.toLower());
    ASSERT_EQ(form->txtReaderId->text(), c.reader);
    EXPECT_EQ(form->txtReader->text(), "READER," + c.reader + " M");
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    QString opened;
    // Fills the page by hand instead of through fillPage, because the window's name is wanted too.
    // It is kept in a variable and compared only after openPage has returned.
    test::onNextModal([&](QWidget* page) {
        opened = page->objectName();
        for (QWidget* box : test::entryBoxes(page))
            test::setBoxText(box, test::valueOf(box->objectName()));
        static_cast<QDialog*>(page)->accept();
    });
    form->openPage(QStringLiteral("cmdNext"));
    EXPECT_EQ(opened, c.page);
    // The value expected in a column: the box's own value if the reader's page has it, otherwise
    // an empty text. Used for the saved arguments and again for the reopened form.
    const auto expected = [&c](const QString& column) { return c.typed.contains(column) ? pageValue(column) : QString(); };

    // A verifier left by another form is never sent.
    gblVerifiedBy = QStringLiteral("V9");
    ProcedureSpy echo(QStringLiteral("Cardio..sp_hrtaddecho"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList entry = log.calls[0];
    ASSERT_EQ(entry.size(), 16);
    // The empty texts at 5, 6 and 8 only keep the positions right. The loop leaves these three
    // out: index 6 is the result date, compared by day below, and 5 and 8 are not compared.
    const QStringList logged{"0", "H1", "A1", "R2", "2", "", "", "I", "", "D1", "D", c.reader, "", "", "", ""};
    for (int i : {0, 1, 2, 3, 4, 7, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ(entry[i].toString(), logged[i]) << "result log argument " << i + 1;
    EXPECT_EQ(db::parseDateTime(entry[6]).date(), QDate::currentDate().addDays(-1));
    ASSERT_EQ(echo.calls.size(), 1);
    const QVariantList args = echo.calls[0];
    const QStringList positions = echoArguments();
    ASSERT_EQ(args.size(), 119);
    // The last of the six is DateDone, which is empty for a new result; the result date goes to
    // the result log instead.
    const QStringList head{"R2", "ST'9", "FILE-4", "170 cm", "68 kg", ""};
    for (int i = 0; i < head.size(); ++i)
        EXPECT_EQ(args[i].toString(), head[i]) << "argument " << i + 1;
    // Indexes 6 to 112 are the 107 page columns. For Q613 the last 29 of them must be empty, for
    // the other two readers the first 78.
    for (int i = 6; i < 113; ++i)
        EXPECT_EQ(args[i].toString(), expected(positions[i])) << "argument " << i + 1 << " " << positions[i].toStdString();
    // The six closing arguments, from index 113: patient, doctor and reader by name, the last two
    // with their codes, then the interpretation with its apostrophe stored as a backquote.
    const QStringList tail{"SANTOS, MARIA REYES", "CRUZ, JUAN P", "D1", "READER," + c.reader + " M", c.reader, "Patient`s heart"};
    for (int i = 0; i < tail.size(); ++i)
        EXPECT_EQ(args[113 + i].toString(), tail[i]) << "argument " << 114 + i;
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "W");

    // From here on the values can only come from the database, as this is a new form.
    auto reopened = open(true);
    for (const auto& [box, typed] : study)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(box->objectName())->text(), typed) << box->objectName().toStdString();
    // This form turns the backquote back into an apostrophe when it loads, so the user sees the
    // text as typed.
    EXPECT_EQ(reopened->txtRemark->toPlainText(), "Patient's heart");
    EXPECT_EQ(reopened->txtReaderId->text(), c.reader);
    EXPECT_EQ(reopened->txtReader->text(), "READER," + c.reader + " M");
    EXPECT_EQ(reopened->txtDoctor->text(), "CRUZ, JUAN P");
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));
    // Runs over the columns of both pages, so a value that slipped into the page not shown for
    // this reader is found too.
    for (const QString& column : measurementColumns() + valueColumns())
        EXPECT_EQ(reopened->pageValues().value(column), expected(column)) << column.toStdString();
    // The page opens again on the saved values.
    test::onNextModal([&](QWidget* page) {
        // The number of boxes must equal the number of columns, 78 or 29. Otherwise a box without
        // a column would pass unnoticed.
        EXPECT_EQ(test::entryBoxes(page).size(), c.typed.size());
        for (QWidget* box : test::entryBoxes(page))
            EXPECT_EQ(test::boxText(box), test::valueOf(box->objectName())) << box->objectName().toStdString();
        static_cast<QDialog*>(page)->reject();
    });
    reopened->openPage(QStringLiteral("cmdNext"));

    test::ViewerRecorder viewers;
    // The second save is of a stored result, so the log gets "1" where the first save sent "0",
    // and the request stays at "W".
    reopened->cmdSavePrint->click();
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "W");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown()[0].caption, "Echocardiography");
    const QString shown = viewers.shown()[0].rows.join(QLatin1Char('\n'));
    // Only this reader's columns are looked for, since the rest were saved empty.
    for (const QString& column : c.typed)
        EXPECT_TRUE(shown.contains(pageValue(column))) << column.toStdString() << "\n" << shown.toStdString();
    for (const char* value : {"DEMO HEART CENTER", "SANTOS", "ST'9", "FILE-4", "170 cm", "68 kg", "Patient's heart", "CRUZ, JUAN P"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(value))) << value;
    // The caption tells the two reports apart, which the values alone would not do.
    EXPECT_TRUE(shown.contains(c.heading)) << shown.toStdString();
}

// Q472 and Q89 share one page and one report. Both are run all the same, because each code is
// matched on its own.
INSTANTIATE_TEST_SUITE_P(
    Readers, GeneralRoundTripTest,
    ::testing::Values(LayoutCase{"MeasurementQ613", "Q613", "frmEcho_Cardio", measurementColumns(), "COLOR FLOW DOPPLER STUDY"},
                      LayoutCase{"ValuesQ472", "Q472", "frmEcho", valueColumns(), "N.V. (cm)"},
                      LayoutCase{"ValuesQ89", "Q89", "frmEcho", valueColumns(), "N.V. (cm)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the reader's code

// Compared whole and exactly, the reader's code chooses the page of "&Next Form" and the
// report of "Save and &Print"; any other code gets a message and no page.
struct ReaderCase {
    const char* name;
    QString reader;
    QString page;      // the page's window; empty: none opens
    QString report;    // empty: no report
    QString message;   // shown instead of a page
};

void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

class GeneralReaderTest : public GeneralEchoTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(GeneralReaderTest, TheReaderCodeChoosesPageAndReport)
{
    const ReaderCase& c = GetParam();
    // The lookup gives null for a code without a layout, which is read here as an empty report
    // name.
    const general::ReaderLayout* layout = general::readerLayout(c.reader);
    EXPECT_EQ(layout ? layout->report : QString(), c.report);

    auto form = open(false);
    // Written straight into the id box, past the name lookup, because the lookup would never give
    // codes such as "Q613 " or "q613".
    form->txtReaderId->setText(c.reader);
    EXPECT_EQ(pageOpened(form.get(), QStringLiteral("cmdNext")), c.page);
    // For a code that opens a page the message is empty, and the check then asks that no empty
    // message was shown.
    EXPECT_EQ(prompts.wasAsked(c.message), !c.message.isEmpty());
    // Looks at the last prompt only where one is expected. For the other cases the list may be
    // empty, and last() needs at least one entry.
    if (!c.message.isEmpty())
        EXPECT_EQ(prompts.asked().last().caption, "Message");
    // Merely opening a page must not put anything into the form's values, whichever page it was.
    for (auto it = form->pageValues().cbegin(); it != form->pageValues().cend(); ++it)
        EXPECT_EQ(it.value(), "") << it.key().toStdString();
}

// The near misses each guard against one loose comparison: ignoring case, trimming blanks at
// either end, and matching only the beginning, as "Q4720" would with "Q472".
INSTANTIATE_TEST_SUITE_P(
    Codes, GeneralReaderTest,
    ::testing::Values(ReaderCase{"Q472", "Q472", "frmEcho", "echo2_rep.rpt", ""},
                      ReaderCase{"Q89", "Q89", "frmEcho", "echo2_rep.rpt", ""},
                      ReaderCase{"Q613", "Q613", "frmEcho_Cardio", "echo_rep.rpt", ""},
                      ReaderCase{"Empty", "", "", "", "Please insert a Reader."},
                      ReaderCase{"LowerCase", "q613", "", "", "Incorrect Reader."},
                      ReaderCase{"TrailingBlank", "Q613 ", "", "", "Incorrect Reader."},
                      ReaderCase{"LeadingBlank", " Q89", "", "", "Incorrect Reader."},
                      ReaderCase{"LongerCode", "Q4720", "", "", "Incorrect Reader."},
                      ReaderCase{"OtherReader", "Q75", "", "", "Incorrect Reader."}),
    [](const auto& info) { return std::string(info.param.name); });

// "Save and &Print" for a reader without a report does nothing at all.
TEST_F(GeneralEchoTest, SaveAndPrintWithoutAReaderReportDoesNothing)
{
    // No reader, a known code in the wrong case, and a doctor on file who has no layout. Being a
    // real doctor is thus not enough.
    for (const QString& reader : {QString(), QStringLiteral("q613"), QStringLiteral("D2")}) {
        auto form = open(false);
        form->txtReaderId->setText(reader);
        test::ViewerRecorder viewers;
        form->cmdSavePrint->click();
        EXPECT_TRUE(prompts.asked().isEmpty()) << reader.toStdString();
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(viewers.shown().isEmpty());
        EXPECT_EQ(written(), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
    }
}

// ---------------------------------------------------------------- pages

// A page closed without OK hands nothing back, also after an earlier OK; a visit of one
// page leaves the other's values as they were.
struct CancelCase {
    const char* name;
    QString reader;
    QStringList fields;
    QString otherReader;
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class GeneralPageCancelTest : public GeneralEchoTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(GeneralPageCancelTest, ACancelledPageChangesNothing)
{
    const CancelCase& c = GetParam();
    auto form = open(false);
    form->txtReaderId->setText(c.otherReader);
    // Filled with a text of its own, so these values can't be mistaken for those of the page under
    // test.
    fillPage(form.get(), QStringLiteral("cmdNext"), true, QStringLiteral("other"));
    const results::PageValues other = form->pageValues();
    form->txtReaderId->setText(c.reader);
    // The cancelled visit returns the number of boxes it filled. The size check makes sure that
    // the right page opened and was really typed into before it was dropped.
    EXPECT_EQ(fillPage(form.get(), QStringLiteral("cmdNext"), false, QStringLiteral("typed")).size(), c.fields.size());
    EXPECT_EQ(form->pageValues(), other);
    // The same page, now confirmed: its own fields must change, while those of the other page keep
    // the text "other".
    fillPage(form.get(), QStringLiteral("cmdNext"), true);
    for (const QString& field : c.fields)
        EXPECT_EQ(form->pageValues().value(field), pageValue(field)) << field.toStdString();
    for (auto it = other.cbegin(); it != other.cend(); ++it)
        if (!c.fields.contains(it.key()))
            EXPECT_EQ(form->pageValues().value(it.key()), it.value()) << it.key().toStdString();
    const results::PageValues confirmed = form->pageValues();
    // Cancelling once more after an OK must fall back to the confirmed values, not to empty ones
    // or to "dropped".
    fillPage(form.get(), QStringLiteral("cmdNext"), false, QStringLiteral("dropped"));
    EXPECT_EQ(form->pageValues(), confirmed);
}

INSTANTIATE_TEST_SUITE_P(Pages, GeneralPageCancelTest,
                         ::testing::Values(CancelCase{"Measurement", "Q613", measurementColumns(), "Q472"},
                                           CancelCase{"Values", "Q89", valueColumns(), "Q613"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter walks each page's boxes in its focus order and presses OK when it has the focus;
// a box takes five typed characters (the first two Vmax boxes twenty), while a longer saved
// value is shown and handed back whole.
struct WalkCase {
    const char* name;
    QString reader;
    QList<std::pair<QString, QString>> steps;   // Enter in the first moves to the second
    QList<std::pair<QString, int>> limits;      // a box and the characters it takes
    QList<std::pair<QString, QString>> handedBack;   // a column and what the form holds after OK
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class GeneralPageWalkTest : public GeneralEchoTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(GeneralPageWalkTest, EnterWalksTheBoxesAndTypingIsLimited)
{
    const WalkCase& c = GetParam();
    // A stored result needs both rows, the log entry and the echo row, before the form is opened
    // on it. The reader's code in the echo row decides which page the button opens.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, PatientType, DoctorID) VALUES ('R2', 'H1', 'A1', '2', 'I', 'D1')");
    // Both values have nine characters, more than the five a box takes when typing. One is on the
    // page under test, the other belongs to the page that is not opened.
    run("INSERT INTO Cardio..tbHrtAddEcho (requestnum, ReaderID, Result2, Value2) VALUES ('R2', ?, '123456789', '987654321')", {c.reader});
    auto form = open(true);
    ASSERT_EQ(form->txtReaderId->text(), c.reader);
    test::onNextModal([&](QWidget* page) {
        page->activateWindow();
        QApplication::setActiveWindow(page);
        EXPECT_EQ(QApplication::focusWidget(), test::entryBoxes(page).first());
        test::expectEnterWalk(page, c.steps);
        for (const auto& [name, limit] : c.limits) {
            auto* box = test::child<QLineEdit>(page, name);
            // Emptied first so that the count starts at zero. Of the 26 letters a limit of 5
            // leaves "abcde", and a limit of 20 leaves the letters up to "t".
            box->clear();
            QTest::keyClicks(box, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
            EXPECT_EQ(box->text(), QStringLiteral("abcdefghijklmnopqrstuvwxyz").left(limit)) << name.toStdString();
        }
        // Enter on the focused OK closes the page and hands its boxes back.
        auto* ok = test::child<QPushButton>(page, QStringLiteral("cmdOK"));
        // The focus is set by hand, since the walk above tries single steps and need not end on
        // this button.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        EXPECT_FALSE(page->isVisible());
    });
    form->openPage(QStringLiteral("cmdNext"));
    // A plain QLineEdit length limit also cuts text set by the program, and would turn the loaded
    // 123456789 into 12345. Getting it back whole shows that the limit applies to typing alone.
    for (const auto& [column, value] : c.handedBack)
        EXPECT_EQ(form->pageValues().value(column), value) << column.toStdString();
}

// The walk does not follow the numbers. On the measurement page box 12 leads to 19, box 31 to OK,
// and txtNorm(7) back to the first box. On the values page txtValue(6) leads to txtValue(9), as
// the two between do not exist, and txtNV(5) comes between txtValue(17) and txtValue(18).
INSTANTIATE_TEST_SUITE_P(
    Pages, GeneralPageWalkTest,
    ::testing::Values(WalkCase{.name = "Measurement",
                               .reader = "Q613",
                               .steps = {{"txtMeasurement(11)", "txtMeasurement(12)"},
                                         {"txtMeasurement(12)", "txtMeasurement(19)"},
                                         {"txtMeasurement(31)", "cmdOK"},
                                         {"txtMeasurement(18)", "txtMeasurement(32)"},
                                         {"txtMeasurement(34)", "txtMax(0)"},
                                         {"txtMax(4)", "txtPeak(0)"},
                                         {"txtVTI(4)", "txtRegurg(0)"},
                                         {"txtRegurg(14)", "txtNorm(0)"},
                                         {"txtNorm(7)", "txtMeasurement(0)"}},
                               .limits = {{"txtMeasurement(0)", 5},
                                          {"txtMax(0)", 20},
                                          {"txtMax(1)", 20},
                                          {"txtMax(2)", 5},
                                          {"txtNorm(7)", 5}},
                               .handedBack = {{"Result1", "abcde"},
                                              {"Max1", "abcdefghijklmnopqrst"},
                                              {"Max3", "abcde"},
                                              {"Norm8", "abcde"},
                                              {"Result2", "123456789"},
                                              {"Value2", "987654321"}}},
                      WalkCase{.name = "Values",
                               .reader = "Q472",
                               .steps = {{"txtNV(2)", "txtValue(0)"},
                                         {"txtValue(6)", "txtValue(9)"},
                                         {"txtValue(17)", "txtNV(5)"},
                                         {"txtNV(5)", "txtValue(18)"},
                                         {"txtValue(26)", "cmdOK"}},
                               .limits = {{"txtValue(0)", 5}, {"txtNV(5)", 5}},
                               .handedBack = {{"Value1", "abcde"}, {"NV6", "abcde"}, {"Value2", "987654321"}, {"Result2", "123456789"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// "List Interpretations" appends the picked text to the interpretation, without a separator
// and without its 236-and-line-feed pairs; a closed list changes nothing.
TEST_F(GeneralEchoTest, CodedInterpretationsAreAppendedToTheInterpretation)
{
    // The stored text has both kinds of break: the character 236 followed by a line feed, which
    // has to go, and a lone line feed, which has to stay.
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', ?)",
        {QStringLiteral("NORMAL LV.") + QChar(236) + QChar(10) + QStringLiteral("GOOD\nEF.")});
    auto form = open(false);
    EXPECT_EQ(form->cmdList->text(), "List Interpretations");
    QTest::keyClicks(form->txtRemark, QStringLiteral("typed. "));
    // The choice is set up before the click, because the list is modal and the click returns only
    // after it is closed.
    test::pickWithFilter(QStringLiteral("NORMAL"));
    form->cmdList->click();
    // The pair vanishes without a replacement, so "LV." and "GOOD" touch, while the break before
    // "EF." remains. The blank after "typed." is the user's own, not a separator added by the
    // form.
    EXPECT_EQ(form->txtRemark->toPlainText(), "typed. NORMAL LV.GOOD\nEF.");
    test::cancelNextList();
    form->cmdList->click();
    EXPECT_EQ(form->txtRemark->toPlainText(), "typed. NORMAL LV.GOOD\nEF.");
}

// ---------------------------------------------------------------- mends

// A save that fails at the echo row leaves nothing written and the form open.
TEST_F(GeneralEchoTest, AFailingEchoRowLeavesNothingWritten)
{
    auto form = open(false);
    // A reader with a report is needed: without one, "Save and Print" returns before it saves, and
    // the test would pass without ever reaching the failing procedure.
    enterName(form->txtReader, QStringLiteral("Q613"));
    fillPage(form.get(), QStringLiteral("cmdNext"), true);
    // Set up after the page is filled, so it strikes during the save only.
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_hrtaddecho"), 1);
    test::ViewerRecorder viewers;
    form->cmdSavePrint->click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(viewers.shown().isEmpty());
    // Covers the result log as well as the echo row, so a log entry without its echo values would
    // be found.
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
    // The nurse's row is kept under N2, the nurse number of request R2, and must still be pending
    // too.
    EXPECT_EQ(text("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N2'"), "X");
}

// The reader's code goes to the result log as the reader, whether chosen by Enter or by the
// "..." button; the fellow's place stays the fellow's (this form has none).
struct PickCase {
    const char* name;
    std::function<void(test::MultiEchoTest&, frmEchoCardio&)> pick;
    QString reader;
};

void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

class GeneralReaderPickTest : public GeneralEchoTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(GeneralReaderPickTest, TheReaderIsSavedAsTheReader)
{
    const PickCase& c = GetParam();
    auto form = open(false);
    // The fixture is handed over together with the form, because entering a name is one of its
    // helpers.
    c.pick(*this, *form);
    ASSERT_EQ(form->txtReaderId->text(), c.reader);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave->click();
    ASSERT_EQ(log.calls.size(), 1);
    // Index 11 is the reader and index 12 the fellow. The two lie side by side, so a shift by one
    // would file the reader as the fellow; the stored columns are read too.
    EXPECT_EQ(log.calls[0][11].toString(), c.reader);
    EXPECT_EQ(log.calls[0][12].toString(), "");
    EXPECT_EQ(text("SELECT CardioId FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R2'"), c.reader);
    EXPECT_EQ(text("SELECT COALESCE(CardioFellowID, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R2'"), "");
    EXPECT_EQ(echoText(QStringLiteral("ReaderID")), c.reader);
    EXPECT_EQ(echoText(QStringLiteral("Reader")), "READER," + c.reader + " M");
}

// The name is set without pressing Enter, so only the button can carry out the lookup.
void byButton(frmEchoCardio& form, const QString& name)
{
    form.txtReader->setText(name);
    form.cmdReader->click();
}

// The last case chooses twice: the button's Q472 must replace both the code and the name that
// Enter left for Q89.
INSTANTIATE_TEST_SUITE_P(
    Ways, GeneralReaderPickTest,
    ::testing::Values(PickCase{"Enter", [](test::MultiEchoTest& t, frmEchoCardio& f) { t.enterName(f.txtReader, "q89"); }, "Q89"},
                      PickCase{"Button", [](test::MultiEchoTest&, frmEchoCardio& f) { byButton(f, "Q613"); }, "Q613"},
                      PickCase{"EnterThenButton",
                               [](test::MultiEchoTest& t, frmEchoCardio& f) {
                                   t.enterName(f.txtReader, "Q89");
                                   byButton(f, "Q472");
                               },
                               "Q472"}),
    [](const auto& info) { return std::string(info.param.name); });

// Exit and Ignore ask their question; closing then asks "Save Changes?" only when something
// a save writes changed since the load; Yes saves.
struct CloseCase {
    const char* name;
    std::function<void(test::MultiEchoTest&, frmEchoCardio&)> change;
    bool ignore;     // through "&Ignore", else "&Exit"
    Answer answer;   // to "Save Changes?"
    bool asked;
    bool saved;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class GeneralCloseTest : public GeneralEchoTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(GeneralCloseTest, ClosingAsksOnlyAfterAChange)
{
    const CloseCase& c = GetParam();
    auto form = open(false);
    c.change(*this, *form);
    const QString question = c.ignore ? QStringLiteral("Changes will be ignored! Do you wish to ignore?")
                                      : QStringLiteral("Changes will be ignored! Do you wish to exit?");
    QPushButton* button = c.ignore ? form->cmdIgnore : form->cmdExit;
    // The first try is answered with No: the form must stay open, and the second question must not
    // come up yet.
    prompts.answer(Answer::No);
    button->click();
    EXPECT_TRUE(prompts.wasAsked(question));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Save Changes?")));
    // Two answers in the order of the questions: Yes to leaving, then the case's answer to "Save
    // Changes?". Where that question is not expected, the second answer goes unused.
    prompts.answer(Answer::Yes);
    prompts.answer(c.answer);
    button->click();
    EXPECT_EQ(prompts.wasAsked(QStringLiteral("Save Changes?")), c.asked);
    EXPECT_FALSE(form->isVisible());
    // One row in each table after a save and none otherwise, so a half-written result fails in
    // either direction.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtAddEcho"), c.saved ? 1 : 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), c.saved ? 1 : 0);
}

// The cases without a question carry Yes as their answer, so if the question came up after all,
// the save would show in the row counts as well.
INSTANTIATE_TEST_SUITE_P(
    Changes, GeneralCloseTest,
    ::testing::Values(CloseCase{.name = "Unchanged",
                                .change = [](test::MultiEchoTest&, frmEchoCardio&) {},
                                .ignore = false,
                                .answer = Answer::Yes,
                                .asked = false,
                                .saved = false},
                      CloseCase{.name = "PageCancelled",
                                .change =
                                    [](test::MultiEchoTest& t, frmEchoCardio& f) {
                                        // The code is there only to let the page open. It is
                                        // cleared again afterwards, because a reader left in the
                                        // box would itself be a change and hide what the cancelled
                                        // page does.
                                        f.txtReaderId->setText("Q613");
                                        t.fillPage(&f, QStringLiteral("cmdNext"), false);
                                        f.txtReaderId->clear();
                                    },
                                .ignore = true,
                                .answer = Answer::Yes,
                                .asked = false,
                                .saved = false},
                      CloseCase{.name = "StudyNoTypedNotSaved",
                                .change = [](test::MultiEchoTest&, frmEchoCardio& f) { QTest::keyClicks(f.txtStudNo, "7"); },
                                .ignore = false,
                                .answer = Answer::No,
                                .asked = true,
                                .saved = false},
                      CloseCase{.name = "PageConfirmedSaved",
                                .change =
                                    [](test::MultiEchoTest& t, frmEchoCardio& f) {
                                        // The code is set without the name lookup, just to choose
                                        // the page; this case turns on the confirmed page values
                                        // being written.
                                        f.txtReaderId->setText("Q472");
                                        t.fillPage(&f, QStringLiteral("cmdNext"), true);
                                    },
                                .ignore = true,
                                .answer = Answer::Yes,
                                .asked = true,
                                .saved = true},
                      CloseCase{.name = "ReaderPickedSaved",
                                .change = [](test::MultiEchoTest& t, frmEchoCardio& f) { t.enterName(f.txtReader, "Q89"); },
                                .ignore = false,
                                .answer = Answer::Yes,
                                .asked = true,
                                .saved = true}),
    [](const auto& info) { return std::string(info.param.name); });

// A saved result reopened and closed untouched asks nothing; a saved row without a study
// date keeps the result log's date.
TEST_F(GeneralEchoTest, AReopenedResultClosedUntouchedAsksNothing)
{
    // The log's date is 4 March and the echo row's DateDone is 1 March, so the date box shows
    // which of the two it was filled from.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, ResultDate, PatientType, DoctorID) "
        "VALUES ('R2', 'H1', 'A1', '2', ?, 'I', 'D1')",
        {QDateTime(QDate(2026, 3, 4), QTime(10, 0))});
    run("INSERT INTO Cardio..tbHrtAddEcho (requestnum, studno, DateDone, Interpretation, Value5) "
        "VALUES ('R2', 'S1', '03/01/2026', 'Patient`s', '55')");
    auto form = open(true);
    EXPECT_EQ(form->txtResultDate->date(), QDate(2026, 3, 4));
    // The stored backquote is turned into an apostrophe while loading. That must not count as a
    // change, or the untouched form would ask to save.
    EXPECT_EQ(form->txtRemark->toPlainText(), "Patient's");
    EXPECT_EQ(form->pageValues().value("Value5"), "55");
    form->cmdExit->click();
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Save Changes?")));
    EXPECT_FALSE(form->isVisible());
    // The hidden date done is saved again as it was stored.
    auto again = open(true);
    // The spy starts after the second form has loaded, so the one call it records is the save.
    ProcedureSpy echo(QStringLiteral("Cardio..sp_hrtaddecho"));
    again->cmdSave->click();
    ASSERT_EQ(echo.calls.size(), 1);
    // DateDone has no box to check, so it is followed through the save: index 5 must carry the
    // stored text, character for character.
    EXPECT_EQ(echo.calls[0][5].toString(), "03/01/2026");
    // Index 88 is Value5: six head arguments and 78 measurement columns put Value1 at index 84,
    // and Value5 comes four places later.
    EXPECT_EQ(echo.calls[0][88].toString(), "55");
    // The rows were inserted directly, so the request is still at "X". Saving an existing result
    // does not move it to "W"; only the first save does that.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
}

} // namespace
