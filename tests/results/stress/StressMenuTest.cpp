/*
 * Drives the stress test form through the protocols of kMenu and checks what it saves, reopens and
 * prints, with spies on the stored procedures, a recorder for the print viewer and queries on the
 * tables. The protocol reaches the form through the global gblStressProtocol, so a test sets it
 * before opening a new result, and the fixture clears it before and after. The tables near the top
 * tie controls to record columns; the round trip uses them both to fill the form and to predict
 * the saved arguments. Two suites run once per kMenu entry; single tests cover the rest.
 */
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "controls/ctlGridEntry.h"
#include "results/stress/StressForms.h"
#include "results/stress/frmStress.h"
#include "shared/Globals.h"
#include "support/FailingProcedure.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::stress;
using cardio::test::ProcedureSpy;
using cardio::ui::Answer;

namespace {

// Both ends are included: run("BP", 1, 12) gives BP1 to BP12, and a `from` above `to` gives an
// empty list. The one-argument run calls in the tests, which take SQL, are not this function.
QStringList run(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

// The stress test's 112 values, position by position.
const QStringList kArguments = QStringList{"RequestNum", "ResultDate", "FileNum", "ReasonForExam"} + run("BP", 1, 12) + run("HR", 1, 12)
                               + run("Recovery", 1, 18) + QStringList{"RECOVERY19", "RECOVERY20"} + run("REASON", 1, 18)
                               + run("RESPONSE", 1, 19) + run("EKG", 1, 4) + run("EXERCISE", 1, 4) + run("EQ", 1, 9)
                               + QStringList{"CRF", "INTER1", "INTER2"} + run("HRC", 1, 5) + QStringList{"Comments", "DatePerformed"};

// The caption is what the form's window shows and the title is what the print viewer shows, so the
// two are compared separately. The rows include the four that stand on the grid even without a
// protocol: KATTUS has 10, so its stages fill rows 4 to 9 and the last is numbered 6.
struct MenuCase {
    const char *code, *caption, *title;
    int rows;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MenuCase; a failing case then names its protocol instead of dumping bytes.
void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.code; }

const QList<MenuCase> kMenu{{.code = "KATTUS", .caption = "STRESS TESST - KATTUS", .title = "STRESS TEST - KATTUS", .rows = 10},
                            {.code = "NEPTET", .caption = "STRESS TESST - NEPTED", .title = "STRESS TEST - NEPTET", .rows = 14},
                            {.code = "BRUCE", .caption = "STRESS TESST - BRUCE", .title = "STRESS TEST - BRUCE", .rows = 11},
                            {.code = "MBRUCE", .caption = "STRESS TESST - MODIFIED BRUCE",
                             .title = "STRESS TEST - MODIFIED BRUCE", .rows = 12},
                            {.code = "MNAUGHTON", .caption = "STRESS TESST - MODIFIED NAUGHTON",
                             .title = "STRESS TEST - MODIFIED NAUGHTON", .rows = 9}};

// Check-box rows typed: every other box ticked.
struct Flags {
    // Controls count from 0 and columns from `first`, so box i goes to prefix + (first + i):
    // chkReason(2) is stored as REASON3.
    const char* control;
    int count;
    const char* prefix;
    int first;
};
// The seven chkResponse boxes cover RESPONSE1 to RESPONSE7 only; the later RESPONSE columns are
// text and come from typedBoxes().
const QList<Flags> kFlags{
    {.control = "chkReason", .count = 18, .prefix = "REASON", .first = 1},
    {.control = "chkResponse", .count = 7, .prefix = "RESPONSE", .first = 1},
    {.control = "chkEQ", .count = 9, .prefix = "EQ", .first = 1},
    {.control = "chkHRC", .count = 5, .prefix = "HRC", .first = 1},
};

// Pairs of a line edit's object name and the column its text is stored in, used for typing, for
// the expected arguments and for the reopened form.
QList<QPair<QString, QString>> typedBoxes()
{
    QList<QPair<QString, QString>> boxes{{"txtReason", "ReasonForExam"}, {"txtFileNum", "FileNum"},     {"txtTimeScore(0)", "RECOVERY19"},
                                         {"txtTimeScore(1)", "RECOVERY20"}, {"txtEkg(0)", "EKG2"},        {"txtEkg(1)", "EKG4"},
                                         {"txtExercise(0)", "EXERCISE2"},   {"txtExercise(1)", "EXERCISE4"}};
    // The text boxes follow on from the seven check boxes: txtResponse(0) is RESPONSE8 and
    // txtResponse(11) is RESPONSE19.
    for (int i = 0; i < 12; ++i)
        boxes << qMakePair(QStringLiteral("txtResponse(%1)").arg(i), QStringLiteral("RESPONSE%1").arg(i + 8));
    return boxes;
}

// The column's name in the value makes two swapped columns show up, and the apostrophe proves that
// quotes survive the save and the reading back.
QString valueOf(const QString& column) { return QStringLiteral("v'") + column; }

class StressMenuTest : public test::ResultTest {
protected:
    // The base fixture is set up first because the request is added on top of it. The forms must
    // be registered before open() can create one by name, and the globals are cleared so that no
    // test inherits another's protocol or verifier.
    void SetUp() override
    {
        ResultTest::SetUp();
        registerStressForms();
        addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"), QStringLiteral("S"));
        gblStressProtocol.clear();
        gblVerifiedBy.clear();
    }
    void TearDown() override
    {
        gblStressProtocol.clear();
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }
    // With showRecord false the form starts a new result and takes its protocol from
    // gblStressProtocol; with true it reads the stored one. The result may be null, which is why
    // callers assert it before use.
    std::unique_ptr<frmStress> open(bool showRecord, const QString& request = QStringLiteral("R2"))
    {
        return openRegistered<frmStress>(QStringLiteral("frmStress"), showRecord, request);
    }
    // QAbstractButton matches check boxes and radio buttons alike. setChecked emits toggled but
    // not clicked, and the lookup is not tested for null, so the name must exist on the form.
    void check(QWidget* form, const QString& name, bool on) { form->findChild<QAbstractButton*>(name)->setChecked(on); }
};

class StressMenuRoundTrip : public StressMenuTest, public ::testing::WithParamInterface<MenuCase> {};

// Fills the whole form, prints it with one click, then compares the same values in four places:
// the procedure arguments, the tables, the printed text and a second form opened on the saved
// record.
TEST_P(StressMenuRoundTrip, TheMenusProtocolShapesTheFormAndEveryValueIsSavedReopenedAndPrinted)
{
    const MenuCase c = GetParam();
    gblStressProtocol = QString::fromLatin1(c.code);
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), c.caption);
    // Fatal on a mismatch, since the loops below address cells up to c.rows - 1.
    ASSERT_EQ(form->grdStresstest->Rows(), c.rows);
    EXPECT_EQ(form->grdStresstest->Cols(), 9);
    EXPECT_EQ(form->grdStresstest->CellText(4, 1), "1");
    // Stage 1 stands in row 4, so the last row's number is rows - 4: 14 rows for NEPTET end at
    // stage 10.
    EXPECT_EQ(form->grdStresstest->CellText(c.rows - 1, 1), QString::number(c.rows - 4));
    EXPECT_EQ(form->findChild<QDateTimeEdit*>(QStringLiteral("txtDatePerformed"))->date(), QDate::currentDate());
    // Row 2 holds BP1 and HR1, hence r - 1. NEPTET's last row, 13, reaches BP12 and HR12, the
    // highest columns of the record.
    for (int r = 2; r < c.rows; ++r) {
        form->grdStresstest->setCellText(r, 7, valueOf(QStringLiteral("BP%1").arg(r - 1)));
        form->grdStresstest->setCellText(r, 8, valueOf(QStringLiteral("HR%1").arg(r - 1)));
    }
    // Recovery values run down each column before moving right: column 2, row 1 is Recovery4, and
    // column 6, row 3 is Recovery18.
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 3; ++row)
            form->grdBP->setCellText(row, col, valueOf(QStringLiteral("Recovery%1").arg(3 * (col - 1) + row)));
    // Key events go through the line edit's own input handling, such as a length limit or
    // validator, which setText would partly bypass.
    for (const auto& [control, column] : typedBoxes()) {
        auto* box = form->findChild<QLineEdit*>(control);
        ASSERT_TRUE(box) << control.toStdString();
        QTest::keyClicks(box, valueOf(column));
    }
    // Ticking only even positions leaves a clear box beside each ticked one, so a shift by one
    // between boxes and columns cannot pass.
    for (const Flags& f : kFlags)
        for (int i = 0; i < f.count; i += 2)
            check(form.get(), QStringLiteral("%1(%2)").arg(f.control).arg(i), true);
    // optEKG(1) and optEKG(2) answer different questions and must both stay on; they are saved as
    // EKG1 and EKG3.
    for (const char* option : {"optEKG(1)", "optEKG(2)", "optCrf(4)", "optExercise(0)", "optExercise1(1)", "optInter(2)"})
        check(form.get(), QString::fromLatin1(option), true);
    // Only the box that goes with the chosen option counts. With optInter(2) on, the 6 is saved as
    // INTER2, while the 9 in txtInter(0) must be dropped.
    form->findChild<QLineEdit*>(QStringLiteral("txtInter(2)"))->setText(QStringLiteral("6"));
    form->findChild<QLineEdit*>(QStringLiteral("txtInter(0)"))->setText(QStringLiteral("9"));
    QTest::keyClicks(form->findChild<QTextEdit*>(QStringLiteral("txtComments")), QStringLiteral("Patient's test"));
    form->txtReaderId->setText(QStringLiteral("D2"));
    form->txtCardioFellowID->setText(QStringLiteral("D1"));
    // Yesterday at a set time differs from the default of today, so a save that ignored the entry
    // would be noticed.
    const QDateTime performed(QDate::currentDate().addDays(-1), QTime(14, 20));
    form->findChild<QDateTimeEdit*>(QStringLiteral("txtDatePerformed"))->setDateTime(performed);

    // The spies and the viewer recorder have to exist before the click, as they record only what
    // happens while they live.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamStressTest"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    test::ViewerRecorder viewers;
    // One click saves, closes the form and shows the printout; the three checks that follow cover
    // those effects.
    form->cmdPrint->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, c.title);
    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    // Log arguments are read by position, so their number is settled before any is indexed.
    ASSERT_EQ(logArgs.size(), 19);
    EXPECT_EQ(logArgs[12].toString(), "D1");
    EXPECT_EQ(logArgs[15].toString(), "") << "no verifier";
    EXPECT_EQ(logArgs[17].toString(), c.code);
    EXPECT_EQ(db::parseDateTime(logArgs[18]), performed);
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // Names and arguments are matched by position alone, so a differing count has to stop the test
    // here.
    ASSERT_EQ(args.size(), kArguments.size());
    // Columns that are never inserted are expected empty, because value() returns a null string,
    // which equals an empty one. KATTUS stops at row 9, so BP9 to BP12 must arrive empty.
    QHash<QString, QString> expected;
    for (int r = 2; r < c.rows; ++r) {
        expected.insert(QStringLiteral("BP%1").arg(r - 1), valueOf(QStringLiteral("BP%1").arg(r - 1)));
        expected.insert(QStringLiteral("HR%1").arg(r - 1), valueOf(QStringLiteral("HR%1").arg(r - 1)));
    }
    for (int i = 1; i <= 18; ++i)
        expected.insert(QStringLiteral("Recovery%1").arg(i), valueOf(QStringLiteral("Recovery%1").arg(i)));
    for (const auto& [control, column] : typedBoxes())
        expected.insert(column, valueOf(column));
    // Ticked boxes are stored as X and clear ones as an empty text: REASON1 is X, REASON2 is
    // empty.
    for (const Flags& f : kFlags)
        for (int i = 0; i < f.count; ++i)
            expected.insert(QStringLiteral("%1%2").arg(f.prefix).arg(f.first + i), i % 2 == 0 ? QStringLiteral("X") : QString());
    expected.insert("RequestNum", "R2");
    // Options are stored as letter codes: optEKG(1) gives A, optEKG(2) gives N, optCrf(4) gives L
    // and optInter(2) gives E.
    expected.insert("EKG1", "A");
    expected.insert("EKG3", "N");
    expected.insert("CRF", "L");
    expected.insert("EXERCISE1", "N");
    expected.insert("EXERCISE3", "A");
    expected.insert("INTER1", "E");
    expected.insert("INTER2", "6");
    // Dates are checked here by type only, and the comments by their RTF opening, since the
    // editor's markup is not predictable text. The rest must match exactly.
    for (int i = 0; i < kArguments.size(); ++i) {
        const QString& name = kArguments[i];
        if (name == QLatin1String("ResultDate") || name == QLatin1String("DatePerformed"))
            EXPECT_EQ(args[i].metaType().id(), QMetaType::QDateTime) << name.toStdString() << " goes as a date value";
        else if (name == QLatin1String("Comments"))
            EXPECT_TRUE(args[i].toString().startsWith(QLatin1String("{\\rtf"))) << args[i].toString().toStdString();
        else
            EXPECT_EQ(args[i].toString(), expected.value(name)) << "argument " << i + 1 << " " << name.toStdString();
    }
    EXPECT_EQ(args.last().toDateTime(), performed);
    // The tables are read as well as the spies, to show that the calls took effect: the request
    // has moved to status W, where a failed save leaves it at X.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "W");
    EXPECT_EQ(text("SELECT Protocol FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R2'"), c.code);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // Single characters such as X or A would be found in almost any printout, so they are skipped
    // here; the option lines below cover the letter codes and the 6.
    for (const QString& value : expected)
        if (value.size() > 1)
            EXPECT_TRUE(shown.contains(value)) << value.toStdString() << "\n" << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromLatin1(c.title)));
    // Each chosen option prints as the caption of its button, not as its stored code.
    for (const char* line : {"RESTING EKG: Abnormal", "EXERCISE EKG (During and after): Normal", "EXERCISE BP: Normal",
                             "EXERCISE HR: Abnormal", "CARDIO RESPIRATORY FITNESS: Low", "INTERPRETATION: EQUIVOCAL STRESS TEST AT 6 METS"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(line))) << line << "\n" << shown.toStdString();

    // The inquiry opens it without the menu: the result log's protocol decides.
    gblStressProtocol = QStringLiteral("KATTUS") == QLatin1String(c.code) ? QStringLiteral("NEPTET") : QStringLiteral("KATTUS");
    // The global was just set to a different protocol, NEPTET for the KATTUS case and KATTUS for
    // the others, so a form that trusted it would get the wrong title and grid.
    auto reopened = open(true);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(gblStressProtocol, c.code);
    EXPECT_EQ(reopened->windowTitle(), c.caption);
    ASSERT_EQ(reopened->grdStresstest->Rows(), c.rows);
    for (int r = 2; r < c.rows; ++r) {
        EXPECT_EQ(reopened->grdStresstest->CellText(r, 7), expected.value(QStringLiteral("BP%1").arg(r - 1)));
        EXPECT_EQ(reopened->grdStresstest->CellText(r, 8), expected.value(QStringLiteral("HR%1").arg(r - 1)));
    }
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(reopened->grdBP->CellText(row, col), expected.value(QStringLiteral("Recovery%1").arg(3 * (col - 1) + row)));
    for (const auto& [control, column] : typedBoxes())
        EXPECT_EQ(reopened->findChild<QLineEdit*>(control)->text(), valueOf(column)) << control.toStdString();
    for (const Flags& f : kFlags)
        for (int i = 0; i < f.count; ++i)
            EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("%1(%2)").arg(f.control).arg(i))->isChecked(), i % 2 == 0);
    // Both EKG options must come back on, which also proves that reading one does not switch off
    // the other.
    for (const char* option : {"optEKG(1)", "optEKG(2)", "optCrf(4)", "optExercise(0)", "optExercise1(1)", "optInter(2)"})
        EXPECT_TRUE(reopened->findChild<QRadioButton*>(QString::fromLatin1(option))->isChecked()) << option;
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtInter(2)"))->text(), "6");
    // The 9 typed beside an option that was not chosen is gone after the round trip.
    EXPECT_TRUE(reopened->findChild<QLineEdit*>(QStringLiteral("txtInter(0)"))->text().isEmpty());
    // Saved as RTF, the comment must return as the same plain text, apostrophe included.
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("txtComments"))->toPlainText(), "Patient's test");
    EXPECT_EQ(reopened->findChild<QDateTimeEdit*>(QStringLiteral("txtDatePerformed"))->dateTime(), performed);
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");
    EXPECT_EQ(reopened->txtCardioFellowID->text(), "D1");
}

