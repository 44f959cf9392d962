#pragma once
#include <QDateTimeEdit>

// A date picker, or a date and time picker, that may also be empty (shown blank). Its value
// is read and written through value()/setValue(), never dateTime(), which cannot be empty.
class ctlDatePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    enum class Shows { Date, DateAndTime };

    explicit ctlDatePicker(QWidget* parent = nullptr, Shows shows = Shows::Date);

    // The value, with any time of day it holds; null when empty.
    QDateTime value() const;
    // Sets the value that a refused date goes back to; a null value empties the picker.
    void setValue(const QDateTime& value);
    bool isEmpty() const;
    // When on, a calendar day after today is refused on leaving the picker: a message, the
    // value set last comes back and the picker keeps the focus.
    void setRefuseFuture(bool refuse) { m_refuseFuture = refuse; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refuseFuture();

    QDateTime m_set;
    bool m_refuseFuture = false;
    bool m_showsTime;
};
