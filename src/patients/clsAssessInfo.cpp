/*
 * Runs the cash assessment search procedure in two ways through one helper. The lookup copies the
 * row it reads into the shared instance, while the list hands its rows to the caller and leaves
 * that instance alone. Both take the same option pair and text and pass them on unchanged.
 */
#include "patients/clsAssessInfo.h"
#include "shared/Connections.h"

namespace {

cardio::db::RecordSet search(int intOption1, int intOption2, const QString& strSearch)
{
    return cardio::sharedConnection().callProcedure(QStringLiteral("Cardio..Cardio_CashAssessmentInfo"),
                                                    {QString::number(intOption1), QString::number(intOption2), strSearch});
}

} // namespace

clsAssessInfo& clsAssessInfo::instance()
{
    static clsAssessInfo info;
    return info;
}

bool clsAssessInfo::PatientInformationFound(int intOption1, int intOption2, const QString& strSearch)
{
    const cardio::db::RecordSet row = search(intOption1, intOption2, strSearch);
    // Leaving before the first assignment means a failed lookup never mixes two patients, so the
    // caller has to test the result before reading the properties.
    if (row.isEmpty())
        return false;
    auto text = [&row](const char* column) { return row.text(QString::fromLatin1(column)); };
    RoomID = text("RoomID");
    TelNum = text("TelNum");
    CivilStatus = text("CivilStatusId");
    Age = text("Age");
    const QDateTime birth = row.dateTime(QStringLiteral("BirthDate"));
    // An invalid date becomes an empty text; 7 March 1980 becomes 03/07/1980.
    BirthDate = birth.isValid() ? birth.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    Sex = text("Sex");
    // The whole address line: each part kept as it is, its blanks even when it is empty.
    Barangay = text("HouseStreet") + QLatin1Char(' ') + text("Barangay") + QLatin1Char(' ') + text("Address");
    // Kept alone as well, although Barangay already begins with it.
    HouseStreet = text("HouseStreet");
    ZipCode = text("ZipCode");
    MiddleName = text("MiddleName");
    FirstName = text("FirstName");
    LastName = text("LastName");
    HospNumber = text("HospNum");
    Idnumber = text("IDNum");
    return true;
}

std::optional<cardio::db::RecordSet> clsAssessInfo::PatientList(int intOption1, int intOption2, const QString& strSearch)
{
    cardio::db::RecordSet rows = search(intOption1, intOption2, strSearch);
    if (rows.isEmpty())
        return std::nullopt;
    return rows;
}
