#pragma once
#include "platform/database/Connection.h"

#include <QString>
#include <memory>

struct InterpretationRow {
    QString Interpretation;
};

struct InpatientRow {
    QString HospitalNumber;
    QString Idnumber;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString RoomClassID;
};

// The radiology search: the coded-interpretation picker of the result forms and the
// in-patient listing.
class clsRexolook {
public:
    enum Listing { CodedInterpretations = 201, Inpatients = 205 };

    // Empties both records.
    void Initialize_Classes();
    std::shared_ptr<cardio::db::Connection> InitConnection() const { return m_connection; }
    void setInitConnection(std::shared_ptr<cardio::db::Connection> connection) { m_connection = std::move(connection); }
    // Shown above the pick lists.
    QString Hospital() const { return m_hospital; }
    void setHospital(const QString& hospital) { m_hospital = hospital; }
    // The section searched when SectionID is empty.
    QString RevenueId() const { return m_revenueId; }
    void setRevenueId(const QString& revenueId) { m_revenueId = revenueId; }
    QString SectionID() const { return m_sectionId; }
    void setSectionID(const QString& sectionId) { m_sectionId = sectionId; }

    // Listing 201: the coded interpretations of the section. An exact code is taken at
    // once; an empty code opens the list, and so does any other code when listWhenNotFound
    // is true (filtered by that code). True when an interpretation was found or picked;
    // Interpretation then holds it.
    bool SearchListing(const QString& code, int listing, bool listWhenNotFound);
    const InterpretationRow& Interpretation() const { return m_interpretation; }

    // Listing 205: the in-patients whose line holds the name (all when it is empty);
    // currentOnly leaves out discharged admissions. True when the user chose one, who is
    // then Inpatient.
    bool PatientListing(const QString& name, int listing, bool currentOnly);
    const InpatientRow& Inpatient() const { return m_inpatient; }

private:
    std::shared_ptr<cardio::db::Connection> m_connection;
    QString m_hospital, m_revenueId, m_sectionId;
    InterpretationRow m_interpretation;
    InpatientRow m_inpatient;
};
