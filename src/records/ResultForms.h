#pragma once
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

// The result windows by name, for any area that opens a result form: request entry's
// packages, the result lists. A form library registers its windows at start-up; the opener
// links none of them.
namespace cardio::results {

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

// The registry. The fallback window "frmExit" is registered by the program; a name without a
// window of its own opens the fallback.
class ResultForms {
public:
    static void add(const QString& name, ResultFormFactory factory);
    static bool has(const QString& name);
    // Every registered name, sorted.
    static QStringList names();
    static std::unique_ptr<QDialog> create(const QString& name, const ResultFormOpening& opening, QWidget* owner);

    // Sets each property of the opening that the window declares (Q_PROPERTY), by name and in
    // the opening's order; the others are not the window's concern.
    static void applyOpening(QObject& window, const ResultFormOpening& opening);

    // The factory of a window that takes the opening through its properties.
    template <typename Window>
    static ResultFormFactory windowFactory()
    {
        return [](const ResultFormOpening& o, QWidget* owner) -> std::unique_ptr<QDialog> {
            auto window = std::make_unique<Window>(owner);
            applyOpening(*window, o);
            return window;
        };
    }
    template <typename Window>
    static void addWindow(const QString& name) { add(name, windowFactory<Window>()); }
};

} // namespace cardio::results
