#include "platform/reportengine/Report.h"
#include "platform/text/RichTextCodec.h"
#include "platform/reportengine/ReportError.h"

#include <QFont>
#include <QLocale>
#include <QTextDocument>
#include <QTextFrame>

#include <kainjow/mustache.hpp>

namespace cardio::report {

namespace {

using Data = kainjow::mustache::data;

std::string utf8(const QString& text) { return text.toStdString(); }

// Names in layouts are matched without regard to case, like the database's columns: the
// data is stored under lower-case keys and every name looked up is lowered.
class LowerCaseContext : public kainjow::mustache::basic_context<std::string> {
public:
    explicit LowerCaseContext(const Data* root) { m_items.push_back(root); }
    void push(const Data* data) override { m_items.insert(m_items.begin(), data); }
    void pop() override { m_items.erase(m_items.begin()); }
    const Data* get(const std::string& name) const override
    {
        if (name == ".")
            return m_items.front();
        const QStringList parts = QString::fromStdString(name).toLower().split(QLatin1Char('.'));
        for (const Data* item : m_items) {
            const Data* found = item;
            for (const QString& part : parts) {
                found = found->is_object() ? found->get(utf8(part)) : nullptr;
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
    std::vector<const Data*> m_items;
};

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
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

QString formatted(const QVariant& value, const Format* format)
{
    if (!format)
        return plainText(value);
    if (format->kind == Format::Date) {
        const QDateTime when = db::parseDateTime(value);
        return when.isValid() ? when.toString(format->pattern) : plainText(value);
    }
    if (format->kind == Format::Rtf)
        return controls::rtfToHtml(plainText(value));
    bool ok = false;
    const double number = plainText(value).trimmed().toDouble(&ok);
    if (!ok)
        return plainText(value);
    static const QLocale grouped = [] {
        QLocale l(QLocale::English, QLocale::UnitedStates);
        l.setNumberOptions({});
        return l;
    }();
    return format->grouped ? grouped.toString(number, 'f', format->decimals) : QString::number(number, 'f', format->decimals);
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

} // namespace

QSizeF documentPageSize(const QPageLayout& layout)
{
    // Documents lay out at 96 pixels an inch; printing scales them to the device.
    const QSizeF points = layout.fullRect(QPageLayout::Point).size();
    return points * (96.0 / 72.0);
}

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
    const auto& formats = m_template.formats();
    auto formatOf = [&](const QString& key) -> const Format* {
        const auto it = formats.constFind(key.toLower());
        return it == formats.cend() ? nullptr : &*it;
    };

    // The hospital texts first: a parameter, data set or total of the same name replaces them.
    Data root(Data::type::object);
    root.set("hospitalname", utf8(m_hospitalName));
    root.set("hospitaladdress", utf8(m_hospitalAddress));

    QHash<QString, QVariant> bound;   // parameter name (lower case) -> value to bind
    const auto& fields = m_template.parameters();
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant value = m_values.value(i);
        bound.insert(fields[i].name.toLower(), value);
        if (fields[i].type == ParameterType::Date)
            bindDays(bound, fields[i].name.toLower(), value);
        root.set(utf8(fields[i].name.toLower()), utf8(formatted(value, formatOf(fields[i].name))));
    }

    const auto connection = m_connection.lock();
    QHash<QString, db::RecordSet> results;
    for (const DataSet& set : m_template.dataSets()) {
        if (!connection)
            throw ReportError(QStringLiteral("The report's tables are not logged on to a database."));
        QVariantList params;
        for (const QString& name : set.parameters)
            params << bound.value(name.toLower());
        db::RecordSet rows = connection->openRecordset(ReportTemplate::statementFor(set, m_database), params);

        const QString prefix = set.name.toLower() + QLatin1Char('.');
        QList<const Format*> columnFormats;
        std::vector<std::string> keys;
        for (const QString& column : rows.columns()) {
            columnFormats << formatOf(prefix + column);
            keys.push_back(utf8(column.toLower()));
        }
        Data list(Data::type::list);
        for (const QVariantList& row : rows.rows()) {
            Data item(Data::type::object);
            for (int c = 0; c < row.size(); ++c)
                item.set(keys[size_t(c)], utf8(formatted(row[c], columnFormats[c])));
            list.push_back(item);
        }
        root.set(utf8(set.name.toLower()), list);
        results.insert(set.name.toLower(), std::move(rows));
    }

    for (const Total& total : m_template.totals()) {
        const db::RecordSet& rows = results[total.dataSet.toLower()];
        QVariant value;
        if (total.count) {
            value = rows.rowCount();
        } else {
            const int column = rows.columnIndex(total.column);
            if (column < 0)
                throw ReportError(QStringLiteral("Total %1: the data set %2 has no column %3.").arg(total.name, total.dataSet, total.column));
            double sum = 0;
            for (const QVariantList& row : rows.rows())
                sum += plainText(row[column]).toDouble();
            value = sum;
        }
        root.set(utf8(total.name.toLower()), utf8(formatted(value, formatOf(total.name))));
    }

    kainjow::mustache::mustache layout(utf8(m_template.layout()));
    LowerCaseContext context(&root);
    return QString::fromStdString(layout.render(context));
}

std::unique_ptr<QTextDocument> Report::render() const
{
    const QString html = renderHtml();
    auto document = std::make_unique<QTextDocument>();
    const QPageLayout page = m_template.pageLayout();
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document->setDocumentMargin(0);
    document->setPageSize(documentPageSize(page));
    document->setHtml(html);
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    const QMarginsF margins = page.margins(QPageLayout::Point) * (96.0 / 72.0);
    frame.setLeftMargin(margins.left());
    frame.setRightMargin(margins.right());
    frame.setTopMargin(margins.top());
    frame.setBottomMargin(margins.bottom());
    document->rootFrame()->setFrameFormat(frame);
    return document;
}

} // namespace cardio::report
