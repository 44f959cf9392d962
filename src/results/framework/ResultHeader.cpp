// The header of a result form: its rows, the patient and request it loads, and the
// doctor and address lookups.
#include "results/framework/ResultForm.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "records/PatientHeader.h"
#include "records/clsLogBook.h"
#include "results/framework/ResultData.h"
#include "results/framework/ResultDispatch.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <algorithm>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace cardio::results {

using cardio::ui::newButton;

namespace {

// Shared by the result date editor and by a transaction date shown without its time.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

QLineEdit* newBox(const QString& name, bool readOnly = false)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

// A look-up's "..." button, no wider than its caption needs (a push button is 80 px by default).
QPushButton* newLookup(const QString& name)
{
    QPushButton* button = newButton(name, QStringLiteral("..."));
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
    return button;
}

// Captioned boxes in two columns of three rows, as the header's information frames stand; each
// box shows a date whole however narrow its window.
void addColumns(QGridLayout* grid, const QList<QPair<QString, QLineEdit*>>& boxes)
{
    // Boxes fill downwards, then across: index 4 gives row 4 % 3 = 1 and pair 4 / 3 = 1, so its
    // label stands in grid column 2 and its box in column 3.
    for (int i = 0; i < boxes.size(); ++i) {
        QLineEdit* box = boxes[i].second;
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 10);
        grid->addWidget(new QLabel(boxes[i].first), i % 3, 2 * (i / 3));
        grid->addWidget(boxes[i].second, i % 3, 2 * (i / 3) + 1);
    }
}

// An invalid time gives an empty string. The hours run to 23, so five past two in the afternoon is
// written as 14:05:00.
QString stored(const QDateTime& when) { return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")) : QString(); }

} // namespace

// ---------------------------------------------------------------- header

Binding header::box(const QString& control, const QString& caption, const QString& column, Codec codec)
{
    // The page marks the binding as one of the header's; buildHeader goes by it when it picks the
    // bindings to build a box for.
    return Binding::box(control, caption, column, codec, {.page = header::Page});
}

// An entry for the name in the profile's headerReadOnly wins in either direction; without one the
// caller's usual setting holds.
QLineEdit* ResultForm::newHeaderBox(const QString& name, bool commonlyReadOnly) const
{
    return newBox(name, m_profile.headerReadOnly.value(name, commonlyReadOnly));
}

