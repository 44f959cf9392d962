#pragma once
#include "platform/database/Connection.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportTemplate.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextDocument>
#include <QVariant>

#include <functional>
#include <memory>

namespace cardio::test {

// The tables a template's data sets read, as "logon..table" in lower case; the hospital texts'
// table is left out.
inline QSet<QString> tablesRead(const report::ReportTemplate& t)
{
    static const QRegularExpression qualified(QStringLiteral("\\b(\\w+)\\.\\.(\\w+)"));
    QSet<QString> tables;
    for (const report::DataSet& set : t.dataSets())
        for (auto it = qualified.globalMatch(set.sql); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(2).compare(QLatin1String("tbHospitalInfo"), Qt::CaseInsensitive) != 0)
                tables << m.captured(1).toLower() + QStringLiteral("..") + m.captured(2).toLower();
        }
    return tables;
}

// A distinct stored value of a column's declared type, the n-th: text typed with an
// apostrophe, which typing stored as a backtick, where the column has room for it.
inline QVariant distinctStoredValue(const QString& type, int n)
{
    static const QRegularExpression sized(QStringLiteral("CHAR\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    const QString upper = type.toUpper();
    if (upper.contains(QLatin1String("TIMESTAMP")) || upper.contains(QLatin1String("DATE")))
        return QStringLiteral("2024-03-05 10:00:00");
    if (upper.contains(QLatin1String("INT")) || upper.contains(QLatin1String("NUMERIC")) || upper.contains(QLatin1String("BIT"))
        || upper.contains(QLatin1String("BOOL")) || upper.contains(QLatin1String("REAL")) || upper.contains(QLatin1String("DOUBLE")))
        return n % 10;
    const QString value = QStringLiteral("w%1`s").arg(n);
    const auto limit = sized.match(upper);
    return limit.hasMatch() && limit.captured(1).toInt() < value.size() ? value.left(limit.captured(1).toInt()).remove(QLatin1Char('`'))
                                                                         : value;
}

// The value a saved row holds in a column: by its table ("logon..table", lower case), its name
// and its declared type.
using ColumnValue = std::function<QVariant(const QString& table, const QString& column, const QString& type)>;

// The table's only row (on the embedded database): the request R1 of patient H1, admission A1,
// every other column the value given. A table the schema seeds (the label settings) would
// otherwise hold its own row beside it, or collide with its key.
inline void saveOnlyRow(db::Connection& c, const QString& table, const ColumnValue& valueOf)
{
    const QStringList place = c.rewrite(table).split(QLatin1Char('.'));
    const db::RecordSet columns = c.openRecordset(QStringLiteral("PRAGMA %1.table_info(%2)").arg(place.first(), place.last()));
    QStringList names;
    QVariantList values;
    for (int i = 0; i < columns.rowCount(); ++i) {
        const QString name = columns.valueAt(i, QStringLiteral("name")).toString();
        const QString key = name.toLower();
        names << name;
        if (key == QLatin1String("requestnum"))
            values << QStringLiteral("R1");
        else if (key == QLatin1String("hospnum"))
            values << QStringLiteral("H1");
        else if (key == QLatin1String("idnum"))
            values << QStringLiteral("A1");
        else
            values << valueOf(table, name, columns.valueAt(i, QStringLiteral("type")).toString());
    }
    if (names.isEmpty())
        return;
    c.execute(QStringLiteral("DELETE FROM %1").arg(table));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
              values);
}

// The template printed for the request R1 and the patient H1 over the only row of each table it
// reads, saved for the print and rolled back after it. The check lists are the forms' to hand:
// here each is a list without lines, and a saved text that is no run of codes shows as stored.
inline void printOverSavedRows(QTextDocument& printed, const QString& path, const std::shared_ptr<db::Connection>& connection,
                               const ColumnValue& valueOf)
{
    const report::ReportTemplate t = report::ReportTemplate::load(path);
    connection->beginTransaction();
    for (const QString& table : tablesRead(t))
        saveOnlyRow(*connection, table, valueOf);
    report::Report report(t);
    report::CheckLists lists;
    for (const report::Format& format : t.formats())
        if (format.kind == report::Format::Checks)
            lists.insert(format.pattern.toLower(), {});
    report.setCheckLists(lists);
    report.logOn(connection, QStringLiteral("CARDIO"));
    for (int i = 0; i < report.parameterFieldCount(); ++i) {
        const QString name = t.parameters().at(i).name.toLower();
        report.setParameterValue(i, name == QLatin1String("requestnum") ? QStringLiteral("R1")
                                    : name == QLatin1String("hospnum")  ? QStringLiteral("H1")
                                                                        : QString());
    }
    printed.setHtml(report.renderHtml());
    connection->rollbackTransaction();
}

} // namespace cardio::test
