#include "platform/database/SaveOnce.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <system_error>

namespace cardio::db {

QString notConfirmedText(const QString& reason, const QString& why, const QString& command)
{
    const QString text = QStringLiteral(
        "The database server did not confirm this %3 %1, so it is not known yet "
        "whether it was stored. What you typed is still here: the next %2 first asks the server whether it was "
        "stored, and saves it only if it was not.")
                             .arg(why.isEmpty() ? QStringLiteral("before the connection to it was lost") : why, command,
                                  command == QLatin1String("Save") ? QStringLiteral("save") : command);
    return reason.isEmpty() ? text : text + QStringLiteral("\n\nThe server cannot be asked yet: ") + reason;
}

QString savedEarlierText(const QString& what, const QString& command)
{
    return QStringLiteral("The server had stored the earlier %2 (%1) before the connection to it was lost, so nothing "
                          "was written again.")
        .arg(what, command);
}

QString changedSinceText()
{
    return QStringLiteral("What was changed in this window since that Save is not saved.");
}

QString notToldYetText(const QString& what, const QString& reason)
{
    const QString text = QStringLiteral("The server has not told yet whether an earlier Save of this (%1) was stored, so "
                                        "nothing was written now, so that it is not stored twice. Press Save again in a "
                                        "moment: the server tells within half a minute once it can be reached.")
                             .arg(what);
    return reason.isEmpty() ? text : text + QStringLiteral("\n\nThe server cannot be asked yet: ") + reason;
}

QString earlierTryStoredText(const QString& what, const QString& command)
{
    return QStringLiteral("The server had stored this window's earlier %2 (%1) before the connection to it was lost.").arg(what, command);
}

QString droppedText(const QStringList& what)
{
    if (what.isEmpty())
        return {};
    return QStringLiteral("The database server cannot say whether these earlier saves were stored, as it does not hold the "
                          "transactions they were made in (it was restored or replaced since): %1. This workstation no "
                          "longer holds them back; look each up before you type it again.")
        .arg(what.join(QStringLiteral("; ")));
}

QString tooOldText(const QStringList& what)
{
    if (what.isEmpty())
        return {};
    return QStringLiteral("The database server can no longer say whether these earlier saves were stored, as a day has passed "
                          "since they were made: %1. This workstation no longer holds them back; look each up before you type "
                          "it again.")
        .arg(what.join(QStringLiteral("; ")));
}

QString notKeptText(const QString& reason)
{
    return QStringLiteral("This workstation could not keep this save in its settings file (%1): keep the program open until "
                          "the server has told whether it was stored.")
        .arg(reason);
}

SaveDecision decideSave(const SaveSituation& s)
{
    using Same = UnconfirmedSaves::Meeting::Same;
    using Step = SaveDecision::Step;
    SaveDecision decision;
    auto stepped = [&decision](Step step) {
        decision.step = step;
        return decision;
    };
    if (s.same == Same::NotKnown)
        return stepped(Step::NotKnown);
    std::optional<UnconfirmedSaves::Earlier> own = s.ownEarlier;
    if (s.same == Same::Stored) {
        // A save that writes over what its earlier try left writes again: what it writes beside
        // its rows may have changed unseen.
        if (s.adds || !s.writesOver) {
            if (!s.savedKnown && !s.storedOnce)
                return stepped(Step::NotKnown);
            decision.storedWhat = s.sameWhat;
            decision.storedCommand = s.sameCommand;
            return stepped(Step::ToldStored);
        }
        own = UnconfirmedSaves::Earlier{s.sameWhat, {}, true, {}, s.sameCommand};
    }
    if (own && s.makesOne) {
        if (!own->stored || !s.savedKnown)
            return stepped(Step::NotKnown);
        if (!s.anotherAccepted) {
            // The same one made: it is the save, and what was changed since is not.
            if (!own->lines.isEmpty()) {
                decision.storedWhat = own->what;
                decision.storedCommand = own->command;
                decision.changedSince = true;
                return stepped(Step::ToldStored);
            }
            return stepped(Step::AskAnother);
        }
        own.reset();
    }
    if (own) {
        // A correction rests on the rows its earlier try left, which are not known yet.
        if (!own->stored && (!s.adds || !own->lines.isEmpty()))
            return stepped(Step::NotKnown);
        if (own->stored) {
            const bool writesOver = s.writesOver && (!s.adds || !own->lines.isEmpty());
            if (writesOver && !s.savedKnown)
                return stepped(Step::NotKnown);
            decision.takesOwnEarlier = writesOver;
            decision.tellsOwnEarlier = writesOver || own->lines.isEmpty();
            decision.storedWhat = own->what;
            decision.storedCommand = own->command;
            decision.asksOwnEarlier = !decision.tellsOwnEarlier;
            decision.forgetsOwn = true;
        }
    }
    if (!s.adds)
        return stepped(Step::Write);
    for (const UnconfirmedSaves::Earlier& earlier : s.others)
        if (!earlier.stored) {
            decision.heldBy = earlier.what;
            return stepped(Step::HeldBack);
        }
    return stepped(s.others.empty() && !decision.asksOwnEarlier ? Step::Write : Step::AskRepeat);
}

std::vector<UnconfirmedSaves::Earlier> askedAbout(const SaveSituation& situation, const SaveDecision& decision)
{
    std::vector<UnconfirmedSaves::Earlier> asked = situation.others;
    if (decision.asksOwnEarlier && situation.ownEarlier)
        asked.push_back(*situation.ownEarlier);
    return asked;
}

namespace {

QStringList& savingWindows()
{
    static QStringList names;
    return names;
}

} // namespace

SavingWindow::SavingWindow(const char* name) : m_name(name)
{
    savingWindows() << QString::fromLatin1(name);
}

QStringList SavingWindow::all()
{
    return savingWindows();
}

namespace {

QString joinedValues(const QStringList& values)
{
    QStringList escaped;
    for (const QString& value : values)
        escaped << QString(value).replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('|'), QLatin1String("\\|"));
    return escaped.join(QLatin1Char('|'));
}

} // namespace

