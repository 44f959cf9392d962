#pragma once
#include <QString>

// An in-patient's demographic, room and package details from the laboratory's patient
// information. One shared instance; a look-up that finds nothing leaves the last patient.
class clsGetPatientInfo {
public:
    static clsGetPatientInfo& instance();

    // True when the admission (blanks trimmed) was found; the properties then describe it.
    bool GetPatientInfo(const QString& IDNum);

    QString HospitalNumber() const { return m_hospitalNumber; }
    QString Sex() const { return m_sex; }
    QString BillingDate() const { return {}; }   // not part of the laboratory's answer
    QString Age() const { return m_age; }
    QString HouseStreet() const { return m_houseStreet; }
    QString Barangay() const { return m_barangay; }
    QString ZipCode() const { return m_zipCode; }
    QString Province() const { return {}; }      // not part of the laboratory's answer
    QString CivilStatus() const { return m_civilStatus; }
    QString PatientName() const { return m_patientName; }
    QString RoomID() const { return m_roomId; }
    QString RoomClass() const { return m_roomClass; }
    QString Physician() const { return m_physician; }
    QString StationID() const { return m_stationId; }
    QString Company() const { return m_company; }
    QString PhysicianID() const { return m_physicianId; }
    QString PackageID() const { return m_packageId; }
    QString Package() const { return m_package; }

private:
    QString m_hospitalNumber, m_sex, m_age, m_houseStreet, m_barangay, m_zipCode, m_civilStatus, m_patientName, m_roomId,
        m_roomClass, m_physician, m_stationId, m_company, m_physicianId, m_packageId, m_package;
};
