#include "results/renal/frmRenalArtery.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "results/renal/RenalLabels.h"
#include "results/renal/RenalRecords.h"
#include "results/renal/VerifiedDuplex.h"
#include "shared/Connections.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace cardio::results;
using namespace cardio::results::renal;

namespace {

const QString kArtery = QStringLiteral("Renal Artery");
const QString kParenchyma = QStringLiteral("Renal Parenchyma");
const QString kSize = QStringLiteral("Renal Size");
const QString kDoppler = QStringLiteral("Doppler Study");

// A run of value cells stored column by column, top to bottom, from its first number.
struct Block {
    int first, firstColumn, lastColumn, topRow, lastRow;
};

// A grid's name, its entry box's and its runs of value cells.
struct GridLayout {
    const char* name;
    const char* entry;
    QList<Block> blocks;
};

const GridLayout kGrids[] = {{"flxNormal", "txtEntry", {{1, 1, 4, 2, 5}, {17, 6, 9, 2, 5}}},
                             {"flxRenal", "txtRenal", {{33, 1, 4, 2, 4}, {45, 6, 9, 2, 4}}},
                             {"flxSize", "txtSize", {{57, 2, 3, 1, 4}}}};

int cellOf(const GridLayout& grid, int row, int column)
{
    for (const Block& b : grid.blocks)
        if (column >= b.firstColumn && column <= b.lastColumn && row >= b.topRow && row <= b.lastRow)
            return b.first + (column - b.firstColumn) * (b.lastRow - b.topRow + 1) + row - b.topRow;
    return -1;
}

// A wide grid: right and left sides of four sub-columns around the label column 5, under a
// label row of sub-column headings (filled from the settings).
Binding wideGrid(const GridLayout& grid, const QString& title, int valueRows, const QString& page)
{
    const FlexShape shape{.columnCaptions = {"", "Right", "", "", "", title, "Left", "", "", ""},
                          .columnWidths = {0, 1250, 1250, 1250, 1250, 1700, 1250, 1250, 1250, 1250},
                          .walkColumns = {1, 2, 3, 4, 6, 7, 8, 9},
                          .lockedColumns = {5},
                          .subCaptions = QStringList(9, QString()),
                          .entryName = grid.entry};
    return Binding::flexGrid(QString::fromLatin1(grid.name), QStringLiteral("Cell"), shape, valueRows + 1, 9,
                             [&grid](int r, int c) { return cellOf(grid, r + 1, c + 1); }, {.page = page});
}

Binding sizeGrid(const GridLayout& grid)
{
    const FlexShape shape{.columnCaptions = {"", "Renal Size", "Right", "Left"},
                          .columnWidths = {0, 4050, 3800, 3830},
                          .walkColumns = {2, 3},
                          .lockedColumns = {1},
                          .entryName = grid.entry};
    return Binding::flexGrid(QString::fromLatin1(grid.name), QStringLiteral("Cell"), shape, 4, 3,
                             [&grid](int r, int c) { return cellOf(grid, r + 1, c + 1); }, {.page = kSize});
}

const Binding kNormal = wideGrid(kGrids[0], QStringLiteral("Renal Artery Segment"), 4, kArtery);
const Binding kRenal = wideGrid(kGrids[1], QStringLiteral("Renal Parenchyma"), 3, kParenchyma);
const Binding kSizes = sizeGrid(kGrids[2]);

Binding check(const char* control, const char* caption, const char* column)
{
    Binding b = Binding::check(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column),
                               {.page = kArtery, .frame = kDoppler});
    b.codec = Codec::CheckX;
    return b;
}

} // namespace

