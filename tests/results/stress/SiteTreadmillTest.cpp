/*
 * Drives both treadmill result forms through typing, saving, reopening and printing, and compares
 * what reaches the stored procedures, the tables and the report viewer. The flag `first` picks the
 * form, its procedure, its argument list and its row limits, so one test body serves both forms.
 * Typed values are built from the column they belong to, which makes a value that lands in the
 * wrong place show up by name. Spies, viewer recorders and prompt answers have to be in place
 * before the action they observe or answer. The fixture supplies request R2, on which the tests in
 * it work.
 */
#include "../framework/ResultTestSupport.h"
#include "../../controls/Typing.h"
#include "controls/ctlGridEntry.h"
#include "controls/ctlTabStrip.h"
#include "results/framework/ResultDispatch.h"
#include "results/stress/StressForms.h"
#include "results/stress/frmStressTest.h"
#include "support/FailingProcedure.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTabWidget>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::stress;
using cardio::test::ProcedureSpy;
using cardio::ui::Answer;

namespace {

// Both ends are included: run("BP", 1, 3) gives BP1, BP2, BP3, and a `from` above `to` gives an
// empty list. The one-argument run calls with SQL inside the tests are a member of the fixture,
// not this function.
QStringList run(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

// The two argument lists, position by position: sp_HrtExamTreadmill's 70 values of the site
// form, and the 60 values its first version writes into the treadmill result table.
const QStringList kSiteArguments = QStringList{"RequestNum", "ResultDate", "Height", "Weight", "MedicationTime"} + run("Medication", 1, 5)
                                   + QStringList{"Cardiac", "Clinical", "Activity"} + run("Activity", 1, 7) + run("BP", 1, 10)
                                   + run("HR", 1, 10) + run("Recovery", 1, 6) + QStringList{"MinuteScore", "SecondScore", "Reason", "Response"}
                                   + run("RESPONSE", 1, 12) + QStringList{"EQ", "HRC", "EKG", "CRF", "Eva1", "Eva2", "Comments", "Protocol"};
// Arguments are compared by position, so the order here is part of the expectation. The same
// column sits elsewhere in each list: BP1 is at index 22 here and at index 20 in the site list.
// Names are matched with case, which keeps Response (a check-box row) apart from RESPONSE1 to
// RESPONSE12 (text boxes).
const QStringList kFirstArguments = QStringList{"RequestNum", "Reason", "Response", "EQ", "HRC", "EKG"} + run("RESPONSE", 1, 12)
                                    + QStringList{"CRF", "Eva1", "Eva2", "Protocol"} + run("BP", 1, 13) + run("HR", 1, 13)
                                    + run("Recovery", 1, 6) + QStringList{"ResultDate", "Height", "Weight", "MinuteScore", "SecondScore", "Comments"};

// Indexed by protocol number, so the order must follow the protocol tabs: index 3 is the Bruce
// caption expected after changing to protocol 3.
const char* const kTitles[5] = {"STRESS TEST - NEPTET", "STRESS TEST - KATTUS", "STRESS TEST - NAUGHTON", "STRESS TEST - BRUCE",
                                "STRESS TEST - MODEBRUCE"};

// A check-box row: its control, its box count and its column.
struct Checks {
    // Base name without an index; the form's box() takes it together with a position counted from
    // 0.
    const char* control;
    // Also the number of marks in the saved text, since each box contributes one, ticked or not.
    int count;
    const char* column;
};
// Rows found on both forms. Each row of boxes is saved as a single text column.
const QList<Checks> kFindings{
    {.control = "chkReason", .count = 18, .column = "Reason"},
    {.control = "chkResponse", .count = 6, .column = "Response"},
    {.control = "EQ", .count = 8, .column = "EQ"},
    {.control = "chkHRC", .count = 4, .column = "HRC"},
    {.control = "chkEKG", .count = 8, .column = "EKG"},
};
// Rows that only the site form has; the first version's argument list has no column for them. The
// medication boxes go to MedicationTime, while Medication1 to Medication5 come from text boxes.
const QList<Checks> kHistory{
    {.control = "chkMedication", .count = 5, .column = "MedicationTime"},
    {.control = "chkCardiac", .count = 11, .column = "Cardiac"},
    {.control = "chkClinical", .count = 16, .column = "Clinical"},
    {.control = "chkActivity", .count = 9, .column = "Activity"},
};

// Boxes typed and the columns they hold.
QList<QPair<QString, QString>> typedBoxes(bool first)
{
    // Height is left out because its typed text is not derived from its column name; the round
    // trip types and expects it separately.
    QList<QPair<QString, QString>> boxes{{"txtWeight", "Weight"}, {"txtTimeScore(0)", "MinuteScore"}, {"txtTimeScore(1)", "SecondScore"}};
    // Controls count from 0 and columns from 1: txtResponse(0) holds RESPONSE1 and txtResponse(11)
    // holds RESPONSE12.
    for (int i = 0; i < 12; ++i)
        boxes << qMakePair(QStringLiteral("txtResponse(%1)").arg(i), QStringLiteral("RESPONSE%1").arg(i + 1));
    // The first version saves no medication or activity texts, so looking for these boxes is
    // limited to the site form.
    if (!first) {
        for (int i = 0; i < 5; ++i)
            boxes << qMakePair(QStringLiteral("txtMedication(%1)").arg(i), QStringLiteral("Medication%1").arg(i + 1));
        for (int i = 0; i < 7; ++i)
            boxes << qMakePair(QStringLiteral("txtActivity(%1)").arg(i), QStringLiteral("Activity%1").arg(i + 1));
    }
    return boxes;
}

// The apostrophe in every value checks that quotes survive the way into the database and back; the
// column name makes the value unique, as in v'BP1.
QString valueOf(const QString& column) { return QStringLiteral("v'") + column; }
// Every other box ticked, from the first.
QString alternate(int count)
{
    // Builds the saved form of a row ticked at 0, 2, 4 and so on. Each mark is followed by a bar,
    // the last one included: a count of 4 gives 1|0|1|0|.
    QString text;
    for (int i = 0; i < count; ++i)
        text += (i % 2 == 0 ? QStringLiteral("1|") : QStringLiteral("0|"));
    return text;
}

// The last grid row open to typing on a protocol: every open row is saved.
int lastOpenRow(bool first, int protocol)
{
    // The two forms have separate limits for the same protocol. On protocol 1, for example, the
    // layout test expects typing to stop after row 6 on the site form and after row 8 on the first
    // version.
    return first ? treadmillProtocols()[protocol].siteFirst.lastOpenRow : treadmillProtocols()[protocol].site.lastOpenRow;
}
// The stored rows of each form: grid row n in BPn and HRn.
int storedRows(bool first) { return first ? 13 : 10; }

// One run of the round trip: which form, and the protocol index from 0 to 4.
struct SiteCase {
    bool first;
    int protocol;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SiteCase. A failing case is then named like frmStressTest/3 instead of being dumped as bytes.
void PrintTo(const SiteCase& c, std::ostream* out) { *out << (c.first ? "frmStressTestVer1" : "frmStressTest") << "/" << c.protocol; }

// Common ground for the parameterised round trip and the single tests: the registered forms, the
// request, and helpers to open a form and change its protocol.
class SiteTreadmillTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        registerStressForms();
        // The tests refer back to these literals: R2 selects the request in the queries and N2
        // finds its row in the nurse log book.
        addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"), QStringLiteral("P"));
    }
    // A given name replaces the form name that `first` would choose, which lets a test open
    // whatever form the dispatcher returned. The first version also comes back through the
    // frmStressTest pointer, so callers use qobject_cast to learn which class was created.
    std::unique_ptr<frmStressTest> open(bool first, bool showRecord, const QString& name = {})
    {
        const QString form = name.isEmpty() ? (first ? QStringLiteral("frmStressTestVer1") : QStringLiteral("frmStressTest")) : name;
        return openRegistered<frmStressTest>(form, showRecord, QStringLiteral("R2"));
    }
    void changeProtocol(TreadmillForm* form, int to, Answer answer)
    {
        // The answer has to be set first, because the question comes up inside setCurrentIndex,
        // before that call returns.
        prompts.answer(answer);
        form->sstbProtocol->setCurrentIndex(to);
    }
};

class SiteRoundTrip : public SiteTreadmillTest, public ::testing::WithParamInterface<SiteCase> {};

// Fills every open field, saves, checks each procedure argument, reopens the record through the
// inquiry's choice of form, and finally checks the printed rows. The later stages compare against
// the same expected map as the arguments, so a change to the typed values must be carried into
// that map.
TEST_P(SiteRoundTrip, TypedValuesAreSavedInOrderReopenedIdenticalAndReportedOnTheProtocolsReport)
{
    const auto [first, p] = GetParam();
    auto form = open(first, false);
    ASSERT_TRUE(form);
    // The cast succeeds exactly when the first version was created, so a mixed-up registration
    // fails for either form.
    EXPECT_EQ(qobject_cast<frmStressTestVer1*>(form.get()) != nullptr, first);
    // The form opens on protocol 0, so for that case there is no change and no question to answer.
    if (p != 0)
        changeProtocol(form.get(), p, Answer::Yes);
    ASSERT_EQ(form->protocolIndex(), p);
    // Puts a stray value in a neighbouring grid, wrapping from protocol 4 to 0. It must not be
    // saved, and the reopened form is checked to have that cell empty.
    form->grdProtocol((p + 1) % 5)->setCellText(1, 6, QStringLiteral("elsewhere"));
    // 13 is the largest number of stored rows on either form. Rows() counts the heading row 0, so
    // a site grid of 11 rows takes rows 1 to 10 at most, and rows past the last open one stay
    // empty.
    for (int row = 1; row <= 13; ++row)
        for (int col : {6, 7})
            if (row < form->grdProtocol(p)->Rows() && row <= lastOpenRow(first, p))
                form->grdProtocol(p)->setCellText(row, col, valueOf(QStringLiteral("%1%2").arg(col == 6 ? "BP" : "HR").arg(row)));
    // Each column holds a pair, the odd number in row 1 and the even one in row 2: column 2 takes
    // Recovery3 and Recovery4.
    for (int c = 1; c <= 3; ++c) {
        form->grdRecovery->setCellText(1, c, valueOf(QStringLiteral("Recovery%1").arg(2 * c - 1)));
        form->grdRecovery->setCellText(2, c, valueOf(QStringLiteral("Recovery%1").arg(2 * c)));
    }
    for (const auto& [control, column] : typedBoxes(first)) {
        auto* box = form->findChild<QLineEdit*>(control);
        ASSERT_TRUE(box) << control.toStdString();
        // Key events pass through the box's own input handling, which setText would bypass.
        QTest::keyClicks(box, valueOf(column));
    }
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtHeight")), QStringLiteral("5'4"));
    const QList<Checks> arrays = first ? kFindings : kFindings + kHistory;
    // Ticks boxes 0, 2, 4 and so on, the pattern that alternate() writes out as the expected text.
    for (const Checks& a : arrays)
        for (int i = 0; i < a.count; i += 2)
            form->box(QString::fromLatin1(a.control), i)->setChecked(true);
    // The choice is saved as a code, here F, but printed as the caption Fair; both are checked
    // further down.
    form->findChild<QRadioButton*>(QStringLiteral("CRF(3)"))->setChecked(true);
    form->findChild<QRadioButton*>(QStringLiteral("optInter(3)"))->setChecked(true);
    // The chosen option is saved as Eva1 and the text of the box with the same index as Eva2, so 5
    // is expected there.
    form->txtInter(3)->setText(QStringLiteral("5"));
    // This box belongs to an option that is not chosen. Its 7 must not displace the 5, and the box
    // must be empty when the record is reopened.
    form->txtInter(0)->setText(QStringLiteral("7"));
    QTest::keyClicks(form->findChild<QTextEdit*>(QStringLiteral("txtComments")), QStringLiteral("Patient's test"));
    // Yesterday at a fixed time differs from today's date, so a form that ignored the entry and
    // saved the current date would be caught.
    form->txtResultDate->setDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(9, 5)));

    const QString procedure = first ? QStringLiteral("Cardio..sp_HrtExamStressTest") : QStringLiteral("Cardio..sp_HrtExamTreadmill");
    // Both spies must exist before the save, since they record only calls made during their
    // lifetime.
    ProcedureSpy exam(procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 12);
    ASSERT_EQ(exam.calls.size(), 1);
    const QStringList& order = first ? kFirstArguments : kSiteArguments;
    const QVariantList args = exam.calls.first();
    // Must stop the test on a mismatch, because the comparison loop below indexes args by the
    // length of the order list.
    ASSERT_EQ(args.size(), order.size());
    // Keyed by column name so that one map serves both argument orders. A column missing from the
    // map would be expected as an empty text.
    QHash<QString, QString> expected;
    for (const auto& [control, column] : typedBoxes(first))
        expected.insert(column, valueOf(column));
    for (const Checks& a : arrays)
        expected.insert(a.column, alternate(a.count));
    // The procedure takes an argument for every storable row, including those the protocol keeps
    // closed. On the first version's protocol 1, rows 9 to 13 are therefore expected empty.
    for (int row = 1; row <= storedRows(first); ++row) {
        expected.insert(QStringLiteral("BP%1").arg(row), row <= lastOpenRow(first, p) ? valueOf(QStringLiteral("BP%1").arg(row)) : QString());
        expected.insert(QStringLiteral("HR%1").arg(row), row <= lastOpenRow(first, p) ? valueOf(QStringLiteral("HR%1").arg(row)) : QString());
    }
    for (int i = 1; i <= 6; ++i)
        expected.insert(QStringLiteral("Recovery%1").arg(i), valueOf(QStringLiteral("Recovery%1").arg(i)));
    expected.insert("RequestNum", "R2");
    // The site form turns the apostrophe into a backtick in the height and the comments; the first
    // version keeps it. The other typed texts keep theirs on both forms.
    expected.insert("Height", first ? "5'4" : "5`4");
    expected.insert("CRF", "F");
    expected.insert("Eva1", "I");
    expected.insert("Eva2", "5");
    expected.insert("Protocol", QString::number(p));
    // Two arguments cannot be compared as plain text: the date is parsed first, and the comments
    // arrive wrapped in RTF, so only their start and the typed words are checked.
    for (int i = 0; i < order.size(); ++i) {
        if (order[i] == QLatin1String("ResultDate"))
            EXPECT_EQ(db::parseDateTime(args[i]), QDateTime(QDate::currentDate().addDays(-1), QTime(9, 5)));
        else if (order[i] == QLatin1String("Comments"))
            EXPECT_TRUE(args[i].toString().startsWith(QLatin1String("{\\rtf")) && args[i].toString().contains(first ? "Patient's" : "Patient`s"))
                << args[i].toString().toStdString();
        else
            EXPECT_EQ(args[i].toString(), expected.value(order[i])) << "argument " << i + 1 << " " << order[i].toStdString();
    }
    // A first save moves the request from X to W and adds a single nurse log row under the
    // request's other number, N2.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "W");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RequestNum = 'N2' AND RecordStatus = 'W'"), 1);

    // Each site's inquiry reopens the result in the form that saved it; the first version's
    // site names the older treadmill form, which would read the row's stages shifted.
    prompts.clear();
    const DispatchChoice view = chooseViewForm(first ? QStringLiteral("SNODA") : QStringLiteral("PRAWO"), {QStringLiteral("P")});
    ASSERT_EQ(view.form, first ? "frmTreadMill" : "frmStressTest");
    // Opens by the name the dispatcher returned, so this also proves that frmTreadMill leads to
    // the first version's class.
    auto reopened = open(first, true, view.form);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(qobject_cast<frmStressTestVer1*>(reopened.get()) != nullptr, first);
    // The form keeps its protocol apart from the tab in front, so both are checked to agree after
    // loading.
    EXPECT_EQ(reopened->protocolIndex(), p);
    EXPECT_EQ(reopened->sstbProtocol->Tab(), p);
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Are you sure you want to change Protocol?"))) << "the saved protocol opens unasked";
    // Covers closed rows as well: they must come back empty, not with values shifted from another
    // stage.
    for (int row = 1; row <= storedRows(first); ++row) {
        EXPECT_EQ(reopened->grdProtocol(p)->CellText(row, 6), expected.value(QStringLiteral("BP%1").arg(row))) << row;
        EXPECT_EQ(reopened->grdProtocol(p)->CellText(row, 7), expected.value(QStringLiteral("HR%1").arg(row))) << row;
    }
    EXPECT_TRUE(reopened->grdProtocol((p + 1) % 5)->CellText(1, 6).isEmpty());
    // Reverses the pairing used when typing: odd numbers are in row 1, even ones in row 2, and the
    // column is (i + 1) / 2 in whole numbers. So 5 is row 1, column 3 and 6 is row 2, column 3.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(reopened->grdRecovery->CellText(2 - i % 2, (i + 1) / 2), expected.value(QStringLiteral("Recovery%1").arg(i)));
    for (const auto& [control, column] : typedBoxes(first))
        EXPECT_EQ(reopened->findChild<QLineEdit*>(control)->text(), valueOf(column)) << control.toStdString();
    // The expected text is the stored one, so the site form shows the height with its backtick.
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtHeight"))->text(), expected.value("Height"));
    for (const Checks& a : arrays)
        for (int i = 0; i < a.count; ++i)
            EXPECT_EQ(reopened->box(QString::fromLatin1(a.control), i)->isChecked(), i % 2 == 0) << a.control << i;
    EXPECT_TRUE(reopened->findChild<QRadioButton*>(QStringLiteral("CRF(3)"))->isChecked());
    EXPECT_TRUE(reopened->findChild<QRadioButton*>(QStringLiteral("optInter(3)"))->isChecked());
    EXPECT_EQ(reopened->txtInter(3)->text(), "5");
    EXPECT_TRUE(reopened->txtInter(0)->text().isEmpty());
    // Only the part before the apostrophe is compared, because the next character differs between
    // the two forms.
    EXPECT_TRUE(reopened->findChild<QTextEdit*>(QStringLiteral("txtComments"))->toPlainText().startsWith(QLatin1String("Patient")));
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));

    test::ViewerRecorder viewers;
    prompts.answer(Answer::Yes);
    reopened->cmdPrintOnly_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, kTitles[p]);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // Left out are empty values, the protocol number, which appears as the report title, and the
    // bar-separated marks, which are not printed as stored. Backticks are turned back before the
    // search: the saved 5`4 must print as 5'4.
    for (const QString& column : expected.keys())
        if (!expected.value(column).isEmpty() && column != QLatin1String("Protocol") && !expected.value(column).contains(QLatin1Char('|')))
            EXPECT_TRUE(shown.contains(QString(expected.value(column)).replace(QLatin1Char('`'), QLatin1Char('\''))))
                << column.toStdString() << "\n" << shown.toStdString();
    // The reasons for termination print as the captions of the ticked boxes, one to a line,
    // without a mark for every box.
    EXPECT_FALSE(shown.contains(QStringLiteral("[X]")) || shown.contains(QStringLiteral("[]"))) << shown.toStdString();
    // A printed row may itself hold several lines, so the rows are joined and split again. A
    // caption then has to match a whole line, not merely part of a longer one.
    const QStringList lines = viewers.shown().first().rows.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    // Covers the 18 reason boxes: the even ones were ticked and must print, the odd ones must be
    // absent.
    for (int i = 0; i < 18; ++i) {
        const QString caption = reopened->box(QStringLiteral("chkReason"), i)->text();
        EXPECT_EQ(lines.contains(caption), i % 2 == 0) << caption.toStdString() << "\n" << shown.toStdString();
    }
    // The chosen options print as the captions of their buttons, not as their stored codes.
    EXPECT_TRUE(shown.contains(QStringLiteral("Cardiorespiratory Fitness: Fair"))) << shown.toStdString();
    // The line joins the caption of the chosen option with the 5 typed beside it.
    EXPECT_TRUE(shown.contains(QStringLiteral("Interpretation: Inadequate Stress Test at 5 METS"))) << shown.toStdString();
}

