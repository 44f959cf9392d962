#pragma once

namespace cardio::results::arterial {

// Registers the arterial duplex and non-invasive vascular result windows.
void registerArterialForms();

} // namespace cardio::results::arterial
