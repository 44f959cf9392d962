#include "results/carotid/CarotidForm.h"
#include "controls/ctlGridEntry.h"
#include "platform/database/RecordSet.h"

#include <QDateTimeEdit>

namespace cardio::results::carotid {

ResultFormProfile CarotidForm::model(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                     const QString& reportCaption)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.cardioFellow = true;
    p.hiddenHeaderRows = {header::ExamName};
    p.requestSource = RequestSource::LogBookRecord;
    p.logTail = {LogArgument::CardioFellow};
    p.commands.print = {Step::Save, Step::Print};
    p.commands.verify = {Step::SupervisorVerify, Step::Close};
    p.commands.verifyCaption = QStringLiteral("Verify");
    p.reportFile = report;
    p.reportCaption = reportCaption;
    p.reportParameters = ReportParameters::Request;
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    return p;
}

void CarotidForm::examLoaded(const ResultRecord& record)
{
    const QDateTime saved = db::parseDateTime(record.value(QStringLiteral("ResultDate")));
    if (saved.isValid())
        txtResultDate->setDateTime(saved);
}

ctlGridEntry* CarotidForm::entryGrid(const QString& name, const QList<int>& widths, const QStringList& captions)
{
    auto* grid = findChild<ctlGridEntry*>(name);
    for (int c = 0; c < widths.size(); ++c)
        if (widths[c] > 0)
            grid->setColWidth(c, widths[c]);
    for (int c = 0; c < captions.size(); ++c)
        grid->setTextMatrix(0, c, captions[c]);
    grid->LockCol(0);
    return grid;
}

} // namespace cardio::results::carotid
