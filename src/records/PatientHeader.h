#pragma once
#include <QString>

// The patient rows at the top of request windows, result forms and package windows: who
// the patient is and where the request's admission or visit stands.
namespace cardio::records {

struct PatientHeader {
    enum class Source { None, PatientMaster, CashPatient };
    Source source = Source::None;  // None: neither a registered nor a cash patient
    QString lastName;
    QString firstName;
    QString middleName;
    QString birthDate;             // "MM/dd/yyyy"; empty when unknown
    QString age;
    QString sex;
    QString houseStreet;
    QString barangay;
    QString town;                  // the patient master's only
    QString zipCode;
    bool visitFound = false;       // an admission or out-patient visit (always for a cash patient)
    QString room;                  // the admission's room, "OPD" for a visit or a cash patient
    QString admissionDate;         // "MM/dd/yyyy"; today for a cash patient

    bool found() const { return source != Source::None; }
};

// Reads the header of a patient and one admission number: the registered patient with the
// admission (else the out-patient visit) of that number, or else the cash patient.
PatientHeader readPatientHeader(const QString& hospNum, const QString& idNum);

} // namespace cardio::records
