#pragma once

namespace cardio::results::ecg {

// Registers the ECG result windows with the result-form factory by their names.
void registerEcgForms();

} // namespace cardio::results::ecg
