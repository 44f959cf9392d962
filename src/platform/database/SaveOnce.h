#pragma once
#include "platform/database/Connection.h"

#include <QDateTime>
#include <QSettings>
#include <QStringList>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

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

// What a save writes. `whole` is every row and value of it: a window's earlier try is its Save
// again only when the two are equal. A save that adds rows (charges, an assessment, supplies, a
// walk-in, a revoke) names each line it adds (`lines`: the same patient's same exam, whatever
// its other values), so that a line a save with a lost answer stored is found in other work;
// a save that replaces the rows of its key (a result, a template) has none.
struct SaveContent {
    QString whole;
    QStringList lines;
    QStringList lineNames;   // each line as the window names it ("12-LEAD ECG")
    // What is stored once only (an item goes into one credit memo): the same stored by any save
    // of the station is this save, told stored, whichever window or program saved it.
    bool storedOnce = false;
    bool adds() const { return !lines.isEmpty(); }
};

// One line of a save that adds: its key (the exam), its name and its other values.
struct SaveLine {
    QString key;
    QString name;
    QStringList values;
};
// The content of a save that adds `lines` for `owner` (the patient, the slip: what makes a line
// the same line), with `values` the other values it writes.
SaveContent addingContent(const QString& kind, const QStringList& owner, const std::vector<SaveLine>& lines, const QStringList& values = {});
// Keeps of `rows` those whose place is among `lines`, in their order.
template <typename Row>
void keepLines(std::vector<Row>& rows, const QList<int>& lines)
{
    std::vector<Row> kept;
    for (int line = 0; line < int(rows.size()); ++line)
        if (lines.contains(line))
            kept.push_back(std::move(rows[line]));
    rows = std::move(kept);
}
// The content of a save that replaces the rows of `key` with `values`.
SaveContent replacingContent(const QString& kind, const QString& key, const QStringList& values);
// The content of a save of `values` under `key` that is stored once only (see SaveContent).
SaveContent storedOnceContent(const QString& kind, const QString& key, const QStringList& values);

// The station's list of saves whose outcome is not known, on the windows' thread. A save is
// put on it before its COMMIT goes out, writing inside its transaction a row of its own (a
// random key the entry keeps), and taken off once the answer says how it ended; one whose
// answer was lost stays until the server has ended its transaction: stored only when that row
// is there, never by the transaction's number alone. One found stored stays a day, so that
// the same added again is asked about. Each belongs to the server database it was taken on, by
// that database's own identity; only those of the database the program is on are named, and
// another's that no start could ask for a day is dropped. The list is kept in the station's
// settings (digests of what each save writes, and what it stored as a question names it), one
// group an entry, read before each decision and changed an entry at a time, so that the
// programs of one station share it.
class UnconfirmedSaves {
public:
    // Where the list is kept (the station's settings); unset, it lives as long as the program.
    static void keepIn(std::function<std::unique_ptr<QSettings>()> open);

    // A save with a lost answer that a save meets.
    struct Earlier {
        QString what;          // what it stored, if it was stored
        QDateTime at;          // when it was saved, by the server's clock
        bool stored = false;   // the server said committed; otherwise not known yet
        QList<int> lines;      // the lines of the asking save that it added
        QString command = QStringLiteral("Save");   // what was pressed for it ("Save", "Verify")
    };
    // What the saves with a lost answer hold for a save about to be written.
    struct Meeting {
        enum class Same { None, NotKnown, Stored } same = Same::None;   // the window's own earlier try of the same whole
        std::any saved;                 // the window's own earlier try, stored: what it stored
        QString sameWhat;               // Same::NotKnown or Stored: what it stored, if it was stored
        QString sameCommand;            // ... and what was pressed for it
        std::optional<Earlier> ownEarlier;   // the window's own earlier try of other work
        std::vector<Earlier> others;    // a save that adds: others' saves of some of its lines
        QString reason;                 // why the server could not be asked, when it could not
        QStringList dropped;            // entries the server cannot answer for, dropped now
        QStringList tooOld;             // entries past the day in which the server can answer for them, dropped now
    };
    // Asks the server of `connection` about the saves not known yet, then finds what holds a
    // save of `content` back.
    static Meeting meet(Connection& connection, const void* asker, const SaveContent& content);
    // The window's own earlier try, found stored and told: it is the window's no more, and holds
    // only what adds the same lines again; taken as the window's save, it goes.
    static void forgetOwn(const void* asker);
    static void takenAsSaved(const void* asker);

