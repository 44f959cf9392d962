#pragma once
#include "results/framework/Sheet.h"

namespace cardio::results::multiecho {

// A sheet in the echo pages' look: light boxes in bold on a blue page.
Sheet echoSheet(const QString& name, bool titleBar);

} // namespace cardio::results::multiecho
