// Two workstations on one database saving, verifying and revoking the same request: each
// workstation is its own connection and its own user; every user either sees their save
// stored or is told that it was not.
#include "ResultTestSupport.h"
#include "login/frmTransaction_UserValidation.h"
#include "platform/suite/clsCurrentUser.h"
#include "results/framework/ResultSave.h"
#include "results/framework/frmDefaultEntry.h"
#include "shared/Globals.h"
#include "platform/database/SaveOnce.h"
#include "support/LostCommit.h"
#include "support/ModalDriver.h"
#include "support/SaveUnderWay.h"
#include "support/TcpProxy.h"
#include "platform/settings/ProgramSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QThread>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <iostream>
#include <latch>
#include <thread>

using namespace cardio;
using namespace cardio::results;

namespace {

struct Station {
    std::shared_ptr<db::Connection> connection;
    std::shared_ptr<clsCurrentUser> user;
};

// The default entry with the supervisor's Verify.
const ResultFormProfile& supervisorVerified()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = frmDefaultEntry::declaration();
        p.commands.verify = {Step::SupervisorVerify};
        p.commands.verifyCaption = QStringLiteral("Verify");
        return p;
    }();
    return profile;
}

class VerifiedEntry : public frmDefaultEntry {
public:
    VerifiedEntry() : frmDefaultEntry(supervisorVerified(), nullptr) {}
};

// The clerk at station A (the fixture's user and connection), the technologist REYES, TINA at
// station B on a connection of its own.
class ResultConcurrencyTest : public test::ResultTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        addEncipheredUser(QStringLiteral("TECH"), QStringLiteral("SECRET"), QStringLiteral("REYES"), QStringLiteral("TINA"));
        addEncipheredUser(QStringLiteral("SUP1"), QStringLiteral("CODE1"), QStringLiteral("DOE"), QStringLiteral("JANE"));
        a = {connection(), gblCurrentUser};
        b.connection = openAnother();
        b.user = std::make_shared<clsCurrentUser>();
        b.user->setPasswordDeptCode(QStringLiteral("17"));
        ASSERT_TRUE(b.user->logIn(QStringLiteral("TECH"), QStringLiteral("SECRET")));
    }
    void TearDown() override
    {
        at(a);
        b = {};
        ResultTest::TearDown();
    }

    static void at(const Station& station)
    {
        gblConnection = station.connection;
        gblCurrentUser = station.user;
    }

    // A form opened at a station for R1: a new result from the pending list, or the saved one.
    template <typename Form = frmDefaultEntry>
    std::unique_ptr<Form> openAt(const Station& station, bool showRecord)
    {
        at(station);
        return openFor<Form>(showRecord, QStringLiteral("R1"));
    }
    // Types the interpretation and presses Save at the station; true when it was stored.
    bool typeAndSave(const Station& station, frmDefaultEntry& form, const QString& interpretation)
    {
        at(station);
        form.rtfInterpretation->setPlainText(interpretation);
        prompts.clear();
        form.cmdSave_Click();
        return prompts.wasAsked(QStringLiteral("Data Successfully Saved."));
    }
    // The message that refused the last save, or empty.
    QString refusal() const
    {
        for (const QString& shown : prompts.texts())
            if (shown.contains(QStringLiteral("not saved")) || shown.contains(QStringLiteral("not verified")))
                return shown;
        return QString();
    }
    // The stored interpretation holds the text (the rich-text box stores its markup around it).
    bool stores(const QString& interpretation)
    {
        return text("SELECT Interpretation FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'").contains(interpretation);
    }
    QString savedBy() { return text("SELECT UserID FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"); }
    void saveFirstResult()
    {
        auto form = openAt(a, false);
        ASSERT_TRUE(typeAndSave(a, *form, QStringLiteral("FIRST READING")));
    }
    void verifyAsSupervisor(VerifiedEntry& form)
    {
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        test::typeSupervisorAtNextValidation();
        form.cmdVerify_Click();
    }

    Station a, b;
};

