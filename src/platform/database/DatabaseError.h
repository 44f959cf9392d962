#pragma once
#include <QString>
#include <stdexcept>

namespace cardio::db {

// A failing statement, connection or procedure. what() carries the database's own text.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, const QString& statement = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_statement(statement) {}
    QString message() const { return m_message; }
    QString statement() const { return m_statement; }

private:
    QString m_message;
    QString m_statement;
};

// A commit whose answer the connection lost: the server may have made it or not. The
// transaction's id tells which once the connection is back (Connection::commitOutcome).
class CommitOutcomeUnknown : public DatabaseError {
public:
    explicit CommitOutcomeUnknown(qint64 transactionId)
        : DatabaseError(QStringLiteral("The database server did not confirm the save before the connection to it was lost, "
                                       "so it is not known yet whether the save was stored."),
                        QStringLiteral("COMMIT")),
          m_transactionId(transactionId)
    {
    }
    qint64 transactionId() const { return m_transactionId; }

private:
    qint64 m_transactionId;
};

} // namespace cardio::db
