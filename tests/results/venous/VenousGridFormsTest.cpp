/*
 * Runs eight grid-based venous forms through the same tests, with the differences between them
 * held in data. Each FormCase lists the form's procedure, table, argument counts and a Slot for
 * each value; one loop types the slots, and further loops look for the same slots in the procedure
 * call, the stored row, the reopened form and the report. Two smaller tables check single cells by
 * their known argument and the movement of the entry box by key. The remaining tests cover the
 * behaviour of the shared frame and the argument check of the procedures.
 */
#include "../../controls/Typing.h"
#include "../../platform/suite/SuiteTestSupport.h"
#include "../../support/FailingProcedure.h"
#include "../framework/ResultTestSupport.h"
#include "results/venous/VenousForms.h"
#include "results/venous/VenousGridForm.h"
#include "support/PrintedCaptions.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::venous::VenousGridForm;
using cardio::test::ProcedureSpy;

namespace {

// One value of a form: the control that takes it, the exam procedure's argument that carries
// it (counted from 1), what is typed and what is stored, and the exam column that keeps it.
struct Slot {
    // The kind decides which widget class enter and shown look for: QLineEdit for Box, QTextEdit
    // for Memo, QCheckBox for Check. A Cell is reached through the form's flxNormal member by row
    // and column, which the other kinds leave at 0.
    enum class Kind { Box, Cell, Memo, Check };
    Kind kind;
    QString control;
    int row = 0, column = 0;
    int argument = 0;
    // The two differ where a form turns apostrophes into backticks. For a Check, any text means
    // ticked and an empty one means clear.
    QString typed, stored;
    QString storedIn;
};

// A form: its window, exam procedure and table, argument counts of the procedure and the
// result log, its grid (rows by columns of value cells), the arguments of its two dates and
// its report's viewer caption.
struct FormCase {
    QString form;
    QString procedure;
    int arguments;
    QString table;
    // Either 15 or 19. The 19 go with the forms that have a date performed, which travels as the
    // last log argument.
    int logArguments;
    int rows, columns;
    int resultDateArgument;
    int datePerformedArgument;   // 0: none
    QString reportCaption;
    QList<Slot> values;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormCase. Failure messages then show the form's name instead of raw bytes.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.form.toStdString(); }

// With stored left out, the value is expected back just as typed, as for the file number F'1. An
// empty stored text means the same, so this helper can't describe a box whose typed text is stored
// as nothing.
Slot box(const QString& control, int argument, const QString& column, const QString& typed, const QString& stored = {})
{
    return {Slot::Kind::Box, control, 0, 0, argument, typed, stored.isEmpty() ? typed : stored, column};
}

Slot memo(const QString& control, int argument, const QString& column, const QString& typed, const QString& stored)
{
    return {Slot::Kind::Memo, control, 0, 0, argument, typed, stored, column};
}

// Every cell of the grid: cell (r, c) travels as argument 2 + rows * (c - 1) + r, column by
// column; one cell holds an apostrophe, which no cell turns into a backtick.
QList<Slot> gridCells(int rows, int columns)
{
    QList<Slot> values;
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r) {
            // k is the cell's position down the columns. With 10 rows, (1, 2) is k = 11, stored in
            // column Cell11 and sent as argument 13, since two arguments precede the grid.
            const int k = rows * (c - 1) + r;
            // Position 2 is (2, 1) in a grid of several rows but (1, 2) in one with a single row,
            // so the apostrophe is present in either shape.
            const QString text = k == 2 ? QStringLiteral("c'2") : QStringLiteral("c%1").arg(k);
            values << Slot{Slot::Kind::Cell, QStringLiteral("flxNormal"), r, c, k + 2, text, text, QStringLiteral("Cell%1").arg(k)};
        }
    return values;
}

// The second generation's measurements from an argument on: serial number, height (backticks),
// weight, blood pressure and clinical diagnosis (backticks).
QList<Slot> measurements(int first)
{
    // Takes five arguments in a row from first: measurements(144) fills 144 to 148. Weight and
    // serial number keep their apostrophe, in contrast to height and diagnosis, and the differing
    // samples check just that.
    return {box("txtSerialNum", first, "Serialnum", "S'1"), box("txtHeight", first + 1, "Height", "5'4", "5`4"),
            box("txtWeight", first + 2, "Weight", "6'0"), box("txtBP", first + 3, "BP", "120/80"),
            box("txtClinical", first + 4, "Clinical", "pt's leg", "pt`s leg")};
}

// 6 by 24 cells take arguments 3 to 146, the date 147, five texts 148 to 152 and twelve check
// boxes 153 to 164.
FormCase venousLower()
{
    FormCase f{"frmVenousLower", "Cardio..sp_HrtVenousLower", 164, "Cardio..tbHrt_VenousLower", 15, 6, 24, 147, 0,
               "Venous Duplex Exam Lower", gridCells(6, 24)};
    f.values << box("txtFileNum", 148, "FileNum", "F'1") << box("txtReason", 149, "Reason", "leg's pain", "leg`s pain")
             << box("txtResult", 150, "Result", "no 'DVT'", "no `DVT`")
             << memo("txtComments", 151, "Comments", "see 'note'", "see `note`") << box("txtTechnologist", 152, "Technologist", "O'Neil");
    const QStringList columns{"INTER1", "INTER2", "Inter3", "Inter4", "Inter5", "Inter6",
                              "Inter7", "Inter8", "Inter9", "Inter10", "Inter11", "Inter12"};
    for (int i = 0; i < 12; ++i) {
        // Boxes 1, 4, 7 and 10 stay clear and the other eight are ticked, so a shift by one or two
        // places in the arguments would show.
        const QString mark = i % 3 == 1 ? QString() : QStringLiteral("X");
        f.values << Slot{Slot::Kind::Check, QStringLiteral("chkInter(%1)").arg(i), 0, 0, 153 + i, mark, mark, columns[i]};
    }
    return f;
}

// A single row of 16 cells takes arguments 3 to 18. The date is 20, between the file number and
// the reason, and not directly after the grid.
FormCase venousCompression()
{
    FormCase f{"frmVenousCompression", "Cardio..sp_HrtVenousCompression", 24, "Cardio..tbHrt_VenousCompression", 15, 1, 16, 20, 0,
               "Venous Compression", gridCells(1, 16)};
    f.values << box("txtFileNum", 19, "FileNum", "F'9") << box("txtReason", 21, "Reason", "calf's swelling", "calf`s swelling")
             << memo("txtFindings", 22, "Findings", "non 'compressible'", "non `compressible`")
             << memo("txtInterpretation", 23, "Interpretation", "DVT 'right'", "DVT `right`") << box("txtTechnologist", 24, "Technologist", "D'Cruz");
    return f;
}

// 10 by 14 cells take arguments 3 to 142, followed by the date and three texts, 146 in all.
FormCase venousDuplexLower()
{
    FormCase f{"frmVenousDuplexLower", "Cardio..spHrtExamVenousLower", 146, "Cardio..tbHrt_VenousDuplexLower", 15, 10, 14, 143, 0,
               "Venous Duplex Exam Lower", gridCells(10, 14)};
    f.values << box("txtStudyNum", 144, "StudyNum", "ST'7") << memo("rtfRemarks", 145, "Remarks", "pt's remark", "pt`s remark")
             << memo("rtfConclusion", 146, "Conclusion", "no 'DVT'", "no `DVT`");
    return f;
}

// 7 by 14 cells take arguments 3 to 100, the date 101 and the three texts 102 to 104.
FormCase venousDuplexUpper()
{
    FormCase f{"frmVenousDuplexUpper", "Cardio..spHrtExamVenousUpper", 104, "Cardio..tbHrt_VenousDuplexUpper", 15, 7, 14, 101, 0,
               "Venous Duplex Exam Upper", gridCells(7, 14)};
    f.values << box("txtStudyNum", 102, "StudyNum", "U'2") << memo("rtfRemarks", 103, "Remarks", "arm's remark", "arm`s remark")
             << memo("rtfConclusion", 104, "Conclusion", "normal 'flow'", "normal `flow`");
    return f;
}

// Shares its procedure and table with frmVenousDuplexLower but sends 151 arguments instead of 146,
// so the procedure has to accept both lengths. The grid and the result date sit in the same
// places; what differs starts at argument 144.
FormCase venousDuplexScan()
{
    FormCase f{"frmVenousDuplexScan", "Cardio..spHrtExamVenousLower", 151, "Cardio..tbHrt_VenousDuplexLower", 19, 10, 14, 143, 150,
               "Venous Duplex Exam Lower", gridCells(10, 14)};
    f.values << measurements(144) << memo("rtfConclusion", 149, "Conclusion", "leg's veins", "leg`s veins")
             << box("txtTechnician", 151, "Technician", "Ma'am T");
    return f;
}

// Shares its procedure and table with frmVenousDuplexUpper, but its grid has 9 rows by 4 columns.
// The cells end at argument 38 and the call has 47 arguments instead of 104. Cell11 is therefore
// (2, 2) here and (4, 2) on the other form.
FormCase venousScanUpper()
{
    FormCase f{"frmVenous_DuplexUpper", "Cardio..spHrtExamVenousUpper", 47, "Cardio..tbHrt_VenousDuplexUpper", 19, 9, 4, 39, 46,
               "Venous Duplex Exam Upper", gridCells(9, 4)};
    f.values << measurements(40) << memo("txtConclusion", 45, "Conclusion", "arm's veins", "arm`s veins")
             << box("txtTechnician", 47, "Technician", "O'Hara");
    return f;
}

// 10 by 4 cells take arguments 3 to 42. Here the remarks are a one-line box, while on several
// other forms they are a memo.
FormCase venousThrombosis()
{
    FormCase f{"frmVenousThrombosis", "Cardio..spHrtExamVenousThrombosis", 52, "Cardio..tbHrt_VenousThrombosis", 19, 10, 4, 43, 51,
               "Venous Thrombosis", gridCells(10, 4)};
    f.values << measurements(44) << box("txtRemarks", 49, "Remarks", "pt's remark", "pt`s remark")
             << memo("txtConclusion", 50, "Conclusion", "no 'clot'", "no `clot`") << box("txtTechnician", 52, "Technician", "D'Souza");
    return f;
}

// 11 by 4 cells take arguments 3 to 46. Its report has the same viewer caption as the lower duplex
// forms.
FormCase cardiography()
{
    FormCase f{"frmCardiography", "Cardio..spHrtExamCardiography", 50, "Cardio..tbHrt_Cardiography", 15, 11, 4, 47, 0,
               "Venous Duplex Exam Lower", gridCells(11, 4)};
    f.values << box("txtStudyNum", 48, "StudyNum", "C'3") << memo("rtfRemarks", 49, "Remarks", "leg's remark", "leg`s remark")
             << memo("rtfConclusion", 50, "Conclusion", "no 'reflux'", "no `reflux`");
    return f;
}

// A form added here goes through both FormTest tests. Its slots and dates must cover each of its
// procedure's arguments, or the count of carried arguments fails.
QList<FormCase> formCases()
{
    return {venousLower(),      venousCompression(), venousDuplexLower(), venousDuplexUpper(),
            venousDuplexScan(), venousScanUpper(),   venousThrombosis(),  cardiography()};
}

class VenousTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        venous::registerVenousForms();
        // A verifier name that no save of these forms may pick up; FormTest expects an empty
        // verifier in the log despite it.
        gblVerifiedBy = QStringLiteral("LEFTOVER");
    }
    void TearDown() override
    {
        // Emptied again because the global would otherwise carry the name into tests of other
        // fixtures.
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    // Request R1 is the default; a test that needs another exam code adds its own request and
    // passes its number.
    std::unique_ptr<VenousGridForm> open(const QString& name, bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        auto form = openRegistered<VenousGridForm>(name, showRecord, request);
        // A form that could not be opened is handed back as null, so that the caller can report
        // which one it was.
        if (form)
            test::showActive(form.get());
        return form;
    }

    // Types a value into its control key by key; a cell through the grid's entry box.
    static void enter(VenousGridForm* form, const Slot& slot)
    {
        switch (slot.kind) {
        case Slot::Kind::Box: {
            auto* line = form->findChild<QLineEdit*>(slot.control);
            // ASSERT_TRUE returns from the function on failure, which is why this helper is void.
            // It ends enter but not the calling test, which goes on with the next slot.
            ASSERT_TRUE(line) << slot.control.toStdString();
            // Typed keys join whatever the box already shows, so it is emptied first to end up
            // with the slot's text alone.
            line->clear();
            QTest::keyClicks(line, slot.typed);
            break;
        }
        case Slot::Kind::Cell:
            // The entry box writes into the current cell, so row and column have to be set before
            // the keys are sent.
            form->flxNormal->setRow(slot.row);
            form->flxNormal->setCol(slot.column);
            QTest::keyClicks(form->flxNormal->entry(), slot.typed);
            break;
        case Slot::Kind::Memo: {
            auto* memo = form->findChild<QTextEdit*>(slot.control);
            ASSERT_TRUE(memo) << slot.control.toStdString();
            QTest::keyClicks(memo, slot.typed);
            break;
        }
        case Slot::Kind::Check: {
            auto* check = form->findChild<QCheckBox*>(slot.control);
            ASSERT_TRUE(check) << slot.control.toStdString();
            // The state is set outright, so a slot with an empty mark also clears a box that was
            // ticked.
            check->setChecked(!slot.typed.isEmpty());
            break;
        }
        }
    }

    // The counterpart of enter: gives back what the control shows in the form in which the slot
    // stores it, so a ticked box reads as X and a clear one as an empty text.
    static QString shown(VenousGridForm* form, const Slot& slot)
    {
        switch (slot.kind) {
        case Slot::Kind::Box: return form->findChild<QLineEdit*>(slot.control)->text();
        case Slot::Kind::Cell: return form->flxNormal->TextMatrix(slot.row, slot.column);
        case Slot::Kind::Memo: return form->findChild<QTextEdit*>(slot.control)->toPlainText();
        case Slot::Kind::Check: return form->findChild<QCheckBox*>(slot.control)->isChecked() ? QStringLiteral("X") : QString();
        }
        // Reached by none of the four kinds; it gives the function a return value on each path.
        return {};
    }

    // Counts back from the current date at the time of the call, so a test that runs across
    // midnight can see two different days.
    QDate daysAgo(int days) const { return QDate::currentDate().addDays(-days); }
};

