#include "results/ecg/EcgForm.h"
#include "platform/text/RichTextCodec.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clscodesearch.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QLabel>
#include <QVBoxLayout>

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTextEdit>
#include <QTime>

namespace cardio::results::ecg {

Field EcgForm::field(const QString& control, const QString& caption, const QString& member, const QString& page, ControlKind kind)
{
    return Field(control, caption, member, 0, Encoding::Text, kind, page);
}

QList<Field> EcgForm::detailFields(const QString& page)
{
    return {field(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), page),
            field(QStringLiteral("txtResultTime"), QStringLiteral("Result Time"), QStringLiteral("ResultTime"), page),
            field(QStringLiteral("txtStudyNum"), QStringLiteral("Study Num"), QStringLiteral("StudyNum"), page),
            field(QStringLiteral("txtResident"), QStringLiteral("Resident Doctor"), QStringLiteral("Resident"), page)};
}

EcgForm::EcgForm(const ResultFormProfile& profile, EcgData& data, QWidget* parent) : ResultForm(profile, parent), m_data(data)
{
    txtResultTime = findChild<QLineEdit*>(QStringLiteral("txtResultTime"));
    txtFileNum = findChild<QLineEdit*>(QStringLiteral("txtFileNum"));
    txtStudyNum = findChild<QLineEdit*>(QStringLiteral("txtStudyNum"));
    txtResident = findChild<QLineEdit*>(QStringLiteral("txtResident"));
    txtInterpretation = findChild<QTextEdit*>(QStringLiteral("txtInterpretation"));
    txtResultTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")));
    txtResultDate->setMinimumDate(QDate(1996, 1, 1));
    txtResultDate->setMaximumDate(QDate(2100, 12, 31));
    if (txtCardioFellowID)
        for (QWidget* w : std::initializer_list<QWidget*>{txtCardioFellowID, txtCardioFellow, cmdCardioFellow})
            w->setVisible(false);
    cmdSave->setText(QStringLiteral("&Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    if (cmdList) {
        cmdList->setObjectName(QStringLiteral("cmdCoded"));
        cmdList->setText(QStringLiteral("Coded"));
    }
}

QLineEdit* EcgForm::addBox(const QString& name, const QString& caption, bool readOnly)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    QVBoxLayout* details = page(QStringLiteral("&Details"));
    details->addWidget(new QLabel(caption));
    details->addWidget(box);
    return box;
}

void EcgForm::fillOccupation(QLineEdit* occupation, QLineEdit* phone)
{
    const QString hospNum = txtHospNum->text();
    if (hospNum.isEmpty())
        return;
    if (gblPatientMaster->LoadPatient(hospNum)) {
        occupation->setText(gblPatientMaster->Occupation());
        if (phone)
            phone->setText(gblPatientMaster->TelNumber());
        return;
    }
    db::RecordSet cash = sharedConnection().callProcedure(QStringLiteral("Cardio..sp_searchcashpatient"), {hospNum});
    if (!cash.isEmpty() && cash.columnIndex(QStringLiteral("Occupation")) >= 0)
        occupation->setText(cash.text(QStringLiteral("Occupation")));
}

QString EcgForm::fullName(const DoctorRow& doctor)
{
    return QStringLiteral("DR. ") + doctor.FirstName + QStringLiteral(" ") + doctor.MiddleName + QStringLiteral(" ") + doctor.LastName;
}

QString EcgForm::pickedDoctorName(const DoctorRow& doctor, bool) const
{
    return QStringLiteral("DR. ") + doctor.LastName + QStringLiteral(",") + doctor.FirstName + QStringLiteral(" ") + doctor.MiddleName;
}

QLineEdit* EcgForm::txtResult(int index) const
{
    return findChild<QLineEdit*>(QStringLiteral("txtResult(%1)").arg(index));
}

bool EcgForm::richInterpretation() const
{
    for (const Field& f : profile().fields)
        if (f.column == QLatin1String("Interpretation"))
            return f.kind == ControlKind::Rich;
    return false;
}

void EcgForm::storeBeside(QLineEdit* box, const QString& column)
{
    m_besideProcedure << qMakePair(box, column);
}

bool EcgForm::searchExam(db::Connection& connection, const QString& request, ResultRecord& record)
{
    m_found = m_data.SearchECG(request);
    m_stored.clear();
    m_storedBeside.clear();
    if (!m_found)
        return false;
    for (const auto& [box, column] : m_besideProcedure)
        m_storedBeside.insert(column, connection.scalar(QStringLiteral("SELECT %1 FROM Cardio..tbHrt_ExamECG WHERE RequestNum = ?").arg(column),
                                                        {request}).toString());
    for (const QString& member : m_data.declaration().arguments.keys())
        m_stored.insert(member, m_data.value(member));
    for (const Field& f : profile().fields)
        record.setValue(f.column, m_data.value(f.column));
    return true;
}

void EcgForm::examLoaded(const ResultRecord& record)
{
    txtResultDate->setDateTime(m_data.ResultDate());
    txtResultTime->setText(formatResultTime(record.value(QStringLiteral("ResultTime"))));
    if (richInterpretation())
        controls::showRtf(txtInterpretation, record.value(QStringLiteral("Interpretation")));
    txtRequestNum->setText(m_data.value(QStringLiteral("RequestNum")));
    for (const auto& [box, column] : m_besideProcedure)
        box->setText(m_storedBeside.value(column));
}

void EcgForm::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    record.setValue(QStringLiteral("ResultTime"), formatResultTime(txtResultTime->text()));
    if (richInterpretation())
        record.setValue(QStringLiteral("Interpretation"), controls::rtfOf(txtInterpretation));
}

void EcgForm::LoadNewValue_ECG(const ResultRecord& record)
{
    QSet<QString> shown;
    for (const Field& f : profile().fields) {
        m_data.setValue(f.column, record.value(f.column));
        shown.insert(f.column);
    }
    m_data.setValue(QStringLiteral("RequestNum"), txtRequestNum->text());
    m_data.setResultDate(txtResultDate->dateTime());
    // Saved values without a box: this request's own, never what the shared instance
    // still holds from another request.
    for (const QString& member : m_data.declaration().arguments.keys())
        if (member != QLatin1String("RequestNum") && !shown.contains(member))
            m_data.setValue(member, m_found ? m_stored.value(member) : QString());
}

void EcgForm::saveExam(db::Connection& connection, const QString&, ResultRecord& record)
{
    LoadNewValue_ECG(record);
    m_data.SaveECG();
    for (const auto& [box, column] : m_besideProcedure)
        connection.execute(QStringLiteral("UPDATE Cardio..tbHrt_ExamECG SET %1 = ? WHERE RequestNum = ?").arg(column),
                           {box->text().trimmed(), m_data.value(QStringLiteral("RequestNum"))});
}

} // namespace cardio::results::ecg
