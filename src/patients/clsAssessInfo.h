#pragma once
#include "platform/database/RecordSet.h"

#include <optional>

// The candidates of a cash assessment.
class clsAssessInfo {
public:
    // The rows of the assessment list for the option pair and the text, on the program's
    // connection; no record set when there is none.
    static std::optional<cardio::db::RecordSet> PatientList(int intOption1, int intOption2, const QString& strSearch);
};