SaveContent addingContent(const QString& kind, const QStringList& owner, const std::vector<SaveLine>& lines, const QStringList& values)
{
    SaveContent content;
    const QString prefix = joinedValues(QStringList{kind} + owner);
    QStringList rows;
    for (const SaveLine& line : lines) {
        content.lines << prefix + QLatin1Char('|') + line.key;
        content.lineNames << line.name;
        rows << joinedValues(QStringList{line.key} + line.values);
    }
    rows.sort();
    content.whole = prefix + QLatin1Char('#') + joinedValues(values) + QLatin1Char('#') + rows.join(QLatin1Char('#'));
    return content;
}

SaveContent replacingContent(const QString& kind, const QString& key, const QStringList& values)
{
    return {joinedValues(QStringList{kind, key}) + QLatin1Char('#') + joinedValues(values), {}, {}};
}

SaveContent storedOnceContent(const QString& kind, const QString& key, const QStringList& values)
{
    SaveContent content = replacingContent(kind, key, values);
    content.storedOnce = true;
    return content;
}

namespace {

// How long a save found stored holds back the same lines added again: the same is typed again
// the day the answer was lost; later, the same patient's same exams are new work.
constexpr std::chrono::hours kStoredHeldFor{24};

const QString kGroup = QStringLiteral("StationSaves");
const QString kEarlierReleaseGroup = QStringLiteral("UnconfirmedSaves");

// How long the proof rows stay on the server: past the day in which a station trusts their
// absence, whatever its own clock says.
constexpr std::chrono::hours kProofsKeptFor{48};

QDateTime heldSince()
{
    return QDateTime::currentDateTimeUtc().addSecs(-std::chrono::seconds(kStoredHeldFor).count());
}

// What the station's settings keep of a save's content: enough to know the same again, nothing
// of the patient's or the result's own values.
QString digestOf(const QString& content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QStringList digestsOf(const QStringList& contents)
{
    QStringList digests;
    for (const QString& content : contents)
        digests << digestOf(content);
    return digests;
}

struct Entry {
    QString database;   // the server database's own identity; empty until it is first met (an earlier release's entry)
    QString address;    // where it was reached: host, port and name
    qint64 transactionId = 0;
    QString proof;      // the key of the row the save wrote in its transaction; empty in an earlier release's entry
    QString whole;      // digests of the save's content and of each line it adds
    QStringList lines;
    QString what;
    QString command = QStringLiteral("Save");   // what was pressed for it
    bool stored = false;
    QDateTime added = QDateTime::currentDateTimeUtc();
    QDateTime savedAt;          // the server's clock at the save, as its row holds it; unset in an earlier release's entry
    bool foundNow = false;      // its row was found at this program's last asking (never kept in the settings)
};

// Whether the day in which the server can answer for an entry is over, by the server's clock
// (an earlier release's entry, which does not carry it, by the station's).
bool pastTheDay(const Entry& entry, const QDateTime& serverNow)
{
    if (!entry.savedAt.isValid())
        return entry.added < heldSince();
    return entry.savedAt < serverNow.addSecs(-std::chrono::seconds(kStoredHeldFor).count());
}

// What this program holds of an entry beside the station's list: the window that saved it.
struct Attached {
    const void* owner = nullptr;
    std::any saved;
};

struct List {
    std::map<QString, Entry> entries;       // by their group's name
    std::map<QString, Attached> attached;   // this program's own
    std::map<QString, Entry> unkept;        // this program's, which the settings could not keep
    QString unkeptReason;
    std::function<std::unique_ptr<QSettings>()> open;
    // The identity last read of a connection, with its address: a save's commit follows its
    // meeting, and the program names only the entries of the database it is on.
    const Connection* identityOf = nullptr;
    QString identity;
    QString identityAddress;
    QDateTime purgedAt;         // when this program last purged the old proof rows
    // An answered save taken off the station's settings on a thread of its own, so that the
    // window goes on meanwhile; a read meanwhile passes over it.
    QString takingOff;
    std::future<QString> takenOff;
};

// The program saves on the windows' thread; a thread of its own that saves (a test's other
// workstation) is a station of its own, whose list is kept in memory only.
List& list()
{
    static thread_local List saves;
    return saves;
}

QString addressOf(const Connection& connection)
{
    const ConnectionOptions& options = connection.options();
    if (options.backend == Backend::SQLite)
        return QDir(options.folder).absolutePath();
    return QStringLiteral("%1:%2/%3").arg(options.host).arg(options.port).arg(options.database);
}

QString nameOf(const Entry& entry)
{
    const QString database = entry.database.isEmpty() ? QStringLiteral("at ") + entry.address : entry.database;
    return QString(database + QLatin1Char(' ') + QString::number(entry.transactionId))
        .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
}

// An entry as the settings hold it; one of an earlier form (its content in the clear, under
// Key and Lines) is read as its digests.
Entry readEntry(QSettings& settings)
{
    Entry entry;
    entry.database = settings.value(QStringLiteral("Database")).toString();
    entry.address = settings.value(QStringLiteral("Server")).toString();
    entry.transactionId = settings.value(QStringLiteral("Transaction")).toLongLong();
    entry.proof = settings.value(QStringLiteral("Proof")).toString();
    if (settings.contains(QStringLiteral("Key"))) {
        entry.whole = digestOf(settings.value(QStringLiteral("Key")).toString());
        entry.lines = digestsOf(settings.value(QStringLiteral("Lines")).toStringList());
    } else {
        entry.whole = settings.value(QStringLiteral("Digest")).toString();
        entry.lines = settings.value(QStringLiteral("LineDigests")).toStringList();
    }
    entry.what = settings.value(QStringLiteral("Stored")).toString();
    entry.command = settings.value(QStringLiteral("Command"), QStringLiteral("Save")).toString();
    entry.stored = settings.value(QStringLiteral("Committed")).toBool();
    entry.added = settings.value(QStringLiteral("Added")).toDateTime();
    if (!entry.added.isValid())
        entry.added = QDateTime::currentDateTimeUtc();
    entry.savedAt = settings.value(QStringLiteral("SavedAt")).toDateTime();
    return entry;
}

void writeEntry(QSettings& settings, const Entry& entry)
{
    settings.setValue(QStringLiteral("Database"), entry.database);
    settings.setValue(QStringLiteral("Server"), entry.address);
    settings.setValue(QStringLiteral("Transaction"), entry.transactionId);
    settings.setValue(QStringLiteral("Proof"), entry.proof);
    settings.setValue(QStringLiteral("Digest"), entry.whole);
    settings.setValue(QStringLiteral("LineDigests"), entry.lines);
    settings.setValue(QStringLiteral("Stored"), entry.what);
    settings.setValue(QStringLiteral("Command"), entry.command);
    settings.setValue(QStringLiteral("Committed"), entry.stored);
    settings.setValue(QStringLiteral("Added"), entry.added);
    if (entry.savedAt.isValid())
        settings.setValue(QStringLiteral("SavedAt"), entry.savedAt);
}

QString settingsFailure(QSettings& settings)
{
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError: return {};
    case QSettings::AccessError: return QStringLiteral("%1 cannot be written").arg(settings.fileName());
    case QSettings::FormatError: return QStringLiteral("%1 is not in the form of a settings file").arg(settings.fileName());
    }
    return {};
}

// Earlier releases kept the list as one array, and each save's content in the clear: their
// entries move to a group each, holding digests only.
void moveEarlierReleaseEntries(QSettings& settings)
{
    const int size = settings.beginReadArray(kEarlierReleaseGroup);
    std::vector<Entry> earlier;
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        Entry entry = readEntry(settings);
        if (entry.transactionId > 0)
            earlier.push_back(entry);
    }
    settings.endArray();
    if (size > 0) {
        for (const Entry& entry : earlier) {
            settings.beginGroup(kGroup + QLatin1Char('/') + nameOf(entry));
            writeEntry(settings, entry);
            settings.endGroup();
        }
        settings.remove(kEarlierReleaseGroup);
    }
    settings.beginGroup(kGroup);
    for (const QString& name : settings.childGroups()) {
        settings.beginGroup(name);
        if (settings.contains(QStringLiteral("Key"))) {
            const Entry entry = readEntry(settings);
            settings.remove(QString());
            writeEntry(settings, entry);
        }
        settings.endGroup();
    }
    settings.endGroup();
}

