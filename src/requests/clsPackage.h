#pragma once
#include <QString>

namespace cardio::db { class Connection; }

// Turns one charged or assessed exam package into one line per item of its package list:
// bill lines and stock postings for a charge, cash-assessment lines for an assessment.
// One object per package line; the caller sets the six properties and calls one save.
class clsPackage {
public:
    // The statements run on the caller's connection, inside its transaction.
    clsPackage(cardio::db::Connection& connection, const QString& userCode);

    void setDoctorCode(const QString& value) { m_doctorCode = value; }
    void setOutsideDoctor(const QString& value) { m_outsideDoctor = value; }
    void setHospNum(const QString& value) { m_hospNum = value; }
    void setIDNum(const QString& value) { m_idNum = value; }
    void setPatientName(const QString& value) { m_patientName = value; }
    void setRoomID(const QString& value) { m_roomId = value; }

    // Reads the database server's time, which every line of one save carries.
    void getTime();
    bool Check_ExistsPackage(const QString& strPackageID);
    void Save_ChargePackage(const QString& strPType, const QString& strRefNum, const QString& strRequestNum,
                            const QString& strPackageCode);
    void Save_AssessPackage(const QString& strRefNum, const QString& strRequestNum, const QString& strPackageCode);

private:
    cardio::db::Connection& m_c;
    QString m_userCode;
    QString m_doctorCode, m_outsideDoctor, m_hospNum, m_idNum, m_patientName, m_roomId;
    QString m_time;
};
