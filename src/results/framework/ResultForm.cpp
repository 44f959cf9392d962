#include "results/framework/ResultForm.h"
#include "login/frmDeletePassword.h"
#include "login/frmTransaction_UserValidation.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clsRexolook.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "records/RequestStatus.h"
#include "records/clsLogBook.h"
#include "results/framework/frmCodedValues.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/modRedurIzadi.h"
#include "records/PatientHeader.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;

namespace cardio::results {

using cardio::ui::newButton;

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

QString backticks(QString text) { return text.replace(QLatin1Char('\''), QLatin1Char('`')); }

QLineEdit* newBox(const QString& name, bool readOnly = false)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

// A row of a frame's grid: its caption, then the controls side by side.
void addRow(QGridLayout* grid, const QString& caption, std::initializer_list<QWidget*> controls)
{
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    auto* line = new QHBoxLayout;
    for (QWidget* control : controls)
        line->addWidget(control);
    grid->addLayout(line, row, 1);
}

QString stored(const QDateTime& when) { return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")) : QString(); }

} // namespace

RecordDeclaration ResultFormProfile::examRecord() const
{
    RecordDeclaration declaration;
    declaration.table = examTable;
    declaration.procedure = examProcedure;
    for (const Field& field : fields)
        declaration.columns << RecordColumn{field.column, field.argument};
    return declaration;
}

QString storedMarkup(const QTextEdit* box)
{
    std::unique_ptr<QTextDocument> copy(box->document()->clone());
    QTextCursor found = copy->find(QStringLiteral("'"));
    while (!found.isNull()) {
        found.insertText(QStringLiteral("`"));
        found = copy->find(QStringLiteral("'"), found);
    }
    // The body of the document alone: it shows again in a box and inside a report's layout.
    const QString html = copy->toHtml();
    const qsizetype bodyTag = html.indexOf(QLatin1String("<body"));
    const qsizetype start = bodyTag < 0 ? -1 : html.indexOf(QLatin1Char('>'), bodyTag);
    const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
    return start < 0 || end < start ? html : html.mid(start + 1, end - start - 1).trimmed();
}

void showStored(QTextEdit* box, const QString& stored)
{
    if (Qt::mightBeRichText(stored))
        box->setHtml(stored);
    else
        box->setPlainText(stored);
}

ResultForm::ResultForm(const ResultFormProfile& profile, QWidget* parent) : QDialog(parent), m_profile(profile)
{
    setWindowTitle(profile.caption);
    auto* layout = new QVBoxLayout(this);
    buildHeader(layout);
    tabResult = new QTabWidget;
    tabResult->setObjectName(QStringLiteral("tabResult"));
    layout->addWidget(tabResult, 1);
    buildFields();

    auto* bottom = new QHBoxLayout;
    txtTechnician = newBox(QStringLiteral("txtTechnician"), true);
    bottom->addWidget(txtTechnician);
    bottom->addStretch();
    cmdSave = newButton(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrint = newButton(QStringLiteral("cmdPrint"), QStringLiteral("P&rint"));
    cmdCancel = newButton(QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    if (profile.coded != CodedSource::None) {
        cmdList = newButton(QStringLiteral("cmdList"), QStringLiteral("&Coded"));
        bottom->addWidget(cmdList);
        connect(cmdList, &QPushButton::clicked, this, &ResultForm::cmdList_Click);
    }
    static const QHash<Verification, QString> verifyCaptions{{Verification::VerifySave, QStringLiteral("Verify/Save")},
                                                             {Verification::SupervisorVerify, QStringLiteral("Verify")},
                                                             {Verification::PasswordVerify, QStringLiteral("&Verify")}};
    if (profile.verification != Verification::None) {
        cmdVerify = newButton(QStringLiteral("cmdVerify"), verifyCaptions.value(profile.verification));
        bottom->addWidget(cmdVerify);
        connect(cmdVerify, &QPushButton::clicked, this, &ResultForm::cmdVerify_Click);
    }
    for (QPushButton* button : {cmdSave, cmdPrint, cmdCancel})
        bottom->addWidget(button);
    layout->addLayout(bottom);

    connect(cmdSave, &QPushButton::clicked, this, &ResultForm::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ResultForm::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ResultForm::cmdCancel_Click);
    connect(cmdDoctor, &QPushButton::clicked, this, &ResultForm::cmdDoctor_Click);
    connect(cmdReader, &QPushButton::clicked, this, &ResultForm::cmdReader_Click);
    connect(cmdReader1, &QPushButton::clicked, this, &ResultForm::cmdReader1_Click);
    connect(txtResultDate, &QDateTimeEdit::editingFinished, this, &ResultForm::txtResultDate_Validate);
    connect(txtZipCode, &QLineEdit::editingFinished, this, [this] {
        if (!txtZipCode_Validate())
            txtZipCode->setFocus();
    });
}

void ResultForm::buildHeader(QVBoxLayout* layout)
{
    auto* top = new QHBoxLayout;
    auto* hospital = new QGroupBox(QStringLiteral("Hospital Information"));
    auto* hospitalGrid = new QGridLayout(hospital);
    txtHospNum = newBox(QStringLiteral("txtHospNum"), true);
    txtIdNum = newBox(QStringLiteral("txtIdNum"), true);
    txtAdmDate = newBox(QStringLiteral("txtAdmDate"), true);
    txtRoom = newBox(QStringLiteral("txtRoom"), true);
    txtRequestNum = newBox(QStringLiteral("txtRequestNum"), true);
    txtTransDate = newBox(QStringLiteral("txtTransDate"), true);
    addRow(hospitalGrid, QStringLiteral("Hospital No."), {txtHospNum});
    addRow(hospitalGrid, QStringLiteral("Admission No."), {txtIdNum});
    addRow(hospitalGrid, QStringLiteral("Admission Date"), {txtAdmDate});
    addRow(hospitalGrid, QStringLiteral("Room No."), {txtRoom});
    addRow(hospitalGrid, QStringLiteral("Trans. No."), {txtRequestNum});
    addRow(hospitalGrid, QStringLiteral("Trans. Date"), {txtTransDate});
    top->addWidget(hospital);

    auto* patient = new QGroupBox(QStringLiteral("Patient's Information"));
    auto* patientGrid = new QGridLayout(patient);
    txtLname = newBox(QStringLiteral("txtLname"), true);
    txtFname = newBox(QStringLiteral("txtFname"), true);
    txtMname = newBox(QStringLiteral("txtMname"), true);
    txtBdate = newBox(QStringLiteral("txtBdate"), true);
    txtAge = newBox(QStringLiteral("txtAge"), true);
    txtSex = newBox(QStringLiteral("txtSex"), true);
    addRow(patientGrid, QStringLiteral("Family Name "), {txtLname});
    addRow(patientGrid, QStringLiteral("Given Name  "), {txtFname});
    addRow(patientGrid, QStringLiteral("Middle Name "), {txtMname});
    addRow(patientGrid, QStringLiteral("Birth Date"), {txtBdate});
    addRow(patientGrid, QStringLiteral("Age"), {txtAge});
    addRow(patientGrid, QStringLiteral("Sex"), {txtSex});
    top->addWidget(patient);
    layout->addLayout(top);

    auto* details = new QGroupBox;
    auto* grid = new QGridLayout(details);
    txtDoctorId = newBox(QStringLiteral("txtDoctorId"));
    txtDoctor = newBox(QStringLiteral("txtDoctor"), true);
    cmdDoctor = newButton(QStringLiteral("cmdDoctor"), QStringLiteral("..."));
    txtReaderId = newBox(QStringLiteral("txtReaderId"));
    txtReader = newBox(QStringLiteral("txtReader"), true);
    cmdReader = newButton(QStringLiteral("cmdReader"), QStringLiteral("..."));
    txtExamName = newBox(QStringLiteral("txtExamName"), true);
    txtResultDate = new QDateTimeEdit;
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    txtResultDate->setDisplayFormat(kDateFormat);
    txtResultDate->setCalendarPopup(true);
    txtHouseStreet = newBox(QStringLiteral("txtHouseStreet"), true);
    txtBarangay = newBox(QStringLiteral("txtBarangay"), true);
    txtZipCode = newBox(QStringLiteral("txtZipCode"));
    cmdReader1 = newButton(QStringLiteral("cmdReader1"), QStringLiteral("..."));
    txtTown = newBox(QStringLiteral("txtTown"), true);
    addRow(grid, QStringLiteral("Attending Physician"), {txtDoctorId, cmdDoctor, txtDoctor});
    addRow(grid, QStringLiteral("Cardiologist"), {txtReaderId, cmdReader, txtReader});
    if (m_profile.cardioFellow) {
        txtCardioFellowID = newBox(QStringLiteral("txtCardioFellowID"));
        txtCardioFellow = newBox(QStringLiteral("txtCardioFellow"), true);
        cmdCardioFellow = newButton(QStringLiteral("cmdCardioFellow"), QStringLiteral("..."));
        addRow(grid, QStringLiteral("Cardio-Fellow"), {txtCardioFellowID, cmdCardioFellow, txtCardioFellow});
        connect(cmdCardioFellow, &QPushButton::clicked, this, [this] { lookUpDoctor(txtCardioFellowID, txtCardioFellow, true); });
        txtCardioFellowID->installEventFilter(this);
    }
    addRow(grid, QStringLiteral("Exam Name"), {txtExamName});
    addRow(grid, QStringLiteral("Result Date"), {txtResultDate});
    if (m_profile.technicianList) {
        cboTechnician = new QComboBox;
        cboTechnician->setObjectName(QStringLiteral("cboTechnician"));
        cboTechnician->setEditable(true);
        addRow(grid, QStringLiteral("Technologist"), {cboTechnician});
    }
    addRow(grid, QStringLiteral("House / Street"), {txtHouseStreet});
    addRow(grid, QStringLiteral("Barangay"), {txtBarangay});
    addRow(grid, QStringLiteral("Town/Prov."), {txtZipCode, cmdReader1, txtTown});
    layout->addWidget(details);

    txtDoctorId->installEventFilter(this);
    txtReaderId->installEventFilter(this);
    for (QLineEdit* box : {txtHospNum, txtIdNum, txtAdmDate, txtRoom, txtRequestNum, txtTransDate, txtLname, txtFname,
                           txtMname, txtBdate, txtAge, txtSex, txtHouseStreet, txtBarangay, txtZipCode, txtTown, txtExamName,
                           txtDoctor, txtReader})
        ui::EnterMovesFocus::install(box);
}

QVBoxLayout* ResultForm::page(const QString& caption)
{
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == caption)
            return static_cast<QVBoxLayout*>(tabResult->widget(i)->layout());
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    tabResult->addTab(widget, caption);
    return layout;
}

void ResultForm::buildFields()
{
    for (const Field& field : m_profile.fields) {
        if (field.control.isEmpty())
            continue;
        QWidget* control = nullptr;
        switch (field.kind) {
        case ControlKind::Rich:
        case ControlKind::Memo: {
            auto* box = new QTextEdit;
            box->setAcceptRichText(field.kind == ControlKind::Rich);
            ui::TypedTextFilter::install(box, false);
            control = box;
            break;
        }
        case ControlKind::Check:
            control = new QCheckBox(field.caption);
            break;
        case ControlKind::Combo: {
            auto* combo = new QComboBox;
            combo->setEditable(true);
            control = combo;
            break;
        }
        case ControlKind::Line:
            control = new QLineEdit;
            ui::EnterMovesFocus::install(control);
            break;
        }
        control->setObjectName(field.control);
        QVBoxLayout* target = page(field.page.isEmpty() ? field.caption : field.page);
        if (!field.page.isEmpty() && field.kind != ControlKind::Check)
            target->addWidget(new QLabel(field.caption));
        target->addWidget(control);
    }
}

QWidget* ResultForm::fieldControl(const QString& name) const
{
    return findChild<QWidget*>(name);
}

void ResultForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

bool ResultForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtDoctorId)
                lookUpDoctor(txtDoctorId, txtDoctor, false);
            else if (watched == txtReaderId)
                lookUpDoctor(txtReaderId, txtReader, true);
            else if (watched == txtCardioFellowID)
                lookUpDoctor(txtCardioFellowID, txtCardioFellow, true);
            else
                return QDialog::eventFilter(watched, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- load

void ResultForm::Form_Load()
{
    move(0, 0);
    txtTechnician->setText(gblCurrentUser ? gblCurrentUser->EmployeeName() : QString());
    db::Connection& c = sharedConnection();
    if (cboTechnician) {
        db::RecordSet rows = c.openRecordset(
            QStringLiteral("SELECT FirstName, MiddleName, LastName, Title FROM Cardio..tbHrt_Build_Technicians"));
        for (; !rows.eof(); rows.moveNext())
            cboTechnician->addItem(QStringList{rows.text(QStringLiteral("FirstName")), rows.text(QStringLiteral("MiddleName")),
                                               rows.text(QStringLiteral("LastName")), rows.text(QStringLiteral("Title"))}
                                       .join(QLatin1Char(' ')));
        cboTechnician->setCurrentIndex(-1);
    }
    loadPatient();
    if (m_profile.requestSource == RequestSource::LogBookRecord)
        loadRequestRecord();
    else
        loadRequestDirect();
    if (m_showRecord) {
        ResultRecord record(m_profile.examRecord());
        if (searchExam(c, m_patRequestNum, record)) {
            for (const Field& field : m_profile.fields) {
                if (field.control.isEmpty())
                    continue;
                QWidget* control = fieldControl(field.control);
                const QString value = record.value(field.column);
                if (auto* box = qobject_cast<QTextEdit*>(control)) {
                    if (field.encoding == Encoding::Markup)
                        showStored(box, value);
                    else
                        box->setPlainText(value);
                } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
                    line->setText(value);
                } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
                    check->setChecked(value == QLatin1String("x"));
                } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
                    combo->setCurrentText(value);
                }
            }
            examLoaded(record);
        }
    }
    loaded();
}

