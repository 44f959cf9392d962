// The treadmill stress echo form: its record saved in the procedure's order and shown again,
// the Doppler grid's cell rule, and the normal values of the protocol table.
#include "../framework/ResultTestSupport.h"
#include "controls/ctlFlexGrid.h"
#include "results/echo/EchoForms.h"
#include "results/echo/frmDobutamineStressEcho.h"
#include "results/echo/frmTreadmillStressEcho.h"
#include "results/framework/ResultDispatch.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// A stored value as the report prints it: a stored backtick is the apostrophe that was typed.
QString printed(QString stored)
{
    // The parameter is a copy because replace() changes the string it is called on, so the
    // caller's expected value keeps its backticks. "5`4" comes back as "5'4".
    return stored.replace(QLatin1Char('`'), QLatin1Char('\''));
}

// The arguments of sp_HrtExamStressEcho in the order of the record's table.
QStringList stressArguments()
{
    // These 33 names come before the Doppler values, so Doppler n is argument index 33 + n - 1:
    // Doppler1 is 33 and Doppler20 is 52. A name added or removed here moves that offset, which
    // other tests of this file write out as a number.
    QStringList list{"RequestNum", "ClinicalInfo", "LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut", "AortaEd",
                     "LaEs", "RVIDed", "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean", "AoVOrifice", "MVMean", "MVOrifice",
                     "Planimetry", "PHT", "RVSystolic", "PADiastolic", "HeartRate", "Ra", "FileNum", "TapeNum", "ResultDate", "Height",
                     "Weight"};
    for (int i = 1; i <= 20; ++i)
        list << QStringLiteral("Doppler%1").arg(i);
    // Fifteen names close the list, which makes 33 + 20 + 15 = 68 arguments, the count the save
    // test asserts.
    list << QStringList{"BaselineECG", "BaselineEcho", "StressTest", "StressEcho", "Conclusion1", "Conclusion2", "Conclusion3", "Conclusion4",
                        "Study", "Studies", "ColorDoppler", "Stress", "ModeEcho", "Contrast", "Trans"};
    return list;
}

// The boxes of the form and the record value each holds.
const QList<QPair<QString, QString>> kBoxes{
    {"txtLVIDed", "LVIDed"},     {"txtLVIDes", "LVIDes"},       {"txtLVed", "LVvolEd"},       {"txtLVes", "LVvolEs"},
    {"txtFS", "Fs"},             {"txtEF", "Ef"},               {"txtCardiac", "Cardiac"},    {"txtOutput", "OutPut"},
    {"txtAorta", "AortaEd"},     {"txtLA", "LaEs"},             {"txtRVID", "RVIDed"},        {"txtIVSTed", "IVSTed"},
    {"txtIVSTes", "IVSTes"},     {"txtPLWTed", "PLWTed"},       {"txtPLWTes", "PLWTes"},      {"txtEPSS", "Epss"},
    {"txtAoVMean", "AoVMean"},   {"txtAoVOrifice", "AoVOrifice"}, {"txtMvMean", "MVMean"},    {"txtMvOrifice", "MVOrifice"},
    {"txtPlanimetry", "Planimetry"}, {"txtPHT", "PHT"},         {"txtRvSystolic", "RVSystolic"}, {"txtPaDiastolic", "PADiastolic"},
    {"txtHeartRate", "HeartRate"}, {"txtRA", "Ra"},             {"txtFileNum", "FileNum"},    {"txtTapeNum", "TapeNum"},
    {"txtWeight", "Weight"},     {"txtStudy", "Study"},         {"txtStudies", "Studies"},    {"txtColor", "ColorDoppler"},
    {"txtStress", "Stress"},     {"txtMode", "ModeEcho"},       {"txtContrast", "Contrast"},  {"txtTrans", "Trans"},
    {"txtConclusion(0)", "Conclusion1"}, {"txtConclusion(1)", "Conclusion2"}, {"txtConclusion(2)", "Conclusion3"},
    {"txtConclusion(3)", "Conclusion4"}};
// The texts whose apostrophes are stored as backticks.
const QList<QPair<QString, QString>> kTexts{{"txtBaselineECG", "BaselineECG"}, {"txtBaselineEcho", "BaselineEcho"},
                                            {"rtfStressTest", "StressTest"},   {"rtfStressEcho", "StressEcho"}};

