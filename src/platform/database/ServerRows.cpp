#include "platform/database/ServerRows.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace cardio::db {

namespace {

// The server's type numbers of the columns that are read as other than text.
enum ServerType : Oid {
    boolType = 16, byteaType = 17, int8Type = 20, int2Type = 21, int4Type = 23, regprocType = 24, oidType = 26,
    xidType = 28, cidType = 29, float4Type = 700, float8Type = 701, dateType = 1082, timeType = 1083,
    timestampType = 1114, timestamptzType = 1184, timetzType = 1266, numericType = 1700,
};

// `?` outside quotes becomes the server's own mark: `$1`, `$2`, ...
QByteArray withNumberedMarks(const QString& statement)
{
    QString text;
    text.reserve(statement.size() + 16);
    QChar quote;
    int marks = 0;
    for (const QChar c : statement) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            text += c;
        } else if (c == QLatin1Char('?')) {
            text += QLatin1Char('$') + QString::number(++marks);
        } else {
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                quote = c;
            text += c;
        }
    }
    return text.toUtf8();
}

// The type the server's driver gives a column of the server's type.
QMetaType metaTypeOf(Oid type)
{
    switch (type) {
    case boolType: return QMetaType(QMetaType::Bool);
    case int8Type: return QMetaType(QMetaType::LongLong);
    case int2Type: case int4Type: case oidType: case regprocType: case xidType: case cidType:
        return QMetaType(QMetaType::Int);
    case numericType: case float4Type: case float8Type: return QMetaType(QMetaType::Double);
    case dateType: return QMetaType(QMetaType::QDate);
    case timeType: case timetzType: return QMetaType(QMetaType::QTime);
    case timestampType: case timestamptzType: return QMetaType(QMetaType::QDateTime);
    case byteaType: return QMetaType(QMetaType::QByteArray);
    default: return QMetaType(QMetaType::QString);
    }
}

double floatOf(const char* text)
{
    bool read = false;
    const double number = QByteArray(text).toDouble(&read);
    if (read)
        return number;
    if (qstricmp(text, "Infinity") == 0)
        return qInf();
    if (qstricmp(text, "-Infinity") == 0)
        return -qInf();
    return qQNaN();
}

// A value of the single row a result holds, as the driver gives it; a NUMERIC as the record
// set reads the exact text the connection asks the driver for.
QVariant valueOf(const PGresult* result, int column)
{
    const Oid type = PQftype(result, column);
    const QMetaType meta = metaTypeOf(type);
    if (PQgetisnull(result, 0, column))
        return QVariant(meta);
    const char* text = PQgetvalue(result, 0, column);
    switch (meta.id()) {
    case QMetaType::Bool: return text[0] == 't';
    case QMetaType::LongLong:
        return text[0] == '-' ? QVariant(QByteArray(text).toLongLong()) : QVariant(QByteArray(text).toULongLong());
    case QMetaType::Int: return QByteArray(text).toInt();
    case QMetaType::Double:
        return type == numericType ? numericValue(QString::fromLatin1(text)) : QVariant(floatOf(text));
    case QMetaType::QDate: return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
    case QMetaType::QTime: return QTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    case QMetaType::QDateTime: return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    case QMetaType::QByteArray: {
        size_t length = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
        const QByteArray value(reinterpret_cast<const char*>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return value;
    }
    default: return QString::fromUtf8(text);
    }
}

QStringList columnsOf(const PGresult* result)
{
    QStringList columns;
    for (int i = 0; i < PQnfields(result); ++i)
        columns << QString::fromUtf8(PQfname(result, i));
    return columns;
}

QVariantList rowOf(const PGresult* result)
{
    QVariantList row;
    row.reserve(PQnfields(result));
    for (int i = 0; i < PQnfields(result); ++i)
        row << valueOf(result, i);
    return row;
}

QSqlError errorOf(const PGresult* result, PGconn* connection)
{
    const char* message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return QSqlError(QStringLiteral("Unable to read the rows"), QString::fromUtf8(message), QSqlError::StatementError,
                     state ? QString::fromLatin1(state) : QString());
}

struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

void letGoOfResults(PGconn* connection)
{
    while (const Result rest{PQgetResult(connection)}) {
    }
}

// A statement's rows read off a server connection as they come, the statement sent with its
// values as parameters; every result is taken, up to the last, so that the connection is idle
// again. What is told of a row may end the reading (a stop of the layout throws): the statement
// is then cancelled and its rest let go.
class ServerReading {
public:
    ServerReading(PGconn* connection, const QVariantList& values, const std::stop_token& stop, const std::function<void()>& cancel,
                  const RecordSet::RowsRead& rowsRead, QSqlError& failure)
        : m_connection(connection), m_stop(stop), m_cancel(cancel), m_rowsRead(rowsRead), m_failure(failure)
    {
        for (const QVariant& value : values)
            m_texts.push_back(value.isNull() ? std::optional<QByteArray>() : value.toString().toUtf8());
    }

    bool goesOn() const { return !m_stopped && !m_failure.isValid(); }
    RecordSet& rows() { return m_rows; }

    // Runs a statement (with the values when asked) and reads its rows; tells how many came.
    int run(const QByteArray& statement, bool withValues)
    {
        if (!goesOn())
            return 0;
        std::vector<const char*> parameters;
        if (withValues)
            for (const std::optional<QByteArray>& text : m_texts)
                parameters.push_back(text ? text->constData() : nullptr);
        if (!PQsendQueryParams(m_connection, statement.constData(), int(parameters.size()), nullptr, parameters.data(), nullptr,
                               nullptr, 0)) {
            m_failure = errorOf(nullptr, m_connection);
            return 0;
        }
        PQsetSingleRowMode(m_connection);
        const int before = m_rows.rowCount();
        while (const Result result{PQgetResult(m_connection)})
            take(result.get());
        return m_rows.rowCount() - before;
    }

private:
    void take(const PGresult* result)
    {
        if (goesOn() && m_stop.stop_requested()) {
            m_cancel();
            m_stopped = true;
        }
        if (!goesOn())
            return;   // the rest of a statement stopped or failed is let go
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK) {
            if (!m_described)
                m_rows = RecordSet(columnsOf(result), {});
            m_described = true;
            if (status == PGRES_SINGLE_TUPLE) {
                m_rows.appendRow(rowOf(result));
                tell();
            }
        } else if (status != PGRES_COMMAND_OK) {
            m_failure = errorOf(result, m_connection);
        }
    }
    void tell()
    {
        if (!m_rowsRead)
            return;
        try {
            m_rowsRead(m_rows);
        } catch (...) {
            m_cancel();
            letGoOfResults(m_connection);
            throw;
        }
    }

    PGconn* m_connection;
    std::vector<std::optional<QByteArray>> m_texts;
    const std::stop_token& m_stop;
    const std::function<void()>& m_cancel;
    const RecordSet::RowsRead& m_rowsRead;
    QSqlError& m_failure;
    RecordSet m_rows;
    bool m_described = false;
    bool m_stopped = false;
};

