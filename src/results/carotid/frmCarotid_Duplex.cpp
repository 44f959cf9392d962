/*
 * Builds the carotid duplex result form from one declared profile and fills in what the generic
 * loading leaves open. The tables at the top drive both the record (key, 44 grid cells, 19 named
 * values) and the bindings, which meet through column names, so a name must agree in both. The
 * constructor picks up the controls by their binding constants, and loaded() then sets the civil
 * status, shows the saved record and settles the two dates.
 */
#include "results/carotid/frmCarotid_Duplex.h"
#include "results/carotid/CarotidForm.h"
#include "controls/ctlFlexGrid.h"
#include "platform/suite/clsPatient.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>


namespace cardio::results {


namespace {

constexpr int kSegments = 11;
// Equals kSegments times the grid's four value columns. The 11 is also fixed inside cellNumber, so
// a change in the number of segments has to reach all three.
constexpr int kCells = 44;
const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");
const QString kDatePerformed = QStringLiteral("DatePerformed");
// The position in the list is the stored civil status code: 0 is "Child", 2 is "Married".
// Reordering it would show wrong statuses for existing patients.
const QStringList kCivilStatus{"Child", "Single", "Married", "Widow", "Separated", "Divorced"};

// The vessel frames top to bottom: caption, and the column of each side's box.
struct Vessel {
    const char* caption;
    const char* right;
    const char* left;
};
// Each column name here must also stand in kNamed, which puts it in the record; this table only
// decides the frame and side where its box appears.
constexpr Vessel kVessels[] = {{"Common Carotid Artery", "RightCommon", "LeftCommon"},
                               {"Internal Carotid Artery", "RightInternal", "LeftInternal"},
                               {"External Carotid Artery", "RightExternal", "LeftExternal"},
                               {"Vertebral Artery", "RightVertebral", "LeftVertebral"},
                               {"Mean CCA-IMT", "RightMean", "LeftMean"}};

// The values after the grid, in argument order from 46: column, format.
struct Named {
    const char* column;
    ArgumentFormat format;
};
// The position in this list fixes the argument number: ResultDate is 46, DatePerformed 61, and the
// external carotid texts come last as 63 and 64, apart from the other vessels. Inserting an entry
// in the middle would shift each value after it.
constexpr Named kNamed[] = {{"ResultDate", ArgumentFormat::Date},      {"Serialnum", ArgumentFormat::AsHeld},
                            {"Height", ArgumentFormat::Backticks},     {"Weight", ArgumentFormat::AsHeld},
                            {"BP", ArgumentFormat::AsHeld},            {"Clinical", ArgumentFormat::Backticks},
                            {"Conclusion", ArgumentFormat::Backticks}, {"RightCommon", ArgumentFormat::Backticks},
                            {"RightInternal", ArgumentFormat::Backticks}, {"RightVertebral", ArgumentFormat::Backticks},
                            {"RightMean", ArgumentFormat::Backticks},  {"LeftCommon", ArgumentFormat::Backticks},
                            {"LeftInternal", ArgumentFormat::Backticks}, {"LeftVertebral", ArgumentFormat::Backticks},
                            {"LeftMean", ArgumentFormat::Backticks},   {"DatePerformed", ArgumentFormat::Date},
                            {"Technician", ArgumentFormat::AsHeld},    {"RightExternal", ArgumentFormat::Backticks},
                            {"LeftExternal", ArgumentFormat::Backticks}};

// The request, the 44 cells column after column, then the named values: one call for a first
// save and every later one.
RecordDeclaration examRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_CarotidExam");
    d.procedure = QStringLiteral("Cardio..sp_HrtCarotidExam");
    d.columns = cellColumns(QStringLiteral("Result"), 1, kCells);
    d.arguments = QList<RecordArgument>{RecordArgument::key()} + cells(QStringLiteral("Result"), 1, kCells);
    // Each entry goes into both lists in one pass, which keeps reading and saving in step. With
    // the key and the 44 cells before them, the 19 entries bring the arguments to 64.
    for (const Named& n : kNamed) {
        const QString column = QString::fromLatin1(n.column);
        const bool date = n.format == ArgumentFormat::Date;
        d.columns << RecordColumn{column, date ? ColumnRead::Moment : ColumnRead::Text};
        d.arguments << RecordArgument::value(column, n.format);
    }
    return d;
}

// Values are numbered down a column before moving to the next. Binding cell (2, 1) is grid row 3,
// column 2, so it is stored as 11 x 1 + 3 = 14; the last cell, row 11 of column 4, is 44.
const Binding kGrid = [] {
    const FlexShape shape{.columnCaptions = {"", "RIGHT", "", "LEFT", ""},
                          .rowCaptions = {"Common Carotid Artery Proximal", "Mid", "Distal", "Internal Carotid Artery Proximal", "Mid",
                                          "Distal", "External Carotid Artery", "Vertebtal Artery", "Vertebral I", "ICA/CCA", "Bulb"},
                          .columnWidths = {2500, 2000, 2000, 2000, 2000}};
    // Binding cell (row, column) from 0 is the grid's (row + 1, column + 1).
    return Binding::flexGrid(QStringLiteral("flxMode"), QStringLiteral("Result"), shape, kSegments, 4,
                             [](int row, int column) { return frmCarotid_Duplex::cellNumber(row + 1, column + 1); }, {.page = kScreen1});
}();
const Binding kPerformed = Binding::date(QStringLiteral("txtDatePerformed"), QStringLiteral("Date Performed"), kDatePerformed,
                                          {.page = header::Page});
// The patient's civil status, shown in the header and never stored.
const Binding kCivilStatusBox = [] {
    Binding b = Binding::box(QStringLiteral("txtCS"), QStringLiteral("Civil Status"), {}, Codec::AsTyped, {.page = header::Page});
    // Typing is blocked because the text comes from the patient's data in loaded(), and the record
    // has no column to keep a change in.
    b.readOnly = true;
    return b;
}();
const Binding kConclusion = Binding::memo(QStringLiteral("txtConclusion"), QString(), QStringLiteral("Conclusion"), Codec::AsTyped,
                                          {.page = kScreen3});

QList<Binding> bindings()
{
    QList<Binding> b{kPerformed};
    b << header::box("txtSerialNum", "Serial Number", "Serialnum") << header::box("txtHeight", "Height", "Height")
      << header::box("txtWeight", "Weight", "Weight") << header::box("txtBP", "BP", "BP")
      << header::box("txtClinical", "Clinical Diagnosis", "Clinical") << header::box("txtTechnician", "Technologist", "Technician");
    b << kGrid;
    for (const Vessel& v : kVessels) {
        const QString frame = QString::fromLatin1(v.caption);
        // The side is told by comparing pointers, not text. This works because the loop takes its
        // values straight from v.right and v.left; copies of the names would not compare equal.
        for (const char* column : {v.right, v.left})
            b << Binding::memo(QStringLiteral("txt") + QLatin1String(column), column == v.right ? QStringLiteral("RIGHT") : QStringLiteral("LEFT"),
                               QString::fromLatin1(column), Codec::AsTyped, {.page = kScreen2, .frame = frame, .row = 0, .column = column == v.right ? 0 : 1});
    }
    b << kConclusion << kCivilStatusBox;
    return b;
}

} // namespace

