#include "results/legs/DuplexScanForms.h"
#include "platform/ui/FormBehaviour.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace cardio::results::legs {

namespace {

constexpr int kFindings = 5;
const QString kDatePerformed = QStringLiteral("DatePerformed");

// The date performed, a picker at the end of the header.
const Binding kDatePerformedBox =
    Binding::date(QStringLiteral("txtDatePerformed"), QStringLiteral("Date Performed"), kDatePerformed, {.page = header::Page});

QStringList scanFindings()
{
    return {"B-mode", "Color Flow", "Peak Systolic velocity", "End Diastolic velocity", "Waveform"};
}

// The cells of the grids, then the named values, in the procedure's order after the request.
RecordDeclaration scanRecord(const QString& table, const QString& procedure, int cellsInAll)
{
    RecordDeclaration d;
    d.table = table;
    d.procedure = procedure;
    d.columns = cellColumns(QStringLiteral("Cell"), 1, cellsInAll);
    d.arguments = {RecordArgument::key()};
    d.arguments << cells(QStringLiteral("Cell"), 1, cellsInAll) << RecordArgument::resultDate();
    struct Named {
        const char* column;
        ArgumentFormat format;
    };
    static const Named named[] = {{"Serialnum", ArgumentFormat::AsHeld},  {"Height", ArgumentFormat::Backticks},
                                  {"Weight", ArgumentFormat::AsHeld},     {"BP", ArgumentFormat::AsHeld},
                                  {"Clinical", ArgumentFormat::Backticks}, {"Conclusion", ArgumentFormat::Backticks},
                                  {"DatePerformed", ArgumentFormat::Date}, {"Technician", ArgumentFormat::AsHeld}};
    d.columns << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
    for (const Named& n : named) {
        const QString column = QString::fromLatin1(n.column);
        d.columns << RecordColumn{column, column == kDatePerformed ? ColumnRead::Moment : ColumnRead::Text};
        d.arguments << RecordArgument::value(column, n.format);
    }
    return d;
}

// A scan's value cell (row, column from 0): its stored cell number.
using ScanCell = std::function<int(int row, int column)>;

// The two limbs' grids of a scan, five findings across: the right limb's (flxNormal) on
// "Screen 1", the left limb's (flxArterial) on "Screen 2", each with the side in its corner
// and its segments down column 0. The shape gives the findings' captions and the sizes.
QList<Binding> limbGrids(FlexShape shape, const QStringList& right, const QStringList& left, const ScanCell& rightCell,
                         const ScanCell& leftCell)
{
    const QStringList findings = shape.columnCaptions;
    QList<Binding> grids;
    for (const auto& [name, corner, page, segments, cell] :
         {std::tuple{"flxNormal", "Right Leg", "Screen 1", right, rightCell}, {"flxArterial", "Left Leg", "Screen 2", left, leftCell}}) {
        shape.columnCaptions = QStringList{QString::fromLatin1(corner)} + findings;
        shape.rowCaptions = segments;
        grids << Binding::flexGrid(QString::fromLatin1(name), QStringLiteral("Cell"), shape, int(segments.size()), kFindings, cell,
                                   {.page = QString::fromLatin1(page)});
    }
    return grids;
}

// What every arterial duplex scan form has: the exam row read for a new result too, the
// header's physicians, coded remarks appended to the conclusion, the reader looked up by name
// or by its typed code.
ResultFormProfile scanBasics(const QString& caption, const RecordDeclaration& exam)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.examAlwaysRead = true;
    p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Reader")}};
    p.hiddenHeaderRows = {header::ExamName};
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = QStringLiteral("rtfConclusion");
    p.readerPicked = NameFormat::LastCommaFirst;
    p.readerCodeEntered = NameFormat::LastCommaFirst;
    p.readerSearchByName = true;
    // The bottom box shows the signed-in user; the technologist is a header box of its own.
    // The forms see no key before their boxes: Enter walks the grids' entry boxes and looks the
    // reader up, and every other box keeps the focus.
    p.enter = ui::EnterRule::StaysPut;
    p.commandRow.technicianName = QStringLiteral("txtUserName");
    return p;
}

} // namespace

