#include "platform/reportengine/Report.h"
#include "platform/text/RichTextCodec.h"
#include "platform/reportengine/ReportError.h"
#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportMemory.h"

#include <QLocale>
#include <QRegularExpression>

#include <kainjow/mustache.hpp>
#include <unordered_map>

namespace cardio::report {

namespace {

using Data = kainjow::mustache::data;

std::string utf8(const QString& text) { return text.toStdString(); }

// A value's text as the page prints it: escaped for HTML, so that a "<" typed stays a "<", and
// each line break typed in it a line break of the page, whatever element the template puts it
// in (HTML would run the lines together). A line break is "\r\n", "\n" or "\r".
std::string valueHtml(const std::string& text)
{
    const std::string escaped = kainjow::mustache::html_escape(text);
    if (escaped.find_first_of("\r\n") == std::string::npos)
        return escaped;
    std::string html;
    html.reserve(escaped.size() + 16);
    for (size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c != '\r' && c != '\n') {
            html += c;
            continue;
        }
        html += "<br/>";
        if (c == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n')
            ++i;
    }
    return html;
}

// Names in layouts are matched without regard to case, like the database's columns: the
// data is stored under lower-case keys and every name looked up is lowered. A layout looks
// the same few names up once per row, so each name's lowered parts are kept.
class LowerCaseContext : public kainjow::mustache::basic_context<std::string> {
public:
    explicit LowerCaseContext(const Data* root) { m_items.push_back(root); }
    void push(const Data* data) override { m_items.insert(m_items.begin(), data); }
    void pop() override { m_items.erase(m_items.begin()); }
    const Data* get(const std::string& name) const override
    {
        if (name == ".")
            return m_items.front();
        const std::vector<std::string>& parts = partsOf(name);
        for (const Data* item : m_items) {
            const Data* found = item;
            for (const std::string& part : parts) {
                found = found->is_object() ? found->get(part) : nullptr;
                if (!found)
                    break;
            }
            if (found)
                return found;
        }
        return nullptr;
    }
    const Data* get_partial(const std::string&) const override { return nullptr; }

private:
    const std::vector<std::string>& partsOf(const std::string& name) const
    {
        auto it = m_parts.find(name);
        if (it == m_parts.end()) {
            std::vector<std::string> parts;
            for (const QString& part : QString::fromStdString(name).toLower().split(QLatin1Char('.')))
                parts.push_back(utf8(part));
            it = m_parts.emplace(name, std::move(parts)).first;
        }
        return it->second;
    }

    std::vector<const Data*> m_items;
    mutable std::unordered_map<std::string, std::vector<std::string>> m_parts;
};

// A double as the decimal of fifteen significant digits that it holds (a computed 0.1 + 0.2
// shows 0.3), never with an exponent: a number too large or too small for those digits shows
// as the shortest decimal that reads back as it.
QString decimalText(double number)
{
    const QString digits = QString::number(number, 'g', 15);
    return digits.contains(QLatin1Char('e')) ? QString::number(number, 'f', QLocale::FloatingPointShortest) : digits;
}

QString plainText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return db::canonicalDateTime(value).toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return decimalText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

// A stored date text "yyyy-MM-dd", "yyyy-MM-dd hh:mm:ss" (or with "T" and milliseconds)
// as its wall-clock date and time; invalid for any other text.
QDateTime storedWallClock(const QString& text)
{
    auto number = [&](qsizetype from, qsizetype length) {
        bool ok = false;
        const int n = QStringView(text).mid(from, length).toInt(&ok);
        return ok ? n : -1;
    };
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return {};
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    if (text.size() == 10)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    const bool timed = (text.size() == 19 || (text.size() == 23 && text[19] == QLatin1Char('.')))
                       && (text[10] == QLatin1Char(' ') || text[10] == QLatin1Char('T')) && text[13] == QLatin1Char(':')
                       && text[16] == QLatin1Char(':');
    if (!timed)
        return {};
    const QTime time(number(11, 2), number(14, 2), number(17, 2), text.size() == 23 ? number(20, 3) : 0);
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

// The date and time a value shows. The fields are formatted as stored, so no time zone is
// consulted: a local time asks the system's zone rules for every value, which was most of
// the time a long dated report took.
QDateTime shownDateTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QDateTime stored = storedWallClock(value.toString().trimmed());
        if (stored.isValid())
            return stored;
    }
    const QDateTime when = db::parseDateTime(value);
    return when.isValid() ? QDateTime(when.date(), when.time(), Qt::UTC) : when;
}

// A stored check list ("1|0|1|", a code and a bar for each box) as the captions of its ticked
// boxes, one to a line, each heading over the ticked boxes under it; a value that is no
// check list shows as stored.
QString tickedCaptions(const QString& stored, const QList<CheckLine>& lines)
{
    static const QRegularExpression codes(QStringLiteral(R"(^(?:[01]\|)*[01]?$)"));
    if (!codes.match(stored).hasMatch())
        return QString::fromStdString(valueHtml(utf8(stored)));
    const QStringList boxes = stored.split(QLatin1Char('|'));
    QStringList shown;
    QString heading;
    for (const CheckLine& line : lines) {
        if (line.box < 0) {
            heading = line.text;
            continue;
        }
        if (boxes.value(line.box) != QLatin1String("1"))
            continue;
        if (!heading.isEmpty())
            shown << QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped());
        heading.clear();
        shown << line.text.toHtmlEscaped();
    }
    return shown.join(QStringLiteral("<br/>"));
}

