#pragma once
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "shared/Globals.h"
#include "support/ScriptedPrompts.h"
#include "support/TestDatabase.h"

#include <memory>

namespace cardio::test {

// A request window given an account's number as the patient list hands it over: charged, not
// paid in cash, not from a ward's request.
template <class RequestWindow>
void handAccount(RequestWindow& window, const QString& number)
{
    window.setIdnumber(number);
    window.setCashBasis(false);
    window.setCashOrNum(QString());
    window.setCashPrice(0);
    window.setNurseCommnunication(false);
}

// A fresh database with a department user logged in: gblCurrentUser holds the user's own
// connection and gblConnection the fixture's, as after start-up.
class LoggedInTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        addEncipheredUser(QStringLiteral("CLERK"), QStringLiteral("SECRET"), QStringLiteral("CLERK"), QStringLiteral("CARL"));
        gblCurrentUser = std::make_shared<clsCurrentUser>();
        gblCurrentUser->setPasswordDeptCode(QStringLiteral("17"));
        ASSERT_TRUE(gblCurrentUser->logIn(QStringLiteral("CLERK"), QStringLiteral("SECRET")));
        gblConnection = connection();
        gblRevenueID = QStringLiteral("HS");
    }
    void TearDown() override
    {
        gblCurrentUser.reset();
        gblConnection.reset();
        DatabaseTest::TearDown();
    }

    // Replaces the current user by one who never logged in: every statement on the user's
    // connection then fails, as with an unreachable database.
    void logOut() { gblCurrentUser = std::make_shared<clsCurrentUser>(); }

    // The suite's code search, admission and patient master on the fixture's connection, as the
    // windows that look up patients and exams find them after start-up.
    void connectSuiteComponents()
    {
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        gblAdmission = std::make_shared<clsAdmission>();
        gblAdmission->setConnection(connection());
        gblPatientMaster = std::make_shared<clsPatientMaster>();
        gblPatientMaster->setConnection(connection());
    }

    void run(const QString& sql, const QVariantList& params = {}) { conn().execute(sql, params); }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return conn().scalar(sql, params); }

    ScriptedPrompts prompts;
};

} // namespace cardio::test
