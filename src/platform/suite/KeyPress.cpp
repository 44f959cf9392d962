/*
 * Capitalises a key code in place, by Qt's Unicode case tables.
 */
#include "platform/suite/KeyPress.h"

#include <QChar>

int KeyPress::AllUppers(int& keyCode)
{
    // Larger codes, such as Qt's special keys, would be cut to an unrelated character by the
    // conversion to char16_t.
    if (keyCode > 0 && keyCode <= 0xFFFF) {
        const QChar typed{char16_t(keyCode)};
        if (typed.isLower()) {
            const QChar capital = typed.toUpper();
            if (capital != typed)
                keyCode = capital.unicode();
        }
    }
    return keyCode;
}
