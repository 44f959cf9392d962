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

// True when the database already holds the generated requests of these sizes (rows that
// the benchmarks save beside them do not count).
bool holdsHospital(db::Connection& connection, const HospitalSizes& sizes);

// The names the generator gives registered patient number i: the last name (empty for
// one in 997) and the first name.
QString generatedLastName(qint64 i);
QString generatedFirstName(qint64 i);
// The registered patient of request number i (i % 10 != 0; the others are walk-ins').
// Request i waits for its result when i % 100 == 7 and has one when i % 10 != 9.
qint64 patientOfRequest(qint64 i, const HospitalSizes& sizes);

} // namespace cardio::bench
