/*
 * Keeps the cipher key in memory and hands the starting offset to modEncryption; the two
 * generators only return fresh values, which take effect once passed to setCipher.
 */
#include "platform/security/CipherSettings.h"
#include "platform/security/TextCipher.h"

#include <sodium.h>

namespace cardio::security {

namespace {
QString g_key;
}

QString cipherKey() { return g_key; }

void setCipher(const QString& key, int startOffset)
{
    g_key = key;
    modEncryption::setStartOffset(startOffset);
}

QString generateCipherKey()
{
    if (sodium_init() < 0)
        return {};
    QString key;
    for (int i = 0; i < 13; ++i)
        key += QChar(u'A' + int(randombytes_uniform(26)));
    return key;
}

int generateStartOffset()
{
    if (sodium_init() < 0)
        return 16;
    // The draw is 0 to 239, so the offset lies from 16 to 255.
    return 16 + int(randombytes_uniform(240));
}

} // namespace cardio::security