// A plain decimal text rounded half away from zero to the format's decimals, with thousands
// separators when the format groups them. Worked on the digits, so that an amount of any size
// shows to the cent (a double keeps some fifteen digits). Nothing for any other text.
std::optional<QString> formattedDecimal(const QString& text, const Format& format)
{
    static const QRegularExpression decimal(QStringLiteral(R"(^([-+]?)(\d*)(?:\.(\d*))?$)"));
    const auto match = decimal.match(text);
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0)
        return std::nullopt;
    const QString fraction = match.captured(3);
    const int places = format.decimals;
    QString digits = match.captured(2) + fraction.leftJustified(places, QLatin1Char('0'), true);
    if (fraction.size() > places && fraction[places] >= QLatin1Char('5')) {
        qsizetype at = digits.size() - 1;
        for (; at >= 0 && digits[at] == QLatin1Char('9'); --at)
            digits[at] = QLatin1Char('0');
        if (at < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[at] = QChar(digits[at].unicode() + 1);
    }
    digits = digits.rightJustified(places + 1, QLatin1Char('0'));
    QString whole = digits.left(digits.size() - places);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (format.grouped)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, QLatin1Char(','));
    const bool negative = match.captured(1) == QLatin1String("-") && digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (negative ? QStringLiteral("-") : QString()) + whole + (places > 0 ? QLatin1Char('.') + digits.right(places) : QString());
}

QString formatted(const QVariant& value, const Format* format)
{
    if (!format)
        return plainText(value);
    if (format->kind == Format::Date) {
        const QDateTime when = shownDateTime(value);
        return when.isValid() ? when.toString(format->pattern) : plainText(value);
    }
    if (format->kind == Format::Rtf)
        return controls::rtfToHtml(plainText(value));
    if (format->kind == Format::Checks)
        return tickedCaptions(plainText(value).trimmed(), *format->checks);   // layoutHtml requires every list handed
    if (format->kind == Format::Ticked)
        return plainText(value).trimmed() == format->pattern ? format->pattern : QString();
    return formattedDecimal(plainText(value).trimmed(), *format).value_or(plainText(value));
}

// A value that a spreadsheet takes as a number or a date is handed to the layout as
// marker, kind, format, value, marker, shown text; the layout's escaping turns it into a
// span whose title (the tool tip of its text) carries the kind.
constexpr QChar typedStart(0xE000);
constexpr QChar typedEnd(0xE001);

