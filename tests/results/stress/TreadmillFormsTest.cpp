/*
 * Runs the treadmill forms of both generations through typing, saving, reopening and printing for
 * the five protocols. Small generators turn a grid position or box name into a column name, and
 * valueOf turns that column into a text of its own, so the column name links the typed cell, the
 * captured argument, the reopened cell and the printed report. First-version cases start from a
 * planted result row, version 2 cases mostly from a new result. The later tests cover refused
 * protocol changes, closed cells, failed saves, values left by another request, the reader look-up
 * and the layout of the interpretation options.
 */
#include "../framework/ResultTestSupport.h"
#include "../../controls/Typing.h"
#include "controls/ctlGridEntry.h"
#include "controls/ctlTabStrip.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/framework/ResultDispatch.h"
#include "results/framework/ResultForm.h"
#include "results/stress/StressForms.h"
#include "results/stress/frmTreadMill.h"
#include "results/stress/frmTreadMill_Ver2.h"
#include "shared/Globals.h"
#include "support/FailingProcedure.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <tuple>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::stress;
using cardio::test::ProcedureSpy;
using cardio::ui::Answer;

namespace {

// Both ends are included: run("BP", 1, 10) gives BP1 to BP10. Inside the fixtures the plain name
// run means the inherited helper that takes an SQL text, which hides this one.
QStringList run(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

// The argument lists of sp_HrtExamStressTest, position by position.
const QStringList kVersion2Arguments = QStringList{"RequestNum", "Exer", "ResultDate", "Medication", "Height", "Weight", "Previous",
                                                   "Diagnosis", "Reason", "SittingBP", "StandingBP"}
                                       + run("BP", 1, 10) + QStringList{"SittingHR", "StandingHR"} + run("HR", 1, 10) + run("Recovery", 1, 14)
                                       + run("REASON", 1, 18) + run("RESPONSE", 1, 18) + run("EKG", 1, 4) + run("EXERCISE", 1, 4)
                                       + run("EQ", 1, 9) + QStringList{"CRF", "INTER1", "INTER2"} + run("HRC", 1, 5)
                                       + QStringList{"Comments", "Protocol", "BP", "HR"};
// The first version passes 65 arguments and version 2 passes 112 to the same procedure. The names
// also serve as keys into the expected values, so they must match the columns produced by
// stageCells, recoveryCells and the box tables; a name without a match looks up an empty text.
const QStringList kFirstVersionArguments = QStringList{"RequestNum", "ResultDate", "Height", "Weight", "Conclusion", "SittingBP", "StandingBP"}
                                           + run("BP", 1, 11) + QStringList{"SittingHR", "StandingHR"} + run("HR", 1, 11)
                                           + QStringList{"Sittingremarks", "Standingremarks"} + run("Remarks", 1, 11) + run("Recovery", 1, 18)
                                           + QStringList{"Study", "THR", "Protocol"};

struct Cell {
    int row, col;
    QString column;
};

// The typed cells of a protocol grid: version 2 holds stage n in row n + 2 (BP column 6, HR 7);
// the first version stage n in row n + 3 (BP 4, HR 5, remarks 6), stored as BPn+1.
QList<Cell> stageCells(bool firstVersion)
{
    QList<Cell> cells;
    const QList<QPair<int, QStringList>> columns =
        firstVersion ? QList<QPair<int, QStringList>>{{4, {"SittingBP", "StandingBP", "BP"}}, {5, {"SittingHR", "StandingHR", "HR"}},
                                                      {6, {"Sittingremarks", "Standingremarks", "Remarks"}}}
                     : QList<QPair<int, QStringList>>{{6, {"SittingBP", "StandingBP", "BP"}}, {7, {"SittingHR", "StandingHR", "HR"}}};
    // The first version has eleven numbered rows because it begins with a stage 0: row 3 is stage
    // 0 and is stored as BP1, row 13 is stage 10 and is stored as BP11. In version 2 row 3 is
    // stage 1, also stored as BP1, and row 12 is stored as BP10.
    const int stages = firstVersion ? 11 : 10;
    for (const auto& [col, names] : columns) {
        cells << Cell{1, col, names[0]} << Cell{2, col, names[1]};
        for (int n = 1; n <= stages; ++n)
            cells << Cell{n + 2, col, names[2] + QString::number(n)};
    }
    return cells;
}

// Numbers run across six columns before going down a row, so row 2, column 3 is Recovery9. Version
// 2 ends its grid at Recovery12 and keeps Recovery13 and Recovery14 in the txtTimeScore boxes; the
// first version's third row reaches Recovery18.
QList<Cell> recoveryCells(bool firstVersion)
{
    QList<Cell> cells;
    for (int row = 1; row <= (firstVersion ? 3 : 2); ++row)
        for (int col = 1; col <= 6; ++col)
            cells << Cell{row, col, QStringLiteral("Recovery%1").arg((row - 1) * 6 + col)};
    return cells;
}

// The last stage row open to typing, by protocol.
const int kLastOpenRow[2][5] = {{12, 8, 7, 9, 10}, {13, 8, 7, 10, 12}};
// Indexed by protocol, as is the second index of kLastOpenRow, whose first index is the
// firstVersion flag. For example, kLastOpenRow[0][1] is 8: version 2's Kattus grid ends at row 8,
// which is stage 6, while row 8 of the first version is stage 5.
const char* const kTitles[5] = {"STRESS TEST - NEPTET", "STRESS TEST - KATTUS", "STRESS TEST - NAUGHTON", "STRESS TEST - BRUCE",
                                "STRESS TEST - MODEBRUCE"};

// The text names its own column, as vBP3 does, so a value that lands in the wrong place tells in
// the failure message where it came from.
QString valueOf(const QString& column) { return QStringLiteral("v") + column; }

// Version 2's boxes and the columns they hold.
const QList<QPair<QString, QString>> kVersion2Boxes = [] {
    QList<QPair<QString, QString>> boxes{{"txtExer", "Exer"},         {"txtHeight", "Height"},       {"txtWeight", "Weight"},
                                         {"txtPrevious", "Previous"}, {"txtDiagnosis", "Diagnosis"}, {"txtReason", "Reason"},
                                         {"txtMedication", "Medication"}, {"txtBP", "BP"},           {"txtHR", "HR"},
                                         {"txtTimeScore(0)", "Recovery13"}, {"txtTimeScore(1)", "Recovery14"}, {"txtEKG(0)", "EKG2"},
                                         {"txtEKG(1)", "EKG4"},       {"txtExercise(0)", "EXERCISE2"}, {"txtExercise(1)", "EXERCISE4"}};
    // The RESPONSE columns are shared between two kinds of control. RESPONSE1 to RESPONSE6 belong
    // to the check boxes in kFlags and the twelve text boxes follow, so txtResponse(0) is
    // RESPONSE7 and txtResponse(11) is RESPONSE18.
    for (int i = 0; i < 12; ++i)
        boxes << qMakePair(QStringLiteral("txtResponse(%1)").arg(i), QStringLiteral("RESPONSE%1").arg(i + 7));
    return boxes;
}();
const QList<QPair<QString, QString>> kFirstVersionBoxes{{"txtStudy", "Study"}, {"txtTHR", "THR"}, {"txtHeight", "Height"}, {"txtWeight", "Weight"}};

// Version 2's check-box rows: name, count, column prefix; every other box is ticked.
struct Flags {
    // Controls are counted from 0 and columns from 1: chkReason(2) is stored in REASON3.
    const char* control;
    int count;
    const char* prefix;
};
const QList<Flags> kFlags{
    {.control = "chkReason", .count = 18, .prefix = "REASON"},
    {.control = "chkResponse", .count = 6, .prefix = "RESPONSE"},
    {.control = "EQ", .count = 9, .prefix = "EQ"},
    {.control = "chkHRC", .count = 5, .prefix = "HRC"},
};

struct FormCase {
    bool firstVersion;
    int protocol;
};
void PrintTo(const FormCase& c, std::ostream* out) { *out << (c.firstVersion ? "frmTreadMill" : "frmTreadMill_Ver2") << "/" << c.protocol; }

class TreadmillTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        registerStressForms();
        addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"), QStringLiteral("P"));
    }

