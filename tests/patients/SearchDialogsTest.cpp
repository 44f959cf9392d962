/*
 * Drives the patient and charge-slip search windows and the statement builder under them. The
 * builder turns a query template holding ## into SQL with bound parameters, or into a procedure
 * name with arguments. The window tests queue a handler with onNext before the modal exec starts,
 * because exec does not return until the handler has closed the window; results are then read from
 * the window object or from ShowForm's return value. The connection tests first write a log-in to
 * the settings, which ClassRefNum reads back.
 */
#include "patients/ClassRefNum.h"
#include "patients/frmRefNumSearch.h"
#include "patients/PatientData.h"
#include "patients/frmSearch.h"
#include "platform/security/CipherSettings.h"
#include "platform/security/TextCipher.h"
#include "platform/settings/ProgramSettings.h"
#include "shared/LoggedInTest.h"
#include "support/ModalDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QLabel>

using namespace cardio;

namespace {

// The tests insert no patient and no revenue code of their own, so the name DELA CRUZ and the code
// PH that they expect come from the data loaded in SetUp.
class SearchDialogsTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        loadDemoData();
    }
    // An empty password is stored as an empty value and not encrypted, which gives the tests a
    // log-in without credentials. The sync writes the values out, so that settings opened
    // separately afterwards read them.
    void storeLogIn(const QString& user, const QString& password, const QString& server)
    {
        auto s = settings::open();
        s->setValue(QStringLiteral("ZOLVAN Current User/Connection/User"), user);
        s->setValue(QStringLiteral("ZOLVAN Current User/Connection/Password"),
                    password.isEmpty() ? QString() : modEncryption::Crypt(QStringLiteral("E"), security::cipherKey(), password));
        s->setValue(QStringLiteral("ZOLVAN Current User/Connection/Server"), server);
        s->sync();
    }
};

TEST(SearchStatementTest, TheSearchTextIsAlwaysAParameter)
{
    // The quotes in this text would change a statement it was pasted into, so an exact match on
    // the expected SQL shows that it travelled as a parameter.
    const QString text = QStringLiteral("X' OR '1'='1");
    const struct {
        const char* query;
        const char* sql;
        const char* procedure;
        // Counts how often the text occurs among the parameters, one for each ## in the template.
        // A ## inside a quoted literal is joined on: '##%' becomes (? || '%'), and '%##' becomes
        // ('%' || ?).
        int textParams;
    } cases[] = {
        {.query = "SELECT a, b FROM t WHERE a LIKE ##", .sql = "SELECT a, b FROM t WHERE a LIKE ?", .procedure = "",
         .textParams = 1},
        {.query = "SELECT a, b FROM t WHERE a LIKE '##%' OR b = ##", .sql = "SELECT a, b FROM t WHERE a LIKE (? || '%') OR b = ?",
         .procedure = "", .textParams = 2},
        {.query = "SELECT a, b FROM t WHERE a = 'it''s' AND b = '%##'",
         .sql = "SELECT a, b FROM t WHERE a = 'it''s' AND b = ('%' || ?)", .procedure = "", .textParams = 1},
        {.query = "SELECT a, b FROM t", .sql = "SELECT a, b FROM t", .procedure = "", .textParams = 0},
        {.query = "EXEC Cardio..spHrt_SearchRevenue '0', ##, 'HS'", .sql = "", .procedure = "Cardio..spHrt_SearchRevenue",
         .textParams = 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const patients::SearchStatement s = patients::searchStatement(QString::fromLatin1(c.query), text);
        EXPECT_EQ(s.sql, QString::fromLatin1(c.sql));
        EXPECT_EQ(s.procedure, QString::fromLatin1(c.procedure));
        EXPECT_EQ(int(s.params.count(text)), c.textParams);
    }
    // A procedure's arguments all arrive as parameters in their order: the literal 'a''b' loses
    // its outer quotes and its doubled one, ## becomes the text, and the bare 3 arrives as a
    // string.
    const patients::SearchStatement call = patients::searchStatement(QStringLiteral("EXEC P 'a''b', ##, 3"), text);
    EXPECT_EQ(call.params, (QVariantList{QStringLiteral("a'b"), text, QStringLiteral("3")}));
}

TEST_F(SearchDialogsTest, TheListFollowsTheTypedTextAndHandsBackTheCode)
{
    frmSearch& search = frmSearch::instance();
    search.setSearchCaption(QStringLiteral("Revenue Codes"));
    // No description begins with this text, so the window opens on an empty list, the state the
    // first checks in the handler need.
    search.setCriteria(QStringLiteral("X' OR '1'='1"));
    search.setQuery(QStringLiteral("SELECT Description, RevenueID FROM Build_File..tbCoRevenueCode "
                                   "WHERE Description LIKE '##%' ORDER BY Description"));
    // Starts at -1 so that a handler that did not run cannot pass for an empty list.
    int rowsAtOpening = -1;
    test::onNext<frmSearch>([&](frmSearch* w) {
        rowsAtOpening = w->grdDispWindow->rowCount();
        EXPECT_FALSE(w->cmdSelect->isEnabled());
        QTest::keyClick(w->txtSearchStr, Qt::Key_Return);   // an empty list neither chooses nor closes
        EXPECT_TRUE(w->isVisible());
        w->txtSearchStr->clear();
        // One lowercase letter is enough to refill the list and is shown as a capital. With one
        // row listed, the Return that follows chooses it and closes the window.
        QTest::keyClicks(w->txtSearchStr, QStringLiteral("p"));
        EXPECT_EQ(w->grdDispWindow->rowCount(), 1);
        EXPECT_EQ(w->txtSearchStr->text(), QStringLiteral("P"));
        QTest::keyClick(w->txtSearchStr, Qt::Key_Return);
    });
    search.exec();
    EXPECT_EQ(rowsAtOpening, 0);
    EXPECT_TRUE(search.Valid());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("PH"));
    EXPECT_EQ(search.windowTitle(), QStringLiteral("Revenue Codes"));

    // The same window object is opened again after a successful choice, so a cancel has to clear
    // the Valid that the first opening left true.
    test::onNext<frmSearch>([](frmSearch* w) { w->cmdCancel->click(); });
    search.exec();
    EXPECT_FALSE(search.Valid());
}

