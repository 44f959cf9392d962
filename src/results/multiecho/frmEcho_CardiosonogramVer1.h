#pragma once
#include "results/framework/Binding.h"

#include <QStringList>

namespace cardio::results::multiecho {

// The first cardiosonogram's 50 values in its procedure's order: Measure1-30, then the four
// of each valve row (Aortic, Mitral, Tricuspid, Pulmonic, Pressure).
QStringList firstCardiosonogramFields();

// Its measurement page (cmdNext): the dimension and function tables and the colour-flow
// Doppler grid.
const PageDeclaration& firstCardiosonogramPage();

} // namespace cardio::results::multiecho
