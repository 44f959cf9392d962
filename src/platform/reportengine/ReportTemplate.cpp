/*
 * Turns the text of a report file into a checked ReportTemplate and makes its SQL ready for a
 * given database. Loading finds the file, answers from a mutex-guarded cache while the file and
 * its includes are unchanged, and otherwise parses: the text is cut into sections, each section
 * fills its own members, and names are cross-checked once everything is read. Problems found on
 * the way are thrown as ReportError, so a caller never receives a half-read template. The SQL
 * helpers share one scanner that separates code from quoted text and comments, so rewriting leaves
 * literals alone. Check lists are handed over after loading, to the caller's own copy, and must be
 * there before they are required.
 */
#include "platform/reportengine/ReportTemplate.h"
#include "platform/reportengine/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <kainjow/mustache.hpp>

namespace cardio::report {

namespace {

// Names of parameters, totals and check lists must match this. Assignment keys may also contain
// dots, so parseSection applies this stricter test where a dot is not allowed.
const QRegularExpression& identifier()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re;
}

[[noreturn]] void fail(const QString& source, int line, const QString& text)
{
    const QString where = source.isEmpty() ? QString() : source + QStringLiteral(": ");
    throw ReportError(where + (line > 0 ? QStringLiteral("line %1: ").arg(line) : QString()) + text);
}

// Calls code() for the parts of a statement outside quoted literals and comments, and
// other() for the literals and comments themselves, in order.
template <typename Code, typename Other>
void walkStatement(const QString& sql, Code code, Other other)
{
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < sql.size()) {
        qsizetype end = -1;
        if (sql[i] == QLatin1Char('\'') || sql[i] == QLatin1Char('"')) {
            const QChar quote = sql[i];
            end = i + 1;
            while (end < sql.size()) {
                if (sql[end] == quote) {
                    // A doubled quote is an escaped one and does not end the literal: 'O''Brien'
                    // is a single piece.
                    if (end + 1 < sql.size() && sql[end + 1] == quote) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            // Steps past the closing quote. For a literal that is never closed, end already equals
            // the size, and the limit keeps it there, so the rest of the statement counts as the
            // literal.
            end = std::min(end + 1, sql.size());
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            // The comment ends before its line break, which goes to the next code piece. This
            // keeps the following line from being joined to the comment.
            end = sql.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? sql.size() : end;
        }
        if (end < 0) {
            ++i;
            continue;
        }
        code(sql.mid(start, i - start));
        other(sql.mid(i, end - i));
        i = start = end;
    }
    code(sql.mid(start));
}

// ":Name" becomes "?"; "::" (a type cast) stays.
void bindNamedParameters(DataSet& set, const QString& text)
{
    // The lookbehind refuses a colon that follows another colon, a letter, a digit or an
    // underscore. In "x::int" the first colon has no name after it and the second follows a colon,
    // so neither matches.
    static const QRegularExpression named(QStringLiteral("(?<![:A-Za-z0-9_]):([A-Za-z_][A-Za-z0-9_]*)"));
    QString out;
    walkStatement(
        text,
        [&](const QString& code) {
            qsizetype last = 0;
            auto it = named.globalMatch(code);
            while (it.hasNext()) {
                const auto match = it.next();
                out += code.mid(last, match.capturedStart() - last) + QLatin1Char('?');
                set.parameters << match.captured(1);
                last = match.capturedEnd();
            }
            out += code.mid(last);
        },
        [&](const QString& other) { out += other; });
    // Trimming lets parseSection recognise a body of blank lines as an empty statement.
    set.sql = out.trimmed();
}

// The result means something only when ok is true; the Text returned with false is a filler. Case
// does not matter, but the whole value must be the type's word.
ParameterType parameterType(const QString& text, bool& ok)
{
    ok = true;
    const QString t = text.toLower();
    if (t == QLatin1String("text"))
        return ParameterType::Text;
    if (t == QLatin1String("number"))
        return ParameterType::Number;
    if (t == QLatin1String("date"))
        return ParameterType::Date;
    if (t == QLatin1String("boolean"))
        return ParameterType::Boolean;
    ok = false;
    return ParameterType::Text;
}

} // namespace

// Tries the path as written first, then walks it part by part from the root or the current folder,
// correcting the case of each part on the way. An empty path has no parts and ends at the current
// folder, which is not a file, so it throws like a missing one.
QString ReportTemplate::resolvePath(const QString& path)
{
    QString wanted = path;
    wanted.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!wanted.isEmpty() && QFileInfo(wanted).isFile())
        return wanted;
    const QStringList parts = wanted.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = wanted.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString& part : parts) {
        const QDir dir(current);
        QString found;
        // An exact match is preferred, so where two entries differ only in case the one spelled as
        // asked is taken. Otherwise the first entry equal without regard to case wins.
        if (QFileInfo::exists(dir.filePath(part))) {
            found = part;
        } else {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
            }
        }
        if (found.isEmpty())
            throw ReportError(QStringLiteral("Cannot find the report file %1").arg(path));
        current = dir.filePath(found);
    }
    // The walk accepts folders as well as files at each step, so a path that ends at a folder is
    // refused here.
    if (!QFileInfo(current).isFile())
        throw ReportError(QStringLiteral("Cannot find the report file %1").arg(path));
    return current;
}

