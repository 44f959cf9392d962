#include "results/venous/VenousForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/venous/LowerLimbForms.h"
#include "results/venous/UpperLimbForms.h"
#include "results/venous/VenousGridForms.h"
#include "results/venous/frmArterialUpper.h"
#include "results/venous/frmVenousDuplex.h"
#include "results/venous/frmPeripheralBoth.h"
#include "results/venous/frmVenousLowerNormal.h"

namespace cardio::results::venous {

void registerVenousForms()
{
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
    ResultForms::addWindow<frmVenousLowerNormal>(QStringLiteral("frmVenousLowerNormal"));
    ResultForms::addWindow<frmArterialUpper>(QStringLiteral("frmArterialUpper"));
    ResultForms::addWindow<frmVenousDuplex>(QStringLiteral("frmVenousDuplex"));
    ResultForms::addWindow<frmPeripheralBoth>(QStringLiteral("frmPeripheralBoth"));
}

} // namespace cardio::results::venous
