/*
 * Runs the modal window in which an outpatient-rate assessment is entered, priced, saved and
 * printed. A patient is found first, which fills the fields and enables the grid; then each grid
 * row goes from department to item code, and the department decides which search fills the row.
 * Changes to lines, surcharges or markup end in priceLines, which reprices the grid and then the
 * total. saveCommand checks the doctor and the user's right, SaveAssessment builds the request
 * from the widgets and stores it, and Print_AssessmentSlip reads the same widgets again, so it has
 * to run before they are reset. Form_Load resets the window before each showing, while
 * m_heldNumber lives on between showings.
 */
#include "requests/assessment/frmAssesment.h"
#include "platform/ui/SessionWindow.h"
#include "requests/RequestData.h"

#include "controls/ctlGrid.h"
#include "login/clsCheckAccess.h"
#include "login/frmTransaction_UserValidation.h"
#include "patients/clsAssessInfo.h"
#include "patients/frmPatientList.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsListDrugs.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "requests/ChargeRates.h"
#include "requests/MarkupPanel.h"
#include "requests/assessment/AssessmentSlip.h"
#include "requests/clsRevenueCode.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"
#include "shared/clsFunction.h"
#include "shared/modFunctions.h"
#include "shared/modRedurIzadi.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using cardio::ui::connectGuarded;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::newField;
using cardio::ui::newButton;
using cardio::ui::newCheckBox;
namespace rq = cardio::requests;

namespace {

// Counting starts at 1 because grid column 0 has no caption and carries no line data. The widths
// and captions in Initialize_TableInput are listed by position, column 0 included, so a new column
// needs an entry in both at the same place; ColumnCount is then 14 plus one.
enum Column {
    ColDept = 1, ColCode, ColDesc, ColType, ColQty, ColUnit, ColAmount, ColLocation, ColInventory, ColFixed,
    ColReader, ColReaders, ColReaderFee, ColumnCount
};

const QString kMessage = QStringLiteral("Message");
const QString kSearchFirst = QStringLiteral("Please search patient first.");

// Gives empty text when nobody is logged in, and the right is then asked for an empty employee
// code.
QString employeeCode()
{
    return gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString();
}

// Proper case: the first letter of every word upper-cased, the rest lower-cased.
QString properCase(const QString& text)
{
    QString out = text.toLower();
    // Only whitespace starts a new word. "2ND DOSE" becomes "2nd Dose", as the digit uses up the
    // start of its word, and "O'NEIL" becomes "O'neil".
    bool start = true;
    for (QChar& ch : out) {
        if (start && ch.isLetter())
            ch = ch.toUpper();
        start = ch.isSpace();
    }
    return out;
}

} // namespace

frmAssesment& frmAssesment::instance()
{
    return cardio::ui::sessionWindow<frmAssesment>([] { return new frmAssesment; });
}

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the assessment");

} // namespace