    // A window's save under way on this thread, from its meeting to its commit.
    class UnderWay {
    public:
        UnderWay(const void* owner, const SaveContent& content, std::function<QString(const std::any& saved)> what,
                 const QString& command = QStringLiteral("Save"));
        ~UnderWay();
        UnderWay(const UnderWay&) = delete;
        UnderWay& operator=(const UnderWay&) = delete;

    private:
        friend class UnconfirmedSaves;
        UnderWay* m_previous;
        const void* m_owner;
        const SaveContent& m_content;
        std::function<QString(const std::any&)> m_what;
        QString m_command;
    };
    // The save under way on this thread while its commit is made ready (see SaveCommit).
    class Keeping {
    public:
        ~Keeping();
        Keeping(const Keeping&) = delete;
        Keeping& operator=(const Keeping&) = delete;

    private:
        friend class UnconfirmedSaves;
        struct State;
        explicit Keeping(std::unique_ptr<State> state);
        std::unique_ptr<State> m_state;
    };
    // The save under way on this thread has written rows in its transaction `transactionId` on
    // `connection`, and stored `saved` so far: its own row is written there now, naming it, and it
    // is on the list and in the station's settings before it draws any number. None when no
    // window's save is under way.
    static std::unique_ptr<Keeping> beginKeeping(Connection& connection, qint64 transactionId, std::any saved);
    // More of what it stored is known (a charge's numbers, drawn): its row names it so, in the
    // same transaction; the station's settings are not written again before its COMMIT.
    static void keep(Keeping& keeping, std::any saved);
    // Its COMMIT's answer was lost: the station's settings name it as its row does.
    static void answerLost(Keeping& keeping);
    // Both at once, when the commit of the save under way on this thread is about to go out.
    // False when no window's save is under way.
    static bool keepUnderWay(Connection& connection, qint64 transactionId, std::any saved);
    // The commit of `transactionId` answered, committed or not: it goes.
    static void answered(const Connection& connection, qint64 transactionId);
    // Whether a window's save is under way on this thread.
    static bool underWay();
    // Its window moved (`to`) or closed (none).
    static void passOn(const void* owner, const void* to);
    // Asks the server of `ask` about the saves not known yet; then names each still not known of
    // its database (without a server to ask, of the one last met: none when none was).
    static QStringList notKnown(Connection* ask = nullptr);
    // The saves of this run that the station's settings could not keep yet, named; written
    // there once they can be.
    static QStringList notKept();
    // Why the station's settings could not keep the list at the last write; empty when they could.
    static QString unkeptReason();
};

// What a window's Save meets on the station's list, as plain facts: what the server said of
// each entry this asking, and what the window's new work is.
struct SaveSituation {
    UnconfirmedSaves::Meeting::Same same = UnconfirmedSaves::Meeting::Same::None;
    QString sameWhat;
    QString sameCommand = QStringLiteral("Save");
    bool savedKnown = false;   // what the window's own stored try gave can be read back
    std::optional<UnconfirmedSaves::Earlier> ownEarlier;
    std::vector<UnconfirmedSaves::Earlier> others;
    bool adds = false;         // the save adds lines (otherwise it replaces its key's rows)
    bool writesOver = false;   // the window takes what its own earlier try of other work left
    bool makesOne = false;     // the window makes one thing (a registration)
    bool anotherAccepted = false;   // asked, the window makes another one beside the stored one
    bool storedOnce = false;   // what the save writes is stored once only: the same stored is told whatever it gave
};

// What the Save does about it.
struct SaveDecision {
    enum class Step {
        Write,        // writes now
        ToldStored,   // the window's own earlier try is its save, stored: nothing written
        NotKnown,     // the server has not said yet what became of what it rests on: nothing written
        HeldBack,     // another's save of some of its lines is not known yet: nothing written
        AskAnother,   // the window's one thing was made as another: asked whether to make this one too
        AskRepeat     // lines of it stored by a save with a lost answer: asked whether to add them again
    };
    Step step = Step::Write;
    QString storedWhat;            // ToldStored, and the own earlier try told: what was stored
    QString storedCommand = QStringLiteral("Save");   // ... and what was pressed for it
    bool changedSince = false;     // ToldStored: the window holds other work than what was stored
    QString heldBy;                // HeldBack: the save that holds it back
    bool takesOwnEarlier = false;  // the window first takes what its own earlier try left
    bool tellsOwnEarlier = false;  // the window's own earlier try of other work is told stored
    bool forgetsOwn = false;       // the window's own earlier try is its own no more
    bool asksOwnEarlier = false;   // AskRepeat: the window's own earlier try's lines are among those asked about
};

