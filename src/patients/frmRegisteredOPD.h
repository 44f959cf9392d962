#pragma once
#include "platform/database/RecordSet.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The registered out-patients, listed by last name or admission number; hands back the
// chosen admission number. One shared instance, shown modally.
class frmRegisteredOPD : public QDialog {
    Q_OBJECT
public:
    static frmRegisteredOPD& instance();

    QString ResultCode() const { return m_resultCode; }
    bool Valid() const { return m_valid; }
    void setPatientRecord(const QString& value) { m_patientRecord = value; }

    // The registrations: current only ("1") or all ("0"), by last name ("0") or admission
    // number ("1"), for the text; on the current user's connection.
    static cardio::db::RecordSet spOutpatient(const QString& strCurrent, const QString& strType, const QString& strCriteria);

    int exec() override;

    QComboBox* cmbSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QCheckBox* chkCurrent = nullptr;
    QTableWidget* grdTable = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

private:
    frmRegisteredOPD();
    void refresh();
    void select();

    QString m_resultCode;
    bool m_valid = false;
    QString m_patientRecord;
};
