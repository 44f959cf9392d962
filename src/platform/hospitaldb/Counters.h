#pragma once
#include "platform/database/Connection.h"

#include <QHash>
#include <vector>

namespace cardio::hospitaldb {

// Draws the next number of a named counter in one atomic statement: two workstations
// drawing at the same moment get different numbers. A new counter starts after seed.
qint64 nextNumber(db::Connection& connection, const QString& counter, qint64 seed = 0);

// Draws count numbers of a counter at once, in one atomic statement as nextNumber does, and
// returns the first: the numbers run from it to it + count - 1.
qint64 nextNumbers(db::Connection& connection, const QString& counter, qint64 count, qint64 seed = 0);

// Makes sure a counter exists and starts no lower than floor (used when a table that
// already holds numbers gets its counter).
void ensureCounter(db::Connection& connection, const QString& counter, qint64 floor);

// Starts a counter after the largest number a table holds (largestStored, one value) when the
// counter does not exist yet: a table filled before its numbers were drawn from the counter.
// The table is read only then.
void seedCounter(db::Connection& connection, const QString& counter, const QString& largestStored);

// The next number of a table whose numbers were also written without the counter: the
// counter is first raised to the largest number stored (largestStored, one value), then
// drawn, so that neither a number already in the table nor one drawn at the same moment
// by another workstation comes back.
qint64 nextStoredNumber(db::Connection& connection, const QString& counter, const QString& largestStored);

// The numbers of a save drawn as its last statements. A counter that every workstation draws
// from stays locked from the draw to the commit; drawn last, it is locked for a few statements
// instead of the whole save. The save writes its rows with stand-ins where the numbers go,
// draws the numbers at the end, and puts each in its stand-in's place. A save that fails
// before then has drawn nothing, so the numbers stay gap-free.
class NumbersDrawnLast {
public:
    // A text that stands for one number until it is drawn. No row of another save holds it,
    // and it never looks like a number.
    QString standIn();

    // Rows of a table that a save writes with stand-ins: found by a key column that holds a
    // stand-in in each of them, with the columns that may hold one.
    struct Rows {
        QString table, key;
        QStringList columns;
    };
    // These rows get their numbers; asked again for the same rows, nothing more happens. The
    // rows are renumbered in the order asked.
    void renumber(const Rows& rows);

    // The drawn number, as written, that takes the stand-in's place.
    void assign(const QString& standIn, const QString& number);
    // A stand-in whose rows the save took off again: it takes no number.
    void drop(const QString& standIn);
    QString numberOf(const QString& standIn) const { return m_numbers.value(standIn); }

    // Puts every assigned number in its stand-in's place: one statement per table and key.
    void apply(db::Connection& connection) const;

private:
    std::vector<Rows> m_rows;
    QStringList m_standIns;   // every stand-in made, in order
    QHash<QString, QString> m_numbers;
};

} // namespace cardio::hospitaldb
