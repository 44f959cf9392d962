/*
 * Blanks the validated-user globals and the password window's results, which that window otherwise
 * keeps readable after it closes.
 */
#include "login/Validations.h"
#include "login/frmDeletePassword.h"
#include "shared/Globals.h"

namespace cardio::login {

void forgetValidations()
{
    gblValidatedUser.clear();
    gblValidatedUserName.clear();
    frmDeletePassword& password = frmDeletePassword::instance();
    password.setOKProceed(false);
    password.setVerifyID(QString());
    password.setVerifyName(QString());
}

} // namespace cardio::login
