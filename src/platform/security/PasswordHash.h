#pragma once
#include <QString>

#include <cstddef>
#include <optional>

namespace cardio::security {

// The one rule for a password this program sets, wherever it is set: at least 8 characters,
// not all of them blanks. Why a password breaks it, or nothing.
std::optional<QString> passwordRefusal(const QString& password);

// A salted slow hash of a password, as this program stores passwords it writes.
QString hashPassword(const QString& password);

// True when the typed text matches a stored value: either a hash written by this program,
// or the suite's enciphered form (existing users of a hospital's password table).
bool verifyStoredPassword(const QString& stored, const QString& typed);

bool isPasswordHash(const QString& stored);

// The work and memory of the hashes this program writes; a stored hash names its own cost, so
// a change affects new hashes only. Tests lower it to the least: their fixtures log a user in
// at every set-up, and the program's cost would then be most of the suite's time.
struct PasswordHashCost {
    unsigned long long operations;
    std::size_t memory;
};
void setPasswordHashCost(PasswordHashCost cost);
PasswordHashCost leastPasswordHashCost();

} // namespace cardio::security
