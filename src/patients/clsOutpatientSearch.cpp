/*
 * Resolves a number to one out-patient registration and copies it into the object's fields.
 * ValidatePatient asks the registration procedure first and turns to the list dialog when the
 * answer is not a single row. The code chosen there goes through the same procedure, so fill reads
 * the same kind of row on both paths.
 */
#include "patients/clsOutpatientSearch.h"
#include "patients/frmRegisteredOPD.h"
#include "shared/Connections.h"

namespace {

cardio::db::RecordSet registration(const QString& number)
{
    return frmRegisteredOPD::spOutpatient(QStringLiteral("0"), QStringLiteral("1"), number);
}

QString dateText(const QDateTime& when) { return when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }
// With AP in the format, hh counts in twelve hours: 14:05 becomes 02:05PM.
QString timeText(const QDateTime& when) { return when.isValid() ? when.toString(QStringLiteral("hh:mmAP")) : QString(); }

} // namespace

bool clsOutpatientSearch::ValidatePatient(const QString& AdmNum)
{
    cardio::db::RecordSet found = registration(AdmNum);
    // No row and several rows are treated alike: the user has to pick from the list.
    if (found.rowCount() != 1) {
        frmRegisteredOPD& list = frmRegisteredOPD::instance();
        // Handed over before exec, which does not return until the dialog is closed.
        list.setPatientRecord(AdmNum);
        list.exec();
        if (!list.Valid())
            return false;
        found = registration(list.ResultCode());
        if (found.isEmpty())
            return false;
    }
    fill(found);
    return true;
}

void clsOutpatientSearch::fill(const cardio::db::RecordSet& row)
{
    auto text = [&row](const char* column) { return row.text(QString::fromLatin1(column)); };
    m_idnumber = text("IDNum");
    m_hospitalNumber = text("HospNum");
    m_lastName = text("LastName");
    m_firstName = text("FirstName");
    m_middleName = text("MiddleName");
    m_accountNum = text("AccountNum");
    m_company = text("Company");
    const QDateTime admitted = row.dateTime(QStringLiteral("AdmDate"));
    m_admDate = dateText(admitted);
    m_admTime = timeText(admitted);
    const QDateTime discharged = row.dateTime(QStringLiteral("DcrDate"));
    m_dcrDate = dateText(discharged);
    m_dcrTime = timeText(discharged);
    m_billingDate = dateText(row.dateTime(QStringLiteral("BillingDate")));
    m_sex = text("Sex");
    m_birthDate = text("BirthDate");
    m_age = text("Age");
    m_houseStreet = text("HouseStreet");
    m_barangay = text("Barangay");
    m_town = text("Town");
    m_province = text("Province");
    m_civilStatus = text("CivilStatus");
    // After fill the civil status is never empty: a blank one is stored as 1.
    if (m_civilStatus.isEmpty())
        m_civilStatus = QStringLiteral("1");
}
