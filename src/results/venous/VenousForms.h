#pragma once

namespace cardio::results::venous {

// Registers the venous result windows and the venous label settings by name.
void registerVenousForms();

} // namespace cardio::results::venous
