/*
 * Opens cardiology result forms on request R1 against the test database, types into them as a user
 * would, saves or verifies, then reads the tables, the prompts and the recorded report to see
 * where each value went. Two tables of form descriptions drive the parameterized suites: one for
 * forms made of grids, one for forms made of numbered boxes, and both number their values into the
 * Result columns of one row. A typical test goes open, type, set a reader, print, query, and some
 * then destroy the form and open it again to prove that the values come back from storage. The
 * fixture registers the forms first, because they are opened by name, and clears the global
 * verifier before and after each test. Tests that loop over several forms reuse R1, so those that
 * depend on a fresh row delete the earlier one first.
 */
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "PasswordAnswer.h"
#include "controls/ctlFlexGrid.h"
#include "platform/suite/SuiteTestSupport.h"
#include "records/clsLogBook.h"
#include "results/numbered/GridEchoForms.h"
#include "results/numbered/NumberedForms.h"
#include "shared/Globals.h"
#include "support/FailingProcedure.h"
#include "support/GridsShown.h"
#include "support/PrintedCaptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::numbered;
using cardio::test::ProcedureSpy;

namespace {

// A grid form: its grids in the order their cells are numbered, with the number of value
// cells of each, and the boxes it keeps in named columns.
struct GridForm {
    const char* name;
    // The order matters as much as the counts: a cell's Result number is the sum of the counts
    // before its grid plus its place in the grid. For the adult form grdDoppler starts after
    // 15+10+5+5+11 = 46 cells, so its first cell is Result47.
    QList<QPair<const char*, int>> grids;
    QList<QPair<const char*, const char*>> named;   // box, column
    const char* report;
    // Index of the tab page that must be current right after opening, counted from 0.
    int openingPage;
};

const QList<GridForm>& gridForms()
{
    // The adult grids add up to 98 cells and the pediatric ones to 34+12+30+24 = 100. Moving an
    // entry or changing a count shifts the expected Result number of every cell after it.
    static const QList<GridForm> forms{
        {.name = "frmECHOCARDIOGRAM_QRN",
         .grids = {{"grdLVDimension", 15}, {"grdLVFunction", 10}, {"grdRVFunction", 5}, {"grdAtrial", 5}, {"grdAorta", 11},
                   {"grdDoppler", 36}, {"grdMitralAnnular", 4}, {"grdMitralAnnular2", 4}, {"grdMitralInflow", 4}, {"grdPVFlow", 4}},
         .named = {{"txtHeight", "Height"}, {"txtWeight", "Weight"}, {"txtFileNum", "FileNum"}, {"txtBSA", "BSA"}, {"txtHR", "HR"},
                   {"AnatomicDiagnosis", "Interpretation"}, {"Conclusion", "Remarks"}, {"DopplerStudies", "DopplerStudies"}},
         .report = "ECHOCARDIOGRAPHY", .openingPage = 1},
        {.name = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN",
         .grids = {{"grdDimension", 34}, {"grdFunction", 12}, {"grdSHUNTS", 30}, {"grdDoppler", 24}},
         .named = {{"txtHeight", "Height"}, {"txtWeight", "Weight"}, {"txtFileNum", "FileNum"}, {"AnatomicDiagnosis", "Interpretation"},
                   {"Conclusion", "Remarks"}},
         .report = "ECHOCARDIOGRAPHY", .openingPage = 2}};
    return forms;
}

// Looks a description up by form name. The names given to INSTANTIATE_TEST_SUITE_P must match the
// table exactly, since an unknown name throws instead of returning an empty description that would
// let the loops pass without checking anything.
const GridForm& gridForm(const QString& name)
{
    for (const GridForm& form : gridForms())
        if (name == QLatin1String(form.name))
            return form;
    throw std::invalid_argument(name.toStdString());
}

// A distinct value for the n-th cell, with an apostrophe and blanks that are kept.
QString cellValue(int n) { return QStringLiteral(" c%1's").arg(n, 3, 10, QLatin1Char('0')); }
// A distinct value for a named box.
QString namedValue(const char* column) { return QStringLiteral("%1 'v' ").arg(QLatin1String(column)); }

class GridEchoTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so this class's own steps run
        // while the base setup is in place.
        ResultTest::SetUp();
        registerNumberedForms();
        // The verifier is a global that outlives a form, so a value left by one test would
        // otherwise be seen by the next one. TearDown clears it again for tests outside this
        // fixture.
        gblVerifiedBy.clear();
    }
    void TearDown() override
    {
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    // Every form is opened for the same request, R1, which is why stored() can read its row
    // without being told the request. With showRecord true the tests use it to look at an already
    // saved result.
    std::unique_ptr<GridEchoForm> open(const QString& name, bool showRecord)
    {
        return openRegistered<GridEchoForm>(name, showRecord, QStringLiteral("R1"));
    }

    // Finds a grid by object name anywhere below the form. The result is null when no such grid
    // exists, so the table-driven tests depend on the names being spelled as in the form.
    static ctlFlexGrid* grid(QWidget* form, const char* name) { return form->findChild<ctlFlexGrid*>(QString::fromLatin1(name)); }

    // Types into the grid's entry box and presses Enter.
    static void enter(ctlFlexGrid* grid, const QString& text)
    {
        // Selecting the old text first makes the typed keys replace it; without this a cell that
        // already holds text would get the new text added to it.
        grid->entry()->selectAll();
        QTest::keyClicks(grid->entry(), text);
        QTest::keyClick(grid->entry(), Qt::Key_Return);
    }

    // Empties the box and then sends real key events, so the form sees typing and not just a
    // changed text. The box must be a QLineEdit or a QTextEdit and must not be null: whatever is
    // not a line edit is cast to a text edit unchecked.
    static void typeInto(QWidget* box, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->clear();
        else
            static_cast<QTextEdit*>(box)->clear();
        QTest::keyClicks(box, text);
    }

    // The reading counterpart of typeInto, with the same two box kinds and the same precondition.
    // A text edit is read as plain text, so the comparison is about characters and not formatting.
    static QString shownText(QWidget* box)
    {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return line->text();
        return static_cast<QTextEdit*>(box)->toPlainText();
    }

    // Reads one column of R1's row, with NULL turned into an empty string. An expected ""
    // therefore accepts both NULL and empty; tests that must tell the two apart count rows with IS
    // NULL. The column name is put into the statement text because SQL parameters can stand for
    // values but not for names.
    QString stored(const QString& column)
    {
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbhrtResults WHERE Requestnum = 'R1'").arg(column));
    }
};

// Runs each TEST_P once per form name, with the fixture's helpers available; the name leads to the
// expectations through gridForm().
class EveryGridForm : public GridEchoTest, public ::testing::WithParamInterface<QString> {};

