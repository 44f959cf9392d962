#include "app/MdiMainMenu.h"
#include "app/frmStandBy.h"
#include "controls/ctlGrid.h"
#include "login/frmDeletePassword.h"
#include "login/frmTransaction_UserValidation.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clscodesearch.h"
#include "platform/suite/frmLogin.h"
#include "requests/outpatient/frmOutRequest.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace cardio;

namespace {

// The ways a new user takes over the workstation: the main window's "Change User" and the
// stand-by window's "Unlock" after the idle lock.
enum class Road { ChangeUser, Unlock };

struct HandOverCase {
    Road road;
    const char* site;
    bool asksAgain;   // the site asks a user without right 19 for a supervisor at the save
};

void PrintTo(const HandOverCase& c, std::ostream* os)
{
    *os << (c.road == Road::ChangeUser ? "Change User" : "Unlock") << " at " << c.site;
}

// The demo out-patient 500001B; the reader READER validates in the clerk's session, then the
// nurse NURSE, who holds no right 19, logs in and saves an out-patient charge.
class HandOverTest : public test::LoggedInTest, public ::testing::WithParamInterface<HandOverCase> {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
        addEncipheredUser(QStringLiteral("READER"), QStringLiteral("CODE1"), QStringLiteral("SANTOS"), QStringLiteral("RITA"));
        addEncipheredUser(QStringLiteral("NURSE"), QStringLiteral("SECRET2"), QStringLiteral("LIM"), QStringLiteral("NINA"));
        run(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeID, EmployeeRights) VALUES ('READER', '|19')"));
        gblCodeSearch = std::make_shared<clscodesearch>();
        gblCodeSearch->setConnection(connection());
        gblPatientMaster = std::make_shared<clsPatientMaster>();
        gblPatientMaster->setConnection(connection());
        gblClientName = QString::fromLatin1(GetParam().site);
        gblIsHolidayToday = gblIsAllowMarkup = gblIsMarkup = gblIsAllowERRate = gblIsAllowValidate = false;
    }
    void TearDown() override
    {
        frmOutRequest::instance().Timer1->stop();
        frmOutRequest::instance().Timer2->stop();
        frmOutRequest::instance().hide();
        m_window.reset();
        gblCodeSearch.reset();
        gblPatientMaster.reset();
        LoggedInTest::TearDown();
    }

    // The reader confirms with the access code and the password, as a result's Verify asks.
    void readerValidates()
    {
        test::onNext<frmTransaction_UserValidation>([](frmTransaction_UserValidation* dialog) {
            QTest::keyClicks(dialog->txtUserID, QStringLiteral("READER"));
            QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
            QTest::keyClicks(dialog->txtAccessCode, QStringLiteral("CODE1"));
            QTest::keyClick(dialog->txtAccessCode, Qt::Key_Return);
        });
        frmTransaction_UserValidation::instance().exec();
        test::onNext<frmDeletePassword>([](frmDeletePassword* dialog) {
            QTest::keyClicks(dialog->txtUserID, QStringLiteral("READER"));
            QTest::keyClick(dialog->txtUserID, Qt::Key_Return);
            QTest::keyClicks(dialog->txtPassword, QStringLiteral("CODE1"));
            QTest::keyClick(dialog->txtPassword, Qt::Key_Return);
        });
        frmDeletePassword::instance().exec();
    }

    void nurseLogsIn(Road road)
    {
        test::onNext<frmLogin>([](frmLogin* login) {
            QTest::keyClicks(login->txtUserID, QStringLiteral("NURSE"));
            QTest::keyClick(login->txtUserID, Qt::Key_Return);
            QTest::keyClicks(login->txtPassword, QStringLiteral("SECRET2"));
            QTest::keyClick(login->txtPassword, Qt::Key_Return);
        });
        m_window = std::make_unique<MdiMainMenu>();
        if (road == Road::ChangeUser) {
            m_window->show();
            QTest::mouseClick(test::child<QAbstractButton>(m_window.get(), QStringLiteral("ToolbarButton7")), Qt::LeftButton);
        } else {
            frmStandBy standBy(m_window.get());
            QTest::mouseClick(standBy.cmdUnlock, Qt::LeftButton);
        }
    }

    // Opens the out-patient's request, looks up one exam and clicks Save.
    void saveAnOutPatientCharge()
    {
        frmOutRequest& w = frmOutRequest::instance();
        test::handAccount(w, QStringLiteral("500001B"));
        w.Form_Load();
        ctlGrid& grid = *w.grdInput;
        const int row = grid.Rows() - 1;
        grid.setCurrentRow(row);
        grid.SetCellText(row, 1, QStringLiteral("HS"));
        grid.SetCellText(row, 2, QStringLiteral("HS001"));
        grid.setCurrentCol(2);
        int enter = 13;
        emit grid.GridKey(enter);
        w.show();
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    }

    std::unique_ptr<MdiMainMenu> m_window;
};

// A supervisor's approval given in one user's session is no approval in the next: the next
// user starts without it, the save of a user without right 19 asks for a supervisor again
// where the site asks and is refused elsewhere, and nothing is saved under the reader's name.
TEST_P(HandOverTest, TheNextUserStartsWithoutThePreviousSessionsValidations)
{
    readerValidates();
    ASSERT_EQ(gblValidatedUser, QStringLiteral("READER"));
    ASSERT_TRUE(frmDeletePassword::instance().OKProceed());

    nurseLogsIn(GetParam().road);
    ASSERT_EQ(gblCurrentUser->EmployeeCode(), QStringLiteral("NURSE"));
    EXPECT_EQ(gblValidatedUser, QString());
    EXPECT_EQ(gblValidatedUserName, QString());
    EXPECT_FALSE(frmDeletePassword::instance().OKProceed());
    EXPECT_EQ(frmDeletePassword::instance().VerifyID(), QString());
    EXPECT_EQ(frmDeletePassword::instance().VerifyName(), QString());

    bool askedForASupervisor = false;
    if (GetParam().asksAgain)
        test::onNext<frmTransaction_UserValidation>([&](frmTransaction_UserValidation* dialog) {
            askedForASupervisor = true;
            QTest::keyClick(dialog->txtUserID, Qt::Key_Escape);
        });
    saveAnOutPatientCharge();
    EXPECT_EQ(askedForASupervisor, GetParam().asksAgain);
    EXPECT_TRUE(frmOutRequest::instance().isVisible()) << "the form stays open with its line";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster")).toInt(), 0)
        << value(QStringLiteral("SELECT MAX(Remarks) FROM Cardio..tbHrtMaster")).toString().toStdString();
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved!")));
}

INSTANTIATE_TEST_SUITE_P(Roads, HandOverTest,
                         ::testing::Values(HandOverCase{Road::ChangeUser, "DEMO", false}, HandOverCase{Road::ChangeUser, "TERSI", true},
                                           HandOverCase{Road::Unlock, "DEMO", false}));

} // namespace
