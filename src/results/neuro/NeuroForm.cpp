#include "results/neuro/NeuroForm.h"

#include <QLineEdit>

namespace cardio::results::neuro {

NeuroForm::NeuroForm(const ResultFormProfile& profile, NameFormat requestingFormat, QWidget* parent) : ResultForm(profile, parent)
{
    m_requestingCode = control<QLineEdit>(profile.bindings.front());
    txtRequesting = addDoctorLookup(m_requestingCode->objectName(), QStringLiteral("cmdRequesting"), QStringLiteral("txtRequesting"),
                                    requestingFormat);
}

ResultFormProfile NeuroForm::frame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                   const QString& requestingColumn, const QList<Binding>& bindings)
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
    p.bindings = QList<Binding>{Binding::box(QStringLiteral("txtRequestingID"), QStringLiteral("Requesting Physician"), requestingColumn,
                                             Codec::AsTyped, {.page = header::Page})}
                 + bindings;
    for (const RecordColumn& column : exam.columns)
        if (column.name == QLatin1String("ResultDate"))
            p.bindings << Binding::box(QStringLiteral("txtResultDate"), QString(), column.name, Codec::Date);
    return p;
}

ResultFormProfile NeuroForm::directFrame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                         const QString& requestingColumn, const QList<Binding>& bindings)
{
    ResultFormProfile p = frame(caption, exam, report, requestingColumn, bindings);
    p.cardioFellow = false;
    p.requestSource = RequestSource::Direct;
    p.commands.save = {Step::Save};
    p.reportFolder = ReportFolder::Results;
    p.headerCaptions = {{header::Reader, QStringLiteral("Reader")}};
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    return p;
}

QList<RecordArgument> NeuroForm::trimmedValues(const QStringList& columns)
{
    QList<RecordArgument> values;
    for (const QString& column : columns)
        values << (column == QLatin1String("ResultDate") ? RecordArgument::resultDate() : trimmed(column));
    return values;
}

void NeuroForm::examLoaded(const ResultRecord&)
{
    txtRequesting->clear();
    if (!m_requestingCode->text().isEmpty())
        pickDoctor(m_requestingCode, txtRequesting, NameFormat::DrLastCommaBlankFirstOnly, m_requestingCode->text());
}

} // namespace cardio::results::neuro