// Enter walks each grid down its value columns one after the other, which is the order the
// cells are numbered in: the n-th cell typed, grid after grid, is Result n.
TEST_P(EveryGridForm, CellsTypedInEnterOrderAreStoredInOrderReportedAndReopenedIdentical)
{
    // The parameter is only a name, so failures are reported per form while the details stay in
    // one table.
    const GridForm& f = gridForm(GetParam());
    auto form = open(f.name, false);
    ASSERT_TRUE(form) << "not registered";
    EXPECT_EQ(form->tabResult->currentIndex(), f.openingPage);
    // Runs on across the grids without being reset, which is what ties the cell order to the
    // Result numbers. After the loops it holds the form's total, 98 or 100.
    int n = 0;
    for (const auto& [name, cells] : f.grids) {
        ctlFlexGrid* g = grid(form.get(), name);
        ASSERT_TRUE(g) << name;
        // Typing starts wherever the grid stands, so the first value cell must already be current;
        // row 0 and column 0 hold headings and labels.
        EXPECT_EQ(g->Row(), 1) << name;
        EXPECT_EQ(g->Col(), 1) << name;
        // No cell is selected between entries: Enter alone has to move the box. A wrong step would
        // put a later value into the wrong cell and show up as a wrong Result column below.
        for (int k = 0; k < cells; ++k)
            enter(g, cellValue(++n));
    }
    for (const auto& [box, column] : f.named)
        typeInto(form->findChild<QWidget*>(QString::fromLatin1(box)), namedValue(column));
    form->txtReaderId->setText(QStringLiteral("D2"));

    // The recorder has to exist before the print command runs, since it is what collects the
    // report the command shows.
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    // Stops here with the prompts that did appear, because after a failed save every column
    // comparison below would fail as well and hide the cause.
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    for (int k = 1; k <= n; ++k)
        EXPECT_EQ(stored(QStringLiteral("Result%1").arg(k)), cellValue(k)) << k;
    // Uses IS NULL because stored() would not distinguish an untouched column from one written as
    // empty. With 98 cells it looks at Result99, with 100 cells at Result101.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Result%1 IS NULL AND Result196 IS NULL").arg(n + 1)), 1)
        << "nothing beyond the last cell";
    for (const auto& [box, column] : f.named)
        EXPECT_EQ(stored(QString::fromLatin1(column)), namedValue(column)) << column;
    // The file number is kept twice: as typed in its named column, and trimmed in Result197. Typed
    // as "FileNum 'v' ", it is expected there as "FileNum 'v'".
    EXPECT_EQ(stored(QStringLiteral("Result197")), namedValue("FileNum").trimmed());
    EXPECT_EQ(stored(QStringLiteral("Idnum")), "A1");

    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, f.report);
    // The report rows are joined so that a value is found wherever it is printed. Values are
    // trimmed for this search, as their outer blanks matter for storage and not for the printed
    // text.
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (int k = 1; k <= n; ++k)
        EXPECT_TRUE(shown.contains(cellValue(k).trimmed())) << k;
    for (const auto& [box, column] : f.named)
        EXPECT_TRUE(shown.contains(namedValue(column).trimmed())) << column;

    // The first form is destroyed before the second one is opened, so the values seen next cannot
    // come from its widgets.
    form.reset();
    auto reopened = open(f.name, true);
    n = 0;
    for (const auto& [name, cells] : f.grids) {
        ctlFlexGrid* g = grid(reopened.get(), name);
        // One row is the heading, so a grid of 5 rows has 4 value rows.
        const int rows = g->Rows() - 1;
        // Turns the running number back into a cell, down the columns. In the adult grdDoppler
        // with 4 value rows, k = 5 gives row 1 + 5 % 4 = 2 and column 1 + 5 / 4 = 2. Reading by
        // position checks the numbering without relying on Enter again.
        for (int k = 0; k < cells; ++k)
            EXPECT_EQ(g->TextMatrix(1 + k % rows, 1 + k / rows), cellValue(++n)) << name << " " << k;
    }
    for (const auto& [box, column] : f.named)
        EXPECT_EQ(shownText(reopened->findChild<QWidget*>(QString::fromLatin1(box))), namedValue(column)) << box;
}

// Shown on a 1366 x 768 screen and laid out, every grid of the form opens with its row names in
// view, on every page: a value is never typed into a row whose name is off the screen.
TEST_P(EveryGridForm, GridsOpenWithTheirRowNamesInView)
{
    const GridForm& f = gridForm(GetParam());
    auto form = open(f.name, false);
    ASSERT_TRUE(form);
    // Leaves 1358 x 694 for the form. The size must be set before the form is shown and laid out,
    // because it decides whether a grid needs to scroll.
    form->resize(QSize(1366 - 8, 768 - 40 - 34));   // the client area of a 1366 x 768 screen
    form->show();
    // Layout and scroll positions settle in the event loop, so events are processed here and again
    // after each page change before anything is measured.
    QApplication::processEvents();
    for (int page = 0; page < form->tabResult->count(); ++page) {
        form->tabResult->setCurrentIndex(page);
        QApplication::processEvents();
        for (const auto& [name, cells] : f.grids) {
            ctlFlexGrid* g = grid(form.get(), name);
            // A tab widget hides the pages that are not current, so this leaves just the grids of
            // the page being looked at. Grids of other pages get their turn when their page is
            // selected.
            if (!g->isVisible())
                continue;
            SCOPED_TRACE(name);
            auto* table = g->findChild<QTableWidget*>();
            ASSERT_TRUE(table);
            EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
            // A first column without width shows no names, so there is nothing to measure in that
            // grid; the scroll position is checked regardless.
            if (table->columnWidth(0) > 0) {
                // visualRect is in viewport coordinates. A table scrolled sideways gives the name
                // cell a negative x, so it no longer lies within the viewport rectangle. The cell
                // must fit completely, not just touch it.
                const QRect names = table->visualRect(table->model()->index(1, 0));
                EXPECT_TRUE(table->viewport()->rect().contains(names)) << "row names at x " << names.x();
            }
        }
    }
}

