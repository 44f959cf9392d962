#pragma once

namespace cardio::results::renal {

// Registers the renal duplex, renal artery Doppler and abdominal aorta result windows and the
// renal label settings.
void registerRenalForms();

} // namespace cardio::results::renal