// Writes the entries this program could not keep into the station's settings once they can be
// written there: the list is the station's again.
void writeBackUnkept(QSettings& settings)
{
    List& l = list();
    if (l.unkept.empty())
        return;
    settings.beginGroup(kGroup);
    for (const auto& [name, entry] : l.unkept) {
        settings.remove(name);
        settings.beginGroup(name);
        writeEntry(settings, entry);
        settings.endGroup();
    }
    settings.endGroup();
    if (!settingsFailure(settings).isEmpty())
        return;
    l.unkept.clear();
    l.unkeptReason.clear();
}

void finishTakingOff(bool wait = true);

// The station's list as its settings hold it now, with what this program could not keep there.
void read()
{
    finishTakingOff(false);
    List& l = list();
    if (!l.open)
        return;
    const auto settings = l.open();
    writeBackUnkept(*settings);
    settings->sync();
    l.entries.clear();
    settings->beginGroup(kGroup);
    for (const QString& name : settings->childGroups()) {
        settings->beginGroup(name);
        Entry entry = readEntry(*settings);
        settings->endGroup();
        if (entry.transactionId > 0 && !(l.takenOff.valid() && name == l.takingOff))
            l.entries.emplace(name, std::move(entry));
    }
    settings->endGroup();
    for (const auto& [name, entry] : l.unkept)
        l.entries.insert_or_assign(name, entry);
}