// The x on both sides keeps one value from being found inside another when the report is searched:
// "Doppler1" is part of "Doppler10", but "xDoppler1x" is not part of "xDoppler10x".
QString valueOf(const QString& name) { return QStringLiteral("x") + name + QStringLiteral("x"); }

// The fixture also serves the dobutamine form, which is opened through the same registry; only
// open() is tied to the treadmill form.
class TreadmillTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        echo::registerEchoForms();
    }
    std::unique_ptr<frmTreadmillStressEcho> open(bool showRecord)
    {
        return openRegistered<frmTreadmillStressEcho>(QStringLiteral("frmTreadmillStressEcho"), showRecord, QStringLiteral("R1"));
    }
    // Rows and columns of this view count from 0 and leave out the headings, whereas ctlFlexGrid
    // counts its heading row and column as 0. Cell (2, 1) here is therefore TextMatrix(3, 2)
    // there. Taking any widget lets both stress forms use it, as both name their grid flxDobu.
    CellGrid* grid(QWidget* form) { return cellGrid(form->findChild<QWidget*>(QStringLiteral("flxDobu"))); }
    // A protocol row whose sixteen adult normal values are the code's letter and their number.
    void addProtocol(const QString& code, const QString& mark)
    {
        QStringList columns, marks;
        // The code goes in first, so the list already has one element when the first mark is made.
        // The numbers therefore run from 1 to 16: with the mark "a", LVIDed_A gets "a1" and EPSS_A
        // gets "a16".
        QVariantList values{code};
        for (const char* name : {"LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "FS", "EF", "Cardiac", "Output", "AortaEd", "LaEs", "RVIDed",
                                 "IVSTed", "IVSTes", "PLWTed", "PLWTes", "EPSS"}) {
            columns << QString::fromLatin1(name) + QStringLiteral("_A");
            values << mark + QString::number(values.size());
        }
        // The placeholders have to match the bound values: one for the form code and one for each
        // of the 16 columns, 17 in all, in the order in which the values were appended.
        run(QStringLiteral("INSERT INTO Build_File..tbCoHsProtocol (FormCode, %1) VALUES (?%2)")
                .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size())),
            values);
    }
};

TEST_F(TreadmillTest, EveryValueIsSavedInTheProcedureOrderShownAgainAndPrinted)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtExamName->text(), "Treadmill Stress Echo");
    // Typing key by key sends each character through the box's own input handling, so a key that
    // is refused or changed there shows up as a different saved value.
    for (const auto& [box, column] : kBoxes)
        QTest::keyClicks(form->findChild<QLineEdit*>(box), valueOf(column));
    // Height is typed apart from the other line boxes because its apostrophe is stored as a
    // backtick: 5'4 is expected as 5`4.
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtHeight")), QStringLiteral("5'4"));
    QTest::keyClicks(form->findChild<QTextEdit*>(QStringLiteral("rtfClinical")), QStringLiteral("chest pain's history"));
    for (const auto& [box, column] : kTexts) {
        auto* text = form->findChild<QTextEdit*>(box);
        // Typed keys are added to the text a box already holds, so whatever the form put there on
        // opening has to go first.
        text->clear();
        QTest::keyClicks(text, valueOf(column) + QStringLiteral("'s"));
    }
    // The twenty values fill five rows and four columns, column by column. The seventh goes to row
    // 6 % 5 = 1 and column 6 / 5 = 1.
    for (int n = 1; n <= 20; ++n)
        grid(form.get())->setCell((n - 1) % 5, (n - 1) / 5, valueOf(QStringLiteral("Doppler%1").arg(n)));
    form->txtReaderId->setText(QStringLiteral("D2"));

    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamStressEcho"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    // This form's log call has 13 arguments, one fewer than the site stress echo's; the reader
    // stands at index 11 and is followed by the letter V.
    ASSERT_EQ(log.calls[0].size(), 13);
    EXPECT_EQ(log.calls[0][11].toString(), "D2");
    EXPECT_EQ(log.calls[0][12].toString(), "V");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    const QStringList positions = stressArguments();
    ASSERT_EQ(args.size(), 68);
    // Expectations are kept by argument name and looked up through the position list. A name
    // without an entry yields an empty string, so an argument added to the list without one is
    // expected to be empty.
    QHash<QString, QString> expected{{"RequestNum", "R1"}, {"Height", "5`4"}, {"ClinicalInfo", "chest pain`s history"}};
    for (const auto& [box, column] : kBoxes)
        expected.insert(column, valueOf(column));
    for (const auto& [box, column] : kTexts)
        expected.insert(column, valueOf(column) + QStringLiteral("`s"));
    for (int n = 1; n <= 20; ++n)
        expected.insert(QStringLiteral("Doppler%1").arg(n), valueOf(QStringLiteral("Doppler%1").arg(n)));
    // The result date is passed over because this test never sets it and so has no fixed value to
    // expect.
    for (int i = 0; i < positions.size(); ++i)
        if (positions[i] != QLatin1String("ResultDate"))
            EXPECT_EQ(args[i].toString(), expected.value(positions[i])) << "argument " << i + 1 << " " << positions[i].toStdString();

    auto reopened = open(true);
    for (const auto& [box, column] : kBoxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(box)->text(), valueOf(column)) << box.toStdString();
    // Nothing is turned back on loading: the box shows the stored backtick, as do the four longer
    // texts below. The apostrophe returns in the printed report.
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtHeight"))->text(), "5`4");
    for (const auto& [box, column] : kTexts)
        EXPECT_EQ(reopened->findChild<QTextEdit*>(box)->toPlainText(), valueOf(column) + QStringLiteral("`s")) << box.toStdString();
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(grid(reopened.get())->cell((n - 1) % 5, (n - 1) / 5), valueOf(QStringLiteral("Doppler%1").arg(n))) << n;
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Echocardiography Report");
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // The request number is left out of the search. Each other value is looked for with its
    // backticks turned to apostrophes, the whole report being joined into one string first.
    for (const QString& column : expected.keys())
        if (column != QLatin1String("RequestNum"))
            EXPECT_TRUE(shown.contains(printed(expected.value(column)))) << column.toStdString() << "\n" << shown.toStdString();
}

