#include "platform/database/SaveOnce.h"

#include <vector>

namespace cardio::db {

QString notConfirmedText(const QString& reason)
{
    const QString text = QStringLiteral(
        "The database server did not confirm this save before the connection to it was lost, so it is not known yet "
        "whether it was stored. What you typed is still here: the next Save first asks the server whether it was "
        "stored, and saves it only if it was not.");
    return reason.isEmpty() ? text : text + QStringLiteral("\n\nThe server cannot be asked yet: ") + reason;
}

namespace {

struct Unconfirmed {
    const void* owner;   // none once its window closed
    QString server;
    qint64 transactionId;
    QString what;
};

std::vector<Unconfirmed>& unconfirmed()
{
    static std::vector<Unconfirmed> saves;
    return saves;
}

// "an earlier Save of another window (charge slip C1H)"
QString anothersSave(QStringList what)
{
    what.removeAll(QString());
    return what.isEmpty() ? QStringLiteral("an earlier Save of another window")
                          : QStringLiteral("an earlier Save of another window (%1)").arg(what.join(QStringLiteral(", ")));
}

} // namespace

QString UnconfirmedSaves::serverOf(const Connection& connection)
{
    const ConnectionOptions& options = connection.options();
    return QStringLiteral("%1:%2/%3").arg(options.host).arg(options.port).arg(options.database);
}

void UnconfirmedSaves::add(const void* owner, const QString& server, qint64 transactionId, const QString& what)
{
    unconfirmed().push_back({owner, server, transactionId, what});
}

void UnconfirmedSaves::drop(qint64 transactionId)
{
    std::erase_if(unconfirmed(), [&](const Unconfirmed& save) { return save.transactionId == transactionId; });
}

void UnconfirmedSaves::passOn(const void* owner, const void* to)
{
    for (Unconfirmed& save : unconfirmed())
        if (save.owner == owner)
            save.owner = to;
}

std::optional<QString> UnconfirmedSaves::holdBack(Connection& connection, const void* asker)
{
    if (connection.backend() != Backend::PostgreSQL)
        return std::nullopt;
    std::vector<Unconfirmed>& saves = unconfirmed();
    const QString server = serverOf(connection);
    QStringList stored;
    QStringList notKnown;
    bool anyStored = false;
    bool anyNotKnown = false;
    QString cannotAsk;
    for (auto it = saves.begin(); it != saves.end();) {
        if (it->server != server || (asker && it->owner == asker)) {
            ++it;
            continue;
        }
        CommitOutcome outcome = CommitOutcome::NotKnown;
        if (cannotAsk.isEmpty()) {
            try {
                outcome = connection.commitOutcome(it->transactionId);
            } catch (const DatabaseError& e) {
                cannotAsk = e.message();
            }
        }
        if (outcome == CommitOutcome::Committed) {
            anyStored = true;
            stored << it->what;
        } else if (outcome == CommitOutcome::NotKnown) {
            anyNotKnown = true;
            notKnown << it->what;
        }
        it = saves.erase(it);
    }
    if (anyStored)
        return QStringLiteral("The server had stored %1, which it had not confirmed then. Nothing was written now, so that "
                              "nothing is stored twice: press Save again to store this one as well.")
            .arg(anothersSave(stored));
    if (!cannotAsk.isEmpty())
        return QStringLiteral("The server cannot be asked yet whether %1 was stored (%2), so nothing was written now. Press "
                              "Save again to store this one all the same.")
            .arg(anothersSave(notKnown), cannotAsk);
    if (anyNotKnown)
        return QStringLiteral("The server has not told yet whether %1 was stored, so nothing was written now. Press Save "
                              "again to store this one all the same.")
            .arg(anothersSave(notKnown));
    return std::nullopt;
}

QString savedEarlierText(const QString& what)
{
    return QStringLiteral("The server had stored the earlier Save (%1) before the connection to it was lost, so nothing "
                          "was written again.")
        .arg(what);
}

} // namespace cardio::db
