#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The three percentages added to stat and holiday requests.
class frmMarkup : public QDialog {
    Q_OBJECT
public:
    explicit frmMarkup(QWidget* parent = nullptr);

    QLineEdit* txtStat;
    QLineEdit* txtHoliday;
    QLineEdit* txtStatHoliday;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

private:
    void save();
};

// The named markups that request entry offers.
class frmMarkupSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmMarkupSettings(QWidget* parent = nullptr);

    // Refills the list from the table.
    void load_Normalvalues();

    QLineEdit* txtSearch;
    QPushButton* tlbbtnSearch;
    QTableWidget* grdListing;
    QLineEdit* txtCode;
    QLineEdit* txtDesc;
    QLineEdit* txtMarkup;
    QCheckBox* chkActive;
    QRadioButton* optMarkup[2];
    QPushButton* cmdSave;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdExit;

private:
    bool loadCurrent();
    void add();
    void edit();
    void save();
    void search();
    void setEditing(bool editing);
};
