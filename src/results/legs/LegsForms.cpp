#include "results/legs/LegsForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/legs/DuplexScanForms.h"
#include "results/legs/frmArterialDuplexLower.h"
#include "results/legs/frmArterialLowerNRX.h"
#include "results/legs/frmArterialLowerNormal.h"
#include "results/legs/frmVenousArterial.h"

namespace cardio::results::legs {

void registerLegsForms()
{
    ResultForms::addWindow<frmArterialLowerNRX>(QStringLiteral("frmArterialLowerNRX"));
    ResultForms::addWindow<frmVenousArterial>(QStringLiteral("frmVenousArterial"));
    ResultForms::addWindow<frmArterialDuplex>(QStringLiteral("frmArterialDuplex"));
    ResultForms::addWindow<frmArterial_DuplexUpper>(QStringLiteral("frmArterial_DuplexUpper"));
    ResultForms::addWindow<frmArterialDuplexUpper>(QStringLiteral("frmArterialDuplexUpper"));
    ResultForms::addWindow<frmArterialDuplexLower>(QStringLiteral("frmArterialDuplexLower"));
    ResultForms::addWindow<frmArterialLowerNormal>(QStringLiteral("frmArterialLowerNormal"));
}

} // namespace cardio::results::legs