    // The default type is the common base, because the form that comes back can be of another
    // generation than the name asked for: a version 2 result opened as frmTreadMill comes back as
    // a version 2 form. Name a concrete type where a test needs that form's own members.
    template <typename Form = TreadmillForm>
    std::unique_ptr<Form> open(const QString& name, bool showRecord, const QString& request = QStringLiteral("R2"))
    {
        return openRegistered<Form>(name, showRecord, request);
    }

    // A first-version result saved before: its result-log row and its treadmill row.
    void saveFirstVersionRow(const QString& request, const QString& protocol)
    {
        const QDateTime day(QDate::currentDate().addDays(-1), QTime(0, 0));
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, UserID, DoctorID, "
            "FormType, CardioId) VALUES (?, 'H1', 'A1', 'EX1', ?, ?, 'I', 'U9', 'D1', 'P', 'D2')",
            {request, day, day});
        // FormVersion 1 makes this a first-version result. The measurement columns are not set, so
        // a form opened on the row starts with blank boxes and the round trip can type into them
        // without clearing them.
        run("INSERT INTO Cardio..tbHrt_ExamStressTestResult (RequestNum, FormVersion, Protocol, ResultDate) VALUES (?, '1', ?, ?)",
            {request, protocol, day});
    }

    // Changes the protocol tab as the user does, with the answer to the question.
    void changeProtocol(TreadmillForm* form, int to, Answer answer)
    {
        // The reply is queued first, since the question comes up while setCurrentIndex is still
        // running.
        prompts.answer(answer);
        form->sstbProtocol->setCurrentIndex(to);
    }
};

