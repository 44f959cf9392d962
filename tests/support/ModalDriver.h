#pragma once
#include <QWidget>
#include <functional>

namespace cardio::test {

// Acts on the next modal window that opens: the action runs once it is shown, from the
// event loop of its exec(). A window that never opens fails the test after a few seconds
// and closes whatever modal window is open, so that no test waits for a person.
void onNextModal(std::function<void(QWidget*)> action);

template <typename Window>
void onNext(std::function<void(Window*)> action)
{
    onNextModal([action](QWidget* w) {
        auto* window = qobject_cast<Window*>(w);
        if (!window)
            throw std::runtime_error("the modal window that opened is of another kind");
        action(window);
    });
}

// Finds a child control by its objectName; fails the test when it is missing.
template <typename Control>
Control* child(QWidget* window, const QString& name)
{
    auto* control = window->findChild<Control*>(name);
    if (!control)
        throw std::runtime_error(("no control named " + name).toStdString());
    return control;
}

} // namespace cardio::test