// The one decision of a Save from what it meets, without side effects; what cannot be read back
// is "not known", never a reason to write.
SaveDecision decideSave(const SaveSituation& situation);
// The stored saves an AskRepeat names.
std::vector<UnconfirmedSaves::Earlier> askedAbout(const SaveSituation& situation, const SaveDecision& decision);

// The sentence a window shows while the server has not said whether its save was stored
// (`reason`: why the server could not be asked yet, empty when it was asked; `why`: why no
// answer came, as CommitOutcomeUnknown::why() says it, the connection lost when empty).
// `command`: what the user presses again ("Save", "Verify").
QString notConfirmedText(const QString& reason = {}, const QString& why = {}, const QString& command = QStringLiteral("Save"));
// The sentence that goes before a save's own success text when its earlier try, which the
// server did not confirm, proves stored (`what`: what it stored, "charge slip C1H"; `command`:
// what was pressed for it).
QString savedEarlierText(const QString& what, const QString& command = QStringLiteral("Save"));
// The sentence after savedEarlierText() when the window holds other work than what was stored.
QString changedSinceText();
// The sentence of a save held back by another's save of some of its lines, not known yet.
QString notToldYetText(const QString& what, const QString& reason);
// The sentence of the window's own earlier try of other work, found stored; it goes before
// what this Save does.
QString earlierTryStoredText(const QString& what, const QString& command = QStringLiteral("Save"));
// The sentence of saves the server cannot answer for, dropped from the station's list.
QString droppedText(const QStringList& what);
// The sentence of saves past the day in which the server can answer for them, dropped.
QString tooOldText(const QStringList& what);
// The sentence added when the station's list could not be kept in its settings.
QString notKeptText(const QString& reason);

// A window of the program that saves, named once beside its code: every window's SaveOnce is
// made with one, so that the program's windows that save are all found here (the walk of them
// in the tests takes them from this list).
class SavingWindow {
public:
    explicit SavingWindow(const char* name);
    SavingWindow(const SavingWindow&) = delete;
    SavingWindow& operator=(const SavingWindow&) = delete;
    QString name() const { return QString::fromLatin1(m_name); }
    static QStringList all();

private:
    const char* m_name;
};

// How a window answers lines of its save that a save with a lost answer stored: every line
// written again, only those not stored, or nothing.
enum class Repeat { All, NotStoredOnly, Nothing };

// A window's saves, never one written twice: each save is on the station's UnconfirmedSaves
// while its commit is out, and every save first finds out there what a save with a lost answer
// holds for it. Other failures pass to the window as they come.
template <typename Saved>
class SaveOnce {
public:
    enum class Result {
        Written,        // written now
        SavedEarlier,   // the window's own earlier try of the same (what is stored once: any), not confirmed then,
                        // was stored: nothing written now
        NotKnown,       // not known yet whether this window's earlier try was stored: nothing written now
        HeldBack,       // another's save of some of its lines is not known yet: nothing written now
        Declined        // lines stored by a save with a lost answer, or another one made by the window's own earlier
                        // try, and the window said to write nothing
    };
    struct Outcome {
        Result result = Result::NotKnown;
        std::optional<Saved> saved;   // Written and SavedEarlier (but what is stored once, saved by another program)
        QString told;                 // NotKnown, HeldBack and Declined: the sentence that says why nothing was written
        QString before;               // what goes before the window's own text: an earlier try told, entries dropped
        QString storedWhat;           // SavedEarlier: what it stored, named from what was stored
        QString storedCommand;        // SavedEarlier: what was pressed for it
        bool changedSince = false;    // SavedEarlier: the window holds other work than what was stored
    };
    // Asked when some lines of a save that adds were stored by a save with a lost answer:
    // `stored` names them, `notStored` the others.
    using Ask = std::function<Repeat(const std::vector<UnconfirmedSaves::Earlier>& stored, const QStringList& notStored)>;
    struct Steps {
        SaveContent content;
        std::function<QString(const Saved&)> what;                // names what a save stored
        Ask ask = {};                                             // none: nothing is written again
        std::function<void(const QList<int>& lines)> keepOnly = {};   // the save is to write only these lines
        std::function<void(const Saved&)> earlierStored = {};    // the window's own earlier try of other work was stored
        // A window that makes one thing (a registration): its own earlier try, stored, is its save
        // when it made the same one (the same line: the same person) ...
        bool earlierTryIsTheSave = false;
        // ... and when it made another, the window is asked whether to make this one as well
        // (none: it is not); not made, `notMade` says what was not saved.
        std::function<bool(const UnconfirmedSaves::Earlier& own, const Saved& stored)> another = {};
        std::function<QString(const Saved& stored)> notMade = {};
        QString command = QStringLiteral("Save");   // what the user presses for it
    };

