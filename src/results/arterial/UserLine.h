#pragma once
#include <QString>

class QDialog;
class QLineEdit;

namespace cardio::results {
class ResultForm;
}

namespace cardio::results::arterial {

// The user line above a form: the code and name of the user who saves, or of the user who
// saved a saved result.
struct UserLine {
    QLineEdit* id = nullptr;
    QLineEdit* name = nullptr;
};
UserLine addUserLine(QDialog* form);

// The user now logged in; for a saved result with its result log row, the user who saved it,
// with that user's own name (none without an account, never the name of the user now
// logged in).
void showUser(const UserLine& line, bool saved, const QString& request);
// The user line of an opened result; a new result takes its exam's name as the window's caption.
void showOpened(ResultForm& form, const UserLine& line);

} // namespace cardio::results::arterial
