#include "platform/database/ServerRows.h"

#include <QDateTime>

#include <memory>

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

// What is told of a row may end the reading (a stop of the layout throws): the statement is
// cancelled and its rest let go, so that the connection is idle again.
void tell(const RecordSet::RowsRead& rowsRead, const RecordSet& rows, PGconn* connection, const std::function<void()>& cancel)
{
    if (!rowsRead)
        return;
    try {
        rowsRead(rows);
    } catch (...) {
        cancel();
        letGoOfResults(connection);
        throw;
    }
}

} // namespace

RecordSet streamServerRows(PGconn* connection, const QString& statement, const QVariantList& values,
                           const std::stop_token& stop, const std::function<void()>& cancel,
                           const RecordSet::RowsRead& rowsRead, QSqlError& failure)
{
    std::vector<QByteArray> texts;
    std::vector<const char*> parameters;
    texts.reserve(values.size());
    for (const QVariant& value : values) {
        texts.push_back(value.toString().toUtf8());
        parameters.push_back(value.isNull() ? nullptr : texts.back().constData());
    }
    // The driver leaves the end of the last statement it read on the connection until it
    // sends the next one; every statement of ours is finished, so nothing of it is still read.
    letGoOfResults(connection);
    RecordSet rows;
    failure = QSqlError();
    if (!PQsendQueryParams(connection, withNumberedMarks(statement).constData(), int(parameters.size()), nullptr,
                           parameters.data(), nullptr, nullptr, 0)) {
        failure = errorOf(nullptr, connection);
        return rows;
    }
    PQsetSingleRowMode(connection);
    bool described = false;
    bool stopped = false;
    // Every result is taken, up to the last, so that the connection is idle again.
    while (const Result result{PQgetResult(connection)}) {
        if (!stopped && stop.stop_requested()) {
            cancel();
            stopped = true;
        }
        const ExecStatusType status = PQresultStatus(result.get());
        if (stopped || failure.isValid()) {
            // The rest of a statement stopped or failed is let go.
        } else if (status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK) {
            if (!described)
                rows = RecordSet(columnsOf(result.get()), {});
            described = true;
            if (status == PGRES_SINGLE_TUPLE) {
                rows.appendRow(rowOf(result.get()));
                tell(rowsRead, rows, connection, cancel);
            }
        } else if (status != PGRES_COMMAND_OK) {
            failure = errorOf(result.get(), connection);
        }
    }
    return rows;
}

} // namespace cardio::db