// The suite follows the table: an entry added to kMenu is tested without further code.
INSTANTIATE_TEST_SUITE_P(EveryProtocol, StressMenuRoundTrip, ::testing::ValuesIn(kMenu));

// A check list the print shows, in print order: the heading the form puts over it and the boxes
// ticked (no caption is shared by a ticked box and a box of another list).
struct TickedList {
    // Positions in `ticked` count from 0 like the control names, so {1, 13} means chkReason(1) and
    // chkReason(13).
    const char* control;
    int count;
    const char* heading;
    QList<int> ticked;
};
// The order matters and differs from kFlags: each list's part of the printout is taken to end at
// the heading of the next entry.
const QList<TickedList> kTicked{
    {.control = "chkResponse", .count = 7, .heading = "RESPONSE TO EXERCISE TEST", .ticked = {0}},
    {.control = "chkReason", .count = 18, .heading = "REASON FOR TERMINATION OF EXERCISE", .ticked = {1, 13}},
    {.control = "chkEQ", .count = 9, .heading = "EQUIVOCAL RESPONSE", .ticked = {2}},
    {.control = "chkHRC", .count = 5, .heading = "HIGH RISK CATEGORY", .ticked = {1}},
};

// The choice of boxes is passed in as a predicate, so the sparse and the full case go through the
// same checks.
class StressMenuPrint : public StressMenuTest, public ::testing::WithParamInterface<MenuCase> {
protected:
    // Ticks the boxes that `ticked` names, prints, and checks that each list shows the caption of
    // every ticked box on the form, in the order of the boxes, between its heading and the next
    // list's, and nowhere the caption of a box left clear.
    void printsTheTickedCaptionsInTheirPlaces(const std::function<bool(const TickedList&, int)>& ticked)
    {
        gblStressProtocol = QString::fromLatin1(GetParam().code);
        auto form = open(false);
        ASSERT_TRUE(form);
        // Every box is set explicitly, on or off, so the result does not depend on how the form
        // starts.
        for (const TickedList& list : kTicked)
            for (int i = 0; i < list.count; ++i)
                check(form.get(), QStringLiteral("%1(%2)").arg(list.control).arg(i), ticked(list, i));
        test::ViewerRecorder viewers;
        form->cmdPrint->click();
        ASSERT_EQ(viewers.shown().size(), 1);
        // A recorded row can contain line breaks itself, so the rows are joined and split again to
        // get one entry per printed line.
        const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
        const QStringList lines = shown.split(QLatin1Char('\n'));
        EXPECT_FALSE(shown.contains(QLatin1Char('['))) << shown.toStdString();
        for (qsizetype l = 0; l < kTicked.size(); ++l) {
            const TickedList& list = kTicked[l];
            // Headings and captions are matched as whole lines; a caption that is only part of a
            // longer line is not found.
            const qsizetype heading = lines.indexOf(QString::fromLatin1(list.heading));
            // The last list has no following heading, so it runs to the end of the printout.
            const qsizetype next = l + 1 < kTicked.size() ? lines.indexOf(QString::fromLatin1(kTicked[l + 1].heading)) : lines.size();
            EXPECT_GE(heading, 0) << list.heading << "\n" << shown.toStdString();
            // Each search starts after the previous hit, which enforces the order of the boxes.
            // For chkReason with {1, 13}, caption 1 must follow the heading and caption 13 must
            // follow caption 1.
            qsizetype previous = heading;
            for (int i = 0; i < list.count; ++i) {
                const QString caption = form->findChild<QCheckBox*>(QStringLiteral("%1(%2)").arg(list.control).arg(i))->text().trimmed();
                const qsizetype at = lines.indexOf(caption, previous + 1);
                if (ticked(list, i)) {
                    EXPECT_TRUE(at > previous && at < next) << caption.toStdString() << "\n" << shown.toStdString();
                    // A caption that is not found gives -1; taking the maximum keeps the last good
                    // position, so the remaining boxes are still checked against it.
                    previous = std::max(previous, at);
                } else {
                    // The search for a clear box's caption covers the whole printout, which works
                    // only because ticked boxes of other lists do not share it.
                    EXPECT_LT(lines.indexOf(caption), 0) << caption.toStdString() << "\n" << shown.toStdString();
                }
            }
        }
    }
};

