#include "requests/ChargeSave.h"
#include "records/RowPatient.h"

#include "platform/database/Connection.h"
#include "platform/database/Money.h"
#include "platform/database/SaveOnce.h"
#include "platform/hospitaldb/Counters.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "requests/ChargeRates.h"
#include "requests/clsPackage.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"
#include "shared/clsFunction.h"
#include "shared/modFunctions.h"

#include <QHash>
#include <QLocale>

namespace cardio::requests {

namespace {

// The quantity is not looked at, so a line holding just a quantity counts as blank here;
// checkChargeLines catches that case by its missing unit price.
bool lineIsBlank(const ChargeLine& line)
{
    return line.code.trimmed().isEmpty() && line.description.trimmed().isEmpty() && line.unit.trimmed().isEmpty()
        && line.amount.trimmed().isEmpty();
}

// The lines end at the first line without a code; a line without a code that has more
// than blanks on or after it is the row (from 1) the save would otherwise drop.
std::optional<int> codelessLine(const std::vector<ChargeLine>& lines)
{
    // With the lines A, blank, B the search stops at the second line, finds B after it and answers
    // 2, the row of the gap and not of B. With A, blank, blank it answers nothing, as trailing
    // empty rows are allowed.
    for (std::size_t r = 0; r < lines.size(); ++r) {
        if (!lines[r].code.trimmed().isEmpty())
            continue;
        for (std::size_t next = r; next < lines.size(); ++next) {
            if (!lineIsBlank(lines[next]))
                return int(r) + 1;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

QString codelessLineText(int row)
{
    return QStringLiteral("Line %1 has no item code. Please enter its code or delete the line.").arg(row);
}

QString zeroAmountText()
{
    return QStringLiteral("You cannot post zero amount. Please check your entry.");
}

// Text that does not parse as money gives false unless it is blank, so a malformed price goes on
// to amountRefusal and gets the message about its form instead of the zero-amount one.
bool isZeroOrEmpty(const QString& unit)
{
    const auto money = db::Money::parse(unit);
    return unit.trimmed().isEmpty() || (money && money->isZero());
}

// Why a line's quantity and amounts cannot be charged; nothing when they can. A charge
// line is never a credit: its quantity is a whole number above 0, its amounts exact and
// not negative, its unit price above 0.
std::optional<QString> lineValueRefusal(const ChargeLine& line, int row, bool readerFees)
{
    // The tests run in a fixed order and the first refusal is the one shown. A zero unit price is
    // tested before amountRefusal, which would let zero through.
    if (auto refusal = quantityRefusal(line.quantity, row))
        return refusal;
    if (isZeroOrEmpty(line.unit))
        return zeroAmountText();
    if (auto refusal = amountRefusal(line.unit, QStringLiteral("unit price"), row))
        return refusal;
    // A zero line amount passes here, since amountRefusal turns away just negative, malformed and
    // too large values; only the unit price has to be above 0.
    if (auto refusal = amountRefusal(line.amount, QStringLiteral("amount"), row))
        return refusal;
    // A blank reader's fee is allowed and is saved as 0.00. Where the request carries no reader's
    // fees the field is not checked, because the save ignores it.
    if (readerFees && !line.readerFee.trimmed().isEmpty())
        return amountRefusal(line.readerFee, QStringLiteral("reader's fee"), row);
    return std::nullopt;
}

// The lines that are saved: those before the first line without a code.
template <typename Visit>
std::optional<QString> firstLineRefusal(const ChargeRequest& request, Visit visit)
{
    // The visitor gets the row counted from 1, as the messages show it. With the codes A, B,
    // blank, C it sees A as 1 and B as 2 and never reaches C.
    for (std::size_t index = 0; index < request.lines.size() && !request.lines[index].code.trimmed().isEmpty(); ++index)
        if (auto refusal = visit(request.lines[index], int(index) + 1))
            return refusal;
    return std::nullopt;
}

std::optional<QString> valueRefusal(const ChargeRequest& request)
{
    return firstLineRefusal(request, [&](const ChargeLine& line, int row) {
        return lineValueRefusal(line, row, request.readerFees);
    });
}

// The first of count request numbers in a row.
qint64 takeRequestNumbers(db::Connection& c, qsizetype count)
{
    // One call reserves the whole run, so the counter is touched once however many lines there
    // are. A count of 3 with 500 returned means that 500, 501 and 502 belong to this save.
    db::RecordSet row = c.callProcedure(QStringLiteral("Cardio..sp_hrtgetrequestnum"), {qint64(count)});
    if (row.isEmpty())
        throw db::DatabaseError(QStringLiteral("No request number could be taken."));
    return row.value(QStringLiteral("RequestNum")).toLongLong();
}

// Where the save's rows hold its slip and request numbers, by a column that holds a stand-in
// in every row the save writes there.
using NumberedRows = hospitaldb::NumbersDrawnLast::Rows;
const NumberedRows kRequestRows{QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("RequestNum"),
                                {QStringLiteral("RequestNum"), QStringLiteral("Refnum"), QStringLiteral("NurseRequestNum")}};
const NumberedRows kBillRows{QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RefNum"), {QStringLiteral("RefNum")}};
const NumberedRows kNurseLogRows{QStringLiteral("Station..tbNurseLogBook"), QStringLiteral("RequestNum"),
                                 {QStringLiteral("RequestNum"), QStringLiteral("ChargeSlip")}};
// The ward's own rows that the save marks charged keep their numbers and take the slip.
const NumberedRows kMarkedNurseRequests{QStringLiteral("Station..tbNurseCommunicationFile"), QStringLiteral("ChargeSlip"),
                                        {QStringLiteral("ChargeSlip")}};
const NumberedRows kMarkedNurseLogRows{QStringLiteral("Station..tbNurseLogBook"), QStringLiteral("ChargeSlip"),
                                       {QStringLiteral("ChargeSlip")}};
const NumberedRows kStockCardRows{QStringLiteral("Inventory..tbInvStockCard"), QStringLiteral("RequestNum"),
                                  {QStringLiteral("RequestNum"), QStringLiteral("RefNum")}};
const NumberedRows kRequestItemRows{QStringLiteral("Cardio..tbHrtRequestItems"), QStringLiteral("RequestNum"),
                                    {QStringLiteral("RequestNum"), QStringLiteral("RefNum")}};

// Which department exams get nurse rows: those with revenue code HS or EL, all of them, or none.
// The in-patient value also selects how saveCharge bills an exam.
enum class NurseRows { HsAndElExams, EveryExam, None };

// A stock line's kind ("PH" or "CS") and stock location; false for a line of another kind.
using StockLineRule = bool (*)(const QString& deptId, QString& kind, QString& location);

// The site's pharmacy and central-supply revenue codes, both posted to the site's one stock.
bool siteStockLine(const QString& deptId, QString& kind, QString& location)
{
    // The test for an empty department comes first because an unset site code is empty too, and a
    // line without a department would otherwise match it.
    if (deptId.isEmpty() || (deptId != gblCSRevenueID && deptId != gblPHRevenueID))
        return false;
    // A site with a central-supply code posts both kinds of line as CS to that location, even a
    // line with the pharmacy's code. The pharmacy's kind and location apply only when no
    // central-supply code is set.
    const bool supply = !gblCSRevenueID.isEmpty();
    kind = supply ? QStringLiteral("CS") : QStringLiteral("PH");
    location = supply ? gblCSLocationID : gblPHLocationID;
    return true;
}

// Receivables: "HM" pharmacy items, "HP" and "HN" central-supply items.
bool receivableStockLine(const QString& deptId, QString& kind, QString& location)
{
    if (deptId == QLatin1String("HM")) {
        kind = QStringLiteral("PH");
        location = QStringLiteral("198");
        return true;
    }
    if (deptId == QLatin1String("HP") || deptId == QLatin1String("HN")) {
        kind = QStringLiteral("CS");
        location = QStringLiteral("197");
        return true;
    }
    return false;
}

// What differs between the in-patient, out-patient and receivable saves.
struct SaveRules {
    // The series also tells takeChargeSlip which column to advance at ZEPKO: Outpatient draws from
    // OPDSlip, Inpatient from IPDSlip.
    enum class Series { None, Inpatient, Outpatient };
    Series zepkoSeries;             // the slip series at ZEPKO; None: the department's counter at every site
    QString slipSuffix;             // "H" for requests, "V" for receivables
    QString requestRoom;            // the room slot of the request rows
    NurseRows nurseRows;
    bool nurseRowsOnCashBasis;      // a cash-paid exam gets its nurse rows too
    bool examRemarks;               // department exams carry the request remark
    QString examBillDeptCode;       // the department slot of an exam's bill row
    StockLineRule stockLine;
    bool updatesReceivable;         // the billed account's receivable is brought up to date
};

// The three rule sets are filled by position, so a field added to or moved within SaveRules must
// be changed in the same place in each of them.
const SaveRules kInpatient{SaveRules::Series::Inpatient, QStringLiteral("H"), QString(), NurseRows::HsAndElExams, true, true,
                           QStringLiteral("HS"), siteStockLine, false};
// Out-patient exams get nurse rows whatever their revenue code, but not when paid in cash, and
// their request rows carry OPD in the room slot.
const SaveRules kOutpatient{SaveRules::Series::Outpatient, QStringLiteral("H"), QStringLiteral("OPD"), NurseRows::EveryExam, false, true,
                            QStringLiteral("HS"), siteStockLine, false};
// Receivables write no nurse rows and no remark, leave the department slot of an exam's bill row
// empty, and draw their slip from the department's counter at ZEPKO as well.
const SaveRules kReceivable{SaveRules::Series::None, QStringLiteral("V"), QString(), NurseRows::None, false, false, QString(), receivableStockLine,
                            true};

QString takeChargeSlip(db::Connection& c, const QString& clientName, const QString& department, const SaveRules& rules)
{
    // A series number of 57 becomes HS57, without the suffix that the other form carries.
    if (rules.zepkoSeries != SaveRules::Series::None && clientName == QLatin1String("ZEPKO"))
        return QStringLiteral("HS")
             + QString::number(nextSeriesSlip(c, department, rules.zepkoSeries == SaveRules::Series::Outpatient));
    db::RecordSet row = c.callProcedure(QStringLiteral("Cardio..sp_hrtgetrefnum"));
    if (row.isEmpty())
        throw db::DatabaseError(QStringLiteral("No charge-slip number could be taken."));
    // The suffix keeps request and receivable slips from one counter apart: 1234 becomes C1234H
    // for a request and C1234V for a receivable.
    return QStringLiteral("C") + QString::number(row.value(QStringLiteral("ChargeSlip")).toLongLong()) + rules.slipSuffix;
}

} // namespace

// Advances the slip series of a revenue code by one and returns the new value. The number is
// raised and read in one UPDATE, so two workstations cannot read the same value between a read and
// a write.
qint64 nextSeriesSlip(db::Connection& c, const QString& revenueId, bool outpatient)
{
    const QString column = outpatient ? QStringLiteral("OPDSlip") : QStringLiteral("IPDSlip");
    // The column name comes from the two above; the row is made when the table has none.
    const QString draw = QStringLiteral("UPDATE Clinical_Area..tbchargeslipsetup SET %1 = %1 + 1 WHERE Revenueid = ? RETURNING %1")
                             .arg(column);
    // The turn is asked for by revenue code, ahead of the update, so that draws on the same code
    // queue up while other codes are not held back by it.
    c.waitForTurn(QStringLiteral("tbchargeslipsetup ") + revenueId);
    db::RecordSet row = c.openRecordset(draw, {revenueId});
    if (row.isEmpty()) {
        // A missing row starts both series at 0, so the repeated draw gives 1. If another
        // workstation inserts the row first, the conflict clause leaves that row alone and the
        // draw continues from its value.
        c.execute(QStringLiteral("INSERT INTO Clinical_Area..tbchargeslipsetup (Revenueid, IPDSlip, OPDSlip) VALUES (?, 0, 0) "
                                 "ON CONFLICT (Revenueid) DO NOTHING"),
                  {revenueId});
        row = c.openRecordset(draw, {revenueId});
    }
    if (row.isEmpty())
        throw db::DatabaseError(QStringLiteral("The slip series %1 cannot be advanced.").arg(column));
    return row.value(0).toLongLong();
}

// Names a saved charge for a message: by its slip when it has one, else by its request numbers, as
// for a cash-basis charge, which takes no slip.
QString savedChargeName(const SavedCharge& saved)
{
    if (!saved.chargeSlip.isEmpty())
        return QStringLiteral("charge slip ") + saved.chargeSlip;
    if (saved.requestNums.isEmpty())
        return QStringLiteral("a charge not numbered yet");
    return (saved.requestNums.size() == 1 ? QStringLiteral("request ") : QStringLiteral("requests "))
         + saved.requestNums.join(QStringLiteral(", "));
}

namespace {

// A line counts as charged by its code alone. Functions using this test skip lines without a code
// and go on, unlike the save, which stops at the first of them.
bool isCharged(const ChargeLine& line)
{
    return !line.code.trimmed().isEmpty();
}

} // namespace

// Describes the charge for the save-once check from what was entered. Slip and request numbers are
// not part of it, as they do not exist before the save; nor is the date, which would make two
// attempts at one charge differ.
db::SaveContent chargeContent(const ChargeRequest& request)
{
    std::vector<db::SaveLine> lines;
    for (const ChargeLine& line : request.lines)
        if (isCharged(line))
            lines.push_back({line.deptId.trimmed() + QLatin1Char(':') + line.code.trimmed(), line.description.trimmed(),
                             {line.type, line.quantity, line.unit, line.amount, line.revenue, line.readerId, line.readerFee}});
    return db::addingContent(QStringLiteral("charge"),
                             {request.patientType, request.hospNum.trimmed(), request.idNumText.trimmed(), request.cashOrNum.trimmed()},
                             lines,
                             {request.patIdNum, request.doctorId, request.doctor, request.lastName, request.firstName, request.middleName,
                              request.room, request.remark, request.cashBasis ? QStringLiteral("1") : QStringLiteral("0"),
                              request.nurseCommunication ? QStringLiteral("1") : QStringLiteral("0"),
                              request.nurseRequestNums.join(QLatin1Char(',')), request.userCode, request.clientName});
}

// Reduces the request to the chosen lines. The kept indexes count only lines with a code, from 0,
// and lines without one stay where they are. With A, blank, B and kept holding 1, A goes while the
// blank line and B remain.
void keepChargeLines(ChargeRequest& request, const QList<int>& kept)
{
    std::vector<ChargeLine> lines;
    // Entry 0 is carried over unchanged, as it belongs to no line, so that the remaining numbers
    // stay one place ahead of the line index. For the numbers x, 11, 12, 13 and the first of three
    // lines dropped, the result is x, 12, 13.
    QStringList nurseRequestNums{request.nurseRequestNums.value(0)};
    int line = 0;
    for (size_t row = 0; row < request.lines.size(); ++row) {
        // The counter moves only when the line has a code, because the second half of the
        // condition is not evaluated otherwise. Swapping the two halves would shift the indexes
        // after each line without a code.
        if (isCharged(request.lines[row]) && !kept.contains(line++))
            continue;
        lines.push_back(request.lines[row]);
        nurseRequestNums << request.nurseRequestNums.value(int(row) + 1);
    }
    request.lines = std::move(lines);
    // A request that came without nurse numbers keeps its empty list; the one built above holds at
    // least entry 0.
    if (!request.nurseRequestNums.isEmpty())
        request.nurseRequestNums = nurseRequestNums;
}

// Lists the charged lines with quantity and amount for a message, naming a line by its code when
// its description is blank.
QString chargeExams(const ChargeRequest& request)
{
    QStringList exams;
    for (const ChargeLine& line : request.lines)
        if (isCharged(line))
            exams << saveTold::lineWithAmount(line.description.trimmed().isEmpty() ? line.code.trimmed() : line.description.trimmed(),
                                              line.quantity, line.amount);
    return saveTold::linesWithAmounts(exams);
}

// The hour is on the 12-hour clock because of the AP mark: 14:05:00 is written as 02:05:00 PM.
QString billDateText(const QDateTime& when)
{
    return when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

// Returns nothing when the quantity can be charged. saveCharge dereferences the same parse later,
// so what is accepted here must be exactly what db::parseQuantity accepts.
std::optional<QString> quantityRefusal(const QString& quantity, int row)
{
    if (db::parseQuantity(quantity))
        return std::nullopt;
    // The quantity and the limit are filled in by one arg call, so a %3 typed into the quantity
    // cell is shown as typed and not replaced by the limit.
    if (db::isQuantityTooLarge(quantity))
        return QStringLiteral("Line %1: the quantity '%2' is too large: at most %3.")
            .arg(row)
            .arg(quantity.trimmed(), QLocale(QLocale::English).toString(db::kMostQuantity));
    return QStringLiteral("Line %1: the quantity '%2' must be a whole number above 0.").arg(row).arg(quantity.trimmed());
}

std::optional<QString> amountRefusal(const QString& amount, const QString& what, int row)
{
    // Zero is accepted, so a caller that must not charge zero tests for it separately. A negative
    // amount within range falls through to the last message, which states the lower bound.
    const auto money = db::Money::parse(amount);
    if (money && !money->isNegative())
        return std::nullopt;
    if (db::Money::isTooLarge(amount))
        return QStringLiteral("Line %1: the %2 '%3' is too large: at most 9,999,999,999,999.99.").arg(row).arg(what, amount.trimmed());
    return QStringLiteral("Line %1: the %2 '%3' is not an amount that can be charged: a number not below 0 with at most two decimals.")
        .arg(row).arg(what, amount.trimmed());
}

std::optional<QString> remarkRefusal(const QString& remark, const QString& table)
{
    // A column length of 0 or less sets no limit. Otherwise a remark of exactly the column's
    // length still passes and one more character is refused.
    const int most = hospitaldb::columnLength(table, QStringLiteral("Remarks"));
    if (most <= 0 || remark.size() <= most)
        return std::nullopt;
    return QStringLiteral("The remarks are too long: with the supervisor's note they take %1 characters, and at most %2 are kept.")
        .arg(remark.size())
        .arg(most);
}

// Runs the checks in the order the user meets them and returns the first refusal. The save itself
// repeats the missing-code and value checks, but not the tests of the first description, of the
// remark's length and of quantities without a price.
std::optional<ChargeRefusal> checkChargeLines(const ChargeRequest& request)
{
    if (request.lines.empty() || request.lines.front().description.trimmed().isEmpty())
        return ChargeRefusal{QStringLiteral("There's no data to save. Please add atleast 1 exam."), QString()};
    // This loop looks at all lines, also those after the first one without a code. It is what
    // stops a line holding nothing but a quantity, which codelessLine takes for blank.
    for (const ChargeLine& line : request.lines) {
        const QString unit = line.unit.trimmed();
        const QString quantity = line.quantity.trimmed();
        if (!quantity.isEmpty() && isZeroOrEmpty(unit))
            return ChargeRefusal{zeroAmountText(), QStringLiteral("Message")};
    }
    if (const auto row = codelessLine(request.lines))
        return ChargeRefusal{codelessLineText(*row), QStringLiteral("Message")};
    if (const auto refusal = valueRefusal(request))
        return ChargeRefusal{*refusal, QStringLiteral("Message")};
    if (const auto refusal = remarkRefusal(request.remark, QStringLiteral("Cardio..tbHrtMaster")))
        return ChargeRefusal{*refusal, QStringLiteral("Message")};
    return std::nullopt;
}

namespace {

// The form type of each department exam among the saved lines, by code: read before the save's
// transaction begins, so that the transaction holds its locks for its writes only.
QHash<QString, QString> examFormTypes(db::Connection& c, const ChargeRequest& request, const QString& department)
{
    QHash<QString, QString> formTypes;
    for (const ChargeLine& line : request.lines) {
        const QString code = line.code.trimmed();
        if (code.isEmpty())
            break;
        // Each code is looked up once, however many lines repeat it. A code without an exam row
        // gets no entry and is asked for again if it recurs.
        if (line.deptId != department || formTypes.contains(code))
            continue;
        db::RecordSet exam = c.openRecordset(QStringLiteral("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {code});
        if (!exam.isEmpty())
            formTypes.insert(code, exam.text(QStringLiteral("FormType")));
    }
    return formTypes;
}

// Draws the slip (when the save has one), then the request numbers, for their stand-ins. With
// their putting in place these are the save's last statements: the counters, which every
// workstation draws from, stay locked only from here to the commit.
template <typename TakeSlip>
void drawNumbers(db::Connection& c, hospitaldb::NumbersDrawnLast& numbers, const QString& slip, const QStringList& requestNums,
                 TakeSlip takeSlip)
{
    // The slip is drawn before the request numbers, so saves that need both counters reach them in
    // the same order. A cash-basis charge has an empty slip and skips the first draw.
    if (!slip.isEmpty())
        numbers.assign(slip, takeSlip());
    if (!requestNums.isEmpty()) {
        const qint64 first = takeRequestNumbers(c, requestNums.size());
        for (qsizetype i = 0; i < requestNums.size(); ++i)
            numbers.assign(requestNums.at(i), QString::number(first + i));
    }
}

QString shownName(const ChargeRequest& request)
{
    // The outer trim drops the blank left by a missing first or middle name, so the name does not
    // end in a space or get two after the comma.
    return request.lastName.trimmed() + QStringLiteral(", ")
         + QStringList{request.firstName.trimmed(), request.middleName.trimmed()}.join(QLatin1Char(' ')).trimmed();
}

// The receipt a cash-basis charge marks is the patient's the window shows: its rows name the
// payer by the hospital number alone.
void requireReceiptHeldFor(db::Connection& c, const ChargeRequest& request)
{
    if (!request.cashBasis)
        return;
    // The admission part is left empty on purpose, so that the receipt is matched by the hospital
    // number alone.
    records::requireHeldFor(c, records::HeldNumber::Receipt, request.cashOrNum, {request.hospNum, QString()}, shownName(request));
}

// The ward's requests a charge marks charged are the shown patient's.
void requireNurseRequestsHeldFor(db::Connection& c, const ChargeRequest& request)
{
    if (!request.nurseCommunication)
        return;
    // Blank entries are passed over, as a line need not come from a ward request.
    for (const QString& nurseRequest : request.nurseRequestNums)
        if (!nurseRequest.trimmed().isEmpty())
            records::requireHeldFor(c, records::HeldNumber::NurseRequest, nurseRequest.trimmed(),
                                    {request.hospNum, request.patIdNum}, shownName(request));
}

// Checks the request again, writes the rows of each line by its department, then draws and places
// the numbers as its last step. The department decides the branch: an exam of this department, a
// professional fee, a package, a stock item, or any other charge.
SavedCharge saveCharge(db::Connection& c, const ChargeRequest& request, QString& formType, const SaveRules& rules)
{
    const QString department = gblRevenueID.isEmpty() ? QStringLiteral("HS") : gblRevenueID;
    const QString doctorId = request.doctorId.trimmed();
    // The typed doctor name is stored only with the code 0; with any other code the code
    // identifies the doctor and the name stays empty.
    const QString outsideDoctor = doctorId == QLatin1String("0") ? request.doctor : QString();
    const QString hospNum = request.hospNum.trimmed();
    const QString idNum = request.idNumText.trimmed();
    const QString room = request.room.trimmed();
    // Entry 0 is no line, so five entries cover four lines. An empty list gives -1, which no row
    // reaches, as rows count from 1.
    const int nurseLines = request.nurseCommunication ? int(request.nurseRequestNums.size()) - 1 : 0;
    // Work is done on a copy, so that the caller's form type stays as it was if the save throws.
    QString keptFormType = formType;

    if (const auto row = codelessLine(request.lines))
        throw db::DatabaseError(codelessLineText(*row));
    if (const auto refusal = valueRefusal(request))
        throw db::DatabaseError(*refusal);

    // These lookups stay ahead of the transaction below; moved into the loop, they would lengthen
    // the time its locks are held.
    const QHash<QString, QString> formTypes = examFormTypes(c, request, department);
    SavedCharge saved;
    db::Transaction transaction(c);
    records::requireWalkInShown(c, hospNum, {request.lastName, request.firstName, request.middleName});
    requireReceiptHeldFor(c, request);
    requireNurseRequestsHeldFor(c, request);
    // One server time serves the bill rows and the nurse marks, so the rows of a charge do not
    // differ by the seconds the save takes or by the workstation's clock.
    saved.serverDate = c.serverNow();
    // The rows are written with stand-ins for the numbers, which are drawn last.
    hospitaldb::NumbersDrawnLast numbers;
    // A cash-basis charge is tied to its receipt and takes no slip. The empty text also tells
    // drawNumbers to leave the slip counter alone.
    const QString slip = request.cashBasis ? QString() : numbers.standIn();
    QStringList requestNums;
    const QString billDate = billDateText(saved.serverDate);

    for (std::size_t index = 0; index < request.lines.size(); ++index) {
        const ChargeLine& line = request.lines[index];
        const int row = int(index) + 1;
        if (line.code.trimmed().isEmpty())
            break;
        const QString code = line.code.trimmed();
        // Both dereferences rely on valueRefusal having accepted every line before the first one
        // without a code, the same range this loop covers.
        const int quantity = *db::parseQuantity(line.quantity);
        const QString amount = db::Money::parse(line.amount)->text();
        // Revenue code MD marks a professional fee: its bill row gets type P and its request row
        // the flag 1, against D and 0 for other lines.
        const bool professionalFee = line.revenue == QLatin1String("MD");
        const QString chargeType = professionalFee ? QStringLiteral("P") : QStringLiteral("D");
        const QString pfFlag = professionalFee ? QStringLiteral("1") : QStringLiteral("0");
        QString readerId;
        QString readerFee = QStringLiteral("0.00");
        if (request.readerFees) {
            readerId = line.readerId;
            if (!line.readerFee.trimmed().isEmpty())
                readerFee = db::Money::parse(line.readerFee)->text();
        }
        const QString requestNum = numbers.standIn();
        requestNums << requestNum;
        numbers.renumber(kRequestRows);

        // Writes the line's request row. It reads keptFormType when called, so the form type of an
        // exam must be set before the call.
        auto addRequest = [&](bool departmentExam) {
            const bool nurseLine = request.nurseCommunication && row <= nurseLines;
            QString refNum = slip;
            QString nurseNum = requestNum;
            if (departmentExam && request.cashBasis) {
                refNum = request.cashOrNum;
                nurseNum.clear();
            } else if (departmentExam && nurseLine) {
                nurseNum = request.nurseRequestNums.at(row);
            }
            QVariantList args{hospNum, idNum, requestNum, code, amount, doctorId, request.patientType, refNum,
                              request.userCode, nurseNum, keptFormType, quantity, pfFlag, readerId, readerFee,
                              outsideDoctor, rules.requestRoom, QString(), QString()};
            if (departmentExam && rules.examRemarks)
                args << request.remark;
            args << line.deptId << QStringLiteral("N");
            c.callProcedure(QStringLiteral("Cardio..sp_hrtaddrequest"), args);
        };
        auto addBill = [&](const QString& revenue, const QString& deptCode = QStringLiteral("HS")) {
            numbers.renumber(kBillRows);
            c.callProcedure(QStringLiteral("Cardio..sp_addbill"),
                            {request.patientType, request.idNumText, billDate, slip, code, amount, revenue,
                             request.userCode, quantity, deptCode, chargeType, doctorId, outsideDoctor});
        };
        QString stockKind, stockLocation;

        if (line.deptId == department) {
            // An exam without a found form type keeps the last one set, and later lines that are
            // not exams carry it too. The value after the last line is what the caller gets back.
            if (const auto formType = formTypes.constFind(code); formType != formTypes.cend())
                keptFormType = *formType;
            addRequest(true);
            // In-patient exams with revenue HS or EL qualify even when paid in cash; out-patient
            // exams qualify with any revenue code unless paid in cash; receivables never do.
            const bool nurseRows = (!request.cashBasis || rules.nurseRowsOnCashBasis)
                                && (rules.nurseRows == NurseRows::EveryExam
                                || (rules.nurseRows == NurseRows::HsAndElExams
                                    && (line.revenue == QLatin1String("HS") || line.revenue == QLatin1String("EL"))));
            if (nurseRows) {
                // A charge entered at the window adds a log row, whereas one taken from ward
                // requests marks the ward's existing rows. A line added beyond the ward's list
                // gets neither.
                if (!request.nurseCommunication) {
                    numbers.renumber(kNurseLogRows);
                    c.callProcedure(QStringLiteral("Cardio..sp_addnurselogbook"),
                                    {request.hospNum, request.patIdNum, code, line.description.trimmed(), amount,
                                     request.userCode, request.userCode, slip, QStringLiteral("HS"), request.patientType,
                                     requestNum, quantity});
                } else if (row <= nurseLines) {
                    numbers.renumber(kMarkedNurseRequests);
                    numbers.renumber(kMarkedNurseLogRows);
                    c.callProcedure(QStringLiteral("Cardio..sp_hrtmarknursecharged"),
                                    {request.patientType, request.patIdNum, request.idNumText, code,
                                     request.nurseRequestNums.at(row), slip, request.userCode,
                                     saved.serverDate.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"))});
                }
            }
            // Cash marks the receipt and adds no bill row. An in-patient exam is billed under its
            // own revenue code if that is HS or EL and otherwise under MD; out-patient and
            // receivable exams are billed under the line's department.
            if (request.cashBasis)
                c.callProcedure(QStringLiteral("Cardio..sp_updatecash"), {request.cashOrNum, code, line.revenue, QString()});
            else if (rules.nurseRows == NurseRows::HsAndElExams)
                addBill(nurseRows ? line.revenue : QStringLiteral("MD"));
            else
                addBill(line.deptId, rules.examBillDeptCode);
        } else if (line.deptId == QLatin1String("MD")) {
            addBill(QStringLiteral("MD"));
            addRequest(false);
        } else if (line.deptId == QLatin1String("HK")) {
            addRequest(false);
            addBill(QStringLiteral("HK"));
            numbers.renumber(kStockCardRows);
            clsPackage package(c, request.operatorCode.isEmpty() ? request.userCode : request.operatorCode);
            package.setHospNum(hospNum);
            package.setIDNum(idNum);
            package.setOutsideDoctor(request.doctor);
            package.setDoctorCode(request.doctorId);
            package.setPatientName(request.lastName + QStringLiteral(", ") + request.firstName + QLatin1Char(' ') + request.middleName);
            package.setRoomID(request.room);
            package.Save_ChargePackage(request.patientType, slip, requestNum, line.code);
        } else if (rules.stockLine(line.deptId, stockKind, stockLocation)) {
            numbers.renumber(kStockCardRows);
            numbers.renumber(kRequestItemRows);
            // The stock card's routines take their amounts as numbers.
            clsFunction::instance().Save_StockPharmaCSRItem(hospNum, idNum, line.code, slip, quantity, amount.toDouble(),
                                                            request.userCode, stockLocation, room, requestNum, stockKind);
            clsFunction::instance().SaveRequestItems(requestNum, hospNum, idNum,
                                                     modFunctions::SystemDateTimeText(), line.code,
                                                     quantity, amount.toDouble(), slip, request.userCode, doctorId, room, stockLocation,
                                                     department);
            addRequest(false);
        } else {
            // Any remaining department, an empty one included, is billed under its own code, with
            // HS in the department slot.
            addBill(line.deptId);
            addRequest(false);
        }
    }
    // What the station's list does for the save is done before the turns: in them, the save's
    // own row only takes the numbers that name it.
    const SavedCharge stored = db::commitNumbered(transaction, saved, [&] {
        drawNumbers(c, numbers, slip, requestNums, [&] { return takeChargeSlip(c, request.clientName, department, rules); });
        SavedCharge numbered = saved;
        numbered.chargeSlip = numbers.numberOf(slip);
        // The numbers are listed in the order of the saved lines, so the first entry belongs to
        // the first line.
        for (const QString& standIn : requestNums)
            numbered.requestNums << numbers.numberOf(standIn);
        numbers.apply(c);
        // The receivable finds the account's late charges by their slips' numbers.
        if (rules.updatesReceivable)
            c.callProcedure(QStringLiteral("Billing..sp_Pars_UpdateReceivableOtherInfo"), {idNum, QStringLiteral("0")});
        return numbered;
    });
    // Reached only when the numbered commit has returned, so a failed save leaves the caller's
    // form type unchanged.
    formType = keptFormType;
    return stored;
}

} // namespace

// Throws db::DatabaseError when a line cannot be charged or a number cannot be drawn; formType is
// both the starting value and the result.
SavedCharge saveInpatientCharge(db::Connection& c, const ChargeRequest& request, QString& formType)
{
    return saveCharge(c, request, formType, kInpatient);
}

SavedCharge saveOutpatientCharge(db::Connection& c, const ChargeRequest& request, QString& formType)
{
    return saveCharge(c, request, formType, kOutpatient);
}

// Besides its own stock codes and slip suffix, this save brings the billed account's receivable up
// to date before it is committed, using the trimmed number from the request.
SavedCharge saveReceivableCharge(db::Connection& c, const ChargeRequest& request, QString& formType)
{
    return saveCharge(c, request, formType, kReceivable);
}

} // namespace cardio::requests
