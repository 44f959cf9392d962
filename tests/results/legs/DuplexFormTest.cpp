#include "../framework/ResultTestSupport.h"
#include "support/ModalDriver.h"
#include "controls/ctlFlexGrid.h"
#include "results/legs/LegsForms.h"
#include "results/legs/DuplexScanForms.h"
#include "results/legs/frmArterialDuplexLower.h"
#include "results/framework/LabelSettings.h"
#include "support/PrintedCaptions.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::frmArterialDuplexLower;
using cardio::test::ProcedureSpy;

namespace {

const QString kForm = QStringLiteral("frmArterialDuplexLower");
const QString kProcedure = QStringLiteral("Cardio..sp_HrtArterialDuplexLower");

// The boxes with the position (from 1) of their argument, and whether an apostrophe typed
// into them is stored as a backtick.
struct Box {
    QString control;
    int position;
    bool backticks;
};
const QList<Box> kBoxes{
    {.control = "txtFileNum", .position = 92, .backticks = false},
    {.control = "txtReason", .position = 93, .backticks = true},
    {.control = "txtComments", .position = 94, .backticks = true},
    {.control = "txtTechnologist", .position = 95, .backticks = false},
    {.control = "txtPressure1", .position = 96, .backticks = false},
    {.control = "txtPressure2", .position = 97, .backticks = false},
    {.control = "txtRightAnkle", .position = 98, .backticks = false},
    {.control = "txtLeftAnkle", .position = 99, .backticks = false},
    {.control = "txtHighArm1", .position = 100, .backticks = false},
    {.control = "txtHighArm2", .position = 101, .backticks = false},
    {.control = "txtABI1", .position = 102, .backticks = false},
    {.control = "txtABI2", .position = 103, .backticks = false},
    {.control = "txtInterpretation", .position = 105, .backticks = true},
};

// Cell (row r, column c) travels as argument 22 * (c - 1) + r + 1.
int cellArgument(int row, int column) { return 22 * (column - 1) + row + 1; }
QString cellValue(int row, int column) { return QStringLiteral("c%1.%2").arg(row).arg(column); }
QString typed(const QString& control) { return control + QStringLiteral(" o'k"); }
QString stored(const Box& b) { return b.backticks ? b.control + QStringLiteral(" o`k") : typed(b.control); }
bool ticked(int box) { return box % 3 == 0 || box == 14; }

QString textOf(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* memo = qobject_cast<QTextEdit*>(control))
        return memo->toPlainText();
    return QStringLiteral("<no control>");
}

class DuplexTest : public test::ResultTest {
protected:
    // The settings window's cases start as a database without captions does: the label table
    // empty (a new database carries a row of captions).
    void SetUp() override
    {
        ResultTest::SetUp();
        legs::registerLegsForms();
        run("DELETE FROM Cardio..tbHrt_ArterialLower_Normal");
    }

    std::unique_ptr<frmArterialDuplexLower> open(bool showRecord) { return openRegistered<frmArterialDuplexLower>(kForm, showRecord, "R1"); }

    // The settings window as the form-format window opens it, by its registered name.
    static std::unique_ptr<LabelSettingsWindow> settings()
    {
        std::unique_ptr<QDialog> window = ResultForms::create(QStringLiteral("frmArterialLowerNormal"), {}, nullptr);
        auto* typed = qobject_cast<LabelSettingsWindow*>(window.get());
        if (typed)
            window.release();
        return std::unique_ptr<LabelSettingsWindow>(typed);
    }

    void storeChecks(const QString& text)
    {
        ASSERT_TRUE(open(false)->Save_Heart());
        run("UPDATE Cardio..tbHrt_ArterialDuplexLower SET Interpretation = ? WHERE RequestNum = 'R1'", {text});
    }
};

