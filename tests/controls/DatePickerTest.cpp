/*
 * Drives a ctlDatePicker with key presses and focus changes, then checks the value it holds, the
 * text it shows and whether it turns down a future day. A test has to call build() before anything
 * else, because the picker and the box beside it do not exist until then. typeDate() and leave()
 * act on that pair, and the checks on refusal read what the prompts recorded once the focus has
 * moved.
 */
#include "controls/ctlDatePicker.h"
#include "controls/Typing.h"
#include "support/ScriptedPrompts.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace cardio::test;
using Shows = ctlDatePicker::Shows;

namespace {

const QString refusal = QStringLiteral("Date should not be later than the current date ...");

// A picker and a box beside it to leave the picker for.
class DatePickerTest : public ::testing::Test {
protected:
    void build(Shows shows)
    {
        // Assigning the new window deletes the previous one with its children, so a test can build
        // once per case.
        window = std::make_unique<QWidget>();
        picker = new ctlDatePicker(window.get(), shows);
        other = new QLineEdit(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(picker);
        layout->addWidget(other);
        showActive(window.get());
        picker->setFocus();
    }

    // Empties the picker and types a date into it, as the user does.
    void typeDate(const QDate& date)
    {
        // Leading zeros keep every section full: 1 March 2024 is typed as 03012024.
        picker->setFocus();
        press(Qt::Key_Delete);
        type(date.toString(QStringLiteral("MMddyyyy")));
    }

    void leave()
    {
        // Events are processed so that whatever was posted by the change of focus has run before
        // the checks.
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    ctlDatePicker* picker = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(DatePickerTest, HoldsAValueWithItsTimeOfDayOrNothing)
{
    // The seconds appear in neither format, yet value() must return 15:42:07 whole, so the shown
    // text alone is not enough to rebuild it.
    const QDateTime afternoon(QDate(2024, 2, 29), QTime(15, 42, 7));
    struct Case {
        Shows shows;
        QDateTime in;
        QString shown;
    } cases[] = {
        {Shows::Date, afternoon, QStringLiteral("02/29/2024")},
        {Shows::DateAndTime, afternoon, QStringLiteral("02/29/2024 03:42 PM")},
        {Shows::Date, QDateTime(), QString()},
        {Shows::DateAndTime, QDateTime(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        build(c.shows);
        picker->setValue(c.in);
        EXPECT_EQ(picker->value(), c.in);
        EXPECT_EQ(picker->isEmpty(), c.in.isNull());
        EXPECT_EQ(picker->text().trimmed(), c.shown);
    }
}

TEST_F(DatePickerTest, TheUserEmptiesThePickerAndTypesADateIntoIt)
{
    build(Shows::Date);
    picker->setValue(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    press(Qt::Key_Delete);
    EXPECT_TRUE(picker->isEmpty());
    EXPECT_TRUE(picker->value().isNull());
    type(QStringLiteral("12252023"));   // each section moves on once full
    EXPECT_EQ(picker->value().date(), QDate(2023, 12, 25));
}

TEST_F(DatePickerTest, AFutureDayIsRefusedOnLeavingOnlyWhenAsked)
{
    const QDate today = QDate::currentDate();
    // Three days back differs from every typed date, so a restored value can't be mistaken for a
    // kept one.
    const QDateTime loaded(today.addDays(-3), QTime(9, 30));
    struct Case {
        bool refuse;
        QDate typed;
        bool refused;
    } cases[] = {
        {true, today.addDays(1), true},
        {true, today.addYears(1), true},
        {true, today, false},
        {true, today.addDays(-1), false},
        {false, today.addDays(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed.toString().toStdString() << (c.refuse ? " refused" : " allowed"));
        // Fresh for each case, so a refusal from an earlier one is not counted again.
        ScriptedPrompts prompts;
        build(Shows::Date);
        picker->setRefuseFuture(c.refuse);
        picker->setValue(loaded);
        typeDate(c.typed);
        leave();
        EXPECT_EQ(prompts.wasAsked(refusal), c.refused);
        if (c.refused) {
            EXPECT_EQ(prompts.asked().first().caption, QStringLiteral("Invalid date"));
            EXPECT_EQ(prompts.asked().first().icon, cardio::ui::Icon::Critical);
        }
        // With refusal on, typing tomorrow brings back the day three days ago; with it off,
        // tomorrow stays.
        EXPECT_EQ(picker->value().date(), c.refused ? loaded.date() : c.typed);
        EXPECT_EQ(QApplication::focusWidget(), c.refused ? static_cast<QWidget*>(picker) : other);
    }
}

} // namespace
