#include "results/framework/frmResultEntry.h"
#include "login/RecordGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <numeric>

using namespace cardio::results;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

using cardio::ui::newButton;

namespace {

const QString kMessage = QStringLiteral("Message");
// The list's column widths in twips; a column is widened where its values need more.
const QList<int> kColumnWidths{2200, 2200, 2000, 4500, 2000, 1000, 1000, 1000, 1000, 1000};
constexpr int kFrame = 40;   // pixels of frame and scroll bar beside the columns

} // namespace

frmResultEntry& frmResultEntry::instance()
{
    return cardio::ui::sessionWindow<frmResultEntry>([] { return new frmResultEntry; });
}

frmResultEntry::frmResultEntry(QWidget* parent)
    : PatientListWindow(QStringLiteral("frmResultEntry"), QStringLiteral("List of Patients "), parent)
{
    move(0, 0);
    // Wide enough for the list's columns until the user gives it a size of his own.
    resize(cardio::ui::twips(std::accumulate(kColumnWidths.cbegin(), kColumnWidths.cend(), 0)) + kFrame, cardio::ui::twips(9000));
    auto* menuBar = new QMenuBar(this);
    const EchoFormatMenu echo = addEchoFormatMenu(menuBar, m_pending);
    mnuEchoFormat = echo.menu;
    mnuEchoAdult = echo.adult;
    mnuEchoPedia = echo.pedia;
    mnuStressTest = new QMenu(QStringLiteral("Stress Test Protocol"), this);
    mnuStressTest->setObjectName(QStringLiteral("mnuStressTest"));
    const QList<QPair<QString, QString>> protocols{{QStringLiteral("Kattus"), QStringLiteral("KATTUS")},
                                                   {QStringLiteral("Neptet"), QStringLiteral("NEPTET")},
                                                   {QStringLiteral("Bruce"), QStringLiteral("BRUCE")},
                                                   {QStringLiteral("Modified Bruce"), QStringLiteral("MBRUCE")},
                                                   {QStringLiteral("Modified Naughton"), QStringLiteral("MNAUGHTON")}};
    for (const auto& [caption, protocol] : protocols) {
        QAction* item = mnuStressTest->addAction(caption);
        connectGuarded(item, &QAction::triggered, this, [this, protocol] {
            gblStressProtocol = protocol;
            m_pending = DispatchChoice::window(QStringLiteral("frmStress"));
        });
    }
    layout()->setMenuBar(menuBar);

    auto* range = new QGroupBox(QStringLiteral("Date Range"));
    range->setObjectName(QStringLiteral("Frame1"));
    auto* rangeGrid = new QGridLayout(range);
    dtStartDate = new QDateEdit;
    dtStartDate->setObjectName(QStringLiteral("dtStartDate"));
    dtEndDate = new QDateEdit;
    dtEndDate->setObjectName(QStringLiteral("dtEndDate"));
    for (QDateEdit* picker : {dtStartDate, dtEndDate}) {
        picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        picker->setCalendarPopup(true);
    }
    rangeGrid->addWidget(new QLabel(QStringLiteral("Start Date")), 0, 0);
    rangeGrid->addWidget(dtStartDate, 0, 1);
    rangeGrid->addWidget(new QLabel(QStringLiteral("End Date")), 1, 0);
    rangeGrid->addWidget(dtEndDate, 1, 1);
    cmdRefresh = newButton(QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"));
    rangeGrid->addWidget(cmdRefresh, 0, 2, 2, 1);
    topRow->insertWidget(0, range);

    connectGuarded(cmdRefresh, &QPushButton::clicked, this, [this] { RefreshList(); });
    connectGuarded(mfgrdPatient, &QTableWidget::cellClicked, this, [this] { mfgrdPatient_Click(); });
}

void frmResultEntry::done(int result)
{
    PatientListWindow::done(result);
    // The next opening starts at the top-left corner, where its opener then places it.
    move(0, 0);
}

void frmResultEntry::Form_Load()
{
    cboSearchBy->clear();
    cboSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission No."), QStringLiteral("Hospital No.")});
    cboSearchBy->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    dtStartDate->setDate(today.addDays(-7));
    dtEndDate->setDate(today);
    cardio::db::RecordSet rows = cardio::sharedConnection().callProcedure(
        QStringLiteral("Cardio..sp_hrtgetresultsentry"), {gblRevenueID, dtStartDate->date(), dtEndDate->date()});
    if (rows.isEmpty()) {
        Prompts::show(QStringLiteral("No patient found."), kMessage, Icon::Information);
    } else {
        showRows(rows, 10);
        markRows();
    }
}

void frmResultEntry::showRows(const cardio::db::RecordSet& rows, int widths)
{
    fillList(rows, kColumnWidths.mid(0, widths));
    cmdProcess->setEnabled(true);
}

void frmResultEntry::markRows()
{
    if (gblClientName != QLatin1String("TBLZ"))
        return;
    QFont bold = mfgrdPatient->font();
    bold.setBold(true);
    for (int row = 0; row < mfgrdPatient->rowCount(); ++row) {
        if (!cardio::ui::cellText(mfgrdPatient, row, 9).trimmed().startsWith(QLatin1String("OR")))
            continue;
        for (int column = 0; column < mfgrdPatient->columnCount(); ++column) {
            QTableWidgetItem* item = mfgrdPatient->item(row, column);
            if (!item)
                mfgrdPatient->setItem(row, column, item = new QTableWidgetItem);
            item->setBackground(QColor(192, 255, 192));
            item->setForeground(QColor(255, 0, 0));
            item->setFont(bold);
        }
    }
}

void frmResultEntry::RefreshList()
{
    cardio::db::RecordSet rows = cardio::sharedConnection().callProcedure(
        QStringLiteral("Cardio..sp_hrtgetresultsentry"), {gblRevenueID, dtStartDate->date(), dtEndDate->date()});
    if (rows.isEmpty()) {
        // The requests shown before may have been resulted or revoked since: none stays listed.
        mfgrdPatient->setRowCount(0);
        Prompts::show(QStringLiteral("No patient found."), kMessage);
        return;
    }
    showRows(rows, 8);
}

void frmResultEntry::Search()
{
    const QString text = txtTextSearch->text();
    const QString by = cboSearchBy->currentText();
    cardio::db::Connection& c = cardio::sharedConnection();
    cardio::db::RecordSet rows;
    if (by == QLatin1String("Last Name")) {
        const int comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0) {
            const QString last = text.left(comma + 1).remove(QLatin1Char(','));
            const QString first = text.mid(comma + 1).remove(QLatin1Char(' '));
            rows = c.callProcedure(QStringLiteral("Cardio..sp_hrtgetpatientbyfirstname"), {last, first});
        } else {
            rows = c.callProcedure(QStringLiteral("Cardio..sp_hrtgetpatientbylastname"), {text, dtStartDate->date(), dtEndDate->date()});
        }
    } else if (by == QLatin1String("Admission No.")) {
        rows = c.callProcedure(QStringLiteral("Cardio..sp_hrtgetpatientbyidnum"), {text, dtStartDate->date(), dtEndDate->date()});
    } else if (by == QLatin1String("Hospital No.")) {
        rows = c.callProcedure(QStringLiteral("Cardio..sp_hrtgetpatientbyhospnum"), {text, dtStartDate->date(), dtEndDate->date()});
    } else {
        return;
    }
    if (rows.isEmpty()) {
        Prompts::show(QStringLiteral("No Patient Found."), kMessage, Icon::Information);
        txtTextSearch->clear();
        txtTextSearch->setFocus();
        return;
    }
    showRows(rows, 10);
    markRows();
}

