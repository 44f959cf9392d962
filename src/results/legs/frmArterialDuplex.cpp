/*
 * Declares and builds the lower-extremity duplex scan: its record, a grid for each leg and the
 * conclusion. declaration() supplies the profile that ResultForm works from; the constructor then
 * adds the date performed, which has no binding. For that reason examValues, examLoaded and loaded
 * carry this date between its box and the record, while the bound controls are left to the base.
 * Both grids share the columns Cell1 to Cell150, the right leg in the first 75 and the left leg in
 * the rest.
 */
#include "results/legs/frmArterialDuplex.h"
#include "platform/ui/FormBehaviour.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results::legs {

namespace {

constexpr int kSegments = 15;
constexpr int kFindings = 5;
constexpr int kCellsPerLeg = kSegments * kFindings;
const QString kDatePerformed = QStringLiteral("DatePerformed");

RecordDeclaration lowerRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ArterialLower");
    d.procedure = QStringLiteral("Cardio..sp_HrtArterialLowerExam");
    d.columns = cellColumns(QStringLiteral("Cell"), 1, 2 * kCellsPerLeg);
    d.arguments = {RecordArgument::key()};
    // After the key come the 150 cells, the result date and then the named values in the order of
    // the table below, so reordering that table reorders the procedure's arguments.
    d.arguments << cells(QStringLiteral("Cell"), 1, 2 * kCellsPerLeg) << RecordArgument::resultDate();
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
        // The date performed is read as a moment because examLoaded() hands it to a date box; the
        // other named columns are read as text.
        d.columns << RecordColumn{column, column == kDatePerformed ? ColumnRead::Moment : ColumnRead::Text};
        d.arguments << RecordArgument::value(column, n.format);
    }
    return d;
}

// A leg's grid: its caption, then B-mode to waveform for the fifteen segments, row by row.
FlexShape legShape(const QString& leg)
{
    FlexShape shape;
    shape.columnCaptions = {leg, QStringLiteral("B-mode"), QStringLiteral("Color Flow"), QStringLiteral("Peak Systolic velocity"),
                            QStringLiteral("End Diastolic velocity"), QStringLiteral("Waveform")};
    // A row's position, not its text, fixes its cell numbers. "Mid" and "Distal" belong to the
    // artery named above them: the second "Mid", at index 8, is the posterior tibial one and takes
    // Cell41 to Cell45 on the right leg. Moving a row would show stored values against another
    // segment.
    shape.rowCaptions = {"Distal External Illiac Artery", "Common Femoral Artery", "Deep Femoral Artery",
                         "Superficial Femoral Artery-Proximal", "Mid", "Distal", "Popliteal Artery ",
                         "Posterior Tbial Artery-Proximal", "Mid", "Distal", "Peroneal Artery", "Anterior Tibial-Proximal", "Mid",
                         "Distal", "Dorsalis Pedis Artery"};
    shape.columnWidths = {2500, 1700, 1700, 1700, 1700, 1700};
    return shape;
}

// Row and column count from 0 and leave out the captions. The right leg runs from (0, 0) = 1 to
// (14, 4) = 75, the left from 76 to 150, so the two grids never share a cell.
int rightCell(int row, int column) { return kFindings * row + column + 1; }
int leftCell(int row, int column) { return kCellsPerLeg + kFindings * row + column + 1; }

} // namespace

