// Every renal and aorta form: each value typed, saved at its argument, reopened identical,
// reported; a failed write undoes the whole save; the frame's verification and new results.
#include "RenalTestSupport.h"
#include "login/frmTransaction_UserValidation.h"
#include "records/clsLogBook.h"
#include "results/renal/frmAbdominalAorta.h"
#include "support/FailingProcedure.h"
#include "support/ModalDriver.h"
#include "support/PrintedCaptions.h"

#include <QDateTimeEdit>
#include <QPushButton>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::test;

namespace {

// What one form is expected to do, read by both RenalForm tests. Argument numbers count from 1, so
// a test reads argument n at args[n - 1]. The key, the result date, the fixed arguments and the
// values must together cover 1 to the argument count without a gap, because the save test counts
// them.
struct FormCase {
    QString form;
    QString procedure;
    QString table;
    int arguments;
    int key;          // the argument of the request number
    int resultDate;   // the argument of the result date
    QMap<int, QString> fixed = {};
    QString formType;          // the result log's form type
    QList<QVariant> logTail;   // result-log arguments 13 on
    QString printButton;
    QStringList reports;       // the viewers' captions, in the order they open
    bool printCloses;
    QList<Slot> values;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.form.toStdString(); }

// The renal duplex form, by the argument table of its procedure: a mode, the request, the
// grids' cells column by column, then the named values. Its result log takes the exam's form
// type and keeps the fellow where a reopened result finds it.
FormCase renalDuplex()
{
    const QString p = QStringLiteral("Cardio..sp_HrtRenalArtery");
    struct Run {
        const char* grid;
        QList<int> columns;
        int topRow, lastRow, firstArgument;
    };
    // Column 5 is left out of the two wide grids because it holds row labels. The runs join
    // without a gap: 8 columns of 4 rows fill arguments 3 to 34, 8 of 3 rows fill 35 to 58, and 2
    // of 4 rows fill 59 to 66. Argument 67 is then the result date.
    const Run runs[] = {{.grid = "flxNormal", .columns = {1, 2, 3, 4, 6, 7, 8, 9}, .topRow = 2, .lastRow = 5, .firstArgument = 3},
                        {.grid = "flxRenal", .columns = {1, 2, 3, 4, 6, 7, 8, 9}, .topRow = 2, .lastRow = 4, .firstArgument = 35},
                        {.grid = "flxSize", .columns = {2, 3}, .topRow = 1, .lastRow = 4, .firstArgument = 59}};
    QList<Slot> values;
    for (const Run& run : runs) {
        // The counter carries on from column to column within a grid, so the row loop has to be
        // the inner one. Row 2, column 2 of flxNormal comes after the four cells of column 1 and
        // takes argument 3 + 4 = 7.
        int argument = run.firstArgument;
        for (int column : run.columns)
            for (int row = run.topRow; row <= run.lastRow; ++row)
                values << cell(p, QString::fromLatin1(run.grid), row, column, argument++);
    }
    // Index 4 is the fifth cell appended, flxNormal row 2, column 2, so this text is expected
    // unchanged at argument 7.
    values[4].typed = values[4].stored = QStringLiteral("1'2,3");   // a cell keeps what was typed
    // Typed text comes first, then the text expected in the argument. The indication, summary,
    // comments and interpretation trade an apostrophe for a backquote, while the file number, PSV
    // and technologist keep theirs. Neighbouring boxes are ticked differently, so two swapped
    // neighbours would fail.
    values << box(p, "txtFileNum", 68, "F'68", "F'68") << box(p, "txtIndication", 69, "pt's HTN", "pt`s HTN")
           << box(p, "txtSummary", 70, "Cr 'high'", "Cr `high`") << check(p, "chkAbdominal", 71, true) << check(p, "chkArtery", 72, false)
           << check(p, "chkRenalRight", 73, true) << check(p, "chkRenalLeft", 74, false) << box(p, "txtPSV", 75, "180'", "180'")
           << memo(p, "txtComments", 76, "no 'stenosis'", "no `stenosis`") << memo(p, "txtInterpretation", 77, "it's normal", "it`s normal")
           << box(p, "txtTechnologist", 78, "O'HARA", "O'HARA");
    // The 78 arguments are the mode, the request, 64 cells, the result date and 11 named values.
    return {.form = "frmRenalArtery",
            .procedure = p,
            .table = "Cardio..tbHrt_RenalArtery",
            .arguments = 78,
            .key = 2,
            .resultDate = 67,
            .fixed = {{1, "0"}},
            .formType = "X",
            .logTail = {"D1", "", "", ""},
            .printButton = "cmdPrintSave",
            .reports = {"Renal Duplex Exam Lower"},
            .printCloses = true,
            .values = values};
}

// The renal artery Doppler form: value n of a side runs down its three columns, four rows each.
FormCase renalDoppler()
{
    const QString p = QStringLiteral("Cardio..sp_HrtExamRenalDoppler");
    QList<Slot> values;
    const std::pair<const char*, int> grids[] = {{"gdRenalP", 1}, {"gdRenalR", 25}};   // right side's value n is argument first + n
    for (const auto& [grid, first] : grids)
        for (int column = 1; column <= 6; ++column)
            for (int row = 1; row <= 4; ++row) {
                // Columns 4 to 6 restart the count because of the remainder, and the 12 added in
                // the next statement moves them behind columns 1 to 3. For gdRenalP row 2, column
                // 5: n = 4 * 1 + 2 = 6, and the argument is 1 + 6 + 12 = 19.
                const int n = 4 * ((column - 1) % 3) + row;
                values << cell(p, QString::fromLatin1(grid), row, column, first + n + (column > 3 ? 12 : 0));
            }
    values << box(p, "txtImpression", 50, "it's mild") << box(p, "txtInterpretation", 51) << box(p, "txtFileNum", 53)
           << box(p, "txtReason", 54, "pt's HTN", "pt's HTN") << box(p, "txtCreatinine", 55) << box(p, "txtSystole", 56)
           << box(p, "txtDiastole", 57) << box(p, "txtRightKidney", 58, "\"small\", 9 cm") << box(p, "txtLeftKidney", 59);
    // This procedure takes no mode, so nothing is fixed. The request, 48 cells, the date and 9
    // boxes make 59.
    return {.form = "frmRenal",
            .procedure = p,
            .table = "Cardio..tbHrt_ExamRenalDoppler",
            .arguments = 59,
            .key = 1,
            .resultDate = 52,
            .formType = "Q",
            .logTail = {"D1"},
            .printButton = "cmdPrint",
            .reports = {"Renal Artery Duplex Scan"},
            .printCloses = false,
            .values = values};
}

// The abdominal aorta form: row r of a measure column is that measure's value r; the duplex
// grid's value n runs down its three columns, seven rows each.
FormCase abdominalAorta()
{
    const QString p = QStringLiteral("Cardio..sp_HrtExamAbdominalAorta");
    QList<Slot> values;
    for (int column = 1; column <= 5; ++column)
        for (int row = 1; row <= 10; ++row)
            values << cell(p, "gdAorta", row, column, 2 + 10 * (column - 1) + row);
    // This grid fills the end of the argument list, 60 to 80, after the named boxes: row 1, column
    // 1 is 59 + 0 + 1 = 60 and row 7, column 3 is 59 + 14 + 7 = 80.
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 7; ++row)
            values << cell(p, "gdDuplex", row, column, 59 + 7 * (column - 1) + row);
    values << box(p, "txtFileNum", 2) << box(p, "txtRemarks", 53, "it's patent") << box(p, "txtInterpretation", 54)
           << box(p, "txtStudyNum", 56) << box(p, "txtReason", 57, "pt's pain") << box(p, "txtHistory", 58)
           << box(p, "txtPhysicalEx", 59, "soft, \"pulsatile\"");
    // The same caption is expected twice because print opens a viewer for each ticked layout, and
    // both layouts are ticked when the form opens.
    return {.form = "frmAbdominalAorta",
            .procedure = p,
            .table = "Cardio..tbHrt_ExamAbdominalAorta",
            .arguments = 80,
            .key = 1,
            .resultDate = 55,
            .formType = "Q",
            .logTail = {"D1"},
            .printButton = "cmdPrint",
            .reports = {"Abdominal Aorta Examination", "Abdominal Aorta Examination"},
            .printCloses = false,
            .values = values};
}

