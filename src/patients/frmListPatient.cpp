/*
 * Searches patients of three types, lists them page by page and hands the chosen one to a request
 * entry window. Search picks a stored procedure, fills the grid and leaves in m_rest what the
 * scroll bar handler needs to fetch further pages. Process checks the current row again by its
 * type before it passes the patient on. The cash link values travel with a walk-in or to the cash
 * windows, and an accepted close wipes them together with the grid, so they must be handed over
 * first. Each activation of the window repeats the search, except on the return from one of its
 * own messages.
 */
#include "patients/frmListPatient.h"
#include "login/RecordGrid.h"
#include "patients/PatientData.h"
#include "patients/RequestEntryWindows.h"
#include "patients/frmPatients.h"
#include "platform/suite/clsPatientSearch.h"
#include "records/RowPatient.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/modRedurIzadi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kNotFound = QStringLiteral("No Existing Patient Found.");
const QString kClosedAccount = QStringLiteral("Patient`s account has already been closed.\n"
                                              "If you have charges to make, pls. notify the billing for further instructions.");
// The grid shows the first rows of a search at once, and the next page each time the list is
// scrolled to within a screen of its end: a search of millions of rows neither holds the
// window nor fills the memory.
constexpr int kFirstPage = 200;
constexpr int kNextPage = 1000;
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kDarkGrey(64, 64, 64);

// Shown only until the first successful search, when bind replaces these captions with the column
// names of the result.
const QStringList kInitialHeader{QStringLiteral("Hosp. No.   "), QStringLiteral("Adm. No.  "),
                                 QStringLiteral("Patient Name                                    "),
                                 QStringLiteral("Billed Date       "), QStringLiteral("Heart Status                ")};

} // namespace

frmListPatient& frmListPatient::instance()
{
    return cardio::ui::sessionWindow<frmListPatient>([] { return new frmListPatient; });
}

