/*
 * Lets the user pick one patient from a searchable grid and hands the choice back through
 * HospNumber and isCancel. A caller sets the search text and list option, runs exec and reads both
 * values once it returns. exec resets the controls and fills the grid through PatientList, which
 * typing, Enter and the Search button call again. OK, a double click or Enter in the grid leads to
 * accepting, which may refuse the patient and leave the window open. m_accepted carries the
 * outcome to done, which turns it into isCancel.
 */
#include "patients/frmPatientList.h"
#include "patients/PatientData.h"
#include "patients/clsAssessInfo.h"
#include "patients/frmPatients.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/modRedurIzadi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

namespace {

// Each entry begins with a "<" that PatientList cuts off before it uses the rest as a heading.
// accepting relies on the same order: column 0 is read as the admission number and column 1 as the
// hospital number.
const QString kHeaderFormat = QStringLiteral("<Admission No. |<Hospital No. |<Last Name|<First Name |<Middle Name");
const QString kNotCashBasis = QStringLiteral("Patient is not Under Cash Basis. Contact Billing Department or Use Post Charges.");

bool isNumeric(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// Takes the forms in which a stored yes can arrive: True in either case, 1 or -1. A null value
// becomes an empty text and so counts as no.
bool isTrue(const QVariant& value)
{
    const QString text = value.toString().trimmed();
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")
        || text == QLatin1String("-1");
}

} // namespace

frmPatientList& frmPatientList::instance()
{
    // What the caller reads after the window closed stays readable until the next opening.
    return cardio::ui::sessionWindow<frmPatientList>(
        [] { return new frmPatientList; },
        [](frmPatientList& fresh, const frmPatientList& closed) {
            // The search text and list option are not carried over: a fresh window starts with an
            // empty text and option 1 until the caller sets them.
            fresh.m_hospNumber = closed.m_hospNumber;
            fresh.m_drugId = closed.m_drugId;
            fresh.m_isCancel = closed.m_isCancel;
        });
}

frmPatientList::frmPatientList()
{
    setObjectName(QStringLiteral("frmPatientList"));
    setWindowTitle(QStringLiteral("Patient List ( IN-PATIENT )"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cardio::ui::TypedTextFilter::install(txtSearch, true);
    txtSearch->installEventFilter(this);
    cmdSearch = cardio::ui::newButton(this, "cmdSearch", QStringLiteral("Search"));
    flexZIVList = new QTableWidget(this);
    flexZIVList->setObjectName(QStringLiteral("flexZIVList"));
    flexZIVList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexZIVList->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexZIVList->setSelectionMode(QAbstractItemView::SingleSelection);
    flexZIVList->verticalHeader()->hide();
    flexZIVList->installEventFilter(this);
    chkAuto = new QCheckBox(QStringLiteral("&Auto search"), this);
    chkAuto->setObjectName(QStringLiteral("chkAuto"));
    auto button = [this](QPushButton*& control, const char* name, const QString& caption) {
        control = cardio::ui::newButton(this, name, caption);
    };
    button(cmdAddWalkIn, "cmdAddWalkIn", QStringLiteral("Add Walkin"));
    button(cmdOK, "cmdOK", QStringLiteral("&OK"));
    button(cmdCancel, "cmdCancel", QStringLiteral("&Exit"));

    auto* first = new QGroupBox(QStringLiteral("&1. Type first few letters of first name."), this);
    auto* firstLayout = new QHBoxLayout(first);
    firstLayout->addWidget(txtSearch, 1);
    firstLayout->addWidget(cmdSearch);
    auto* second = new QGroupBox(QStringLiteral("&2. Select patient then click OK button."), this);
    auto* secondLayout = new QVBoxLayout(second);
    secondLayout->addWidget(flexZIVList);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(chkAuto);
    buttons->addStretch(1);
    buttons->addWidget(cmdAddWalkIn);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(first);
    layout->addWidget(second, 1);
    layout->addLayout(buttons);

    connectGuarded(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (chkAuto->isChecked())
            PatientList(text, m_listOption);
    });
    cardio::ui::declareEnter(txtSearch, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtSearch, &QLineEdit::returnPressed, this, [this] { PatientList(txtSearch->text(), m_listOption); });
    connectGuarded(cmdSearch, &QPushButton::clicked, this, [this] { PatientList(txtSearch->text(), m_listOption); });
    connectGuarded(chkAuto, &QCheckBox::clicked, this, [this] { cmdSearch->setEnabled(!chkAuto->isChecked()); });
    connectGuarded(cmdOK, &QPushButton::clicked, this, [this] { accepting(); });
    connectGuarded(flexZIVList, &QTableWidget::cellDoubleClicked, this, [this] { accepting(); });
    // A move to another row starts the count of Up presses at the top again; a move within the row
    // keeps it.
    connectGuarded(flexZIVList, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            m_topPresses = 0;
        modRedurIzadi::SetGridFocusColors(flexZIVList, flexZIVList->hasFocus());
    });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connectGuarded(cmdAddWalkIn, &QPushButton::clicked, this, [this] { addWalkIn(); });
    resize(cardio::ui::twips(10000), cardio::ui::twips(6500));
}

QString frmPatientList::cell(int row, int column) const
{
    return row < 0 ? QString() : cardio::ui::cellText(flexZIVList, row, column);
}

int frmPatientList::exec()
{
    // setChecked does not emit clicked, the signal that keeps cmdSearch in step with the box, so
    // the button is disabled here as well.
    chkAuto->setChecked(true);
    cmdSearch->setEnabled(false);
    m_drugId.clear();
    m_accepted = false;
    cmdAddWalkIn->setEnabled(m_listOption == 1);
    // Auto search is already on, so an unblocked setText would fill the list once through
    // textChanged and the call below would fill it again. That call is still needed, because an
    // unchanged text emits no signal.
    txtSearch->blockSignals(true);
    txtSearch->setText(m_searchString);
    txtSearch->blockSignals(false);
    PatientList(txtSearch->text(), m_listOption);
    cardio::ui::centreOnScreen(this);
    txtSearch->setFocus();
    return QDialog::exec();
}

void frmPatientList::PatientList(const QString& strSearch, int intOption)
{
    cardio::ui::BusyCursor busy;
    flexZIVList->setUpdatesEnabled(false);
    const std::optional<cardio::db::RecordSet> rows = clsAssessInfo::PatientList(intOption, 1, strSearch);
    flexZIVList->setRowCount(0);
    // There are at least as many columns as headings. With seven query columns the first five take
    // the headings here and the last two their query names; with no record set the grid shows five
    // headings and no rows.
    const QStringList formats = kHeaderFormat.split(QLatin1Char('|'));
    const QStringList columns = rows ? rows->columns() : QStringList();
    const int columnCount = std::max(int(formats.size()), int(columns.size()));
    flexZIVList->setColumnCount(columnCount);
    QStringList headers;
    for (int column = 0; column < columnCount; ++column)
        headers << (column < formats.size() ? formats[column].mid(1).trimmed() : columns[column]);
    flexZIVList->setHorizontalHeaderLabels(headers);
    if (rows) {
        flexZIVList->setRowCount(rows->rowCount());
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QVariantList& values = rows->rows()[size_t(row)];
            for (int column = 0; column < values.size(); ++column)
                flexZIVList->setItem(row, column, cardio::ui::storedItem(values[column].isNull() ? QString() : values[column].toString()));
        }
        // With an empty result there is no cell to select, the current row stays -1 and accepting
        // does nothing.
        flexZIVList->setCurrentCell(0, 0);
    }
    // Works in twips, 15 to a pixel, and gives a sixth of the grid as the base width: 600 pixels
    // make 600 * 15 / 6 = 1500, so the third column gets 1600 and the seventh 2500. The
    // multiplication must come first, as 15 / 6 alone would be 2 in integers.
    const int w = flexZIVList->width() * 15 / 6;
    const QList<int> widths{w, w, w + 100, w + 100, w + 100, w, w + 1000};
    for (int column = 0; column < widths.size() && column < columnCount; ++column)
        flexZIVList->setColumnWidth(column, cardio::ui::twips(widths[column]));
    modRedurIzadi::SetGridFocusColors(flexZIVList, true);
    flexZIVList->setUpdatesEnabled(true);
}

