#pragma once
#include "platform/database/SaveOnce.h"
#include "records/RequestStatus.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Revokes one requested exam or reader's fee: the request is marked cancelled, the ward's
// rows of the exam revoked and the charge reversed on the bill, all or nothing.
class frmCancel : public QDialog {
    Q_OBJECT
public:
    explicit frmCancel(QWidget* parent = nullptr);

    void setPatHospNum(const QString& value) { m_hospNum = value; }
    void setPatIdNum(const QString& value) { m_idNum = value; }
    void setPatRequestNum(const QString& value) { m_requestNum = value; }
    void setPatItemID(const QString& value) { m_itemId = value; }
    void setPatRefnum(const QString& value) { m_refNum = value; }

    // Fills the patient and the request line from the properties.
    void Form_Load();
    void cmdRevoke_Click();
    void cmCancel_Click();

    QLineEdit *txtLname, *txtFname, *txtMname;
    QLineEdit *txtHospNum, *txtIdNum, *txtAdmDate, *txtRoom, *txtRequestNum, *txtTransDate;
    QLineEdit *txtCslip, *txtDesc, *txtPrice, *txtQuantity;
    QLineEdit* txtRevenueID;
    QPushButton *cmdRevoke, *cmCancel;

private:
    void loadPatient();
    void loadRequestLine();
    // Inside the revoke's transaction, with the request's turn taken: raises unless the server
    // holds the charge as read, for the patient shown.
    void requireChargeAsRead(cardio::db::Connection& c) const;
    // The writes of a revoke; when the account is closed nothing is written and the refusal
    // is returned, to be shown once the transaction is over.
    QString revoke();
    void markNurseRows(const QString& patientType);
    void postReversingBill(const QString& patientType, const QString& revenue, const QString& billKind);

    QString m_hospNum, m_idNum, m_requestNum, m_itemId, m_refNum;
    QString m_item, m_nurseRequestNum, m_revenue, m_billKind;
    QString m_amountAsRead;   // exact, as the charge was read
    double m_amount = 0;

    // What a revoke found and did: the request's status at its turn, the refusal it met.
    struct Revocation {
        std::optional<cardio::records::RequestStatus> status;
        QString refusal;
    };
    cardio::db::SaveOnce<Revocation> m_saveOnce;
};
