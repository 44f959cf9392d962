#pragma once

namespace cardio::results::monitoring {
// Registers the monitoring result windows with the result-form registry.
void registerMonitoringForms();
}
