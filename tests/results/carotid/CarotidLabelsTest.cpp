#include "../framework/ResultTestSupport.h"
#include "support/FailingProcedure.h"
#include "controls/ctlFlexGrid.h"
#include "results/carotid/CarotidForms.h"
#include "results/carotid/CarotidLabels.h"
#include "results/framework/LabelSettings.h"

#include <QLineEdit>
#include <QTest>
#include <QPushButton>

using namespace cardio;
using namespace cardio::results;
using cardio::results::carotid::CarotidLabels;
using cardio::test::ProcedureSpy;

namespace {

const QString kProcedure = QStringLiteral("Cardio..sp_HrtCarotid_Normal");

class CarotidLabelsTest : public test::ResultTest {
protected:
    // The settings window's cases start as a database without captions does: the label table
    // empty (a new database carries a row of captions).
    void SetUp() override
    {
        ResultTest::SetUp();
        carotid::registerCarotidForms();
        run("DELETE FROM Cardio..tbHrt_Carotid_Normal");
    }

    // The settings window as the form-format window opens it, shown.
    static std::unique_ptr<LabelSettingsWindow> openSettings()
    {
        std::unique_ptr<QDialog> window = ResultForms::create(QStringLiteral("frmCarotidNormal"), {}, nullptr);
        auto* settings = qobject_cast<LabelSettingsWindow*>(window.get());
        if (!settings)
            return nullptr;
        window.release();
        std::unique_ptr<LabelSettingsWindow> owned(settings);
        owned->show();
        return owned;
    }