// A date pattern in the spreadsheet's notation: "MM/dd/yyyy hh:mm AP" -> "mm/dd/yyyy hh:mm AM/PM".
// A report has a few date patterns and many dates: each pattern is translated once.
QString spreadsheetDatePattern(const QString& pattern)
{
    thread_local QHash<QString, QString> translated;
    const auto known = translated.constFind(pattern);
    if (known != translated.cend())
        return *known;
    static const QRegularExpression token(QStringLiteral("yyyy|yy|M{1,4}|d{1,4}|[hH]{1,2}|m{1,2}|s{1,2}|AP|ap|A|a|'[^']*'|."));
    QString out;
    for (auto it = token.globalMatch(pattern); it.hasNext();) {
        const QString t = it.next().captured();
        if (t == QLatin1String("AP") || t == QLatin1String("ap") || t == QLatin1String("A") || t == QLatin1String("a"))
            out += QStringLiteral("AM/PM");
        else if (t.startsWith(QLatin1Char('\'')))
            out += QLatin1Char('"') + t.mid(1, t.size() - 2) + QLatin1Char('"');
        else if (t[0].isLetter())
            out += t.toLower();
        else
            out += t;
    }
    translated.insert(pattern, out);
    return out;
}

QString spreadsheetNumberPattern(const Format& format)
{
    const QString whole = format.grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    return format.decimals > 0 ? whole + QLatin1Char('.') + QString(format.decimals, QLatin1Char('0')) : whole;
}

// A date value as "yyyy-MM-ddThh:mm:ss"; a stored text is read as its wall clock, without
// asking the time zone rules (as shownDateTime); empty when the value is no date.
QString isoDateTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QDateTime stored = storedWallClock(value.toString().trimmed());
        if (stored.isValid())
            return stored.date().toString(Qt::ISODate) + QLatin1Char('T') + stored.time().toString(Qt::ISODate);
    }
    const QDateTime when = db::parseDateTime(value);
    return when.isValid() ? when.toString(Qt::ISODate) : QString();
}

// "n|format|number" or "d|format|date-time"; empty for a value that stays text.
QString typedValue(const QVariant& value, const Format* format)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (format && format->kind == Format::Date) {
        const QString when = isoDateTime(value);
        return when.isEmpty() ? QString() : QStringLiteral("d|%1|%2").arg(spreadsheetDatePattern(format->pattern), when);
    }
    if (format && (format->kind == Format::Rtf || format->kind == Format::Checks || format->kind == Format::Ticked))
        return {};
    bool ok = false;
    const double number = plainText(value).trimmed().toDouble(&ok);
    if (format && ok)
        return QStringLiteral("n|%1|%2").arg(spreadsheetNumberPattern(*format), QString::number(number, 'g', 17));
    // Without a format only a value the database holds as a number is one.
    const bool numeric = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::UInt
                         || value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::Double;
    return numeric && ok ? QStringLiteral("n|General|%1").arg(QString::number(number, 'g', 17)) : QString();
}

// A value as the layout takes it. An empty text is false, so that a section over a value
// ("{{#Extra}}REPRINT{{/Extra}}") shows only for a value that says something. Typing stores
// an apostrophe as a backtick; the page shows the apostrophe that was typed.
Data layoutValue(const QVariant& value, const Format* format, bool typed)
{
    QString shown = formatted(value, format).replace(QLatin1Char('`'), QLatin1Char('\''));
    if (shown.isEmpty())
        return Data(false);
    const QString kind = typed ? typedValue(value, format) : QString();
    if (!kind.isEmpty())
        shown = typedStart + kind + typedEnd + shown;
    return Data(utf8(shown));
}

// A typed value becomes a span marked as one, its kind kept aside in the order shown. The
// marks of consecutive values alternate, so that two side by side stay two runs of text; a
// mark of its own for each value would give the document a format per value, which slows
// its layout and painting.
std::string escapeTyped(const std::string& text, QStringList& kinds)
{
    const QString value = QString::fromStdString(text);
    const qsizetype end = value.indexOf(typedEnd);
    if (!value.startsWith(typedStart) || end < 0)
        return valueHtml(text);
    kinds << value.mid(1, end - 1);
    return "<span title=\"" + utf8(TypedValueTip + QString::number((kinds.size() - 1) % 2)) + "\">"
           + valueHtml(utf8(value.mid(end + 1))) + "</span>";
}

