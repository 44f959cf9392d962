#pragma once
#include "platform/database/Connection.h"

#include <functional>

namespace cardio::hospitaldb {

// What a long upgrade tells while it runs: a sentence, and how much of its work is done (0 to
// 100, -1 when it waits for another program).
using UpgradeProgress = std::function<void(const QString& text, int percent)>;

// Makes a live table again from a new definition, in the definition's column order, with every
// row and with what the hospital attached to it: on PostgreSQL its owner, grants, comments,
// constraints (the foreign keys of other tables into it too), column defaults, NOT NULL,
// collations, identities (their sequences' grants), generated columns, statistics settings,
// storage settings, indexes, triggers, rules, owned sequences, row-level security and
// its policies, the tablespaces of the table and its indexes, and the views that depend on it
// (and theirs), each under its own schema; on SQLite its indexes, triggers, generated columns,
// CHECK, UNIQUE, COLLATE, NOT NULL, DEFAULT and REFERENCES rules and the views and triggers
// that name it. A table with options (WITHOUT ROWID, STRICT) is an obstacle there.
// Columns the definition does not declare follow the declared ones, as they were.
class TableRebuild {
public:
    // `create` makes the new table under the name `<table>_rebuilt`.
    TableRebuild(db::Connection& connection, QString database, QString table, QString create, UpgradeProgress progress);

    // What keeps the table from being made again with all of it, found before anything is
    // written: an object attached to it that cannot be made again, named. Empty when none does.
    QString obstacle();
    // The free room (bytes) the rebuild needs on the embedded database's disk; 0 on the server.
    qint64 roomNeeded();
    // Inside the caller's transaction; a failure leaves that transaction able only to roll back.
    void run();

private:
    // A column as the live table holds it.
    struct Column {
        QString name, type, defaultValue, collation;   // defaultValue: a generated column's expression
        QString identity;     // the statement that makes its identity again; empty when it has none
        QString drawnSoFar;   // the statement that sets that identity's sequence where it stood
        bool notNull;
        bool generated;
    };

    QString relation() const;
    QString qualifyEveryName();
    void setSearchPath(const QString& path);
    QStringList obstaclesPostgreSQL();
    QStringList generatedDeclaredColumns();
    QList<Column> columnsOf(const QString& table);
    QStringList columnSettings(const QString& table);
    QString rebuiltName() const { return m_table + QStringLiteral("_rebuilt"); }
    void runSQLite();
    void runPostgreSQL();
    void moveRowsSQLite(const QStringList& columns);
    void copyRowsPostgreSQL(const QStringList& columns);
    QString storedSQLite();
    QString createSQLite();
    QStringList statements(const QString& sql, const QVariantList& params = {});
    QStringList dependentViews();
    void tell(const QString& text, int percent) const;

    db::Connection& m_connection;
    QString m_database;
    QString m_table;
    QString m_create;
    UpgradeProgress m_progress;
};

} // namespace cardio::hospitaldb
