/*
 * Drives the label settings window and the lower-limb results grid through their real widgets and
 * checks what reaches the label table. The fixture empties that table and registers the forms, so
 * each test starts without captions and opens windows by form name. Text goes in through the
 * grid's entry field, is saved by button or by a direct call, and is then read back from the
 * database or from a newly opened window. The last test joins both forms: labels saved in the
 * settings window must appear as captions in a result that was saved before them.
 */
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "controls/ctlFlexGrid.h"
#include "results/venous/VenousForms.h"
#include "results/venous/VenousGridForm.h"
#include "results/framework/LabelSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace cardio;
using namespace cardio::results;
using cardio::results::venous::VenousGridForm;
using cardio::test::ProcedureSpy;

namespace {

class VenousLabelsTest : public test::ResultTest {
protected:
    // The settings window's cases start as a database without captions does: the label table
    // empty (a new database carries a row of captions).
    void SetUp() override
    {
        ResultTest::SetUp();
        venous::registerVenousForms();
        run("DELETE FROM Cardio..tbHrt_VenousLower_Normal");
    }

    // Returns null when the form cannot be created or is of another type, so callers assert on the
    // result before using it.
    std::unique_ptr<LabelSettingsWindow> openSettings()
    {
        std::unique_ptr<QDialog> window = ResultForms::create(QStringLiteral("frmVenousLowerNormal"), {}, nullptr);
        auto* settings = qobject_cast<LabelSettingsWindow*>(window.get());
        if (!settings)
            return nullptr;
        // The release comes only after the cast has succeeded. On the early return above, the
        // first pointer still owns the dialog and deletes it; here ownership passes to the typed
        // pointer, so the window is deleted exactly once.
        window.release();
        std::unique_ptr<LabelSettingsWindow> owned(settings);
        test::showActive(owned.get());
        return owned;
    }

    // Replaces the cell's text instead of appending to it; an empty text therefore just clears the
    // cell. The grid's current cell stays at the given row and column, which the Enter test relies
    // on.
    static void typeInto(ctlFlexGrid* grid, int row, int column, const QString& text)
    {
        grid->setRow(row);
        grid->setCol(column);
        grid->entry()->clear();
        QTest::keyClicks(grid->entry(), text);
    }

    // The label row as the table holds it: segments 1-12, then characteristics 1-6.
    QStringList storedLabels()
    {
        const db::RecordSet row = connection()->openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrt_VenousLower_Normal"));
        QStringList labels;
        // An empty list means the table has no row, which differs from a row of eighteen empty
        // labels.
        if (row.isEmpty())
            return labels;
        for (int i = 1; i <= 12; ++i)
            labels << row.text(QStringLiteral("DopplerSignal%1").arg(i));
        for (int i = 1; i <= 6; ++i)
            labels << row.text(QStringLiteral("Char%1").arg(i));
        return labels;
    }
};

TEST_F(VenousLabelsTest, LabelsTypedInBothColumnsAreSavedExactlyAndShownOnTheNextOpening)
{
    auto settings = openSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->windowTitle(), "Venous Lower Settings");
    EXPECT_EQ(settings->flxNormal->TextMatrix(0, 1), "Doppler Signal");
    EXPECT_EQ(settings->flxNormal->TextMatrix(0, 2), "Flow Characteristics");
    EXPECT_EQ(settings->flxNormal->TextMatrix(1, 1), "") << "an empty table shows empty labels";
    QStringList typed;
    // Label 3 carries an apostrophe because that character would end a quoted SQL literal if it
    // were pasted in unescaped.
    for (int k = 1; k <= 12; ++k)
        typed << (k == 3 ? QStringLiteral("Saphenous' arch") : QStringLiteral("Segment %1").arg(k));
    for (int k = 1; k <= 6; ++k)
        typed << QStringLiteral("Flow %1").arg(k);
    for (int k = 1; k <= 12; ++k)
        typeInto(settings->flxNormal, k, 1, typed[k - 1]);
    // The characteristics follow the twelve segments in the list: k = 1 reads index 12 and k = 6
    // reads index 17, the last one.
    for (int k = 1; k <= 6; ++k)
        typeInto(settings->flxNormal, k, 2, typed[11 + k]);
    typeInto(settings->flxNormal, 7, 2, QStringLiteral("no column"));

    ProcedureSpy procedure(QStringLiteral("Cardio..sp_HrtVenousLower_Normal"));
    settings->cmdSave->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(settings->isVisible());
    ASSERT_EQ(procedure.calls.size(), 1);
    // One leading argument plus 12 segments and 6 characteristics makes 19. The leading one is "0"
    // for this save into an empty table and "1" for the later save over an existing row.
    ASSERT_EQ(procedure.calls.first().size(), 19);
    EXPECT_EQ(procedure.calls.first()[0].toString(), "0");
    EXPECT_EQ(storedLabels(), typed) << "the apostrophe stays as typed; row 7 of the characteristics has no column";

