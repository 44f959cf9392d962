/*
 * Registers the venous result windows by name and declares the settings window that edits the
 * lower-limb captions. That window works on one flat list of texts, while readVenousLabels and
 * saveVenousLabels work on two lists, so the declaration's read and write join and split them at
 * the same position.
 */
#include "results/venous/VenousForms.h"
#include "results/framework/LabelSettings.h"
#include "results/framework/ResultDispatch.h"
#include "results/venous/LowerLimbForms.h"
#include "results/venous/UpperLimbForms.h"
#include "results/venous/VenousData.h"
#include "results/venous/VenousGridForms.h"
#include "results/venous/frmArterialUpper.h"
#include "results/venous/frmVenousDuplex.h"
#include "results/venous/frmPeripheralBoth.h"

namespace cardio::results::venous {

namespace {

// The longer column sets the window's twelve rows; the characteristics fill the first six. Both
// counts must match the column lists in VenousData.cpp, or captions would shift or be lost on
// saving.
constexpr int kSegments = 12;
constexpr int kCharacteristics = 6;

// The segment names in the first column, the flow characteristics in the second; Enter walks
// down a column and on the last row of the characteristics adds a row, which is not kept.
LabelSettingsDeclaration venousLabelSettings()
{
    ctlFlexGrid::EntryRules entry;
    entry.walk = ctlFlexGrid::EntryRules::Walk::Down;
    entry.appendColumns = {2};
    entry.refillOnFocusColumns = {2};
    return {.name = QStringLiteral("frmVenousLowerNormal"),
            .caption = QStringLiteral("Venous Lower Settings"),
            .heading = QStringLiteral("Venous Lower Duplex Exam Settings:"),
            .columns = {{.caption = QStringLiteral("Doppler Signal")}, {.caption = QStringLiteral("Flow Characteristics")}},
            .rows = kSegments,
            .entry = entry,
            .cells = labelCellsByColumn({{1, kSegments}, {2, kCharacteristics}}),
            .read = [](db::Connection& c) {
                // The joined list holds the segments at positions 0 to 11 and the characteristics
                // at 12 to 17, the order in which the cells are declared above. An empty table
                // gives an empty list.
                const std::optional<VenousLabels> labels = readVenousLabels(c);
                return labels ? labels->segments + labels->characteristics : QStringList();
            },
            .write = [](db::Connection& c, const QStringList& texts) {
                // The split mirrors the join: mid(12, 6) takes positions 12 to 17, and a text
                // beyond them is not passed on. If the list is short, saveVenousLabels fills the
                // gap with empty texts.
                saveVenousLabels(c, {.segments = texts.mid(0, kSegments), .characteristics = texts.mid(kSegments, kCharacteristics)});
            }};
}

} // namespace

void registerVenousForms()
{
    // The name is given as text beside the type, so renaming a class leaves its registered name as
    // it was.
    ResultForms::addWindow<frmVenousLower>(QStringLiteral("frmVenousLower"));
    ResultForms::addWindow<frmVenousCompression>(QStringLiteral("frmVenousCompression"));
    ResultForms::addWindow<frmVenousDuplexLower>(QStringLiteral("frmVenousDuplexLower"));
    ResultForms::addWindow<frmVenousDuplexUpper>(QStringLiteral("frmVenousDuplexUpper"));
    ResultForms::addWindow<frmVenousDuplexScan>(QStringLiteral("frmVenousDuplexScan"));
    ResultForms::addWindow<frmVenous_DuplexUpper>(QStringLiteral("frmVenous_DuplexUpper"));
    ResultForms::addWindow<frmVenousThrombosis>(QStringLiteral("frmVenousThrombosis"));
    ResultForms::addWindow<frmCardiography>(QStringLiteral("frmCardiography"));
    ResultForms::addWindow<frmAddVenousLower_Ver2>(QStringLiteral("frmAddVenousLower_Ver2"));
    ResultForms::addWindow<frmVenousLower_VOKT>(QStringLiteral("frmVenousLower_VOKT"));
    ResultForms::addWindow<frmAddVenousLower>(QStringLiteral("frmAddVenousLower"));
    ResultForms::addWindow<frmAddVenousUpper>(QStringLiteral("frmAddVenousUpper"));
    ResultForms::addWindow<frmAddVenousUpper_Ver2>(QStringLiteral("frmAddVenousUpper_Ver2"));
    ResultForms::addWindow<frmVenousDuplexScanUpper_VOKT>(QStringLiteral("frmVenousDuplexScanUpper_VOKT"));
    addLabelSettings(venousLabelSettings());
    ResultForms::addWindow<frmArterialUpper>(QStringLiteral("frmArterialUpper"));
    ResultForms::addWindow<frmVenousDuplex>(QStringLiteral("frmVenousDuplex"));
    ResultForms::addWindow<frmPeripheralBoth>(QStringLiteral("frmPeripheralBoth"));
}

} // namespace cardio::results::venous
