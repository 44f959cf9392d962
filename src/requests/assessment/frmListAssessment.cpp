/*
 * Lists cash assessments by name and date range, and revokes one, reprints its slip or opens a
 * credit memo for it. The search boxes feed one procedure call in runList, and its rows fill the
 * grid. The actions then read the current row by fixed column numbers, so the procedure's column
 * order matters: 0 patient name, 1 hospital number, 3 assessment number, 5 status or receipt
 * number, 6 patient number. The list can be out of date by the time a button is pressed, so the
 * actions pass the patient along with the number and handle one that is now another patient's.
 */
#include "requests/assessment/frmListAssessment.h"
#include "platform/ui/SessionWindow.h"

#include "login/RecordGrid.h"
#include "platform/database/Connection.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "records/RowPatient.h"
#include "reports/ReportRoutines.h"
#include "requests/assessment/AssessmentSave.h"
#include "requests/assessment/AssessmentSlip.h"
#include "requests/assessment/frmCashCM.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::newButton;

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kRevoked = QStringLiteral("Entry is already Revoked.");
const QString kPaid = QStringLiteral("Entry is already Paid.");
// Widths by grid column, in the order of the procedure's columns. The name in column 0 gets the
// most room; the last seven are 0, yet currentRow still reads those columns for the reprint.
const QList<int> kWidths{3500, 1000, 2500, 1500, 1200, 2000, 2000, 2000, 2000, 2000, 2000, 0, 0, 0, 0, 0, 0, 0};

QDateEdit* datePicker(QWidget* owner, const char* name)
{
    auto* picker = new QDateEdit(owner);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return picker;
}

} // namespace

frmListAssessment& frmListAssessment::instance()
{
    return cardio::ui::sessionWindow<frmListAssessment>([] { return new frmListAssessment; });
}

frmListAssessment::frmListAssessment(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListAssessment"));
    setWindowTitle(QStringLiteral("List of Assessment Entries"));
    txtAssesNo = new QLineEdit(this);
    txtAssesNo->setObjectName(QStringLiteral("txtAssesNo"));
    txtAssesNo->installEventFilter(this);
    txtStartDAte = datePicker(this, "txtStartDAte");
    txtEndDate = datePicker(this, "txtEndDate");
    cmdSearch = newButton(this, "cmdSearch", QStringLiteral("..."));
    cmdRefresh = newButton(this, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdPrint = newButton(this, "cmdPrint", QStringLiteral("&Print"));
    cmdRevoke = newButton(this, "cmdRevoke", QStringLiteral("Re&voke"));
    cmdCM = newButton(this, "cmdCM", QStringLiteral("&Credit Memo"));
    cmdCancel = newButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    mfgrdPatient = cardio::ui::newGrid(QStringLiteral("mfgrdPatient"), this);

    auto* heading = new QLabel(QStringLiteral("ASSESSMENT STATUS"), this);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("PATIENT NAME :"), this));
    search->addWidget(txtAssesNo, 1);
    search->addWidget(cmdSearch);
    search->addWidget(new QLabel(QStringLiteral("Search Date"), this));
    search->addWidget(txtStartDAte);
    search->addWidget(new QLabel(QStringLiteral("to"), this));
    search->addWidget(txtEndDate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdRefresh, cmdPrint, cmdRevoke, cmdCM, cmdCancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(search);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(buttons);
    resize(1000, 480);

    connectGuarded(cmdSearch, &QPushButton::clicked, this, [this] { Search(); });
    cardio::ui::declareEnter(txtAssesNo, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtAssesNo, &QLineEdit::returnPressed, this, [this] { Search(); });
    // Turns typed text into capitals. setText puts the cursor at the end, so its position is saved
    // and restored; otherwise a letter typed in the middle of a name would throw the cursor to the
    // end. setText does not emit textEdited, so the handler does not call itself.
    connectGuarded(txtAssesNo, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper()) {
            const int position = txtAssesNo->cursorPosition();
            txtAssesNo->setText(text.toUpper());
            txtAssesNo->setCursorPosition(position);
        }
    });
    for (QDateEdit* picker : {txtStartDAte, txtEndDate})
        connectGuarded(picker, &QDateEdit::dateChanged, this, [this] {
            // Form_Load sets the dates itself, and each change would start a search of its own;
            // until it has finished, the flag holds these back.
            if (m_loaded)
                Search();
        });
    connectGuarded(cmdRefresh, &QPushButton::clicked, this, [this] { Refresh(); });
    connectGuarded(mfgrdPatient, &QTableWidget::cellClicked, this, [this] { RowClicked(); });
    connectGuarded(mfgrdPatient, &QTableWidget::cellDoubleClicked, this, [this] { Revoke(); });
    connectGuarded(cmdRevoke, &QPushButton::clicked, this, [this] { Revoke(); });
    connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { Print_AssessmentSlip(); });
    connectGuarded(cmdCM, &QPushButton::clicked, this, [this] { CreditMemo(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] {
        // Clearing the flag makes the next showList run Form_Load again, with today's dates. A
        // window closed in another way keeps its dates and rows.
        m_loaded = false;
        close();
    });
}