// The dobutamine stress echo of the family: its 73 values on the echo row, the narratives
// with backticks for apostrophes and everything else as typed.
TEST_F(TreadmillTest, TheDobutamineFormSavesItsValuesOnTheEchoRowShowsThemAgainAndPrints)
{
    QStringList positions{"RequestNum", "ClinicalInfo"};
    // The list has two uses: it gives arguments 3 to 35 in their order, and it picks from the
    // shared box table those boxes that this form has too. A column added here needs a box in that
    // table, or nothing is typed for it.
    const QStringList boxColumns{"LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "Fs", "Ef", "Cardiac", "OutPut", "AortaEd", "LaEs", "RVIDed",
                                 "IVSTed", "IVSTes", "PLWTed", "PLWTes", "Epss", "AoVMean", "AoVOrifice", "MVMean", "MVOrifice", "Planimetry",
                                 "PHT", "RVSystolic", "PADiastolic", "HeartRate", "Studies", "ColorDoppler", "Stress", "ModeEcho", "Contrast",
                                 "Trans", "FileNum", "TapeNum"};
    positions << boxColumns << QStringList{"ResultDate", "Height", "Weight"};
    for (int i = 1; i <= 20; ++i)
        positions << QStringLiteral("Doppler%1").arg(i);
    // With these fifteen the list comes to 2 + 33 + 3 + 20 + 15 = 73 names. Doppler1 stands at
    // index 38 here, against 33 in the treadmill procedure.
    positions << QStringList{"Ra", "BSA", "BMI", "HR", "BP", "Previous", "StudyQuality", "ECG", "Indication", "Summary", "ProcedurePerformed",
                             "ReasonforTermination", "MEDICATIONS", "Interpretation", "Conclusion"};
    const QList<QPair<QString, QString>> ownBoxes{{"txtBSA", "BSA"}, {"txtBMI", "BMI"}, {"txtHR", "HR"}, {"txtBP", "BP"},
                                                  {"txtPrevious", "Previous"}, {"txtStudyQuality", "StudyQuality"}, {"txtECG", "ECG"}};
    const QList<QPair<QString, QString>> narratives{{"txtIndication", "Indication"}, {"txtSummary", "Summary"},
                                                    {"txtProcedurePerformed", "ProcedurePerformed"}, {"txtTermination", "ReasonforTermination"},
                                                    {"txtMedications", "MEDICATIONS"}, {"rtfInterpretation", "Interpretation"},
                                                    {"rtfConclusion", "Conclusion"}};
    auto form = openRegistered<frmDobutamineStressEcho>(QStringLiteral("frmDobutamineStressEcho"), false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtExamName->text(), "Dobutamine Stress Echo");
    EXPECT_EQ(form->tabResult->tabText(form->tabResult->currentIndex()), "Doppler");
    // Clinical information keeps its apostrophe on this form, whereas the treadmill form stores it
    // with a backtick. Height is converted by both.
    QHash<QString, QString> expected{{"RequestNum", "R1"}, {"Height", "5`4"}, {"ClinicalInfo", "chest pain's history"}};
    QList<QPair<QString, QString>> lines;
    // Ra and Weight are named separately because they stand outside the run of boxColumns in the
    // argument order. Study and the four numbered conclusions of the treadmill form drop out.
    for (const auto& [box, column] : kBoxes)
        if (boxColumns.contains(column) || column == QLatin1String("Ra") || column == QLatin1String("Weight"))
            lines << qMakePair(box, column);
    // Each line box gets an apostrophe of its own, so a conversion applied to one of them by
    // mistake would show in the saved argument.
    for (const auto& [box, column] : lines + ownBoxes) {
        QTest::keyClicks(form->findChild<QLineEdit*>(box), valueOf(column) + QStringLiteral("'s"));
        expected.insert(column, valueOf(column) + QStringLiteral("'s"));
    }
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtHeight")), QStringLiteral("5'4"));
    form->findChild<QTextEdit*>(QStringLiteral("rtfClinical"))->setPlainText(QStringLiteral("chest pain's history"));
    for (const auto& [box, column] : narratives) {
        // setPlainText replaces the whole content, so no clearing is needed before it. The
        // expected value differs from the text set in its backtick alone.
        form->findChild<QTextEdit*>(box)->setPlainText(valueOf(column) + QStringLiteral("'s"));
        expected.insert(column, valueOf(column) + QStringLiteral("`s"));
    }
    for (int n = 1; n <= 20; ++n) {
        grid(form.get())->setCell((n - 1) % 5, (n - 1) / 5, valueOf(QStringLiteral("Doppler%1").arg(n)));
        expected.insert(QStringLiteral("Doppler%1").arg(n), valueOf(QStringLiteral("Doppler%1").arg(n)));
    }
    form->txtReaderId->setText(QStringLiteral("D2"));

    // This form saves through the echo procedure and not the stress echo one that the treadmill
    // form calls, so the spy has to watch that name.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamEcho"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls[0].size(), 13);
    // The letter in the last log argument is N for this form, where the treadmill form sends V.
    EXPECT_EQ(log.calls[0][12].toString(), "N");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), 73);
    // Both lists are held to 73 before the loop, so one index is valid in both and a slip in the
    // position list is not taken for a wrong value.
    ASSERT_EQ(positions.size(), 73);
    for (int i = 0; i < positions.size(); ++i)
        if (positions[i] != QLatin1String("ResultDate"))
            EXPECT_EQ(args[i].toString(), expected.value(positions[i])) << "argument " << i + 1 << " " << positions[i].toStdString();

    auto reopened = openRegistered<frmDobutamineStressEcho>(QStringLiteral("frmDobutamineStressEcho"), true, QStringLiteral("R1"));
    for (const auto& [box, column] : lines + ownBoxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(box)->text(), expected.value(column)) << box.toStdString();
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("rtfClinical"))->toPlainText(), "chest pain's history");
    for (const auto& [box, column] : narratives)
        EXPECT_EQ(reopened->findChild<QTextEdit*>(box)->toPlainText(), expected.value(column)) << box.toStdString();
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(grid(reopened.get())->cell((n - 1) % 5, (n - 1) / 5), expected.value(QStringLiteral("Doppler%1").arg(n))) << n;

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("DOBUTAMINE STRESS ECHOCARDIOGRAM")));
    // The same conversion is applied to all values: it changes the backticks of the narratives and
    // Height and leaves the apostrophes of the line boxes as they are.
    for (const auto& [column, value] : expected.asKeyValueRange())
        if (column != QLatin1String("RequestNum"))
            EXPECT_TRUE(shown.contains(printed(value))) << column.toStdString();
}

