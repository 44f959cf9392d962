#include "results/ecg/frmAddECGVer2.h"
#include "platform/suite/clscodesearch.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;
using cardio::results::ecg::EcgForm;

const ResultFormProfile& frmAddECGVer2::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("ECG");
        p.examTable = QStringLiteral("Cardio..tbHrt_ExamECG");
        p.examProcedure = QStringLiteral("sp_HrtExamECG");
        const QString details = QStringLiteral("&Details");
        const QStringList captions{"RHYTHM", "ATRIAL RATE", "VENTRICULAR RATE", "PR INTERVAL", "QRS Duration", "QRS Axis", "QT", "QTC"};
        for (int i = 0; i < captions.size(); ++i)
            p.fields << EcgForm::field(QStringLiteral("txtResult(%1)").arg(i), captions[i], QStringLiteral("Result%1").arg(i + 1), details);
        p.fields << EcgForm::field(QStringLiteral("txtInterpretation"), QStringLiteral("INTERPRETATION"), QStringLiteral("Interpretation"),
                                   QStringLiteral("&Details 2"), ControlKind::Memo);
        p.fields << EcgForm::detailFields(details);
        p.reportFile = QStringLiteral("ResultECG.rpt");
        p.reportCaption = QStringLiteral("ECG Examination");
        p.reportParameters = ReportParameters::Request;
        p.requestSource = RequestSource::LogBookRecord;
        p.readerRequired = true;
        p.printChecksReader = true;
        p.printVerifies = true;
        p.printInquiryQuestion = QStringLiteral("Do You want to View Result without saving?");
        p.closeAfterPrint = false;
        p.cardioFellow = true;
        p.coded = CodedSource::Picker;
        p.codedTarget = QStringLiteral("txtInterpretation");
        return p;
    }();
    return profile;
}

frmAddECGVer2::frmAddECGVer2(QWidget* parent) : EcgForm(declaration(), clsECGVer2::instance(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print && Save"));
    cmdSave->setText(QStringLiteral("Save"));
    txtDoctorId->setReadOnly(true);
    txtOccupation = addBox(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtHeight = addBox(QStringLiteral("txtHeight"), QStringLiteral("Height"));
    txtWeight = addBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"));
    txtBP = addBox(QStringLiteral("txtBP"), QStringLiteral("BP"));
    storeBeside(txtBP, QStringLiteral("BP"));
    txtTapeNum = addBox(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"));
    txtPhoneNum = addBox(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"));
}

void frmAddECGVer2::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}

// The log book's result date carries the typed result time (24-hour clock).
QDateTime frmAddECGVer2::logResultDate() const
{
    const QTime time = QTime::fromString(cardio::results::ecg::formatResultTime(txtResultTime->text()), QStringLiteral("hh:mm:ss AP"));
    return QDateTime(txtResultDate->date(), time.isValid() ? time : QTime(0, 0));
}

QString frmAddECGVer2::pickedDoctorName(const DoctorRow& doctor, bool reader) const
{
    return reader ? fullName(doctor) : EcgForm::pickedDoctorName(doctor, reader);
}
