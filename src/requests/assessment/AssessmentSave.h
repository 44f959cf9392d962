#pragma once
#include "platform/database/SaveOnce.h"
#include "records/RowPatient.h"
#include "requests/ChargeSave.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace cardio::db { class Connection; }

// Saving a cash assessment: its number, a request number per line and its lines (packages
// expanded into their items), all in one transaction.
namespace cardio::requests {

// The patient kinds of an assessment, by their list codes.
enum class AssessmentKind { Walkin = 1, Inpatient = 3, Outpatient = 4 };

// One line of the assessment grid, as its cells hold it.
struct AssessmentLine {
    QString deptCode, code, description, quantity, amount, readerId, readerName, readerFee;
};

struct AssessmentRequest {
    AssessmentKind kind = AssessmentKind::Walkin;
    QString hospNum, idNum;                 // the boxes as shown
    QString lastName, firstName, middleName;
    QString doctorId, doctor;               // "0" and a typed name for a doctor from outside
    QString remarks;                        // remarks text with the supervisor's mark
    QString userCode;                       // the logged-in user
    QString clientName;                     // the site code
    bool readerFees = false;
    std::vector<AssessmentLine> lines;      // grid rows 1, 2, ... in order
};

// What a save writes, each item a line of the patient's.
db::SaveContent assessmentContent(const AssessmentRequest& request);
// The patient and the items as the user is told them ("NAVARRO, RICARDO"; "12-LEAD ECG, quantity 1,
// amount 350.00; EEG, quantity 1, amount 900.00").
QString assessedPatient(const AssessmentRequest& request);
QString assessedItems(const AssessmentRequest& request);

// The checks made before anything is written, in order: no first line, a code missing on a
// line with a department, a zero or negative amount, an item line without an amount.
std::optional<ChargeRefusal> checkAssessmentLines(const std::vector<AssessmentLine>& lines);

struct SavedAssessment {
    QString number;             // "HS" and the number drawn
    QStringList requestNums;    // one per written line, in order
    QDateTime postingTime;
};

// The number shown while the assessment is entered: what the next save would take, if no
// other workstation saves first. Empty at the series sites for a walk-in.
QString previewAssessmentNumber(db::Connection& connection, AssessmentKind kind, const QString& clientName);

// Writes the lines up to the first without a code in one transaction: the assessment number
// and each request number are drawn atomically inside it. On any failure nothing stays
// written, no number is used up, and the error is raised.
SavedAssessment saveAssessment(db::Connection& connection, const AssessmentRequest& request);
// A saved assessment as the user is told it ("assessment HS12"; one whose number is not drawn
// yet is "an assessment not numbered yet").
QString savedAssessmentName(const SavedAssessment& saved);

// The patient of an assessment as the assessment list read them.
struct ListedPatient {
    QString name;              // as the window shows it
    records::RowPatient numbers;
};

// What a revoke from the assessment list did: the lines it revoked, and the receipt of a line
// paid meanwhile.
struct ListedRevoke {
    int revoked = 0;
    QString receipt;
};
// Revokes the unpaid lines of assessment `number` in one transaction once the server is found
// to hold it for `patient`, its rows locked to the end; records::HeldForAnother, nothing
// written, when the server holds it for another patient.
ListedRevoke revokeListedAssessment(db::Connection& connection, const QString& number, const ListedPatient& patient);

// An item of a paid assessment ticked for a credit memo, its cells as the list holds them.
struct CreditMemoItem {
    QString item, revenue, quantity, amount;
    QString name;   // as the list shows it
};

// Saves the ticked items as one credit-memo advice under a new number (the revenue code and
// the counter), in one transaction; the price per unit is the amount over the quantity, or
// the amount itself for a quantity of 0. Returns the number; raises on failure, leaving
// nothing written and the counter where it was: ChargeOfAnotherPatient when the server holds
// an item paid under the receipt for another patient, ChargeGone when it no longer holds one
// as the list showed it. The items' rows stay locked until the memo is committed.
QString saveCreditMemo(db::Connection& connection, const QString& receiptNum, const ListedPatient& patient,
                       const QString& supervisorId, const std::vector<CreditMemoItem>& items);
// What a credit memo of `items` of receipt `receiptNum` writes: stored once only, as an item
// goes into one memo.
db::SaveContent creditMemoContent(const QString& receiptNum, const std::vector<CreditMemoItem>& items);
// A credit memo as the user is told it by its number ("credit memo HS3"; "a credit memo not
// numbered yet").
QString creditMemoName(const QString& number);

} // namespace cardio::requests