class TreadmillRoundTrip : public TreadmillTest, public ::testing::WithParamInterface<FormCase> {};

// Every typed value of a form into every place, the protocol's own grid filled where it is open.
void typeVersion2(frmTreadMill_Ver2* form)
{
    for (const auto& [control, column] : kVersion2Boxes) {
        auto* box = form->findChild<QLineEdit*>(control);
        ASSERT_TRUE(box) << control.toStdString();
        box->clear();
        QTest::keyClicks(box, valueOf(column));
    }
    for (const Flags& f : kFlags)
        for (int i = 0; i < f.count; i += 2)
            form->findChild<QCheckBox*>(QStringLiteral("%1(%2)").arg(f.control).arg(i))->setChecked(true);
    // Boxes 0 and 1 are ticked together on purpose: the save keeps one code for the two, N in
    // EKG1, and the reopened form shows box 0 alone. Box 3 is ticked without its neighbour and
    // gives A in EKG3.
    form->chkEKG(0)->setChecked(true);
    form->chkEKG(1)->setChecked(true);
    form->chkEKG(3)->setChecked(true);
    // The two exercise choices are stored apart: optExercise(1) gives A in EXERCISE1 and
    // optExercise1(0) gives N in EXERCISE3. CRF(3) is sent as F, and optInter(4) as F in INTER1,
    // with the 9.5 from the box of the same index in INTER2.
    form->findChild<QRadioButton*>(QStringLiteral("optExercise(1)"))->setChecked(true);
    form->findChild<QRadioButton*>(QStringLiteral("optExercise1(0)"))->setChecked(true);
    form->findChild<QRadioButton*>(QStringLiteral("CRF(3)"))->setChecked(true);
    form->findChild<QRadioButton*>(QStringLiteral("optInter(4)"))->setChecked(true);
    form->txtInter(4)->setText(QStringLiteral("9.5"));
    // The font weight changes between the two pieces, so the comment is more than plain text when
    // it is saved; reopened, it still has to read as one sentence with its apostrophe unchanged.
    auto* comments = form->findChild<QTextEdit*>(QStringLiteral("txtComments"));
    QTest::keyClicks(comments, QStringLiteral("Patient's test "));
    comments->setFontWeight(QFont::Bold);
    QTest::keyClicks(comments, QStringLiteral("positive"));
}

// The values a version-2 save sends for what typeVersion2 typed (and the grids left empty).
QHash<QString, QString> version2Expected()
{
    QHash<QString, QString> expected;
    for (const auto& [control, column] : kVersion2Boxes)
        expected.insert(column, valueOf(column));
    for (const Flags& f : kFlags)
        for (int i = 0; i < f.count; ++i)
            expected.insert(QStringLiteral("%1%2").arg(f.prefix).arg(i + 1), i % 2 == 0 ? QStringLiteral("X") : QString());
    expected.insert("EKG1", "N");
    expected.insert("EKG3", "A");
    expected.insert("EXERCISE1", "A");
    expected.insert("EXERCISE3", "N");
    expected.insert("CRF", "F");
    expected.insert("INTER1", "F");
    expected.insert("INTER2", "9.5");
    return expected;
}

