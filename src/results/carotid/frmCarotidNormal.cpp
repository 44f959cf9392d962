/*
 * A dialog for editing the row captions of the carotid duplex form. The constructor builds the
 * widgets, shapes the grid and then fills it from the label table. Saving gathers every label from
 * the grid into a fresh set and writes them together, so unchanged captions are written again too.
 */
#include "results/carotid/frmCarotidNormal.h"
#include "controls/ctlFlexGrid.h"
#include "platform/database/Connection.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/framework/LabelSettings.h"
#include "results/carotid/CarotidLabels.h"
#include "shared/Connections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace cardio;
using cardio::results::carotid::CarotidLabels;
using ui::Prompts;

namespace {

// Column 0 holds no label, and row 0 carries the captions, so label k of a list sits in row k
// while its index is k - 1.
constexpr int kPsvColumn = 1;
constexpr int kModeColumn = 2;
// Must not be less than CarotidLabels::PsvRows, the longer of the two lists, or its last labels
// would have no row.
constexpr int kLastRow = 14;

} // namespace

frmCarotidNormal::frmCarotidNormal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCarotidNormal"));
    setWindowTitle(QStringLiteral("Carotid Settings"));
    auto* layout = new QVBoxLayout(this);
    Label2 = new QLabel(QStringLiteral("Carotid Duplex Exam Settings:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(Label2);
    flxNormal = new ctlFlexGrid(this);
    flxNormal->setObjectName(QStringLiteral("flxNormal"));
    layout->addWidget(flxNormal);
    auto* buttons = new QHBoxLayout;
    cmdSave = ui::newButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose = ui::newButton(this, "cmdClose", QStringLiteral("&Cancel"));
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(true); });
    connect(cmdClose, &QPushButton::clicked, this, &frmCarotidNormal::cmdClose_Click);

    // The grid needs its rows and columns before the labels can be put into its cells.
    SetupSettingsGrid();
    LoadCarotidSettings();
}

// Two label columns under their captions; Enter walks down each to row 14, then on to the
// top of the other, and the box reads its cell again whenever it gets the focus in column 2.
void frmCarotidNormal::SetupSettingsGrid()
{
    flxNormal->setCols(3);
    // One more for the caption row: 15 rows, numbered 0 to 14.
    flxNormal->setRows(kLastRow + 1);
    const QList<int> widths{400, 4000, 4000};
    for (int c = 0; c < widths.size(); ++c)
        flxNormal->setColWidth(c, widths[c]);
    flxNormal->setTextMatrix(0, kPsvColumn, QStringLiteral("PSV (cm/sec)"));
    flxNormal->setTextMatrix(0, kModeColumn, QStringLiteral("B Mode"));
    flxNormal->setColAlignment(kPsvColumn, 0);
    flxNormal->setColAlignment(kModeColumn, 0);
    ctlFlexGrid::EntryRules rules;
    rules.columns = {kPsvColumn, kModeColumn};
    rules.firstRow = 1;
    rules.lastRow = kLastRow;
    rules.escHides = true;
    rules.refillOnFocusColumns = {kModeColumn};
    flxNormal->setEntryRules(rules);
}

void frmCarotidNormal::LoadCarotidSettings()
{
    // With no stored row every label is empty, so the dialog opens with blank cells ready for a
    // first entry.
    const CarotidLabels labels = CarotidLabels::read(sharedConnection());
    for (int k = 1; k <= CarotidLabels::PsvRows; ++k)
        flxNormal->setTextMatrix(k, kPsvColumn, labels.psv[k - 1]);
    // mode[0] goes to row 1 and mode[5] to row 6; this list is shorter than the PSV one.
    for (int k = 1; k <= CarotidLabels::ModeRows; ++k)
        flxNormal->setTextMatrix(k, kModeColumn, labels.mode[k - 1]);
}

void frmCarotidNormal::Save_Heart(bool)
{
    CarotidLabels labels;
    // Uses the same offset as loading: row 14 returns to psv[13].
    for (int k = 1; k <= CarotidLabels::PsvRows; ++k)
        labels.psv[k - 1] = flxNormal->TextMatrix(k, kPsvColumn);
    for (int k = 1; k <= CarotidLabels::ModeRows; ++k)
        labels.mode[k - 1] = flxNormal->TextMatrix(k, kModeColumn);
    // The dialog closes only when saved() reports success; otherwise it stays open and the typed
    // labels are still in the grid.
    if (cardio::results::labelsettings::saved([&] { labels.save(sharedConnection()); }))
        accept();
}

// As the other label settings windows: closes without saving once the user agrees.
void frmCarotidNormal::cmdClose_Click()
{
    if (cardio::results::labelsettings::exitConfirmed())
        reject();
}
