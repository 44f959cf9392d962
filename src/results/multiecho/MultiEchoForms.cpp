/*
 * Registers five window classes with ResultForms, each under a string equal to its class name. The
 * compiler checks the class but not the string, so renaming a class leaves it registered under the
 * old name until the string is changed too.
 */
#include "results/multiecho/MultiEchoForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/multiecho/frmEchoCardio.h"
#include "results/multiecho/frmEchoCardio_NLWV.h"
#include "results/multiecho/frmEchoCardiosonogram.h"
#include "results/multiecho/frmEchoCardioVer1.h"
#include "results/multiecho/frmEchoPedia.h"

namespace cardio::results::multiecho {

void registerMultiEchoForms()
{
    ResultForms::addWindow<frmEchoCardiosonogram>(QStringLiteral("frmEchoCardiosonogram"));
    ResultForms::addWindow<frmEchoPedia>(QStringLiteral("frmEchoPedia"));
    ResultForms::addWindow<frmEchoCardioVer1>(QStringLiteral("frmEchoCardioVer1"));
    ResultForms::addWindow<frmEchoCardio>(QStringLiteral("frmEchoCardio"));
    ResultForms::addWindow<frmEchoCardio_NLWV>(QStringLiteral("frmEchoCardio_NLWV"));
}

} // namespace cardio::results::multiecho
