/*
 * Registers the 2D echo windows with ResultForms, each under a string spelled like its class. The
 * compiler checks the class but not the string, so a misspelled name still builds. A new form
 * needs both its header above and its own line in the function.
 */
#include "results/echo2d/Echo2dForms.h"
#include "results/echo2d/DopplerForms.h"
#include "results/echo2d/LayoutForms.h"
#include "results/echo2d/frm2DEchoCardio.h"
#include "results/echo2d/frm2DEchoCardio_Pedia.h"
#include "results/echo2d/frm2DEchoCardiographyPedia.h"
#include "results/echo2d/frm_2DEchoCardio.h"
#include "results/echo2d/frm2DEchoCardiography.h"
#include "results/echo2d/frm2dEcho.h"
#include "results/echo2d/frm_2dEcho.h"
#include "results/echo2d/frmAdd2DEcho.h"
#include "results/echo2d/frm2DEchoPlain.h"
#include "results/echo2d/frmAdd2DEchoBroke.h"
#include "results/echo2d/frm2DEcho_KWN.h"
#include "results/echo2d/frmGenericEcho.h"
#include "results/echo2d/frmAdult2DEcho.h"
#include "results/echo2d/frmPedia2DEcho_A.h"
#include "results/echo2d/frmPedia2DEcho_B.h"
#include "results/framework/ResultDispatch.h"

namespace cardio::results::echo2d {

// Nothing here registers at static initialization, so this has to be called before a form is
// requested by one of these names.
void registerEcho2dForms()
{
    ResultForms::addWindow<frmGenericEcho>(QStringLiteral("frmGenericEcho"));
    ResultForms::addWindow<frmAdd2DEcho>(QStringLiteral("frmAdd2DEcho"));
    ResultForms::addWindow<frm2DEchoVer1>(QStringLiteral("frm2DEchoVer1"));
    ResultForms::addWindow<frm2DEchoVer2>(QStringLiteral("frm2DEchoVer2"));
    ResultForms::addWindow<frm2DEchoVer3>(QStringLiteral("frm2DEchoVer3"));
    ResultForms::addWindow<frm2DEchoVer4>(QStringLiteral("frm2DEchoVer4"));
    ResultForms::addWindow<frm2DEchoVer5>(QStringLiteral("frm2DEchoVer5"));
    ResultForms::addWindow<frm2DEchoVer6>(QStringLiteral("frm2DEchoVer6"));
    ResultForms::addWindow<frm2DEchoVer7>(QStringLiteral("frm2DEchoVer7"));
    // Layouts 8 and 9 are separate classes over the same dopplerLayout; they differ in page 1, in
    // where the normal values are kept and in whether the check list is shown.
    ResultForms::addWindow<frm2DEchoVer8>(QStringLiteral("frm2DEchoVer8"));
    ResultForms::addWindow<frm2DEchoVer9>(QStringLiteral("frm2DEchoVer9"));
    ResultForms::addWindow<frm2dEcho>(QStringLiteral("frm2dEcho"));
    ResultForms::addWindow<frm2DEchoCardiography>(QStringLiteral("frm2DEchoCardiography"));
    ResultForms::addWindow<frm2DEchoCardio>(QStringLiteral("frm2DEchoCardio"));
    // Differs from the name above only by the underscore. Both classes exist, so swapping the two
    // would compile and put the wrong window under each name.
    ResultForms::addWindow<frm_2DEchoCardio>(QStringLiteral("frm_2DEchoCardio"));
    ResultForms::addWindow<frm2DEchoCardio_Pedia>(QStringLiteral("frm2DEchoCardio_Pedia"));
    ResultForms::addWindow<frm2DEchoCardiographyPedia>(QStringLiteral("frm2DEchoCardiographyPedia"));
    // The counterpart of frm2dEcho, again told apart by the underscore; these two names are also
    // the ones written with a small d.
    ResultForms::addWindow<frm_2dEcho>(QStringLiteral("frm_2dEcho"));
    ResultForms::addWindow<frm2DEchoPlain>(QStringLiteral("frm2DEchoPlain"));
    ResultForms::addWindow<frmAdd2DEchoBroke>(QStringLiteral("frmAdd2DEchoBroke"));
    ResultForms::addWindow<frm2DEcho_KWN>(QStringLiteral("frm2DEcho_KWN"));
    ResultForms::addWindow<frmPedia2DEcho_A>(QStringLiteral("frmPedia2DEcho_A"));
    ResultForms::addWindow<frmPedia2DEcho_B>(QStringLiteral("frmPedia2DEcho_B"));
    ResultForms::addWindow<frmAdult2DEcho>(QStringLiteral("frmAdult2DEcho"));
}

} // namespace cardio::results::echo2d
