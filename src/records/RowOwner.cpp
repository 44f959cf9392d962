/*
 * Decides whether a row read again by its number still belongs to the owner a window shows, and
 * words the refusal when it doesn't. requestOwnerOf() lifts the owner out of a row, RowOwner's
 * comparison matches it with the shown one, and ownerChangedText() turns a mismatch into a
 * sentence. Names of patients and exams are queried for that sentence only, so a matching owner
 * costs no query.
 */
#include "records/RowOwner.h"

#include <QStringList>

namespace cardio::records {

namespace {

// A value one side leaves blank (a row written before it was recorded, a window opened without
// it) names no other owner.
bool sameOrBlank(const QString& one, const QString& other)
{
    // Case counts here: "h4" and "H4" are different owners.
    return one.trimmed().isEmpty() || other.trimmed().isEmpty() || one.trimmed() == other.trimmed();
}

} // namespace

bool RowOwner::operator==(const RowOwner& other) const
{
    // Blanks make this a match, not a true equality: {H4, "", E1} equals both {H4, A4, E1} and
    // {H4, A5, E1}, which differ from each other. It can't serve for sorting out duplicates or as
    // a key.
    return sameOrBlank(hospNum, other.hospNum) && sameOrBlank(idNum, other.idNum) && sameOrBlank(examId, other.examId);
}

RowOwner requestOwnerOf(const db::RecordSet& row)
{
    return {row.text(QStringLiteral("HospNum")), row.text(QStringLiteral("IdNum")), row.text(QStringLiteral("ItemID"))};
}

QString patientName(db::Connection& c, const QString& hospNum)
{
    for (const char* table : {"Patient_Data..tbMaster", "Patient_Data..tbCashPatient"}) {
        const db::RecordSet patient = c.openRecordset(
            QStringLiteral("SELECT LastName, FirstName, MiddleName FROM %1 WHERE HospNum = ?").arg(QLatin1String(table)), {hospNum.trimmed()});
        if (!patient.isEmpty())
            return QStringLiteral("%1, %2 %3")
                .arg(patient.text(QStringLiteral("LastName")).trimmed(), patient.text(QStringLiteral("FirstName")).trimmed(),
                     patient.text(QStringLiteral("MiddleName")).trimmed())
                .trimmed();
    }
    return QString();
}

namespace {

QString examName(db::Connection& c, const QString& examId)
{
    const QString name =
        c.scalar(QStringLiteral("SELECT HsExam FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {examId.trimmed()}).toString().trimmed();
    // An exam missing from the list is shown by its code; a blank code stays empty, and
    // ownerText() then drops the " for " part.
    return name.isEmpty() ? examId.trimmed() : name;
}

// "MENDOZA, LUISA TORRES (H0000004, A4) for 12-LEAD ECG"
QString ownerText(db::Connection& c, const RowOwner& owner)
{
    const QString name = patientName(c, owner.hospNum);
    QStringList numbers{owner.hospNum.trimmed()};
    if (!owner.idNum.trimmed().isEmpty())
        numbers << owner.idNum.trimmed();
    QString text = (name.isEmpty() ? QStringLiteral("patient") : name) + QStringLiteral(" (") + numbers.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (const QString exam = examName(c, owner.examId); !exam.isEmpty())
        text += QStringLiteral(" for ") + exam;
    return text;
}

} // namespace

QString ownerChangedText(db::Connection& c, const QString& row, const RowOwner& shown, const RowOwner& now)
{
    if (shown == now)
        return QString();
    return QStringLiteral("%1 now belongs to %2, not to %3 as this window shows it").arg(row, ownerText(c, now), ownerText(c, shown));
}

} // namespace cardio::records
