/*
 * Takes the user from a patient search to one patient's saved results, and from there to the form
 * or report of a single result. The search window lists patients through a stored procedure and
 * remembers whether the rows are cash patients. Processing a row hands the hospital number and
 * that flag, as "Y" or "N", to the shared result list, and both must be set before its exec, which
 * loads by them. In the result list, viewing and reporting both turn the selected row into a
 * SavedResult and let the site and the request decide which form applies.
 */
#include "results/framework/frmResultInquiry.h"
#include "login/RecordGrid.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsPatient.h"
#include "records/RowPatient.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "results/framework/ResultData.h"
#include "results/framework/ResultForm.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/WindowSize.h"
#include "shared/modFunctions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace cardio::results;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

using cardio::ui::newButton;

namespace {

const QString kMessage = QStringLiteral("Message");
// The widths (twips) of the patient list's hospital number and name.
const QList<int> kPatientWidths{1500, 5100};

// The button is made without a parent; the owner only lends its style for the icon. The window
// takes ownership once the layout holding the button is added to the window's own layout.
QToolButton* newTool(const QString& name, const QString& tip, QStyle::StandardPixmap icon, QWidget* owner)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setIcon(owner->style()->standardIcon(icon));
    return button;
}

// The box is for display only, and it gets its parent from the grid layout it is added to.
QLineEdit* newBox(const QString& name)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

} // namespace

// ---------------------------------------------------------------- patient search

frmResultInquiry& frmResultInquiry::instance()
{
    return cardio::ui::sessionWindow<frmResultInquiry>([] { return new frmResultInquiry; });
}

frmResultInquiry::frmResultInquiry(QWidget* parent)
    : PatientListWindow(QStringLiteral("frmResultInquiry"), QStringLiteral("List of Patients"), parent)
{
    tlbbtnSearch->setToolTip(QStringLiteral("Search Patient"));
    cmdCashPatient = newButton(QStringLiteral("cmdCashPatient"), QStringLiteral("C&ash Patients"));
    searchBoxes->addWidget(cmdCashPatient, 1, 3);
    connectGuarded(cmdCashPatient, &QPushButton::clicked, this, [this] { Search(true); });
    // Two signals steer Process: moving to a row enables it whatever the search text is, while
    // emptying the text disables it even if a row is still current.
    connectGuarded(mfgrdPatient, &QTableWidget::currentCellChanged, this, [this] { cmdProcess->setEnabled(true); });
    connectGuarded(txtTextSearch, &QLineEdit::textChanged, this, [this] { cmdProcess->setEnabled(!txtTextSearch->text().isEmpty()); });
}

void frmResultInquiry::Form_Load()
{
    cboSearchBy->clear();
    cboSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Hosp. No.")});
    cboSearchBy->setCurrentIndex(0);
    // QTableWidget::clear also removes the header items, so the labels are set again below, after
    // the column count, because labels apply only to columns that exist.
    mfgrdPatient->clear();
    mfgrdPatient->setColumnCount(2);
    mfgrdPatient->setRowCount(0);
    mfgrdPatient->setHorizontalHeaderLabels({QStringLiteral("Hosp. No."), QStringLiteral("Patient Name")});
    cardio::ui::setColumnWidths(mfgrdPatient, kPatientWidths);
    txtTextSearch->setFocus();
}

// Both procedures take the same four arguments: the search kind, last name, first name and
// hospital number, with the unused ones left empty. The cash flag changes only which procedure is
// called.
void frmResultInquiry::Search(bool cash)
{
    const QString text = txtTextSearch->text();
    QVariantList args;
    // The comparison is with the displayed caption, so this text must stay equal to the item that
    // Form_Load adds.
    if (cboSearchBy->currentText() == QLatin1String("Hosp. No.")) {
        args = {QStringLiteral("H"), QString(), QString(), text};
    } else {
        // Only the first comma splits the name: "Smith,Jo" searches last name "Smith" and first
        // name "Jo", while "Smith" alone leaves the first name empty.
        const int comma = text.indexOf(QLatin1Char(','));
        args = comma < 0 ? QVariantList{QStringLiteral("L"), text, QString(), QString()}
                         : QVariantList{QStringLiteral("L"), text.left(comma), text.mid(comma + 1), QString()};
    }
    cardio::db::RecordSet rows = cardio::sharedConnection().callProcedure(
        cash ? QStringLiteral("Cardio..sp_Hrtcashgetpatient") : QStringLiteral("Cardio..sp_Hrtgetpatient_WithResult"), args);
    // A search without rows returns before the list and m_cash are touched, so the earlier rows
    // stay together with the flag they were found under. Clearing a typed text also disables
    // Process through the textChanged handler.
    if (rows.isEmpty()) {
        Prompts::show(QStringLiteral("No patient data."), kMessage);
        txtTextSearch->clear();
        txtTextSearch->setFocus();
        return;
    }
    fillList(rows, kPatientWidths);
    // Set only after the list is filled, because cmdProcess_Click reads it as a property of the
    // rows on screen and not of the last search tried.
    m_cash = cash;
}

