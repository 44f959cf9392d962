#pragma once
#include "app/Startup.h"
#include "records/ResultForms.h"

#include <QRegularExpression>
#include <string>
#include <vector>

namespace cardio::test {

// The result forms the program registers at start-up, in the registry's order.
inline std::vector<QString> registeredResultForms()
{
    static const QStringList names = [] {
        modRedurIzadi::registerResultWindows();
        return results::ResultForms::names();
    }();
    return {names.cbegin(), names.cend()};
}

// A form's name as a test's name: letters, digits and underscores.
inline std::string testNameOf(QString form)
{
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9_]"));
    return form.replace(other, QStringLiteral("_")).toStdString();
}

} // namespace cardio::test
