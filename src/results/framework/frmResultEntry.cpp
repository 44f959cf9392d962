#include "results/framework/frmResultEntry.h"
#include "results/framework/ResultData.h"
#include "login/RecordGrid.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "records/clsLogBook.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/WindowSize.h"

#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <numeric>

using namespace cardio::results;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::guarded;
using cardio::ui::guardedCommand;

using cardio::ui::newButton;

namespace {

const QString kMessage = QStringLiteral("Message");
// The list's column widths in twips; a column is widened where its values need more.
const QList<int> kColumnWidths{2200, 2200, 2000, 4500, 2000, 1000, 1000, 1000, 1000, 1000};
constexpr int kFrame = 40;   // pixels of frame and scroll bar beside the columns

} // namespace

frmResultEntry& frmResultEntry::instance()
{
    static frmResultEntry* list = new frmResultEntry;
    return *list;
}

frmResultEntry::frmResultEntry(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmResultEntry"));
    setWindowTitle(QStringLiteral("List of Patients "));
    move(0, 0);
    // Wide enough for the list's columns until the user gives it a size of his own.
    resize(cardio::ui::twips(std::accumulate(kColumnWidths.cbegin(), kColumnWidths.cend(), 0)) + kFrame, cardio::ui::twips(9000));
    cardio::keepWindowSize(this);
    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    mnuEchoFormat = menuBar->addMenu(QStringLiteral("EchoFormat"));
    mnuEchoFormat->setObjectName(QStringLiteral("mnuEchoFormat"));
    mnuEchoAdult = mnuEchoFormat->addAction(QStringLiteral("EchoAdult"));
    mnuEchoAdult->setObjectName(QStringLiteral("mnuEchoAdult"));
    mnuEchoPedia = mnuEchoFormat->addAction(QStringLiteral("EchoPedia"));
    mnuEchoPedia->setObjectName(QStringLiteral("mnuEchoPedia"));
    connect(mnuEchoAdult, &QAction::triggered, this, [this] {
        m_pending = DispatchChoice::window(QStringLiteral("frmEchoCardiosonogram"));
    });
    connect(mnuEchoPedia, &QAction::triggered, this, [this] {
        m_pending = DispatchChoice::window(QStringLiteral("frmEchoPedia"));
    });
    mnuStressTest = new QMenu(QStringLiteral("Stress Test Protocol"), this);
    mnuStressTest->setObjectName(QStringLiteral("mnuStressTest"));
    const QList<QPair<QString, QString>> protocols{{QStringLiteral("Kattus"), QStringLiteral("KATTUS")},
                                                   {QStringLiteral("Neptet"), QStringLiteral("NEPTET")},
                                                   {QStringLiteral("Bruce"), QStringLiteral("BRUCE")},
                                                   {QStringLiteral("Modified Bruce"), QStringLiteral("MBRUCE")},
                                                   {QStringLiteral("Modified Naughton"), QStringLiteral("MNAUGHTON")}};
    for (const auto& [caption, protocol] : protocols) {
        QAction* item = mnuStressTest->addAction(caption);
        connect(item, &QAction::triggered, this, [this, protocol] {
            gblStressProtocol = protocol;
            m_pending = DispatchChoice::window(QStringLiteral("frmStress"));
        });
    }
    layout->setMenuBar(menuBar);

    auto* top = new QHBoxLayout;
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
    top->addWidget(range);
    auto* search = new QGridLayout;
    cboSearchBy = new QComboBox;
    cboSearchBy->setObjectName(QStringLiteral("cboSearchBy"));
    txtTextSearch = new QLineEdit;
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    tlbbtnSearch = new QToolButton;
    tlbbtnSearch->setObjectName(QStringLiteral("tlbbtnSearch"));
    tlbbtnSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    search->addWidget(new QLabel(QStringLiteral("Search By")), 0, 0);
    search->addWidget(cboSearchBy, 0, 1);
    search->addWidget(new QLabel(QStringLiteral("Text Search")), 1, 0);
    search->addWidget(txtTextSearch, 1, 1);
    search->addWidget(tlbbtnSearch, 1, 2);
    top->addLayout(search);
    layout->addLayout(top);

    mfgrdPatient = cardio::ui::newGrid(QStringLiteral("mfgrdPatient"), this);
    layout->addWidget(mfgrdPatient, 1);
    auto* bottom = new QHBoxLayout;
    auto* hint = new QLabel(QStringLiteral("Double click the patient's name or click Process button."));
    hint->setObjectName(QStringLiteral("Label2"));
    bottom->addWidget(hint);
    bottom->addStretch();
    cmdProcess = newButton(QStringLiteral("cmdProcess"), QStringLiteral("&Process"));
    cmdClose = newButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    bottom->addWidget(cmdProcess);
    bottom->addWidget(cmdClose);
    layout->addLayout(bottom);

    cardio::ui::TypedTextFilter::install(txtTextSearch, true);
    txtTextSearch->installEventFilter(this);
    mfgrdPatient->installEventFilter(this);
    // The commands that reach the database run guarded: a failure shows its text and the list stays usable.
    connect(cmdRefresh, &QPushButton::clicked, this, guarded([this] { RefreshList(); }));
    connect(tlbbtnSearch, &QToolButton::clicked, this, guarded([this] { Search(); }));
    connect(cmdProcess, &QPushButton::clicked, this, guarded([this] { cmdProcess_Click(); }));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(mfgrdPatient, &QTableWidget::cellClicked, this, &frmResultEntry::mfgrdPatient_Click);
    connect(mfgrdPatient, &QTableWidget::cellDoubleClicked, this, guarded([this] { cmdProcess_Click(); }));
    connect(cboSearchBy, &QComboBox::activated, this, [this] { txtTextSearch->setFocus(); });
}

