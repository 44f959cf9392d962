#pragma once

namespace cardio::results::neuro {

// Registers the neuro-diagnostic result windows.
void registerNeuroForms();

} // namespace cardio::results::neuro