// Each page shown, its grids typed down, then each page shown again: every grid shows its names
// each time, with no entry box open but the one in use.
TEST_P(EveryGridForm, EveryGridShowsItsNamesEachTimeItIsShown)
{
    const GridForm& f = gridForm(GetParam());
    auto form = open(f.name, false);
    ASSERT_TRUE(form);
    form->resize(QSize(1366 - 8, 768 - 40 - 34));
    test::showActive(form.get());
    QApplication::processEvents();
    SCOPED_TRACE("opened");
    test::expectGridsShowTheirNames(form.get());
    // The typing is handed over as a function so that the helper can run it while a page is
    // showing. It works on whichever grids are visible at that moment.
    test::expectEachPageShownTwiceShowsItsNames(form.get(), form->tabResult, [&] {
        for (const auto& [name, cells] : f.grids) {
            ctlFlexGrid* g = grid(form.get(), name);
            if (!g->isVisible())
                continue;
            // A grid may have been left on another cell by an earlier visit, so typing always
            // restarts at the first value cell.
            g->setRow(1);
            g->setCol(1);
            // Fills one value column, with each Enter leading to the next row. In a grid of 4
            // value rows it types 1 to 4, and the last Enter then leaves the column's end, which
            // is the move most likely to scroll the names away.
            for (int row = 1; row < g->Rows(); ++row)
                enter(g, QString::number(row));
        }
    });
}

// The form name becomes part of the test name, which GoogleTest allows because it holds only
// letters, digits and underscores. Each value must also have an entry in gridForms().
INSTANTIATE_TEST_SUITE_P(Forms, EveryGridForm,
                         ::testing::Values(QStringLiteral("frmECHOCARDIOGRAM_QRN"), QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN")),
                         [](const auto& info) { return info.param.toStdString(); });

// A cell found by its row label and its value column (counted from 1) and the column it lands in.
struct CellCase {
    const char* form;
    const char* grid;
    // The label must match the form's text to the letter, unusual spellings included. An empty
    // label selects the first row whose label is blank.
    const char* row;
    int column;
    // The N of the expected ResultN column, counted over the whole form and not within the grid.
    int result;
};

TEST_F(GridEchoTest, CellsByTheirRowLabelsLandInTheirNumberedColumns)
{
    // The numbers are written out instead of calculated, so they check the numbering independently
    // of gridForms(). Example: Aortic is the third of four rows in the adult grdDoppler, so column
    // 6 gives 46 + 5 * 4 + 3 = 69. For the blank label in grdFunction, row 6 gives 34 + 6 = 40 in
    // column 1 and 46 in column 2.
    const QList<CellCase> cases{
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdLVDimension", .row = "LVEDD", .column = 1, .result = 1},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdLVDimension", .row = "EPSS annulus", .column = 1, .result = 15},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdLVFunction", .row = "LVED(ml)", .column = 1, .result = 16},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdRVFunction", .row = "ECCCENTRICITY INDEX", .column = 1, .result = 30},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdAtrial", .row = "RA/BSA", .column = 1, .result = 35},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdAorta", .row = "Effusion", .column = 1, .result = 46},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdDoppler", .row = "Mitral", .column = 1, .result = 47},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdDoppler", .row = "Pulonic", .column = 1, .result = 50},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdDoppler", .row = "Mitral", .column = 2, .result = 51},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdDoppler", .row = "Aortic", .column = 6, .result = 69},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdDoppler", .row = "Pulonic", .column = 9, .result = 82},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdMitralAnnular", .row = "Medial E'", .column = 1, .result = 83},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdMitralAnnular2", .row = "Average", .column = 1, .result = 90},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdMitralInflow", .row = "IVRT", .column = 1, .result = 92},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdPVFlow", .row = "Pva Duration", .column = 1, .result = 98},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdDimension", .row = "LVEDD", .column = 2, .result = 18},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdDimension", .row = "Desc. Aorta", .column = 1, .result = 17},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdFunction", .row = "", .column = 1, .result = 40},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdFunction", .row = "", .column = 2, .result = 46},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdDoppler", .row = "Tricuspid", .column = 1, .result = 77},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdDoppler", .row = "PA Pressure", .column = 3, .result = 93},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdDoppler", .row = "Descending Aorta", .column = 4, .result = 100}};
    for (const char* name : {"frmECHOCARDIOGRAM_QRN", "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN"}) {
        // Both forms write to R1's row, so the first form's values must be gone before the second
        // form is opened.
        run("DELETE FROM Cardio..tbhrtResults");
        auto form = open(name, false);
        form->txtReaderId->setText(QStringLiteral("D2"));
        QList<CellCase> mine;
        for (const CellCase& c : cases)
            if (QLatin1String(c.form) == QLatin1String(name))
                mine << c;
        for (const CellCase& c : mine) {
            ctlFlexGrid* g = grid(form.get(), c.grid);
            int row = 1;
            // Starts below the heading row and stops at the first match. If no label matches, row
            // ends up equal to Rows(), which the assertion that follows turns into a failure
            // naming the label.
            while (row < g->Rows() && g->TextMatrix(row, 0) != QLatin1String(c.row))
                ++row;
            ASSERT_LT(row, g->Rows()) << c.row;
            g->setRow(row);
            g->setCol(c.column);
            // The typed text names its own cell, for instance "Aortic/6", so a value that lands in
            // the wrong column tells where it came from.
            enter(g, QStringLiteral("%1/%2").arg(QLatin1String(c.row)).arg(c.column));
        }
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        for (const CellCase& c : mine)
            EXPECT_EQ(stored(QStringLiteral("Result%1").arg(c.result)), QStringLiteral("%1/%2").arg(QLatin1String(c.row)).arg(c.column))
                << c.grid << " " << c.row;
    }
}

