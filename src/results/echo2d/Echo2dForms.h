#pragma once

namespace cardio::results::echo2d {

// Registers the flex-grid 2-D echo windows by name.
void registerEcho2dForms();

} // namespace cardio::results::echo2d
