/*
 * Loads a registered patient into a master object that clsPatient creates once and shares.
 * OpenConnection has to come before LoadPatient, which reads through the connection it sets. A
 * later load overwrites the same object, so every holder of the pointer sees the new patient.
 */
#include "platform/suite/clsPatient.h"
#include "platform/suite/SuiteSupport.h"

using namespace cardio;

clsPatient::clsPatient() : m_master(std::make_shared<::clsPatientMaster>()) {}

void clsPatient::OpenConnection(const QString& connectionString)
{
    // Only looks for a connection that is already open; it opens none itself.
    std::shared_ptr<db::Connection> connection = db::Connection::findOpen(connectionString);
    if (!connection)
        throw db::DatabaseError(QStringLiteral("The patient component finds no open connection to %1.").arg(connectionString));
    m_master->setConnection(std::move(connection));
}

bool clsPatientMaster::LoadPatient(const QString& hospNum)
{
    db::Connection& c = suite::connected(m_connection, QStringLiteral("patient component"));
    db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, HouseStreet, "
                       "Barangay, ZipCode, Town, Province, TelNum, Occupation "
                       "FROM Patient_Data..tbMaster WHERE HospNum = ?"),
        {hospNum.trimmed()});
    // Leaving before the first assignment keeps the previous patient whole.
    if (row.isEmpty())
        return false;
    m_lastName = row.text(QStringLiteral("LastName"));
    m_firstName = row.text(QStringLiteral("FirstName"));
    m_middleName = row.text(QStringLiteral("MiddleName"));
    m_birthDate = suite::dateText(row.value(QStringLiteral("BirthDate")));
    // The age is reckoned to the database server's date, not this machine's.
    m_age = suite::ageText(row.value(QStringLiteral("BirthDate")), c.serverNow().date());
    m_sex = row.text(QStringLiteral("Sex"));
    m_civilStatus = row.text(QStringLiteral("CivilStatus"));
    m_telNumber = row.text(QStringLiteral("TelNum"));
    m_occupation = row.text(QStringLiteral("Occupation"));
    // Filled by position in the order of PatientAddress, where Town comes before ZipCode; the
    // SELECT lists them the other way round.
    m_address = PatientAddress{row.text(QStringLiteral("HouseStreet")), row.text(QStringLiteral("Barangay")),
                               row.text(QStringLiteral("Town")), row.text(QStringLiteral("ZipCode")),
                               row.text(QStringLiteral("Province"))};
    return true;
}
