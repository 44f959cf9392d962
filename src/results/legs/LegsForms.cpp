/*
 * Registers six arterial and combined result windows by name and declares the settings dialog for
 * the Doppler-signal labels. registerLegsForms is the entry point; the label settings it adds last
 * are read and saved through the functions in labels.
 */
#include "results/legs/LegsForms.h"
#include "results/framework/LabelSettings.h"
#include "results/framework/ResultDispatch.h"
#include "results/legs/ArterialLabels.h"
#include "results/legs/DuplexScanForms.h"
#include "results/legs/frmArterialDuplexLower.h"
#include "results/legs/frmArterialLowerNRX.h"
#include "results/legs/frmVenousArterial.h"

namespace cardio::results::legs {

namespace {

// The Doppler-signal labels down one column; Enter on the last goes back to the first.
LabelSettingsDeclaration arterialLabelSettings()
{
    // Entry is limited to column 1, the only column of labels. Rows and cells below both take
    // their length from labels::kCount, which keeps the grid and the cell mapping in step.
    ctlFlexGrid::EntryRules entry;
    entry.columns = {1};
    return {.name = QStringLiteral("frmArterialLowerNormal"),
            .caption = QStringLiteral("Arterial Lower Settings"),
            .heading = QStringLiteral("Arterial Lower Duplex Exam Settings:"),
            .headingName = QStringLiteral("Label2"),
            .headingBesideButtons = true,
            .columns = {{.caption = QStringLiteral("Doppler Signal")}},
            .rows = labels::kCount,
            .entry = entry,
            .cells = labelCellsByColumn({{1, labels::kCount}}),
            .read = labels::read,
            .write = labels::save};
}

} // namespace

void registerLegsForms()
{
    // The text is the registered name, so renaming a class leaves its key unchanged.
    ResultForms::addWindow<frmArterialLowerNRX>(QStringLiteral("frmArterialLowerNRX"));
    ResultForms::addWindow<frmVenousArterial>(QStringLiteral("frmVenousArterial"));
    ResultForms::addWindow<frmArterialDuplex>(QStringLiteral("frmArterialDuplex"));
    ResultForms::addWindow<frmArterial_DuplexUpper>(QStringLiteral("frmArterial_DuplexUpper"));
    ResultForms::addWindow<frmArterialDuplexUpper>(QStringLiteral("frmArterialDuplexUpper"));
    ResultForms::addWindow<frmArterialDuplexLower>(QStringLiteral("frmArterialDuplexLower"));
    addLabelSettings(arterialLabelSettings());
}

} // namespace cardio::results::legs