frmListPatient::frmListPatient()
{
    setObjectName(QStringLiteral("frmListPatient"));
    setWindowTitle(QStringLiteral("List of Patients"));

    cboPatientType = new QComboBox(this);
    cboPatientType->setObjectName(QStringLiteral("cboPatientType"));
    cboPatientType->addItems({QStringLiteral("In-Patient"), QStringLiteral("Out-Patient"), QStringLiteral("Walk-In")});
    cboSearchBy = new QComboBox(this);
    cboSearchBy->setObjectName(QStringLiteral("cboSearchBy"));
    cboSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission No."), QStringLiteral("Hospital No.")});
    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    cardio::ui::TypedTextFilter::install(txtTextSearch, true);
    txtTextSearch->installEventFilter(this);

    auto* toolbar = new QToolBar(this);
    tlbbtnSearch = new QToolButton(toolbar);
    tlbbtnSearch->setObjectName(QStringLiteral("tlbbtnSearch"));
    tlbbtnSearch->setText(QStringLiteral("Search"));
    toolbar->addWidget(tlbbtnSearch);

    mfgrdPatient = new QTableWidget(this);
    mfgrdPatient->setObjectName(QStringLiteral("mfgrdPatient"));
    mfgrdPatient->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgrdPatient->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgrdPatient->setSelectionMode(QAbstractItemView::SingleSelection);
    mfgrdPatient->verticalHeader()->hide();
    mfgrdPatient->installEventFilter(this);

    // The control parameter is a reference to the member pointer, so the assignment sets the
    // member itself; the buttons must exist before the layout and the connections below use them.
    auto button = [this](QPushButton*& control, const char* name, const QString& caption) {
        control = cardio::ui::newButton(this, name, caption);
    };
    button(cmdProcess, "cmdProcess", QStringLiteral("&Process"));
    button(cmdClose, "cmdClose", QStringLiteral("&Close"));
    button(cmdCashLink, "cmdCashLink", QStringLiteral("C&ash Link"));
    button(cmdInPatientCash, "cmdInPatientCash", QStringLiteral("&In-Patient Cash "));
    button(cmdAddCashPatient, "cmdAddCashPatient", QStringLiteral("&Add Cash Patient"));

    auto* legend = new QGroupBox(QStringLiteral("Legend"), this);
    auto* legendLayout = new QVBoxLayout(legend);
    // Blue and red are the colours that colourRows gives to the rows. Open accounts get no colour
    // there and keep the grid's own.
    for (const auto& [text, colour] : {std::pair{QStringLiteral("- Open"), kDarkGrey}, std::pair{QStringLiteral("- Closed"), kBlue},
                                       std::pair{QStringLiteral("- Cash "), kRed}}) {
        auto* entry = new QLabel(text, legend);
        QPalette palette = entry->palette();
        palette.setColor(QPalette::WindowText, colour);
        entry->setPalette(palette);
        legendLayout->addWidget(entry);
    }

    auto* criteria = new QHBoxLayout();
    criteria->addWidget(new QLabel(QStringLiteral("Patient Type"), this));
    criteria->addWidget(cboPatientType);
    criteria->addWidget(new QLabel(QStringLiteral("Search By"), this));
    criteria->addWidget(cboSearchBy);
    criteria->addWidget(new QLabel(QStringLiteral("Search Text"), this));
    criteria->addWidget(txtTextSearch, 1);
    criteria->addWidget(toolbar);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(legend);
    bottom->addWidget(new QLabel(QStringLiteral("Double click the patient's name or click Process button."), this), 1);
    for (QPushButton* b : {cmdAddCashPatient, cmdInPatientCash, cmdCashLink, cmdProcess, cmdClose})
        bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);

    connectGuarded(tlbbtnSearch, &QToolButton::clicked, this, [this] { Search(); });
    cardio::ui::declareEnter(txtTextSearch, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtTextSearch, &QLineEdit::returnPressed, this, [this] { Search(); });
    connectGuarded(cmdProcess, &QPushButton::clicked, this, [this] { Process(); });
    // A double click does not pass through the button, so it has to respect the button's disabled
    // state itself.
    connectGuarded(mfgrdPatient, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdProcess->isEnabled())
            Process();
    });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(mfgrdPatient->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fetchNextPageNearTheEnd(); });
    connectGuarded(cmdCashLink, &QPushButton::clicked, this, [this] { cashLinkClicked(); });
    connectGuarded(cmdInPatientCash, &QPushButton::clicked, this, [this] { inPatientCashClicked(); });
    connectGuarded(cmdAddCashPatient, &QPushButton::clicked, this, [this] { addCashPatientClicked(); });
    // This signal comes only from the user's choice, even when the same entry is picked again, and
    // so may move the focus. The index signal connected below also fires when code changes the
    // type, and then only the commands are refreshed.
    connectGuarded(cboPatientType, &QComboBox::activated, this, [this] {
        updateCommands();
        if (txtTextSearch->isEnabled())
            focusSearchText();
    });
    connectGuarded(cboPatientType, &QComboBox::currentIndexChanged, this, [this] { updateCommands(); });
    connectGuarded(cboSearchBy, &QComboBox::activated, this, [this] { focusSearchText(); });

    resize(cardio::ui::twips(14000), cardio::ui::twips(7000));
    move(0, 0);
    // Comes last because it touches nearly all the controls made above, and its changes already
    // run the connected handlers.
    clearToLoadState();
}

// What a fresh load shows: the first patient type and search key, no search text, no cash
// link, the initial grid header.
void frmListPatient::clearToLoadState()
{
    // Dropped first: emptying the grid below can move the scroll bar, and its handler must not
    // fetch another page of the old search meanwhile.
    m_rest = {};
    cboPatientType->setCurrentIndex(0);
    cboPatientType->setEnabled(true);
    cboSearchBy->setCurrentIndex(0);
    cboSearchBy->setEnabled(true);
    txtTextSearch->clear();
    cmdAddCashPatient->hide();
    m_cashLink = false;
    m_cashOrNum.clear();
    m_cashPrice = 0;
    m_cashInPatient = false;
    m_hasRows = false;
    mfgrdPatient->clear();
    mfgrdPatient->setRowCount(0);
    mfgrdPatient->setColumnCount(int(kInitialHeader.size()));
    mfgrdPatient->setHorizontalHeaderLabels(kInitialHeader);
    // Resetting the type may already have run this through the combo's signal while m_hasRows
    // still held its old value; this call settles the buttons on the final state.
    updateCommands();
}

// The type letter is the first argument of each search procedure and also decides which columns
// carry the key and the colour. Without a selection (index -1) it is empty.
QString frmListPatient::typeCode() const
{
    switch (cboPatientType->currentIndex()) {
    case 0: return QStringLiteral("I");
    case 1: return QStringLiteral("O");
    case 2: return QStringLiteral("W");
    default: return {};
    }
}

