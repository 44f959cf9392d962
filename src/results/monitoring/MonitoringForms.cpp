/*
 * Ties ten monitoring window classes to the text keys they are registered under, all in one
 * function that other code calls once it wants these windows available by key.
 */
#include "results/monitoring/MonitoringForms.h"
#include "results/framework/ResultDispatch.h"
#include "results/monitoring/SiteHolterForms.h"
#include "results/monitoring/frm24HourBP.h"
#include "results/monitoring/frm24HourHolter.h"
#include "results/monitoring/frmABP.h"
#include "results/monitoring/frmABPM.h"
#include "results/monitoring/frmCardiac.h"
#include "results/monitoring/frmDobuStress.h"
#include "results/monitoring/frmDobutamine.h"
#include "results/monitoring/frmHolter.h"

namespace cardio::results::monitoring {

// Each key is plain text that repeats the class name, and the compiler checks only the class.
// Renaming a class therefore leaves its key as it was, and a mistyped key still builds.
void registerMonitoringForms()
{
    ResultForms::addWindow<frmHolter>(QStringLiteral("frmHolter"));
    ResultForms::addWindow<frm24HourHolter>(QStringLiteral("frm24HourHolter"));
    ResultForms::addWindow<frm24HourBP>(QStringLiteral("frm24HourBP"));
    ResultForms::addWindow<frmABPM>(QStringLiteral("frmABPM"));
    // This class and the next share one header.
    ResultForms::addWindow<frm24Holter_QRN>(QStringLiteral("frm24Holter_QRN"));
    ResultForms::addWindow<frm_24HourABPM_QRN>(QStringLiteral("frm_24HourABPM_QRN"));
    ResultForms::addWindow<frmCardiac>(QStringLiteral("frmCardiac"));
    ResultForms::addWindow<frmABP>(QStringLiteral("frmABP"));
    ResultForms::addWindow<frmDobutamine>(QStringLiteral("frmDobutamine"));
    ResultForms::addWindow<frmDobuStress>(QStringLiteral("frmDobuStress"));
}

} // namespace cardio::results::monitoring
