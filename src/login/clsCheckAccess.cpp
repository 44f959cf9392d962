#include "login/clsCheckAccess.h"
#include "shared/Connections.h"

bool clsCheckAccess::WithRights(const QString& strUserID, const QString& strFormID)
{
    cardio::db::Connection& connection = cardio::userConnection();
    // Rebuilds the per-right rows from the rights saved last, so that a change counts at once.
    connection.callProcedure(QStringLiteral("Cardio..spHeart_GetSavedUserRights"), {strUserID});
    return !connection
                .openRecordset(QStringLiteral("SELECT RightsID FROM Cardio..tbHeartDumpUserRights WHERE RightsID = ? AND employeeID = ?"),
                               {strFormID.trimmed(), strUserID})
                .isEmpty();
}
