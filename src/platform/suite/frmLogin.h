#pragma once
#include <QDialog>

class QLineEdit;
class QLabel;
class QPushButton;
class clsCurrentUser;

// The suite's log-in dialog: an employee id and a password of the department.
// It stays open until a user is accepted or the dialog is cancelled.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(clsCurrentUser& user, QWidget* parent = nullptr);

    QLineEdit* txtUserID;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void tryLogIn();

    clsCurrentUser& m_user;
};
