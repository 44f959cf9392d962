#pragma once
#include "platform/database/SaveOnce.h"
#include "records/RowPatient.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace cardio::results {

// Cancels a saved result so that its request is pending again: the user retrieves a request
// number, types a reason and cancels.
class frmCancelResult : public QDialog {
    Q_OBJECT
public:
    explicit frmCancelResult(QWidget* parent = nullptr);

    // Shows the details of the request's saved result; a number without one changes nothing.
    void LoadRequest(const QString& requestNum);
    void cmdRetrive_Click();
    void cmdChoose_Click();

    QLineEdit* txtRequestNum;
    QLineEdit* txtPatientName;
    QLineEdit* txtAgeSex;
    QLineEdit* txtProcedure;
    QLineEdit* txtVerifyDate;
    QLineEdit* txtReason;
    QPushButton* cmdRetrive;
    QPushButton* cmdChoose;

private:
    QString m_requestNum;   // the number of the last Retrieve: the one cancelled
    records::RowPatient m_patient;   // whose it was at that Retrieve, as the window shows
    QString m_patientName;
    db::SaveOnce<bool> m_saveOnce;   // the cancellation; the window is made for each opening
};

} // namespace cardio::results