// Two forms by five protocols make ten cases, the site form's five first.
QList<SiteCase> allCases()
{
    QList<SiteCase> cases;
    for (bool first : {false, true})
        for (int p = 0; p < 5; ++p)
            cases << SiteCase{first, p};
    return cases;
}
INSTANTIATE_TEST_SUITE_P(EveryFormAndProtocol, SiteRoundTrip, ::testing::ValuesIn(allCases()));

// The grids as each form lays them out, and typing reaching only the open cells.
TEST_F(SiteTreadmillTest, GridsShowEachFormsOwnStagesAndTakeTypingOnlyWhereOpen)
{
    struct Cell {
        int protocol, row, col;
        QString text;
    };
    // Sizes include the heading row and the label column: 14 rows are a heading and 13 rows of
    // entries.
    struct Size {
        int protocol, rows, cols;
    };
    // One attempt to type into a cell, with whether the cell is meant to accept it.
    struct Typing {
        int protocol, row, col;
        bool takes;
    };
    // Everything expected of one form. The recovery page is given by its tab caption, since the
    // recovery grid lies on a different page in each form.
    struct Layout {
        bool first;
        QList<Size> sizes;
        QList<Cell> cells;
        QList<Typing> typing;
        QString firstTab, recoveryPage;
    };
    // Labels are compared exactly, so padding counts. Sixteen blanks and one digit are as long as
    // fifteen blanks and two digits; the first version's stage 9 has only fifteen blanks.
    const QString blanks16(16, QLatin1Char(' ')), blanks15(15, QLatin1Char(' '));
    // In the first version's protocol 0, three control rows come before the stages, so stage 1 is
    // in row 4 and stage 10 in row 13. On the site form the stage number equals the row.
    const QList<Layout> layouts{
        {.first = false,
         .sizes = {{.protocol = 0, .rows = 11, .cols = 8}, {.protocol = 4, .rows = 11, .cols = 8}},
         .cells = {{.protocol = 0, .row = 0, .col = 6, .text = "BP          "}, {.protocol = 0, .row = 1, .col = 0, .text = "Stages   1"},
                   {.protocol = 0, .row = 2, .col = 0, .text = blanks16 + "2"},
                   {.protocol = 0, .row = 10, .col = 0, .text = blanks15 + "10"},
                   {.protocol = 0, .row = 2, .col = 3, .text = "10.3"}, {.protocol = 0, .row = 10, .col = 3, .text = "39"},
                   {.protocol = 1, .row = 5, .col = 2, .text = "19"}, {.protocol = 3, .row = 1, .col = 1, .text = "1.0"},
                   {.protocol = 4, .row = 8, .col = 4, .text = "18"}},
         .typing = {{.protocol = 1, .row = 6, .col = 6, .takes = true}, {.protocol = 1, .row = 7, .col = 6, .takes = false},
                    {.protocol = 1, .row = 1, .col = 1, .takes = false}, {.protocol = 0, .row = 10, .col = 7, .takes = true}},
         .firstTab = "&Neptet", .recoveryPage = "Screen 1"},
        {.first = true,
         .sizes = {{.protocol = 0, .rows = 14, .cols = 9}, {.protocol = 1, .rows = 13, .cols = 8}, {.protocol = 4, .rows = 13, .cols = 8}},
         .cells = {{.protocol = 0, .row = 1, .col = 0, .text = "Control Supine"},
                   {.protocol = 0, .row = 3, .col = 0, .text = "Control Hypervent"},
                   {.protocol = 0, .row = 4, .col = 0, .text = blanks16 + "1"},
                   {.protocol = 0, .row = 12, .col = 0, .text = blanks15 + "9"},
                   {.protocol = 0, .row = 13, .col = 0, .text = blanks15 + "10"},
                   {.protocol = 0, .row = 1, .col = 3, .text = "(ml 02/kg min)"}, {.protocol = 0, .row = 4, .col = 1, .text = "2.0"},
                   {.protocol = 0, .row = 13, .col = 3, .text = "38.5"}, {.protocol = 0, .row = 4, .col = 4, .text = ""},
                   {.protocol = 1, .row = 3, .col = 3, .text = "12.5"}, {.protocol = 3, .row = 5, .col = 3, .text = "55"},
                   {.protocol = 4, .row = 11, .col = 4, .text = "19.1"}, {.protocol = 4, .row = 5, .col = 2, .text = "10.3"}},
         .typing = {{.protocol = 1, .row = 8, .col = 6, .takes = true}, {.protocol = 1, .row = 9, .col = 6, .takes = false},
                    {.protocol = 1, .row = 3, .col = 1, .takes = false}, {.protocol = 0, .row = 13, .col = 7, .takes = true},
                    {.protocol = 0, .row = 4, .col = 8, .takes = false}, {.protocol = 4, .row = 11, .col = 7, .takes = true},
                    {.protocol = 4, .row = 12, .col = 7, .takes = false}},
         .firstTab = "&NIH", .recoveryPage = "Screen 2"},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.first ? "first version" : "site form");
        auto form = open(l.first, false);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->tabResult->tabText(0), "Screen 1");
        EXPECT_EQ(form->sstbProtocol->tabText(0), l.firstTab);
        EXPECT_EQ(form->grdRecovery->CellText(0, 0), "Immediately After");
        EXPECT_EQ(form->grdRecovery->CellText(0, 3), "3 min.");
        EXPECT_EQ(form->grdRecovery->CellText(2, 0), "HR");
        // Comparing two truth values checks both directions: the grid must be on the named page
        // and on no other.
        for (int i = 0; i < form->tabResult->count(); ++i)
            EXPECT_EQ(form->tabResult->widget(i)->isAncestorOf(form->grdRecovery), form->tabResult->tabText(i) == l.recoveryPage) << i;
        for (const Size& size : l.sizes) {
            EXPECT_EQ(form->grdProtocol(size.protocol)->Rows(), size.rows) << size.protocol;
            EXPECT_EQ(form->grdProtocol(size.protocol)->Cols(), size.cols) << size.protocol;
        }
        for (const Cell& cell : l.cells)
            EXPECT_EQ(form->grdProtocol(cell.protocol)->CellText(cell.row, cell.col), cell.text)
                << cell.protocol << " " << cell.row << "," << cell.col;
        for (const auto& [protocol, row, col, takes] : l.typing) {
            // The protocol's page must be in front and the window active before the table can take
            // the focus that the keystrokes depend on.
            form->sstbProtocol->setTab(protocol);
            test::showActive(form.get());
            QApplication::processEvents();
            auto* table = form->grdProtocol(protocol)->findChild<QTableWidget*>();
            // Closed cells may already hold text, such as a stage's speed, so a refused entry is
            // judged by the old content and not by an empty cell.
            const QString before = form->grdProtocol(protocol)->CellText(row, col);
            table->setFocus();
            table->setCurrentCell(row, col);
            test::type(QStringLiteral("12"));
            // Return ends the cell's editing, so the text has been committed before it is read
            // back.
            test::press(Qt::Key_Return);
            EXPECT_EQ(form->grdProtocol(protocol)->CellText(row, col), takes ? QStringLiteral("12") : before)
                << protocol << " row " << row << " col " << col;
        }
    }
}

