/*
 * Runs the item request grid shared by the pharmacy and central-supply windows, with a
 * SupplyProfile holding what differs between them. Form_Load must run before use, since it builds
 * the columns and the first row; a patient accepted by selectPatient then unlocks the grid. Typing
 * happens in one floating box, txtEntry, laid over the cell at m_row and m_col: Enter stores the
 * value and advance moves on, adding a row once the last one is complete. m_priceIn holds one
 * entry per grid row and must grow and shrink with it. save passes the complete rows to
 * saveSupplyRequest.
 */
#include "requests/supplies/frmSupplyEntry.h"
#include "platform/ui/SessionWindow.h"
#include "requests/RequestData.h"

#include "patients/clsOutpatientSearch.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsDrug.h"
#include "platform/suite/clsListDrugs.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clsRexolook.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "requests/ChargeRates.h"
#include "requests/supplies/SupplyRequestSave.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"
#include "shared/modFunctions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::guardedCommand;
using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::newField;
using cardio::ui::newButton;
namespace rq = cardio::requests;

namespace {

// The order matters: Home, End and advance step through these numbers, and ColumnCount - 3 is
// taken to be ColRemarks (9 - 3 = 6). ColFlag and ColUnit come after it because they hold data
// kept with the row, not typed. kMaxLength and the widths in Form_Load follow the same order, so a
// new column needs an entry in both.
enum Column { ColNumber, ColCode, ColDesc, ColFreq, ColQty, ColAmount, ColRemarks, ColFlag, ColUnit, ColumnCount };
// Longest text the entry box takes per column, applied by PutTextBox: 5 characters for a code, 3
// for a quantity. 32767 is QLineEdit's own default, so those columns get no tighter limit.
const int kMaxLength[ColumnCount] = {32767, 5, 35, 8, 3, 3, 30, 32767, 32767};
const QString kMessage = QStringLiteral("Message");

bool numericColumn(int col)
{
    return col == ColQty || col == ColAmount;
}

} // namespace

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the supply request");

} // namespace

