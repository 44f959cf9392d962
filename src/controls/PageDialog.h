#pragma once
#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <utility>

// Values a page exchanges with the form that opens it, by field name.
using PageValues = QMap<QString, QString>;

// A page of a result form: a new dialog on each opening, filled from the form's values,
// handing them back only when it closes by OK (accept()); any other close changes nothing.
// Enter in a box moves on, as in every window, so that a page never closes on a box's Enter;
// Esc does nothing.
class PageDialog : public QDialog {
    Q_OBJECT
public:
    explicit PageDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    // Opens a new page of the kind Page over parent, built from parent and what follows it
    // (a page's declaration, say); true and values updated on OK.
    template <class Page, class... Built>
    static bool open(QWidget* parent, PageValues& values, Built&&... from)
    {
        QPointer<PageDialog> page = new Page(parent, std::forward<Built>(from)...);
        return run(page, values);
    }

protected:
    // By default each value goes into the text box of the page named as its field;
    // a field without a box is handed back as it came. Pages with other controls override.
    virtual void setValues(const PageValues& values);
    virtual PageValues values() const;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static bool run(QPointer<PageDialog> page, PageValues& values);

    PageValues m_given;
};
