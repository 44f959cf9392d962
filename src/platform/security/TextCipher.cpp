#include "platform/security/TextCipher.h"

#include <QRegularExpression>

namespace modEncryption {

namespace {
int g_startOffset = 0;

int ansiCode(QChar c)
{
    const ushort u = c.unicode();
    return u <= 255 ? int(u) : int('?');
}

QString hexPair(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char(' '));
}

QString encipher(const QString& key, const QString& text, int offset)
{
    QString out = QString::number(offset, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    int keyPos = 0;
    for (QChar c : text) {
        int value = (ansiCode(c) + offset) % 255;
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
        value = value <= offset ? value + 255 - offset : value - offset;
        out += QChar(value);
        offset = number;
    }
    return out;
}
} // namespace

QString cryptWithOffset(const QString& mode, const QString& key, const QString& text, int offset)
{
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

int startOffset() { return g_startOffset; }
void setStartOffset(int offset) { g_startOffset = offset; }

bool isValidKey(const QString& key)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Z]{13}$"));
    return letters.match(key).hasMatch();
}

bool isValidStartOffset(int offset) { return offset >= 16 && offset <= 255; }

} // namespace modEncryption