QString frmListPatient::cell(int row, int column) const
{
    return cardio::ui::cellText(mfgrdPatient, row, column);
}

void frmListPatient::focusSearchText()
{
    // The search text can be asked to take the focus while the window is hidden, for instance
    // during a reset, and is then left alone.
    if (txtTextSearch->isVisible())
        txtTextSearch->setFocus();
}

// Each command that opens a window of request entry is available once that window is.
void frmListPatient::updateCommands()
{
    const auto& windows = cardio::patients::requestEntryWindows();
    // Out-patients and walk-ins share one request window, so only the in-patient type looks at the
    // other opener. The process methods call these openers without testing them and rely on the
    // button having been disabled when one is not set.
    const bool target = typeCode() == QLatin1String("I") ? bool(windows.inPatientRequest) : bool(windows.outPatientRequest);
    cmdProcess->setEnabled(m_hasRows && target);
    cmdCashLink->setEnabled(bool(windows.cashLinkPicker));
    cmdInPatientCash->setEnabled(bool(windows.cashInPatientList));
}

// Chooses the procedure from the text and the search key: no text lists the whole type, a last
// name may carry a first name after a comma, and the other two keys pass the text as typed. All
// the procedures are called with the same five arguments: type, two search values, last key and
// page size.
void frmListPatient::Search()
{
    const QString type = typeCode();
    const QString text = txtTextSearch->text();
    QString procedure;
    QVariantList args{type};
    if (text.isEmpty()) {
        procedure = QStringLiteral("Cardio..get_hrtpatient");
    } else if (cboSearchBy->currentIndex() == 0) {
        // Only the first comma splits the text and neither part is trimmed: "Cruz,Ana" gives
        // "Cruz" and "Ana", while "Cruz, Ana" gives " Ana" with its leading blank.
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma < 0) {
            procedure = QStringLiteral("Cardio..get_hrtpatientbylastname");
            args << (type == QLatin1String("O") ? text.trimmed() : text);
        } else {
            procedure = QStringLiteral("Cardio..get_hrtpatientbyfirstname");
            args << text.left(comma) << text.mid(comma + 1);
        }
    } else if (cboSearchBy->currentIndex() == 1) {
        procedure = QStringLiteral("Cardio..get_hrtpatientbyidnum");
        args << text;
    } else {
        procedure = QStringLiteral("Cardio..get_hrtpatientbyhospnum");
        args << text;
    }
    // Pads to three values so that the last key and the page size land in the fourth and fifth
    // place for each procedure. An empty search has only the type and gets two blanks; a plain
    // last name gets one.
    while (args.size() < 3)
        args << QString();
    const cardio::db::RecordSet found = cardio::sharedConnection().callProcedure(procedure, args + QVariantList{QString(), kFirstPage});
    // An empty answer leaves the earlier rows, m_hasRows and m_rest as they were; only the search
    // text is selected, ready to be typed over.
    if (found.isEmpty()) {
        Prompts::show(kNotFound, kMessage);
        txtTextSearch->selectAll();
        focusSearchText();
        return;
    }
    m_hasRows = true;
    // The previous search must be forgotten before bind, since rebuilding the grid can move the
    // scroll bar and its handler would then append rows of the old search to the new ones.
    m_rest = {};
    bind(found.columns(), found.rows());
    if (type == QLatin1String("I"))
        cardio::ui::setColumnWidths(mfgrdPatient, {1200, 1200, 3000, 2000, 1200, 1200, 2000});
    else if (type == QLatin1String("O"))
        cardio::ui::setColumnWidths(mfgrdPatient, {1200, 1200, 3000, 2000, 1300, 0});
    else
        cardio::ui::fitColumns(mfgrdPatient);
    colourRows(0);
    updateCommands();
    // A full page of 200 rows means there may be more, so the call is kept with the key of its
    // last row; 199 or fewer are the whole result. This is set after bind because the key is read
    // from the grid.
    m_rest = found.rowCount() == kFirstPage ? RestOfSearch{procedure, args, lastRowKey(type)} : RestOfSearch{};
}