// Both stations open the request, each types and saves, in either order: the first save is
// stored, the second is refused naming the first user, and its typing stays on its screen.
TEST_F(ResultConcurrencyTest, TheSecondSaveOfAResultOpenedAtTwoStationsIsRefusedAndNamesTheFirst)
{
    struct Case {
        const char* what;
        bool showRecord;
        bool stationAFirst;
    } cases[] = {
        {"new result, A saves first", false, true},
        {"new result, B saves first", false, false},
        {"saved result reopened, A saves first", true, true},
        {"saved result reopened, B saves first", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.showRecord)
            saveFirstResult();
        auto formA = openAt(a, c.showRecord);
        auto formB = openAt(b, c.showRecord);
        const Station& firstStation = c.stationAFirst ? a : b;
        const Station& secondStation = c.stationAFirst ? b : a;
        frmDefaultEntry& first = c.stationAFirst ? *formA : *formB;
        frmDefaultEntry& second = c.stationAFirst ? *formB : *formA;

        ASSERT_TRUE(typeAndSave(firstStation, first, QStringLiteral("SINUS RHYTHM")));
        EXPECT_FALSE(typeAndSave(secondStation, second, QStringLiteral("ATRIAL FIBRILLATION")));

        const QString told = refusal();
        const QString firstUser = c.stationAFirst ? QStringLiteral("CLERK, CARL Q") : QStringLiteral("REYES, TINA Q");
        EXPECT_TRUE(told.startsWith(firstUser + QStringLiteral(" saved this result on "))) << told.toStdString();
        EXPECT_TRUE(second.isVisible());
        EXPECT_EQ(second.rtfInterpretation->toPlainText(), "ATRIAL FIBRILLATION") << "the typing stays on the screen";
        at(a);
        EXPECT_TRUE(stores(QStringLiteral("SINUS RHYTHM")));
        EXPECT_EQ(savedBy().toStdString(), c.stationAFirst ? "CLERK" : "TECH");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 1);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbhrt_DefaultEntry");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    }
}

// A form that saved once and saves again in the same opening meets only its own save.
TEST_F(ResultConcurrencyTest, AFormSavingTwiceInOneOpeningIsNoConflictWithItself)
{
    for (bool showRecord : {false, true}) {
        SCOPED_TRACE(showRecord ? "saved result" : "new result");
        auto form = openAt(b, showRecord);
        ASSERT_TRUE(form->Save_Heart());
        form->rtfInterpretation->setPlainText(QStringLiteral("CORRECTED"));
        prompts.clear();
        EXPECT_TRUE(form->Save_Heart()) << prompts.texts().join(" | ").toStdString();
        at(a);
        EXPECT_TRUE(stores(QStringLiteral("CORRECTED")));
    }
}

// The clerk revokes the request while the technologist has its form open: the technologist's
// save writes nothing, says why, and the request stays revoked.
TEST_F(ResultConcurrencyTest, ARequestRevokedAfterItsFormLoadedTakesNoResult)
{
    auto form = openAt(b, false);
    at(a);
    conn().callProcedure(QStringLiteral("Cardio..spHrt_Cancel_Requests"),
                         {QStringLiteral("Y"), QStringLiteral("R1"), QStringLiteral("C1"), QStringLiteral("CLERK"), QStringLiteral("HS"),
                          QStringLiteral("WRONG PATIENT")});

    EXPECT_FALSE(typeAndSave(b, *form, QStringLiteral("NORMAL ECHO")));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Request R1 was revoked or cancelled (WRONG PATIENT), so the result was not saved.")))
        << prompts.texts().join(" | ").toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->rtfInterpretation->toPlainText(), "NORMAL ECHO");
    at(a);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "R");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_DefaultEntry"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RecordStatus = 'W'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 0);
}

