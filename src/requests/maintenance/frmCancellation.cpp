/*
 * Finds a charge slip, lists its requests and cancels those the clerk tags. searchSlip() settles
 * the slip number and Load_ChargeSlipRequests() fills the patient boxes and the grid, which then
 * carries the working state: status codes, tag marks, cancel quantities and exact amounts live in
 * its cells. Cancel runs through cmdCancel_Click(), Validate_Cancellation() and
 * Cancel_TaggedRequests(), which turns grid rows into lines for requests::cancelLines(). The
 * result decides whether the tags stay or the slip is read again. A change of the slip number
 * empties patient and list, so the number has to be set before the load.
 */
#include "requests/maintenance/frmCancellation.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "login/RecordGrid.h"
#include "platform/ui/SessionWindow.h"

#include "login/frmTransaction_UserValidation.h"
#include "patients/ClassRefNum.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "requests/ChargeHeld.h"
#include "requests/maintenance/SlipCancellation.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"
#include "shared/modFunctions.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::twips;
using cardio::ui::newField;
namespace requests = cardio::requests;

namespace {

// A cell without an item, or a row of -1 when nothing is current, reads as empty text, so callers
// need no null check of their own.
QString cell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// An existing item is reused, because replacing it would lose its icon, its alignment and the
// exact amount kept under Qt::UserRole. A new item belongs to the grid, which deletes it.
void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

// The lines the request list shows without scrolling.
constexpr int kListLines = 8;

// Only blank text takes the default; text that is no number becomes 0. With a default of 1, ""
// gives 1, " 3 " gives 3 and "abc" gives 0.
double numberOf(const QString& text, double whenEmpty)
{
    return text.trimmed().isEmpty() ? whenEmpty : text.trimmed().toDouble();
}

} // namespace

frmCancellation& frmCancellation::instance()
{
    return cardio::ui::sessionWindow<frmCancellation>([] { return new frmCancellation; });
}

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the cancellation of a slip");

} // namespace