// Joins the fixture with the parameter interface, so each test body runs once for each form in
// formCases.
class FormTest : public VenousTest, public ::testing::WithParamInterface<FormCase> {};

// Follows one set of values through five stations: procedure argument, result log, exam table,
// reopened form and report. The order matters, because each later part relies on the row that the
// first save wrote.
TEST_P(FormTest, EveryValueIsSavedAtItsArgumentReopenedIdenticalAndReported)
{
    const FormCase& f = GetParam();
    auto entry = open(f.form, false);
    ASSERT_TRUE(entry) << f.form.toStdString() << " opens another window";
    EXPECT_EQ(entry->windowTitle(), "CARDIAC SCREENING") << "a new result takes the exam's name";
    for (const Slot& slot : f.values)
        enter(entry.get(), slot);
    // Three days for the result and four for the date performed: two different days that are also
    // not today, so swapped or defaulted dates are noticed.
    entry->txtResultDate->setDate(daysAgo(3));
    // The pointer is null on a form without this field.
    if (entry->txtDatePerformed)
        entry->txtDatePerformed->setDate(daysAgo(4));
    // The spies outlive the first save on purpose; the print further down is judged by the second
    // call they record.
    ProcedureSpy procedure(f.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(entry->isVisible()) << "the save closes the form";

    ASSERT_EQ(procedure.calls.size(), 1);
    const QVariantList args = procedure.calls.first();
    ASSERT_EQ(args.size(), f.arguments);
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    // Collects the argument numbers accounted for, starting with the new-or-stored mark, the
    // request number and the result date.
    QSet<int> carried{1, 2, f.resultDateArgument};
    EXPECT_EQ(db::parseDateTime(args[f.resultDateArgument - 1]).date(), daysAgo(3));
    if (f.datePerformedArgument) {
        carried << f.datePerformedArgument;
        EXPECT_EQ(db::parseDateTime(args[f.datePerformedArgument - 1]).date(), daysAgo(4));
    }
    for (const Slot& slot : f.values) {
        carried << slot.argument;
        EXPECT_EQ(args[slot.argument - 1].toString(), slot.stored) << "argument " << slot.argument;
    }
    // A set drops duplicates, so the size matches only if no argument is missing and no two
    // controls claim the same one. For frmVenousCompression that is 3 + 16 cells + 5 texts = 24.
    EXPECT_EQ(carried.size(), f.arguments) << "every argument is some control's";

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), f.logArguments);
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[10].toString(), "X") << "the exam's own form type";
    // The two log shapes differ from argument 13 on. The short one ends with the verifier in
    // argument 15; the long one leaves 13 to 18 empty and carries the date performed in 19.
    if (f.logArguments == 15) {
        EXPECT_EQ(logArgs[12].toString(), "L");
        EXPECT_EQ(logArgs[13].toString(), "");
        EXPECT_EQ(logArgs[14].toString(), "") << "a verifier left by another form is not this form's";
    } else {
        for (int empty : {12, 13, 14, 15, 16, 17})
            EXPECT_EQ(logArgs[empty].toString(), "") << "argument " << empty + 1;
        EXPECT_EQ(db::parseDateTime(logArgs[18]).date(), daysAgo(4));
    }
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    // Reads the table directly, so a value stored in the wrong column is found even if the form
    // would read it back from that same wrong column.
    const db::RecordSet row = connection()->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE RequestNum = 'R1'").arg(f.table));
    ASSERT_FALSE(row.isEmpty());
    for (const Slot& slot : f.values)
        EXPECT_EQ(row.text(slot.storedIn), slot.stored) << slot.storedIn.toStdString();

    auto reopened = open(f.form, true);
    for (const Slot& slot : f.values)
        EXPECT_EQ(shown(reopened.get(), slot), slot.stored) << slot.control.toStdString() << " " << slot.row << "," << slot.column;
    EXPECT_EQ(reopened->txtResultDate->date(), daysAgo(3));
    if (reopened->txtDatePerformed)
        EXPECT_EQ(reopened->txtDatePerformed->date(), daysAgo(4));

    test::ViewerRecorder viewers;
    QTest::mouseClick(reopened->cmdPrint, Qt::LeftButton);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, f.reportCaption);
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // Check boxes are left out of the text search: a clear box is stored as an empty text, which
    // any report contains.
    for (const Slot& slot : f.values)
        if (slot.kind != Slot::Kind::Check)
            EXPECT_TRUE(report.contains(test::printedValue(slot.stored))) << slot.stored.toStdString() << "\n" << report.toStdString();
    // One call from the save and one from the print. The second starts with 1 in both procedures,
    // as the reopened form knows that its row exists.
    ASSERT_EQ(procedure.calls.size(), 2) << "print saves first";
    EXPECT_EQ(procedure.calls.last()[0].toString(), "1");
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
}

