#pragma once
#include "platform/database/RecordSet.h"

#include <optional>

// The patient of a cash assessment: looks one up by a number and keeps what the assessment
// header shows, or lists the candidates of the patient pick list. One shared instance.
class clsAssessInfo {
public:
    static clsAssessInfo& instance();

    // Runs the assessment patient search (kind, mode, text) on the program's connection;
    // true when it returned a row, whose first row then fills the properties. Without a row
    // the properties keep the previous patient.
    bool PatientInformationFound(int intOption1, int intOption2, const QString& strSearch);
    // The rows of the assessment list for the option pair and the text, on the program's
    // connection; no record set when there is none.
    static std::optional<cardio::db::RecordSet> PatientList(int intOption1, int intOption2, const QString& strSearch);

    QString RoomID, TelNum, CivilStatus, Age, BirthDate, Sex, Barangay, HouseStreet, ZipCode;
    QString MiddleName, FirstName, LastName, HospNumber, Idnumber;
};