// Writes `entry` under `name` in the station's settings, or takes it off (none); the other
// entries are left as the other programs of the station wrote them. Why the settings could not
// be written; empty when they could. Touches nothing of this thread's list.
QString writeToSettings(const std::function<std::unique_ptr<QSettings>()>& open, const QString& name, const Entry* entry)
{
    const auto settings = open();
    settings->beginGroup(kGroup);
    settings->remove(name);
    if (entry) {
        settings->beginGroup(name);
        writeEntry(*settings, *entry);
        settings->endGroup();
    }
    settings->endGroup();
    return settingsFailure(*settings);
}

// What a write of the settings left: the entry there, or kept in this program with why not.
void settleWrite(const QString& name, const Entry* entry, const QString& failure)
{
    List& l = list();
    if (failure.isEmpty()) {
        l.unkept.erase(name);
        if (l.unkept.empty())
            l.unkeptReason.clear();
        return;
    }
    l.unkeptReason = failure;
    if (entry)
        l.unkept.insert_or_assign(name, *entry);
    else
        l.unkept.erase(name);
}

// The answered save being taken off the station's settings, once it is (without `wait`, only
// when it already is).
void finishTakingOff(bool wait)
{
    List& l = list();
    if (!l.takenOff.valid() || (!wait && l.takenOff.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
        return;
    settleWrite(l.takingOff, nullptr, l.takenOff.get());
}

// Takes an answered save off the list at once, and off the station's settings while the window
// goes on (there and then when no thread can be had).
void takeOff(const QString& name)
{
    finishTakingOff();
    List& l = list();
    l.attached.erase(name);
    l.entries.erase(name);
    if (!l.open)
        return;
    try {
        l.takenOff = std::async(std::launch::async, [open = l.open, name] { return writeToSettings(open, name, nullptr); });
        l.takingOff = name;
    } catch (const std::system_error&) {
        settleWrite(name, nullptr, writeToSettings(l.open, name, nullptr));
    }
}

// Writes one entry, or takes it off (none), in the list and the station's settings (beside a
// take-off under way: each write changes its own entry only).
void keepEntry(const QString& name, const Entry* entry)
{
    finishTakingOff(false);
    List& l = list();
    if (entry)
        l.entries.insert_or_assign(name, *entry);
    else
        l.entries.erase(name);
    if (l.open)
        settleWrite(name, entry, writeToSettings(l.open, name, entry));
}

void drop(const QString& name)
{
    list().attached.erase(name);
    keepEntry(name, nullptr);
}

// The database's own identity, which a restore into a new cluster or a database made again
// changes.
QString identityOf(Connection& connection)
{
    List& l = list();
    l.identityOf = &connection;
    l.identityAddress = addressOf(connection);
    l.identity.clear();
    l.identity = connection.databaseIdentity();
    return l.identity;
}

// Whether an entry is of the server database of `identity` at `address`: by its identity once
// both are known, by the address before (an earlier release's entry, a server not answering).
bool belongsTo(const Entry& entry, const QString& identity, const QString& address)
{
    return entry.database.isEmpty() || identity.isEmpty() ? entry.address == address : entry.database == identity;
}

enum class Answer { Stored, NotStored, Running, CannotAnswer, TooOld };

// What the server says of one save now, and what its row names it when stored (empty when the
// row names nothing: an earlier release's). Stored only when the row the save wrote in its
// transaction is there: a server brought back from a copy keeps its identity and gives the
// transaction's number to others' work, so the number tells only whether the server still holds
// that transaction open. Its absence proves nothing once its day is over. An earlier release's
// entry, which wrote no row, is known only rolled back.
struct Told {
    Answer answer;
    QString storedAs;
};
Told askAbout(Connection& connection, const Entry& entry, const QDateTime& serverNow)
{
    if (!entry.proof.isEmpty()) {
        const RecordSet row = connection.openRecordset(QStringLiteral("SELECT Stored FROM Cardio..tbSaveProof WHERE ProofKey = ?"), {entry.proof});
        if (!row.isEmpty())
            return {Answer::Stored, row.text(0)};
    }
    // Asked holding the embedded database's write lock: no save is between its begin and its end.
    if (connection.backend() == Backend::SQLite)
        return {entry.proof.isEmpty() ? Answer::CannotAnswer : pastTheDay(entry, serverNow) ? Answer::TooOld : Answer::NotStored, {}};
    QVariant status;
    try {
        status = connection.scalar(QStringLiteral("SELECT txid_status(?)"), {entry.transactionId});
    } catch (const DatabaseError&) {
        // A number past the server's own is refused (as "in the future"); that is the server's
        // answer only when the connection still answers.
        connection.scalar(QStringLiteral("SELECT 1"));
    }
    if (status.toString() == QLatin1String("in progress"))
        return {Answer::Running, {}};
    if (entry.proof.isEmpty())
        return {status.toString() == QLatin1String("aborted") ? Answer::NotStored : Answer::CannotAnswer, {}};
    return {pastTheDay(entry, serverNow) ? Answer::TooOld : Answer::NotStored, {}};
}

// Purges every station's proof rows past the days they may still be asked for, at most once an
// hour; a failure leaves them for the next time. A row is never taken off because one program
// has learnt its outcome: another program of the station may still ask for it.
void purgeOldProofs(Connection& connection, const QDateTime& serverNow)
{
    List& l = list();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (l.purgedAt.isValid() && l.purgedAt > now.addSecs(-3600) && l.purgedAt <= now)
        return;
    try {
        connection.execute(QStringLiteral("DELETE FROM Cardio..tbSaveProof WHERE SavedAt < ?"),
                           {serverNow.addSecs(-std::chrono::seconds(kProofsKeptFor).count())});
    } catch (const DatabaseError&) {
        return;
    }
    l.purgedAt = now;
}

struct Learnt {
    QString cannotAsk;     // why the server could not be asked
    QStringList dropped;   // what the server cannot answer for, dropped
    QStringList tooOld;    // what is past the day in which it can, dropped
};

// What the asking does with an entry of the server database it is on, by the server's answer.
// A stored save is named as its row names it: the program that saved may have ended before the
// station's settings named it by the numbers it drew.
void settle(const QString& name, Entry entry, const Told& told, Learnt& learnt)
{
    switch (told.answer) {
    case Answer::Stored:
        if (!entry.stored || (!told.storedAs.isEmpty() && told.storedAs != entry.what)) {
            entry.stored = true;
            if (!told.storedAs.isEmpty())
                entry.what = told.storedAs;
            keepEntry(name, &entry);
        }
        list().entries[name].foundNow = true;
        return;
    case Answer::Running: return;
    case Answer::NotStored: break;
    case Answer::CannotAnswer:
        if (!entry.stored)
            learnt.dropped << entry.what;
        break;
    case Answer::TooOld:
        if (!entry.stored)
            learnt.tooOld << entry.what;
        break;
    }
    // A stored entry whose row is gone was lost with the server's copy: the window's next Save
    // writes.
    drop(name);
}

// The answers for `asked`, in their order, until one cannot be asked; why not, then. The
// embedded database is asked holding its write lock, so that no save of another program is
// between its begin and its end meanwhile: a row not there then is not stored (a program killed
// before its commit left its transaction to be undone by the next that takes the lock).
QString askAll(Connection& connection, const std::vector<std::pair<QString, Entry>>& asked, const QDateTime& serverNow,
               std::vector<Told>& answers)
{
    if (asked.empty())
        return {};
    try {
        std::optional<Transaction> writeLock;
        if (connection.backend() == Backend::SQLite)
            writeLock.emplace(connection);
        for (const auto& [name, entry] : asked)
            answers.push_back(askAbout(connection, entry, serverNow));
        if (writeLock)
            writeLock->commit();
    } catch (const DatabaseError& e) {
        return e.message();
    }
    return {};
}

// Asks the server about the station's saves of the database it is on, each by its row as it
// is now: stored ones are kept, those not stored go, and those it cannot answer for go, named,
// as do another database's that no start could ask for a day. A server that cannot be reached
// ends the asking, and what it did not answer is not known; one entry it refuses to answer does
// not.
Learnt learn(Connection& connection)
{
    Learnt learnt;
    // A refused question would end a transaction under way: the list is asked before a save begins.
    if (connection.transactionDepth() > 0)
        return learnt;
    read();
    List& l = list();
    QString identity;
    QDateTime serverNow;
    try {
        identity = identityOf(connection);
        serverNow = connection.serverNow();
    } catch (const DatabaseError& e) {
        learnt.cannotAsk = e.message();
        return learnt;
    }
    const QString address = addressOf(connection);
    std::vector<std::pair<QString, Entry>> entries(l.entries.begin(), l.entries.end());
    std::vector<std::pair<QString, Entry>> asked;
    for (auto& [name, entry] : entries) {
        const bool owned = l.attached.count(name) > 0 && l.attached[name].owner;
        if (entry.database.isEmpty() && entry.address == address)
            entry.database = identity;   // an earlier release's entry, met on its server
        if (entry.database != identity) {
            if (entry.stored) {
                if (entry.added < heldSince() && !owned)
                    drop(name);
            } else if (entry.address == address) {
                // Its database at that address was replaced (restored into a new cluster, made again).
                learnt.dropped << entry.what;
                drop(name);
            } else if (entry.added < heldSince()) {
                // Another database's, that no start could ask for a day.
                learnt.tooOld << entry.what;
                drop(name);
            }
            continue;
        }
        if (entry.stored && !owned && pastTheDay(entry, serverNow)) {
            drop(name);
            continue;
        }
        asked.emplace_back(name, entry);
    }
    std::vector<Told> answers;
    learnt.cannotAsk = askAll(connection, asked, serverNow, answers);
    for (std::size_t i = 0; i < answers.size(); ++i)
        settle(asked[i].first, asked[i].second, answers[i], learnt);
    if (learnt.cannotAsk.isEmpty())
        purgeOldProofs(connection, serverNow);
    return learnt;
}

QList<int> sharedLines(const Entry& entry, const SaveContent& content)
{
    QList<int> lines;
    for (int i = 0; i < content.lines.size(); ++i)
        if (entry.lines.contains(digestOf(content.lines[i])))
            lines << i;
    return lines;
}

// An entry as a save meets it: stored only when its row was found at this asking.
UnconfirmedSaves::Earlier earlierOf(const Entry& entry, const SaveContent& content)
{
    // When it was saved, by the server's clock (an earlier release's entry, which does not carry it, by the station's).
    const QDateTime at = entry.savedAt.isValid() ? entry.savedAt : entry.added;
    return {entry.what, at.toLocalTime(), entry.stored && entry.foundNow, sharedLines(entry, content), entry.command};
}

} // namespace

void UnconfirmedSaves::keepIn(std::function<std::unique_ptr<QSettings>()> open)
{
    finishTakingOff();
    List& l = list();
    l.open = std::move(open);
    l.purgedAt = {};   // a program's start purges the old proofs
    l.entries.clear();
    l.unkept.clear();
    l.unkeptReason.clear();
    if (!l.open)
        return;
    moveEarlierReleaseEntries(*l.open());
    read();
}

UnconfirmedSaves::Meeting UnconfirmedSaves::meet(Connection& connection, const void* asker, const SaveContent& content)
{
    Meeting meeting;
    const Learnt learnt = learn(connection);
    meeting.reason = learnt.cannotAsk;
    meeting.dropped = learnt.dropped;
    meeting.tooOld = learnt.tooOld;
    List& l = list();
    const QString identity = l.identityOf == &connection ? l.identity : QString();
    const QString address = addressOf(connection);
    const QString whole = digestOf(content.whole);
    // This window's own tries, the latest first.
    std::vector<std::pair<QString, const Entry*>> own, others;
    for (const auto& [name, entry] : l.entries) {
        if (!belongsTo(entry, identity, address))
            continue;
        const auto attached = l.attached.find(name);
        if (asker && attached != l.attached.end() && attached->second.owner == asker)
            own.emplace_back(name, &entry);
        else
            others.emplace_back(name, &entry);
    }
    std::sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a.second->added > b.second->added; });
    for (const auto& [name, entry] : own) {
        if (entry->whole != whole)
            continue;
        const bool stored = entry->stored && entry->foundNow;
        meeting.same = stored ? Meeting::Same::Stored : Meeting::Same::NotKnown;
        meeting.sameWhat = entry->what;
        meeting.sameCommand = entry->command;
        if (stored)
            meeting.saved = l.attached[name].saved;
        return meeting;
    }
    if (content.storedOnce)
        for (const auto& [name, entry] : others)
            if (entry->whole == whole && entry->stored && entry->foundNow) {
                meeting.same = Meeting::Same::Stored;
                meeting.sameWhat = entry->what;
                meeting.sameCommand = entry->command;
                if (const auto attached = l.attached.find(name); attached != l.attached.end())
                    meeting.saved = attached->second.saved;
                return meeting;
            }
    if (!own.empty()) {
        meeting.ownEarlier = earlierOf(*own.front().second, content);
        if (meeting.ownEarlier->stored)
            meeting.saved = l.attached[own.front().first].saved;
        others.insert(others.end(), own.begin() + 1, own.end());
    }
    if (!content.adds())
        return meeting;
    for (const auto& [name, entry] : others) {
        Earlier earlier = earlierOf(*entry, content);
        if (!earlier.lines.isEmpty())
            meeting.others.push_back(std::move(earlier));
    }
    return meeting;
}

