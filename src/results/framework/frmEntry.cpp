/*
 * Runs the result entry dialog of one request. The request number must be set before the first
 * show, because showEvent() starts the load. m_result is where the data meets: request, stored
 * result and log book are written to it in that order, later ones replacing earlier ones, then
 * showValues() copies it to the boxes and Save_Heart() copies the boxes back. Save, Print and
 * Verify differ in what they do around Save_Heart(). An event filter on some of the boxes adds the
 * look-up keys, the steps on Enter and the hints.
 */
#include "results/framework/frmEntry.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "records/clsLogBook.h"
#include "reports/ReportRoutines.h"
#include "results/framework/EntryData.h"
#include "results/framework/frmCodedValues.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/modRedurIzadi.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace cardio::results {

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using ui::Prompts;

namespace {

// The constructor compares a binding's page with this text to decide whether its control goes
// above the tabs or into them.
const QString kHeader = QStringLiteral("Entry");
const QString kHospital = QStringLiteral("Hospital Information");
const QString kName = QStringLiteral("Patient's Name");
// The blanks at the end are part of the page name. The result date and the interpretation use the
// same constant and so land on the same tab.
const QString kInterpretation = QStringLiteral("Interpretation       ");
const QString kDay = QStringLiteral("MM/dd/yyyy");
// The report's words for the civil status, in the same order as the options of kCivilStatus,
// because reportValues() uses the index of the checked option here. Option 2, "Married", prints as
// "MARRIED".
const QStringList kCivil{QStringLiteral("CHILD"),   QStringLiteral("SINGLE"),    QStringLiteral("MARRIED"),
                         QStringLiteral("WIDOW/ER"), QStringLiteral("SEPARATED"), QStringLiteral("DIVORCED")};

// A binding of the window and the member that holds its box (none: a group, the date or a text).
struct EntryBinding {
    // Null entries are skipped when the constructor assigns the line edits; their widgets are of
    // other types and are fetched one by one.
    QLineEdit* frmEntry::*box;
    Binding binding;
};

// A box the user can read but not type in. Code may still change its text, as the doctor look-ups
// do.
EntryBinding shown(QLineEdit* frmEntry::*box, const QString& control, const QString& caption, const QString& column,
                   const QString& frame = {})
{
    Binding b = Binding::box(control, caption, column, Codec::AsTyped, {.page = kHeader, .frame = frame});
    b.readOnly = true;
    return {box, b};
}

// A box open to typing, bound with the Backticks codec where shown() uses AsTyped.
EntryBinding typed(QLineEdit* frmEntry::*box, const QString& control, const QString& caption, const QString& column,
                   const QString& frame = {})
{
    return {box, Binding::box(control, caption, column, Codec::Backticks, {.page = kHeader, .frame = frame})};
}

// Captions and stored codes run in parallel: the first option, "Male", stands for "M". The
// constructor makes optSex in this order, and reportValues() takes index 0 as male.
const Binding kSex = Binding::options(QStringLiteral("optSex"), QStringLiteral("Sex"), QStringLiteral("Sex"),
                                      {QStringLiteral("Male"), QStringLiteral("Female")}, {QStringLiteral("M"), QStringLiteral("F")},
                                      {.page = kHeader});
const Binding kCivilStatus =
    Binding::options(QStringLiteral("optCivil"), QStringLiteral("Civil Status"), QStringLiteral("CivilStatus"),
                     {QStringLiteral("Child"), QStringLiteral("Single"), QStringLiteral("Married"), QStringLiteral("Widow/er"),
                      QStringLiteral("Separated"), QStringLiteral("Divorced")},
                     {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                     {.page = kHeader});
// Made as a plain box and then switched to the date widget, which is why the constructor asks for
// it as a QDateTimeEdit.
const Binding kResultDate = [] {
    Binding b = Binding::box(QStringLiteral("dtpResultDate"), QStringLiteral("Result Date :"), QStringLiteral("ResultDate"), Codec::Date,
                             {.page = kInterpretation});
    b.widget = Widget::DateTime;
    return b;
}();
const Binding kInterpret = Binding::rich(QStringLiteral("txtInterpret"), QString(), QStringLiteral("Interpretation"), Codec::PlainBackticks,
                                         {.page = kInterpretation});
const Binding kRemarks = Binding::rich(QStringLiteral("rtfRemarks"), QString(), QStringLiteral("Remarks"), Codec::PlainBackticks,
                                       {.page = QStringLiteral("Remarks")});
const Binding kDiagnosis = Binding::rich(QStringLiteral("rtfDiagnosis"), QString(), QStringLiteral("AdmDiagnosis"), Codec::PlainBackticks,
                                         {.page = QStringLiteral("Admitting Diagnosis")});

// The window's bindings in the order of its boxes.
const QList<EntryBinding>& entryBindings()
{
    // A member pointer stands beside its binding, so one entry here is enough to create a line
    // edit and to load and save it. The order also matters for the tabs, since Load_Request()
    // addresses a tab by its index.
    static const QList<EntryBinding> list{
        shown(&frmEntry::txtHospNo, QStringLiteral("txtHospNo"), QStringLiteral("Hospital No."), QStringLiteral("HospNum"), kHospital),
        shown(&frmEntry::txtAdmNo, QStringLiteral("txtAdmNo"), QStringLiteral("Admission No."), QStringLiteral("IDNum"), kHospital),
        shown(&frmEntry::txtAdmDate, QStringLiteral("txtAdmDate"), QStringLiteral("Admission Date"), QStringLiteral("AdmDate"), kHospital),
        shown(&frmEntry::txtTransNo, QStringLiteral("txtTransNo"), QStringLiteral("Transaction No."), QStringLiteral("RequestNum"), kHospital),
        shown(&frmEntry::txtRoomNo, QStringLiteral("txtRoomNo"), QStringLiteral("Room No."), QStringLiteral("RoomID"), kHospital),
        shown(&frmEntry::txtControlNum, QStringLiteral("txtControlNum"), QStringLiteral("Control No."), QStringLiteral("ControlNum"), kHospital),
        typed(&frmEntry::txtTransDate, QStringLiteral("txtTransDate"), QStringLiteral("Transaction Date"), QStringLiteral("TransDate"), kHospital),
        typed(&frmEntry::txtFileNum, QStringLiteral("txtFileNum"), QStringLiteral("File No."), QStringLiteral("FileNum"), kHospital),
        shown(&frmEntry::txtAge, QStringLiteral("txtAge"), QStringLiteral("Age"), QStringLiteral("Age")),
        shown(&frmEntry::txtBirth, QStringLiteral("txtBirth"), QStringLiteral("Birth Date"), QStringLiteral("BirthDate")),
        typed(&frmEntry::txtSname, QStringLiteral("txtSname"), QStringLiteral("Last Name "), QStringLiteral("LastName"), kName),
        shown(&frmEntry::txtFname, QStringLiteral("txtFname"), QStringLiteral("First Name  "), QStringLiteral("FirstName"), kName),
        shown(&frmEntry::txtMname, QStringLiteral("txtMname"), QStringLiteral("Middle Name "), QStringLiteral("MiddleName"), kName),
        {nullptr, kSex},
        {nullptr, kCivilStatus},
        shown(&frmEntry::txtDoctorID, QStringLiteral("txtDoctorID"), QStringLiteral("Ref. Physician"), QStringLiteral("DoctorID")),
        shown(&frmEntry::txtDoctor, QStringLiteral("txtDoctor"), QString(), QStringLiteral("Doctor")),
        shown(&frmEntry::txtRadioID, QStringLiteral("txtRadioID"), QString(), QStringLiteral("RadiologistID")),
        typed(&frmEntry::txtRadio, QStringLiteral("txtRadio"), QStringLiteral("Cardiologist"), QStringLiteral("Radio")),
        typed(&frmEntry::txtTest, QStringLiteral("txtTest"), QStringLiteral("Test Taken"), QStringLiteral("Examination")),
        shown(&frmEntry::txtRadioID2, QStringLiteral("txtRadioID2"), QString(), QStringLiteral("CoRadiologistID")),
        shown(&frmEntry::txtRadioTitle, QStringLiteral("txtRadioTitle"), QString(), QStringLiteral("Radiotitle")),
        {nullptr, kResultDate},
        {nullptr, kInterpret},
        {nullptr, kRemarks},
        {nullptr, kDiagnosis},
    };
    return list;
}

// A null or unreadable date gives an empty text, because an invalid QDateTime formats to nothing.
QString day(const QVariant& stored) { return db::parseDateTime(stored).toString(kDay); }

// "First Middle Last" of a doctor row.
QString fullName(const DoctorRow& d) { return QStringList{d.FirstName, d.MiddleName, d.LastName}.join(QLatin1Char(' ')); }

// Separates an in-patient's admission number from other contents of the field. "10245" and " 10245
// " pass, while an empty text or "OPD" does not. The test is for a number of any form, so "1.5"
// passes too.
bool holdsNumber(const QString& text)
{
    bool number = false;
    text.trimmed().toDouble(&number);
    return number;
}

} // namespace

// Drops the member pointers, leaving the plain list that loadValues() and storeValues() take. It
// is built at the first call and shared by the windows opened later.
const QList<Binding>& frmEntry::bindings()
{
    static const QList<Binding> list = [] {
        QList<Binding> bindings;
        for (const EntryBinding& entry : entryBindings())
            bindings << entry.binding;
        return bindings;
    }();
    return list;
}

frmEntry::frmEntry(QWidget* parent) : QDialog(parent), m_result(entry::resultRecord())
{
    setWindowTitle(QStringLiteral("Cardiovascular "));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Result Entry"));
    heading->setObjectName(QStringLiteral("Label5(0)"));
    layout->addWidget(heading);
    auto* header = new QTabWidget;
    header->setTabBarAutoHide(true);   // one page: the frames without a tab
    tabResult = new QTabWidget;
    tabResult->setObjectName(QStringLiteral("tabResult"));
    layout->addWidget(header);
    layout->addWidget(tabResult, 1);
    QList<Binding> top, pages;
    // Splits the bindings by page while keeping their order: the header's go to the tab widget
    // without a visible tab, the rest to tabResult.
    for (const Binding& b : bindings())
        (b.place.page == kHeader ? top : pages) << b;
    BoundControls built = createControls(top, this, header);
    built.merge(createControls(pages, this, tabResult));
    // Must come before the member boxes are used below, since these pointers are set here from the
    // controls just created.
    for (const EntryBinding& entry : entryBindings())
        if (entry.box)
            this->*entry.box = built.of<QLineEdit>(entry.binding);
    for (int i = 0; i < kSex.codes.size(); ++i)
        optSex << built.of<QRadioButton>(kSex, i);
    for (int i = 0; i < kCivilStatus.codes.size(); ++i)
        optCivil << built.of<QRadioButton>(kCivilStatus, i);
    dtpResultDate = built.of<QDateTimeEdit>(kResultDate);
    txtInterpret = built.of<QTextEdit>(kInterpret);
    rtfRemarks = built.of<QTextEdit>(kRemarks);
    rtfDiagnosis = built.of<QTextEdit>(kDiagnosis);

    // Hidden values carried through a save; options that only show what the load chose.
    txtRadioID2->hide();
    txtRadioTitle->hide();
    txtFileNum->setMaxLength(10);
    // Starting choices until a record is loaded: male, and single as option 1, the same default
    // that Load_Request() uses for a missing civil status.
    optSex[0]->setChecked(true);
    optCivil[1]->setChecked(true);
    built.of<QWidget>(kSex)->setEnabled(false);
    built.of<QWidget>(kCivilStatus)->setEnabled(false);
    dtpResultDate->setDisplayFormat(kDay);

    // Needs txtDoctor and txtRadio, beside which it places buttons, and has to come before the
    // textChanged handler below, which uses cmdSave and cmdPrint.
    buildButtons();
    StatusBar1 = new QStatusBar;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);
    // keyPressed() and showHint() see the events of these widgets alone, so a box that is to get a
    // key or a hint must be added here too.
    for (QWidget* watched : std::initializer_list<QWidget*>{txtDoctorID, txtDoctor, txtRadioID, txtRadio, dtpResultDate, txtSname, txtInterpret})
        watched->installEventFilter(this);
    // Save and Print follow the text: emptying the interpretation turns them off, and the first
    // character turns them on. Text set by code counts as well, so a load or a coded pick also
    // switches them.
    ui::connectGuarded(txtInterpret, &QTextEdit::textChanged, this, [this] {
        const bool any = !txtInterpret->toPlainText().isEmpty();
        cmdSave->setEnabled(any);
        cmdPrint->setEnabled(any);
    });
}