// Each protocol's print shows a check list as the captions of the ticked boxes, one to a line,
// under the form's heading, without a mark for every box.
TEST_P(StressMenuPrint, TheTickedBoxesPrintAsTheirCaptionsAlone)
{
    printsTheTickedCaptionsInTheirPlaces([](const TickedList& list, int i) { return list.ticked.contains(i); });
}

// With every box ticked, every caption prints in its place: a caption out of step with its box
// would show here.
TEST_P(StressMenuPrint, EveryTickedBoxPrintsItsCaptionInItsPlace)
{
    // With the predicate always true, the branch for clear boxes is never reached and all 39
    // captions are checked for order.
    printsTheTickedCaptionsInTheirPlaces([](const TickedList&, int) { return true; });
}

INSTANTIATE_TEST_SUITE_P(EveryProtocol, StressMenuPrint, ::testing::ValuesIn(kMenu));

// Covers no protocol, a known code in the wrong case and an unknown code; "kattus" shows that the
// match is case-sensitive.
TEST_F(StressMenuTest, WithoutAKnownProtocolTheFormSaysSoAndSavesNothing)
{
    for (const char* protocol : {"", "kattus", "X"}) {
        SCOPED_TRACE(protocol);
        gblStressProtocol = QString::fromLatin1(protocol);
        // Earlier prompts are dropped so that the message of one pass cannot satisfy the check of
        // the next.
        prompts.clear();
        auto form = open(false);
        ASSERT_TRUE(form);
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("No stress test protocol is known for this request. Please open it from the "
                                                    "\"Stress Test Protocol\" menu of the pending results and choose its protocol.")));
        EXPECT_EQ(form->windowTitle(), "CARDIAC SCREENING");
        EXPECT_FALSE(form->cmdSave->isEnabled());
        EXPECT_FALSE(form->cmdPrint->isEnabled());
        EXPECT_FALSE(form->cmdVerify->isEnabled());
        // Only the four fixed rows remain; stage rows would start at row 4.
        EXPECT_EQ(form->grdStresstest->Rows(), 4);
    }
}