void UnconfirmedSaves::forgetOwn(const void* asker)
{
    for (auto& [name, attached] : list().attached)
        if (attached.owner == asker && list().entries.count(name) && list().entries[name].stored)
            attached = {};
}

void UnconfirmedSaves::takenAsSaved(const void* asker)
{
    std::vector<QString> taken;
    for (const auto& [name, attached] : list().attached)
        if (attached.owner == asker && list().entries.count(name) && list().entries[name].stored)
            taken.push_back(name);
    for (const QString& name : taken)
        drop(name);
}

namespace {

UnconfirmedSaves::UnderWay*& underWayHere()
{
    static thread_local UnconfirmedSaves::UnderWay* underWay = nullptr;
    return underWay;
}

} // namespace

UnconfirmedSaves::UnderWay::UnderWay(const void* owner, const SaveContent& content, std::function<QString(const std::any& saved)> what,
                                     const QString& command)
    : m_previous(underWayHere()), m_owner(owner), m_content(content), m_what(std::move(what)), m_command(command)
{
    underWayHere() = this;
}

UnconfirmedSaves::UnderWay::~UnderWay()
{
    underWayHere() = m_previous;
}

namespace {

QString newProofKey()
{
    quint64 key[2];
    QRandomGenerator::system()->fillRange(key);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(key), sizeof key).toHex());
}

} // namespace

