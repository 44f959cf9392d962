#pragma once
#include "records/RowPatient.h"
#include "platform/database/SaveOnce.h"
#include "platform/database/Connection.h"

#include <QStringList>
#include <array>
#include <optional>

namespace cardio::results::maintenance {

// ---------------------------------------------------------------- recorded chooser choices

// The table a chooser records its choice in: adult or pediatric echo, upper- or lower-limb venous.
enum class ChoiceTable { EchoFormat, VenousDuplex };

// Records one choice for a request that exists (one row per choice, never updated, numbered in
// the order of the picks); a request number without a request row records nothing. False when
// nothing was recorded. Raises records::HeldForAnother, recording nothing, when the server holds
// the request for another patient than `shown`, the patient of the window that chose.
bool recordChoice(db::Connection& c, ChoiceTable table, int value, const QString& requestNum, const records::RowPatient& shown);

// ---------------------------------------------------------------- result cancellation

// What the cancellation window shows of a request's saved result.
struct CancelDetails {
    QString patientName;
    QString ageSex;
    QString exam;
    QString resultDate;
};

// The details of the saved result of a request; none when it has no result log row, patient
// or exam.
std::optional<CancelDetails> loadCancelDetails(db::Connection& c, const QString& requestNum);

// Deletes the request's result log row, sets the request pending again ("X") and logs the
// cancellation, all in one transaction. False (and nothing changed) when the request has no
// result log row; a failing step undoes the whole and raises its error. A request the server now
// holds for another patient than `shown` (as the window read it, named `shownName`) raises
// records::HeldForAnother, nothing changed.
bool cancelResult(db::Connection& c, const QString& requestNum, const QString& reason, const QString& employeeCode,
                  const records::RowPatient& shown, const QString& shownName);

// ---------------------------------------------------------------- form types

// HSExamid, HSExam and Formtype of every exam of the exam master.
db::RecordSet examFormTypes(db::Connection& c);
// HSExamid and HSExam of every exam of the exam master.
db::RecordSet examNames(db::Connection& c);
struct ExamFormType {
    QString examId;
    QString formType;
};
// Writes the exams' form types as given, all in one transaction; returns the ids of the exams
// that the exam master no longer holds (nothing written for them). A failing write undoes the
// whole and raises.
QStringList saveExamFormTypes(db::Connection& c, const QList<ExamFormType>& formTypes);
// The department's own form type of an exam (untrimmed); none without a row.
std::optional<QString> departmentFormType(db::Connection& c, const QString& examId);

// ---------------------------------------------------------------- echo normal-value templates

constexpr int kTemplateValues = 77;
using TemplateValues = std::array<QString, kTemplateValues>;

// The value columns of a template, value 1 first.
const QStringList& templateValueColumns();

struct TemplateEntry {
    int id = 0;
    QString name;
};

struct EchoTemplate {
    bool isDefault = false;
    bool isEnabled = false;
    TemplateValues values;
};

// A template being saved from the window.
struct TemplateSave {
    QString doctorId;                   // as typed
    int id = 0;                         // the chosen template; 0 for a new one
    QString name;
    bool useDefault = false;
    bool enabled = false;
    TemplateValues values;
};

// The doctor's name for the window ("LAST, First M."); none when the id names no doctor.
std::optional<QString> doctorName(db::Connection& c, const QString& doctorId);
// The doctor's templates in the order read (only enabled ones when asked).
QList<TemplateEntry> doctorTemplates(db::Connection& c, const QString& doctorId, bool enabledOnly);
std::optional<EchoTemplate> loadTemplate(db::Connection& c, const QString& doctorId, int id);
// Saves in one transaction: a new template (id 0) takes the next template number, drawn
// atomically; the doctor's other templates lose the default when it is the default now.
// Returns the saved template's number; none (nothing written) when the chosen template no
// longer exists. A failing step undoes the whole and raises.
std::optional<int> saveTemplate(db::Connection& c, const TemplateSave& save);
// What a template's save writes: a new one adds the doctor's template of its name, a chosen one
// is written over.
db::SaveContent templateContent(const TemplateSave& save);

} // namespace cardio::results::maintenance