// Doppler n sits down each valve's column: (n - 1) mod 5 is its row, (n - 1) div 5 its valve.
TEST_F(TreadmillTest, DopplerValuesFollowTheGridsCellRule)
{
    struct Cell {
        int n, row, column;
    };
    // The samples take both ends of a column and the step to the next one, where exchanging row
    // and column or counting from the wrong base would show: 5 is the last row of the first valve,
    // 6 the first row of the second.
    const QList<Cell> cells{
        {.n = 1, .row = 0, .column = 0},
        {.n = 5, .row = 4, .column = 0},
        {.n = 6, .row = 0, .column = 1},
        {.n = 7, .row = 1, .column = 1},
        {.n = 11, .row = 0, .column = 2},
        {.n = 15, .row = 4, .column = 2},
        {.n = 16, .row = 0, .column = 3},
        {.n = 20, .row = 4, .column = 3},
    };
    auto form = open(false);
    for (const Cell& cell : cells) {
        // The pair is row first, then column. The values are then set by the table's own
        // coordinates and not by dopplerCell, so the save below checks the form's mapping
        // independently.
        EXPECT_EQ(frmTreadmillStressEcho::dopplerCell(cell.n), qMakePair(cell.row, cell.column)) << cell.n;
        grid(form.get())->setCell(cell.row, cell.column, QStringLiteral("d%1").arg(cell.n));
    }
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamStressEcho"));
    form->Save_Heart();
    ASSERT_EQ(exam.calls.size(), 1);
    // The 33 arguments ahead of Doppler1 give the offset, and the 1 is taken off because n starts
    // at 1: n = 7 is read from index 39.
    for (const Cell& cell : cells)
        EXPECT_EQ(exam.calls[0][33 + cell.n - 1].toString(), QStringLiteral("d%1").arg(cell.n)) << cell.n;
}