// Decides whether the current row may be taken. A refusal shows a message and returns with the
// window open, and the number assigned before the checks stays set, so HospNumber counts only when
// isCancel is false after closing.
void frmPatientList::accepting()
{
    const int row = flexZIVList->currentRow();
    if (row < 0)
        return;
    const QString c0 = cell(row, 0);
    const QString c1 = cell(row, 1);
    m_isCancel = false;
    m_hospNumber = isNumeric(c0) ? c0 : c1;
    // A row marked CASH skips the checks and is the one case that hands back column 1. The
    // accepted rows below hand back column 0, the admission number, despite the field's name.
    if (c0 == QLatin1String("CASH")) {
        m_hospNumber = c1;
    } else if (gblIsAllowCashBasis) {
        m_hospNumber = c0;
    } else if (isNumeric(c0)) {
        if (isTrue(cardio::patients::admissionChargesApproved(cardio::sharedConnection(), c0))) {
            Prompts::show(kNotCashBasis, QStringLiteral("Message Alert"), Icon::Information);
            return;
        }
        m_hospNumber = c0;
    } else {
        // A text that is not a number is looked up as a registration. It is refused when its
        // hospital and account numbers differ; one that is not found passes.
        const cardio::patients::Registration registration = cardio::patients::registration(cardio::sharedConnection(), c0);
        if (registration.found && registration.hospNum != registration.accountNum) {
            Prompts::show(kNotCashBasis, QStringLiteral("Message Alert"), Icon::Information);
            return;
        }
        m_hospNumber = c0;
    }
    // Must be set before accept, which runs done, where the flag is read.
    m_accepted = true;
    accept();
}

