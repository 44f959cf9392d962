#include "results/monitoring/MonitoringForm.h"

#include <QComboBox>
#include <QTextEdit>

namespace cardio::results::monitoring {

namespace {
const QString kTechnologist = QStringLiteral("Technologist");
}

ResultFormProfile MonitoringForm::family(const QString& caption, const RecordDeclaration& exam, const QString& reportFile)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.hiddenHeaderRows = QStringList{header::CardioFellow};
    p.technicianList = true;
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Technologist, LogArgument::Empty,
                 LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
    p.reportFile = reportFile;
    p.reportCaption = QStringLiteral("24 HourHolter Report");
    p.reportParameters = ReportParameters::Request;
    p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
    p.commands.print = {Step::RequireReader, Step::Save, Step::Print, Step::Close};
    p.coded = CodedSource::RadiologySearch;
    return p;
}

Binding MonitoringForm::interpretation(const QString& page)
{
    return Binding::memo(QStringLiteral("rtfInterpretation"), QString(), QStringLiteral("Interpretation"), Codec::PlainText, {page});
}

RecordDeclaration MonitoringForm::record(const QString& table, const QString& procedure, const QList<RecordColumn>& columns,
                                         const QList<RecordArgument>& arguments)
{
    RecordDeclaration d;
    d.table = table;
    d.key = QStringLiteral("requestnum");
    d.columns = columns;
    d.procedure = procedure;
    d.arguments = arguments;
    return d;
}

MonitoringForm::MonitoringForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    rtfInterpretation = findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"));
}

void MonitoringForm::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    if (cboTechnician)
        record.setValue(kTechnologist, cboTechnician->currentText());
}

void MonitoringForm::examLoaded(const ResultRecord& record)
{
    if (cboTechnician)
        cboTechnician->setCurrentText(record.value(kTechnologist));
}

} // namespace cardio::results::monitoring
