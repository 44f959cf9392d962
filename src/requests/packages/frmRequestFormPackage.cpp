/*
 * Lists the pending prepaid requests and prints the request form of the selected one. Form_Load
 * fills the grid from a stored procedure, and the print step reads the selected row back by column
 * number, adding names and address from further lookups. A request is marked as printed only after
 * its report has been shown, and its number is checked against the listed patient both before
 * printing and before marking.
 */
#include "requests/packages/frmRequestFormPackage.h"
#include "requests/RequestData.h"

#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;

namespace {

// The text of one column of the first row a lookup returns; empty without a row.
QString firstText(const QString& procedure, const QVariantList& args, const QString& column)
{
    // Returning early on an empty result keeps a missing doctor, package or address from stopping
    // the print: the form gets an empty text in its place.
    cardio::db::RecordSet row = cardio::userConnection().callProcedure(procedure, args);
    return row.isEmpty() ? QString() : row.text(column);
}

} // namespace

frmRequestFormPackage::frmRequestFormPackage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRequestFormPackage"));
    setWindowTitle(QStringLiteral("Prepaid Request Communication"));
    auto* title = new QLabel(QStringLiteral("Pending Requests Form (Industrial/Package)"), this);
    // Starts with one blank row and provisional headings, which stay on display when Form_Load
    // finds no requests.
    grdRequest = new QTableWidget(1, 9, this);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    grdRequest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRequest->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRequest->verticalHeader()->hide();
    grdRequest->setHorizontalHeaderLabels({QString(), QStringLiteral("Hospnum"), QStringLiteral("IDNum"), QStringLiteral("LastName"),
                                           QStringLiteral("Firstname"), QStringLiteral("Middlename"), QStringLiteral("ItemID"),
                                           QStringLiteral("ItemDesc"), QStringLiteral("Requesting Nurse")});
    cmdPrint = cardio::ui::newButton(QStringLiteral("cmdPrint"), QStringLiteral("P&rint Request Form"));
    cmdclose = cardio::ui::newButton(QStringLiteral("cmdclose"), QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Double-click on the patient you want to process."), this), 1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdclose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(grdRequest, 1);
    layout->addLayout(buttons);
    connectGuarded(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connectGuarded(cmdclose, &QPushButton::clicked, this, [this] { reject(); });
}

void frmRequestFormPackage::Form_Load()
{
    cardio::db::RecordSet rows =
        cardio::sharedConnection().callProcedure(QStringLiteral("cardio..spcardio_SearchPrepaidRequest"), {QStringLiteral("HS")});
    if (rows.isEmpty())
        return;
    // The headings are taken from the result's own columns, with a blank one in front. Result
    // column 0 therefore sits in grid column 1, and the numbers passed to field() count from 1:
    // field(8) is the eighth column returned. Changing the procedure's column order would change
    // what gets printed.
    QStringList headers{QString()};
    headers << rows.columns();
    // Clearing removes the provisional headings too, so the new ones are set after it, once the
    // column count is right.
    grdRequest->clear();
    grdRequest->setColumnCount(headers.size());
    grdRequest->setHorizontalHeaderLabels(headers);
    grdRequest->setRowCount(rows.rowCount());
    for (int row = 0; !rows.eof(); rows.moveNext(), ++row)
        for (int column = 0; column < rows.columns().size(); ++column)
            grdRequest->setItem(row, column + 1, new QTableWidgetItem(rows.text(column)));
    // Selects the first request, so printing has a current row from the start.
    grdRequest->setCurrentCell(0, 1);
}

// Gives an empty text when no row is current or the cell was never filled, which is how
// cmdPrint_Click recognises the blank starting grid.
QString frmRequestFormPackage::field(int number) const
{
    const int row = grdRequest->currentRow();
    const QTableWidgetItem* item = row >= 0 ? grdRequest->item(row, number) : nullptr;
    return item ? item->text() : QString();
}

QString frmRequestFormPackage::GetRequestingDoctor(const QString& strReference, const QString& strType)
{
    return firstText(QStringLiteral("Radiology..spRadio_GetRequestingDoctor"), {strReference, strType}, QStringLiteral("DoctorName"));
}

QString frmRequestFormPackage::GetPackageName(const QString& strRefNum)
{
    return firstText(QStringLiteral("Radiology..spRadio_GetPackageName"), {strRefNum}, QStringLiteral("Package"));
}

// Joins two columns as number, dash and company. The empty case is handled first, so a patient
// without an account does not get a lone dash.
QString frmRequestFormPackage::GetAccountName(const QString& idNum)
{
    cardio::db::RecordSet row = cardio::userConnection().callProcedure(QStringLiteral("Radiology..spRadio_SearchAccount"), {idNum});
    return row.isEmpty() ? QString() : row.text(QStringLiteral("AccountNum")) + QStringLiteral(" - ") + row.text(QStringLiteral("Company"));
}

QString frmRequestFormPackage::GetPatientAddress(const QString& strHospNum)
{
    return firstText(QStringLiteral("Radiology..spRadio_GetPatientAddress"), {strHospNum}, QStringLiteral("Address"));
}

QString frmRequestFormPackage::GetEmployeeName(const QString& employeeCode)
{
    return cardio::requests::data::employeeName(cardio::userConnection(), employeeCode);
}

void frmRequestFormPackage::cmdPrint_Click()
{
    const QString refNum = field(8).trimmed();
    if (refNum.isEmpty())
        return;   // no request listed
    const QString idNum = field(2).trimmed();
    bool numeric = false;
    // Only the success flag matters here, not the value. An id that reads as a number, such as
    // "12345", gives type "I"; one with other characters, such as "12345-A", or an empty one gives
    // "O". The type is used only in the lookup of the requesting doctor.
    idNum.toDouble(&numeric);
    const QString patientType = numeric ? QStringLiteral("I") : QStringLiteral("O");
    const QString patientName = field(3) + QStringLiteral(", ") + field(4) + QLatin1Char(' ') + field(5);
    // A server brought back from a copy may hold the listed number for another patient.
    cardio::db::Connection& c = cardio::sharedConnection();
    const cardio::records::RowPatient patient{field(1), idNum};
    // The result is not tested, so a mismatch can prevent printing only by an exception that
    // leaves this method. The check therefore has to stay ahead of the report.
    cardio::records::requireHeldFor(c, cardio::records::HeldNumber::PrepaidRequest, refNum, patient, patientName, QStringLiteral("nothing was printed"));
    // Without a current user the employee code is empty, and the form is still printed.
    const QString employee = gblCurrentUser ? gblCurrentUser->EmployeeCode() : QString();
    // The report receives its values as a plain list without names, so their order matters. The
    // empty strings hold places and must stay, or the values after them would move up.
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\ChargeSlip_RequestForm.RPT"),
                              {QStringLiteral("CARDIOLOGY DEPARTMENT"), GetAccountName(idNum), idNum, GetEmployeeName(employee),
                               QStringLiteral("Industrial Prepaid"), employee, gblCompanyName, gblCompanyAddress, QString(),
                               GetRequestingDoctor(refNum, patientType), QString(), patientName.trimmed(), field(10),
                               GetPackageName(refNum), GetPatientAddress(field(1)), QStringLiteral("HS"), refNum});
    modRedurIzadi::ShowReport(false, QStringLiteral("Prepaid Request Form"), false);
    // The check is repeated inside the transaction because the request may have changed while the
    // report was on display. The commit is reached only if both the check and the update return
    // normally.
    cardio::db::Transaction marking(c);
    cardio::records::requireHeldFor(c, cardio::records::HeldNumber::PrepaidRequest, refNum, patient, patientName, QStringLiteral("it was not marked printed"));
    c.callProcedure(QStringLiteral("Cardio..sp_HrtPrepaidRequestPrintStatus"), {refNum});
    marking.commit();
    // Closes the window after one printed request, so the list is not refreshed here.
    accept();
}
