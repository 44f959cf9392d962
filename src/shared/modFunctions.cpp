/*
 * Collects the checks, look-ups and postings around entering a charge as free functions over the
 * shared database connections. Most bind their arguments to a query or procedure and reduce the
 * first returned row to a bool, text or amount. They work with globals: the stock checks read the
 * location IDs, the stock posting needs gblCurrentUser and gblDrug, and gblStockOnHand and
 * gblServerDate are written for others to read. The SqlSetResult functions differ in that they
 * only build a command, which runs when executeOn is given a connection.
 */
#include "shared/modFunctions.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsDrug.h"
#include "platform/ui/Prompts.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cmath>
#include <limits>
#include <stdexcept>

using cardio::db::RecordSet;
using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;

namespace cardio {

// The caller picks the connection, so the command can run inside a transaction that is already
// open on it.
int SqlCommand::executeOn(db::Connection& connection) const
{
    return connection.execute(sql, params);
}

} // namespace cardio

namespace modFunctions {

namespace {

// A value as the user sees it: a date in the program's display form, anything else as text.
QString displayText(const QVariant& value)
{
    if (value.isNull())
        return {};
    // Tried as a date first, and shown as plain text only if that fails. Without an AM/PM mark hh
    // counts 24 hours, so five past two in the afternoon shows as 14:05.
    const QDateTime date = cardio::db::parseDateTime(value);
    if (date.isValid())
        return date.toString(QStringLiteral("MM/dd/yyyy hh:mm"));
    return value.toString().trimmed();
}

// A quantity text as a whole number: rounded half to even, within the 32-bit range.
qint32 wholeNumber(const QString& text)
{
    // Empty text and a decimal comma both fail the parse and throw; "1.5" is accepted, "1,5" is
    // not.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("Type mismatch");
    // Under the default rounding mode a tie goes to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4.
    const double rounded = std::nearbyint(value);
    // The range is checked on the rounded double, because converting a double outside the qint32
    // range is undefined. 2147483647.4 rounds down and passes; 2147483647.5 rounds up to
    // 2147483648 and throws.
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        throw std::out_of_range("Overflow");
    return qint32(rounded);
}

RecordSet stockRow(const QString& location, const QString& item)
{
    return cardio::userConnection().openRecordset(
        QStringLiteral("SELECT OnHand FROM Inventory..tbinvent WHERE LocationId = ? AND ItemId = ?"), {location, item});
}

// An item without a stock row, or with a null quantity, counts as out of stock. hasEnoughStock
// answers the other way for the same item, so the two cannot stand in for each other.
bool hasStock(const QString& location, const QString& item)
{
    RecordSet row = stockRow(location, item);
    return !row.isEmpty() && !row.value(QStringLiteral("OnHand")).isNull() && row.value(QStringLiteral("OnHand")).toDouble() > 0;
}

bool hasEnoughStock(const QString& location, const QString& item, const QString& quantity)
{
    RecordSet row = stockRow(location, item);
    // An item this location keeps no row for does not block the charge.
    if (row.isEmpty())
        return true;
    const QVariant onHand = row.value(QStringLiteral("OnHand"));
    // The null test comes first, so the quantity text is parsed, and can throw, only when there is
    // a stock figure to compare. With 3 on hand, "3" is enough and "4" is not.
    if (!onHand.isNull() && onHand.toDouble() < wholeNumber(quantity)) {
        // Written only on a shortage; after a true result the global still holds the figure of an
        // earlier one.
        gblStockOnHand = QString::number(onHand.toDouble(), 'g', 15);
        return false;
    }
    return true;
}

cardio::SqlCommand setResult(int column, const QString& value, const QString& requestNum)
{
    // A column name cannot be bound as a parameter, so the number is put into the text: 200 gives
    // Result200. It comes from the fixed numbers of the SqlSetResult functions, while the value
    // and request number are bound.
    return {QStringLiteral("UPDATE Cardio..tbHrtResults SET Result%1 = ? WHERE Requestnum = ?").arg(column),
            {value.trimmed(), requestNum.trimmed()}};
}

QString workstationNow()
{
    // The workstation's clock, not the server time that GetServerDate fetches.
    return QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm"));
}

} // namespace

bool IsLabCleared(const QString& admissionNum)
{
    // A returned row means the admission is not cleared; no row means it is.
    return !cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..Lab_CheckClearance"), {admissionNum, gblRevenueID}).isEmpty();
}

void AppendStockCard(const QString& hospNum, const QString& admissionNum, const QString& item, const QString& reference,
                     double quantity, double amount, const QString& requestedById, const QString& location,
                     const QString& room, const QString& revenueCode, const QVariant& stockRevenueCode)
{
    if (!gblCurrentUser)
        throw cardio::db::DatabaseError(QStringLiteral("No user is logged in."));
    if (!gblDrug)
        throw cardio::db::DatabaseError(QStringLiteral("The supplies list is not loaded."));
    // Matched by position like the list in clsFunction::Save_StockPharmaCSRItem, but ending at
    // gblRevenueID. The stock revenue code comes before the charge's own code, the reverse of this
    // function's parameter order.
    gblDrug->Drug().AppendStockCard({hospNum, admissionNum, item, workstationNow(), reference, quantity, 0, amount,
                                     gblCurrentUser->EmployeeCode(), QStringLiteral("PRN"), requestedById, location,
                                     QStringLiteral(""), room, 0, stockRevenueCode, revenueCode, gblRevenueID});
}

void SelectAllText()
{
    QWidget* window = QApplication::activeWindow();
    // With no active window the pointer stays null, each cast below gives null and nothing is
    // selected.
    QWidget* control = window ? window->focusWidget() : nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(control))
        text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->selectAll();
}

