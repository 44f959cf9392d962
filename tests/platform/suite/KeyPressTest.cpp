/*
 * Checks that AllUppers capitalises small letters and leaves other codes alone, in its return
 * value and in its argument.
 */
#include "platform/suite/KeyPress.h"

#include <gtest/gtest.h>

TEST(KeyPressTest, AllUppersCapitalisesLettersOnly)
{
    const std::vector<std::pair<int, int>> cases = {
        {'a', 'A'}, {'m', 'M'}, {'z', 'Z'}, {'A', 'A'}, {'Z', 'Z'}, {'0', '0'}, {'9', '9'},
        {13, 13}, {8, 8}, {27, 27}, {' ', ' '}, {'`', '`'}, {'{', '{'}, {'\'', '\''}, {'-', '-'},
        {0xF1, 0xD1} /* n with tilde */, {0xDF, 0xDF} /* sharp s has no single capital */, {0, 0}, {-5, -5}, {0x10000, 0x10000},
    };
    KeyPress keyPress;
    for (auto [typed, expected] : cases) {
        // AllUppers changes its argument, so each case hands it a fresh variable.
        int keyCode = typed;
        EXPECT_EQ(keyPress.AllUppers(keyCode), expected) << typed;
        EXPECT_EQ(keyCode, expected) << typed;
    }
}