// A supervisor's Verify and a save of the same saved result, from two stations, in either
// order: the later of the two writes nothing and is told who came first.
TEST_F(ResultConcurrencyTest, AVerifyAndASaveOfOneResultFromTwoStationsNeverPassEachOther)
{
    saveFirstResult();
    {
        auto verifying = openAt<VerifiedEntry>(a, true);
        auto saving = openAt(b, true);
        ASSERT_TRUE(typeAndSave(b, *saving, QStringLiteral("REVISED READING")));
        at(a);
        verifyAsSupervisor(*verifying);
        EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
        EXPECT_TRUE(refusal().startsWith(QStringLiteral("REYES, TINA Q saved this result on "))) << refusal().toStdString();
        EXPECT_TRUE(verifying->isVisible());
        EXPECT_EQ(text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "")
            << "the supervisor never saw the revised reading";
    }
    {
        auto verifying = openAt<VerifiedEntry>(a, true);
        auto saving = openAt(b, true);
        at(a);
        verifyAsSupervisor(*verifying);
        ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!")));
        EXPECT_FALSE(typeAndSave(b, *saving, QStringLiteral("UNSEEN CHANGE")));
        EXPECT_TRUE(refusal().startsWith(QStringLiteral("DOE, JANE Q verified this result on "))) << refusal().toStdString();
        at(a);
        EXPECT_TRUE(stores(QStringLiteral("REVISED READING")));
        EXPECT_EQ(text("SELECT VerifiedBy FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "SUP1");
    }
}

// Stations saving a new result of one request at the same instant, round after round: one
// save is stored, every other is refused, and the stored result is the one whose user was told so.
TEST_F(ResultConcurrencyTest, SavesOfOneRequestAtTheSameInstantStoreOneAndRefuseTheOthers)
{
    constexpr int stations = 3;
    constexpr int rounds = 4;
    for (int round = 0; round < rounds; ++round) {
        const QString request = QStringLiteral("S%1").arg(round);
        addRequest(request, QStringLiteral("EX1"), QStringLiteral("NS%1").arg(round));
        std::latch ready(stations);
        std::vector<std::thread> threads;
        std::vector<int> saved(stations, 0);
        std::vector<QString> told(stations), errors(stations);
        for (int s = 0; s < stations; ++s) {
            threads.emplace_back([&, s] {
                const test::SaveUnderWay underWay;   // this workstation's saves
                try {
                    auto connection = openAnother();
                    ResultRecord exam(frmDefaultEntry::defaultEntryRecord());
                    exam.setValue(QStringLiteral("RequestNum"), request);
                    exam.setValue(QStringLiteral("Interpretation"), QStringLiteral("STATION %1").arg(s));
                    const LogHeader header{QStringLiteral("H1"), QStringLiteral("A1"), request, QStringLiteral("EX1"), QString(),
                                           QDateTime::currentDateTime(), QStringLiteral("I"), QStringLiteral("D1"), QStringLiteral("X"),
                                           QString()};
                    ResultSave save{.request = request,
                                    .shown = {QStringLiteral("H1"), QStringLiteral("A1"), QStringLiteral("EX1")},
                                    .log = logRecord(logDeclaration({}), header, exam),
                                    .exam = exam};
                    save.statuses = data::ResultedMarks{request, QStringLiteral("I"), QStringLiteral("HS"), QStringLiteral("EX1"),
                                                        QStringLiteral("A1"), QStringLiteral("A1"), QStringLiteral("NS%1").arg(round),
                                                        QStringLiteral("CLERK"), QDateTime::currentDateTime()};
                    data::StoredResult asRead = data::storedResult(*connection, request, examTables(request, exam.declaration(), {}));
                    ready.arrive_and_wait();
                    saved[size_t(s)] = saveResult(*connection, save, asRead) ? 1 : 0;
                    told[size_t(s)] = save.refusal;
                } catch (const std::exception& e) {
                    errors[size_t(s)] = QString::fromUtf8(e.what());
                }
            });
        }
        for (auto& t : threads)
            t.join();
        for (const QString& error : errors)
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_EQ(std::count(saved.begin(), saved.end(), 1), 1) << "round " << round;
        const int winner = int(std::find(saved.begin(), saved.end(), 1) - saved.begin());
        for (int s = 0; s < stations; ++s)
            if (s != winner)
                EXPECT_TRUE(told[size_t(s)].contains(QStringLiteral(" saved this result on "))) << told[size_t(s)].toStdString();
        EXPECT_EQ(text("SELECT Interpretation FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = ?", {request}).toStdString(),
                  QStringLiteral("STATION %1").arg(winner).toStdString());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}), 1);
    }
}

