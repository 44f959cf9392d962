/*
 * Keeps one current report in globals that the viewer reads, so an opening must come before
 * ShowReport. The two openers differ in how they fail: one leaves the error text for the viewer to
 * tell, the other also throws. ReportAfterSave objects form a chain whose newest member words a
 * failure, and ShowReport hands that wording to the viewer.
 */
#include "reports/ReportRoutines.h"
#include "platform/reportengine/Report.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/Prompts.h"
#include "reports/frmReportViewer.h"
#include "shared/Globals.h"

#include <QApplication>

namespace {

std::shared_ptr<cardio::db::Connection> userConnectionOrNull()
{
    // With no user logged in the report is still opened, and logOn receives a null connection.
    return gblCurrentUser ? gblCurrentUser->SQLConnection() : nullptr;
}

// Runs one step of OpenReport; a failing step is passed over.
template <typename Step>
void skipOnError(Step step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

namespace modRedurIzadi {

void OpenReport(const QString& path, const QVariantList& values, const cardio::report::CheckLists& checkLists)
{
    // Signed on purpose: an empty list gives -1 and no field is set. Two values for three fields
    // give 1, so fields 0 and 1 are filled and field 2 is left alone.
    const qsizetype last = values.size() - 1;
    gblReport.reset();
    gblReportError.clear();
    std::shared_ptr<cardio::report::Report> report;
    try {
        report = cardio::report::Report::open(path);
    } catch (const std::exception& e) {
        gblReportError = QString::fromUtf8(e.what());
        return;
    }
    // Made current before the steps below, so a skipped step still leaves a report to show.
    gblReport = report;
    report->setCheckLists(checkLists);
    skipOnError([&] { report->setHospitalName(gblCompanyName); });
    skipOnError([&] { report->setHospitalAddress(gblCompanyAddress); });
    skipOnError([&] { report->logOn(userConnectionOrNull(), QStringLiteral("CARDIO")); });
    for (int field = 0; field < report->parameterFieldCount() && field <= last; ++field)
        skipOnError([&] { report->setParameterValue(field, values[field]); });
}

void OpenReportOnDatabase(const QString& path, const QString& database, const QVariantList& values)
{
    const qsizetype last = values.size() - 1;
    gblReport.reset();
    gblReportError.clear();
    try {
        gblReport = cardio::report::Report::open(path);
    } catch (const std::exception& e) {
        gblReportError = QString::fromUtf8(e.what());
        throw;
    }
    gblReport->setHospitalName(gblCompanyName);
    gblReport->logOn(userConnectionOrNull(), database);
    for (int field = 0; field < gblReport->parameterFieldCount() && field <= last; ++field)
        gblReport->setParameterValue(field, values[field]);
}

namespace {

ReportAfterSave* liveAfterSave = nullptr;

} // namespace

ReportAfterSave::ReportAfterSave(std::function<QString(const std::exception& failure)> told)
    : m_told(std::move(told)), m_previous(liveAfterSave)
{
    // The newest object takes over and remembers the one before, so nested objects must end in
    // reverse order, as locals do.
    liveAfterSave = this;
}

ReportAfterSave::~ReportAfterSave() { liveAfterSave = m_previous; }

// Returns a copy, which stays usable after the object is gone.
ReportAfterSave::Telling ReportAfterSave::live() { return liveAfterSave ? liveAfterSave->m_told : Telling(); }

QString ReportAfterSave::told(const std::exception& failure)
{
    return liveAfterSave ? liveAfterSave->m_told(failure) : QString();
}

void showReportFailure(const QString& message, const std::exception& failure, const QString& caption)
{
    const QString afterSave = ReportAfterSave::told(failure);
    // Empty when no object lives or when the live one returned no text; both fall back to the
    // general message.
    if (afterSave.isEmpty())
        cardio::ui::showFailedSave(message, failure, caption);
    else
        cardio::ui::Prompts::show(afterSave, caption, cardio::ui::Icon::Critical);
}

void ShowReport(bool showGroupTree, const QString& caption, bool directPrint)
{
    if (directPrint) {
        frmReportViewer::printDirectly(caption, ReportAfterSave::live());
        return;
    }
    // The viewer belongs to the window the user works in: the modal window still open (a list
    // whose result window closed before printing), else the active one; closing it gives
    // that window back.
    QWidget* owner = QApplication::activeModalWidget();
    frmReportViewer viewer(owner ? owner : QApplication::activeWindow());
    viewer.setShowGroupTree(showGroupTree);
    viewer.setWindowTitle(caption);
    // Must be set before exec, which loads the report and may already fail there.
    viewer.setAfterSave(ReportAfterSave::live());
    viewer.exec();
}

} // namespace modRedurIzadi
