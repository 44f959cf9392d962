/*
 * Edits the label lists of the lower venous grid in a small dialog. The constructor sizes the
 * grid, then fills it from the label row; saving reads fixed ranges of cells back into one
 * VenousLabels value and writes it whole. List entry k stands in grid row k + 1 throughout, since
 * row 0 holds the captions.
 */
#include "results/venous/frmVenousLowerNormal.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/framework/LabelSettings.h"
#include "results/venous/VenousData.h"
#include "shared/Connections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::Prompts;
using namespace cardio::results::venous;

namespace {

// The two columns have lists of different length: segments fill rows 1 to 12, characteristics rows
// 1 to 6.
constexpr int kSegments = 12;
constexpr int kCharacteristics = 6;
constexpr int kSegmentColumn = 1;
constexpr int kCharacteristicColumn = 2;

} // namespace

frmVenousLowerNormal::frmVenousLowerNormal(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Venous Lower Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Venous Lower Duplex Exam Settings:")));
    flxNormal = new ctlFlexGrid;
    flxNormal->setObjectName(QStringLiteral("flxNormal"));
    layout->addWidget(flxNormal, 1);
    auto* buttons = new QHBoxLayout;
    cmdSave = cardio::ui::newButton(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = cardio::ui::newButton(QStringLiteral("cmdClose"), QStringLiteral("&Cancel"));
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &frmVenousLowerNormal::Save_Heart);
    connect(cmdClose, &QPushButton::clicked, this, &frmVenousLowerNormal::cmdClose_Click);
    // Rows and columns must be set up before the labels are written into them.
    Setup_Grid();
    Load_Labels();
}

// Enter walks down a column; on the last row of the characteristics' column it adds a row.
void frmVenousLowerNormal::Setup_Grid()
{
    flxNormal->setCols(3);
    // Twelve segments and the caption row make 13 rows, numbered 0 to 12.
    flxNormal->setRows(kSegments + 1);
    flxNormal->setColWidth(0, 400);
    flxNormal->setColWidth(kSegmentColumn, 4000);
    flxNormal->setColWidth(kCharacteristicColumn, 4000);
    flxNormal->setTextMatrix(0, kSegmentColumn, QStringLiteral("Doppler Signal"));
    flxNormal->setTextMatrix(0, kCharacteristicColumn, QStringLiteral("Flow Characteristics"));
    ctlFlexGrid::EntryRules rules;
    rules.walk = ctlFlexGrid::EntryRules::Walk::Down;
    rules.appendColumns = {kCharacteristicColumn};
    rules.refillOnFocusColumns = {kCharacteristicColumn};
    flxNormal->setEntryRules(rules);
}

void frmVenousLowerNormal::Load_Labels()
{
    const std::optional<VenousLabels> labels = readVenousLabels(cardio::sharedConnection());
    // With no labels read, the grid keeps its captions and empty cells and can still be filled in
    // and saved.
    if (!labels)
        return;
    for (int k = 0; k < labels->segments.size(); ++k)
        flxNormal->setTextMatrix(k + 1, kSegmentColumn, labels->segments[k]);
    for (int k = 0; k < labels->characteristics.size(); ++k)
        flxNormal->setTextMatrix(k + 1, kCharacteristicColumn, labels->characteristics[k]);
}

void frmVenousLowerNormal::Save_Heart()
{
    VenousLabels labels;
    // Reads every row of the range, blank ones too, so each label keeps its position: the third
    // segment stays third when the second is empty.
    for (int k = 1; k <= kSegments; ++k)
        labels.segments << flxNormal->TextMatrix(k, kSegmentColumn);
    for (int k = 1; k <= kCharacteristics; ++k)
        labels.characteristics << flxNormal->TextMatrix(k, kCharacteristicColumn);
    // The connection is fetched inside the callback, so an error from it arises within saved()
    // just as one from the write does. The dialog closes only on true.
    if (cardio::results::labelsettings::saved([&] { saveVenousLabels(cardio::sharedConnection(), labels); }))
        accept();
}

void frmVenousLowerNormal::cmdClose_Click()
{
    // Without confirmation nothing happens and the edits stay in the grid.
    if (cardio::results::labelsettings::exitConfirmed())
        reject();
}
