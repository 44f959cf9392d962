#include "platform/database/SaveOnce.h"

namespace cardio::db {

QString notConfirmedText(const QString& reason)
{
    const QString text = QStringLiteral(
        "The database server did not confirm this save before the connection to it was lost, so it is not known yet "
        "whether it was stored. What you typed is still here: the next Save first asks the server whether it was "
        "stored, and saves it only if it was not.");
    return reason.isEmpty() ? text : text + QStringLiteral("\n\nThe server cannot be asked yet: ") + reason;
}

QString savedEarlierText(const QString& what)
{
    return QStringLiteral("The server had stored the earlier Save (%1) before the connection to it was lost, so nothing "
                          "was written again.")
        .arg(what);
}

} // namespace cardio::db
