#pragma once
#include "platform/database/Connection.h"

#include <functional>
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

// The saves the server has not confirmed, of every window, on the windows' thread: the next save
// of any other window on that server first finds out what became of them, so that a save typed
// again in another window (or in a new opening of the same one) is never stored twice unseen.
// Each is kept for the window that saved it (its owner) until that window closes.
class UnconfirmedSaves {
public:
    // `server`: serverOf() the connection that saved; `what`: what it stored if it was stored
    // ("charge slip C1H"), empty when the window cannot name it.
    static void add(const void* owner, const QString& server, qint64 transactionId, const QString& what);
    // Its owner found out what became of it.
    static void drop(qint64 transactionId);
    // Its owner closed (none) or moved.
    static void passOn(const void* owner, const void* to);
    // The sentence that holds a save of `asker` back, nothing written: another's save that proves
    // stored, or one the server cannot tell yet. Each is told once, and then the save may run (as
    // it may at once for one that proves not stored). None: nothing holds it back.
    static std::optional<QString> holdBack(Connection& connection, const void* asker);
    static QString serverOf(const Connection& connection);
};

// A window's saves, never one written twice: a save whose commit the server did not confirm
// is kept with its transaction, and the window's next save first asks the server whether that
// one was stored. Stored, it is what the save gives, and nothing is written again; not stored,
// the save runs as any other. Other failures pass to the window as they come.
template <typename Saved>
class SaveOnce {
public:
    enum class Result {
        Written,        // written now
        SavedEarlier,   // the earlier try, not confirmed then, was stored: nothing written now
        NotKnown        // not known yet whether the earlier (or this) try was stored
    };
    struct Outcome {
        Result result = Result::NotKnown;
        std::optional<Saved> saved;   // Written and SavedEarlier
        QString reason;               // NotKnown: why the server could not be asked, if it could not
        QString heldBack;             // NotKnown: the sentence of a closed window's save that held this one back

        // What the window says of a save not stored now.
        QString notSavedText() const { return heldBack.isEmpty() ? notConfirmedText(reason) : heldBack; }

        // What the window says of a save stored: its own success text, after the sentence that
        // the earlier try was stored (`what`: what it stored) when it was.
        QString toldAs(const QString& what, const QString& success) const
        {
            if (result != Result::SavedEarlier)
                return success;
            return success.isEmpty() ? savedEarlierText(what) : savedEarlierText(what) + QStringLiteral("\n\n") + success;
        }
    };

    // `describe` names what a save stored, for a window closed before it was confirmed.
    explicit SaveOnce(std::function<QString(const Saved&)> describe = {}) : m_describe(std::move(describe)) {}
    ~SaveOnce() { forget(); }
    // Moved, the save not confirmed goes with it, never left behind twice.
    SaveOnce(SaveOnce&& other) noexcept : m_describe(std::move(other.m_describe)), m_pending(std::exchange(other.m_pending, std::nullopt))
    {
        UnconfirmedSaves::passOn(&other, this);
    }
    SaveOnce& operator=(SaveOnce&& other) noexcept
    {
        if (this != &other) {
            forget();
            m_describe = std::move(other.m_describe);
            m_pending = std::exchange(other.m_pending, std::nullopt);
            UnconfirmedSaves::passOn(&other, this);
        }
        return *this;
    }

    // `save` writes and commits through commitSave(), giving what it stored.
    template <typename Save>
    Outcome save(Connection& connection, Save&& save)
    {
        if (std::optional<QString> held = UnconfirmedSaves::holdBack(connection, this))
            return {Result::NotKnown, std::nullopt, {}, *held};
        if (m_pending) {
            Outcome earlier = learnEarlier(connection);
            if (earlier.result != Result::Written)
                return earlier;
        }
        try {
            return {Result::Written, std::forward<Save>(save)(), {}, {}};
        } catch (const SaveNotConfirmed<Saved>& unconfirmed) {
            m_pending = Pending{unconfirmed.transactionId(), unconfirmed.saved()};
            UnconfirmedSaves::add(this, UnconfirmedSaves::serverOf(connection), unconfirmed.transactionId(),
                                  m_describe ? m_describe(unconfirmed.saved()) : QString());
            return {Result::NotKnown, std::nullopt, {}, {}};
        }
    }

    bool pending() const { return m_pending.has_value(); }
    // A new opening of the window: what an earlier one left is not its own, and the next save
    // of any window finds it out.
    void forget()
    {
        if (m_pending)
            UnconfirmedSaves::passOn(this, nullptr);
        m_pending.reset();
    }

private:
    struct Pending {
        qint64 transactionId;
        Saved saved;
    };

    // Result::Written here means: the earlier try was not stored, the save may run.
    Outcome learnEarlier(Connection& connection)
    {
        CommitOutcome outcome = CommitOutcome::NotKnown;
        try {
            outcome = connection.commitOutcome(m_pending->transactionId);
        } catch (const DatabaseError& e) {
            return {Result::NotKnown, std::nullopt, e.message(), {}};
        }
        if (outcome == CommitOutcome::NotKnown)
            return {Result::NotKnown, std::nullopt, {}, {}};
        std::optional<Saved> saved = std::move(m_pending->saved);
        UnconfirmedSaves::drop(m_pending->transactionId);
        m_pending.reset();
        if (outcome == CommitOutcome::Committed)
            return {Result::SavedEarlier, std::move(saved), {}, {}};
        return {Result::Written, std::nullopt, {}, {}};
    }

    std::function<QString(const Saved&)> m_describe;
    std::optional<Pending> m_pending;
};

} // namespace cardio::db
