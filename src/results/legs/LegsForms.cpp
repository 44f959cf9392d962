#include "results/legs/LegsForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/legs/frmArterialLowerNRX.h"

namespace cardio::results::legs {

void registerLegsForms()
{
    ResultForms::addWindow<frmArterialLowerNRX>(QStringLiteral("frmArterialLowerNRX"));
}

} // namespace cardio::results::legs
