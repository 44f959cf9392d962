#pragma once
#include "results/framework/Binding.h"

#include <QStringList>

namespace cardio::results::multiecho {

// The site echo's 97 page values in its procedure's order: Measure1-24, Value1-24, Doppler1-49.
QStringList siteEchoFields();

// The site echo's measurement and Doppler page (cmdNext), frmEcho_Cardio_NLWV.
const PageDeclaration& siteEchoPage();

} // namespace cardio::results::multiecho
