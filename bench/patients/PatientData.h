#pragma once
#include "platform/database/Connection.h"

#include <QStringList>

namespace cardio::bench {

struct PatientDataSizes {
    int patients = 1000000;
    int admissions = 2000000;
};

// The last names the generator draws from: two syllables and an ending, a few thousand in all.
QStringList generatedLastNames();

// Fills the patient master and the in-patient admissions (with their account status) with
// generated patients, in batched inserts inside one transaction, then refreshes the
// planner's statistics. Deterministic: the same sizes give the same rows.
void generatePatients(db::Connection& connection, const PatientDataSizes& sizes);

// True when the database already holds exactly the generated sizes.
bool holdsGeneratedPatients(db::Connection& connection, const PatientDataSizes& sizes);

} // namespace cardio::bench
