/*
 * Runs the echo forms' small lookups on the caller's connection, each a single SELECT that keeps
 * no state between calls.
 */
#include "results/echo2d/Echo2dData.h"

namespace cardio::results::echo2d {

bool hasSavedEcho(db::Connection& c, const QString& request)
{
    return !c.openRecordset(QStringLiteral("SELECT RequestNum FROM Cardio..tbhrt2dEcho WHERE RequestNum = ?"), {request}).isEmpty();
}

std::optional<QString> protocolFindings(db::Connection& c, bool pedia)
{
    db::RecordSet protocol =
        c.openRecordset(QStringLiteral("SELECT FindingsAdult, FindingsPedia FROM Build_File..tbCoHsProtocol WHERE FormCode = 'A'"));
    // No row gives nullopt, which callers can tell apart from a row whose findings text is blank.
    if (protocol.isEmpty())
        return std::nullopt;
    return protocol.text(pedia ? QStringLiteral("FindingsPedia") : QStringLiteral("FindingsAdult"));
}

std::optional<QStringList> protocolValues(db::Connection& c, const QString& formCode, const QStringList& columns)
{
    // Column names cannot be bound as parameters, so they are joined into the statement's text;
    // only the form code is bound.
    db::RecordSet protocol = c.openRecordset(
        QStringLiteral("SELECT %1 FROM Build_File..tbCoHsProtocol WHERE FormCode = ?").arg(columns.join(QStringLiteral(", "))), {formCode});
    if (protocol.isEmpty())
        return std::nullopt;
    QStringList values;
    for (const QString& column : columns)
        values << protocol.text(column);
    return values;
}

} // namespace cardio::results::echo2d
