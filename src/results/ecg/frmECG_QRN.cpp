#include "results/ecg/frmECG_QRN.h"

#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;
using cardio::results::ecg::EcgForm;

const ResultFormProfile& frmECG_QRN::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("ECG");
        p.examTable = QStringLiteral("Cardio..tbHrt_ExamECG");
        p.examProcedure = QStringLiteral("sp_HrtExamECG");
        const QString details = QStringLiteral("&Details");
        const QStringList captions{"RHYTHM", "Axis", "RATE", "PR ", "QRS", "QT", "Patient Hx"};
        for (int i = 0; i < captions.size(); ++i)
            p.fields << EcgForm::field(QStringLiteral("txtResult(%1)").arg(i), captions[i], QStringLiteral("Result%1").arg(i + 1), details);
        p.fields << EcgForm::field(QStringLiteral("txtInterpretation"), QStringLiteral("IMPRESSION"), QStringLiteral("Interpretation"),
                                   QStringLiteral("&Details 2"), ControlKind::Memo);
        p.fields << EcgForm::detailFields(details);
        p.reportFolder = ReportFolder::Program;
        p.reportFile = QStringLiteral("Reports_QRN\\ECGResult_QRN.rpt");
        p.reportCaption = QStringLiteral("ECG Examination");
        p.reportParameters = ReportParameters::Request;
        p.requestSource = RequestSource::LogBookRecord;
        p.readerRequired = true;
        p.printChecksReader = true;
        p.printVerifies = true;
        p.printInquiryQuestion = QStringLiteral("Do You want to View Result without saving?");
        p.closeAfterPrint = false;
        p.cardioFellow = true;
        p.coded = CodedSource::None;
        return p;
    }();
    return profile;
}

frmECG_QRN::frmECG_QRN(QWidget* parent) : EcgForm(declaration(), clsECGVer2::instance(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print && Save"));
    cmdSave->setText(QStringLiteral("Save"));
    txtOccupation = addBox(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtPhoneNum = addBox(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    txtHeight = addBox(QStringLiteral("txtHeight"), QStringLiteral("Height"));
    txtWeight = addBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"));
    txtBP = addBox(QStringLiteral("txtBP"), QStringLiteral("BP"));
    storeBeside(txtBP, QStringLiteral("BP"));
    txtTapeNum = addBox(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"));
}

void frmECG_QRN::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}

QString frmECG_QRN::pickedDoctorName(const DoctorRow& doctor, bool reader) const
{
    return reader ? fullName(doctor) : EcgForm::pickedDoctorName(doctor, reader);
}