// The shunts grid has no labels: its cells are numbered down each of its three columns.
TEST_F(GridEchoTest, ShuntCellsAreNumberedDownEachColumn)
{
    auto form = open(QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN"), false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    ctlFlexGrid* shunts = grid(form.get(), "grdSHUNTS");
    // Each entry is a row and column counted from 0 and the expected Result number. The grid
    // starts after 34 + 12 = 46 cells and has 10 value rows, so {4, 2} means 46 + 2 * 10 + 4 + 1 =
    // 71.
    const QList<QPair<QPair<int, int>, int>> cells{{{0, 0}, 47}, {{9, 0}, 56}, {{0, 1}, 57}, {{4, 2}, 71}, {{9, 2}, 76}};
    for (const auto& [at, result] : cells) {
        // One is added to step over the heading row and the first column, which are not numbered.
        shunts->setRow(at.first + 1);
        shunts->setCol(at.second + 1);
        enter(shunts, QStringLiteral("S%1").arg(result));
    }
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    for (const auto& [at, result] : cells)
        EXPECT_EQ(stored(QStringLiteral("Result%1").arg(result)), QStringLiteral("S%1").arg(result));
}

// Where Enter takes the entry box from a cell: down the column, on to the next value column
// after the last row, back to the top of the last column.
TEST_F(GridEchoTest, EnterWalksDownEachValueColumnAndStaysInTheLast)
{
    struct Walk {
        const char* form;
        const char* grid;
        int row, column, nextRow, nextColumn;
    };
    // Covers a step inside a column, a step from the last row to the next value column, and the
    // last row of the last value column. Row 4 of column 3 in the adult grdDoppler leads to row 1
    // of column 4, while row 4 of column 9 leads to row 1 of column 9 again.
    const QList<Walk> walks{
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdLVDimension", .row = 15, .column = 1, .nextRow = 1, .nextColumn = 1},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdLVDimension", .row = 3, .column = 1, .nextRow = 4, .nextColumn = 1},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdDoppler", .row = 4, .column = 3, .nextRow = 1, .nextColumn = 4},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdDoppler", .row = 4, .column = 9, .nextRow = 1, .nextColumn = 9},
        {.form = "frmECHOCARDIOGRAM_QRN", .grid = "grdPVFlow", .row = 4, .column = 1, .nextRow = 1, .nextColumn = 1},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdDimension", .row = 17, .column = 1, .nextRow = 1, .nextColumn = 2},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdDimension", .row = 17, .column = 2, .nextRow = 1, .nextColumn = 2},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdSHUNTS", .row = 10, .column = 1, .nextRow = 1, .nextColumn = 2},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdSHUNTS", .row = 10, .column = 3, .nextRow = 1, .nextColumn = 3},
        {.form = "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", .grid = "grdDoppler", .row = 6, .column = 4, .nextRow = 1, .nextColumn = 4}};
    for (const Walk& w : walks) {
        // Each walk gets a new form, so text typed in one walk cannot be met in another.
        auto form = open(w.form, false);
        ctlFlexGrid* g = grid(form.get(), w.grid);
        g->setRow(w.row);
        g->setCol(w.column);
        // Marks the cell Enter should reach before the move happens. The last check then shows
        // that the entry box loads the new cell's text, and not merely that the row and column
        // numbers changed.
        g->setTextMatrix(w.nextRow, w.nextColumn, QStringLiteral("next"));
        enter(g, QStringLiteral("typed"));
        EXPECT_EQ(g->TextMatrix(w.row, w.column), "typed") << w.grid;
        EXPECT_EQ(g->Row(), w.nextRow) << w.grid << " " << w.row << "," << w.column;
        EXPECT_EQ(g->Col(), w.nextColumn) << w.grid << " " << w.row << "," << w.column;
        EXPECT_EQ(g->entry()->text(), "next") << "the box shows the new cell's text";
    }
}

// The row labels and normal ranges are the form's own texts, never stored; the entry box
// never opens on a normal range.
TEST_F(GridEchoTest, NormalRangesStandBesideTheirRowsAndTakeNoEntry)
{
    struct Normal {
        const char* grid;
        const char* row;
        const char* normal;
    };
    // The texts are compared exactly: one range is empty, another is a single blank, and "43 - 95
    // gm/ m2 " ends in a blank. Tidying these strings in the form or here breaks the match.
    const QList<Normal> normals{{"grdLVDimension", "LVEDD", "3.9 - 5.3 cm"},  {"grdLVDimension", "LPWIS", "43 - 95 gm/ m2 "},
                                {"grdLVDimension", "IVSS", ""},               {"grdLVFunction", "GLS", " "},
                                {"grdLVFunction", "LVET", "Msec."},           {"grdRVFunction", "TAPSE", "< 17 %"},
                                {"grdAtrial", "LA", "2.8 - 3.5 CM"},          {"grdAorta", "IVC Diameterre", "1.5 - 2.5 cm"},
                                {"grdMitralInflow", "E/A", "m/sec"},          {"grdPVFlow", "PV's", "m/sec"}};
    auto form = open(QStringLiteral("frmECHOCARDIOGRAM_QRN"), false);
    for (const Normal& n : normals) {
        ctlFlexGrid* g = grid(form.get(), n.grid);
        int row = 1;
        while (row < g->Rows() && g->TextMatrix(row, 0) != QLatin1String(n.row))
            ++row;
        ASSERT_LT(row, g->Rows()) << n.row;
        // In these grids column 1 takes the value and column 2 holds the range, so a range can be
        // read without selecting its cell.
        EXPECT_EQ(g->TextMatrix(row, 2), QLatin1String(n.normal)) << n.row;
    }
    ctlFlexGrid* dimension = grid(form.get(), "grdLVDimension");
    dimension->setRow(2);
    dimension->setCol(2);
    // isHidden asks about the box itself. isVisible would also be false whenever the grid's tab
    // page is not the current one, and so could not show that the box was closed for this cell.
    EXPECT_TRUE(dimension->entry()->isHidden()) << "a normal range takes no entry";
    // Keys are sent to the box although it is hidden, to show that they do not reach the selected
    // range cell.
    QTest::keyClicks(dimension->entry(), QStringLiteral("9"));
    EXPECT_EQ(dimension->TextMatrix(2, 2), "2.3 - 3.6 cm");
    dimension->setCol(1);
    EXPECT_FALSE(dimension->entry()->isHidden()) << "a value cell opens the box again";

    form->txtReaderId->setText(QStringLiteral("D2"));
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    // Nothing was typed, so a label or range taken for a value would turn up here; NULL and empty
    // both pass.
    EXPECT_EQ(stored(QStringLiteral("Result1")), "") << "no label or normal range is stored";
}

