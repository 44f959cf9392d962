#pragma once
#include "results/framework/ResultForm.h"

#include <functional>

class QLineEdit;
class QPushButton;

// What the grid-based 2-D echo forms share: the row of positional values they keep in
// tbHrt_2DEcho (or its pediatric table), their grids with locked caption columns, and the
// patient-type check of their save button.
namespace cardio::results::echo2d {

// Position n of the grid forms' rows is the column Field<n>.
QString field(int position);

// A record of a 2-D echo form: the request, then each argument's column in order (the result
// date read as a date), written through the procedure and read back by the same columns.
RecordDeclaration gridRecord(const QString& table, const QString& procedure, const QStringList& columns,
                             const QStringList& backticked = {});

// The grid forms' frame: the reader and attending physician, the 12-argument result log, the
// coded interpretation appended to the conclusion editor txtComments, and the report
// Exam2DEcho.rpt with the hospital texts and the request number. A save needs a request number.
ResultFormProfile gridFrame(const QString& caption, const RecordDeclaration& exam);

// The echo result-form shell: the frame with the cardio fellow and the technologist list, the
// 17-argument result log ending in "A" and supervisor verification.
ResultFormProfile gridShell(const QString& caption, const RecordDeclaration& exam);

// The grid forms of the site VUQ: the frame with the study number and the site's report.
ResultFormProfile vuqGridProfile(const QString& caption, const RecordDeclaration& exam, const QString& report);

// The patient-type box "cmbType" ("ADULT" at load, never saved) beside a bound header box,
// guarding the save button.
QLineEdit* addPatientTypeBox(ResultForm* form, QLineEdit* beside);

// The save buttons first ask for the patient type: with an empty type "Please enter patient
// type." and nothing is saved.
void requirePatientType(ResultForm* form, const QList<QPushButton*>& buttons, std::function<QString()> type);

} // namespace cardio::results::echo2d
