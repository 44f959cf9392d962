#pragma once
#include <QString>

namespace cardio::db { class RecordSet; }

// Finds a registered out-patient: a number that matches exactly one registration is taken
// directly, anything else opens the registered out-patient list. Created anew per look-up.
class clsOutpatientSearch {
public:
    // True when a registration was found or chosen; the properties then describe it.
    bool ValidatePatient(const QString& AdmNum);

    QString Idnumber() const { return m_idnumber; }
    QString HospitalNumber() const { return m_hospitalNumber; }
    QString LastName() const { return m_lastName; }
    QString FirstName() const { return m_firstName; }
    QString MiddleName() const { return m_middleName; }
    QString AccountNum() const { return m_accountNum; }
    QString Company() const { return m_company; }
    QString AdmDate() const { return m_admDate; }
    QString AdmTime() const { return m_admTime; }
    QString DcrDate() const { return m_dcrDate; }
    QString DcrTime() const { return m_dcrTime; }
    QString BillingDate() const { return m_billingDate; }   // non-empty: the account is closed
    QString Sex() const { return m_sex; }
    QString BirthDate() const { return m_birthDate; }
    QString Age() const { return m_age; }
    QString HouseStreet() const { return m_houseStreet; }
    QString Barangay() const { return m_barangay; }
    QString Town() const { return m_town; }
    QString Province() const { return m_province; }
    QString CivilStatus() const { return m_civilStatus; }

private:
    void fill(const cardio::db::RecordSet& row);

    QString m_idnumber, m_hospitalNumber, m_lastName, m_firstName, m_middleName, m_accountNum, m_company, m_admDate,
        m_admTime, m_dcrDate, m_dcrTime, m_billingDate, m_sex, m_birthDate, m_age, m_houseStreet, m_barangay, m_town,
        m_province, m_civilStatus;
};
