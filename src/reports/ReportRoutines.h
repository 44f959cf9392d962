#pragma once
#include "platform/reportengine/ReportTemplate.h"

#include <QString>
#include <QVariantList>
#include <exception>
#include <functional>
#include <memory>

namespace cardio::report { class Report; }

// The current report: opened by OpenReport or OpenReportOnDatabase, shown by the viewer,
// released when the viewer closes.
inline std::shared_ptr<cardio::report::Report> gblReport;
// Why the last opening left no current report; empty after an opening that succeeded.
inline QString gblReportError;

// The one road to the report templates: open a template by path with the hospital texts and
// the parameter values in field order, then show or print it.
namespace modRedurIzadi {

// Opens the template and makes it the current report; its tables log on to CARDIO with the
// current user's connection. Never fails towards the caller: a failing step is skipped.
// Value k goes to parameter field k; extra values are not used. The check lists are those the
// template's "checks" formats name (the printing form's lists).
void OpenReport(const QString& path, const QVariantList& values, const cardio::report::CheckLists& checkLists = {});

// The same for a template whose tables log on to the named database, without the hospital
// address; the first failing step throws to the caller.
void OpenReportOnDatabase(const QString& path, const QString& database, const QVariantList& values);

// Shows the report opened last in a new viewer window, modally, and returns when it has
// closed; with directPrint it is printed at once and its small window blocks nothing. A report
// that cannot be shown or printed while a ReportAfterSave lives is told by it.
void ShowReport(bool showGroupTree, const QString& caption, bool directPrint);

// While one lives, on the windows' thread, a report follows a save its command stored (a result
// form's Save / Print): a report that then cannot be prepared, opened or shown is told by `told`
// from its failure, as what failed after the stored save, never as the report's own or as a save
// that failed.
class ReportAfterSave {
public:
    explicit ReportAfterSave(std::function<QString(const std::exception& failure)> told);
    ~ReportAfterSave();
    ReportAfterSave(const ReportAfterSave&) = delete;
    ReportAfterSave& operator=(const ReportAfterSave&) = delete;
    // The sentence of the live one for the failure; empty when none lives.
    static QString told(const std::exception& failure);
    // The live one's way of telling, for a viewer that outlives it (a direct print); none when none lives.
    using Telling = std::function<QString(const std::exception& failure)>;
    static Telling live();

private:
    std::function<QString(const std::exception&)> m_told;
    ReportAfterSave* m_previous;
};

// A report's preparation that failed (`message`: "The report could not be prepared."): told as
// after the stored save when a ReportAfterSave lives, else as the message and the failure's text.
void showReportFailure(const QString& message, const std::exception& failure, const QString& caption);

} // namespace modRedurIzadi
