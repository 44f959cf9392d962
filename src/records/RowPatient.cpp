/*
 * Checks that the rows behind a number still belong to the patient a window shows, and raises or
 * words the refusal when they don't. The require functions read the rows, compare each holder they
 * meet with the shown patient and throw HeldForAnother on a mismatch, whose sentence is built
 * while the caller's transaction is still open. Patients and request owners are compared through
 * holdingOf(), walk-ins by their name. ownerChangedText() returns its sentence instead of
 * throwing, for callers that also compare the exam. rowLock() supplies the SQL ending that keeps
 * the checked rows unchanged until the transaction ends, so a save has to check and write in one
 * transaction.
 */
#include "records/RowPatient.h"

#include "platform/database/Connection.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace cardio::records {

namespace {

bool blank(const QString& value) { return value.trimmed().isEmpty(); }
bool same(const QString& one, const QString& other) { return one.trimmed().compare(other.trimmed(), Qt::CaseInsensitive) == 0; }
// A value compared only where both sides hold one.
bool differs(const QString& shown, const QString& held) { return !blank(shown) && !blank(held) && !same(shown, held); }

} // namespace

// The tests run from the widest difference to the narrowest, and the first one found is the
// answer. Shown {H4, 1004, E1} against held {H4, 1005, E2} gives AnotherAdmission, although the
// exam differs too.
Holding holdingOf(const RowOwner& shown, const RowOwner& held)
{
    if (blank(held.hospNum))
        return Holding::Shown;
    // Uses same() and not differs(), so a window with a blank hospital number doesn't match a row
    // held for H4: that is AnotherPatient.
    if (!same(shown.hospNum, held.hospNum))
        return Holding::AnotherPatient;
    if (differs(shown.idNum, held.idNum))
        return Holding::AnotherAdmission;
    if (differs(shown.examId, held.examId))
        return Holding::AnotherExam;
    return Holding::Shown;
}

Holding holdingOf(const RowPatient& shown, const RowPatient& held)
{
    // With both exams blank the exam test can't fire, so this overload never returns AnotherExam.
    return holdingOf(RowOwner{shown.hospNum, shown.idNum, QString()}, RowOwner{held.hospNum, held.idNum, QString()});
}

QString patientAsNamed(const QString& shownName, const RowPatient& patient)
{
    QStringList parts{patient.hospNum.trimmed(), patient.idNum.trimmed()};
    // Drops blank numbers so that the join leaves no stray comma: {"H4", ""} reads "H4", not "H4,
    // ".
    parts.removeAll(QString());
    const QString numbers = parts.join(QStringLiteral(", "));
    // A name of no parts ("LAST, FIRST" of a patient not on record reads ", ") is none.
    const QString name = shownName.simplified();
    const bool named = !QString(name).remove(QLatin1Char(',')).trimmed().isEmpty();
    if (!named)
        return numbers;
    // Both values go in with one arg() call, so a "%2" inside a name stays text and isn't
    // replaced.
    return numbers.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, numbers);
}

