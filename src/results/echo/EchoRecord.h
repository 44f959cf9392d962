#pragma once
#include "results/framework/ResultRecord.h"

namespace cardio::results::echo {

// The argument lists of Cardio..sp_HrtExamEcho: every site's 151 values; the XVRD site's 183
// (results 47-78 added, the height with backticks) and, for doctor Q41 there, 186 (results
// 79-81 as well); the dobutamine stress echo's first 137 of the 151.
enum class EchoList { Site, Xvrd, XvrdQ41, Dobutamine };

// The version-2 echo row of a request as the list writes it; every declaration reads the
// same columns back.
const RecordDeclaration& echoRecord(EchoList list);
// The list for a site and the attending doctor's code (exact: case and blanks count).
EchoList echoList(const QString& site, const QString& doctorCode);

// Names of the page values, in slot order.
QStringList resultNames(int from, int to);
QStringList dopplerNames();

} // namespace cardio::results::echo
