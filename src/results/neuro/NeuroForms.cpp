#include "results/neuro/NeuroForms.h"
#include "records/ResultForms.h"
#include "results/neuro/frmAddHemodynamic.h"
#include "results/neuro/frmCranial.h"
#include "results/neuro/frmEEG.h"
#include "results/neuro/frmEMG.h"
#include "results/neuro/frmExamBlinkReflex.h"

namespace cardio::results::neuro {

void registerNeuroForms()
{
    ResultForms::addWindow<frmEEG>(QStringLiteral("frmEEG"));
    ResultForms::addWindow<frmCranial>(QStringLiteral("frmCranial"));
    ResultForms::addWindow<frmEMG>(QStringLiteral("frmEMG"));
    ResultForms::addWindow<frmExamBlinkReflex>(QStringLiteral("frmExamBlinkReflex"));
    ResultForms::addWindow<frmAddHemodynamic>(QStringLiteral("frmAddHemodynamic"));
}

} // namespace cardio::results::neuro
