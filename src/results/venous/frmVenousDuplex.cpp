/*
 * Declares the venous duplex row and its input controls once, for both this form and the venous
 * page of the peripheral result, and builds the stand-alone form on them. The form's profile joins
 * the shared row and bindings with its own header boxes, commands and report. The base class gets
 * that profile first, and the constructor then adds what the bindings do not cover. After a record
 * is read, the hooks at the end fill in the physician's name and the patient's telephone, which
 * are looked up and not taken from the row.
 */
#include "results/venous/frmVenousDuplex.h"
#include "platform/suite/clsPatient.h"
#include "shared/Globals.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace cardio::results {

namespace venous {

namespace {

// Fifteen segments by seven findings give 105 cells a leg. The row and column captions of the grid
// must keep to these counts, as must the numbered cell columns.
constexpr int kSegments = 15, kFindings = 7;

} // namespace

// The exam row: the mode, the request number, each leg's cells row by row, then the texts.
RecordDeclaration venousDuplexRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamVenousDuplex");
    d.procedure = QStringLiteral("Cardio..sp_HrtVenousDuplex");
    // The columns describe the row as it is read, the arguments what the procedure is given. A new
    // field has to go into both lists, or it is saved but not shown again, or the reverse.
    d.columns = QList<RecordColumn>{{QStringLiteral("RequestNum")}} + cellColumns(QStringLiteral("RightCell"), 1, kSegments * kFindings)
                + cellColumns(QStringLiteral("LeftCell"), 1, kSegments * kFindings);
    // Mode and key make 2, the two legs 210 and the result date 1; the loop below adds 7, which
    // gives 220.
    d.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()}
                  + cells(QStringLiteral("RightCell"), 1, kSegments * kFindings) + cells(QStringLiteral("LeftCell"), 1, kSegments * kFindings)
                  + QList<RecordArgument>{RecordArgument::resultDate()};
    d.columns << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
    for (const char* column : {"Remarks", "FileNum", "TapeNum", "ReasonForExam", "Interpretation", "RequestDocID", "MedHistory"}) {
        d.columns << RecordColumn{QString::fromLatin1(column)};
        // Four of the texts are passed trimmed; FileNum, TapeNum and MedHistory go as they are
        // held.
        const bool trimmed = QStringList{"Remarks", "ReasonForExam", "Interpretation", "RequestDocID"}.contains(QLatin1String(column));
        d.arguments << RecordArgument::value(QString::fromLatin1(column), trimmed ? ArgumentFormat::Trimmed : ArgumentFormat::AsHeld);
    }
    return d;
}

// Each leg's grid: the findings over the columns, the segments down column 0.
QList<Binding> venousLegBindings(Codec texts)
{
    // The first column caption is blank because column 0 carries the segment names; the seven
    // after it are the findings.
    const FlexShape shape{
        .columnCaptions = {"", "B-Mode     Image", "Color Flow", "Spontaneous", "Phasic", "Augmented", "Competent", "Nonpulsatile"},
        .rowCaptions = {"DEIV", "CFV", "SFJ", "GFV", "DFV", "SFV P", "SFV M", "SFV D", "POP", "POP D", "SPJ", "SSV", "PTV D", "DPA", "PTA"},
        .columnWidths = {800, 2200, 1300, 1300, 1300, 1300, 1300}};
    // Turns a zero-based segment and finding into the cell number, row by row. SFJ is r = 2 and
    // Phasic c = 3, so the cell is 7 * 2 + 3 + 1 = 18; the last one is 7 * 14 + 6 + 1 = 105.
    // Changing the formula would show saved findings in other cells.
    const auto leg = [&shape](const char* control, const char* prefix, const QString& page) {
        return Binding::grid(QString::fromLatin1(control), QString::fromLatin1(prefix), kSegments, kFindings,
                             [](int r, int c) { return kFindings * r + c + 1; }, {page, {}, 0, 0}, shape);
    };
    // The codec applies to the two texts only; the grids do not take it. This is where the two
    // users of these bindings differ.
    return {leg("grdLeg(0)", "RightCell", kRightLeg), leg("grdLeg(1)", "LeftCell", kLeftLeg),
            Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("INTERPRETATION"), QStringLiteral("Interpretation"), texts,
                          {kLegRemarks}),
            Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("REMARKS"), QStringLiteral("Remarks"), texts, {kLegRemarks})};
}

