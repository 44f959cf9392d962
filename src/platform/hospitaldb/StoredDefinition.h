#pragma once
#include <QString>
#include <QStringList>

namespace cardio::hospitaldb {

// A CREATE TABLE statement as SQLite reads it: its comments skipped, its quotes (', ", `, [ ])
// and brackets kept whole, its list cut at the commas outside them.
class StoredDefinition {
public:
    explicit StoredDefinition(const QString& create);

    // The text before the list ("CREATE TABLE x "), the list's entries without comments, and the
    // table's options after the list ("WITHOUT ROWID", "STRICT"), each as written.
    const QString& head() const { return m_head; }
    const QStringList& options() const { return m_options; }
    const QStringList& entries() const { return m_entries; }
    // The column entries, and the table's constraints, in the order written.
    QStringList columns() const;
    QStringList constraints() const;
    // The entry that declares `column` (any case); empty when none does.
    QString column(const QString& column) const;

    // The name an entry begins with, unquoted.
    static QString nameOf(const QString& entry);
    // Whether an entry is a table constraint, and whether it is the table's key.
    static bool isConstraint(const QString& entry);
    static bool isKey(const QString& entry);
    // A column's own rules as written, each with the name given it: "NOT NULL ON CONFLICT FAIL",
    // "DEFAULT 'none'", "CONSTRAINT fk REFERENCES tbX (Idnum) ON DELETE SET NULL".
    static QStringList clausesOf(const QString& column);
    // What a rule is: its first word after its name, in capitals ("NOT", "DEFAULT", "REFERENCES").
    static QString kindOf(const QString& clause);
    // A column's own CHECK and UNIQUE rules written as table constraints, with the names given
    // them: "CONSTRAINT ck CHECK (...)", "UNIQUE (Bed) ON CONFLICT ABORT".
    static QStringList rulesOf(const QString& column);
    // Two entries or rules alike but for spaces and letter case.
    static bool same(const QString& a, const QString& b);

private:
    QString m_head;
    QStringList m_entries;
    QStringList m_options;
};

} // namespace cardio::hospitaldb