    explicit SaveOnce(const SavingWindow&) {}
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

    // `save` writes and commits through commitSave(), giving what it stored.
    template <typename Save>
    Outcome save(Connection& connection, const Steps& steps, Save&& save)
    {
        UnconfirmedSaves::Meeting meeting = UnconfirmedSaves::meet(connection, this, steps.content);
        Outcome outcome;
        outcome.before = joined(droppedText(meeting.dropped), tooOldText(meeting.tooOld));
        const Saved* saved = std::any_cast<Saved>(&meeting.saved);
        SaveSituation situation = situationOf(meeting, steps, saved != nullptr);
        SaveDecision decision = decideSave(situation);
        if (decision.step == SaveDecision::Step::AskAnother) {
            if (!steps.another || !steps.another(*meeting.ownEarlier, *saved))
                return told(std::move(outcome), Result::Declined, steps.notMade ? steps.notMade(*saved) : QString());
            UnconfirmedSaves::forgetOwn(this);
            situation.anotherAccepted = true;
            decision = decideSave(situation);
        }
        switch (decision.step) {
        case SaveDecision::Step::NotKnown: return told(std::move(outcome), Result::NotKnown, notConfirmedText(meeting.reason, {}, steps.command));
        case SaveDecision::Step::HeldBack:
            return told(std::move(outcome), Result::HeldBack, notToldYetText(decision.heldBy, meeting.reason));
        case SaveDecision::Step::ToldStored:
            UnconfirmedSaves::takenAsSaved(this);
            outcome.result = Result::SavedEarlier;
            if (saved)
                outcome.saved = *saved;
            outcome.storedWhat = decision.storedWhat;
            outcome.storedCommand = decision.storedCommand;
            outcome.changedSince = decision.changedSince;
            return outcome;
        case SaveDecision::Step::AskAnother:   // asked above; a second ask is not made
        case SaveDecision::Step::AskRepeat:
        case SaveDecision::Step::Write: break;
        }
        if (decision.takesOwnEarlier)
            steps.earlierStored(*saved);
        if (decision.tellsOwnEarlier)
            outcome.before = joined(outcome.before, earlierTryStoredText(decision.storedWhat, decision.storedCommand));
        if (decision.forgetsOwn)
            UnconfirmedSaves::forgetOwn(this);
        if (decision.step == SaveDecision::Step::AskRepeat && !askedToWrite(situation, decision, steps)) {
            outcome.result = Result::Declined;
            return outcome;
        }
        const UnconfirmedSaves::UnderWay underWay(this, steps.content, [&steps](const std::any& saved) {
            const Saved* stored = std::any_cast<Saved>(&saved);
            return stored ? steps.what(*stored) : QString();
        }, steps.command);
        try {
            outcome.saved = std::forward<Save>(save)();
            outcome.result = Result::Written;
            return outcome;
        } catch (const SaveNotConfirmed<Saved>& lost) {
            return told(std::move(outcome), Result::NotKnown, notConfirmedText({}, lost.why(), steps.command) + notKeptNote());
        }
    }

private:
    static SaveSituation situationOf(const UnconfirmedSaves::Meeting& meeting, const Steps& steps, bool savedKnown)
    {
        SaveSituation situation;
        situation.same = meeting.same;
        situation.sameWhat = meeting.sameWhat;
        situation.sameCommand = meeting.sameCommand;
        situation.savedKnown = savedKnown;
        situation.ownEarlier = meeting.ownEarlier;
        situation.others = meeting.others;
        situation.adds = steps.content.adds();
        situation.writesOver = bool(steps.earlierStored);
        situation.makesOne = steps.earlierTryIsTheSave;
        situation.storedOnce = steps.content.storedOnce;
        return situation;
    }
    static Outcome told(Outcome outcome, Result result, const QString& text)
    {
        outcome.result = result;
        outcome.told = joined(outcome.before, text);
        outcome.before.clear();
        return outcome;
    }
    static QString joined(const QString& first, const QString& second)
    {
        if (first.isEmpty())
            return second;
        return second.isEmpty() ? first : first + QStringLiteral("\n\n") + second;
    }
    static QString notKeptNote()
    {
        const QString reason = UnconfirmedSaves::unkeptReason();
        return reason.isEmpty() ? QString() : QStringLiteral("\n\n") + notKeptText(reason);
    }