QList<FormCase> formCases() { return {renalDuplex(), renalDoppler(), abdominalAorta()}; }

class RenalForm : public RenalTest, public ::testing::WithParamInterface<FormCase> {
protected:
    // Types the case into a new result without saving it. Hands back null when open() gives no
    // form; the save test turns that into a failure message.
    std::unique_ptr<ResultForm> filled()
    {
        auto form = open(GetParam().form, false);
        if (!form)
            return form;
        // Reader and fellow get different codes, so a save that mixed them up would fail on
        // result-log arguments 12 and 13.
        form->txtReaderId->setText(QStringLiteral("D2"));
        form->txtCardioFellowID->setText(QStringLiteral("D1"));
        for (const Slot& slot : GetParam().values)
            put(form.get(), slot);
        form->txtResultDate->setDate(daysAgo(3));
        return form;
    }
};

TEST_P(RenalForm, EveryValueIsSavedAtItsArgumentReopenedIdenticalAndReported)
{
    const FormCase& fc = GetParam();
    auto entry = filled();
    ASSERT_TRUE(entry) << fc.form.toStdString() << " opens another window";
    // The spies start after the entry is filled and live to the end of the test, so the calls
    // counted later are the save's and then the print's.
    ProcedureSpy exam(fc.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QTest::mouseClick(entry->cmdSave, Qt::LeftButton);
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(entry->isVisible()) << "the save closes the form";

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), fc.arguments);
    EXPECT_EQ(args[fc.key - 1].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[fc.resultDate - 1]).date(), daysAgo(3));
    // Gathers the argument numbers that some expectation covers. Being a set, it also exposes two
    // values that claim one argument: the count would then fall short of the total.
    QSet<int> carried{fc.key, fc.resultDate};
    for (auto it = fc.fixed.cbegin(); it != fc.fixed.cend(); ++it) {
        carried << it.key();
        EXPECT_EQ(args[it.key() - 1].toString(), it.value()) << "argument " << it.key();
    }
    for (const Slot& slot : fc.values) {
        carried << slot.argument;
        EXPECT_EQ(args[slot.argument - 1].toString(), slot.stored) << slot.control.toStdString() << " argument " << slot.argument;
    }
    EXPECT_EQ(carried.size(), fc.arguments) << "every argument is some control's";

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), 12 + fc.logTail.size());
    // Mode "0" goes with a result log row not written before; the print further down repeats the
    // call with "1".
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[3].toString(), "R1");
    EXPECT_EQ(logArgs[4].toString(), "EX1");
    EXPECT_EQ(db::parseDateTime(logArgs[6]).date(), daysAgo(3));
    EXPECT_EQ(logArgs[9].toString(), "D1");
    EXPECT_EQ(logArgs[10].toString(), fc.formType);
    EXPECT_EQ(logArgs[11].toString(), "D2");
    for (int i = 0; i < fc.logTail.size(); ++i)
        EXPECT_EQ(logArgs[12 + i].toString(), fc.logTail[i].toString()) << "result-log argument " << 13 + i
                                                                       << " (a verifier left by another form is not this form's)";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);

    auto reopened = open(fc.form, true);
    for (const Slot& slot : fc.values)
        EXPECT_EQ(read(reopened.get(), slot), slot.stored) << slot.control.toStdString() << " " << slot.row << "," << slot.column;
    EXPECT_EQ(reopened->txtResultDate->date(), daysAgo(3));
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");
    EXPECT_EQ(reopened->txtCardioFellowID->text(), "D1");

    // The recorder has to exist before the click, because the viewers open during it.
    ViewerRecorder viewers;
    QTest::mouseClick(reopened->findChild<QPushButton*>(fc.printButton), Qt::LeftButton);
    ASSERT_EQ(viewers.shown().size(), fc.reports.size());
    QString report;
    for (int i = 0; i < fc.reports.size(); ++i) {
        EXPECT_EQ(viewers.shown()[i].caption, fc.reports[i]);
        // The rows of the viewers are pooled, so a value may be printed in either of the aorta's
        // two layouts.
        report += viewers.shown()[i].rows.join(QLatin1Char('\n'));
    }
    EXPECT_EQ(reopened->isVisible(), !fc.printCloses);
    for (const Slot& slot : fc.values)
        if (slot.kind != Slot::Kind::Check)
            EXPECT_TRUE(report.contains(test::printedValue(slot.stored)))
                << slot.stored.toStdString() << "\n" << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("SANTOS"))) << report.toStdString();
    // The print makes a second exam call and a second log call. The row count below stays at 1,
    // which shows that the repeated save did not add another exam row for the request.
    EXPECT_EQ(exam.calls.size(), 2) << "print saves first";
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE RequestNum = 'R1'").arg(fc.table)), 1);
}

