#include "results/ecg/frmAddECG_Ver2.h"

#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;
using cardio::results::ecg::EcgForm;

const ResultFormProfile& frmAddECG_Ver2::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("ECG");
        p.examTable = QStringLiteral("Cardio..tbHrt_ExamECG");
        p.examProcedure = QStringLiteral("sp_HrtExamECG");
        const QString details = QStringLiteral("&Details");
        // In the order Enter moves through them: box n feeds Result n+1.
        const QList<QPair<int, const char*>> boxes{{0, "A"}, {2, "PR"}, {4, "QRS"}, {6, "QT"}, {7, "QTC"},
                                                   {1, "V"}, {5, "AXIS"}, {8, "DESCRIPTION"}, {3, "RHYTHM"}};
        for (const auto& [index, caption] : boxes)
            p.fields << EcgForm::field(QStringLiteral("txtResult(%1)").arg(index), QString::fromLatin1(caption),
                                       QStringLiteral("Result%1").arg(index + 1), details);
        p.fields << EcgForm::field(QStringLiteral("txtInterpretation"), QStringLiteral("INTERPRETATION"), QStringLiteral("Interpretation"),
                                   QStringLiteral("&Details 2"), ControlKind::Rich);
        p.fields << EcgForm::detailFields(details);
        p.reportFile = QStringLiteral("ResultECG.rpt");
        p.reportCaption = QStringLiteral("ECG Examination");
        p.reportParameters = ReportParameters::Request;
        p.requestSource = RequestSource::LogBookRecord;
        p.readerRequired = true;
        p.printChecksReader = true;
        p.verification = Verification::VerifySave;
        p.cardioFellow = true;
        p.coded = CodedSource::None;
        return p;
    }();
    return profile;
}

frmAddECG_Ver2::frmAddECG_Ver2(QWidget* parent) : EcgForm(declaration(), clsECGVer2::instance(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    // Loaded and saved, not shown.
    for (QLineEdit* box : {txtFileNum, txtStudyNum, txtResident})
        box->setVisible(false);
    for (QLineEdit* box : {txtHouseStreet, txtBarangay, txtTown, txtZipCode, txtDoctor})
        box->setReadOnly(true);
}