TEST_P(FormTest, AFailedExamRowLeavesNothingWrittenAndTheFormOpen)
{
    const FormCase& f = GetParam();
    auto form = open(f.form, false);
    // One value is enough here, as the test is about what is left behind and not about the values.
    enter(form.get(), f.values.first());
    test::FailingProcedure failing(f.procedure, 1);
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 0);
    // X is the status the request had before. A successful save sets W, so an unchanged X shows
    // that the request row was not touched or was put back.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    // Nurse rows are counted by the status W that a save would give them, so their mere presence
    // does no harm.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 0);
}

// Form names can serve as test names because no form appears twice in formCases and each name has
// only letters and underscores. The two tables further down repeat forms and keep the numbered
// default names.
INSTANTIATE_TEST_SUITE_P(Forms, FormTest, ::testing::ValuesIn(formCases()),
                         [](const auto& info) { return info.param.form.toStdString(); });

// A cell named in the forms' own examples and the argument that carries it.
struct KnownCell {
    QString form;
    // The argument is written out as a plain number and not calculated, which gives a check that
    // does not depend on the formula in gridCells.
    int row, column, argument;
};
void PrintTo(const KnownCell& k, std::ostream* out) { *out << k.form.toStdString() << " (" << k.row << "," << k.column << ")"; }

