/*
 * Hashes new passwords with libsodium and checks typed ones against either stored form.
 * verifyStoredPassword chooses by prefix: a value starting "$argon2" goes to libsodium, any other
 * is compared with the typed text enciphered under the current key. hashPassword does not ask
 * passwordRefusal, so the rule holds only where the caller asks it first.
 */
#include "platform/security/PasswordHash.h"
#include "platform/security/TextCipher.h"
#include "platform/security/CipherSettings.h"

#include <sodium.h>
#include <stdexcept>

namespace cardio::security {

namespace {

PasswordHashCost cost{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};

} // namespace

void setPasswordHashCost(PasswordHashCost newCost) { cost = newCost; }

PasswordHashCost leastPasswordHashCost() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

static void ensureSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The password library cannot start.");
}

std::optional<QString> passwordRefusal(const QString& password)
{
    constexpr qsizetype kLeastLength = 8;
    if (password.size() < kLeastLength)
        return QStringLiteral("The password must have at least %1 characters.").arg(kLeastLength);
    // Eight blanks pass the length test above, so they are caught here.
    if (password.trimmed().isEmpty())
        return QStringLiteral("The password must not be only blanks.");
    return std::nullopt;
}

QString hashPassword(const QString& password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()),
                          cost.operations, cost.memory) != 0)
        throw std::runtime_error("Out of memory while hashing a password.");
    // libsodium ends the string with a zero byte and puts salt and cost into it, so verifying
    // needs nothing else stored.
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

bool verifyStoredPassword(const QString& stored, const QString& typed)
{
    const QString value = stored.trimmed();
    // An empty stored value matches nothing, not even an empty typed password.
    if (value.isEmpty())
        return false;
    if (isPasswordHash(value)) {
        ensureSodium();
        const QByteArray hash = value.toLatin1();
        const QByteArray utf8 = typed.toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
    }
    // The suite's form holds only what the code page holds: it cannot vouch for any other text.
    const QString key = cipherKey();
    // Equal text, key and offset give equal output, so the enciphered forms can be compared. The
    // offset must therefore be the one the stored value was made with, though deciphering would
    // not need that.
    return !key.isEmpty() && modEncryption::fitsCodePage(typed) && value == modEncryption::Crypt(QStringLiteral("E"), key, typed).trimmed();
}

} // namespace cardio::security
