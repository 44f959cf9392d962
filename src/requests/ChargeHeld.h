#pragma once
#include "platform/database/DatabaseError.h"
#include "records/RowPatient.h"

#include <QString>
#include <QStringList>

namespace cardio::db { class Connection; }

// A reversal (a revoke, a cancellation, a credit memo) is written, in its transaction, only
// against the charge lines the server holds at that moment as the window read them, for the
// patient the window shows: a server brought back from a copy may have lost the charge, and
// given its numbers to another patient's.
namespace cardio::requests {

// A charged line as a window read it: its item, its exact amount and its quantity.
struct ChargeAsRead {
    QString item;
    QString amount;     // "1250.50"
    QString quantity;   // "1"
};

// What the server holds of a line a window read.
struct ChargeHeld {
    enum class Found { AsRead, Gone, ForAnotherPatient };
    Found found = Found::Gone;
    records::RowPatient holder;   // whose the line is, for ForAnotherPatient
};

// The line of `requestNum` is on the server as read, on `slip`, for `patient` (whatever its
// status, which the caller judges). The caller holds the request's turn.
ChargeHeld requestChargeHeld(db::Connection& connection, const QString& requestNum, const QString& slip,
                             const records::RowPatient& patient, const ChargeAsRead& line);
// The item of `revenue` paid under `receipt` is on the server as read, for `patient`, not
// revoked; its rows stay locked to the transaction's end, so that no revoke passes meanwhile.
ChargeHeld paidItemHeld(db::Connection& connection, const QString& receipt, const QString& revenue,
                        const records::RowPatient& patient, const ChargeAsRead& item);

// The sentence of a reversal that wrote nothing for `lines` ("ECHO (request R1)") of `where`
// ("charge slip C100") because the server no longer holds them as the window shows them.
QString chargeGoneText(const QString& where, const QStringList& lines);

// Raised inside a reversal's transaction that writes all or nothing, with chargeGoneText():
// the transaction is undone and the window keeps what it shows.
class ChargeGone : public db::DatabaseError {
public:
    ChargeGone(const QString& where, const QStringList& lines) : db::DatabaseError(chargeGoneText(where, lines)) {}
};

// Raised inside a reversal's transaction when the server holds `line` of `where` for
// `holder`, not for `shown`, the patient the window shows under `shownName`: nothing is
// written, and the sentence names both patients.
class ChargeOfAnotherPatient : public records::HeldForAnother {
public:
    ChargeOfAnotherPatient(db::Connection& connection, const QString& where, const QString& line, const records::RowPatient& holder,
                           const QString& shownName, const records::RowPatient& shown);
};

} // namespace cardio::requests
