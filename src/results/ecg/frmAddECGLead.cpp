#include "results/ecg/frmAddECGLead.h"
#include "shared/Connections.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace cardio::results;
using cardio::results::ecg::EcgForm;

const ResultFormProfile& frmAddECGLead::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("frmECG");
        p.examTable = QStringLiteral("Cardio..tbHrt_ExamECG");
        p.examProcedure = QStringLiteral("sp_HrtExamECG");
        const QString details = QStringLiteral("&Details");
        p.fields << EcgForm::field(QStringLiteral("txtDrugs"), QStringLiteral("DRUGS BEING TAKEN"), QStringLiteral("Drugs"), details);
        p.fields << EcgForm::field(QStringLiteral("txtClinicalImpression"), QStringLiteral("CLINICAL IMPRESSION"),
                                   QStringLiteral("ClinicalImpression"), details);
        // Row by row, left box before right box.
        const QList<QPair<int, const char*>> boxes{{0, "ATRIAL RATE"}, {4, "QRS DURATION"}, {1, "VENTRICULAR RATE"},
                                                   {5, "QT INTERVAL"}, {2, "RHYTHM"},       {6, "QRS AXIS"},
                                                   {3, "PR INTERVAL"}, {7, "POSITION"},     {8, "NOTES"}};
        for (const auto& [index, caption] : boxes)
            p.fields << EcgForm::field(QStringLiteral("txtResult(%1)").arg(index), QString::fromLatin1(caption),
                                       QStringLiteral("Result%1").arg(index + 1), details);
        p.fields << EcgForm::field(QStringLiteral("txtInterpretation"), QStringLiteral("Electrocardiographic Diagnosis :"),
                                   QStringLiteral("Interpretation"), QStringLiteral("&Diagnosis"), ControlKind::Memo);
        p.fields << EcgForm::field(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"), details);
        p.fields << EcgForm::detailFields(details);
        p.reportFile = QStringLiteral("ResultECG.rpt");
        p.reportCaption = QStringLiteral("ECG Examination");
        p.reportParameters = ReportParameters::Request;
        p.requestSource = RequestSource::LogBookRecord;
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::DatePerformed};
        p.verification = Verification::VerifySave;
        p.verifyChecksReader = false;
        p.closeAfterPrint = false;
        p.cardioFellow = true;
        p.coded = CodedSource::Picker;
        p.codedTarget = QStringLiteral("txtInterpretation");
        return p;
    }();
    return profile;
}

frmAddECGLead::frmAddECGLead(QWidget* parent) : EcgForm(declaration(), clsECGLead::instance(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    txtDoctorId->setReadOnly(true);
    txtDrugs = findChild<QLineEdit*>(QStringLiteral("txtDrugs"));
    txtClinicalImpression = findChild<QLineEdit*>(QStringLiteral("txtClinicalImpression"));
    txtBP = findChild<QLineEdit*>(QStringLiteral("txtBP"));
    txtOccupation = addBox(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtHeight = addBox(QStringLiteral("txtHeight"), QStringLiteral("Height"));
    txtWeight = addBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"));
    txtTapeNum = addBox(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"));
    txtPhoneNum = addBox(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    txtDatePerformed = new QDateTimeEdit(QDateTime::currentDateTime());
    txtDatePerformed->setObjectName(QStringLiteral("txtDatePerformed"));
    QVBoxLayout* details = page(QStringLiteral("&Details"));
    details->addWidget(new QLabel(QStringLiteral("Date Performed")));
    details->addWidget(txtDatePerformed);
}

void frmAddECGLead::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
    if (!ShowRecord()) {
        cardio::db::Connection& c = cardio::sharedConnection();
        if (!c.openRecordset(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {PatRequestNum()}).isEmpty())
            txtDatePerformed->setDateTime(c.serverNow());
    }
}

void frmAddECGLead::examLoaded(const ResultRecord& record)
{
    EcgForm::examLoaded(record);
    txtDatePerformed->setDateTime(m_data.DatePerformed());
}

void frmAddECGLead::LoadNewValue_ECG(const ResultRecord& record)
{
    EcgForm::LoadNewValue_ECG(record);
    m_data.setDatePerformed(txtDatePerformed->dateTime());
}

QDateTime frmAddECGLead::logDatePerformed() const
{
    return txtDatePerformed->dateTime();
}