void ResultForm::loadPatient()
{
    const records::PatientHeader header = records::readPatientHeader(m_patHospNum, m_patIdNum);
    if (!header.found())
        return;
    txtHospNum->setText(m_patHospNum);
    txtLname->setText(header.lastName);
    txtFname->setText(header.firstName);
    txtMname->setText(header.middleName);
    txtBdate->setText(header.birthDate);
    txtAge->setText(header.age);
    txtSex->setText(header.sex);
    txtHouseStreet->setText(header.houseStreet);
    txtBarangay->setText(header.barangay);
    if (header.source == records::PatientHeader::Source::PatientMaster)
        txtTown->setText(header.town);
    txtZipCode->setText(header.zipCode);
    if (!header.visitFound)
        return;
    txtIdNum->setText(m_patIdNum);
    txtRoom->setText(header.room);
    txtAdmDate->setText(header.admissionDate);
}

void ResultForm::fillDoctor(const QString& code, QLineEdit* id, QLineEdit* name)
{
    if (code.isEmpty() || !id || !gblCodeSearch->SearchListing(code, clscodesearch::Doctor))
        return;
    id->setText(gblCodeSearch->DoctorRecord().ResultCode);
    name->setText(loadedDoctorName(gblCodeSearch->DoctorRecord()));
}