namespace {

// What tells that a file changed since it was read.
struct FileStamp {
    QString path;
    QDateTime modified;
    qint64 size = -1;

    static FileStamp of(const QString& path)
    {
        const QFileInfo info(path);
        return {path, info.lastModified(), info.size()};
    }
    bool operator==(const FileStamp&) const = default;
};

// Matches "[parameters]" or "[dataset Visits]", giving the kind and the optional name. The bracket
// must be the first character of the line, and only spaces may follow the closing one.
const QRegularExpression& sectionHeader()
{
    static const QRegularExpression re(QStringLiteral(R"(^\[([A-Za-z]+)(?:\s+([A-Za-z_][A-Za-z0-9_]*))?\]\s*$)"));
    return re;
}

// Tested before sectionHeader, because a path may hold dots, slashes and spaces that a section
// name cannot. The path is captured without the spaces around it; an empty one still matches, so
// that readInclude can report it.
const QRegularExpression& includeLine()
{
    static const QRegularExpression re(QStringLiteral(R"(^\[include\s+([^\]]*?)\s*\]\s*$)"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Opens the resolved file but names the path as the caller wrote it in the error. The bytes are
// read without line-end translation, so carriage returns reach readSections.
QString readText(const QString& file, const QString& path)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Cannot read the report file %1: %2").arg(path, in.errorString()));
    return QString::fromUtf8(in.readAll());
}

} // namespace

// The cache is keyed by the resolved path, so different spellings that resolve to the same path
// share an entry. Callers get a copy, so handing check lists to one report does not change the
// cached template.
ReportTemplate ReportTemplate::load(const QString& path)
{
    const QString file = resolvePath(path);
    // A template opened again is read again only when its file, or a file it includes,
    // changed: parsing a template took half the time of a short report.
    struct Parsed {
        QList<FileStamp> files;
        ReportTemplate report;
    };
    // The list of files to look at comes from the report itself, since only a parsed template
    // knows its includes. Path, modification time and size must all agree, in the same order, for
    // a cached entry to be used.
    auto stamps = [&](const ReportTemplate& report) {
        QList<FileStamp> files{FileStamp::of(file)};
        for (const QString& included : report.m_includes)
            files << FileStamp::of(included);
        return files;
    };
    static QMutex mutex;
    static QHash<QString, Parsed> parsed;
    {
        const QMutexLocker lock(&mutex);
        const auto it = parsed.constFind(file);
        if (it != parsed.cend() && it->files == stamps(it->report))
            return it->report;
    }
    // Parsing runs without the lock, so a slow read does not hold up other loads. Two threads may
    // then parse the same file at once, and the later insert replaces the earlier. If parsing
    // throws, nothing is stored.
    const QFileInfo info(file);
    ReportTemplate report = parse(readText(file, path), info.fileName(), info.path());
    const QMutexLocker lock(&mutex);
    parsed.insert(file, Parsed{stamps(report), report});
    return report;
}

// Cross-checks wait until all sections are read, because a data set may stand before the
// parameters it uses or a total before its data set. Comparisons are made in lower case, so
// "Visits" and "visits" clash.
ReportTemplate ReportTemplate::parse(const QString& text, const QString& source, const QString& folder)
{
    ReportTemplate t;
    t.m_source = source;
    if (!t.readSections(text.split(QLatin1Char('\n')), source, folder, true))
        fail(source, 0, QStringLiteral("the template has no [layout] section"));

    // Every name the layout reads at the top level is unique, whatever its kind. One of them
    // may be HospitalName or HospitalAddress: it then takes the place of the hospital text.
    QStringList names;
    auto claim = [&](const QString& name) {
        if (names.contains(name.toLower()))
            fail(source, 0, QStringLiteral("the name %1 is used twice").arg(name));
        names << name.toLower();
    };
    QStringList parameterNames;
    for (const ParameterField& p : t.m_parameters) {
        claim(p.name);
        parameterNames << p.name.toLower();
        // A date field also binds the start of its day and of the day after.
        if (p.type == ParameterType::Date)
            parameterNames << p.name.toLower() + QStringLiteral("_day") << p.name.toLower() + QStringLiteral("_nextday");
    }
    QStringList dataSetNames;
    for (const DataSet& d : t.m_dataSets) {
        claim(d.name);
        dataSetNames << d.name.toLower();
        for (const QString& p : d.parameters)
            if (!parameterNames.contains(p.toLower()))
                fail(source, 0, QStringLiteral("data set %1 uses the undeclared parameter :%2").arg(d.name, p));
    }
    for (const Total& total : t.m_totals) {
        claim(total.name);
        if (!dataSetNames.contains(total.dataSet.toLower()))
            fail(source, 0, QStringLiteral("total %1 counts the unknown data set %2").arg(total.name, total.dataSet));
    }
    return t;
}

// Gathers lines under the current header and passes them to parseSection when the next header, an
// include or the end of the text is reached. Lines are added to this object's members, so an
// included file's sections land beside the template's own.
bool ReportTemplate::readSections(const QStringList& lines, const QString& source, const QString& folder, bool isTemplate)
{
    QString section;
    QStringList body;
    int bodyLine = 0;
    // Clearing the section name matters as much as clearing the body: it marks that no section is
    // open, so text after an include needs a new header.
    auto finishSection = [&] {
        if (!section.isEmpty())
            parseSection(section, body, bodyLine, source);
        section.clear();
        body.clear();
    };
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (const auto include = includeLine().match(line); include.hasMatch()) {
            if (!isTemplate)
                fail(source, i + 1, QStringLiteral("an included file includes no other"));
            // The open section is finished before the include is read, which keeps declarations in
            // the order they are written.
            finishSection();
            readInclude(include.captured(1), folder);
            continue;
        }
        const auto match = sectionHeader().match(line);
        if (!match.hasMatch()) {
            if (section.isEmpty()) {
                // Outside a section, a comment must have "#" as its first character. Inside one,
                // the line is kept as it is and parseSection decides what it means, so a "#" line
                // in a data set stays part of the SQL.
                if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
                    fail(source, i + 1, QStringLiteral("text outside a section"));
            } else {
                body << line;
            }
            continue;
        }
        finishSection();
        // Only the kind is put in lower case; the name keeps its spelling. "[DataSet Visits]"
        // becomes "dataset Visits".
        section = match.captured(1).toLower() + (match.captured(2).isEmpty() ? QString() : QLatin1Char(' ') + match.captured(2));
        bodyLine = i + 2;
        if (section == QLatin1String("layout")) {
            if (!isTemplate)
                fail(source, i + 1, QStringLiteral("an included file holds no [layout]"));
            // The layout runs to the end of the file.
            body = lines.mid(i + 1);
            finishSection();
            return true;
        }
    }
    finishSection();
    return false;
}

// The path is joined to the template's folder; an absolute path is used as it is. Reading with
// isTemplate false refuses further includes, so nesting stops at one level and a file cannot
// include itself endlessly.
void ReportTemplate::readInclude(const QString& path, const QString& folder)
{
    if (path.isEmpty())
        fail(m_source, 0, QStringLiteral("an include names a file: [include PATH]"));
    QString file;
    // Throws the error again with the template's name in front, so the message tells which
    // template holds the include.
    try {
        file = resolvePath(QDir(folder).filePath(path));
    } catch (const ReportError& e) {
        fail(m_source, 0, e.text());
    }
    // Remembered for load, which watches these files for changes.
    m_includes << file;
    readSections(readText(file, path).split(QLatin1Char('\n')), QFileInfo(file).fileName(), QFileInfo(file).path(), false);
}

// Layout and data set take their body as a whole; the other kinds are read line by line as "name =
// value". The header arrives with its kind already in lower case.
void ReportTemplate::parseSection(const QString& header, const QStringList& lines, int firstLine, const QString& source)
{
    const QString kind = header.section(QLatin1Char(' '), 0, 0);
    const QString name = header.section(QLatin1Char(' '), 1);

    if (kind == QLatin1String("layout")) {
        m_layout = lines.join(QLatin1Char('\n'));
        // This parsed copy only checks the syntax, so a broken layout fails on loading. The member
        // keeps the text.
        kainjow::mustache::mustache check(m_layout.toStdString());
        if (!check.is_valid())
            fail(source, 0, QStringLiteral("layout: %1").arg(QString::fromStdString(check.error_message())));
        return;
    }
    if (kind == QLatin1String("dataset")) {
        if (name.isEmpty())
            fail(source, firstLine - 1, QStringLiteral("a data set needs a name: [dataset Name]"));
        // The check in parse would catch this too, but only here is the line number still known.
        for (const DataSet& other : m_dataSets)
            if (other.name.compare(name, Qt::CaseInsensitive) == 0)
                fail(source, firstLine - 1, QStringLiteral("the data set %1 is declared twice").arg(name));
        DataSet set;
        set.name = name;
        bindNamedParameters(set, lines.join(QLatin1Char('\n')));
        if (set.sql.isEmpty())
            fail(source, firstLine - 1, QStringLiteral("the data set %1 has no statement").arg(name));
        m_dataSets << set;
        return;
    }
    if (!name.isEmpty())
        fail(source, firstLine - 1, QStringLiteral("the section [%1] takes no name").arg(kind));

    // Dots are allowed in the key for the sake of format names. The value loses its outer spaces,
    // may be empty and may itself contain "=".
    static const QRegularExpression assignment(QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_.]*)\s*=\s*(.*?)\s*$)"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int lineNo = firstLine + i;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const auto m = assignment.match(line);
        if (!m.hasMatch())
            fail(source, lineNo, QStringLiteral("expected name = value"));
        const QString key = m.captured(1);
        const QString value = m.captured(2);
        // Splits the value at its first space: "date MM/dd/yyyy hh:mm" gives the word "date" and
        // the rest "MM/dd/yyyy hh:mm". The word is compared in lower case, while the rest keeps
        // its case because patterns and codes depend on it.
        const QString word = value.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toLower();
        const QString rest = value.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);

        if (kind == QLatin1String("report")) {
            const QString k = key.toLower();
            if (k == QLatin1String("paper")) {
                if (word == QLatin1String("letter"))
                    m_paper = QPageSize::Letter;
                else if (word == QLatin1String("legal"))
                    m_paper = QPageSize::Legal;
                else if (word == QLatin1String("a4"))
                    m_paper = QPageSize::A4;
                else
                    fail(source, lineNo, QStringLiteral("paper is letter, legal or a4"));
            } else if (k == QLatin1String("orientation")) {
                if (word == QLatin1String("portrait"))
                    m_orientation = QPageLayout::Portrait;
                else if (word == QLatin1String("landscape"))
                    m_orientation = QPageLayout::Landscape;
                else
                    fail(source, lineNo, QStringLiteral("orientation is portrait or landscape"));
            } else if (k == QLatin1String("margin")) {
                bool ok = false;
                const double inches = value.toDouble(&ok);
                if (!ok || inches < 0 || inches > 2)
                    fail(source, lineNo, QStringLiteral("margin is a number of inches from 0 to 2"));
                m_marginInches = inches;
            } else {
                fail(source, lineNo, QStringLiteral("unknown setting %1").arg(key));
            }
        } else if (kind == QLatin1String("parameters")) {
            if (!identifier().match(key).hasMatch())
                fail(source, lineNo, QStringLiteral("a parameter name is a plain name"));
            bool ok = false;
            const ParameterType type = parameterType(value, ok);
            if (!ok)
                fail(source, lineNo, QStringLiteral("parameter type is text, number, date or boolean"));
            m_parameters << ParameterField{key, type};
        } else if (kind == QLatin1String("totals")) {
            if (!identifier().match(key).hasMatch())
                fail(source, lineNo, QStringLiteral("a total's name is a plain name"));
            Total total;
            total.name = key;
            // "count Visits" sets the flag and the data set; "sum Visits.Fee" gives data set
            // Visits and column Fee. Whether the data set exists is checked in parse, as it may be
            // declared later.
            if (word == QLatin1String("count") && identifier().match(rest).hasMatch()) {
                total.count = true;
                total.dataSet = rest;
            } else if (word == QLatin1String("sum") && rest.count(QLatin1Char('.')) == 1) {
                total.dataSet = rest.section(QLatin1Char('.'), 0, 0);
                total.column = rest.section(QLatin1Char('.'), 1, 1);
            } else {
                fail(source, lineNo, QStringLiteral("a total is \"sum DataSet.Column\" or \"count DataSet\""));
            }
            m_totals << total;
        } else if (kind == QLatin1String("formats")) {
            Format format;
            if (word == QLatin1String("date") && !rest.isEmpty()) {
                format.kind = Format::Date;
                format.pattern = rest;
            } else if (word == QLatin1String("rtf") && rest.isEmpty()) {
                format.kind = Format::Rtf;
            } else if (word == QLatin1String("checks") && identifier().match(rest).hasMatch()) {
                // Only the list's name is known at this point; its lines arrive through
                // handCheckLists.
                format.kind = Format::Checks;
                format.pattern = rest;
            } else if (word == QLatin1String("ticked") && !rest.isEmpty() && !rest.contains(QLatin1Char(' '))) {
                format.kind = Format::Ticked;
                format.pattern = rest;
            } else if (word == QLatin1String("number") && QRegularExpression(QStringLiteral(R"(^(#,##)?0(\.0+)?$)")).match(rest).hasMatch()) {
                // Accepts 0, 0.00, #,##0 and #,##0.00, with any number of zeros after the point.
                format.kind = Format::Number;
                format.pattern = rest;
                format.grouped = rest.startsWith(QLatin1Char('#'));
                const qsizetype dot = rest.indexOf(QLatin1Char('.'));
                // Counts the characters after the point: "#,##0.00" has 8 with the point at index
                // 5, so 8 - 5 - 1 = 2 decimals.
                format.decimals = dot < 0 ? 0 : int(rest.size() - dot - 1);
            } else {
                fail(source, lineNo,
                     QStringLiteral("a format is \"date PATTERN\", \"number 0.00\" / \"number #,##0.00\", \"rtf\", \"checks LIST\" "
                                    "or \"ticked CODE\""));
            }
            // A format given twice for the same name is no error; the later one replaces the
            // earlier.
            m_formats.insert(key.toLower(), format);
        } else {
            fail(source, firstLine - 1, QStringLiteral("unknown section [%1]").arg(kind));
        }
    }
}

