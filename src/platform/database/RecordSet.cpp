/*
 * Reads query results into memory and converts their values to the types the program works with.
 * fromQuery fills the columns and rows, the cursor methods reach the current row through
 * current(), and the typed getters pass its values to the free functions below. These absorb the
 * differences between the backends: numbers may arrive as doubles or exact text, and dates as
 * native values or text in several forms. The birth date and age functions all rest on
 * parseDateTime.
 */
#include "platform/database/RecordSet.h"
#include "platform/database/DatabaseError.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>

namespace cardio::db {

// Up to fifteen significant digits, which a double holds exactly (every amount of a money
// column), a NUMERIC is read as a number, as SQLite gives it; a longer one, such as a large
// total, stays exact text.
QVariant numericValue(const QVariant& value)
{
    QString digits = value.toString();
    digits.remove(QLatin1Char('-'));
    // Trailing zeros are dropped behind a decimal point alone, where they carry no value:
    // "1234.50" counts five digits, but "1000" counts four.
    if (digits.contains(QLatin1Char('.'))) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        digits.remove(QLatin1Char('.'));
    }
    // Leading zeros do not count either, so "0.05" has one significant digit.
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    bool number = false;
    const double read = value.toString().toDouble(&number);
    // "12345678901234567.89" has nineteen digits and stays text. A null or a text that is no
    // number is returned as it came.
    return number && digits.size() <= 15 ? QVariant(read) : value;
}

// The columns are taken before the first row is read, so an empty result still has its names.
// Nothing in the set tells whether the reading ended at the last row, at the limit or at a stop.
RecordSet RecordSet::fromQuery(QSqlQuery& query, int maxRows, const std::stop_token& stop, const RowsRead& rowsRead)
{
    RecordSet set;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        set.m_columns << record.fieldName(i);
    // The limit and the stop are tested before next(), so no row is fetched just to be thrown
    // away.
    while ((maxRows < 0 || set.rowCount() < maxRows) && !stop.stop_requested() && query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i) {
            const QVariant value = query.value(i);
            // The field is declared as a number but its value came as text: this is how an exact
            // NUMERIC is recognised, value by value.
            const bool numericText = record.field(i).metaType().id() == QMetaType::Double && value.typeId() == QMetaType::QString;
            row << (numericText ? numericValue(value) : value);
        }
        set.appendRow(std::move(row));
        if (rowsRead)
            rowsRead(set);
    }
    return set;
}

RecordSet::RecordSet(QStringList columns, std::vector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

// With two columns of the same name the first one wins; the later one can be reached by its index.
int RecordSet::columnIndex(const QString& column) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The position starts at 0 and moves forward or back to 0, so the end is the one bound to check.
// An empty set fails here at once.
const QVariantList& RecordSet::current() const
{
    if (eof())
        throw DatabaseError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return m_rows[size_t(m_position)];
}

// The column is looked up first, so an unknown name is reported as such even when there is no
// current row. Rows must be as long as the column list, which fromQuery ensures.
QVariant RecordSet::value(const QString& column) const
{
    const int index = columnIndex(column);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name: %1").arg(column));
    return current().at(index);
}

QVariant RecordSet::value(int column) const
{
    const QVariantList& row = current();
    if (column < 0 || column >= row.size())
        throw DatabaseError(QStringLiteral("Column %1 is out of range.").arg(column));
    return row.at(column);
}

// A number read as binary floating point (every number on SQLite, a short one from the
// server) stands for the shortest decimal that reads back as it, written without an exponent:
// the decimal that was stored.
static QString decimalText(double number)
{
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

// A native date-time gets the same text form that canonicalDateTime stores. Numbers carry no
// padding: an amount of 1234.50 read as a double gives "1234.5", so text with two decimals comes
// from money() instead.
static QString textOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (v.typeId() == QMetaType::Double)
        return decimalText(v.toDouble());
    return v.toString();
}

QString RecordSet::text(const QString& column) const { return textOf(value(column)); }

std::optional<Money> RecordSet::money(const QString& column) const { return moneyValue(value(column)); }

QString RecordSet::text(int column) const { return textOf(value(column)); }
QDateTime RecordSet::dateTime(const QString& column) const { return parseDateTime(value(column)); }

// Reads any row without moving the cursor.
QVariant RecordSet::valueAt(int row, const QString& column) const
{
    const int index = columnIndex(column);
    if (index < 0 || row < 0 || row >= rowCount())
        throw DatabaseError(QStringLiteral("No value at row %1, column %2.").arg(row).arg(column));
    return m_rows[size_t(row)].at(index);
}

// A double is tried first as its shortest decimal, which a stored amount passes unchanged. A
// computed 0.30000000000000004 has too many decimals for parseStored, so it is rounded to "0.30".
// Exact text with more than two decimals is not rounded and gives nothing.
std::optional<Money> moneyValue(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() != QMetaType::Double)
        return Money::parseStored(value.toString());
    // A value computed between cents (a product, an average) is taken to the nearest cent.
    const std::optional<Money> stored = Money::parseStored(decimalText(value.toDouble()));
    return stored ? stored : Money::parseStored(QString::number(value.toDouble(), 'f', 2));
}

