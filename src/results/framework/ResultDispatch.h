#pragma once
#include "records/ResultForms.h"
#include "results/framework/ResultData.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>

namespace cardio::results {

// What the dispatch knows of the request when it chooses a form.
struct DispatchRequest {
    QString formType;                   // as stored
    std::optional<int> age;             // completed years on the exam's date, else the stored age; none without either
    std::optional<int> isPedia;         // the recorded choices of one site's two choosers
    std::optional<int> isVenous;
    std::function<bool()> isPackage;    // asked only where a table names the package rule
    // The saved result is a hemodynamic study's: asked only where "J" also names another table.
    std::function<bool()> isHemodynamic;
    // The saved result is held in the default result form's table.
    std::function<bool()> isDefaultEntryResult;
    // The form that saved the result, where its table records it (empty when it does not):
    // asked only where a site's two forms keep one table.
    std::function<QString()> savingForm;
    // The birth date is the mark of one not on record and no age is stored: an adult's, never
    // a child's.
    bool unknownBirthDate = false;
};

// The dispatch's choice for one request.
struct DispatchChoice {
    enum class Kind { Form, Menu, Message, Fallback };
    Kind kind = Kind::Fallback;         // Fallback: the list's pending target ("No form available!")
    QString form;                       // Form: the registered name of the window
    QString groupCode;                  // set on the form when not empty
    bool package = false;               // the exam-package form, which takes the request's exam
    QStringList selection;              // two-way chooser: button 0, button 1, window caption
    QString menu;                       // Menu: "mnuEchoFormat" or "mnuStressTest"
    QString message;                    // Message: shown with the information icon, no caption
    bool closeList = false;             // the list window closes before the form opens

    bool operator==(const DispatchChoice&) const = default;

    // The choice of one window by name.
    static DispatchChoice window(const QString& name)
    {
        DispatchChoice choice;
        choice.kind = Kind::Form;
        choice.form = name;
        return choice;
    }
};

// The form that opens a pending request (entry) or a saved result (view) at a site.
DispatchChoice chooseEntryForm(const QString& site, const DispatchRequest& request);
DispatchChoice chooseViewForm(const QString& site, const DispatchRequest& request);
// Every site code that a dispatch table names, its own sites first.
QStringList dispatchSites();
// Site rules around the tables.
bool entryReadsRequestRow(const QString& site);      // false at the one site without a table
bool entryKeepsFocusFlag(const QString& site);
bool noDataMessageHasIcon(const QString& site, bool view);

// Completed years of a birth date on the exam's date (today when it has none); none for a
// missing birth date. A result is chosen a form by the age at its exam, not at its opening.
std::optional<int> ageOnExamDay(const QDateTime& birthDate, const QDateTime& examDate);
// The ages after which a dispatch chooses another form ("over 18").
QList<int> dispatchAgeLimits();

// What the entry's dispatch knows of a request from its row: its form type, the patient's age
// on the exam's date (a walk-in's stored age without a birth date), the package rule and the
// form that saved its result.
DispatchRequest entryRequest(const data::ListedRequest& row, const QString& requestNum);
// What the view's dispatch knows of a saved result at a site: the entry's facts, and the
// recorded choices and the tables that hold the result where the site's table asks them.
DispatchRequest viewRequest(const data::ListedRequest& row, const QString& requestNum, const QString& site);

// Creates the target window with the opening (its group code, exam and chooser captions from
// the choice) and shows it modally over the owner until it closes.
void openResultForm(const DispatchChoice& target, ResultFormOpening opening, const QString& examId, QWidget* owner);

} // namespace cardio::results
