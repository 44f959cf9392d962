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

} // namespace cardio::db
