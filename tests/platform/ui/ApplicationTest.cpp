#include "platform/ui/Application.h"
#include "support/ScriptedPrompts.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A handler that lets its exception through, twice in one modal window (the second one used
// to end the program): each is shown as a guarded command shows its failure, the running test
// is told through the watch, and the window's loop goes on until the window itself closes.
TEST(ApplicationTest, WhatReachesEventDeliveryIsShownAndTheWindowsLoopGoesOn)
{
    cardio::test::ScriptedPrompts prompts;
    QStringList caught;
    const auto previousWatch = cardio::ui::Application::setCaughtWatch([&caught](const QString& text) { caught << text; });
    QDialog window;
    auto* failing = new QPushButton(QStringLiteral("Fail"), &window);
    auto* unknown = new QPushButton(QStringLiteral("Unknown"), &window);
    QObject::connect(failing, &QPushButton::clicked, [] { throw std::runtime_error("server closed the connection"); });
    QObject::connect(unknown, &QPushButton::clicked, [] { throw 7; });
    bool openAfterwards = false;
    QTimer::singleShot(0, &window, [&] {
        QTest::mouseClick(failing, Qt::LeftButton);
        QTest::mouseClick(unknown, Qt::LeftButton);
        QTimer::singleShot(0, &window, [&] {
            openAfterwards = window.isVisible();
            window.accept();
        });
    });
    const int result = window.exec();
    cardio::ui::Application::setCaughtWatch(previousWatch);

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(openAfterwards);
    const QStringList texts{QStringLiteral("server closed the connection"), QStringLiteral("An unknown error ended the command.")};
    EXPECT_EQ(caught, texts);
    EXPECT_EQ(prompts.texts(), texts);
    for (const cardio::ui::Message& shown : prompts.asked())
        EXPECT_EQ(shown.icon, cardio::ui::Icon::Critical);
}

} // namespace
