#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Reprints a patient's charge slip, or the nurse request form of a charge line (marking the
// nurse request printed).
class frmRePrinting : public QDialog {
    Q_OBJECT
public:
    static frmRePrinting& instance();
    explicit frmRePrinting(QWidget* parent = nullptr);

    void Form_Load();
    // Finds the patient of the search text and lists the patient's charge slips.
    void Load_ChargeSlips(QString searchText);
    void cmdRePrint_Click();
    void cmdPrintRequest_Click();
    // The nurse request number of a charge line; empty when it came from no nurse request.
    QString GetRequestNum(const QString& strRefNum, const QString& strItemID);

    QComboBox* cboPatientType;
    QLineEdit* txtRequestEntry;   // txtRequestEntry(0)
    QPushButton* cmdBrowse;
    QLabel *lblHospNum, *lblFullName, *lblAccountName, *lblRoom;   // lblRequestEntry(0), (5), (6), (4)
    QLabel* lblDoctor;
    QTableWidget* grdInput;
    QPushButton *cmdRePrint, *cmdPrintRequest, *cmdCancel;

private:
    void searchByEnter();
    void loadList(const QString& number);
    QString selectedCell(int column) const;

    QString m_slipCompany;   // the patient's account and company as the slips' request window showed them
};
