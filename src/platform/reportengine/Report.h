#pragma once
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportTemplate.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace cardio::report {

// An opened report: its template, the hospital texts, the database its tables log on to
// and the current values of its parameter fields. Rendering runs the data sets with the
// parameter values bound and lays the result out in pages.
class Report {
public:
    explicit Report(ReportTemplate reportTemplate) : m_template(std::move(reportTemplate)) {}
    // Loads the template at a path; throws ReportError when it is missing or broken.
    static std::shared_ptr<Report> open(const QString& path);

    const ReportTemplate& reportTemplate() const { return m_template; }

    QString hospitalName() const { return m_hospitalName; }
    void setHospitalName(const QString& text) { m_hospitalName = text; }
    QString hospitalAddress() const { return m_hospitalAddress; }
    void setHospitalAddress(const QString& text) { m_hospitalAddress = text; }

    // Logs every table of the report on to a hospital database of the connection. The
    // connection is not kept alive by the report.
    void logOn(const std::shared_ptr<db::Connection>& connection, const QString& database);
    QString database() const { return m_database; }

    // The check lists the template's "checks" formats name, handed by the print's caller.
    void setCheckLists(const CheckLists& lists) { m_template.handCheckLists(lists); }

    int parameterFieldCount() const { return int(m_template.parameters().size()); }
    // Gives a field its current value. A value of another kind leaves the field without
    // one and throws ReportError; so does an index past the last field.
    void setParameterValue(int index, const QVariant& value);
    // The field's current value; nothing when it has none.
    std::optional<QVariant> parameterValue(int index) const;

    // Runs the data sets and renders the layout: HTML text, or a document in pages.
    QString renderHtml() const;
    std::unique_ptr<ReportDocument> render() const;
    // render() handed back to run later, on another thread (the document then lives there):
    // the rows are read there on a connection of that thread's own, opened as the report's
    // is, except inside a transaction of the report's connection, whose rows are read now on
    // it (another connection would not see what the transaction wrote). A stop asked of the
    // token ends the reading or the layout between rows or stages, and then no document is made.
    // With `firstPage`, a report longer than its first page hands that page to it first, on
    // that thread, laid out from the first rows while the rest are read (the statements run
    // once).
    using LayOut = std::function<std::unique_ptr<ReportDocument>(std::stop_token)>;
    using FirstPage = std::function<void(std::unique_ptr<ReportDocument>)>;
    LayOut renderLater(FirstPage firstPage = {}) const;

private:
    // The rows of each data set by its name in lower case, at most `rowLimit` of each (every
    // row when negative), and the names of the sets that had more.
    struct DataRows {
        QHash<QString, db::RecordSet> sets;
        QSet<QString> cut;
    };
    class FirstPageOnTheWay;
    DataRows fetchRows() const;
    // With `firstPage`, the rows of the last set are shown to it as they are read.
    DataRows fetchRows(db::Connection& connection, const std::stop_token& stop = {}, FirstPageOnTheWay* firstPage = nullptr) const;
    // Every row, read on a connection of the calling thread's own, opened with `options`.
    DataRows fetchRowsApart(const db::ConnectionOptions& options, const QString& database, const std::stop_token& stop,
                            FirstPageOnTheWay* firstPage) const;
    // Rows read before the layout thread began, shown to the first page as if just read.
    void offerReadRows(const DataRows& rows, FirstPageOnTheWay& firstPage) const;
    // The rows go once they are in the layout's text.
    std::unique_ptr<ReportDocument> layOut(DataRows rows, const std::stop_token& stop) const;
    // With a list of typed values, numbers and dates are marked in the HTML (TypedValueTip)
    // and their kinds, formats and values listed in the order shown, for ReportDocument.
    // A total over a set that was cut is left blank. Throws LayoutStopped when a stop is asked
    // of the token.
    QString layoutHtml(const DataRows& rows, QStringList* typedValues, std::stop_token stop = {}) const;
    QHash<QString, QVariant> boundValues() const;

    ReportTemplate m_template;
    QString m_hospitalName;
    QString m_hospitalAddress;
    std::weak_ptr<db::Connection> m_connection;
    QString m_database;
    QHash<int, QVariant> m_values;
};

} // namespace cardio::report
