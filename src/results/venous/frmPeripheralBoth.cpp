/*
 * Declares and runs the lower-limb arterial duplex form, which also leads to the venous study of
 * the same request. The declaration describes the exam row, the two leg grids and the texts, and
 * the base form works from it. For the venous side, fill copies the current entries and header
 * values into a temporary frmPeripheralVenous, which is either opened for editing or saved and
 * printed together with this form. Two pieces of state travel into that page and must be taken
 * back afterwards: the rows as read and the venous Once value.
 */
#include "results/venous/frmPeripheralBoth.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/database/RecordSet.h"
#include "platform/ui/Prompts.h"
#include "results/venous/frmPeripheralVenous.h"
#include "results/venous/frmVenousDuplex.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace cardio::results {
using namespace venous;

namespace {

// The row's cell columns, the procedure's arguments and the grids all use these sizes: 11 * 5 = 55
// cells a leg, numbered from 1.
constexpr int kSegments = 11, kFindings = 5;

// The arterial row: the mode, the request number, the reason, each leg's cells column by
// column, the texts, the saving user, the reader and the result date.
RecordDeclaration arterialDuplexRow()
{
    // Columns and arguments are separate lists. The mode and the saving user are arguments without
    // a column, so the two lists don't line up index by index.
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamArterialDuplex");
    d.procedure = QStringLiteral("Cardio..sp_HrtArterialDuplex");
    d.columns = QList<RecordColumn>{{QStringLiteral("RequestNum")}, {QStringLiteral("ReasonForExam")}}
                + cellColumns(QStringLiteral("RightCell"), 1, kSegments * kFindings) + cellColumns(QStringLiteral("LeftCell"), 1, kSegments * kFindings);
    d.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key(), RecordArgument::value(QStringLiteral("ReasonForExam"))}
                  + cells(QStringLiteral("RightCell"), 1, kSegments * kFindings) + cells(QStringLiteral("LeftCell"), 1, kSegments * kFindings);
    // Appends the same name to both lists, so that a field read from the row is also passed to the
    // procedure. The order of the calls below sets the order of the arguments.
    const auto add = [&d](const char* column, ArgumentFormat format = ArgumentFormat::AsHeld) {
        d.columns << RecordColumn{QString::fromLatin1(column)};
        d.arguments << RecordArgument::value(QString::fromLatin1(column), format);
    };
    add("Remarks", ArgumentFormat::Trimmed);
    add("FileNum");
    add("TapeNum");
    // Has to stand between TapeNum and ReaderID in the argument list, which is why the run of add
    // calls is broken here.
    d.arguments << RecordArgument::currentUser(UserValue::EmployeeCode);
    add("ReaderID");
    // Added by hand instead of through add, because the column is read as a moment and the
    // argument comes from the form's result date.
    d.columns << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
    d.arguments << RecordArgument::resultDate();
    add("Interpretation", ArgumentFormat::Trimmed);
    add("RequestDocID", ArgumentFormat::Trimmed);
    add("MedHistory");
    return d;
}

// A leg's grid: the findings over the columns, the segments down column 0.
Binding legGrid(const char* control, const char* prefix, const QString& page)
{
    // Six column captions and widths cover the segment names plus the five findings, and the
    // eleven row captions match kSegments. A changed count must be changed in all of these.
    const FlexShape shape{.columnCaptions = {"", "B-Mode     Image", "Color Flow", "PSV", "EDV", "Waveform"},
                          .rowCaptions = {"DEIA", "CFA", "DFA", "SFA P", "SFA M", "SFA D", "POP", "TPT", "PTA D", "ATA", "DPA"},
                          .columnWidths = QList<int>(6, 1500)};
    // Cells are numbered down each column. With zero-based r and c, DFA (r 2) under EDV (c 3) is
    // 11 * 3 + 2 + 1 = 36, so RightCell36 on the right leg; the last cell, r 10 and c 4, is 55.
    // Renumbering would put stored values in the wrong cells.
    return Binding::grid(QString::fromLatin1(control), QString::fromLatin1(prefix), kSegments, kFindings,
                         [](int r, int c) { return kSegments * c + r + 1; }, {page, {}, 0, 0}, shape);
}

} // namespace

const ResultFormProfile& frmPeripheralBoth::declaration()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const ResultFormProfile p = [] {
        // Starts from the settings of examGeneration; the assignments below replace or add to
        // them, so they must come after it.
        ResultFormProfile f = examGeneration();
        f.caption = QStringLiteral("Peripheral Both  (Lower Extremity)");
        f.exam = arterialDuplexRow();
        f.hiddenHeaderRows = {header::ExamName};
        f.headerCaptions = {{header::Doctor, QStringLiteral("Attending Physician")}, {header::Reader, QStringLiteral("Reader")}};
        const Placement entry{header::Page};
        f.bindings = {
            Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, entry),
            Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"), Codec::AsTyped, entry),
            Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason for Exam"), QStringLiteral("ReasonForExam"), Codec::AsTyped, entry),
            requestingPhysician(),
            legGrid("grdLeg(0)", "RightCell", kRightLeg),
            legGrid("grdLeg(1)", "LeftCell", kLeftLeg),
            Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("REMARKS"), QStringLiteral("Remarks"), Codec::TypedPlainTrimmed,
                          {kLegRemarks}),
            Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("INTERPRETATION"), QStringLiteral("Interpretation"),
                          Codec::TypedPlainTrimmed, {kLegRemarks}),
            medicalHistory(kLegRemarks),
            // The header's reader code and result date, kept in the exam row as well.
            Binding::box(QStringLiteral("txtReaderId"), QString(), QStringLiteral("ReaderID"), Codec::AsTyped, {kLegRemarks}),
            Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date, {kLegRemarks})};
        // Printing saves first, so the report is made from the stored entries.
        f.commands.print = {Step::Save, Step::Print};
        f.commandRow = {.printCaption = QStringLiteral("&Print / Save"), .cancelName = QStringLiteral("Command1"),
                        .cancelCaption = QStringLiteral("&Cancel")};
        f.doctorPicked = NameFormat::LastCommaFirst;
        f.readerPicked = NameFormat::LastCommaFirst;
        f.reportFile = QStringLiteral("ExamArterialDuplex.rpt");
        f.reportCaption = QStringLiteral("Arterial Duplex (Lower Extremity)");
        return f;
    }();
    return p;
}