// Separate from FormTest because its parameter is a single cell, with several cells for the same
// form.
class KnownCellTest : public VenousTest, public ::testing::WithParamInterface<KnownCell> {};

// Types one word into one cell and expects it in a single argument. No key ends the entry before
// Save_Heart, so the typed text must already have reached the cell.
TEST_P(KnownCellTest, TheCellTravelsAsItsArgumentAndComesBack)
{
    const KnownCell& k = GetParam();
    auto form = open(k.form, false);
    form->flxNormal->setRow(k.row);
    form->flxNormal->setCol(k.column);
    QTest::keyClicks(form->flxNormal->entry(), QStringLiteral("known"));
    // The procedure's name comes from the form's own profile, so the table of cells needs no
    // column for it.
    ProcedureSpy procedure(form->profile().exam.procedure);
    ASSERT_TRUE(form->Save_Heart());
    ASSERT_EQ(procedure.calls.size(), 1);
    const QVariantList args = procedure.calls.first();
    // Starts behind the mark and the request number. Index i is argument i + 1; the word has to be
    // at the expected one and at no other.
    for (int i = 2; i < args.size(); ++i)
        if (i + 1 == k.argument)
            EXPECT_EQ(args[i].toString(), "known");
        else
            EXPECT_NE(args[i].toString(), "known") << "argument " << i + 1;
    auto reopened = open(k.form, true);
    EXPECT_EQ(reopened->flxNormal->TextMatrix(k.row, k.column), "known");
}

