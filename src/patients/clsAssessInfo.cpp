#include "patients/clsAssessInfo.h"
#include "shared/Connections.h"

std::optional<cardio::db::RecordSet> clsAssessInfo::PatientList(int intOption1, int intOption2, const QString& strSearch)
{
    cardio::db::RecordSet rows = cardio::sharedConnection().callProcedure(
        QStringLiteral("Cardio..Cardio_CashAssessmentInfo"), {intOption1, intOption2, strSearch});
    if (rows.isEmpty())
        return std::nullopt;
    return rows;
}
