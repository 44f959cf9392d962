/*
 * Fetches one patient by admission number from the laboratory procedure and copies the answer's
 * columns as text into the shared instance, where the getters read them until the next successful
 * look-up.
 */
#include "patients/clsGetPatientInfo.h"
#include "shared/Connections.h"

clsGetPatientInfo& clsGetPatientInfo::instance()
{
    static clsGetPatientInfo shared;
    return shared;
}

bool clsGetPatientInfo::GetPatientInfo(const QString& IDNum)
{
    const cardio::db::RecordSet row =
        cardio::sharedConnection().callProcedure(QStringLiteral("Laboratory..Lab_Get_PatientInfo"), {IDNum.trimmed()});
    // The test comes before any assignment: past it all the stored fields are overwritten
    // together, so they describe a single patient.
    if (row.isEmpty())
        return false;
    auto text = [&row](const char* column) { return row.text(QString::fromLatin1(column)); };
    m_hospitalNumber = text("HospNum");
    m_patientName = text("PatientName");
    m_sex = text("Sex");
    m_age = text("Age");
    m_civilStatus = text("CivilStatus");
    m_roomId = text("RoomID");
    m_roomClass = text("RoomClass");
    m_houseStreet = text("HouseStreet");
    m_barangay = text("Barangay");
    m_zipCode = text("ZipCode");
    m_physician = text("Physician");
    m_stationId = text("StationID");
    m_company = text("Company");
    m_physicianId = text("PhysicianID");
    m_packageId = text("PackageID");
    m_package = text("Package");
    return true;
}