// Builds and connects the widgets but leaves the grid without columns or rows; those come from
// Form_Load. The signals are connected last, so setting up the widgets runs no handler.
frmSupplyEntry::frmSupplyEntry(const SupplyProfile& profile, QWidget* parent) : QDialog(parent), m_profile(profile), m_saveOnce(kSaves)
{
    setWindowTitle(profile.caption);
    Frame1 = new QGroupBox(QStringLiteral("Patient's Info"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtPname = newField(Frame1, "txtPname", false);
    txtHospNum = newField(Frame1, "txtHospNum");
    txtIdNum = newField(Frame1, "txtIdNum");
    txtRoomNo = newField(Frame1, "txtRoomNo");
    txtAgeSex = newField(Frame1, "txtAgeSex");
    auto* info = new QGridLayout(Frame1);
    const std::tuple<const char*, QLineEdit*, int, int> fields[] = {{"Patient Name ", txtPname, 0, 0}, {"Hosp. No. ", txtHospNum, 1, 0},
                                                                    {"Adm. No. ", txtIdNum, 1, 2}, {"Room No. ", txtRoomNo, 2, 0},
                                                                    {"Age/ Sex", txtAgeSex, 2, 2}};
    for (const auto& [caption, edit, row, col] : fields) {
        info->addWidget(new QLabel(QString::fromLatin1(caption), Frame1), row, col);
        // The name box spans three columns, as wide as the box, label and box beside the first
        // label of the rows below.
        info->addWidget(edit, row, col + 1, 1, row == 0 ? 3 : 1);
    }
    Frame2 = new QGroupBox(QStringLiteral("Patient Type"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optType1 = new QRadioButton(QStringLiteral("&OPD Patients"), Frame2);
    optType1->setObjectName(QStringLiteral("optType_1"));
    optType2 = new QRadioButton(QStringLiteral("&Confined Patients"), Frame2);
    optType2->setObjectName(QStringLiteral("optType_2"));
    auto* types = new QVBoxLayout(Frame2);
    types->addWidget(optType1);
    types->addWidget(optType2);

    fmeItemList = new QGroupBox(QStringLiteral("Item List"), this);
    fmeItemList->setObjectName(QStringLiteral("fmeItemList"));
    fmeItemList->setFlat(!profile.itemFrame);
    if (!profile.itemFrame)
        fmeItemList->setTitle(QString());
    mshflexEntry = new QTableWidget(fmeItemList);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    mshflexEntry->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexEntry->verticalHeader()->hide();
    // The box is a child of the viewport, not of the table, because PutTextBox places it with
    // visualItemRect, which gives viewport coordinates. The table's own editing is off, so typed
    // text reaches a cell through this box.
    txtEntry = newField(mshflexEntry->viewport(), "txtEntry", false);
    txtEntry->installEventFilter(this);
    auto* items = new QVBoxLayout(fmeItemList);
    items->addWidget(mshflexEntry);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    cmdSave = newButton(this, "cmdMedOption_0", QStringLiteral("&Save"));
    cmdCancel = newButton(this, "cmdMedOption_1", QStringLiteral("&Cancel"));
    cmdDelete = newButton(this, "cmdMedOption_2", QStringLiteral("&Delete"));

    auto* top = new QHBoxLayout;
    top->addWidget(Frame1, 1);
    top->addWidget(Frame2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblMessage, 1);
    for (QPushButton* b : {cmdSave, cmdCancel, cmdDelete})
        bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fmeItemList, 1);
    layout->addLayout(bottom);
    resize(760, 460);

    txtPname->installEventFilter(this);
    connectGuarded(txtEntry, &QLineEdit::textChanged, this, [this] { showHint(); });
    // Qt counts rows from 0, while m_row, cell and setCell count from 1: a click on the top row
    // arrives as 0 and becomes 1.
    connectGuarded(mshflexEntry, &QTableWidget::cellClicked, this, [this](int row, int col) { moveTo(row + 1, col); });
    connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(cmdDelete, &QPushButton::clicked, this, [this] { deleteClicked(); });
}

// Brings the window back to an empty request: no patient, no doctor, one blank row numbered 1, and
// entry locked until a patient is accepted.
void frmSupplyEntry::Form_Load()
{
    // Before the first code is entered just the amount is skipped; enterCode adds the profile's
    // further columns.
    m_exempt = {ColAmount};
    m_patientId.clear();
    m_doctor.clear();
    for (QLineEdit* edit : {txtPname, txtHospNum, txtIdNum, txtRoomNo, txtAgeSex, txtEntry})
        edit->clear();
    mshflexEntry->clear();
    mshflexEntry->setColumnCount(ColumnCount);
    mshflexEntry->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("Code"), QStringLiteral("Item Description"),
                                             QStringLiteral("Freq."), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                                             QStringLiteral("Remarks"), QString(), QString()});
    mshflexEntry->setRowCount(1);
    m_priceIn = QStringList{QString()};
    setCell(1, ColNumber, QStringLiteral("1"));
    // Widths in twips: number is 250 and code 750, so the description gets 4000 with an item frame
    // and 3000 without, and the frequency 0 or 750. A width of 0 or 1 marks a column to hide,
    // which covers amount, flag and unit in both layouts, and frequency in the framed one.
    const int number = 600 / 3 + 50, code = number + 500;
    const bool cs = m_profile.itemFrame;
    const int widths[ColumnCount] = {number, code, cs ? code * 4 + 1000 : code * 4, cs ? 0 : number + 500, 900,
                                     cs ? 0 : 1, 900 * 2 + 500, 1, 1};
    for (int c = 0; c < ColumnCount; ++c) {
        mshflexEntry->setColumnWidth(c, cardio::ui::twips(widths[c]));
        mshflexEntry->setColumnHidden(c, widths[c] <= 1);
    }
    m_row = 1;
    m_col = ColCode;
    PutTextBox();
    lblMessage->setText(QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));
    // The grid and its box stay locked until selectPatient accepts someone, so no item can be
    // entered without a patient. The frame and the Save button start locked only in the framed
    // layout.
    mshflexEntry->setEnabled(false);
    txtEntry->setEnabled(false);
    fmeItemList->setEnabled(!m_profile.itemFrame);
    cmdSave->setEnabled(!m_profile.itemFrame);
}

QString frmSupplyEntry::cell(int row, int col) const
{
    // A cell that was never written has no item and reads as empty, so a freshly added row needs
    // no filling before CompleteRow looks at it.
    const QTableWidgetItem* item = mshflexEntry->item(row - 1, col);
    return item ? item->text() : QString();
}