// Runs on each move of the scroll bar and continues the stored search after the last key, adding
// rows below those already listed. The current row and the existing colours are not touched.
void frmListPatient::fetchNextPageNearTheEnd()
{
    const QScrollBar* bar = mfgrdPatient->verticalScrollBar();
    // An empty procedure marks a search that is fully listed. Otherwise the fetch waits until one
    // page step or less is left: with a maximum of 170 and a step of 30, it starts at value 140.
    if (m_rest.procedure.isEmpty() || bar->value() + bar->pageStep() < bar->maximum())
        return;
    const cardio::db::RecordSet page = cardio::sharedConnection().callProcedure(
        m_rest.procedure, m_rest.args + QVariantList{m_rest.lastKey, kNextPage});
    const int start = mfgrdPatient->rowCount();
    append(page.rows());
    colourRows(start);
    // Read after append, so the key is that of the newest row. The type comes from the stored
    // arguments because the combo may have been changed since the search.
    m_rest.lastKey = lastRowKey(m_rest.args.value(0).toString());
    // A short page ends the search. If the rows ran out exactly at a page's end, one further call
    // returns nothing and ends it here.
    if (page.rowCount() < kNextPage)
        m_rest = {};
}

// The unique key of the last row listed of the patient type, from which the next page goes
// on: the admission or registration number, a walk-in's hospital number.
QString frmListPatient::lastRowKey(const QString& type) const
{
    return cell(mfgrdPatient->rowCount() - 1, type == QLatin1String("W") ? 0 : 1);
}

// Adds rows below the present ones, so bind can use it on an emptied grid and the paging on a
// filled one. With 200 rows listed and 1000 new ones, the grid grows to 1200 and the first new row
// has index 200.
void frmListPatient::append(const std::vector<QVariantList>& rows)
{
    const int start = mfgrdPatient->rowCount();
    mfgrdPatient->setRowCount(start + int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const QVariantList& values = rows[size_t(row)];
        // A database null becomes an empty cell, which the tests for a billed date in colourRows
        // and processInPatient depend on.
        for (int column = 0; column < values.size(); ++column)
            mfgrdPatient->setItem(start + row, column, cardio::ui::storedItem(values[column].isNull() ? QString() : values[column].toString()));
    }
}

void frmListPatient::bind(const QStringList& columns, const std::vector<QVariantList>& rows)
{
    mfgrdPatient->clear();
    mfgrdPatient->setColumnCount(int(columns.size()));
    mfgrdPatient->setHorizontalHeaderLabels(columns);
    // Clearing the table does not undo a hidden column, so one hidden under the previous result
    // would stay hidden under this one.
    for (int column = 0; column < columns.size(); ++column)
        mfgrdPatient->setColumnHidden(column, false);
    // Clearing also keeps the row count; without this reset, append would start below the old, now
    // blank rows.
    mfgrdPatient->setRowCount(0);
    append(rows);
    // Makes the first row current, so Process has a patient to work on without a click in the
    // grid.
    mfgrdPatient->setCurrentCell(0, 0);
}

// Closed accounts blue, in-patients under cash basis red; column 0 keeps the grid's colour.
void frmListPatient::colourRows(int firstRow)
{
    const QString type = typeCode();
    // Starts at the first new row, so a further page does not colour the whole list again.
    for (int row = firstRow; row < mfgrdPatient->rowCount(); ++row) {
        QColor colour;
        if (type == QLatin1String("I")) {
            // A filled column 3 wins over the cash basis. For the latter the length decides: "Not
            // Okey" has eight characters and turns red, while a text of up to four leaves the row
            // as it is.
            if (!cell(row, 3).isEmpty())
                colour = kBlue;
            else if (cell(row, 5).size() > 4)
                colour = kRed;
        } else if (type == QLatin1String("O") && !cell(row, 5).isEmpty()) {
            colour = kBlue;
        }
        // A colour that was never assigned is invalid, which is the case for open accounts and for
        // all walk-ins.
        if (!colour.isValid())
            continue;
        for (int column = 1; column < mfgrdPatient->columnCount(); ++column)
            if (QTableWidgetItem* item = mfgrdPatient->item(row, column))
                item->setForeground(colour);
    }
}

void frmListPatient::Process()
{
    const int row = mfgrdPatient->currentRow();
    // The grid reports row -1 when no cell is current.
    if (row < 0 || !m_hasRows)
        return;
    switch (cboPatientType->currentIndex()) {
    case 0: processInPatient(row); break;
    case 1: processOutPatient(row); break;
    case 2: processWalkIn(row); break;
    default: break;
    }
}