void ResultForm::loadRequestDirect()
{
    db::Connection& c = sharedConnection();
    const QString examColumn = QStringLiteral("ItemID");
    if (m_showRecord) {
        db::RecordSet log = c.openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"), {m_patRequestNum});
        if (log.isEmpty())
            return;
        txtRequestNum->setText(m_patRequestNum);
        m_transDate = stored(log.dateTime(QStringLiteral("TransDate")));
        txtTransDate->setText(log.dateTime(QStringLiteral("TransDate")).toString(kDateFormat));
        m_loadedResultDate = log.dateTime(QStringLiteral("ResultDate"));
        txtResultDate->setDateTime(m_loadedResultDate);
        m_examCode = log.text(examColumn);
        if (gblCodeSearch->SearchListing(m_examCode, clscodesearch::HSExam))
            txtExamName->setText(gblCodeSearch->HSExamRecord().HSExam);
        m_patientType = log.text(QStringLiteral("PatientType"));
        fillDoctor(log.text(QStringLiteral("DoctorID")), txtDoctorId, txtDoctor);
        fillDoctor(log.text(QStringLiteral("CardioId")), txtReaderId, txtReader);
        fillDoctor(log.text(QStringLiteral("CardioFellowID")), txtCardioFellowID, txtCardioFellow);
        if (cboTechnician)
            cboTechnician->setCurrentText(log.text(QStringLiteral("Technologist")));
        m_formType = log.text(QStringLiteral("FormType"));
        return;
    }
    db::RecordSet request = c.openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {m_patRequestNum});
    if (request.isEmpty())
        return;
    const QDateTime now = c.serverNow();
    txtRequestNum->setText(m_patRequestNum);
    m_transDate = stored(request.dateTime(QStringLiteral("TransDate")));
    txtTransDate->setText(request.dateTime(QStringLiteral("TransDate")).toString(kDateFormat));
    m_examCode = request.text(examColumn);
    if (gblCodeSearch->SearchListing(m_examCode, clscodesearch::HSExam)) {
        txtExamName->setText(gblCodeSearch->HSExamRecord().HSExam);
        m_formType = gblCodeSearch->HSExamRecord().FormType;
    }
    fillDoctor(request.text(QStringLiteral("DoctorID")), txtDoctorId, txtDoctor);
    m_patientType = request.text(QStringLiteral("PatientType"));
    m_loadedResultDate = now;
    txtResultDate->setDateTime(now);
    m_nurseRequestNum = request.text(QStringLiteral("NurseRequestNum"));
}

