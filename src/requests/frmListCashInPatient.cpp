/*
 * Shows the in-patients returned by the cash in-patient procedure and opens request entry for the
 * chosen one. The receipt number and amount must be set before a choice is made, since choose
 * hands them on. showModeless loads the list first and shows the window if there are rows. A
 * double click, the Choose button and Enter in the grid all end in choose, which opens the
 * admission, checks the receipt against its patient and only then fills in the request window.
 */
#include "requests/frmListCashInPatient.h"
#include "platform/ui/SessionWindow.h"

#include "patients/frmListPatient.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "requests/frmRequest.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Prompts;

frmListCashInPatient& frmListCashInPatient::instance()
{
    return cardio::ui::sessionWindow<frmListCashInPatient>([] { return new frmListCashInPatient; });
}

frmListCashInPatient::frmListCashInPatient(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListCashInPatient"));
    setWindowTitle(QStringLiteral("List of Patients"));
    mfgrdPatient = new QTableWidget(this);
    mfgrdPatient->setObjectName(QStringLiteral("mfgrdPatient"));
    mfgrdPatient->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgrdPatient->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgrdPatient->setSelectionMode(QAbstractItemView::SingleSelection);
    mfgrdPatient->verticalHeader()->hide();
    // The grid handles Enter as a key of its own, so its key events pass through this window
    // first; filterEvent turns Enter into a choice.
    mfgrdPatient->installEventFilter(this);
    cmdChoose = cardio::ui::newButton(this, "cmdChoose", QStringLiteral("&Choose"));
    cmdCancel = cardio::ui::newButton(this, "cmdCancel", QStringLiteral("C&ancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Double click patient or Click button to choose."), this), 1);
    buttons->addWidget(cmdChoose);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(buttons);
    connectGuarded(cmdChoose, &QPushButton::clicked, this, [this] { choose(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(mfgrdPatient, &QTableWidget::cellDoubleClicked, this, [this] { choose(); });
}

// Fills the grid and returns false, after telling the user, when there is nothing to list; the
// caller then must not show this window. The grid is rebuilt on each call, with headings taken
// from the result's column names.
bool frmListCashInPatient::Form_Load()
{
    move(0, 0);
    cardio::db::RecordSet rows = cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..get_cashinpatient"));
    if (rows.isEmpty()) {
        Prompts::show(QStringLiteral("No data to process."), QStringLiteral("Message"));
        return false;
    }
    // Column 0 is the list's fixed column; the result's columns follow from column 1.
    const QStringList columns = rows.columns();
    mfgrdPatient->clear();
    mfgrdPatient->setColumnCount(columns.size() + 1);
    mfgrdPatient->setRowCount(rows.rowCount());
    mfgrdPatient->setHorizontalHeaderLabels(QStringList{QString()} + columns);
    // The admission number is found by its heading, so the procedure may move the column. If Adm.
    // No. is the result's second column, c is 1 and the grid column is 2. Without such a heading,
    // grid column 1 is used.
    m_admissionColumn = 1;
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].compare(QLatin1String("Adm. No."), Qt::CaseInsensitive) == 0)
            m_admissionColumn = c + 1;
    for (int r = 0; !rows.eof(); rows.moveNext(), ++r)
        for (int c = 0; c < columns.size(); ++c)
            mfgrdPatient->setItem(r, c + 1, cardio::ui::storedItem(rows.text(c)));
    const int widths[] = {1000, 1000, 2500, 2500, 2500};
    // The result may have fewer columns than there are widths, so the loop stops at whichever ends
    // first.
    for (int c = 0; c < 5 && c < mfgrdPatient->columnCount(); ++c)
        mfgrdPatient->setColumnWidth(c, cardio::ui::twips(widths[c]));
    // Selecting the first row lets Enter or Choose work at once, without a click.
    mfgrdPatient->setCurrentCell(0, 0);
    mfgrdPatient->selectRow(0);
    return true;
}

void frmListCashInPatient::showModeless()
{
    if (!Form_Load()) {
        frmListPatient::instance().show();
        return;
    }
    show();
}

void frmListCashInPatient::choose()
{
    // With no current row the index is -1, which is raised to 0, the first patient.
    const int row = qMax(0, mfgrdPatient->currentRow());
    const QString admission = cardio::ui::cellText(mfgrdPatient, row, m_admissionColumn).trimmed();
    // The admission must be open before the receipt check, which uses its hospital number.
    if (!gblAdmission || !gblAdmission->OpenAdmission(admission)) {
        Prompts::show(QStringLiteral("No Patient Found."), QStringLiteral("Message"));
        return;
    }
    // This comes before the shared request window is touched, so a receipt that fails the check by
    // throwing leaves that window's settings alone.
    frmListPatient::requireReceiptHeldFor(m_orNum, gblAdmission->HospitalNumber());
    frmRequest& request = frmRequest::instance();
    // Set before showModeless, because that call loads the form, and loading picks the patient
    // query and the cash lines from these values.
    request.setPatIdNum(admission);
    request.setCashBasis(true);
    request.setCashOrNum(m_orNum);
    request.setCashPrice(m_amount);
    request.setNurseCommnunication(false);
    request.setPatientType(QStringLiteral("I"));
    request.setTopTwips(0);
    request.showModeless();
    close();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmListCashInPatient::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmListCashInPatient::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == mfgrdPatient && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            // True ends the key press here; passed on, Enter could also press the dialog's default
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
