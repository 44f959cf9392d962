#pragma once

namespace cardio::results::stress {

// Registers the treadmill and stress test result windows by name.
void registerStressForms();

} // namespace cardio::results::stress
