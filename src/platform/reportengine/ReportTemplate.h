#pragma once
#include "platform/database/Connection.h"

#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace cardio::report {

// The kinds of value a parameter field takes; a value of another kind is refused.
enum class ParameterType { Text, Number, Date, Boolean };

struct ParameterField {
    QString name;
    ParameterType type = ParameterType::Text;
};

// A named query whose rows the layout repeats. The statement is stored with "?" in place
// of each ":Name" and the names of those parameters in order.
struct DataSet {
    QString name;
    QString sql;
    QStringList parameters;
};

// A value computed over a data set's rows: the sum of a column or the number of rows.
struct Total {
    QString name;
    bool count = false;
    QString dataSet;
    QString column;
};

// One line of a check list's print: the caption of a box (by its number in the stored list,
// from 0), or a heading over the boxes after it (box -1; an empty heading ends the group).
struct CheckLine {
    int box = -1;
    QString text;
};

// The check lists a report is handed by whoever prints it (the form that declares their
// boxes), by name in lower case: each list's lines in print order.
using CheckLists = QHash<QString, QList<CheckLine>>;

// How a value is shown: as a date with a pattern ("MM/dd/yyyy"), as a number with a number of
// decimals and, optionally, thousands separators, as formatted rich text, as the captions
// of the ticked boxes of a stored check list ("1|0|1|"), the list handed to the report, or as
// a check box's mark: the code it stores ticked, and nothing for any code it stores clear.
struct Format {
    enum Kind { Date, Number, Rtf, Checks, Ticked } kind = Date;
    QString pattern;   // a date's pattern, a number's, the name of a check list or a ticked box's code
    int decimals = 0;
    bool grouped = false;
    std::optional<QList<CheckLine>> checks;   // the handed check list's lines, in print order
};

// A report template as read from its file: page, ordered parameter fields, data sets,
// totals, formats and the mustache layout. The file format is described in Reports/README.md.
class ReportTemplate {
public:
    // Reads the template at a path written either way ("C:\x\Reports\A.rpt" style
    // separators included); names are matched without regard to case.
    static ReportTemplate load(const QString& path);
    // An "[include PATH]" line reads the sections of that file (no layout) in its place; the
    // path is taken from the folder given (the template's own when loaded).
    static ReportTemplate parse(const QString& text, const QString& source = {}, const QString& folder = {});

    // The existing file a path names, each part matched without regard to case;
    // throws ReportError when there is none.
    static QString resolvePath(const QString& path);

    const QString& source() const { return m_source; }
    const QList<ParameterField>& parameters() const { return m_parameters; }
    const QList<DataSet>& dataSets() const { return m_dataSets; }
    const QList<Total>& totals() const { return m_totals; }
    const QHash<QString, Format>& formats() const { return m_formats; }   // keys in lower case
    const QString& layout() const { return m_layout; }
    QPageLayout pageLayout() const;

    // Gives each "checks NAME" format the lines of the list NAME, when handed (names without
    // regard to case); a list no format names is not used.
    void handCheckLists(const CheckLists& lists);
    // Throws ReportError naming a check list that a format names and nobody handed.
    void requireCheckLists() const;

    // The statement of a data set for the tables' log-on database: "Logon.." names it.
    static QString statementFor(const DataSet& dataSet, const QString& database);
    // A statement with each "MONEY_SUM(expression)" in its code replaced by the connection's
    // exact total of the expression (Connection::moneyTotal), decimal text on either backend;
    // throws ReportError for a call without its closing parenthesis.
    static QString withMoneyTotals(const QString& statement, const db::Connection& connection);

    // Prepares every data set on the connection without running it; throws ReportError
    // naming the data set and carrying the database's text when one does not prepare.
    void prepareDataSets(db::Connection& connection, const QString& database) const;

private:
    // Reads the sections of a template's text, or of a file it includes (no layout, no
    // include); true when the text ended with the layout.
    bool readSections(const QStringList& lines, const QString& source, const QString& folder, bool isTemplate);
    void readInclude(const QString& path, const QString& folder);
    void parseSection(const QString& header, const QStringList& lines, int firstLine, const QString& source);

    QString m_source;
    QStringList m_includes;   // the files read in, as found
    QList<ParameterField> m_parameters;
    QList<DataSet> m_dataSets;
    QList<Total> m_totals;
    QHash<QString, Format> m_formats;
    QString m_layout;
    QPageSize::PageSizeId m_paper = QPageSize::Letter;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    double m_marginInches = 0.5;
};

} // namespace cardio::report