void frmEntry::buildButtons()
{
    cmdDoctor = ui::newButton(QStringLiteral("cmdDoctor"), QStringLiteral("..."));
    cmdRadio = ui::newButton(QStringLiteral("cmdRadio"), QStringLiteral("..."));
    // The cast is not tested, so the page holding the doctor boxes must be laid out in a
    // QGridLayout. txtDoctor and txtRadio must also share that layout, because indexOf() gives -1
    // for a widget that is not in it.
    auto* doctors = static_cast<QGridLayout*>(txtDoctor->parentWidget()->layout());
    for (auto [button, beside] : {std::pair{cmdDoctor, txtDoctor}, std::pair{cmdRadio, txtRadio}}) {
        int row, column, rows, columns;
        doctors->getItemPosition(doctors->indexOf(beside), &row, &column, &rows, &columns);
        // The button takes the grid cell to the right of the name box, so that cell has to be
        // free.
        doctors->addWidget(button, row, column + 1);
    }
    auto* bottom = new QHBoxLayout;
    cmdSave = ui::newButton(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrint = ui::newButton(QStringLiteral("cmdPrint"), QStringLiteral("Save/&Print"));
    cmdVerify = ui::newButton(QStringLiteral("cmdVerify"), QStringLiteral("Verify/Save"));
    cmdCoded = ui::newButton(QStringLiteral("cmdCoded"), QStringLiteral("C&oded"));
    cmdFilms = ui::newButton(QStringLiteral("cmdFilms"), QStringLiteral("&Films Used"));
    cmdCancel = ui::newButton(QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    for (QPushButton* button : {cmdSave, cmdPrint, cmdVerify, cmdCoded, cmdFilms, cmdCancel})
        bottom->addWidget(button);
    // Relies on the constructor having given the dialog a QVBoxLayout. The row goes below the tabs
    // because it is added after them, and the status bar follows later.
    static_cast<QVBoxLayout*>(layout())->addLayout(bottom);
    // Every command runs guarded: a failure shows its text and the window keeps what was typed.
    for (auto [button, command] : {std::pair{cmdSave, &frmEntry::cmdSave_Click}, {cmdPrint, &frmEntry::cmdPrint_Click},
                                   {cmdVerify, &frmEntry::cmdVerify_Click}, {cmdCancel, &frmEntry::cmdCancel_Click},
                                   {cmdCoded, &frmEntry::cmdCoded_Click}, {cmdDoctor, &frmEntry::cmdDoctor_Click},
                                   {cmdRadio, &frmEntry::cmdRadio_Click}})
        ui::connectGuarded(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
}

// ---------------------------------------------------------------- load

void frmEntry::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event comes again when the window is restored or shown anew. The flag is set before
    // the load, so neither a second event nor a failed load leads to another load over what the
    // user has typed.
    if (m_loaded)
        return;
    m_loaded = true;
    ui::guardedCommand([this] { Form_Load(); });
    txtSname->setFocus();
}

void frmEntry::showValues() { loadValues(bindings(), this, m_members, m_result); }

void frmEntry::Form_Load()
{
    // Turned off before any value is shown: filling the interpretation fires textChanged, which
    // turns both on again if there is text. Done after showValues(), this would leave a loaded
    // result that cannot be saved until it is edited.
    cmdSave->setEnabled(false);
    cmdPrint->setEnabled(false);
    m_result.setDateValue(QStringLiteral("ResultDate"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    // Read before the load reads what it shows, for the save to tell another workstation's save.
    m_asRead = data::storedResult(sharedConnection(), m_requestNumber, examTables(m_requestNumber, m_result.declaration(), {}));
    // The request gives the starting values. What follows may replace them, so this has to run
    // first.
    Load_Request(m_requestNumber);
    // One shared log book object serves both searches, so the nurse's request number is taken
    // before the second search is made.
    clsLogBook& book = clsLogBook::instance();
    if (book.SearchHeartMaster(m_requestNumber))
        m_nurseRequestNum = book.NurseRequestNum();
    // A request without a log book entry is shown with the request's values alone, and neither a
    // stored result nor log book values are read for it.
    if (!book.SearchHeartLogBook(m_requestNumber)) {
        showValues();
        return;
    }
    Load_Results(m_requestNumber);
    // The log book has the last word on the transaction date, both doctors and the result date,
    // replacing what Load_Results() has just set. The other columns of the stored result, such as
    // control number and examination, stay.
    m_result.setValue(QStringLiteral("TransDate"), book.TransDate());
    m_result.setValue(QStringLiteral("DoctorID"), book.DoctorID());
    m_result.setValue(QStringLiteral("Doctor"), book.Doctor());
    m_result.setValue(QStringLiteral("RadiologistID"), book.ReaderID());
    m_result.setValue(QStringLiteral("Radio"), book.Reader());
    m_result.setDateValue(QStringLiteral("ResultDate"), db::parseDateTime(book.ResultDate()));
    showValues();
}

void frmEntry::Load_Request(const QString& request)
{
    db::RecordSet row = entry::request(userConnection(), request);
    if (!row.isEmpty()) {
        ResultRecord& r = m_result;
        r.setValue(QStringLiteral("Code"), row.text(QStringLiteral("Code")));
        for (const char* column : {"LastName", "FirstName", "MiddleName", "HospNum", "IDNum", "RoomID", "RequestNum", "Sex", "Age",
                                   "DoctorID"})
            r.setValue(QLatin1String(column), row.text(QLatin1String(column)));
        r.setValue(QStringLiteral("AdmDate"), day(row.value(QStringLiteral("AdmDate"))));
        const QDateTime trans = db::parseDateTime(row.value(QStringLiteral("TransDate")));
        r.setValue(QStringLiteral("TransDate"), trans.toString(kDay));
        // The result date starts as the day of the transaction at midnight, so a request made at
        // 14:20 gives 00:00 of that day. Without a valid transaction date it is today.
        r.setDateValue(QStringLiteral("ResultDate"), QDateTime(trans.isValid() ? trans.date() : QDate::currentDate(), QTime(0, 0)));
        // A missing civil status becomes code "1", which is the option "Single".
        const QVariant civil = row.value(QStringLiteral("CivilStatus"));
        r.setValue(QStringLiteral("CivilStatus"), civil.isNull() ? QStringLiteral("1") : civil.toString());
        r.setValue(QStringLiteral("BirthDate"), day(row.value(QStringLiteral("BirthDate"))));
        r.setValue(QStringLiteral("Examination"), row.text(QStringLiteral("Description")));
        // Without a doctor's code the name is left empty. Joining three empty parts would give a
        // text of two blanks instead.
        r.setValue(QStringLiteral("Doctor"), row.text(QStringLiteral("DoctorID")).trimmed().isEmpty()
                                                 ? QString()
                                                 : QStringList{row.text(QStringLiteral("DrFirstName")), row.text(QStringLiteral("DrMiddleName")),
                                                               row.text(QStringLiteral("DrLastName"))}
                                                       .join(QLatin1Char(' ')));
        // Shows the next number, padded with zeros to ten digits: "0000000041" becomes
        // "0000000042", and an empty or non-numeric value counts as 0 and gives "0000000001". A
        // stored result's own number replaces it in Load_Results(), and a save replaces it with
        // the number stored.
        r.setValue(QStringLiteral("ControlNum"),
                   QStringLiteral("%1").arg(row.text(QStringLiteral("ControlNum")).toLongLong() + 1, 10, 10, QLatin1Char('0')));
        // The interpretation begins with the examination's description, until Load_Results() finds
        // a stored text.
        r.setValue(QStringLiteral("Interpretation"), row.text(QStringLiteral("Description")));
    }
    // The admitting diagnosis belongs to an in-patient's admission.
    const QString admission = m_result.value(QStringLiteral("IDNum"));
    // Also runs when the request was not found: the admission number is then whatever the record
    // holds, and an empty one counts as no in-patient.
    const bool inPatient = holdsNumber(admission);
    // Index 2 is the Admitting Diagnosis tab, after Interpretation and Remarks, following the
    // order in entryBindings().
    tabResult->setTabEnabled(2, inPatient);
    if (inPatient)
        m_result.setValue(QStringLiteral("AdmDiagnosis"), entry::admittingDiagnosis(userConnection(), admission));
    // The last name is bound as a typed box, but it is locked once a request has been loaded into
    // the window.
    txtSname->setReadOnly(true);
}

void frmEntry::Load_Results(const QString& strReqNumber)
{
    db::Connection& c = userConnection();
    // A two-character mark, character 236 followed by a line feed. Both characters are removed
    // wherever they stand together, joining the text on either side; a line feed after another
    // character stays.
    const QString pair = QString(QChar(236)) + QChar(10);
    db::RecordSet texts = entry::interpretation(c, strReqNumber);
    if (!texts.isEmpty()) {
        m_result.setValue(QStringLiteral("Interpretation"), texts.text(QStringLiteral("Interpretation")).remove(pair));
        m_result.setValue(QStringLiteral("Remarks"), texts.text(QStringLiteral("Remarks")).remove(pair));
    }
    db::RecordSet row = entry::storedResult(c, strReqNumber);
    // The texts above have been taken by now, so they are shown even if the result row itself is
    // not found.
    if (row.isEmpty())
        return;
    for (const char* column : {"ControlNum", "Examination", "FileNum", "RoomID", "Radiotitle"})
        m_result.setValue(QLatin1String(column), row.text(QLatin1String(column)));
    m_result.setValue(QStringLiteral("TransDate"), day(row.value(QStringLiteral("TransDate"))));
    m_result.setValue(QStringLiteral("CoRadiologistID"), row.text(QStringLiteral("CoRadiologistID")));
    // The empty second name says that no box shows this doctor's name, which also selects the rule
    // for a code that is not found.
    lookUpDoctor(QStringLiteral("CoRadiologistID"), QString());
    m_result.setValue(QStringLiteral("DoctorID"), row.text(QStringLiteral("DoctorID")));
    lookUpDoctor(QStringLiteral("DoctorID"), QStringLiteral("Doctor"));
    m_result.setValue(QStringLiteral("RadiologistID"), row.text(QStringLiteral("RadiologistID")));
    lookUpDoctor(QStringLiteral("RadiologistID"), QStringLiteral("Radio"));
}

// A stored doctor's code as the code search finds it, with the name where the form shows
// one; a co-radiologist that is not found is kept empty.
void frmEntry::lookUpDoctor(const QString& column, const QString& nameColumn)
{
    const QString code = m_result.value(column);
    const bool found = !code.isEmpty() && gblCodeSearch->SearchListing(code, clscodesearch::Doctor);
    if (!found) {
        // A doctor whose name is shown keeps the stored code and the name already in the record
        // when the search fails.
        if (nameColumn.isEmpty())
            m_result.setValue(column, QString());
        return;
    }
    const DoctorRow& doctor = gblCodeSearch->DoctorRecord();
    // The code is replaced by the one the search returned, so the record holds the code in the
    // form the doctor list uses.
    m_result.setValue(column, doctor.ResultCode);
    if (!nameColumn.isEmpty())
        m_result.setValue(nameColumn, fullName(doctor));
}

// ---------------------------------------------------------------- save

bool frmEntry::Save_Heart()
{
    // An empty date is let through; a text that cannot be read as a date stops the save before
    // m_result is touched.
    const QString transDate = txtTransDate->text().trimmed();
    if (!transDate.isEmpty() && !db::parseDateTime(transDate).isValid()) {
        Prompts::show(QStringLiteral("Please enter a valid transaction date."), QStringLiteral("Message"), Icon::Information);
        return false;
    }
    // Copies the boxes into the record first, so that the values set next and those read for the
    // marks join the current contents of the window.
    storeValues(bindings(), this, m_members, m_result);
    // The same test that opens the diagnosis tab: admission number "10245" saves as "I", an empty
    // one as "O".
    const QString patientType = holdsNumber(txtAdmNo->text()) ? QStringLiteral("I") : QStringLiteral("O");
    m_result.setValue(QStringLiteral("PatientType"), patientType);
    m_result.setValue(QStringLiteral("Verifier"), m_verifier);
    const QDate resultDay = dtpResultDate->date();
    const data::ResultedMarks marks{txtTransNo->text().trimmed(), patientType, QStringLiteral("HS"), m_result.value(QStringLiteral("Code")),
                                    txtAdmNo->text(), txtAdmNo->text(), m_nurseRequestNum, gblCurrentUser->EmployeeCode(),
                                    QDateTime(resultDay, QTime(0, 0))};
    db::Connection& c = sharedConnection();
    // The marks go along with a first save. Once m_showRecord is true, either from the start or
    // after a successful save here, they are left out.
    ResultSave save = entry::resultSave(m_result, m_showRecord ? std::nullopt : std::optional(marks));
    if (!saveWithMessages(c, save, m_asRead, m_saveOnce, QStringLiteral("Message"), QStringLiteral("Data Successfully Saved.")))
        return false;
    // Set after success alone, so a save that did not go through is still treated as a first save
    // when it is tried again.
    m_showRecord = true;
    // A first save draws the result's control number.
    db::RecordSet stored = entry::storedResult(c, txtTransNo->text());
    if (!stored.isEmpty())
        txtControlNum->setText(stored.text(QStringLiteral("ControlNum")));
    return true;
}

// The values are read from the boxes and not from m_result, in the order in which the report
// receives them. Inserting or moving one shifts those after it.
QVariantList frmEntry::reportValues() const
{
    // Option 1, "SINGLE", is used if no option is checked, so the index into kCivil stays valid.
    int civil = 1;
    for (int i = 0; i < optCivil.size(); ++i)
        if (optCivil[i]->isChecked())
            civil = i;
    // Apostrophes become backticks in the printed text: "patient's" goes out as "patient`s". This
    // is a copy, so the box keeps what was typed.
    QString interpretation = txtInterpret->toPlainText();
    interpretation.replace(QLatin1Char('\''), QLatin1Char('`'));
    return {txtSname->text().trimmed() + QStringLiteral(", ") + txtFname->text().trimmed() + QStringLiteral(" ") + txtMname->text().trimmed(),
            txtHospNo->text(),
            kCivil[civil],
            QStringLiteral("DR. ") + txtDoctor->text().trimmed(),
            txtTest->text(),
            txtAge->text(),
            optSex[0]->isChecked() ? QStringLiteral("MALE") : QStringLiteral("FEMALE"),
            txtAdmNo->text(),
            txtFileNum->text(),
            txtRoomNo->text(),
            dtpResultDate->date().toString(kDay),
            interpretation,
            txtRadio->text().trimmed() + QStringLiteral(", ") + modRedurIzadi::GetDoctorTitle(txtRadioID->text()),
            gblCurrentUser->EmployeeName(),
            gblCompanyName,
            gblCompanyAddress};
}

// ---------------------------------------------------------------- buttons

namespace {

// A missing cardiologist only asks; true to go on with the save.
bool saveWithoutCardiologist(const QLineEdit* id, const QString& title, const QString& name)
{
    // With a code present there is no question. Otherwise any answer but Yes returns false, and
    // the caller leaves the window open for the code to be filled in.
    if (!id->text().isEmpty())
        return true;
    return Prompts::ask(QStringLiteral("Please fill up the entry for the %1. Do you want to save the entry without a %2?").arg(title, name),
                        QString(), Icon::Question, Buttons::YesNo)
           == Answer::Yes;
}

} // namespace

void frmEntry::cmdSave_Click()
{
    if (!saveWithoutCardiologist(txtRadioID, QStringLiteral("RADIOLOGIST"), QStringLiteral("Radiologist")))
        return;
    // Clears a verifier that an interrupted Verify may have left, so that a plain save carries
    // none.
    m_verifier.clear();
    Save_Heart();
}

void frmEntry::cmdPrint_Click()
{
    if (!saveWithoutCardiologist(txtRadioID, QStringLiteral("CARDIOLOGIST"), QStringLiteral("Cardiologist")))
        return;
    m_verifier.clear();
    // The report is opened after a successful save, and the window closes after it. If the save
    // fails, nothing is printed and the entry stays on screen.
    if (!Save_Heart())
        return;
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\CardioResult.rpt"), reportValues());
    modRedurIzadi::ShowReport(false, QStringLiteral("Result"), false);
    accept();
}

void frmEntry::cmdVerify_Click()
{
    // The current user's code is put in m_verifier for the length of this save, because
    // Save_Heart() writes that member to the record. It is cleared whether the save succeeded or
    // not, so a later save does not count as verified, and the window closes on success.
    m_verifier = gblCurrentUser->EmployeeCode();
    const bool saved = Save_Heart();
    m_verifier.clear();
    if (saved)
        accept();
}

void frmEntry::cmdCancel_Click()
{
    if (txtSname->text().trimmed().isEmpty())
        return;
    // Esc arrives here as well as the Close button. Any answer but Yes keeps the window and its
    // text.
    if (Prompts::ask(QStringLiteral("Abandon current entry?"), QString(), Icon::Question, Buttons::YesNo) == Answer::Yes)
        reject();
}

void frmEntry::cmdCoded_Click()
{
    frmCodedValues& picker = frmCodedValues::instance();
    picker.exec();
    // Replaces the whole interpretation instead of inserting at the cursor, and through
    // textChanged brings Save and Print into line with the new text.
    txtInterpret->setPlainText(picker.Interpretation());
}

void frmEntry::cmdDoctor_Click()
{
    // If no doctor is chosen, the code and the name both stay as they were. After a choice the two
    // are set together, so that they belong to the same person.
    if (!gblCodeSearch->SearchListing(QString(), clscodesearch::Doctor))
        return;
    const DoctorRow& doctor = gblCodeSearch->DoctorRecord();
    txtDoctorID->setText(doctor.ResultCode);
    txtDoctor->setText(doctor.FirstName + QStringLiteral(" ") + doctor.LastName);
    txtRadioID->setFocus();
}

void frmEntry::cmdRadio_Click()
{
    // Code "0000" means an outside doctor, who is not looked up. The user is sent to the name box
    // to type the name by hand, and the code stays "0000".
    if (txtRadioID->text() == QLatin1String("0000")) {
        Prompts::show(QStringLiteral("Please enter the name of the Doctor."), QStringLiteral("Outside Doctor"), Icon::Information);
        txtRadio->setFocus();
        return;
    }
    if (!gblCodeSearch->SearchListing(QString(), clscodesearch::Doctor))
        return;
    const DoctorRow& doctor = gblCodeSearch->DoctorRecord();
    txtRadioID->setText(doctor.ResultCode);
    txtRadio->setText(fullName(doctor));
    dtpResultDate->setFocus();
}

// ---------------------------------------------------------------- keys and hints

// Esc presses Close, with its question, instead of closing the dialog at once.
void frmEntry::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        // Returns without calling the base class, whose own handling of Esc would close the dialog
        // without the question.
        ui::guardedCommand([this] { cmdCancel_Click(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// A key's look-up that fails shows its text, and the key goes no further.
bool frmEntry::eventFilter(QObject* watched, QEvent* event)
{
    return ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmEntry::filterEvent(QObject* watched, QEvent* event)
{
    // The type is tested first, which makes the cast to QKeyEvent valid. Returning true here stops
    // the key from reaching the box.
    if (event->type() == QEvent::KeyPress && keyPressed(watched, static_cast<QKeyEvent*>(event)->key()))
        return true;
    // The hint is a side effect: the focus event goes on to the box as usual.
    if (event->type() == QEvent::FocusIn)
        showHint(watched);
    return QDialog::eventFilter(watched, event);
}

// Returns true for a key that has been dealt with, false to let the box handle it. F1 opens the
// doctor list from the code box as well as from the name box.
bool frmEntry::keyPressed(QObject* watched, int key)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool doctor = watched == txtDoctorID || watched == txtDoctor;
    const bool cardiologist = watched == txtRadioID || watched == txtRadio;
    if (key == Qt::Key_F1 && (doctor || cardiologist)) {
        doctor ? cmdDoctor_Click() : cmdRadio_Click();
        return true;
    }
    // Clears the whole name at once, wherever the cursor stands. txtDoctor is read-only and would
    // not react to Delete by itself.
    if (key == Qt::Key_Delete && (watched == txtDoctor || watched == txtRadio)) {
        static_cast<QLineEdit*>(watched)->clear();
        return true;
    }
    // Enter moves along two paths: from code to code and then the result date, or from name to
    // name, and both end in the interpretation. Starting in txtDoctorID the steps are txtRadioID,
    // dtpResultDate, txtInterpret. The interpretation and the last name have no next box, so there
    // Enter keeps its normal effect, such as a new line in the text.
    QWidget* next = watched == txtDoctorID ? static_cast<QWidget*>(txtRadioID)
                    : watched == txtDoctor ? static_cast<QWidget*>(txtRadio)
                    : watched == txtRadioID ? static_cast<QWidget*>(dtpResultDate)
                    : watched == txtRadio || watched == dtpResultDate ? static_cast<QWidget*>(txtInterpret)
                                                                      : nullptr;
    if (!enter || !next)
        return false;
    // The date and the interpretation are on a tab. When another tab is in front they are not
    // visible, and the focus stays where it is.
    if (next->isVisible())
        next->setFocus();
    // Enter is used up even if the focus did not move; passed on, it could press a default button
    // of the dialog.
    return true;
}

void frmEntry::showHint(QObject* watched)
{
    QString hint;
    if (watched == txtSname)
        hint = QStringLiteral("Press F1 for List of Patients");
    else if (watched == txtDoctorID || watched == txtRadioID)
        hint = QStringLiteral("Press F1 for List of Doctors.");
    else if (watched == dtpResultDate)
        hint = QStringLiteral("Enter result date in 'mm/dd/yyyy' format.");
    else if (watched == txtInterpret) {
        hint = QStringLiteral("Press <Alt-O> for list of coded interpretations. <Alt-S> to Save. <Alt-P> to Save and Print.");
        // Puts the cursor behind the existing text when the box gets the focus, so that typing
        // continues after a loaded or coded interpretation.
        txtInterpret->moveCursor(QTextCursor::End);
    } else
        return;
    // Reached when a hint was chosen. The doctor and cardiologist name boxes are watched too but
    // have none, so the last message stays while they have the focus.
    StatusBar1->showMessage(hint);
}

} // namespace cardio::results
