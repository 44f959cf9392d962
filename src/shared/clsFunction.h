#pragma once
#include <QString>
#include <QVariant>

// Billing look-ups and postings that the charge-entry windows share, and the search for a
// previous patient. One shared instance: every caller sees the same property values.
class clsFunction {
public:
    static clsFunction& instance();

    // Reader's fee of an exam by room class; 0 without an exam row or for another revenue.
    double ReaderRate(const QString& strGrevenueid, const QString& strCode, const QString& strClassID);
    // Room class of a room; empty text when the room is unknown.
    QString getRoomClassID(const QVariant& strRoomID);
    // Posts a pharmacy or supply line to the item's stock card.
    void Save_StockPharmaCSRItem(const QString& strHospNum, const QString& strIdNum, const QString& strItemID,
                                 const QString& strRefNum, double dblQuantity, double dblAmount,
                                 const QString& strRequestedByID, const QString& strLocationID, const QString& strRoomID,
                                 const QString& strRequestNum, const QString& strHRevenueID);
    // Records the line as a request item; a failure is shown and not passed on.
    void SaveRequestItems(const QString& strRequestNum, const QString& strHospNum, const QString& strIdNum,
                          const QString& strTransDate, const QString& strItemID, double dblQuantity, double dblAmount,
                          const QString& strRefNum, const QString& strNurseRequest, const QString& strDoctorsID,
                          const QString& strRoomID, const QString& strLocationID, const QString& strRevenueID);
    // Finds a patient by admission or registration number, else through the previous-patient
    // list; the number chosen there replaces strSearchString.
    bool GetPatient(const QString& strPatientType, QString& strSearchString);

    QString HospNum() const { return m_hospNum; }
    void setHospNum(const QString& value) { m_hospNum = value; }
    QString AccountNum() const { return m_accountNum; }
    void setAccountNum(const QString& value) { m_accountNum = value; }
    QString IDNum() const { return m_idNum; }
    void setIDNum(const QString& value) { m_idNum = value; }
    QString RoomID() const { return m_roomId; }
    void setRoomID(const QString& value) { m_roomId = value; }
    QString FullName() const { return m_fullName; }
    void setFullName(const QString& value) { m_fullName = value; }
    QString RequestDoctor() const { return m_requestDoctor; }
    void setRequestDoctor(const QString& value) { m_requestDoctor = value; }
    QString Age() const { return m_age; }
    void setAge(const QString& value) { m_age = value; }

    // Room class of an admission; empty text when the admission is unknown.
    QString GetRoomClass(const QVariant& strIDNumber);

private:
    clsFunction() = default;
    // Empties the patient the previous-patient list was cancelled over (doctor and age stay).
    void forgetPatient();

    QString m_hospNum, m_accountNum, m_idNum, m_roomId, m_fullName, m_requestDoctor, m_age;
};