// Refuses in a fixed order: billed account, cash basis, admission that cannot be opened, patient
// already cleared. The first two are read from the grid row, the others are looked up at this
// moment. A refusal shows its message and leaves the list open.
void frmListPatient::processInPatient(int row)
{
    if (!cell(row, 3).isEmpty()) {
        Prompts::show(kClosedAccount, kMessage);
        return;
    }
    if (cell(row, 5).trimmed() == QLatin1String("Not Okey")) {
        Prompts::show(QStringLiteral("Patient`s account has been placed under cash basis.\n"
                                     "Pls. refer to Credit and Collection Dept. for further instructions."),
                      kMessage);
        return;
    }
    const QString admission = cell(row, 1).trimmed();
    // A missing admission object is answered like an unknown admission, and the test before it
    // keeps the call from going through a null pointer.
    if (!gblAdmission || !gblAdmission->OpenAdmission(admission)) {
        Prompts::show(kNotFound, kMessage);
        return;
    }
    if (modRedurIzadi::IsCleared(admission)) {
        Prompts::show(QStringLiteral("Patient`s already cleared."), kMessage, Icon::Information);
        return;
    }
    cardio::patients::InPatientRequestWindow& request = cardio::patients::requestEntryWindows().inPatientRequest();
    request.setPatIdNum(admission);
    request.setCashBasis(false);
    request.setPatientType(QStringLiteral("I"));
    request.setNurseCommnunication(false);
    request.setTopTwips(1180);
    // An accepted close empties the grid, so the admission number was copied out of its cell
    // beforehand.
    close();
    request.showModal();
}

// Looks the registration up again and decides on that answer, not on the listed row, which may be
// out of date by now.
void frmListPatient::processOutPatient(int row)
{
    const QString registration = cell(row, 1).trimmed();
    const cardio::db::RecordSet found =
        cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_searchoutpatient"), {registration});
    if (found.isEmpty()) {
        Prompts::show(kNotFound, kMessage);
        return;
    }
    // The registration is looked up only when gblIsRavendi is set. A match skips both the closed
    // account and the personal account check below.
    const bool foundation = gblIsRavendi && isRavendiPatient(registration);
    if (!foundation) {
        if (!found.value(QStringLiteral("BillingDate")).isNull()) {
            Prompts::show(kClosedAccount, kMessage, Icon::Information);
            return;
        }
        const QVariant account = found.value(QStringLiteral("AccountNum"));
        const QVariant hospNum = found.value(QStringLiteral("HospNum"));
        // An account number equal to the hospital number marks a personal account: 1001 and 1001
        // is refused, 2005 and 1001 goes on. The null tests are needed because two nulls would
        // both turn into empty texts and count as equal.
        if (!account.isNull() && !hospNum.isNull() && account.toString() == hospNum.toString()) {
            Prompts::show(QStringLiteral("Patient`s with Personal Account is Not Allowed.\n"
                                         "Please Use Cash Assessment Entry Option for this Patient."),
                          kMessage, Icon::Information);
            return;
        }
    }
    cardio::patients::OutPatientRequestWindow& request = cardio::patients::requestEntryWindows().outPatientRequest();
    request.setIdnumber(found.text(QStringLiteral("IDNum")));
    // Walk-ins reach the same kind of window with cash values, so the cash basis, receipt and
    // price are set back explicitly here.
    request.setCashBasis(false);
    request.setCashOrNum(QString());
    request.setCashPrice(0);
    request.setNurseCommnunication(false);
    request.setTopTwips(1180);
    close();
    if (gblIsRavendi)
        request.showModeless();
    else
        request.showModal();
}

// Walk-ins are identified by the hospital number in column 0, and that number also serves as the
// request's id. They are the only type sent on with a cash basis and with the receipt and price
// held by this list.
void frmListPatient::processWalkIn(int row)
{
    const cardio::db::RecordSet found =
        cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_searchcashpatient"), {cell(row, 0).trimmed()});
    if (found.isEmpty()) {
        Prompts::show(kNotFound, kMessage);
        return;
    }
    const QString hospNum = found.text(QStringLiteral("HospNum"));
    // Checked before the request window is asked for or given anything.
    requireReceiptHeldFor(m_cashOrNum, hospNum);
    cardio::patients::OutPatientRequestWindow& request = cardio::patients::requestEntryWindows().outPatientRequest();
    request.setIdnumber(hospNum);
    request.setCashBasis(true);
    request.setCashOrNum(m_cashOrNum);
    request.setCashPrice(m_cashPrice);
    request.setNurseCommnunication(false);
    request.showModeless();
    // Closing wipes m_cashOrNum and m_cashPrice, so it has to follow the two setters above.
    close();
}