// A result save whose commit loses its answer keeps the typing and says that its outcome is
// not known; the next Save asks the server first: a result it stored is told and not written
// again, and a later Save in the same window meets its own save, never another's; one it never
// stored is saved then.
TEST_F(ResultConcurrencyTest, AResultSaveWhoseCommitLostItsAnswerIsFoundOutAndNeverTakenForAnothersSave)
{
    const QString saved = QStringLiteral("Data Successfully Saved.");
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        const Station relayed{db::Connection::open(options), b.user};
        auto form = openAt(relayed, false);
        form->rtfInterpretation->setPlainText(QStringLiteral("SINUS RHYTHM"));
        prompts.clear();
        road.loseNextCommit("INSERT INTO cardio.tbHrtLogBook");
        form->cmdSave_Click();
        road.passAgain();
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(), db::notConfirmedText().toStdString());
        EXPECT_EQ(db::UnconfirmedSaves::notKnown().size(), 1) << "the save went past the station's list of saves not confirmed";
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->rtfInterpretation->toPlainText(), "SINUS RHYTHM");

        // Pressed until the server tells: a session it has not yet seen end holds its transaction.
        QElapsedTimer waited;
        waited.start();
        do {
            prompts.clear();
            form->cmdSave_Click();
        } while (prompts.texts() == QStringList{db::notConfirmedText()} && waited.elapsed() < 5000 && (QThread::msleep(50), true));
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                  (lost.committed() ? db::earlierTryStoredText(QStringLiteral("the result of request R1")) + QStringLiteral("\n\n") + saved
                                    : saved)
                      .toStdString());
        at(a);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 1);
        EXPECT_TRUE(stores(QStringLiteral("SINUS RHYTHM")));

        EXPECT_TRUE(typeAndSave(relayed, *form, QStringLiteral("CORRECTED"))) << prompts.texts().join(" | ").toStdString();
        at(a);
        EXPECT_TRUE(stores(QStringLiteral("CORRECTED")));
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbhrt_DefaultEntry");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    });
}

// A result whose answer was lost, its window closed: other openings of it, once the server has
// told, correct it and save (a result's Save writes over the request's one result, so nothing
// of it is stored twice), and the reading physician verifies it; none is held back.
TEST_F(ResultConcurrencyTest, AResultWhoseAnswerWasLostIsCorrectedInAnotherOpening)
{
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        forgetStationSaves();
        const Station relayed{db::Connection::open(options), b.user};
        {
            auto form = openAt(relayed, false);
            form->rtfInterpretation->setPlainText(QStringLiteral("SINUS RHYTHM"));
            road.loseNextCommit("INSERT INTO cardio.tbHrtLogBook");
            form->cmdSave_Click();
            road.passAgain();
            ASSERT_TRUE(prompts.wasAsked(db::notConfirmedText()));
        }
        QElapsedTimer waited;
        for (waited.start(); !db::UnconfirmedSaves::notKnown(relayed.connection.get()).isEmpty() && waited.elapsed() < 5000;)
            QThread::msleep(50);
        for (const char* correction : {"SINUS BRADYCARDIA", "SINUS TACHYCARDIA"}) {
            auto reopened = openAt(relayed, lost.committed());
            EXPECT_TRUE(typeAndSave(relayed, *reopened, QString::fromLatin1(correction))) << prompts.texts().join(" | ").toStdString();
            at(a);
            EXPECT_TRUE(stores(QString::fromLatin1(correction)));
            EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 1);
        }
        // The reading physician's Verify in yet another opening.
        auto verifying = openAt<VerifiedEntry>(relayed, true);
        at(relayed);
        verifyAsSupervisor(*verifying);
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Result Successfully Verified!"))) << prompts.texts().join(" | ").toStdString();
        at(a);
        EXPECT_NE(text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "");
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbhrt_DefaultEntry");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    });
}

