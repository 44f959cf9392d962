#include "requests/assessment/AssessmentSave.h"

#include "platform/database/Connection.h"
#include "platform/database/SaveOnce.h"
#include "platform/hospitaldb/Counters.h"
#include "requests/ChargeHeld.h"
#include "requests/ChargeRates.h"
#include "requests/clsPackage.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"

#include <QSet>

namespace cardio::requests {

namespace {

const QString kMessage = QStringLiteral("Message");

// The prefix of assessment, request and credit memo numbers: with gblRevenueID empty, a drawn 12
// becomes "HS12".
QString department()
{
    return gblRevenueID.isEmpty() ? QStringLiteral("HS") : gblRevenueID;
}

// Chooses where the assessment number comes from: the charge slip series for this client name,
// matched exactly, or the counters row for others. Request numbers come from the counters row in
// both cases.
bool numberedBySeries(const QString& clientName)
{
    return clientName == QLatin1String("ZEPKO");
}

// Advances one column of the assessment counters row by `count` in one statement and returns
// its new value; the row is made when the table has none (two workstations making it at once
// make one).
qint64 advanceAssessmentCounter(db::Connection& c, const QString& column, qint64 count = 1)
{
    // The column name is one of the row's own, given by the callers below.
    const QString draw = QStringLiteral("UPDATE Billing..tbAssessmentNum SET %1 = %1 + ? WHERE RowID = 1 RETURNING %1").arg(column);
    // The update returns no row when the table has none to advance, which is how a missing
    // counters row shows. Adding and reading in one statement keeps two workstations from getting
    // the same value.
    db::RecordSet row = c.openRecordset(draw, {count});
    if (row.isEmpty()) {
        c.execute(QStringLiteral("INSERT INTO Billing..tbAssessmentNum (RowID, AssessmentNum, RequestNum, CMAdvisenum) "
                                 "VALUES (1, 0, 0, 1) ON CONFLICT (RowID) DO NOTHING"));
        // Drawn again whichever workstation made the row. On a new row the first assessment draw
        // gives 1, and the first credit memo draw gives 2, of which saveCreditMemo uses the value
        // before, 1.
        row = c.openRecordset(draw, {count});
    }
    // Without this stop the callers would build a number from a value that was not drawn.
    if (row.isEmpty())
        throw db::DatabaseError(QStringLiteral("The counter %1 cannot be advanced.").arg(column));
    return row.value(0).toLongLong();
}

// Accepts blanks around the digits, so " 2 " gives 2; "1.5", "2 pcs" and an empty text return
// false.
bool isWholeNumber(const QString& text, qint64& value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

// An item is known by its department and code together, as in "HS:12", so the same code in two
// departments stays two items. Lines without a code are left out.
db::SaveContent assessmentContent(const AssessmentRequest& request)
{
    std::vector<db::SaveLine> lines;
    for (const AssessmentLine& line : request.lines)
        if (!line.code.trimmed().isEmpty())
            lines.push_back({line.deptCode.trimmed() + QLatin1Char(':') + line.code.trimmed(), line.description.trimmed(),
                             {line.quantity, line.amount, line.readerId, line.readerName, line.readerFee}});
    return db::addingContent(QStringLiteral("assessment"), {QString::number(int(request.kind)), request.hospNum.trimmed(), request.idNum.trimmed()},
                             lines,
                             {request.lastName, request.firstName, request.middleName, request.doctorId, request.doctor, request.remarks,
                              request.userCode, request.clientName, request.readerFees ? QStringLiteral("1") : QStringLiteral("0")});
}

// The inner trim keeps a missing first or middle name from leaving a stray blank, and without both
// the last name stands alone, with no comma.
QString assessedPatient(const AssessmentRequest& request)
{
    const QString given = QStringList{request.firstName.trimmed(), request.middleName.trimmed()}.join(QLatin1Char(' ')).trimmed();
    return given.isEmpty() ? request.lastName.trimmed() : request.lastName.trimmed() + QStringLiteral(", ") + given;
}

// A line without a description is told by its code, so that the user can still recognise it.
QString assessedItems(const AssessmentRequest& request)
{
    QStringList items;
    for (const AssessmentLine& line : request.lines)
        if (!line.code.trimmed().isEmpty())
            items << saveTold::lineWithAmount(line.description.trimmed().isEmpty() ? line.code.trimmed() : line.description.trimmed(),
                                              line.quantity, line.amount);
    return saveTold::linesWithAmounts(items);
}

std::optional<ChargeRefusal> checkAssessmentLines(const std::vector<AssessmentLine>& lines)
{
    // This looks at the first line's description, not its code; a first line with a description
    // but no code goes on to the tests below.
    if (lines.empty() || lines.front().description.trimmed().isEmpty())
        return ChargeRefusal{QStringLiteral("There's no data to save. Please add atleast 1 exam."), QString()};
    for (const AssessmentLine& line : lines) {
        const QString code = line.code.trimmed();
        const QString amount = line.amount.trimmed();
        if (!line.deptCode.trimmed().isEmpty() && code.isEmpty())
            return ChargeRefusal{QStringLiteral("Code is Missing. Please check your entry."), QString()};
        // A blank grid row is passed over, not refused, so rows after it are still checked.
        if (code.isEmpty() && amount.isEmpty())
            continue;
        bool ok = false;
        const double value = amount.toDouble(&ok);
        // An empty amount also converts to 0, but with ok false; testing ok keeps it out of the
        // zero message and leaves it to the last test.
        if (!amount.isEmpty() && ok && value == 0)
            return ChargeRefusal{QStringLiteral("You cannot post zero amount. Please check your entry."), kMessage};
        if (ok && value < 0)
            return ChargeRefusal{QStringLiteral("You cannot post a negative amount. Please check your entry."), kMessage};
        if (!code.isEmpty() && !ok)
            return ChargeRefusal{QStringLiteral("Item %1 has no amount. Please check your entry.").arg(code), kMessage};
    }
    return std::nullopt;
}

QString previewAssessmentNumber(db::Connection& c, AssessmentKind kind, const QString& clientName)
{
    if (numberedBySeries(clientName)) {
        // The empty text means that no number can be shown beforehand, not that the save will go
        // without one.
        if (kind == AssessmentKind::Walkin)
            return QString();
        db::RecordSet slip = c.callProcedure(QStringLiteral("Clinical_Area..spGenerateChargeSlipFormat"),
                                             {QStringLiteral("HS"), kind == AssessmentKind::Outpatient ? QStringLiteral("O")
                                                                                                       : QStringLiteral("I")});
        // The prefix has to go before the conversion: "HS41" becomes 41 and is shown as 42 after
        // the department code. Text that is not a number counts as 0 and shows 1.
        const qint64 last = slip.text(QStringLiteral("ChargeSlip")).remove(QStringLiteral("HS")).toLongLong();
        return department() + QString::number(last + 1);
    }
    // A plain read takes no number, so two workstations may show the same one; the save draws its
    // own. A null counter reads as 0 and shows 1, the number a new counters row gives first.
    const QVariant last = c.scalar(QStringLiteral("SELECT AssessmentNum FROM Billing..tbAssessmentNum"));
    return department() + QString::number(last.toLongLong() + 1);
}

namespace {

// Every row an assessment writes (its lines, and a package's items) holds its number.
const hospitaldb::NumbersDrawnLast::Rows kAssessmentRows{QStringLiteral("Billing..tbCashAssessment"), QStringLiteral("RefNum"),
                                                         {QStringLiteral("RefNum"), QStringLiteral("RequestNum")}};

// A line the save wrote, by its item and the stand-in of its request number.
struct WrittenLine {
    // The revenue is the line's trimmed department and the item its trimmed code, since
    // dropLinesAlreadyHeld compares them with the stored RevenueID and ItemID.
    QString revenue, item, requestNum;
};

// Writes the assessment's lines with stand-ins for its number (`saved.number`) and for a
// request number a line, which are drawn last.
void writeLines(db::Connection& c, const AssessmentRequest& request, hospitaldb::NumbersDrawnLast& numbers,
                const SavedAssessment& saved, std::vector<WrittenLine>& written)
{
    const QString hospNum = request.hospNum.trimmed();
    const QString idNum = request.idNum.trimmed();
    // An ID number of "CASH", in any case, is a word and not a number, so the hospital number goes
    // in its place.
    const QString patientNumber = idNum.toUpper() == QLatin1String("CASH") ? hospNum : idNum;
    const QString patientName = request.lastName.trimmed() + QStringLiteral(", ") + request.firstName.trimmed()
                              + QLatin1Char(' ') + request.middleName.trimmed();
    // The typed name is passed on just for the doctor code "0"; with another code it stays empty
    // and the code itself names the doctor.
    const QString outsideDoctor = request.doctorId == QLatin1String("0") ? request.doctor.trimmed() : QString();
    const QString revenue = department();
    const QString package = gblPackageRevenueID.isEmpty() ? QStringLiteral("HK") : gblPackageRevenueID;
    const QString posting = billDateText(saved.postingTime);
    numbers.renumber(kAssessmentRows);

    int row = 0;
    for (const AssessmentLine& line : request.lines) {
        // Counted before a line can be skipped, so the row named in the error below matches the
        // grid, starting at 1.
        ++row;
        const QString code = line.code.trimmed();
        if (code.isEmpty())
            break;
        qint64 quantity = 0;
        // A quantity such as "1.5" or an empty one ends the whole save, not just this line: the
        // exception leaves saveAssessment before the commit.
        if (!isWholeNumber(line.quantity, quantity))
            throw db::DatabaseError(QStringLiteral("The quantity of line %1 is not a whole number: '%2'.")
                                        .arg(row)
                                        .arg(line.quantity.trimmed()));
        const double amount = line.amount.trimmed().toDouble();
        const QString dept = line.deptCode.trimmed();
        if (!c.callProcedure(QStringLiteral("Cardio..sp_checkcashasses"), {dept, code, saved.number}).isEmpty())
            continue;
        const QString requestNum = numbers.standIn();
        // The order of this list decides the request numbers: drawNumbers hands them out from
        // first to last.
        written.push_back({dept, code, requestNum});
        const bool readerLine = dept == QLatin1String("MD");
        // Both stay unset for an "MD" line. Other lines get a reader and fee when the request
        // carries reader fees, else an empty reader and 0.
        QVariant readerId, readerFee;
        if (!readerLine) {
            readerId = request.readerFees ? line.readerId.trimmed() : QString();
            readerFee = request.readerFees ? unitAmount(line.readerFee) : 0.0;
        }
        const QString revenueArg = dept == package ? package : readerLine ? QStringLiteral("MD") : dept;
        c.callProcedure(QStringLiteral("Cardio..sp_addcashasses"),
                        {patientNumber, patientName, posting, requestNum, line.code, amount, request.userCode, saved.number,
                         revenueArg, revenue, hospNum, quantity, request.doctorId, readerId, readerFee, outsideDoctor,
                         request.remarks});
        if (dept == package) {
            clsPackage expand(c, request.userCode);
            expand.setHospNum(hospNum);
            expand.setIDNum(idNum);
            expand.setOutsideDoctor(request.doctor);
            expand.setDoctorCode(request.doctorId);
            expand.setPatientName(request.lastName + QStringLiteral(", ") + request.firstName + QLatin1Char(' ')
                                  + request.middleName);
            expand.setRoomID(QStringLiteral("OPD"));
            expand.Save_AssessPackage(saved.number, requestNum, code);
        }
    }
}

// Takes off the lines whose item the drawn number holds already on the assessment (rows written
// under it without the counter), with what a package line expanded into: such a line is not
// added, as its check before it was written would have found. One statement when none is.
void dropLinesAlreadyHeld(db::Connection& c, hospitaldb::NumbersDrawnLast& numbers, const QString& number, const QString& standIn,
                          std::vector<WrittenLine>& lines)
{
    db::RecordSet held = c.openRecordset(QStringLiteral("SELECT RevenueID, ItemID FROM Billing..tbCashAssessment "
                                                        "WHERE RefNum = ? AND COALESCE(RecordStatus, '') <> 'R'"),
                                         {number});
    QSet<QString> items;
    for (; !held.eof(); held.moveNext())
        items.insert(held.text(0) + QLatin1Char('|') + held.text(1));
    if (items.isEmpty())
        return;
    QVariantList dropped{standIn};
    QStringList marks;
    std::erase_if(lines, [&](const WrittenLine& line) {
        if (!items.contains(line.revenue + QLatin1Char('|') + line.item))
            return false;
        dropped << line.requestNum;
        marks << QStringLiteral("?");
        numbers.drop(line.requestNum);
        return true;
    });
    // With nothing to take off, the statement would have an empty IN list, so it is not run.
    if (!marks.isEmpty())
        c.execute(QStringLiteral("DELETE FROM Billing..tbCashAssessment WHERE RefNum = ? AND RequestNum IN (%1)").arg(marks.join(QLatin1Char(','))),
                  dropped);
}

// Draws the assessment's number, then its lines' request numbers, for their stand-ins, and puts
// them in place: the save's last statements, so that the counters row, which every workstation
// draws from, is held only from here to the commit.
SavedAssessment drawNumbers(db::Connection& c, const AssessmentRequest& request, hospitaldb::NumbersDrawnLast& numbers,
                            const SavedAssessment& written, std::vector<WrittenLine> lines)
{
    const QString revenue = department();
    // The assessment number is drawn before the request numbers because the lines it already holds
    // must be known first; dropping them lowers the count of request numbers to draw.
    const qint64 drawn = numberedBySeries(request.clientName)
                           ? nextSeriesSlip(c, revenue, request.kind == AssessmentKind::Outpatient)
                           : advanceAssessmentCounter(c, QStringLiteral("AssessmentNum"));
    SavedAssessment saved = written;
    saved.number = revenue + QString::number(drawn);
    numbers.assign(written.number, saved.number);
    dropLinesAlreadyHeld(c, numbers, saved.number, written.number, lines);
    // When no line is left, no request numbers are drawn, but the assessment number is still used
    // and returned.
    if (!lines.empty()) {
        const qint64 count = qint64(lines.size());
        // One advance reserves the whole block and returns its last number. With the counter at 40
        // and 3 lines it returns 43, so first is 43 - 3 + 1 = 41 and the lines get 41, 42 and 43.
        const qint64 first = advanceAssessmentCounter(c, QStringLiteral("RequestNum"), count) - count + 1;
        for (qint64 i = 0; i < count; ++i) {
            saved.requestNums << revenue + QString::number(first + i);
            numbers.assign(lines[std::size_t(i)].requestNum, saved.requestNums.last());
        }
    }
    // Has to follow the assignments above, since it puts the assigned numbers into the written
    // rows.
    numbers.apply(c);
    return saved;
}

} // namespace

// The number is still empty in the result saveAssessment passes to db::commitNumbered before the
// draw, hence the wording for that case.
QString savedAssessmentName(const SavedAssessment& saved)
{
    return saved.number.isEmpty() ? QStringLiteral("an assessment not numbered yet") : QStringLiteral("assessment ") + saved.number;
}

SavedAssessment saveAssessment(db::Connection& c, const AssessmentRequest& request)
{
    SavedAssessment sofar;
    db::Transaction transaction(c);
    // Stands before the writes, so a refusal here leaves nothing to undo.
    records::requireWalkInShown(c, request.hospNum.trimmed(), {request.lastName, request.firstName, request.middleName});
    // One server time serves as the posting time of the lines written directly and of the returned
    // result, whatever the workstation's clock says.
    sofar.postingTime = c.serverNow();
    // The lines are written with stand-ins for the numbers, which are drawn last.
    hospitaldb::NumbersDrawnLast numbers;
    SavedAssessment written = sofar;
    written.number = numbers.standIn();
    std::vector<WrittenLine> lines;
    writeLines(c, request, numbers, written, lines);
    // What the station's list does for the save is done before the draws: after them, the save's
    // own row only takes the number that names it.
    return db::commitNumbered(transaction, sofar, [&] { return drawNumbers(c, request, numbers, written, lines); });
}

ListedRevoke revokeListedAssessment(db::Connection& c, const QString& number, const ListedPatient& patient)
{
    db::Transaction transaction(c);
    // Checked in the same transaction as the revoke, so that the holder cannot change between the
    // two steps.
    records::requireHeldFor(c, records::HeldNumber::Assessment, number, patient.numbers, patient.name);
    const db::RecordSet outcome = c.callProcedure(QStringLiteral("Cardio..sp_hrtassessmentbyassessnum"), {number});
    transaction.commit();
    return {outcome.value(QStringLiteral("Revoked")).toInt(), outcome.text(QStringLiteral("ORNumber"))};
}

QString saveCreditMemo(db::Connection& c, const QString& receiptNum, const ListedPatient& patient, const QString& supervisorId,
                       const std::vector<CreditMemoItem>& items)
{
    db::Transaction transaction(c);
    const QString where = QStringLiteral("receipt ") + receiptNum.trimmed();
    QStringList gone;
    // Goes through the items before a number is drawn. An item of another patient stops the memo
    // at once, while missing items are gathered so that one error can name them together.
    for (const CreditMemoItem& item : items) {
        const ChargeHeld held = paidItemHeld(c, receiptNum, item.revenue, patient.numbers, {item.item, item.amount, item.quantity});
        const QString named = item.name.trimmed().isEmpty() ? item.item.trimmed() : item.name.trimmed();
        if (held.found == ChargeHeld::Found::ForAnotherPatient)
            throw ChargeOfAnotherPatient(c, where, named, held.holder, patient.name, patient.numbers);
        if (held.found == ChargeHeld::Found::Gone)
            gone << named;
    }
    if (!gone.isEmpty())
        throw ChargeGone(where, gone);
    // With the counter at 3 the advance returns 4 and the memo becomes "HS3" under the "HS"
    // prefix, leaving 4 for the next one. A failure while the items are written undoes the advance
    // too.
    return db::commitNumbered(transaction, QString(), [&] {
        // The counter holds the next number: the one drawn is the value before the advance.
        const QString number = department() + QString::number(advanceAssessmentCounter(c, QStringLiteral("CMAdvisenum")) - 1);
        for (const CreditMemoItem& item : items) {
            const double quantity = unitAmount(item.quantity.trimmed());
            const double amount = unitAmount(item.amount.trimmed());
            // An amount of 700 for a quantity of 2 gives a unit price of 350; a quantity of 0
            // keeps the amount and avoids dividing by zero.
            const double unit = quantity == 0 ? amount : amount / quantity;
            c.callProcedure(QStringLiteral("BILLING..spCash_SaveCMAdvise"),
                            {item.item.trimmed(), number, receiptNum.trimmed(), patient.name.trimmed(), item.revenue.trimmed(), unit,
                             quantity, amount, supervisorId.trimmed()});
        }
        return number;
    });
}

db::SaveContent creditMemoContent(const QString& receiptNum, const std::vector<CreditMemoItem>& items)
{
    QStringList credited;
    for (const CreditMemoItem& item : items)
        credited << item.revenue + QLatin1Char(':') + item.item + QLatin1Char('x') + item.quantity;
    // Sorting makes the content independent of the order in which the items were ticked: "HS:12x1"
    // and "HS:15x2" give the same list either way.
    credited.sort();
    return db::storedOnceContent(QStringLiteral("credit memo"), receiptNum.trimmed(), credited);
}

// The empty number is what saveCreditMemo passes to db::commitNumbered as its result before the
// draw.
QString creditMemoName(const QString& number)
{
    return number.isEmpty() ? QStringLiteral("a credit memo not numbered yet") : QStringLiteral("credit memo ") + number;
}

} // namespace cardio::requests
