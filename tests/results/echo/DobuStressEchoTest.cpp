// The dobutamine and exercise stress echo forms: every value saved in the procedure's order,
// reopened through the registry and printed; the Doppler grid's cells and entry box; a
// failing save.
#include "../framework/ResultTestSupport.h"
#include "controls/ctlFlexGrid.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/echo/EchoForms.h"
#include "results/echo/frmDobuStressEcho.h"
#include "support/FailingProcedure.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QDateTimeEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// The result boxes of the M-mode tab and the record value each holds.
const QList<QPair<QString, QString>> kMeasurements{
    {"txtLVIDed", "LVIDed"},         {"txtLVIDes", "LVIDes"},         {"txtLVed", "LVvolEd"},         {"txtLVes", "LVvolEs"},
    {"txtFS", "Fs"},                 {"txtEF", "Ef"},                 {"txtCardiac", "Cardiac"},      {"txtOutput", "OutPut"},
    {"txtSV", "SV"},                 {"txtCO", "Co"},                 {"txtAorta", "AortaEd"},        {"txtLA", "LaEs"},
    {"txtRVID", "RVIDed"},           {"txtRA", "Ra"},                 {"txtIVSTed", "IVSTed"},        {"txtIVSTes", "IVSTes"},
    {"txtPLWTed", "PLWTed"},         {"txtPLWTes", "PLWTes"},         {"txtEPSS", "Epss"},            {"txtgHT", "gHTMe"},
    {"txtAoVMean", "AoVMean"},       {"txtAoVOrifice", "AoVOrifice"}, {"txtMvMean", "MVMean"},        {"txtMvOrifice", "MVOrifice"},
    {"txtPlanimetry", "Planimetry"}, {"txtPHT", "PHT"},               {"txtRvSystolic", "RVSystolic"}, {"txtPaDiastolic", "PADiastolic"},
    {"txtHeartRate", "HeartRate"},   {"txtAV", "AV"},                 {"txtPA", "PA"}};
// The request frame's typed boxes.
const QList<QPair<QString, QString>> kRequestBoxes{{"txtFileNum", "FileNum"},   {"txtTapeNum", "TapeNum"},     {"txtWeight", "Weight"},
                                                   {"txtPrevious", "Previous"}, {"txtClinical", "Clinical"},   {"txtIndication", "Indication"},
                                                   {"txtMedication", "Medication"}, {"txtReason", "Reason"}};

// One form: its window, caption, procedure with its argument list, narratives and report.
struct FormCase {
    // The registry key that open() passes on, and also the text printed for a failing parameter.
    // It has to match a name that registerEchoForms() makes available, or the first ASSERT of the
    // save test fails.
    QString name;
    QString caption;
    // The spy and the failing procedure both attach by this name, so the same case serves the save
    // that works and the save that fails.
    QString procedure;
    // The order matters: Electro and Echo stand first and Conclusion last, because the save test
    // cuts the stress texts out of the middle by position. A further stress text belongs between
    // Echo and Conclusion.
    QList<QPair<QString, QString>> narratives;   // rich-text box, record value
    QString reportTitle;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of FormCase. Without it a failing case would be reported as raw bytes instead of the form's
// name.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name.toStdString(); }

// The procedure's arguments in order, with the stress narratives between Echo and Conclusion.
QStringList procedureArguments(const QStringList& stress)
{
    // These are 31 names, so Doppler n sits at zero-based index 31 + n - 1. The entry box test
    // counts on that offset when it reads Doppler8 from index 38, so a name added here has to be
    // followed there.
    QStringList list{"RequestNum", "LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut", "AortaEd", "LaEs",
                     "RVIDed", "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean", "AoVOrifice", "MVMean", "MVOrifice",
                     "Planimetry", "PHT", "RVSystolic", "PADiastolic", "HeartRate", "FileNum", "TapeNum", "ResultDate", "Height", "Weight"};
    for (int i = 1; i <= 24; ++i)
        list << QStringLiteral("Doppler%1").arg(i);
    // Six names come before the stress texts and nine after them. With the 31 leading names and
    // the 24 Doppler cells that makes 70, so the dobutamine form sends 71 arguments with its one
    // stress text and the exercise form 72 with its two.
    list << QStringList{"Indication", "Clinical", "Medication", "Reason", "Electro", "Echo"} << stress
         << QStringList{"Conclusion", "PhysicianID", "SV", "Co", "gHTMe", "AV", "PA", "Previous", "Ra"};
    return list;
}

const QList<FormCase> kForms{
    {"frmDobuStressEcho", "Dobutamine Stress Echo", "Cardio..sp_HrtStressEcho",
     {{"rtfElectro", "Electro"}, {"rtfEcho", "Echo"}, {"rtfDobuStress", "Dobustress"}, {"rtfConclusion", "Conclusion"}},
     "DOBUTAMINE STRESS ECHOCARDIOGRAM"},
    {"frmExerciseStressEcho", "Exercise Stress Echo", "Cardio..sp_HrtExerciseStressEcho",
     {{"rtfElectro", "Electro"}, {"rtfEcho", "Echo"}, {"rtfExerciseStress", "Exercisestress"}, {"rtfExerciseEcho", "Exerciseecho"},
      {"rtfConclusion", "Conclusion"}},
     "EXERCISE STRESS ECHOCARDIOGRAM"}};

// The column name inside the value makes two swapped arguments show up as a mismatch, and the
// failure message then tells which column arrived in the wrong place.
QString valueOf(const QString& name) { return QStringLiteral("v-") + name; }

class DobuExerciseEchoTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the echo forms are registered. Registration has
        // to come before the first open(), which asks for a form by name.
        ResultTest::SetUp();
        echo::registerEchoForms();
    }
    // Both registry names are opened as frmDobuStressEcho, so the tests can use that class's
    // members whichever of the two forms they have. The request is R1 throughout, which is why the
    // SQL checks name it literally.
    std::unique_ptr<frmDobuStressEcho> open(const QString& name, bool showRecord)
    {
        return openRegistered<frmDobuStressEcho>(name, showRecord, QStringLiteral("R1"));
    }
    // Looked up by object name because both forms use the same one for their Doppler grid.
    // Renaming the grid leaves this with a null pointer.
    static ctlFlexGrid* grid(QWidget* form) { return form->findChild<ctlFlexGrid*>(QStringLiteral("flxDobu")); }
};