frmPeripheralBoth::frmPeripheralBoth(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("sstbArterialLower"));
    txtRequesting = addDoctorLookup(QStringLiteral("txtRequestingID"), QStringLiteral("cmdRequesting"), QStringLiteral("txtRequesting"),
                                    NameFormat::DrLastCommaFirst);
    cmdPrintAll = ui::newButton(QStringLiteral("cmdPrintAll"), QStringLiteral("Print / Save &All"));
    cmdMode = ui::newButton(QStringLiteral("cmdMode"), QStringLiteral("&Venous Duplex >>"));
    // cmdMode goes into the row beside cmdPrint first, and is then the neighbour given for
    // cmdPrintAll.
    addToCommandRow(cmdMode, cmdPrint);
    addToCommandRow(cmdPrintAll, cmdMode);
    onSignal(cmdPrintAll, &QPushButton::clicked, [this] { cmdPrintAll_Click(); });
    onSignal(cmdMode, &QPushButton::clicked, [this] { cmdMode_Click(); });
}

// The requesting physician's name from the stored code, "DR. Last, First".
void frmPeripheralBoth::examLoaded(const ResultRecord&)
{
    // Emptied first, because an exam without a code skips the lookup and would otherwise keep
    // showing the previous exam's physician.
    txtRequesting->clear();
    auto* code = control<QLineEdit>(requestingPhysician());
    if (!code->text().isEmpty())
        pickDoctor(code, txtRequesting, NameFormat::DrLastCommaBlankFirstOnly, code->text());
}

void frmPeripheralBoth::fill(frmPeripheralVenous& page) const
{
    // The boxes' values as a save would take them.
    ResultRecord screen(profile().exam);
    // Collects the bound controls into a local record, so entries not yet saved reach the venous
    // page while this form's own record stays untouched.
    storeValues(profile().bindings, this, pageValues(), screen);
    const auto box = [&screen](const char* column) { return screen.value(QLatin1String(column)); };
    page.RequestNum = PatRequestNum();
    page.ShowRecord = ShowRecord();
    // Taken from m_exam, unlike the neighbouring exam values, which come from the screen record
    // through box.
    page.MedHistory = m_exam.value(QStringLiteral("MedHistory"));
    page.FileNum = box("FileNum");
    page.TapeNum = box("TapeNum");
    page.FormType = keptFormType();
    page.IDNum = txtIdNum->text();
    page.ExamCode = examCode();
    page.PatientType = patientType();
    page.RequestingID = box("RequestDocID");
    page.DoctorID = txtDoctorId->text();
    page.TransDate = txtTransDate->text();
    // Passed as text in the database layer's canonical form, not as the date box displays it.
    page.ResultDate = cardio::db::canonicalDateTime(txtResultDate->dateTime()).toString();
    page.ReaderID = txtReaderId->text();
    page.NurseRequestNum = nurseRequestNum();
    page.Reason = box("ReasonForExam");
    page.HospNum = txtHospNum->text();
    // Hands over this form's view of the rows as last read. The callers put the page's value back
    // afterwards, since the page may have changed it.
    page.AsRead = rowsAsRead();
}

void frmPeripheralBoth::cmdMode_Click()
{
    frmPeripheralVenous page(this);
    fill(page);
    // Moved out, not copied: m_venousOnce holds nothing dependable until it is moved back below,
    // so no return may be placed in between.
    page.Once = std::move(m_venousOnce);
    page.exec();
    // Taken back however the dialog was closed, so that this form's next save starts from the rows
    // as the page left them.
    setRowsAsRead(page.AsRead);
    m_venousOnce = std::move(page.Once);
}

void frmPeripheralBoth::cmdPrintAll_Click()
{
    // The arterial study is saved first; if that fails, the venous study is neither saved nor
    // printed.
    if (!Save_Heart())
        return;
    frmPeripheralVenous page(this);
    // Filled after the save, so the page receives the rows as read in the state the arterial save
    // left them.
    fill(page);
    page.Once = std::move(m_venousOnce);
    // Saves the venous study without opening its dialog.
    const bool saved = page.Save_Heart();
    // Both values are taken back before the result is tested; returning first on a failed save
    // would lose the moved Once value and leave the rows as read out of step.
    setRowsAsRead(page.AsRead);
    m_venousOnce = std::move(page.Once);
    if (!saved)
        return;
    // Reached once both studies are saved, and prints the arterial report before the venous one.
    // The lambda holds page by reference, so it may run only while this method is still active.
    reportAfterSave(PatRequestNum(), [&] {
        cardio::ui::Prompts::show(QStringLiteral("Printing Arterial Duplex.."), QStringLiteral("Message"));
        print();
        cardio::ui::Prompts::show(QStringLiteral("Printing Venous Duplex.."), QStringLiteral("Message"));
        page.printReport();
    });
}

} // namespace cardio::results
