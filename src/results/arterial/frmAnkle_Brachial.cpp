/*
 * Describes an ankle-brachial result form as data and hands that description to the shared form
 * base, which builds the controls from it. declaration() joins the stored layout from examRow()
 * with the boxes, the pressure grid and the settings, and the constructor passes it to ResultForm
 * before fetching a control by its binding. Column names are the link between the two: a bound
 * column has to be one that examRow() lists. loaded() runs on members the constructor has set, the
 * user line and the date picker.
 */
#include "results/arterial/frmAnkle_Brachial.h"
#include "platform/ui/FormBehaviour.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace cardio::results;
using namespace cardio::results::arterial;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");

// The order ties a name to its grid cell: pressureGrid() numbers the cells from 1 down the right
// column and then down the left, and examRow() adds the values in this same order. Moving or
// inserting a name shifts both.
const QStringList kCells{"RBrachial", "RPTA", "RDPA", "RABI", "RABIPTA", "RABIDPA",
                         "LBrachial", "LPTA", "LDPA", "LABI", "LABIPTA", "LABIDPA"};

// The pressures and indices of each side, right side first, down each column.
Binding pressureGrid()
{
    // Three column captions serve two value columns, because the first heads the row captions. PTA
    // and DPA appear twice, as pressures under Brachial and as indices under ABI.
    const FlexShape shape{.columnCaptions = {"Pressures", "Right", "Left"},
                          .rowCaptions = {"Brachial", "         PTA", "         DPA", "ABI", "         PTA", "         DPA"},
                          .columnWidths = {3400, 4000, 4000},
                          .captionRowHeight = 500};
    // The number comes from a zero-based row and column, six cells to a column. The left ABI is
    // row 3, column 1, so 1 + 6 + 3 = 10, and the tenth name in kCells is LABI. The corners give 1
    // and 12, so the list is covered without gaps.
    Binding b = Binding::flexGrid(QStringLiteral("flxNormal"), QString(), shape, 6, 2, [](int r, int c) { return 1 + c * 6 + r; },
                                  {.page = kScreen1});
    b.cellNames = kCells;
    return b;
}

// The date performed, a picker at the end of the header.
const Binding kDatePerformed =
    Binding::date(QStringLiteral("txtDatePerformed"), QStringLiteral("Date Performed"), QStringLiteral("DatePerformed"), {.page = header::Page});

// The columns are read from the table and the arguments go to the procedure, and the two lists
// differ: the mode and the result date are arguments only. The arguments come to 2 + 12 + 1 + 6 +
// 2 = 23.
RecordDeclaration examRow()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_AnkleBrachial");
    d.procedure = QStringLiteral("Cardio..spHrtExamAnkleBrachial");
    d.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("DatePerformed"), ColumnRead::Moment}};
    d.arguments = {RecordArgument::mode(), RecordArgument::key()};
    for (const QString& cell : kCells) {
        d.columns << RecordColumn{cell};
        d.arguments << RecordArgument::value(cell);
    }
    d.arguments << RecordArgument::resultDate();
    for (const char* name : {"Serialnum", "Height", "Weight", "BP", "Clinical", "Conclusion"}) {
        d.columns << RecordColumn{QString::fromLatin1(name)};
        d.arguments << RecordArgument::value(QString::fromLatin1(name));
    }
    d.columns << RecordColumn{QStringLiteral("Technician")};
    d.arguments << RecordArgument::value(QStringLiteral("DatePerformed"), ArgumentFormat::Date)
                << RecordArgument::value(QStringLiteral("Technician"));
    return d;
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmAnkle_Brachial::declaration()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for each form that is opened.
    static const ResultFormProfile p = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Ankle Brachial");
        p.exam = examRow();
        // The exam row is read for a new result too, which is why loaded() sets the date performed
        // again when no saved result is shown.
        p.examAlwaysRead = true;
        p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Reader")}};
        // Enter walks the grid's entry box and looks the reader up; every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.hiddenHeaderRows = {header::ExamName};
        p.bindings << header::box(QStringLiteral("txtSerialNum"), QStringLiteral("Serial Number"), QStringLiteral("Serialnum"))
                   << header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks)
                   << header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"))
                   << header::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"))
                   << header::box(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"),
                                Codec::Backticks)
                   << header::box(QStringLiteral("txtTechnician"), QStringLiteral("Technologist"), QStringLiteral("Technician"))
                   << kDatePerformed
                   << pressureGrid()
                   << Binding::memo(QStringLiteral("txtConclusion"), QString(), QStringLiteral("Conclusion"), Codec::PlainBackticks,
                                    {kScreen2, {}});
        // Arguments 13 on: no fellow, empty, no technologist, the verifier (none: this form
        // never verifies), two empty, the date performed.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::DatePerformed};
        p.coded = CodedSource::RadiologySearch;
        // Has to equal the control name of the conclusion memo bound above. It is a separate
        // string, so renaming the memo does not change it here.
        p.codedTarget = QStringLiteral("txtConclusion");
        p.reportFile = QStringLiteral("AnkleBrachial.rpt");
        p.reportCaption = QStringLiteral("Ankle Brachial Index");
        p.readerPicked = NameFormat::LastCommaFirst;
        p.readerSearchByName = true;
        p.commandRow.printName = QStringLiteral("cmdPrintSave");
        p.commandRow.cancelName = QStringLiteral("cmdClose");
        // The technologist's box of the header takes the name; the user's name is on the user line.
        p.commandRow.technicianName = QString();
        p.commandRow.technicianShown = false;
        return p;
    }();
    return p;
}

frmAnkle_Brachial::frmAnkle_Brachial(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    m_user = addUserLine(this);
    // Looks the picker up by the same constant that declaration() put among the bindings. The base
    // constructor has built the controls by now.
    txtDatePerformed = control<QDateTimeEdit>(kDatePerformed);
    txtDatePerformed->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtDatePerformed->setCalendarPopup(true);
    txtDoctorId->setReadOnly(true);
    cardio::ui::TypedTextFilter::install(txtReaderId, true, false);
}

// A new result is performed and resulted on the server's day, whatever an earlier exam row says.
void frmAnkle_Brachial::loaded()
{
    showOpened(*this, m_user);
    if (!ShowRecord())
        txtDatePerformed->setDateTime(txtResultDate->dateTime());
}

} // namespace cardio::results