void ResultForm::loadRequestRecord()
{
    clsLogBook& book = clsLogBook::instance();
    const bool found = m_showRecord ? book.SearchHeartLogBook(m_patRequestNum) : book.SearchHeartMaster(m_patRequestNum);
    if (!found)
        return;
    txtRequestNum->setText(m_patRequestNum);
    m_transDate = book.TransDate();
    txtTransDate->setText(book.TransDate());
    m_loadedResultDate = db::parseDateTime(book.ResultDate());
    txtResultDate->setDateTime(m_loadedResultDate);
    m_examCode = book.ExamCode();
    txtExamName->setText(book.ExamName());
    txtDoctorId->setText(book.DoctorID());
    txtDoctor->setText(book.Doctor());
    txtReaderId->setText(book.ReaderID());
    txtReader->setText(book.Reader());
    if (txtCardioFellowID) {
        txtCardioFellowID->setText(book.CardioFellowID());
        txtCardioFellow->setText(book.CardioFellow());
    }
    if (m_showRecord && !book.Technician().isEmpty())
        txtTechnician->setText(book.Technician());
    if (cboTechnician)
        cboTechnician->setCurrentText(book.Technologist());
    m_formType = book.FormType();
    m_patientType = book.PatientType();
    if (!m_showRecord)
        m_nurseRequestNum = book.NurseRequestNum();
}

