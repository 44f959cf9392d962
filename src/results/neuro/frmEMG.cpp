#include "results/neuro/frmEMG.h"
#include "controls/ctlGridEntry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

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

// The electromyography boxes, left to right: control, caption and column.
struct TextBox {
    const char* control;
    const char* caption;
    const char* column;
};
const TextBox kElectroBoxes[] = {
    {"rtfMuscle", "MUSCLE", "Electro1"}, {"rtfInsertion", "Insertional Activity", "Electro2"},
    {"rtfFIBS", "FIBS", "Electro3"},     {"rtfFSC", "FSC", "Electro4"},
    {"rtfPSW", "PSW", "Electro5"},       {"rtfMotor", "MOTOR UNIT POTENTIALS", "Electro6"},
};

const QStringList kSensoryCaptions{"MEDIAN        (wrist-index)", "ULNAR         (wrist-digit5)", "RADIAL        (wrist-thumb)",
                                   "SURAL               (ulnar)", "4th DIGIT          (median)"};
const QStringList kMotorCaptions{"MEDIAN             (wrist)",          "                            (elbow)",
                                 "                             F wave", "ULNAR              (wrist)",
                                 "                            (elbow)", "                             F wave",
                                 "PERONEAL       (ankle)",              "                             (knee)",
                                 "TIBIAL                 (ankle)",      "                             (knee)",
                                 "                              F wave", "H REFLEX         (soleus)"};

RecordDeclaration emgRecord()
{
    RecordDeclaration exam;
    exam.table = QStringLiteral("Cardio..tbHrt_ExamEMG");
    exam.procedure = QStringLiteral("Cardio..sp_HrtEMG");
    exam.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
    exam.columns = cellColumns(kValue, 1, 102);
    exam.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} + cells(kValue, 1, 102);
    QStringList texts;
    for (const TextBox& box : kElectroBoxes)
        texts << QString::fromLatin1(box.column);
    texts << QStringLiteral("Findings") << QStringLiteral("Conclusion") << QStringLiteral("Interpretation");
    for (const QString& text : texts) {
        exam.columns << RecordColumn{text};
        exam.arguments << NeuroForm::trimmed(text);
    }
    exam.columns << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment} << RecordColumn{QStringLiteral("FileNum")}
                 << RecordColumn{QStringLiteral("TapeNum")} << RecordColumn{QStringLiteral("ClinicalImpression")}
                 << RecordColumn{QStringLiteral("RequestDocID")};
    exam.arguments << RecordArgument::resultDate() << RecordArgument::value(QStringLiteral("FileNum"))
                   << RecordArgument::value(QStringLiteral("TapeNum")) << NeuroForm::trimmed(QStringLiteral("ClinicalImpression"))
                   << NeuroForm::trimmed(QStringLiteral("RequestDocID"));
    return exam;
}

Binding headerBox(const char* control, const char* caption, const char* column)
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                        {header::Page});
}

// The captions, widths and headings of a conduction grid; its value cells stay as typed.
void setUpGrid(ctlGridEntry* grid, const QString& corner, const QStringList& headings, const QStringList& rows)
{
    grid->setColWidth(0, 2200);
    for (int c = 1; c <= kValueColumns; ++c) {
        grid->setColWidth(c, 1450);
        grid->setTextMatrix(0, c, headings[c - 1]);
    }
    grid->setTextMatrix(0, 0, corner);
    for (int r = 0; r < rows.size(); ++r)
        grid->setTextMatrix(r + 1, 0, rows[r]);
    grid->LockCol(0);
    grid->LockRow(0);
}

} // namespace

// Sensory rows 1 to 4 are values 1 to 24 and row 5 values 91 to 96.
int frmEMG::sensoryValue(int row, int column)
{
    return row < kSensoryRows ? kValueColumns * (row - 1) + column : 90 + column;
}

// Motor rows 1 to 11 are values 25 to 90 and row 12 values 97 to 102.
int frmEMG::motorValue(int row, int column)
{
    return row < kMotorRows ? 24 + kValueColumns * (row - 1) + column : 96 + column;
}

const ResultFormProfile& frmEMG::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = NeuroForm::directFrame(QStringLiteral("EMG-NCV  Examination"), emgRecord(), QStringLiteral("ExamEMG-NCV.rpt"));
        p.reportCaption = QStringLiteral("EMG-NCV Examination");
        p.bindings = {headerBox("txtRequestingID", "Requesting Physician", "RequestDocID"), headerBox("txtFileNum", "File #", "FileNum"),
                      headerBox("txtTapeNum", "Tape #", "TapeNum"), headerBox("txtClinical", "Clinical Impression", "ClinicalImpression"),
                      Binding::grid(QStringLiteral("grdLeg(0)"), kValue, kSensoryRows, kValueColumns,
                                    [](int r, int c) { return sensoryValue(r + 1, c + 1); }, {kConduction, QString(), 1}),
                      Binding::grid(QStringLiteral("grdLeg(1)"), kValue, kMotorRows, kValueColumns,
                                    [](int r, int c) { return motorValue(r + 1, c + 1); }, {kConduction, QString(), 2}),
                      Binding::rich(QStringLiteral("rtfFindings"), QStringLiteral("FINDINGS"), QStringLiteral("Findings"), Codec::PlainText,
                                    {kFindings})};
        int column = 0;
        for (const TextBox& box : kElectroBoxes)
            p.bindings << Binding::rich(QString::fromLatin1(box.control), QString::fromLatin1(box.caption),
                                        QString::fromLatin1(box.column), Codec::PlainText, {kElectromyography, QString(), 0, column++});
        p.bindings << Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("INTERPRETATION"), QStringLiteral("Interpretation"),
                                    Codec::TypedPlainTrimmed, {kInterpretation})
                   << Binding::rich(QStringLiteral("rtfConclusion"), QStringLiteral("CONCLUSION"), QStringLiteral("Conclusion"),
                                    Codec::PlainText, {kInterpretation});
        return p;
    }();
    return profile;
}

frmEMG::frmEMG(QWidget* parent) : NeuroForm(declaration(), NameFormat::DrLastCommaFirst, parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    auto* headings = new QWidget;
    auto* line = new QHBoxLayout(headings);
    for (const char* caption : {"NERVE", "LEFT", "RIGHT"})
        line->addWidget(new QLabel(QString::fromLatin1(caption)));
    frameGrid(tabResult, kConduction)->addWidget(headings, 0, 0, 1, 2);
    setUpGrid(findChild<ctlGridEntry*>(QStringLiteral("grdLeg(0)")), QStringLiteral("             SENSORY"),
              {"LATENCY (ms)", "AMP (uV)", "NCV (m/s)", "LATENCY (ms)", "AMP (uV)", "NCV (m/s)"}, kSensoryCaptions);
    setUpGrid(findChild<ctlGridEntry*>(QStringLiteral("grdLeg(1)")), QStringLiteral("            MOTOR"), {"", "mV", "", "", "mV", ""},
              kMotorCaptions);
}
