// Enter in a window's controls: no push button of the program is a default it did not ask for,
// and what Enter does in a control is what the control declares.
#include "platform/ui/FormBehaviour.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window of one control of each kind that takes Enter, in this walk, with two buttons.
class EnterKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        box = cardio::ui::newField(&window, "box", false);
        combo = new QComboBox(&window);
        combo->setObjectName(QStringLiteral("combo"));
        combo->setEditable(true);
        date = new QDateEdit(&window);
        date->setObjectName(QStringLiteral("date"));
        check = cardio::ui::newCheckBox(&window, "check", QStringLiteral("Check"));
        list = new QTableWidget(2, 2, &window);
        list->setObjectName(QStringLiteral("list"));
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        after = cardio::ui::newField(&window, "after", false);
        first = cardio::ui::newButton(&window, "first", QStringLiteral("&First"));
        second = cardio::ui::newButton(&window, "second", QStringLiteral("&Second"));
        for (QWidget* control : std::initializer_list<QWidget*>{box, combo, date, check, list, after, first, second})
            layout->addWidget(control);
        for (QPushButton* button : {first, second})
            QObject::connect(button, &QPushButton::clicked, [this, button] { pressed << button->objectName(); });
    }

    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
    }

    // Enter with the focus on the control; the name of the control that has the focus after it.
    QString enterIn(QWidget* control)
    {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    QDialog window;
    QLineEdit *box, *after;
    QComboBox* combo;
    QDateEdit* date;
    QCheckBox* check;
    QTableWidget* list;
    QPushButton *first, *second;
    QStringList pressed;
};

// The window's buttons are no default of its own, whatever had the focus before: Enter in each
// control presses none and moves on as Tab does.
TEST_F(EnterKeyTest, EnterInAControlPressesNoButtonAndMovesOnAsTab)
{
    show();
    // A button that had the focus is the one Qt would make the dialog's default.
    first->setFocus();
    const std::pair<QWidget*, const char*> cases[] = {{box, "combo"}, {combo, "date"}, {date, "check"}, {check, "list"}, {after, "first"}};
    for (const auto& [control, next] : cases) {
        EXPECT_EQ(enterIn(control), next) << "Enter in " << control->objectName().toStdString();
        EXPECT_TRUE(pressed.isEmpty()) << "Enter in " << control->objectName().toStdString() << " pressed " << pressed.join(", ").toStdString();
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_FALSE(check->isChecked()) << "Enter ticks no box";
    for (QPushButton* button : {first, second}) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
    }
}

// A command button with the focus is pressed by Enter; a control declared to stay keeps the
// focus; the one default button a window names is pressed by Enter in a box.
TEST_F(EnterKeyTest, EnterPressesTheFocusedButtonOrTheNamedDefaultOnly)
{
    cardio::ui::declareEnter(after, cardio::ui::EnterRule::StaysPut);
    QPushButton* named = cardio::ui::newDefaultButton(&window, "named", QStringLiteral("&OK"));
    window.layout()->addWidget(named);
    QObject::connect(named, &QPushButton::clicked, [this] { pressed << QStringLiteral("named"); });
    show();
    EXPECT_EQ(enterIn(second), "second");
    EXPECT_EQ(pressed, QStringList{"second"});
    pressed.clear();
    EXPECT_EQ(enterIn(box), "box");
    EXPECT_EQ(pressed, QStringList{"named"}) << "the window names its default";
    pressed.clear();
    EXPECT_EQ(enterIn(after), "after") << "the box declares it stays";
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(", ").toStdString();
}

// What a box's own Enter does (a look-up) runs first; then its declaration alone decides,
// wherever the look-up left the focus: each case presses Enter three times, as a clerk going
// from one number to the next does.
TEST_F(EnterKeyTest, EnterFollowsTheBoxsDeclarationWhereverItsOwnEnterLeftTheFocus)
{
    enum class LookUp { KeepsTheFocus, MovesTheFocus, ShowsAMessage };
    struct Case {
        const char* name;
        LookUp lookUp;
        cardio::ui::EnterRule rule;
        QStringList focusAfter;   // after each of three Enters
    };
    const Case cases[] = {
        {"a look-up that keeps the box for the next number", LookUp::KeepsTheFocus, cardio::ui::EnterRule::StaysPut, {"box", "box", "box"}},
        {"a refused number whose message gives the box the focus back", LookUp::ShowsAMessage, cardio::ui::EnterRule::StaysPut, {"box", "box", "box"}},
        {"a look-up that goes on to the box it filled", LookUp::MovesTheFocus, cardio::ui::EnterRule::StaysPut, {"after", "after", "after"}},
        {"a look-up, then on as Tab", LookUp::KeepsTheFocus, cardio::ui::EnterRule::MovesOn, {"combo", "date", "check"}},
    };
    int lookUps = 0;
    LookUp lookUp = LookUp::KeepsTheFocus;
    QObject::connect(box, &QLineEdit::returnPressed, [&] {
        ++lookUps;
        if (lookUp == LookUp::MovesTheFocus) {
            after->setFocus();
        } else if (lookUp == LookUp::ShowsAMessage) {
            QDialog message(&window);
            QTimer::singleShot(0, &message, &QDialog::accept);
            message.exec();
            box->setFocus();
        }
    });
    cardio::ui::declareEnter(after, cardio::ui::EnterRule::StaysPut);
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lookUp = c.lookUp;
        lookUps = 0;
        pressed.clear();
        cardio::ui::declareEnter(box, c.rule);
        box->setFocus();
        for (int enter = 0; enter < 3; ++enter) {
            // A message's closing leaves the offscreen platform no active window: the window's own focus tells.
            ASSERT_TRUE(window.focusWidget());
            QTest::keyClick(window.focusWidget(), Qt::Key_Return);
            ASSERT_TRUE(window.focusWidget());
            EXPECT_EQ(window.focusWidget()->objectName(), c.focusAfter[enter]) << "Enter " << enter + 1;
        }
        EXPECT_GE(lookUps, 1);
        EXPECT_TRUE(window.isVisible());
    }
}

