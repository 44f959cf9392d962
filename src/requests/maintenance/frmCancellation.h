#pragma once
#include "platform/database/SaveOnce.h"
#include "requests/maintenance/SlipCancellation.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;


// Request cancellation: the lines of one charge slip are tagged and cancelled with a reason,
// after the account's state allows it; the window also prints the slip's cost center slip.
class frmCancellation : public QDialog {
    Q_OBJECT
public:
    static frmCancellation& instance();
    explicit frmCancellation(QWidget* parent = nullptr);

    // Grid columns the window relies on.
    enum Column { ColTag = 0, ColItem = 2, ColDescription = 3, ColAmount = 4, ColStatus = 5, ColRequestNum = 6,
                  ColStatusCode = 7, ColQuantity = 8, ColRevenue = 9, ColTagged = 10, ColCancelQty = 11, ColumnCount = 12 };

    // A slip the server does not hold is told ("Chargeslip Number does not exists!"), or, after
    // a cancellation that told it, the window is cleared.
    enum class SlipMissing { Told, Cleared };
    void Load_ChargeSlipRequests(SlipMissing missing = SlipMissing::Told);
    void Clear_PatientInfo();
    void toggleTag(int row);
    bool HasTaggedRequests() const;
    void cmdCancel_Click();
    void Print_CostCenterSlip();
    // Esc, the close button and the window's own close: asks first while lines are tagged.
    void reject() override;

    QLineEdit* txtCSNum;
    QLineEdit *txtPatientName, *txtHospNum, *txtAdmNum, *txtAge, *txtSex, *txtRequestDate, *txtDoctor, *txtRoom, *txtORNum,
        *txtAccountNum, *txtCStatus;
    QLabel* lblPatientType;   // lblLabel(8)
    QGroupBox* fraRequests;
    QTableWidget* grdRequests;
    QLineEdit* txtEntry;
    QCheckBox* chkSelectAll;
    QLineEdit* txtReason;
    QPushButton *cmdCancel, *cmdPrint, *cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);
    // Each opening starts from an empty window with the cancel command enabled.
    void showEvent(QShowEvent* event) override;

private:
    void searchSlip();
    void selectAll(bool tag);
    void setTagged(int row, bool tagged);
    bool isTagged(int row) const;
    bool isCancellableRow(int row) const;
    void afterTagging();
    bool supervisorValidated() const;
    bool accountAllowsCancel(bool& billedPermission);
    void Validate_Cancellation(bool billedPermission);
    // What became of the tagged lines' revoke: nothing written (refused or failed, told), the
    // lines kept tagged for the next Cancel (an earlier revoke's outcome not known yet, the
    // clerk declined, or the charge now another patient's), or stored.
    enum class Revoke { NotWritten, KeptTagged, Stored };
    Revoke Cancel_TaggedRequests(const std::vector<int>& rows, bool billedPermission);
    void tellOutcome(const cardio::requests::CancelOutcome& outcome, bool writtenNow);
    void showCancelQuantityEntry(int row);
    bool checkCancelQuantity();
    bool cancelQuantityTooLarge(int row) const;
    void askMissingCancelQuantity();
    bool confirmClose();

    using SaveOnce = cardio::db::SaveOnce<cardio::requests::CancelOutcome>;
    SaveOnce m_saveOnce;   // the revoking of the tagged lines
};
