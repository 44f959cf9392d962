#pragma once
#include "results/framework/ResultRecord.h"

#include <QStringList>

namespace cardio::results::multiecho {

// The adult echo's layouts, chosen by the reader's code.
enum class AdultLayout { None, Measurement, MMode };

// The reader's layout: compared whole and exactly, case and blanks included.
AdultLayout adultLayout(const QString& readerCode);
// Whether the Doppler page may open: reader "Q58" on exam item "2".
bool dopplerPageOpen(const QString& readerCode, const QString& examItem);

// The report of an adult echo result: none for a reader outside the layouts or an M-mode
// result of an item other than "1" and "2".
struct AdultReport {
    QString file;
    QString caption;
};
const AdultReport* adultReport(const QString& readerCode, const QString& examItem);

// The adult echo's fields, group by group in the order of its procedures' argument lists.
QStringList measurementFields();   // Measure, Normal, Simpson, Aortic, Mitral, Tricuspid, Pulmonic, Pressure: 78
QStringList modeFields();          // Mode1-30, Motion1-18: 48
QStringList dopplerFields();       // Doopler1-42
// The pediatric echo's 125 page fields, in its procedure's order.
QStringList pediaFields();

// A row keyed by the request with its result date and texts before the fields (columns
// read back, written in procedure order); the interpretation's apostrophes are sent as backticks.
RecordDeclaration echoRow(const QString& table, const QString& procedure, const QStringList& texts, const QStringList& columns,
                          const QStringList& written);

// The adult echo row, written through the procedure of the layout (Measurement or MMode).
const RecordDeclaration& adultRecord(AdultLayout layout);
const RecordDeclaration& pediaRecord();

} // namespace cardio::results::multiecho
