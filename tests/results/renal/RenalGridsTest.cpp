// The renal duplex grids: their storage order, the entry box's walk, the labels of the
// settings window; the renal and aorta records' searches.
#include "RenalTestSupport.h"
#include "results/framework/LabelSettings.h"
#include "results/renal/RenalRecords.h"
#include "results/renal/frmRenalArtery.h"
#include "platform/ui/FormBehaviour.h"
#include "results/maintenance/frmBuildHrtForms.h"
#include "shared/Connections.h"
#include "support/ModalDriver.h"

#include <QTableWidget>
#include <QPushButton>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::test;

namespace {

// The storage number of a cell against the Part's table, label cells included.
TEST(RenalDuplexCells, EachValueCellHasItsStorageNumberAndNoLabelCellHasOne)
{
    // The numbers are the 64 cell arguments of the save procedure counted from 1, so number n is
    // argument n + 2. flxNormal holds 1 to 32, flxRenal 33 to 56 and flxSize 57 to 64, column by
    // column. Column 6 counts as the fifth value column: row 2 there is 4 * 4 + 1 = 17. A label
    // cell gives -1.
    struct Case {
        const char* grid;
        int row, column, number;
    } cases[] = {{.grid = "flxNormal", .row = 2, .column = 1, .number = 1}, {.grid = "flxNormal", .row = 5, .column = 1, .number = 4},
                 {.grid = "flxNormal", .row = 2, .column = 2, .number = 5}, {.grid = "flxNormal", .row = 5, .column = 4, .number = 16},
                 {.grid = "flxNormal", .row = 2, .column = 6, .number = 17}, {.grid = "flxNormal", .row = 5, .column = 9, .number = 32},
                 {.grid = "flxRenal", .row = 2, .column = 1, .number = 33}, {.grid = "flxRenal", .row = 4, .column = 4, .number = 44},
                 {.grid = "flxRenal", .row = 2, .column = 6, .number = 45}, {.grid = "flxRenal", .row = 4, .column = 9, .number = 56},
                 {.grid = "flxSize", .row = 1, .column = 2, .number = 57}, {.grid = "flxSize", .row = 1, .column = 3, .number = 61},
                 {.grid = "flxSize", .row = 4, .column = 3, .number = 64}, {.grid = "flxNormal", .row = 1, .column = 1, .number = -1},
                 {.grid = "flxNormal", .row = 3, .column = 5, .number = -1}, {.grid = "flxRenal", .row = 1, .column = 7, .number = -1},
                 {.grid = "flxRenal", .row = 5, .column = 1, .number = -1}, {.grid = "flxSize", .row = 2, .column = 1, .number = -1}};
    for (const Case& c : cases)
        EXPECT_EQ(frmRenalArtery::storageCell(QString::fromLatin1(c.grid), c.row, c.column), c.number) << c.grid << " " << c.row << "," << c.column;
}

// Opens the windows that hold the renal grids and types into them through the entry box, the way a
// user does. The window helpers are static and give the caller ownership of what they open.
class RenalGrids : public RenalTest {
protected:
    // The settings window's cases start as a database without captions does: the label table
    // empty (a new database carries a row of captions).
    void SetUp() override
    {
        RenalTest::SetUp();
        run("DELETE FROM Cardio..tbHrt_Renal_Normal");
    }