void frmResultEntry::mfgrdPatient_Click()
{
    m_pending = DispatchChoice::window(QStringLiteral("frmExit"));
}

void frmResultEntry::cmdProcess_Click()
{
    const int row = mfgrdPatient->currentRow();
    if (row < 0)
        return;
    const QString hospNum = cardio::ui::cellText(mfgrdPatient, row, 7);
    const QString idNum = cardio::ui::cellText(mfgrdPatient, row, 8);
    const QString requestNum = cardio::ui::cellText(mfgrdPatient, row, 5);
    const QString site = gblClientName;
    cardio::db::Connection& c = cardio::sharedConnection();

    DispatchRequest request;
    QString examId;
    if (entryReadsRequestRow(site)) {
        const data::ListedRequest pending = data::pendingRequest(c, requestNum);
        if (!pending.found) {
            Prompts::show(QStringLiteral("No data found."), kMessage, noDataMessageHasIcon(site, false) ? Icon::Information : Icon::None);
            return;
        }
        request = entryRequest(pending, requestNum);
        examId = pending.examId.trimmed();
    } else {
        request = entryRequest({}, requestNum);
        examId = data::requestExamId(c, requestNum).trimmed();
    }

    const DispatchChoice choice = chooseEntryForm(site, request);
    const auto menus = [this](const QString& name) { return name == QLatin1String("mnuEchoFormat") ? mnuEchoFormat : mnuStressTest; };
    if (!takeChoice(choice, m_pending, menus))
        return;
    if (!entryKeepsFocusFlag(site))
        clearFocusFlag();
    ResultFormOpening opening;
    opening.PatHospNum = hospNum;
    opening.PatIdNum = idNum;
    opening.PatRequestNum = requestNum;
    openPending(choice, m_pending, *this, opening, examId);
    dropIfResulted(requestNum);
}

void frmResultEntry::dropIfResulted(const QString& requestNum)
{
    if (data::pendingRequest(cardio::sharedConnection(), requestNum).found)
        return;
    for (int row = mfgrdPatient->rowCount() - 1; row >= 0; --row)
        if (cardio::ui::cellText(mfgrdPatient, row, 5) == requestNum)
            mfgrdPatient->removeRow(row);
}
