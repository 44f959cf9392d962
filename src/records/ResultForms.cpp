/*
 * Keeps a registry of result window factories by name and builds windows from it, falling back to
 * frmExit for an unregistered name. Factories must be added before create needs them; applyOpening
 * is a separate step that copies the opening's values into a window's properties.
 */
#include "records/ResultForms.h"

#include <QHash>
#include <stdexcept>

namespace cardio::results {

namespace {

QHash<QString, ResultFormFactory>& factories()
{
    // Built on first call, so add works even during the start-up of other static objects.
    static QHash<QString, ResultFormFactory> registered;
    return registered;
}

} // namespace

void ResultForms::add(const QString& name, ResultFormFactory factory)
{
    // A second factory under the same name replaces the first.
    factories().insert(name, std::move(factory));
}

bool ResultForms::has(const QString& name) { return factories().contains(name); }

QStringList ResultForms::names()
{
    QStringList all = factories().keys();
    // QHash returns its keys in no particular order.
    all.sort();
    return all;
}

std::unique_ptr<QDialog> ResultForms::create(const QString& name, const ResultFormOpening& opening, QWidget* owner)
{
    const auto found = factories().constFind(name);
    if (found != factories().cend())
        return (*found)(opening, owner);
    const auto fallbackWindow = factories().constFind(QStringLiteral("frmExit"));
    if (fallbackWindow == factories().cend())
        throw std::logic_error("no fallback result window frmExit is registered");
    return (*fallbackWindow)(opening, owner);
}

void ResultForms::applyOpening(QObject& window, const ResultFormOpening& opening)
{
    const std::pair<const char*, QVariant> values[] = {
        {"ShowRecord", opening.ShowRecord}, {"PatHospNum", opening.PatHospNum},
        {"PatIdNum", opening.PatIdNum},     {"PatRequestNum", opening.PatRequestNum},
        {"GroupCode", opening.GroupCode},   {"PatExamID", opening.PatExamID},
        {"selection", opening.selection},
    };
    for (const auto& [name, value] : values) {
        // Without this check setProperty would attach an undeclared name as a dynamic property; a
        // window simply skips values it does not declare.
        if (window.metaObject()->indexOfProperty(name) >= 0)
            window.setProperty(name, value);
    }
}

} // namespace cardio::results
