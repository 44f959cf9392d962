#pragma once
#include "platform/database/Connection.h"

#include <QHash>
#include <QList>
#include <QString>

namespace cardio::results {

// One stored value of a record: its column and its position in the save procedure's
// argument list (counted from 1; 0: the procedure does not take it).
struct RecordColumn {
    QString name;
    int argument = 0;
};

// A record of the result tables: the table and its key column, the procedure that saves
// it, and the columns. With modeArgument the procedure's first argument is "0" (no row for
// the key yet) or "1"; the key goes at keyArgument.
struct RecordDeclaration {
    QString table;
    QString key = QStringLiteral("RequestNum");
    QString procedure;
    QList<RecordColumn> columns;
    bool modeArgument = true;
    int keyArgument = 2;
};

// The one record type of the result forms and data classes: values by column name (case
// ignored), searched back from the table by key and saved through the procedure.
class ResultRecord {
public:
    explicit ResultRecord(RecordDeclaration declaration) : m_declaration(std::move(declaration)) {}

    const RecordDeclaration& declaration() const { return m_declaration; }
    QString value(const QString& column) const { return m_values.value(column.toLower()); }
    void setValue(const QString& column, const QString& value) { m_values.insert(column.toLower(), value); }
    void clear() { m_values.clear(); }

    // Whether the table holds a row for the key (trimmed).
    bool exists(db::Connection& connection, const QString& key) const;
    // Fills every declared column from the key's row (trimmed key, null read as empty);
    // false, with the values left as they were, when there is no row.
    bool search(db::Connection& connection, const QString& key);
    // Saves the values through the procedure; returns the mode it sent ("0" or "1", empty
    // without a mode argument).
    QString save(db::Connection& connection, const QString& key);

private:
    RecordDeclaration m_declaration;
    QHash<QString, QString> m_values;
};

} // namespace cardio::results
