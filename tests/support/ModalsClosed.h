#pragma once
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QStringList>
#include <QTimer>

namespace cardio::test {

// Closes every modal window that opens while it lives and names each one ("name \"caption\""),
// so that no test waits for a person.
class ModalsClosed : public QObject {
public:
    ModalsClosed() { qApp->installEventFilter(this); }
    ~ModalsClosed() override { qApp->removeEventFilter(this); }
    QStringList opened;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal()) {
            opened << dialog->objectName() + QStringLiteral(" \"") + dialog->windowTitle() + QStringLiteral("\"");
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

} // namespace cardio::test