class DobuExerciseEchoFormTest : public DobuExerciseEchoTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(DobuExerciseEchoFormTest, EveryValueIsSavedInTheProcedureOrderShownAgainAndPrinted)
{
    const FormCase& c = GetParam();
    auto form = open(c.name, false);
    ASSERT_TRUE(form) << "the registry opens the form";
    EXPECT_EQ(form->txtExamName->text(), c.caption);
    // These three are not typed by the loops below. Height is entered as 5'4 further down but
    // expected with a backtick, the form in which the procedure receives it.
    QHash<QString, QString> expected{{"RequestNum", "R1"}, {"Height", "5`4"}, {"PhysicianID", "D1"}};
    for (const auto& [box, column] : kMeasurements + kRequestBoxes) {
        // Key events are used instead of setText so that the box's own input handling takes part.
        // The apostrophe in each value would end an SQL string literal if the text were pasted in
        // unescaped; here, unlike in Height, it is expected to arrive unchanged.
        QTest::keyClicks(form->findChild<QLineEdit*>(box), valueOf(column) + QStringLiteral("'s"));
        expected.insert(column, valueOf(column) + QStringLiteral("'s"));
    }
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtHeight")), QStringLiteral("5'4"));
    for (const auto& [box, column] : c.narratives) {
        QTest::keyClicks(form->findChild<QTextEdit*>(box), valueOf(column));
        expected.insert(column, valueOf(column));
    }
    for (int n = 1; n <= 24; ++n) {
        // dopplerCell() counts from zero, and adding 1 steps over row 0 and column 0 of the grid.
        // Doppler8, for example, is row 1 and column 2 here and row 2, column 3 in the grid.
        const auto [row, column] = frmDobuStressEcho::dopplerCell(n);
        grid(form.get())->setRow(row + 1);
        grid(form.get())->setCol(column + 1);
        // The entry box writes to the grid's current cell, so row and column have to be set before
        // the typing starts.
        QTest::keyClicks(grid(form.get())->entry(), valueOf(QStringLiteral("Doppler%1").arg(n)));
        expected.insert(QStringLiteral("Doppler%1").arg(n), valueOf(QStringLiteral("Doppler%1").arg(n)));
    }
    form->txtReaderId->setText(QStringLiteral("D2"));
    // The answer to the pick list has to be arranged before the click that opens the list.
    test::pickWithFilter(QStringLiteral("D1"));
    form->cmdPhysician->click();   // the code box is empty: the pick list
    EXPECT_EQ(form->txtPhysician->text(), "DR. CRUZ,JUAN P");
    // A past day with a fixed time cannot be mistaken for the present moment, so a save or a
    // reopening that fell back to the current time would be noticed.
    form->txtResultDate->setDateTime(QDateTime(QDate::currentDate().addDays(-2), QTime(14, 5)));