ResultFormProfile DuplexScanForm::frame(const QString& caption, const QString& table, const QString& procedure, const QList<Binding>& grids)
{
    int cellsInAll = 0;
    for (const Binding& grid : grids)
        cellsInAll += grid.rows * grid.columns;
    ResultFormProfile p = scanBasics(caption, scanRecord(table, procedure, cellsInAll));
    p.commandRow.printName = QStringLiteral("cmdPrintSave");
    p.commandRow.cancelName = QStringLiteral("cmdClose");
    // Arguments 13 on: three empty, no verifier (a save is never a verification), two empty,
    // the date performed.
    p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                 LogArgument::Empty, LogArgument::Empty, LogArgument::DatePerformed};
    const Placement entry{header::Page};
    for (const auto& [control, caption, column] : {std::tuple{"txtTechnician", "Technologist", "Technician"},
                                                   {"txtSerialNum", "Serial Number", "Serialnum"},
                                                   {"txtBP", "BP", "BP"},
                                                   {"txtHeight", "Height", "Height"},
                                                   {"txtWeight", "Weight", "Weight"},
                                                   {"txtClinical", "Clinical Diagnosis", "Clinical"}})
        p.bindings << Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                                   entry);
    p.bindings << kDatePerformedBox << grids
               << Binding::memo(QStringLiteral("rtfConclusion"), QString(), QStringLiteral("Conclusion"), Codec::AsTyped,
                                {QStringLiteral("Screen 3")});
    return p;
}

DuplexScanForm::DuplexScanForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    txtDatePerformed = control<QDateTimeEdit>(kDatePerformedBox);
    txtDatePerformed->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtDatePerformed->setCalendarPopup(true);
    ui::TypedTextFilter::install(txtReaderId, true, false);
}

// A new result is performed on the day it is entered, whatever a stored row says.
void DuplexScanForm::loaded()
{
    if (!ShowRecord())
        txtDatePerformed->setDateTime(txtResultDate->dateTime());
}

} // namespace cardio::results::legs

