#include "results/ecg/frmAddECG.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace cardio::results;
using cardio::results::ecg::EcgForm;

const ResultFormProfile& frmAddECG::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("frmECG");
        p.examTable = QStringLiteral("Cardio..tbHrt_ExamECG");
        p.examProcedure = QStringLiteral("Cardio..sp_HrtExamECG");
        const QString details = QStringLiteral("&Details");
        const QStringList captions{"ATRIAL RATE", "VENTRICULAR RATE", "PR INTERVAL", "RHYTHM", "QRS DURATION",
                                   "AXIS", "QT INTERVAL", "POSITION", "DESCRIPTION"};
        for (int i = 0; i < captions.size(); ++i)
            p.fields << EcgForm::field(QStringLiteral("txtResult(%1)").arg(i), captions[i], QStringLiteral("Result%1").arg(i + 1), details);
        p.fields << EcgForm::field(QStringLiteral("txtInterpretation"), QStringLiteral("INTERPRETATION"), QStringLiteral("Interpretation"),
                                   QStringLiteral("&Details 2"), ControlKind::Rich);
        p.fields << EcgForm::detailFields(details);
        p.fields[p.fields.size() - 4].caption = QStringLiteral("Date Done");
        p.reportFile = QStringLiteral("ResultECG.rpt");
        p.reportCaption = QStringLiteral("ECG Examination");
        p.reportParameters = ReportParameters::Request;
        p.requestSource = RequestSource::LogBookRecord;
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier};
        p.readerRequired = true;
        p.verifyChecksReader = false;
        p.verification = Verification::VerifySave;
        p.closeAfterPrint = false;
        p.cardioFellow = true;
        p.coded = CodedSource::Picker;
        p.codedTarget = QStringLiteral("txtInterpretation");
        return p;
    }();
    return profile;
}

frmAddECG::frmAddECG(QWidget* parent) : EcgForm(declaration(), clsECG::instance(), parent)
{
    txtFileNum->setMaxLength(10);
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdList->setVisible(false);
    // Typed only: the ECG row has no column for them.
    txtHeight = new QLineEdit;
    txtHeight->setObjectName(QStringLiteral("txtHeight"));
    txtWeight = new QLineEdit;
    txtWeight->setObjectName(QStringLiteral("txtWeight"));
    QVBoxLayout* details = page(QStringLiteral("&Details"));
    details->addWidget(new QLabel(QStringLiteral("Height")));
    details->addWidget(txtHeight);
    details->addWidget(new QLabel(QStringLiteral("Weight")));
    details->addWidget(txtWeight);
}
