/*
 * Fills a PatientHeader from the patient master or, when that cannot load the hospital number,
 * from the cash patient procedure. A registered patient then gets a room and date from an
 * admission or, failing that, from the out-patient procedure. The registered path reads the shared
 * gblPatientMaster and gblAdmission objects, so their load and open calls must succeed before
 * their fields are read.
 */
#include "records/PatientHeader.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QDate>

namespace cardio::records {

namespace {

// Month first and zero-padded: 5 March 2024 gives 03/05/2024.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");
const QString kOutPatientRoom = QStringLiteral("OPD");

// Uses gblPatientMaster without a check, so the caller must already have loaded this patient into
// it.
void readRegistered(PatientHeader& header, db::Connection& c, const QString& idNum)
{
    header.source = PatientHeader::Source::PatientMaster;
    header.lastName = gblPatientMaster->LastName();
    header.firstName = gblPatientMaster->FirstName();
    header.middleName = gblPatientMaster->MiddleName();
    header.birthDate = gblPatientMaster->BirthDate();
    header.age = gblPatientMaster->Age();
    header.sex = gblPatientMaster->Sex();
    const PatientAddress& address = gblPatientMaster->Address();
    header.houseStreet = address.HouseStreet;
    header.barangay = address.Barangay;
    header.town = address.Town;
    header.zipCode = address.ZipCode;
    if (gblAdmission && gblAdmission->OpenAdmission(idNum)) {
        header.visitFound = true;
        header.room = gblAdmission->Room().RoomID;
        header.admissionDate = gblAdmission->AdmissionDate().toString(kDateFormat);
        return;
    }
    db::RecordSet visit = c.callProcedure(QStringLiteral("Cardio..sp_searchoutpatient"), {idNum});
    // Without a visit the patient's own fields stay filled, while visitFound stays false and room
    // and date stay empty.
    if (visit.isEmpty())
        return;
    header.visitFound = true;
    header.room = kOutPatientRoom;
    header.admissionDate = visit.dateTime(QStringLiteral("AdmDate")).toString(kDateFormat);
}

void readCash(PatientHeader& header, const db::RecordSet& cash)
{
    header.source = PatientHeader::Source::CashPatient;
    header.lastName = cash.text(QStringLiteral("LastName"));
    header.firstName = cash.text(QStringLiteral("FirstName"));
    header.middleName = cash.text(QStringLiteral("MiddleName"));
    // The mark of a birth date not on record is shown empty, with the age kept for the patient.
    const QDateTime birth = cash.dateTime(QStringLiteral("BirthDate"));
    header.birthDate = db::isUnknownBirthDate(birth) ? QString() : birth.toString(kDateFormat);
    // Takes the birth date as read, not header.birthDate, which may just have been emptied.
    header.age = db::patientAgeText(birth, cash.value(QStringLiteral("Age")), QDate::currentDate());
    header.sex = cash.text(QStringLiteral("Sex"));
    header.houseStreet = cash.text(QStringLiteral("HouseStreet"));
    header.barangay = cash.text(QStringLiteral("Barangay"));
    header.zipCode = cash.text(QStringLiteral("ZipCode"));
    // No visit is looked up: finding the cash row is enough.
    header.visitFound = true;
    header.room = kOutPatientRoom;
    header.admissionDate = QDate::currentDate().toString(kDateFormat);
}

} // namespace

PatientHeader readPatientHeader(const QString& hospNum, const QString& idNum)
{
    PatientHeader header;
    db::Connection& c = sharedConnection();
    if (gblPatientMaster && gblPatientMaster->LoadPatient(hospNum)) {
        readRegistered(header, c, idNum);
        return header;
    }
    // idNum plays no part for a cash patient. Without a row here the header keeps Source::None, so
    // found() is false.
    db::RecordSet cash = c.callProcedure(QStringLiteral("Cardio..sp_searchcashpatient"), {hospNum});
    if (!cash.isEmpty())
        readCash(header, cash);
    return header;
}

} // namespace cardio::records