namespace cardio::results {

using namespace legs;

const ResultFormProfile& frmArterialDuplex::declaration()
{
    static const ResultFormProfile profile = [] {
        constexpr int kSegments = 15;
        const QStringList segments{"Distal External Illiac Artery", "Common Femoral Artery", "Deep Femoral Artery",
                                   "Superficial Femoral Artery-Proximal", "Mid", "Distal", "Popliteal Artery ",
                                   "Posterior Tbial Artery-Proximal", "Mid", "Distal", "Peroneal Artery", "Anterior Tibial-Proximal", "Mid",
                                   "Distal", "Dorsalis Pedis Artery"};
        // Row by row: the right leg's cells 1 to 75, the left leg's 76 to 150.
        const QList<Binding> grids =
            limbGrids({.columnCaptions = scanFindings(), .columnWidths = {2500, 1700, 1700, 1700, 1700, 1700}}, segments, segments,
                      [](int r, int c) { return kFindings * r + c + 1; },
                      [](int r, int c) { return kSegments * kFindings + kFindings * r + c + 1; });
        ResultFormProfile p = frame(QStringLiteral("Arterial Duplex Scan"), QStringLiteral("Cardio..tbHrt_ArterialLower"),
                                    QStringLiteral("Cardio..sp_HrtArterialLowerExam"), grids);
        p.reportFile = QStringLiteral("ArterialDuplexScan.rpt");
        p.reportCaption = QStringLiteral("ARTERIAL DUPLEX SCAN");
        p.reportParameters = ReportParameters::RequestAndHospital;
        return p;
    }();
    return profile;
}

const ResultFormProfile& frmArterial_DuplexUpper::declaration()
{
    static const ResultFormProfile profile = [] {
        const QStringList arm{"Subclavian Artery-Proximal", "Mid", "Distal", "Axillary Artery-Proximal", "Mid", "Distal",
                              "Brachial Artery-Proximal", "Mid", "Distal", "Radial Artery", "Ulnar Artery"};
        // Column by column: the right arm's twelve segments are cells 1 to 60, the left
        // arm's eleven 61 to 115. The corners name the sides as the lower-limb form does.
        const QList<Binding> grids = limbGrids(
            {.columnCaptions = scanFindings(), .columnWidths = {3000, 1600, 1600, 1600, 1600, 1600}, .captionRowHeight = 800},
            QStringList{"Innominate Artery"} + arm, arm, [](int r, int c) { return 12 * c + r + 1; },
            [](int r, int c) { return 60 + 11 * c + r + 1; });
        ResultFormProfile p = frame(QStringLiteral("Arterial Upper"), QStringLiteral("Cardio..tbHrt_ArterialDuplexUpper"),
                                    QStringLiteral("Cardio..sp_HrtArterialUpperExam"), grids);
        p.reportFile = QStringLiteral("ArterialDuplexScanUpper.rpt");
        p.reportCaption = QStringLiteral("Arterial Duplex Exam Upper");
        p.reportParameters = ReportParameters::HospitalAndRequest;
        return p;
    }();
    return profile;
}

const ResultFormProfile& frmArterialDuplexUpper::declaration()
{
    static const ResultFormProfile profile = [] {
        constexpr int kRows = 14;
        const QStringList segments{"SUBCLAVIAN", "P", "M", "D", "AXILLA", "P", "M ", "D", "BRACHIAL", "P", "M", "D", "RADIAL", "ULNAR"};
        const int cellsInAll = 2 * kRows * kFindings;
        RecordDeclaration exam;
        exam.table = QStringLiteral("Cardio..tbHrt_ArterialDuplexUpper");
        exam.procedure = QStringLiteral("Cardio..sp_HrtArterialUpperExam");
        exam.columns = cellColumns(QStringLiteral("Cell"), 1, cellsInAll);
        exam.columns << RecordColumn{QStringLiteral("Reason")} << RecordColumn{QStringLiteral("Remarks")}
                     << RecordColumn{QStringLiteral("Conclusion")};
        exam.arguments = QList<RecordArgument>{RecordArgument::key()} + cells(QStringLiteral("Cell"), 1, cellsInAll);
        exam.arguments << RecordArgument::resultDate() << RecordArgument::value(QStringLiteral("Reason"))
                       << RecordArgument::value(QStringLiteral("Remarks")) << RecordArgument::value(QStringLiteral("Conclusion"));
        ResultFormProfile p = scanBasics(QStringLiteral("ADS + ABI Upper"), exam);
        p.commandRow = CommandRow::printSave();
        p.commandRow.technicianName = QStringLiteral("txtUserName");
        p.reportFile = QStringLiteral("ArterialDuplexUpper.rpt");
        p.reportCaption = QStringLiteral("Arterial Duplex Exam Upper");
        p.reportParameters = ReportParameters::HospitalAndRequest;
        // Arguments 13 on: the form's letter, empty, the verifier (none: this form never verifies).
        p.logTail = {LogValue::text(QStringLiteral("L")), LogArgument::Empty, LogArgument::Verifier};
        // Column by column: the right side's cells 1 to 70, the left side's 71 to 140.
        p.bindings << Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason"), QStringLiteral("Reason"), Codec::Backticks,
                                   {header::Page})
                   << limbGrids({.columnCaptions = {"B-mode Image", "Color Flow", "PSV", "EDV", "Waveform"},
                                 .columnWidths = {1500, 1900, 1900, 1900, 1900, 1900}},
                                segments, segments, [](int r, int c) { return kRows * c + r + 1; },
                                [](int r, int c) { return kRows * kFindings + kRows * c + r + 1; })
                   << Binding::memo(QStringLiteral("rtfRemarks"), QString(), QStringLiteral("Remarks"), Codec::PlainBackticks,
                                    {.page = QStringLiteral("Remarks")})
                   << Binding::memo(QStringLiteral("rtfConclusion"), QString(), QStringLiteral("Conclusion"), Codec::PlainBackticks,
                                    {.page = QStringLiteral("Conclusion")});
        return p;
    }();
    return profile;
}

frmArterialDuplexUpper::frmArterialDuplexUpper(QWidget* parent) : ResultForm(declaration(), parent)
{
    ui::TypedTextFilter::install(txtReaderId, true, false);
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    // The remarks and the conclusion on a tab control of their own on the third screen.
    page(QStringLiteral("Screen 3"))
        ->addWidget(gatherPages(QStringLiteral("sstbInterpretation"), {QStringLiteral("Remarks"), QStringLiteral("Conclusion")}), 0, 0);
}

} // namespace cardio::results