namespace {

QString nameAsShown(const PersonName& name)
{
    // The outer trim removes the space the join leaves when the first or the middle name is blank.
    const QString given = QStringList{name.first.trimmed(), name.middle.trimmed()}.join(QLatin1Char(' ')).trimmed();
    return given.isEmpty() ? name.last.trimmed() : name.last.trimmed() + QStringLiteral(", ") + given;
}

// The same words, as the sentence reads them: the given names may be split between first and
// middle either way.
bool sameName(const PersonName& a, const PersonName& b)
{
    // First "ANA MARIA" with no middle name and first "ANA" with middle "MARIA" both read "CRUZ,
    // ANA MARIA", so they count as one person. Simplifying also evens out double spaces inside a
    // name.
    return nameAsShown(a).simplified().compare(nameAsShown(b).simplified(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString heldName(db::Connection& c, const QString& hospNum)
{
    const db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Patient_Data..tbMaster WHERE HospNum = ? UNION ALL "
                       "SELECT LastName, FirstName, MiddleName FROM Patient_Data..tbCashPatient WHERE HospNum = ?"),
        {hospNum.trimmed(), hospNum.trimmed()});
    if (row.isEmpty())
        return QString();
    return nameAsShown({row.text(QStringLiteral("LastName")), row.text(QStringLiteral("FirstName")), row.text(QStringLiteral("MiddleName"))});
}

QString patientAsNamed(db::Connection& c, const RowPatient& patient)
{
    return patientAsNamed(heldName(c, patient.hospNum), patient);
}

QString heldForAnotherText(const QString& what, const QString& heldFor, const QString& shown, const QString& done)
{
    return QStringLiteral("The server now holds %1 for %2, not for %3 whom this window shows: %4.").arg(what, heldFor, shown, done);
}

QString admissionChangedText(const QString& what, const QString& patient, const QString& was, const QString& now, const QString& done)
{
    return QStringLiteral("The admission number on %1 of %2 was changed from %3 to %4 after this window was opened, so %5. "
                          "Open the patient again to go on.")
        .arg(what, patient, was.trimmed(), now.trimmed(), done);
}

namespace {

QString heldSentence(db::Connection& c, const QString& what, const RowPatient& holder, const QString& shownName, const RowPatient& shown,
                     const QString& done)
{
    // A changed admission gets its own sentence, since the patient is the same and naming them
    // twice would not show what differs. The admission is left out of the patient's brackets
    // because the sentence gives the old and the new number itself. In the other sentence the
    // holder's name comes from the server and the shown patient's from the window.
    if (holdingOf(shown, holder) == Holding::AnotherAdmission)
        return admissionChangedText(what, patientAsNamed(shownName, {shown.hospNum, QString()}), shown.idNum, holder.idNum, done);
    return heldForAnotherText(what, patientAsNamed(c, holder), patientAsNamed(shownName, shown), done);
}

} // namespace

HeldForAnother::HeldForAnother(db::Connection& c, const QString& what, const RowPatient& holder, const QString& shownName,
                               const RowPatient& shown, const QString& done)
    : db::DatabaseError(heldSentence(c, what, holder, shownName, shown, done))
{
}

QString rowLock(db::Connection& c)
{
    // The text starts with a space because callers append it straight to their WHERE clause. It
    // has to stay the last part of the statement.
    return c.backend() == db::Backend::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString();
}

void requireWalkInShown(db::Connection& c, const QString& hospNum, const PersonName& shown)
{
    // The lock is part of the read itself, so the name can't change between this comparison and
    // the caller's write.
    const QString lock = rowLock(c);
    const db::RecordSet walkIn = c.openRecordset(
        QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Patient_Data..tbCashPatient WHERE HospNum = ?") + lock,
        {hospNum.trimmed()});
    if (walkIn.isEmpty())
        return;
    const PersonName held{walkIn.text(QStringLiteral("LastName")), walkIn.text(QStringLiteral("FirstName")),
                          walkIn.text(QStringLiteral("MiddleName"))};
    if (!sameName(held, shown)) {
        // The hospital number is the same on both sides and only the names differ. Passing it as
        // holder and as shown makes holdingOf() return Shown, which leads heldSentence() to the
        // sentence with both names and not to the one about admissions.
        const RowPatient number{hospNum, QString()};
        throw HeldForAnother(c, QStringLiteral("walk-in number ") + hospNum.trimmed(), number, nameAsShown(shown), number);
    }
}

std::optional<RowPatient> requestPatient(db::Connection& c, const QString& requestNum)
{
    // Read without rowLock(), so the answer can be out of date as soon as it returns;
    // requireHeldFor() is the check that holds until a write.
    const db::RecordSet row =
        c.openRecordset(QStringLiteral("SELECT HospNum, IdNum FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {requestNum.trimmed()});
    if (row.isEmpty())
        return std::nullopt;
    return RowPatient{row.text(QStringLiteral("HospNum")), row.text(QStringLiteral("IdNum"))};
}

namespace {

// What rows each held number names, and the columns of their patient; a number may name rows
// of more than one table.
struct NumberedRows {
    HeldNumber kind;
    const char* table;
    const char* number;
    const char* idNum;   // an expression over the row
    const char* named;   // as the sentence names the number
};

// A walk-in's assessed lines are stored under "CASH" and carry its hospital number.
constexpr const char* kAssessed = "CASE WHEN UPPER(TRIM(IdNum)) = 'CASH' THEN HospNum ELSE IdNum END";

// requireHeldFor() goes through every entry of the asked kind, so a request number is checked in
// the requests and in the result log, and another patient's row in either one raises. A new table
// that uses one of these numbers needs an entry here to be covered. The names end in a space
// because the number is appended directly.
const NumberedRows kNumberedRows[] = {
    {HeldNumber::Request, "Cardio..tbHrtMaster", "RequestNum", "Idnum", "request "},
    // The request's result, which the result inquiry opens by it.
    {HeldNumber::Request, "Cardio..tbHrtLogBook", "RequestNum", "IdNum", "request "},
    {HeldNumber::Slip, "Cardio..tbHrtMaster", "Refnum", "Idnum", "charge slip "},
    {HeldNumber::Assessment, "Billing..tbCashAssessment", "RefNum", kAssessed, "assessment "},
    {HeldNumber::Receipt, "Billing..tbCashAssessment", "ORNumber", kAssessed, "receipt "},
    // A payment at the cashier outside any assessment: an admission's, or a walk-in's without one.
    {HeldNumber::Receipt, "Billing..tbBillOpDailyOut", "RefNum", "IdNum", "receipt "},
    {HeldNumber::NurseRequest, "Station..tbNurseCommunicationFile", "RequestNum", "IdNum", "nurse request "},
    {HeldNumber::PrepaidRequest, "Cardio..tbHrtPackageRequest", "RequestNum", "IdNum", "prepaid request "},
};

} // namespace

QString assessedPatientNumber()
{
    // The expression uses bare column names, so a query that joins a second table with HospNum or
    // IdNum would find them ambiguous.
    return QString::fromLatin1(kAssessed);
}

void requireHeldFor(db::Connection& c, HeldNumber kind, const QString& number, const RowPatient& shown, const QString& shownName,
                    const QString& done)
{
    for (const NumberedRows& rows : kNumberedRows) {
        if (rows.kind != kind)
            continue;
        // The table and columns are the table's above, never a value.
        db::RecordSet held = c.openRecordset(
            QStringLiteral("SELECT HospNum, %1 AS IdNum FROM %2 WHERE %3 = ? AND COALESCE(TRIM(HospNum), '') <> ''%4")
                .arg(QLatin1String(rows.idNum), QLatin1String(rows.table), QLatin1String(rows.number), rowLock(c)),
            {number.trimmed()});
        // One number can cover several rows, as a slip with several requests does, so the check
        // doesn't stop at the first row that matches.
        for (; !held.eof(); held.moveNext()) {
            const RowPatient holder{held.text(QStringLiteral("HospNum")), held.text(QStringLiteral("IdNum"))};
            if (holdingOf(shown, holder) != Holding::Shown)
                throw HeldForAnother(c, QLatin1String(rows.named) + number.trimmed(), holder, shownName, shown, done);
        }
    }
}

void requireHeldForOpening(db::Connection& c, HeldNumber kind, const QString& number, const RowPatient& shown, const QString& shownName,
                           const QString& done)
{
    // Row locks need a transaction to live in. They end with the commit, so this vouches for the
    // rows at the moment of the check, not for a later write. When the check throws, the commit is
    // never reached.
    db::Transaction reading(c);
    requireHeldFor(c, kind, number, shown, shownName, done);
    reading.commit();
}

void requireRowsOf(db::Connection& c, db::RecordSet rows, const QString& what, const RowPatient& shown, const QString& shownName,
                   const QString& done)
{
    // The rows are taken as the caller read them: no lock is added here, so a caller that goes on
    // to write needs rowLock() in its own SELECT. An empty set passes.
    for (; !rows.eof(); rows.moveNext()) {
        const RowPatient holder{rows.text(QStringLiteral("HospNum")), rows.text(QStringLiteral("IdNum"))};
        if (holdingOf(shown, holder) != Holding::Shown)
            throw HeldForAnother(c, what, holder, shownName, shown, done);
    }
}

RowOwner requestOwnerOf(const db::RecordSet& row)
{
    return {row.text(QStringLiteral("HospNum")), row.text(QStringLiteral("IdNum")), row.text(QStringLiteral("ItemID"))};
}

namespace {

QString examName(db::Connection& c, const QString& examId)
{
    const QString name =
        c.scalar(QStringLiteral("SELECT HsExam FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {examId.trimmed()}).toString().trimmed();
    // An exam missing from the list is named by its code; a blank code gives an empty text, and
    // ownerText() leaves the exam out.
    return name.isEmpty() ? examId.trimmed() : name;
}

// "MENDOZA, LUISA TORRES (H0000004, A4) for 12-LEAD ECG"
QString ownerText(db::Connection& c, const RowOwner& owner)
{
    QString text = patientAsNamed(c, RowPatient{owner.hospNum, owner.idNum});
    if (const QString exam = examName(c, owner.examId); !exam.isEmpty())
        text += QStringLiteral(" for ") + exam;
    return text;
}

} // namespace

QString ownerChangedText(db::Connection& c, const QString& row, const RowOwner& shown, const RowOwner& now, const QString& done)
{
    switch (holdingOf(shown, now)) {
    case Holding::Shown: return QString();
    case Holding::AnotherAdmission:
        // Both owners have the same hospital number in this case, so the name can be read by
        // either; the admission is left blank because the sentence states both numbers.
        return admissionChangedText(row, patientAsNamed(c, RowPatient{now.hospNum, QString()}), shown.idNum, now.idNum, done);
    case Holding::AnotherExam:
    case Holding::AnotherPatient: break;
    }
    QString sentence = QStringLiteral("%1 now belongs to %2, not to %3 as this window shows it, so %4.").arg(row, ownerText(c, now), ownerText(c, shown), done);
    // `row` opens this sentence, so "request 45" becomes "Request 45". The fixed words keep the
    // text from being empty, which makes index 0 valid. In the admission sentence `row` stands in
    // the middle and keeps its case.
    sentence[0] = sentence[0].toUpper();
    return sentence;
}

} // namespace cardio::records
