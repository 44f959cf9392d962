#pragma once
#include <QString>

namespace cardio::security {

// The cipher key in use, loaded from the settings at start-up (empty until then).
QString cipherKey();
void setCipher(const QString& key, int startOffset);

// A fresh key and offset for a new installation that shares its passwords with no other program.
QString generateCipherKey();
int generateStartOffset();

} // namespace cardio::security