const ResultFormProfile& frmCarotid_Duplex::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Carotid Duplex ");
        p.exam = examRecord();
        p.bindings = bindings();
        p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}};
        p.hiddenHeaderRows = {header::ExamName};
        p.transDateTime = true;
        // Arguments 13 to 18 empty (no fellow, technologist or verifier), 19 the date performed.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::DatePerformed};
        p.coded = CodedSource::RadiologySearch;
        // This is the object name given to kConclusion, so the two must be renamed together.
        p.codedTarget = QStringLiteral("txtConclusion");
        // The bottom box shows the signed-in user; the technologist is a header box of its own.
        p.commandRow.technicianName = QStringLiteral("txtUserName");
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.reportFile = QStringLiteral("CarotidExam.rpt");
        // The form sees no key before its boxes: Enter walks the grid's cell editor and looks the
        // code boxes' doctors up, and every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        p.reportCaption = QStringLiteral("Carotid Duplex Exam");
        return p;
    }();
    return profile;
}

frmCarotid_Duplex::frmCarotid_Duplex(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    tabResult->setCurrentIndex(0);
    // The grid has to be fetched first, since the entry box is the grid's own cell editor and is
    // reached through it.
    flxMode = control<ctlFlexGrid>(kGrid);
    txtEntry = flxMode->entry();
    txtEntry->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 255);"));
    txtDatePerformed = control<QDateTimeEdit>(kPerformed);
    txtDatePerformed->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtDatePerformed->setCalendarPopup(true);
    txtConclusion = control<QTextEdit>(kConclusion);
    txtCS = control<QLineEdit>(kCivilStatusBox);
}

void frmCarotid_Duplex::loaded()
{
    const QString hospNum = txtHospNum->text();
    QString civil;
    bool known = true;
    // The patient master is asked first, and the cash patient record only when it does not load
    // the number. An empty hospital number skips both lookups and leaves the status box untouched.
    if (!hospNum.isEmpty() && gblPatientMaster->LoadPatient(hospNum)) {
        civil = gblPatientMaster->CivilStatus();
        known = !civil.isNull();
    } else if (!hospNum.isEmpty()) {
        const db::RecordSet cash = data::cashPatient(sharedConnection(), hospNum);
        // A missing cash record counts like a null status, so it also ends as code 1, "Single". A
        // code beyond the list gives an empty text, because QList::value returns a default instead
        // of failing.
        known = !cash.isEmpty() && !cash.value(QStringLiteral("CivilStatusId")).isNull();
        civil = known ? cash.text(QStringLiteral("CivilStatusId")) : QString();
    }
    // A null status reads "Single"; an empty one is code 0, "Child".
    if (!hospNum.isEmpty())
        txtCS->setText(kCivilStatus.value(known ? civil.toInt() : 1));
    // Without a saved record the date performed starts out as the result date, and nothing below
    // applies.
    if (!ShowRecord()) {
        txtDatePerformed->setDateTime(txtResultDate->dateTime());
        return;
    }
    // A saved result without its result log row still shows its exam row.
    if (txtRequestNum->text().isEmpty() && m_exam.search(sharedConnection(), PatRequestNum())) {
        // An empty request number box after ShowRecord is the sign that the log row is absent. The
        // exam row is then searched by itself and put into the boxes with an empty set of page
        // values.
        PageValues none;
        loadValues(profile().bindings, this, none, m_exam);
    }
    // The exam row's own result date replaces the one in the box, but only when the row holds one;
    // otherwise the box keeps its date.
    if (!m_exam.value(QStringLiteral("ResultDate")).isEmpty())
        txtResultDate->setDateTime(m_exam.dateValue(QStringLiteral("ResultDate")));
}

} // namespace cardio::results
