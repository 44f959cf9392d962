#pragma once
#include "platform/database/Money.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

class QSqlQuery;

namespace cardio::db {

// A fully read result set with a cursor, the way the program walks rows:
// look at the current row, move on, test eof(). Column lookup ignores case.
class RecordSet {
public:
    RecordSet() = default;
    // Told after each row is read, with the rows read so far, while the statement goes on.
    using RowsRead = std::function<void(const RecordSet& soFar)>;
    // The rows of an executed query, at most `maxRows` of them (all when negative). A stop
    // asked of the token ends the reading with the rows read so far.
    static RecordSet fromQuery(QSqlQuery& query, int maxRows = -1, const std::stop_token& stop = {}, const RowsRead& rowsRead = {});
    RecordSet(QStringList columns, std::vector<QVariantList> rows);
    // A row read after the others, while the statement gives them.
    void appendRow(QVariantList row) { m_rows.push_back(std::move(row)); }

    const QStringList& columns() const { return m_columns; }
    int columnIndex(const QString& column) const;  // -1 when absent
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }

    bool eof() const { return m_position >= rowCount(); }
    void moveNext() { ++m_position; }
    void moveFirst() { m_position = 0; }
    int position() const { return m_position; }

    // Values of the current row; an unknown column throws DatabaseError.
    QVariant value(const QString& column) const;
    QVariant value(int column) const;
    // Text of a value with null read as empty text, a number as plain decimal text.
    QString text(const QString& column) const;
    QString text(int column) const;
    // An amount of a NUMERIC column or a total of Connection::moneyTotal(), exact on either
    // backend; nothing for null.
    std::optional<Money> money(const QString& column) const;
    // A stored date-time of either backend (text or native); invalid when null.
    QDateTime dateTime(const QString& column) const;

    QVariant valueAt(int row, const QString& column) const;
    const std::vector<QVariantList>& rows() const { return m_rows; }

private:
    const QVariantList& current() const;

    QStringList m_columns;
    std::vector<QVariantList> m_rows;
    int m_position = 0;
};

// A number the server gave as its exact text (a NUMERIC): read as a number while a double holds
// it exactly, else kept as the exact text.
QVariant numericValue(const QVariant& value);

// An amount as the database gave it (a NUMERIC column, a total of Connection::moneyTotal(),
// a whole number), exact on either backend; nothing for null or any other value.
std::optional<Money> moneyValue(const QVariant& value);

// Converts a value that names a date and time into the one stored text form
// "yyyy-MM-dd hh:mm:ss". Accepts QDateTime, QDate, "MM/dd/yyyy[ hh:mm[:ss][ AM|PM]]"
// and ISO text. Returns a null variant for null or empty input and for text that is no date.
QVariant canonicalDateTime(const QVariant& value);
QDateTime parseDateTime(const QVariant& value);

// 01/01/1900, the suite's mark for a birth date not on record: the patient's stored age holds
// the age then.
bool isUnknownBirthDate(const QVariant& birth);

// The completed years of life from a birth date (any value parseDateTime reads) to a day: one
// more only from the birthday on. None when the birth date is no date or the mark of one not on
// record, or the day is no date. The text form is empty then.
std::optional<int> completedYears(const QVariant& birth, const QDate& on);
QString completedYearsText(const QVariant& birth, const QDate& on);

// A patient's age on a day as shown: the completed years from the birth date, or, when the
// birth date gives none (empty, the mark), the age stored with the patient, trimmed.
QString patientAgeText(const QVariant& birth, const QVariant& storedAge, const QDate& on);

} // namespace cardio::db
