/*
 * Finds a patient, lists that patient's charge slips in a grid, and reprints either the selected
 * slip or its request form. Load_ChargeSlips fills the labels, the number field and m_slipCompany,
 * then loadList fills the grid; the two print commands later take the patient from those same
 * widgets and the slip from the selected row, so a search has to come first. Reprinting a slip may
 * require a user validation. Printing the request form records the printing in a transaction
 * before the report opens, and then closes the window.
 */
#include "requests/maintenance/frmRePrinting.h"
#include "login/RecordGrid.h"
#include "platform/ui/SessionWindow.h"
#include "requests/RequestData.h"

#include "login/frmTransaction_UserValidation.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "requests/ChargeSlip.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/clsFunction.h"
#include "shared/modRedurIzadi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Prompts;
using cardio::ui::twips;

namespace {

QLabel* valueLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

frmRePrinting& frmRePrinting::instance()
{
    return cardio::ui::sessionWindow<frmRePrinting>([] { return new frmRePrinting; });
}

frmRePrinting::frmRePrinting(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRePrinting"));
    setWindowTitle(QStringLiteral("Re-Printing of ChargeSlip"));
    auto* header = new QLabel(QStringLiteral("Re-Printing of ChargeSlip"), this);
    header->setObjectName(QStringLiteral("lblHeader_0"));
    cboPatientType = new QComboBox(this);
    cboPatientType->setObjectName(QStringLiteral("cboPatientType"));
    cboPatientType->addItems({QStringLiteral("Inpatient"), QStringLiteral("Outpatient")});
    txtRequestEntry = new QLineEdit(this);
    txtRequestEntry->setObjectName(QStringLiteral("txtRequestEntry_0"));
    cardio::ui::TypedTextFilter::install(txtRequestEntry, true);
    cmdBrowse = cardio::ui::newButton(QStringLiteral("cmdBrowse"), QStringLiteral("..."));
    // The numbers in the object names do not follow the order of the rows: the room is
    // lblRequestEntry_4, although it is shown below lblRequestEntry_6.
    lblHospNum = valueLabel(this, QStringLiteral("lblRequestEntry_0"));
    lblFullName = valueLabel(this, QStringLiteral("lblRequestEntry_5"));
    lblAccountName = valueLabel(this, QStringLiteral("lblRequestEntry_6"));
    lblRoom = valueLabel(this, QStringLiteral("lblRequestEntry_4"));
    lblDoctor = valueLabel(this, QStringLiteral("lblDoctor"));
    grdInput = new QTableWidget(this);
    grdInput->setObjectName(QStringLiteral("grdInput"));
    grdInput->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdInput->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdInput->setSelectionMode(QAbstractItemView::SingleSelection);
    grdInput->verticalHeader()->hide();
    cmdRePrint = cardio::ui::newButton(QStringLiteral("cmdRePrint"), QStringLiteral("&Chargeslip"));
    cmdPrintRequest = cardio::ui::newButton(QStringLiteral("cmdPrintRequest"), QStringLiteral("&Request Form"));
    cmdCancel = cardio::ui::newButton(QStringLiteral("cmdCancel"), QStringLiteral("C&lose"));

    auto* number = new QHBoxLayout;
    number->addWidget(txtRequestEntry, 1);
    number->addWidget(cmdBrowse);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Patient Type"), cboPatientType);
    form->addRow(QStringLiteral("Admission No."), number);
    form->addRow(QStringLiteral("Hospital No."), lblHospNum);
    form->addRow(QStringLiteral("Patients Name"), lblFullName);
    form->addRow(QStringLiteral("Account Name"), lblAccountName);
    form->addRow(QStringLiteral("Room"), lblRoom);
    form->addRow(QStringLiteral("Requesting Doctor"), lblDoctor);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdRePrint, cmdPrintRequest, cmdCancel})
        buttons->addWidget(b);
    // The buttons were created without a parent; they become children of the dialog once the
    // layouts holding them are joined to this top one.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(form);
    layout->addWidget(grdInput, 1);
    layout->addLayout(buttons);

    connectGuarded(cboPatientType, qOverload<int>(&QComboBox::activated), this, [this] { txtRequestEntry->setEnabled(true); });
    cardio::ui::declareEnter(txtRequestEntry, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtRequestEntry, &QLineEdit::returnPressed, this, [this] { searchByEnter(); });
    connectGuarded(cmdBrowse, &QPushButton::clicked, this, [this] {
        Load_ChargeSlips(txtRequestEntry->text());
        txtRequestEntry->setFocus();
    });
    connectGuarded(cmdRePrint, &QPushButton::clicked, this, [this] { cmdRePrint_Click(); });
    connectGuarded(cmdPrintRequest, &QPushButton::clicked, this, [this] { cmdPrintRequest_Click(); });
    connectGuarded(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmRePrinting::Form_Load()
{
    move(0, 0);
    cboPatientType->setCurrentIndex(0);
    cboPatientType->setEnabled(true);
    txtRequestEntry->setEnabled(true);
    // The request form command stays off until searchByEnter finds a nurse request for the number.
    cmdPrintRequest->setEnabled(false);
}

void frmRePrinting::searchByEnter()
{
    Load_ChargeSlips(txtRequestEntry->text());
    // The field is read again here because Load_ChargeSlips may have replaced the typed text with
    // the patient's ID or, when there were no charges, emptied it.
    cmdPrintRequest->setEnabled(cardio::requests::data::hasNurseRequest(cardio::sharedConnection(), txtRequestEntry->text()));
}

void frmRePrinting::Load_ChargeSlips(QString searchText)
{
    const bool inPatient = cboPatientType->currentIndex() == 0;
    clsFunction& patient = clsFunction::instance();
    // A failed lookup returns before any label, the number field or the grid has been changed.
    if (!patient.GetPatient(inPatient ? QStringLiteral("I") : QStringLiteral("O"), searchText))
        return;
    lblHospNum->setText(patient.HospNum());
    // The patient's own ID replaces the typed text, because the slip list, the nurse request check
    // and both print commands read the number from this field afterwards.
    txtRequestEntry->setText(inPatient ? patient.IDNum() : patient.IDNum().trimmed());
    lblRoom->setText(patient.RoomID());
    lblFullName->setText(patient.FullName());
    lblAccountName->setText(modRedurIzadi::GetCompanyName(patient.AccountNum()));
    // The in-patient request window shows the account beside its company; the out-patient
    // window the company as the label does.
    m_slipCompany = inPatient ? cardio::requests::data::admissionCompanyText(cardio::sharedConnection(), patient.IDNum(),
                                                                             patient.AccountNum())
                              : lblAccountName->text();
    if (inPatient)
        lblDoctor->setText(patient.RequestDoctor());
    loadList(txtRequestEntry->text());
}

void frmRePrinting::loadList(const QString& number)
{
    cardio::db::RecordSet rows =
        cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..sp_hrt_getchargeslip"), {number, QStringLiteral("HS")});
    // Clearing drops the items and headings but keeps the grid's dimensions, so both counts are
    // set to zero as well; an empty result then leaves a bare grid.
    grdInput->clear();
    grdInput->setRowCount(0);
    grdInput->setColumnCount(0);
    // With no rows the search is undone: after the message, the number and the labels that
    // Load_ChargeSlips has just filled are emptied, ready for another number.
    if (rows.isEmpty()) {
        Prompts::show(QStringLiteral("No Charges."), QStringLiteral("Message"));
        txtRequestEntry->clear();
        if (txtRequestEntry->isVisible())
            txtRequestEntry->setFocus();
        for (QLabel* label : {lblHospNum, lblRoom, lblFullName, lblAccountName})
            label->clear();
        return;
    }
    // Headings and column count come from the result itself, but the print commands read the slip
    // from column 1 and the item from column 2 by position. A change in the procedure's column
    // order would make them pick up the wrong values.
    grdInput->setColumnCount(rows.columns().size());
    grdInput->setHorizontalHeaderLabels(rows.columns());
    // The row count must be set before the loop, since setItem places nothing outside the table's
    // range. The loop advances the record and the grid row together, and the grid takes ownership
    // of each new item.
    grdInput->setRowCount(rows.rowCount());
    for (int row = 0; !rows.eof(); rows.moveNext(), ++row)
        for (int column = 0; column < rows.columns().size(); ++column)
            grdInput->setItem(row, column, new QTableWidgetItem(rows.text(column)));
    // These widths, in twips, cover the first six columns. The second bound in the loop handles a
    // narrower result: with four columns only the first four widths are used.
    const int widths[] = {2000, 1500, 800, 3100, 1000, 1200};
    for (int column = 0; column < 6 && column < grdInput->columnCount(); ++column)
        grdInput->setColumnWidth(column, twips(widths[column]));
    cardio::ui::fitColumns(grdInput);
    cardio::ui::showAllColumns(grdInput);
}

QString frmRePrinting::selectedCell(int column) const
{
    // No current row (-1) and a cell without an item both give an empty string, so the callers
    // need only one isEmpty test before they stop.
    const QTableWidgetItem* item = grdInput->currentRow() >= 0 ? grdInput->item(grdInput->currentRow(), column) : nullptr;
    return item ? item->text() : QString();
}

void frmRePrinting::cmdRePrint_Click()
{
    const QString slip = selectedCell(1);
    if (slip.isEmpty())
        return;
    // The call to exec() blocks until the validation window closes, and the outcome is then read
    // from gblValidatedUser rather than from the return value. A name that is empty or only spaces
    // stops the reprint.
    if (gblIsAllowValidate) {
        frmTransaction_UserValidation::instance().exec();
        if (gblValidatedUser.trimmed().isEmpty())
            return;
    }
    // The patient's details are taken as the window shows them now. The company goes in twice,
    // because for an in-patient m_slipCompany is looked up separately from the account name label.
    cardio::requests::ReprintWindowValues window{lblFullName->text(), lblAccountName->text(), m_slipCompany,
                                                 txtRequestEntry->text(), lblHospNum->text(), lblRoom->text()};
    const auto print = cardio::requests::prepareSlipReprint(cardio::sharedConnection(), slip, window, gblClientName,
                                                            QCoreApplication::applicationDirPath(), gblReportsPath);
    // Without a prepared print the command ends here and no report is opened.
    if (!print)
        return;
    modRedurIzadi::OpenReport(print->path, print->values);
    modRedurIzadi::ShowReport(false, QString(), print->directPrint);
}

QString frmRePrinting::GetRequestNum(const QString& strRefNum, const QString& strItemID)
{
    return cardio::requests::data::nurseRequestOfSlip(cardio::sharedConnection(), strRefNum, strItemID);
}

void frmRePrinting::cmdPrintRequest_Click()
{
    const QString slip = selectedCell(1);
    if (slip.isEmpty())
        return;
    // Declared outside the block because the report still needs the number after the transaction
    // object is gone.
    QString requestNum;
    {
        cardio::db::Connection& c = cardio::sharedConnection();
        cardio::db::Transaction marking(c);
        // The slip is checked against the hospital number and patient number on screen before the
        // mark is made, inside the same transaction as the mark.
        cardio::records::requireHeldFor(c, cardio::records::HeldNumber::Slip, slip, {lblHospNum->text(), txtRequestEntry->text()},
                                        lblFullName->text(), QStringLiteral("nothing was printed"));
        requestNum = GetRequestNum(slip, selectedCell(2));
        // An empty number means no request was found for this slip and item, so there is nothing
        // to mark.
        if (!requestNum.isEmpty())
            cardio::requests::data::markRequestFormPrinted(c, requestNum);
        marking.commit();
    }
    // The report opens after the commit and outside the block, so the transaction is not held open
    // while the report is on screen.
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\CardioNurseRequestForm.RPT"),
                              {gblCompanyName, gblCompanyAddress, gblCurrentUser ? gblCurrentUser->EmployeeName() : QString(),
                               requestNum});
    modRedurIzadi::ShowReport(false, QStringLiteral("Print Request Form"), false);
    // The patient type goes back to Inpatient and the request form command is disabled again
    // before accept() closes the dialog; the labels and the grid are not touched.
    Form_Load();
    accept();
}