// Builds the widgets and connects them once. Whatever has to be fresh for each showing is set in
// Form_Load instead, so a new field with state belongs in both places.
frmAssesment::frmAssesment(QWidget* parent) : QDialog(parent), m_saveOnce(kSaves)
{
    setObjectName(QStringLiteral("frmAssesment"));
    setWindowTitle(QStringLiteral("Assesment Entry - OPD Rate"));

    optWalkin = new QRadioButton(QStringLiteral("&Walk-In"), this);
    optWalkin->setObjectName(QStringLiteral("optWalkin"));
    optReg = new QRadioButton(QStringLiteral("&Out Patients"), this);
    optReg->setObjectName(QStringLiteral("optReg"));
    optConfined = new QRadioButton(QStringLiteral("InPatients"), this);
    optConfined->setObjectName(QStringLiteral("optConfined"));
    txtPatName = newField(this, "txtPatName", false);
    txtFirstName = newField(this, "txtFirstName");
    txtMiddleName = newField(this, "txtMiddleName");
    txtHospNum = newField(this, "txtHospNum", false);
    txtIdnumber = newField(this, "txtIdnumber");
    txtSex = newField(this, "txtSex");
    txtAge = newField(this, "txtAge");
    txtBdate = newField(this, "txtBdate");
    txtRoomID = newField(this, "txtRoomID");
    txtAddress = newField(this, "txtAddress");
    txtTelNum = newField(this, "txtTelNum");
    txtDoctorID = newField(this, "txtDoctorID", false);
    txtDoctor = newField(this, "txtDoctor");
    txtAssesNo = newField(this, "txtAssesNo");
    txtGross = newField(this, "txtGross");
    chkSenior = newCheckBox(this, "chkSenior", QStringLiteral("&Senior Citizen"));
    chkStat = newCheckBox(this, "chkStat", QStringLiteral("&Stat"));
    chkHolidaySundayAfter5pm = newCheckBox(this, "chkHolidaySundayAfter5pm", QStringLiteral("&Holiday/Sunday/After 5 P.M."));
    chkMarkupfee = newCheckBox(this, "chkMarkupfee", QStringLiteral("&Mark-up Fee"));
    cmdDoctor = newButton(this, "cmdDoctor", QStringLiteral("..."));
    cmdFind = newButton(this, "cmdFind", QStringLiteral("Find"));
    qelRemarks = newButton(this, "qelRemarks", QStringLiteral("Remarks"));
    cmdSave = newButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdSavePrint = newButton(this, "cmdSavePrint", QStringLiteral("P&rint"));
    cmdClear = newButton(this, "cmdClear", QStringLiteral("Cl&ear"));
    cmdCancel = newButton(this, "cmdCancel", QStringLiteral("&Close"));
    lblRemarks = new QLabel(QStringLiteral("Remarks"), this);
    lblRemarks->setObjectName(QStringLiteral("lblRemarks"));
    // A QLabel has no clicked signal; filterEvent catches the mouse release on it instead.
    lblRemarks->installEventFilter(this);
    lblHoliday = new QLabel(this);
    lblHoliday->setObjectName(QStringLiteral("lblHoliday"));

    RemarksBox = new QWidget(this);
    RemarksBox->setObjectName(QStringLiteral("RemarksBox"));
    CommentRemarks = new QPlainTextEdit(RemarksBox);
    CommentRemarks->setObjectName(QStringLiteral("CommentRemarks"));
    btnRemarks = newButton(RemarksBox, "btnRemarks", QStringLiteral("Done"));
    btnClose = newButton(RemarksBox, "btnClose", QStringLiteral("Close"));
    // Enter in the remarks is "Done": the box takes no line break.
    cardio::ui::enterPresses(CommentRemarks, btnRemarks);
    auto* remarksLayout = new QVBoxLayout(RemarksBox);
    remarksLayout->addWidget(new QLabel(QStringLiteral("Remarks"), RemarksBox));
    remarksLayout->addWidget(CommentRemarks);
    auto* remarksButtons = new QHBoxLayout;
    remarksButtons->addWidget(btnRemarks);
    remarksButtons->addWidget(btnClose);
    remarksLayout->addLayout(remarksButtons);

    pctMarkup = new MarkupPanel(this);
    // The two pointers are shortcuts to widgets the panel created, kept so the connections below
    // can name them directly.
    grdMarkup = pctMarkup->grdMarkup;
    ToolbarButton1 = pctMarkup->ToolbarButton1;

    grdInput = new ctlGrid(this);
    grdInput->setObjectName(QStringLiteral("grdInput"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 refreshes the surcharge percentages once a second. Timer2 moves the holiday greeting
    // on by one letter every quarter of a second, and runs only after a holiday price was applied.
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(250);

    // Layout: patient kind and find, the patient, the doctor and number, the lines, the commands.
    auto* kinds = new QGroupBox(QStringLiteral("* Patient Type *"), this);
    auto* kindsLayout = new QHBoxLayout(kinds);
    for (QRadioButton* option : {optWalkin, optReg, optConfined})
        kindsLayout->addWidget(option);
    auto* patient = new QGridLayout;
    // Each entry gives the caption's row and column; the field goes one column to the right.
    // Gender at 1, 4 has its field in column 5. Captions therefore stand in even columns, and
    // column 6 is left for the Find button and the senior box.
    const std::tuple<const char*, QWidget*, int, int> patientFields[] = {
        {"Last Name", txtPatName, 0, 0},    {"First Name", txtFirstName, 0, 2}, {"Middle Name", txtMiddleName, 0, 4},
        {"Hospital Number", txtHospNum, 1, 0}, {"Adm. No.", txtIdnumber, 1, 2}, {"Gender", txtSex, 1, 4},
        {"Age", txtAge, 2, 0},              {"Birth Date", txtBdate, 2, 2},     {"RoomID", txtRoomID, 2, 4}};
    for (const auto& [caption, widget, row, col] : patientFields) {
        patient->addWidget(new QLabel(QString::fromLatin1(caption), this), row, col);
        patient->addWidget(widget, row, col + 1);
    }
    patient->addWidget(cmdFind, 0, 6);
    patient->addWidget(txtAddress, 3, 0, 1, 4);
    patient->addWidget(txtTelNum, 3, 4, 1, 2);
    patient->addWidget(chkSenior, 3, 6);
    auto* doctorRow = new QHBoxLayout;
    doctorRow->addWidget(new QLabel(QStringLiteral("Req. Doctor"), this));
    doctorRow->addWidget(txtDoctorID);
    doctorRow->addWidget(txtDoctor, 1);
    doctorRow->addWidget(cmdDoctor);
    doctorRow->addWidget(new QLabel(QStringLiteral("Assesment No."), this));
    doctorRow->addWidget(txtAssesNo);
    doctorRow->addWidget(lblRemarks);
    doctorRow->addWidget(qelRemarks);

    fmeExams = new QGroupBox(this);
    fmeExams->setObjectName(QStringLiteral("fmeExams"));
    auto* examsLayout = new QVBoxLayout(fmeExams);
    examsLayout->addWidget(grdInput, 1);
    examsLayout->addWidget(pctMarkup);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Dept. Codes :"), this));
    // Seven labels is also the most revenue codes the legend can show, as LoadRevenueCodes stops
    // at the end of this list.
    for (int i = 0; i < 7; ++i) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("lblCaption_%1").arg(i));
        lblCaption << caption;
        legend->addWidget(caption);
    }
    legend->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkStat);
    bottom->addWidget(chkHolidaySundayAfter5pm);
    bottom->addWidget(chkMarkupfee);
    bottom->addWidget(lblHoliday, 1);
    bottom->addWidget(new QLabel(QStringLiteral("Total Charges :"), this));
    bottom->addWidget(txtGross);
    for (QPushButton* command : {cmdSave, cmdSavePrint, cmdClear, cmdCancel})
        bottom->addWidget(command);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addLayout(patient);
    layout->addLayout(doctorRow);
    layout->addWidget(RemarksBox);
    layout->addWidget(fmeExams, 1);
    layout->addLayout(legend);
    layout->addLayout(bottom);

    // Choosing a patient type starts the search over. Clearing a name that held text also fires
    // textChanged, so patientNameChanged empties the details of the earlier patient without a call
    // here.
    for (QRadioButton* option : {optWalkin, optReg, optConfined})
        connectGuarded(option, &QRadioButton::clicked, this, [this] {
            txtPatName->clear();
            txtPatName->setFocus();
        });
    txtPatName->installEventFilter(this);
    // textChanged fires for setText in code as well as for typing. Code that fills in a patient
    // must therefore set the name first and the other fields after it, or they are wiped again.
    connectGuarded(txtPatName, &QLineEdit::textChanged, this, [this] { patientNameChanged(); });
    // Leaving the name field asks for a number only while the name can still be typed. Once
    // cmdFind_Click has found the patient the field is read-only, and the number shown stays.
    connectGuarded(txtPatName, &QLineEdit::editingFinished, this, [this] {
        if (!txtPatName->isReadOnly())
            AssignBatchNo();
    });
    connectGuarded(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    // Enter is declared to stay put here because doctorIdEntered moves the focus itself.
    cardio::ui::declareEnter(txtDoctorID, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtDoctorID, &QLineEdit::returnPressed, this, [this] { doctorIdEntered(); });
    cardio::ui::TypedTextFilter::install(txtDoctorID, false);
    cardio::ui::declareEnter(txtDoctor, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtDoctor, &QLineEdit::returnPressed, this, [this] {
        if (fmeExams->isEnabled() && grdInput->isVisible())
            grdInput->setFocus();
    });
    connectGuarded(cmdDoctor, &QPushButton::clicked, this, [this] { cmdDoctor_Click(); });
    connectGuarded(qelRemarks, &QPushButton::clicked, this, [this] { openRemarks(true); });
    connectGuarded(btnRemarks, &QPushButton::clicked, this, [this] { btnRemarks_Click(); });
    // Closing the box keeps what was typed, and SaveAssessment still stores it with the
    // assessment. Save is enabled again because btnRemarks_Click may have turned it off over an
    // empty remark.
    connectGuarded(btnClose, &QPushButton::clicked, this, [this] {
        RemarksBox->hide();
        qelRemarks->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224)"));
        cmdSave->setEnabled(true);
    });
    // Uses toggled, so the lines are dropped whenever the box changes, also when cmdFind_Click
    // ticks it for a patient found to be a senior citizen. Form_Load blocks the signal while it
    // resets the box.
    connectGuarded(chkSenior, &QCheckBox::toggled, this, [this] {
        grdInput->setRows(1);
        Initialize_TableInput();
    });
    connectGuarded(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(ToolbarButton1, &QPushButton::clicked, this, [this] { closeMarkupPanel(); });
    rq::refuseUnchargeableTyping(*grdInput);
    connectGuarded(grdInput, &ctlGrid::GridKey, this, [this](int& keyCode) { gridKey(keyCode); });
    connectGuarded(grdInput, &ctlGrid::LookupRequest, this, [this] { gridLookup(); });
    connectGuarded(grdInput, &ctlGrid::CellEnter, this, [this] { gridCellEntered(); });
    // These boxes use clicked, which setChecked does not emit. Form_Load and closeMarkupPanel can
    // untick them without starting a repricing or opening the markup panel.
    connectGuarded(chkStat, &QCheckBox::clicked, this, [this] { chkSurcharge_Click(true); });
    connectGuarded(chkHolidaySundayAfter5pm, &QCheckBox::clicked, this, [this] { chkSurcharge_Click(false); });
    connectGuarded(chkMarkupfee, &QCheckBox::clicked, this, [this] { chkMarkupfee_Click(); });
    connectGuarded(grdMarkup, &QTableWidget::cellClicked, this, [this](int row, int) { grdMarkup_Click(row); });
    connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connectGuarded(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    // Both buttons take the same path through the checks and the save; the flag only adds the
    // slip.
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { saveCommand(false); });
    connectGuarded(cmdSavePrint, &QPushButton::clicked, this, [this] { saveCommand(true); });
}

