#include "results/neuro/frmEEG.h"
#include "platform/ui/FormBehaviour.h"

#include <QTextEdit>

using namespace cardio::results;
using cardio::results::neuro::NeuroForm;

namespace {

const QString kDetails = QStringLiteral("Details");
const QString kTestInformation = QStringLiteral("TEST INFORMATION");
constexpr int kTestRows = 4;
// The interpretation and impression boxes' height in lines: the two of them as high as the
// page is on the smallest screen.
constexpr int kReportLines = 5;

// The test-information boxes, in two columns of four rows.
Binding testBox(const char* control, const char* caption, const char* column, int i)
{
    return Binding::rich(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::PlainBackticks,
                         {.page = kDetails, .frame = kTestInformation, .row = i % kTestRows, .column = i / kTestRows});
}
const QList<Binding> kTestBoxes{
    testBox("rtfRecordingStart", "Recording Start", "RecordingStart", 0), testBox("rtfRecordingEnd", "Recording End", "RecordingEnd", 1),
    testBox("rtfRecordingLength", "Recording Length", "RecordingLength", 2), testBox("rtfType", "Type", "Type", 3),
    testBox("rtfHandDominance", "Hand Dominance", "HandDominance", 4),      testBox("rtfPatientState", "Patient State", "PatientState", 5),
    testBox("rtfPresentMeds", "Present Meds", "PresentMeds", 6),           testBox("rtfMedications", "Medications", "MEDICATIONS", 7),
};
// Interpretation and impression beside the test information.
const QList<Binding> kReports{
    Binding::rich(QStringLiteral("rtfTechnical"), QStringLiteral("INTERPRETATION"), QStringLiteral("Technical"), Codec::PlainBackticks,
                  {.page = kDetails}),
    Binding::rich(QStringLiteral("rtfImpression"), QStringLiteral("IMPRESSION"), QStringLiteral("Interpretations"), Codec::PlainBackticks,
                  {.page = kDetails}),
};
// The clinical data travels with the row but is never shown.
const Binding kClinical =
    Binding::rich(QStringLiteral("rtfClinical"), QString(), QStringLiteral("ClinicalData"), Codec::PlainText, {.page = kDetails});

RecordDeclaration eegRecord()
{
    RecordDeclaration exam = procedureRecord(
        QStringLiteral("Cardio..tbHrtEEG"), QStringLiteral("Cardio..sp_HrtEEG"),
        NeuroForm::trimmedValues({"FileNum", "TapeNum", "ResultDate", "ClinicalData", "MEDICATIONS", "LastAttack", "Technical",
                                  "Interpretations", "ReqDoc", "Height", "Weight", "BP", "RecordingStart", "RecordingEnd",
                                  "RecordingLength", "Type", "HandDominance", "PatientState", "PresentMeds"}),
        false);
    exam.key = QStringLiteral("requestnum");
    exam.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult_EEG");
    return exam;
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmEEG::declaration()
{
    static const ResultFormProfile profile = [] {
        Binding bp = header::box("txtBP", "BP", "BP");
        bp.readOnly = true;
        const QList<Binding> boxes{header::box("txtHeight", "Height", "Height", Codec::Backticks),
                                   header::box("txtWeight", "Weight", "Weight"),
                                   bp,
                                   header::box("txtFileNum", "File #", "FileNum"),
                                   header::box("txtTapeNum", "Tape #", "TapeNum"),
                                   header::box("txtLastAttack", "Last Attack", "LastAttack", Codec::Backticks)};
        ResultFormProfile p = NeuroForm::frame(QStringLiteral("EEG"), eegRecord(), QStringLiteral("ExamEEG.rpt"), QStringLiteral("ReqDoc"),
                                               boxes + kTestBoxes + kReports + QList<Binding>{kClinical});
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
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmEEG::frmEEG(QWidget* parent) : NeuroForm(declaration(), NameFormat::DrFirstMiddleLast, parent)
{
    control<QTextEdit>(kClinical)->hide();
    for (const Binding& box : kTestBoxes)
        cardio::ui::showLines(control<QTextEdit>(box), 1);
    for (const Binding& box : kReports)
        cardio::ui::showLines(control<QTextEdit>(box), kReportLines);
}

} // namespace cardio::results
