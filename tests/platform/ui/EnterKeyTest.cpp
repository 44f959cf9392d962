// Enter in a window's controls: no push button of the program is a default it did not ask for,
// and Enter that a control leaves to its window moves on as Tab does.
#include "platform/ui/FormBehaviour.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDirIterator>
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

// A command button with the focus is pressed by Enter; a control that keeps the focus on Enter
// keeps it; the one default button a window names is pressed by Enter in a box.
TEST_F(EnterKeyTest, EnterPressesTheFocusedButtonOrTheNamedDefaultOnly)
{
    cardio::ui::keepFocusOnEnter(after);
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
    named->hide();
    EXPECT_EQ(enterIn(after), "after") << "the box keeps the focus";
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(", ").toStdString();
}

// A control whose own Enter moves the focus (a code box that goes to the name it fills, a search
// that opens its list and comes back to the next box) has moved on already: Enter moves no further.
TEST_F(EnterKeyTest, EnterThatAControlHandlesItselfMovesNoFurther)
{
    QObject::connect(box, &QLineEdit::returnPressed, [this] { after->setFocus(); });
    QObject::connect(after, &QLineEdit::returnPressed, [this] { after->setFocus(); });
    show();
    EXPECT_EQ(enterIn(box), "after") << "the box's own move is the only one";
    EXPECT_EQ(enterIn(after), "first") << "a box that keeps the focus where it was moves on as Tab";
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(", ").toStdString();
}

// A control whose Enter opens a list, picked in it with Enter, and then goes on to the next box:
// the Enter in the list is its own, and the control's moves no further either.
TEST_F(EnterKeyTest, EnterOfAControlThatOpensAListPickedWithEnterMovesOnce)
{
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
