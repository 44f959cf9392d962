/*
 * Holds one result row as text values keyed by column name and moves it between a form and the
 * database as its declaration directs. A search fills the values from the row of a key. A save
 * sends them back as a procedure's positional arguments, or as an UPDATE that falls back to an
 * INSERT. Dates are kept in the same text map as everything else and turn into date values only
 * when read, compared or sent. The free functions build declarations and convert typed times and
 * apostrophes to the form that is sent.
 */
#include "results/framework/ResultRecord.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/suite/clsCurrentUser.h"
#include "shared/Globals.h"

#include <QTime>

#include <algorithm>

namespace cardio::results {

namespace {

// The one text form of a held date. dateValue parses exactly what setDateValue writes, so both
// must use this pattern; milliseconds are lost on the way.
const QString kHeld = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString dateArgument(const QDateTime& when)
{
    if (!when.isValid())
        return QString();
    // Midnight counts as "no time": 2024-03-05 00:00:00 is sent as "2024-03-05", while 14:30 that
    // day is sent as "2024-03-05 14:30:00".
    return when.time() == QTime(0, 0) ? when.date().toString(Qt::ISODate) : when.toString(kHeld);
}

bool isDate(ColumnRead read) { return read == ColumnRead::Day || read == ColumnRead::Moment; }

} // namespace

// Both ends are included: prefix "C" from 1 to 3 gives C1, C2, C3. A "from" above "to" gives an
// empty run.
QList<RecordArgument> cells(const QString& prefix, int from, int to)
{
    QList<RecordArgument> run;
    for (int i = from; i <= to; ++i)
        run << RecordArgument::value(prefix + QString::number(i));
    return run;
}

QList<RecordColumn> cellColumns(const QString& prefix, int from, int to)
{
    QList<RecordColumn> run;
    for (int i = from; i <= to; ++i)
        run << RecordColumn{prefix + QString::number(i)};
    return run;
}

// An apostrophe is kept only when a backslash stands right before it, so it's \'e9 becomes it`s
// \'e9. One at the very start has nothing before it and is replaced.
QString backticks(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out[i] == QLatin1Char('\'') && (i == 0 || out[i - 1] != QLatin1Char('\\')))
            out[i] = QLatin1Char('`');
    return out;
}

QTime readResultTime(const QString& typed)
{
    const QString text = typed.trimmed().toUpper();
    // The first pattern that fits wins. "2:05 pm" is upper-cased and read by "h:mm AP" as 14:05;
    // "14:05" fails the four AM/PM patterns and is read by "H:mm".
    for (const char* pattern : {"h:mm:ss AP", "h:mm AP", "h:mm:ssAP", "h:mmAP", "H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(text, QString::fromLatin1(pattern));
        if (time.isValid())
            return time;
    }
    return {};
}

QString formatResultTime(const QString& typed)
{
    const QTime time = readResultTime(typed);
    // "2:05 pm" becomes "02:05:00 PM". Text that is no time goes back as typed, with its outer
    // spaces.
    return time.isValid() ? time.toString(QStringLiteral("hh:mm:ss AP")) : typed;
}

int columnLength(const RecordDeclaration& record, const QString& column)
{
    QStringList tables{record.table};
    for (const ProcedureTable& written : record.procedureTables)
        if (written.columns.contains(column, Qt::CaseInsensitive))
            tables << written.table;
    int most = 0;
    // The tightest limit wins because a save may write the same value to several tables: lengths
    // 50 and 30 give 30. A length of zero or less sets no limit and is passed over.
    for (const QString& table : tables)
        if (const int length = hospitaldb::columnLength(table, column); length > 0 && (most == 0 || length < most))
            most = length;
    return most;
}

// The values give both the argument order and the columns read back, so their order must be the
// procedure's order after mode and key. Each entry's column text is declared as a column, so the
// entries should be held values, not literals.
RecordDeclaration procedureRecord(const QString& table, const QString& procedure, const QList<RecordArgument>& values,
                                  bool readsResultDate)
{
    RecordDeclaration d;
    d.table = table;
    d.procedure = procedure;
    d.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} + values;
    for (const RecordArgument& value : values) {
        // ResultDate stays in the argument list either way. Without readsResultDate it is no
        // declared column, so a search leaves the held date as it was.
        if (value.column != QLatin1String("ResultDate"))
            d.columns << RecordColumn{value.column};
        else if (readsResultDate)
            d.columns << RecordColumn{value.column, ColumnRead::Moment};
    }
    return d;
}

