#pragma once
#include <QString>

namespace cardio::security {

// A salted slow hash of a password, as this program stores passwords it writes.
QString hashPassword(const QString& password);

// True when the typed text matches a stored value: either a hash written by this program,
// or the suite's enciphered form (existing users of a hospital's password table).
bool verifyStoredPassword(const QString& stored, const QString& typed);

bool isPasswordHash(const QString& stored);

} // namespace cardio::security