// Checked by the column rule: (3, 5) with 6 rows is 2 + 24 + 3 = 29, (5, 8) with 7 rows is 2 + 49
// + 5 = 56, and (11, 4) with 11 rows is 2 + 33 + 11 = 46. The pairs (10, 1) and (1, 2) lie on
// either side of a column change, at 12 and 13.
INSTANTIATE_TEST_SUITE_P(Forms, KnownCellTest,
                         ::testing::Values(KnownCell{.form = "frmVenousLower", .row = 3, .column = 5, .argument = 29},
                                           KnownCell{.form = "frmVenousDuplexLower", .row = 10, .column = 1, .argument = 12},
                                           KnownCell{.form = "frmVenousDuplexLower", .row = 1, .column = 2, .argument = 13},
                                           KnownCell{.form = "frmVenousDuplexLower", .row = 10, .column = 14, .argument = 142},
                                           KnownCell{.form = "frmVenousDuplexUpper", .row = 7, .column = 1, .argument = 9},
                                           KnownCell{.form = "frmVenousDuplexUpper", .row = 5, .column = 8, .argument = 56},
                                           KnownCell{.form = "frmVenousThrombosis", .row = 1, .column = 2, .argument = 13},
                                           KnownCell{.form = "frmVenous_DuplexUpper", .row = 1, .column = 3, .argument = 21},
                                           KnownCell{.form = "frmCardiography", .row = 1, .column = 2, .argument = 14},
                                           KnownCell{.form = "frmCardiography", .row = 11, .column = 4, .argument = 46}));

// A key in the grid's entry box, from one cell to another; the box stays open.
struct CellWalk {
    QString form;
    int row, column;
    Qt::Key key;
    // Equal to the starting cell when the key must not move the box.
    int toRow, toColumn;
};
void PrintTo(const CellWalk& w, std::ostream* out)
{
    *out << w.form.toStdString() << " (" << w.row << "," << w.column << ") key " << w.key;
}

