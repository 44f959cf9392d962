#include "results/ecg/frmECG_XVRD.h"

#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;
using cardio::results::ecg::EcgForm;

const ResultFormProfile& frmECG_XVRD::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("ECG");
        p.examTable = QStringLiteral("Cardio..tbHrt_ExamECG");
        p.examProcedure = QStringLiteral("sp_HrtExamECG");
        const QString result = QStringLiteral("Result");
        p.fields << EcgForm::field(QStringLiteral("txtResult(4)"), QStringLiteral("RHYTHM"), QStringLiteral("Result5"), result);
        p.fields << EcgForm::field(QStringLiteral("txtInterpretation"), QStringLiteral("INTERPRETATION"), QStringLiteral("Interpretation"),
                                   result, ControlKind::Rich);
        p.fields << EcgForm::detailFields(QStringLiteral("&Details"));
        p.reportFile = QStringLiteral("ResultECG.rpt");
        p.reportCaption = QStringLiteral("ECG Examination");
        p.reportParameters = ReportParameters::Request;
        p.requestSource = RequestSource::LogBookRecord;
        p.verification = Verification::VerifySave;
        p.verifyChecksReader = false;
        p.cardioFellow = true;
        p.coded = CodedSource::None;
        return p;
    }();
    return profile;
}

frmECG_XVRD::frmECG_XVRD(QWidget* parent) : EcgForm(declaration(), clsECGVer2::instance(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    // Carried between the stored rows and a later save, never shown.
    for (QLineEdit* box : {txtFileNum, txtStudyNum, txtResident})
        box->setVisible(false);
}