// A format whose list is not among those handed keeps what it had, so lists can be handed over in
// several calls. An empty list still counts as handed, because the optional then holds a value.
void ReportTemplate::handCheckLists(const CheckLists& lists)
{
    for (Format& format : m_formats)
        if (format.kind == Format::Checks)
            if (const auto list = lists.constFind(format.pattern.toLower()); list != lists.cend())
                format.checks = *list;
}

// Stops at the first format without its list. The hash has no fixed order, so with several
// missing, which one is named can vary.
void ReportTemplate::requireCheckLists() const
{
    for (auto it = m_formats.cbegin(); it != m_formats.cend(); ++it)
        if (it->kind == Format::Checks && !it->checks)
            throw ReportError(QStringLiteral("%1: the check list %2 that %3 shows was not handed to the report.")
                                  .arg(m_source, it->pattern, it.key()));
}

QPageLayout ReportTemplate::pageLayout() const
{
    const double m = m_marginInches;
    return QPageLayout(QPageSize(m_paper), m_orientation, QMarginsF(m, m, m, m), QPageLayout::Inch);
}

// The database name goes into the SQL as plain text, since a bound value cannot stand for a
// database, so it must pass isHospitalDatabase before it is used. With the database Main, both
// "Logon..Users" and "logon.dbo.Users" become "Main..Users", while the same words inside a literal
// stay.
QString ReportTemplate::statementFor(const DataSet& dataSet, const QString& database)
{
    static const QRegularExpression logon(QStringLiteral(R"(\blogon(\.\.|\.dbo\.))"), QRegularExpression::CaseInsensitiveOption);
    if (!db::isHospitalDatabase(database))
        throw ReportError(QStringLiteral("Database '%1' does not exist.").arg(database));
    QString out;
    walkStatement(
        dataSet.sql,
        [&](const QString& code) {
            QString part = code;
            part.replace(logon, database + QStringLiteral(".."));
            out += part;
        },
        [&](const QString& other) { out += other; });
    return out;
}