// Runs one key press for each entry of the table below, on a freshly opened form.
class CellWalkTest : public VenousTest, public ::testing::WithParamInterface<CellWalk> {};

TEST_P(CellWalkTest, TheEntryBoxMovesAsTheFormsKeyRuleSays)
{
    const CellWalk& w = GetParam();
    auto form = open(w.form, false);
    form->flxNormal->setRow(w.row);
    form->flxNormal->setCol(w.column);
    // The cell gets a letter first, so that the test can tell a move that keeps the text from one
    // that drops it.
    QTest::keyClicks(form->flxNormal->entry(), QStringLiteral("v"));
    test::press(w.key);
    EXPECT_EQ(form->flxNormal->Row(), w.toRow);
    EXPECT_EQ(form->flxNormal->Col(), w.toColumn);
    // The box has to stay open after each key in the table, Return on the last cell and Escape
    // included.
    EXPECT_TRUE(form->flxNormal->entry()->isVisible());
    EXPECT_EQ(form->flxNormal->TextMatrix(w.row, w.column), "v") << "the typed text stays in its cell";
    // Return and Escape can trigger default and cancel buttons in a Qt dialog, which could save or
    // close the form in the middle of an entry.
    EXPECT_TRUE(form->isVisible()) << "no key of the box reaches the window's buttons";
}

// Two Return rules are covered. frmVenousLower, frmVenousCompression, frmVenousDuplexUpper and
// frmCardiography go right and stop at the end of a row, so (3, 24) stays. The scan, thrombosis
// and frmVenous_DuplexUpper forms go down and on to the top of the next column, so (10, 7) leads
// to (1, 8). On both, the last cell leads back to (1, 1). Up and Down stop at the edges, and
// Escape does not move.
INSTANTIATE_TEST_SUITE_P(
    Forms, CellWalkTest,
    ::testing::Values(
        CellWalk{.form = "frmVenousLower", .row = 3, .column = 5, .key = Qt::Key_Return, .toRow = 3, .toColumn = 6},
        CellWalk{.form = "frmVenousLower", .row = 3, .column = 24, .key = Qt::Key_Return, .toRow = 3, .toColumn = 24},
        CellWalk{.form = "frmVenousLower", .row = 6, .column = 24, .key = Qt::Key_Return, .toRow = 1, .toColumn = 1},
        CellWalk{.form = "frmVenousLower", .row = 1, .column = 4, .key = Qt::Key_Up, .toRow = 1, .toColumn = 4},
        CellWalk{.form = "frmVenousLower", .row = 6, .column = 4, .key = Qt::Key_Down, .toRow = 6, .toColumn = 4},
        CellWalk{.form = "frmVenousLower", .row = 2, .column = 4, .key = Qt::Key_Down, .toRow = 3, .toColumn = 4},
        CellWalk{.form = "frmVenousLower", .row = 2, .column = 4, .key = Qt::Key_Escape, .toRow = 2, .toColumn = 4},
        CellWalk{.form = "frmVenousCompression", .row = 1, .column = 5, .key = Qt::Key_Return, .toRow = 1, .toColumn = 6},
        CellWalk{.form = "frmVenousCompression", .row = 1, .column = 16, .key = Qt::Key_Return, .toRow = 1, .toColumn = 1},
        CellWalk{.form = "frmVenousCompression", .row = 1, .column = 3, .key = Qt::Key_Up, .toRow = 1, .toColumn = 3},
        CellWalk{.form = "frmVenousCompression", .row = 1, .column = 3, .key = Qt::Key_Down, .toRow = 1, .toColumn = 3},
        CellWalk{.form = "frmVenousDuplexUpper", .row = 7, .column = 13, .key = Qt::Key_Return, .toRow = 7, .toColumn = 14},
        CellWalk{.form = "frmVenousDuplexUpper", .row = 3, .column = 14, .key = Qt::Key_Return, .toRow = 3, .toColumn = 14},
        CellWalk{.form = "frmVenousDuplexUpper", .row = 7, .column = 14, .key = Qt::Key_Return, .toRow = 1, .toColumn = 1},
        CellWalk{.form = "frmVenousDuplexScan", .row = 4, .column = 7, .key = Qt::Key_Return, .toRow = 5, .toColumn = 7},
        CellWalk{.form = "frmVenousDuplexScan", .row = 10, .column = 7, .key = Qt::Key_Return, .toRow = 1, .toColumn = 8},
        CellWalk{.form = "frmVenousDuplexScan", .row = 10, .column = 14, .key = Qt::Key_Return, .toRow = 1, .toColumn = 1},
        CellWalk{.form = "frmVenous_DuplexUpper", .row = 5, .column = 3, .key = Qt::Key_Return, .toRow = 6, .toColumn = 3},
        CellWalk{.form = "frmVenous_DuplexUpper", .row = 9, .column = 2, .key = Qt::Key_Return, .toRow = 1, .toColumn = 3},
        CellWalk{.form = "frmVenous_DuplexUpper", .row = 9, .column = 4, .key = Qt::Key_Return, .toRow = 1, .toColumn = 1},
        CellWalk{.form = "frmVenousThrombosis", .row = 10, .column = 1, .key = Qt::Key_Return, .toRow = 1, .toColumn = 2},
        CellWalk{.form = "frmVenousThrombosis", .row = 10, .column = 4, .key = Qt::Key_Return, .toRow = 1, .toColumn = 1},
        CellWalk{.form = "frmVenousThrombosis", .row = 4, .column = 3, .key = Qt::Key_Return, .toRow = 5, .toColumn = 3},
        CellWalk{.form = "frmCardiography", .row = 5, .column = 1, .key = Qt::Key_Return, .toRow = 5, .toColumn = 2},
        CellWalk{.form = "frmCardiography", .row = 5, .column = 4, .key = Qt::Key_Return, .toRow = 5, .toColumn = 4},
        CellWalk{.form = "frmCardiography", .row = 11, .column = 4, .key = Qt::Key_Return, .toRow = 1, .toColumn = 1},
        CellWalk{.form = "frmCardiography", .row = 11, .column = 2, .key = Qt::Key_Down, .toRow = 11, .toColumn = 2}));