// Native values are taken directly, a plain date at midnight. Text must fit one of the formats
// completely, and the first that fits decides. Slashed dates are read month first: "03/04/2024" is
// 4 March.
QDateTime parseDateTime(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    static const QStringList formats = {
        QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"),
        QStringLiteral("yyyy-MM-ddThh:mm:ss"), QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"),
        QStringLiteral("yyyy-MM-dd hh:mm"), QStringLiteral("yyyy-MM-dd"),
        QStringLiteral("MM/dd/yyyy hh:mm:ss"), QStringLiteral("MM/dd/yyyy hh:mm"),
        QStringLiteral("MM/dd/yyyy h:mm:ss AP"), QStringLiteral("MM/dd/yyyy h:mm AP"),
        QStringLiteral("M/d/yyyy h:mm:ss AP"), QStringLiteral("M/d/yyyy h:mm AP"),
        QStringLiteral("M/d/yyyy hh:mm:ss"), QStringLiteral("M/d/yyyy hh:mm"),
        QStringLiteral("MM/dd/yyyy"), QStringLiteral("M/d/yyyy"),
    };
    for (const QString& format : formats) {
        QDateTime parsed = QDateTime::fromString(text, format);
        if (parsed.isValid())
            return parsed;
    }
    return {};
}

namespace {
const QDate kUnknownBirthDate(1900, 1, 1);
}

// An empty or unreadable birth date is not the mark and gives false. The time of day is ignored.
bool isUnknownBirthDate(const QVariant& birth)
{
    return parseDateTime(birth).date() == kUnknownBirthDate;
}

std::optional<int> completedYears(const QVariant& birth, const QDate& on)
{
    const QDate born = parseDateTime(birth).date();
    if (!born.isValid() || born == kUnknownBirthDate || !on.isValid())
        return std::nullopt;
    int years = on.year() - born.year();
    // Takes the year back while the birthday is still to come: born 2000-06-15, the age on
    // 2024-06-14 is 23 and a day later 24. Someone born on 29 February completes the year on 1
    // March in a common year.
    if (on.month() < born.month() || (on.month() == born.month() && on.day() < born.day()))
        --years;
    return years;
}

QString completedYearsText(const QVariant& birth, const QDate& on)
{
    const std::optional<int> years = completedYears(birth, on);
    return years ? QString::number(*years) : QString();
}

QString patientAgeText(const QVariant& birth, const QVariant& storedAge, const QDate& on)
{
    const std::optional<int> years = completedYears(birth, on);
    return years ? QString::number(*years) : storedAge.toString().trimmed();
}

// "3/4/2024 2:05 PM" becomes "2024-03-04 14:05:00"; milliseconds are dropped. The fixed width with
// the year first makes the stored texts sort in order of time.
QVariant canonicalDateTime(const QVariant& value)
{
    const QDateTime parsed = parseDateTime(value);
    // The null keeps the string type, so a statement binds it as NULL and not as empty text.
    if (!parsed.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    return parsed.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace cardio::db