void frmListAssessment::showList()
{
    if (!m_loaded)
        Form_Load();
    cardio::ui::placeAt(this, 2120, 700);
    show();
    raise();
    activateWindow();
}

// Sets both dates to today before the list is read, because runList takes its range from the
// pickers. The start date cannot go past today. The credit memo button stays hidden until a row
// with a fitting status is clicked.
void frmListAssessment::Form_Load()
{
    m_loaded = false;
    const QDate today = QDate::currentDate();
    txtStartDAte->setMaximumDate(today);
    txtStartDAte->setDate(today);
    txtEndDate->setDate(today);
    cmdRevoke->show();
    cmdRevoke->setEnabled(true);
    cmdCM->hide();
    const bool any = runList(false, true);
    mfgrdPatient->setEnabled(any);
    m_loaded = true;
}

// Reads the assessments for the boxes' current values and tells whether there were any. With
// keepWhenEmpty an empty result returns before the grid is touched, so the old rows stay; without
// it the grid is bound to the empty result. The widths are set after the rows are bound.
bool frmListAssessment::runList(bool keepWhenEmpty, bool setWidths)
{
    const cardio::db::RecordSet rows = cardio::userConnection().callProcedure(
        QStringLiteral("Cardio..sp_hrtassessment"), {txtAssesNo->text(), txtStartDAte->date(), txtEndDate->date()});
    if (rows.isEmpty() && keepWhenEmpty)
        return false;
    cardio::ui::bindGrid(mfgrdPatient, rows, false);
    if (setWidths)
        cardio::ui::setColumnWidths(mfgrdPatient, kWidths);
    return !rows.isEmpty();
}

void frmListAssessment::Refresh()
{
    runList(true, true);
}

// An empty result clears the list and disables the grid, so that no row can be clicked until a
// later search finds something.
void frmListAssessment::Search()
{
    mfgrdPatient->setEnabled(runList(false, false));
}

QString frmListAssessment::column(int col) const
{
    return cardio::ui::cellText(mfgrdPatient, mfgrdPatient->currentRow(), col);
}

// Collects the cells of the selected row in column order, the zero-width ones included, as the
// reprint takes the row as a whole.
QStringList frmListAssessment::currentRow() const
{
    QStringList row;
    for (int c = 0; c < mfgrdPatient->columnCount(); ++c)
        row << column(c);
    return row;
}

