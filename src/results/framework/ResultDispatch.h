#pragma once
#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace cardio::results {

// What the dispatch knows of the request when it chooses a form.
struct DispatchRequest {
    QString formType;                   // as stored
    std::optional<int> age;             // completed years; none without a patient-master row
    std::optional<int> isPedia;         // the recorded choices of one site's two choosers
    std::optional<int> isVenous;
    std::function<bool()> isPackage;    // asked only where a table names the package rule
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
// Site rules around the tables.
bool entryReadsRequestRow(const QString& site);      // false at the one site without a table
bool entryKeepsFocusFlag(const QString& site);
bool noDataMessageHasIcon(const QString& site, bool view);

// What an opener hands a result window, in the order it is set.
struct ResultFormOpening {
    bool ShowRecord = false;
    QString PatHospNum;
    QString PatIdNum;
    QString PatRequestNum;
    QString GroupCode;
    QString PatExamID;
    QStringList selection;
};

// Creates a result window for an opening: a new instance with the opening's properties set.
using ResultFormFactory = std::function<std::unique_ptr<QDialog>(const ResultFormOpening&, QWidget* owner)>;

// The result windows by name. The fallback window "frmExit" is registered by the program;
// a name without a window of its own opens the fallback.
class ResultForms {
public:
    static void add(const QString& name, ResultFormFactory factory);
    static bool has(const QString& name);
    static std::unique_ptr<QDialog> create(const QString& name, const ResultFormOpening& opening, QWidget* owner);

    // The factory of a window that takes the four standard properties by setter.
    template <typename Window>
    static ResultFormFactory windowFactory()
    {
        return [](const ResultFormOpening& o, QWidget* owner) -> std::unique_ptr<QDialog> {
            auto window = std::make_unique<Window>(owner);
            window->setShowRecord(o.ShowRecord);
            window->setPatHospNum(o.PatHospNum);
            window->setPatIdNum(o.PatIdNum);
            window->setPatRequestNum(o.PatRequestNum);
            return window;
        };
    }
    template <typename Window>
    static void addWindow(const QString& name) { add(name, windowFactory<Window>()); }
};

// Completed years of a birth date today; none for a missing date.
std::optional<int> completedYears(const QDateTime& birthDate);

// Creates the target window with the opening (its group code, exam and chooser captions from
// the choice) and shows it modally over the owner until it closes.
void openResultForm(const DispatchChoice& target, ResultFormOpening opening, const QString& examId, QWidget* owner);

} // namespace cardio::results
