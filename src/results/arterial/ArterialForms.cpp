#include "results/arterial/ArterialForms.h"
#include "results/arterial/frmArterialLower_Ver2.h"
#include "results/framework/ResultDispatch.h"

namespace cardio::results::arterial {

void registerArterialForms()
{
    ResultForms::addWindow<frmArterialLower_Ver2>(QStringLiteral("frmArterialLower_Ver2"));
}

} // namespace cardio::results::arterial