    // Both spies have to exist before the save to see its calls. The log spy stays in scope to the
    // end of the test, where the call made by Print is read from it.
    ProcedureSpy exam(c.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), 13);
    // The first log argument is 0 for this first save and 1 when the reopened record is saved
    // again by Print below.
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[10].toString(), "X") << "the exam master's form type";
    EXPECT_EQ(logArgs[11].toString(), "D2");
    EXPECT_EQ(logArgs[12].toString(), "N");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    QStringList stress;
    // The first two narratives and the last one are fixed, so size - 3 remain from index 2. Four
    // narratives give mid(2, 1), which is Dobustress alone; five give mid(2, 2), the two exercise
    // texts.
    for (const auto& [box, column] : c.narratives.mid(2, c.narratives.size() - 3))
        stress << column;
    const QStringList positions = procedureArguments(stress);
    ASSERT_EQ(args.size(), positions.size());
    for (int i = 0; i < positions.size(); ++i) {
        // The result date is compared as a date and time, so the check does not depend on the text
        // format in which it was sent.
        if (positions[i] == QLatin1String("ResultDate"))
            EXPECT_EQ(db::parseDateTime(args[i]), QDateTime(QDate::currentDate().addDays(-2), QTime(14, 5)));
        else
            EXPECT_EQ(args[i].toString(), expected.value(positions[i])) << "argument " << i + 1 << " " << positions[i].toStdString();
    }

    // A second form object is opened, so what it shows has to come from the stored record and not
    // from boxes still filled by the typing.
    auto reopened = open(c.name, true);
    for (const auto& [box, column] : kMeasurements + kRequestBoxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(box)->text(), expected.value(column)) << box.toStdString();
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtHeight"))->text(), "5`4");
    for (const auto& [box, column] : c.narratives)
        EXPECT_EQ(reopened->findChild<QTextEdit*>(box)->toPlainText(), expected.value(column)) << box.toStdString();
    for (int n = 1; n <= 24; ++n) {
        const auto [row, column] = frmDobuStressEcho::dopplerCell(n);
        EXPECT_EQ(grid(reopened.get())->TextMatrix(row + 1, column + 1), expected.value(QStringLiteral("Doppler%1").arg(n))) << n;
    }
    EXPECT_EQ(reopened->txtPhysicianID->text(), "D1");
    // The stored physician is shown with the first name in front, while the pick list above filled
    // the same box with the surname first. Both spellings are expected.
    EXPECT_EQ(reopened->txtPhysician->text(), "DR. JUAN CRUZ");
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");
    EXPECT_EQ(reopened->txtResultDate->dateTime(), QDateTime(QDate::currentDate().addDays(-2), QTime(14, 5)));

    // The recorder has to be in place before Print opens the report.
    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Echocardiography Report");
    // Joining the rows lets one search cover the whole report. The result date is not in the
    // expected values, so its printed form is not checked here.
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(c.reportTitle)) << "the form's own report";
    // The report prints the apostrophe that was typed where a backtick is stored.
    for (const auto& [column, value] : expected.asKeyValueRange())
        if (column != QLatin1String("RequestNum") && column != QLatin1String("PhysicianID"))
            EXPECT_TRUE(shown.contains(QString(value).replace(QLatin1Char('`'), QLatin1Char('\'')))) << column.toStdString() << "\n"
                                                                                                   << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("DR. JUAN CRUZ"))) << "the attending physician";
}

// A failing record call leaves nothing written, keeps the form open with its values, and
// Print / Save then shows no report.
TEST_P(DobuExerciseEchoFormTest, AFailingSaveWritesNothingKeepsTheFormOpenAndPrintsNothing)
{
    const FormCase& c = GetParam();
    auto form = open(c.name, false);
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtLVIDed")), QStringLiteral("41"));
    test::ViewerRecorder viewers;
    for (QPushButton* button : {form->cmdSave, form->cmdPrint}) {
        // The failing procedure is set up anew for each button, and the prompts are cleared so
        // that the message raised by Save cannot satisfy the check for Print.
        test::FailingProcedure failing(c.procedure, 1);
        prompts.clear();
        button->click();
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved."))) << button->objectName().toStdString();
        EXPECT_TRUE(form->isVisible()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("txtLVIDed"))->text(), "41");
    // The log, the exam table and the request status are checked separately, because a save that
    // was only partly undone could leave a trace in just one of them. X is the status that a
    // successful save turns into W.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamStressEcho"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

INSTANTIATE_TEST_SUITE_P(Forms, DobuExerciseEchoFormTest, ::testing::ValuesIn(kForms));

// Both forms share the table: the exercise form never shows or sends the dobutamine text,
// and the dobutamine form never the exercise texts.
TEST_F(DobuExerciseEchoTest, EachFormKeepsToItsOwnStressTexts)
{
    // The row is seeded by SQL because it has to hold the texts of both forms at once, and each
    // form has boxes for its own texts only.
    run("INSERT INTO Cardio..tbHrt_ExamStressEcho (RequestNum, Dobustress, Exercisestress, Exerciseecho) VALUES ('R1', 'dobu', 'ex', 'st')");
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType) VALUES ('R1', 'H1', 'A1', 'EX1', 'S')");
    auto exercise = open(QStringLiteral("frmExerciseStressEcho"), true);
    EXPECT_EQ(exercise->findChild<QTextEdit*>(QStringLiteral("rtfExerciseStress"))->toPlainText(), "ex");
    EXPECT_EQ(exercise->findChild<QTextEdit*>(QStringLiteral("rtfExerciseEcho"))->toPlainText(), "st");
    EXPECT_FALSE(exercise->findChild<QTextEdit*>(QStringLiteral("rtfDobuStress")));
    exercise->findChild<QTextEdit*>(QStringLiteral("rtfExerciseEcho"))->setPlainText(QStringLiteral("st2"));
    ASSERT_TRUE(exercise->Save_Heart());
    // A save that sent an empty dobutamine text for the box it does not have would wipe this
    // column. The last check of the test looks for the same in the other direction.
    EXPECT_EQ(text("SELECT Dobustress FROM Cardio..tbHrt_ExamStressEcho WHERE RequestNum = 'R1'"), "dobu");
    EXPECT_EQ(text("SELECT Exerciseecho FROM Cardio..tbHrt_ExamStressEcho WHERE RequestNum = 'R1'"), "st2");

    auto dobutamine = open(QStringLiteral("frmDobuStressEcho"), true);
    EXPECT_EQ(dobutamine->findChild<QTextEdit*>(QStringLiteral("rtfDobuStress"))->toPlainText(), "dobu");
    ASSERT_TRUE(dobutamine->Save_Heart());
    EXPECT_EQ(text("SELECT Exercisestress FROM Cardio..tbHrt_ExamStressEcho WHERE RequestNum = 'R1'"), "ex");
}