struct UnconfirmedSaves::Keeping::State {
    Connection& connection;
    Entry entry;
    const void* owner = nullptr;
    std::function<QString(const std::any&)> what;
    QString name;
    QString inSettings;   // what the station's settings name it
};

UnconfirmedSaves::Keeping::Keeping(std::unique_ptr<State> state) : m_state(std::move(state)) {}

UnconfirmedSaves::Keeping::~Keeping() = default;

std::unique_ptr<UnconfirmedSaves::Keeping> UnconfirmedSaves::beginKeeping(Connection& connection, qint64 transactionId, std::any saved)
{
    UnderWay* underWay = underWayHere();
    if (!underWay)
        return nullptr;
    List& l = list();
    auto state = std::unique_ptr<Keeping::State>(new Keeping::State{connection, {}, underWay->m_owner, underWay->m_what, {}, {}});
    Entry& entry = state->entry;
    entry.database = l.identityOf == &connection ? l.identity : QString();
    entry.address = addressOf(connection);
    entry.transactionId = transactionId;
    entry.proof = newProofKey();
    entry.whole = digestOf(underWay->m_content.whole);
    entry.lines = digestsOf(underWay->m_content.lines);
    entry.command = underWay->m_command;
    entry.what = state->what(saved);
    entry.savedAt = connection.serverNow();
    connection.execute(QStringLiteral("INSERT INTO Cardio..tbSaveProof (ProofKey, SavedAt, Stored) VALUES (?, ?, ?)"),
                       {entry.proof, entry.savedAt, entry.what});
    state->name = nameOf(entry);
    state->inSettings = entry.what;
    l.attached[state->name] = {state->owner, std::move(saved)};
    keepEntry(state->name, &entry);
    return std::unique_ptr<Keeping>(new Keeping(std::move(state)));
}

