#include "results/renal/RenalForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/renal/frmAbdominalAorta.h"
#include "results/renal/frmRenal.h"
#include "results/renal/frmRenalArtery.h"
#include "results/renal/frmRenalNormal.h"

namespace cardio::results::renal {

void registerRenalForms()
{
    ResultForms::addWindow<frmRenalArtery>(QStringLiteral("frmRenalArtery"));
    ResultForms::addWindow<frmRenal>(QStringLiteral("frmRenal"));
    ResultForms::addWindow<frmAbdominalAorta>(QStringLiteral("frmAbdominalAorta"));
    ResultForms::addWindow<frmRenalNormal>(QStringLiteral("frmRenalNormal"));
}

} // namespace cardio::results::renal
