#pragma once

namespace cardio::results::echo {

// Registers the echo result windows with the result-form factory by their names.
void registerEchoForms();

} // namespace cardio::results::echo