// Refuses a change, then accepts the same change, and saves to see which grid is used. Filling a
// grid does not make it the one in use; only the accepted change does.
TEST_F(SiteTreadmillTest, AProtocolChangeIsAskedAndARefusalKeepsTheProtocolAndEveryGridsValues)
{
    for (bool first : {false, true}) {
        SCOPED_TRACE(first ? "first version" : "site form");
        auto form = open(first, false);
        form->grdProtocol(0)->setCellText(1, 6, QStringLiteral("120/80"));
        // Drops earlier prompts, so the exact comparison below proves that the refused change
        // asked one question and that the return to the old tab asked none.
        prompts.clear();
        changeProtocol(form.get(), 3, Answer::No);
        EXPECT_EQ(prompts.texts(), QStringList{"Are you sure you want to change Protocol?"});
        EXPECT_EQ(form->sstbProtocol->Tab(), 0) << "back to the protocol in use without a second question";
        EXPECT_EQ(form->protocolIndex(), 0);
        // Typed while protocol 0 is still in use, so it also shows that the accepted change does
        // not clear the grid it moves to.
        form->grdProtocol(3)->setCellText(1, 6, QStringLiteral("130/85"));
        changeProtocol(form.get(), 3, Answer::Yes);
        // The list was not cleared after the refusal, so two means one further question.
        EXPECT_EQ(prompts.texts().size(), 2);
        EXPECT_EQ(form->protocolIndex(), 3);
        EXPECT_EQ(form->grdProtocol(0)->CellText(1, 6), "120/80");
        ProcedureSpy exam(first ? QStringLiteral("Cardio..sp_HrtExamStressTest") : QStringLiteral("Cardio..sp_HrtExamTreadmill"));
        test::ViewerRecorder viewers;
        form->findChild<QPushButton*>(QStringLiteral("cmdPrintSave"))->click();
        ASSERT_EQ(exam.calls.size(), 1);
        const QStringList& order = first ? kFirstArguments : kSiteArguments;
        // The position is looked up by name because BP1 stands at a different index in each list.
        EXPECT_EQ(exam.calls.first()[order.indexOf("BP1")].toString(), "130/85") << "only the grid in use is saved";
        EXPECT_EQ(exam.calls.first()[order.indexOf("Protocol")].toString(), "3");
        EXPECT_FALSE(form->isVisible()) << "Print / Save closes the form";
        ASSERT_EQ(viewers.shown().size(), 1);
        EXPECT_EQ(viewers.shown().first().caption, "STRESS TEST - BRUCE");
        // Both passes use R2. Removing the log row and setting the status back to X lets the
        // second form start from an unsaved request.
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    }
}

