#pragma once
#include <QString>

#include <chrono>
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

// The server ended the connection (its stop or restart, its administrator, its own limit), or
// it was lost and opened again: whatever the statement was, the server kept nothing of a
// transaction under way.
class ConnectionClosed : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// A server statement that got no answer in time. Either the network passed nothing (the system
// gave the connection up and told of it with its own "timed out", in the user's language):
// opening the connection again at once would wait as long once more, so the next statement does
// it. Or the command timeout ran out, on a busy server or a peer that takes what it is sent and
// never answers: the server's cancel went out, the connection was cut, and the next statement
// opens it again.
class ServerNotAnswering : public DatabaseError {
public:
    static ServerNotAnswering network(const QString& driverText, const QString& statement = {});
    static ServerNotAnswering notWithin(std::chrono::milliseconds timeout, const QString& statement);
    // What happened, without what to do about it ("The database server did not answer within
    // 30 seconds"), for a caller that goes on otherwise.
    QString cause() const { return m_cause; }

private:
    ServerNotAnswering(const QString& message, const QString& cause, const QString& statement)
        : DatabaseError(message, statement), m_cause(cause)
    {
    }
    QString m_cause;
};

// A commit whose answer did not come: the server may have made it or not. The transaction's id
// tells which once the connection is back (Connection::commitOutcome).
class CommitOutcomeUnknown : public DatabaseError {
public:
    // Why no answer came.
    enum class Cause {
        ConnectionLost,   // the network or the server ended the connection
        NoAnswerInTime    // the command timeout ended the commit: a busy server, or a peer that never answers
    };
    explicit CommitOutcomeUnknown(qint64 transactionId, Cause cause = Cause::ConnectionLost,
                                  std::chrono::milliseconds timeout = std::chrono::milliseconds(0))
        : DatabaseError(messageFor(cause, timeout), QStringLiteral("COMMIT")), m_transactionId(transactionId), m_cause(cause),
          m_why(cause == Cause::NoAnswerInTime ? QStringLiteral("within %1 seconds").arg(double(timeout.count()) / 1000.0)
                                               : QStringLiteral("before the connection to it was lost"))
    {
    }
    qint64 transactionId() const { return m_transactionId; }
    Cause cause() const { return m_cause; }
    // The cause as it ends "The database server did not confirm the save ...": "before the
    // connection to it was lost", "within 30 seconds".
    QString why() const { return m_why; }

private:
    static QString messageFor(Cause cause, std::chrono::milliseconds timeout)
    {
        if (cause == Cause::NoAnswerInTime)
            return QStringLiteral("The database server did not answer the save within %1 seconds, so the command was ended; it is "
                                  "not known yet whether the save was stored.")
                .arg(double(timeout.count()) / 1000.0);
        return QStringLiteral("The database server did not confirm the save before the connection to it was lost, so it is not "
                              "known yet whether the save was stored.");
    }

    qint64 m_transactionId;
    Cause m_cause;
    QString m_why;
};

} // namespace cardio::db
