#include "results/ecg/EcgForm.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTime>

namespace cardio::results::ecg {

namespace {
const QString kDetails = QStringLiteral("&Details");
}

ResultFormProfile EcgForm::family(const QString& caption, const RecordDeclaration& record)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = record;
    p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
    p.hiddenHeaderRows = QStringList{header::ExamName, header::CardioFellow};
    p.bindings = {Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, {kDetails}),
                  Binding::box(QStringLiteral("txtResultTime"), QStringLiteral("Result Time"), QStringLiteral("ResultTime"),
                               Codec::ResultTime, {kDetails}),
                  Binding::box(QStringLiteral("txtStudyNum"), QStringLiteral("Study Num"), QStringLiteral("StudyNum"), Codec::AsTyped, {kDetails}),
                  Binding::box(QStringLiteral("txtResident"), QStringLiteral("Resident Doctor"), QStringLiteral("Resident"),
                               Codec::AsTyped, {kDetails})};
    p.reportFile = QStringLiteral("ResultECG.rpt");
    p.reportCaption = QStringLiteral("ECG Examination");
    p.reportParameters = ReportParameters::Request;
    p.requestSource = RequestSource::LogBookRecord;
    p.cardioFellow = true;
    p.cashTownFromZip = true;
    p.coded = CodedSource::Picker;
    p.codedTarget = QStringLiteral("txtInterpretation");
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.doctorCodeEntered = NameFormat::DrFirstLast;
    p.readerCodeEntered = NameFormat::DrFirstLast;
    p.doctorSearchByName = true;
    return p;
}

Binding EcgForm::results(const QList<QPair<int, QString>>& boxes, int columns)
{
    return Binding::array(QStringLiteral("txtResult"), boxes, QStringLiteral("Result"), 1, columns, {kDetails});
}

Binding EcgForm::interpretation(const QString& caption, const QString& page, Widget widget)
{
    const QString name = QStringLiteral("txtInterpretation");
    const QString column = QStringLiteral("Interpretation");
    return widget == Widget::Rich ? Binding::rich(name, caption, column, Codec::Rtf, {page})
                                  : Binding::memo(name, caption, column, Codec::PlainText, {page});
}

EcgForm::EcgForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    txtResultTime = findChild<QLineEdit*>(QStringLiteral("txtResultTime"));
    txtFileNum = findChild<QLineEdit*>(QStringLiteral("txtFileNum"));
    txtStudyNum = findChild<QLineEdit*>(QStringLiteral("txtStudyNum"));
    txtResident = findChild<QLineEdit*>(QStringLiteral("txtResident"));
    txtInterpretation = findChild<QTextEdit*>(QStringLiteral("txtInterpretation"));
    txtResultTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")));
    txtResultDate->setMinimumDate(QDate(1996, 1, 1));
    txtResultDate->setMaximumDate(QDate(2100, 12, 31));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    if (cmdList) {
        cmdList->setObjectName(QStringLiteral("cmdCoded"));
        cmdList->setText(QStringLiteral("Coded"));
    }
}

QLineEdit* EcgForm::addBox(const QString& name, const QString& caption, bool readOnly)
{
    QGridLayout* grid = page(kDetails);
    if (m_ownColumn < 0) {
        int span = 0;
        grid->getItemPosition(grid->indexOf(txtFileNum), &m_ownRow, &span, &span, &span);
        m_ownColumn = grid->columnCount();
    }
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    ui::EnterMovesFocus::install(box);
    grid->addWidget(new QLabel(caption), m_ownRow, m_ownColumn);
    grid->addWidget(box, m_ownRow, m_ownColumn + 1);
    ++m_ownRow;
    return box;
}

QLineEdit* EcgForm::txtResult(int index) const
{
    return findChild<QLineEdit*>(QStringLiteral("txtResult(%1)").arg(index));
}

void EcgForm::examLoaded(const ResultRecord& record)
{
    txtResultDate->setDateTime(record.dateValue(QStringLiteral("ResultDate")));
}

} // namespace cardio::results::ecg