// A failing write of the exam row or of the result log undoes the whole save, is told, and
// keeps the form open with what it shows; the next save goes through.
TEST_P(RenalForm, AFailedWriteUndoesTheWholeSaveAndKeepsTheFormOpen)
{
    const FormCase& fc = GetParam();
    for (const QString& failing : {fc.procedure, QStringLiteral("Cardio..sp_hrtaddlogbook")}) {
        SCOPED_TRACE(failing.toStdString());
        prompts.clear();
        auto entry = filled();
        {
            // The failure lasts as long as this object, so the inner block has to close before the
            // retry further down can succeed.
            FailingProcedure fails(failing, 1);
            entry->cmdSave->click();
        }
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fc.table)), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 0);
        EXPECT_EQ(read(entry.get(), fc.values.first()), fc.values.first().typed);
        ASSERT_TRUE(entry->Save_Heart());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fc.table)), 1);
        // Puts the database back to where the round began. The second round expects empty tables
        // and an "X" status after its failure, which the rows of this retry would spoil.
        run(QStringLiteral("DELETE FROM %1").arg(fc.table));
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
        run("UPDATE Station..tbNurseLogBook SET RecordStatus = 'X'");
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, RenalForm, ::testing::ValuesIn(formCases()), [](const auto& info) { return info.param.form.toStdString(); });

