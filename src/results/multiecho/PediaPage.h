#pragma once
#include "results/framework/Binding.h"

namespace cardio::results::multiecho {

// The pediatric echo's measurement page: dimensions, LV function and the colour-flow
// Doppler grid, 125 values.
const PageDeclaration& pediaPage();

} // namespace cardio::results::multiecho
