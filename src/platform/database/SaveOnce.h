#pragma once
#include "platform/database/Connection.h"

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

        // What the window says of a save stored: its own success text, after the sentence that
        // the earlier try was stored (`what`: what it stored) when it was.
        QString toldAs(const QString& what, const QString& success) const
        {
            if (result != Result::SavedEarlier)
                return success;
            return success.isEmpty() ? savedEarlierText(what) : savedEarlierText(what) + QStringLiteral("\n\n") + success;
        }
    };

    // `save` writes and commits through commitSave(), giving what it stored.
    template <typename Save>
    Outcome save(Connection& connection, Save&& save)
    {
        if (m_pending) {
            Outcome earlier = learnEarlier(connection);
            if (earlier.result != Result::Written)
                return earlier;
        }
        try {
            return {Result::Written, std::forward<Save>(save)(), {}};
        } catch (const SaveNotConfirmed<Saved>& unconfirmed) {
            m_pending = Pending{unconfirmed.transactionId(), unconfirmed.saved()};
            return {Result::NotKnown, std::nullopt, {}};
        }
    }

    bool pending() const { return m_pending.has_value(); }
    // A new opening of the window: what an earlier one left is not its own.
    void forget() { m_pending.reset(); }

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
            return {Result::NotKnown, std::nullopt, e.message()};
        }
        if (outcome == CommitOutcome::NotKnown)
            return {Result::NotKnown, std::nullopt, {}};
        std::optional<Saved> saved = std::move(m_pending->saved);
        m_pending.reset();
        if (outcome == CommitOutcome::Committed)
            return {Result::SavedEarlier, std::move(saved), {}};
        return {Result::Written, std::nullopt, {}};
    }

    std::optional<Pending> m_pending;
};

} // namespace cardio::db