// Builds the two information frames, then the details rows two to a line. The profile's flags
// decide which optional controls exist, and its bindings add rows of the form's own. The load and
// the look-ups write to these boxes, so this must have run before them.
void ResultForm::buildHeader()
{
    // The cast is not checked at run time: the form must already have a QVBoxLayout as its layout.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    auto* top = new QHBoxLayout;
    auto* hospital = new QGroupBox(QStringLiteral("Hospital Information"));
    hospital->setObjectName(QStringLiteral("fraHospital"));
    auto* hospitalGrid = new QGridLayout(hospital);
    txtHospNum = newBox(QStringLiteral("txtHospNum"), true);
    txtIdNum = newBox(QStringLiteral("txtIdNum"), true);
    txtAdmDate = newBox(QStringLiteral("txtAdmDate"), true);
    txtRoom = newBox(QStringLiteral("txtRoom"), true);
    txtRequestNum = newBox(QStringLiteral("txtRequestNum"), true);
    txtTransDate = newBox(QStringLiteral("txtTransDate"), true);
    addColumns(hospitalGrid, {{QStringLiteral("Hospital No."), txtHospNum},
                              {QStringLiteral("Admission No."), txtIdNum},
                              {QStringLiteral("Admission Date"), txtAdmDate},
                              {QStringLiteral("Room No."), txtRoom},
                              {QStringLiteral("Trans. No."), txtRequestNum},
                              {QStringLiteral("Trans. Date"), txtTransDate}});
    // Comes after addColumns, which sets the minimum width for a bare date and would otherwise
    // undo the wider one.
    if (m_profile.transDateTime)
        txtTransDate->setMinimumWidth(txtTransDate->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 10);
    top->addWidget(hospital);

    auto* patient = new QGroupBox(QStringLiteral("Patient's Information"));
    patient->setObjectName(QStringLiteral("fraPatient"));
    auto* patientGrid = new QGridLayout(patient);
    txtLname = newBox(QStringLiteral("txtLname"), true);
    txtFname = newBox(QStringLiteral("txtFname"), true);
    txtMname = newBox(QStringLiteral("txtMname"), true);
    txtBdate = newBox(QStringLiteral("txtBdate"), true);
    txtAge = newBox(QStringLiteral("txtAge"), true);
    txtSex = newBox(QStringLiteral("txtSex"), true);
    addColumns(patientGrid, {{QStringLiteral("Family Name "), txtLname},
                             {QStringLiteral("Given Name  "), txtFname},
                             {QStringLiteral("Middle Name "), txtMname},
                             {QStringLiteral("Birth Date"), txtBdate},
                             {QStringLiteral("Age"), txtAge},
                             {QStringLiteral("Sex"), txtSex}});
    top->addWidget(patient);
    layout->addLayout(top);

    txtDoctorId = newHeaderBox(QStringLiteral("txtDoctorId"), false);
    txtDoctor = newHeaderBox(QStringLiteral("txtDoctor"), true);
    cmdDoctor = newLookup(QStringLiteral("cmdDoctor"));
    txtReaderId = newHeaderBox(QStringLiteral("txtReaderId"), false);
    txtReader = newHeaderBox(QStringLiteral("txtReader"), true);
    cmdReader = newLookup(QStringLiteral("cmdReader"));
    txtExamName = newBox(QStringLiteral("txtExamName"), true);
    txtResultDate = new QDateTimeEdit;
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    txtResultDate->setDisplayFormat(kDateFormat);
    txtResultDate->setCalendarPopup(true);
    txtHouseStreet = newBox(QStringLiteral("txtHouseStreet"), true);
    txtBarangay = newBox(QStringLiteral("txtBarangay"), true);
    // The patient's address is the patient master's: shown, never typed.
    txtZipCode = newHeaderBox(QStringLiteral("txtZipCode"), true);
    cmdReader1 = newLookup(QStringLiteral("cmdReader1"));
    txtTown = newHeaderBox(QStringLiteral("txtTown"), true);
    if (m_profile.cardioFellow) {
        // A fellow's code that the result log does not record takes no typing.
        const bool fellowKept = std::any_of(m_profile.logTail.cbegin(), m_profile.logTail.cend(),
                                            [](const LogValue& v) { return v.source == LogArgument::CardioFellow; });
        txtCardioFellowID = newBox(QStringLiteral("txtCardioFellowID"), !fellowKept);
        txtCardioFellow = newBox(QStringLiteral("txtCardioFellow"), true);
        cmdCardioFellow = newLookup(QStringLiteral("cmdCardioFellow"));
        onSignal(cmdCardioFellow, &QPushButton::clicked,
                 [this] { pickDoctor(txtCardioFellowID, txtCardioFellow, m_profile.fellowPicked, txtCardioFellowID->text()); });
        txtCardioFellowID->installEventFilter(this);
    }
    if (m_profile.technicianList) {
        cboTechnician = new QComboBox;
        cboTechnician->setObjectName(QStringLiteral("cboTechnician"));
        cboTechnician->setEditable(true);
    }

    // The details rows by name, in order; a form renames or hides them by name.
    struct Row {
        // The name is the key into the profile's captions and hidden rows; the caption here is the
        // default. The order of the controls is their order from left to right.
        QString name, caption;
        QList<QWidget*> controls;
    };
    const QList<Row> rows{{header::Doctor, QStringLiteral("Attending Physician"), {txtDoctorId, cmdDoctor, txtDoctor}},
                          {header::Reader, QStringLiteral("Cardiologist"), {txtReaderId, cmdReader, txtReader}},
                          {header::CardioFellow, QStringLiteral("Cardio-Fellow"), {txtCardioFellowID, cmdCardioFellow, txtCardioFellow}},
                          {header::ExamName, QStringLiteral("Exam Name"), {txtExamName}},
                          {header::ResultDate, QStringLiteral("Result Date"), {txtResultDate}},
                          {header::Technologist, QStringLiteral("Technologist"), {cboTechnician}},
                          {QStringLiteral("HouseStreet"), QStringLiteral("House / Street"), {txtHouseStreet}},
                          {QStringLiteral("Barangay"), QStringLiteral("Barangay"), {txtBarangay}},
                          {header::Address, QStringLiteral("Town/Prov."), {txtZipCode, cmdReader1, txtTown}}};
    // The rows stand two to a line, hidden rows after the shown ones.
    auto* details = new QGroupBox;
    details->setObjectName(QStringLiteral("fraDetails"));
    auto* grid = new QGridLayout(details);
    int slot = 0;
    auto place = [&](QLabel* label, QLayout* line) {
        grid->addWidget(label, slot / 2, 2 * (slot % 2));
        grid->addLayout(line, slot / 2, 2 * (slot % 2) + 1);
        ++slot;
    };
    QList<QPair<QLabel*, QLayout*>> hidden;
    for (const Row& row : rows) {
        // The controls of the fellow's row and of the technologist's row are null when the profile
        // does not ask for them. A row's controls are built together, so testing the first is
        // enough.
        if (!row.controls.first())
            continue;
        auto* label = new QLabel(m_profile.headerCaptions.value(row.name, row.caption));
        label->setObjectName(QStringLiteral("lbl") + row.name);
        auto* line = new QHBoxLayout;
        for (QWidget* control : row.controls)
            line->addWidget(control);
        if (!m_profile.hiddenHeaderRows.contains(row.name)) {
            place(label, line);
            continue;
        }
        // A hidden row keeps its controls, because the load fills boxes such as the zip code and
        // the town without asking whether they are shown.
        label->setVisible(false);
        for (QWidget* control : row.controls)
            control->setVisible(false);
        hidden << qMakePair(label, static_cast<QLayout*>(line));
    }
    // A bound row of a form's own: its box in a row ("row:" and the box's name) that the
    // form may extend with buttons and name boxes. An array placed among the header's rows
    // has its boxes built by its form: no box takes the array's name.
    for (const Binding& b : m_profile.bindings) {
        if (b.place.page != header::Page || b.kind != BindingKind::Control)
            continue;
        QWidget* box = b.widget == Widget::DateTime ? static_cast<QWidget*>(new QDateTimeEdit) : newBox(b.control, b.readOnly);
        box->setObjectName(b.control);
        m_controls.add(b.control, box);
        auto* row = new QWidget;
        // The prefix keeps the row's name apart from its box's. addDoctorLookup finds the row by
        // this name and appends its button and name box to the row's layout.
        row->setObjectName(QStringLiteral("row:") + b.control);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(box);
        // The place function takes a layout, so the row widget is wrapped in one.
        auto* holder = new QHBoxLayout;
        holder->addWidget(row);
        place(new QLabel(b.caption), holder);
    }
    // Rounds up to an even slot, so that the hidden rows begin on a line of their own: 7 becomes
    // 8, and 8 stays 8.
    slot += slot % 2;
    for (const auto& [label, line] : hidden)
        place(label, line);
    layout->addWidget(details);

    txtDoctorId->installEventFilter(this);
    txtReaderId->installEventFilter(this);
    // A zip code found moves on; one not found keeps the focus for its correction.
    ui::enterChecks(txtZipCode, [this] { return txtZipCode_Validate() || txtZipCode->isReadOnly(); });
    // The fellow's name box is null without the profile's flag, hence the test in the loop.
    for (QLineEdit* box : {txtDoctorId, txtDoctor, txtReaderId, txtReader, txtCardioFellow, txtTown})
        if (box)
            ui::showsWholeText(box);
}