// The grid is typed through its floating entry box: each keystroke reaches the cell, Up and
// Down keep the column, Enter walks down each valve and on to the next, the last cell back
// to the first, and Esc closes the box with the cell keeping what was typed.
TEST_F(TreadmillTest, TheEntryBoxTypesIntoTheCellsAndWalksTheValves)
{
    // Coordinates here are those of ctlFlexGrid, whose row 0 and column 0 are headings; the cells
    // for values are rows 1 to 5 and columns 1 to 4.
    struct Key {
        int row, column;
        Qt::Key key;
        int toRow, toColumn;
    };
    const QList<Key> keys{
        {.row = 1, .column = 1, .key = Qt::Key_Return, .toRow = 2, .toColumn = 1},
        {.row = 5, .column = 1, .key = Qt::Key_Return, .toRow = 1, .toColumn = 2},
        {.row = 5, .column = 4, .key = Qt::Key_Return, .toRow = 1, .toColumn = 1},
        {.row = 1, .column = 3, .key = Qt::Key_Up, .toRow = 1, .toColumn = 3},
        {.row = 3, .column = 3, .key = Qt::Key_Up, .toRow = 2, .toColumn = 3},
        {.row = 5, .column = 2, .key = Qt::Key_Down, .toRow = 5, .toColumn = 2},
        {.row = 4, .column = 2, .key = Qt::Key_Down, .toRow = 5, .toColumn = 2},
    };
    auto form = open(false);
    // The Doppler page has to be the current one: a widget on a hidden tab page reports itself as
    // not visible, and the checks on the entry box below would fail whatever the box did.
    for (int i = 0; i < form->tabResult->count(); ++i)
        if (form->tabResult->tabText(i) == QLatin1String("Doppler"))
            form->tabResult->setCurrentIndex(i);
    auto* cells = form->findChild<ctlFlexGrid*>(QStringLiteral("flxDobu"));
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->TextMatrix(0, 3), "Aortic");
    EXPECT_EQ(cells->TextMatrix(5, 0), "IVRT");
    for (const Key& k : keys) {
        // Each case sets its own starting cell, so a wrong move in one does not carry over to the
        // next.
        cells->setRow(k.row);
        cells->setCol(k.column);
        QTest::keyClick(cells->entry(), k.key);
        EXPECT_EQ(qMakePair(cells->Row(), cells->Col()), qMakePair(k.toRow, k.toColumn)) << k.row << "," << k.column << " key " << k.key;
    }
    cells->setRow(3);
    cells->setCol(2);
    QTest::keyClicks(cells->entry(), QStringLiteral("12.5"));
    EXPECT_TRUE(cells->entry()->isVisible());
    // The text is in the cell before any key ends the entry, which shows that it is written as it
    // is typed and not when the box closes.
    EXPECT_EQ(cells->TextMatrix(3, 2), "12.5");
    QTest::keyClick(cells->entry(), Qt::Key_Escape);
    EXPECT_FALSE(cells->entry()->isVisible());
    EXPECT_EQ(cells->TextMatrix(3, 2), "12.5");
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamStressEcho"));
    form->Save_Heart();
    ASSERT_EQ(exam.calls.size(), 1);
    // Row 3 and column 2 with headings are row 2 and column 1 without them, so n = 1 * 5 + 2 + 1 =
    // 8 and the argument index is 40.
    EXPECT_EQ(exam.calls[0][33 + 8 - 1].toString(), "12.5") << "row 3 of Tricuspid is Doppler8";
}