void frmSupplyEntry::setCell(int row, int col, const QString& text)
{
    if (QTableWidgetItem* item = mshflexEntry->item(row - 1, col))
        item->setText(text);
    else
        mshflexEntry->setItem(row - 1, col, new QTableWidgetItem(text));
}

int frmSupplyEntry::itemRows() const
{
    return mshflexEntry->rowCount();
}

// A failure of the handling shows its text, and the event goes no further.
bool frmSupplyEntry::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

// Handles key presses in the two watched boxes. Returning true stops the key there: Enter in the
// name box would otherwise go on to the dialog, which can press a default button.
bool frmSupplyEntry::filterEvent(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtPname) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            selectPatient();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    if (watched == txtEntry)
        return entryKey(key);
    return QDialog::eventFilter(watched, event);
}

void frmSupplyEntry::keyPressEvent(QKeyEvent* event)
{
    // Covers F3 while the focus is outside the entry box. Inside it entryKey consumes the key, so
    // one press does not delete twice.
    if (event->key() == Qt::Key_F3) {
        guardedCommand([this] { DeleteRow(m_row); });
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- the patient --------------------------------------------------------------------------

void frmSupplyEntry::selectPatient()
{
    bool accepted = false;
    if (optType1->isChecked())
        accepted = SelectOutPatient();
    else if (optType2->isChecked())
        accepted = SelectInPatient();
    else
        Prompts::show(QStringLiteral("Please select Patient Classification."), kMessage, Icon::Information);
    // A refusal or a cancelled search leaves the enabled state as it was, so entry for a patient
    // accepted earlier stays open.
    if (!accepted)
        return;
    mshflexEntry->setEnabled(true);
    fmeItemList->setEnabled(true);
    cmdSave->setEnabled(true);
    txtEntry->setEnabled(true);
    txtEntry->show();
    txtEntry->setFocus();
}

// Picks a confined patient from the listing. The account is checked before the boxes are filled,
// so a refused patient leaves the name and numbers on the window unchanged.
bool frmSupplyEntry::SelectInPatient()
{
    if (!gblRexolook)
        return false;
    const QString name = m_profile.trimmedName ? txtPname->text().trimmed() : txtPname->text();
    if (!gblRexolook->PatientListing(name, 205, true))
        return false;
    const InpatientRow& p = gblRexolook->Inpatient();
    if (m_profile.accountChecks) {
        const cardio::requests::data::AccountMarks account = cardio::requests::data::accountMarks(cardio::userConnection(), p.Idnumber.trimmed());
        QString refusal;
        // Cash basis is tested first and decides the message when both conditions hold. A missing
        // askCashBasis does not equal 1, so it refuses nothing.
        if (account.askCashBasis == 1)
            refusal = QStringLiteral("Patient's account has been placed under cash basis.");
        else if (account.okeyPH == 0)
            refusal = QStringLiteral("Patient's account has already been closed.");
        if (!refusal.isEmpty()) {
            Prompts::show(refusal, kMessage, Icon::Information);
            txtPname->setFocus();
            return false;
        }
    }
    txtHospNum->setText(p.HospitalNumber);
    txtIdNum->setText(p.Idnumber);
    txtPname->setText(p.LastName + QStringLiteral(", ") + p.FirstName + p.MiddleName);
    txtRoomNo->setText(p.RoomClassID);
    // The doctor stays empty when the admission cannot be opened; the patient is accepted all the
    // same.
    QString doctor;
    if (gblAdmission && gblAdmission->OpenAdmission(p.Idnumber))
        doctor = gblAdmission->AttendingDoctor1().Code;
    accept(p.Idnumber, doctor);
    return true;
}

// Picks an outpatient and turns down, in this order, a bill that has a billing date, an account
// under cash basis if the profile asks for that check, and a registration that is not active. The
// requesting doctor comes from the registration, not from an admission.
bool frmSupplyEntry::SelectOutPatient()
{
    clsOutpatientSearch search;
    if (!search.ValidatePatient(m_profile.accountChecks ? txtPname->text() : QString()))
        return false;
    if (!search.BillingDate().trimmed().isEmpty()) {
        Prompts::show(QStringLiteral("Cannot post charges because the patient's account has already been closed. ") + QLatin1Char('\n')
                          + QStringLiteral("Please contact BILLING DEPARTMENT for further instructions."),
                      QStringLiteral("Closed Bill"), Icon::Warning);
        return false;
    }
    txtHospNum->setText(search.HospitalNumber());
    txtIdNum->setText(search.Idnumber());
    txtPname->setText(search.LastName() + QStringLiteral(" , ") + search.FirstName() + QLatin1Char(' ') + search.MiddleName());
    txtRoomNo->setText(QStringLiteral("OPD"));
    if (m_profile.accountChecks) {
        const std::optional<int> cash = cardio::requests::data::accountMarks(cardio::userConnection(), txtIdNum->text().trimmed()).askCashBasis;
        // A missing mark counts as 0 and passes. Any other value refuses, so a 2 stops an
        // outpatient here, while SelectInPatient refuses on exactly 1.
        if (cash.value_or(0) != 0) {
            Prompts::show(QStringLiteral("Cannot post charges because the patient's account has been made under cash basis. "),
                          kMessage, Icon::Information);
            return false;
        }
    }
    if (!IsRegistrationActive(search.Idnumber())) {
        Prompts::show(QStringLiteral("Patient's Registration is Revoked."), kMessage, Icon::Information);
        return false;
    }
    const QString doctor = cardio::requests::data::registrationDoctor(cardio::userConnection(), search.Idnumber().trimmed());
    accept(search.Idnumber(), doctor);
    return true;
}

bool frmSupplyEntry::IsRegistrationActive(const QString& registration)
{
    return cardio::requests::data::isRegistrationActive(cardio::userConnection(), registration.trimmed());
}

// A patient other than the one whose rows stand on the grid starts an empty request: rows
// and requesting doctor belong to one patient.
void frmSupplyEntry::accept(const QString& idNum, const QString& doctor)
{
    // Both sides are trimmed, so padding in the number does not make the same patient look new.
    // Picking the same patient again keeps the rows and just refreshes the doctor. Form_Load
    // empties m_patientId, so the first patient after it starts on a blank row.
    if (idNum.trimmed() != m_patientId) {
        mshflexEntry->setRowCount(1);
        m_priceIn = QStringList{QString()};
        for (int c = ColNumber; c < ColumnCount; ++c)
            setCell(1, c, c == ColNumber ? QStringLiteral("1") : QString());
        m_row = 1;
        m_col = ColCode;
        PutTextBox();
    }
    m_patientId = idNum.trimmed();
    m_doctor = doctor;
}

// ---- the entry box ------------------------------------------------------------------------

bool frmSupplyEntry::ExcemptCol(int col) const
{
    // Whether movement skips the column on the current row. A row whose code is "00" has no
    // skipped columns, so its description and amount can be reached.
    return m_exempt.contains(col) && cell(m_row, ColCode) != QLatin1String("00");
}

// Goes to another cell without storing the box: text not confirmed with Enter is dropped. A
// complete row being left gets its successor first, so that moving down from the last row has
// somewhere to go; the row is then held between 1 and the row count.
void frmSupplyEntry::moveTo(int row, int col)
{
    txtEntry->clear();
    if (m_col < ColFlag && CompleteRow(m_row))
        AddRow(m_row);
    m_row = qBound(1, row, itemRows());
    m_col = col;
    PutTextBox();
}

// Lays the entry box over the current cell and loads the cell's text. Callers set m_row and m_col
// first. For a skipped column it changes the length limit and leaves the box where it is.
void frmSupplyEntry::PutTextBox()
{
    txtEntry->setMaxLength(kMaxLength[m_col]);
    if (ExcemptCol(m_col))
        return;
    mshflexEntry->setCurrentCell(m_row - 1, m_col);
    QTableWidgetItem* item = mshflexEntry->item(m_row - 1, m_col);
    // visualItemRect needs an item, and an untouched cell has none, so an empty one is created.
    if (!item) {
        item = new QTableWidgetItem;
        mshflexEntry->setItem(m_row - 1, m_col, item);
    }
    const QRect rect = mshflexEntry->visualItemRect(item);
    txtEntry->setGeometry(rect.left() + 2, rect.top() + 2, qMax(10, rect.width() - 1), txtEntry->height());
    txtEntry->setText(item->text());
    txtEntry->show();
    // While the box is still locked, as in Form_Load, the focus is left alone; selectPatient gives
    // it once the patient is accepted.
    if (txtEntry->isEnabled())
        txtEntry->setFocus();
}

// Runs whenever the box's text changes and picks the hint by m_col. Columns without a hint of
// their own keep the last one shown.
void frmSupplyEntry::showHint()
{
    switch (m_col) {
    case ColCode:
        lblMessage->setText(QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));
        break;
    case ColFreq:
        lblMessage->setText(QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>...."));
        break;
    case ColQty:
        lblMessage->setText(QStringLiteral("Type Quantity to request then Press <Enter>...."));
        break;
    case ColRemarks:
        lblMessage->setText(QStringLiteral("Type Addition Remarks and then Press <Enter>...."));
        break;
    default:
        break;
    }
}

// Returns true when the key is used up here and false to let the line edit handle it.
bool frmSupplyEntry::entryKey(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        entryEnter();
        return true;
    case Qt::Key_Home: {
        // Home steps left over skipped columns and stops at ColCode. On a pharmacy row with a
        // code, Home from the frequency (3) passes the description (2) and lands on the code (1).
        int col = qMax(1, m_col - 1);
        while (col > 1 && ExcemptCol(col))
            --col;
        moveTo(m_row, col);
        return true;
    }
    case Qt::Key_End: {
        // End steps right and stops at ColRemarks, so the flag and unit columns stay out of reach.
        // From the quantity (4) it passes the skipped amount (5) and lands on the remarks (6).
        int col = qMin(ColumnCount - 3, m_col + 1);
        while (col < ColumnCount - 3 && ExcemptCol(col))
            ++col;
        moveTo(m_row, col);
        return true;
    }
    case Qt::Key_Up:
        moveTo(m_row > 1 ? m_row - 1 : m_row, m_col);
        return true;
    case Qt::Key_Down:
        moveTo(m_row < itemRows() ? m_row + 1 : m_row, m_col);
        return true;
    case Qt::Key_Left:
    // The arrows do not move the caret: they reload the cell's text, which discards typing not yet
    // confirmed.
    case Qt::Key_Right:
        PutTextBox();
        return true;
    case Qt::Key_F3:
        DeleteRow(m_row);
        return true;
    default:
        break;
    }
    const QString text = key->text();
    // Keys that produce no text, and Backspace, go to the line edit before the filters below can
    // block them.
    if (text.isEmpty() || key->key() == Qt::Key_Backspace)
        return false;
    if (numericColumn(m_col)) {
        const ushort code = text.at(0).unicode();
        return !(code >= 46 && code <= 57);   // ".", "/" and digits pass
    }
    // Lower-case letters are inserted as capitals and the original key is consumed, or the letter
    // would appear twice. The numeric columns have already returned above.
    if (text.at(0).isLower()) {
        txtEntry->insert(text.toUpper());
        return true;
    }
    return false;
}

// Stores the confirmed text in the current cell. A case that breaks goes on to advance; one that
// returns keeps the user on the cell to correct it. The code column does its own moving in
// enterCode.
void frmSupplyEntry::entryEnter()
{
    const QString text = txtEntry->text();
    switch (m_col) {
    case ColCode:
        enterCode();
        return;
    case ColDesc:
    case ColRemarks:
        setCell(m_row, m_col, text);
        break;
    case ColFreq:
        if (!gblCodeSearch || !gblCodeSearch->SearchListing(text, 16)) {
            Prompts::show(QStringLiteral("Dosage Code Does not Exist !"));
            return;
        }
        setCell(m_row, ColFreq, gblCodeSearch->DosageRecord().ResultCode);
        // The dosage's frequency count is offered as the quantity. advance goes there next, and
        // Enter on it runs the stock check and works out the amount.
        setCell(m_row, ColQty, QString::number(gblCodeSearch->DosageRecord().Frequency));
        break;
    case ColQty: {
        const double quantity = rq::unitAmount(text);
        if (quantity <= 0) {
            Prompts::show(QStringLiteral("Quantity should be greater than zero!"));
            return;
        }
        const bool enough = m_profile.kind == QLatin1String("PH") ? modFunctions::HasEnoughStockPH(cell(m_row, ColCode), text)
                                                                 : modFunctions::HasEnoughStockCS(cell(m_row, ColCode), text);
        if (!enough) {
            // gblStockOnHand is read for the message and then emptied, so its figure does not
            // carry over to the next item.
            Prompts::show(QStringLiteral("There are only ") + gblStockOnHand + QStringLiteral(" stock(s) available for this item."),
                          kMessage, Icon::Warning);
            txtEntry->clear();
            gblStockOnHand.clear();
            return;
        }
        // With outpatientPrice set, ColUnit holds the outpatient price, so any patient type other
        // than OPD takes the price kept in m_priceIn. Without it ColUnit already holds the
        // inpatient price. A quantity of 3 at a unit of 12.5 makes the amount 37.5.
        const bool inpatientPrice = m_profile.outpatientPrice && !optType1->isChecked();
        const double unit = rq::unitAmount(inpatientPrice ? m_priceIn.value(m_row - 1) : cell(m_row, ColUnit));
        setCell(m_row, ColQty, text);
        setCell(m_row, ColAmount, QString::number(quantity * unit));
        break;
    }
    default:
        break;
    }
    advance();
}

// Turns the typed text into an item on the current row. The tests run from lookup to stock, and
// the row is filled after the last of them, so a refused item puts no description or price on it.
void frmSupplyEntry::enterCode()
{
    QString code = txtEntry->text();
    // "00" moves on without a lookup and writes nothing to the row.
    if (code.trimmed() == QLatin1String("00")) {
        txtEntry->clear();
        advance();
        return;
    }
    // From here the profile's columns are skipped on the whole grid, not just this row, until
    // Form_Load resets the set. Adding them again with each code changes nothing, as only
    // membership is tested.
    m_exempt += m_profile.exemptAfterCode;
    if (gblDrugList)
        gblDrugList->setListTitle(m_profile.listTitle);
    // Text that does not read as a number above zero is taken as the start of a name and opens the
    // pick list; a numeric code goes straight to the lookup. An empty choice ends the entry with
    // the row untouched.
    if (rq::unitAmount(code) <= 0) {
        if (!gblDrugList)
            return;
        code = m_profile.pickListFlagged ? gblDrugList->ShowList(code, false, QStringLiteral("21")) : gblDrugList->ShowList(code);
        txtEntry->setText(code);
        if (code.isEmpty())
            return;
    }
    const QString location = m_profile.kind == QLatin1String("PH") ? gblPHLocationID : gblCSLocationID;
    if (!gblDrug || !gblDrug->Drug().SearchDrug(code, location)) {
        Prompts::show(QStringLiteral("Code Not Exists!"));
        return;
    }
    clsDrugItem& drug = gblDrug->Drug();
    if (drug.Status()) {
        Prompts::show(QStringLiteral("Record is inactive...please reenter..."), kMessage, Icon::Warning);
        return;
    }
    // The record's own code replaces the typed one before the duplicate test, so the comparison
    // uses the form that is stored in the other rows.
    code = drug.DrugCode();
    txtEntry->setText(code);
    if (Check_Code(code)) {
        Prompts::show(m_profile.duplicateText);
        txtEntry->clear();
        return;
    }
    const QString idNum = txtIdNum->text();
    // Either test being true ends the entry and empties the code cell. The second runs just when
    // the first finds nothing.
    if (modFunctions::Check_AlreadyRequested(idNum, code, m_profile.kind)
        || modFunctions::Check_ProcessedToday(idNum, code, m_profile.kind)) {
        txtEntry->clear();
        setCell(m_row, ColCode, QString());
        return;
    }
    const bool stocked = m_profile.kind == QLatin1String("PH") ? modFunctions::HasStockPH(code) : modFunctions::HasStockCS(code);
    if (!stocked) {
        Prompts::show(QStringLiteral("No Stock Available..."), kMessage, Icon::Warning);
        txtEntry->clear();
        setCell(m_row, ColCode, QString());
        if (m_profile.noStockEmptiesDescription)
            setCell(m_row, ColDesc, QString());
        return;
    }
    // The row starts with the price of one unit as its amount; entryEnter replaces it with
    // quantity times price. ColUnit keeps the single price, so a quantity can be changed
    // repeatedly without multiplying an earlier total.
    const double unit = m_profile.outpatientPrice ? drug.Invent().SellingPriceout : drug.Invent().SellingPriceIn;
    setCell(m_row, ColCode, code);
    setCell(m_row, ColDesc, drug.DrugName());
    setCell(m_row, ColAmount, QString::number(unit));
    setCell(m_row, ColUnit, QString::number(unit));
    setCell(m_row, ColFlag, QStringLiteral("0"));
    // Kept whatever the profile, because the patient type is not consulted until the quantity is
    // entered.
    m_priceIn[m_row - 1] = QString::number(drug.Invent().SellingPriceIn);
    advance();
}

// Moves to the next cell to fill. The row is added before the position changes, so that leaving
// the remarks of a last, complete row finds a new row below; with no row below, the code column of
// the same row is chosen.
void frmSupplyEntry::advance()
{
    if (CompleteRow(m_row))
        AddRow(m_row);
    txtEntry->clear();
    if (m_col == ColRemarks) {
        m_col = ColCode;
        if (m_row < itemRows())
            ++m_row;
    } else {
        // With description and amount skipped, the code (1) leads to the frequency (3) and the
        // quantity (4) to the remarks (6). The loop stops at the remarks even if that column were
        // skipped.
        int col = m_col + 1;
        while (col < ColRemarks && ExcemptCol(col))
            ++col;
        m_col = col;
    }
    PutTextBox();
}

// ---- rows ---------------------------------------------------------------------------------

bool frmSupplyEntry::CompleteRow(int row) const
{
    // A code, a quantity and an amount, plus a frequency where the profile demands one. This
    // decides both when a new row appears and which rows save sends.
    return !cell(row, ColCode).isEmpty() && (!m_profile.completeNeedsFrequency || !cell(row, ColFreq).isEmpty())
        && !cell(row, ColQty).isEmpty() && !cell(row, ColAmount).isEmpty();
}

// Adds a row only below a complete last row, so at most one blank row waits at the bottom. With
// three rows, completing the third adds a fourth numbered 4, while completing the second adds
// nothing.
void frmSupplyEntry::AddRow(int row)
{
    const int last = itemRows();
    if (last > 1 && !CompleteRow(last))
        return;
    if (!CompleteRow(row) || row != last)
        return;
    mshflexEntry->setRowCount(last + 1);
    m_priceIn << QString();
    setCell(last + 1, ColNumber, QString::number(last + 1));
}

// Every other item row is compared, the last one too.
bool frmSupplyEntry::Check_Code(const QString& code) const
{
    for (int r = 1; r <= itemRows(); ++r)
        if (r != m_row && cell(r, ColCode).trimmed() == code.trimmed())
            return true;
    return false;
}

bool frmSupplyEntry::QualifiedRow(int row) const
{
    // Starts after the number column, which is filled on blank rows too and would make each of
    // them count as having entries.
    for (int c = ColCode; c < ColumnCount; ++c)
        if (!cell(row, c).trimmed().isEmpty())
            return true;
    return false;
}

void frmSupplyEntry::renumber()
{
    for (int r = 1; r <= itemRows(); ++r)
        setCell(r, ColNumber, QString::number(r));
}

// The Delete button asks first, with No as the default answer, and refuses a row without entries.
// F3 goes through DeleteRow, which does not ask.
void frmSupplyEntry::deleteClicked()
{
    if (!QualifiedRow(m_row)) {
        Prompts::show(QStringLiteral("Row cannot be deleted because there are no entries yet."), QStringLiteral("MESSAGE"),
                      Icon::Information);
        return;
    }
    if (Prompts::ask(QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"), Icon::Question,
                     Buttons::YesNo, Answer::No)
        != Answer::Yes)
        return;
    // The last remaining row is emptied instead of removed, because the entry box needs a cell to
    // sit on.
    if (itemRows() == 1) {
        txtEntry->clear();
        for (int c = ColCode; c < ColumnCount; ++c)
            setCell(1, c, QString());
    } else {
        mshflexEntry->removeRow(m_row - 1);
        m_priceIn.removeAt(m_row - 1);
        // Deleting the bottom row leaves m_row past the end: after row 3 of 3 goes, it becomes 2.
        // Otherwise it now points at the row that moved up.
        m_row = qMin(m_row, itemRows());
        txtEntry->setText(cell(m_row, m_col));
    }
    renumber();
}

// Row 1 is emptied and stays in place even when others follow; without a code it is not complete,
// so save passes over it. Later rows are removed together with their price. Entry then continues
// at the code of the last row.
void frmSupplyEntry::DeleteRow(int row)
{
    if (row == 1) {
        for (int c = ColCode; c <= ColRemarks; ++c)
            setCell(1, c, QString());
    } else if (row <= itemRows()) {
        mshflexEntry->removeRow(row - 1);
        m_priceIn.removeAt(row - 1);
    }
    // Removing row 2 of 3 leaves the numbers 1 and 3; this makes them 1 and 2 again.
    renumber();
    m_row = itemRows();
    m_col = ColCode;
    PutTextBox();
}

// ---- save ---------------------------------------------------------------------------------

void frmSupplyEntry::save()
{
    rq::SupplyRequest request;
    request.kind = m_profile.kind;
    request.hospNum = txtHospNum->text();
    request.idNum = txtIdNum->text();
    request.outpatient = optType1->isChecked();
    request.attendingDoctor = m_doctor;
    request.userCode = gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString();
    // Incomplete rows, such as the blank one at the bottom, are left out without a message. If
    // none is complete, the window closes and nothing is written.
    for (int r = 1; r <= itemRows(); ++r)
        if (CompleteRow(r))
            request.rows.push_back({cell(r, ColCode), cell(r, ColDesc), cell(r, ColFreq), cell(r, ColQty), cell(r, ColAmount),
                                    cell(r, ColRemarks), cell(r, ColFlag)});
    if (request.rows.empty()) {
        close();
        return;
    }
    std::optional<int> saved;
    try {
        const QString patient = txtPname->text().trimmed();
        // The naming keeps a reference to request, and the save below reads the same object, so
        // request has to outlive saveAndTell. The patient's name is copied.
        cardio::SaveNaming<int> naming{QStringLiteral("Message"), rq::supplyRequestContent(request), [&request, patient](const int& rows) {
                                           QStringList items;
                                           for (const rq::SupplyRow& row : request.rows)
                                               items << cardio::saveTold::lineWithAmount(row.description.trimmed(), row.quantity, row.amount);
                                           return QStringLiteral("%1 item(s) of the request for %2: %3").arg(rows).arg(patient, cardio::saveTold::linesWithAmounts(items));
                                       }};
        naming.again = QStringLiteral("Request it again?");
        // Shrinks request.rows to the lines chosen, so the save that follows writes those and the
        // told text lists the same ones.
        naming.keepOnly = [&request](const QList<int>& lines) { cardio::db::keepLines(request.rows, lines); };
        saved = cardio::saveAndTell(m_saveOnce, cardio::userConnection(), naming,
                                    [&] { return rq::saveSupplyRequest(cardio::userConnection(), request); });
    } catch (const std::exception& e) {
        // A failure leaves the window open with its rows, so the request can be tried again.
        Prompts::show(m_profile.saveFailureText + QString::fromUtf8(e.what()));
        return;
    }
    // With no value returned, the window likewise stays open.
    if (saved)
        close();
}

// ---- the two windows ----------------------------------------------------------------------

frmPHEntry& frmPHEntry::instance()
{
    return cardio::ui::sessionWindow<frmPHEntry>([] { return new frmPHEntry; });
}

// The profile is filled by position, so these values must follow the field order of SupplyProfile.
// Frequency is not among the columns skipped after a code, which makes the path code, frequency,
// quantity, remarks.
frmPHEntry::frmPHEntry()
    : frmSupplyEntry({QStringLiteral("Pharmacy Request Entry"), QStringLiteral("PH"), QStringLiteral("List Of Medicines"), false,
                      QStringLiteral("Can't Request the Same Medicine!"), {ColDesc, ColAmount}, true,
                      false, true, false, true, false, QStringLiteral("Error While Saving Pharmacy Requests  ")})
{
    setObjectName(QStringLiteral("frmPHEntry"));
}

frmCSEntry& frmCSEntry::instance()
{
    return cardio::ui::sessionWindow<frmCSEntry>([] { return new frmCSEntry; });
}

// Frequency is skipped here as well as hidden, so entry goes from code to quantity to remarks. The
// six flags before the failure text are each the opposite of the pharmacy window's.
frmCSEntry::frmCSEntry()
    : frmSupplyEntry({QStringLiteral("CSS Request Entry"), QStringLiteral("CS"), QStringLiteral("List Of Supplies"), true,
                      QStringLiteral("Can't Request the Same Supply!"), {ColDesc, ColFreq, ColAmount},
                      false, true, false, true, false, true, QStringLiteral("Error While Saving Supply Requests  ")})
{
    setObjectName(QStringLiteral("frmCSEntry"));
}
