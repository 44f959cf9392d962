#pragma once
#include "platform/database/Connection.h"

namespace cardio::test {

// Renames a table for the life of the object: every statement that reads it fails with the
// database's own text, as with a table the database cannot reach. The table comes back whole.
class HiddenTable {
public:
    // table: qualified as the program writes it ("Build_File..tbCoDoctor").
    HiddenTable(db::Connection& c, const QString& table) : m_connection(c), m_table(table)
    {
        m_hidden = table.section(QLatin1Char('.'), -1) + QStringLiteral("_hidden");
        m_connection.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(m_table, m_hidden));
    }
    ~HiddenTable()
    {
        const QString database = m_table.section(QLatin1Char('.'), 0, 0);
        m_connection.execute(
            QStringLiteral("ALTER TABLE %1..%2 RENAME TO %3").arg(database, m_hidden, m_table.section(QLatin1Char('.'), -1)));
    }
    HiddenTable(const HiddenTable&) = delete;
    HiddenTable& operator=(const HiddenTable&) = delete;

private:
    db::Connection& m_connection;
    QString m_table;
    QString m_hidden;
};

} // namespace cardio::test
