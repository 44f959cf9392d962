#pragma once
#include "requests/ChargeRates.h"

#include <QString>

namespace cardio::db { class Connection; }
struct HSExamRow;

// The rates of out-patients and walk-ins: the registration's questions (HMO member,
// foundation patient, emergency patient, international rate) and the site rules that price
// a typed exam or a line the ward asked for. What the in-patient rules share lives in
// ChargeRates.
namespace cardio::requests {

class OutpatientRates {
public:
    explicit OutpatientRates(db::Connection& connection) : m_c(connection) {}

    // The radiology department's answer; it touches no window, the cash assessment asks it too.
    bool Check_IfHMO(const QString& registrationNum);
    bool isRavendiPatient(const QString& registrationNum);
    bool isERPatient(const QString& registrationNum);
    double GetERRate(const QString& examCode, bool hmo);
    bool Check_IfInterNationalRate(const QString& registrationNum);
    // The exam's HMO rate of class A; any other class has no international rate.
    double GetInterNationalRate(const QString& examCode, const QString& roomClass);
    // The exam master's regular, HMO, emergency or HMO-emergency rate; false without a row.
    bool examMasterRate(const QString& examCode, bool emergency, bool hmo, double& rate);

private:
    db::Connection& m_c;
};

// The site switches out-patient pricing reads, besides those of SiteRules.
struct OutpatientSiteRules {
    SiteRules site;
    bool isAllowERRate = false;
    bool isAllowFromNursePendingRate = false;

    static OutpatientSiteRules fromGlobals();
};

// The facts of the window an out-patient price depends on.
struct OutpatientLine {
    QString idNumText;       // the registration number box
    QString patientClass;    // the registration's class
    bool portable = false;   // the Portable box
};

// Prices a typed exam: portable surcharge or the site's base rate, then the foundation
// rate, the holiday surcharge, the international and the emergency rate, each over the last.
// Unpriced (a missing exam master row at the master-rate sites) the price stays empty.
ExamPrice priceOutpatientExam(OutpatientRates& rates, const HSExamRow& exam, const OutpatientLine& line,
                              const OutpatientSiteRules& rules = OutpatientSiteRules::fromGlobals());

// Prices a line the ward asked for; nothing when no rule prices it (the ward's amount stays).
ExamPrice priceOutpatientNurseLine(OutpatientRates& rates, const HSExamRow& exam, const OutpatientLine& line,
                                   const OutpatientSiteRules& rules = OutpatientSiteRules::fromGlobals());

} // namespace cardio::requests