TEST_F(DuplexTest, EveryValueIsSavedAtItsPositionReopenedIdenticalAndPrinted)
{
    auto entry = open(false);
    ASSERT_TRUE(entry);
    for (const Box& b : kBoxes) {
        QWidget* control = entry->findChild<QWidget*>(b.control);
        ASSERT_TRUE(control) << b.control.toStdString();
        if (auto* memo = qobject_cast<QTextEdit*>(control))
            memo->setPlainText(typed(b.control));
        else
            qobject_cast<QLineEdit*>(control)->setText(typed(b.control));
    }
    for (int c = 1; c <= 4; ++c)
        for (int r = 2; r <= 23; ++r)
            entry->flxNormal->setTextMatrix(r, c, cellValue(r, c));
    for (int i = 0; i < 28; ++i)
        entry->findChild<QCheckBox*>(QStringLiteral("chkInter(%1)").arg(i))->setChecked(ticked(i));
    gblVerifiedBy = QStringLiteral("SUP9");
    ProcedureSpy exam(kProcedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave_Click();
    gblVerifiedBy.clear();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(entry->isVisible());

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), 16);
    EXPECT_EQ(logArgs[12].toString(), "D");
    EXPECT_EQ(logArgs[15].toString(), "") << "a verifier left by another form is not this result's";
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), 105);
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    for (int c = 1; c <= 4; ++c)
        for (int r = 2; r <= 23; ++r)
            EXPECT_EQ(args[cellArgument(r, c) - 1].toString(), cellValue(r, c));
    for (const Box& b : kBoxes)
        EXPECT_EQ(args[b.position - 1].toString(), stored(b)) << b.control.toStdString();
    QString checks;
    for (int i = 0; i < 28; ++i)
        checks += ticked(i) ? QStringLiteral("1|") : QStringLiteral("0|");
    EXPECT_EQ(args[103].toString(), checks);

    auto reopened = open(true);
    for (int c = 1; c <= 4; ++c)
        for (int r = 2; r <= 23; ++r)
            EXPECT_EQ(reopened->flxNormal->TextMatrix(r, c), cellValue(r, c));
    for (const Box& b : kBoxes)
        EXPECT_EQ(textOf(reopened->findChild<QWidget*>(b.control)), stored(b)) << b.control.toStdString();
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("chkInter(%1)").arg(i))->isChecked(), ticked(i)) << i;

    ProcedureSpy again(kProcedure);
    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    ASSERT_EQ(again.calls.size(), 1);
    EXPECT_EQ(again.calls.first()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Arterial Duplex Scan");
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(cellValue(23, 4)) && shown.contains(cellValue(2, 1))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(test::printedValue(stored(kBoxes[12]))) && shown.contains(typed("txtABI2"))) << shown.toStdString();
}

