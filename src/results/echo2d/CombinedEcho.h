#pragma once
#include "results/echo2d/Echo2dLayout.h"
#include "results/framework/ResultForm.h"

#include <QDate>

// The declarations of the combined adult and pediatric echo form: its two exam records, the
// report records that stage the screen's values for printing, and its profile.
namespace cardio::results::echo2d {

// The pediatric record: Pedia1 to Pedia43 (the anatomic and physiological grids, then the
// three diagnosis texts), then the header values; the adult record: Adult1 to Adult52 (the
// measurement boxes, then the Doppler grid column by column), the header values and texts.
const RecordDeclaration& pediaRecord();
const RecordDeclaration& adultRecord();
const RecordDeclaration& pediaReport();
const RecordDeclaration& adultReport();
const ResultFormProfile& combinedProfile();

// The combined form of the sites KELNU and FEWZ: its adult record of the measurement boxes
// (kSiteAdultBoxes, one more at FEWZ), the adult report row its print stages, its profile
// (the pediatric record first).
inline constexpr int kSiteAdultBoxes = 58;
const RecordDeclaration& siteAdultRecord(int boxes);
const RecordDeclaration& siteAdultReport(int boxes);
const ResultFormProfile& siteCombinedProfile();

// The single-page adult form: 48 boxes in the adult row through its site's own procedure.
const RecordDeclaration& plainRecord();
const ResultFormProfile& plainProfile();

// The combined form's technician list (the site's combined form types the technologist).
const Binding& technicianChoice();
// The technicians as the form lists them: first, middle and last name, a comma and the title.
QStringList technicianNames(db::Connection& c);

// The age on the exam's day in completed years; under one year the months and days ("7m3d");
// empty when either date is missing, the birth date is the mark of one not on record, or the
// day is before the birth.
QString ageAtExam(const QDate& birth, const QDate& on);

} // namespace cardio::results::echo2d
