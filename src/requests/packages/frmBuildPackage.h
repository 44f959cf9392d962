#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

// Keeps which department exams a package exam stands for, as the package exam chooser
// lists them.
class frmBuildPackage : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildPackage(QWidget* parent = nullptr);

    void LoadPackageList(const QString& strPackageID);
    // Adds ("0") or removes ("1") one member; a database error is shown.
    void AddRemove_Package(const QString& strPackageID, const QString& strExamID, const QString& strType);
    void cmdAdd_Click();
    void cmdDelete_Click();

    QLineEdit *txtCode, *txtDescription, *txtCode1, *txtDesc2;
    QTableWidget* grdList;
    QPushButton *cmdAdd, *cmdDelete, *cmdOk;

private:
    void Search_Package(const QString& code);
    void Search_Exam(const QString& code);
    void setHeadings();
};
