/*
 * Appends a remark to an employee's current log-in: it reads the remarks of the newest open row,
 * joins the new text on in memory and hands the whole text to a procedure. The read therefore has
 * to come before the write.
 */
#include "requests/clsLogBook.h"
#include "platform/database/Connection.h"
#include "shared/Globals.h"

clsLogBook& clsLogBook::instance()
{
    static clsLogBook shared;
    return shared;
}

void clsLogBook::Update_LogFile(const QString& strEmployeeCode, const QString& strRemarks)
{
    // The current log-in is the employee's newest open row: the same row the update writes.
    cardio::db::RecordSet open = gblConnection->openRecordset(
        QStringLiteral("SELECT Remarks FROM Cardio..tbHrt_UserLogin WHERE EmployeeID = ? AND LogOutDate IS NULL "
                       "ORDER BY logsequence DESC"),
        {strEmployeeCode});
    const QString remarks = open.isEmpty() ? QString() : open.text(QStringLiteral("Remarks")) + strRemarks;
    gblConnection->callProcedure(QStringLiteral("Cardio..sp_Hrt_UpdateLogRemarks"), {strEmployeeCode, remarks});
}
