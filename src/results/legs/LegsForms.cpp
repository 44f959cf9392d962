#include "results/legs/LegsForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/legs/frmArterialLowerNRX.h"
#include "results/legs/frmVenousArterial.h"

namespace cardio::results::legs {

void registerLegsForms()
{
    ResultForms::addWindow<frmArterialLowerNRX>(QStringLiteral("frmArterialLowerNRX"));
    ResultForms::addWindow<frmVenousArterial>(QStringLiteral("frmVenousArterial"));
}

} // namespace cardio::results::legs