// Uses the Print / Save button so that one click shows both that nothing is stored and that no
// report follows a failed save.
TEST_F(SiteTreadmillTest, AFailedSaveWritesNothingPrintsNothingAndKeepsTheForm)
{
    // Each form fails once in its result procedure and once in the log procedure. Whichever of the
    // two runs first, its work must be undone when the other fails.
    const QList<std::pair<bool, const char*>> cases{{false, "Cardio..sp_HrtExamTreadmill"},
                                                    {false, "Cardio..sp_hrtaddlogbook"},
                                                    {true, "Cardio..sp_HrtExamStressTest"},
                                                    {true, "Cardio..sp_hrtaddlogbook"}};
    for (const auto& [first, failing] : cases) {
        SCOPED_TRACE(failing);
        auto form = open(first, false);
        form->grdProtocol(0)->setCellText(1, 6, QStringLiteral("120/80"));
        test::FailingProcedure failure(QString::fromLatin1(failing), 1);
        test::ViewerRecorder viewers;
        prompts.clear();
        form->findChild<QPushButton*>(QStringLiteral("cmdPrintSave"))->click();
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(viewers.shown().isEmpty());
        // Both result tables and the log are counted in every case, so a row left behind in the
        // other form's table would be noticed too. The status must still be X.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamTreadmill"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamStressTestResult"), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
    }
}

