#include "results/renal/RenalForms.h"
#include "results/framework/LabelSettings.h"
#include "results/framework/ResultDispatch.h"
#include "results/renal/frmAbdominalAorta.h"
#include "results/renal/frmRenal.h"
#include "results/renal/RenalLabels.h"
#include "results/renal/frmRenalArtery.h"

namespace cardio::results::renal {

namespace {

// A column per label group: sub-column headings, artery segments, parenchyma rows, size rows
// (cell (4,3) belongs to no label); Enter walks down each column and on to the next.
LabelSettingsDeclaration renalLabelSettings()
{
    ctlFlexGrid::EntryRules entry;
    entry.columns = {1, 2, 3, 4};
    QList<LabelColumn> columns;
    for (const char* caption : {"Dimensions", "Renal Artery", "Renal Parenchyma", "Renal Size"})
        columns << LabelColumn{.caption = QString::fromLatin1(caption), .width = 2000};
    return {.name = QStringLiteral("frmRenalNormal"),
            .caption = QStringLiteral("Renal Settings"),
            .heading = QStringLiteral("Renal Duplex Exam Settings:"),
            .headingName = QStringLiteral("Label1"),
            .columns = columns,
            .rows = 4,
            .entry = entry,
            .cells = labelCellsByColumn({{1, 4}, {2, 4}, {3, 3}, {4, 4}}),
            .read = labels::read,
            .write = labels::save};
}

} // namespace

void registerRenalForms()
{
    ResultForms::addWindow<frmRenalArtery>(QStringLiteral("frmRenalArtery"));
    ResultForms::addWindow<frmRenal>(QStringLiteral("frmRenal"));
    ResultForms::addWindow<frmAbdominalAorta>(QStringLiteral("frmAbdominalAorta"));
    addLabelSettings(renalLabelSettings());
}

} // namespace cardio::results::renal