// A supervisor's Verify whose commit loses its answer says only that it is not known whether it
// was stored, naming the Verify as what to press again, and the window stays; once the server has told, the next Verify writes it (the
// commit never arrived) or finds the result verified (it was stored).
TEST_F(ResultConcurrencyTest, AVerifyWhoseAnswerWasLostIsToldNotKnownInOneSentenceAndTheNextVerifyWrites)
{
    const QString sure = QStringLiteral("Are you sure you want to verify the result?");
    test::LostCommit::forEachWay(scratch().options(), [&](const test::LostCommit::Case& lost, db::ConnectionOptions& options, test::LostCommit& road) {
        forgetStationSaves();
        saveFirstResult();
        const Station relayed{db::Connection::open(options), b.user};
        auto verifying = openAt<VerifiedEntry>(relayed, true);
        road.loseNextCommit("UPDATE cardio.tbHrtLogBook SET VerifiedBy");
        verifyAsSupervisor(*verifying);
        road.passAgain();
        EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(), (QStringList{sure, db::notConfirmedText({}, {}, QStringLiteral("Verify"))}).join(QLatin1Char('|')).toStdString());
        EXPECT_TRUE(verifying->isVisible());
        EXPECT_EQ(db::UnconfirmedSaves::notKnown().size(), 1) << "the Verify went past the station's list of saves not confirmed";

        QElapsedTimer waited;
        for (waited.start(); !db::UnconfirmedSaves::notKnown(relayed.connection.get()).isEmpty() && waited.elapsed() < 5000;)
            QThread::msleep(50);
        at(relayed);
        if (lost.committed()) {
            prompts.clear();
            verifying->cmdVerify_Click();
            EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Result already verified!")});
        } else {
            verifyAsSupervisor(*verifying);
            EXPECT_EQ(prompts.texts().join(QLatin1Char('|')).toStdString(),
                      (QStringList{sure, QStringLiteral("Result Successfully Verified!")}).join(QLatin1Char('|')).toStdString());
        }
        at(a);
        EXPECT_EQ(text("SELECT COALESCE(VerifiedBy, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "SUP1");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 1);
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbhrt_DefaultEntry");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    });
}

// A result window opened while the database cannot be reached says at once that it could not
// read its request and closes before anything is typed into it; opened once the database
// answers, it saves.
TEST_F(ResultConcurrencyTest, AResultWindowThatCouldNotReadItsRequestSaysSoAtOnceAndClosesThenSavesOnceOpenedAgain)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database is always reached";
    for (const bool networkDrops : {false, true}) {
        SCOPED_TRACE(networkDrops ? "the network drops every packet" : "the server cannot be reached");
        db::ConnectionOptions options = scratch().options();
        std::unique_ptr<test::TcpProxy> loopback;
        std::unique_ptr<test::DroppingNetwork> network;
        if (networkDrops) {
            std::string whyNot;
            network = test::droppingNetworkTo(options, whyNot);
            if (!network) {
                std::cout << "skipped: " << whyNot << "\n";
                continue;
            }
        } else {
            loopback = std::make_unique<test::TcpProxy>(options.port);
            options.host = QStringLiteral("127.0.0.1");
            options.port = loopback->port();
        }
        const Station relayed{db::Connection::open(options), b.user};
        network ? network->drop() : loopback->stop();
        prompts.clear();
        auto form = openAt(relayed, false);
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->isVisible());
        ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join(" | ").toStdString();
        EXPECT_TRUE(prompts.texts().first().endsWith(QStringLiteral("The request could not be read, so this window closes before "
                                                                    "anything is typed into it. Please open it again once the "
                                                                    "database answers.")))
            << prompts.texts().first().toStdString();

        network ? network->passAgain() : loopback->start();
        auto again = openAt(relayed, false);
        EXPECT_TRUE(typeAndSave(relayed, *again, QStringLiteral("NORMAL ECHO"))) << prompts.texts().join(" | ").toStdString();
        at(a);
        EXPECT_TRUE(stores(QStringLiteral("NORMAL ECHO")));
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbhrt_DefaultEntry");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    }
}

// A Save / Print whose save was stored, then the connection cut at each statement after its
// COMMIT was answered (the report's reads), or the cable pulled once the save is told: the
// result is stored once and never told as failed or as nothing stored; a report that is not
// shown is told as not shown after the stored result, with where to print it again.
TEST_F(ResultConcurrencyTest, AReportThatFailsAfterItsStoredSaveIsToldWithTheResultStored)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database has no network to cut";
    test::TcpProxy relay(scratch().options().port);
    const db::ConnectionOptions options = relay.relayed(scratch().options());
    // The station's user reads the report through the relay too, as a workstation behind one cable.
    settings::saveConnectionOptions(options);
    auto user = std::make_shared<clsCurrentUser>();
    user->setPasswordDeptCode(QStringLiteral("17"));
    ASSERT_TRUE(user->logIn(QStringLiteral("TECH"), QStringLiteral("SECRET")));
    settings::saveConnectionOptions(scratch().options());
    const Station relayed{db::Connection::open(options), user};
    const QString notShown = QStringLiteral("The save is stored as the result of request R1, but what followed it failed: its report was not shown");
    const auto toldAsStored = [&](const QString& told, bool reportShown) {
        EXPECT_FALSE(told.contains(QStringLiteral("Not Successfully Saved"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("nothing of an unfinished save was stored"))) << told.toStdString();
        if (!reportShown) {
            EXPECT_TRUE(told.contains(notShown)) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("Print it again from the List of Results: View Result, then Print.")))
                << told.toStdString();
        }
        at(a);
        EXPECT_TRUE(stores(QStringLiteral("SINUS RHYTHM")));
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 1);
    };
    const auto clear = [&] {
        at(a);
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbhrt_DefaultEntry");
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'X'");
    };
    int storedThenCut = 0;
    for (int cutAt = 1;; ++cutAt) {
        SCOPED_TRACE("the connection cut at statement " + std::to_string(cutAt));
        forgetStationSaves();
        auto form = openAt(relayed, false);
        form->rtfInterpretation->setPlainText(QStringLiteral("SINUS RHYTHM"));
        prompts.clear();
        bool reportShown = false;
        {
            test::ViewerRecorder viewers;
            relay.cutAtStatement(cutAt);
            form->cmdPrint_Click();
            reportShown = !viewers.shown().isEmpty() && viewers.shown().first().hasReport;
        }
        const bool cut = !relay.cutPending();
        relay.cutAtStatement(0);
        if (!cut)
            break;
        at(a);
        const QString told = prompts.texts().join(QStringLiteral(" | "));
        if (count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'") == 1 && !told.contains(QStringLiteral("not known yet"))) {
            ++storedThenCut;
            toldAsStored(told, reportShown);
        }
        clear();
    }
    EXPECT_GT(storedThenCut, 0) << "no statement came after the save's commit";

    SCOPED_TRACE("the cable pulled once the save is told");
    forgetStationSaves();
    auto form = openAt(relayed, false);
    form->rtfInterpretation->setPlainText(QStringLiteral("SINUS RHYTHM"));
    prompts.clear();
    prompts.whileShown(QStringLiteral("Data Successfully Saved."), [&] { relay.stop(); });
    {
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        EXPECT_FALSE(!viewers.shown().isEmpty() && viewers.shown().first().hasReport);
    }
    relay.start();
    toldAsStored(prompts.texts().join(QStringLiteral(" | ")), false);
    clear();
}

} // namespace