// Verify/Save records the current user for this save only: a later save records no verifier
// and the program-wide verifier is never touched.
TEST_F(StressMenuTest, VerifySaveRecordsTheVerifierForThatSaveAlone)
{
    gblStressProtocol = QStringLiteral("BRUCE");
    // The seeded V9 must neither reach the log nor be changed: the verifying save logs the current
    // user and the plain save logs nobody.
    gblVerifiedBy = QStringLiteral("V9");
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    auto form = open(false);
    form->cmdVerify->click();
    auto again = open(true);
    again->cmdSave->click();
    ASSERT_EQ(log.calls.size(), 2);
    EXPECT_EQ(log.calls[0][15].toString(), gblCurrentUser->EmployeeCode());
    // The first log argument is 0 when the result is new and 1 when a stored one is saved again.
    EXPECT_EQ(log.calls[0][0].toString(), "0");
    EXPECT_EQ(log.calls[1][15].toString(), "");
    EXPECT_EQ(log.calls[1][0].toString(), "1");
    EXPECT_EQ(gblVerifiedBy, "V9");
}

// A new result starts empty whatever an earlier opening read or saved: its rows beyond the
// protocol's and its unchosen options are saved empty.
TEST_F(StressMenuTest, ANewResultCarriesNothingOfAnEarlierRequest)
{
    // NEPTET is used for the earlier request because its grid is long enough to show BP12, in row
    // 13.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType, Protocol) VALUES ('R9', 'H1', 'A1', 'EX1', 'S', 'NEPTET')");
    run("INSERT INTO Cardio..tbHrt_ExamStressTestResult (RequestNum, FormVersion, BP12, HR12, BP8, CRF, INTER1, INTER2, EKG1, EXERCISE1, REASON1) "
        "VALUES ('R9', 'M', 'x1', 'x2', 'x3', 'H', 'N', 'x4', 'N', 'A', 'X')");
    {
        auto earlier = open(true, QStringLiteral("R9"));
        // Proves that the earlier opening really read the values; without that, finding nothing
        // left over would mean little.
        ASSERT_EQ(earlier->grdStresstest->CellText(13, 7), "x1");
    }
    // MNAUGHTON has 9 rows, so its grid ends at BP7, and both BP8 and BP12 of the earlier request
    // lie beyond it.
    gblStressProtocol = QStringLiteral("MNAUGHTON");
    auto form = open(false);
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamStressTest"));
    form->cmdSave->click();
    ASSERT_EQ(exam.calls.size(), 1);
    // The request number, the RTF comments and the date values are legitimately filled in a new
    // result; all other arguments must be empty.
    for (int i = 0; i < kArguments.size(); ++i)
        if (kArguments[i] != QLatin1String("RequestNum") && kArguments[i] != QLatin1String("Comments")
            && exam.calls.first()[i].metaType().id() != QMetaType::QDateTime)
            EXPECT_TRUE(exam.calls.first()[i].toString().isEmpty()) << kArguments[i].toStdString();
    EXPECT_EQ(text("SELECT BP12 FROM Cardio..tbHrt_ExamStressTestResult WHERE RequestNum = 'R2'"), "");
}