// Runs ten times, once for each pairing of form and protocol. The first version opens on a planted
// row and takes its tab from it; version 2 opens as a new result on protocol 0 and is moved to p.
// After that both follow one path: fill, save, compare the arguments, reopen, compare the form,
// print.
TEST_P(TreadmillRoundTrip, StageValuesTypedAreSavedReopenedIdenticalAndReportedOnTheProtocolsReport)
{
    const FormCase c = GetParam();
    const int p = c.protocol;
    std::unique_ptr<TreadmillForm> form;
    if (c.firstVersion) {
        saveFirstVersionRow(QStringLiteral("R2"), QString::number(p));
        form = open(QStringLiteral("frmTreadMill"), true);
        ASSERT_TRUE(qobject_cast<frmTreadMill*>(form.get()));
        EXPECT_EQ(form->protocolIndex(), p) << "the saved protocol's tab opens without a question";
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Are you sure you want to change Protocol?")));
        for (const auto& [control, column] : kFirstVersionBoxes) {
            auto* box = form->findChild<QLineEdit*>(control);
            ASSERT_TRUE(box) << control.toStdString();
            QTest::keyClicks(box, valueOf(column));
        }
        QTest::keyClicks(static_cast<frmTreadMill*>(form.get())->txtConclusion, QStringLiteral("Negative for ischemia"));
    } else {
        form = open(QStringLiteral("frmTreadMill_Ver2"), false);
        ASSERT_TRUE(qobject_cast<frmTreadMill_Ver2*>(form.get()));
        if (p != 0)
            changeProtocol(form.get(), p, Answer::Yes);
        typeVersion2(static_cast<frmTreadMill_Ver2*>(form.get()));
        form->txtReaderId->setText(QStringLiteral("D2"));
    }
    // The grids below are addressed by p, so the test cannot usefully go on with another protocol
    // in use. The stray text goes into the next grid, wrapping from 4 to 0, and into the cell that
    // would be stored as BP1.
    ASSERT_EQ(form->protocolIndex(), p);
    // Values typed into another protocol's grid are not saved.
    form->grdProtocol((p + 1) % 5)->setCellText(3, c.firstVersion ? 4 : 6, QStringLiteral("elsewhere"));
    const QList<Cell> stages = stageCells(c.firstVersion);
    // Rows past the last open one are left alone and must be sent empty. For version 2's Kattus
    // protocol the stage rows 3 to 8 are filled, BP1 to BP6, and BP7 to BP10 stay blank.
    for (const Cell& cell : stages)
        if (cell.row <= kLastOpenRow[c.firstVersion][p])
            form->grdProtocol(p)->setCellText(cell.row, cell.col, valueOf(cell.column));
    for (const Cell& cell : recoveryCells(c.firstVersion))
        form->grdRecovery->setCellText(cell.row, cell.col, valueOf(cell.column));
    form->txtResultDate->setDateTime(QDateTime(QDate::currentDate().addDays(-2), QTime(10, 15)));

    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamStressTest"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), c.firstVersion ? 12 : 19);
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    const QStringList& order = c.firstVersion ? kFirstVersionArguments : kVersion2Arguments;
    ASSERT_EQ(args.size(), order.size());
    QHash<QString, QString> expected = c.firstVersion ? QHash<QString, QString>{} : version2Expected();
    if (c.firstVersion) {
        for (const auto& [control, column] : kFirstVersionBoxes)
            expected.insert(column, valueOf(column));
        expected.insert("Conclusion", "Negative for ischemia");
    }
    for (const Cell& cell : stages)
        expected.insert(cell.column, cell.row <= kLastOpenRow[c.firstVersion][p] ? valueOf(cell.column) : QString());
    for (const Cell& cell : recoveryCells(c.firstVersion))
        expected.insert(cell.column, valueOf(cell.column));
    expected.insert("RequestNum", "R2");
    expected.insert("Protocol", QString::number(p));
    // The position gives the column name and the name gives the expected value. The date is
    // compared after parsing, and the comment by its RTF opening, so neither check depends on the
    // exact text that was sent.
    for (int i = 0; i < order.size(); ++i) {
        if (order[i] == QLatin1String("ResultDate"))
            EXPECT_EQ(db::parseDateTime(args[i]), QDateTime(QDate::currentDate().addDays(-2), QTime(10, 15))) << "with its time of day";
        else if (order[i] == QLatin1String("Comments"))
            EXPECT_TRUE(args[i].toString().startsWith(QLatin1String("{\\rtf"))) << args[i].toString().toStdString();
        else
            EXPECT_EQ(args[i].toString(), expected.value(order[i])) << "argument " << i + 1 << " " << order[i].toStdString();
    }
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(form->sstbProtocol->isTabEnabled(t), t == p) << "only the protocol in use stays available after a save";

    // The inquiry of the demo site names the first version for "P"; the result opens in the
    // generation that saved it.
    const DispatchChoice view = chooseViewForm(QStringLiteral("DEMO"), {QStringLiteral("P")});
    ASSERT_EQ(view.form, "frmTreadMill");
    auto reopened = open(view.form, true);
    ASSERT_TRUE(reopened);
    // The dispatcher names frmTreadMill in both cases, so for a version 2 result this cast has to
    // fail. The static_casts to a concrete form further down rely on it.
    EXPECT_EQ(qobject_cast<frmTreadMill*>(reopened.get()) != nullptr, c.firstVersion);
    EXPECT_EQ(reopened->protocolIndex(), p);
    EXPECT_EQ(reopened->sstbProtocol->Tab(), p);
    // Closed rows are checked as well: expected holds an empty text for them, which compares equal
    // to a blank cell.
    for (const Cell& cell : stages)
        EXPECT_EQ(reopened->grdProtocol(p)->CellText(cell.row, cell.col), expected.value(cell.column)) << cell.column.toStdString();
    for (const Cell& cell : recoveryCells(c.firstVersion))
        EXPECT_EQ(reopened->grdRecovery->CellText(cell.row, cell.col), expected.value(cell.column)) << cell.column.toStdString();
    EXPECT_TRUE(reopened->grdProtocol((p + 1) % 5)->CellText(3, c.firstVersion ? 4 : 6).isEmpty());
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-2));
    const auto& boxes = c.firstVersion ? kFirstVersionBoxes : kVersion2Boxes;
    for (const auto& [control, column] : boxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(control)->text(), valueOf(column)) << control.toStdString();
    if (!c.firstVersion) {
        auto* v2 = static_cast<frmTreadMill_Ver2*>(reopened.get());
        for (const Flags& f : kFlags)
            for (int i = 0; i < f.count; ++i)
                EXPECT_EQ(v2->findChild<QCheckBox*>(QStringLiteral("%1(%2)").arg(f.control).arg(i))->isChecked(), i % 2 == 0);
        EXPECT_TRUE(v2->chkEKG(0)->isChecked());
        EXPECT_FALSE(v2->chkEKG(1)->isChecked()) << "both ticked are stored as Normal";
        EXPECT_TRUE(v2->chkEKG(3)->isChecked());
        EXPECT_TRUE(v2->findChild<QRadioButton*>(QStringLiteral("optExercise(1)"))->isChecked());
        EXPECT_TRUE(v2->findChild<QRadioButton*>(QStringLiteral("optExercise1(0)"))->isChecked());
        EXPECT_TRUE(v2->findChild<QRadioButton*>(QStringLiteral("CRF(3)"))->isChecked());
        EXPECT_TRUE(v2->findChild<QRadioButton*>(QStringLiteral("optInter(4)"))->isChecked());
        EXPECT_EQ(v2->txtInter(4)->text(), "9.5");
        EXPECT_TRUE(v2->txtInter(0)->text().isEmpty());
        EXPECT_EQ(v2->findChild<QTextEdit*>(QStringLiteral("txtComments"))->toPlainText(), "Patient's test positive");
    } else {
        EXPECT_EQ(static_cast<frmTreadMill*>(reopened.get())->txtConclusion->toPlainText(), "Negative for ischemia");
    }

    test::ViewerRecorder viewers;
    prompts.answer(Answer::Yes);
    reopened->cmdPrintOnly_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, kTitles[p]);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const Cell& cell : stages)
        if (cell.row <= kLastOpenRow[c.firstVersion][p])
            EXPECT_TRUE(shown.contains(valueOf(cell.column))) << cell.column.toStdString() << "\n" << shown.toStdString();
    for (const Cell& cell : recoveryCells(c.firstVersion))
        EXPECT_TRUE(shown.contains(valueOf(cell.column))) << cell.column.toStdString();
    for (const auto& [control, column] : boxes)
        EXPECT_TRUE(shown.contains(valueOf(column))) << column.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("rtf1")));
    if (!c.firstVersion) {
        // The chosen options print as the captions of their buttons, not as their stored codes.
        EXPECT_TRUE(shown.contains(QStringLiteral("Cardiorespiratory Fitness: Fair"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Interpretation: Functional Capacity at"))) << shown.toStdString();
    }
}

QList<FormCase> allCases()
{
    QList<FormCase> cases;
    for (bool first : {false, true})
        for (int p = 0; p < 5; ++p)
            cases << FormCase{first, p};
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFormAndProtocol, TreadmillRoundTrip, ::testing::ValuesIn(allCases()));

// Going back to the old tab after a refusal is itself a tab change; if it asked again, the prompt
// list would hold two entries instead of one. The accepted change that follows shows that the
// question has not been switched off for good.
TEST_F(TreadmillTest, AProtocolChangeIsAskedAndARefusalKeepsTheProtocolInUse)
{
    for (const char* name : {"frmTreadMill_Ver2", "frmTreadMill"}) {
        SCOPED_TRACE(name);
        const bool first = QLatin1String(name) == QLatin1String("frmTreadMill");
        const QString request = first ? QStringLiteral("R3") : QStringLiteral("R2");
        if (first)
            saveFirstVersionRow(request, QStringLiteral("3"));
        auto form = open(QString::fromLatin1(name), first, request);
        ASSERT_TRUE(form);
        const int start = first ? 3 : 0;
        ASSERT_EQ(form->protocolIndex(), start);
        prompts.clear();
        changeProtocol(form.get(), 1, Answer::No);
        EXPECT_EQ(prompts.texts(), QStringList{"Are you sure you want to change Protocol?"});
        EXPECT_EQ(form->sstbProtocol->Tab(), start) << "the tab goes back without a second question";
        EXPECT_EQ(form->protocolIndex(), start);
        changeProtocol(form.get(), 4, Answer::Yes);
        EXPECT_EQ(prompts.texts().size(), 2) << "the next change asks again";
        EXPECT_EQ(form->protocolIndex(), 4);
        EXPECT_EQ(form->sstbProtocol->Tab(), 4);
        test::ViewerRecorder viewers;
        prompts.answer(Answer::Yes);
        // Print Only follows the protocol now in use although nothing has been saved: the title
        // belongs to index 4, not to the 3 stored in the first-version row.
        form->cmdPrintOnly_Click();
        ASSERT_EQ(viewers.shown().size(), 1);
        EXPECT_EQ(viewers.shown().first().caption, "STRESS TEST - MODEBRUCE");
    }
}

// The grids as the forms lay them out: captions with their spaces, the protocol's fixed texts
// in closed columns, and the stage rows a protocol does not have closed.
// The inquiry's reprint of a saved result shows the report of its protocol, as Print Only does.
TEST_F(TreadmillTest, TheInquirysReprintShowsTheReportOfTheSavedProtocol)
{
    // Protocol 3 is planted rather than 0, so a reprint that ignored the stored value and fell
    // back to the first protocol would show a different title.
    saveFirstVersionRow(QStringLiteral("R3"), QStringLiteral("3"));
    auto form = open(QStringLiteral("frmTreadMill"), true, QStringLiteral("R3"));
    ASSERT_TRUE(form);
    test::ViewerRecorder viewers;
    form->printSavedResult();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, kTitles[3]);
}

TEST_F(TreadmillTest, ProtocolGridsShowEachProtocolsStagesAndCloseTheRowsItHasNot)
{
    auto v2 = open(QStringLiteral("frmTreadMill_Ver2"), false);
    saveFirstVersionRow(QStringLiteral("R3"), QStringLiteral("0"));
    auto v1 = open(QStringLiteral("frmTreadMill"), true, QStringLiteral("R3"));
    ASSERT_TRUE(v2 && v1);
    ctlGridEntry* neptet = v2->grdProtocol(0);
    // The thirteen rows are the captions, sitting, standing and stages 1 to 10. The first version
    // has fourteen because of its stage 0, and one column fewer.
    EXPECT_EQ(neptet->Rows(), 13);
    EXPECT_EQ(neptet->Cols(), 8);
    EXPECT_EQ(neptet->CellText(0, 6), "BP          ");
    EXPECT_EQ(neptet->CellText(3, 0), "Stages   1");
    // The padding is part of the text. In this grid 16 blanks before 2 and 15 before 10 both make
    // a label of 17 characters, which keeps the numbers aligned on the right.
    EXPECT_EQ(neptet->CellText(4, 0), QString(16, QLatin1Char(' ')) + "2");
    EXPECT_EQ(neptet->CellText(12, 0), QString(15, QLatin1Char(' ')) + "10");
    EXPECT_EQ(neptet->CellText(5, 2), "7.5");
    EXPECT_EQ(neptet->CellText(8, 3), "24.0");
    EXPECT_EQ(v2->grdRecovery->CellText(0, 6), "11 min.");
    ctlGridEntry* bruce1 = v1->grdProtocol(3);
    EXPECT_EQ(bruce1->Rows(), 14);
    EXPECT_EQ(bruce1->Cols(), 7);
    EXPECT_EQ(bruce1->CellText(0, 6), "Remarks          ");
    EXPECT_EQ(bruce1->CellText(3, 0), "Standing   0");
    EXPECT_EQ(bruce1->CellText(13, 0), QString(18, QLatin1Char(' ')) + "10");
    EXPECT_EQ(bruce1->CellText(6, 3), "10.10");
    EXPECT_EQ(v1->grdRecovery->CellText(3, 0), "Remarks");
    // Typing reaches only the open cells: the Kattus grid's last stage takes it, the row after
    // it and the fixed speed do not.
    for (TreadmillForm* form : {static_cast<TreadmillForm*>(v2.get()), static_cast<TreadmillForm*>(v1.get())}) {
        const int bpColumn = form == v2.get() ? 6 : 4;
        ctlGridEntry* kattus = form->grdProtocol(1);
        form->sstbProtocol->setTab(1);
        // The typing helpers are given no widget, so the keys go to whatever has the focus. The
        // Kattus page has to be in front and the window active before its table can take the
        // focus.
        test::showActive(form);
        QApplication::processEvents();
        auto* table = kattus->findChild<QTableWidget*>();
        struct Typing {
            int row, col;
            bool takes;
        };
        const Typing cells[] = {{.row = 8, .col = bpColumn, .takes = true}, {.row = 9, .col = bpColumn, .takes = false},
                                {.row = 3, .col = 1, .takes = false}};
        for (const auto& [row, col, takes] : cells) {
            // A closed cell may hold a fixed text, as the speed column does, so it is expected to
            // keep what it had rather than to be empty.
            const QString before = kattus->CellText(row, col);
            table->setFocus();
            table->setCurrentCell(row, col);
            test::type(QStringLiteral("12"));
            test::press(Qt::Key_Return);
            EXPECT_EQ(kattus->CellText(row, col), takes ? QStringLiteral("12") : before) << "row " << row << " col " << col;
        }
    }
}

TEST_F(TreadmillTest, AnUnknownStoredProtocolOpensUsablyWithAMessageAndANullResultDateIsToday)
{
    // The result row below stores protocol 7, outside the tab indexes 0 to 4. The form falls back
    // to protocol 0 and says so, yet still loads the measurements, so BP1 stands in row 3 of grid
    // 0. Saving without choosing another protocol then replaces the 7 with 0.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, UserID, DoctorID, "
        "FormType, CardioId) VALUES ('R2', 'H1', 'A1', 'EX1', ?, ?, 'I', 'U9', 'D1', 'P', 'D2')",
        {QDateTime::currentDateTime(), QDateTime::currentDateTime()});
    run("INSERT INTO Cardio..tbHrt_ExamStressTestResult (RequestNum, FormVersion, Protocol, BP1, ResultDate) VALUES ('R2', '2', '7', '150/90', NULL)");
    auto form = open(QStringLiteral("frmTreadMill_Ver2"), true);
    ASSERT_TRUE(form);
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("The protocol of this result is not known: the Neptet protocol is shown. "
                                                "Please choose the protocol of the test before saving.")));
    EXPECT_EQ(form->protocolIndex(), 0);
    EXPECT_EQ(form->grdProtocol(0)->CellText(3, 6), "150/90");
    EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate());
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_EQ(text("SELECT Protocol FROM Cardio..tbHrt_ExamStressTestResult WHERE RequestNum = 'R2'"), "0");
}

