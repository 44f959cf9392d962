/*
 * Cuts the text of a CREATE TABLE statement into what stands before its list, the list's entries
 * and the options after it, then answers questions about single entries. The constructor strips
 * comments and does the cutting once; the member lookups only read what it stored. The static
 * functions take an entry's text and split it again into words on each call, so they also work on
 * entries from another statement. Both stages rest on one scanner of quoted runs, which keeps
 * brackets, commas and keywords inside quotes from being read as syntax.
 */
#include "platform/hospitaldb/StoredDefinition.h"

#include <QRegularExpression>

#include <algorithm>

namespace cardio::hospitaldb {

namespace {

// Where the quoted name or text, or the comment, that starts at `i` of a statement ends (its
// last character; the statement's end when it is not closed); -1 when none starts there. A
// doubled quote is read as two quoted runs.
qsizetype quotedRunEnd(const QString& statement, qsizetype i)
{
    const QChar c = statement[i];
    qsizetype end = -1;
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('['))
        end = statement.indexOf(c == QLatin1Char('[') ? QLatin1Char(']') : c, i + 1);
    else if (statement.mid(i, 2) == QLatin1String("--"))
        end = statement.indexOf(QLatin1Char('\n'), i);
    else if (statement.mid(i, 2) == QLatin1String("/*"))
        end = statement.indexOf(QLatin1String("*/"), i + 2) + 1;
    else
        return -1;
    return end <= 0 ? statement.size() - 1 : end;
}

bool isComment(const QString& statement, qsizetype i)
{
    return statement.mid(i, 2) == QLatin1String("--") || statement.mid(i, 2) == QLatin1String("/*");
}

// The statement with each comment a space, as SQLite's reading skips it.
QString withoutComments(const QString& statement)
{
    QString text;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const qsizetype end = quotedRunEnd(statement, i);
        if (end < 0) {
            text += statement[i];
            continue;
        }
        // Quoted runs are copied whole and jumped over, so a "--" inside a name or text is not
        // taken for a comment. The space keeps the words on both sides of a comment apart.
        text += isComment(statement, i) ? QStringLiteral(" ") : statement.mid(i, end - i + 1);
        i = end;
    }
    return text;
}

// The words of an entry outside brackets and quotes; a bracketed or quoted run is a word.
QStringList wordsOf(const QString& entry)
{
    // "Idnum VARCHAR(20) NOT NULL" gives Idnum, VARCHAR, (20), NOT, NULL. Quotes and brackets stay
    // on their words, which lets callers tell a quoted name from a keyword.
    QStringList words;
    for (qsizetype i = 0; i < entry.size();) {
        const qsizetype start = i;
        if (entry[i].isSpace()) {
            ++i;
            continue;
        }
        if (entry[i] == QLatin1Char('(')) {
            for (int depth = 0; i < entry.size(); ++i) {
                // A bracket inside a quoted run must not change the depth, or the word would end
                // too early or too late.
                if (const qsizetype end = quotedRunEnd(entry, i); end >= 0)
                    i = end;
                else if (entry[i] == QLatin1Char('('))
                    ++depth;
                else if (entry[i] == QLatin1Char(')') && --depth == 0)
                    break;
            }
            ++i;
        } else if (const qsizetype end = quotedRunEnd(entry, i); end >= 0) {
            i = end + 1;
        } else {
            while (i < entry.size() && !entry[i].isSpace() && entry[i] != QLatin1Char('(') && quotedRunEnd(entry, i) < 0)
                ++i;
        }
        words << entry.mid(start, i - start);
    }
    return words;
}

bool isWord(const QStringList& words, qsizetype i, const char* word)
{
    // An index before the first word or past the last reads as an empty word and matches nothing,
    // so callers may look at `i - 1` and `i + 1` unchecked.
    return words.value(i).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isAnyWord(const QStringList& words, qsizetype i, std::initializer_list<const char*> any)
{
    return std::any_of(any.begin(), any.end(), [&](const char* word) { return isWord(words, i, word); });
}

// Whether the word at `i` of a column's words begins one of its rules: the NULL of "NOT NULL", a
// foreign key's "ON DELETE SET NULL" and "NOT DEFERRABLE", and a generated column's "ALWAYS AS"
// go on with the rule before.
bool beginsRule(const QStringList& words, qsizetype i)
{
    if (isWord(words, i, "NOT"))
        return isWord(words, i + 1, "NULL");
    if (isWord(words, i, "NULL"))
        return !isWord(words, i - 1, "SET") && !isWord(words, i - 1, "NOT");
    // "ON DELETE SET DEFAULT" belongs to the foreign key before it and starts no default of the
    // column.
    if (isWord(words, i, "DEFAULT"))
        return !isWord(words, i - 1, "SET");
    if (isWord(words, i, "AS"))
        return !isWord(words, i - 1, "ALWAYS");
    return isAnyWord(words, i, {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "COLLATE", "REFERENCES", "GENERATED"});
}

} // namespace

StoredDefinition::StoredDefinition(const QString& create)
{
    const QString text = withoutComments(create);
    // In "CREATE TABLE t (a INT, b DECIMAL(5,2)) STRICT" the first bracket raises the depth to 1
    // and ends the head. The comma after INT cuts an entry at depth 1, while the one in (5,2)
    // stands at depth 2 and cuts none. The last bracket brings the depth back to 0, which stores
    // the second entry and leaves STRICT as an option.
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const qsizetype end = quotedRunEnd(text, i); end >= 0) {
            i = end;
        } else if (c == QLatin1Char('(') && depth++ == 0) {
            m_head = text.left(i);
            start = i + 1;
        } else if ((c == QLatin1Char(')') && --depth == 0) || (c == QLatin1Char(',') && depth == 1)) {
            m_entries << text.mid(start, i - start).trimmed();
            start = i + 1;
            if (depth == 0) {
                for (const QString& option : text.mid(i + 1).split(QLatin1Char(',')))
                    if (!option.trimmed().isEmpty())
                        m_options << option.trimmed();
                break;
            }
        }
    }
}