// The value of a field as its kind takes it; nothing when the value is refused.
std::optional<QVariant> accepted(ParameterType type, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const bool isText = value.typeId() == QMetaType::QString;
    switch (type) {
    case ParameterType::Text:
        if (!value.canConvert<QString>() || value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QVariantMap)
            return std::nullopt;
        return QVariant(plainText(value));
    case ParameterType::Number: {
        if (value.typeId() == QMetaType::Bool)
            return std::nullopt;
        bool ok = false;
        const QString text = plainText(value).trimmed();
        const qlonglong whole = text.toLongLong(&ok);
        if (ok)
            return QVariant(whole);
        const double number = text.toDouble(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    case ParameterType::Date: {
        const QDateTime when = db::parseDateTime(value);
        return when.isValid() ? std::optional<QVariant>(when) : std::nullopt;
    }
    case ParameterType::Boolean:
        if (value.typeId() == QMetaType::Bool)
            return value;
        if (isText) {
            const QString t = value.toString().trimmed().toLower();
            if (t == QLatin1String("true") || t == QLatin1String("1"))
                return QVariant(true);
            if (t == QLatin1String("false") || t == QLatin1String("0"))
                return QVariant(false);
            return std::nullopt;
        }
        if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
            const qlonglong n = value.toLongLong();
            return n == 0 || n == 1 ? std::optional<QVariant>(n == 1) : std::nullopt;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// A date field `Name` also binds `Name_Day`, the start of its day, and `Name_NextDay`, the
// start of the day after, as stored date texts: `Column >= :From_Day AND Column < :To_NextDay`
// takes whole days through an index on the column. A field without a date binds them as NULL.
void bindDays(QHash<QString, QVariant>& bound, const QString& name, const QVariant& value)
{
    const QDateTime when = value.isNull() ? QDateTime() : db::parseDateTime(value);
    const auto day = [&when](int after) {
        return when.isValid() ? QVariant(when.date().addDays(after).toString(QStringLiteral("yyyy-MM-dd")))
                              : QVariant(QMetaType(QMetaType::QString));
    };
    bound.insert(name + QStringLiteral("_day"), day(0));
    bound.insert(name + QStringLiteral("_nextday"), day(1));
}

// The sum of a column in whole cents: a whole number when every value is one (a count), an
// amount's decimal text otherwise. Null and empty values add nothing; any other value that is
// no amount is refused rather than taken as zero.
QVariant exactTotal(const Total& total, const db::RecordSet& rows, int column)
{
    db::Money sum;
    bool whole = true;
    for (const QVariantList& row : rows.rows()) {
        const QVariant& value = row[column];
        if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty()))
            continue;
        const std::optional<db::Money> amount = db::moneyValue(value);
        if (!amount)
            throw ReportError(QStringLiteral("Total %1: the value \"%2\" of %3.%4 is no amount.")
                                  .arg(total.name, plainText(value), total.dataSet, total.column));
        whole = whole && amount->cents() % 100 == 0 && !plainText(value).contains(QLatin1Char('.'));
        sum += *amount;
    }
    return whole ? QVariant(sum.cents() / 100) : QVariant(sum.text());
}

} // namespace

std::shared_ptr<Report> Report::open(const QString& path)
{
    return std::make_shared<Report>(ReportTemplate::load(path));
}

void Report::logOn(const std::shared_ptr<db::Connection>& connection, const QString& database)
{
    if (!connection)
        throw ReportError(QStringLiteral("The report's tables cannot log on: the connection is closed."));
    if (!db::isHospitalDatabase(database))
        throw ReportError(QStringLiteral("Database '%1' does not exist.").arg(database));
    m_connection = connection;
    m_database = database.toUpper();
}

void Report::setParameterValue(int index, const QVariant& value)
{
    if (index < 0 || index >= parameterFieldCount())
        throw ReportError(QStringLiteral("The report has no parameter field %1.").arg(index));
    m_values.remove(index);
    const ParameterField& field = m_template.parameters().at(index);
    const auto taken = accepted(field.type, value);
    if (!taken)
        throw ReportError(QStringLiteral("The parameter field %1 does not take the value \"%2\".").arg(field.name, plainText(value)));
    m_values.insert(index, *taken);
}

std::optional<QVariant> Report::parameterValue(int index) const
{
    const auto it = m_values.constFind(index);
    return it == m_values.cend() ? std::nullopt : std::optional<QVariant>(*it);
}

QString Report::renderHtml() const
{
    return layoutHtml(fetchRows(), nullptr);
}

QHash<QString, QVariant> Report::boundValues() const
{
    QHash<QString, QVariant> bound;   // parameter name (lower case) -> value to bind
    const auto& fields = m_template.parameters();
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant value = m_values.value(i);
        bound.insert(fields[i].name.toLower(), value);
        if (fields[i].type == ParameterType::Date)
            bindDays(bound, fields[i].name.toLower(), value);
    }
    return bound;
}