// Offers the one action that fits the status. PENDING and REVOKED show Revoke; other texts, such
// as PAID or a receipt number starting with OR, show Credit Memo instead. A revoked row still
// shows the Revoke button, and Revoke then answers that it is already revoked.
void frmListAssessment::RowClicked()
{
    const QString status = column(5).trimmed();
    const bool open = status == QLatin1String("PENDING") || status == QLatin1String("REVOKED");
    cmdCM->setVisible(!open);
    cmdCM->setEnabled(!open);
    cmdRevoke->setVisible(open);
    cmdRevoke->setEnabled(open);
}

// Also runs on a double click, whatever button is showing, so it checks the status itself. The
// listed status gives a quick answer; the call below decides by the stored state.
void frmListAssessment::Revoke()
{
    if (mfgrdPatient->currentRow() < 0)
        return;
    if (Prompts::ask(QStringLiteral("Revoke Assessment. Are You Sure?"), kMessage, Icon::None, Buttons::YesNo) != Answer::Yes)
        return;
    const QString status = column(5);
    if (status == QLatin1String("PAID") || status.startsWith(QLatin1String("OR"))) {
        Prompts::show(kPaid, kMessage);
        return;
    }
    if (status == QLatin1String("REVOKED")) {
        Prompts::show(kRevoked, kMessage);
        return;
    }
    // Another workstation may have taken the payment, or revoked it, since the list was read; a
    // server brought back from a copy may hold the number for another patient.
    try {
        const cardio::requests::ListedRevoke outcome =
            cardio::requests::revokeListedAssessment(cardio::userConnection(), column(3), {column(0), {column(1), column(6)}});
        // No row revoked means the state changed after the list was read: a receipt number in the
        // outcome means it was paid, an empty one that it was revoked before.
        if (outcome.revoked > 0)
            Prompts::show(QStringLiteral("Data is Successfully Revoked."), kMessage);
        else
            Prompts::show(outcome.receipt.isEmpty() ? kRevoked : kPaid, kMessage);
    } catch (const cardio::records::HeldForAnother& another) {
        Prompts::show(another.message(), kMessage, Icon::Critical);
    }
    // Runs after a refusal too, so that the grid shows the state that caused it.
    Refresh();
}

void frmListAssessment::Print_AssessmentSlip()
{
    if (mfgrdPatient->currentRow() < 0)
        return;
    if (column(5) == QLatin1String("REVOKED")) {
        Prompts::show(kRevoked, kMessage);
        return;
    }
    // The slips are all prepared before the first is shown. If the number turns out to be another
    // patient's, the method leaves with nothing printed.
    std::vector<cardio::requests::SlipPrint> prints;
    try {
        prints = cardio::requests::prepareAssessmentReprint(cardio::userConnection(), currentRow(), gblClientName, gblAssessCompleteInfo,
                                                            gblReportsPath);
    } catch (const cardio::records::HeldForAnother& another) {
        Prompts::show(another.message(), kMessage, Icon::Critical);
        return;
    }
    for (const cardio::requests::SlipPrint& print : prints) {
        modRedurIzadi::OpenReport(print.path, print.values);
        modRedurIzadi::ShowReport(false, QString(), print.directPrint);
    }
}

void frmListAssessment::CreditMemo()
{
    if (mfgrdPatient->currentRow() < 0)
        return;
    // The assessment and its receipt may now be another patient's.
    cardio::db::Connection& c = cardio::userConnection();
    const cardio::records::RowPatient shown{column(1), column(6)};
    cardio::records::requireHeldForOpening(c, cardio::records::HeldNumber::Assessment, column(3), shown, column(0));
    cardio::records::requireHeldForOpening(c, cardio::records::HeldNumber::Receipt, column(5), shown, column(0));
    // The memo window takes its assessment from these globals, so they are set before it is made,
    // and after both checks, so that a check that throws leaves them as they were.
    gblAssessNum = column(3);
    gblAssessORNumber = column(5);
    gblAssessPatientName = column(0);
    gblAssessHospNum = column(1);
    gblAssessPatientNum = column(6);
    frmCashCM memo(this);
    memo.exec();
}