TEST_F(SearchDialogsTest, TheConnectionStringKeepsThePasswordOutOfTheSettings)
{
    ClassRefNum refNum;
    // Without a user the connection string asks for integrated security and carries neither a user
    // nor a password.
    storeLogIn(QString(), QString(), QStringLiteral("DBSERVER"));
    EXPECT_EQ(refNum.ConnStr(4, QStringLiteral("CLINICAL_AREA")),
              QStringLiteral("Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
                             "Initial Catalog=CLINICAL_AREA;Data Source=DBSERVER"));
    // The expected string holds pwd for the stored pwCRYPTd: the letters CRYPT are taken out when
    // the password is read back.
    storeLogIn(QStringLiteral("clerk"), QStringLiteral("pwCRYPTd"), QStringLiteral("DBSERVER"));
    EXPECT_EQ(refNum.ConnStr(4, QStringLiteral("CLINICAL_AREA")),
              QStringLiteral("Provider=SQLOLEDB.8;User ID=clerk;Password =pwd;Persist Security Info=False;"
                             "Initial Catalog=CLINICAL_AREA;Data Source=DBSERVER"));
    // The first argument picks the answer: 1 the user, 3 the server, 4 the whole string for the
    // given catalog. 5 gives an empty text and 6 throws.
    EXPECT_EQ(refNum.ConnStr(1, QString()), QStringLiteral("clerk"));
    EXPECT_NE(refNum.ConnStr(2, QString()), QStringLiteral("pwCRYPTd"));
    EXPECT_EQ(refNum.ConnStr(3, QString()), QStringLiteral("DBSERVER"));
    EXPECT_TRUE(refNum.ConnStr(5, QString()).isEmpty());
    EXPECT_THROW(refNum.ConnStr(6, QString()), db::DatabaseError);
    // Without a single key the loop below would check nothing and still pass.
    EXPECT_FALSE(settings::open()->allKeys().join(QLatin1Char(' ')).isEmpty());
    for (const QString& key : settings::open()->allKeys())
        EXPECT_NE(settings::open()->value(key).toString(), QStringLiteral("pwCRYPTd")) << key.toStdString();
    EXPECT_EQ(refNum.ConnectionOptions().password, QStringLiteral("pwd"));
    EXPECT_EQ(refNum.ConnectionOptions().user, QStringLiteral("clerk"));
}

TEST_F(SearchDialogsTest, ChargeSlipSearchRunsOnItsOwnConnection)
{
    run(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, Refnum, TransDate, PatientType, RevenueID, Amount) "
                       "VALUES ('R1', 'H0000001', '1000001', 'HS001', 'CS1001', ?, 'I', 'HS', 400), "
                       "('R2', 'H0000001', '1000001', 'HS002', 'CS1002', ?, 'I', 'HS', 3800)"),
        {QDateTime::currentDateTime(), QDateTime::currentDateTime()});
    ClassRefNum refNum;
    const struct {
        const char* trans;
        const char* value;
        // The answer is 1 or 0 as text. CS1002 is found under 5 but not under 6, so the kind of
        // search counts as well as the number.
        const char* answer;
    } checks[] = {{"3", "CS1001", "1"}, {"3", "CS9999", "0"}, {"5", "CS1002", "1"}, {"6", "CS1002", "0"}};
    for (const auto& c : checks) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(refNum.ShowForm(QString::fromLatin1(c.trans), QString::fromLatin1(c.value), QString()), QString::fromLatin1(c.answer));
    }

    // Taken inside the handler, because the window has let go of its connection once ShowForm
    // returns, as the null check further down requires.
    bool ownConnection = false;
    test::onNext<frmRefNumSearch>([&](frmRefNumSearch* w) {
        ownConnection = w->connection() && w->connection() != gblConnection.get() && w->connection() != gblCurrentUser->SQLConnection().get();
        // The connection goes where the charge-slip search's stored log-in says.
        EXPECT_EQ(w->connection()->connectionString(), refNum.ConnectionOptions().connectionString());
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("2 Records Found"));
        EXPECT_EQ(w->txtName->text(), QStringLiteral("DELA CRUZ, JUAN SANTOS"));
        // Rows count from 0, so this picks the second of the two records, CS1002.
        w->grdRefnum->setCurrentCell(1, 0);
        w->cmdSelect->click();
    });
    EXPECT_EQ(refNum.ShowForm(QStringLiteral("3"), QStringLiteral("DELA"), QString()), QStringLiteral("CS1002"));
    EXPECT_TRUE(ownConnection);
    EXPECT_EQ(frmRefNumSearch::instance().connection(), nullptr);

    // When nothing matches, the text that was passed in comes back unchanged, after a message.
    EXPECT_EQ(refNum.ShowForm(QStringLiteral("3"), QStringLiteral("NOBODY"), QString()), QStringLiteral("NOBODY"));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("No Record Found!")));
    EXPECT_FALSE(ClassRefNum::HasNumeric(QString()));
    EXPECT_TRUE(ClassRefNum::HasNumeric(QStringLiteral("ANA 2")));
}

} // namespace
