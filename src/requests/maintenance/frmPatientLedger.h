#pragma once
#include <QDialog>
#include <QVariantList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Prints the account ledger of an in-patient found by admission number or of an out-patient
// found by the out-patient search. It only reads.
class frmPatientLedger : public QDialog {
    Q_OBJECT
public:
    static frmPatientLedger& instance();
    explicit frmPatientLedger(QWidget* parent = nullptr);

    void Form_Load();
    // The admission's discharge date as text; empty when there is none.
    QString GetDcrDate(const QString& admissionNum);

    QComboBox* cboPatientType;
    QLineEdit* txtRequestEntry;
    QLabel *lblHospNum, *lblStation, *lblName, *lblRoom, *lblDoctor;   // lblRequestEntry(0) to (4)
    QPushButton* cmdClose;

private:
    void search();
    void printInpatient();
    void printOutpatient();
    void print(const QVariantList& values);
};