const ResultFormProfile& frmArterialDuplex::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Arterial Duplex Scan");
        p.exam = lowerRecord();
        // A stored row can therefore be read for a new result as well; loaded() then replaces its
        // date performed.
        p.examAlwaysRead = true;
        p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Reader")}};
        p.hiddenHeaderRows = {header::ExamName};
        // Arguments 13 on: three empty, no verifier (a save is never a verification), two
        // empty, the date performed.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::DatePerformed};
        p.commands.save = {Step::Save, Step::Close};
        // Both commands save and close; this one differs in the printing that follows.
        p.commands.print = {Step::Save, Step::Close, Step::Print};
        p.coded = CodedSource::RadiologySearch;
        p.codedTarget = QStringLiteral("rtfConclusion");
        // A coded remark is added to the conclusion already typed instead of replacing it.
        p.codedAppends = true;
        p.reportFile = QStringLiteral("ArterialDuplexScan.rpt");
        p.reportCaption = QStringLiteral("ARTERIAL DUPLEX SCAN");
        p.reportParameters = ReportParameters::RequestAndHospital;
        p.readerPicked = NameFormat::LastCommaFirst;
        p.readerCodeEntered = NameFormat::LastCommaFirst;
        p.readerSearchByName = true;
        p.loadedName = NameFormat::DrFirstLast;
        const Placement entry{header::Page};
        // The first entry spells out std::tuple to fix the element type for the braced ones after
        // it. Each holds the control, its caption and its column.
        for (const auto& [control, caption, column] : {std::tuple{"txtTechnician", "Technologist", "Technician"},
                                                       {"txtSerialNum", "Serial Number", "Serialnum"},
                                                       {"txtBP", "BP", "BP"},
                                                       {"txtHeight", "Height", "Height"},
                                                       {"txtWeight", "Weight", "Weight"},
                                                       {"txtClinical", "Clinical Diagnosis", "Clinical"}})
            p.bindings << Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column),
                                       Codec::AsTyped, entry);
        p.bindings << Binding::flexGrid(QStringLiteral("flxNormal"), QStringLiteral("Cell"), legShape(QStringLiteral("Right Leg")), kSegments,
                                        kFindings, rightCell, {QStringLiteral("Screen 1"), QStringLiteral("Arterial Duplex Study Right Leg")})
                   << Binding::flexGrid(QStringLiteral("flxArterial"), QStringLiteral("Cell"), legShape(QStringLiteral("Left Leg")), kSegments,
                                        kFindings, leftCell, {QStringLiteral("Screen 2"), QStringLiteral("Arterial Duplex Study Left Leg")})
                   << Binding::memo(QStringLiteral("rtfConclusion"), QString(), QStringLiteral("Conclusion"), Codec::AsTyped,
                                    {QStringLiteral("Screen 3")});
        return p;
    }();
    return profile;
}

frmArterialDuplex::frmArterialDuplex(QWidget* parent) : ResultForm(declaration(), parent)
{
    // The bottom box shows the signed-in user; the technologist is a header box of its own.
    txtTechnician->setObjectName(QStringLiteral("txtUserName"));
    txtDatePerformed = new QDateTimeEdit;
    txtDatePerformed->setObjectName(QStringLiteral("txtDatePerformed"));
    txtDatePerformed->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtDatePerformed->setCalendarPopup(true);
    // The base constructor has to have made fraDetails by now, and the cast relies on its layout
    // being a grid. The row count is taken before anything is added, so the caption and the box
    // share one new row at the bottom.
    auto* details = static_cast<QGridLayout*>(findChild<QGroupBox*>(QStringLiteral("fraDetails"))->layout());
    const int row = details->rowCount();
    details->addWidget(new QLabel(QStringLiteral("Date Performed")), row, 0);
    details->addWidget(txtDatePerformed, row, 1);
    ui::TypedTextFilter::install(txtReaderId, true, false);
    cmdPrint->setObjectName(QStringLiteral("cmdPrintSave"));
    cmdCancel->setObjectName(QStringLiteral("cmdClose"));
}

// The base collects the bound values; the date has no binding, so without the added line the
// record would not receive what was typed in its box.
void frmArterialDuplex::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    record.setDateValue(kDatePerformed, txtDatePerformed->dateTime());
}

// QDateTimeEdit ignores an invalid value, so if the record yields no valid date the box keeps what
// it showed before.
void frmArterialDuplex::examLoaded(const ResultRecord& record)
{
    txtDatePerformed->setDateTime(record.dateValue(kDatePerformed));
}

// A new result is performed on the day it is entered, whatever a stored row says.
void frmArterialDuplex::loaded()
{
    // The date follows the result date when no existing record is shown. This has to run after
    // examLoaded(), since the later of the two decides what the box shows.
    if (!ShowRecord())
        txtDatePerformed->setDateTime(txtResultDate->dateTime());
}

} // namespace cardio::results::legs
