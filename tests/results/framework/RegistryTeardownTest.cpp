// Every window of the result-form registry destroyed while it is shown, with the focus in a box
// the user has just typed in: none of its slots runs. Qt's own destructors hide the window and
// delete its controls after the window's class is gone, and the box that loses the focus then
// raises its signals; a slot that ran would work on a window that is half destroyed.
#include "ResultTestSupport.h"
#include "RegisteredForms.h"
#include "results/framework/ResultForm.h"
#include "support/ModalsClosed.h"
#include "support/ScriptedPrompts.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace cardio;

namespace {

class SharedDatabase : public test::ResultTest {
public:
    void TestBody() override {}
    void open() { SetUp(); }
    void close() { TearDown(); }
    using ResultTest::connection;
    using ResultTest::openRegistered;
};

// The boxes a user types in: shown, enabled, editable line and date boxes.
QList<QWidget*> typedBoxesOf(QWidget* window)
{
    QList<QWidget*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisibleTo(window) && box->isEnabled() && !box->isReadOnly() && !box->objectName().isEmpty())
            boxes << box;
    for (QDateTimeEdit* box : window->findChildren<QDateTimeEdit*>())
        if (box->isVisibleTo(window) && box->isEnabled() && !box->isReadOnly() && !box->objectName().isEmpty())
            boxes << box;
    return boxes;
}

// Types into a box what its check on leaving refuses, the box having the focus: a code for a
// look-up (which fails meanwhile) or a day after today.
void typeRefused(QWidget* box)
{
    box->setFocus();
    if (auto* date = qobject_cast<QDateTimeEdit*>(box)) {
        date->setDate(QDate::currentDate().addDays(1));
        return;
    }
    auto* line = static_cast<QLineEdit*>(box);
    line->clear();
    QTest::keyClicks(line, QStringLiteral("9"));
}

class RegistryTeardownTest : public ::testing::TestWithParam<QString> {
protected:
    static void SetUpTestSuite()
    {
        database = new SharedDatabase;
        database->open();
    }
    static void TearDownTestSuite()
    {
        database->close();
        delete database;
        database = nullptr;
    }

    // The registered window opened for the pending request, shown and active.
    std::unique_ptr<QDialog> open()
    {
        std::unique_ptr<QDialog> window = SharedDatabase::openRegistered<QDialog>(GetParam(), false, QStringLiteral("R1"));
        if (window) {
            QApplication::setActiveWindow(window.get());
            // Under a window manager the window takes the focus a moment later.
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        return window;
    }

    // The suite's look-ups cut from the database while it lives, as at the program's exit: a
    // look-up that a slot runs then shows its failure.
    class LookupsReleased {
    public:
        LookupsReleased()
        {
            gblCodeSearch->setConnection(nullptr);
            gblRexolook->setInitConnection(nullptr);
        }
        ~LookupsReleased()
        {
            gblCodeSearch->setConnection(database->connection());
            gblRexolook->setInitConnection(database->connection());
        }
    };

    // The boxes of the window whose leaving, while it lives, shows a message or opens a window
    // when they hold what their check refuses: the slots a destroyed window could still run.
    QStringList boxesCheckedOnLeaving()
    {
        QStringList checked;
        std::unique_ptr<QDialog> window = open();
        if (!window)
            return checked;
        // The framework checks the address of a zip code typed in any result form.
        auto* form = qobject_cast<results::ResultForm*>(window.get());
        const bool zipTyped = form && typedBoxesOf(form).contains(form->txtZipCode);
        test::ModalsClosed modals;
        const LookupsReleased released;
        for (QWidget* box : typedBoxesOf(window.get())) {
            prompts.clear();
            modals.opened.clear();
            const QPointer<QWidget> typed(box);
            typeRefused(box);
            if (typed)
                typed->clearFocus();
            if (!prompts.asked().isEmpty() || !modals.opened.isEmpty())
                checked << box->objectName();
            if (!window->isVisible())
                break;
        }
        prompts.clear();
        if (zipTyped)
            EXPECT_TRUE(checked.contains(QStringLiteral("txtZipCode"))) << "the zip code's check on leaving shows nothing";
        return checked;
    }

    static SharedDatabase* database;
    test::ScriptedPrompts prompts;
};

SharedDatabase* RegistryTeardownTest::database = nullptr;

TEST_P(RegistryTeardownTest, ADestroyedWindowRunsNoneOfItsSlots)
{
    if (test::testBackend() != db::Backend::SQLite)
        GTEST_SKIP() << "the window's teardown reaches no database: one backend shows it";
    const QStringList checked = boxesCheckedOnLeaving();
    if (checked.isEmpty())
        GTEST_SKIP() << "no box whose leaving shows anything";
    for (const QString& name : checked) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QDialog> window = open();
        ASSERT_TRUE(window);
        auto* box = window->findChild<QWidget*>(name);
        ASSERT_TRUE(box);
        test::ModalsClosed modals;
        const LookupsReleased released;
        typeRefused(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        prompts.clear();
        window.reset();
        EXPECT_EQ(prompts.texts(), QStringList());
        EXPECT_EQ(modals.opened, QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, RegistryTeardownTest, ::testing::ValuesIn(test::registeredResultForms()),
                         [](const ::testing::TestParamInfo<QString>& info) { return test::testNameOf(info.param); });

} // namespace