    auto again = openSettings();
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(again->flxNormal->TextMatrix(k, 1), typed[k - 1]);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(again->flxNormal->TextMatrix(k, 2), typed[11 + k]);
    EXPECT_EQ(again->flxNormal->TextMatrix(7, 2), "");
    typeInto(again->flxNormal, 1, 1, QString());
    // The second save must update the row in place, so the count below stays at 1. The spy is
    // still alive and its last call is this one.
    again->Save_Heart();
    EXPECT_EQ(procedure.calls.last()[0].toString(), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_VenousLower_Normal"), 1);
    EXPECT_EQ(storedLabels().first(), "") << "an emptied label is saved empty";
}

TEST_F(VenousLabelsTest, EnterWalksDownAndAddsRowsOnlyBelowTheCharacteristics)
{
    auto settings = openSettings();
    ctlFlexGrid* grid = settings->flxNormal;
    struct Case {
        int row, column, toRow, rows;
    };
    // The cases share one grid and depend on their order. It starts with 13 rows, header row 0
    // included, so row 12 is the last: Enter there stays put in column 1 but adds row 13 in column
    // 2. The final case starts from that added row and grows the grid to 15.
    for (const Case& c : {Case{.row = 3, .column = 1, .toRow = 4,
                               .rows = 13}, Case{.row = 12, .column = 1, .toRow = 12,
                                                  .rows = 13}, Case{.row = 5, .column = 2, .toRow = 6,
                                                                       .rows = 13}, Case{.row = 12, .column = 2, .toRow = 13,
                                                                                          .rows = 14}, Case{.row = 13,
                                                                                                               .column = 2,
                                                                                                               .toRow = 14,
                                                                                                               .rows = 15}}) {
        typeInto(grid, c.row, c.column, QStringLiteral("x"));
        test::press(Qt::Key_Return);
        EXPECT_EQ(grid->Row(), c.toRow) << "from row " << c.row << " of column " << c.column;
        EXPECT_EQ(grid->Col(), c.column);
        EXPECT_EQ(grid->Rows(), c.rows);
        // Return can trigger a default button in a dialog, so the window must still be open after
        // the key.
        EXPECT_TRUE(settings->isVisible());
    }
}

TEST_F(VenousLabelsTest, CancelAnsweredNoKeepsTheEditsAndYesLeavesTheTableUnchanged)
{
    auto settings = openSettings();
    typeInto(settings->flxNormal, 1, 1, QStringLiteral("CFV"));
    // The answer is set before the click because the question is asked while the click is being
    // handled.
    prompts.answer(ui::Answer::No);
    settings->cmdClose->click();
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->flxNormal->TextMatrix(1, 1), "CFV");
    prompts.answer(ui::Answer::Yes);
    settings->cmdClose->click();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(storedLabels().isEmpty());
}

// The lower-limb grid captions its pairs and rows from the label table on every opening,
// results saved before included; values never land in a caption cell.
TEST_F(VenousLabelsTest, TheLowerLimbGridShowsTheLabelsOfTheTableAsItStandsWhenOpened)
{
    auto before = openRegistered<VenousGridForm>(QStringLiteral("frmVenousLower"), false, QStringLiteral("R1"));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->flxNormal->spanCaptions().value(0).text, "");
    EXPECT_EQ(before->flxNormal->TextMatrix(1, 0), "");
    EXPECT_EQ(before->flxNormal->TextMatrix(0, 1), "R");
    // Twelve pairs of R and L fill columns 1 to 24, so column 24 is the L of the last pair.
    EXPECT_EQ(before->flxNormal->TextMatrix(0, 24), "L");
    // This result is stored while the label table is still empty. Reopening the same R1 below thus
    // shows that captions come from the table at opening time and not from the saved result.
    ASSERT_TRUE(before->Save_Heart());

    auto settings = openSettings();
    for (int k = 1; k <= 12; ++k)
        typeInto(settings->flxNormal, k, 1, QStringLiteral("Seg%1").arg(k));
    for (int k = 1; k <= 6; ++k)
        typeInto(settings->flxNormal, k, 2, QStringLiteral("Char%1").arg(k));
    settings->Save_Heart();

    auto saved = openRegistered<VenousGridForm>(QStringLiteral("frmVenousLower"), true, QStringLiteral("R1"));
    // Span captions count from 0 and segments from 1, so Seg1 is caption 0 and Seg12 is caption
    // 11.
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(saved->flxNormal->spanCaptions().value(p - 1).text, QStringLiteral("Seg%1").arg(p));
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(saved->flxNormal->TextMatrix(r, 0), QStringLiteral("Char%1").arg(r));
    EXPECT_EQ(saved->flxNormal->TextMatrix(0, 1), "R");
    EXPECT_EQ(saved->flxNormal->TextMatrix(0, 2), "L");
    EXPECT_EQ(saved->flxNormal->TextMatrix(1, 1), "") << "labels stay out of the value cells";
}

} // namespace
