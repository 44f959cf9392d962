#include "login/clsCheckAccess.h"
#include "platform/settings/ProgramSettings.h"
#include "shared/LoggedInTest.h"
#include "support/LostCommit.h"

using namespace cardio;

namespace {

class RightsCheckTest : public test::LoggedInTest {};

// The rights check before a window's save or opening rebuilds the user's rights on the server.
// When that rebuild's answer is lost, the check says so in its own sentence, never as a save
// whose outcome is not known (no save had begun), and it works again once the network passes.
TEST_F(RightsCheckTest, ARightsCheckWhoseAnswerIsLostSaysSoWithoutNamingASave)
{
    conn().callProcedure(QStringLiteral("Cardio..spHeart_SaveUserRights"), {QStringLiteral("CLERK"), QStringLiteral("|19"), QStringLiteral("ADMIN")});
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case&, db::ConnectionOptions& options, test::LostCommit& road) {
        settings::saveConnectionOptions(options);
        ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
        road.loseNextCommit();
        try {
            clsCheckAccess().WithRights(QStringLiteral("CLERK"), QStringLiteral("19"));
            ADD_FAILURE() << "a rights check without its answer was called done";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.message().toStdString(), "The connection to the database server was lost while your rights were being "
                                                 "checked, so nothing was saved or changed; please try it again.");
        }
        road.passAgain();
        EXPECT_TRUE(clsCheckAccess().WithRights(QStringLiteral("CLERK"), QStringLiteral("19")));
    });
}

} // namespace