Report::DataRows Report::fetchRows() const
{
    const auto connection = m_connection.lock();
    if (!connection) {
        if (!m_template.dataSets().isEmpty())
            throw ReportError(QStringLiteral("The report's tables are not logged on to a database."));
        return {};
    }
    return fetchRows(*connection);
}

// About a page of rows at the usual print size, doubled while the first page is not full.
constexpr int firstPageRows = 64;
// Rows read between two looks at the memory left: a few megabytes of the widest rows.
constexpr int kRowsReadBetweenMemoryChecks = 256;

// The first page of a report laid out while its rows are read: from the first rows of its last
// data set, every other set read whole before it, so that nothing else on the page is missing.
// It is tried at 64 rows, then at twice as many while the page is not full, and handed on
// once it is.
class Report::FirstPageOnTheWay {
public:
    FirstPageOnTheWay(const Report& report, FirstPage hand, const std::stop_token& stop)
        : m_report(report), m_hand(std::move(hand)), m_stop(stop) {}

    // The sets read whole so far and the rows of the last one read until now.
    void offer(const DataRows& whole, const QString& set, const db::RecordSet& soFar)
    {
        while (m_hand && soFar.rowCount() > m_rows) {
            DataRows first = whole;
            first.sets.insert(set, db::RecordSet(soFar.columns(), {soFar.rows().begin(), soFar.rows().begin() + m_rows}));
            first.cut.insert(set);
            QStringList typedValues;
            const QString html = m_report.layoutHtml(first, &typedValues, m_stop);
            auto page = std::make_unique<ReportDocument>(html, m_report.m_template.pageLayout(), typedValues, m_stop);
            if (page->pages() > 1) {
                std::exchange(m_hand, {})(std::move(page));
                return;
            }
            m_rows *= 2;
        }
    }

private:
    const Report& m_report;
    FirstPage m_hand;   // empty once the page is handed
    std::stop_token m_stop;
    int m_rows = firstPageRows;
};

Report::DataRows Report::fetchRows(db::Connection& connection, const std::stop_token& stop, FirstPageOnTheWay* firstPage) const
{
    const QHash<QString, QVariant> bound = boundValues();
    DataRows results;
    const QList<DataSet>& sets = m_template.dataSets();
    for (const DataSet& set : sets) {
        QVariantList params;
        for (const QString& name : set.parameters)
            params << bound.value(name.toLower());
        const QString statement = ReportTemplate::withMoneyTotals(ReportTemplate::statementFor(set, m_database), connection);
        const QString key = set.name.toLower();
        const bool offered = firstPage && &set == &sets.last();
        const db::RecordSet::RowsRead rowsRead = [&](const db::RecordSet& soFar) {
            // The rows stop while the memory left keeps the reserve: an allocation that fails
            // meanwhile on another thread (the window painting the first page) would fail in Qt
            // code that does not survive it.
            if (soFar.rowCount() % kRowsReadBetweenMemoryChecks == 0 && !memoryFits(0))
                throw ranOutOfMemory();
            if (offered)
                firstPage->offer(results, key, soFar);
        };
        results.sets.insert(key, connection.streamRows(statement, params, stop, rowsRead));
        throwIfStopped(stop);
    }
    return results;
}

