#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ctlGrid;

// Keeps the item list of each charge package: the exams, doctors' fees, other revenues and
// stock items that charging the package posts.
class frmAddPackage : public QDialog {
    Q_OBJECT
public:
    explicit frmAddPackage(QWidget* parent = nullptr);

    enum Column { ColDept = 1, ColItem = 2, ColDescription = 3, ColUnitCost = 4, ColQuantity = 5, ColAmount = 6,
                  ColLocation = 7, ColInvCode = 8 };

    void Form_Load();
    void Initialize_TableInput();
    void ReInitialize_TableInput(int intRows);
    void Search_Package(const QString& code);
    void cmdAdd_Click();
    void cmdEdit_Click();
    // Replaces the package's lines by the grid's, all or nothing.
    void cmdSave_Click();
    // Enter in the composition grid.
    void grdInput_GridKey(int keyCode);
    // True when another row holds the same department and item code.
    bool isDuplicateItem(const QString& code, const QString& deptCode) const;

    QTabWidget* tabPackage;
    QLineEdit *txtPackageID, *txtPackage;
    QPushButton *cmdSearch, *cmdAdd, *cmdEdit;
    QTableWidget* grdPackages;
    QLineEdit *txtPCode, *txtPDesc, *txtPackageAmount, *txtGross;
    ctlGrid* grdInput;
    QPushButton *cmdSave, *cmdCancel, *cmdClear, *cmdClose;

private:
    void Load_PackageList();
    void Format_PackageList();
    void Load_PackageItems();
    void Clear_PackageEntry();
    void Search_Exam(const QString& code);
    void Search_OtherRevenue(const QString& code);
    void Search_Doctor();
    bool Search_Drug(const QString& criteria, const QString& location);
    bool Validate_DeptCode(const QString& deptCode);
    // Writes every line's amount as its unit cost and quantity derive it, and the total.
    void priceLines();
    void computeGrandTotal();
    void setHeaderLocked(bool locked);
};