void frmResultEntry::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        guardedCommand([this] { Form_Load(); });
    }
}

void frmResultEntry::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_focusFlag)
        txtTextSearch->setFocus();
}

void frmResultEntry::done(int result)
{
    m_loaded = false;
    m_focusFlag = false;
    QDialog::done(result);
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
        showRows(rows);
        setWidths(10);
        markRows();
    }
    m_focusFlag = true;
}

bool frmResultEntry::showRows(const cardio::db::RecordSet& rows)
{
    cardio::ui::bindGrid(mfgrdPatient, rows, false);
    cmdProcess->setEnabled(true);
    return true;
}

void frmResultEntry::setWidths(int columns)
{
    cardio::ui::setColumnWidths(mfgrdPatient, kColumnWidths.mid(0, columns));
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
        Prompts::show(QStringLiteral("No patient found."), kMessage);
        return;
    }
    showRows(rows);
    setWidths(8);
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
    showRows(rows);
    setWidths(10);
    markRows();
}

void frmResultEntry::mfgrdPatient_Click()
{
    m_pending = DispatchChoice::window(QStringLiteral("frmExit"));
}

bool frmResultEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtTextSearch) {
            if (enter) {
                guardedCommand([this] { Search(); });
                return true;
            }
            if (key == Qt::Key_Down) {
                mfgrdPatient->setFocus();
                return true;
            }
            if (key == Qt::Key_Escape) {
                reject();
                return true;
            }
        } else if (watched == mfgrdPatient && enter) {
            guardedCommand([this] { cmdProcess_Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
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
        request.formType = pending.formType;
        request.age = completedYears(pending.birthDate);
        examId = pending.examId.trimmed();
    } else {
        examId = data::requestExamId(c, requestNum).trimmed();
    }
    request.isPackage = [requestNum] { return clsLogBook::instance().isExamPackage(requestNum, true); };

    const DispatchChoice choice = chooseEntryForm(site, request);
    switch (choice.kind) {
    case DispatchChoice::Kind::Message:
        Prompts::show(choice.message, QString(), Icon::Information);
        return;
    case DispatchChoice::Kind::Menu:
        (choice.menu == QLatin1String("mnuEchoFormat") ? mnuEchoFormat : mnuStressTest)->exec(QCursor::pos());
        break;
    case DispatchChoice::Kind::Form:
        m_pending = choice;
        break;
    case DispatchChoice::Kind::Fallback:
        break;
    }
    QWidget* owner = this;
    if (choice.closeList) {
        owner = parentWidget();
        done(QDialog::Rejected);
    }
    if (!entryKeepsFocusFlag(site))
        m_focusFlag = false;

    ResultFormOpening opening;
    opening.PatHospNum = hospNum;
    opening.PatIdNum = idNum;
    opening.PatRequestNum = requestNum;
    const DispatchChoice target = m_pending.value_or(DispatchChoice::window(QStringLiteral("frmExit")));
    m_pending.reset();
    openResultForm(target, opening, examId, owner);
}