// The normal values: a new result's from the default row ("A"; the row without a code when
// the request has a 2-D echo report), a saved result's from the protocol it was logged under,
// the default row's only when that protocol has none.
TEST_F(TreadmillTest, NormalValuesComeFromTheProtocolTable)
{
    struct Case {
        const char* name;
        QStringList protocols;   // form codes with a row
        bool echoReport;
        bool saved;
        QString expected;        // the mark of the row shown; empty: no values
    };
    // Where two rows are present, their marks differ, so the text in the boxes tells which row was
    // chosen. In the last case the code X has no row and the default one steps in.
    const QList<Case> cases{{.name = "new with a default row", .protocols = {"A", "X"}, .echoReport = false, .saved = false,
                             .expected = "a"},
                            {.name = "new without a default row", .protocols = {"X"}, .echoReport = false, .saved = false,
                             .expected = ""},
                            {.name = "new with a 2-D echo report", .protocols = {"A", ""}, .echoReport = true, .saved = false,
                             .expected = "e"},
                            {.name = "saved under a protocol with a row", .protocols = {"A", "X"}, .echoReport = false,
                             .saved = true, .expected = "x"},
                            {.name = "saved under a protocol without a row", .protocols = {"A"}, .echoReport = false,
                             .saved = true, .expected = "a"}};
    const QHash<QString, QString> marks{{"A", "a"}, {"X", "x"}, {"", "e"}};
    for (const Case& c : cases) {
        // The cases share one database, so each starts by clearing what an earlier one left: a
        // remaining protocol row, echo report or log entry would change which normal values are
        // chosen.
        run("DELETE FROM Build_File..tbCoHsProtocol");
        run("DELETE FROM Cardio..tbhrt2dEcho");
        run("DELETE FROM Cardio..tbHrtLogBook");
        for (const QString& code : c.protocols)
            addProtocol(code, marks.value(code));
        if (c.echoReport)
            run("INSERT INTO Cardio..tbhrt2dEcho (RequestNum) VALUES ('R1')");
        // The saved cases need a record made by a real save. The inner block destroys that first
        // form before the second is opened on the record.
        if (c.saved) {
            auto first = open(false);
            first->Save_Heart();
        }
        auto form = open(c.saved);
        // The boxes are indexed in the order of the columns in addProtocol, so box 0 shows the
        // mark with 1 and box 15 the mark with 16. The count is asserted first because the loop
        // indexes all sixteen.
        ASSERT_EQ(form->normalBoxes.size(), 16);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(form->normalBoxes[i]->text(), c.expected.isEmpty() ? QString() : c.expected + QString::number(i + 1))
                << c.name << " box " << i;
        // This box has to stay empty even in the cases where the sixteen normal values are shown.
        EXPECT_TRUE(form->findChild<QLineEdit*>(QStringLiteral("Text12"))->text().isEmpty()) << c.name;
    }
}

// A save that fails half-way leaves nothing written.
TEST_F(TreadmillTest, AFailingRecordLeavesNothingWritten)
{
    auto form = open(false);
    // The failure is in place before the click, and the form is saved as it opened, since the
    // values do not matter here. The log book and the request status show whether the rest of the
    // save was undone with the record.
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamStressEcho"), 1);
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

// The zip code box is read-only: a stored code the address search does not know lets the
// focus move on instead of holding it in a box the user cannot correct.
TEST_F(TreadmillTest, AnUnknownZipCodeInTheReadOnlyBoxLetsTheFocusGo)
{
    auto form = open(false);
    ASSERT_TRUE(form->txtZipCode->isReadOnly());
    // The stored code is checked first, as the test depends on the box holding a value when the
    // focus leaves it.
    ASSERT_EQ(form->txtZipCode->text(), "1000");
    gblCodeSearch->setSearchMode(false);
    form->txtTown->setFocus();
    // The signal is emitted by hand so that its handlers run even if the test window is not
    // active. focusWidget() then tells which child last took the focus within the form, which does
    // not need an active window either.
    emit form->txtZipCode->editingFinished();
    EXPECT_EQ(form->focusWidget(), form->txtTown);
}

} // namespace
