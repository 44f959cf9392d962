#pragma once
#include "platform/database/Connection.h"

#include <QString>

// Whose a row read by its number is: the patient (the hospital number and the admission or
// registration) and, for a request, its exam. A server brought back from a copy hands the same
// numbers to whoever comes next, so a save that writes by a number it read earlier compares, in
// its transaction and under the lock that keeps the answer true, the row's owner with the one
// its window shows.
namespace cardio::records {

struct RowOwner {
    QString hospNum, idNum, examId;
    // The same patient, admission and exam, whatever the blanks around them; a value left blank on
    // either side is not compared.
    bool operator==(const RowOwner& other) const;
};

// The owner of a request's row, of the requests or of the result log: HospNum, IdNum, ItemID.
RowOwner requestOwnerOf(const db::RecordSet& row);

// The patient's name as the headers show it ("MENDOZA, LUISA TORRES"): the patient master's, else
// the walk-in's; empty when neither holds the number.
QString patientName(db::Connection& c, const QString& hospNum);

// What a save tells when the row (`row`: "Request 45") now belongs to another patient or exam
// than its window shows, naming both, as a sentence goes on with what was not done; empty when
// it is the window's.
QString ownerChangedText(db::Connection& c, const QString& row, const RowOwner& shown, const RowOwner& now);

} // namespace cardio::records