// Copies the statement to out and, inside a call, collects into argument until the parentheses
// balance. Depth and argument live outside the callbacks because a literal in the argument splits
// the code into pieces. In MONEY_SUM(ISNULL(Fee, '0)')) the depth goes 1, 2, 1, 0; the parenthesis
// in the literal is not counted, and the argument is ISNULL(Fee, '0)').
QString ReportTemplate::withMoneyTotals(const QString& statement, const db::Connection& connection)
{
    static const QRegularExpression call(QStringLiteral(R"(\bMONEY_SUM\s*\()"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    QString argument;
    int depth = 0;   // above 0 inside a call's argument
    walkStatement(
        statement,
        [&](const QString& code) {
            for (qsizetype i = 0; i < code.size();) {
                if (depth == 0) {
                    const auto match = call.match(code, i);
                    // A length of -1 copies everything to the end of the piece when no further
                    // call follows.
                    out += code.mid(i, match.hasMatch() ? match.capturedStart() - i : -1);
                    if (!match.hasMatch())
                        return;
                    i = match.capturedEnd();
                    depth = 1;
                    argument.clear();
                    continue;
                }
                const QChar c = code[i++];
                depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
                // The parenthesis that closes the call brings the depth to 0 and is dropped, as
                // the opening one was with the match. Inner parentheses are kept in the argument.
                if (depth == 0)
                    out += connection.moneyTotal(argument.trimmed());
                else
                    argument += c;
            }
        },
        [&](const QString& other) { (depth > 0 ? argument : out) += other; });
    if (depth > 0)
        throw ReportError(QStringLiteral("MONEY_SUM( has no closing parenthesis."));
    return out;
}

// The order of the steps counts: the database name and the money totals are put in first, so that
// rewrite receives the complete statement. Checking stops at the first data set that fails, and no
// parameter values are needed because nothing is executed.
void ReportTemplate::prepareDataSets(db::Connection& connection, const QString& database) const
{
    for (const DataSet& set : m_dataSets) {
        QSqlQuery query(connection.handle());
        if (!query.prepare(connection.rewrite(withMoneyTotals(statementFor(set, database), connection))))
            throw ReportError(QStringLiteral("%1: data set %2: %3").arg(m_source, set.name, query.lastError().text()));
    }
}

} // namespace cardio::report
