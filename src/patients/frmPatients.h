#pragma once
#include "patients/PatientData.h"
#include "platform/database/SaveOnce.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// Walk-in registration: gives a walk-in (cash) patient the next walk-in hospital number and
// a patient row in one transaction, then tells cash assessment the new number.
// One shared instance, shown modally.
class frmPatients : public QDialog {
    Q_OBJECT
public:
    static frmPatients& instance();

    void setPatOrNum(const QString& value) { m_patOrNum = value; }
    void setPatAmount(double value) { m_patAmount = value; }

    // Opens the window fresh: empty boxes, Save disabled.
    int exec() override;

    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QComboBox* cboSex = nullptr;
    QLineEdit* mskBdate = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtHouse = nullptr;
    QLineEdit* txtBarangay = nullptr;
    QLineEdit* txtTown = nullptr;
    QToolButton* cmdTown = nullptr;
    QLineEdit* txtZipCode = nullptr;
    QLineEdit* txtCivilStatus = nullptr;
    QToolButton* cmdCivilStatus = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdIgnore = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);
    void reject() override;

private:
    frmPatients();
    void changed(const QString& text);
    void lookUpTown();
    bool lookUpZipCode();
    void lookUpCivilStatus();
    bool leftChanged(QLineEdit* box, QEvent* event) const;
    void keepTypingAfterTypedDigits();
    void ignore();
    void save();
    bool mayClose();

    QString m_addressCode;
    QString m_civilStatusCode;
    bool m_changed = false;
    cardio::db::SaveOnce<cardio::patients::RegisteredWalkIn> m_saveOnce;   // the registration: the number it took and the name
    // The text each look-up box held after its last look-up.
    QHash<const QLineEdit*, QString> m_lookedUp;
    QString m_patOrNum;
    double m_patAmount = 0;
};
