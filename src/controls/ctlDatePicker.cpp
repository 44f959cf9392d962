#include "controls/ctlDatePicker.h"

#include "platform/ui/Prompts.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// The empty state is the lowest value the picker takes, which it shows as a blank.
const QDateTime emptyValue(QDate(1752, 9, 14), QTime(0, 0));

} // namespace

ctlDatePicker::ctlDatePicker(QWidget* parent, Shows shows)
    : QDateTimeEdit(parent), m_showsTime(shows == Shows::DateAndTime)
{
    setDisplayFormat(m_showsTime ? QStringLiteral("MM/dd/yyyy hh:mm AP") : QStringLiteral("MM/dd/yyyy"));
    setMinimumDateTime(emptyValue);
    setSpecialValueText(QStringLiteral(" "));
    setCalendarPopup(true);
    setValue(QDateTime());
}

QDateTime ctlDatePicker::value() const { return isEmpty() ? QDateTime() : dateTime(); }

void ctlDatePicker::setValue(const QDateTime& value)
{
    m_set = value.isValid() ? value : QDateTime();
    setDateTime(value.isValid() ? value : emptyValue);
}

bool ctlDatePicker::isEmpty() const { return dateTime() == emptyValue; }

// Delete or Backspace empties the picker; a key that edits an empty picker starts from
// today (and the time now).
void ctlDatePicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        setDateTime(emptyValue);
        return;
    }
    const bool edits = !event->text().isEmpty() || key == Qt::Key_Up || key == Qt::Key_Down;
    if (isEmpty() && edits && key != Qt::Key_Tab && key != Qt::Key_Escape) {
        const QDateTime now = QDateTime::currentDateTime();
        setDateTime(m_showsTime ? now : QDateTime(now.date(), QTime(0, 0)));
        setSelectedSection(sectionAt(0));
    }
    QDateTimeEdit::keyPressEvent(event);
}

// A move to another window or into the calendar is no leaving.
void ctlDatePicker::focusOutEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusOutEvent(event);
    const bool leaves = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (m_refuseFuture && leaves && !isEmpty() && date() > QDate::currentDate())
        refuseFuture();
}

void ctlDatePicker::refuseFuture()
{
    using namespace cardio::ui;
    Prompts::show(QStringLiteral("Date should not be later than the current date ..."), QStringLiteral("Invalid date"),
                  Icon::Critical);
    setValue(m_set);
    QMetaObject::invokeMethod(this, [this] { setFocus(); }, Qt::QueuedConnection);
}
