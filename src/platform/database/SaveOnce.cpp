#include "platform/database/SaveOnce.h"

#include <QDateTime>

#include <chrono>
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

QString savedEarlierText(const QString& what)
{
    return QStringLiteral("The server had stored the earlier Save (%1) before the connection to it was lost, so nothing "
                          "was written again.")
        .arg(what);
}

QString heldBackText(bool stored, const QString& what, const QString& reason)
{
    if (stored)
        return QStringLiteral("This was saved already: the server had stored an earlier Save of it (%1), which it had not "
                              "confirmed then. Nothing was written now, so that it is not stored twice.")
            .arg(what);
    const QString text = QStringLiteral("The server has not told yet whether an earlier Save of this (%1) was stored, so "
                                        "nothing was written now, so that it is not stored twice. Press Save again in a "
                                        "moment: the server tells within half a minute once it can be reached.")
                             .arg(what);
    return reason.isEmpty() ? text : text + QStringLiteral("\n\nThe server cannot be asked yet: ") + reason;
}

QString saveKey(const QString& kind, const QStringList& parts, QStringList rows)
{
    rows.sort();
    return (QStringList{kind} + parts + QStringList{rows.join(QLatin1Char(','))}).join(QLatin1Char('|'));
}

namespace {

// How long a save found stored keeps holding back the same typed again, when no window has been
// told of it yet: the same is typed again the day the answer was lost; later, the same patient's
// same exams are a new request.
constexpr std::chrono::hours kStoredHeldFor{24};

struct Unconfirmed {
    const void* owner;   // the window that saved it, or was told of it; none once it closed
    QString server;
    qint64 transactionId;
    QString key;
    QString what;
    enum class State { NotKnown, Stored, Told } state = State::NotKnown;
    std::any saved;   // its owner's, while the owner is open
    QDateTime added = QDateTime::currentDateTimeUtc();
};

struct List {
    std::vector<Unconfirmed> saves;
    std::function<std::unique_ptr<QSettings>()> open;
};

List& list()
{
    static List saves;
    return saves;
}

const QString kGroup = QStringLiteral("UnconfirmedSaves");

// Those the next run of the program still needs: not known yet, or stored and not yet told.
void keep()
{
    List& l = list();
    if (!l.open)
        return;
    const auto settings = l.open();
    settings->remove(kGroup);
    settings->beginWriteArray(kGroup);
    int i = 0;
    for (const Unconfirmed& save : l.saves) {
        if (save.state == Unconfirmed::State::Told)
            continue;
        settings->setArrayIndex(i++);
        settings->setValue(QStringLiteral("Server"), save.server);
        settings->setValue(QStringLiteral("Transaction"), save.transactionId);
        settings->setValue(QStringLiteral("Key"), save.key);
        settings->setValue(QStringLiteral("Stored"), save.what);
        settings->setValue(QStringLiteral("Committed"), save.state == Unconfirmed::State::Stored);
        settings->setValue(QStringLiteral("Added"), save.added);
    }
    settings->endArray();
}

void read()
{
    List& l = list();
    l.saves.clear();
    const auto settings = l.open();
    const int size = settings->beginReadArray(kGroup);
    for (int i = 0; i < size; ++i) {
        settings->setArrayIndex(i);
        Unconfirmed save{nullptr, settings->value(QStringLiteral("Server")).toString(),
                         settings->value(QStringLiteral("Transaction")).toLongLong(), settings->value(QStringLiteral("Key")).toString(),
                         settings->value(QStringLiteral("Stored")).toString(),
                         settings->value(QStringLiteral("Committed")).toBool() ? Unconfirmed::State::Stored : Unconfirmed::State::NotKnown,
                         {}, settings->value(QStringLiteral("Added")).toDateTime()};
        if (!save.added.isValid())
            save.added = QDateTime::currentDateTimeUtc();
        if (save.transactionId > 0)
            l.saves.push_back(std::move(save));
    }
    settings->endArray();
}

QString serverOf(const Connection& connection)
{
    const ConnectionOptions& options = connection.options();
    return QStringLiteral("%1:%2/%3").arg(options.host).arg(options.port).arg(options.database);
}

// Asks the server about its saves not known yet: committed ones are kept as stored, rolled-back
// ones go. The first failure to ask ends the asking; its text is given.
QString learn(Connection& connection)
{
    if (connection.backend() != Backend::PostgreSQL)
        return {};
    std::vector<Unconfirmed>& saves = list().saves;
    const QString server = serverOf(connection);
    const QDateTime heldSince = QDateTime::currentDateTimeUtc().addSecs(-std::chrono::seconds(kStoredHeldFor).count());
    bool changed = std::erase_if(saves, [&](const Unconfirmed& save) {
                       return save.state == Unconfirmed::State::Stored && !save.owner && save.added < heldSince;
                   }) > 0;
    QString cannotAsk;
    for (auto it = saves.begin(); it != saves.end();) {
        if (it->server != server || it->state != Unconfirmed::State::NotKnown) {
            ++it;
            continue;
        }
        CommitOutcome outcome = CommitOutcome::NotKnown;
        try {
            outcome = connection.commitOutcome(it->transactionId);
        } catch (const DatabaseError& e) {
            cannotAsk = e.message();
            break;
        }
        if (outcome == CommitOutcome::RolledBack) {
            it = saves.erase(it);
            changed = true;
            continue;
        }
        if (outcome == CommitOutcome::Committed) {
            it->state = Unconfirmed::State::Stored;
            changed = true;
        }
        ++it;
    }
    if (changed)
        keep();
    return cannotAsk;
}

} // namespace

