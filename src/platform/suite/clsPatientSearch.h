#pragma once
#include "platform/suite/clsPatient.h"

#include <QDateTime>

// The parts of an admission. A room and an account read as text give the room id and
// the account number.
struct AdmissionRoom {
    QString RoomID;
    QString RoomClassID;
    operator QString() const { return RoomID; }
};

struct AdmissionAccount {
    QString AccountNumber;
    QString Company;
    operator QString() const { return AccountNumber; }
};

struct AdmissionDoctor {
    QString Code;
    QString CompleteName;   // "Last, First Middle"
};

struct AdmissionHistory {
    QString Weight;
    QString Height;
};

struct AdmissionPatient {
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString BirthDate;      // "MM/dd/yyyy"
    QString Sex;
    PatientAddress Address;
};

// One in-patient admission. The object is shared: it describes the admission last
// opened by any part of the program.
class clsAdmission {
public:
    void setConnection(std::shared_ptr<cardio::db::Connection> connection) { m_connection = std::move(connection); }

    // True when the number is an in-patient admission, which the object then describes;
    // false leaves it describing the previous one.
    bool OpenAdmission(const QString& number);

    QString Idnumber() const { return m_idNumber; }
    QString HospitalNumber() const { return m_hospitalNumber; }
    QDateTime AdmissionDate() const { return m_admissionDate; }
    QDateTime BillingDate() const { return m_billingDate; }   // invalid while not billed
    QString Age() const { return m_age; }
    const AdmissionRoom& Room() const { return m_room; }
    const AdmissionPatient& Patient() const { return m_patient; }
    const AdmissionDoctor& AttendingDoctor1() const { return m_doctor; }
    const AdmissionAccount& Account() const { return m_account; }
    const AdmissionHistory& History() const { return m_history; }

private:
    std::shared_ptr<cardio::db::Connection> m_connection;
    QString m_idNumber, m_hospitalNumber, m_age;
    QDateTime m_admissionDate, m_billingDate;
    AdmissionRoom m_room;
    AdmissionPatient m_patient;
    AdmissionDoctor m_doctor;
    AdmissionAccount m_account;
    AdmissionHistory m_history;
};

// The master patient search: connected once by connection string; its admission object
// is shared with the whole program.
class clsPatientSearch {
public:
    clsPatientSearch();

    // True when the program has an open connection with this connection string. The
    // transaction-server name is not used by the in-process component.
    bool InitConnection(const QString& connectionString, const QString& mtsServer);
    std::shared_ptr<clsAdmission> Admission() const { return m_admission; }
    // True when the number is an admission; Admission then describes it.
    bool ValidateAdmission(const QString& admissionNumber) { return m_admission->OpenAdmission(admissionNumber); }

private:
    std::shared_ptr<clsAdmission> m_admission;
};
