#pragma once
#include "platform/database/Connection.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace cardio::test {

// A walk-in whose birth date is not on record carries the suite's mark, 01/01/1900, and the age
// told at registration (35); one with a real birth date shows its completed years (40).
struct WalkinAge {
    QString hospNum;
    QDateTime birth;
    QString shownAge;
};

// Stores both walk-ins under the given hospital numbers (age 35 kept with each) and hands them back.
inline std::vector<WalkinAge> addWalkinsWithAndWithoutABirthDate(db::Connection& c, const QString& markedHospNum,
                                                                const QString& bornHospNum)
{
    const std::vector<WalkinAge> walkins{
        {markedHospNum, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QStringLiteral("35")},
        {bornHospNum, QDateTime(QDate::currentDate().addYears(-41).addDays(1), QTime(0, 0)), QStringLiteral("40")}};
    for (const WalkinAge& w : walkins)
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, Sex, BirthDate, Age) "
                                 "VALUES (?, 'SY', 'LEE', 'F', ?, '35')"),
                  {w.hospNum, w.birth});
    return walkins;
}

} // namespace cardio::test