// The parameter is a plain form name, without a table of values: the tests work through the
// controls of the common frame and txtFileNum, which both forms listed for this fixture have.
class VerifiedDuplexFrame : public RenalTest, public ::testing::WithParamInterface<QString> {
protected:
    // COALESCE makes a null verifier read as "", and the value comes from the table, whatever the
    // form shows.
    QString verifier() { return text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"); }
};

// The supervisor verifies the result as saved: edits made since the save are told before the
// supervisor is asked for, and the form stays open with them; once saved, the result is
// verified and the form closes.
TEST_P(VerifiedDuplexFrame, VerificationWaitsForTheEditsToBeSaved)
{
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"), QStringLiteral("Q"));
    {
        auto saved = open(GetParam(), false);
        saved->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->setText(QStringLiteral("SAVED"));
        ASSERT_TRUE(saved->Save_Heart());
    }
    auto form = open(GetParam(), true);
    ASSERT_TRUE(form->cmdVerify);
    QLineEdit* fileNum = form->findChild<QLineEdit*>(QStringLiteral("txtFileNum"));
    fileNum->setText(QStringLiteral("EDITED"));
    prompts.clear();
    QTest::mouseClick(form->cmdVerify, Qt::LeftButton);
    // The whole list of prompts is compared, which also proves that no other question or message
    // came before or after this one.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result not verified: please save your changes first.")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(fileNum->text(), "EDITED");
    EXPECT_EQ(verifier(), "");

    // A click on Save would close the form, as the save test shows. Save_Heart() writes the edits
    // and leaves the form ready for the second click on Verify.
    ASSERT_TRUE(form->Save_Heart());
    prompts.clear();
    // The answer and the supervisor's input are set up before the click, since the click does not
    // return until the dialogs it opens have been dealt with.
    prompts.answer(ui::Answer::Yes);
    test::typeSupervisorAtNextValidation();
    QTest::mouseClick(form->cmdVerify, Qt::LeftButton);
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!"))) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(verifier(), "SUP1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(open(GetParam(), true)->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->text(), "EDITED");
}

// The reader's and the fellow's codes of the renal duplex form are typed in capitals.
TEST_F(RenalTest, TheRenalDuplexPhysicianCodesAreTypedInCapitals)
{
    auto form = open(QStringLiteral("frmRenalArtery"), false);
    for (QLineEdit* box : {form->txtReaderId, form->txtCardioFellowID}) {
        QTest::keyClicks(box, QStringLiteral("dx9"));
        EXPECT_EQ(box->text(), "DX9") << box->objectName().toStdString();
    }
}

// A new result starts with the request's own doctor and no reader or fellow, whatever the
// request record found before.
TEST_P(VerifiedDuplexFrame, ANewResultTakesNoReaderFromThePreviousSearch)
{
    addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"));
    auto earlier = open(GetParam(), false, QStringLiteral("R2"));
    earlier->txtReaderId->setText(QStringLiteral("D2"));
    earlier->txtReader->setText(QStringLiteral("DR. LIM,ANA T"));
    earlier->txtCardioFellowID->setText(QStringLiteral("D2"));
    earlier->txtCardioFellow->setText(QStringLiteral("DR. ANA T LIM"));
    ASSERT_TRUE(earlier->Save_Heart());
    // Loads R2's row into the shared clsLogBook instance on purpose, and the next line makes sure
    // D2 is there. Without that, the empty boxes of the new form would prove nothing.
    ASSERT_TRUE(clsLogBook::instance().SearchHeartLogBook(QStringLiteral("R2")));
    ASSERT_EQ(clsLogBook::instance().ReaderID(), "D2");

    auto fresh = open(GetParam(), false);
    EXPECT_EQ(fresh->txtDoctorId->text(), "D1");
    for (QLineEdit* box : {fresh->txtReaderId, fresh->txtReader, fresh->txtCardioFellowID, fresh->txtCardioFellow})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ASSERT_TRUE(fresh->Save_Heart());
    EXPECT_EQ(log.calls.first()[11].toString(), "");
    EXPECT_EQ(log.calls.first()[12].toString(), "");
}

// A result reopened without its result log row shows the request number and no exam values;
// its save writes both rows under that request and leaves the request and nurse rows alone.
TEST_P(VerifiedDuplexFrame, AReopenedResultWithoutItsResultLogIsSavedUnderItsRequest)
{
    ASSERT_TRUE(open(GetParam(), false)->Save_Heart());
    run("DELETE FROM Cardio..tbHrtLogBook");
    // The save just made has set both statuses to "W". Setting them back to "X" lets the last
    // checks notice a change.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    run("UPDATE Station..tbNurseLogBook SET RecordStatus = 'X'");
    auto form = open(GetParam(), true);
    EXPECT_EQ(form->txtRequestNum->text(), "R1");
    EXPECT_EQ(form->txtReaderId->text(), "");
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ASSERT_TRUE(form->Save_Heart());
    ASSERT_EQ(log.calls.size(), 1);
    // The mode is "0" although the form was opened on an existing result, because the log row has
    // to be added again.
    EXPECT_EQ(log.calls.first()[0].toString(), "0");
    EXPECT_EQ(log.calls.first()[3].toString(), "R1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 1);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, VerifiedDuplexFrame, ::testing::Values(QStringLiteral("frmRenal"), QStringLiteral("frmAbdominalAorta")),
                         [](const auto& info) { return info.param.toStdString(); });

// The two viewers carry one caption, so the layouts are told apart by these titles inside their
// rows.
const QString kLayout1 = QStringLiteral("ABDOMINAL AORTA AND ITS BRANCHES");
const QString kLayout2 = QStringLiteral("DUPLEX SCAN OF AORTA");

// Print / Save of the aorta form shows the layouts ticked, in order, each with the request alone.
TEST_F(RenalTest, TheAortaFormPrintsTheLayoutsTicked)
{
    // The four cases are every combination of the two boxes, including none, where print opens no
    // viewer but still saves.
    struct Case {
        bool form1, form2;
        QStringList titles;   // the layouts' own titles, in the order they open
    } cases[] = {{.form1 = true, .form2 = true, .titles = {kLayout1, kLayout2}},
                 {.form1 = false, .form2 = true, .titles = {kLayout2}},
                 {.form1 = true, .form2 = false, .titles = {kLayout1}},
                 {.form1 = false, .form2 = false, .titles = {}}};
    for (const Case& c : cases) {
        auto form = open(QStringLiteral("frmAbdominalAorta"), false);
        auto* aorta = qobject_cast<frmAbdominalAorta*>(form.get());
        ASSERT_TRUE(aorta);
        EXPECT_TRUE(aorta->chkForm1->isChecked() && aorta->chkForm2->isChecked()) << "both are ticked on opening";
        aorta->chkForm1->setChecked(c.form1);
        aorta->chkForm2->setChecked(c.form2);
        prompts.clear();
        ViewerRecorder viewers;
        aorta->cmdPrint->click();
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        ASSERT_EQ(viewers.shown().size(), c.titles.size());
        for (int i = 0; i < c.titles.size(); ++i)
            EXPECT_TRUE(viewers.shown()[i].rows.join('\n').contains(c.titles[i])) << c.titles[i].toStdString();
        EXPECT_TRUE(form->isVisible());
    }
}

} // namespace