bool IsSeniorCitizen(const QString& hospNum)
{
    RecordSet row = cardio::userConnection().openRecordset(
        QStringLiteral("SELECT SeniorCitizen FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum});
    if (row.isEmpty())
        return false;
    // Accepts the forms a yes may take: 1, -1 or the word true in any case. Other values, and a
    // patient without a row, count as no.
    const QString value = row.text(QStringLiteral("SeniorCitizen")).trimmed();
    return value == QLatin1String("1") || value == QLatin1String("-1") || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool Check_AlreadyRequested(const QString& admissionNum, const QString& item, const QString& revenueCode)
{
    RecordSet row = cardio::userConnection().callProcedure(QStringLiteral("STATION..Nurse_CheckExamStatus"),
                                                           {admissionNum.trimmed(), item.trimmed(), revenueCode.trimmed()});
    if (row.isEmpty())
        return false;
    const QString text = QStringLiteral(" The Item is already requested at ") + displayText(row.value(QStringLiteral("RequestDate")))
        + QStringLiteral(". Do you want to proceed? ");
    // True means the user declined, so the caller should stop. No earlier request, or OK, gives
    // false and the charge goes on.
    return Prompts::ask(text, QStringLiteral("Message "), Icon::None, Buttons::OkCancel, Answer::Ok) == Answer::Cancel;
}

bool HasStockPH(const QString& item) { return hasStock(gblPHLocationID, item); }
bool HasEnoughStockPH(const QString& item, const QString& quantity) { return hasEnoughStock(gblPHLocationID, item, quantity); }
bool HasStockCS(const QString& item) { return hasStock(gblCSLocationID, item); }
bool HasEnoughStockCS(const QString& item, const QString& quantity) { return hasEnoughStock(gblCSLocationID, item, quantity); }

bool Check_ProcessedToday(const QString& admissionNum, const QString& item, const QString& revenueCode)
{
    RecordSet row = cardio::userConnection().callProcedure(QStringLiteral("STATION..Nurse_CheckExam_Posted"),
                                                           {admissionNum.trimmed(), item.trimmed(), revenueCode.trimmed()});
    if (row.isEmpty())
        return false;
    const QString text = QStringLiteral("This Request has been PROCCESSED TODAY AT ") + displayText(row.value(QStringLiteral("processdate")))
        + QStringLiteral("! Do you wish to REPEAT it ?");
    // The answer is turned round as in Check_AlreadyRequested: No gives true and stops the charge,
    // Yes allows the repeat.
    return Prompts::ask(text, QStringLiteral("Message "), Icon::Critical, Buttons::YesNo, Answer::Yes) == Answer::No;
}

void GetServerDate()
{
    // A snapshot: the global does not move on until this is called again.
    gblServerDate = cardio::userConnection().serverNow();
}

void WarnOldAccounts(const QString& patientNum)
{
    RecordSet row = cardio::userConnection().callProcedure(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), {patientNum});
    if (row.isEmpty())
        return;
    const QVariant amount = row.value(QStringLiteral("Amount"));
    const QString text = amount.isNull() ? QString() : QString::number(amount.toDouble(), 'g', 15);
    Prompts::show(QStringLiteral("The patient has unpaid bill of ") + text, QStringLiteral("Message"), Icon::Information);
}

bool IsUnrestrictedCharge(QString& revenueCode, const QString& item, const QString& admissionNum)
{
    // The default is written back to the caller's variable, and it stays there even when the
    // function then returns false.
    if (revenueCode.isEmpty())
        revenueCode = QStringLiteral("HS");
    // Only the exact text "0" switches the rule off, and it does so before any query. An empty
    // setting, which is how a null loads, lets the checks go on.
    if (gblIsAllowUnrestricted == QLatin1String("0"))
        return false;
    cardio::db::Connection& connection = cardio::userConnection();
    RecordSet patient = connection.openRecordset(
        QStringLiteral("SELECT OkeyHS FROM patient_data..tbPatient2 WHERE Idnum = ?"), {admissionNum});
    // An admission without a row is treated as if it held "True".
    const QString okey = patient.isEmpty() ? QStringLiteral("True") : patient.text(QStringLiteral("OkeyHS"));
    // Exams are found by their number alone; items of other revenues need both the item and its
    // section.
    RecordSet marker = revenueCode == QLatin1String("HS")
        ? connection.openRecordset(QStringLiteral("SELECT Unrestricted FROM Build_File..tbcohsexam WHERE HsExamID = ?"), {item})
        : connection.openRecordset(QStringLiteral("SELECT Unrestricted FROM Build_File..tbCoOtherRevenue "
                                                  "WHERE OtherRevenueID = ? AND OtherSectionID = ?"),
                                   {item, revenueCode});
    // An item without a row is refused whatever the patient's mark says.
    if (marker.isEmpty())
        return false;
    // The item's own mark matters only for a patient marked exactly "False": with Unrestricted "1"
    // the charge is allowed, with "0" it is not. For other patients the existing item row is
    // enough.
    if (okey != QLatin1String("False"))
        return true;
    return marker.text(QStringLiteral("Unrestricted")) == QLatin1String("1") || item.isEmpty();
}

double GetNurseRequestAmount(const QString& admissionNum, const QString& item, const QString& revenueCode)
{
    // Only requests with a blank or null status count, and the order makes the earliest one supply
    // the amount. The result 0 can mean no such request or a request without an amount.
    RecordSet row = cardio::userConnection().openRecordset(
        QStringLiteral("SELECT Amount FROM STATION..tbNurseCommunicationFile "
                       "WHERE idnum = ? AND ItemID = ? AND Revenueid = ? AND COALESCE(RecordStatus, '') = '' "
                       "ORDER BY RequestDate"),
        {admissionNum.trimmed(), item.trimmed(), revenueCode.trimmed()});
    return row.isEmpty() ? 0.0 : row.value(QStringLiteral("Amount")).toDouble();
}

// Nothing is sent to the database here; the returned command has to be run with executeOn.
cardio::SqlCommand SqlSetResult200(const QString& value, const QString& requestNum) { return setResult(200, value, requestNum); }
cardio::SqlCommand SqlSetResult199(const QString& value, const QString& requestNum) { return setResult(199, value, requestNum); }
cardio::SqlCommand SqlSetResult198(const QString& value, const QString& requestNum) { return setResult(198, value, requestNum); }
cardio::SqlCommand SqlSetResult197(const QString& value, const QString& requestNum) { return setResult(197, value, requestNum); }
cardio::SqlCommand SqlSetResult196(const QString& value, const QString& requestNum) { return setResult(196, value, requestNum); }

QString GetRequestIdNum(const QString& requestNum)
{
    try {
        RecordSet row = cardio::userConnection().openRecordset(
            QStringLiteral("SELECT Idnum FROM Cardio..tbhrtMaster WHERE RequestNum = ?"), {requestNum});
        return row.isEmpty() ? QString() : row.text(QStringLiteral("Idnum"));
    } catch (const std::exception&) {
        // A failed query looks the same to the caller as an unknown request number: both give
        // empty text.
        return {};
    }
}

QString SystemDateTimeText()
{
    // AP switches h to the 12-hour clock, so 14:05:09 reads 2:05:09 PM, unlike the 24-hour text of
    // workstationNow.
    return QDateTime::currentDateTime().toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

} // namespace modFunctions