// A second save updates the row: the first saver and the admission stay, the columns the form
// does not own are left alone.
TEST_F(GridEchoTest, ASecondSaveUpdatesTheFormsColumnsOnly)
{
    // Fills a row before the form is opened. The form numbers its cells 1 to 98, so 99, 150 and
    // 200 lie outside its columns, while Idnum and UserID are values that a first save sets and a
    // later one must keep.
    run("INSERT INTO Cardio..tbhrtResults (Requestnum, Idnum, UserID, Result99, Result150, Result200) "
        "VALUES ('R1', 'OLD', 'FIRST', 'p99', 'p150', 'p200')");
    auto form = open(QStringLiteral("frmECHOCARDIOGRAM_QRN"), false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    enter(grid(form.get(), "grdLVDimension"), QStringLiteral("5.1"));
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    EXPECT_EQ(stored(QStringLiteral("Result1")), "5.1");
    // Result98 is the form's last cell and was left blank, unlike Result99 right beside it, which
    // has to keep its old text.
    EXPECT_EQ(stored(QStringLiteral("Result98")), "");
    for (const auto& [column, kept] : QList<QPair<QString, QString>>{
             {"Idnum", "OLD"}, {"UserID", "FIRST"}, {"Result99", "p99"}, {"Result150", "p150"}, {"Result200", "p200"}})
        EXPECT_EQ(stored(column), kept) << column.toStdString();
}

// Goes through two refusals on one open form: first the missing reader, then a database failure in
// the middle of the save. Neither may leave a row, a log entry, a changed status or a report
// behind.
TEST_F(GridEchoTest, PrintNeedsAReaderAndAFailedSaveWritesNothingAndPrintsNothing)
{
    for (const char* name : {"frmECHOCARDIOGRAM_QRN", "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN"}) {
        prompts.clear();
        auto form = open(name, false);
        EXPECT_FALSE(form->cmdSave->isVisible()) << "no Save/Preview";
        enter(form->findChildren<ctlFlexGrid*>().first(), QStringLiteral("88"));
        // Has to be arranged before the command runs: the listing is closed without a choice, so
        // the reader stays empty and the save cannot go on.
        test::cancelNextList();
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        // Comparing the whole list of prompts, and not just searching it, also proves that no
        // second message followed.
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please fill up the entry for the Cardiologist.")});
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);

        // The request's status is the save's last write: its failure takes every write back.
        prompts.clear();
        form->txtReaderId->setText(QStringLiteral("D2"));
        // Put in place only after the missing-reader check, and just before the print that is
        // meant to fail.
        test::FailingProcedure failing(QStringLiteral("Cardio..sp_checknurselogbook"), 1);
        form->cmdPrint_Click();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n\nCardio..sp_checknurselogbook failed")})
            << "never success beside failure";
        EXPECT_TRUE(viewers.shown().isEmpty());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        // The request still has the status it started with. Together with the two empty tables
        // this shows that the writes made before the failing call were undone.
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    }
}

// Follows one form through a save, a refused verification, an accepted one and a repeated one.
// Each step builds on the state the step before it left, so their order cannot be changed.
TEST_F(GridEchoTest, VerificationNeedsItsOwnPasswordIgnoresAnotherFormsVerifierAndRefusesASecond)
{
    addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"));
    gblVerifiedBy = QStringLiteral("OTHER");   // left by another form's verification
    auto form = open(QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN"), false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    // Must be created before the print, as it records the arguments of the calls made to this
    // procedure.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook2"));
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    ASSERT_EQ(log.calls.size(), 1);
    // The verifier is looked up by position as the last of 16 arguments, so the size is asserted
    // before index 15 is read. A change to the argument list has to be followed here.
    ASSERT_EQ(log.calls[0].size(), 16);
    EXPECT_EQ(log.calls[0][15].toString(), "") << "only this form's verification passes a verifier";

    test::answerPassword(false);
    prompts.clear();
    form->cmdVerify_Click();
    // A wrong password ends in this single message, and resultdate stays empty, which is how these
    // checks tell an unverified row from a verified one.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("You are not allowed to verify result.")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE resultdate IS NOT NULL"), 0);

    // The Verify saves what is on the screen, typed since the save included, with its verifier.
    typeInto(form->findChild<QWidget*>(QStringLiteral("Conclusion")), QStringLiteral("typed after the save"));
    test::answerPassword(true);
    form->cmdVerify_Click();
    // The log now names the user who was added at the start and not the "OTHER" still waiting in
    // the global when the form was opened.
    EXPECT_EQ(text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "SUP1");
    EXPECT_EQ(text("SELECT Remarks FROM Cardio..tbhrtResults WHERE RequestNum = 'R1'"), "typed after the save");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE resultdate IS NOT NULL"), 1);
    // The one report is from the earlier print; the count would be 2 if verifying had shown
    // another.
    EXPECT_TRUE(viewers.shown().size() == 1) << "verification shows no report";
    prompts.clear();
    form->cmdVerify_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result is already verified..")});
}

TEST_F(GridEchoTest, CodedInterpretationsAreAppendedToTheFindings)
{
    // This text ends in the characters 236 and 10, and neither may appear in the findings. It is
    // passed as a parameter so that both characters are stored as they are.
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', ?)",
        {QString(QStringLiteral("NORMAL LV.")) + QChar(236) + QChar(10)});
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N2', 'MILD', 'MILD MR.')");
    auto form = open(QStringLiteral("frmECHOCARDIOGRAM_QRN"), false);
    auto* findings = form->findChild<QTextEdit*>(QStringLiteral("AnatomicDiagnosis"));
    findings->setPlainText(QStringLiteral("typed. "));
    // Each pass picks one coded text through its filter. The text goes to the end without a
    // separator, so "typed. " becomes "typed. NORMAL LV." and then "typed. NORMAL LV.MILD MR.";
    // the blank after "typed." is the user's own.
    for (const char* filter : {"NORMAL", "MILD"}) {
        test::pickWithFilter(QString::fromLatin1(filter));
        form->cmdList_Click();
    }
    EXPECT_EQ(findings->toPlainText(), "typed. NORMAL LV.MILD MR.");
    test::cancelNextList();
    form->cmdList_Click();
    EXPECT_EQ(findings->toPlainText(), "typed. NORMAL LV.MILD MR.") << "a closed listing changes nothing";
}

// ------------------------------------------------------------------- forms of numbered boxes

QLineEdit* resultBox(QWidget* form, int i) { return form->findChild<QLineEdit*>(QStringLiteral("Result(%1)").arg(i)); }

// The box `offset` grid columns right of a caption on a page of the form.
QLineEdit* boxBeside(GridEchoForm* form, int page, const char* caption, int offset = 1)
{
    // Looks on one page only, because the same caption may stand on several pages of a form.
    for (QLabel* label : form->tabResult->widget(page)->findChildren<QLabel*>()) {
        if (label->text() != QLatin1String(caption))
            continue;
        // The caption must be laid out directly in a QGridLayout, since the box is found by grid
        // position and not by pixels.
        auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        // If the cell at that offset is empty, the search goes on with the next label of the same
        // text. An occupied cell ends the search, and gives null when it holds something other
        // than a line edit.
        if (QLayoutItem* item = grid->itemAtPosition(row, column + offset))
            return qobject_cast<QLineEdit*>(item->widget());
    }
    return nullptr;
}

// A form of numbered boxes: its box count, the column of its hidden check box, the boxes it
// keeps in named columns and the page it opens on.
struct BoxForm {
    const char* name;
    // The boxes are indexed from 0 to boxes - 1 and stored in Result1 to Result(boxes). The hidden
    // check box takes the column after that: with 41 boxes it is Result42.
    int boxes;
    QList<QPair<const char*, const char*>> named;   // box, column
    int openingPage;
};