void UnconfirmedSaves::keep(Keeping& keeping, std::any saved)
{
    Keeping::State& state = *keeping.m_state;
    const QString what = state.what(saved);
    List& l = list();
    l.attached[state.name] = {state.owner, std::move(saved)};
    if (state.entry.what == what)
        return;
    state.connection.execute(QStringLiteral("UPDATE Cardio..tbSaveProof SET Stored = ? WHERE ProofKey = ?"), {what, state.entry.proof});
    state.entry.what = what;
    l.entries.insert_or_assign(state.name, state.entry);
    if (const auto unkept = l.unkept.find(state.name); unkept != l.unkept.end())
        unkept->second = state.entry;
}

void UnconfirmedSaves::answerLost(Keeping& keeping)
{
    Keeping::State& state = *keeping.m_state;
    if (state.inSettings == state.entry.what || !list().entries.count(state.name))
        return;
    keepEntry(state.name, &state.entry);
    state.inSettings = state.entry.what;
}

bool UnconfirmedSaves::keepUnderWay(Connection& connection, qint64 transactionId, std::any saved)
{
    return beginKeeping(connection, transactionId, std::move(saved)) != nullptr;
}

void UnconfirmedSaves::answered(const Connection& connection, qint64 transactionId)
{
    List& l = list();
    const QString address = addressOf(connection);
    for (const auto& [name, entry] : l.entries)
        if (entry.transactionId == transactionId && entry.address == address && !entry.stored) {
            const QString answeredName = name;
            takeOff(answeredName);
            return;
        }
}