// ---------------------------------------------------------------- save

QVariantList ResultForm::logArguments(const QString& mode, const QString& verifier) const
{
    QVariantList args{mode,
                      txtHospNum->text().trimmed(),
                      txtIdNum->text().trimmed(),
                      txtRequestNum->text().trimmed(),
                      m_examCode,
                      m_transDate,
                      stored(logResultDate()),
                      m_patientType,
                      gblCurrentUser->EmployeeCode(),
                      txtDoctorId->text(),
                      m_formType.trimmed(),
                      txtReaderId->text()};
    for (LogArgument argument : m_profile.logTail) {
        switch (argument) {
        case LogArgument::Empty: args << QString(); break;
        case LogArgument::CardioFellow: args << (txtCardioFellowID ? txtCardioFellowID->text() : QString()); break;
        case LogArgument::Technologist: args << (cboTechnician ? cboTechnician->currentText() : QString()); break;
        case LogArgument::Verifier: args << verifier; break;
        case LogArgument::DatePerformed: args << stored(logDatePerformed()); break;
        }
    }
    return args;
}

void ResultForm::examValues(ResultRecord& record)
{
    for (const Field& field : m_profile.fields) {
        if (field.control.isEmpty())
            continue;
        QWidget* control = fieldControl(field.control);
        QString value;
        if (auto* box = qobject_cast<QTextEdit*>(control))
            value = field.encoding == Encoding::Markup ? storedMarkup(box) : box->toPlainText();
        else if (auto* line = qobject_cast<QLineEdit*>(control))
            value = line->text();
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            value = check->checkState() == Qt::Checked ? QStringLiteral("x") : QStringLiteral("o");
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            value = combo->currentText();
        else
            continue;
        switch (field.encoding) {
        case Encoding::Backtick:
        case Encoding::PlainBacktick: value = backticks(value); break;
        case Encoding::TrimBacktick: value = backticks(value.trimmed()); break;
        default: break;
        }
        record.setValue(field.column, value);
    }
}

