#pragma once
#include <QString>

// The rights test: whether an employee holds a numbered right.
class clsCheckAccess {
public:
    // strFormID is the right's number as text ("3", "19"); blanks around it are ignored.
    // The employee id is passed to the database unchanged.
    bool WithRights(const QString& strUserID, const QString& strFormID);
};