bool UnconfirmedSaves::underWay()
{
    return underWayHere() != nullptr;
}

void UnconfirmedSaves::passOn(const void* owner, const void* to)
{
    for (auto& [name, attached] : list().attached) {
        if (attached.owner != owner)
            continue;
        attached.owner = to;
        if (!to)
            attached.saved.reset();
    }
    std::erase_if(list().attached, [](const auto& item) { return !item.second.owner; });
}

namespace {

// The entries not known yet of the server database the program is on.
QStringList notKnownOf(const std::map<QString, Entry>& entries)
{
    const List& l = list();
    QStringList names;
    for (const auto& [name, entry] : entries)
        if (!entry.stored && belongsTo(entry, l.identity, l.identityAddress))
            names << entry.what;
    return names;
}

} // namespace

QStringList UnconfirmedSaves::notKnown(Connection* ask)
{
    if (!ask) {
        read();
        return notKnownOf(list().entries);
    }
    learn(*ask);
    List& l = list();
    if (l.identityOf != ask) {
        l.identityOf = ask;
        l.identityAddress = addressOf(*ask);
        l.identity.clear();
    }
    return notKnownOf(l.entries);
}

QStringList UnconfirmedSaves::notKept()
{
    finishTakingOff();
    return notKnownOf(list().unkept);
}

QString UnconfirmedSaves::unkeptReason()
{
    return list().unkeptReason;
}

} // namespace cardio::db
