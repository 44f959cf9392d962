#pragma once
#include <QDialog>

class QLineEdit;

// Supervisor validation ("Access Code Entry"): one attempt per opening; the confirmed id and
// name are left in gblValidatedUser and gblValidatedUserName, both blank on refusal or Esc.
class frmTransaction_UserValidation : public QDialog {
    Q_OBJECT
public:
    static frmTransaction_UserValidation& instance();

    // Blanks both globals, then waits for the one attempt or Esc.
    int exec() override;

    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtAccessCode = nullptr;

private:
    frmTransaction_UserValidation();
    void validate();
};
