/*
 * Shows the nurse requests that wait for the department in a grid and lets the user process, print
 * or revoke the one in the current row. Form_Load fills the grid from the server, and the actions
 * work from the row's cells: the patient's number in column 0, the patient type in 8, the request
 * number in 10. Print and revoke check on the server that the request still belongs to the row's
 * patient before they write. One window serves the session; m_selected records that the user, not
 * the program, picked a row, and revoke refuses without it.
 */
#include "app/frmCommunication.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "app/MdiMainMenu.h"
#include "login/RecordGrid.h"
#include "login/frmTransaction_UserValidation.h"
#include "patients/RequestEntryWindows.h"
#include "platform/agent/Character.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "records/clsLogBook.h"
#include "reports/ReportRoutines.h"
#include "requests/RequestData.h"
#include "shared/Globals.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::Answer;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

frmCommunication& frmCommunication::instance()
{
    // The selection flag outlives the closings.
    return cardio::ui::sessionWindow<frmCommunication>(
        [] { return new frmCommunication; },
        [](frmCommunication& fresh, const frmCommunication& closed) { fresh.m_selected = closed.m_selected; });
}

// Only builds and wires the window; the rows come with open. The reason panel is made here too but
// stays hidden until revoke needs it.
frmCommunication::frmCommunication()
{
    setObjectName(QStringLiteral("frmCommunication"));
    setWindowTitle(QStringLiteral("Communication File"));
    auto* hint = new QLabel(QStringLiteral("Double click patient or Click process to choose."), this);
    mfgrdPatient = cardio::ui::newGrid(QStringLiteral("mfgrdPatient"), this);

    auto* legend = new QHBoxLayout();
    legend->addWidget(new QLabel(QStringLiteral("Legend :"), this));
    auto* stat = new QLabel(QStringLiteral("STAT"), this);
    stat->setStyleSheet(QStringLiteral("color: #FF0000; background: #FFFFFF;"));
    auto* printed = new QLabel(QStringLiteral("PRINTED"), this);
    printed->setStyleSheet(QStringLiteral("background: #80FF80;"));
    legend->addWidget(stat);
    legend->addWidget(printed);
    legend->addStretch(1);

    ReasonForCancellation = new QWidget(this);
    ReasonForCancellation->setObjectName(QStringLiteral("ReasonForCancellation"));
    IDnumAndExam = new QLineEdit(ReasonForCancellation);
    IDnumAndExam->setObjectName(QStringLiteral("IDnumAndExam"));
    IDnumAndExam->setReadOnly(true);
    cancelreason = new QLineEdit(ReasonForCancellation);
    cancelreason->setObjectName(QStringLiteral("cancelreason"));
    // The box takes no more characters than the column that stores the reason, so a long reason is
    // stopped while typing rather than at the save.
    cancelreason->setMaxLength(cardio::hospitaldb::columnLength(QStringLiteral("Station..tbNurseCommunicationFile"), QStringLiteral("RevokeReason")));
    auto* reason = new QVBoxLayout(ReasonForCancellation);
    reason->addWidget(IDnumAndExam);
    reason->addWidget(new QLabel(QStringLiteral("Reason For Cancellation:"), ReasonForCancellation));
    reason->addWidget(cancelreason);
    ReasonForCancellation->hide();

    cmdChoose = cardio::ui::newButton(this, "cmdChoose", QStringLiteral("&Process"));
    cmdPrint = cardio::ui::newButton(this, "cmdPrint", QStringLiteral("P&rint"));
    cmdRevoke = cardio::ui::newButton(this, "cmdRevoke", QStringLiteral("&Cancel"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    for (QPushButton* b : {cmdChoose, cmdPrint, cmdRevoke, cmdCancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(legend);
    layout->addWidget(ReasonForCancellation);
    layout->addLayout(buttons);
    resize(980, 480);

    // Only a mouse click marks a row as chosen. Form_Load moves the current cell by itself, which
    // can fire currentCellChanged but must not count as the user's choice for revoke.
    connectGuarded(mfgrdPatient, &QTableWidget::cellClicked, this, [this] { m_selected = true; });
    connectGuarded(mfgrdPatient, &QTableWidget::currentCellChanged, this, [this] { cmdChoose->setEnabled(true); });
    connectGuarded(mfgrdPatient, &QTableWidget::cellDoubleClicked, this, [this] { process(); });
    mfgrdPatient->installEventFilter(this);
    connectGuarded(cmdChoose, &QPushButton::clicked, this, [this] { process(); });
    connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    connectGuarded(cmdRevoke, &QPushButton::clicked, this, [this] { revoke(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] {
        m_selected = false;
        close();
    });
}

// Enables both buttons again because revoke may have left them disabled in this same window.
// Nothing is shown when Form_Load reports an empty list.
void frmCommunication::open()
{
    cmdChoose->setEnabled(true);
    cmdPrint->setEnabled(true);
    if (Form_Load())
        show();
}

bool frmCommunication::Form_Load()
{
    cardio::db::RecordSet rows;
    try {
        rows = gblConnection->callProcedure(QStringLiteral("Cardio..Sp_HrtCommunication"), {});
    } catch (const std::exception&) {
        // A failed read is not reported: a list already on screen keeps its old rows and stays, a
        // hidden one stays hidden.
        return isVisible();
    }
    if (rows.isEmpty()) {
        if (MdiMainMenu* main = MdiMainMenu::current(); main && main->Bonzi)
            main->Bonzi->StopAll();
        close();
        return false;
    }
    cardio::ui::bindGrid(mfgrdPatient, rows, false);
    // The zero widths fall on columns 8, 9 and 10, which are there for process, print, revoke and
    // requireRowPatient to read. Columns 11 and 12 get no width here; they hold the printed mark P
    // and the flag Y that the colouring looks for.
    cardio::ui::setColumnWidths(mfgrdPatient, {1000, 2500, 2500, 2500, 3000, 2000, 3000, 1500, 0, 0, 0});
    for (int r = 0; r < mfgrdPatient->rowCount(); ++r) {
        if (cardio::ui::cellText(mfgrdPatient, r, 12).trimmed() != QLatin1String("Y"))
            continue;
        for (int c = 0; c < mfgrdPatient->columnCount(); ++c) {
            if (QTableWidgetItem* cell = mfgrdPatient->item(r, c)) {
                cell->setBackground(QColor(0xC0, 0xFF, 0xC0));
                cell->setForeground(QColor(0xFF, 0x00, 0x00));
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
            }
        }
    }
    // Must follow the loop above: a row that is both Y and P keeps its bold red text and ends with
    // the printed background 80FF80 instead of C0FFC0.
    ChangeColorPrintedStatus();
    mfgrdPatient->setCurrentCell(mfgrdPatient->rowCount() - 1, 0);
    return true;
}

void frmCommunication::ChangeColorPrintedStatus()
{
    for (int r = 0; r < mfgrdPatient->rowCount(); ++r) {
        if (cardio::ui::cellText(mfgrdPatient, r, 11).trimmed() != QLatin1String("P"))
            continue;
        for (int c = 0; c < mfgrdPatient->columnCount(); ++c) {
            if (QTableWidgetItem* cell = mfgrdPatient->item(r, c))
                cell->setBackground(QColor(0x80, 0xFF, 0x80));
        }
    }
}

// A failure of the handling shows its text, and the event goes no further.
bool frmCommunication::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

// Returning true swallows the key. Passed on, Enter could reach the dialog, where Qt uses it to
// press the default button. Key_Return is the main key, Key_Enter the one on the keypad.
bool frmCommunication::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == mfgrdPatient && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            process();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The request of the current row goes to in-patient ("I") or out-patient ("O") request entry,
// whose save marks the ward's rows charged; a patient that cannot be found opens nothing.
void frmCommunication::process()
{
    const int row = mfgrdPatient->currentRow();
    const QString number = cardio::ui::cellText(mfgrdPatient, row, 0).trimmed();
    const QString type = cardio::ui::cellText(mfgrdPatient, row, 8).trimmed();
    cardio::patients::RequestEntryWindows& windows = cardio::patients::requestEntryWindows();
    try {
        // The entry window is tested before it is called, since it may not have been plugged in.
        // With another patient type, or without the window, nothing happens.
        if (type == QLatin1String("I") && windows.inPatientRequest) {
            if (!gblAdmission || !gblAdmission->OpenAdmission(number))
                return;
            cardio::patients::InPatientRequestWindow& request = windows.inPatientRequest();
            request.setPatIdNum(number);
            request.setCashBasis(false);
            request.setPatientType(QStringLiteral("I"));
            request.setNurseCommnunication(true);
            request.setTopTwips(1180);
            close();
            request.showModal();
        } else if (type == QLatin1String("O") && windows.outPatientRequest) {
            // Used as an existence test only: no rows means an unknown out-patient, and rows that
            // do come back are not read.
            if (gblConnection->callProcedure(QStringLiteral("Cardio..sp_searchoutpatient"), {number}).isEmpty())
                return;
            cardio::patients::OutPatientRequestWindow& request = windows.outPatientRequest();
            request.setIdnumber(number);
            request.setCashBasis(false);
            request.setNurseCommnunication(true);
            request.setTopTwips(1180);
            close();
            request.showModal();
        }
    } catch (const std::exception& e) {
        Prompts::show(QString::fromUtf8(e.what()), QString(), Icon::Critical);
    }
}

// Marks first, prints second: the patient check and the printed mark share one transaction, which
// is committed before the report opens, so it is not held while the report is on screen.
void frmCommunication::print()
{
    const int row = mfgrdPatient->currentRow();
    const QString requestNum = cardio::ui::cellText(mfgrdPatient, row, 10).trimmed();
    // A failure ends the print and leaves the list open (the guard of the slot shows it).
    {
        cardio::db::Transaction transaction(*gblConnection);
        requireRowPatient(row);
        cardio::requests::data::markRequestFormPrinted(*gblConnection, requestNum);
        transaction.commit();
    }
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("/CardioNurseRequestForm.RPT"),
                              {gblCompanyName, gblCompanyAddress, gblCurrentUser->EmployeeName(), requestNum});
    modRedurIzadi::ShowReport(false, QStringLiteral("Print Request Form"), false);
    close();
}

// A server brought back from a copy may hold the row's request number for another patient.
void frmCommunication::requireRowPatient(int row) const
{
    // Compares the row as it was loaded with what the server holds now: the request number from
    // column 10, the patient from columns 9, 0 and 1. A new column order in Sp_HrtCommunication
    // would have to be followed here and in the other column numbers of this class.
    cardio::records::requireHeldFor(*gblConnection, cardio::records::HeldNumber::NurseRequest, cardio::ui::cellText(mfgrdPatient, row, 10),
                                    {cardio::ui::cellText(mfgrdPatient, row, 9), cardio::ui::cellText(mfgrdPatient, row, 0)},
                                    cardio::ui::cellText(mfgrdPatient, row, 1));
}

// Runs from the top at each press of the button. The first press, after a Yes, opens the reason
// panel and returns because no reason is typed yet; the second asks again, finds the reason and
// goes on to the supervisor's confirmation. Only a full pass reaches the server procedure.
void frmCommunication::revoke()
{
    const int row = mfgrdPatient->currentRow();
    const QString requestNum = cardio::ui::cellText(mfgrdPatient, row, 10).trimmed();
    const QString number = cardio::ui::cellText(mfgrdPatient, row, 0).trimmed();
    const QString exam = cardio::ui::cellText(mfgrdPatient, row, 4).trimmed();
    try {
        // The revoke is stamped with the server's clock, not the station's. Read first, it also
        // ends the revoke before any question when the server cannot be reached.
        const QDateTime serverDate = gblConnection->serverNow();
        if (!m_selected) {
            Prompts::show(QStringLiteral("Please select a patient first"), QStringLiteral("Message"), Icon::Information);
            return;
        }
        cmdChoose->setEnabled(false);
        cmdPrint->setEnabled(false);
        if (Prompts::ask(QStringLiteral("Do you want to revoke request IDNum:") + number + QLatin1Char(' ') + exam + QLatin1Char('?'),
                         QStringLiteral("Question"), Icon::Question, cardio::ui::Buttons::YesNo) != Answer::Yes) {
            m_selected = false;
            ReasonForCancellation->hide();
            return;
        }
        ReasonForCancellation->show();
        IDnumAndExam->setText(QStringLiteral("(IDNum") + number + QLatin1Char(' ') + exam + QLatin1Char(')'));
        if (cancelreason->text().isEmpty()) {
            Prompts::show(QStringLiteral("Please Enter Reason for Request Cancellation first."), QStringLiteral("Message"),
                          Icon::Information);
            return;
        }
        frmTransaction_UserValidation& validation = frmTransaction_UserValidation::instance();
        validation.exec();
        // The result of exec is not used: gblValidatedUser decides. An empty one ends the revoke
        // with nothing written and the typed reason kept.
        if (gblValidatedUser.trimmed().isEmpty())
            return;
        // The supervisor only confirms the revoke: the trail records it, and the supervisor's
        // own log-in stays open.
        // The trail is written only for a request still the row's patient's, which the revoke
        // holds to under the request's lock.
        requireRowPatient(row);
        clsLogBook::instance().Update_LogFile(gblValidatedUser, QStringLiteral("Canceled Pending Request;"));
        cardio::db::Transaction transaction(*gblConnection);
        requireRowPatient(row);
        // The user ID box can still be read here because validation refers to the window's lasting
        // instance, not to a dialog that ended with exec.
        gblConnection->callProcedure(QStringLiteral("Cardio..sp_HrtRevokeNursingRequest"),
                                     {requestNum, validation.txtUserID->text(), cancelreason->text().trimmed(), serverDate,
                                      gblValidatedUser});
        transaction.commit();
    } catch (const std::exception& e) {
        Prompts::show(QString::fromUtf8(e.what()), QString(), Icon::Critical);
        return;
    }
    // Reached only after the commit; clearing the reason keeps it from being taken for the next
    // request.
    cancelreason->clear();
    ReasonForCancellation->hide();
    Form_Load();
}