TEST_F(TreadmillTest, AFailedSaveLeavesNothingWrittenAndTheFormOpen)
{
    for (const char* failing : {"Cardio..sp_HrtExamStressTest", "Cardio..sp_hrtaddlogbook"}) {
        SCOPED_TRACE(failing);
        auto form = open(QStringLiteral("frmTreadMill_Ver2"), false);
        // Version 2 does not save without a cardiologist, so the id is filled in to let the save
        // get as far as the procedure that fails.
        form->txtReaderId->setText(QStringLiteral("D2"));
        form->grdProtocol(0)->setCellText(3, 6, QStringLiteral("120/80"));
        test::FailingProcedure failure(QString::fromLatin1(failing), 1);
        test::ViewerRecorder viewers;
        prompts.clear();
        static_cast<QPushButton*>(form->findChild<QPushButton*>(QStringLiteral("cmdPrintSave")))->click();
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(viewers.shown().isEmpty()) << "nothing is printed after a failed save";
        // Whichever of the two procedures fails, neither table may hold a row, so a step completed
        // before the failing one has to be taken back too.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamStressTestResult"), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
    }
}

TEST_F(TreadmillTest, ASaveWritesOnlyThisRequestsValuesAndNoVerifier)
{
    // Another request's result read by an earlier window, and a verifier another form left.
    run("INSERT INTO Cardio..tbHrt_ExamStressTestResult (RequestNum, FormVersion, Protocol, BP1, HR1, CRF, INTER1, INTER2, REASON1, Comments) "
        "VALUES ('R9', '2', '3', 'x1', 'x2', 'H', 'N', 'x3', 'X', 'x4')");
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType) VALUES ('R9', 'H1', 'A1', 'EX1', 'P')");
    gblVerifiedBy = QStringLiteral("V1");
    {
        // The block destroys the earlier form before the next one opens. A value of R9 that still
        // turned up in the save would have come through state that outlives a form.
        auto earlier = open(QStringLiteral("frmTreadMill_Ver2"), true, QStringLiteral("R9"));
        ASSERT_EQ(earlier->grdProtocol(3)->CellText(3, 6), "x1");
    }
    auto form = open(QStringLiteral("frmTreadMill_Ver2"), false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamStressTest"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_EQ(exam.calls.size(), 1);
    // The planted texts begin with a lower-case x and the search is case-sensitive. The flag X and
    // the code H would slip past it, so REASON1 and CRF are checked by name afterwards.
    for (int i = 0; i < exam.calls.first().size(); ++i)
        EXPECT_FALSE(exam.calls.first()[i].toString().startsWith(QLatin1Char('x'))) << kVersion2Arguments[i].toStdString();
    EXPECT_EQ(exam.calls.first()[kVersion2Arguments.indexOf("CRF")].toString(), "");
    EXPECT_EQ(exam.calls.first()[kVersion2Arguments.indexOf("REASON1")].toString(), "");
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first()[15].toString(), "") << "the verifier is empty";
    // A completed save moves the request to W, whereas the failed saves in the test before leave
    // it at X.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "W");
    gblVerifiedBy.clear();
}

