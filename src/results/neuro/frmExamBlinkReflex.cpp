/*
 * Declares the blink reflex and facial NCV form from one list of tables. kTables feeds both sides
 * of the form: tableBindings() turns it into labels and boxes, and blinkReflexRecord() into the
 * names of the saved values, so the two keep the same column names. declaration() joins them into
 * the profile that the constructor passes to NeuroForm. When an exam row has been read,
 * examLoaded() leaves a shown record to the base class and treats a new result on its own.
 */
#include "results/neuro/frmExamBlinkReflex.h"

#include <QDateTimeEdit>
#include <QLineEdit>

#include <array>

using namespace cardio::results;
using cardio::results::neuro::NeuroForm;

namespace {

const QString kMeasures = QStringLiteral("Blink Reflex / Facial NCV");
const QString kFindings = QStringLiteral("Findings / Conclusion");

// A table of the first tab, in a frame of its own: its column headings, the values of each
// row and its rows (caption, box array, column name); a box's column is its row's column name
// followed by its value's.
struct Table {
    QString frame;
    QStringList headings;
    // One entry fewer than headings: heading 0 stands over the row captions, so value i belongs
    // under heading i + 1.
    QStringList values;
    QList<std::array<const char*, 3>> rows;
};
// Row "Occuli" and value "_RightLatency" give the column Occuli_RightLatency, held by box
// txtOrbicularis(2). These spellings are column names and need not follow the captions; changing
// one changes the column the form uses.
const QList<Table> kTables{
    {"BLINK REFLEX",
     {"SIDE", "Ipsilateral R1", "Ipsilateral R2", "Contralateral R2"},
     {"_IpsalateralR1", "_IpsalateralR2", "_Contralateral"},
     {{"Left", "txtLeftIP", "Left"}, {"Right", "txtRightIP", "Right"}}},
    {"FACIAL NCV",
     {"MUSCLE", "LEFT Latency (ms)", "LEFT Amplitude (mV)", "RIGHT Latency (ms)", "RIGHT Amplitude (mV)"},
     {"_LeftLatency", "_LeftAmplitude", "_RightLatency", "_RightAmplitude"},
     {{"Orbicularis Oculi", "txtOrbicularis", "Occuli"}, {"Nasalis", "txtNasalis", "Nasalis"},
      {"Frontalis", "txtFrontalis", "Frontalis"}, {"Orbicularis Oris", "txtOris", "Oris"}}},
};

// A table's headings over its columns, each row's caption before its boxes.
QList<Binding> tableBindings(const Table& t)
{
    QList<Binding> bindings;
    int row = 0;
    // Holds row by reference, so each ++row below moves the later placements down; the headings
    // are placed while it is still 0.
    const auto at = [&t, &row](int column) { return Placement{.page = kMeasures, .frame = t.frame, .row = row, .column = column}; };
    for (int c = 0; c < t.headings.size(); ++c)
        bindings << Binding::label(t.headings[c], at(c));
    for (const auto& [caption, control, column] : t.rows) {
        ++row;
        bindings << Binding::label(QString::fromLatin1(caption), at(0));
        for (int i = 0; i < t.values.size(); ++i)
            bindings << Binding::box(QStringLiteral("%1(%2)").arg(QString::fromLatin1(control)).arg(i), QString(),
                                     QString::fromLatin1(column) + t.values[i], Codec::AsTyped, at(i + 1));
    }
    return bindings;
}

// Names 29 values: 5 of the header, 2 x 3 and 4 x 4 from the tables, then the 2 texts. Reordering
// kTables reorders the list passed to procedureRecord().
RecordDeclaration blinkReflexRecord()
{
    QStringList values{"FileNum", "TapeNum", "ResultDate", "ClinicalImpression", "RequestDocID"};
    for (const Table& table : kTables)
        for (const auto& [caption, control, column] : table.rows)
            for (const QString& value : table.values)
                values << QString::fromLatin1(column) + value;
    values << QStringLiteral("Findings") << QStringLiteral("Conclusion");
    return procedureRecord(QStringLiteral("Cardio..tbHrt_ExamBlinkReflex"), QStringLiteral("Cardio..sp_ExamHRTBlinkReflex"),
                              NeuroForm::trimmedValues(values), true);
}

// Kept as constants because declaration() creates the boxes from them and examLoaded() finds the
// same boxes by them.
const Binding kFileNum = header::box("txtFileNum", "File #", "FileNum");
const Binding kTapeNum = header::box("txtTapeNum", "Tape #", "TapeNum");

} // namespace

namespace cardio::results {

const ResultFormProfile& frmExamBlinkReflex::declaration()
{
    // Built on the first call and shared by every later one, so the returned reference stays
    // valid.
    static const ResultFormProfile profile = [] {
        QList<Binding> boxes{kFileNum, kTapeNum,
                             header::box("txtClinical", "Clinical Impression", "ClinicalImpression")};
        for (const Table& table : kTables)
            boxes << tableBindings(table);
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
}

// A new result keeps the stored exam values only: the file and tape numbers are cleared, the
// requesting physician is not named and the result date stays today's.
void frmExamBlinkReflex::examLoaded(const ResultRecord& record)
{
    if (ShowRecord()) {
        NeuroForm::examLoaded(record);
        return;
    }
    // This path does not run the base class's examLoaded(), so what a new result needs after the
    // read has to be done here.
    for (const Binding& box : {kFileNum, kTapeNum})
        control<QLineEdit>(box)->clear();
    txtResultDate->setDateTime(loadedResultDate());
}

} // namespace cardio::results
