#pragma once
#include "platform/database/Connection.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace cardio::test {

// The statements this thread's connections run while it stands, as they went to the database.
class StatementsRun {
public:
    StatementsRun() : m_watch([this](const QString& statement) { m_statements << statement.simplified(); }) {}

    const QStringList& all() const { return m_statements; }
    // From the first statement that matches `first` (any case) to the last COMMIT: what a save
    // sends while it holds what that statement took. Empty when none matches.
    QStringList fromFirstToCommit(const QString& first) const
    {
        const QRegularExpression taking(first, QRegularExpression::CaseInsensitiveOption);
        const auto from = std::find_if(m_statements.cbegin(), m_statements.cend(),
                                       [&taking](const QString& statement) { return statement.contains(taking); });
        const qsizetype commit = m_statements.lastIndexOf(QStringLiteral("COMMIT"));
        const qsizetype start = from - m_statements.cbegin();
        return from == m_statements.cend() || commit < start ? QStringList() : m_statements.mid(start, commit - start + 1);
    }

private:
    QStringList m_statements;
    db::StatementWatch m_watch;
};

} // namespace cardio::test
