/*
 * Opens an in-patient admission by number and spreads one joined row over the parts of a shared
 * clsAdmission. InitConnection has to succeed before an admission is opened. The shared object is
 * refilled in place, so a pointer obtained earlier describes the new admission after the next
 * successful call.
 */
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/SuiteSupport.h"

using namespace cardio;

clsPatientSearch::clsPatientSearch() : m_admission(std::make_shared<clsAdmission>()) {}

bool clsPatientSearch::InitConnection(const QString& connectionString, const QString&)
{
    // Takes a connection that is already open. When there is none the call returns false, and the
    // admission keeps the connection it had.
    std::shared_ptr<db::Connection> connection = db::Connection::findOpen(connectionString);
    if (!connection)
        return false;
    m_admission->setConnection(std::move(connection));
    return true;
}

bool clsAdmission::OpenAdmission(const QString& number)
{
    db::Connection& c = suite::connected(m_connection, QStringLiteral("patient search"));
    // The left joins keep the admission even when its master record, room, company or doctor has
    // no row; the columns of that table then come back null.
    db::RecordSet row = c.openRecordset(
        QStringLiteral("SELECT p.IDNum, p.HospNum, p.AdmDate, p.BillingDate, p.RoomID, p.AccountNum, p.AttendingDr1, "
                       "p.Weight, p.Height, m.LastName, m.FirstName, m.MiddleName, m.BirthDate, m.Sex, "
                       "m.HouseStreet, m.Barangay, m.Town, m.ZipCode, m.Province, r.RoomClassID, c.Company, "
                       "d.LastName AS DrLastName, d.FirstName AS DrFirstName, d.MiddleName AS DrMiddleName "
                       "FROM Patient_Data..tbPatient p "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT JOIN Build_File..tbCoRoom r ON r.RoomID = p.RoomID "
                       "LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = p.AccountNum "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = p.AttendingDr1 "
                       "WHERE p.IDNum = ?"),
        {number.trimmed()});
    // Nothing has been assigned yet, so an unknown number leaves the previous admission complete.
    if (row.isEmpty())
        return false;
    auto text = [&](const char* column) { return row.text(QString::fromLatin1(column)); };
    m_idNumber = text("IDNum");
    m_hospitalNumber = text("HospNum");
    m_admissionDate = row.dateTime(QStringLiteral("AdmDate"));
    m_billingDate = row.dateTime(QStringLiteral("BillingDate"));
    // The birth date comes from the patient master, and the age is counted to the server's date at
    // the time of opening, so it does not move on while the object is kept.
    m_age = suite::ageText(row.value(QStringLiteral("BirthDate")), c.serverNow().date());
    m_room = AdmissionRoom{text("RoomID"), text("RoomClassID")};
    m_patient = AdmissionPatient{text("LastName"), text("FirstName"), text("MiddleName"),
                                 suite::dateText(row.value(QStringLiteral("BirthDate"))), text("Sex"),
                                 PatientAddress{text("HouseStreet"), text("Barangay"), text("Town"), text("ZipCode"),
                                                text("Province")}};
    QString doctorName = text("DrLastName");
    // Trimming removes the joining space when either name is missing. "Cruz", "Ana", "Reyes" give
    // "Cruz, Ana Reyes"; with no given names the comma is left out and "Cruz" remains.
    const QString given = QStringList{text("DrFirstName"), text("DrMiddleName")}.join(QLatin1Char(' ')).trimmed();
    if (!given.isEmpty())
        doctorName += QStringLiteral(", ") + given;
    m_doctor = AdmissionDoctor{text("AttendingDr1"), doctorName};
    m_account = AdmissionAccount{text("AccountNum"), text("Company")};
    m_history = AdmissionHistory{text("Weight"), text("Height")};
    return true;
}