void frmAssesment::showModal()
{
    // The reset must come before exec, which does not return until the window is closed.
    Form_Load();
    exec();
}

// Brings the window back to an empty entry, as the same widgets may still hold the last
// assessment. The patient type is left as it was last chosen.
void frmAssesment::Form_Load()
{
    cardio::ui::placeAt(this, 0, 0);
    m_searchNow = false;
    m_revenueValid = false;
    m_greeting = 0;
    // Holds back the box's signal until the end of the function. Without it, unticking would
    // rebuild the grid in the middle of the reset.
    const QSignalBlocker senior(chkSenior);
    // Reaches all line edits below the window, the number and total among them, so the texts that
    // must show something are set after this loop.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->clear();
    for (QCheckBox* box : {chkSenior, chkStat, chkHolidaySundayAfter5pm, chkMarkupfee})
        box->setChecked(false);
    txtPatName->setReadOnly(false);
    txtDoctor->setReadOnly(true);
    cmdDoctor->setEnabled(true);
    // The number last previewed or saved is shown again until a patient is found and AssignBatchNo
    // decides on a new one.
    txtAssesNo->setText(m_heldNumber);
    txtGross->setText(QStringLiteral("0.00"));
    CommentRemarks->clear();
    RemarksBox->hide();
    pctMarkup->hide();
    chkMarkupfee->setVisible(gblIsAllowMarkup);
    // No lines can be entered until cmdFind_Click has found a patient and enables the frame.
    fmeExams->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdSavePrint->setEnabled(true);
    lblHoliday->clear();
    Timer2->stop();
    Timer1->start();
    LoadRevenueCodes();
    // One row is the header alone, so this drops the old lines; Initialize_TableInput then adds
    // the first entry row.
    grdInput->setRows(1);
    Initialize_TableInput();
}

void frmAssesment::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set here and not in Form_Load because the field is visible only once the window is
    // being shown.
    if (txtPatName->isEnabled() && txtPatName->isVisible())
        txtPatName->setFocus();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmAssesment::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