TEST_F(TreadmillTest, SaveNeedsTheCardiologistOnVersion2Only)
{
    auto v2 = open(QStringLiteral("frmTreadMill_Ver2"), false);
    // The list is closed without a choice, so the reader stays empty and the save must stop before
    // it writes a log row.
    test::cancelNextList();
    v2->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist.")));
    EXPECT_TRUE(v2->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);

    addRequest(QStringLiteral("R3"), QStringLiteral("EX1"), QStringLiteral("N3"), QStringLiteral("P"));
    saveFirstVersionRow(QStringLiteral("R3"), QStringLiteral("1"));
    // The surname is stored with a trailing blank; the expected name, REYES, ANA B, shows that the
    // blank is dropped before the comma.
    run("INSERT INTO Password..tbPasswordMain (EmployeeId, LastName, FirstName, MiddleName) VALUES ('U9', 'REYES ', 'ANA', 'B')");
    auto v1 = open(QStringLiteral("frmTreadMill"), true, QStringLiteral("R3"));
    EXPECT_EQ(v1->txtUserID->text(), "U9") << "the saved result's user, with that user's name";
    EXPECT_EQ(v1->txtTechnician->text(), "REYES, ANA B");
    EXPECT_EQ(v2->txtUserID->text(), gblCurrentUser->EmployeeCode());
    v1->txtReaderId->clear();
    // The message from the version 2 attempt is still on record and would make the next check
    // fail.
    prompts.clear();
    v1->cmdSave_Click();
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist.")));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_EQ(text("SELECT COALESCE(CardioId, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R3'"), "");
    EXPECT_EQ(text("SELECT FormVersion FROM Cardio..tbHrt_ExamStressTestResult WHERE RequestNum = 'R3'"), "1")
        << "a first-version row keeps its format";
}

TEST_F(TreadmillTest, TheFirstVersionLooksTheReaderUpByTheNameTypedInUpperCase)
{
    saveFirstVersionRow(QStringLiteral("R3"), QStringLiteral("0"));
    auto form = open<frmTreadMill>(QStringLiteral("frmTreadMill"), true, QStringLiteral("R3"));
    ASSERT_TRUE(form);
    // Emptying the name leaves the saved reader's id, D2, in place. The id is what shows below
    // whether a look-up changed the choice or left it alone.
    form->txtReader->clear();
    QTest::keyClicks(form->txtReader, QStringLiteral("cru"));
    EXPECT_EQ(form->txtReader->text(), "CRU");
    // The reply to the list is arranged before Return is sent, because keyClick comes back only
    // after the form has handled the key.
    test::cancelNextList();
    QTest::keyClick(form->txtReader, Qt::Key_Return);
    EXPECT_EQ(form->txtReader->text(), "CRU") << "a look-up closed without a choice changes nothing";
    EXPECT_EQ(form->txtReaderId->text(), "D2");
    test::pickWithFilter(QStringLiteral("CRU"));
    QTest::keyClick(form->txtReader, Qt::Key_Return);
    EXPECT_EQ(form->txtReaderId->text(), "D1");
    EXPECT_EQ(form->txtReader->text(), "CRUZ,JUAN P");
}


// Each interpretation of the treadmill forms stands on a line of its own with its METS box
// beside it, and no box hides an option button.
TEST_F(TreadmillTest, EachInterpretationStandsBesideItsMetsBox)
{
    gblStressProtocol = QStringLiteral("BRUCE");
    for (const char* name : {"frmTreadMill_Ver2", "frmStressTest", "frmStress"}) {
        SCOPED_TRACE(name);
        auto form = open<ResultForm>(QString::fromLatin1(name), false);
        ASSERT_TRUE(form);
        auto* first = form->findChild<QRadioButton*>(QStringLiteral("optInter(0)"));
        ASSERT_TRUE(first);
        // A widget on a tab page that is not current is not visible, so the pages are turned until
        // the first option shows. Events are processed afterwards so that pending layout work is
        // done before positions are measured.
        for (int page = 0; page < form->tabResult->count() && !first->isVisible(); ++page)
            form->tabResult->setCurrentIndex(page);
        QCoreApplication::processEvents();
        // Positions are mapped to the form, since widgets in different containers cannot be
        // compared in the coordinates of their own parents.
        auto place = [&form](const QWidget* w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
        for (int i = 0; i < 5; ++i) {
            auto* option = form->findChild<QRadioButton*>(QStringLiteral("optInter(%1)").arg(i));
            ASSERT_TRUE(option && option->isVisible()) << i;
            const QRect button = place(option);
            // The button is held against the five boxes, not just its own, so a box from a
            // neighbouring line that reaches over it is caught too.
            for (int j = 0; j < 5; ++j)
                EXPECT_FALSE(button.intersects(place(form->findChild<QLineEdit*>(QStringLiteral("txtInter(%1)").arg(j)))))
                    << option->text().toStdString() << " under METS box " << j;
            const QRect box = place(form->findChild<QLineEdit*>(QStringLiteral("txtInter(%1)").arg(i)));
            EXPECT_GT(box.left(), button.left()) << option->text().toStdString();
            // The centre of the button must lie strictly within the height of its box. For a box
            // with top 100 and height 24, bottom() is 123, so a centre from 101 to 122 passes.
            EXPECT_TRUE(box.top() < button.center().y() && button.center().y() < box.bottom()) << option->text().toStdString();
        }
    }
    gblStressProtocol.clear();
}

} // namespace
