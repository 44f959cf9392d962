#pragma once

namespace cardio::results::legs {
// Registers the lower-limb arterial and combined result windows with the result-form registry.
void registerLegsForms();
}
