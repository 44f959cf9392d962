#include "results/neuro/NeuroForm.h"

#include <QDateTimeEdit>
#include <QLineEdit>

namespace cardio::results::neuro {

NeuroForm::NeuroForm(const ResultFormProfile& profile, NameFormat requestingFormat, QWidget* parent) : ResultForm(profile, parent)
{
    txtRequesting = addDoctorLookup(QStringLiteral("txtRequestingID"), QStringLiteral("cmdRequesting"), QStringLiteral("txtRequesting"),
                                    requestingFormat);
}

ResultFormProfile NeuroForm::frame(const QString& caption, const RecordDeclaration& exam, const QString& report)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.cardioFellow = true;
    p.hiddenHeaderRows = {header::ExamName};
    p.requestSource = RequestSource::LogBookRecord;
    p.logTail = {};
    p.commands.print = {Step::Save, Step::Print, Step::Close};
    p.reportFile = report;
    p.reportParameters = ReportParameters::Request;
    return p;
}

ResultFormProfile NeuroForm::directFrame(const QString& caption, const RecordDeclaration& exam, const QString& report)
{
    ResultFormProfile p = frame(caption, exam, report);
    p.cardioFellow = false;
    p.requestSource = RequestSource::Direct;
    p.commands.save = {Step::Save};
    p.reportFolder = ReportFolder::Results;
    p.headerCaptions = {{header::Reader, QStringLiteral("Reader")}};
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    return p;
}

void NeuroForm::examLoaded(const ResultRecord& record)
{
    for (const RecordColumn& column : record.declaration().columns)
        if (column.name == QLatin1String("ResultDate"))
            txtResultDate->setDateTime(record.dateValue(column.name));
    txtRequesting->clear();
    auto* code = findChild<QLineEdit*>(QStringLiteral("txtRequestingID"));
    if (!code->text().isEmpty())
        pickDoctor(code, txtRequesting, NameFormat::DrLastCommaBlankFirstOnly, code->text());
}

} // namespace cardio::results::neuro
