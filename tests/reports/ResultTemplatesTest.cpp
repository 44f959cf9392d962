#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportTemplate.h"
#include "support/TestDatabase.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

using namespace cardio;
using report::ReportTemplate;

namespace {

// Every template that prints a request's result, rendered over a saved row of each table it
// reads: every text column holds a value of its own typed with an apostrophe, which typing
// stored as a backtick.
class ResultTemplates : public test::DatabaseTest {
protected:
    // A distinct stored value of the column's declared type; text typed with an apostrophe,
    // which typing stored as a backtick, where the column has room for it.
    QVariant storedValue(const QString& type)
    {
        const int n = ++m_values;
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

    // One row of the table: the request R1 of patient H1, admission A1, every other column a
    // stored value.
    void saveRow(const QString& table)
    {
        const QStringList place = conn().rewrite(table).split(QLatin1Char('.'));
        const db::RecordSet columns =
            conn().openRecordset(QStringLiteral("PRAGMA %1.table_info(%2)").arg(place.first(), place.last()));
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
                values << storedValue(columns.valueAt(i, QStringLiteral("type")).toString());
        }
        if (names.isEmpty())
            return;
        // The saved row is the only one: a table the schema seeds (the label settings) would
        // otherwise hold its own row beside it, or collide with its key.
        conn().execute(QStringLiteral("DELETE FROM %1").arg(table));
        conn().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                       values);
    }

    static QStringList resultTemplates()
    {
        QStringList paths;
        for (const char* folder : {"Reports", "Results", "Reports_QRN", "Reports_VOKT", "Reports_Tavoro"}) {
            QDirIterator it(QStringLiteral(CARDIO_SOURCE_DIR "/") + QString::fromLatin1(folder), {QStringLiteral("*.rpt")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const ReportTemplate t = ReportTemplate::load(path);
                for (const report::ParameterField& field : t.parameters())
                    if (field.name.compare(QLatin1String("RequestNum"), Qt::CaseInsensitive) == 0) {
                        paths << path;
                        break;
                    }
            }
        }
        paths.sort();
        return paths;
    }

    // The printed text of the template over the saved rows of its tables.
    QString printed(const QString& path)
    {
        const ReportTemplate t = ReportTemplate::load(path);
        static const QRegularExpression qualified(QStringLiteral("\\b(\\w+)\\.\\.(\\w+)"));
        QSet<QString> tables;
        for (const report::DataSet& set : t.dataSets())
            for (auto it = qualified.globalMatch(set.sql); it.hasNext();) {
                const auto m = it.next();
                if (m.captured(2).compare(QLatin1String("tbHospitalInfo"), Qt::CaseInsensitive) != 0)
                    tables << m.captured(1).toLower() + QStringLiteral("..") + m.captured(2).toLower();
            }
        conn().beginTransaction();
        for (const QString& table : tables)
            saveRow(table);
        report::Report report(t);
        // The check lists are the forms' to hand: here each is a list without lines, and a saved
        // text that is no run of codes shows as stored.
        report::CheckLists lists;
        for (const report::Format& format : t.formats())
            if (format.kind == report::Format::Checks)
                lists.insert(format.pattern.toLower(), {});
        report.setCheckLists(lists);
        report.logOn(connection(), QStringLiteral("CARDIO"));
        for (int i = 0; i < report.parameterFieldCount(); ++i) {
            const QString name = t.parameters().at(i).name.toLower();
            report.setParameterValue(i, name == QLatin1String("requestnum") ? QStringLiteral("R1")
                                        : name == QLatin1String("hospnum")  ? QStringLiteral("H1")
                                                                            : QString());
        }
        QTextDocument document;
        document.setHtml(report.renderHtml());
        conn().rollbackTransaction();
        return document.toPlainText();
    }

    int m_values = 0;
};

// No value is labelled by its column's name, and every saved value prints the apostrophe
// that was typed, not the backtick that stands for it (a caption of the form may hold one).
TEST_F(ResultTemplates, LabelNoValueByItsColumnAndPrintTheApostrophesThatWereTyped)
{
    static const QRegularExpression columnLabel(QStringLiteral("\\b(Result|Mitral|Value) ?\\d+\\b"));
    static const QRegularExpression storedBacktick(QStringLiteral("\\bw\\d+`s"));
    static const QRegularExpression typedApostrophe(QStringLiteral("\\bw\\d+'s"));
    const QStringList paths = resultTemplates();
    ASSERT_GE(paths.size(), 100) << "the program's result templates";
    int printingValues = 0;
    for (const QString& path : paths) {
        const QString text = printed(path);
        const std::string name = QFileInfo(path).fileName().toStdString();
        const auto label = columnLabel.match(text);
        EXPECT_FALSE(label.hasMatch()) << name << ": \"" << label.captured().toStdString() << "\"";
        const auto backtick = storedBacktick.match(text);
        EXPECT_FALSE(backtick.hasMatch()) << name << ": \"" << backtick.captured().toStdString() << "\"";
        printingValues += text.contains(typedApostrophe) ? 1 : 0;
    }
    // Templates that pick a row by its shape or version print nothing of a row saved without
    // one; the others print the saved values.
    EXPECT_GE(printingValues, paths.size() * 3 / 4);
}

} // namespace