// The transaction a cursor lives in, rolled back however the reading ends: it only read. The
// reading begins it, so that a failure to begin is the reading's.
class CursorTransaction {
public:
    explicit CursorTransaction(PGconn* connection) : m_connection(connection) {}
    ~CursorTransaction()
    {
        command("ROLLBACK");
        // A cancel that came late may have ended the first.
        if (PQtransactionStatus(m_connection) != PQTRANS_IDLE)
            command("ROLLBACK");
    }
    CursorTransaction(const CursorTransaction&) = delete;
    CursorTransaction& operator=(const CursorTransaction&) = delete;

private:
    void command(const char* text) const { PQclear(PQexec(m_connection, text)); }
    PGconn* m_connection;
};

// The rows asked of the cursor at first (a page's and more), and at most at a time later.
constexpr int firstFetch = 256;
constexpr int largestFetch = 16384;

} // namespace

RecordSet streamServerRows(PGconn* connection, const QString& statement, const QVariantList& values, bool insideTransaction,
                           const std::stop_token& stop, const std::function<void()>& cancel,
                           const RecordSet::RowsRead& rowsRead, QSqlError& failure)
{
    // The driver leaves the end of the last statement it read on the connection until it
    // sends the next one; every statement of ours is finished, so nothing of it is still read.
    letGoOfResults(connection);
    failure = QSqlError();
    ServerReading reading(connection, values, stop, cancel, rowsRead, failure);
    if (insideTransaction) {
        reading.run(withNumberedMarks(statement), true);
        return std::move(reading.rows());
    }
    // Run whole, the server plans a statement for all of its rows, and may work them all out
    // (join and sort them) before the first. A cursor's statement is planned for its first
    // rows; it lives in a transaction of its own, which only reads.
    const CursorTransaction transaction(connection);
    reading.run("BEGIN", false);
    reading.run("SET LOCAL cursor_tuple_fraction = 0.001", false);
    // Compiling a large plan takes longer than its first rows do.
    reading.run("SET LOCAL jit = off", false);
    reading.run("DECLARE report_rows NO SCROLL CURSOR FOR " + withNumberedMarks(statement), true);
    for (int asked = firstFetch; reading.goesOn(); asked = std::min(asked * 4, largestFetch)) {
        if (reading.run("FETCH " + QByteArray::number(asked) + " FROM report_rows", false) < asked)
            break;
    }
    return std::move(reading.rows());
}

} // namespace cardio::db