const QList<BoxForm>& boxForms()
{
    // Note the crossed pair in frmECG_TBLZ: its AnatomicDiagnosis box goes to Remarks and its
    // Conclusion box to Interpretation, the reverse of the two other forms. Making the entries
    // alike would break the test for that form.
    static const QList<BoxForm> forms{
        {.name = "frm2DEchoPedia_VOKT", .boxes = 41,
         .named = {{"txtHeight", "Height"}, {"txtWeight", "Weight"}, {"txtBSA", "BSA"}, {"txtFileNum", "FileNum"},
                   {"txtPreviousStudies", "PreviousStudies"}, {"AnatomicDiagnosis", "Interpretation"}, {"Conclusion", "Remarks"},
                   {"txtClinicalIndications", "ClinicalIndications"}},
         .openingPage = 2},
        {.name = "frmECG_TBLZ", .boxes = 55,
         .named = {{"txtHeight", "Height"}, {"txtWeight", "Weight"}, {"txtFileNum", "FileNum"}, {"AnatomicDiagnosis", "Remarks"},
                   {"Conclusion", "Interpretation"}},
         .openingPage = 2},
        {.name = "frmElectroCardiography_VOKT", .boxes = 99,
         .named = {{"txtHeight", "Height"}, {"txtWeight", "Weight"}, {"txtBSA", "BSA"}, {"txtFileNum", "FileNum"},
                   {"txtPreviousStudies", "PreviousStudies"}, {"AnatomicDiagnosis", "Interpretation"}, {"Conclusion", "Remarks"},
                   {"txtClinicalIndications", "ClinicalIndications"}},
         .openingPage = 1}};
    return forms;
}

// Same lookup as gridForm(), for the other table, and with the same exception for an unknown name.
const BoxForm& boxForm(const QString& name)
{
    for (const BoxForm& form : boxForms())
        if (name == QLatin1String(form.name))
            return form;
    throw std::invalid_argument(name.toStdString());
}

// Blanks on both sides and an apostrophe give the save something to change: box 7 is typed as "
// b07'x ".
QString typedInBox(int i) { return QStringLiteral("  b%1'x ").arg(i, 2, 10, QLatin1Char('0')); }
// The expected stored form of typedInBox() for the same index: "  b07'x " becomes "b07`x". The two
// functions must be changed together.
QString storedFromBox(int i) { return QStringLiteral("b%1`x").arg(i, 2, 10, QLatin1Char('0')); }

// The counterpart of EveryGridForm for forms of numbered boxes, with boxForm() supplying the
// expectations.
class EveryBoxForm : public GridEchoTest, public ::testing::WithParamInterface<QString> {};

// Every box is stored trimmed with backticks, every named value as typed; both come back into
// their own boxes and stand in the report.
TEST_P(EveryBoxForm, BoxesAreStoredTrimmedWithBackticksReportedAndReopened)
{
    const BoxForm& f = boxForm(GetParam());
    auto form = open(f.name, false);
    ASSERT_TRUE(form) << "not registered";
    EXPECT_EQ(form->tabResult->currentIndex(), f.openingPage);
    // Boxes count from 0, so the one with the index f.boxes must not exist. This catches a form
    // that has more boxes than the table says; the loop catches one that has fewer.
    EXPECT_FALSE(resultBox(form.get(), f.boxes)) << f.boxes << " boxes";
    for (int i = 0; i < f.boxes; ++i) {
        ASSERT_TRUE(resultBox(form.get(), i)) << i;
        typeInto(resultBox(form.get(), i), typedInBox(i));
    }
    for (const auto& [box, column] : f.named)
        typeInto(form->findChild<QWidget*>(QString::fromLatin1(box)), namedValue(column));
    form->txtReaderId->setText(QStringLiteral("D2"));
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    for (int i = 0; i < f.boxes; ++i)
        EXPECT_EQ(stored(QStringLiteral("Result%1").arg(i + 1)), storedFromBox(i)) << i;
    // The check box was not touched and is stored as "o", the mark for not ticked.
    EXPECT_EQ(stored(QStringLiteral("Result%1").arg(f.boxes + 1)), "o") << "the hidden check box";
    // The column after the check box must be NULL, not just empty. For 41 boxes this is Result43.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbhrtResults WHERE Result%1 IS NULL").arg(f.boxes + 2)), 1);
    for (const auto& [box, column] : f.named)
        EXPECT_EQ(stored(QString::fromLatin1(column)), namedValue(column)) << column;
    EXPECT_EQ(stored(QStringLiteral("Result197")), namedValue("FileNum").trimmed());
    // A successful Print / Save moves the request from "X" to "W"; failed saves and drafts are
    // recognized elsewhere by the "X" that stays.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "ECHOCARDIOGRAPHY");
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // Compares with the stored text as the report prints it, which is why it goes through
    // printedValue(), unlike the named values below.
    for (int i = 0; i < f.boxes; ++i)
        EXPECT_TRUE(shown.contains(test::printedValue(storedFromBox(i)))) << i;
    for (const auto& [box, column] : f.named)
        EXPECT_TRUE(shown.contains(namedValue(column).trimmed())) << column;

    form.reset();
    auto reopened = open(f.name, true);
    // The boxes show the stored text and not what was typed: the blanks are gone and the backtick
    // remains. Named values, in contrast, return with their blanks and apostrophes.
    for (int i = 0; i < f.boxes; ++i)
        EXPECT_EQ(resultBox(reopened.get(), i)->text(), storedFromBox(i)) << i;
    for (const auto& [box, column] : f.named)
        EXPECT_EQ(shownText(reopened->findChild<QWidget*>(QString::fromLatin1(box))), namedValue(column)) << box;
}

// Only a stored "x" ticks the hidden check box, and a save writes back what it shows.
TEST_P(EveryBoxForm, TheHiddenCheckBoxKeepsAStoredTick)
{
    const BoxForm& f = boxForm(GetParam());
    const QString column = QStringLiteral("Result%1").arg(f.boxes + 1);
    // The comparison is case-sensitive, so "X" counts as not ticked. The "X" that becomes "o"
    // proves that the save does write the column, and the "x" that stays proves that the form read
    // the row first.
    for (const auto& [held, saved] : QList<QPair<QString, QString>>{{"x", "x"}, {"X", "o"}, {"", "o"}}) {
        run("DELETE FROM Cardio..tbhrtResults");
        run(QStringLiteral("INSERT INTO Cardio..tbhrtResults (Requestnum, %1) VALUES ('R1', ?)").arg(column), {held});
        auto form = open(f.name, false);
        EXPECT_TRUE(form->findChild<QCheckBox*>(QStringLiteral("chkResult(0)"))->isHidden());
        form->txtReaderId->setText(QStringLiteral("D2"));
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        EXPECT_EQ(stored(column), saved) << held.toStdString();
    }
}