QDateTime ResultForm::logResultDate() const
{
    return txtResultDate->dateTime();
}

bool ResultForm::searchExam(db::Connection& connection, const QString& request, ResultRecord& record)
{
    return record.search(connection, request);
}

void ResultForm::saveExam(db::Connection& connection, const QString& request, ResultRecord& record)
{
    record.save(connection, request);
}

void ResultForm::writeStatuses(db::Connection& c)
{
    const QString request = txtRequestNum->text().trimmed();
    const QString withResult = records::storedLetter(records::RequestStatus::WithResult);
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET requeststatus = ? WHERE RequestNum = ?"), {withResult, request});
    const bool postgres = c.backend() == db::Backend::PostgreSQL;
    const QString byKey = postgres ? QStringLiteral("ctid = CAST(? AS tid)") : QStringLiteral("rowid = ?");
    db::RecordSet nurseRequest = c.callProcedure(
        QStringLiteral("Cardio..sp_checknursecommunicationfile"),
        {QStringLiteral("1"), m_patientType, m_profile.nurseRevenue, m_examCode.trimmed(), m_patIdNum, m_nurseRequestNum});
    if (!nurseRequest.isEmpty())
        c.execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = ? WHERE ") + byKey,
                  {withResult, nurseRequest.value(QStringLiteral("RowKey"))});
    db::RecordSet nurseLog = c.callProcedure(
        QStringLiteral("Cardio..sp_checknurselogbook"),
        {QStringLiteral("1"), m_patientType, txtIdNum->text(), m_profile.nurseRevenue, m_examCode.trimmed(), m_nurseRequestNum});
    if (!nurseLog.isEmpty())
        c.execute(QStringLiteral("UPDATE Station..tbNurseLogBook SET RecordStatus = ?, ResultDate = ?, resultby = ? WHERE ") + byKey,
                  {withResult, db::canonicalDateTime(txtResultDate->dateTime()), gblCurrentUser->EmployeeCode(),
                   nurseLog.value(QStringLiteral("RowKey"))});
}

bool ResultForm::save(const QString& verifier)
{
    db::Connection& c = sharedConnection();
    ui::BusyCursor busy;
    try {
        std::optional<db::Transaction> transaction;
        if (m_profile.transaction)
            transaction.emplace(c);
        const QString request = txtRequestNum->text().trimmed();
        const bool logged = !c.openRecordset(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"),
                                             {request}).isEmpty();
        c.callProcedure(m_profile.logProcedure, logArguments(logged ? QStringLiteral("1") : QStringLiteral("0"), verifier));
        ResultRecord record(m_profile.examRecord());
        examValues(record);
        saveExam(c, request, record);
        if (!m_showRecord)
            writeStatuses(c);
        if (transaction)
            transaction->commit();
    } catch (const db::DatabaseError&) {
        Prompts::show(QStringLiteral("Data Not Successfully Saved."), kMessage);
        return false;
    }
    Prompts::show(m_profile.successText, kMessage);
    return true;
}

bool ResultForm::readerPresent()
{
    if (!txtReaderId->text().isEmpty())
        return true;
    Prompts::show(QStringLiteral("Please fill up the entry for the Cardiologist."), QString(), Icon::Information);
    cmdReader_Click();
    txtReaderId->setFocus();
    return false;
}

