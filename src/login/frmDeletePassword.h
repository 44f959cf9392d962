#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// Password verification of an employee of the department. One shared instance; after it
// closes, OKProceed tells whether a valid id and password were given, VerifyID and
// VerifyName who gave them.
class frmDeletePassword : public QDialog {
    Q_OBJECT
public:
    static frmDeletePassword& instance();

    bool OKProceed() const { return m_okProceed; }
    void setOKProceed(bool value) { m_okProceed = value; }
    QString VerifyID() const { return m_verifyId; }
    void setVerifyID(const QString& value) { m_verifyId = value; }
    // Kept from the last valid entry: an opening does not reset it.
    QString VerifyName() const { return m_verifyName; }
    void setVerifyName(const QString& value) { m_verifyName = value; }

    // True when the department's password table accepts the pair; sets VerifyName then.
    bool GetPassword(const QString& strEmployeeID, const QString& strPassword);

    // Resets OKProceed and VerifyID, then waits for a valid entry, Esc or the close box.
    int exec() override;

    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdEnter = nullptr;

private:
    frmDeletePassword();
    void enter();

    bool m_okProceed = false;
    QString m_verifyId;
    QString m_verifyName;
};
