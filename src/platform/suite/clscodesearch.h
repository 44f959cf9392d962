#pragma once
#include "platform/database/Connection.h"

#include <QString>
#include <memory>

// The records the code search fills, one per kind of listing.
struct AddressRow {
    QString ResultCode;   // the zip code
    QString Town;
    QString Province;
};

struct DoctorRow {
    QString ResultCode;
    QString LastName;
    QString FirstName;
    QString MiddleName;
};

struct CivilStatusRow {
    QString ResultCode;
    QString CivilStatus;
};

struct DosageRow {
    QString ResultCode;
    double Frequency = 0;
};

struct HSExamRow {
    QString ResultCode;
    QString HSExam;
    QString FormType;
    double Outpatient = 0;
    double RateA = 0, RateB = 0, RateC = 0, RateD = 0, RateE = 0, RateF = 0, RateG = 0, RateH = 0,
           RateI = 0, RateJ = 0, RateK = 0, RateL = 0, RateM = 0, RateN = 0, RateO = 0;
    QString Fixrate;
};

struct OtherRevenueRow {
    QString ResultCode;
    QString OtherRevenue;
    double RateA = 0, RateB = 0, RateC = 0, RateD = 0, RateE = 0, RateF = 0, RateG = 0, RateH = 0,
           RateI = 0, RateJ = 0, RateK = 0;
};

// The code search: looks a typed code up in the master files, or lets the user pick one
// from its own list.
class clscodesearch {
public:
    enum Kind { Address = 0, Doctor = 1, CivilStatus = 13, Dosage = 16, HSExam = 17, OtherRevenue = 21 };

    QString MTS_Server() const { return m_mtsServer; }
    void setMTS_Server(const QString& server) { m_mtsServer = server; }
    // True: a typed code that is no code of the kind opens the list, filtered by the typed
    // text, when some lines hold it. False: such a code is simply not found.
    bool SearchMode() const { return m_searchMode; }
    void setSearchMode(bool searchMode) { m_searchMode = searchMode; }
    // Empties every record.
    void Initialize_Classes();
    // Shown above the pick list.
    QString CompanyName() const { return m_companyName; }
    void setCompanyName(const QString& name) { m_companyName = name; }
    std::shared_ptr<cardio::db::Connection> Connection() const { return m_connection; }
    void setConnection(std::shared_ptr<cardio::db::Connection> connection) { m_connection = std::move(connection); }
    // The revenue section whose items the other-revenue listing holds.
    QString OtherSectionID() const { return m_otherSectionId; }
    void setOtherSectionID(const QString& section) { m_otherSectionId = section; }

    // True when the code is a code of the kind, or the user picked a line of the list
    // (which an empty code opens); the kind's record then holds it. False leaves the
    // records as they were; Cancelled tells whether the user closed the list.
    bool SearchListing(const QString& code, int kind);
    bool Cancelled() const { return m_cancelled; }

    const AddressRow& AddressRecord() const { return m_address; }
    const DoctorRow& DoctorRecord() const { return m_doctor; }
    const CivilStatusRow& CivilStatusRecord() const { return m_civilStatus; }
    const DosageRow& DosageRecord() const { return m_dosage; }
    const HSExamRow& HSExamRecord() const { return m_exam; }
    const OtherRevenueRow& OtherRevenueRecord() const { return m_otherRevenue; }

private:
    void fill(int kind, const cardio::db::RecordSet& rows, int row);

    QString m_mtsServer;
    bool m_searchMode = false;
    QString m_companyName;
    std::shared_ptr<cardio::db::Connection> m_connection;
    QString m_otherSectionId;
    bool m_cancelled = false;
    AddressRow m_address;
    DoctorRow m_doctor;
    CivilStatusRow m_civilStatus;
    DosageRow m_dosage;
    HSExamRow m_exam;
    OtherRevenueRow m_otherRevenue;
};
