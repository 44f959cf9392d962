#pragma once
#include "platform/database/Connection.h"

#include <QSettings>
#include <QStringList>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace cardio::db {

// A save whose commit the server did not confirm, with what the save stored if the server
// made the commit (its numbers, its rows as written).
template <typename Saved>
class SaveNotConfirmed : public CommitOutcomeUnknown {
public:
    SaveNotConfirmed(const CommitOutcomeUnknown& unknown, Saved saved) : CommitOutcomeUnknown(unknown), m_saved(std::move(saved)) {}
    const Saved& saved() const { return m_saved; }

private:
    Saved m_saved;
};

// Commits a save's transaction; when the commit's answer is lost, throws SaveNotConfirmed
// with what the save stored if it was made.
template <typename Saved>
void commitSave(Transaction& transaction, const Saved& saved)
{
    try {
        transaction.commit();
    } catch (const CommitOutcomeUnknown& unknown) {
        throw SaveNotConfirmed<Saved>(unknown, saved);
    }
}

// The sentence a window shows while the server has not said whether its save was stored
// (`reason`: why the server could not be asked yet; empty when it was asked).
QString notConfirmedText(const QString& reason = {});
// The sentence that goes before a save's own success text when its earlier try, which the
// server did not confirm, proves stored (`what`: what it stored, "charge slip C1H").
QString savedEarlierText(const QString& what);

// The station's saves whose commit the server did not confirm, on the windows' thread. Each is
// kept with its server, its transaction and its key (what the save would write again: "the
// same patient's same exams") until the server says it was rolled back, or until a save of the
// same key has been told that it is stored; asking and getting no answer drops none. The list
// outlives the windows and, kept with the station's settings, the program.
class UnconfirmedSaves {
public:
    // Where the list is kept between runs of the program (the station's settings); it is read
    // from there now. Unset, it lives as long as the program.
    static void keepIn(std::function<std::unique_ptr<QSettings>()> open);

    // What holds a save of `key` back, found before anything is written.
    struct Hold {
        enum class Kind {
            None,            // nothing: the save may run
            OwnNotKnown,     // the asker's own earlier try, not known yet
            OwnStored,       // the asker's own earlier try, stored: `saved` is what it stored
            OtherNotKnown,   // another window's (or an earlier run's) save of the same, not known yet
            OtherStored      // another's save of the same, stored
        };
        Kind kind = Kind::None;
        QString what;     // what the save stored if it was stored
        QString reason;   // why the server could not be asked, when it could not
        std::any saved;
    };
    // Asks the server of `connection` about its saves not known yet, then finds the one of `key`.
    static Hold holdFor(Connection& connection, const void* asker, const QString& key);
    // A save of `asker` whose commit was not confirmed (`what`: what it stored if it was stored).
    static void add(const void* asker, const Connection& connection, qint64 transactionId, const QString& key, const QString& what,
                    std::any saved);
    // Its window moved (`to`) or closed (none): a save already told goes, the others stay.
    static void passOn(const void* owner, const void* to);
    // Asks the server about the saves not known yet, where it can; then names each still not known.
    static QStringList notKnown(Connection* ask = nullptr);
};

// A window's saves, never one written twice: a save whose commit the server did not confirm
// goes to the station's UnconfirmedSaves, and every save first finds out there whether one of
// the same key holds it back. Other failures pass to the window as they come.
template <typename Saved>
class SaveOnce {
public:
    enum class Result {
        Written,        // written now
        SavedEarlier,   // the window's own earlier try, not confirmed then, was stored: nothing written now
        NotKnown,       // not known yet whether this window's try was stored: nothing written now
        HeldBack        // a save of the same elsewhere is stored or not known yet: nothing written now
    };
    struct Outcome {
        Result result = Result::NotKnown;
        std::optional<Saved> saved;   // Written and SavedEarlier
        QString told;                 // NotKnown and HeldBack: the sentence that says why nothing was written
    };

    SaveOnce() = default;
    ~SaveOnce() { UnconfirmedSaves::passOn(this, nullptr); }
    SaveOnce(SaveOnce&& other) noexcept { UnconfirmedSaves::passOn(&other, this); }
    SaveOnce& operator=(SaveOnce&& other) noexcept
    {
        if (this != &other) {
            UnconfirmedSaves::passOn(this, nullptr);
            UnconfirmedSaves::passOn(&other, this);
        }
        return *this;
    }

    // `key`: what the save would write again; `what`: names what a save stored; `save` writes
    // and commits through commitSave(), giving what it stored.
    template <typename Save>
    Outcome save(Connection& connection, const QString& key, const std::function<QString(const Saved&)>& what, Save&& save)
    {
        using Kind = UnconfirmedSaves::Hold::Kind;
        UnconfirmedSaves::Hold hold = UnconfirmedSaves::holdFor(connection, this, key);
        switch (hold.kind) {
        case Kind::None: break;
        case Kind::OwnNotKnown: return {Result::NotKnown, std::nullopt, notConfirmedText(hold.reason)};
        case Kind::OwnStored:
            if (const Saved* saved = std::any_cast<Saved>(&hold.saved))
                return {Result::SavedEarlier, *saved, {}};
            return {Result::HeldBack, std::nullopt, heldBackText(hold)};
        case Kind::OtherNotKnown:
        case Kind::OtherStored: return {Result::HeldBack, std::nullopt, heldBackText(hold)};
        }
        try {
            return {Result::Written, std::forward<Save>(save)(), {}};
        } catch (const SaveNotConfirmed<Saved>& unconfirmed) {
            UnconfirmedSaves::add(this, connection, unconfirmed.transactionId(), key, what(unconfirmed.saved()), unconfirmed.saved());
            return {Result::NotKnown, std::nullopt, notConfirmedText()};
        }
    }

private:
    static QString heldBackText(const UnconfirmedSaves::Hold& hold);
};

// The sentence of a save held back by a save of the same, stored or not known yet.
QString heldBackText(bool stored, const QString& what, const QString& reason);

// A save's key: its kind and parts, then the rows it writes in any order
// ("charge|O|H1|...|HS:HS001x1,HS:HS002x1").
QString saveKey(const QString& kind, const QStringList& parts, QStringList rows = {});

template <typename Saved>
QString SaveOnce<Saved>::heldBackText(const UnconfirmedSaves::Hold& hold)
{
    const bool stored = hold.kind == UnconfirmedSaves::Hold::Kind::OtherStored || hold.kind == UnconfirmedSaves::Hold::Kind::OwnStored;
    return db::heldBackText(stored, hold.what, hold.reason);
}

} // namespace cardio::db
