#pragma once

namespace cardio::results::multiecho {

// Registers the two-page adult and pediatric echo forms with the result-form registry.
void registerMultiEchoForms();

} // namespace cardio::results::multiecho
