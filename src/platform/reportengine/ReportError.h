#pragma once
#include <QString>
#include <stdexcept>

namespace cardio::report {

// A template that cannot be found, read or filled; what() is the text shown to the user.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace cardio::report