// Returning true swallows the event. For Enter in the name this keeps the key from the line edit
// and from the dialog, so the search runs once and no default button is pressed.
bool frmAssesment::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == lblRemarks && event->type() == QEvent::MouseButtonRelease) {
        openRemarks(false);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // The cast holds because other event types have returned above.
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == txtPatName) {
        if (enter) {
            patientNameEntered();
            return true;
        }
        // Typed letters are upper-cased.
        const QString text = key->text();
        // insert works on a read-only field too, so the read-only test is needed to keep a found
        // patient's name from being altered. Only a single lower-case letter is replaced; pasted
        // text keeps its case. Inserting also replaces a selection, as typing would.
        if (!txtPatName->isReadOnly() && text.size() == 1 && text.at(0).isLower()) {
            txtPatName->insert(text.toUpper());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// With no option chosen the answer is walk-in. cmdFind_Click does not rely on this and asks the
// user to choose instead.
rq::AssessmentKind frmAssesment::kind() const
{
    if (optReg->isChecked())
        return rq::AssessmentKind::Outpatient;
    if (optConfined->isChecked())
        return rq::AssessmentKind::Inpatient;
    return rq::AssessmentKind::Walkin;
}

// ---- the patient --------------------------------------------------------------------------

void frmAssesment::patientNameEntered()
{
    // The search comes before the number: filling in the name runs patientNameChanged, which
    // clears txtAssesNo, so a number set earlier would be lost.
    cmdFind_Click();
    AssignBatchNo();
    txtDoctorID->setFocus();
}

// Runs on each change of the name, typed or set by code, so that a new name never stands beside
// the numbers or doctor of the patient before. The assessment number goes too and must be assigned
// again.
void frmAssesment::patientNameChanged()
{
    for (QLineEdit* edit : {txtHospNum, txtIdnumber, txtMiddleName, txtFirstName, txtDoctor, txtDoctorID, txtSex, txtAge, txtAssesNo})
        edit->clear();
}

// Looks the patient up directly and, failing that, opens the patient list. A pick from the list
// comes back through patientNameEntered, which calls this method again with the picked number; the
// outer call returns at once, so the steps at the end run only in the inner one.
void frmAssesment::cmdFind_Click()
{
    struct Kind {
        QRadioButton* option;
        int code;
        const char* caption;
    };
    const Kind kinds[] = {{optWalkin, 1, "Walk-In Patient"}, {optReg, 4, "Registered Out Patient"}, {optConfined, 3, "In Patient"}};
    const Kind* chosen = nullptr;
    for (const Kind& k : kinds)
        if (k.option->isChecked())
            chosen = &k;
    // A missing choice ends the search before any field is touched.
    if (!chosen) {
        Prompts::show(QStringLiteral("Please choose the type of patient"), kMessage, Icon::Information);
        return;
    }
    // The name is the last resort. A walk-in with a hospital number is searched by that number;
    // otherwise an ID number of two or more characters is used, unless it is the word CASH, which
    // many patients may share and which identifies nobody.
    QString search = txtPatName->text();
    if (!txtHospNum->text().isEmpty() && optWalkin->isChecked())
        search = txtHospNum->text();
    else if (txtIdnumber->text() != QLatin1String("CASH") && txtIdnumber->text().size() > 1)
        search = txtIdnumber->text();

    clsAssessInfo& info = clsAssessInfo::instance();
    if (info.PatientInformationFound(chosen->code, 2, search)) {
        // The name must be the first field set: its change clears the hospital number, ID number,
        // first and middle name, sex and age, which are filled in just below.
        txtPatName->setText(info.LastName);
        txtFirstName->setText(info.FirstName);
        txtHospNum->setText(info.HospNumber);
        txtIdnumber->setText(info.Idnumber);
        txtMiddleName->setText(info.MiddleName);
        txtSex->setText(info.Sex == QLatin1String("M") ? QStringLiteral("Male") : QStringLiteral("Female"));
        txtBdate->setText(info.BirthDate);
        txtAddress->setText(info.Barangay);
        txtAge->setText(info.Age);
        txtTelNum->setText(info.TelNum);
        txtRoomID->setText(info.RoomID);
        // The name is locked from here on, so neither typing nor leaving the field can change the
        // patient or fetch another number. cmdClear_Click and Form_Load unlock it.
        txtPatName->setReadOnly(true);
        fmeExams->setEnabled(true);
        if (cmdDoctor->isEnabled())
            cmdDoctor->setFocus();
    } else {
        frmPatientList& list = frmPatientList::instance();
        list.setListOption(chosen->code);
        list.setSearchString(txtPatName->text());
        list.setWindowTitle(QString::fromLatin1(chosen->caption));
        list.exec();
        // The picked hospital number is put in the name field for a moment. The change clears
        // txtHospNum and txtIdnumber, so the repeated search falls back to this field and finds
        // the patient by number; the found name then replaces it.
        txtPatName->setText(list.HospNumber());
        if (list.isCancel()) {
            // The flag is dropped before the search is repeated, so a second cancel takes the
            // plain path and the calls cannot go on without end. The number is set after the name
            // field because changing the name clears it.
            if (m_searchNow) {
                txtHospNum->setText(m_hospitalNumber);
                m_searchNow = false;
                cmdFind_Click();
                return;
            }
            txtPatName->clear();
        } else {
            patientNameEntered();
            return;
        }
    }
    // The senior check is made only for a hospital number that is a whole number; empty text or
    // one with letters skips it. Ticking the box resets the grid through its toggled signal, which
    // matters if lines were entered already.
    const QString hospNum = txtHospNum->text().trimmed();
    bool numeric = false;
    hospNum.toLongLong(&numeric);
    if (numeric && modFunctions::IsSeniorCitizen(hospNum))
        chkSenior->setChecked(true);
}

// Shows a number before anything is saved. It is a preview: SaveAssessment replaces it with the
// number the save returns. A ZEPKO walk-in gets no preview and sees the number held so far.
void frmAssesment::AssignBatchNo()
{
    const rq::AssessmentKind k = kind();
    if (!(gblClientName == QLatin1String("ZEPKO") && k == rq::AssessmentKind::Walkin))
        m_heldNumber = rq::previewAssessmentNumber(cardio::userConnection(), k, gblClientName);
    txtAssesNo->setText(m_heldNumber);
}

// A doctor ID of 0 means the name is typed by hand: the search button goes off and the name field
// opens. The 0 stays in the ID field, so the check for both fields in saveCommand still passes
// once a name is given. Any other entry goes to the doctor search.
void frmAssesment::doctorIdEntered()
{
    if (txtDoctorID->text() == QLatin1String("0")) {
        cmdDoctor->setEnabled(false);
        txtDoctor->setReadOnly(false);
        txtDoctor->clear();
    } else {
        cmdDoctor_Click();
    }
    txtDoctor->setFocus();
}

void frmAssesment::cmdDoctor_Click()
{
    // A search that finds nothing or is given up leaves both doctor fields as they were.
    if (!gblCodeSearch || !gblCodeSearch->SearchListing(txtDoctorID->text(), 1))
        return;
    const DoctorRow& d = gblCodeSearch->DoctorRecord();
    txtDoctor->setText(d.LastName + QLatin1Char(',') + d.FirstName + QLatin1Char(' ') + d.MiddleName);
    // The code from the record replaces what was typed, so the ID saved is the one that belongs to
    // the name shown.
    txtDoctorID->setText(d.ResultCode);
}

// Serves both the Remarks button and the label beside it. The button also changes colour while the
// box is open, and closing the box with Close sets it back to grey.
void frmAssesment::openRemarks(bool fromButton)
{
    if (txtPatName->text().isEmpty()) {
        Prompts::show(fromButton ? QStringLiteral("Please select Patient First.") : QStringLiteral("Please select patient first."),
                      QString(), Icon::Information);
        return;
    }
    RemarksBox->show();
    if (fromButton)
        qelRemarks->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255)"));
}

void frmAssesment::btnRemarks_Click()
{
    if (CommentRemarks->toPlainText().isEmpty()) {
        Prompts::show(QStringLiteral("Provide add more valid reason."), kMessage, Icon::Information);
        // An empty remark turns Save off until a text is confirmed with Done or the box is closed
        // with Close. Entering an item code in the grid turns it on again too.
        cmdSave->setEnabled(false);
        return;
    }
    cmdSave->setEnabled(true);
    RemarksBox->hide();
}

void frmAssesment::cmdClear_Click()
{
    // With the lines gone there is nothing to save; gridKey and gridLookup enable both buttons
    // again once an item code is entered.
    cmdSave->setEnabled(false);
    cmdSavePrint->setEnabled(false);
    grdInput->setRows(1);
    Initialize_TableInput();
    fmeExams->setEnabled(false);
    for (QLineEdit* edit : {txtFirstName, txtHospNum, txtIdnumber, txtMiddleName, txtPatName, txtDoctor, txtDoctorID})
        edit->clear();
    // Unlocks the name for the next search. The frame with the lines stays disabled until that
    // search finds a patient.
    txtPatName->setReadOnly(false);
    txtPatName->setFocus();
}

// ---- the lines ----------------------------------------------------------------------------

void frmAssesment::Initialize_TableInput()
{
    // Sets up the grid as a header and one empty entry row. Callers first cut the grid to its
    // header with setRows(1), as only row 1 is blanked here.
    const bool readers = gblIsAllowReaderFeeEntry;
    grdInput->setLinkedButton(cmdSave);
    grdInput->setColCount(ColumnCount);
    // Row 0 holds the captions, so line data starts at row 1 throughout the class.
    grdInput->setRowCount(2);
    grdInput->Rebuild();
    for (int c = 0; c < ColumnCount; ++c)
        grdInput->SetCellText(1, c, QString());
    // Location, inventory code and fixed amount have width 0: they carry values the code needs and
    // the user does not. The three reader columns get a width only where reader fees may be
    // entered.
    grdInput->SetColumnWidths({200, 1000, 1000, 6650, 1500, 950, 1100, 1100, 0, 0, 0, readers ? 1300 : 0, readers ? 3000 : 0,
                               readers ? 1500 : 0});
    showAllColumns();
    const QStringList captions{QString(), QStringLiteral("Dept Code"), QStringLiteral("Exam Code"),
                               QStringLiteral("Examimantion Description"), QStringLiteral("Type"), QStringLiteral("Quantity"),
                               QStringLiteral("Unit Cost"), QStringLiteral("Amount"), QStringLiteral("LocationID"),
                               QStringLiteral("InventoryCode"), QStringLiteral("FixedAmount"), QStringLiteral("DoctorID"),
                               QStringLiteral("Readers"), QStringLiteral("Readers Fee")};
    for (int c = 0; c < captions.size(); ++c)
        grdInput->SetCellText(0, c, captions[c]);
    grdInput->SetColumnEditor(1, ColDept, 3, QString());
    grdInput->SetColumnEditor(1, ColCode, 3, QString());
    grdInput->SetColumnEditor(1, ColType, 2, QStringLiteral("STAT\r\nROUTINE"));
    for (int c : {ColQty, ColUnit, ColAmount})
        grdInput->SetColumnStyle(c, 4);
    // These cells are filled from searches and are not for typing. The amount is not in this list
    // because gridKey locks it once a quantity or unit price is entered.
    for (int c : {ColDesc, ColLocation, ColInventory, ColFixed, ColReaders})
        grdInput->LockColumn(c);
    // The doctor ID and fee of a reader can be typed only with the reader setting on; the reader's
    // name stays locked, as it comes from the search.
    for (int c : {ColReader, ColReaderFee})
        readers ? grdInput->UnlockColumn(c) : grdInput->LockColumn(c);
    // The same setting guards chkSurcharge_Click and Timer1_Timer, so where the boxes are hidden
    // no percentages are fetched either.
    chkStat->setVisible(gblIsMarkup);
    chkHolidaySundayAfter5pm->setVisible(gblIsMarkup);
    if (gblIsAllowMarkup)
        chkMarkupfee->show();
    grdInput->setCurrentRow(1);
    grdInput->setCurrentCol(ColDept);
}

// Asks for a table wide enough to show the columns without sideways scrolling, but no wider than
// the smallest client area allows. With columns of 900, no row header, a scroll bar of 17 and a
// frame of 1 the wish is 900 + 0 + 17 + 2 = 919. Were the client area 1000 wide, the limit would
// be 940 and 919 would stand; columns of 1000 would be held to 940.
void frmAssesment::showAllColumns()
{
    // What the window's and the lines frame's margins take beside the grid.
    constexpr int margins = 60;
    QTableWidget* table = grdInput->table();
    const int rowHeader = table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0;
    const int scrollBar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    const int wanted = table->horizontalHeader()->length() + rowHeader + scrollBar + 2 * table->frameWidth();
    table->setMinimumWidth(std::min(wanted, cardio::ui::kSmallestClientArea.width() - margins));
}

void frmAssesment::LoadRevenueCodes()
{
    const auto codes = cardio::requests::data::activeRevenueCodes(cardio::userConnection(), {QStringLiteral("NE")});
    for (QLabel* caption : lblCaption)
        caption->clear();
    // Stops at whichever ends first, the codes or the labels. Codes beyond the seventh are not
    // shown, and labels without a code stay empty from the loop above.
    for (int n = 0; n < codes.size() && n < lblCaption.size(); ++n)
        lblCaption[n]->setText(codes[n].id + QStringLiteral("- ") + codes[n].description);
}

// True means there is no patient, and the user has then been told and sent to the name field, so
// callers simply return.
bool frmAssesment::noPatient()
{
    if (!txtHospNum->text().trimmed().isEmpty())
        return false;
    Prompts::show(kSearchFirst, kMessage, Icon::Information);
    txtPatName->setFocus();
    return true;
}

// Checks a department and, if it is accepted, fills the current row from it. The location matters
// most afterwards: a row that has one is treated as a drug line by gridKey. The result is also
// kept in m_revenueValid, which gridCellEntered uses to hold the user in the department column.
bool frmAssesment::CheckRevenueCode(const QString& code)
{
    clsRevenueCode& revenue = clsRevenueCode::instance();
    m_revenueValid = revenue.ValidateRevenue(code);
    if (!m_revenueValid)
        return false;
    const int row = grdInput->CurrentRow();
    grdInput->SetCellText(row, ColDept, revenue.RevenueId());
    grdInput->SetCellText(row, ColDesc, revenue.Revenue());
    grdInput->SetCellText(row, ColInventory, revenue.InventoryCode());
    grdInput->SetCellText(row, ColLocation, revenue.LocationID());
    return true;
}

// The last row is left out because it is normally the one being entered and would match itself.
// With Rows() at 4, rows 1 and 2 are compared and row 3 is not. The same code under another
// department does not count as a duplicate.
bool frmAssesment::isDuplicateItem(const QString& code, const QString& deptCode) const
{
    for (int r = 1; r <= grdInput->Rows() - 2; ++r)
        if (grdInput->CellText(r, ColCode) == code && grdInput->CellText(r, ColDept) == deptCode)
            return true;
    return false;
}

// Acts when Enter (key 13) ends a cell. Each column has its own step, which fills the row or moves
// the cursor, and the cases that leave through break all reach the repricing at the end.
void frmAssesment::gridKey(int& keyCode)
{
    if (noPatient()) {
        grdInput->setCurrentCol(ColDept);
        return;
    }
    if (keyCode != 13)
        return;
    const int row = grdInput->CurrentRow();
    switch (grdInput->CurrentCol()) {
    case ColCode: {
        QString code = grdInput->CellText(row, ColCode);
        const QString dept = grdInput->CellText(row, ColDept);
        // A duplicate does not stop here: the cell is emptied and the search below runs with an
        // empty code, so the user can choose another item.
        if (isDuplicateItem(code, dept)) {
            Prompts::show(QStringLiteral("You have already entered that item."), kMessage, Icon::Information);
            grdInput->SetCellText(row, ColCode, QString());
            grdInput->setCurrentCol(ColCode);
            code.clear();
        }
        // The location is tested before the department, so a row with a stock location is searched
        // as a drug whatever its department code is.
        if (!grdInput->CellText(row, ColLocation).trimmed().isEmpty())
            Search_Drug(code, grdInput->CellText(row, ColLocation));
        else if (dept == QLatin1String("HS"))
            Search_Exam(code);
        else if (dept == QLatin1String("MD")) {
            Search_Doctor(code);
            // Search_Doctor leaves the cursor on the unit price; this moves it to the quantity
            // first.
            grdInput->setCurrentCol(ColQty);
        } else
            Search_OtherRevenue(code);
        rq::keepEntryRow(*grdInput);
        // Both buttons may be off after a clear; a code entry brings them back.
        cmdSave->setEnabled(true);
        cmdSavePrint->setEnabled(true);
        break;
    }
    case ColDept:
        // A refused department returns without repricing, and the cursor stays for another try.
        if (!CheckRevenueCode(grdInput->CellText(row, ColDept))) {
            grdInput->setCurrentCol(ColDept);
            return;
        }
        // An accepted department goes on to its item's code, as in the request windows.
        grdInput->setCurrentCol(ColCode);
        break;
    // Locks the amount, which priceLines works out, and the unit price. The latter also ends the
    // free entry that Search_Doctor opened for a doctor's fee. Column locks hold for all rows, so
    // they have to be set again line by line.
    case ColQty:
    case ColUnit:
        grdInput->LockColumn(ColAmount);
        grdInput->LockColumn(ColUnit);
        grdInput->setCurrentCol(ColUnit);
        break;
    // The typed code is replaced by the code of the doctor found. The fee then depends on the
    // department and exam of the row and on the room's class, so both cells must be filled before
    // the reader.
    case ColReader:
        if (gblIsAllowReaderFeeEntry && gblCodeSearch && gblCodeSearch->SearchListing(grdInput->CellText(row, ColReader), 1)) {
            const DoctorRow& d = gblCodeSearch->DoctorRecord();
            grdInput->SetCellText(row, ColReader, d.ResultCode);
            grdInput->SetCellText(row, ColReaders, QStringLiteral("DR. ") + d.LastName + QLatin1Char(',') + d.FirstName
                                                       + QLatin1Char(' ') + d.MiddleName);
            clsFunction& functions = clsFunction::instance();
            const double fee = functions.ReaderRate(grdInput->CellText(row, ColDept), grdInput->CellText(row, ColCode),
                                                    functions.getRoomClassID(txtRoomID->text().trimmed()));
            grdInput->SetCellText(row, ColReaderFee, QString::number(fee));
            grdInput->setCurrentCol(ColReaders);
        }
        break;
    default:
        break;
    }
    priceLines();
}

// Opens the exam search from the code column and ends with the same steps as a code typed with
// Enter: entry row, prices, then the save buttons.
void frmAssesment::gridLookup()
{
    if (noPatient())
        return;
    if (grdInput->CurrentCol() != ColCode)
        return;
    Search_Exam(grdInput->CurrentText());
    rq::keepEntryRow(*grdInput);
    priceLines();
    cmdSave->setEnabled(true);
    cmdSavePrint->setEnabled(true);
}

void frmAssesment::gridCellEntered()
{
    // The quantity lock is for the whole column while a fixed rate belongs to one item, so it is
    // decided anew each time a unit price cell is entered.
    if (grdInput->CurrentCol() == ColUnit) {
        if (modRedurIzadi::IsFixRate(grdInput->CellText(grdInput->CurrentRow(), ColCode)))
            grdInput->LockColumn(ColQty);
        else
            grdInput->UnlockColumn(ColQty);
    }
    // Until a department is accepted, any other column sends the cursor back. The test for ColDept
    // keeps the move made here from causing another.
    if (!m_revenueValid && grdInput->CurrentCol() != ColDept)
        grdInput->setCurrentCol(ColDept);
}

void frmAssesment::computeTotal()
{
    txtGross->setText(rq::linesTotal(*grdInput));
}

rq::LinePricing frmAssesment::linePricing() const
{
    // A markup picked in the panel counts only while its box is ticked; otherwise no markup is
    // passed on.
    return rq::windowPricing(chkStat->isChecked(), chkHolidaySundayAfter5pm->isChecked(),
                             chkMarkupfee->isChecked() ? pctMarkup->picked() : std::nullopt);
}

// The single way to reprice the grid. The lines come first because the total is added up from
// their amounts.
void frmAssesment::priceLines()
{
    rq::priceLines(*grdInput, linePricing());
    computeTotal();
}

// Finds an exam, fills the current row with it as ROUTINE with quantity 1, and prices it. If
// nothing is chosen or the exam is already in the grid, the row keeps what it had.
void frmAssesment::Search_Exam(const QString& code)
{
    if (!gblCodeSearch)
        return;
    gblCodeSearch->setSearchMode(true);
    if (!gblCodeSearch->SearchListing(code, 17)) {
        // Giving up the search is silent; only a code that was not found is reported.
        if (!gblCodeSearch->Cancelled()) {
            Prompts::show(QStringLiteral("Item Code does not exist."), kMessage);
            grdInput->setCurrentCol(ColDept);
        }
        return;
    }
    const HSExamRow exam = gblCodeSearch->HSExamRecord();
    gblCodeSearch->setOtherSectionID(gblRevenueID);
    // The duplicate test is repeated although gridKey made one, because the search may return
    // another code than the one typed, for example after an empty or partial entry.
    if (isDuplicateItem(exam.ResultCode, gblRevenueID)) {
        Prompts::show(QStringLiteral("You have already entered that item."), kMessage, Icon::Information);
        grdInput->setCurrentCol(ColCode);
        return;
    }
    const int row = grdInput->CurrentRow();
    // The code cell has to be filled before priceExamLine, which reads it back to look up the ICU
    // rate.
    grdInput->SetCellText(row, ColCode, exam.ResultCode);
    grdInput->SetCellText(row, ColDesc, exam.HSExam);
    grdInput->SetCellText(row, ColType, QStringLiteral("ROUTINE"));
    grdInput->SetCellText(row, ColQty, QStringLiteral("1"));
    priceExamLine(row, exam);
    grdInput->setCurrentCol(ColDesc);
}

// Base rate by patient kind, then the ICU rate, then the holiday rate.
void frmAssesment::priceExamLine(int row, const HSExamRow& exam)
{
    rq::ChargeRates rates(cardio::userConnection());
    rq::AssessmentPatient patient;
    patient.kind = kind();
    patient.room = txtRoomID->text().trimmed();
    // An inpatient's rate goes by room class, found through the admission number. For the other
    // kinds the question is instead whether an HMO covers the patient, and the room class stays
    // unset.
    if (patient.kind == rq::AssessmentKind::Inpatient)
        patient.roomClass = clsFunction::instance().GetRoomClass(txtIdnumber->text());
    else
        patient.hmo = rates.Check_IfOutpatientHMO(txtIdnumber->text());
    double price = rq::assessmentExamRate(exam, patient);
    // The ICU rate replaces the base rate; it is not added to it.
    if (gblIsAllowICURate && rates.GetStationID(patient.room) == QLatin1String("ICU"))
        price = rates.GetICURate(grdInput->CellText(row, ColCode), false);
    // The price must be in the cell before the holiday step, which takes its starting value from
    // there.
    grdInput->SetCellText(row, ColUnit, rq::formatPrice(price));
    if (gblIsHolidayToday)
        ApplyHolidayRate();
    else
        lblHoliday->clear();
}

void frmAssesment::ApplyHolidayRate()
{
    const int row = grdInput->CurrentRow();
    grdInput->setCurrentCol(0);
    // Only HS lines with a unit price get the holiday rate. An empty cell is skipped so that it
    // does not turn into a price.
    if (grdInput->CellText(row, ColDept) == QLatin1String("HS") && !grdInput->CellText(row, ColUnit).trimmed().isEmpty())
        grdInput->SetCellText(row, ColUnit,
                              rq::formatPlain(rq::holidayPrice(rq::unitAmount(grdInput->CellText(row, ColUnit)), gblHolidayRate)));
    // The unit price has just changed, so the amount and total must be worked out again.
    priceLines();
    pctMarkup->hide();
    grdInput->setCurrentCol(ColDept);
    lblHoliday->setText(gblHolidayGreeting);
    // The direct call makes the first step of the greeting at once instead of after the first
    // interval.
    Timer2->start();
    Timer2_Timer();
}

// Fills the row for departments that are neither exams, doctors nor stocked drugs. The department
// in the cell is passed on as the section before the search starts.
void frmAssesment::Search_OtherRevenue(const QString& code)
{
    if (!gblCodeSearch)
        return;
    const int row = grdInput->CurrentRow();
    gblCodeSearch->setSearchMode(true);
    gblCodeSearch->setOtherSectionID(grdInput->CellText(row, ColDept));
    if (!gblCodeSearch->SearchListing(code, 21)) {
        if (!gblCodeSearch->Cancelled())
            Prompts::show(QStringLiteral("Item Code does not exist."), kMessage);
        return;
    }
    const OtherRevenueRow item = gblCodeSearch->OtherRevenueRecord();
    grdInput->SetCellText(row, ColCode, item.ResultCode);
    grdInput->SetCellText(row, ColDesc, item.OtherRevenue);
    grdInput->SetCellText(row, ColType, QStringLiteral("ROUTINE"));
    grdInput->SetCellText(row, ColQty, QStringLiteral("1"));
    grdInput->SetCellText(row, ColDept, grdInput->CellText(row, ColDept).trimmed());
    // Not every item has a rate for the patient's room class. Without one the unit price cell is
    // left as it stands.
    if (const auto price = rq::assessmentOtherRevenueRate(item, clsFunction::instance().GetRoomClass(txtIdnumber->text())))
        grdInput->SetCellText(row, ColUnit, rq::formatPrice(*price));
    grdInput->setCurrentCol(ColType);
}

// The typed code is not used: the doctor listing is opened with an empty search text, and the
// choice made there fills the row.
void frmAssesment::Search_Doctor(const QString&)
{
    if (!gblCodeSearch)
        return;
    gblCodeSearch->setSearchMode(true);
    if (!gblCodeSearch->SearchListing(QString(), 1)) {
        if (!gblCodeSearch->Cancelled())
            Prompts::show(QStringLiteral("Item Code does not exist."), kMessage);
        return;
    }
    const int row = grdInput->CurrentRow();
    const DoctorRow& d = gblCodeSearch->DoctorRecord();
    grdInput->SetCellText(row, ColCode, d.ResultCode);
    grdInput->SetCellText(row, ColDesc, d.LastName + QStringLiteral(", ") + d.FirstName + QLatin1Char(' ') + d.MiddleName);
    grdInput->SetCellText(row, ColType, QStringLiteral("ROUTINE"));
    grdInput->SetCellText(row, ColQty, QStringLiteral("1"));
    // No rate is looked up for a doctor's fee, so the column is opened for the user to type it.
    grdInput->UnlockColumn(ColUnit);
    grdInput->SetCellText(row, ColDept, grdInput->CellText(row, ColDept).trimmed());
    grdInput->setCurrentCol(ColUnit);
}

// Fills the row with a drug at the given location. True means the row was filled; gridKey does not
// use the answer, as the user has been told of a missing item here.
bool frmAssesment::Search_Drug(const QString& code, const QString& location)
{
    if (!gblDrug)
        return false;
    const int row = grdInput->CurrentRow();
    QString item = code;
    bool numeric = false;
    code.toLongLong(&numeric);
    // A code that is a whole number goes straight to the lookup. Other text, such as the start of
    // a name, opens the drug list, titled with the department's name from the description cell,
    // and the item chosen there is looked up. Without a drug list the text is looked up as typed.
    if (!numeric && gblDrugList) {
        gblDrugList->setListTitle(properCase(grdInput->CellText(row, ColDesc)));
        gblDrugList->setDrugsORCSR(false);
        item = gblDrugList->ShowList(code, true, location);
    }
    if (!gblDrug->Drug().SearchDrug(item, location)) {
        Prompts::show(QStringLiteral("Item not found on file."), QString(), Icon::Information);
        return false;
    }
    grdInput->SetCellText(row, ColCode, item);
    grdInput->SetCellText(row, ColDesc, gblDrug->Drug().DrugName());
    // The selling price at this location becomes the unit price; priceLines in gridKey turns it
    // into the amount.
    grdInput->SetCellText(row, ColUnit, rq::formatPlain(gblDrug->Drug().Invent().SellingPriceout));
    grdInput->SetCellText(row, ColQty, QStringLiteral("1"));
    return true;
}

// ---- surcharges and markups ---------------------------------------------------------------

void frmAssesment::Get_Markup()
{
    // Writes the three percentages into globals shared by the program, so other code that prices
    // with them sees the refreshed values too.
    rq::ChargeRates(cardio::userConnection()).Get_Markup(gblStatMarkup, gblHolidayMarkup, gblStatHolidayMarkup);
}

// The percentages are refreshed before the lines are priced, so a tick is not priced with old
// values. The STAT box also passes its state on to the type of the lines, which the holiday box
// leaves alone.
void frmAssesment::chkSurcharge_Click(bool stat)
{
    if (!gblIsMarkup)
        return;
    Get_Markup();
    if (stat)
        rq::markLineTypes(*grdInput, chkStat->isChecked());
    priceLines();
}

void frmAssesment::Timer1_Timer()
{
    if (!gblIsMarkup)
        return;
    // Asks the server once a second as long as the window's timer runs, but the grid is repriced
    // only when one of the two surcharges is ticked.
    Get_Markup();
    // The percentages may have changed on the server since the last edit.
    if (chkStat->isChecked() || chkHolidaySundayAfter5pm->isChecked())
        priceLines();
}

void frmAssesment::Timer2_Timer()
{
    // Spells the greeting out letter by letter, m_greeting being the length to show next. With
    // five letters the ticks show 0 to 5 letters and leave the count at 6; the next tick only
    // resets it to 1, so the full text stays for one more interval before a single letter shows
    // again.
    if (gblHolidayGreeting.size() < m_greeting) {
        m_greeting = 1;
        return;
    }
    lblHoliday->setText(gblHolidayGreeting.left(m_greeting));
    ++m_greeting;
}

void frmAssesment::chkMarkupfee_Click()
{
    // While the panel is open both save buttons are off, so no assessment is saved between ticking
    // the box and picking a markup. A pick, an untick or closing the panel turns them on again.
    if (chkMarkupfee->isChecked()) {
        pctMarkup->show();
        pctMarkup->load(cardio::userConnection(), MarkupsOffered::ActiveOnly);
        cmdSave->setEnabled(false);
        cmdSavePrint->setEnabled(false);
        return;
    }
    // The markup is taken off before the lines are priced, and the box is already unticked, so the
    // prices return to those without it.
    pctMarkup->takeOff();
    priceLines();
    pctMarkup->hide();
    grdInput->setCurrentCol(ColDept);
    cmdSave->setEnabled(true);
    cmdSavePrint->setEnabled(true);
}

void frmAssesment::grdMarkup_Click(int row)
{
    // The pick comes first because linePricing reads the picked markup from the panel. The box
    // stays ticked, and later changes to the lines are priced with the same markup.
    pctMarkup->pick(cardio::userConnection(), row);
    priceLines();
    pctMarkup->hide();
    grdInput->setCurrentCol(ColDept);
    cmdSave->setEnabled(true);
    cmdSavePrint->setEnabled(true);
}

void frmAssesment::closeMarkupPanel()
{
    pctMarkup->hide();
    // Unticking in code does not emit clicked, so chkMarkupfee_Click does not run and its steps
    // are repeated here. It must come before priceLines, which reads the box.
    chkMarkupfee->setChecked(false);
    pctMarkup->takeOff();
    priceLines();
    cmdSave->setEnabled(true);
    cmdSavePrint->setEnabled(true);
}

// ---- save and slip ------------------------------------------------------------------------

std::vector<rq::AssessmentLine> frmAssesment::gridLines() const
{
    // Takes each row below the header, blank ones included, so that entry i of the result is
    // always grid row i + 1. SaveAssessment counts on this when it deletes rows. The values are
    // given by position and must follow the order of the members of AssessmentLine.
    std::vector<rq::AssessmentLine> lines;
    for (int r = 1; r < grdInput->Rows(); ++r)
        lines.push_back({grdInput->CellText(r, ColDept), grdInput->CellText(r, ColCode), grdInput->CellText(r, ColDesc),
                         grdInput->CellText(r, ColQty), grdInput->CellText(r, ColAmount), grdInput->CellText(r, ColReader),
                         grdInput->CellText(r, ColReaders), grdInput->CellText(r, ColReaderFee)});
    return lines;
}

QString frmAssesment::supervisorInitials(const QString& employeeId)
{
    return cardio::requests::data::employeeInitials(cardio::userConnection(), employeeId);
}

// Goes through doctor, right, save, slip and close in that order. A refusal at any of the first
// three leaves the window open with its lines, so the user can correct the entry and save again.
void frmAssesment::saveCommand(bool print)
{
    if (txtDoctor->text().isEmpty() || txtDoctorID->text().isEmpty()) {
        Prompts::show(QStringLiteral("Pls. supply requesting doctor."), kMessage, Icon::Information);
        txtDoctorID->setFocus();
        return;
    }
    clsCheckAccess access;
    // A user without the right does not end the save: another employee can validate, and the right
    // is then tested for that one.
    if (!access.WithRights(employeeCode(), QStringLiteral("19"))) {
        frmTransaction_UserValidation::instance().exec();
        if (!access.WithRights(gblValidatedUser, QStringLiteral("19"))) {
            Prompts::show(QStringLiteral("Access denied"), QString(), Icon::Critical);
            return;
        }
    }
    if (!SaveAssessment())
        return;
    if (print)
        Print_AssessmentSlip();
    // Closing comes last because the slip is built from the fields and the grid.
    close();
}

// Makes the checks that need no server write first, then stores the assessment. False means
// nothing may be printed and the window stays open; the number and the grid are then still there
// for another try.
bool frmAssesment::SaveAssessment()
{
    clsCheckAccess access;
    // The right is asked again to word the remark: the user's own right gives "Saved by", an
    // approval by someone else gives "Approved by" with the approver's initials.
    const bool ownRight = access.WithRights(employeeCode(), QStringLiteral("19"));
    // The typed remark comes first and the initials last: "Rush" saved by a user with initials AB
    // is stored as "Rush Saved by Supervisor: AB". The suffix is added even when no remark was
    // typed.
    const QString remarks = CommentRemarks->toPlainText().trimmed()
                          + (ownRight ? QStringLiteral(" Saved by Supervisor: ") : QStringLiteral(" Approved by Supervisor: "))
                          + supervisorInitials(ownRight ? employeeCode() : gblValidatedUser);
    const std::vector<rq::AssessmentLine> lines = gridLines();
    if (const auto refusal = rq::checkAssessmentLines(lines)) {
        Prompts::show(refusal->text, refusal->caption, Icon::Information);
        return false;
    }
    // The test runs on the text as it will be stored, suffix included, and not just on what the
    // user typed.
    if (const auto refusal = rq::remarkRefusal(remarks, QStringLiteral("Billing..tbCashAssessment"))) {
        Prompts::show(*refusal, QStringLiteral("Message"), Icon::Information);
        return false;
    }
    if (gblIsAllowValidate) {
        // Where validation is required, an empty user afterwards means nobody confirmed, and the
        // save ends without a further message.
        frmTransaction_UserValidation::instance().exec();
        if (gblValidatedUser.trimmed().isEmpty())
            return false;
    }
    if (txtHospNum->text().trimmed().isEmpty()) {
        Prompts::show(kSearchFirst, kMessage, Icon::Information);
        txtPatName->setFocus();
        return false;
    }
    // From here on the save works from this copy of the fields. The lambdas below hold it by
    // reference, so they see changes made to its lines in between.
    rq::AssessmentRequest request;
    request.kind = kind();
    request.hospNum = txtHospNum->text();
    request.idNum = txtIdnumber->text();
    request.lastName = txtPatName->text();
    request.firstName = txtFirstName->text();
    request.middleName = txtMiddleName->text();
    request.doctorId = txtDoctorID->text();
    request.doctor = txtDoctor->text();
    request.remarks = remarks;
    request.userCode = employeeCode();
    request.clientName = gblClientName;
    request.readerFees = gblIsAllowReaderFeeEntry;
    request.lines = lines;
    // Stays empty when the save did not go through without an error being thrown; the test after
    // the try block catches that.
    std::optional<rq::SavedAssessment> saved;
    try {
        cardio::SaveNaming<rq::SavedAssessment> naming{
            kMessage, rq::assessmentContent(request),
            [&request](const rq::SavedAssessment& done) {
                // The text is made when it is asked for, so it names the items left in the request
                // after keepOnly has taken some out.
                return QStringLiteral("%1 of %2: %3").arg(rq::savedAssessmentName(done), rq::assessedPatient(request), rq::assessedItems(request));
            },
            [](const rq::SavedAssessment&) { return QStringLiteral("Data Successfully Saved."); }};
        naming.again = QStringLiteral("Assess it again?");
        // The lines stored already leave the grid too, so that the slip shows what this Save wrote.
        naming.keepOnly = [this, &request](const QList<int>& kept) {
            // Counts only lines with a code, as the positions in kept do. With lines A, blank, C
            // and kept holding 1, A has position 0 and is removed, the blank line is passed over
            // without counting, and C has position 1 and stays.
            int line = 0;
            std::vector<rq::AssessmentLine> rest;
            QList<int> storedRows;
            for (size_t i = 0; i < request.lines.size(); ++i) {
                if (!request.lines[i].code.trimmed().isEmpty() && !kept.contains(line++)) {
                    // The rows are collected from the bottom up, since deleting a row moves those
                    // below it; deleting row 1 before row 3 would make the second deletion hit the
                    // wrong line. The 1 is added for the header row.
                    storedRows.prepend(int(i) + 1);
                    continue;
                }
                rest.push_back(request.lines[i]);
            }
            // The request is cut as well as the grid, because the save below takes its lines from
            // the request.
            request.lines = std::move(rest);
            for (int row : storedRows)
                grdInput->deleteRow(row);
        };
        saved = cardio::saveAndTell(m_saveOnce, cardio::userConnection(), naming,
                                    [&] {
                                        // The busy cursor lasts as long as the save itself, not
                                        // while a message waits for an answer.
                                        const cardio::ui::BusyCursor busy;
                                        return rq::saveAssessment(cardio::userConnection(), request);
                                    });
    } catch (const std::exception& e) {
        // The error text is shown with the message, and false keeps saveCommand from printing or
        // closing.
        Prompts::show(QStringLiteral("Data Not Successfully Saved.\n") + QString::fromUtf8(e.what()), kMessage, Icon::Critical);
        return false;
    }
    if (!saved)
        return false;
    // The number the save returned takes the place of the preview, which may differ.
    // Print_AssessmentSlip reads it from m_heldNumber, so this must be set before the slip.
    m_heldNumber = saved->number;
    txtAssesNo->setText(m_heldNumber);
    return true;
}

// Collects the patient's details from the fields as they stand on the window, so the slip shows
// what the user saw when saving.
void frmAssesment::Print_AssessmentSlip()
{
    rq::AssessmentSlipValues v;
    v.number = m_heldNumber;
    v.lastName = txtPatName->text();
    v.firstName = txtFirstName->text();
    v.middleName = txtMiddleName->text();
    v.idNum = txtIdnumber->text();
    v.hospNum = txtHospNum->text();
    v.doctor = txtDoctor->text();
    v.age = txtAge->text();
    v.sex = txtSex->text();
    v.birthDate = txtBdate->text();
    v.telNum = txtTelNum->text();
    v.address = txtAddress->text();
    v.room = txtRoomID->text();
    v.employeeName = gblCurrentUser ? gblCurrentUser->EmployeeName() : QString();
    // The assessment is stored: a slip that cannot be printed is told with it.
    const QString notPrinted = cardio::saveTold::storedThenFailed(
        QStringLiteral("assessment ") + m_heldNumber, QStringLiteral("its slip was not printed"),
        QStringLiteral("Print it from \"Assessment Status\" on the Reports menu."));
    cardio::saveTold::afterStored(
        [&] {
            // The lines are read from the grid again, not from the request, so rows that
            // SaveAssessment deleted do not appear on the slip. The workstation is left to its
            // default.
            const rq::SlipPrint print = rq::prepareAssessmentSlip(cardio::userConnection(), v, gridLines(), gblIsAllowReaderFeeEntry,
                                                                  gblClientName, gblAssessCompleteInfo, gblReportsPath);
            modRedurIzadi::OpenReport(print.path, print.values);
            // This object must live until ShowReport has returned, so that a failure there is told
            // as a slip not printed and not as a failed save.
            const modRedurIzadi::ReportAfterSave afterSave([&notPrinted](const std::exception&) { return notPrinted; });
            modRedurIzadi::ShowReport(false, QString(), print.directPrint);
        },
        notPrinted, kMessage);
}

namespace cardio::requests {

void plugInAssessmentWindow()
{
    // Stores a function and not a window, so calling this builds nothing; the window is made when
    // the patients code first asks for it. Until this has run, that code has no assessment window
    // from here.
    patients::requestEntryWindows().assessment = []() -> patients::AssessmentWindow& { return frmAssesment::instance(); };
}

} // namespace cardio::requests