// The labels typed in the settings window are the row headings of the form's grid, and of its report.
TEST_F(DuplexTest, LabelsEditedInTheSettingsAreTheGridsRowHeadings)
{
    auto window = settings();
    ASSERT_TRUE(window);
    for (int k = 1; k <= 22; ++k)
        EXPECT_EQ(window->flxNormal->TextMatrix(k, 1), "") << k;
    ProcedureSpy saves(QStringLiteral("Cardio..sp_HrtArterialLower_Normal"));
    window->show();
    window->flxNormal->setRow(1);
    window->flxNormal->setCol(1);
    for (int k = 1; k <= 22; ++k) {
        QLineEdit* entry = window->flxNormal->entry();
        entry->selectAll();
        QTest::keyClicks(entry, QStringLiteral("Seg %1 ").arg(k));
        QTest::keyClick(entry, Qt::Key_Return);
    }
    EXPECT_EQ(window->flxNormal->Row(), 1) << "Enter on the last label goes back to the first";
    window->cmdSave->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    ASSERT_EQ(saves.calls.size(), 1);
    ASSERT_EQ(saves.calls.first().size(), 23);
    EXPECT_EQ(saves.calls.first()[0].toString(), "0");
    EXPECT_EQ(saves.calls.first()[22].toString(), "Seg 22 ") << "labels keep their blanks";

    auto form = open(false);
    for (int k = 1; k <= 22; ++k)
        EXPECT_EQ(form->flxNormal->TextMatrix(k + 1, 0), QStringLiteral("Seg %1 ").arg(k)) << k;

    auto again = settings();
    EXPECT_EQ(again->flxNormal->TextMatrix(7, 1), "Seg 7 ");
    again->flxNormal->setTextMatrix(7, 1, "POP A");
    again->Save_Heart();
    ASSERT_EQ(saves.calls.size(), 2);
    EXPECT_EQ(saves.calls[1][0].toString(), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ArterialLower_Normal"), 1);
    EXPECT_EQ(open(false)->flxNormal->TextMatrix(8, 0), "POP A");

    form->flxNormal->setTextMatrix(8, 1, "123");
    ASSERT_TRUE(form->Save_Heart());
    test::ViewerRecorder viewers;
    open(true)->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_TRUE(viewers.shown().first().rows.join('\n').contains(QStringLiteral("POP A | 123"))) << viewers.shown().first().rows.join('\n').toStdString();
}

TEST_F(DuplexTest, SettingsCancelledKeepTheTableAsItWas)
{
    auto window = settings();
    window->flxNormal->setTextMatrix(1, 1, "CFA");
    prompts.answer(ui::Answer::No);
    window->cmdClose->click();
    EXPECT_EQ(window->result(), 0);
    EXPECT_EQ(window->flxNormal->TextMatrix(1, 1), "CFA");
    prompts.answer(ui::Answer::Yes);
    window->cmdClose->click();
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ArterialLower_Normal"), 0);
}

// A stored check-box text that is short or holds no numbers ticks only what it says.
TEST_F(DuplexTest, ShortOrGarbledCheckTextsTickOnlyTheirOnes)
{
    struct Case {
        QString stored;
        QList<int> ticked;
    } cases[] = {{"1|0|1|", {0, 2}}, {"", {}}, {"x|1|y", {1}}, {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|1|1|", {27}}};
    for (const Case& c : cases) {
        storeChecks(c.stored);
        auto form = open(true);
        for (int i = 0; i < 28; ++i)
            EXPECT_EQ(form->findChild<QCheckBox*>(QStringLiteral("chkInter(%1)").arg(i))->isChecked(), c.ticked.contains(i))
                << c.stored.toStdString() << " box " << i;
    }
}

// Enter walks down each column's segments, from the last segment to the next column's first,
// and from the last column back to the first; the caption row never opens.
TEST_F(DuplexTest, EnterWalksTheGridColumnByColumn)
{
    struct Case {
        int row, column, nextRow, nextColumn;
    } cases[] = {
        {.row = 2, .column = 1, .nextRow = 3, .nextColumn = 1},
        {.row = 23, .column = 1, .nextRow = 2, .nextColumn = 2},
        {.row = 23, .column = 3, .nextRow = 2, .nextColumn = 4},
        {.row = 23, .column = 4, .nextRow = 2, .nextColumn = 1},
    };
    auto form = open(false);
    for (const Case& c : cases) {
        form->flxNormal->setRow(c.row);
        form->flxNormal->setCol(c.column);
        QTest::keyClick(form->flxNormal->entry(), Qt::Key_Return);
        EXPECT_EQ(form->flxNormal->Row(), c.nextRow) << c.row << "," << c.column;
        EXPECT_EQ(form->flxNormal->Col(), c.nextColumn) << c.row << "," << c.column;
    }
    form->flxNormal->setRow(1);
    EXPECT_FALSE(form->flxNormal->entry()->isVisible());
}

} // namespace

namespace {

// One arterial duplex scan form: its rows per limb, where a cell's argument stands (from 1),
// its report's caption, its boxes with their arguments, its result log's length and tail
// (arguments 13 on) and the argument of its date performed (0: none).
struct ScanCase {
    QString form;
    int rows[2];
    std::function<int(int limb, int row, int column)> argument;
    QString reportCaption;
    QList<Box> boxes;
    int examArguments;
    int logArguments;
    QStringList logTail;
    int datePerformed;
};

void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.form.toStdString(); }

// The boxes of the first layout after its cells: serial number, height, weight, BP, clinical
// diagnosis, conclusion, (date performed,) technologist.
QList<Box> firstLayoutBoxes(int cellsInAll)
{
    return {{"txtSerialNum", cellsInAll + 3, false}, {"txtHeight", cellsInAll + 4, true}, {"txtWeight", cellsInAll + 5, false},
            {"txtBP", cellsInAll + 6, false},        {"txtClinical", cellsInAll + 7, true}, {"rtfConclusion", cellsInAll + 8, true},
            {"txtTechnician", cellsInAll + 10, false}};
}

QList<ScanCase> scanCases()
{
    const QStringList firstTail{"", "", "", "", "", ""};
    return {{"frmArterialDuplex", {15, 15}, [](int limb, int r, int c) { return 1 + 75 * limb + 5 * (r - 1) + c; }, "ARTERIAL DUPLEX SCAN",
             firstLayoutBoxes(150), 160, 19, firstTail, 159},
            {"frmArterial_DuplexUpper", {12, 11},
             [](int limb, int r, int c) { return limb == 0 ? 2 + 12 * (c - 1) + (r - 1) : 62 + 11 * (c - 1) + (r - 1); },
             "Arterial Duplex Exam Upper", firstLayoutBoxes(115), 125, 19, firstTail, 124},
            // The second layout: both arms column by column, then result date, reason, remarks
            // and conclusion; a 15-argument result log with the letter "L".
            {"frmArterialDuplexUpper", {14, 14}, [](int limb, int r, int c) { return 2 + 70 * limb + 14 * (c - 1) + (r - 1); },
             "Arterial Duplex Exam Upper", {{"txtReason", 143, true}, {"rtfRemarks", 144, true}, {"rtfConclusion", 145, true}}, 145, 15,
             {"L", "", ""}, 0}};
}

QString scanValue(int limb, int row, int column) { return QStringLiteral("%1%2.%3").arg(limb == 0 ? "R" : "L").arg(row).arg(column); }

class ScanFormTest : public DuplexTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanFormTest, BothLimbsAreSavedAtTheirPositionsReopenedAndPrinted)
{
    const ScanCase& scan = GetParam();
    auto entry = openRegistered<ResultForm>(scan.form, false, "R1");
    ASSERT_TRUE(entry);
    ctlFlexGrid* grids[] = {entry->findChild<ctlFlexGrid*>("flxNormal"), entry->findChild<ctlFlexGrid*>("flxArterial")};
    for (int limb = 0; limb < 2; ++limb) {
        ASSERT_EQ(grids[limb]->Rows(), scan.rows[limb] + 1);
        for (int r = 1; r <= scan.rows[limb]; ++r)
            for (int c = 1; c <= 5; ++c)
                grids[limb]->setTextMatrix(r, c, scanValue(limb, r, c));
    }
    for (const Box& b : scan.boxes) {
        QWidget* control = entry->findChild<QWidget*>(b.control);
        ASSERT_TRUE(control) << b.control.toStdString();
        if (auto* memo = qobject_cast<QTextEdit*>(control))
            memo->setPlainText(typed(b.control));
        else
            qobject_cast<QLineEdit*>(control)->setText(typed(b.control));
    }
    auto* performed = entry->findChild<QDateTimeEdit*>("txtDatePerformed");
    ASSERT_EQ(performed != nullptr, scan.datePerformed > 0);
    if (performed)
        performed->setDate(QDate::currentDate().addDays(-4));
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-3));
    gblVerifiedBy = QStringLiteral("SUP9");
    ProcedureSpy exam(entry->profile().exam.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave_Click();
    gblVerifiedBy.clear();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));

    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), scan.logArguments);
    for (int i = 0; i < scan.logTail.size(); ++i)
        EXPECT_EQ(log.calls.first()[12 + i].toString(), scan.logTail[i])
            << "result-log argument " << 13 + i << " (a verifier left by another form is not this result's)";
    if (performed)
        EXPECT_EQ(db::parseDateTime(log.calls.first()[18]).date(), QDate::currentDate().addDays(-4));
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), scan.examArguments);
    EXPECT_EQ(args[0].toString(), "R1");
    for (int limb = 0; limb < 2; ++limb)
        for (int r = 1; r <= scan.rows[limb]; ++r)
            for (int c = 1; c <= 5; ++c)
                EXPECT_EQ(args[scan.argument(limb, r, c) - 1].toString(), scanValue(limb, r, c)) << limb << " " << r << "," << c;
    const int cellsInAll = scan.rows[0] * 5 + scan.rows[1] * 5;
    EXPECT_EQ(db::parseDateTime(args[cellsInAll + 1]).date(), QDate::currentDate().addDays(-3)) << "the result date after the cells";
    for (const Box& b : scan.boxes)
        EXPECT_EQ(args[b.position - 1].toString(), stored(b)) << b.control.toStdString();
    if (performed)
        EXPECT_EQ(db::parseDateTime(args[scan.datePerformed - 1]).date(), QDate::currentDate().addDays(-4));

    auto reopened = openRegistered<ResultForm>(scan.form, true, "R1");
    ctlFlexGrid* again[] = {reopened->findChild<ctlFlexGrid*>("flxNormal"), reopened->findChild<ctlFlexGrid*>("flxArterial")};
    for (int limb = 0; limb < 2; ++limb)
        for (int r = 1; r <= scan.rows[limb]; ++r)
            for (int c = 1; c <= 5; ++c)
                EXPECT_EQ(again[limb]->TextMatrix(r, c), scanValue(limb, r, c));
    for (const Box& b : scan.boxes)
        EXPECT_EQ(textOf(reopened->findChild<QWidget*>(b.control)), stored(b)) << b.control.toStdString();
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-3));
    if (performed)
        EXPECT_EQ(reopened->findChild<QDateTimeEdit*>("txtDatePerformed")->date(), QDate::currentDate().addDays(-4));

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, scan.reportCaption);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (int limb = 0; limb < 2; ++limb)
        for (int r = 1; r <= scan.rows[limb]; ++r)
            EXPECT_TRUE(shown.contains(scanValue(limb, r, 1) + " | " + scanValue(limb, r, 2))) << limb << " " << r << "\n" << shown.toStdString();
    for (const Box& b : scan.boxes)
        if (b.control != QLatin1String("txtTechnician"))
            EXPECT_TRUE(shown.contains(test::printedValue(stored(b)))) << b.control.toStdString() << "\n" << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scans, ScanFormTest, ::testing::ValuesIn(scanCases()),
                         [](const ::testing::TestParamInfo<ScanCase>& info) { return info.param.form.toStdString(); });