frmCancellation::frmCancellation(QWidget* parent) : QDialog(parent), m_saveOnce(kSaves)
{
    setObjectName(QStringLiteral("frmCancellation"));
    setWindowTitle(QStringLiteral("Request Cancellation "));
    auto* header = new QLabel(QStringLiteral("Request Cancellation "), this);
    header->setObjectName(QStringLiteral("lblHeader_0"));

    txtCSNum = new QLineEdit(this);
    txtCSNum->setObjectName(QStringLiteral("txtCSNum"));
    cardio::ui::TypedTextFilter::install(txtCSNum, true);
    txtCSNum->installEventFilter(this);
    txtPatientName = newField(this, "txtPatientName");
    txtHospNum = newField(this, "txtHospNum");
    txtAdmNum = newField(this, "txtAdmNum");
    txtAge = newField(this, "txtAge");
    txtSex = newField(this, "txtSex");
    txtRequestDate = newField(this, "txtRequestDate");
    txtDoctor = newField(this, "txtDoctor");
    txtRoom = newField(this, "txtRoom");
    txtORNum = newField(this, "txtORNum");
    txtAccountNum = newField(this, "txtAccountNum");
    txtCStatus = newField(this, "txtCStatus");
    lblPatientType = new QLabel(this);
    lblPatientType->setObjectName(QStringLiteral("lblLabel_8"));

    // The patient in two columns, so that the list below keeps the window's height.
    auto* patient = new QHBoxLayout;
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    patient->addLayout(left, 3);
    patient->addLayout(right, 2);
    // The numbers become part of the label names and also choose the column: below 8 goes left,
    // the rest right. Number 8 is missing because lblPatientType carries it and has no box beside
    // it.
    const std::pair<int, QLineEdit*> fields[] = {{0, txtCSNum},      {1, txtPatientName}, {2, txtHospNum}, {3, txtAdmNum},
                                                 {4, txtAge},        {5, txtSex},         {6, txtRequestDate}, {7, txtDoctor},
                                                 {9, txtRoom},       {10, txtORNum},      {12, txtAccountNum}, {13, txtCStatus}};
    static const QHash<int, QString> captions = {
        {0, QStringLiteral("Chargeslip # : ")}, {1, QStringLiteral("Patient Name :")}, {2, QStringLiteral("Hospital # :")},
        {3, QStringLiteral("Admission # :")},   {4, QStringLiteral("Age :")},          {5, QStringLiteral("Sex :")},
        {6, QStringLiteral("Request Date :")},  {7, QStringLiteral("Doctor :")},       {9, QStringLiteral("Room :")},
        {10, QStringLiteral("OR # :")},         {12, QStringLiteral("Account # :")},   {13, QStringLiteral("Civil Status :")}};
    for (const auto& [index, box] : fields) {
        auto* label = new QLabel(captions.value(index), this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(index));
        (index < 8 ? left : right)->addRow(label, box);
    }
    right->addRow(lblPatientType);

    grdRequests = new QTableWidget(0, ColumnCount, this);
    grdRequests->setObjectName(QStringLiteral("grdRequests"));
    // Cells change through code only. A cancel quantity is typed into txtEntry, which is laid over
    // the cell.
    grdRequests->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRequests->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRequests->verticalHeader()->hide();
    grdRequests->installEventFilter(this);
    // A child of the viewport, not of the dialog, so that the rectangle from visualItemRect() can
    // be used as its geometry without conversion.
    txtEntry = new QLineEdit(grdRequests->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    // Digits or nothing: "12" is accepted, "-2" and "1.5" cannot be typed. Quantities are
    // therefore whole and never negative.
    txtEntry->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtEntry));
    txtEntry->hide();
    txtEntry->installEventFilter(this);
    cardio::ui::showLines(grdRequests, kListLines);
    fraRequests = new QGroupBox(QStringLiteral("&List of Requests"), this);
    fraRequests->setObjectName(QStringLiteral("fraRequests"));
    (new QVBoxLayout(fraRequests))->addWidget(grdRequests);

    chkSelectAll = new QCheckBox(QStringLiteral("&Select All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    txtReason = new QLineEdit(this);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    // The limit is taken from the column that stores the reason, so the box follows the database
    // and not a number kept here.
    txtReason->setMaxLength(cardio::hospitaldb::columnLength(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("reasoncancellation")));
    auto* reasonFrame = new QGroupBox(QStringLiteral("Reason for Cancellation"), this);
    (new QVBoxLayout(reasonFrame))->addWidget(txtReason);
    cmdCancel = cardio::ui::newButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdPrint = cardio::ui::newButton(QStringLiteral("cmdPrint"), QStringLiteral("P&rint"));
    cmdClose = cardio::ui::newButton(QStringLiteral("cmdClose"), QStringLiteral("C&lose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSelectAll);
    buttons->addStretch(1);
    for (QPushButton* b : {cmdCancel, cmdPrint, cmdClose})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(patient);
    layout->addWidget(fraRequests, 1);
    layout->addWidget(reasonFrame);
    layout->addLayout(buttons);

    // Also fires when code changes the number, not only when the clerk types. Whoever sets the
    // number must do it before filling the boxes, or the fill is wiped.
    connectGuarded(txtCSNum, &QLineEdit::textChanged, this, [this] { Clear_PatientInfo(); });
    cardio::ui::declareEnter(txtCSNum, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtCSNum, &QLineEdit::returnPressed, this, [this] { searchSlip(); });
    // Bound to clicked, which setChecked() does not emit. toggleTag() and Clear_PatientInfo() can
    // thus uncheck the box without untagging lines.
    connectGuarded(chkSelectAll, &QCheckBox::clicked, this, [this](bool on) { selectAll(on); });
    connectGuarded(grdRequests, &QTableWidget::cellClicked, this, [this](int row, int) { toggleTag(row); });
    // The entry is hidden first, so that it does not stay over the line just left, and then
    // offered again if the new line needs it. Emptying the grid can report row -1, which the test
    // keeps out.
    connectGuarded(grdRequests, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        txtEntry->hide();
        if (row >= 0 && column >= 0)
            showCancelQuantityEntry(row);
    });
    // Every change of the entry lands in the cancel quantity of the current row. The entry must
    // therefore be filled only while the row it belongs to is current.
    connectGuarded(txtEntry, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (grdRequests->currentRow() >= 0)
            setCell(grdRequests, grdRequests->currentRow(), ColCancelQty, text);
    });
    cardio::ui::declareEnter(txtEntry, cardio::ui::EnterRule::StaysPut);
    // Enter closes the entry only when the quantity fits; otherwise the entry stays open, emptied,
    // for another number.
    connectGuarded(txtEntry, &QLineEdit::returnPressed, this, [this] {
        if (checkCancelQuantity())
            txtEntry->hide();
    });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { Print_CostCenterSlip(); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
    Clear_PatientInfo();
}

// ShowForm answers in three ways: "1" loads the number as typed, "0" reports that nothing was
// found, and any other text that differs from the typed number is taken as the slip number to
// load. An answer equal to the typed text loads nothing.
void frmCancellation::searchSlip()
{
    const QString typed = txtCSNum->text();
    const QString answer = ClassRefNum().ShowForm(QStringLiteral("3"), typed, QString());
    if (answer == QLatin1String("1")) {
        Load_ChargeSlipRequests();
    } else if (answer == QLatin1String("0")) {
        Prompts::show(QStringLiteral("No Record Found!"));
    } else if (answer != typed) {
        // Must come before the load: the change of text runs Clear_PatientInfo(), which would
        // empty a list that had just been filled.
        txtCSNum->setText(answer);
        Load_ChargeSlipRequests();
    }
    // The load may have given the focus to the list; the slip box takes it back, ready for the
    // next number.
    txtCSNum->setFocus();
    // A rule for one client only, applied after the load. Clearing the number also empties the
    // patient and the list through textChanged, so nothing of the slip is left to tag.
    if (gblClientName == QLatin1String("BEWQ") && txtCSNum->text().trimmed().startsWith(QLatin1String("OR"))) {
        Prompts::show(QStringLiteral("Cannot revoke this assessment. It has already been processed by the cashier."),
                      QStringLiteral("Cancellation Blocked"), Icon::Information);
        txtCSNum->clear();
    }
}

void frmCancellation::Load_ChargeSlipRequests(SlipMissing missing)
{
    cardio::db::Connection& c = cardio::sharedConnection();
    const QString slip = txtCSNum->text().trimmed();
    cardio::db::RecordSet info = c.callProcedure(QStringLiteral("Cardio..spHrt_Cancel_GetRequestInfo"), {slip});
    // The reading after a stored cancellation passes Cleared: a slip that has vanished by then
    // empties the window without the "does not exists" message that an ordinary search gives.
    if (info.isEmpty() && missing == SlipMissing::Cleared) {
        Clear_PatientInfo();
        return;
    }
    if (info.isEmpty()) {
        Prompts::show(QStringLiteral("Chargeslip Number does not exists!"), QStringLiteral("Message"), Icon::Information);
        txtCSNum->selectAll();
        chkSelectAll->setEnabled(false);
        return;
    }
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {txtAge, "Age"},   {txtAdmNum, "IDNum"},   {txtPatientName, "PatientName"}, {txtHospNum, "HospNum"},
        {txtSex, "Sex"},   {txtRequestDate, "TransDate"}, {txtDoctor, "Doctor"},   {txtRoom, "Room"},
        {txtORNum, "ORNum"}, {txtAccountNum, "AccountNum"}, {txtCStatus, "CivilStatus"}};
    for (const auto& [box, field] : boxes)
        box->setText(info.text(QString::fromLatin1(field)));
    lblPatientType->setText(info.text(QStringLiteral("PatientType")));

    cardio::db::RecordSet lines = c.callProcedure(QStringLiteral("Cardio..spHrt_Cancel_GetRequests"), {slip});
    // Drops the old lines with their tags even when the procedure returns no lines for the slip.
    grdRequests->setRowCount(0);
    if (!lines.isEmpty()) {
        // Column 0 has no field behind it and gets an empty heading, so each field stands one
        // column to the right of its place in the record: field 0 in column 1, field 1 in column
        // 2.
        QStringList headers{QString()};
        for (const QString& column : lines.columns())
            headers << column;
        headers[ColQuantity] = QStringLiteral("Qty");
        headers << QStringLiteral("Tag") << QStringLiteral("Cancel Qty");
        grdRequests->setHorizontalHeaderLabels(headers);
        grdRequests->setRowCount(lines.rowCount());
        for (int row = 0; !lines.eof(); lines.moveNext(), ++row) {
            // Stops ahead of ColTagged, so further fields from the procedure cannot overwrite the
            // tag mark kept there.
            for (int field = 0; field < lines.columns().size() && field + 1 < ColTagged; ++field)
                setCell(grdRequests, row, field + 1, lines.text(field));
            // The amount shows cut to two decimals; the exact amount is kept for the reversal.
            const QVariant amount = lines.value(ColAmount - 1);
            setCell(grdRequests, row, ColAmount, requests::truncatedAmount(amount));
            grdRequests->item(row, ColAmount)->setData(Qt::UserRole, amount);
            grdRequests->item(row, ColDescription)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Needs the status code cell, so it follows the field loop. The code still decides
            // what may be cancelled; the text is for the eye and for the "Cancelled" test in
            // Validate_Cancellation().
            setCell(grdRequests, row, ColStatus, requests::requestStatusText(cell(grdRequests, row, ColStatusCode)));
            // These cells are created even though they are blank, because setTagged() and
            // showCancelQuantityEntry() use their items without a null check.
            setCell(grdRequests, row, ColTag, QString());
            setCell(grdRequests, row, ColTagged, QString());
            setCell(grdRequests, row, ColCancelQty, QString());
        }
        // One width per grid column, converted by twips(). A 0 hides the column and a -1 leaves
        // its width alone. A new column needs an entry at the matching place.
        const int widths[] = {400, 800, 600, 3500, 1200, 1000, 1000, 0, 500, -1, 0, 1000};
        for (int column = 0; column < ColumnCount; ++column) {
            if (widths[column] == 0)
                grdRequests->setColumnHidden(column, true);
            else if (widths[column] > 0)
                grdRequests->setColumnWidth(column, twips(widths[column]));
        }
        cardio::ui::fitColumns(grdRequests);
        cardio::ui::showAllColumns(grdRequests);
        fraRequests->setEnabled(true);
        if (grdRequests->isVisible())
            grdRequests->setFocus();
    }
    chkSelectAll->setEnabled(true);
}

// Leaves the slip number alone, since this runs on each change of that box, and leaves the reason
// too. With the list empty there is nothing to select, so Select All is switched off until a slip
// loads.
void frmCancellation::Clear_PatientInfo()
{
    for (QLineEdit* box : {txtPatientName, txtHospNum, txtAdmNum, txtAge, txtSex, txtRequestDate, txtDoctor, txtRoom, txtORNum,
                           txtAccountNum, txtCStatus})
        box->clear();
    lblPatientType->clear();
    chkSelectAll->setChecked(false);
    txtEntry->hide();
    grdRequests->setRowCount(0);
    chkSelectAll->setEnabled(false);
}

// The "Y" in ColTagged is the tag itself; the icon in ColTag only shows it.
bool frmCancellation::isTagged(int row) const
{
    return cell(grdRequests, row, ColTagged) == QLatin1String("Y");
}

bool frmCancellation::isCancellableRow(int row) const
{
    return requests::isCancellableStatus(cell(grdRequests, row, ColStatusCode));
}

// Mark and icon are set together here, so tags should change through this method alone, or the
// list would show something other than what gets cancelled.
void frmCancellation::setTagged(int row, bool tagged)
{
    setCell(grdRequests, row, ColTagged, tagged ? QStringLiteral("Y") : QString());
    grdRequests->item(row, ColTag)->setIcon(tagged ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
}

bool frmCancellation::HasTaggedRequests() const
{
    for (int row = 0; row < grdRequests->rowCount(); ++row)
        if (isTagged(row))
            return true;
    return false;
}

// Lines that may not be cancelled are passed over, whether tagging or untagging. With statuses
// "X", "W" and "", the first and third are tagged and the second is left as it is.
void frmCancellation::selectAll(bool tag)
{
    for (int row = 0; row < grdRequests->rowCount(); ++row)
        if (isCancellableRow(row))
            setTagged(row, tag);
    afterTagging();
}

// The space key passes the current row, which is -1 when the list has none; the range test ends
// the call there.
void frmCancellation::toggleTag(int row)
{
    if (row < 0 || row >= grdRequests->rowCount())
        return;
    // Once single lines are chosen the box no longer describes the list. Unchecking it here leaves
    // the other tags in place.
    chkSelectAll->setChecked(false);
    const bool tagged = isTagged(row);
    // Only the clicked line's status is judged, while the tag spreads over its whole request. A
    // line tagged that way may itself not be cancellable, so a tagged line can be untagged
    // whatever its status. With two lines of one request, a click on either tags both and a second
    // click on either untags both.
    if (tagged || isCancellableRow(row)) {
        // Every line of the same request goes with the one clicked.
        const QString requestNum = cell(grdRequests, row, ColRequestNum);
        for (int other = 0; other < grdRequests->rowCount(); ++other)
            if (cell(grdRequests, other, ColRequestNum) == requestNum)
                setTagged(other, !tagged);
    }
    afterTagging();
}

void frmCancellation::afterTagging()
{
    cmdCancel->setEnabled(HasTaggedRequests());
}

// Offered only for a tagged line of more than one unit; a blank quantity counts as 1 and is not
// asked about. The row must already be the current one, because setText() writes the value back
// through textChanged.
void frmCancellation::showCancelQuantityEntry(int row)
{
    if (!isTagged(row) || numberOf(cell(grdRequests, row, ColQuantity), 1) <= 1)
        return;
    txtEntry->setGeometry(grdRequests->visualItemRect(grdRequests->item(row, ColCancelQty)));
    txtEntry->setText(cell(grdRequests, row, ColCancelQty));
    txtEntry->selectAll();
    txtEntry->show();
    txtEntry->setFocus();
}

// Equal is allowed: of 3 units, 3 passes and 4 does not. An empty entry counts as 0 and a blank
// original quantity as 1.
bool frmCancellation::cancelQuantityTooLarge(int row) const
{
    return row >= 0 && numberOf(txtEntry->text(), 0) > numberOf(cell(grdRequests, row, ColQuantity), 1);
}

// The first tagged line of several units without a cancel quantity gets the entry. The field
// the list was left for keeps the focus, so that what is typed next goes where the user
// clicked and not into the digits-only entry.
void frmCancellation::askMissingCancelQuantity()
{
    for (int row = 0; row < grdRequests->rowCount(); ++row) {
        if (isTagged(row) && numberOf(cell(grdRequests, row, ColQuantity), 1) > 1
            && cell(grdRequests, row, ColCancelQty).trimmed().isEmpty()) {
            // Noted before the prompt and the entry move the focus. The QPointer turns null if the
            // widget is destroyed while the prompt runs its own event loop.
            const QPointer<QWidget> leftFor = focusWidget();
            Prompts::show(QStringLiteral("Pls. enter quantity to be cancelled."), QStringLiteral("Incomplete Data"), Icon::Information);
            // Makes the line current first, so that the text set in the entry is written to this
            // row and not to the one that was current before.
            grdRequests->setCurrentCell(row, ColCancelQty);
            showCancelQuantityEntry(row);
            if (leftFor && leftFor != grdRequests && leftFor != txtEntry)
                leftFor->setFocus(Qt::OtherFocusReason);
            // One line is asked about at a time; the next one without a quantity comes up when the
            // list loses the focus again.
            return;
        }
    }
}

bool frmCancellation::checkCancelQuantity()
{
    const int row = grdRequests->currentRow();
    if (cancelQuantityTooLarge(row)) {
        Prompts::show(QStringLiteral("Quantity should be less than or equal to Original Quantity!"), QStringLiteral("Invalid Entry"),
                      Icon::Critical);
        // Clearing the entry empties the row's cancel quantity too, through textChanged, so the
        // refused number does not stay in the list.
        txtEntry->clear();
        return false;
    }
    return true;
}

// For one client only, a validation window has to be passed first. exec() blocks until it closes,
// and its verdict is read from gblValidatedUser: a blank name means no. Cancelling and printing
// both ask this.
bool frmCancellation::supervisorValidated() const
{
    if (gblClientName != QLatin1String("TERSI"))
        return true;
    frmTransaction_UserValidation::instance().exec();
    return !gblValidatedUser.trimmed().isEmpty();
}

// The permission comes either from the billing office's consent or from a late charge, where the
// account must take late charges and the slip must be posted after the invoice. It is handed back
// to the caller because Cancel_TaggedRequests() needs it again for a billed account. A cleared
// account without it is refused; a cleared account with it goes on.
bool frmCancellation::accountAllowsCancel(bool& billedPermission)
{
    cardio::db::Connection& user = cardio::userConnection();
    const QString idNum = txtAdmNum->text().trimmed();
    billedPermission = requests::CanCancelBilled(cardio::sharedConnection(), idNum)
                    || (requests::HasLateCharges(user, idNum) && requests::isInvoiced(user, idNum, txtCSNum->text().trimmed()));
    if (modFunctions::IsLabCleared(idNum) && !billedPermission) {
        Prompts::show(QStringLiteral("Cannot cancel charges because the patient's account has already been closed. \n"
                                     "You need to have special rights to cancel billed accounts.\n"
                                     "Or contact BILLING DEPARTMENT for further instructions."),
                      QStringLiteral("Closed Bill"), Icon::Warning);
        return false;
    }
    return true;
}

// The supervisor, the clerk's confirmation and the account's state are settled in this order, and
// each can end the run before anything is written. Tags and reason are looked at only after that.
void frmCancellation::cmdCancel_Click()
{
    if (!supervisorValidated())
        return;
    if (Prompts::ask(QStringLiteral("Are you sure you want to revoke?"), QStringLiteral("Message"), Icon::None, Buttons::YesNo)
        != Answer::Yes)
        return;
    bool billedPermission = false;
    if (!accountAllowsCancel(billedPermission))
        return;
    Validate_Cancellation(billedPermission);
}

void frmCancellation::Validate_Cancellation(bool billedPermission)
{
    std::vector<int> rows;
    for (int row = 0; row < grdRequests->rowCount(); ++row)
        if (isTagged(row))
            rows.push_back(row);
    // A slip with a single cancellable line needs no tag. With two or more lines the tags alone
    // decide.
    if (grdRequests->rowCount() == 1 && isCancellableRow(0))
        rows = {0};
    if (rows.empty()) {
        Prompts::show(QStringLiteral("You have to tag some requests first."), QStringLiteral("No tagged requests"), Icon::Information);
        return;
    }
    // Tagging one line takes its whole request along, so a line already cancelled can be among the
    // rows. One such line stops the run for all of them.
    for (int row : rows)
        if (cell(grdRequests, row, ColStatus) == QLatin1String("Cancelled")) {
            Prompts::show(QStringLiteral("Exam is already cancelled!"), QStringLiteral("Warning!"), Icon::Critical);
            return;
        }
    if (txtReason->text().isEmpty()) {
        Prompts::show(QStringLiteral("Please Enter Reason for Cancellation."), QStringLiteral("Message"), Icon::Information);
        return;
    }
    const Revoke revoke = Cancel_TaggedRequests(rows, billedPermission);
    // Nothing is read again here, so the tags and the reason stay as they are for another attempt.
    if (revoke == Revoke::KeptTagged)
        return;
    // The slip is read afresh, which drops the tags and shows the present statuses. Cancel stays
    // off until a line is tagged again.
    if (revoke == Revoke::NotWritten) {
        Load_ChargeSlipRequests();
        cmdCancel->setEnabled(false);
        return;
    }
    // Stored: no second Cancel is offered, and a slip that cannot be read again is told with
    // what was stored. What the server no longer holds was told with the outcome.
    cmdCancel->setEnabled(false);
    cardio::saveTold::afterStored([this] { Load_ChargeSlipRequests(SlipMissing::Cleared); },
                                  cardio::saveTold::storedThenFailed(QStringLiteral("the revoking of slip ") + txtCSNum->text().trimmed(),
                                                                     QStringLiteral("the slip's requests were not read again"),
                                                                     QStringLiteral("Open the slip again to see them.")),
                                  QStringLiteral("Message"));
}

// Looks at the account's billing date before collecting lines. An account already billed goes on
// only with the permission found earlier and a second confirmation; otherwise nothing is written
// and the caller reads the slip again.
frmCancellation::Revoke frmCancellation::Cancel_TaggedRequests(const std::vector<int>& rows, bool billedPermission)
{
    cardio::db::Connection& c = cardio::sharedConnection();
    if (requests::isAccountBilled(c, txtAdmNum->text().trimmed())) {
        if (!billedPermission) {
            Prompts::show(QStringLiteral("Patient's Account has been closed. Please coordinate with BILLING!"),
                          QStringLiteral("Patient already Billed"), Icon::Information);
            return Revoke::NotWritten;
        }
        if (Prompts::ask(QStringLiteral("Are you sure you want to cancel charges? Patient is already billed?"),
                         QStringLiteral("Message"), Icon::Question, Buttons::YesNo, Answer::No)
            != Answer::Yes)
            return Revoke::NotWritten;
    }
    requests::CancelSlip slip{txtCSNum->text(), txtHospNum->text(), txtAdmNum->text(), txtRoom->text(),
                              lblPatientType->text(), txtReason->text(),
                              gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString(), txtPatientName->text()};
    std::vector<requests::CancelLine> lines;
    for (int row : rows) {
        requests::CancelLine line;
        line.requestNum = cell(grdRequests, row, ColRequestNum).trimmed();
        line.itemCode = cell(grdRequests, row, ColItem);
        line.revenue = cell(grdRequests, row, ColRevenue);
        // A line without a quantity is cancelled as one unit.
        line.quantity = numberOf(cell(grdRequests, row, ColQuantity), 1);
        // Takes the exact amount kept at load and not the cut text in the cell: a line showing
        // "123.45" may hold 123.456, and the run needs the latter to recognise and reverse the
        // charge.
        line.amount = grdRequests->item(row, ColAmount)->data(Qt::UserRole).toString();
        line.name = cell(grdRequests, row, ColDescription);
        lines.push_back(line);
    }
    // Describes the lines for the save in the same order as the lines themselves, with item and
    // revenue beside the request number, since one request can have several lines.
    std::vector<cardio::db::SaveLine> revoked;
    for (const requests::CancelLine& line : lines)
        revoked.push_back({line.requestNum, QStringLiteral("request ") + line.requestNum, {line.itemCode, line.revenue}});
    std::optional<requests::CancelOutcome> saved;
    bool storedEarlier = false;
    try {
        cardio::SaveNaming<requests::CancelOutcome> naming{
            QStringLiteral("Message"), cardio::db::addingContent(QStringLiteral("revoke slip"), {slip.slip.trimmed()}, revoked, {txtReason->text()}),
            [&](const requests::CancelOutcome&) { return QStringLiteral("the revoking of slip ") + slip.slip.trimmed(); }};
        naming.again = QStringLiteral("Revoke it again?");
        // Both this and the save below capture lines by reference, so what is left of them here is
        // what cancelLines() receives.
        naming.keepOnly = [&lines](const QList<int>& kept) { cardio::db::keepLines(lines, kept); };
        naming.storedEarlier = &storedEarlier;
        saved = cardio::saveAndTell(m_saveOnce, c, naming,
                                    [&] { return requests::cancelLines(c, slip, lines); });
    } catch (const requests::ChargeOfAnotherPatient& another) {
        // The window keeps the patient and the tagged lines it shows.
        Prompts::show(another.message(), QStringLiteral("Warning"), Icon::Critical);
        return Revoke::KeptTagged;
    } catch (const std::exception& e) {
        Prompts::show(QString::fromUtf8(e.what()), QStringLiteral("Warning"), Icon::Critical);
        return Revoke::NotWritten;
    }
    // No outcome came back, so there is nothing to tell and the window keeps its tags.
    if (!saved)
        return Revoke::KeptTagged;
    // When storedEarlier was set, the success message is left out, while skipped lines are still
    // told.
    tellOutcome(*saved, !storedEarlier);
    return Revoke::Stored;
}

// After the commit: no message waits for the clerk while the run holds the requests.
void frmCancellation::tellOutcome(const requests::CancelOutcome& outcome, bool writtenNow)
{
    // The groups are independent, so several messages can follow one another: a run that skips one
    // request with a result and cancels another shows "With Result" first and the success message
    // last.
    if (!outcome.withResult.isEmpty())
        Prompts::show(QStringLiteral("Cannot cancel requests with result.\nKept: %1.")
                          .arg(outcome.withResult.join(QStringLiteral(", "))),
                      QStringLiteral("With Result"), Icon::Information);
    // The outcome has one entry per line, so a request with two lines comes twice; "500, 500" is
    // told as "500".
    QStringList changed = outcome.changedElsewhere;
    changed.removeDuplicates();
    if (!changed.isEmpty())
        Prompts::show(QStringLiteral("Not revoked (changed by another workstation after this slip was shown): %1.")
                          .arg(changed.join(QStringLiteral(", "))),
                      QStringLiteral("Message"), Icon::Information);
    if (!outcome.gone.isEmpty())
        Prompts::show(requests::chargeGoneText(QStringLiteral("charge slip ") + txtCSNum->text().trimmed(), outcome.gone),
                      QStringLiteral("Message"), Icon::Information);
    if (!outcome.revoked.isEmpty() && writtenNow)
        Prompts::show(QStringLiteral("Request/s successfully revoked."), QStringLiteral("Requests cancelled"), Icon::Information);
}

void frmCancellation::Print_CostCenterSlip()
{
    if (!supervisorValidated())
        return;
    // The slip prints by its number, which the server may now hold for another patient.
    cardio::records::requireHeldFor(cardio::sharedConnection(), cardio::records::HeldNumber::Slip, txtCSNum->text(),
                                    {txtHospNum->text(), txtAdmNum->text()}, txtPatientName->text(), QStringLiteral("nothing was printed"));
    modRedurIzadi::OpenReport(QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\Chargeslip_New.rpt"),
                              {txtAdmNum->text().trimmed(), txtCSNum->text().trimmed(),
                               gblCurrentUser ? gblCurrentUser->EmployeeName() : QString()});
    modRedurIzadi::ShowReport(false, QStringLiteral("COST CENTER SLIP"), false);
}

// Asks only while tags are set. After a stored cancellation the list has been read again without
// tags, so the window then closes without a question.
bool frmCancellation::confirmClose()
{
    if (!HasTaggedRequests())
        return true;
    return Prompts::ask(QStringLiteral("Tagged Items Found.\nAre you sure want to close Request Cancellation?"),
                        QStringLiteral("Message"), Icon::Question, Buttons::YesNo, Answer::No)
        == Answer::Yes;
}

// The Close button, the Escape key and the title bar's close all reach a QDialog's reject(), so
// the question about tagged lines is asked on each of these ways out.
void frmCancellation::reject()
{
    if (confirmClose())
        QDialog::reject();
}

void frmCancellation::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and must not wipe work in progress. Only a show made by the program starts afresh.
    if (!event->spontaneous()) {
        txtCSNum->clear();
        // Called outright because clear() emits no textChanged when the number was already empty.
        Clear_PatientInfo();
        txtReason->clear();
        // Cancel starts enabled although nothing is tagged, which lets a slip with one cancellable
        // line be revoked without a tag.
        cmdCancel->setEnabled(true);
    }
    QDialog::showEvent(event);
}

// A failure of the handling shows its text, and the event goes no further.
bool frmCancellation::eventFilter(QObject* watched, QEvent* event)
{
    return cardio::ui::guardedEvent([&] { return filterEvent(watched, event); });
}

// Serves three watched widgets: the entry and the list when they lose the focus, the slip box when
// it gains it, and the list again for the space key.
bool frmCancellation::filterEvent(QObject* watched, QEvent* event)
{
    // A hidden entry is not checked, so closing it raises no message. Going from the list into the
    // entry does not count as leaving the list, or the question for a missing quantity would come
    // up while it is being typed. The event itself is passed on.
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtEntry && !txtEntry->isHidden() && cancelQuantityTooLarge(grdRequests->currentRow()))
            Prompts::show(QStringLiteral("Cannot accept quantity greater than original quantity"), QStringLiteral("Invalid Entry"),
                          Icon::Critical);
        else if (watched == grdRequests && QApplication::focusWidget() != txtEntry)
            askMissingCancelQuantity();
    }
    // Queued, because a mouse click that brings the focus places the cursor afterwards and would
    // undo a selection made at once.
    if (watched == txtCSNum && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtCSNum, &QLineEdit::selectAll, Qt::QueuedConnection);
    // Returning true keeps the key from the grid, whose own handling of space could change the
    // selection as well.
    if (watched == grdRequests && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        toggleTag(grdRequests->currentRow());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
