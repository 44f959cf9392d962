#pragma once

namespace cardio::results::carotid {

// Registers the carotid and transcranial result windows and the carotid label settings.
void registerCarotidForms();

} // namespace cardio::results::carotid
