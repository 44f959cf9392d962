/*
 * Runs the request entry window, where exams, doctor's fees, supplies and other charges are
 * entered as lines, priced and saved for one patient. The caller sets patient, patient type and
 * cash or nurse flags first; showing the window then runs Form_Load, which resets it, reads the
 * patient and fills the grid. Look-ups write a line's code and unit price, and priceLines then
 * brings amounts and total up to date. Saving copies grid and boxes into one request, stores it,
 * prints or logs, and closes. The steps share the grid and the flags m_saving, m_changed and
 * m_closing.
 */
#include "requests/frmRequest.h"
#include "patients/PatientData.h"
#include "platform/ui/SessionWindow.h"
#include "requests/RequestData.h"

#include "controls/ctlGrid.h"
#include "login/clsCheckAccess.h"
#include "login/frmTransaction_UserValidation.h"
#include "patients/frmListPatient.h"
#include "patients/frmPrecautions.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsListDrugs.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "requests/ChargeGridRules.h"
#include "requests/ChargeRates.h"
#include "requests/ChargeSave.h"
#include "requests/ChargeSlip.h"
#include "requests/MarkupPanel.h"
#include "records/clsLogBook.h"
#include "requests/frmListCashInPatient.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"
#include "shared/clsFunction.h"
#include "shared/modFunctions.h"
#include "shared/modRedurIzadi.h"

#include <QComboBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::newField;
using cardio::ui::newButton;
namespace rq = cardio::requests;

namespace {

// Grid columns of a request line, starting at 1 because column 0 has no caption or field; the last
// is 11, which is why the grid is given 12 columns. The order has to match the captions and widths
// in Initialize_TableInput. ColUnit holds the price a line starts from and ColAmount what is
// worked out from it.
enum Column { ColDept = 1, ColCode, ColDesc, ColType, ColQty, ColUnit, ColAmount, ColRevenue, ColDoctor, ColReaders, ColReaderFee };

// The request lines the grid shows without scrolling.
constexpr int kGridLines = 8;

const QString kRestricted = QStringLiteral("Non-Emergency items cannot be charged for CASH-BASIS patient(s).")
                          + QStringLiteral(" Please proceed to Cash Assessment entry. ");

// Empty when nobody is logged in, so callers get a text to pass on in either case.
QString employeeCode()
{
    return gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString();
}

void logAction(const QString& text)
{
    clsLogBook::instance().Update_LogFile(employeeCode(), text);
}

} // namespace

frmRequest& frmRequest::instance()
{
    // The form type of the last department line stays from one opening to the next.
    return cardio::ui::sessionWindow<frmRequest>(
        [] { return new frmRequest; }, [](frmRequest& fresh, const frmRequest& closed) { fresh.keepFormType(closed); });
}

frmRequest::frmRequest(QWidget* parent) : frmRequest(parent, QStringLiteral("frmRequest"), QStringLiteral("Request Entry")) {}

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the request window");

} // namespace

