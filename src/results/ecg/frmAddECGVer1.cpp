#include "results/ecg/frmAddECGVer1.h"

#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;
using cardio::results::ecg::EcgForm;

const ResultFormProfile& frmAddECGVer1::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("frmECG");
        p.examTable = QStringLiteral("Cardio..tbHrt_ExamECG");
        p.examProcedure = QStringLiteral("sp_HrtExamECG");
        const QString details = QStringLiteral("&Details");
        // Box n feeds Result n+1; boxes 9 and 10 the two results of this form alone.
        const QList<QPair<int, const char*>> boxes{{0, "ATRIAL RATE"}, {1, "VENTRICULAR RATE"}, {2, "PR INTERVAL"},
                                                   {9, "QT INTERVAL"},  {4, "QRS DURATION"},     {5, "AXIS"},
                                                   {6, "PWAVE"},        {10, "QC"},              {3, "QRS COMPLEX"},
                                                   {7, "ST SEGMENT"},   {8, "T WAVE"}};
        for (const auto& [index, caption] : boxes)
            p.fields << EcgForm::field(QStringLiteral("txtResult(%1)").arg(index), QString::fromLatin1(caption),
                                       QStringLiteral("Result%1").arg(index + 1), details);
        p.fields << EcgForm::field(QStringLiteral("txtInterpretation"), QStringLiteral("INTERPRETATION"), QStringLiteral("Interpretation"),
                                   QStringLiteral("&Details 2"), ControlKind::Memo);
        p.fields << EcgForm::detailFields(details);
        p.reportFile = QStringLiteral("ResultECG.rpt");
        p.reportCaption = QStringLiteral("ECG Examination");
        p.reportParameters = ReportParameters::Request;
        p.requestSource = RequestSource::LogBookRecord;
        p.verification = Verification::VerifySave;
        p.verifyChecksReader = false;
        p.printInquiryQuestion = QStringLiteral("Do You want to View Result without saving?");
        p.closeAfterPrint = false;
        p.cardioFellow = true;
        p.coded = CodedSource::Picker;
        p.codedTarget = QStringLiteral("txtInterpretation");
        return p;
    }();
    return profile;
}

frmAddECGVer1::frmAddECGVer1(QWidget* parent) : EcgForm(declaration(), clsECGVer1::instance(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    txtOccupation = addBox(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtHeight = addBox(QStringLiteral("txtHeight"), QStringLiteral("Height"));
    txtWeight = addBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"));
    txtBP = addBox(QStringLiteral("txtBP"), QStringLiteral("BP"));
    storeBeside(txtBP, QStringLiteral("BP"));
    txtTapeNum = addBox(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"));
    txtPhoneNum = addBox(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
}

void frmAddECGVer1::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
}
