#pragma once
#include <QString>

// The one reader of a request for every result form, and the trail of user actions.
class clsLogBook {
public:
    static clsLogBook& instance();

    // Appends a remark to the employee's trail of the current log-in.
    void Update_LogFile(const QString& strEmployeeCode, const QString& strRemarks);
};