void UnconfirmedSaves::keepIn(std::function<std::unique_ptr<QSettings>()> open)
{
    list().open = std::move(open);
    if (list().open)
        read();
}

UnconfirmedSaves::Hold UnconfirmedSaves::holdFor(Connection& connection, const void* asker, const QString& key)
{
    using Kind = Hold::Kind;
    if (connection.backend() != Backend::PostgreSQL)
        return {};
    const QString reason = learn(connection);
    std::vector<Unconfirmed>& saves = list().saves;
    const QString server = serverOf(connection);
    // The window's own earlier try comes first, whatever was typed since: the window is one save.
    auto it = std::find_if(saves.begin(), saves.end(),
                           [&](const Unconfirmed& save) { return save.server == server && asker && save.owner == asker && save.saved.has_value(); });
    if (it == saves.end())
        it = std::find_if(saves.begin(), saves.end(), [&](const Unconfirmed& save) { return save.server == server && save.key == key; });
    if (it == saves.end())
        return {};
    const bool own = asker && it->owner == asker && it->saved.has_value();
    if (it->state == Unconfirmed::State::NotKnown)
        return {own ? Kind::OwnNotKnown : Kind::OtherNotKnown, it->what, reason, {}};
    if (own && it->state == Unconfirmed::State::Stored) {
        // The window's own save, stored: the window takes it as saved now.
        Hold hold{Kind::OwnStored, it->what, {}, std::move(it->saved)};
        saves.erase(it);
        keep();
        return hold;
    }
    // Told here, and again at each Save of the same while this window is open.
    it->state = Unconfirmed::State::Told;
    it->owner = asker;
    it->saved.reset();
    keep();
    return {Kind::OtherStored, it->what, {}, {}};
}

void UnconfirmedSaves::add(const void* asker, const Connection& connection, qint64 transactionId, const QString& key,
                           const QString& what, std::any saved)
{
    std::vector<Unconfirmed>& saves = list().saves;
    const QString server = serverOf(connection);
    std::erase_if(saves, [&](const Unconfirmed& save) { return save.server == server && save.key == key && save.state == Unconfirmed::State::Told; });
    saves.push_back({asker, server, transactionId, key, what, Unconfirmed::State::NotKnown, std::move(saved)});
    keep();
}

void UnconfirmedSaves::passOn(const void* owner, const void* to)
{
    std::vector<Unconfirmed>& saves = list().saves;
    if (!to)
        std::erase_if(saves, [&](const Unconfirmed& save) { return save.owner == owner && save.state == Unconfirmed::State::Told; });
    for (Unconfirmed& save : saves) {
        if (save.owner != owner)
            continue;
        save.owner = to;
        if (!to)
            save.saved.reset();
    }
}

QStringList UnconfirmedSaves::notKnown(Connection* ask)
{
    if (ask)
        learn(*ask);
    QStringList names;
    for (const Unconfirmed& save : list().saves)
        if (save.state == Unconfirmed::State::NotKnown)
            names << save.what;
    return names;
}

} // namespace cardio::db
