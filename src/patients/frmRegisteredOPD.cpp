/*
 * Lists registered out-patients from a stored procedure and hands back the admission number of the
 * chosen one. exec() clears the previous answer, puts the preset patient text in the search box
 * and loads the list through refresh(), which also runs on Enter in the box and on a click of the
 * check box. Whether cmdSelect is enabled doubles as the sign that the grid holds real rows, and
 * the button, double-click and Enter paths rely on it before select() stores the answer. The
 * caller reads ResultCode() and Valid() after exec() returns.
 */
#include "patients/frmRegisteredOPD.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Connections.h"
#include "shared/modFunctions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;

namespace {

// Column 0 is a blank selector column, so field n of a result row goes to grid column n + 1.
// kWidths runs parallel to this list, in twips, and must keep the same length and order.
const QStringList kHeaders{QString(), QStringLiteral("Adm #"), QStringLiteral("Last Name"), QStringLiteral("First Name"),
                           QStringLiteral("Middle Name"), QStringLiteral("Adm. Date")};
const QList<int> kWidths{200, 1000, 2000, 2000, 2000, 1500};

} // namespace

frmRegisteredOPD& frmRegisteredOPD::instance()
{
    // What the caller reads after the window closed stays readable until the next opening.
    return cardio::ui::sessionWindow<frmRegisteredOPD>(
        [] { return new frmRegisteredOPD; },
        [](frmRegisteredOPD& fresh, const frmRegisteredOPD& closed) {
            // Only the answer is carried over. m_patientRecord is not, so a fresh window starts
            // with an empty search text until setPatientRecord() is called.
            fresh.m_resultCode = closed.m_resultCode;
            fresh.m_valid = closed.m_valid;
        });
}

cardio::db::RecordSet frmRegisteredOPD::spOutpatient(const QString& strCurrent, const QString& strType, const QString& strCriteria)
{
    return cardio::userConnection().callProcedure(QStringLiteral("Radiology..spGlobal_RegisteredOPD"),
                                                  {strCurrent, strType, strCriteria});
}

frmRegisteredOPD::frmRegisteredOPD()
{
    setObjectName(QStringLiteral("frmRegisteredOPD"));
    setWindowTitle(QStringLiteral("Registered Outpatients"));
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cardio::ui::TypedTextFilter::install(txtSearch, true);
    txtSearch->installEventFilter(this);
    chkCurrent = new QCheckBox(QStringLiteral("Current Registration Only"), this);
    chkCurrent->setObjectName(QStringLiteral("chkCurrent"));
    grdTable = new QTableWidget(this);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTable->verticalHeader()->hide();
    grdTable->installEventFilter(this);
    cmdSelect = cardio::ui::newButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdClose = cardio::ui::newButton(this, "cmdClose", QStringLiteral("&Close"));

    auto* search = new QGroupBox(QStringLiteral("Search"), this);
    auto* searchLayout = new QHBoxLayout(search);
    searchLayout->addWidget(cmbSearch);
    searchLayout->addWidget(txtSearch, 1);
    auto* list = new QGroupBox(QStringLiteral("Patient List"), this);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addWidget(chkCurrent);
    listLayout->addWidget(grdTable, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Registered Outpatients"), this));
    layout->addWidget(search);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);

    // clicked, unlike toggled, is not emitted by setChecked(), so the reset of the box in exec()
    // causes no extra query.
    connectGuarded(chkCurrent, &QCheckBox::clicked, this, [this] { refresh(); });
    cardio::ui::declareEnter(txtSearch, cardio::ui::EnterRule::StaysPut);
    // The list is queried on Enter rather than on each keystroke; a change of cmbSearch alone
    // takes effect at the next query.
    connectGuarded(txtSearch, &QLineEdit::returnPressed, this, [this] { refresh(); });
    connectGuarded(cmdSelect, &QPushButton::clicked, this, [this] { select(); });
    connectGuarded(grdTable, &QTableWidget::cellDoubleClicked, this, [this] {
        // An empty result still shows one blank row that can be double-clicked; the disabled
        // button marks it as not selectable.
        if (cmdSelect->isEnabled())
            select();
    });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] {
        m_valid = false;
        reject();
    });
    resize(cardio::ui::twips(9500), cardio::ui::twips(6000));
}