QStringList RecordDeclaration::writtenColumns() const
{
    QStringList names;
    for (const RecordColumn& column : columns)
        names << column.name;
    // Names are matched without regard to case, so an argument that repeats a declared column adds
    // no second assignment to the UPDATE or INSERT.
    for (const RecordArgument& argument : arguments)
        if (argument.kind == ArgumentKind::Column && !names.contains(argument.column, Qt::CaseInsensitive))
            names << argument.column;
    return names;
}

QDateTime ResultRecord::dateValue(const QString& column) const
{
    return QDateTime::fromString(value(column), kHeld);
}

void ResultRecord::setDateValue(const QString& column, const QDateTime& when)
{
    setValue(column, when.isValid() ? when.toString(kHeld) : QString());
}

QStringList ResultRecord::heldValues() const
{
    QStringList values;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        values << it.key() + QLatin1Char('=') + it.value();
    // The hash has no fixed order; sorting makes equal values give equal lists.
    values.sort();
    return values;
}

// The held key carries no prefix; it is added here for each comparison with the table.
QString ResultRecord::storedKey() const
{
    return m_declaration.keyPrefix + value(m_declaration.key).trimmed();
}

bool ResultRecord::exists(db::Connection& connection) const
{
    return !connection
                .openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(m_declaration.key, m_declaration.table),
                               {storedKey()})
                .isEmpty();
}

db::RecordSet ResultRecord::readRow(db::Connection& connection, const QString& key, const QString& formType) const
{
    // The search procedure gets the form type first and the key without its prefix, unlike the
    // table query below.
    if (!m_declaration.searchProcedure.isEmpty())
        return connection.callProcedure(m_declaration.searchProcedure, {formType.trimmed(), key.trimmed()});
    QStringList names;
    for (const RecordColumn& column : m_declaration.columns)
        if (column.read != ColumnRead::HeldOnly)
            names << column.name;
    // With nothing but HeldOnly columns the key is selected, so the statement stays valid and
    // still shows whether the row exists.
    if (names.isEmpty())
        names << m_declaration.key;
    return connection.openRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(names.join(QStringLiteral(", ")), m_declaration.table, m_declaration.key),
        {m_declaration.keyPrefix + key.trimmed()});
}

bool ResultRecord::search(db::Connection& connection, const QString& key, const QString& formType)
{
    db::RecordSet row = readRow(connection, key, formType);
    // Taken once, so all dates filled in by this search hold the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (const RecordColumn& column : m_declaration.columns) {
        if (row.isEmpty()) {
            // The held key survives a miss unless the declaration says otherwise, so a new result
            // can be saved under it. The key passed to the search is not stored in the record
            // here.
            if (m_declaration.missEmptiesKey || column.name.compare(m_declaration.key, Qt::CaseInsensitive) != 0)
                isDate(column.read) ? setDateValue(column.name, now) : setValue(column.name, QString());
            continue;
        }
        if (column.read == ColumnRead::HeldOnly)
            continue;
        if (!isDate(column.read)) {
            setValue(column.name, row.text(column.name));
            continue;
        }
        const QDateTime stored = row.dateTime(column.name);
        // A null date becomes the present moment, with its time even for a Day column. A stored
        // 2024-03-05 14:30 is held as midnight of that day for Day and unchanged for Moment.
        if (!stored.isValid())
            setDateValue(column.name, now);
        else
            setDateValue(column.name, column.read == ColumnRead::Day ? QDateTime(stored.date(), QTime(0, 0)) : stored);
    }
    return !row.isEmpty();
}