void frmListPatient::requireReceiptHeldFor(const QString& receipt, const QString& hospNum)
{
    // A walk-in without a cash link has no receipt, and there is nothing to check.
    if (receipt.trimmed().isEmpty())
        return;
    cardio::db::Connection& c = cardio::sharedConnection();
    cardio::records::requireHeldForOpening(c, cardio::records::HeldNumber::Receipt, receipt, {hospNum, QString()},
                                           cardio::records::heldName(c, hospNum));
}

bool frmListPatient::isRavendiPatient(const QString& strAdmNum)
{
    return cardio::patients::isRavendiRegistration(cardio::userConnection(), strAdmNum);
}

void frmListPatient::cashLinkClicked()
{
    // The call only tells whether there is anything to pick; its rows are not used.
    if (cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_Hrtcashlink")).isEmpty()) {
        Prompts::show(QStringLiteral("No data found."), kMessage);
        return;
    }
    cardio::patients::requestEntryWindows().cashLinkPicker().showModeless();
    // Hidden, not closed: closeEvent does not run, so the search criteria, the rows and the cash
    // values are still there when the window returns.
    hide();
}

void frmListPatient::inPatientCashClicked()
{
    if (cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..get_cashinpatient")).isEmpty()) {
        Prompts::show(QStringLiteral("No data found."), kMessage);
        return;
    }
    cardio::patients::CashInPatientList& list = cardio::patients::requestEntryWindows().cashInPatientList();
    // Both values must be passed on before the close below resets them.
    list.setPatOrNum(m_cashOrNum);
    list.setPatAmount(m_cashPrice);
    list.showModeless();
    close();
}

void frmListPatient::addCashPatientClicked()
{
    frmPatients& registration = frmPatients::instance();
    // The values go in before exec, which holds this method until the registration dialog is
    // finished.
    registration.setPatOrNum(m_cashOrNum);
    registration.setPatAmount(m_cashPrice);
    registration.exec();
}

namespace {

// Whether the widget is the window itself or a window opened over it (its messages).
bool ownedBy(const QWidget* widget, const QWidget* window)
{
    // Climbs the parents from the given widget upward. A null widget, as when another program
    // becomes active, ends the loop at once and gives false.
    for (; widget; widget = widget->parentWidget())
        if (widget == window)
            return true;
    return false;
}

} // namespace

// Repeats the search whenever the window becomes active, so the list is current after work in
// other windows. Returning from a message of its own is excepted: otherwise closing the "not
// found" message would start the same search and bring the message up again.
bool frmListPatient::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        m_inOwnMessage = ownedBy(QApplication::activeWindow(), this);
    // A hidden window opens afresh: the return from a message it showed may never have come
    // (focus given elsewhere when the message closed), and must not cost the next opening its search.
    if (event->type() == QEvent::Hide)
        m_inOwnMessage = false;
    // The order of the two conditions matters: the flag is read and cleared only on an activation,
    // so other events arriving in between do not use it up.
    if (event->type() == QEvent::WindowActivate && std::exchange(m_inOwnMessage, false))
        return QDialog::event(event);   // a closed message leaves the window as it was
    if (event->type() == QEvent::WindowActivate) {
        cardio::ui::guardedCommand([this] {
            updateCommands();
            if (txtTextSearch->isEnabled())
                focusSearchText();
            Search();
        });
    }
    return QDialog::event(event);
}

void frmListPatient::closeEvent(QCloseEvent* event)
{
    // The base class goes first because it may refuse the close; the reset must happen only when
    // the window really goes.
    QDialog::closeEvent(event);
    if (event->isAccepted())
        clearToLoadState();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmListPatient::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

// Handles keys for the search text and the grid. Returning true consumes the key; anything else
// goes on to the dialog's usual handling.
bool frmListPatient::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The down arrow has no use in a single-line field and leads from the search text into the
        // list.
        if (watched == txtTextSearch && key == Qt::Key_Down && mfgrdPatient->isVisible()) {
            mfgrdPatient->setFocus();
            return true;
        }
        if (watched == txtTextSearch && key == Qt::Key_Escape) {
            close();
            return true;
        }
        if (watched == mfgrdPatient && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (cmdProcess->isEnabled())
                Process();
            // Consumed even when processing is disabled, so that Enter in the grid does not reach
            // the grid or the dialog as an ordinary key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