int frmRegisteredOPD::exec()
{
    // The old answer is cleared first, so a window closed without a choice leaves Valid() false
    // and ResultCode() empty.
    m_resultCode.clear();
    m_valid = false;
    // Emptied before the items are added, so running exec() again on the same instance does not
    // double the entries.
    cmbSearch->clear();
    // The order matters: refresh() sends the index itself as the search type, 0 for last name and
    // 1 for admission number.
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
    cmbSearch->setCurrentIndex(0);
    chkCurrent->setChecked(false);
    txtSearch->setText(m_patientRecord);
    // Reads the combo box, check box and search text, so it has to come after all three are set.
    refresh();
    cardio::ui::centreOnScreen(this);
    txtSearch->setFocus();
    return QDialog::exec();
}

void frmRegisteredOPD::refresh()
{
    cardio::ui::BusyCursor busy;
    // The query runs before the grid is touched, so if it throws, the former list stays in place.
    // With the box checked, "Admission #" chosen and " 123 " typed, the arguments are "1", "1" and
    // "123".
    const cardio::db::RecordSet rows = spOutpatient(chkCurrent->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                                    QString::number(cmbSearch->currentIndex()), txtSearch->text().trimmed());
    grdTable->setRowCount(0);
    grdTable->setColumnCount(int(kHeaders.size()));
    grdTable->setHorizontalHeaderLabels(kHeaders);
    if (rows.isEmpty()) {
        // One row without items stands for an empty result. Its cells are null, which select()
        // also checks for.
        grdTable->setRowCount(1);
        cmdSelect->setEnabled(false);
    } else {
        // Repainting is held back while the cells are filled and must be switched on again
        // afterwards, or the grid would stay frozen.
        grdTable->setUpdatesEnabled(false);
        grdTable->setRowCount(rows.rowCount());
        for (int row = 0; row < rows.rowCount(); ++row) {
            grdTable->setItem(row, 0, new QTableWidgetItem());
            const QVariantList& values = rows.rows()[size_t(row)];
            // Takes at most five fields, the number that fits the headers; further fields are
            // ignored and a shorter row leaves its last cells empty.
            for (int column = 0; column < 5 && column < values.size(); ++column) {
                QString text = values[column].isNull() ? QString() : values[column].toString();
                if (column == 4) {
                    // The fifth field is the admission date, shown without its time: 5 March 2024
                    // becomes "03/05/2024". A value that gives no valid date leaves the cell
                    // blank.
                    const QDateTime admitted = cardio::db::parseDateTime(values[column]);
                    text = admitted.isValid() ? admitted.toString(QStringLiteral("MM/dd/yyyy")) : QString();
                }
                grdTable->setItem(row, column + 1, new QTableWidgetItem(text));
            }
        }
        grdTable->setUpdatesEnabled(true);
        // Column 1 is used because column 0 is the blank selector; having a current row lets
        // Select work at once.
        grdTable->setCurrentCell(0, 1);
        cmdSelect->setEnabled(true);
    }
    for (int column = 0; column < kWidths.size(); ++column)
        grdTable->setColumnWidth(column, cardio::ui::twips(kWidths[column]));
}

void frmRegisteredOPD::select()
{
    const int row = grdTable->currentRow();
    // The admission number is in column 1. The pointer is null when no row is current or the row
    // is the blank one, and select() then returns with the answer unchanged.
    const QTableWidgetItem* number = row < 0 ? nullptr : grdTable->item(row, 1);
    if (!cmdSelect->isEnabled() || !number)
        return;
    m_resultCode = number->text();
    m_valid = true;
    // Called once the answer is stored and while the window is still open; accept() closes it
    // afterwards.
    modFunctions::WarnOldAccounts(m_resultCode);
    accept();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmRegisteredOPD::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmRegisteredOPD::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Down leaves the search box for the first row of the list. The key is consumed, so the
        // box does not handle it as well.
        if (watched == txtSearch && key == Qt::Key_Down) {
            if (grdTable->rowCount() > 0)
                grdTable->setCurrentCell(0, 1);
            grdTable->setFocus();
            return true;
        }
        if (watched == grdTable && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (cmdSelect->isEnabled())
                select();
            // Enter on the grid is consumed even when nothing can be selected, which keeps it from
            // reaching the dialog and pressing a default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