// The second upper-extremity layout: Enter walks each grid down its fourteen rows and on to
// the next column, from the last column back to the first.
TEST_F(DuplexTest, TheSecondUpperLayoutWalksEachGridColumnByColumn)
{
    struct Case {
        const char* grid;
        int row, column, nextRow, nextColumn;
    } cases[] = {
        {.grid = "flxNormal", .row = 13, .column = 3, .nextRow = 14, .nextColumn = 3},
        {.grid = "flxNormal", .row = 14, .column = 3, .nextRow = 1, .nextColumn = 4},
        {.grid = "flxNormal", .row = 14, .column = 5, .nextRow = 1, .nextColumn = 1},
        {.grid = "flxArterial", .row = 14, .column = 1, .nextRow = 1, .nextColumn = 2},
        {.grid = "flxArterial", .row = 14, .column = 5, .nextRow = 1, .nextColumn = 1},
    };
    auto form = openRegistered<ResultForm>(QStringLiteral("frmArterialDuplexUpper"), false, "R1");
    for (const Case& c : cases) {
        ctlFlexGrid* grid = form->findChild<ctlFlexGrid*>(QString::fromLatin1(c.grid));
        grid->setRow(c.row);
        grid->setCol(c.column);
        QTest::keyClick(grid->entry(), Qt::Key_Return);
        EXPECT_EQ(grid->Row(), c.nextRow) << c.grid << " " << c.row << "," << c.column;
        EXPECT_EQ(grid->Col(), c.nextColumn) << c.grid << " " << c.row << "," << c.column;
    }
}