// ---------------------------------------------------------------- the frame

TEST_F(VenousTest, ASavedResultShowsItsSaverAndASecondSaveLeavesTheRequestAndNurseRows)
{
    // The spaces around the last name have to be gone in the name shown, REYES, ANA B.
    run("INSERT INTO Password..tbPasswordMain (EmployeeId, LastName, FirstName, MiddleName) VALUES ('SAVER', ' REYES ', 'ANA', 'B')");
    auto entry = open(QStringLiteral("frmVenousCompression"), false);
    ASSERT_TRUE(entry->Save_Heart());
    // The logged user is replaced by hand, so the person shown and the person saving differ and
    // the later log check can tell them apart.
    run("UPDATE Cardio..tbHrtLogBook SET UserID = 'SAVER' WHERE RequestNum = 'R1'");
    // Z is a status that no save in these tests writes. If the second save touched the request or
    // the nurse rows, W would replace it.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'Z' WHERE RequestNum = 'R1'");
    run("UPDATE Station..tbNurseLogBook SET RecordStatus = 'Z'");

    auto saved = open(QStringLiteral("frmVenousCompression"), true);
    EXPECT_EQ(saved->txtUserID->text(), "SAVER");
    EXPECT_EQ(saved->txtUserName->text(), "REYES, ANA B");
    EXPECT_EQ(saved->windowTitle(), "Venous Compression") << "a saved result keeps the form's caption";
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ASSERT_TRUE(saved->Save_Heart());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first()[0].toString(), "1");
    EXPECT_EQ(log.calls.first()[8].toString(), gblCurrentUser->EmployeeCode()) << "the user who saves, not the one shown";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "Z");
    // Both nurse rows still carry Z, so neither was rewritten.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'Z'"), 2);
}

TEST_F(VenousTest, ANewResultOfAnUnknownExamKeepsTheCaptionAndARequestExamRowShowsItsValues)
{
    // NOSUCH has no exam name to offer, so the window keeps its own caption instead of taking the
    // exam's name.
    addRequest(QStringLiteral("R2"), QStringLiteral("NOSUCH"), QStringLiteral("N2"));
    // An exam row is put in place without a save. The form is then opened as new and must still
    // show the row's values, but not its date of nine days ago.
    run("INSERT INTO Cardio..tbHrt_VenousThrombosis (RequestNum, Cell11, Remarks, DatePerformed) VALUES ('R2', 'kept', 'earlier', ?)",
        {QDateTime(daysAgo(9), QTime(0, 0))});
    auto form = open(QStringLiteral("frmVenousThrombosis"), false, QStringLiteral("R2"));
    EXPECT_EQ(form->windowTitle(), "Venous Thrombosis");
    // With 10 rows in a column, 10 * (2 - 1) + 1 = 11 is the first cell of the second column.
    EXPECT_EQ(form->flxNormal->TextMatrix(1, 2), "kept") << "position 11 is row 1 of column 2";
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtRemarks"))->text(), "earlier");
    EXPECT_EQ(form->txtDatePerformed->date(), QDate::currentDate()) << "a new result takes the server's date";
    EXPECT_EQ(form->txtResultDate->date(), QDate::currentDate());
}