void frmResultInquiry::cmdProcess_Click()
{
    clearFocusFlag();
    const int row = mfgrdPatient->currentRow();
    const QString hospNum = cardio::ui::cellText(mfgrdPatient, row, 0);
    const QString cash = m_cash ? QStringLiteral("Y") : QStringLiteral("N");
    // The result list runs this same procedure again when it loads. Asking here first lets an
    // empty answer be reported to the user, since the list's exec would just return Rejected
    // without a message.
    cardio::db::RecordSet results = cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_hrtgetpatresult"), {cash, hospNum});
    if (results.isEmpty()) {
        Prompts::show(QStringLiteral("No results found."), kMessage);
        return;
    }
    frmResultInq& list = frmResultInq::instance();
    // The list is a shared instance that may still hold the previous patient, so both values are
    // replaced before exec reads them.
    list.setPatHospNum(hospNum);
    list.setCashPatient(cash);
    list.move(cardio::ui::twips(2120), cardio::ui::twips(700));
    list.exec();
}

// ---------------------------------------------------------------- result list

frmResultInq& frmResultInq::instance()
{
    // The list of results belongs to the result inquiry that opens it.
    return cardio::ui::sessionWindow<frmResultInq>([] { return new frmResultInq(&frmResultInquiry::instance()); });
}

frmResultInq::frmResultInq(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmResultInq"));
    setWindowTitle(QStringLiteral("List of Results"));
    // Wide enough for the list's columns until the user gives it a size of his own.
    resize(cardio::ui::twips(11500), cardio::ui::twips(7500));
    cardio::keepWindowSize(this);
    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    const EchoFormatMenu echo = addEchoFormatMenu(menuBar, m_pending);
    mnuEchoFormat = echo.menu;
    mnuEchoAdult = echo.adult;
    mnuEchoPedia = echo.pedia;
    // Here the item chosen also turns the other off.
    connectGuarded(mnuEchoFormat, &QMenu::aboutToShow, this, [this] { mnuEchoFormat_Click(); });
    connectGuarded(mnuEchoAdult, &QAction::triggered, this, [this] { mnuEchoPedia->setEnabled(false); });
    connectGuarded(mnuEchoPedia, &QAction::triggered, this, [this] { mnuEchoAdult->setEnabled(false); });
    layout->setMenuBar(menuBar);

    auto* toolbar = new QHBoxLayout;
    tlbView = newTool(QStringLiteral("tlbView"), QStringLiteral("View Exams"), QStyle::SP_FileDialogDetailedView, this);
    tlbViewResult = newTool(QStringLiteral("tlbViewResult"), QStringLiteral("View Result"), QStyle::SP_FileIcon, this);
    tlbNextPatient = newTool(QStringLiteral("tlbNextPatient"), QStringLiteral("Next Patient"), QStyle::SP_ArrowForward, this);
    toolbar->addWidget(tlbView);
    toolbar->addWidget(tlbViewResult);
    toolbar->addWidget(tlbNextPatient);
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* patient = new QGroupBox(QStringLiteral("Patient's Information"));
    auto* grid = new QGridLayout(patient);
    txtHospNum = newBox(QStringLiteral("txtHospNum"));
    txtLname = newBox(QStringLiteral("txtLname"));
    txtFname = newBox(QStringLiteral("txtFname"));
    txtMname = newBox(QStringLiteral("txtMname"));
    txtAge = newBox(QStringLiteral("txtAge"));
    txtSex = newBox(QStringLiteral("txtSex"));
    const QList<QPair<QString, QLineEdit*>> boxes{{QStringLiteral("Hospital No."), txtHospNum}, {QStringLiteral("Family Name "), txtLname},
                                                  {QStringLiteral("Given Name  "), txtFname}, {QStringLiteral("Middle Name "), txtMname},
                                                  {QStringLiteral("Age"), txtAge}, {QStringLiteral("Sex"), txtSex}};
    // Two label and box pairs go on each grid row: index 3, the middle name, lands on row 1 with
    // its label in column 2 and its box in column 3.
    for (int i = 0; i < boxes.size(); ++i) {
        grid->addWidget(new QLabel(boxes[i].first), i / 2, (i % 2) * 2);
        grid->addWidget(boxes[i].second, i / 2, (i % 2) * 2 + 1);
    }
    layout->addWidget(patient);
    ssdbgrdExams = cardio::ui::newGrid(QStringLiteral("ssdbgrdExams"), this);
    layout->addWidget(ssdbgrdExams, 1);

    connectGuarded(tlbView, &QToolButton::clicked, this, [this] { tlbView_Click(); });
    connectGuarded(tlbViewResult, &QToolButton::clicked, this, [this] { tlbViewResult_Click(); });
    // Rejecting ends exec, which returns control to the patient search.
    connectGuarded(tlbNextPatient, &QToolButton::clicked, this, [this] { reject(); });
    connectGuarded(ssdbgrdExams, &QTableWidget::cellClicked, this, [this] { ssdbgrdExams_Click(); });
    // A double click delivers a single click first, so ssdbgrdExams_Click has already reset the
    // pending target when the view starts.
    connectGuarded(ssdbgrdExams, &QTableWidget::cellDoubleClicked, this, [this] { tlbView_Click(); });
}