// Builds the widgets, lays them out and connects them, but reads no patient and no prices; that
// waits for Form_Load, which runs at each showing. Handlers can therefore rely on the widgets
// existing, not on a patient being loaded.
frmRequest::frmRequest(QWidget* parent, const QString& name, const QString& caption) : QDialog(parent), m_saveOnce(kSaves)
{
    setObjectName(name);
    setWindowTitle(caption);
    // Has no Qt parent to delete it, so the destructor does.
    m_access = new clsCheckAccess;

    txtLname = newField(this, "txtLname");
    txtFname = newField(this, "txtFname");
    txtMname = newField(this, "txtMname");
    txtSex = newField(this, "txtSex");
    txtHeight = newField(this, "txtHeight");
    txtWeight = newField(this, "txtWeight");
    txtBdate = newField(this, "txtBdate");
    txtAge = newField(this, "txtAge");
    txtHospNum = newField(this, "txtHospNum");
    txtIdNum = newField(this, "txtIdNum");
    txtAdmDate = newField(this, "txtAdmDate");
    txtRoom = newField(this, "txtRoom");
    txtDoctorID = newField(this, "txtDoctorID", false);
    txtDoctor = newField(this, "txtDoctor");
    txtCompany = newField(this, "txtCompany");
    txtDiagnosis = newField(this, "txtDiagnosis");
    txtOrNo = newField(this, "txtOrNo");
    txtAmount = newField(this, "txtAmount");
    txtGross = newField(this, "txtGross");
    lblOrNum = new QLabel(QStringLiteral("OR No."), this);
    lblOrNum->setObjectName(QStringLiteral("lblOrNum"));
    lblAmountCash = new QLabel(QStringLiteral("Amount"), this);
    lblAmountCash->setObjectName(QStringLiteral("lblAmount"));
    lblAmountGross = new QLabel(QStringLiteral("Total Charges :"), this);
    lblAmountGross->setObjectName(QStringLiteral("lblAmount_1"));
    lblHoliday = new QLabel(this);
    lblHoliday->setObjectName(QStringLiteral("lblHoliday"));
    lblCS = new QLabel(this);
    lblCS->setObjectName(QStringLiteral("lblCS"));
    lblPH = new QLabel(this);
    lblPH->setObjectName(QStringLiteral("lblPH"));
    lblRavendi = new QLabel(QStringLiteral("RAVENDI PATIENT"), this);
    lblRavendi->setObjectName(QStringLiteral("lblRavendi"));
    cmdDoctor = newButton(this, "cmdDoctor", QStringLiteral("..."));
    qelRemarks = newButton(this, "qelRemarks", QStringLiteral("Remarks"));
    cmdPrecaution = newButton(this, "cmdPrecaution", QStringLiteral("Pr&ecaution"));
    cmdSave = newButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdSavePrint = newButton(this, "cmdSavePrint", QStringLiteral("P&rint"));
    cmdClose = newButton(this, "cmdClose", QStringLiteral("&Close"));
    chkMarkupfee = new QCheckBox(QStringLiteral("&Mark-up Fee"), this);
    chkMarkupfee->setObjectName(QStringLiteral("chkMarkupfee"));
    chkStat = new QCheckBox(QStringLiteral("&Stat"), this);
    chkStat->setObjectName(QStringLiteral("chkStat"));
    chkHolidaySundayAfter5pm = new QCheckBox(QStringLiteral("&Holiday/Sunday/After 5 P.M."), this);
    chkHolidaySundayAfter5pm->setObjectName(QStringLiteral("chkHolidaySundayAfter5pm"));

    // The panel owns its grid and button; the two members are shortcuts to them, so that the
    // connections below can name them directly.
    pctMarkup = new MarkupPanel(this);
    grdMarkup = pctMarkup->grdMarkup;
    ToolbarButton1 = pctMarkup->ToolbarButton1;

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

    grdInput = new ctlGrid(this);
    grdInput->setObjectName(QStringLiteral("grdInput"));
    grdInput->showLines(kGridLines);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1 re-reads the mark-up percentages once a second, Timer2 adds a letter of the holiday
    // greeting four times a second, and Timer3 steps the precaution button's colours every 50 ms.
    // All three are created stopped; resetWindow starts the first.
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(250);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(50);

    // Layout: patient, hospital information, the lines, the commands.
    auto* patient = new QGroupBox(QStringLiteral("Patient's Information"), this);
    auto* patientForm = new QFormLayout(patient);
    const std::pair<const char*, QLineEdit*> patientFields[] = {
        {"Family Name ", txtLname}, {"Given Name  ", txtFname}, {"Middle Name ", txtMname}, {"Sex", txtSex},
        {"Height", txtHeight}, {"Weight", txtWeight}, {"Birth Date", txtBdate}, {"Age", txtAge}};
    for (const auto& [caption, edit] : patientFields)
        patientForm->addRow(QString::fromLatin1(caption), edit);
    auto* hospital = new QGroupBox(QStringLiteral("Hospital Information"), this);
    auto* hospitalForm = new QFormLayout(hospital);
    hospitalForm->addRow(QStringLiteral("Hospital No."), txtHospNum);
    hospitalForm->addRow(QStringLiteral("Admission No."), txtIdNum);
    hospitalForm->addRow(QStringLiteral("Admission Date"), txtAdmDate);
    hospitalForm->addRow(QStringLiteral("Room No."), txtRoom);
    auto* doctorRow = new QHBoxLayout;
    doctorRow->addWidget(txtDoctorID);
    doctorRow->addWidget(txtDoctor, 1);
    doctorRow->addWidget(cmdDoctor);
    hospitalForm->addRow(QStringLiteral("Req. Doctor"), doctorRow);
    hospitalForm->addRow(QStringLiteral("Company"), txtCompany);
    hospitalForm->addRow(QStringLiteral("Admitting Diagnosis"), txtDiagnosis);
    hospitalForm->addRow(lblOrNum, txtOrNo);
    hospitalForm->addRow(lblAmountCash, txtAmount);
    auto* top = new QHBoxLayout;
    top->addWidget(patient);
    top->addWidget(hospital);

    auto* exams = new QGroupBox(QStringLiteral("Exams Requested"), this);
    auto* examsLayout = new QVBoxLayout(exams);
    // The mark-up fee's settings and the remarks open beside the lines, so that the window
    // grows no taller.
    auto* linesAndPanels = new QHBoxLayout;
    linesAndPanels->addWidget(grdInput, 1);
    linesAndPanels->addWidget(pctMarkup);
    linesAndPanels->addWidget(RemarksBox);
    examsLayout->addLayout(linesAndPanels, 1);
    auto* examButtons = new QHBoxLayout;
    // The name is how addBesideMarkupFee finds this row later; without it that method would have
    // no layout to insert into.
    examButtons->setObjectName(QStringLiteral("examButtons"));
    examButtons->addWidget(chkMarkupfee);
    examButtons->addWidget(qelRemarks);
    examButtons->addWidget(cmdPrecaution);
    examButtons->addWidget(lblHoliday, 1);
    examsLayout->addLayout(examButtons);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkStat);
    bottom->addWidget(chkHolidaySundayAfter5pm);
    bottom->addWidget(new QLabel(QStringLiteral("HS - Heart Station"), this));
    bottom->addWidget(lblCS);
    bottom->addWidget(lblPH);
    bottom->addWidget(new QLabel(QStringLiteral("F3 - Delete Line"), this));
    bottom->addWidget(lblRavendi);
    bottom->addStretch();
    bottom->addWidget(lblAmountGross);
    bottom->addWidget(txtGross);
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdSavePrint);
    bottom->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(exams, 1);
    layout->addLayout(bottom);

    rq::refuseUnchargeableTyping(*grdInput);
    // A look-up writes code and unit price but not the finished amount, so the lines are priced
    // straight after it.
    connectGuarded(grdInput, &ctlGrid::LookupRequest, this, [this] {
        lookup();
        priceLines();
    });
    connectGuarded(grdInput, &ctlGrid::GridKey, this, [this](int& keyCode) { gridKey(keyCode); });
    connectGuarded(grdInput, &ctlGrid::CellChange, this, [this] { cellChanged(); });
    // The total follows the lines however they change: typed, picked from a list, re-priced,
    // deleted; not while the save rewrites them.
    connectGuarded(grdInput, &ctlGrid::LinesChanged, this, [this] {
        if (!m_saving)
            computeTotal();
    });
    connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connectGuarded(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connectGuarded(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
    connectGuarded(chkStat, &QCheckBox::clicked, this, [this] { chkStat_Click(); });
    connectGuarded(chkHolidaySundayAfter5pm, &QCheckBox::clicked, this, [this] { chkHoliday_Click(); });
    connectGuarded(chkMarkupfee, &QCheckBox::clicked, this, [this] { chkMarkupfee_Click(); });
    connectGuarded(grdMarkup, &QTableWidget::cellClicked, this, [this](int row, int) { grdMarkup_Click(row); });
    // Takes the mark-up fee off from inside the panel. setChecked does not emit clicked, so
    // chkMarkupfee_Click does not run; the take-off, the new prices and the release of the save
    // buttons are therefore done here as well.
    connectGuarded(ToolbarButton1, &QPushButton::clicked, this, [this] {
        pctMarkup->hide();
        chkMarkupfee->setEnabled(true);
        chkMarkupfee->setChecked(false);
        pctMarkup->takeOff();
        priceLines();
        if (holdsSaveForMarkupPick())
            enableSaveButtons(true);
    });
    connectGuarded(qelRemarks, &QPushButton::clicked, this, [this] {
        if (txtLname->text().isEmpty()) {
            Prompts::show(QStringLiteral("Please select Patient First."), QString(), Icon::Information);
            return;
        }
        RemarksBox->show();
        qelRemarks->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255)"));
    });
    connectGuarded(btnRemarks, &QPushButton::clicked, this, [this] { btnRemarks_Click(); });
    connectGuarded(btnClose, &QPushButton::clicked, this, [this] {
        RemarksBox->hide();
        qelRemarks->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224)"));
        // Undoes the block that btnRemarks_Click sets on an empty remark, so leaving the box by
        // Close makes saving possible again.
        cmdSave->setEnabled(true);
    });
    connectGuarded(cmdDoctor, &QPushButton::clicked, this, [this] { cmdDoctor_Click(); });
    cardio::ui::declareEnter(txtDoctorID, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtDoctorID, &QLineEdit::returnPressed, this, [this] {
        // The code 0 stands for a doctor who is not picked from the list: the search button is
        // switched off and the name box opened for typing. Another code goes through the doctor
        // search. resetWindow turns both back for the next opening.
        if (txtDoctorID->text() == QLatin1String("0")) {
            cmdDoctor->setEnabled(false);
            txtDoctor->setReadOnly(false);
            txtDoctor->clear();
            txtDoctor->setFocus();
        } else {
            cmdDoctor_Click();
        }
    });
    cardio::ui::TypedTextFilter::install(txtDoctorID, true);
    cardio::ui::TypedTextFilter::install(txtDoctor, true);
    for (QLineEdit* box : {txtDoctorID, txtDoctor})
        cardio::ui::showsWholeText(box);
    connectGuarded(cmdPrecaution, &QPushButton::clicked, this, [this] { cmdPrecaution_Click(); });
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { saveCommand(false); });
    connectGuarded(cmdSavePrint, &QPushButton::clicked, this, [this] { saveCommand(true); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmRequest::~frmRequest()
{
    delete m_access;
}

// Form_Load places the window at the top, so the caller's own height is applied after it; the
// other way round it would be lost.
void frmRequest::showModal()
{
    Form_Load();
    cardio::ui::placeAt(this, 0, m_topTwips);
    exec();
}

// Puts an extra widget directly to the right of the mark-up fee box, wherever that box stands in
// its row.
void frmRequest::addBesideMarkupFee(QWidget* box)
{
    auto* row = findChild<QHBoxLayout*>(QStringLiteral("examButtons"));
    row->insertWidget(row->indexOf(chkMarkupfee) + 1, box);
}

void frmRequest::showModeless()
{
    Form_Load();
    show();
}

// Brings the window back to its empty state, since one window can serve several patients. It has
// to run before any loading: it clears all line edits it finds below the window, and the boxes
// filled by loadPatient are among them.
void frmRequest::resetWindow()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->clear();
    txtDoctor->setReadOnly(true);
    cmdDoctor->setEnabled(true);
    txtGross->setText(QStringLiteral("0.00"));
    CommentRemarks->clear();
    // Hidden first and then shown by the loading steps where they apply: the mark-up box if the
    // site allows it, the Ravendi label and the precaution button if the patient calls for them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{txtOrNo, txtAmount, lblOrNum, lblAmountCash, chkMarkupfee, pctMarkup,
                                                           RemarksBox, lblRavendi, cmdPrecaution})
        hidden->hide();
    txtOrNo->setEnabled(false);
    txtAmount->setEnabled(false);
    lblOrNum->setEnabled(false);
    lblAmountCash->setEnabled(false);
    chkStat->setChecked(false);
    chkHolidaySundayAfter5pm->setChecked(false);
    chkMarkupfee->setChecked(false);
    chkStat->show();
    chkHolidaySundayAfter5pm->show();
    cmdSave->setEnabled(true);
    cmdSavePrint->setEnabled(true);
    // The greeting and the blinking belong to the former patient and stop here; loading starts
    // them again if needed. Timer1 runs for as long as the window is open.
    Timer2->stop();
    Timer3->stop();
    Timer1->start();
    m_changed = false;
    m_invalidCode = false;
    m_saving = false;
    m_cashTotal = 0;
    m_roomClass.clear();
    m_company.clear();
    m_doctorId.clear();
    m_chargeSlip.clear();
    m_storedAs.clear();
    m_closing = false;
}

// The order matters. The patient comes before the grid, because the grid set-up checks the
// admission number for the Ravendi label, and the grid comes before the nurse or cash lines, which
// are written into it. afterLoad is last, as it reads the admission number box.
void frmRequest::Form_Load()
{
    resetWindow();
    cardio::ui::placeAt(this, 0, 0);
    lblHoliday->clear();
    loadPatient();
    Initialize_TableInput();
    // A placeholder of empty request numbers for lines typed by hand. loadNurseLines replaces it
    // with a list sized to its own lines.
    m_nurseRequestNums = QStringList(6);
    if (m_nurse)
        loadNurseLines();
    if (m_cashBasis)
        loadCashLines();
    if (gblIsAllowMarkup && offersMarkupFee())
        chkMarkupfee->show();
    lblCS->setText(gblCSRevenueID.isEmpty() ? QString() : gblCSRevenueID + QStringLiteral(" - Cardio Supplies"));
    lblPH->setText(gblPHRevenueID.isEmpty() ? QString() : gblPHRevenueID + QStringLiteral(" - Cardio Meds"));
    afterLoad();
}