    static void typeInCell(LabelSettingsWindow& settings, int row, int col, const QString& text)
    {
        settings.flxNormal->setRow(row);
        settings.flxNormal->setCol(col);
        QTest::keyClicks(settings.flxNormal->entry(), text);
    }
};

// Every label typed goes to its argument, empty cells as empty texts, and comes back in its
// cell; the mode is "0" for the first save into an empty table and "1" afterwards.
TEST_F(CarotidLabelsTest, LabelsTypedIntoTheGridAreSavedInTheirArgumentOrderAndShownAgain)
{
    auto settings = openSettings();
    ASSERT_TRUE(settings) << "frmCarotidNormal opens the fallback";
    for (int row = 1; row <= 14; ++row)
        EXPECT_EQ(settings->flxNormal->TextMatrix(row, 1), "") << row;
    EXPECT_EQ(settings->flxNormal->TextMatrix(0, 1), "PSV (cm/sec)");
    EXPECT_EQ(settings->flxNormal->TextMatrix(0, 2), "B Mode");
    const QList<std::tuple<int, int, QString, int>> cells{
        {1, 1, "CCA prox", 2}, {7, 1, "ICA o'distal", 8}, {14, 1, "VERT", 15}, {1, 2, "Plaque", 16}, {6, 2, "Intima", 21}};
    for (const auto& [row, col, text, position] : cells)
        typeInCell(*settings, row, col, text);
    ProcedureSpy spy(kProcedure);
    settings->cmdSave->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(settings->isVisible());
    ASSERT_EQ(spy.calls.size(), 1);
    const QVariantList args = spy.calls.first();
    ASSERT_EQ(args.size(), 21);
    EXPECT_EQ(args[0].toString(), "0");
    QStringList expected(21);
    expected[0] = QStringLiteral("0");
    for (const auto& [row, col, text, position] : cells)
        expected[position - 1] = text;
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(args[i].toString(), expected[i]) << "argument " << i + 1;

    auto reopened = openSettings();
    for (const auto& [row, col, text, position] : cells)
        EXPECT_EQ(reopened->flxNormal->TextMatrix(row, col), text) << row << "," << col;
    typeInCell(*reopened, 2, 1, QStringLiteral("X"));
    ProcedureSpy second(kProcedure);
    reopened->Save_Heart();
    ASSERT_EQ(second.calls.size(), 1);
    EXPECT_EQ(second.calls.first()[0].toString(), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_Carotid_Normal"), 1);
}

// Rows 7 to 14 of the B-mode column take typing but are neither saved nor loaded.
TEST_F(CarotidLabelsTest, BModeRowsPastTheSixthAreNotKept)
{
    auto settings = openSettings();
    typeInCell(*settings, 7, 2, QStringLiteral("LOST"));
    EXPECT_EQ(settings->flxNormal->TextMatrix(7, 2), "LOST");
    ProcedureSpy spy(kProcedure);
    settings->Save_Heart();
    ASSERT_EQ(spy.calls.size(), 1);
    EXPECT_FALSE(spy.calls.first().contains(QStringLiteral("LOST")));
    EXPECT_EQ(openSettings()->flxNormal->TextMatrix(7, 2), "");
}

// A null label shows as an empty cell and goes back as an empty text.
TEST_F(CarotidLabelsTest, ANullLabelShowsEmptyAndIsSavedBackEmpty)
{
    run("INSERT INTO Cardio..tbHrt_Carotid_Normal (NormalID, PSV1, PSV2, Mode1) VALUES (1, 'A', NULL, 'M')");
    auto settings = openSettings();
    EXPECT_EQ(settings->flxNormal->TextMatrix(1, 1), "A");
    EXPECT_EQ(settings->flxNormal->TextMatrix(2, 1), "");
    EXPECT_EQ(settings->flxNormal->TextMatrix(1, 2), "M");
    ProcedureSpy spy(kProcedure);
    settings->Save_Heart();
    ASSERT_EQ(spy.calls.size(), 1);
    EXPECT_EQ(spy.calls.first()[0].toString(), "1");
    EXPECT_FALSE(spy.calls.first()[2].isNull());
    EXPECT_EQ(spy.calls.first()[2].toString(), "");
    EXPECT_EQ(text("SELECT PSV2 FROM Cardio..tbHrt_Carotid_Normal"), "");
}

// What the carotid duplex form reads: the labels as the settings window left them.
TEST_F(CarotidLabelsTest, TheLabelsReadByTheCarotidDuplexFormAreTheEditedOnes)
{
    EXPECT_EQ(CarotidLabels::read(*connection()).psv, QStringList(14));
    auto settings = openSettings();
    typeInCell(*settings, 3, 1, QStringLiteral("ECA"));
    typeInCell(*settings, 5, 2, QStringLiteral("Stenosis"));
    settings->Save_Heart();
    const CarotidLabels labels = CarotidLabels::read(*connection());
    ASSERT_EQ(labels.psv.size(), 14);
    ASSERT_EQ(labels.mode.size(), 6);
    EXPECT_EQ(labels.psv[2], "ECA");
    EXPECT_EQ(labels.mode[4], "Stenosis");
    EXPECT_EQ(labels.psv[0], "");
}

// Enter walks down a column to row 14 and on to the top of the other; Up and Down stop at
// the first and the last row.
TEST_F(CarotidLabelsTest, TheEntryBoxWalksTheTwoLabelColumns)
{
    struct Move {
        int row, col;
        Qt::Key key;
        int toRow, toCol;
    };
    const Move moves[] = {
        {.row = 14, .col = 1, .key = Qt::Key_Return, .toRow = 1, .toCol = 2},
        {.row = 14, .col = 2, .key = Qt::Key_Return, .toRow = 1, .toCol = 1},
        {.row = 3, .col = 2, .key = Qt::Key_Return, .toRow = 4, .toCol = 2},
        {.row = 1, .col = 1, .key = Qt::Key_Up, .toRow = 1, .toCol = 1},
        {.row = 14, .col = 1, .key = Qt::Key_Down, .toRow = 14, .toCol = 1},
        {.row = 5, .col = 2, .key = Qt::Key_Up, .toRow = 4, .toCol = 2},
    };
    auto settings = openSettings();
    ctlFlexGrid& grid = *settings->flxNormal;
    for (const Move& m : moves) {
        grid.setRow(m.row);
        grid.setCol(m.col);
        QTest::keyClick(grid.entry(), m.key);
        EXPECT_EQ(grid.Row(), m.toRow) << m.row << "," << m.col << " key " << m.key;
        EXPECT_EQ(grid.Col(), m.toCol) << m.row << "," << m.col << " key " << m.key;
        EXPECT_TRUE(grid.entry()->isVisible()) << m.row << "," << m.col;
    }
    // Esc hides the box and the cell keeps what was typed.
    grid.setRow(2);
    grid.setCol(1);
    QTest::keyClicks(grid.entry(), QStringLiteral("ab"));
    QTest::keyClick(grid.entry(), Qt::Key_Escape);
    EXPECT_FALSE(grid.entry()->isVisible());
    EXPECT_EQ(grid.TextMatrix(2, 1), "ab");
}

// Cancel asks before it closes; No keeps the window and its typing, Yes closes without saving.
TEST_F(CarotidLabelsTest, CancelClosesWithoutSavingOnlyWhenTheUserAgrees)
{
    auto settings = openSettings();
    typeInCell(*settings, 1, 1, QStringLiteral("KEPT"));
    ProcedureSpy spy(kProcedure);
    prompts.answer(ui::Answer::No);
    settings->cmdClose->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Changes will be ignored! Do you wish to exit?")));
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->flxNormal->TextMatrix(1, 1), "KEPT");
    prompts.answer(ui::Answer::Yes);
    settings->cmdClose->click();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(spy.calls.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_Carotid_Normal"), 0);
}

// A failed write is told and keeps the window open with what was typed.
TEST_F(CarotidLabelsTest, AFailedSaveIsShownAndKeepsTheWindowOpen)
{
    auto settings = openSettings();
    typeInCell(*settings, 1, 1, QStringLiteral("KEPT"));
    test::FailingProcedure failing(kProcedure, 1);
    settings->Save_Heart();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_Carotid_Normal"), 0);
}

} // namespace
