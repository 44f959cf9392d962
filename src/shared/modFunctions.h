#pragma once
#include <QString>
#include <QVariantList>

namespace cardio::db { class Connection; }

namespace cardio {

// A statement with its bound values, built by one routine and executed by its caller.
struct SqlCommand {
    QString sql;
    QVariantList params;
    int executeOn(db::Connection& connection) const;   // rows affected
};

} // namespace cardio

// Checks and look-ups that request entry, the pharmacy and supply request windows, request
// cancellation and the numbered-results forms ask before they accept or save a line.
namespace modFunctions {

// True when the laboratory's clearance shows the account closed.
bool IsLabCleared(const QString& admissionNum);

// Posts one line to an item's stock card (used to reverse a cancelled line).
void AppendStockCard(const QString& hospNum, const QString& admissionNum, const QString& item, const QString& reference,
                     double quantity, double amount, const QString& requestedById, const QString& location,
                     const QString& room, const QString& revenueCode, const QVariant& stockRevenueCode);

// Selects the whole text of the active window's focused text box.
void SelectAllText();

bool IsSeniorCitizen(const QString& hospNum);

// True when the line is to be dropped: the item is already requested and the user cancels.
bool Check_AlreadyRequested(const QString& admissionNum, const QString& item, const QString& revenueCode);

bool HasStockPH(const QString& item);
// False, with gblStockOnHand set, when the stock row holds less than the quantity.
// A quantity that is no whole number raises std::invalid_argument or std::out_of_range.
bool HasEnoughStockPH(const QString& item, const QString& quantity);
bool HasStockCS(const QString& item);
bool HasEnoughStockCS(const QString& item, const QString& quantity);

// True when the line is to be dropped: processed today and the user does not repeat it.
bool Check_ProcessedToday(const QString& admissionNum, const QString& item, const QString& revenueCode);

// Reads the server's date and time into gblServerDate.
void GetServerDate();

// Tells the user about the patient's unpaid old accounts, if any.
void WarnOldAccounts(const QString& patientNum);

// True when the item may be charged to the account; an empty revenue code becomes "HS".
bool IsUnrestrictedCharge(QString& revenueCode, const QString& item, const QString& admissionNum);

// Amount of the nurse station's open request of the item; 0 when there is none.
double GetNurseRequestAmount(const QString& admissionNum, const QString& item, const QString& revenueCode);

// Update commands of one column of the numbered results, value and request number trimmed.
cardio::SqlCommand SqlSetResult200(const QString& value, const QString& requestNum);
cardio::SqlCommand SqlSetResult199(const QString& value, const QString& requestNum);
cardio::SqlCommand SqlSetResult198(const QString& value, const QString& requestNum);
cardio::SqlCommand SqlSetResult197(const QString& value, const QString& requestNum);
cardio::SqlCommand SqlSetResult196(const QString& value, const QString& requestNum);

// Admission number of a request; empty text when there is none or anything fails.
QString GetRequestIdNum(const QString& requestNum);

// The workstation's current date and time in the system's default text form
// ("12/16/2026 9:05:00 PM"), as a value handed to the database as text.
QString SystemDateTimeText();

} // namespace modFunctions
