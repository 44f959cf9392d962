#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The billed-patient search that leads to receivable entry: finds the billed admissions and
// out-patient registrations and opens receivable entry for the chosen one, unless its
// account takes no more charges.
class frmReceivableSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmReceivableSearch(QWidget* parent = nullptr);

    void Search();
    void Select();

    QLabel* lblLabel;
    QComboBox* cmbSearch;
    QLineEdit* txtSearch;
    QTableWidget* grdTable;
    QPushButton *cmdSelect, *cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);
    void showEvent(QShowEvent* event) override;

private:
    void applyLayout();
    // Whether the account still takes late charges; a missing or null flag does.
    bool takesLateCharges(const QString& number);
};
