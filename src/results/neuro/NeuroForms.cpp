#include "results/neuro/NeuroForms.h"
#include "records/ResultForms.h"
#include "results/neuro/frmCranial.h"
#include "results/neuro/frmEEG.h"

namespace cardio::results::neuro {

void registerNeuroForms()
{
    ResultForms::addWindow<frmEEG>(QStringLiteral("frmEEG"));
    ResultForms::addWindow<frmCranial>(QStringLiteral("frmCranial"));
}

} // namespace cardio::results::neuro
