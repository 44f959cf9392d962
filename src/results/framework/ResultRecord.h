#pragma once
#include "platform/database/Connection.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace cardio::results {

// How a column is read back by a search.
enum class ColumnRead {
    Text,        // as stored, null read as empty
    Day,         // a date without its time; the current date and time when null or without a row
    Moment,      // a date with its time; the current date and time when null or without a row
    HeldOnly,    // never read: only emptied by a search that finds no row
};

struct RecordColumn {
    QString name;
    ColumnRead read = ColumnRead::Text;
};

// What one position of a save procedure's argument list carries.
enum class ArgumentKind {
    Mode,       // "0" when the table has no row for the key, else "1"
    Key,        // the key, trimmed
    Column,     // a held value
    Literal,    // a fixed text
    User,       // the current user's initials or employee code
};

// How a held value is sent.
enum class ArgumentFormat {
    AsHeld,
    Trimmed,
    Backticks,    // apostrophes become backticks; rich-text escapes (\'hh) stay
    ResultTime,   // "hh:mm:ss AM/PM" of a time of day; other text unchanged
    Date,         // the date alone at midnight, else date and time
    DayOnly,      // "MM/dd/yyyy"
    DayAndTime,   // "MM/dd/yyyy hh:mm:ss"; empty when none
    DateValue,    // the date and time as a date value (null when none), not as text
};

enum class UserValue { Initial, EmployeeCode };

struct RecordArgument {
    ArgumentKind kind = ArgumentKind::Column;
    QString column;   // Column: the held value; Literal: the text
    ArgumentFormat format = ArgumentFormat::AsHeld;
    UserValue user = UserValue::Initial;

    static RecordArgument mode() { return {ArgumentKind::Mode, {}}; }
    static RecordArgument key() { return {ArgumentKind::Key, {}}; }
    static RecordArgument value(const QString& column, ArgumentFormat format = ArgumentFormat::AsHeld)
    {
        return {ArgumentKind::Column, column, format};
    }
    static RecordArgument literal(const QString& text) { return {ArgumentKind::Literal, text}; }
    static RecordArgument currentUser(UserValue user) { return {ArgumentKind::User, {}, ArgumentFormat::AsHeld, user}; }
    static RecordArgument resultDate(ArgumentFormat format = ArgumentFormat::Date) { return value(QStringLiteral("ResultDate"), format); }
};

// A run of cells: prefix + from .. prefix + to, each sent as held.
QList<RecordArgument> cells(const QString& prefix, int from, int to);
QList<RecordColumn> cellColumns(const QString& prefix, int from, int to);

enum class RecordWrite {
    Procedure,     // the procedure with the argument list
    InsertUpdate,  // UPDATE of the columns, INSERT of the row when no row has the key
};

// Held values a save procedure writes into a table, each into the column of its name.
struct ProcedureTable {
    QString table;
    QStringList columns;
};

// A record of the result tables: its table and key, the columns a search reads back, and
// how a save writes it. A procedure with several argument lists (one per site) is
// several declarations.
struct RecordDeclaration {
    QString table;
    QString key = QStringLiteral("RequestNum");
    QList<RecordColumn> columns;
    // When set, a search reads the row through this procedure, called with the form type
    // and the key, instead of reading the table.
    QString searchProcedure;
    // A search that finds no row empties the key as well as the values.
    bool missEmptiesKey = false;

    RecordWrite write = RecordWrite::Procedure;
    QString procedure;
    QList<RecordArgument> arguments;
    // Values the procedure writes into tables beside its own: their columns bound the boxes
    // of those values as the table's do.
    QList<ProcedureTable> procedureTables;
    // InsertUpdate: columns written by the first save only, and the text the key is
    // stored with before the request number.
    QStringList insertOnly;
    QString keyPrefix;

    // The declared columns plus the ones named by arguments.
    QStringList writtenColumns() const;
};

// The most characters a column of the record holds, in its table or in a table its procedure
// writes (the fewest where several hold it; 0: no limit).
int columnLength(const RecordDeclaration& record, const QString& column);

// A record saved through its procedure with the mode, the key and the values in the
// procedure's order, and read back by the same columns: the result date (with its time) only
// where the row keeps it.
RecordDeclaration procedureRecord(const QString& table, const QString& procedure, const QList<RecordArgument>& values,
                                  bool readsResultDate);

// The one record of the result forms and data classes: values by column name (case
// ignored), searched back from the table by key and saved as declared.
class ResultRecord {
public:
    explicit ResultRecord(RecordDeclaration declaration) : m_declaration(std::move(declaration)) {}
    virtual ~ResultRecord() = default;

    const RecordDeclaration& declaration() const { return m_declaration; }
    QString value(const QString& column) const { return m_values.value(column.toLower()); }
    void setValue(const QString& column, const QString& value) { m_values.insert(column.toLower(), value); }
    QDateTime dateValue(const QString& column) const;
    void setDateValue(const QString& column, const QDateTime& when);
    void clear() { m_values.clear(); }
    // Every held value as "column=value", by column: what a save of the record writes.
    QStringList heldValues() const;
    // The same values under another declaration of the row (another argument list).
    ResultRecord redeclared(const RecordDeclaration& declaration) const
    {
        ResultRecord record(declaration);
        record.m_values = m_values;
        return record;
    }

    // Takes the values of another record's declared columns.
    void adopt(const ResultRecord& other)
    {
        for (const RecordColumn& column : other.m_declaration.columns)
            setValue(column.name, other.value(column.name));
    }

    // The key as stored: the prefix and the trimmed key value.
    QString storedKey() const;
    bool exists(db::Connection& connection) const;
    // Fills the readable columns from the row of the key (trimmed); without a row every
    // column but the key is emptied (dates become now) and the result is false. The form
    // type reaches a declared search procedure.
    bool search(db::Connection& connection, const QString& key, const QString& formType = {});
    // The arguments a procedure save sends.
    QVariantList arguments(db::Connection& connection) const;
    // Writes the held values for the held key.
    void save(db::Connection& connection);
    // The text each column receives from a save, by column (dates left out), for checking
    // it against the column's length before anything is written.
    QList<QPair<QString, QString>> storedTexts() const;

private:
    QVariant sent(const RecordArgument& argument) const;
    db::RecordSet readRow(db::Connection& connection, const QString& key, const QString& formType) const;
    void insertOrUpdate(db::Connection& connection);

    RecordDeclaration m_declaration;
    QHash<QString, QString> m_values;
};

// "hh:mm:ss AM/PM" of a typed time; text that is no time of day passes unchanged.
QString formatResultTime(const QString& typed);
// The time of day of a typed time; invalid when the text is none.
QTime readResultTime(const QString& typed);
// Apostrophes become backticks, rich-text escapes (\'hh) stay.
QString backticks(const QString& text);

} // namespace cardio::results
