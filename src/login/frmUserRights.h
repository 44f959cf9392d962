#pragma once
#include "platform/database/SaveOnce.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// Assigns rights to an employee: search the department's employees, pick one, mark the
// rights and save. F12 leaves for the rights catalogue.
class frmUserRights : public QDialog {
    Q_OBJECT
public:
    explicit frmUserRights(QWidget* parent = nullptr);

    QLineEdit* txtEmployeeID;
    QLineEdit* txtEmployee;
    QPushButton* cmdSearch;
    QGroupBox* fmeUsers;
    QTableWidget* grdUsers;
    QGroupBox* fmeRights;
    QListWidget* lstRights;
    QCheckBox* chkSelectAll;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

    // The rights text of the marked lines, in list order ("|1|2|14").
    QString markedRights() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    void fillRights();
    void search();
    void pick();
    void followEmployeeBox();
    void save();
    void openCatalogue();

    cardio::db::SaveOnce<bool> m_saveOnce;   // the rights and their log row
    QString m_picked;   // the id of the employee whose rights are marked; empty before a pick
};