// Both upper-extremity layouts write one table through one procedure, each with its own
// argument list: a row of one layout keeps its values when the other writes another request,
// and a list of neither length is refused.
TEST_F(DuplexTest, BothUpperLayoutsShareTheTableAndItsProcedure)
{
    QVariantList first{QStringLiteral("R9")};
    for (int i = 1; i <= 115; ++i)
        first << QStringLiteral("f%1").arg(i);
    first << QStringLiteral("01/02/2026") << "S1" << "5" << "60" << "120/80" << "CLIN" << "CONC" << QStringLiteral("01/01/2026") << "TECH";
    connection()->callProcedure(QStringLiteral("Cardio..sp_HrtArterialUpperExam"), first);
    auto entry = openRegistered<ResultForm>(QStringLiteral("frmArterialDuplexUpper"), false, "R1");
    entry->findChild<ctlFlexGrid*>("flxArterial")->setTextMatrix(14, 5, QStringLiteral("last"));
    entry->findChild<QLineEdit*>("txtReason")->setText(QStringLiteral("reason"));
    ASSERT_TRUE(entry->Save_Heart());
    EXPECT_EQ(text("SELECT Cell140 FROM Cardio..tbHrt_ArterialDuplexUpper WHERE RequestNum = 'R1'"), "last");
    EXPECT_EQ(text("SELECT Reason FROM Cardio..tbHrt_ArterialDuplexUpper WHERE RequestNum = 'R1'"), "reason");
    EXPECT_EQ(text("SELECT Cell115 FROM Cardio..tbHrt_ArterialDuplexUpper WHERE RequestNum = 'R9'"), "f115");
    EXPECT_EQ(text("SELECT Technician FROM Cardio..tbHrt_ArterialDuplexUpper WHERE RequestNum = 'R9'"), "TECH");
    EXPECT_THROW(connection()->callProcedure(QStringLiteral("Cardio..sp_HrtArterialUpperExam"), QVariantList(130, QStringLiteral("x"))),
                 db::DatabaseError);
}

} // namespace