namespace cardio::results {

int frmRenalArtery::storageCell(const QString& grid, int row, int column)
{
    for (const GridLayout& g : kGrids)
        if (grid == QLatin1String(g.name))
            return cellOf(g, row, column);
    return -1;
}

const ResultFormProfile& frmRenalArtery::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Renal Duplex");
        p.exam = renalDuplexRecord();
        // A new result of a request that already has its row shows that row.
        p.examAlwaysRead = true;
        p.cardioFellow = true;
        p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Reader")}};
        p.hiddenHeaderRows = {header::ExamName};
        p.bindings << pageBox("txtTechnologist", "Technologist", "Technologist", header::Page)
                   << pageBox("txtIndication", "Clinical Indication", "Indication", header::Page, Codec::Backticks)
                   << pageBox("txtSummary", "Clinical Summary", "Summary", header::Page, Codec::Backticks)
                   << pageBox("txtFileNum", "File #", "FileNum", header::Page)
                   << kNormal << kRenal << kSizes
                   << check("chkAbdominal", "Abdominal Aorta", "Abdominal") << check("chkArtery", "Iliac Artery", "Artery")
                   << check("chkRenalRight", "Right", "RenalRight") << check("chkRenalLeft", "Left", "RenalLeft")
                   << Binding::box(QStringLiteral("txtPSV"), QStringLiteral("Peak systolic velocity (PSV) = "), QStringLiteral("PSV"),
                                   Codec::AsTyped, {.page = kArtery, .frame = kDoppler})
                   << Binding::memo(QStringLiteral("txtComments"), QStringLiteral("Comments"), QStringLiteral("Comments"),
                                    Codec::PlainBackticks, {QStringLiteral("Comments"), {}})
                   << Binding::memo(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"),
                                    QStringLiteral("Interpretation"), Codec::PlainBackticks, {QStringLiteral("Interpretation"), {}});
        // Arguments 13 on: the fellow (where the result log keeps it, so that a reopened result
        // shows it), two empty texts, the verifier (none: this form never verifies, and a
        // verifier left by another form is not this result's).
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier};
        p.reportFile = QStringLiteral("RenalDuplex.rpt");
        p.reportCaption = QStringLiteral("Renal Duplex Exam Lower");
        p.readerPicked = NameFormat::LastCommaFirst;
        p.readerSearchByName = true;
        p.commandRow = CommandRow::printSave();
        p.commandRow.technicianShown = false;
        // Enter walks the grids' editors and looks the code boxes' doctors up; every other box
        // keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        return p;
    }();
    return p;
}

frmRenalArtery::frmRenalArtery(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    flxNormal = control<ctlFlexGrid>(kNormal);
    flxRenal = control<ctlFlexGrid>(kRenal);
    flxSize = control<ctlFlexGrid>(kSizes);
    m_user = arterial::addUserLine(this);
    cardio::ui::TypedTextFilter::install(txtReaderId, true, false);
    cardio::ui::TypedTextFilter::install(txtCardioFellowID, true, false);
    txtDoctorId->setReadOnly(true);
}

void frmRenalArtery::loaded()
{
    showLabels();
    arterial::showUser(m_user, ShowRecord(), PatRequestNum());
    if (!ShowRecord() && !txtExamName->text().isEmpty())
        setWindowTitle(txtExamName->text());
}

// The labels of the settings: the sub-column headings on both sides of the wide grids, the
// segment and parenchyma names in their column 5, the size names in column 1.
void frmRenalArtery::showLabels()
{
    const QStringList saved = labels::read(cardio::sharedConnection());
    for (ctlFlexGrid* wide : {flxNormal, flxRenal})
        for (int i = 0; i < 4; ++i) {
            wide->setTextMatrix(1, 1 + i, saved[labels::kDimension + i]);
            wide->setTextMatrix(1, 6 + i, saved[labels::kDimension + i]);
        }
    for (int i = 0; i < 4; ++i)
        flxNormal->setTextMatrix(2 + i, 5, saved[labels::kArtery + i]);
    for (int i = 0; i < 3; ++i)
        flxRenal->setTextMatrix(2 + i, 5, saved[labels::kParenchyma + i]);
    for (int i = 0; i < 4; ++i)
        flxSize->setTextMatrix(1 + i, 1, saved[labels::kSize + i]);
}

} // namespace cardio::results
