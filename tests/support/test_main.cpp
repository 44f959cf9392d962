#include "platform/security/PasswordHash.h"
#include "platform/ui/Application.h"
#include "platform/ui/SessionWindow.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// Widgets need an application; tests run on the offscreen platform unless told otherwise.
// "--backend=postgres" runs the database tests on the server that test.sh started.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    cardio::ui::Application app(argc, argv);
    // Every command of a window runs guarded: an exception that reaches the program's last
    // net fails the running test.
    cardio::ui::Application::setCaughtWatch([](const QString& text) {
        ADD_FAILURE() << "an exception reached the event loop: " << text.toStdString();
    });
    // Fixtures log in at every set-up: the least hashing cost keeps that from being the suite's time.
    cardio::security::setPasswordHashCost(cardio::security::leastPasswordHashCost());
    // Test cases run outside any event loop.
    cardio::ui::setMainLoopLevel(0);
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--backend=postgres") == 0)
            cardio::test::setTestBackend(cardio::db::Backend::PostgreSQL);
    }
    return RUN_ALL_TESTS();
}