// Adds a captioned box below the last row of the page's grid. The box is returned so that the
// caller can pass it on, for example to keep().
QLineEdit* ResultForm::addBox(const QString& pageCaption, const QString& name, const QString& caption, bool readOnly)
{
    auto* box = newBox(name, readOnly);
    QGridLayout* grid = page(pageCaption);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

// Ties a box to a column of the exam record: Form_Load fills the box from that column after the
// bound values. Typing is limited to the column's length; a length of zero or less sets no limit.
QLineEdit* ResultForm::keep(QLineEdit* box, const QString& column)
{
    if (const int most = columnLength(column); most > 0)
        box->setMaxLength(most);
    m_kept << qMakePair(box, column);
    return box;
}

// Declares a table that is written by insert or update. Each column is given by its name alone,
// and its other settings keep their defaults.
RecordDeclaration keptBeside(const QString& table, const QStringList& columns)
{
    RecordDeclaration d;
    d.table = table;
    d.write = RecordWrite::InsertUpdate;
    for (const QString& column : columns)
        d.columns << RecordColumn{column};
    return d;
}

// ---------------------------------------------------------------- load

namespace {

// The result windows a dispatch's choice saves in: its own window, or the windows that a
// window opening others (a two-way chooser, the package form) names as its targets.
std::vector<std::unique_ptr<QDialog>> savingWindows(const DispatchChoice& choice, const QString& requestNum, const QString& examId)
{
    // The windows are built without a parent and belong to the caller. The callers here look at
    // their class or their declarations and let them go again without showing them. A choice that
    // is not a form gives an empty list.
    std::vector<std::unique_ptr<QDialog>> windows;
    if (choice.kind != DispatchChoice::Kind::Form)
        return windows;
    ResultFormOpening opening;
    opening.ShowRecord = true;
    opening.PatRequestNum = requestNum;
    // The exam is named for a package alone; for a single form it stays empty.
    opening.PatExamID = choice.package ? examId : QString();
    opening.selection = choice.selection;
    std::unique_ptr<QDialog> window = ResultForms::create(choice.form, opening, nullptr);
    // A result form saves for itself. Another window is replaced by the forms its TargetForms
    // property names, and without that property the list stays empty.
    if (qobject_cast<ResultForm*>(window.get())) {
        windows.push_back(std::move(window));
        return windows;
    }
    for (const QString& target : window->property("TargetForms").toStringList())
        windows.push_back(ResultForms::create(target, opening, nullptr));
    return windows;
}

// No age, and each side of every age limit of the dispatch.
QList<std::optional<int>> agesAroundLimits()
{
    // A limit belongs to the younger side: a limit of 18 adds the ages 18 and 19, one for each
    // side.
    QList<std::optional<int>> ages{std::nullopt};
    for (int limit : dispatchAgeLimits())
        ages << limit << limit + 1;
    return ages;
}

} // namespace

// Loads in a fixed order: the stored state, the patient, the request, then the exam. The request
// must come before the exam, since it sets m_logRow, which decides whether the exam is read, and
// m_formType, which the exam search uses. The form's own hooks, examLoaded and loaded, run after
// the values they may build on.
void ResultForm::Form_Load()
{
    move(0, 0);
    // The box starts with the current user's name, or empty when there is no user.
    // loadRequestRecord replaces it with the name kept with a saved result, if there is one.
    ui::showStored(txtTechnician, gblCurrentUser ? gblCurrentUser->EmployeeName() : QString());
    db::Connection& c = sharedConnection();
    // Read before the load reads what it shows: a save by another workstation in between is
    // seen as a change, never missed.
    m_asRead = data::storedResult(c, m_patRequestNum, examTables(m_patRequestNum, m_profile.exam,
                                                                 QList<RecordDeclaration>{examDeclaration()} + m_profile.companions));
    if (cboTechnician) {
        ui::addStoredItems(cboTechnician, data::technicians(c));
        // A combo box selects its first item when it is filled. Clearing the selection keeps a
        // technician from appearing chosen; the request load that follows may then show the
        // recorded one.
        cboTechnician->setCurrentIndex(-1);
    }
    loadPatient();
    if (m_profile.requestSource == RequestSource::LogBookRecord)
        loadRequestRecord();
    else
        loadRequestDirect();
    // The exam record is read for a saved result that has its result log row.
    const bool savedResult = m_showRecord && m_logRow;
    // The search is skipped for a new entry unless the profile wants the exam read in any case. A
    // saved result without its log row is treated like a new entry here.
    const bool examFound = (savedResult || m_profile.examAlwaysRead) && searchExam(c);
    if (examFound) {
        // Bound values first, then the kept boxes, then the form's hook, which therefore sees the
        // boxes already filled.
        loadValues(m_profile.bindings, this, m_members, m_exam);
        for (const auto& [box, column] : m_kept)
            box->setText(m_exam.value(column));
        examLoaded(m_exam);
    } else {
        m_exam.clear();
    }
    // The last test builds other windows to compare with, so it runs for a saved result whose exam
    // tables were found, and not otherwise.
    m_anotherExamsResult = savedResult && !m_asRead.examTables.isEmpty() && heldByAnotherForm(c, examFound);
    if (m_profile.examCaption)
        captionWithExamName();
    loaded();
    // Comes last, so that whatever loaded() fills in is already on the form.
    rememberSavedValues();
}

// Needs the exam name from the request load; an empty name leaves the window title as it was.
void ResultForm::captionWithExamName()
{
    if (!txtExamName->text().isEmpty())
        setWindowTitle(txtExamName->text());
}

// Tells whether the saved result belongs to a form other than this one. The dispatch is asked
// again which form it would open for the saved request, and the answer is compared with this form.
// The two halves cover a form that found no exam record and one that found a record which another
// form may share.
bool ResultForm::heldByAnotherForm(db::Connection& c, bool examFound) const
{
    const QString site = gblClientName;
    const data::ListedRequest saved = data::savedRequest(c, m_patRequestNum);
    DispatchRequest request = entryRequest(saved, m_patRequestNum);
    const DispatchChoice entry = chooseEntryForm(site, request);
    // The quick case: the dispatch names this very form, so no window needs to be built.
    if (entry.kind == DispatchChoice::Kind::Form && entry.form == objectName())
        return false;
    // Forms are compared by their Qt class, not by object name; two windows of the same class
    // count as the same form.
    const auto isThisForm = [this](const std::unique_ptr<QDialog>& window) { return window->metaObject() == metaObject(); };
    if (!examFound) {
        const auto entryWindows = savingWindows(entry, m_patRequestNum, saved.examId);
        // Each exam of a package keeps its result under the package's one request.
        if (entry.package && std::any_of(entryWindows.cbegin(), entryWindows.cend(), isThisForm))
            return false;
        // This form found nothing, so the result is another's if one of the entry's forms has a
        // record in its own tables. Windows that are not result forms do not count.
        return std::any_of(entryWindows.cbegin(), entryWindows.cend(), [&](const std::unique_ptr<QDialog>& window) {
            const auto* form = qobject_cast<const ResultForm*>(window.get());
            return form && holdsResult(c, *form);
        });
    }
    // A form the entry chooses for a patient of another age may keep the same table under other
    // captions: the result is this form's only where the age at the exam chooses it.
    QList<DispatchChoice> byAge;
    request.savingForm = nullptr;   // the forms of the other ages by the age rule alone
    // Gathers the choices that differ from the entry's, each once. With a limit of 18 and an entry
    // that chose form A, age 18 may lead to form B, which is then kept in the list.
    for (const std::optional<int>& age : agesAroundLimits()) {
        request.age = age;
        if (const DispatchChoice choice = chooseEntryForm(site, request); !(choice == entry) && !byAge.contains(choice))
            byAge << choice;
    }
    // Age makes no difference to the choice, so the record found is taken as this form's.
    if (byAge.isEmpty())
        return false;
    const auto entryWindows = savingWindows(entry, m_patRequestNum, saved.examId);
    // The entry can still reach this form through a chooser or a package, although the choice
    // itself names another window.
    if (std::any_of(entryWindows.cbegin(), entryWindows.cend(), isThisForm))
        return false;
    // True when this form is one that another age would open: the record found then belongs to the
    // form chosen for the patient's age at the exam.
    return std::any_of(byAge.cbegin(), byAge.cend(), [&](const DispatchChoice& choice) {
        const auto windows = savingWindows(choice, m_patRequestNum, saved.examId);
        return std::any_of(windows.cbegin(), windows.cend(), isThisForm);
    });
}

// Looks for this request in the other form's exam table and its companions; one record is enough.
// The search uses this form's m_formType, so the request must have been loaded. A declaration
// without a table name is passed over.
bool ResultForm::holdsResult(db::Connection& c, const ResultForm& form) const
{
    QList<RecordDeclaration> records{form.profile().exam};
    records << form.profile().companions;
    return std::any_of(records.cbegin(), records.cend(), [&](const RecordDeclaration& declaration) {
        return !declaration.table.isEmpty() && ResultRecord(declaration).search(c, m_patRequestNum, m_formType);
    });
}

// Reads the exam record and merges each companion record found into m_exam, so that the boxes fill
// from one place. The companions are searched even when the main record is missing, and one of
// them alone counts as found.
bool ResultForm::searchExam(db::Connection& c)
{
    bool found = m_exam.search(c, m_patRequestNum, m_formType);
    for (const RecordDeclaration& declaration : m_profile.companions) {
        ResultRecord companion(declaration);
        if (!companion.search(c, m_patRequestNum, m_formType))
            continue;
        m_exam.adopt(companion);
        found = true;
    }
    return found;
}

void ResultForm::loadPatient()
{
    const records::PatientHeader header = records::readPatientHeader(m_patHospNum, m_patIdNum);
    if (!header.found())
        return;
    // The hospital number is shown for a patient who was found. For an unknown one the box is left
    // alone, and fillOccupation stops when it is empty.
    txtHospNum->setText(m_patHospNum);
    ui::showStored(txtLname, header.lastName);
    ui::showStored(txtFname, header.firstName);
    ui::showStored(txtMname, header.middleName);
    txtBdate->setText(header.birthDate);
    txtAge->setText(header.age);
    txtSex->setText(header.sex);
    txtHouseStreet->setText(header.houseStreet);
    txtBarangay->setText(header.barangay);
    txtZipCode->setText(header.zipCode);
    // The patient master brings its own town. For another source the town can come from the zip
    // code, if the profile asks for it; that look-up reads the zip box, which must therefore be
    // filled first.
    if (header.source == records::PatientHeader::Source::PatientMaster)
        ui::showStored(txtTown, header.town);
    else if (m_profile.cashTownFromZip && !header.zipCode.isEmpty())
        txtZipCode_Validate();
    // Without a visit the admission number, room and admission date are not filled.
    if (!header.visitFound)
        return;
    txtIdNum->setText(m_patIdNum);
    txtRoom->setText(header.room);
    txtAdmDate->setText(header.admissionDate);
}

// Gives the form "Cruz, Ana Reyes" from family, given and middle name. The comma and the spaces
// are put in even where a part is empty.
QString ResultForm::storedPatientName() const
{
    return ui::storedText(txtLname) + QStringLiteral(", ") + ui::storedText(txtFname) + QStringLiteral(" ") + ui::storedText(txtMname);
}

// Fills a doctor's code and name quietly during the load. An empty code is not searched, since an
// empty search offers a pick list, and an unknown code leaves both boxes alone. The box takes the
// code of the record found.
void ResultForm::fillDoctor(const QString& code, QLineEdit* id, QLineEdit* name)
{
    if (code.isEmpty() || !id || !gblCodeSearch->SearchListing(code, clscodesearch::Doctor))
        return;
    id->setText(gblCodeSearch->DoctorRecord().ResultCode);
    ui::showStored(name, doctorName(gblCodeSearch->DoctorRecord(), m_profile.loadedName));
}

// Reads the request straight from the tables: the result log row for a saved result, the request
// row for a new one. Where no row is found it returns without filling anything.
void ResultForm::loadRequestDirect()
{
    db::Connection& c = sharedConnection();
    const QString examColumn = QStringLiteral("ItemID");
    if (m_showRecord) {
        db::RecordSet log = data::logRow(c, m_patRequestNum);
        m_logRow = !log.isEmpty();
        // With m_logRow false, Form_Load does not treat this as a saved result.
        if (!m_logRow)
            return;
        txtRequestNum->setText(m_patRequestNum);
        // m_transDate keeps the time of day even when the box shows the date alone.
        m_transDate = stored(log.dateTime(QStringLiteral("TransDate")));
        showTransDate(log.dateTime(QStringLiteral("TransDate")));
        // Remembered because txtResultDate_Validate goes back to it when a later date is refused.
        m_loadedResultDate = log.dateTime(QStringLiteral("ResultDate"));
        txtResultDate->setDateTime(m_loadedResultDate);
        m_examCode = log.text(examColumn);
        if (!m_examCode.isEmpty() && gblCodeSearch->SearchListing(m_examCode, clscodesearch::HSExam))
            ui::showStored(txtExamName, gblCodeSearch->HSExamRecord().HSExam);
        m_patientType = log.text(QStringLiteral("PatientType"));
        fillDoctor(log.text(QStringLiteral("DoctorID")), txtDoctorId, txtDoctor);
        fillDoctor(log.text(QStringLiteral("CardioId")), txtReaderId, txtReader);
        if (m_profile.cardioFellow)
            fillDoctor(log.text(QStringLiteral("CardioFellowID")), txtCardioFellowID, txtCardioFellow);
        if (cboTechnician)
            ui::showStored(cboTechnician, log.text(QStringLiteral("Technologist")));
        m_formType = m_profile.formType.isEmpty() ? log.text(QStringLiteral("FormType")) : m_profile.formType;
        return;
    }
    db::RecordSet request = data::requestRow(c, m_patRequestNum);
    if (request.isEmpty())
        return;
    // A new result is dated by the server's clock, not by the workstation's.
    const QDateTime now = c.serverNow();
    txtRequestNum->setText(m_patRequestNum);
    m_transDate = stored(request.dateTime(QStringLiteral("TransDate")));
    showTransDate(request.dateTime(QStringLiteral("TransDate")));
    m_examCode = request.text(examColumn);
    // A request without an exam code names no exam: the code search would offer its pick list.
    if (!m_examCode.isEmpty() && gblCodeSearch->SearchListing(m_examCode, clscodesearch::HSExam)) {
        ui::showStored(txtExamName, gblCodeSearch->HSExamRecord().HSExam);
        m_formType = gblCodeSearch->HSExamRecord().FormType;
    }
    // An exam the code search does not know keeps the request's own form type, never none.
    if (m_profile.requestFormType || m_formType.trimmed().isEmpty())
        m_formType = request.text(QStringLiteral("FormType"));
    // The last word on the form type. The exam's own type is set first, the request's replaces it
    // when the profile says so or when it is blank, and a type fixed by the profile replaces both.
    if (!m_profile.formType.isEmpty())
        m_formType = m_profile.formType;
    fillDoctor(request.text(QStringLiteral("DoctorID")), txtDoctorId, txtDoctor);
    m_patientType = request.text(QStringLiteral("PatientType"));
    m_loadedResultDate = now;
    txtResultDate->setDateTime(now);
    m_nurseRequestNum = request.text(QStringLiteral("NurseRequestNum"));
}

// Midnight is read as a date without a time: 00:00:00 shows the date alone, 08:30:00 shows date
// and time if the profile wants the time.
void ResultForm::showTransDate(const QDateTime& when)
{
    const bool withTime = m_profile.transDateTime && when.time() != QTime(0, 0);
    txtTransDate->setText(when.toString(withTime ? QStringLiteral("MM/dd/yyyy hh:mm:ss") : kDateFormat));
}

// Fills the header from the log book object, which is shared and holds the record last searched,
// so its values are read directly after the search. Doctor and reader names come from that record,
// without a code search.
void ResultForm::loadRequestRecord()
{
    clsLogBook& book = clsLogBook::instance();
    // A saved result is looked up in the log book, a new one in the master; m_logRow is set for
    // the first case alone.
    const bool found = m_showRecord ? book.SearchHeartLogBook(m_patRequestNum) : book.SearchHeartMaster(m_patRequestNum);
    m_logRow = m_showRecord && found;
    if (!found)
        return;
    txtRequestNum->setText(m_patRequestNum);
    m_transDate = book.TransDate();
    txtTransDate->setText(book.TransDate());
    m_loadedResultDate = db::parseDateTime(book.ResultDate());
    txtResultDate->setDateTime(m_loadedResultDate);
    m_examCode = book.ExamCode();
    ui::showStored(txtExamName, book.ExamName());
    txtDoctorId->setText(book.DoctorID());
    ui::showStored(txtDoctor, book.Doctor());
    txtReaderId->setText(book.ReaderID());
    ui::showStored(txtReader, book.Reader());
    if (m_profile.cardioFellow) {
        txtCardioFellowID->setText(book.CardioFellowID());
        ui::showStored(txtCardioFellow, book.CardioFellow());
    }
    // An empty technician leaves the current user's name that Form_Load put there.
    if (m_showRecord && !book.Technician().isEmpty())
        ui::showStored(txtTechnician, book.Technician());
    if (cboTechnician)
        ui::showStored(cboTechnician, book.Technologist());
    m_formType = book.FormType();
    m_patientType = book.PatientType();
    if (!m_showRecord)
        m_nurseRequestNum = book.NurseRequestNum();
}

// Needs the hospital number that loadPatient shows. The patient master is asked first and also
// gives the phone number if a box for it was passed; a cash patient's row gives the occupation
// alone, and only if it has that column.
void ResultForm::fillOccupation(QLineEdit* occupation, QLineEdit* phone)
{
    const QString hospNum = txtHospNum->text();
    if (hospNum.isEmpty())
        return;
    if (gblPatientMaster->LoadPatient(hospNum)) {
        occupation->setText(gblPatientMaster->Occupation());
        if (phone)
            phone->setText(gblPatientMaster->TelNumber());
        return;
    }
    db::RecordSet cash = data::cashPatient(sharedConnection(), hospNum);
    if (!cash.isEmpty() && cash.columnIndex(QStringLiteral("Occupation")) >= 0)
        occupation->setText(cash.text(QStringLiteral("Occupation")));
}

// ---------------------------------------------------------------- lookups

bool ResultForm::pickDoctor(QLineEdit* id, QLineEdit* name, NameFormat format, const QString& code)
{
    // A code of blanks is passed as an empty one, which asks for the pick list. When nothing is
    // found or picked, both boxes keep their text.
    if (!gblCodeSearch->SearchListing(code.trimmed().isEmpty() ? QString() : code, clscodesearch::Doctor))
        return false;
    ui::showStored(name, doctorName(gblCodeSearch->DoctorRecord(), format));
    id->setText(gblCodeSearch->DoctorRecord().ResultCode);
    return true;
}

// Extends a bound header row with a search button and a name box. The code box and its row must
// already exist, so this is called after buildHeader and with the name of a header binding.
// Pressing Enter in the code box does the same as the button.
QLineEdit* ResultForm::addDoctorLookup(const QString& codeBox, const QString& button, const QString& nameBox, NameFormat format,
                                       QPushButton** lookup)
{
    auto* code = findChild<QLineEdit*>(codeBox);
    auto* name = newHeaderBox(nameBox, true);
    ui::showsWholeText(code);
    ui::showsWholeText(name);
    QPushButton* search = newLookup(button);
    QLayout* row = findChild<QWidget*>(QStringLiteral("row:") + codeBox)->layout();
    row->addWidget(search);
    row->addWidget(name);
    const auto pick = [this, code, name, format] { pickDoctor(code, name, format, code->text()); };
    onSignal(search, &QPushButton::clicked, pick);
    onSignal(code, &QLineEdit::returnPressed, pick);
    // The button is handed back to callers that pass a place for it; null means it is not wanted.
    if (lookup)
        *lookup = search;
    return name;
}

// Handles a typed code. Without a format for entered codes it acts like the row's button;
// otherwise it searches, shows the name in the entered format and moves on. An unknown code
// changes neither box and does not call for the next field.
void ResultForm::enterCode(QLineEdit* id, QLineEdit* name, std::optional<NameFormat> entered, NameFormat picked)
{
    if (!entered) {
        pickDoctor(id, name, picked, id->text());
        return;
    }
    gblCodeSearch->setSearchMode(true);
    if (!gblCodeSearch->SearchListing(id->text(), clscodesearch::Doctor))
        return;
    ui::showStored(name, doctorName(gblCodeSearch->DoctorRecord(), *entered));
    id->setText(gblCodeSearch->DoctorRecord().ResultCode);
    // The row's "..." and the name just filled are passed over: the next field that takes
    // typing takes what is typed next.
    ui::focusNextTypedField(name);
}

void ResultForm::cmdDoctor_Click()
{
    // The profile decides whether the search starts from the name shown or from the code; either
    // text goes to pickDoctor as what to look for.
    pickDoctor(txtDoctorId, txtDoctor, m_profile.doctorPicked, ui::storedText(m_profile.doctorSearchByName ? txtDoctor : txtDoctorId));
}
void ResultForm::cmdReader_Click()
{
    pickDoctor(txtReaderId, txtReader, m_profile.readerPicked, ui::storedText(m_profile.readerSearchByName ? txtReader : txtReaderId));
}

void ResultForm::cmdReader1_Click()
{
    // Set before the check is called, which takes it as the order to offer the address list
    // whatever the box holds.
    m_zipPick = true;
    txtZipCode->setFocus();
    txtZipCode_Validate();
}

bool ResultForm::txtZipCode_Validate()
{
    const bool pick = m_zipPick;
    // Cleared before the first return, so that a pick given up does not turn the next plain check
    // into another one.
    m_zipPick = false;
    if (txtZipCode->text().isEmpty() && !pick)
        return true;
    // A pick searches with an empty code, so a zip code already typed does not narrow it. On
    // failure the zip code and the town stay as they were.
    if (!gblCodeSearch->SearchListing(pick ? QString() : txtZipCode->text(), clscodesearch::Address))
        return false;
    const AddressRow& address = gblCodeSearch->AddressRecord();
    txtZipCode->setText(address.ResultCode);
    // The town is shown as "Town, Province", with blanks around the town removed first.
    ui::showStored(txtTown, address.Town.trimmed() + QStringLiteral(", ") + address.Province);
    return true;
}

bool ResultForm::txtResultDate_Validate()
{
    // Dates are compared without their times, so a result dated today passes at whatever hour.
    if (txtResultDate->date() <= QDate::currentDate())
        return true;
    ui::Prompts::show(QStringLiteral("Date should not be later than the current date ..."), QStringLiteral("Invalid date"),
                      ui::Icon::Critical);
    txtResultDate->setDateTime(m_loadedResultDate);
    txtResultDate->setFocus();
    return false;
}

} // namespace cardio::results
