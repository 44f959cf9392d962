/*
 * Ties eight echo result windows to fixed text names in the shared ResultForms factory, so that a
 * window can be asked for by name without its class being known to the asker.
 */
#include "results/echo/EchoForms.h"
#include "results/echo/frmDobuStressEcho.h"
#include "results/echo/frmDobuStress_Ver2.h"
#include "results/echo/frmDobutamineStressEcho.h"
#include "results/echo/frmEchoCardioVer2.h"
#include "results/echo/frmExerciseStress.h"
#include "results/echo/frmStressEcho_VOKT.h"
#include "results/echo/frmTreadmillStressEcho.h"
#include "results/framework/ResultDispatch.h"

namespace cardio::results::echo {

void registerEchoForms()
{
    // Each name is written out as text and equals its class name. The compiler does not tie the
    // two together, so a renamed class needs its text checked as well.
    ResultForms::addWindow<frmEchoCardioVer2>(QStringLiteral("frmEchoCardioVer2"));
    ResultForms::addWindow<frmExerciseStress>(QStringLiteral("frmExerciseStress"));
    ResultForms::addWindow<frmDobuStress_Ver2>(QStringLiteral("frmDobuStress_Ver2"));
    ResultForms::addWindow<frmTreadmillStressEcho>(QStringLiteral("frmTreadmillStressEcho"));
    ResultForms::addWindow<frmStressEcho_VOKT>(QStringLiteral("frmStressEcho_VOKT"));
    ResultForms::addWindow<frmDobutamineStressEcho>(QStringLiteral("frmDobutamineStressEcho"));
    ResultForms::addWindow<frmDobuStressEcho>(QStringLiteral("frmDobuStressEcho"));
    ResultForms::addWindow<frmExerciseStressEcho>(QStringLiteral("frmExerciseStressEcho"));
}

} // namespace cardio::results::echo
