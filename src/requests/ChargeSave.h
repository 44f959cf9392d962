#pragma once
#include "platform/database/SaveOnce.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cardio::db { class Connection; }

// Saving a request's charge lines: numbers, request rows, bill rows or cash-receipt marks,
// nurse-station rows and stock postings, all in one transaction.
namespace cardio::requests {

// One charge line as the grid holds it (texts, as typed or priced).
struct ChargeLine {
    QString deptId, code, description, type, quantity, unit, amount, revenue, readerId, readerFee;
};

// What a save needs of the request window.
struct ChargeRequest {
    QString patientType = QStringLiteral("I");
    QString patIdNum;       // the admission number property
    QString hospNum;        // the hospital number box
    QString idNumText;      // the admission number box as typed
    QString doctorId;       // requesting doctor's code box ("0" for a doctor without a code)
    QString doctor;         // requesting doctor's name box
    QString lastName, firstName, middleName, room;
    QString remark;         // the request remark (remarks text and supervisor label)
    bool cashBasis = false;
    QString cashOrNum;
    bool nurseCommunication = false;
    QStringList nurseRequestNums;   // by grid row: entry r belongs to row r (entry 0 unused)
    QString userCode;       // the charging user (a validated supervisor or the user)
    QString operatorCode;   // the logged-in user, who posts a package's items
    bool readerFees = false;
    QString clientName;     // the site code
    std::vector<ChargeLine> lines;  // grid rows 1, 2, ... in order
};

struct ChargeRefusal {
    QString text;
    QString caption;
};

// The save's refusal of line `row`'s quantity (a whole number above 0, at most a million), or
// of one of its amounts (`what`: "unit price", "amount", "reader's fee"; exact, not negative,
// at most thirteen whole digits), saying which rule the text breaks; nothing when it may be
// charged.
std::optional<QString> quantityRefusal(const QString& quantity, int row);
std::optional<QString> amountRefusal(const QString& amount, const QString& what, int row);
// The refusal of a remark, with the supervisor's note the save adds to it, longer than the
// Remarks column of `table` holds; nothing when it fits.
std::optional<QString> remarkRefusal(const QString& remark, const QString& table);

// The checks made before anything is written: an empty grid, a zero price, a line without
// a code among the lines.
std::optional<ChargeRefusal> checkChargeLines(const ChargeRequest& request);

struct SavedCharge {
    QString chargeSlip;          // empty for a cash-basis request
    QStringList requestNums;     // one per saved line
    QDateTime serverDate;
};

// What the user is told a save stored: its charge slip, or its requests when it has none.
QString savedChargeName(const SavedCharge& saved);
// What a save writes, each exam a line of the patient's; the request kept to the lines given
// (those a save with a lost answer did not store); and the exams as the user is told them
// ("12-LEAD ECG, quantity 1, amount 350.00; 2D ECHO, quantity 1, amount 1,500.00").
db::SaveContent chargeContent(const ChargeRequest& request);
void keepChargeLines(ChargeRequest& request, const QList<int>& lines);
QString chargeExams(const ChargeRequest& request);

// Writes every line up to the entry row in one transaction on the connection; on any
// failure nothing stays written and the error is raised. A commit the server did not confirm
// raises db::SaveNotConfirmed<SavedCharge> with what the save stored if it was made. formType carries the form type of
// the last department exam from save to save.
SavedCharge saveInpatientCharge(db::Connection& connection, const ChargeRequest& request, QString& formType);
// The same for an out-patient or walk-in: every department exam is billed under its own
// department and gets its nurse rows, the request rows name the out-patient room "OPD",
// and the slip at ZEPKO comes from the out-patient series.
SavedCharge saveOutpatientCharge(db::Connection& connection, const ChargeRequest& request, QString& formType);
// A late charge to a billed account, under a "C...V" slip: no nurse rows, no request remark,
// "HM", "HP" and "HN" lines posted to the stock card, and the account's receivable updated.
SavedCharge saveReceivableCharge(db::Connection& connection, const ChargeRequest& request, QString& formType);

// Draws the next slip number of the department's in-patient ("IPDSlip") or out-patient
// ("OPDSlip") series in Clinical_Area..tbchargeslipsetup in one statement: the request saves
// at ZEPKO and the cash assessments number from the same series.
qint64 nextSeriesSlip(db::Connection& connection, const QString& revenueId, bool outpatient);

// Text of a bill row's transaction date.
QString billDateText(const QDateTime& when);

} // namespace cardio::requests
