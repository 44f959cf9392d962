/*
 * Declares the window that searches, adds and changes rights, with its widgets public and its
 * actions private.
 */
#pragma once
#include "platform/database/SaveOnce.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The catalogue of rights that the user-rights window offers.
class frmProgSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmProgSettings(QWidget* parent = nullptr);

    // The constructor sets these pointers. Qt's parent-child ownership deletes the widgets with
    // the window, so nothing else should delete them.
    QLineEdit* txtSearchText;
    QPushButton* cmdSearch;
    QTableWidget* grdAccess;
    QGroupBox* fmeProperties;
    QLineEdit* txtCode;
    QLineEdit* txtDescription;
    QCheckBox* chkStatus;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

private:
    void search();
    void showCurrent();
    void add();
    void edit();
    void save();

    cardio::db::SaveOnce<bool> m_saveOnce;   // the right added or changed
};