int frmResultInq::exec()
{
    // Loading on each exec, and not in the constructor, is what lets one instance serve patient
    // after patient.
    if (!Form_Load())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool frmResultInq::Form_Load()
{
    cardio::db::RecordSet rows = cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_hrtgetpatresult"), {m_cash, m_hospNum});
    if (rows.isEmpty())
        return false;
    // The names come from the first row and must be read before the loop below moves the cursor to
    // the end.
    txtLname->setText(rows.text(QStringLiteral("last name")));
    txtFname->setText(rows.text(QStringLiteral("first name")));
    txtMname->setText(rows.text(QStringLiteral("middle name")));
    txtHospNum->setText(m_hospNum);
    // Cleared first so that the previous patient's age and sex do not remain for a cash patient,
    // who is never looked up in the patient master, or when the lookup fails.
    txtAge->clear();
    txtSex->clear();
    if (m_cash != QLatin1String("Y") && gblPatientMaster->LoadPatient(m_hospNum)) {
        txtAge->setText(gblPatientMaster->Age());
        txtSex->setText(gblPatientMaster->Sex());
    }
    ssdbgrdExams->clear();
    ssdbgrdExams->setColumnCount(5);
    ssdbgrdExams->setHorizontalHeaderLabels({QString(), QStringLiteral("Trans. No."), QStringLiteral("Trans. Date"),
                                             QStringLiteral("Exam"), QStringLiteral("User ID")});
    // The rows must exist before the loop, because setItem needs a valid row and column.
    ssdbgrdExams->setRowCount(rows.rowCount());
    for (int n = 0; !rows.eof(); rows.moveNext(), ++n) {
        const QStringList cells{rows.text(QStringLiteral("Trans. No.")), rows.text(QStringLiteral("trans. date")),
                                rows.text(QStringLiteral("exam")), rows.text(QStringLiteral("user id"))};
        // Cells shift one column right: column 0 stays empty and the transaction number lands in
        // column 1, where selectedRequest reads it.
        for (int column = 0; column < cells.size(); ++column)
            ssdbgrdExams->setItem(n, column + 1, new QTableWidgetItem(cells[column]));
    }
    cardio::ui::setColumnWidths(ssdbgrdExams, {15, 1500, 3000, 5000, 1000});
    mnuEchoFormat->menuAction()->setVisible(gblClientName == QLatin1String("KNTB"));
    // A target left from the previous patient must not carry over into this list.
    m_pending.reset();
    return true;
}

QString frmResultInq::selectedRequest() const
{
    return cardio::ui::cellText(ssdbgrdExams, ssdbgrdExams->currentRow(), 1);
}

void frmResultInq::ssdbgrdExams_Click()
{
    // Selecting a row replaces any target picked for another row with the fallback window.
    m_pending = DispatchChoice::window(QStringLiteral("frmExit"));
}

// The report of the saved result is the one its own form prints. A result that the view opens
// in a chooser shows the report of the form picked there; one it opens in no form of its own (a
// menu, no form) has no report to show.
void frmResultInq::tlbViewResult_Click()
{
    m_requestNum = selectedRequest();
    const SavedResult saved = readSavedResult(m_requestNum);
    if (!saved.found)
        return;
    const DispatchChoice choice = chooseViewForm(gblClientName, saved.request);
    if (choice.kind != DispatchChoice::Kind::Form)
        return;
    // The window is opened on the stored record; the group code is added here because viewOpening
    // does not know the choice.
    ResultFormOpening opening = viewOpening(saved);
    opening.GroupCode = choice.groupCode;
    // The unique_ptr destroys the window on leaving this method, and Qt then takes it off its
    // parent's child list, so it is not deleted twice.
    std::unique_ptr<QDialog> window = ResultForms::create(choice.form, opening, this);
    if (auto* form = qobject_cast<ResultForm*>(window.get()))
        form->printSavedResult();
    // Only a chooser declares the property, and only then does the setting take.
    else if (window->setProperty("ShowsReport", true))
        window->exec();
}

void frmResultInq::mnuEchoFormat_Click()
{
    // A recorded "0" turns off the pediatric item and "1" the adult one; any other value changes
    // neither.
    const QString chosen = data::echoFormat(cardio::sharedConnection(), selectedRequest().trimmed());
    if (chosen == QLatin1String("0"))
        mnuEchoPedia->setEnabled(false);
    else if (chosen == QLatin1String("1"))
        mnuEchoAdult->setEnabled(false);
}

frmResultInq::SavedResult frmResultInq::readSavedResult(const QString& requestNum) const
{
    const QString site = gblClientName;
    // The holder check comes before the log is read: when it raises, neither the view nor the
    // report gets a SavedResult.
    cardio::db::Connection& c = cardio::sharedConnection();
    // A server brought back from a copy may hold the listed request for another patient now.
    cardio::records::requireHeldForOpening(c, cardio::records::HeldNumber::Request, requestNum, {m_hospNum, QString()}, shownName());
    const data::ListedRequest log = data::savedRequest(c, requestNum);
    SavedResult saved;
    saved.requestNum = requestNum;
    // The remaining fields are filled even when no log row was found, because tlbView_Click goes
    // on without one at one site.
    saved.found = log.found;
    // At these sites the admission number is looked up by request number; elsewhere it is taken
    // from the log row.
    static const QStringList requestIdSites{"BZR", "WKT", "BLV", "ZEPKO"};
    saved.idNum = requestIdSites.contains(site) ? modFunctions::GetRequestIdNum(requestNum) : log.idNum;
    saved.examId = log.examId.trimmed();
    saved.request = viewRequest(log, requestNum, site);
    return saved;
}

QString frmResultInq::shownName() const
{
    return txtLname->text().trimmed() + QStringLiteral(", ") + txtFname->text().trimmed() + QLatin1Char(' ') + txtMname->text().trimmed();
}

ResultFormOpening frmResultInq::viewOpening(const SavedResult& saved) const
{
    ResultFormOpening opening;
    opening.ShowRecord = true;
    opening.PatHospNum = m_hospNum;
    opening.PatIdNum = saved.idNum;
    opening.PatRequestNum = saved.requestNum;
    return opening;
}

void frmResultInq::tlbView_Click()
{
    m_requestNum = selectedRequest();
    const QString site = gblClientName;
    const SavedResult saved = readSavedResult(m_requestNum);
    // At BZR the view continues without a log row; the other sites stop here with a message whose
    // icon depends on the site.
    if (site != QLatin1String("BZR") && !saved.found) {
        Prompts::show(QStringLiteral("No data found."), kMessage, noDataMessageHasIcon(site, true) ? Icon::Information : Icon::None);
        return;
    }
    const DispatchChoice choice = chooseViewForm(site, saved.request);
    // The lambda ignores the menu name it is given, as this window has only the echo format menu
    // to offer. A window is opened only when takeChoice returns true.
    if (takeChoice(choice, m_pending, [this](const QString&) { return mnuEchoFormat; }))
        openPending(choice, m_pending, *this, viewOpening(saved), saved.examId);
}