// Each of the two procedures is made to fail in turn. Whichever fails, neither table may keep a
// row, so the save has to be all or nothing.
TEST_F(StressMenuTest, AFailedSaveWritesNothingAndKeepsTheForm)
{
    gblStressProtocol = QStringLiteral("KATTUS");
    for (const char* failing : {"Cardio..sp_HrtExamStressTest", "Cardio..sp_hrtaddlogbook"}) {
        SCOPED_TRACE(failing);
        auto form = open(false);
        form->grdStresstest->setCellText(4, 7, QStringLiteral("120/80"));
        test::FailingProcedure failure(QString::fromLatin1(failing), 1);
        test::ViewerRecorder viewers;
        prompts.clear();
        form->cmdPrint->click();
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
        // The form stays open so that the entries are not lost, and no printout appears for data
        // that was not stored.
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(viewers.shown().isEmpty());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamStressTestResult"), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
    }
}

// The header holds the boxes the form neither saves nor fills, and the patient's phone
// number; Cancel reads "&Cancel"; the recovery grid's top row is all but hidden and the stage
// values stand centred at the foot of their cells.
TEST_F(StressMenuTest, TheLayoutShowsEveryBoxAndCaption)
{
    // The number is stored before the form opens, since the form picks it up while opening.
    run("UPDATE Patient_Data..tbMaster SET TelNum = '555-0101' WHERE HospNum = 'H1'");
    gblStressProtocol = QStringLiteral("BRUCE");
    auto form = open(false);
    // A child widget reports itself visible only when its parents are shown, so the form has to be
    // on screen before the checks.
    test::showActive(form.get());
    const QList<QPair<QString, QString>> boxes{{"txtDiagnosis", "Diagnosis"}, {"txtHeight", "Height"}, {"txtWeight", "Weight"},
                                               {"txtBP", "BP"}, {"txtTapeNum", "Exer #"}, {"txtMedication", "Medications"},
                                               {"txtPhoneNum", "Phone #"}};
    auto* details = form->findChild<QGroupBox*>(QStringLiteral("fraDetails"));
    ASSERT_TRUE(details);
    for (const auto& [name, caption] : boxes) {
        auto* box = form->findChild<QLineEdit*>(name);
        ASSERT_TRUE(box) << name.toStdString();
        EXPECT_TRUE(box->isVisible()) << name.toStdString();
        EXPECT_TRUE(details->isAncestorOf(box)) << name.toStdString();
        // The label is looked for by its text anywhere in the group box; its position beside the
        // edit is not checked.
        const auto labels = details->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [&](QLabel* l) { return l->text() == caption; })) << caption.toStdString();
    }
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtPhoneNum"))->text(), "555-0101");
    EXPECT_EQ(form->cmdCancel->text(), "&Cancel");
    EXPECT_LE(form->grdBP->findChild<QTableWidget*>()->rowHeight(0), 1);
    EXPECT_EQ(form->grdStresstest->findChild<QTableWidget*>()->item(4, 2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignBottom));
}

// The reader is typed in capitals and found with Enter in its name box.
TEST_F(StressMenuTest, TheReaderIsTypedInCapitalsAndFoundWithEnter)
{
    gblStressProtocol = QStringLiteral("BRUCE");
    auto form = open(false);
    // The form is shown and active first, so that the name box can take the focus and the Enter
    // key.
    test::showActive(form.get());
    form->txtReader->setFocus();
    QTest::keyClicks(form->txtReader, QStringLiteral("d2"));
    EXPECT_EQ(form->txtReader->text(), "D2");
    QTest::keyClick(form->txtReader, Qt::Key_Return);
    // Enter looks up the code typed in the name box: the code moves to txtReaderId and the name
    // found replaces it in txtReader.
    EXPECT_EQ(form->txtReaderId->text(), "D2");
    EXPECT_EQ(form->txtReader->text(), "LIM,ANA T");
}

TEST_F(StressMenuTest, CancelClosesAtOnceAndSavesNothing)
{
    gblStressProtocol = QStringLiteral("NEPTET");
    auto form = open(false);
    // Cleared after opening, so that only a question asked by Cancel itself would be counted.
    prompts.clear();
    form->cmdCancel->click();
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

} // namespace
