#include "results/neuro/frmEEG.h"
#include "platform/ui/FormBehaviour.h"

#include <QLineEdit>
#include <QTextEdit>

#include <iterator>

using namespace cardio::results;
using cardio::results::neuro::NeuroForm;

namespace {

const QString kDetails = QStringLiteral("Details");
const QString kTestInformation = QStringLiteral("TEST INFORMATION");
constexpr int kTestRows = 4;
// The interpretation and impression boxes' height in lines: the two of them as high as the
// page is on the smallest screen.
constexpr int kReportLines = 5;

// The test-information boxes: control, caption and column.
struct TestBox {
    const char* control;
    const char* caption;
    const char* column;
};
const TestBox kTestBoxes[] = {
    {"rtfRecordingStart", "Recording Start", "RecordingStart"}, {"rtfRecordingEnd", "Recording End", "RecordingEnd"},
    {"rtfRecordingLength", "Recording Length", "RecordingLength"}, {"rtfType", "Type", "Type"},
    {"rtfHandDominance", "Hand Dominance", "HandDominance"},     {"rtfPatientState", "Patient State", "PatientState"},
    {"rtfPresentMeds", "Present Meds", "PresentMeds"},          {"rtfMedications", "Medications", "MEDICATIONS"},
};

RecordDeclaration eegRecord()
{
    RecordDeclaration exam;
    exam.table = QStringLiteral("Cardio..tbHrtEEG");
    exam.key = QStringLiteral("requestnum");
    exam.procedure = QStringLiteral("Cardio..sp_HrtEEG");
    exam.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult_EEG");
    exam.arguments = {RecordArgument::mode(), RecordArgument::key(), NeuroForm::trimmed(QStringLiteral("FileNum")),
                      NeuroForm::trimmed(QStringLiteral("TapeNum")), RecordArgument::resultDate()};
    for (const char* column : {"ClinicalData", "MEDICATIONS", "LastAttack", "Technical", "Interpretations", "ReqDoc", "Height", "Weight",
                               "BP", "RecordingStart", "RecordingEnd", "RecordingLength", "Type", "HandDominance", "PatientState",
                               "PresentMeds"})
        exam.arguments << NeuroForm::trimmed(QString::fromLatin1(column));
    for (const char* column : {"FileNum", "TapeNum", "Height", "Weight", "BP", "ClinicalData", "MEDICATIONS", "LastAttack", "Technical",
                               "Interpretations", "ReqDoc", "RecordingStart", "RecordingEnd", "RecordingLength", "Type", "HandDominance",
                               "PatientState", "PresentMeds"})
        exam.columns << RecordColumn{QString::fromLatin1(column)};
    return exam;
}

Binding headerBox(const char* control, const char* caption, const char* column, Codec codec = Codec::AsTyped)
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), codec, {header::Page});
}

} // namespace

const ResultFormProfile& frmEEG::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = NeuroForm::frame(QStringLiteral("EEG"), eegRecord(), QStringLiteral("ExamEEG.rpt"));
        p.logProcedure = QStringLiteral("Cardio..sp_hrtaddlogbook2");
        // Two empty arguments, then this form's own verifier: none.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier};
        p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
        p.commands.print = {Step::RequireReader, Step::Save, Step::Print, Step::Close};
        p.reportParameters = ReportParameters::FormTypeAndRequest;
        p.reportCaption = QStringLiteral("EEG");
        p.doctorPicked = NameFormat::DrFirstMiddleLast;
        p.readerPicked = NameFormat::DrFirstMiddleLast;
        p.doctorCodeEntered = NameFormat::DrFirstMiddleLast;
        Binding bp = headerBox("txtBP", "BP", "BP");
        bp.readOnly = true;
        p.bindings = {headerBox("txtRequestingID", "Requesting Physician", "ReqDoc"),
                      headerBox("txtHeight", "Height", "Height", Codec::Backticks),
                      headerBox("txtWeight", "Weight", "Weight"),
                      bp,
                      headerBox("txtFileNum", "File #", "FileNum"),
                      headerBox("txtTapeNum", "Tape #", "TapeNum"),
                      headerBox("txtLastAttack", "Last Attack", "LastAttack", Codec::Backticks)};
        // The test information in two columns of four rows; interpretation and impression beside it.
        for (int i = 0; i < int(std::size(kTestBoxes)); ++i) {
            const TestBox& box = kTestBoxes[i];
            p.bindings << Binding::rich(QString::fromLatin1(box.control), QString::fromLatin1(box.caption), QString::fromLatin1(box.column),
                                        Codec::PlainBackticks, {kDetails, kTestInformation, i % kTestRows, i / kTestRows});
        }
        p.bindings << Binding::rich(QStringLiteral("rtfTechnical"), QStringLiteral("INTERPRETATION"), QStringLiteral("Technical"),
                                    Codec::PlainBackticks, {kDetails})
                   << Binding::rich(QStringLiteral("rtfImpression"), QStringLiteral("IMPRESSION"), QStringLiteral("Interpretations"),
                                    Codec::PlainBackticks, {kDetails})
                   << Binding::rich(QStringLiteral("rtfClinical"), QString(), QStringLiteral("ClinicalData"), Codec::PlainText, {kDetails});
        return p;
    }();
    return profile;
}

frmEEG::frmEEG(QWidget* parent) : NeuroForm(declaration(), NameFormat::DrFirstMiddleLast, parent)
{
    // The clinical data travels with the row but is never shown.
    findChild<QTextEdit*>(QStringLiteral("rtfClinical"))->hide();
    for (const TestBox& box : kTestBoxes)
        cardio::ui::showLines(findChild<QTextEdit*>(QString::fromLatin1(box.control)), 1);
    for (const char* name : {"rtfTechnical", "rtfImpression"})
        cardio::ui::showLines(findChild<QTextEdit*>(QString::fromLatin1(name)), kReportLines);
}
