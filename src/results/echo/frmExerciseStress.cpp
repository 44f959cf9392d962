#include "results/echo/frmExerciseStress.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace cardio::results;
using cardio::results::echo::EchoForm;

namespace {

Binding line(const char* control, const char* caption, const char* column, const QString& page, const QString& frame = {})
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                        {page, frame});
}

Binding memo(const char* control, const char* column, const QString& page)
{
    return Binding::memo(QString::fromLatin1(control), page, QString::fromLatin1(column), Codec::PlainText, {page});
}

} // namespace

const ResultFormProfile& frmExerciseStress::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EchoForm::family(QStringLiteral("Exercise Stress Test"), QStringLiteral("PuretxtRemark"));
        const QString study = QStringLiteral("Study");
        const QString screen1 = QStringLiteral("Screen 1");
        const QString baseline = QStringLiteral("Baseline Study");
        const QString treadmill = QStringLiteral("Treadmill Exercise");
        p.bindings << line("txtPrevious", "Previous Study", "Previous", study) << line("txtDx", "Dx", "Dx", study)
                   << line("txtHeight", "Height", "Height", study) << line("txtWeight", "Weight", "Weight", study)
                   << line("txtBP", "BP", "BP", study) << line("txtBSA", "BSA (m2)", "BSA", study)
                   << line("txttape", "Tape #", "tapeno", study) << line("txtCFileNo", "File #", "cfileno", study)
                   << line("PuretxtRemark", "Interpretation", "Interpretation", screen1)
                   << line("PuretxtColorDoppler", "Color Flow and Doppler Studies", "ColorDoppler", screen1)
                   << line("txtBaseline", "BASELINE ECG:", "Baseline", baseline) << line("txtBaselineBP", "BASELINE BP:", "BaselineBP", baseline)
                   << line("txtCR", "CR:", "CR", baseline) << line("txtProtocol", "Protocol:", "Protocol", treadmill)
                   << line("txtDuration", "Exercise Duration:", "Duration", treadmill)
                   << line("txtWorkLoad", "Maximum workload capacity (METS):", "WorkLoad", treadmill)
                   << line("txtBPResponse", "Blood Pressure Response:", "BPResponse", treadmill)
                   << line("txtHRResponse", "Heart Rate Response:", "HRResponse", treadmill)
                   << line("txtReason", "Reason for termination of exercise:", "Reason", treadmill)
                   << line("txtPeakBP", "Peak BP", "PeakBP", treadmill) << line("txtPeakHR", "Peak Heart Rate", "PeakHR", treadmill)
                   << memo("txtExerElec", "ExerElec", QStringLiteral("Exercise Electrocardio"))
                   << memo("txtExerStress", "ExerStress", QStringLiteral("Stress Electrocardio"))
                   << memo("txtConclusion", "Conclusion", QStringLiteral("Conclusion"))
                   << Binding::box(QStringLiteral("txtDoctor"), QString(), QStringLiteral("Doctor"))
                   << Binding::box(QStringLiteral("txtDoctorId"), QString(), QStringLiteral("DoctorID"))
                   << Binding::box(QStringLiteral("txtReader"), QString(), QStringLiteral("Reader"))
                   << Binding::box(QStringLiteral("txtReaderId"), QString(), QStringLiteral("ReaderID"));
        p.reportFile = QStringLiteral("ExerciseStressEcho.rpt");
        p.reportCaption = QStringLiteral("EXERCISE STRESS");
        p.coded = CodedSource::None;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.readerPicked = NameFormat::LastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::FirstLast;
        return p;
    }();
    return profile;
}

frmExerciseStress::frmExerciseStress(QWidget* parent) : EchoForm(declaration(), parent)
{
    const QList<QPair<QLineEdit**, const char*>> boxes{
        {&txtPrevious, "txtPrevious"}, {&txtDx, "txtDx"}, {&txtHeight, "txtHeight"}, {&txtWeight, "txtWeight"},
        {&txtBP, "txtBP"},             {&txtBSA, "txtBSA"}, {&txttape, "txttape"},    {&txtCFileNo, "txtCFileNo"},
        {&PuretxtRemark, "PuretxtRemark"}, {&PuretxtColorDoppler, "PuretxtColorDoppler"}};
    for (const auto& [member, name] : boxes)
        *member = findChild<QLineEdit*>(QString::fromLatin1(name));
    txtExerElec = findChild<QTextEdit*>(QStringLiteral("txtExerElec"));
    txtExerStress = findChild<QTextEdit*>(QStringLiteral("txtExerStress"));
    txtConclusion = findChild<QTextEdit*>(QStringLiteral("txtConclusion"));
    cmdPrint->setText(QStringLiteral("P&rint"));
    txtDoctor->setReadOnly(false);
    txtReader->setReadOnly(false);
    txtDoctorId->setReadOnly(true);
    txtReaderId->setReadOnly(true);
}
