#pragma once
#include <QString>

class QAbstractItemView;

// Small routines that windows all over the program share: key filtering, age, single-value
// look-ups, and the stock-card revenues and today's holiday loaded with the main window.
namespace modRedurIzadi {

// A typed apostrophe (39) becomes a backtick (96); any other key code comes back unchanged.
int NoApostrophe(int keyAscii);

// Completed years of life from the date to today; 0 when the text is no date or the mark of a
// birth date not on record (01/01/1900).
int ComputeAge(const QString& dateText);

// Company of an account; "PERSONAL" without a row or a company.
QString GetCompanyName(const QString& accountNum);

// Colours the grid's current cell as focused (tool-tip background) or not (window background).
void SetGridFocusColors(QAbstractItemView* grid, bool focused);

// Title of a doctor; "M.D." when it is empty, missing or cannot be read.
QString GetDoctorTitle(const QString& doctorId);

// True when the exam is charged at a fixed rate (FixRate exactly "Y").
bool IsFixRate(const QString& examId);

// True when the department has cleared the admission (first RecordStatus is 1).
bool IsCleared(const QString& admissionNum);

// Fills gblPH/CSRevenueID and gblPH/CSLocationID from the active stock-card revenues.
void LoadStockCardRevenues();

// Fills the holiday globals when today is a holiday; returns gblIsHolidayToday.
bool CheckHolidayToday();

} // namespace modRedurIzadi
