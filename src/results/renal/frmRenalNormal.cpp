/*
 * Edits the fifteen renal labels in a grid dialog and writes them back together. The constructor
 * builds the widgets, connects the buttons, sizes the grid and then fills it. Loading and saving
 * both walk labelCells, so label k returns to the place it was read from, and that order must
 * match the one RenalLabels uses. The dialog closes on Save only when the save reports success,
 * and on Cancel only when the exit is confirmed.
 */
#include "results/renal/frmRenalNormal.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/framework/LabelSettings.h"
#include "results/renal/RenalLabels.h"
#include "shared/Connections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cardio::results::renal {

using ui::Prompts;

namespace {

// The grid cell (row, column) of each label, in table order; cell (4,3) belongs to no label.
struct LabelCell {
    // Row 0 holds the headings and column 0 is a narrow margin, so labels start at (1, 1).
    int row, column;
};
QList<LabelCell> labelCells()
{
    QList<LabelCell> cells;
    // The counts add up to labels::kCount. Index 8 falls on row 1 of column 3 and index 11 on row
    // 1 of column 4, in step with kParenchyma and kSize.
    for (const auto& [column, count] : {std::pair{1, 4}, {2, 4}, {3, 3}, {4, 4}})
        for (int row = 1; row <= count; ++row)
            cells << LabelCell{row, column};
    return cells;
}

} // namespace

frmRenalNormal::frmRenalNormal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRenalNormal"));
    setWindowTitle(QStringLiteral("Renal Settings"));
    // Widgets are created without a parent; adding them to this layout makes the dialog their
    // owner.
    auto* column = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Renal Duplex Exam Settings:"));
    caption->setObjectName(QStringLiteral("Label1"));
    column->addWidget(caption);
    flxNormal = new ctlFlexGrid;
    flxNormal->setObjectName(QStringLiteral("flxNormal"));
    column->addWidget(flxNormal);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    cmdSave = ui::newButton(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::newButton(QStringLiteral("cmdClose"), QStringLiteral("&Cancel"));
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdClose);
    column->addLayout(bottom);
    connect(cmdSave, &QPushButton::clicked, this, &frmRenalNormal::Save_Heart);
    connect(cmdClose, &QPushButton::clicked, this, &frmRenalNormal::cmdClose_Click);
    // The grid needs its five rows and columns before LoadLabels writes cells as far as (4, 4).
    SetUpGrid();
    LoadLabels();
}

void frmRenalNormal::SetUpGrid()
{
    flxNormal->setCols(5);
    flxNormal->setRows(5);
    flxNormal->setColWidth(0, 400);
    const QStringList captions{"Dimensions", "Renal Artery", "Renal Parenchyma", "Renal Size"};
    for (int c = 1; c <= 4; ++c) {
        flxNormal->setColWidth(c, 2000);
        flxNormal->setTextMatrix(0, c, captions[c - 1]);
    }
    // Every label cell takes typing; Enter walks down each column and on to the next.
    ctlFlexGrid::EntryRules rules;
    rules.columns = {1, 2, 3, 4};
    flxNormal->setEntryRules(rules);
    flxNormal->entry()->setObjectName(QStringLiteral("txtEntry"));
}

void frmRenalNormal::LoadLabels()
{
    const QStringList saved = labels::read(sharedConnection());
    const QList<LabelCell> cells = labelCells();
    // labels::read gives fifteen texts even when the table has no row, so saved[k] stays in range
    // and the grid opens blank.
    for (int k = 0; k < labels::kCount; ++k)
        flxNormal->setTextMatrix(cells[k].row, cells[k].column, saved[k]);
}

void frmRenalNormal::Save_Heart()
{
    QStringList edited;
    for (const LabelCell& cell : labelCells())
        edited << flxNormal->TextMatrix(cell.row, cell.column);
    // The lambda borrows edited by reference, so it must run before this method returns. On
    // failure the dialog stays open with the typed text.
    if (labelsettings::saved([&] { labels::save(sharedConnection(), edited); }))
        accept();
}

void frmRenalNormal::cmdClose_Click()
{
    if (labelsettings::exitConfirmed())
        reject();
}

} // namespace cardio::results::renal