// A box whose Enter is a check: one that passes moves on, one that refuses keeps the box; the
// key never reaches the box.
TEST_F(EnterKeyTest, EnterInABoxThatChecksMovesOnOnlyWhenTheCheckPasses)
{
    bool passes = false;
    int lookUps = 0;
    cardio::ui::enterChecks(box, [&] { return passes; });
    QObject::connect(box, &QLineEdit::returnPressed, [&] { ++lookUps; });
    show();
    EXPECT_EQ(enterIn(box), "box") << "refused";
    EXPECT_EQ(enterIn(box), "box") << "refused again";
    passes = true;
    EXPECT_EQ(enterIn(box), "combo") << "passed";
    EXPECT_EQ(lookUps, 0) << "the box's own Enter does not run";
}

// A multi-line box declared to press a button takes no line break; one that declares nothing
// starts a new line, even in a window whose boxes press its default.
TEST_F(EnterKeyTest, EnterInAMultiLineBoxPressesItsButtonWhereDeclaredAndOtherwiseStartsALine)
{
    auto* remarks = new QPlainTextEdit(&window);
    remarks->setObjectName(QStringLiteral("remarks"));
    auto* notes = new QPlainTextEdit(&window);
    notes->setObjectName(QStringLiteral("notes"));
    window.layout()->addWidget(remarks);
    window.layout()->addWidget(notes);
    cardio::ui::enterPresses(remarks, second);
    QPushButton* named = cardio::ui::newDefaultButton(&window, "named", QStringLiteral("&OK"));
    window.layout()->addWidget(named);
    show();
    for (QPlainTextEdit* text : {remarks, notes}) {
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("FIRST"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("SECOND"));
    }
    EXPECT_EQ(remarks->toPlainText(), "FIRSTSECOND");
    EXPECT_EQ(notes->toPlainText(), "FIRST\nSECOND");
    EXPECT_EQ(pressed, QStringList{"second"});
}

// A control whose Enter opens a list, picked in it with Enter, and then goes on to the next box:
// the Enter in the list is the list's own, and the control's moves no further.
TEST_F(EnterKeyTest, EnterOfAControlThatOpensAListPickedWithEnterMovesOnce)
{
    cardio::ui::declareEnter(box, cardio::ui::EnterRule::StaysPut);
    QObject::connect(box, &QLineEdit::returnPressed, [this] {
        QDialog list(&window);
        QLineEdit* pick = cardio::ui::newField(&list, "pick", false);
        QObject::connect(pick, &QLineEdit::returnPressed, &list, &QDialog::accept);
        QTimer::singleShot(0, pick, [pick] {
            pick->setFocus();
            QTest::keyClick(pick, Qt::Key_Return);
        });
        if (list.exec() == QDialog::Accepted)
            after->setFocus();
    });
    show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    // The list's closing leaves the offscreen platform no active window: the window's own focus tells.
    ASSERT_TRUE(window.focusWidget());
    EXPECT_EQ(window.focusWidget()->objectName(), "after");
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(", ").toStdString();
}

// The ways of making a push button or a default that go round the factory, and the one file
// that may use them.
TEST(ButtonFactory, NoSourceMakesAPushButtonButTheFactory)
{
    const QRegularExpression other(QStringLiteral(R"(new\s+QPushButton\b|\bQPushButton\s+\w+\s*[({;]|public\s+QPushButton\b|)"
                                                  R"(QDialogButtonBox|setAutoDefault\s*\(|setDefault\s*\()"));
    const QString factory = QStringLiteral("src/platform/ui/FormBehaviour.cpp");
    QStringList found;
    int files = 0;
    for (QDirIterator it(QStringLiteral(CARDIO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        const QString relative = QDir(QStringLiteral(CARDIO_SOURCE_DIR)).relativeFilePath(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        ++files;
        QTextStream lines(&file);
        for (int number = 1; !lines.atEnd(); ++number) {
            const QString line = lines.readLine();
            if (relative != factory && other.match(line).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(relative).arg(number).arg(line.trimmed());
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found";
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
