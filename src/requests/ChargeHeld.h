#pragma once
#include "platform/database/DatabaseError.h"

#include <QString>
#include <QStringList>

namespace cardio::db { class Connection; }

// A reversal (a revoke, a cancellation, a credit memo) is written, in its transaction, only
// against the charge lines the server holds at that moment as the window read them: a server
// brought back from a copy may have lost the charge, and given its numbers to other requests.
namespace cardio::requests {

// A charged line as a window read it: its item, its exact amount and its quantity.
struct ChargeAsRead {
    QString item;
    QString amount;     // "1250.50"
    QString quantity;   // "1"
};

// The line of `requestNum` is on the server as read, on `slip` (whatever its status, which the
// caller judges).
bool requestChargeHeld(db::Connection& connection, const QString& requestNum, const QString& slip, const ChargeAsRead& line);
// The item of `revenue` paid under `receipt` is on the server as read, not revoked.
bool paidItemHeld(db::Connection& connection, const QString& receipt, const QString& revenue, const ChargeAsRead& item);

// The sentence of a reversal that wrote nothing for `lines` ("ECHO (request R1)") of `where`
// ("charge slip C100") because the server no longer holds them as the window shows them.
QString chargeGoneText(const QString& where, const QStringList& lines);

// Raised inside a reversal's transaction that writes all or nothing, with chargeGoneText():
// the transaction is undone and the window keeps what it shows.
class ChargeGone : public db::DatabaseError {
public:
    ChargeGone(const QString& where, const QStringList& lines) : db::DatabaseError(chargeGoneText(where, lines)) {}
};

} // namespace cardio::requests