QString Report::layoutHtml(const DataRows& results, QStringList* typedValues, std::stop_token stop) const
{
    m_template.requireCheckLists();
    const auto& formats = m_template.formats();
    auto formatOf = [&](const QString& key) -> const Format* {
        const auto it = formats.constFind(key.toLower());
        return it == formats.cend() ? nullptr : &*it;
    };

    // The hospital texts first: a parameter, data set or total of the same name replaces them.
    Data root(Data::type::object);
    root.set("hospitalname", utf8(m_hospitalName));
    root.set("hospitaladdress", utf8(m_hospitalAddress));

    static const db::RecordSet noRows;
    auto rowsOf = [&](const QString& dataSet) -> const db::RecordSet& {
        const auto it = results.sets.constFind(dataSet.toLower());
        return it == results.sets.cend() ? noRows : *it;
    };

    const auto& fields = m_template.parameters();
    for (int i = 0; i < fields.size(); ++i)
        root.set(utf8(fields[i].name.toLower()), layoutValue(m_values.value(i), formatOf(fields[i].name), typedValues != nullptr));

    for (const DataSet& set : m_template.dataSets()) {
        const db::RecordSet& rows = rowsOf(set.name);
        const QString prefix = set.name.toLower() + QLatin1Char('.');
        QList<const Format*> columnFormats;
        std::vector<std::string> keys;
        for (const QString& column : rows.columns()) {
            columnFormats << formatOf(prefix + column);
            keys.push_back(utf8(column.toLower()));
        }
        // The layout's data copies whatever is handed to it, row by row and again as a whole,
        // and offers no move: the rows are built in place and swapped into the list it holds.
        kainjow::mustache::list items(size_t(rows.rowCount()), Data(Data::type::object));
        for (size_t r = 0; r < items.size(); ++r) {
            throwIfStopped(stop);
            const QVariantList& row = rows.rows()[r];
            for (int c = 0; c < row.size(); ++c)
                items[r].set(keys[size_t(c)], layoutValue(row[c], columnFormats[c], typedValues != nullptr));
        }
        root.set(utf8(set.name.toLower()), Data(Data::type::list));
        const_cast<kainjow::mustache::list&>(root.get(utf8(set.name.toLower()))->list_value()).swap(items);
    }

    for (const Total& total : m_template.totals()) {
        // Only the rows of a whole set add up to its total.
        if (results.cut.contains(total.dataSet.toLower())) {
            root.set(utf8(total.name.toLower()), std::string());
            continue;
        }
        const db::RecordSet& rows = rowsOf(total.dataSet);
        QVariant value;
        if (total.count) {
            value = rows.rowCount();
        } else {
            const int column = rows.columnIndex(total.column);
            if (column < 0)
                throw ReportError(QStringLiteral("Total %1: the data set %2 has no column %3.").arg(total.name, total.dataSet, total.column));
            value = exactTotal(total, rows, column);
        }
        root.set(utf8(total.name.toLower()), layoutValue(value, formatOf(total.name), typedValues != nullptr));
    }

    // Every value the layout places ({{Name}}) is printed by the engine's own rule; a value placed
    // as it is ({{{Name}}}: formatted rich text, ticked captions) is HTML already.
    kainjow::mustache::mustache layout(utf8(m_template.layout()));
    layout.set_custom_escape([typedValues, &stop](const std::string& text) {
        throwIfStopped(stop);
        return typedValues ? escapeTyped(text, *typedValues) : valueHtml(text);
    });
    LowerCaseContext context(&root);
    QString html = QString::fromStdString(layout.render(context));
    // A typed value placed without escaping shows its text only.
    static const QRegularExpression unescapedKind(QStringLiteral("\uE000[^\uE001]*\uE001"));
    return html.remove(unescapedKind);
}

namespace {

// A database that cannot get memory for a reading (its connection opened, a row read) says so
// in its own words, the embedded database's and the server client's alike.
bool saysOutOfMemory(const db::DatabaseError& failure)
{
    return failure.message().contains(QLatin1String("out of memory"), Qt::CaseInsensitive);
}

} // namespace

std::unique_ptr<ReportDocument> Report::render() const
{
    try {
        return layOut(fetchRows(), {});
    } catch (const std::bad_alloc&) {
        throw ranOutOfMemory();
    }
}