// Adds what depends on the loaded admission: the diagnosis and the precaution button, which blinks
// while it is shown. The opening is logged in between.
void frmRequest::afterLoad()
{
    txtDiagnosis->setText(GetDiagnosis(txtIdNum->text()));
    logAction(QStringLiteral("Open Request Entry Form; "));
    const bool precautions = !GetPrecaution(txtIdNum->text().trimmed()).isEmpty();
    cmdPrecaution->setVisible(precautions);
    if (precautions)
        Timer3->start();
}

void frmRequest::loadPatient()
{
    cardio::db::Connection& c = cardio::userConnection();
    if (m_patientType == QLatin1String("I")) {
        if (!gblAdmission || !gblAdmission->OpenAdmission(m_patIdNum))
            return;
        const clsAdmission& a = *gblAdmission;
        txtLname->setText(a.Patient().LastName);
        txtFname->setText(a.Patient().FirstName);
        txtMname->setText(a.Patient().MiddleName);
        txtBdate->setText(a.Patient().BirthDate);
        txtSex->setText(a.Patient().Sex);
        txtAge->setText(a.Age());
        txtHospNum->setText(a.HospitalNumber());
        txtIdNum->setText(m_patIdNum);
        txtAdmDate->setText(a.AdmissionDate().toString(QStringLiteral("MM/dd/yyyy")));
        txtRoom->setText(a.Room());
        txtDoctorID->setText(a.AttendingDoctor1().Code);
        txtDoctor->setText(a.AttendingDoctor1().CompleteName);
        // The room class read a few lines below is kept in a member, not a box, as it selects the
        // rate when the lines are priced.
        m_doctorId = a.AttendingDoctor1().Code;
        txtWeight->setText(a.History().Weight);
        txtHeight->setText(a.History().Height);
        m_company = a.Account().Company;
        m_roomClass = a.Room().RoomClassID;
        txtCompany->setText(cardio::requests::data::admissionCompanyText(c, txtIdNum->text(), a.Account()));
    } else if (m_patientType == QLatin1String("O") || m_patientType == QLatin1String("W")) {
        const bool outPatient = m_patientType == QLatin1String("O");
        cardio::db::RecordSet row = c.callProcedure(
            outPatient ? QStringLiteral("Cardio..sp_searchoutpatient") : QStringLiteral("Cardio..sp_searchcashpatient"), {m_patIdNum});
        if (row.isEmpty())
            return;
        txtIdNum->setText(m_patIdNum);
        txtHospNum->setText(row.text(QStringLiteral("HospNum")));
        txtRoom->setText(QStringLiteral("OPD"));
        if (outPatient) {
            txtAdmDate->setText(row.dateTime(QStringLiteral("AdmDate")).toString(QStringLiteral("MM/dd/yyyy")));
            // For an out-patient the procedure gives the hospital number, and the personal data
            // come from the patient master. If the master has no such patient, the numbers and the
            // date are still shown, without a name.
            if (gblPatientMaster && gblPatientMaster->LoadPatient(row.text(QStringLiteral("HospNum")))) {
                txtLname->setText(gblPatientMaster->LastName());
                txtFname->setText(gblPatientMaster->FirstName());
                txtMname->setText(gblPatientMaster->MiddleName());
                txtAge->setText(gblPatientMaster->Age());
                txtSex->setText(gblPatientMaster->Sex());
                txtBdate->setText(gblPatientMaster->BirthDate());
            }
        } else {
            // A type W patient gets today's date here, where an out-patient gets the date of the
            // record.
            txtAdmDate->setText(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
            txtLname->setText(row.text(QStringLiteral("LastName")));
            txtFname->setText(row.text(QStringLiteral("FirstName")));
            txtMname->setText(row.text(QStringLiteral("MiddleName")));
            txtAge->setText(row.text(QStringLiteral("Age")));
            txtSex->setText(row.text(QStringLiteral("Sex")));
            txtBdate->setText(row.dateTime(QStringLiteral("BirthDate")).toString(QStringLiteral("MM/dd/yyyy")));
        }
    }
}

// Prepares an empty grid of two rows: row 0 with the captions and row 1 for the first entry. Which
// columns can be seen and typed in depends on whether the site enters readers' fees.
void frmRequest::Initialize_TableInput()
{
    const bool readers = gblIsAllowReaderFeeEntry;
    grdInput->setLinkedButton(cmdSave);
    grdInput->setColCount(12);
    grdInput->setRowCount(1);
    grdInput->Rebuild();
    grdInput->setRowCount(2);
    grdInput->Rebuild();
    for (int r = 1; r < grdInput->Rows(); ++r)
        for (int c = 0; c < 12; ++c)
            grdInput->SetCellText(r, c, QString());
    // The revenue column gets a width of 1, so its value is kept for the save but hardly seen. The
    // three reader columns shrink to 0 and lose their captions when readers' fees are not entered.
    grdInput->SetColumnWidths({500, 800, 800, 5400, 1500, 1000, 1500, 1500, 1, readers ? 800 : 0, readers ? 3000 : 0,
                               readers ? 1500 : 0});
    const QStringList captions{QString(), QStringLiteral("Dept.ID"), QStringLiteral("Code"), QStringLiteral("Description"),
                               QStringLiteral("Type"), QStringLiteral("Quantity"), QStringLiteral("Amt/Item"),
                               QStringLiteral("Amount"), QStringLiteral("Revenue"), readers ? QStringLiteral("DoctorID") : QString(),
                               readers ? QStringLiteral("Readers") : QString(), readers ? QStringLiteral("Readers Fee") : QString()};
    for (int c = 0; c < captions.size(); ++c)
        grdInput->SetCellText(0, c, captions[c]);
    // The choices for the department column, one per line. The window's own department comes
    // first, followed by the active revenue codes.
    QString revenues = gblRevenueID + QStringLiteral("\r\n");
    for (const auto& code : cardio::requests::data::activeRevenueCodes(cardio::userConnection(), {QStringLiteral("HS"), QStringLiteral("NE")}))
        revenues += code.id + QStringLiteral("\r\n");
    grdInput->SetColumnEditor(1, ColDept, 2, revenues);
    grdInput->SetColumnEditor(1, ColCode, 3, QString());
    grdInput->SetColumnEditor(1, ColType, 2, QStringLiteral("STAT\r\nROUTINE\r\n"));
    for (int c : {ColQty, ColAmount, ColUnit})
        grdInput->SetColumnStyle(c, 4);
    for (int c : {ColDept, ColType, ColUnit, ColAmount, ColRevenue, ColDesc, ColReaders, ColReaderFee})
        grdInput->LockColumn(c);
    // Has to follow the loop above. That loop locks the reader's fee with the other calculated
    // columns, and this one opens it again, along with the reader's code, where readers' fees are
    // entered.
    for (int c : {ColDoctor, ColReaderFee})
        readers ? grdInput->UnlockColumn(c) : grdInput->LockColumn(c);
    // Without mark-up the two boxes would have no effect, as their handlers return at once, so
    // they are not shown.
    if (!gblIsMarkup) {
        chkStat->hide();
        chkHolidaySundayAfter5pm->hide();
    }
    rq::ChargeRates rates(cardio::userConnection());
    if (gblIsRavendi && rates.isRavendiPatient(txtIdNum->text().trimmed()))
        lblRavendi->show();
}

// Turns the ward's pending request into charge lines. With no pending exam the grid keeps its
// empty entry row, and the user can type as usual.
void frmRequest::loadNurseLines()
{
    cardio::db::RecordSet rows = cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_hrtcommsearchexam"), {m_patIdNum});
    const int n = rows.rowCount();
    if (n > 0) {
        grdInput->setColCount(12);
        // One row for the captions, n for the exams and one left blank for a further entry. Three
        // exams give five rows: 1 to 3 are filled and row 4 is free.
        grdInput->setRowCount(n + 2);
        grdInput->Rebuild();
        const bool readers = gblIsAllowReaderFeeEntry;
        for (int c : {ColDoctor, ColReaderFee, ColReaders})
            readers ? grdInput->UnlockColumn(c) : grdInput->LockColumn(c);
        grdInput->LockColumn(ColRevenue);
        // Sized so that the entry index equals the grid row: the request number of row 2 is entry
        // 2, and entry 0 stays empty. The save is handed this list, so the two must stay in step.
        m_nurseRequestNums = QStringList(n + 1);
        // An out-patient's request without a requesting doctor shows the doctor code "0".
        auto doctor = [&rows, this](const char* column) {
            const QVariant value = rows.value(QString::fromLatin1(column));
            return value.isNull() && takesWardAmounts() ? QStringLiteral("0") : rows.text(QString::fromLatin1(column));
        };
        txtDoctorID->setText(doctor("reqDocID"));
        txtDoctor->setText(doctor("ReqDocName"));
        m_doctorId = txtDoctorID->text().trimmed();
        for (int i = 1; !rows.eof(); rows.moveNext(), ++i) {
            // The ward's amount is written before the line is loaded, because loading may price
            // it: a rate found there replaces both the amount and its basis, and without one the
            // ward's amount stands.
            if (takesWardAmounts()) {
                grdInput->SetCellText(i, ColUnit, rows.text(QStringLiteral("Amount")));
                rq::setLineBasis(*grdInput, i, rq::LineBasis::WholeLine);
            }
            loadNurseLine(i, rows.text(QStringLiteral("itemid")), rows.text(QStringLiteral("exam")),
                          rows.text(QStringLiteral("Quantity")), rows.text(QStringLiteral("RevenueId")),
                          rows.text(QStringLiteral("RequestNum")));
        }
        if (gblIsHolidayToday)
            ApplyHolidayRate();
        else
            lblHoliday->clear();
        priceLines();
    }
    grdInput->setCurrentRow(1);
    grdInput->setCurrentCol(ColCode);
    // Loaded lines count as unsaved work, so closing the window asks first even if nothing was
    // typed.
    m_changed = true;
}

// Writes one requested exam into its row. The ward's quantity and revenue code are kept, while
// department and line type are this window's. The line is priced if the code search finds the
// exam; otherwise it stays in the grid without a new price.
void frmRequest::loadNurseLine(int row, const QString& itemId, const QString& exam, const QString& quantity,
                               const QString& revenueId, const QString& requestNum)
{
    grdInput->setCurrentRow(row);
    grdInput->SetCellText(row, ColDept, gblRevenueID);
    grdInput->SetCellText(row, ColCode, itemId);
    grdInput->SetCellText(row, ColDesc, exam);
    grdInput->SetCellText(row, ColType, lineType());
    // An empty quantity and one that is not a number both become 1. A number is written in its
    // shortest form, so 2.00 is shown as 2.
    const double qty = rq::isNumber(quantity) ? quantity.trimmed().toDouble() : 1.0;
    grdInput->SetCellText(row, ColQty, quantity.isEmpty() ? QStringLiteral("1") : QString::number(qty));
    if (gblCodeSearch && gblCodeSearch->SearchListing(itemId, 17)) {
        if (gblIsAllowUnrestricted == QLatin1String("1")) {
            const bool refused = restrictedRefused(revenueId, itemId, m_patIdNum);
            cmdSave->setEnabled(!refused);
            cmdSavePrint->setEnabled(!refused);
        }
        priceNurseLine(row, gblCodeSearch->HSExamRecord());
    }
    grdInput->SetCellText(row, ColRevenue, revenueId);
    m_nurseRequestNums[row] = requestNum;
}

// Finds the price of a ward-requested exam by letting later rules replace earlier ones. The start
// is the HMO price or the room class rate; then come the senior rate, the Ravendi rate and last
// the ICU rate. A senior in the ICU is therefore charged the ICU rate where both rules are
// switched on. Changing the order of these blocks changes what patients pay.
void frmRequest::priceNurseLine(int row, const HSExamRow& exam17)
{
    {
        const QString itemId = grdInput->CellText(row, ColCode);
        rq::ChargeRates rates(cardio::userConnection());
        const QString idText = txtIdNum->text();
        double price = 0;
        bool priced = false;
        bool wardAmount = false;   // the ward's own amount for the whole line, not a unit rate
        // Takes the class rate if the room class is a single letter up to the given one and has a
        // rate. With M as the limit, class C is looked up, while class N or an empty class leaves
        // the line unpriced unless a later rule sets a price.
        auto classRate = [&](QChar last) {
            double rate = 0;
            if (m_roomClass.size() == 1 && m_roomClass.at(0) <= last && rq::roomClassRate(exam17, m_roomClass, rate)) {
                price = rate;
                priced = true;
            }
        };
        if (gblIsHMO) {
            if (gblIsAllowFromNursePendingRate) {
                price = modFunctions::GetNurseRequestAmount(idText, itemId, gblRevenueID);
                priced = true;
                wardAmount = true;
            } else if (rates.Check_IfHMO(idText, gblClientName)) {
                price = exam17.RateH;
                priced = true;
                // For these clients a one-letter room class up to N can have an HMO rate of its
                // own. If one is found it replaces the general HMO rate set just above; if not,
                // that rate stays.
                const QStringList sites{QStringLiteral("PYRN"), QStringLiteral("FUTB"), QStringLiteral("WEJ"), QStringLiteral("ZEPKO")};
                double rate = 0;
                if (sites.contains(gblClientName) && m_roomClass.size() == 1 && m_roomClass.at(0) <= QLatin1Char('N')
                    && rates.hmoClassRate(grdInput->CellText(row, ColCode), m_roomClass, rate))
                    price = rate;
            } else {
                classRate(QLatin1Char('M'));
            }
        } else {
            classRate(QLatin1Char('M'));
        }
        // Used by the overriding rules. It also takes back the ward amount mark: a rate is per
        // unit, and with the mark left on, three units would be charged as one.
        auto rate = [&](double value) {
            price = value;
            priced = true;
            wardAmount = false;
        };
        if (gblIsAllowValidateSenior && rates.Check_IfSenior(idText, rq::isNumber(idText)))
            rate(rates.GetSeniorRate(itemId));
        if (gblIsRavendi && rates.isRavendiPatient(idText.trimmed()))
            rate(exam17.RateF);
        if (gblIsAllowICURate && rates.Check_IfICUPatient(idText.trimmed()) == QLatin1String("True"))
            rate(rates.GetICURate(itemId, rates.Check_IfHMO(idText, gblClientName)));
        // When no rule gave a price, the unit cell and its basis are left as they are, so an
        // amount written by loadNurseLines survives.
        if (priced) {
            // A unit rate is charged for each requested unit; the ward's own amount is already
            // the whole line's.
            grdInput->SetCellText(row, ColUnit, rq::formatPrice(price));
            rq::setLineBasis(*grdInput, row, wardAmount ? rq::LineBasis::WholeLine : rq::LineBasis::PerUnit);
        }
    }
}

// True means the item may not be charged, and the user has already been told; callers stop without
// a message of their own.
bool frmRequest::restrictedRefused(QString revenue, const QString& code, const QString& admission)
{
    if (modFunctions::IsUnrestrictedCharge(revenue, code, admission))
        return false;
    Prompts::show(kRestricted, QStringLiteral("Restricted"), Icon::Warning);
    return true;
}

// Fills the grid with the exams paid on the receipt. Prices come from the receipt and not from the
// rate tables, and most columns are locked, since what was paid is no longer open to change.
void frmRequest::loadCashLines()
{
    lblOrNum->setEnabled(true);
    lblAmountCash->setEnabled(true);
    txtOrNo->setEnabled(true);
    txtAmount->setEnabled(true);
    txtOrNo->setText(m_cashOrNum);
    cardio::db::RecordSet rows = cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_hrtgetcashexam"), {m_cashOrNum});
    const int n = rows.rowCount();
    if (n > 0) {
        grdInput->setColCount(12);
        grdInput->setRowCount(n + 2);
        grdInput->Rebuild();
        for (int c : {1, 2, 3, 4, 5, 7})
            grdInput->LockColumn(c);
        for (int i = 1; !rows.eof(); rows.moveNext(), ++i) {
            // A paid department exam: saved against its receipt, never billed again.
            grdInput->SetCellText(i, ColDept, gblRevenueID);
            grdInput->SetCellText(i, ColRevenue, gblRevenueID);
            grdInput->SetCellText(i, ColCode, rows.text(QStringLiteral("itemid")));
            grdInput->SetCellText(i, ColDesc, rows.text(QStringLiteral("exam")));
            grdInput->SetCellText(i, ColType, lineType());
            const double amount = rows.value(QStringLiteral("Amount")).toDouble();
            grdInput->SetCellText(i, ColQty, QString::number(rows.value(QStringLiteral("Quantity")).toDouble()));
            // The paid amount is the whole line's.
            grdInput->SetCellText(i, ColUnit, rq::formatPrice(amount));
            rq::setLineBasis(*grdInput, i, rq::LineBasis::WholeLine);
            // Adds up what was paid; resetWindow has set the sum to zero beforehand.
            m_cashTotal += amount;
        }
        priceLines();
    }
    // Comes after priceLines, which writes a total of its own into the same box; the figure left
    // standing is the sum of the paid amounts.
    txtGross->setText(rq::formatGross(m_cashTotal));
    const QString grouped = rq::formatGross(m_cashTotal);
    // An amount below one is shown without its leading zero: 0.50 becomes .50, while 10.50 does
    // not start with 0. and stays whole.
    txtAmount->setText(grouped.startsWith(QLatin1String("0.")) ? grouped.mid(1) : grouped);
}

// Sends the text of the current cell to the search that fits its column and the line's department.
// Only the code column and, where readers' fees are entered, the reader column lead to a search.
void frmRequest::lookup()
{
    const int col = grdInput->CurrentCol();
    const int row = grdInput->CurrentRow();
    const QString dept = grdInput->CellText(row, ColDept);
    const QString text = grdInput->CellText(row, col);
    // The first matching department decides: own department, MD, supplies, medicines, then the
    // remaining revenue codes. Supplies and medicines are compared only if the department is
    // filled in, because a site without such a code has an empty one, and an empty cell would
    // match it.
    if (col == ColCode) {
        if (dept == gblRevenueID && takesDoctorOnExamLine() && (text == QLatin1String("md") || text == QLatin1String("MD")))
            pickDoctorLine(false);   // a doctor's fee typed on a department line
        else if (dept == gblRevenueID)
            Search_Exam(text);
        else if (dept == QLatin1String("MD"))
            Search_Doctor(text);
        else if (!dept.isEmpty() && dept == gblCSRevenueID)
            Search_Drug(text, gblCSLocationID);
        else if (!dept.isEmpty() && dept == gblPHRevenueID)
            Search_Drug(text, gblPHLocationID);
        else
            Search_OtherRevenue(text);
        rq::keepEntryRow(*grdInput);
    } else if (col == ColDoctor && gblIsAllowReaderFeeEntry && dept == gblRevenueID && gblCodeSearch) {
        if (gblCodeSearch->SearchListing(text, 1)) {
            const DoctorRow& d = gblCodeSearch->DoctorRecord();
            grdInput->SetCellText(row, ColDoctor, d.ResultCode);
            grdInput->SetCellText(row, ColReaders, QStringLiteral("DR. ") + d.LastName + QLatin1Char(',') + d.FirstName
                                                      + QLatin1Char(' ') + d.MiddleName);
            // The reader's fee depends on the exam and on the class of the patient's room, so the
            // exam code must already stand in the line.
            const double fee = clsFunction::instance().ReaderRate(
                dept, grdInput->CellText(row, ColCode), clsFunction::instance().getRoomClassID(txtRoom->text().trimmed()));
            grdInput->SetCellText(row, ColReaderFee, rq::formatPrice(fee));
            grdInput->setCurrentCol(ColReaders);
        }
    }
}

// Looks up an exam and, if it may be charged, fills the current line with it. The refusals come
// before the first cell is written, so a refused exam leaves the line as it was and moves the
// cursor back to the department. The amount is not set here; the callers of lookup price the lines
// afterwards.
void frmRequest::Search_Exam(const QString& code)
{
    if (!gblCodeSearch)
        return;
    const int row = grdInput->CurrentRow();
    gblCodeSearch->setSearchMode(true);
    if (!gblCodeSearch->SearchListing(code, 17)) {
        // A search the user cancelled ends without a word. A code that was not found goes to
        // examNotFound.
        if (!gblCodeSearch->Cancelled())
            examNotFound();
        return;
    }
    m_invalidCode = false;
    const HSExamRow exam = gblCodeSearch->HSExamRecord();
    const QString dept = grdInput->CellText(row, ColDept);
    if (refusesRestrictedItems() && gblIsAllowUnrestricted == QLatin1String("1")) {
        if (restrictedRefused(dept, exam.ResultCode, txtIdNum->text().trimmed())) {
            grdInput->setCurrentCol(ColDept);
            return;
        }
        // An allowed item makes saving possible again, in case the buttons were switched off
        // before.
        cmdSave->setEnabled(true);
        cmdSavePrint->setEnabled(true);
    }
    if (refusesDuplicateExams() && isDuplicateItem(exam.ResultCode, dept)) {
        Prompts::show(QStringLiteral("You have already entered that item code"), QStringLiteral("Message"), Icon::Information);
        grdInput->setCurrentCol(ColDept);
        return;
    }
    grdInput->SetCellText(row, ColCode, exam.ResultCode);
    grdInput->SetCellText(row, ColDesc, exam.HSExam);
    grdInput->SetCellText(row, ColType, lineType());
    // The row may have held a whole-line amount from a ward request; the picked exam's price is
    // for one unit and has to be multiplied by the quantity.
    rq::setLineBasis(*grdInput, row, rq::LineBasis::PerUnit);
    if (warnsEarlierCharge())
        clsLogBook::instance().WarningAlreadyCharge(txtIdNum->text(), gblRevenueID, exam.ResultCode, exam.HSExam);
    pricePickedExam(row, exam);
    if (gblIsHolidayToday)
        startHolidayGreeting();
    else
        lblHoliday->clear();
    grdInput->LockColumn(ColAmount);
    grdInput->LockColumn(ColUnit);
    grdInput->SetCellText(row, ColQty, QStringLiteral("1"));
    grdInput->SetCellText(row, ColRevenue, gblRevenueID);
    grdInput->setCurrentCol(ColDesc);
}

// Sets the mark without a message, since the look-up may have been started in more than one way.
// gridKey reads it after Enter and tells the user there. The next search that succeeds clears it.
void frmRequest::examNotFound()
{
    m_invalidCode = true;   // Enter in Code tells it
}

void frmRequest::sayItemCodeDoesNotExist()
{
    Prompts::show(QStringLiteral("Item Code does not exist."), QStringLiteral("Message"));
    grdInput->setCurrentCol(ColDept);
}

bool frmRequest::warnsEarlierCharge() const
{
    return true;
}

// Collects what the price depends on: patient type, both forms of the admission number, room, room
// class and the site's rules. Only the unit price is written; quantity and surcharges are applied
// by priceLines.
void frmRequest::pricePickedExam(int row, const HSExamRow& exam)
{
    rq::ChargeRates rates(cardio::userConnection());
    rq::PricingProfile profile;
    profile.patientType = m_patientType;
    const rq::ExamPrice price =
        rq::priceExam(rates, exam, {m_patIdNum, txtIdNum->text(), txtRoom->text(), m_roomClass}, rq::SiteRules::fromGlobals(), profile);
    grdInput->SetCellText(row, ColUnit, price.unit);
}

// Shows the greeting letter by letter. The direct call of Timer2_Timer draws the first step at
// once, without waiting for the timer's first 250 ms.
void frmRequest::startHolidayGreeting()
{
    lblHoliday->setText(gblHolidayGreeting);
    pctMarkup->hide();
    Timer2->start();
    Timer2_Timer();
}

// The typed text is not used: the doctor is picked from the full search, not matched against what
// stands in the cell.
void frmRequest::Search_Doctor(const QString&)
{
    pickDoctorLine(true);
}

// Turns the current line into a doctor's fee line. It is reached from an MD line, with the unit
// price opened for typing, or from a department line where md was typed as the code; there the
// price column keeps its lock and the line's department changes to MD.
void frmRequest::pickDoctorLine(bool unlockPrices)
{
    if (!gblCodeSearch)
        return;
    const int row = grdInput->CurrentRow();
    gblCodeSearch->setSearchMode(true);
    if (!gblCodeSearch->SearchListing(QString(), 1)) {
        if (gblCodeSearch->Cancelled()) {
            m_invalidCode = true;
            Prompts::show(QStringLiteral("Doctor code not exist!"), QStringLiteral("Message"));
            grdInput->setCurrentCol(ColDept);
        }
        return;
    }
    m_invalidCode = false;
    const DoctorRow& d = gblCodeSearch->DoctorRecord();
    grdInput->SetCellText(row, ColDept, QStringLiteral("MD"));
    grdInput->SetCellText(row, ColRevenue, QStringLiteral("MD"));
    grdInput->SetCellText(row, ColCode, d.ResultCode);
    grdInput->SetCellText(row, ColDesc, d.LastName + QLatin1Char(',') + d.FirstName + QLatin1Char(' ') + d.MiddleName);
    grdInput->SetCellText(row, ColType, lineType());
    grdInput->SetCellText(row, ColQty, QStringLiteral("1"));
    rq::setLineBasis(*grdInput, row, rq::LineBasis::PerUnit);
    // The fee is typed as the line's unit price; the amount is derived from it.
    if (unlockPrices)
        grdInput->UnlockColumn(ColUnit);
    grdInput->setCurrentCol(ColQty);
}

// Finds a supply or medicine in the stock of the given location. The callers differ only in that
// location, so supplies and medicines share this method.
void frmRequest::Search_Drug(const QString& code, const QString& locationId)
{
    if (!gblDrug)
        return;
    const int row = grdInput->CurrentRow();
    QString item = code;
    // A number is taken as the item's code and looked up directly, so 1205 goes straight to the
    // stock search. Other text opens the list first, and the choice made there becomes the code.
    if (!rq::isNumber(code) && gblDrugList) {
        gblDrugList->setListTitle(locationId == QLatin1String("197") ? QStringLiteral("Heart CSR List") : QStringLiteral("Heart Drug List"));
        gblDrugList->setDrugsORCSR(false);
        item = gblDrugList->ShowList(code, true, locationId);
    }
    if (!gblDrug->Drug().SearchDrug(item, locationId)) {
        Prompts::show(QStringLiteral("Item not found on file."), QString(), Icon::Information);
        grdInput->setCurrentCol(ColDept);
        return;
    }
    // Read right after the successful search, as it uses the record that search has just loaded.
    const double price = sellingPrice(gblDrug->Drug().Invent());
    grdInput->SetCellText(row, ColCode, item);
    grdInput->SetCellText(row, ColDesc, gblDrug->Drug().DrugName());
    grdInput->SetCellText(row, ColType, lineType());
    grdInput->SetCellText(row, ColQty, QStringLiteral("1"));
    grdInput->SetCellText(row, ColUnit, rq::formatPrice(price));
    rq::setLineBasis(*grdInput, row, rq::LineBasis::PerUnit);
    grdInput->setCurrentCol(ColAmount);
}

// Handles the departments that have no search of their own. A code that is not found sets the
// invalid mark and is told here, whereas a cancelled search changes nothing in the line.
void frmRequest::Search_OtherRevenue(const QString& code)
{
    if (!gblCodeSearch)
        return;
    const int row = grdInput->CurrentRow();
    const QString dept = grdInput->CellText(row, ColDept);
    gblCodeSearch->setSearchMode(true);
    // The search has to know the department first; set afterwards, it would run with the section
    // of an earlier line.
    gblCodeSearch->setOtherSectionID(dept);
    if (!gblCodeSearch->SearchListing(code, 21)) {
        if (gblCodeSearch->Cancelled())
            return;
        m_invalidCode = true;
        sayItemCodeDoesNotExist();
        return;
    }
    m_invalidCode = false;
    const OtherRevenueRow item = gblCodeSearch->OtherRevenueRecord();
    grdInput->SetCellText(row, ColCode, item.ResultCode);
    grdInput->SetCellText(row, ColDesc, item.OtherRevenue);
    grdInput->SetCellText(row, ColType, lineType());
    grdInput->SetCellText(row, ColQty, QStringLiteral("1"));
    rq::setLineBasis(*grdInput, row, rq::LineBasis::PerUnit);
    // A receipt number starting with OR means the request was paid in cash, and the warning about
    // an earlier charge is left out.
    if (!txtOrNo->text().startsWith(QLatin1String("OR")))
        clsLogBook::instance().WarningAlreadyCharge(txtIdNum->text(), dept, item.ResultCode, item.OtherRevenue);
    priceOtherRevenueLine(row, item);
    grdInput->SetCellText(row, ColRevenue, dept);
    grdInput->setCurrentCol(ColType);
}

// Prices the line by the class of the patient's room. A class outside A to K leaves the unit price
// cell as it was, unless the Ravendi rate applies.
void frmRequest::priceOtherRevenueLine(int row, const OtherRevenueRow& item)
{
    rq::ChargeRates rates(cardio::userConnection());
    const QString roomClass = rates.GetRoomClass(m_patIdNum);
    const double classRates[] = {item.RateA, item.RateB, item.RateC, item.RateD, item.RateE, item.RateF,
                                 item.RateG, item.RateH, item.RateI, item.RateJ, item.RateK};
    if (roomClass.size() == 1 && roomClass.at(0) >= QLatin1Char('A') && roomClass.at(0) <= QLatin1Char('K')) {
        // The letter is turned into an index: for class C, C minus A is 2, the third entry, RateC.
        // The array must therefore stay in letter order, and the check above keeps the index
        // within its eleven entries.
        grdInput->SetCellText(row, ColUnit, rq::formatPrice(classRates[roomClass.at(0).unicode() - 'A']));
    }
    // Runs after the class rate so that it wins: a Ravendi patient pays RateF whatever the room.
    if (gblIsRavendi && rates.isRavendiPatient(txtIdNum->text().trimmed()))
        grdInput->SetCellText(row, ColUnit, rq::formatPrice(item.RateF));
}

// Compares department and code together, so the same code in another department is no duplicate.
bool frmRequest::isDuplicateItem(const QString& code, const QString& deptId) const
{
    // Leaves out the last row, the one for entry, where the code being looked up may already
    // stand. With five rows, rows 1 to 3 are compared and row 4 is not.
    for (int r = 1; r <= grdInput->Rows() - 2; ++r)
        if (grdInput->CellText(r, ColDept) == deptId && grdInput->CellText(r, ColCode) == code)
            return true;
    return false;
}

// Reacts to Enter alone, key code 13; other keys stay with the grid. In the code column it runs
// the look-up, on the quantity or price it moves the cursor, and at the end the lines are priced,
// so the total is right after each Enter.
void frmRequest::gridKey(int& keyCode)
{
    if (keyCode != 13)
        return;
    switch (grdInput->CurrentCol()) {
    case ColCode:
        lookup();
        // The mark was set by a look-up that found nothing. The lines are still priced before
        // leaving, because this return skips the call at the end.
        if (m_invalidCode && repeatsFailedLookUp()) {
            Prompts::show(QStringLiteral("Invalid Item Code."), QStringLiteral("Message"), Icon::Information);
            grdInput->setCurrentCol(ColDept);
            priceLines();
            return;
        }
        break;
    case ColQty:
    case ColUnit:
        grdInput->setCurrentCol(columnAfterPriceEnter(grdInput->CurrentCol()));
        break;
    case ColDoctor:
        lookup();
        break;
    default:
        break;
    }
    priceLines();
}

// Enter on the quantity jumps over the unit price to the amount; on the unit price the cursor
// stays where it is.
int frmRequest::columnAfterPriceEnter(int col) const
{
    return col == ColQty ? ColAmount : col;
}

// Gathers the surcharges in force from the window's boxes. A picked mark-up counts only while its
// box is ticked; otherwise none is passed, even if the panel still remembers a pick.
rq::LinePricing frmRequest::linePricing() const
{
    rq::LinePricing pricing = rq::windowPricing(chkStat->isChecked(), chkHolidaySundayAfter5pm->isChecked(),
                                                chkMarkupfee->isChecked() ? pctMarkup->picked() : std::nullopt);
    pricing.typePercent = typeSurcharges();
    return pricing;
}

// The common last step of whatever changes a price, quantity, type or surcharge. It works on the
// whole grid, as the boxes for stat, holiday and mark-up apply to all lines at once.
void frmRequest::priceLines()
{
    rq::priceLines(*grdInput, linePricing());
    computeTotal();
}

void frmRequest::computeTotal()
{
    txtGross->setText(rq::linesTotal(*grdInput));
}

// Follows a change in the amount column. During a save the total is left alone, because the save
// itself may write to the grid.
void frmRequest::cellChanged()
{
    if (grdInput->CurrentCol() == ColAmount && !m_saving)
        computeTotal();
}

void frmRequest::ApplyHolidayRate()
{
    const int row = grdInput->CurrentRow();
    grdInput->setCurrentCol(0);
    // A line without a unit price is passed over, as there is nothing to raise. The raise comes
    // before priceLines, which works out the amount from the unit price.
    if (grdInput->CellText(row, ColDept) == QLatin1String("HS") && !grdInput->CellText(row, ColUnit).trimmed().isEmpty())
        grdInput->SetCellText(row, ColUnit,
                              rq::formatPlain(rq::raiseByPercent(rq::unitAmount(grdInput->CellText(row, ColUnit)), gblHolidayRate)));
    // The total is that of every line, not of the raised line alone.
    priceLines();
    grdInput->setCurrentCol(ColDept);
    startHolidayGreeting();
}

void frmRequest::Get_Markup()
{
    rq::ChargeRates(cardio::userConnection()).Get_Markup(gblStatMarkup, gblHolidayMarkup, gblStatHolidayMarkup);
}

void frmRequest::Get_MarkupSettings()
{
    pctMarkup->load(cardio::userConnection(), offeredMarkups());
}

// The pick is priced while the box is still ticked, as linePricing reads it there. Then the panel
// closes and the save buttons, which may have been held back until a pick was made, are released.
void frmRequest::grdMarkup_Click(int row)
{
    pctMarkup->pick(cardio::userConnection(), row);
    priceLines();
    pctMarkup->hide();
    grdInput->setCurrentCol(ColDept);
    enableSaveButtons(true);
}

// Percentages first, then the line types, then the prices, since the pricing uses both. Unticking
// takes the same path and so removes the surcharge again.
void frmRequest::chkStat_Click()
{
    if (!gblIsMarkup)
        return;
    Get_Markup();
    rq::markLineTypes(*grdInput, chkStat->isChecked());
    priceLines();
}

void frmRequest::chkHoliday_Click()
{
    if (!gblIsMarkup)
        return;
    Get_Markup();
    priceLines();
}

// Keeps an open window in line with the server's percentages. The lines are priced again only if a
// box that uses them is ticked, though the percentages are read on each tick.
void frmRequest::Timer1_Timer()
{
    if (!gblIsMarkup)
        return;
    Get_Markup();
    // The percentages may have changed on the server since the last edit.
    if (chkStat->isChecked() || chkHolidaySundayAfter5pm->isChecked())
        priceLines();
}

void frmRequest::Timer2_Timer()
{
    // Shows one letter more each time. For a greeting of three letters the counter goes 1, 2, 3;
    // at 4 it falls back to 1 and the label is not touched, so the full text stands for one tick
    // longer before it starts over.
    if (gblHolidayGreeting.size() < m_greeting) {
        m_greeting = 1;
        return;
    }
    lblHoliday->setText(gblHolidayGreeting.left(m_greeting));
    ++m_greeting;
}

void frmRequest::Timer3_Timer()
{
    static const int colours[12][3] = {{255, 255, 192}, {255, 255, 128}, {255, 255, 0}, {192, 192, 0}, {128, 128, 0}, {64, 64, 0},
                                       {64, 64, 0},     {128, 128, 0},   {192, 192, 0}, {255, 255, 0}, {255, 255, 128}, {255, 255, 192}};
    const int* c = colours[m_blink];
    const QString colour = QStringLiteral("rgb(%1, %2, %3)").arg(c[0]).arg(c[1]).arg(c[2]);
    // The first five steps colour the text and the other seven the background. A new style sheet
    // replaces the one before, so text and background are not coloured together. Twelve steps of
    // 50 ms make one round of 600 ms.
    cmdPrecaution->setStyleSheet(m_blink <= 4 ? QStringLiteral("color: ") + colour : QStringLiteral("background-color: ") + colour);
    // The index goes back to 0 after 11, the last of the twelve colours; going further would read
    // past the table.
    m_blink = m_blink == 11 ? 0 : m_blink + 1;
}

// Ticking opens the panel and loads the choices but changes no price yet; that happens with the
// pick. Until then the save buttons may be held back, so that a request is not saved with a fee
// chosen but not set. Unticking removes the fee, prices the lines again and releases the buttons.
void frmRequest::chkMarkupfee_Click()
{
    if (chkMarkupfee->isChecked()) {
        pctMarkup->show();
        Get_MarkupSettings();
        if (holdsSaveForMarkupPick())
            enableSaveButtons(false);
        return;
    }
    pctMarkup->takeOff();
    priceLines();
    pctMarkup->hide();
    grdInput->setCurrentCol(ColDept);
    if (holdsSaveForMarkupPick())
        enableSaveButtons(true);
}

void frmRequest::enableSaveButtons(bool enabled)
{
    cmdSave->setEnabled(enabled);
    cmdSavePrint->setEnabled(enabled);
}

// Searches by the code in the box. If nothing is chosen, the method returns before a box is
// written and the former doctor stays. Code and name are replaced together, so they always belong
// to one doctor here.
void frmRequest::cmdDoctor_Click()
{
    if (!gblCodeSearch || !gblCodeSearch->SearchListing(txtDoctorID->text(), 1))
        return;
    const DoctorRow& d = gblCodeSearch->DoctorRecord();
    txtDoctor->setText(d.LastName + QLatin1Char(',') + d.FirstName + QLatin1Char(' ') + d.MiddleName);
    txtDoctorID->setText(d.ResultCode);
    m_doctorId = d.ResultCode;
}

void frmRequest::cmdPrecaution_Click()
{
    frmPrecautions::instance().setIDNum(txtIdNum->text().trimmed());
    frmPrecautions::instance().exec();
    // Read again after the window closes, as precautions may have been added or removed there; the
    // button and its blinking follow the new state.
    const bool precautions = !GetPrecaution(txtIdNum->text().trimmed()).isEmpty();
    cmdPrecaution->setVisible(precautions);
    precautions ? Timer3->start() : Timer3->stop();
}

// Done with an empty text keeps the box open and blocks Save. The block ends when a remark is
// given or the box is left by Close.
void frmRequest::btnRemarks_Click()
{
    if (CommentRemarks->toPlainText().isEmpty()) {
        Prompts::show(QStringLiteral("Provide add more valid reason."), QStringLiteral("Message"), Icon::Information);
        cmdSave->setEnabled(false);
        return;
    }
    cmdSave->setEnabled(true);
    RemarksBox->hide();
}

QString frmRequest::GetDiagnosis(const QString& admissionNum)
{
    return cardio::requests::data::admittingDiagnosis(cardio::userConnection(), admissionNum);
}

// A database failure is told and then treated as no precaution, so that opening the window can go
// on. An empty text can therefore mean either that there is none or that it could not be read.
QString frmRequest::GetPrecaution(const QString& admissionNum)
{
    try {
        return cardio::patients::precautions(cardio::userConnection(), admissionNum);
    } catch (const cardio::db::DatabaseError& e) {
        Prompts::show(QString::fromUtf8(e.what()) + QStringLiteral("\n\nPlease notify the IT department."), QStringLiteral("Warning"),
                      Icon::Critical);
        return QString();
    }
}

// Saves the request in stages: gather the lines, check them, ask for validation where the site
// wants it, check the doctor, then store. It returns true only if the request was stored. On false
// the window keeps its lines, and m_changed is left as it was, so closing still warns about
// unsaved entries.
bool frmRequest::Save_request()
{
    cardio::db::Connection& c = cardio::userConnection();
    const bool mayCharge = m_access->WithRights(employeeCode(), QStringLiteral("19"));
    const QString initials = cardio::requests::data::employeeInitials(c, mayCharge ? employeeCode() : gblValidatedUser);
    rq::ChargeRequest request;
    // The supervisor's part is added behind the user's own remark. With the remark Rush and the
    // initials AB, a user who holds the right gets: Rush Saved by Supervisor: AB.
    request.remark = CommentRemarks->toPlainText().trimmed()
                   + (mayCharge ? QStringLiteral(" Saved by Supervisor: ") : QStringLiteral(" Approved by Supervisor: "))
                   + initials;
    // Takes the rows below the captions, the blank entry row included; what counts as a line is
    // left to the check that follows.
    for (int r = 1; r < grdInput->Rows(); ++r)
        request.lines.push_back({grdInput->CellText(r, ColDept), grdInput->CellText(r, ColCode), grdInput->CellText(r, ColDesc),
                                 grdInput->CellText(r, ColType), grdInput->CellText(r, ColQty), grdInput->CellText(r, ColUnit),
                                 grdInput->CellText(r, ColAmount), grdInput->CellText(r, ColRevenue),
                                 grdInput->CellText(r, ColDoctor), grdInput->CellText(r, ColReaderFee)});
    // Checked before the validation window opens, so nobody is asked to approve lines that will be
    // refused.
    if (const auto refusal = rq::checkChargeLines(request)) {
        Prompts::show(refusal->text, refusal->caption, Icon::Information);
        return false;
    }
    QString chargedByCode = employeeCode();
    // Where validation is required, the charge is booked under the validating user. The logged-in
    // user is still kept separately as the operator. Leaving the window without a valid user ends
    // the save.
    if (validatesInSave()) {
        frmTransaction_UserValidation::instance().exec();
        if (gblValidatedUser.trimmed().isEmpty())
            return false;
        chargedByCode = gblValidatedUser;
    }
    if (txtDoctor->text().isEmpty() || txtDoctorID->text().isEmpty()) {
        Prompts::show(QStringLiteral("Pls. supply requesting doctor."), QStringLiteral("Message"), Icon::Information);
        txtDoctorID->setFocus();
        return false;
    }
    request.patientType = m_patientType;
    request.patIdNum = m_patIdNum;
    request.hospNum = txtHospNum->text();
    request.idNumText = txtIdNum->text();
    request.doctorId = txtDoctorID->text();
    request.doctor = txtDoctor->text();
    request.lastName = txtLname->text();
    request.firstName = txtFname->text();
    request.middleName = txtMname->text();
    request.room = txtRoom->text();
    request.cashBasis = m_cashBasis;
    request.cashOrNum = m_cashOrNum;
    request.nurseCommunication = m_nurse;
    request.nurseRequestNums = m_nurseRequestNums;
    request.userCode = chargedByCode;
    request.operatorCode = employeeCode();
    request.readerFees = gblIsAllowReaderFeeEntry;
    request.clientName = gblClientName;

    // The waiting cursor lasts until the method is left, on whichever path, because the object is
    // destroyed at that point.
    cardio::ui::BusyCursor busy;
    // Stops the total from being recalculated while the save works on the lines. Both the failure
    // path and the normal one must clear it, or the total would stop following the grid.
    m_saving = true;
    std::optional<rq::SavedCharge> saved;
    try {
        // The functions in here hold a reference to the request, which is a local of this method
        // and outlives the save call. keepOnly narrows the same request that saveLines reads
        // later, so if only some lines are to be charged, just those are stored.
        cardio::SaveNaming<rq::SavedCharge> naming{
            QStringLiteral("Message"), rq::chargeContent(request),
            [&request](const rq::SavedCharge& charge) { return rq::savedChargeName(charge) + QStringLiteral(": ") + rq::chargeExams(request); },
            [](const rq::SavedCharge&) { return QStringLiteral("Data Successfully Saved!"); }};
        naming.again = QStringLiteral("Charge it again?");
        naming.keepOnly = [&request](const QList<int>& lines) { rq::keepChargeLines(request, lines); };
        saved = cardio::saveAndTell(m_saveOnce, cardio::userConnection(), naming,
                                    [&] { return saveLines(request); });
    } catch (const std::exception& e) {
        // Cleared before the message appears, since the grid can be used again from then on.
        m_saving = false;
        Prompts::show(QString::fromUtf8(e.what()) + QStringLiteral("\n\nNothing of this request was saved."));
        return false;
    }
    m_saving = false;
    // An empty result means that nothing was stored, though no error was raised; the window stays
    // open.
    if (!saved)
        return false;
    // A cash-basis request takes no slip: it hands the empty text to the print.
    m_chargeSlip = saved->chargeSlip;
    // Kept in a member because saveCommand names the stored charge in its messages if the print or
    // the log fails afterwards.
    m_storedAs = rq::savedChargeName(*saved);
    m_changed = false;
    return true;
}

rq::SavedCharge frmRequest::saveLines(rq::ChargeRequest& request)
{
    return rq::saveInpatientCharge(cardio::userConnection(), request, m_formType);
}

// Takes the slip's texts from the boxes as they stand, so it has to run before the window is reset
// for another patient.
rq::SlipWindowValues frmRequest::slipValues() const
{
    rq::SlipWindowValues w;
    w.lastName = txtLname->text();
    w.firstName = txtFname->text();
    w.middleName = txtMname->text();
    w.companyText = txtCompany->text();
    w.accountCompany = m_company;
    w.idNum = txtIdNum->text();
    w.hospNum = txtHospNum->text();
    w.age = txtAge->text();
    w.birthDate = txtBdate->text();
    w.sex = txtSex->text();
    w.room = txtRoom->text();
    w.doctor = txtDoctor->text();
    w.validatedUserName = gblValidatedUserName;
    w.employeeName = gblCurrentUser ? gblCurrentUser->EmployeeName() : QString();
    return w;
}

QString frmRequest::lineType() const
{
    return QStringLiteral("ROUTINE");
}

double frmRequest::sellingPrice(const DrugInventRow& item) const
{
    return item.SellingPriceIn;
}

// Without a slip to print, the method ends quietly. OpenReport takes the path and values and so
// has to come before ShowReport, which is given neither.
void frmRequest::Print_ChargeSlip(const QString& slipNumber, const QString& notPrinted)
{
    const auto print = rq::prepareChargeSlip(cardio::userConnection(), slipNumber, slipValues(), gblClientName, gblReportsPath);
    if (!print)
        return;
    modRedurIzadi::OpenReport(print->path, print->values);
    // Stays in force until the end of the method and so covers the ShowReport call: a failure
    // there is told with the text that says the charge is stored.
    const modRedurIzadi::ReportAfterSave afterSave([notPrinted](const std::exception&) { return notPrinted; });
    modRedurIzadi::ShowReport(false, QString(), print->directPrint);
}

bool frmRequest::validatesInSave() const
{
    return gblIsAllowValidate;
}

// Decides whether this user may save at all. Access right 19 is enough by itself. For one client a
// user without it needs someone who holds it to validate on the spot. Elsewhere the save may go on
// if no earlier validation is required or a user has already been validated; a validation during
// the save is asked for in Save_request.
bool frmRequest::allowedToCharge()
{
    const bool mayCharge = m_access->WithRights(employeeCode(), QStringLiteral("19"));
    if (!mayCharge && gblClientName == QLatin1String("TERSI")) {
        frmTransaction_UserValidation::instance().exec();
        if (!m_access->WithRights(gblValidatedUser, QStringLiteral("19"))) {
            Prompts::show(QStringLiteral("Access denied"), QString(), Icon::Critical);
            return false;
        }
        return true;
    }
    return mayCharge || !chargesNeedEarlierValidation() || !gblValidatedUser.isEmpty();
}

// Serves both Save and Print. The doctor and the permission are checked first, then the request is
// stored, and the slip or the log entry follows. A refusal before storing leaves the window open
// with its lines.
void frmRequest::saveCommand(bool print)
{
    if (txtDoctorID->text().isEmpty() || txtDoctor->text().isEmpty()) {
        Prompts::show(QStringLiteral("Pls. supply requesting doctor."), QStringLiteral("Message"), Icon::Information);
        txtDoctorID->setFocus();
        return;
    }
    if (!allowedToCharge())
        return;
    // Written before the save, unlike the entry for a plain Save: a failure here comes while
    // nothing has been stored yet.
    if (print)
        logAction(QStringLiteral("Click Save and Print; "));
    if (!Save_request())
        return;
    // Stored: the window closes whatever fails after (the slip's print, the log), and a failure
    // is told with what is stored, so that the charge is never typed again.
    m_closing = true;
    if (print) {
        const QString notPrinted = cardio::saveTold::storedThenFailed(
            m_storedAs, QStringLiteral("its slip was not printed"),
            QStringLiteral("Print it from \"Re - Print Chargeslip\" on the File Maintenance menu."));
        // A cash-paid request takes no slip number: its lines are kept under the receipt's number,
        // and its slip is printed by that number.
        cardio::saveTold::afterStored([&] { Print_ChargeSlip(m_cashBasis ? m_cashOrNum : m_chargeSlip, notPrinted); }, notPrinted,
                                      QStringLiteral("Message"));
    } else {
        cardio::saveTold::afterStored([] { logAction(QStringLiteral("Click Save; ")); },
                                      cardio::saveTold::storedThenFailed(m_storedAs, QStringLiteral("the log of this Save was not written")),
                                      QStringLiteral("Message"));
    }
    close();
}

// Asks before dropping unsaved lines, with No as the default answer. After closing it may bring
// back the patient list, limited to one patient type; a negative type leaves the list's choice as
// it is.
void frmRequest::cmdClose_Click()
{
    if (m_changed
        && Prompts::ask(QStringLiteral("Changes will be ignored! Do you wish to exit?"), QStringLiteral("Warning"), Icon::Question,
                        cardio::ui::Buttons::YesNo, cardio::ui::Answer::No)
               != cardio::ui::Answer::Yes)
        return;
    logAction(QStringLiteral("Click Exit; "));
    // Tells closeEvent that the question has been answered; without it the user would be asked
    // twice.
    m_closing = true;
    close();
    if (returnsToPatientList()) {
        frmListPatient& list = frmListPatient::instance();
        if (listPatientType() >= 0)
            list.cboPatientType->setCurrentIndex(listPatientType());
        list.cboPatientType->setEnabled(false);
        list.cmdAddCashPatient->hide();
        list.exec();
    }
}

// Handles the ways of closing that do not go through the buttons, such as the title bar, and asks
// the same question there. On anything but Yes the event is ignored and the window stays as it
// was, timers included.
void frmRequest::closeEvent(QCloseEvent* event)
{
    if (!m_closing && m_changed
        && Prompts::ask(QStringLiteral("Changes will be ignored! Do you wish to exit?"), QStringLiteral("Warning"), Icon::Question,
                        cardio::ui::Buttons::YesNo, cardio::ui::Answer::No)
               != cardio::ui::Answer::Yes) {
        event->ignore();
        return;
    }
    // The window object can outlive its closing; left running, Timer1 would go on querying the
    // server every second for a window nobody sees.
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    try {
        logAction(QStringLiteral("Exit Request Entry Form; "));
    } catch (const std::exception&) {
        // Leaving the window never fails on its log line.
    }
    // Cleared for the next opening, so that closing with unsaved lines asks again.
    m_closing = false;
    QDialog::closeEvent(event);
}

namespace cardio::requests {

namespace {

// Lets the patient list reach the cash in-patient window through an interface, without including
// its header. Each call fetches the shared window anew, so the adapter keeps no pointer that could
// go stale.
class CashInPatientListAdapter : public patients::CashInPatientList {
public:
    void setPatOrNum(const QString& receiptNumber) override { frmListCashInPatient::instance().setPatOrNum(receiptNumber); }
    void setPatAmount(double amount) override { frmListCashInPatient::instance().setPatAmount(amount); }
    void showModeless() override { frmListCashInPatient::instance().showModeless(); }
};

} // namespace

// Registers how the patient list gets its two request windows, and has to run before they are
// asked for there. Only functions are stored; a window is created when it is first requested, not
// at registration.
void plugInRequestWindows()
{
    patients::RequestEntryWindows& windows = patients::requestEntryWindows();
    windows.inPatientRequest = []() -> patients::InPatientRequestWindow& { return frmRequest::instance(); };
    windows.cashInPatientList = []() -> patients::CashInPatientList& {
        // Static because a reference to it is returned: a plain local would be gone as soon as the
        // function ended.
        static CashInPatientListAdapter adapter;
        return adapter;
    };
}

} // namespace cardio::requests