QStringList StoredDefinition::columns() const
{
    QStringList columns;
    for (const QString& entry : m_entries)
        if (!isConstraint(entry))
            columns << entry;
    return columns;
}

QStringList StoredDefinition::constraints() const
{
    QStringList constraints;
    for (const QString& entry : m_entries)
        if (isConstraint(entry))
            constraints << entry;
    return constraints;
}

QString StoredDefinition::column(const QString& column) const
{
    for (const QString& entry : m_entries)
        if (!isConstraint(entry) && nameOf(entry).compare(column, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

QString StoredDefinition::nameOf(const QString& entry)
{
    static const QRegularExpression name(QStringLiteral(R"re(^(?:"((?:[^"]|"")*)"|'((?:[^']|'')*)'|`((?:[^`]|``)*)`|\[([^\]]*)\]|([^\s(]+)))re"));
    const auto match = name.match(entry);
    for (int quoted = 1; quoted <= 5; ++quoted)
        if (match.capturedLength(quoted) > 0) {
            // Groups 1 to 3 follow the order of these quote characters. Groups 4 (square brackets)
            // and 5 (unquoted) fall past the end, give an empty quote, and are returned without
            // undoubling.
            const QString quote = QStringLiteral("\"'`").mid(quoted - 1, 1);
            return quote.isEmpty() ? match.captured(quoted) : match.captured(quoted).replace(quote + quote, quote);
        }
    return {};
}

bool StoredDefinition::isConstraint(const QString& entry)
{
    // The words keep their quotes, so a column named "check" in quotes is not mistaken for a
    // constraint.
    const QStringList words = wordsOf(entry);
    for (const char* word : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
        if (isWord(words, 0, word))
            return true;
    return false;
}

bool StoredDefinition::isKey(const QString& entry)
{
    const QStringList words = wordsOf(entry);
    // With a name given, the kind is the third word, as in "CONSTRAINT pk PRIMARY KEY (Idnum)". A
    // key declared on a column does not count, since that entry begins with the column's name.
    return isWord(words, 0, "PRIMARY") || (isWord(words, 0, "CONSTRAINT") && isWord(words, 2, "PRIMARY"));
}

QStringList StoredDefinition::clausesOf(const QString& column)
{
    const QStringList words = wordsOf(column);
    QStringList clauses;
    // Starts after the name and passes over the words of the type. An empty entry has no words and
    // gives no clauses.
    qsizetype i = 1;
    while (i < words.size() && !beginsRule(words, i))
        ++i;
    while (i < words.size()) {
        QStringList clause{words[i]};
        // A named rule: its name, then its kind.
        if (isWord(words, i, "CONSTRAINT") && i + 2 < words.size()) {
            clause << words[i + 1] << words[i + 2];
            // Stepping onto the kind keeps it in this clause; otherwise it would begin a second
            // one, without its name.
            i += 2;
        }
        // A default's value is one word, or a sign and a number.
        if (isWord(clause, clause.size() - 1, "DEFAULT") && i + 1 < words.size()) {
            // The value is taken before the search for the next rule, so the NULL of "DEFAULT
            // NULL" does not begin a rule of its own.
            clause << words[++i];
            if ((clause.last() == QLatin1String("-") || clause.last() == QLatin1String("+")) && i + 1 < words.size())
                clause << words[++i];
        }
        for (++i; i < words.size() && !beginsRule(words, i); ++i)
            clause << words[i];
        clauses << clause.join(QLatin1Char(' '));
    }
    return clauses;
}

QString StoredDefinition::kindOf(const QString& clause)
{
    const QStringList words = wordsOf(clause);
    return words.value(isWord(words, 0, "CONSTRAINT") ? 2 : 0).toUpper();
}

QStringList StoredDefinition::rulesOf(const QString& column)
{
    // The name is kept as written, with its quotes, because it goes back into SQL.
    const QString name = wordsOf(column).value(0);
    QStringList rules;
    for (const QString& clause : clausesOf(column)) {
        const QStringList words = wordsOf(clause);
        const qsizetype kind = isWord(words, 0, "CONSTRAINT") ? 2 : 0;
        const QString named = kind == 2 ? QStringLiteral("CONSTRAINT %1 ").arg(words[1]) : QString();
        if (isWord(words, kind, "CHECK") && kind + 1 < words.size())
            rules << named + QStringLiteral("CHECK ") + words[kind + 1];
        else if (isWord(words, kind, "UNIQUE"))
            rules << (QStringList{named + QStringLiteral("UNIQUE (%1)").arg(name)} + words.mid(kind + 1)).join(QLatin1Char(' '));
    }
    return rules;
}

bool StoredDefinition::same(const QString& a, const QString& b)
{
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"));
    // Spaces are removed, not merely reduced to one, since "CHECK (x)" and "check(x)" differ in
    // whether there is one at all.
    return QString(a).remove(spaces).compare(QString(b).remove(spaces), Qt::CaseInsensitive) == 0;
}

} // namespace cardio::hospitaldb
