/*
 * Pulls the family headers together so that a test binary fills the result form registry with one
 * call. The function runs fourteen register calls one after another and returns nothing; the forms
 * themselves come from the family headers. The numbered family has two calls, one for its grid
 * echo forms and one for its numbered forms. A new family needs both its include and its call
 * here.
 */
#pragma once
#include "results/arterial/ArterialForms.h"
#include "results/carotid/CarotidForms.h"
#include "results/ecg/EcgForms.h"
#include "results/echo/EchoForms.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/legs/LegsForms.h"
#include "results/monitoring/MonitoringForms.h"
#include "results/multiecho/MultiEchoForms.h"
#include "results/neuro/NeuroForms.h"
#include "results/numbered/GridEchoForms.h"
#include "results/numbered/NumberedForms.h"
#include "results/renal/RenalForms.h"
#include "results/stress/StressForms.h"
#include "results/venous/VenousForms.h"

namespace cardio::test {

// Every family's result forms join the registry (the framework's own join wherever it links).
inline void registerAllResultForms()
{
    results::arterial::registerArterialForms();
    results::carotid::registerCarotidForms();
    results::ecg::registerEcgForms();
    results::echo::registerEchoForms();
    results::echo2d::registerEcho2dForms();
    results::legs::registerLegsForms();
    results::monitoring::registerMonitoringForms();
    results::multiecho::registerMultiEchoForms();
    results::neuro::registerNeuroForms();
    results::numbered::registerGridEchoForms();
    results::numbered::registerNumberedForms();
    results::renal::registerRenalForms();
    results::stress::registerStressForms();
    results::venous::registerVenousForms();
}

} // namespace cardio::test
