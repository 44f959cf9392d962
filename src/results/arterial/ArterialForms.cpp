/*
 * Registers seven result windows with ResultForms, pairing each window type with a text name that
 * matches its class name.
 */
#include "results/arterial/ArterialForms.h"
#include "results/arterial/frmABI.h"
#include "results/arterial/frmAnkle.h"
#include "results/arterial/frmAnkle_Brachial.h"
#include "results/arterial/frmAnkle_Ver2.h"
#include "results/arterial/frmArterialLower.h"
#include "results/arterial/frmArterialLower_Ver2.h"
#include "results/arterial/frmNonInvasiveVascular_VOKT.h"
#include "results/framework/ResultDispatch.h"

namespace cardio::results::arterial {

void registerArterialForms()
{
    // The name is separate text beside the type, so renaming a class leaves its registered name as
    // it was. A further window needs its header included above and its own line here.
    ResultForms::addWindow<frmArterialLower_Ver2>(QStringLiteral("frmArterialLower_Ver2"));
    ResultForms::addWindow<frmArterialLower>(QStringLiteral("frmArterialLower"));
    ResultForms::addWindow<frmABI>(QStringLiteral("frmABI"));
    ResultForms::addWindow<frmAnkle_Ver2>(QStringLiteral("frmAnkle_Ver2"));
    ResultForms::addWindow<frmAnkle>(QStringLiteral("frmAnkle"));
    ResultForms::addWindow<frmAnkle_Brachial>(QStringLiteral("frmAnkle_Brachial"));
    ResultForms::addWindow<frmNonInvasiveVascular_VOKT>(QStringLiteral("frmNonInvasiveVascular_VOKT"));
}

} // namespace cardio::results::arterial