TEST_F(VenousTest, TheReaderIsTypedInCapitalsAndLookedUpWhileThePhysicianButtonsDoNothing)
{
    auto form = open(QStringLiteral("frmVenousDuplexUpper"), false);
    const QString doctor = form->txtDoctor->text();
    EXPECT_EQ(doctor, "DR. JUAN CRUZ");
    form->txtReaderId->setFocus();
    // Typed in small letters key by key, because it is the typing that has to give capitals.
    QTest::keyClicks(form->txtReaderId, QStringLiteral("d2"));
    EXPECT_EQ(form->txtReaderId->text(), "D2");
    QTest::keyClick(form->txtReaderId, Qt::Key_Return);
    EXPECT_EQ(form->txtReader->text(), "LIM,ANA T");
    EXPECT_EQ(QApplication::focusWidget(), form->txtReaderId) << "Enter leaves the focus in the code box";

    // The code goes into the name box this time. The button reads it from there, moves it to the
    // code box and replaces it with the name found.
    form->txtReader->setText(QStringLiteral("D1"));
    form->cmdReader->click();
    EXPECT_EQ(form->txtReaderId->text(), "D1") << "the button searches the name box's text";
    EXPECT_EQ(form->txtReader->text(), "CRUZ,JUAN P");

    // D2 is a code that the reader lookup does find, so the unchanged name shows that no lookup
    // ran, not that one failed.
    form->txtDoctorId->setText(QStringLiteral("D2"));
    form->cmdDoctor->click();
    QTest::keyClick(form->txtDoctorId, Qt::Key_Return);
    EXPECT_EQ(form->txtDoctor->text(), doctor) << "the referring physician's button and box look nothing up";
}

TEST_F(VenousTest, ThePickedInterpretationIsAppendedToTheConclusionAndAClosedPickerChangesNothing)
{
    // A character of code 236 and a line feed sit between the two words. Both have to vanish,
    // which leaves the single space before seen.
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', ?)",
        {QStringLiteral("No DVT") + QChar(236) + QChar(10) + QStringLiteral(" seen")});
    auto form = open(QStringLiteral("frmVenousDuplexLower"), false);
    auto* conclusion = form->findChild<QTextEdit*>(QStringLiteral("rtfConclusion"));
    conclusion->setPlainText(QStringLiteral("Typed."));
    // Prepared before the click, since the modal picker keeps click() from returning until it has
    // been answered.
    test::pickWithFilter(QStringLiteral("NORMAL"));
    form->cmdList->click();
    // The picked text follows the typed one directly; no space or line break is put between them.
    EXPECT_EQ(conclusion->toPlainText(), "Typed.No DVT seen");
    test::onNextModal([](QWidget* picker) { picker->close(); });
    form->cmdList->click();
    EXPECT_EQ(conclusion->toPlainText(), "Typed.No DVT seen");
}

TEST_F(VenousTest, CancelAnsweredNoKeepsTheValuesAndYesClosesWithoutWriting)
{
    auto form = open(QStringLiteral("frmVenousLower"), false);
    form->flxNormal->setRow(1);
    form->flxNormal->setCol(1);
    QTest::keyClicks(form->flxNormal->entry(), QStringLiteral("typed"));
    // The answer is set before the click, because the prompt comes up and is answered inside it.
    prompts.answer(ui::Answer::No);
    form->cmdCancel->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->flxNormal->TextMatrix(1, 1), "typed");
    // The same form is cancelled a second time, which also shows that the refusal left it in
    // working order.
    prompts.answer(ui::Answer::Yes);
    form->cmdCancel->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Changes will be ignored! Do you wish to exit?")));
    // Neither the exam table nor the result log has a row, although a value had been typed into
    // the grid.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_VenousLower"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

// ---------------------------------------------------------------- the procedures

TEST_F(VenousTest, AnExamProcedureRefusesAnArgumentListOfAnotherShape)
{
    // Each list has 2 + 30 = 32 arguments. The forms above send 164 to the first, 146 or 151 to
    // the second, 104 or 47 to the third, 52 to the fourth and 24 to the last, so 32 fits none of
    // them. A new form that sends 32 to one of these would need another length here.
    for (const char* procedure : {"Cardio..sp_HrtVenousLower", "Cardio..spHrtExamVenousLower", "Cardio..spHrtExamVenousUpper",
                                  "Cardio..spHrtExamVenousThrombosis", "Cardio..sp_HrtVenousCompression"}) {
        QVariantList args{QStringLiteral("0"), QStringLiteral("R1")};
        for (int i = 0; i < 30; ++i)
            args << QStringLiteral("v");
        EXPECT_THROW(connection()->callProcedure(QString::fromLatin1(procedure), args), db::DatabaseError) << procedure;
    }
    // The lower duplex table stands for the rest: a refused call must not leave a row behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_VenousDuplexLower"), 0);
}

} // namespace