// Kept as one object because the profile places the box with it and examLoaded() later finds the
// same box through it.
const Binding& requestingPhysician()
{
    static const Binding code = Binding::box(QStringLiteral("txtRequestingID"), QStringLiteral("Requesting Physician"),
                                             QStringLiteral("RequestDocID"), Codec::AsTyped, {header::Page});
    return code;
}

// Captions and stored codes are paired by position: DM, the second caption, is stored as "2".
// Reordering one list alone would change what saved rows mean.
Binding medicalHistory(const QString& page)
{
    return Binding::options(QStringLiteral("optMed"), QStringLiteral("  Medical History:"), QStringLiteral("MedHistory"), {"HPN", "DM", "STROKE"},
                            {"1", "2", "3"}, {page});
}

} // namespace venous

using namespace venous;

// Starts from the common exam profile and overrides what differs here. It is built once, on the
// first call, and shared by every form of this class.
const ResultFormProfile& frmVenousDuplex::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile f = examGeneration();
        f.caption = QStringLiteral("Venous Duplex  (Lower Extremity)");
        f.exam = venousDuplexRecord();
        f.hiddenHeaderRows = {header::ExamName};
        f.headerCaptions = {{header::Doctor, QStringLiteral("Attending Physician")}, {header::Reader, QStringLiteral("Reader")}};
        const Placement entry{header::Page};
        f.bindings = {
            Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, entry),
            Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"), Codec::AsTyped, entry),
            Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason for Exam"), QStringLiteral("ReasonForExam"), Codec::AsTyped, entry),
            requestingPhysician(),
            medicalHistory(kLegRemarks),
            Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date, {kLegRemarks})};
        f.bindings << venousLegBindings(Codec::TypedPlainTrimmed);
        f.commands.save = {Step::Save};
        f.commandRow = {.printCaption = QStringLiteral("&Print / Save"), .cancelCaption = QStringLiteral("&Cancel")};
        f.reportFile = QStringLiteral("ExamVenousDuplex.rpt");
        // Height, weight and blood pressure are not among the procedure's arguments, so they are
        // declared as companions on the same table. The names must match those the constructor
        // keeps, and f.exam must be set before its table name is used.
        f.companions << keptBeside(f.exam.table, {QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("BP")});
        f.reportCaption = QStringLiteral("Venous-Duplex Study (Lower Extremity)");
        return f;
    }();
    return p;
}

// The lookup is tied to the code box by its name, so "txtRequestingID" must stay the same here and
// in requestingPhysician().
frmVenousDuplex::frmVenousDuplex(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    txtRequesting = addDoctorLookup(QStringLiteral("txtRequestingID"), QStringLiteral("cmdRequesting"), QStringLiteral("txtRequesting"),
                                    NameFormat::DrLastCommaFirst);
    // Typed and kept beside the procedure's values; the patient's telephone only shown.
    for (const char* column : {"Height", "Weight", "BP"})
        keep(addBox(kLegRemarks, QStringLiteral("txt") + QLatin1String(column), QLatin1String(column)), QLatin1String(column));
    // Not passed to keep(), so the telephone number is not saved with the result.
    txtPhoneNum = addBox(kLegRemarks, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
}

// The requesting physician's name from the stored code, "DR. Last, First".
void frmVenousDuplex::examLoaded(const ResultRecord&)
{
    // Cleared first, so a record without a physician code does not go on showing the name from the
    // record before.
    txtRequesting->clear();
    auto* code = control<QLineEdit>(requestingPhysician());
    if (!code->text().isEmpty())
        pickDoctor(code, txtRequesting, NameFormat::DrLastCommaBlankFirstOnly, code->text());
}

void frmVenousDuplex::loaded()
{
    // The pointer is tested before the lookup, so without a patient object no lookup is tried.
    if (gblPatientMaster && gblPatientMaster->LoadPatient(txtHospNum->text()))
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
}

} // namespace cardio::results