// Closes the list as cancelled, then opens walk-in registration from within this handler, so a
// caller waiting in exec gets control back after the registration window has closed too.
void frmPatientList::addWalkIn()
{
    m_isCancel = true;
    m_accepted = false;
    QDialog::reject();
    frmPatients::instance().exec();
}

void frmPatientList::reject()
{
    m_accepted = false;
    m_drugId.clear();
    QDialog::reject();
}

// Every way of closing ends here: only an accepted OK leaves the choice standing.
void frmPatientList::done(int result)
{
    m_isCancel = !m_accepted;
    QDialog::done(result);
}

// A failure of the handling shows its text, and the event goes no further.
bool frmPatientList::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

bool frmPatientList::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == flexZIVList) {
        if (event->type() == QEvent::FocusIn) {
            // Entering the grid on the top row counts as one press, so the next Up goes straight
            // back to the search box. A user who arrives at the top with Up needs two more: the
            // first makes the count 1, the second 2.
            m_topPresses = flexZIVList->currentRow() == 0 ? 1 : 0;
            modRedurIzadi::SetGridFocusColors(flexZIVList, true);
        } else if (event->type() == QEvent::FocusOut) {
            modRedurIzadi::SetGridFocusColors(flexZIVList, false);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                accepting();
                // Handled here, so the key does not go on to press a default button of the dialog.
                return true;
            }
            if ((key == Qt::Key_Up || key == Qt::Key_PageUp) && flexZIVList->currentRow() == 0) {
                if (++m_topPresses >= 2)
                    txtSearch->setFocus();
                return true;
            }
        }
    } else if (watched == txtSearch && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && flexZIVList->isEnabled()) {
        flexZIVList->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
