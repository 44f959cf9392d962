#pragma once
#include "login/frmDeletePassword.h"
#include "support/ModalDriver.h"

#include <QLineEdit>
#include <QTest>

namespace cardio::test {

// Password verification through the department password dialog: confirmed as SUP1 with
// CODE1, or closed with Esc.
inline void answerPassword(bool confirm)
{
    onNext<frmDeletePassword>([confirm](frmDeletePassword* dialog) {
        if (!confirm) {
            QTest::keyClick(dialog->txtUserID, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(dialog->txtUserID, QStringLiteral("SUP1"));
        QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
        QTest::keyClicks(dialog->txtPassword, QStringLiteral("CODE1"));
        QTest::keyClick(dialog->txtPassword, Qt::Key_Return);
    });
}

} // namespace cardio::test
