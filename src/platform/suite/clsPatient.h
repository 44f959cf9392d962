#pragma once
#include "platform/database/Connection.h"

#include <QString>
#include <memory>

// A patient's address as the patient master keeps it.
struct PatientAddress {
    QString HouseStreet;
    QString Barangay;
    QString Town;
    QString ZipCode;
    QString Province;
};

// The patient master: loads one registered patient by hospital number. Every value is
// text, empty when the master holds none.
class clsPatientMaster {
public:
    void setConnection(std::shared_ptr<cardio::db::Connection> connection) { m_connection = std::move(connection); }

    // True when the hospital number is a registered patient, who then becomes the current
    // one; false leaves the current patient as it was.
    bool LoadPatient(const QString& hospNum);

    QString LastName() const { return m_lastName; }
    QString FirstName() const { return m_firstName; }
    QString MiddleName() const { return m_middleName; }
    QString BirthDate() const { return m_birthDate; }   // "MM/dd/yyyy"
    QString Age() const { return m_age; }               // completed years today
    QString Sex() const { return m_sex; }
    QString TelNumber() const { return m_telNumber; }
    QString Occupation() const { return m_occupation; }
    QString CivilStatus() const { return m_civilStatus; } // the civil-status code
    const PatientAddress& Address() const { return m_address; }

private:
    std::shared_ptr<cardio::db::Connection> m_connection;
    QString m_lastName, m_firstName, m_middleName, m_birthDate, m_age, m_sex, m_telNumber,
        m_occupation, m_civilStatus;
    PatientAddress m_address;
};

// The patient component: connected once by connection string, it hands out its patient master.
class clsPatient {
public:
    clsPatient();

    // Takes the program's open connection with this connection string; fails when none is open.
    void OpenConnection(const QString& connectionString);
    std::shared_ptr<::clsPatientMaster> clsPatientMaster() const { return m_master; }

private:
    std::shared_ptr<::clsPatientMaster> m_master;
};
