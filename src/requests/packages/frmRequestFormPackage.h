#pragma once
#include <QDialog>

class QPushButton;
class QTableWidget;

// The department's pending prepaid (industrial and package) requests: the request form of
// the one picked is printed and marked printed.
class frmRequestFormPackage : public QDialog {
    Q_OBJECT
public:
    explicit frmRequestFormPackage(QWidget* parent = nullptr);

    void Form_Load();
    void cmdPrint_Click();

    QString GetRequestingDoctor(const QString& strReference, const QString& strType);
    QString GetPackageName(const QString& strRefNum);
    QString GetAccountName(const QString& idNum);
    QString GetPatientAddress(const QString& strHospNum);

    QTableWidget* grdRequest;
    QPushButton *cmdPrint, *cmdclose;

private:
    QString GetEmployeeName(const QString& employeeCode);
    QString field(int number) const;   // field 1, 2, ... of the current row
};