// These names must match the entries of boxForms(), and they serve as test names as well.
INSTANTIATE_TEST_SUITE_P(Forms, EveryBoxForm,
                         ::testing::Values(QStringLiteral("frm2DEchoPedia_VOKT"), QStringLiteral("frmECG_TBLZ"),
                                           QStringLiteral("frmElectroCardiography_VOKT")),
                         [](const auto& info) { return info.param.toStdString(); });

// Each Print / Save empties the result log's FormTypeSel, whatever it held.
TEST_F(GridEchoTest, PrintSaveEmptiesTheResultLogsFormTypeSel)
{
    for (const char* name : {"frmECHOCARDIOGRAM_QRN", "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", "frm2DEchoPedia_VOKT", "frmECG_TBLZ",
                             "frmElectroCardiography_VOKT", "frmTREADMILLSTRESSTEST_QRN"}) {
        run("DELETE FROM Cardio..tbHrtLogBook");
        // Starts from a log row that already holds a value, because an empty field in a new row
        // would not show that the save clears it.
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, FormTypeSel) VALUES ('R1', 'H1', 'B')");
        auto form = open(QString::fromLatin1(name), false);
        ASSERT_TRUE(form) << name;
        form->txtReaderId->setText(QStringLiteral("D2"));
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << name;
        // NULL is turned into the word 'null' here, so the expected "" accepts an empty string and
        // nothing else. This is stricter than stored(), which treats both alike.
        EXPECT_EQ(text("SELECT COALESCE(FormTypeSel, 'null') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "") << name;
    }
}

// Boxes found by their captions on a page land in the columns of the field map.
TEST_F(GridEchoTest, BoxesByTheirCaptionsLandInTheirColumns)
{
    struct Case {
        const char* form;
        // Index of the tab page, needed because boxBeside() searches a single page.
        int page;
        const char* caption;
        int offset;   // grid columns from the caption to the box
        int result;
    };
    // Mostly the first and last box of a block, where a shifted block would show first. "Desc
    // Aorta" needs offset 5, since the box it checks stands five grid columns to the right of the
    // caption.
    const QList<Case> cases{{.form = "frm2DEchoPedia_VOKT", .page = 0, .caption = "LV(ed)", .offset = 1, .result = 1},
                            {.form = "frm2DEchoPedia_VOKT", .page = 0, .caption = "LCA(dist)", .offset = 1, .result = 18},
                            {.form = "frm2DEchoPedia_VOKT", .page = 0, .caption = "IVS(ed)", .offset = 1, .result = 19},
                            {.form = "frm2DEchoPedia_VOKT", .page = 0, .caption = "RVEF", .offset = 1, .result = 26},
                            {.form = "frm2DEchoPedia_VOKT", .page = 1, .caption = "Pulmonic", .offset = 1, .result = 27},
                            {.form = "frm2DEchoPedia_VOKT", .page = 1, .caption = "Desc Aorta", .offset = 5, .result = 36},
                            {.form = "frm2DEchoPedia_VOKT", .page = 1, .caption = "PAT", .offset = 1, .result = 37},
                            {.form = "frm2DEchoPedia_VOKT", .page = 1, .caption = "QpQs jet", .offset = 1, .result = 41},
                            {.form = "frmECG_TBLZ", .page = 0, .caption = "Ao:", .offset = 1, .result = 1},
                            {.form = "frmECG_TBLZ", .page = 0, .caption = "EF (%):", .offset = 1, .result = 7},
                            {.form = "frmECG_TBLZ", .page = 0, .caption = "LVMass:", .offset = 1, .result = 18},
                            {.form = "frmECG_TBLZ", .page = 0, .caption = "AV annulus:", .offset = 1, .result = 19},
                            {.form = "frmECG_TBLZ", .page = 0, .caption = "LV GLS(%):", .offset = 1, .result = 30},
                            {.form = "frmECG_TBLZ", .page = 1, .caption = "MVE:", .offset = 1, .result = 31},
                            {.form = "frmECG_TBLZ", .page = 1, .caption = "TV PHT", .offset = 1, .result = 45},
                            {.form = "frmECG_TBLZ", .page = 1, .caption = "Qp/Qs:", .offset = 1, .result = 55},
                            {.form = "frmElectroCardiography_VOKT", .page = 0, .caption = "MPA", .offset = 1, .result = 19},
                            {.form = "frmElectroCardiography_VOKT", .page = 0, .caption = "LA (BSA)", .offset = 1, .result = 37},
                            {.form = "frmElectroCardiography_VOKT", .page = 0, .caption = "RA By BSA", .offset = 1, .result = 42},
                            {.form = "frmElectroCardiography_VOKT", .page = 1, .caption = "S/D ratio", .offset = 1, .result = 94},
                            {.form = "frmElectroCardiography_VOKT", .page = 1, .caption = "ARD", .offset = 1, .result = 96}};
    for (const BoxForm& f : boxForms()) {
        // All three forms write to R1's row, so each one starts without the values of the form
        // before.
        run("DELETE FROM Cardio..tbhrtResults");
        auto form = open(f.name, false);
        form->txtReaderId->setText(QStringLiteral("D2"));
        QList<Case> mine;
        for (const Case& c : cases)
            if (QLatin1String(c.form) == QLatin1String(f.name))
                mine << c;
        for (const Case& c : mine) {
            QLineEdit* box = boxBeside(form.get(), c.page, c.caption, c.offset);
            ASSERT_TRUE(box) << c.caption;
            // The caption serves as the typed value, so a wrong column shows which box its content
            // came from.
            typeInto(box, QString::fromLatin1(c.caption));
        }
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        for (const Case& c : mine)
            EXPECT_EQ(stored(QStringLiteral("Result%1").arg(c.result)), QString::fromLatin1(c.caption).replace('\'', '`')) << c.caption;
    }
}

// The report form's Save/Preview is the same save as Print / Save (result log, statuses and row
// together) and shows the same report; each text comes back into the box it was saved from.
TEST_F(GridEchoTest, TheReportFormsSavePreviewSavesAsPrintDoesAndShowsTheSameReport)
{
    auto form = open(QStringLiteral("frmECG_TBLZ"), false);
    EXPECT_FALSE(form->cmdSave->isHidden());
    typeInto(form->findChild<QWidget*>(QStringLiteral("AnatomicDiagnosis")), QStringLiteral("normal chambers"));
    typeInto(form->findChild<QWidget*>(QStringLiteral("Conclusion")), QStringLiteral("normal study"));
    test::ViewerRecorder viewers;
    form->cmdSave_Click();
    // No reader has been set in this test, and the success message is the only prompt. The later
    // print runs without a reader too.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Data Successfully Saved.")}) << "no reader is required";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 1);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    // The nurses' log lies in another database but takes part in the same save, so its status has
    // to change along with the request's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);
    form->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 2);
    // Nothing is typed between the two commands, so the reports must agree row by row. Anything
    // that differs comes from the command and not from the data.
    EXPECT_EQ(viewers.shown()[0].rows, viewers.shown()[1].rows) << "one report for both commands";
    EXPECT_TRUE(viewers.shown()[0].rows.join(QLatin1Char('\n')).contains(QStringLiteral("normal chambers")));

    // This form crosses the two text columns compared with the other box forms. Reopening it shows
    // that loading crosses them back, so the texts do not swap places.
    form.reset();
    auto reopened = open(QStringLiteral("frmECG_TBLZ"), true);
    EXPECT_EQ(shownText(reopened->findChild<QWidget*>(QStringLiteral("AnatomicDiagnosis"))), "normal chambers");
    EXPECT_EQ(shownText(reopened->findChild<QWidget*>(QStringLiteral("Conclusion"))), "normal study");
}