// In the entry box Up and Down move one row in the same column, never past rows 1 and 3.
TEST_F(DobuExerciseEchoTest, TheEntryBoxMovesBetweenTheThreeRows)
{
    struct Move {
        int fromRow;
        Qt::Key key;
        int toRow;
    };
    // Each of the three rows is tried with both keys. Up in row 1 and Down in row 3 are the two
    // edges, where the row has to stay as it is.
    const QList<Move> moves{{1, Qt::Key_Up, 1}, {1, Qt::Key_Down, 2}, {2, Qt::Key_Up, 1}, {2, Qt::Key_Down, 3}, {3, Qt::Key_Down, 3},
                            {3, Qt::Key_Up, 2}};
    auto form = open(QStringLiteral("frmDobuStressEcho"), false);
    // The tab is found by its text, so the test does not depend on the order of the pages.
    for (int i = 0; i < form->tabResult->count(); ++i)
        if (form->tabResult->tabText(i) == QLatin1String("Doppler"))
            form->tabResult->setCurrentIndex(i);
    ctlFlexGrid* cells = grid(form.get());
    for (const Move& move : moves) {
        cells->setRow(move.fromRow);
        cells->setCol(5);
        QTest::keyClick(cells->entry(), move.key);
        EXPECT_EQ(cells->Row(), move.toRow) << move.fromRow << " " << move.key;
        EXPECT_EQ(cells->Col(), 5);
    }
    cells->setRow(2);
    cells->setCol(3);
    QTest::keyClicks(cells->entry(), QStringLiteral("2.5"));
    EXPECT_EQ(cells->TextMatrix(2, 3), "2.5") << "each keystroke reaches the cell";
    // The spy is created after the typing and before the save, and Save_Heart() is called
    // directly, so the single call it sees carries the cell typed above.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtStressEcho"));
    form->Save_Heart();
    ASSERT_EQ(exam.calls.size(), 1);
    // The 31 leading arguments are skipped, then 8 - 1 turns the cell's number into an offset,
    // giving index 38. Counting down the three rows of each column, two full columns hold 6 cells
    // and row 2 of the third is number 8.
    EXPECT_EQ(exam.calls[0][31 + 8 - 1].toString(), "2.5") << "row 2 of column 3 is Doppler8";
}

TEST_F(DobuExerciseEchoTest, CivilStatusCodesShowTheirWords)
{
    // An empty code counts as Single, the same as 1, whereas an unknown code such as 6 or M gives
    // an empty word. The two must not be merged into one default.
    const QList<QPair<QString, QString>> cases{{"", "Single"},       {"0", "Child"},    {"1", "Single"}, {"2", "Married"},
                                               {"3", "Widow"},       {"4", "Separated"}, {"5", "Divorced"}, {"6", ""},
                                               {"M", ""}};
    for (const auto& [code, word] : cases)
        EXPECT_EQ(frmDobuStressEcho::civilStatusWord(code), word) << code.toStdString();
    // The same rule is checked through the form itself, with the patient that the fixture
    // provides.
    auto form = open(QStringLiteral("frmDobuStressEcho"), false);
    EXPECT_EQ(form->txtCS->text(), "Single") << "a patient without a civil status";
}

} // namespace