// A saved result: the saving user beside their own name (never the current user's name beside
// another's id), the reader with the middle initial, and a stored protocol or date that cannot
// be read opening usably.
TEST_F(SiteTreadmillTest, ASavedResultShowsItsOwnUserAndReaderAndSurvivesAnUnknownProtocol)
{
    // The stored user U9 is someone other than the logged-in user, which is what lets the id and
    // name checks below tell the two apart.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, UserID, DoctorID, "
        "FormType, CardioId) VALUES ('R2', 'H1', 'A1', 'EX1', ?, ?, 'I', 'U9', 'D1', 'P', 'D2')",
        {QDateTime::currentDateTime(), QDateTime::currentDateTime()});
    // Protocol 7 lies outside the range 0 to 4 and the result date is null, so one row covers both
    // unreadable values.
    run("INSERT INTO Cardio..tbHrt_ExamTreadmill (RequestNum, Protocol, BP1, ResultDate) VALUES ('R2', 7, '150/90', NULL)");
    auto form = open(false, true);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtUserID->text(), "U9");
    EXPECT_NE(form->txtTechnician->text(), gblCurrentUser->EmployeeName());
    EXPECT_EQ(form->txtDoctor->text(), "DR. JUAN CRUZ");
    EXPECT_EQ(form->txtReader->text(), "DR. ANA T. LIM");
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("The protocol of this result is not known: the Neptet protocol is shown. "
                                                "Please choose the protocol of the test before saving.")));
    // The form falls back to protocol 0 and still shows the stored reading in that grid, so the
    // values are not lost with the unknown number. The null date opens as today.
    EXPECT_EQ(form->protocolIndex(), 0);
    EXPECT_EQ(form->grdProtocol(0)->CellText(1, 6), "150/90");
    EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate());
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    // Saved without choosing another protocol, so the stored 7 is replaced by 0, the protocol in
    // use.
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first()[0].toString(), "1") << "the result log exists";
    EXPECT_EQ(log.calls.first()[10].toString(), "P");
    EXPECT_EQ(text("SELECT Protocol FROM Cardio..tbHrt_ExamTreadmill WHERE RequestNum = 'R2'"), "0");
    // Unlike a first save, which moves the request to W, saving an existing result keeps the
    // status at X.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X") << "a saved result leaves the request";
}

} // namespace
