#pragma once

namespace cardio::app {

// Releases the shared objects that start-up created.
void releaseSharedObjects();

// Ends the program at once: windows still open close without their own closing steps.
void endProgram();

} // namespace cardio::app
