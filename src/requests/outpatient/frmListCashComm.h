#pragma once
#include "patients/RequestEntryWindows.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "List of Cash Patients": the cash receipts paid by walk-ins and not yet charged, found by
// the payer's name. The chosen receipt's number and amount go to patient lookup, switched to
// walk-ins and searching for the payer, so that the request is charged against it.
class frmListCashComm : public QDialog, public cardio::patients::CashLinkPicker {
    Q_OBJECT
public:
    static frmListCashComm& instance();
    explicit frmListCashComm(QWidget* parent = nullptr);

    // Opens the picker with the receipts of every payer.
    void showModeless() override;
    void Search();
    void Choose();

    QLineEdit* txtTextSearch;
    QPushButton *cmdSearch, *cmdChoose, *cmdCancel;
    QTableWidget* mfgrdPatient;
    QLabel* Label1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);
    void showEvent(QShowEvent* event) override;
};

namespace cardio::requests {
// Plugs the cash-link picker into patient lookup's routing.
void plugInCashLinkPicker();
} // namespace cardio::requests
