#include "results/echo/EchoForm.h"
#include "results/echo/EchoPages.h"
#include "results/echo/EchoRecord.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTextEdit>

namespace cardio::results::echo {

ResultFormProfile EchoForm::family(const QString& caption, const QString& interpretation)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = echoRecord(EchoList::Site);
    p.bindings = pageMembers();
    p.pages = {dimensionPage(), dopplerPage()};
    p.hiddenHeaderRows = QStringList{header::CardioFellow, QStringLiteral("HouseStreet"), QStringLiteral("Barangay"), header::Address};
    p.technicianList = true;
    p.reportParameters = ReportParameters::Request;
    p.successText = QStringLiteral("Data has been successfully saved.");
    p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
    p.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = interpretation;
    p.doctorSearchByName = true;
    p.readerSearchByName = true;
    p.loadedName = NameFormat::LastCommaBlankFirst;
    return p;
}

EchoForm::EchoForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent) {}

void EchoForm::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    record.setValue(QStringLiteral("PatientName"),
                    txtLname->text() + QStringLiteral(", ") + txtFname->text() + QStringLiteral(" ") + txtMname->text());
    record.setValue(QStringLiteral("ExamName"), txtExamName->text());
    record.setValue(QStringLiteral("Technician"), txtTechnician->text());
}

void EchoForm::examLoaded(const ResultRecord& record)
{
    txtResultDate->setDateTime(record.dateValue(QStringLiteral("ResultDate")));
    const QString shown = record.value(QStringLiteral("Interpretation")).replace(QLatin1Char('`'), QLatin1Char('\''));
    QWidget* box = findChild<QWidget*>(profile().codedTarget);
    if (auto* memo = qobject_cast<QTextEdit*>(box))
        memo->setPlainText(shown);
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(shown);
}

} // namespace cardio::results::echo