// The adult form's draft writes the row alone and leaves the request pending; every command
// asks for a reader first.
TEST_F(GridEchoTest, TheAdultDraftWritesTheRowAloneAndEveryCommandNeedsAReader)
{
    auto form = open(QStringLiteral("frmElectroCardiography_VOKT"), false);
    typeInto(resultBox(form.get(), 0), QStringLiteral("4.1"));
    // The commands are clicked, not called, so that the buttons themselves are covered. The
    // prompts are cleared each time because the whole list is compared, and the cancelled list is
    // arranged anew for each click.
    for (QPushButton* command : {form->cmdSave, form->cmdPrint, form->cmdVerify}) {
        prompts.clear();
        test::cancelNextList();
        QTest::mouseClick(command, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please fill up the entry for the Cardiologist.")})
            << command->objectName().toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);

    form->txtReaderId->setText(QStringLiteral("D2"));
    test::ViewerRecorder viewers;
    form->cmdSave_Click();
    EXPECT_EQ(stored(QStringLiteral("Result1")), "4.1");
    // The draft does store the value and show a report, but leaves no log entry, and the status
    // remains "X". This is what sets it apart from Print / Save, which changes all of these.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(viewers.shown().size(), 1);
}

// A new result starts without a reader, whatever request the shared request record found last.
TEST_F(GridEchoTest, ANewResultNeverTakesTheReaderOfAnotherRequest)
{
    // Another request with a reader of its own, which is what a new result for R1 could wrongly
    // pick up.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, CardioId) VALUES ('R9', 'H1', 'A1', 'D2')");
    for (const char* name : {"frmECHOCARDIOGRAM_QRN", "frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN", "frm2DEchoPedia_VOKT", "frmECG_TBLZ",
                             "frmElectroCardiography_VOKT"}) {
        // Repeated before each form, because opening a form may move the shared record on to
        // another request. It must stand on R9 at the moment the form opens.
        ASSERT_TRUE(clsLogBook::instance().SearchHeartLogBook(QStringLiteral("R9")));
        auto form = open(name, false);
        EXPECT_EQ(form->txtReaderId->text(), "") << name;
        // The id and the name are separate boxes, so both are checked; either one could be left
        // over without the other.
        EXPECT_EQ(form->txtReader->text(), "") << name;
    }
}

// Text typed into a grid cell and left without Enter is kept, not lost.
TEST_F(GridEchoTest, TextTypedIntoACellWithoutEnterIsSaved)
{
    auto form = open(QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN"), false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    // The text goes into the first value cell, where the grid stands after opening. That is cell
    // 34 + 12 + 30 + 1 = 77, hence Result77 below.
    QTest::keyClicks(grid(form.get(), "grdDoppler")->entry(), QStringLiteral("2.1"));
    test::ViewerRecorder viewers;
    // A real click is used because it is what a user does while the entry box still holds
    // unfinished text.
    QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral("Result77")), "2.1");
}

// The adult echo of site VOKT asks before Cancel, Esc or the close box throws a typed value
// away, as the result forms do; No keeps the form open with the value, Yes closes it. The other
// grid echo forms close at once on Cancel and the close box, and Esc leaves them as they are.
TEST_F(GridEchoTest, OnlyTheVoktAdultEchoAsksBeforeATypedValueIsThrownAway)
{
    const QString question = QStringLiteral("Changes will be ignored! Do you wish to exit?");
    const struct {
        const char* form;
        bool asks;
    } forms[] = {{"frmElectroCardiography_VOKT", true}, {"frm2DEchoPedia_VOKT", false}, {"frmECG_TBLZ", false}};
    enum class Road { Cancel, Esc, CloseBox };
    for (const auto& f : forms) {
        // Each way of leaving gets a new form, since the previous one may have been closed.
        for (const Road road : {Road::Cancel, Road::Esc, Road::CloseBox}) {
            SCOPED_TRACE(std::string(f.form) + (road == Road::Cancel ? " Cancel" : road == Road::Esc ? " Esc" : " close box"));
            auto form = open(QString::fromLatin1(f.form), false);
            QWidget* box = resultBox(form.get(), 0);
            typeInto(box, QStringLiteral("4.1"));
            // Kept as a function because the forms that ask are left twice, once answered with No
            // and once with Yes.
            const auto leave = [&] {
                switch (road) {
                case Road::Cancel: QTest::mouseClick(form->cmdCancel, Qt::LeftButton); break;
                // Esc goes to the box that was typed in, as it would for a user whose cursor is
                // still there.
                case Road::Esc: QTest::keyClick(box, Qt::Key_Escape); break;
                case Road::CloseBox: form->close(); break;
                }
            };
            prompts.clear();
            // The answer must be waiting before the form is left, because the question is asked
            // during that call. For forms that do not ask, it has no influence on the result.
            prompts.answer(ui::Answer::No);
            leave();
            if (f.asks) {
                EXPECT_EQ(prompts.texts(), QStringList{question});
                EXPECT_TRUE(form->isVisible());
                // No must keep the typed value as well as the window; a form that stayed open but
                // was emptied would still have lost it.
                EXPECT_EQ(shownText(box), "4.1");
                prompts.clear();
                prompts.answer(ui::Answer::Yes);
                leave();
                EXPECT_EQ(prompts.texts(), QStringList{question});
                EXPECT_FALSE(form->isVisible());
            } else {
                EXPECT_EQ(prompts.texts(), QStringList());
                // No question may appear here, and the form stays visible for Esc alone.
                EXPECT_EQ(form->isVisible(), road == Road::Esc);
            }
            // Leaving must not save on any of the three roads, whether the form asked or not.
            EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
        }
    }
}

} // namespace
