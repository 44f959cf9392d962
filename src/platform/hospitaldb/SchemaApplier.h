#pragma once
#include "platform/database/Connection.h"
#include "platform/hospitaldb/TableRebuild.h"

#include <QHash>
#include <optional>

namespace cardio::hospitaldb {

// A table's definition in a schema script, however it names the table: with its database
// (`Cardio..tbX`, `CARDIO.dbo.tbX`, in any case and spacing) or without it, when the table is
// of the script's own database.
struct TableDefinition {
    QString database;
    QString table;
    QString columns;   // the text between the outer parentheses, one column per line

    // The definition as a statement that names its database, for a table of that name.
    QString createStatement(const QString& name) const;
    // Reads a CREATE TABLE statement of a script for the database `scriptDatabase`.
    static std::optional<TableDefinition> read(const QString& statement, const QString& scriptDatabase);
};

// Applies a portable DDL script to a connection, idempotently: tables are created when
// missing and given the columns they lack (and, on SQLite, the size checks they lack),
// indexes created when missing. The script writes one column per line; a table or index
// whose name does not say its database is of `database`, the one the script is for.
// The tables named in `orderedTables` ("Cardio..tbX") are read by column position elsewhere:
// one whose columns stand in another order than the script's is made again in that order.
class SchemaApplier {
public:
    explicit SchemaApplier(db::Connection& connection, QStringList orderedTables = {}, UpgradeProgress progress = {})
        : m_connection(connection), m_orderedTables(std::move(orderedTables)), m_progress(std::move(progress)) {}
    void apply(const QString& script, const QString& database = QStringLiteral("CARDIO"));
    // What the upgrade could not do yet because rows of an older table break the schema's
    // sizes, or an object of the hospital's holds a table that is laid out again: one text per
    // table, naming it and a row to correct or what holds it. The next upgrade tries again.
    const QStringList& pending() const { return m_pending; }

    // Splits a script into statements at semicolons that end a line; "--" comments dropped.
    static QStringList statements(const QString& script);
    // The size check this program writes on the embedded backend for a column declared so
    // ("Idnum VARCHAR(20)": "CHECK (length(Idnum) <= 20)"); empty for a column it gives none.
    static QString sizeCheckOf(const QString& column);

private:
    void applyTable(const TableDefinition& definition);
    void applyIndex(const QString& statement, const QString& scriptDatabase);
    bool lacksChecks(const TableDefinition& definition, const QString& checked);
    bool isOutOfOrder(const TableDefinition& definition);
    TableDefinition keepingWiderColumns(const TableDefinition& definition);
    bool isStrict(const QString& database, const QString& table);
    static QString inStrictTypes(const QString& column);
    QHash<QString, QString> liveTypes(const QString& database, const QString& table);
    void resizeNumbers(const QString& database, const QString& table, const QString& columns);
    void rebuildWithChecks(const TableDefinition& definition, const QString& checked);
    void rebuildInOrder(const TableDefinition& definition);
    bool isHeld(TableRebuild& made);
    QStringList liveColumns(const QString& database, const QString& table);
    void rebuild(const TableDefinition& definition, TableRebuild& rebuild);
    TableRebuild rebuilder(const TableDefinition& definition);
    QString rowBreaking(const QString& database, const QString& table, const QString& condition);
    static QStringList declaredColumns(const TableDefinition& definition);
    static QString withSizeChecks(const QString& statement);
    static QString sizeCondition(const QString& column, const QString& length, int precision, int scale);

    db::Connection& m_connection;
    QStringList m_orderedTables;
    UpgradeProgress m_progress;
    QStringList m_pending;
};

} // namespace cardio::hospitaldb
