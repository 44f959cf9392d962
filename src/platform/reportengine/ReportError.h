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

// A report that would take more memory than the program has left, refused before it is laid
// out, or that ran out of it while read or laid out, or whose layout could not be started; what()
// says so in one sentence, shown as it stands.
class ReportTooLarge : public ReportError {
public:
    using ReportError::ReportError;
};

} // namespace cardio::report
