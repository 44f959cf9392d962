/*
 * Turns text into pairs of hex digits and back with a chained cipher: each character's code is
 * shifted by the number written before it, then XORed with the next key letter. The first shift is
 * the starting offset, which leads the output, so deciphering needs only the key. Crypt takes that
 * offset from state shared by the whole process. The exact pair of functions adds a UTF-8 route
 * for text outside the code page and tells the two forms apart by the marker.
 */
#include "platform/security/TextCipher.h"

#include <QRegularExpression>

namespace modEncryption {

namespace {
int g_startOffset = 0;

// The characters of codes 0x80 to 0x9F in the Windows-1252 code page, the code page of the
// suite's other programs; the five codes it leaves unassigned stand for themselves.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character's Windows-1252 code; "?" for a character the code page lacks.
int ansiCode(QChar c)
{
    const char16_t u = c.unicode();
    // The table goes first because its characters mostly lie above 255: the euro sign, 0x20AC, is
    // found at index 0 and gives 0x80.
    for (int i = 0; i < 32; ++i)
        if (kWindows1252High[i] == u)
            return 0x80 + i;
    return u <= 255 && (u < 0x80 || u > 0x9F) ? int(u) : int('?');
}

QChar fromAnsiCode(int code)
{
    return code >= 0x80 && code <= 0x9F ? QChar(kWindows1252High[code - 0x80]) : QChar(code);
}

QString hexPair(int value)
{
    // A value below 16 is padded with a blank, not a zero: 10 gives " A". Decipher steps two
    // characters at a time and strips that blank.
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char(' '));
}

QString encipher(const QString& key, const QString& text, int offset)
{
    QString out = QString::number(offset, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    int keyPos = 0;
    for (QChar c : text) {
        // With offset 16 and key letter "B" (66), "A" (65) gives 81, and 81 XOR 66 is 19, written
        // "13". That 19 is then the shift for the next character.
        int value = (ansiCode(c) + offset) % 255;
        // Counts from 1 and returns to 1 after the last letter: with 13 letters, the 14th
        // character uses the first one again.
        keyPos = keyPos >= key.size() ? 1 : keyPos + 1;
        value ^= ansiCode(key.at(keyPos - 1));
        out += hexPair(value);
        offset = value;
    }
    return out;
}

QString decipher(const QString& key, const QString& text)
{
    if (text.size() < 2)
        return {};
    int offset = text.left(2).trimmed().toInt(nullptr, 16);
    QString out;
    int keyPos = 0;
    for (qsizetype i = 2; i < text.size(); i += 2) {
        QString piece = text.mid(i, 2);
        piece.remove(QLatin1Char(' '));
        const int number = piece.toInt(nullptr, 16);
        keyPos = keyPos >= key.size() ? 1 : keyPos + 1;
        int value = ansiCode(key.at(keyPos - 1)) ^ number;
        // Undoes the remainder by 255: code 200 shifted by 100 was stored as 45, and 45 + 255 -
        // 100 is 200 again.
        value = value <= offset ? value + 255 - offset : value - offset;
        out += fromAnsiCode(value);
        offset = number;
    }
    return out;
}
} // namespace

QString cryptWithOffset(const QString& mode, const QString& key, const QString& text, int offset)
{
    // Both directions read a key letter for each character, which an empty key does not have.
    if (key.isEmpty())
        return {};
    if (mode == QLatin1String("E"))
        return encipher(key, text, offset);
    if (mode == QLatin1String("D"))
        return decipher(key, text);
    return {};
}

QString Crypt(const QString& mode, const QString& key, const QString& text)
{
    return cryptWithOffset(mode, key, text, g_startOffset);
}

bool fitsCodePage(const QString& text)
{
    // ansiCode returns "?" for a missing character and for a real question mark alike, hence the
    // second test.
    for (QChar c : text)
        if (ansiCode(c) == '?' && c != QLatin1Char('?'))
            return false;
    return true;
}

// Enciphered text begins with the hex digits of its offset, so it cannot be taken for marked text.
const QString kUtf8Marker = QStringLiteral("utf8:");

QString encipherExact(const QString& key, const QString& text)
{
    if (fitsCodePage(text))
        return Crypt(QStringLiteral("E"), key, text);
    // Each byte travels as the character of that code, which ansiCode turns back into the same
    // byte. The cast to unsigned matters: where char is signed, bytes from 0x80 up would be
    // negative and miss the table.
    QString bytes;
    for (const char byte : text.toUtf8())
        bytes += fromAnsiCode(static_cast<unsigned char>(byte));
    return kUtf8Marker + Crypt(QStringLiteral("E"), key, bytes);
}

QString decipherExact(const QString& key, const QString& stored)
{
    if (!stored.startsWith(kUtf8Marker))
        return Crypt(QStringLiteral("D"), key, stored);
    QByteArray bytes;
    for (QChar c : Crypt(QStringLiteral("D"), key, stored.mid(kUtf8Marker.size())))
        bytes += char(ansiCode(c));
    return QString::fromUtf8(bytes);
}

int startOffset() { return g_startOffset; }
void setStartOffset(int offset) { g_startOffset = offset; }

bool isValidKey(const QString& key)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Z]{13}$"));
    return letters.match(key).hasMatch();
}

bool isValidStartOffset(int offset) { return offset >= 16 && offset <= 255; }

} // namespace modEncryption
