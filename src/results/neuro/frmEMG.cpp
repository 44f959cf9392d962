#include "results/neuro/frmEMG.h"

using namespace cardio::results;
using cardio::results::neuro::NeuroForm;

namespace {

const QString kConduction = QStringLiteral("Nerve Conduction");
const QString kFindings = QStringLiteral("Findings");
const QString kElectromyography = QStringLiteral("Electromyography");
const QString kInterpretation = QStringLiteral("Interpretation");
const QString kValue = QStringLiteral("Value");
constexpr int kSensoryRows = 5;
constexpr int kMotorRows = 12;
constexpr int kValueColumns = 6;

// The electromyography boxes, left to right.
Binding electroBox(const char* control, const char* caption, int column)
{
    return Binding::rich(QString::fromLatin1(control), QString::fromLatin1(caption), QStringLiteral("Electro%1").arg(column + 1),
                         Codec::PlainText, {.page = kElectromyography, .row = 0, .column = column});
}
const QList<Binding> kElectroBoxes{electroBox("rtfMuscle", "MUSCLE", 0), electroBox("rtfInsertion", "Insertional Activity", 1),
                                   electroBox("rtfFIBS", "FIBS", 2),     electroBox("rtfFSC", "FSC", 3),
                                   electroBox("rtfPSW", "PSW", 4),       electroBox("rtfMotor", "MOTOR UNIT POTENTIALS", 5)};

const QStringList kSensoryCaptions{"MEDIAN        (wrist-index)", "ULNAR         (wrist-digit5)", "RADIAL        (wrist-thumb)",
                                   "SURAL               (ulnar)", "4th DIGIT          (median)"};
const QStringList kMotorCaptions{"MEDIAN             (wrist)",          "                            (elbow)",
                                 "                             F wave", "ULNAR              (wrist)",
                                 "                            (elbow)", "                             F wave",
                                 "PERONEAL       (ankle)",              "                             (knee)",
                                 "TIBIAL                 (ankle)",      "                             (knee)",
                                 "                              F wave", "H REFLEX         (soleus)"};

// The 102 grid values as typed, the texts trimmed, the file and tape numbers as typed.
RecordDeclaration emgRecord()
{
    QList<RecordArgument> values = cells(kValue, 1, 102);
    for (const Binding& box : kElectroBoxes)
        values << NeuroForm::trimmed(box.column);
    values << NeuroForm::trimmedValues({"Findings", "Conclusion", "Interpretation", "ResultDate"})
           << RecordArgument::value(QStringLiteral("FileNum")) << RecordArgument::value(QStringLiteral("TapeNum"))
           << NeuroForm::trimmedValues({"ClinicalImpression", "RequestDocID"});
    RecordDeclaration exam =
        procedureRecord(QStringLiteral("Cardio..tbHrt_ExamEMG"), QStringLiteral("Cardio..sp_HrtEMG"), values, true);
    exam.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
    return exam;
}

// A conduction grid: its corner and column captions above its value cells, its row captions
// beside them.
FlexShape conductionShape(const QString& corner, const QStringList& headings, const QStringList& rows)
{
    return {.columnCaptions = QStringList{corner} + headings,
            .rowCaptions = rows,
            .columnWidths = {2200, 1450, 1450, 1450, 1450, 1450, 1450},
            .lockedColumns = {0}};
}

// The side headings of both grids: "NERVE" over the nerves, "LEFT" over the left side's three
// values and "RIGHT" over the right side's.
const QList<TextGrid::SpanCaption> kSides{{"NERVE", {}, 0, 1}, {"LEFT", {}, 1, 3}, {"RIGHT", {}, 4, 3}};

// The sensory grid, under the side headings.
FlexShape sensoryShape()
{
    FlexShape shape = conductionShape(QStringLiteral("             SENSORY"),
                                      {"LATENCY (ms)", "AMP (uV)", "NCV (m/s)", "LATENCY (ms)", "AMP (uV)", "NCV (m/s)"}, kSensoryCaptions);
    shape.spanCaptions = kSides;
    return shape;
}

// The motor grid, under the same side headings, so that its columns read apart whatever of the
// sensory grid is in view.
FlexShape motorShape()
{
    FlexShape shape = conductionShape(QStringLiteral("            MOTOR"), {"", "mV", "", "", "mV", ""}, kMotorCaptions);
    shape.spanCaptions = kSides;
    return shape;
}

// The stored value number of a value cell (rows and columns from 0): sensory rows 1 to 4 are
// values 1 to 24 and row 5 values 91 to 96; motor rows 1 to 11 are values 25 to 90 and row 12
// values 97 to 102.
int sensoryValue(int r, int c)
{
    return r < kSensoryRows - 1 ? kValueColumns * r + c + 1 : 91 + c;
}
int motorValue(int r, int c)
{
    return r < kMotorRows - 1 ? 25 + kValueColumns * r + c : 97 + c;
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmEMG::declaration()
{
    static const ResultFormProfile profile = [] {
        const QList<Binding> boxes{
            header::box("txtFileNum", "File #", "FileNum"),
            header::box("txtTapeNum", "Tape #", "TapeNum"),
            header::box("txtClinical", "Clinical Impression", "ClinicalImpression"),
            Binding::grid(QStringLiteral("grdLeg(0)"), kValue, kSensoryRows, kValueColumns, sensoryValue, {.page = kConduction, .row = 0},
                          sensoryShape()),
            Binding::grid(QStringLiteral("grdLeg(1)"), kValue, kMotorRows, kValueColumns,
                          motorValue, {.page = kConduction, .row = 1}, motorShape()),
            Binding::rich(QStringLiteral("rtfFindings"), QStringLiteral("FINDINGS"), QStringLiteral("Findings"), Codec::PlainText,
                          {.page = kFindings})};
        const QList<Binding> interpretation{
            Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("INTERPRETATION"), QStringLiteral("Interpretation"),
                          Codec::TypedPlainTrimmed, {.page = kInterpretation}),
            Binding::rich(QStringLiteral("rtfConclusion"), QStringLiteral("CONCLUSION"), QStringLiteral("Conclusion"), Codec::PlainText,
                          {.page = kInterpretation})};
        ResultFormProfile p = NeuroForm::directFrame(QStringLiteral("EMG-NCV  Examination"), emgRecord(), QStringLiteral("ExamEMG-NCV.rpt"),
                                                     QStringLiteral("RequestDocID"), boxes + kElectroBoxes + interpretation);
        p.reportCaption = QStringLiteral("EMG-NCV Examination");
        return p;
    }();
    return profile;
}

frmEMG::frmEMG(QWidget* parent) : NeuroForm(declaration(), NameFormat::DrLastCommaFirst, parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
}

} // namespace cardio::results