    // Lines of a save that adds which saves with a lost answer stored: the window is asked, and
    // writes all of them, only the others, or nothing.
    static bool askedToWrite(const SaveSituation& situation, const SaveDecision& decision, const Steps& steps)
    {
        const std::vector<UnconfirmedSaves::Earlier> stored = askedAbout(situation, decision);
        QList<int> covered;
        for (const UnconfirmedSaves::Earlier& earlier : stored)
            covered += earlier.lines;
        QStringList notStored;
        QList<int> rest;
        for (int line = 0; line < steps.content.lines.size(); ++line)
            if (!covered.contains(line)) {
                rest << line;
                notStored << steps.content.lineNames.value(line);
            }
        const Repeat answer = steps.ask ? steps.ask(stored, notStored) : Repeat::Nothing;
        if (answer == Repeat::Nothing || (answer == Repeat::NotStoredOnly && (rest.isEmpty() || !steps.keepOnly)))
            return false;
        if (answer == Repeat::NotStoredOnly)
            steps.keepOnly(rest);
        return true;
    }
};

// A save's commit in two steps, so that the station's list does its part before the save takes
// the turns others wait for (its numbers). Made with what the save stored so far: the save's own
// row goes in, and the save is on the station's list and in its settings, at once. keep() names
// it by what more it stored (a charge by its slip, drawn in the turn) in its row only; commit()
// sends the COMMIT and takes it off once the COMMIT is answered; when the answer is lost, the
// settings name it as its row does, and SaveNotConfirmed is thrown with what the save stored if
// it was made. A save undone before its COMMIT goes out leaves the list. A save under way through
// its window's SaveOnce only.
template <typename Saved>
class SaveCommit {
public:
    // When it is made: once the save has written its rows (a save that wrote nothing is not on
    // the list), or before the save draws its numbers, which it writes by.
    enum class Made { AfterTheRows, BeforeTheDraws };

    SaveCommit(Transaction& transaction, const Saved& sofar, Made made = Made::AfterTheRows) : m_transaction(transaction), m_saved(sofar)
    {
        if (!UnconfirmedSaves::underWay())
            throw std::logic_error("a save is committed only through its window's SaveOnce");
        m_id = made == Made::AfterTheRows ? transaction.writtenId() : transaction.idForWriting();
        if (m_id)
            m_keeping = UnconfirmedSaves::beginKeeping(transaction.connection(), *m_id, sofar);
    }
    ~SaveCommit()
    {
        if (m_keeping && !m_committing)
            UnconfirmedSaves::answered(m_transaction.connection(), *m_id);
    }
    SaveCommit(const SaveCommit&) = delete;
    SaveCommit& operator=(const SaveCommit&) = delete;

    void keep(const Saved& saved)
    {
        m_saved = saved;
        if (m_keeping)
            UnconfirmedSaves::keep(*m_keeping, saved);
    }
    void commit()
    {
        Connection& connection = m_transaction.connection();
        m_committing = true;
        try {
            m_transaction.commit();
        } catch (const CommitOutcomeUnknown& unknown) {
            if (m_keeping)
                UnconfirmedSaves::answerLost(*m_keeping);
            throw SaveNotConfirmed<Saved>(unknown, m_saved);
        } catch (...) {
            if (m_keeping)
                UnconfirmedSaves::answered(connection, *m_id);
            throw;
        }
        if (m_keeping)
            UnconfirmedSaves::answered(connection, *m_id);
    }

private:
    Transaction& m_transaction;
    std::optional<qint64> m_id;
    std::unique_ptr<UnconfirmedSaves::Keeping> m_keeping;
    Saved m_saved;
    bool m_committing = false;
};

// Commits a save's transaction, its rows all written (see SaveCommit).
template <typename Saved>
void commitSave(Transaction& transaction, const Saved& saved)
{
    SaveCommit<Saved> commit(transaction, saved);
    commit.commit();
}

// Commits a save that draws numbers in turns other workstations wait for (a counter's row, held
// from the draw to the commit): the station's list does its part first, with what the save
// stored so far; then `drawn` draws the numbers and writes what goes by them, giving what the
// save stored, by which its own row alone is named in the turn (see SaveCommit).
template <typename Saved, typename Drawn>
Saved commitNumbered(Transaction& transaction, const Saved& sofar, Drawn&& drawn)
{
    SaveCommit<Saved> commit(transaction, sofar, SaveCommit<Saved>::Made::BeforeTheDraws);
    const Saved saved = std::forward<Drawn>(drawn)();
    commit.keep(saved);
    commit.commit();
    return saved;
}

} // namespace cardio::db