    // The label settings window as its launcher opens it, shown.
    static std::unique_ptr<LabelSettingsWindow> openSettings()
    {
        // The factory gives a plain dialog. If the cast fails, the first pointer still owns it and
        // destroys it on the return of null.
        std::unique_ptr<QDialog> window = ResultForms::create(QStringLiteral("frmRenalNormal"), {}, nullptr);
        auto* settings = qobject_cast<LabelSettingsWindow*>(window.get());
        if (!settings)
            return nullptr;
        // Ownership moves from the dialog pointer to a pointer of the window's own type. Without
        // release() both would delete the same window.
        window.release();
        std::unique_ptr<LabelSettingsWindow> owned(settings);
        showActive(owned.get());
        return owned;
    }
    // Gives the result form and the settings window one return type, so the walk test can treat
    // them alike. The result is null when the settings window cannot be made.
    static std::unique_ptr<QDialog> openWindow(const QString& name)
    {
        if (name == QLatin1String("frmRenalNormal"))
            return openSettings();
        return open(name, false);
    }
    // Row and column are set first because that places the entry box on the cell. The old text is
    // selected so that the first key replaces it; otherwise the new text would be added to it.
    static void typeInCell(ctlFlexGrid& grid, int row, int column, const QString& text)
    {
        grid.setRow(row);
        grid.setCol(column);
        grid.entry()->selectAll();
        QTest::keyClicks(grid.entry(), text);
    }
};

// Enter walks down each value column and on to the top of the next, after the last back to
// the first; Up and Down move one row within the grid; the box never opens on a label.
TEST_F(RenalGrids, TheEntryBoxWalksTheValueCellsOfEachGrid)
{
    struct Cell {
        int row, column;
    };
    // The open flag tells whether the box shows after the key. It is false in one case, Up from
    // row 2 of flxNormal, where the current cell lands on the heading row.
    struct Move {
        const char* window;
        const char* grid;
        Cell from;
        Qt::Key key;
        Cell to;
        bool open;
    };
    // Enter from row 5, column 4 skips label column 5 and goes to row 2, column 6. The settings
    // grid has values from row 1 and in columns 1 to 4, so there row 4, column 4 returns to row 1,
    // column 1. Down on the last row stays where it is.
    const Move moves[] = {
        {.window = "frmRenalArtery", .grid = "flxNormal", .from = {3, 2}, .key = Qt::Key_Return, .to = {4, 2}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxNormal", .from = {5, 4}, .key = Qt::Key_Return, .to = {2, 6}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxNormal", .from = {5, 9}, .key = Qt::Key_Return, .to = {2, 1}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxNormal", .from = {2, 3}, .key = Qt::Key_Up, .to = {1, 3}, .open = false},
        {.window = "frmRenalArtery", .grid = "flxNormal", .from = {5, 2}, .key = Qt::Key_Down, .to = {5, 2}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxRenal", .from = {4, 4}, .key = Qt::Key_Return, .to = {2, 6}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxRenal", .from = {4, 9}, .key = Qt::Key_Return, .to = {2, 1}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxRenal", .from = {4, 7}, .key = Qt::Key_Down, .to = {4, 7}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxSize", .from = {4, 2}, .key = Qt::Key_Return, .to = {1, 3}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxSize", .from = {4, 3}, .key = Qt::Key_Return, .to = {1, 2}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxSize", .from = {1, 2}, .key = Qt::Key_Up, .to = {1, 2}, .open = true},
        {.window = "frmRenalArtery", .grid = "flxSize", .from = {3, 3}, .key = Qt::Key_Up, .to = {2, 3}, .open = true},
        {.window = "frmRenalNormal", .grid = "flxNormal", .from = {4, 1}, .key = Qt::Key_Return, .to = {1, 2}, .open = true},
        {.window = "frmRenalNormal", .grid = "flxNormal", .from = {3, 3}, .key = Qt::Key_Return, .to = {4, 3}, .open = true},
        {.window = "frmRenalNormal", .grid = "flxNormal", .from = {4, 3}, .key = Qt::Key_Return, .to = {1, 4}, .open = true},
        {.window = "frmRenalNormal", .grid = "flxNormal", .from = {4, 4}, .key = Qt::Key_Return, .to = {1, 1}, .open = true},
        {.window = "frmRenalNormal", .grid = "flxNormal", .from = {4, 2}, .key = Qt::Key_Return, .to = {1, 3}, .open = true},
        {.window = "frmRenalNormal", .grid = "flxNormal", .from = {2, 1}, .key = Qt::Key_Up, .to = {1, 1}, .open = true},
        {.window = "frmRenalNormal", .grid = "flxNormal", .from = {1, 3}, .key = Qt::Key_Up, .to = {1, 3}, .open = true},
        {.window = "frmRenalNormal", .grid = "flxNormal", .from = {4, 4}, .key = Qt::Key_Down, .to = {4, 4}, .open = true},
    };
    for (const char* name : {"frmRenalArtery", "frmRenalNormal"}) {
        auto window = openWindow(QString::fromLatin1(name));
        ASSERT_TRUE(window) << name;
        for (const Move& m : moves) {
            if (qstrcmp(m.window, name) != 0)
                continue;
            ctlFlexGrid& grid = *window->findChild<ctlFlexGrid*>(QString::fromLatin1(m.grid));
            // A widget on a hidden page counts as not visible in Qt, so without this the check of
            // the box could fail whatever the key did.
            showPageOf(window.get(), &grid);
            grid.setRow(m.from.row);
            grid.setCol(m.from.column);
            QTest::keyClick(grid.entry(), m.key);
            const std::string where = std::string(name) + " " + m.grid + " " + std::to_string(m.from.row) + "," + std::to_string(m.from.column);
            EXPECT_EQ(grid.Row(), m.to.row) << where;
            EXPECT_EQ(grid.Col(), m.to.column) << where;
            EXPECT_EQ(grid.entry()->isVisible(), m.open) << where;
        }
        // Esc leaves the box open on its cell, which keeps what was typed, apostrophe and comma included.
        ctlFlexGrid& grid = *window->findChild<ctlFlexGrid*>(QStringLiteral("flxNormal"));
        showPageOf(window.get(), &grid);
        typeInCell(grid, 3, 2, QStringLiteral("a'b,c"));
        // Qt's dialogs take Escape as a request to close, so the test makes sure that here the key
        // neither closes the box nor discards the text.
        QTest::keyClick(grid.entry(), Qt::Key_Escape);
        EXPECT_TRUE(grid.entry()->isVisible()) << name;
        EXPECT_EQ(grid.Row(), 3);
        EXPECT_EQ(grid.TextMatrix(3, 2), "a'b,c") << name;
    }
}

TEST_F(RenalGrids, TheEntryBoxNeverOpensOnALabelCell)
{
    auto form = open(QStringLiteral("frmRenalArtery"), false);
    struct Label {
        const char* name;
        int row, column;
    };
    const Label labels[] = {{.name = "flxNormal", .row = 1, .column = 2}, {.name = "flxNormal", .row = 3, .column = 5},
                            {.name = "flxRenal", .row = 1, .column = 8},  {.name = "flxRenal", .row = 2, .column = 5},
                            {.name = "flxSize", .row = 2, .column = 1}};
    for (const auto& [name, row, column] : labels) {
        ctlFlexGrid& grid = *form->findChild<ctlFlexGrid*>(QString::fromLatin1(name));
        showPageOf(form.get(), &grid);
        // Starts on a value cell with the box open: column 1, or column 2 in flxSize, whose column
        // 1 holds labels. The box being hidden afterwards is then the label cell's doing.
        grid.setRow(2);
        // Building a std::string makes this a comparison of text; two char pointers would be
        // compared by address.
        grid.setCol(name == std::string("flxSize") ? 2 : 1);
        ASSERT_TRUE(grid.entry()->isVisible()) << name;
        grid.setRow(row);
        grid.setCol(column);
        EXPECT_FALSE(grid.entry()->isVisible()) << name << " " << row << "," << column;
    }
}

// The labels typed in the settings window are stored once, read again by the window and shown
// by every renal duplex form opened afterwards and its report; the cell that belongs to no label is dropped.
TEST_F(RenalGrids, LabelsSavedInTheSettingsAreShownByTheWindowAndTheResultForm)
{
    // Index k in this list goes to index k + 1 of the procedure call, after the mode at index 0.
    // The columns supply 4, 4, 3 and 4 labels, 15 together; row 4, column 3 is missing since no
    // label belongs to it.
    const QList<std::pair<int, int>> cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2},
                                           {1, 3}, {2, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    QStringList typed;
    for (int k = 1; k <= 15; ++k)
        typed << QStringLiteral("L%1").arg(k);
    typed[5] = QStringLiteral("Mid's, left");   // Artery2 at (2,2)
    ProcedureSpy spy(QStringLiteral("Cardio..sp_HrtRenal_Normal"));
    // The first round finds an empty table and must save with mode "0"; the second finds the row
    // of the first and must use "1", which leaves a single row.
    for (const char* mode : {"0", "1"}) {
        auto settings = openSettings();
        ASSERT_TRUE(settings);
        for (int k = 0; k < cells.size(); ++k)
            typeInCell(*settings->flxNormal, cells[k].first, cells[k].second, typed[k]);
        typeInCell(*settings->flxNormal, 4, 3, QStringLiteral("DROPPED"));
        prompts.clear();
        settings->cmdSave->click();
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
        EXPECT_FALSE(settings->isVisible());
        ASSERT_EQ(spy.calls.last().size(), 16);
        EXPECT_EQ(spy.calls.last()[0].toString(), mode);
        for (int k = 0; k < 15; ++k)
            EXPECT_EQ(spy.calls.last()[k + 1].toString(), typed[k]) << "label " << k + 1;
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_Renal_Normal"), 1);

    auto again = openSettings();
    for (int k = 0; k < cells.size(); ++k)
        EXPECT_EQ(again->flxNormal->TextMatrix(cells[k].first, cells[k].second), typed[k]);
    EXPECT_EQ(again->flxNormal->TextMatrix(4, 3), "");

    // Artery3 is the label at row 3, column 2, index 6 of the typed list. A null there has to
    // appear as an empty cell, which is why the third artery label expected below is blank.
    run("UPDATE Cardio..tbHrt_Renal_Normal SET Artery3 = NULL");
    auto form = open(QStringLiteral("frmRenalArtery"), false);
    auto* renal = qobject_cast<frmRenalArtery*>(form.get());
    for (ctlFlexGrid* wide : {renal->flxNormal, renal->flxRenal})
        for (int i = 0; i < 4; ++i) {
            // The four column headings appear twice, over columns 1 to 4 and again over 6 to 9.
            EXPECT_EQ(wide->TextMatrix(1, 1 + i), typed[i]);
            EXPECT_EQ(wide->TextMatrix(1, 6 + i), typed[i]);
        }
    // The indexes follow the settings grid's columns: 0 to 3 are the headings, 4 to 7 the
    // flxNormal rows, 8 to 10 the flxRenal rows and 11 to 14 the flxSize rows.
    const QStringList artery{typed[4], typed[5], QString(), typed[7]};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(renal->flxNormal->TextMatrix(2 + i, 5), artery[i]);
        EXPECT_EQ(renal->flxSize->TextMatrix(1 + i, 1), typed[11 + i]);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(renal->flxRenal->TextMatrix(2 + i, 5), typed[8 + i]);

    // The printed result carries the same labels.
    ViewerRecorder viewers;
    renal->cmdPrint->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // One label is taken from each group, with 5 the one holding an apostrophe and a comma.
    for (int k : {1, 5, 9, 14})
        EXPECT_TRUE(report.contains(typed[k])) << typed[k].toStdString() << "\n" << report.toStdString();
}

// The form-format window opens the renal label settings for an exam of department form type
// "C", which shows the stored labels.
TEST_F(RenalGrids, TheLabelSettingsLauncherOpensTheRenalSettingsWithTheirLabels)
{
    run("INSERT INTO Cardio..tbHrt_Renal_Normal (Dimension1, Artery2, Size4) VALUES ('PSV', 'Proximal', 'Cortex')");
    // The form type is stored with a blank on both sides, and the launcher still has to recognise
    // it as "C".
    run("INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('EX1', ' C ')");
    frmBuildHrtForms launcher;
    launcher.show();
    for (int row = 0; row < launcher.mfgrdPatient->rowCount(); ++row)
        if (ui::cellText(launcher.mfgrdPatient, row, 0) == QLatin1String("EX1"))
            launcher.mfgrdPatient->setCurrentCell(row, 1);
    QStringList shown;
    // The handler is registered before the launcher runs, because the window it opens holds up the
    // call below until it is closed. reject() closes the window and lets that call return, so the
    // list is filled by the time it is compared.
    test::onNext<LabelSettingsWindow>([&shown](LabelSettingsWindow* settings) {
        shown << settings->windowTitle() << settings->flxNormal->TextMatrix(1, 1) << settings->flxNormal->TextMatrix(2, 2)
              << settings->flxNormal->TextMatrix(4, 4) << settings->flxNormal->TextMatrix(0, 3);
        settings->reject();
    });
    launcher.cmdProcess_Click();
    EXPECT_EQ(shown, QStringList({"Renal Settings", "PSV", "Proximal", "Cortex", "Renal Parenchyma"}));
}

TEST_F(RenalGrids, CancellingTheSettingsWritesNothingAndNoKeepsTheEdits)
{
    ProcedureSpy spy(QStringLiteral("Cardio..sp_HrtRenal_Normal"));
    auto settings = openSettings();
    ASSERT_TRUE(settings);
    typeInCell(*settings->flxNormal, 2, 2, QStringLiteral("KEPT"));
    // The answer has to be waiting before the click that asks the question. No keeps the window
    // and its edit; the later Yes closes it without a call of the procedure.
    prompts.answer(ui::Answer::No);
    settings->cmdClose->click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Changes will be ignored! Do you wish to exit?")));
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->flxNormal->TextMatrix(2, 2), "KEPT");
    prompts.answer(ui::Answer::Yes);
    settings->cmdClose->click();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(spy.calls.isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_Renal_Normal"), 0);
}

// A request that already has its renal duplex row shows it on a new result: each stored cell
// in its place, and a box ticked only by an upper-case "X".
TEST_F(RenalGrids, ANewResultShowsTheRowItsRequestAlreadyHas)
{
    // The row is written by calling the procedure directly, so no form has saved it. The list is
    // the mode, the request, 64 cells and 12 further values, 78 in the order the form's own save
    // uses.
    QVariantList args{QStringLiteral("0"), QStringLiteral("R1")};
    for (int n = 1; n <= 64; ++n)
        args << QStringLiteral("n%1").arg(n);
    args << QStringLiteral("2026-01-05 10:00:00") << "F1" << "I" << "S" << "" << "X" << "X" << "x" << "PSV" << "C" << "I2" << "T";
    // Cell n sits at index n + 1, because the mode and the request come first: cell 5 is index 6.
    // It belongs to flxNormal row 2, column 2, since column 1 takes cells 1 to 4.
    args[2 + 4] = QStringLiteral("1.2");   // cell 5
    sharedConnection().callProcedure(QStringLiteral("Cardio..sp_HrtRenalArtery"), args);
    auto form = open(QStringLiteral("frmRenalArtery"), false);
    auto* renal = qobject_cast<frmRenalArtery*>(form.get());
    EXPECT_EQ(renal->flxNormal->TextMatrix(2, 2), "1.2");
    EXPECT_EQ(renal->flxRenal->TextMatrix(2, 1), "n33");
    EXPECT_EQ(renal->flxSize->TextMatrix(4, 3), "n64");
    const std::pair<const char*, bool> boxes[] = {{"chkAbdominal", false}, {"chkArtery", true}, {"chkRenalRight", true}, {"chkRenalLeft", false}};
    for (const auto& [name, ticked] : boxes)
        EXPECT_EQ(form->findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked(), ticked) << name;
}

// The exam records: a search without a row clears every value but the key and dates the
// result now; a stored date keeps its time on the renal record and loses it on the aorta's.
TEST_F(RenalGrids, TheExamRecordsSearchByTheTrimmedRequest)
{
    struct Case {
        const RecordDeclaration& declaration;
        const char* text;
        QTime readTime;
    } cases[] = {{.declaration = results::renal::renalDopplerRecord(), .text = "Systole", .readTime = QTime(14, 25)},
                 {.declaration = results::renal::abdominalAortaRecord(), .text = "History", .readTime = QTime(0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declaration.table.toStdString());
        ResultRecord record(c.declaration);
        record.setValue(QStringLiteral("RequestNum"), QStringLiteral("R1"));
        record.setValue(QString::fromLatin1(c.text), QStringLiteral("it's \"a\", b"));
        record.setDateValue(QStringLiteral("ResultDate"), QDateTime(QDate(2026, 1, 5), QTime(14, 25)));
        record.save(sharedConnection());

        // A second record is used, so what it holds can come from the search alone and not from
        // the values set above.
        ResultRecord found(c.declaration);
        ASSERT_TRUE(found.search(sharedConnection(), QStringLiteral("  R1 ")));
        EXPECT_EQ(found.value(QString::fromLatin1(c.text)), "it's \"a\", b");
        EXPECT_EQ(found.dateValue(QStringLiteral("ResultDate")), QDateTime(QDate(2026, 1, 5), c.readTime));

        // The key is changed before a search that finds nothing. It must still read KEPT
        // afterwards, neither emptied with the other values nor set to the R9 that was searched
        // for.
        found.setValue(QStringLiteral("RequestNum"), QStringLiteral("KEPT"));
        EXPECT_FALSE(found.search(sharedConnection(), QStringLiteral("R9")));
        EXPECT_EQ(found.value(QString::fromLatin1(c.text)), "");
        EXPECT_EQ(found.value(QStringLiteral("RequestNum")), "KEPT");
        EXPECT_EQ(found.dateValue(QStringLiteral("ResultDate")).date(), QDate::currentDate());
    }
}

} // namespace