// ---------------------------------------------------------------- buttons

void ResultForm::cmdSave_Click()
{
    if (m_profile.readerRequired && !readerPresent())
        return;
    if (Save_Heart() && m_profile.closeAfterSave)
        accept();
}

void ResultForm::print()
{
    const QString folder = m_profile.reportFolder == ReportFolder::Results   ? gblResultsPath
                           : m_profile.reportFolder == ReportFolder::Program ? QCoreApplication::applicationDirPath()
                                                                             : gblReportsPath;
    QVariantList values;
    if (m_profile.reportParameters == ReportParameters::HospitalAndRequest)
        values << gblCompanyName << gblCompanyAddress;
    values << m_patRequestNum;
    modRedurIzadi::OpenReport(folder + QStringLiteral("\\") + m_profile.reportFile, values);
    modRedurIzadi::ShowReport(false, m_profile.reportCaption, false);
}

void ResultForm::cmdPrint_Click()
{
    if (m_profile.printChecksReader && !readerPresent())
        return;
    const bool viewOnly = !m_profile.printInquiryQuestion.isEmpty() && gblInquiryMode == QLatin1String("Y")
                          && Prompts::ask(m_profile.printInquiryQuestion, kMessage, Icon::Question, Buttons::YesNo, Answer::No)
                                 == Answer::Yes;
    if (!viewOnly && !save(m_profile.printVerifies ? gblCurrentUser->EmployeeCode() : QString()))
        return;
    print();
    if (m_profile.closeAfterPrint)
        accept();
}

void ResultForm::cmdCancel_Click()
{
    if (Prompts::ask(QStringLiteral("Changes will be ignored! Do you wish to exit?"), QStringLiteral("Warning"), Icon::None,
                     Buttons::YesNo, Answer::Yes)
        != Answer::No)
        reject();
}

void ResultForm::cmdList_Click()
{
    auto* target = qobject_cast<QTextEdit*>(fieldControl(m_profile.codedTarget));
    if (!target)
        return;
    if (m_profile.coded == CodedSource::Picker) {
        frmCodedValues& picker = frmCodedValues::instance();
        picker.exec();
        target->setPlainText(picker.Interpretation());
        return;
    }
    try {
        gblRexolook->setSectionID(QStringLiteral("HS"));
        if (!gblRexolook->SearchListing(QString(), clsRexolook::CodedInterpretations, true))
            return;
        QString text = gblRexolook->Interpretation().Interpretation;
        text.remove(QString(QChar(236)) + QChar(10));
        target->clear();
        target->setPlainText(text);
    } catch (const db::DatabaseError&) {
        // The picker's own failures leave the box as it was.
    }
}

QString ResultForm::pickedDoctorName(const DoctorRow& doctor, bool reader) const
{
    const QString name = doctor.LastName + QStringLiteral(",") + doctor.FirstName + QStringLiteral(" ") + doctor.MiddleName;
    return reader ? QStringLiteral("DR. ") + name : name;
}

QString ResultForm::loadedDoctorName(const DoctorRow& doctor) const
{
    return QStringLiteral("DR. ") + doctor.FirstName + QStringLiteral(" ") + doctor.LastName;
}

void ResultForm::lookUpDoctor(QLineEdit* id, QLineEdit* name, bool reader)
{
    const QString code = reader ? (id->text().trimmed().isEmpty() ? QString() : id->text()) : id->text();
    if (!gblCodeSearch->SearchListing(code, clscodesearch::Doctor))
        return;
    name->setText(pickedDoctorName(gblCodeSearch->DoctorRecord(), reader));
    id->setText(gblCodeSearch->DoctorRecord().ResultCode);
}

void ResultForm::cmdDoctor_Click() { lookUpDoctor(txtDoctorId, txtDoctor, false); }
void ResultForm::cmdReader_Click() { lookUpDoctor(txtReaderId, txtReader, true); }

void ResultForm::cmdReader1_Click()
{
    m_zipPick = true;
    txtZipCode->setFocus();
    txtZipCode_Validate();
}

