/*
 * Builds the dialog that edits the segment labels of the arterial duplex grid. The constructor
 * lays out the controls, sizes the grid and fills it from the stored labels. Saving reads the
 * whole column back and stores it as one list, and the dialog closes only when that succeeds;
 * cancelling asks first.
 */
#include "results/legs/frmArterialLowerNormal.h"
#include "controls/ctlFlexGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/framework/LabelSettings.h"
#include "results/legs/ArterialLabels.h"
#include "shared/Connections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cardio::results::legs {

using ui::Prompts;

frmArterialLowerNormal::frmArterialLowerNormal(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmArterialLowerNormal"));
    setWindowTitle(QStringLiteral("Arterial Lower Settings"));
    auto* column = new QVBoxLayout(this);
    flxNormal = new ctlFlexGrid;
    flxNormal->setObjectName(QStringLiteral("flxNormal"));
    column->addWidget(flxNormal);
    auto* bottom = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Arterial Lower Duplex Exam Settings:"));
    caption->setObjectName(QStringLiteral("Label2"));
    bottom->addWidget(caption);
    bottom->addStretch();
    cmdSave = ui::newButton(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::newButton(QStringLiteral("cmdClose"), QStringLiteral("&Cancel"));
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdClose);
    column->addLayout(bottom);
    connect(cmdSave, &QPushButton::clicked, this, &frmArterialLowerNormal::Save_Heart);
    connect(cmdClose, &QPushButton::clicked, this, &frmArterialLowerNormal::cmdClose_Click);
    // The grid gets its rows before the labels are written into them.
    Format_Grids();
    Fill_Labels();
}

void frmArterialLowerNormal::Format_Grids()
{
    flxNormal->setCols(2);
    // One row more than there are labels: row 0 holds the caption, so label k sits in row k.
    flxNormal->setRows(labels::kCount + 1);
    flxNormal->setColWidth(0, 400);
    flxNormal->setColWidth(1, 4000);
    flxNormal->setTextMatrix(0, 1, QStringLiteral("Doppler Signal"));
    // Enter walks down the labels and from the last back to the first.
    ctlFlexGrid::EntryRules rules;
    rules.columns = {1};
    flxNormal->setEntryRules(rules);
}

void frmArterialLowerNormal::Fill_Labels()
{
    const QStringList saved = labels::read(sharedConnection());
    // Row k takes list entry k - 1, so the list read must hold at least kCount entries.
    for (int k = 1; k <= labels::kCount; ++k)
        flxNormal->setTextMatrix(k, 1, saved[k - 1]);
}

void frmArterialLowerNormal::Save_Heart()
{
    QStringList edited;
    for (int k = 1; k <= labels::kCount; ++k)
        edited << flxNormal->TextMatrix(k, 1);
    // The save runs inside labelsettings::saved; on a false result the dialog stays open with the
    // edits still in the grid.
    if (labelsettings::saved([&] { labels::save(sharedConnection(), edited); }))
        accept();
}

// Declining the confirmation leaves the dialog open and its text untouched.
void frmArterialLowerNormal::cmdClose_Click()
{
    if (labelsettings::exitConfirmed())
        reject();
}

} // namespace cardio::results::legs
