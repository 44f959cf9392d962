#include "records/RowPatient.h"

#include "platform/database/Connection.h"

#include <QStringList>

namespace cardio::records {

bool samePatient(const RowPatient& a, const RowPatient& b)
{
    const auto same = [](const QString& x, const QString& y) { return x.trimmed().compare(y.trimmed(), Qt::CaseInsensitive) == 0; };
    return same(a.hospNum, b.hospNum) && same(a.idNum, b.idNum);
}

std::optional<RowPatient> requestPatient(db::Connection& c, const QString& requestNum)
{
    const db::RecordSet row = c.openRecordset(QStringLiteral("SELECT HospNum, Idnum FROM Cardio..tbHrtMaster WHERE RequestNum = ?"),
                                              {requestNum.trimmed()});
    if (row.isEmpty())
        return std::nullopt;
    return RowPatient{row.text(QStringLiteral("HospNum")), row.text(QStringLiteral("Idnum"))};
}

QString patientAsNamed(const QString& shownName, const RowPatient& patient)
{
    const QString numbers = QStringList{patient.hospNum.trimmed(), patient.idNum.trimmed()}.join(QStringLiteral(", "));
    // A name of no parts ("LAST, FIRST" of a patient not on record reads ", ") is none.
    const QString name = shownName.simplified();
    const bool named = !QString(name).remove(QLatin1Char(',')).trimmed().isEmpty();
    return named ? QStringLiteral("%1 (%2)").arg(name, numbers) : numbers;
}

QString patientAsNamed(db::Connection& c, const RowPatient& patient)
{
    const db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Patient_Data..tbMaster WHERE HospNum = ? UNION ALL "
                       "SELECT LastName, FirstName, MiddleName FROM Patient_Data..tbCashPatient WHERE HospNum = ?"),
        {patient.hospNum.trimmed(), patient.hospNum.trimmed()});
    if (row.isEmpty())
        return patientAsNamed(QString(), patient);
    const QString given = QStringList{row.text(QStringLiteral("FirstName")).trimmed(), row.text(QStringLiteral("MiddleName")).trimmed()}
                              .join(QLatin1Char(' '))
                              .trimmed();
    const QString last = row.text(QStringLiteral("LastName")).trimmed();
    return patientAsNamed(given.isEmpty() ? last : last + QStringLiteral(", ") + given, patient);
}

QString heldForAnotherText(const QString& what, const QString& heldFor, const QString& shown, const QString& done)
{
    return QStringLiteral("The server now holds %1 for %2, not for %3 whom this window shows: %4.").arg(what, heldFor, shown, done);
}

HeldForAnother::HeldForAnother(db::Connection& c, const QString& what, const RowPatient& holder, const QString& shownName,
                               const RowPatient& shown, const QString& done)
    : db::DatabaseError(heldForAnotherText(what, patientAsNamed(c, holder), patientAsNamed(shownName, shown), done))
{
}

void requireRowsOf(db::Connection& c, db::RecordSet rows, const QString& what, const RowPatient& shown, const QString& shownName,
                   const QString& done)
{
    for (; !rows.eof(); rows.moveNext()) {
        const RowPatient holder{rows.text(QStringLiteral("HospNum")), rows.text(QStringLiteral("IdNum"))};
        if (!samePatient(holder, shown))
            throw HeldForAnother(c, what, holder, shownName, shown, done);
    }
}

} // namespace cardio::records
