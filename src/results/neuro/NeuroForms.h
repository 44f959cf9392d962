#pragma once

namespace cardio::results::neuro {

// Registers the neuro-diagnostic and hemodynamic result windows.
void registerNeuroForms();

} // namespace cardio::results::neuro
