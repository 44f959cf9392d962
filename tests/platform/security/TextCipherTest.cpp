#include "platform/security/TextCipher.h"

#include <gtest/gtest.h>

using modEncryption::Crypt;
using modEncryption::cryptWithOffset;

namespace {

const QString kKey = QStringLiteral("QWERTYUIOPASD");

struct CipherCase {
    const char* plain;
    int offset;
    const char* enciphered;
};

void PrintTo(const CipherCase& c, std::ostream* os) { *os << '"' << c.plain << '"'; }

// Worked by hand from the cipher's rule: each value is (code + running offset) mod 255,
// exclusive-or the key letter, written as two right-aligned upper-case hex characters.
class CipherCases : public ::testing::TestWithParam<CipherCase> {};

TEST_P(CipherCases, EnciphersToTheSuitesFormAndBack)
{
    const CipherCase& c = GetParam();
    const QString enciphered = cryptWithOffset(QStringLiteral("E"), kKey, QString::fromUtf8(c.plain), c.offset);
    EXPECT_EQ(enciphered.toStdString(), c.enciphered);
    EXPECT_EQ(cryptWithOffset(QStringLiteral("D"), kKey, enciphered, c.offset), QString::fromUtf8(c.plain));
}

INSTANTIATE_TEST_SUITE_P(Cases, CipherCases, ::testing::Values(
    CipherCase{"", 0x4B, "4B"},
    // 'A'(65)+75=140 ^ 'Q'(81)=221=DD; 'B'(66)+221=287%255=32 ^ 'W'(87)=119=77
    CipherCase{"AB", 0x4B, "4BDD77"},
    // '9'(57)+16=73 ^ 'Q'(81)=24=18; ' '(32)+24=56 ^ 'W'(87)=111=6F
    CipherCase{"9 ", 0x10, "10186F"},
    // 'R'(82)+0x2F(47)=129 ^ 'Q'(81)=208=D0; 'H'(72)+208=280%255=25 ^ 'W'(87)=78=4E
    CipherCase{"RH", 0x2F, "2FD04E"},
    // Characters are taken by their Windows-1252 code, as the suite's other programs take them:
    // euro sign 0x80: 128+75=203 ^ 'Q'(81)=154=9A
    CipherCase{"\u20AC", 0x4B, "4B9A"},
    // curly quote 0x93: 147+16=163 ^ 81=242=F2; em dash 0x97: 151+242=393%255=138 ^ 'W'(87)=221=DD;
    // closing quote 0x94: 148+221=369%255=114 ^ 'E'(69)=55=37
    CipherCase{"\u201C\u2014\u201D", 0x10, "10F2DD37"},
    // Latin letters keep their codes: N tilde 0xD1: 209+32=241 ^ 81=160=A0; e acute 0xE9: 233+160=393%255=138
    // ^ 87=221=DD; low quote 0x82: 130+221=351%255=96 ^ 69=37=25
    CipherCase{"\u00D1\u00E9\u201A", 0x20, "20A0DD25"}));

TEST(TextCipher, ValuesBelowSixteenAreABlankAndOneDigit)
{
    // 'T'(84)+16=100 ^ 'Q'(81) = 53 = 35; then find a character whose value falls below 16:
    // running 53: code c with (c+53)%255 ^ 'W'(87) < 16  ->  c+53 = 87 -> c = 34 ('"') gives 0.
    const QString enciphered = cryptWithOffset(QStringLiteral("E"), kKey, QStringLiteral("T\""), 16);
    EXPECT_EQ(enciphered, QStringLiteral("1035 0"));
    EXPECT_EQ(cryptWithOffset(QStringLiteral("D"), kKey, enciphered, 16), QStringLiteral("T\""));
}

TEST(TextCipher, RoundTripsTextsLongerThanTheKeyAndEveryPairDependsOnWhatCameBefore)
{
    const QString text = QStringLiteral("THE QUICK BROWN FOX JUMPS OVER 13 LAZY DOGS!");
    const QString enciphered = cryptWithOffset(QStringLiteral("E"), kKey, text, 200);
    EXPECT_EQ(enciphered.size(), 2 + 2 * text.size());
    EXPECT_EQ(cryptWithOffset(QStringLiteral("D"), kKey, enciphered, 200), text);
    // Changing the first character changes every later pair.
    const QString other = cryptWithOffset(QStringLiteral("E"), kKey, QStringLiteral("X") + text.mid(1), 200);
    for (int i = 2; i < enciphered.size(); i += 2)
        EXPECT_NE(enciphered.mid(i, 2), other.mid(i, 2)) << "pair at " << i;
}

TEST(TextCipher, CodeTwoFiftyFiveAtOffsetTwoFiftyFiveDeciphersToZero)
{
    const QString enciphered = cryptWithOffset(QStringLiteral("E"), kKey, QString(QChar(255)), 255);
    EXPECT_EQ(cryptWithOffset(QStringLiteral("D"), kKey, enciphered, 255), QString(QChar(0)));
}

TEST(TextCipher, OnlyUpperCaseModesAnswer)
{
    modEncryption::setStartOffset(0x4B);
    EXPECT_EQ(Crypt(QStringLiteral("E"), kKey, QStringLiteral("AB")), QStringLiteral("4BDD77"));
    EXPECT_TRUE(Crypt(QStringLiteral("e"), kKey, QStringLiteral("AB")).isEmpty());
    EXPECT_TRUE(Crypt(QStringLiteral("d"), kKey, QStringLiteral("4BDD77")).isEmpty());
    EXPECT_TRUE(Crypt(QStringLiteral("X"), kKey, QStringLiteral("AB")).isEmpty());
    EXPECT_EQ(Crypt(QStringLiteral("D"), kKey, QStringLiteral("4B")), QString());
}

TEST(TextCipher, KeyAndOffsetSettingsAreChecked)
{
    EXPECT_TRUE(modEncryption::isValidKey(kKey));
    EXPECT_FALSE(modEncryption::isValidKey(QStringLiteral("QWERTYUIOPAS")));
    EXPECT_FALSE(modEncryption::isValidKey(QStringLiteral("qwertyuiopasd")));
    EXPECT_TRUE(modEncryption::isValidStartOffset(16));
    EXPECT_TRUE(modEncryption::isValidStartOffset(255));
    EXPECT_FALSE(modEncryption::isValidStartOffset(15));
}

// The exact form gives back any text; what the code page holds keeps the suite's own form.
TEST(TextCipher, ExactFormGivesBackTextTheCodePageCannotHold)
{
    const struct {
        const char* text;
        bool fits;
    } cases[] = {
        {"SECRET", true}, {"caf\xc3\xa9 \xe2\x82\xac\xc5\xa0?", true}, {"\xd0\x9f\xd0\x90\xd0\xa0\xd0\x9e\xd0\x9b\xd0\xac", false},
        {"\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c\xe2\x82\xac", false}, {"\xce\xa9", false}, {"", true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(modEncryption::fitsCodePage(text), c.fits);
        const QString stored = modEncryption::encipherExact(kKey, text);
        EXPECT_EQ(modEncryption::decipherExact(kKey, stored), text);
        if (c.fits)
            EXPECT_EQ(stored, Crypt(QStringLiteral("E"), kKey, text));
    }
    EXPECT_NE(modEncryption::encipherExact(kKey, QString::fromUtf8("\xd0\x96\xd0\x96")), modEncryption::encipherExact(kKey, QStringLiteral("??")));
}

} // namespace
