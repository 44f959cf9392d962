#pragma once
#include "platform/database/Connection.h"

namespace cardio::hospitaldb {

// Applies a portable DDL script to a connection, idempotently: tables are created when
// missing and given the columns they lack (and, on SQLite, the size checks they lack),
// indexes created when missing. The script writes
// tables with the system's qualified names, one column per line.
class SchemaApplier {
public:
    explicit SchemaApplier(db::Connection& connection) : m_connection(connection) {}
    void apply(const QString& script);
    // What the upgrade could not do yet because rows of an older table break the schema's
    // sizes: one text per table, naming it and a row to correct. The next upgrade tries again.
    const QStringList& pending() const { return m_pending; }

    // Splits a script into statements at semicolons that end a line; "--" comments dropped.
    static QStringList statements(const QString& script);

private:
    void applyTable(const QString& statement);
    void applyIndex(const QString& statement);
    void addMissingChecks(const QString& database, const QString& table, const QString& statement);
    void resizeNumbers(const QString& database, const QString& table, const QString& columns);
    void rebuildWithChecks(const QString& database, const QString& table, const QString& checked);
    void swapInCheckedTable(const QString& database, const QString& table, const QString& checked);
    QString rowBreaking(const QString& database, const QString& table, const QString& condition);
    static QString withSizeChecks(const QString& statement);
    static QString sizeCondition(const QString& column, const QString& length, int precision, int scale);

    db::Connection& m_connection;
    QStringList m_pending;
};

} // namespace cardio::hospitaldb
