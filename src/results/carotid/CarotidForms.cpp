#include "results/carotid/CarotidForms.h"
#include "records/ResultForms.h"
#include "results/carotid/CarotidLabels.h"
#include "results/carotid/CarotidDuplexForms.h"
#include "results/carotid/frmCarotid.h"
#include "results/carotid/frmCarotidDuplex.h"
#include "results/carotid/frmCarotidDuplexExam.h"
#include "results/carotid/frmCarotidExam.h"
#include "results/carotid/frmCarotidVer1.h"
#include "results/carotid/frmCarotid_Duplex.h"
#include "results/carotid/frmCerebro.h"
#include "results/carotid/frmTranscranial.h"
#include "results/framework/LabelSettings.h"

namespace cardio::results::carotid {

namespace {

// The velocity-row labels in the first column, the B-mode-row labels in the second; Enter
// walks down each to row 14 (the B-mode rows past the sixth take typing but are not kept).
LabelSettingsDeclaration carotidLabelSettings()
{
    constexpr int kLeftTop = 0;
    ctlFlexGrid::EntryRules entry;
    entry.columns = {1, 2};
    entry.firstRow = 1;
    entry.lastRow = 14;
    entry.escHides = true;
    entry.refillOnFocusColumns = {2};
    return {.name = QStringLiteral("frmCarotidNormal"),
            .caption = QStringLiteral("Carotid Settings"),
            .heading = QStringLiteral("Carotid Duplex Exam Settings:"),
            .headingName = QStringLiteral("Label2"),
            .columns = {{.caption = QStringLiteral("PSV (cm/sec)"), .alignment = kLeftTop}, {.caption = QStringLiteral("B Mode"), .alignment = kLeftTop}},
            .rows = 14,
            .entry = entry,
            .cells = labelCellsByColumn({{1, CarotidLabels::PsvRows}, {2, CarotidLabels::ModeRows}}),
            .read = [](db::Connection& c) {
                const CarotidLabels labels = CarotidLabels::read(c);
                return labels.psv + labels.mode;
            },
            .write = [](db::Connection& c, const QStringList& texts) {
                CarotidLabels labels;
                labels.psv = texts.mid(0, CarotidLabels::PsvRows);
                labels.mode = texts.mid(CarotidLabels::PsvRows, CarotidLabels::ModeRows);
                labels.save(c);
            }};
}

} // namespace

void registerCarotidForms()
{
    ResultForms::addWindow<frmCarotid>(QStringLiteral("frmCarotid"));
    ResultForms::addWindow<frmCerebro>(QStringLiteral("frmCerebro"));
    ResultForms::addWindow<frmTranscranial>(QStringLiteral("frmTranscranial"));
    ResultForms::addWindow<frmCarotidVer1>(QStringLiteral("frmCarotidVer1"));
    addLabelSettings(carotidLabelSettings());
    ResultForms::addWindow<frmCarotidExam>(QStringLiteral("frmCarotidExam"));
    ResultForms::addWindow<frmCarotidDuplexExam>(QStringLiteral("frmCarotidDuplexExam"));
    ResultForms::addWindow<frmCarotidDuplex>(QStringLiteral("frmCarotidDuplex"));
    ResultForms::addWindow<frmCarotidDuplex_Ver2>(QStringLiteral("frmCarotidDuplex_Ver2"));
    ResultForms::addWindow<frmCarotid_Duplex>(QStringLiteral("frmCarotid_Duplex"));
    // Both carotid duplex forms write one table, each box of its own layout to the same
    // numbered columns: a result saved on the default form (its check list is stored) reopens
    // there, also where the site form is dispatched.
    ResultForms::add(QStringLiteral("frmCarotidDuplex_VOKT"), [](const ResultFormOpening& o, QWidget* owner) {
        if (o.ShowRecord && savedOnDefaultForm(o.PatRequestNum))
            return ResultForms::windowFactory<frmCarotidDuplex_Ver2>()(o, owner);
        return ResultForms::windowFactory<frmCarotidDuplex_VOKT>()(o, owner);
    });
}

} // namespace cardio::results::carotid
