#include "controls/PageDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

// Esc, which a dialog takes for its Cancel, does nothing, so that no key throws typed values away.
void PageDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

void PageDialog::setValues(const PageValues& values)
{
    m_given = values;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (auto* box = findChild<QLineEdit*>(it.key()))
            box->setText(it.value());
        else if (auto* text = findChild<QPlainTextEdit*>(it.key()))
            text->setPlainText(it.value());
    }
}

PageValues PageDialog::values() const
{
    PageValues values = m_given;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (auto* box = findChild<QLineEdit*>(it.key()))
            it.value() = box->text();
        else if (auto* text = findChild<QPlainTextEdit*>(it.key()))
            it.value() = text->toPlainText();
    }
    return values;
}

// The page dies with its opening; one closed by its parent while open hands nothing back.
bool PageDialog::run(QPointer<PageDialog> page, PageValues& values)
{
    page->setValues(values);
    const bool ok = page->exec() == QDialog::Accepted && page;
    if (ok)
        values.insert(page->values());
    delete page;
    return ok;
}
