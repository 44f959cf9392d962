#pragma once
#include "requests/ChargeSlip.h"
#include "requests/assessment/AssessmentSave.h"

#include <vector>

// The assessment slip: the lines copied into this workstation's part of the print buffer
// under the assessment number, and the site's slip template with its values.
namespace cardio::requests {

// What the first print shows of the assessment window.
struct AssessmentSlipValues {
    QString number;                          // the assessment number
    QString lastName, firstName, middleName; // as the boxes hold them
    QString idNum, hospNum, doctor, age, sex, birthDate, telNum, address, room;
    QString employeeName;                    // the user who prints
};

// The slip printed after a save. The description of a doctor's-fee line is marked " (MD) ";
// a reader on a line prints as a row of its own (except at SNODA).
SlipPrint prepareAssessmentSlip(db::Connection& connection, const AssessmentSlipValues& values,
                                const std::vector<AssessmentLine>& lines, bool readerFees, const QString& clientName,
                                bool completeInfo, const QString& reportsPath, const QString& workstation = slipWorkstation());

// A row of the assessment list, by its columns.
using AssessmentListRow = QStringList;

// The slips reprinted from the assessment list: the live lines saved under the number (in
// its reference or its receipt column), with the values the slip's first print showed,
// whoever reprints it. Two at ZEPKO with complete information. records::HeldForAnother, nothing
// prepared, when the server holds the number for another patient than the row shows.
std::vector<SlipPrint> prepareAssessmentReprint(db::Connection& connection, const AssessmentListRow& row, const QString& clientName,
                                                bool completeInfo, const QString& reportsPath,
                                                const QString& workstation = slipWorkstation());

} // namespace cardio::requests