namespace {

// What the layout's data and HTML take a cell, claimed while they are made.
constexpr qint64 kLayoutDataBytesPerCell = 600;

qint64 cellsOf(const QHash<QString, db::RecordSet>& sets)
{
    qint64 cells = 0;
    for (const db::RecordSet& set : sets)
        cells += qint64(set.rowCount()) * std::max<qint64>(1, set.columns().size());
    return cells;
}

// Refuses rows that the workstation has no memory left to lay out, before they take it: the
// resident memory they need against what the system and the control groups leave, their address
// space against the process's limit. Returns what they need.
MemoryNeed refuseWhatDoesNotFit(const QHash<QString, db::RecordSet>& sets)
{
    const MemoryRoom room = memoryRoom();
    qint64 rows = 0;
    qsizetype longest = 0;
    for (const db::RecordSet& set : sets) {
        rows += set.rowCount();
        longest = std::max<qsizetype>(longest, set.rowCount());
    }
    const MemoryNeed need = ReportDocument::memoryNeed(rows, cellsOf(sets), longest);
    const std::optional<MemoryShort> lacking = memoryShort(need, room);
    if (!lacking)
        return need;
    constexpr qint64 megabyte = 1024 * 1024;
    throw ReportTooLarge(QStringLiteral("This report has %1 rows, which need about %2 MB of memory, and this workstation has only %3 MB "
                                        "left, so it was not opened: ask for fewer rows (a shorter period) or close other programs, "
                                        "then open it again.")
                             .arg(QLocale(QLocale::English).toString(rows))
                             .arg(QLocale(QLocale::English).toString((lacking->needed + megabyte - 1) / megabyte))
                             .arg(QLocale(QLocale::English).toString(lacking->left / megabyte)));
}

} // namespace

std::unique_ptr<ReportDocument> Report::layOut(DataRows rows, const std::stop_token& stop) const
{
    // The stages claim what they take out of what the layout was weighed to take.
    const MemoryBudget budget(refuseWhatDoesNotFit(rows.sets));
    QStringList typedValues;
    QString html;
    {
        // The layout's data lives while the HTML is made.
        const MemoryClaim claim(cellsOf(rows.sets) * kLayoutDataBytesPerCell, &budget);
        html = layoutHtml(rows, &typedValues, stop);
    }
    // The rows and the layout's data, which are in the text now, give their memory to the layout.
    rows = {};
    giveBackFreedMemory();
    return std::make_unique<ReportDocument>(std::move(html), m_template.pageLayout(), typedValues, stop, 0,
                                            ReportDocument::kRowsKeptMeasured, &budget);
}

Report::LayOut Report::renderLater(FirstPage firstPage) const
{
    const auto connection = m_connection.lock();
    const bool readNow = !connection || connection->transactionDepth() > 0 || m_template.dataSets().isEmpty();
    std::optional<DataRows> rowsNow = readNow ? std::optional(fetchRows()) : std::nullopt;
    db::ConnectionOptions options = connection ? connection->options() : db::ConnectionOptions();
    options.createIfMissing = false;
    // No window waits on the reading apart: it takes as long as the report's rows do.
    options.commandTimeout = db::kNoCommandTimeout;
    const QString database = connection ? connection->defaultDatabase() : QString();
    return [report = *this, rowsNow = std::move(rowsNow), options, database,
            firstPage = std::move(firstPage)](std::stop_token stop) mutable -> std::unique_ptr<ReportDocument> {
        try {
            FirstPageOnTheWay onTheWay(report, firstPage, stop);
            if (rowsNow) {
                report.offerReadRows(*rowsNow, onTheWay);
                return report.layOut(*std::exchange(rowsNow, std::nullopt), stop);
            }
            return report.layOut(report.fetchRowsApart(options, database, stop, &onTheWay), stop);
        } catch (const LayoutStopped&) {
            return nullptr;
        } catch (const std::bad_alloc&) {
            throw ranOutOfMemory();
        } catch (const db::DatabaseError& failure) {
            // A statement cancelled by a stop fails.
            if (stop.stop_requested())
                return nullptr;
            if (saysOutOfMemory(failure))
                throw ranOutOfMemory();
            throw;
        }
    };
}

void Report::offerReadRows(const DataRows& rows, FirstPageOnTheWay& firstPage) const
{
    if (m_template.dataSets().isEmpty())
        return;
    const QString last = m_template.dataSets().last().name.toLower();
    DataRows others = rows;
    others.sets.remove(last);
    firstPage.offer(others, last, rows.sets.value(last));
}

Report::DataRows Report::fetchRowsApart(const db::ConnectionOptions& options, const QString& database, const std::stop_token& stop,
                                        FirstPageOnTheWay* firstPage) const
{
    // A connection belongs to the thread that opened it: it is closed here too.
    const auto own = db::Connection::open(options, stop);
    own->setDefaultDatabase(database);
    // A stop cancels the statement under way rather than waiting for its rows.
    const std::stop_callback cancel(stop, [&own] { own->cancelStatement(); });
    return fetchRows(*own, stop, firstPage);
}

} // namespace cardio::report
