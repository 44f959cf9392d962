#pragma once
#include "platform/database/Connection.h"

namespace cardio::bench {

// The rows a hospital of the given scale holds (1.0: a million patients).
struct HospitalSizes {
    explicit HospitalSizes(double scale = 1.0);
    qint64 patients, walkIns, admissions, requests, wardRequests, billLines, receipts, assessments;
};

// Replaces the rows of the patient, request, result-log, billing, assessment and
// ward-request tables with generated rows: one INSERT ... SELECT over a number series per table, all in one
// transaction, then refreshes the planner's statistics. Deterministic. Requests and
// receipts run every 150 seconds from 2015-01-01 08:00.
void generateHospital(db::Connection& connection, const HospitalSizes& sizes);

// True when the database already holds the generated requests of these sizes.
bool holdsHospital(db::Connection& connection, const HospitalSizes& sizes);

} // namespace cardio::bench