bool ResultForm::txtZipCode_Validate()
{
    const bool pick = m_zipPick;
    m_zipPick = false;
    if (txtZipCode->text().isEmpty() && !pick)
        return true;
    if (!gblCodeSearch->SearchListing(pick ? QString() : txtZipCode->text(), clscodesearch::Address))
        return false;
    const AddressRow& address = gblCodeSearch->AddressRecord();
    txtZipCode->setText(address.ResultCode);
    txtTown->setText(address.Town.trimmed() + QStringLiteral(", ") + address.Province);
    return true;
}

bool ResultForm::txtResultDate_Validate()
{
    if (txtResultDate->date() <= QDate::currentDate())
        return true;
    Prompts::show(QStringLiteral("Date should not be later than the current date ..."), QStringLiteral("Invalid date"),
                  Icon::Critical);
    txtResultDate->setDateTime(m_loadedResultDate);
    txtResultDate->setFocus();
    return false;
}

// ---------------------------------------------------------------- verification

void ResultForm::cmdVerify_Click()
{
    switch (m_profile.verification) {
    case Verification::VerifySave:
        if (m_profile.readerRequired && m_profile.verifyChecksReader && !readerPresent())
            return;
        if (save(gblCurrentUser->EmployeeCode()))
            accept();
        break;
    case Verification::SupervisorVerify: verifySupervisor(); break;
    case Verification::PasswordVerify: verifyPassword(); break;
    case Verification::None: break;
    }
}

void ResultForm::verifySupervisor()
{
    db::Connection& c = sharedConnection();
    const QString verified = QStringLiteral(
        "SELECT RequestNum FROM Cardio..tbHrtLogBook WHERE RequestNum = ? AND COALESCE(VerifiedBy, '') <> ''");
    if (!c.openRecordset(verified, {m_patRequestNum}).isEmpty()) {
        Prompts::show(QStringLiteral("Result already verified!"), kMessage);
        return;
    }
    if (Prompts::ask(QStringLiteral("Are you sure you want to verify the result?"), kMessage, Icon::Question, Buttons::YesNo,
                     Answer::No)
        != Answer::Yes)
        return;
    frmTransaction_UserValidation::instance().exec();
    const QString supervisor = gblValidatedUser.trimmed();
    if (supervisor.isEmpty())
        return;
    int written = 0;
    try {
        written = c.execute(QStringLiteral("UPDATE Cardio..tbHrtLogBook SET VerifiedBy = ?, VerifiedDate = ? WHERE RequestNum = ?"),
                            {supervisor, db::canonicalDateTime(c.serverNow()), m_patRequestNum});
    } catch (const db::DatabaseError&) {
        Prompts::show(QStringLiteral("Result not verified."), kMessage);
        return;
    }
    if (written == 0) {
        Prompts::show(QStringLiteral("Result not verified: please save the result first."), kMessage);
        return;
    }
    Prompts::show(QStringLiteral("Result Successfully Verified!"), kMessage);
    accept();
}

void ResultForm::verifyPassword()
{
    if (!m_verifier.isEmpty()) {
        Prompts::show(QStringLiteral("Result is already verified.."), kMessage, Icon::Information);
        return;
    }
    frmDeletePassword& password = frmDeletePassword::instance();
    password.exec();
    if (!password.OKProceed()) {
        Prompts::show(QStringLiteral("You are not allowed to verify result."), kMessage, Icon::Information);
        return;
    }
    if (!Save_Heart())
        return;
    db::Connection& c = sharedConnection();
    try {
        c.callProcedure(QStringLiteral("Cardio..spHrt_UpdateVerifyResultEntry"),
                        {txtRequestNum->text().trimmed(), password.VerifyID().trimmed()});
    } catch (const db::DatabaseError&) {
        Prompts::show(QStringLiteral("Result not verified."), kMessage);
        return;
    }
    txtTechnician->setText(txtTechnician->text() + QStringLiteral(" / ") + password.VerifyName());
    m_verifier = password.VerifyID().trimmed();
}

} // namespace cardio::results
