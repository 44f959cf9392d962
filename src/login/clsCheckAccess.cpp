#include "login/clsCheckAccess.h"
#include "shared/Connections.h"

bool clsCheckAccess::WithRights(const QString& strUserID, const QString& strFormID)
{
    cardio::db::Connection& connection = cardio::userConnection();
    // Rebuilds the per-right rows from the rights saved last, so that a change counts at once.
    // It runs before a window's save or opening: an answer lost then is no save's.
    try {
        connection.callProcedure(QStringLiteral("Cardio..spHeart_GetSavedUserRights"), {strUserID});
    } catch (const cardio::db::CommitOutcomeUnknown&) {
        throw cardio::db::DatabaseError(QStringLiteral("The connection to the database server was lost while your rights were "
                                                       "being checked, so nothing was saved or changed; please try it again."));
    }
    return !connection
                .openRecordset(QStringLiteral("SELECT RightsID FROM Cardio..tbHeartDumpUserRights WHERE RightsID = ? AND employeeID = ?"),
                               {strFormID.trimmed(), strUserID})
                .isEmpty();
}