QVariantList ResultRecord::arguments(db::Connection& connection) const
{
    QVariantList args;
    for (const RecordArgument& argument : m_declaration.arguments) {
        switch (argument.kind) {
        // The mode is looked up in the table at this moment, so the arguments must be built right
        // before the call, inside the same transaction.
        case ArgumentKind::Mode: args << (exists(connection) ? QStringLiteral("1") : QStringLiteral("0")); break;
        case ArgumentKind::Key: args << value(m_declaration.key).trimmed(); break;
        case ArgumentKind::Literal: args << argument.column; break;
        case ArgumentKind::User:
            // With no current user the position is still filled, with empty text, so later
            // arguments do not shift.
            args << (!gblCurrentUser                             ? QString()
                     : argument.user == UserValue::EmployeeCode ? gblCurrentUser->EmployeeCode()
                                                                : gblCurrentUser->Initial());
            break;
        case ArgumentKind::Column: args << sent(argument); break;
        }
    }
    return args;
}

QVariant ResultRecord::sent(const RecordArgument& argument) const
{
    const QString held = value(argument.column);
    switch (argument.format) {
    case ArgumentFormat::AsHeld: return held;
    case ArgumentFormat::Trimmed: return held.trimmed();
    case ArgumentFormat::Backticks: return backticks(held);
    case ArgumentFormat::ResultTime: return formatResultTime(held);
    case ArgumentFormat::Date: return dateArgument(dateValue(argument.column));
    case ArgumentFormat::DayOnly: return dateValue(argument.column).toString(QStringLiteral("MM/dd/yyyy"));
    case ArgumentFormat::DayAndTime: return dateValue(argument.column).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    case ArgumentFormat::DateValue: return QVariant(dateValue(argument.column));
    }
    return {};
}

QList<QPair<QString, QString>> ResultRecord::storedTexts() const
{
    QList<QPair<QString, QString>> texts;
    // Declared text columns are listed as held, because an InsertUpdate save applies no argument
    // format.
    if (m_declaration.write == RecordWrite::InsertUpdate) {
        for (const RecordColumn& column : m_declaration.columns)
            if (!isDate(column.read) && column.name.compare(m_declaration.key, Qt::CaseInsensitive) != 0)
                texts << qMakePair(column.name, value(column.name));
        return texts;
    }
    // Texts are listed as they are sent, since a format can lengthen them: "9:05" goes out as
    // "09:05:00 AM". DayOnly and DayAndTime values are listed too.
    for (const RecordArgument& argument : m_declaration.arguments)
        if (argument.kind == ArgumentKind::Column && argument.format != ArgumentFormat::Date
            && argument.format != ArgumentFormat::DateValue)
            texts << qMakePair(argument.column, sent(argument).toString());
    return texts;
}

void ResultRecord::save(db::Connection& connection)
{
    if (m_declaration.write == RecordWrite::InsertUpdate)
        insertOrUpdate(connection);
    else
        connection.callProcedure(m_declaration.procedure, arguments(connection));
}

void ResultRecord::insertOrUpdate(db::Connection& connection)
{
    QStringList assignments;
    QVariantList values;
    // Insert-only columns are left out here, so a later save keeps what the first one wrote. Dates
    // are bound as their held text.
    for (const QString& column : m_declaration.writtenColumns()) {
        if (column.compare(m_declaration.key, Qt::CaseInsensitive) == 0
            || m_declaration.insertOnly.contains(column, Qt::CaseInsensitive))
            continue;
        assignments << column + QStringLiteral(" = ?");
        values << value(column);
    }
    // The key goes last to match the final placeholder, the one in the WHERE clause.
    values << storedKey();
    if (!assignments.isEmpty()
        && connection.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(m_declaration.table, assignments.join(QStringLiteral(", ")),
                                                                                  m_declaration.key),
                              values)
               > 0)
        return;
    // With nothing to update no UPDATE ran, so the row must be looked up before an INSERT could
    // duplicate it.
    if (assignments.isEmpty() && exists(connection))
        return;
    // No row has the key yet: the key leads, followed by every other written column, insert-only
    // ones included. Names and values grow together so that each placeholder meets its column.
    QStringList names{m_declaration.key};
    QVariantList inserted{storedKey()};
    for (const QString& column : m_declaration.writtenColumns()) {
        if (column.compare(m_declaration.key, Qt::CaseInsensitive) == 0)
            continue;
        names << column;
        inserted << value(column);
    }
    connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(m_declaration.table, names.join(QStringLiteral(", ")),
                                QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                       inserted);
}

} // namespace cardio::results
