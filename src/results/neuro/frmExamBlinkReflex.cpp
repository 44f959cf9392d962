#include "results/neuro/frmExamBlinkReflex.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace cardio::results;
using cardio::results::neuro::NeuroForm;

namespace {

const QString kMeasures = QStringLiteral("Blink Reflex / Facial NCV");
const QString kFindings = QStringLiteral("Findings / Conclusion");

// A row of boxes in a table of the first tab: its caption, its box array and the columns of
// its boxes (the row's column name followed by each value's).
struct BoxRow {
    const char* table;
    const char* caption;
    const char* control;
    const char* column;
    QStringList values;
};
const QStringList kBlinkValues{"_IpsalateralR1", "_IpsalateralR2", "_Contralateral"};
const QStringList kMuscleValues{"_LeftLatency", "_LeftAmplitude", "_RightLatency", "_RightAmplitude"};
const QList<BoxRow> kRows{{"BLINK REFLEX", "Left", "txtLeftIP", "Left", kBlinkValues},
                          {"BLINK REFLEX", "Right", "txtRightIP", "Right", kBlinkValues},
                          {"FACIAL NCV", "Orbicularis Oculi", "txtOrbicularis", "Occuli", kMuscleValues},
                          {"FACIAL NCV", "Nasalis", "txtNasalis", "Nasalis", kMuscleValues},
                          {"FACIAL NCV", "Frontalis", "txtFrontalis", "Frontalis", kMuscleValues},
                          {"FACIAL NCV", "Orbicularis Oris", "txtOris", "Oris", kMuscleValues}};
// Each table's column headings, above its boxes.
const QList<QPair<QString, QStringList>> kHeadings{
    {"BLINK REFLEX", {"SIDE", "Ipsilateral R1", "Ipsilateral R2", "Contralateral R2"}},
    {"FACIAL NCV", {"MUSCLE", "LEFT Latency (ms)", "LEFT Amplitude (mV)", "RIGHT Latency (ms)", "RIGHT Amplitude (mV)"}}};

RecordDeclaration blinkReflexRecord()
{
    QStringList values{"FileNum", "TapeNum", "ResultDate", "ClinicalImpression", "RequestDocID"};
    for (const BoxRow& row : kRows)
        for (const QString& value : row.values)
            values << QString::fromLatin1(row.column) + value;
    values << QStringLiteral("Findings") << QStringLiteral("Conclusion");
    return NeuroForm::examRow(QStringLiteral("Cardio..tbHrt_ExamBlinkReflex"), QStringLiteral("Cardio..sp_ExamHRTBlinkReflex"),
                              NeuroForm::trimmedValues(values), true);
}

const Binding kFileNum = NeuroForm::headerBox("txtFileNum", "File #", "FileNum");
const Binding kTapeNum = NeuroForm::headerBox("txtTapeNum", "Tape #", "TapeNum");

} // namespace

namespace cardio::results {

const ResultFormProfile& frmExamBlinkReflex::declaration()
{
    static const ResultFormProfile profile = [] {
        QList<Binding> boxes{kFileNum, kTapeNum,
                             NeuroForm::headerBox("txtClinical", "Clinical Impression", "ClinicalImpression")};
        // Each table's rows below its heading row; the row's caption stands beside its first box.
        QHash<QString, int> tableRow;
        for (const BoxRow& row : kRows) {
            const QString table = QString::fromLatin1(row.table);
            const int at = ++tableRow[table];
            for (int i = 0; i < row.values.size(); ++i)
                boxes << Binding::box(QStringLiteral("%1(%2)").arg(QString::fromLatin1(row.control)).arg(i),
                                      i == 0 ? QString::fromLatin1(row.caption) : QString(), QString::fromLatin1(row.column) + row.values[i],
                                      Codec::AsTyped, {.page = kMeasures, .frame = table, .row = at, .column = i});
        }
        boxes << Binding::memo(QStringLiteral("txtFindings"), QStringLiteral("FINDINGS:"), QStringLiteral("Findings"), Codec::AsTyped,
                               {.page = kFindings})
              << Binding::memo(QStringLiteral("txtConclusion"), QStringLiteral("CONCLUSION:"), QStringLiteral("Conclusion"), Codec::AsTyped,
                               {.page = kFindings});
        ResultFormProfile p = NeuroForm::directFrame(QStringLiteral("Blinx Reflex / Facial NCV Examination"), blinkReflexRecord(),
                                                     QStringLiteral("ExamBlinkReflex.rpt"), QStringLiteral("RequestDocID"), boxes);
        p.reportCaption = QStringLiteral("Blink Reflex / Facial NCV Examination");
        p.examAlwaysRead = true;
        return p;
    }();
    return profile;
}

frmExamBlinkReflex::frmExamBlinkReflex(QWidget* parent) : NeuroForm(declaration(), NameFormat::DrLastCommaBlankFirst, parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    for (const auto& [table, headings] : kHeadings) {
        QGridLayout* grid = page(kMeasures, table);
        for (int c = 0; c < headings.size(); ++c)
            grid->addWidget(new QLabel(headings[c]), 0, c == 0 ? 0 : 2 * c - 1);
    }
}

// A new result keeps the stored exam values only: the file and tape numbers are cleared, the
// requesting physician is not named and the result date stays today's.
void frmExamBlinkReflex::examLoaded(const ResultRecord& record)
{
    if (ShowRecord()) {
        NeuroForm::examLoaded(record);
        return;
    }
    for (const Binding& box : {kFileNum, kTapeNum})
        control<QLineEdit>(box)->clear();
    txtResultDate->setDateTime(loadedResultDate());
}

} // namespace cardio::results
