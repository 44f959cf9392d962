#include "patients/PatientData.h"
#include "platform/database/SaveOnce.h"
#include "requests/assessment/AssessmentSave.h"
#include "requests/supplies/SupplyRequestSave.h"
#include "results/maintenance/MaintenanceRecords.h"
#include "shared/LoggedInTest.h"
#include "support/LostCommit.h"
#include "platform/settings/ProgramSettings.h"

#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <ostream>

using namespace cardio;

namespace {

// What one press of a window's Save gave: written now, stored by the earlier try, not known
// yet, or failed; with what the save stored (its number), as the window would name it.
struct Press {
    QString result;
    QString what;
};

// A window's saves of one kind, each through the window's one db::SaveOnce.
using Window = std::function<Press(db::Connection&)>;

// The key of every road's save: the same typed again.
const QString kSameSave = QStringLiteral("the same save");

template <typename Saved>
Window window(std::function<Saved(db::Connection&)> save, std::function<QString(const Saved&)> what, QString key = kSameSave)
{
    auto once = std::make_shared<db::SaveOnce<Saved>>();
    return [once, save, what, key](db::Connection& c) {
        using Result = typename db::SaveOnce<Saved>::Result;
        try {
            const auto outcome = once->save(c, key, what, [&] { return save(c); });
            switch (outcome.result) {
            case Result::HeldBack: return Press{QStringLiteral("held back"), outcome.told};
            case Result::NotKnown: return Press{QStringLiteral("not known"), {}};
            case Result::SavedEarlier: return Press{QStringLiteral("stored earlier"), what(*outcome.saved)};
            case Result::Written: return Press{QStringLiteral("written"), what(*outcome.saved)};
            }
        } catch (const db::DatabaseError& e) {
            return Press{QStringLiteral("failed: ") + e.message(), {}};
        }
        return Press{};
    };
}

class LostCommitSavesTest;

// A save of a window that writes new rows.
struct Road {
    const char* name;
    const char* after;     // a statement of the save, before its commit
    const char* written;   // the rows one save writes
    int rows;              // how many
    const char* stored;    // what the stored rows say the save gave, as the window names it
    std::function<void(LostCommitSavesTest&)> seed;
    std::function<Window()> open;
};

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

class LostCommitSavesTest : public test::LoggedInTest,
                            public ::testing::WithParamInterface<std::tuple<Road, test::LostCommit::Case>> {
public:
    void sql(const char* statement) { run(text(statement)); }
    void demoData() { loadDemoData(); }

protected:
    // The road's rows seeded and the network that loses its commit, which m_options go through;
    // none, with why, where this machine cannot make it.
    std::unique_ptr<test::LostCommit> seededRoad(std::string& whyNot)
    {
        std::get<0>(GetParam()).seed(*this);
        m_options = scratch().options();
        return test::LostCommit::to(std::get<1>(GetParam()).way, m_options, whyNot);
    }
    db::ConnectionOptions m_options;
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

const Road kRoads[] = {
    {"an assessment", "INSERT INTO billing.tbCashAssessment", "SELECT COUNT(*) FROM Billing..tbCashAssessment", 1,
     "SELECT MAX(RefNum) FROM Billing..tbCashAssessment",
     [](LostCommitSavesTest& t) { t.sql("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('EX1', 'ECHO')"); },
     [] {
         return window<requests::SavedAssessment>(
             [](db::Connection& c) {
                 requests::AssessmentRequest r;
                 r.hospNum = text("H1");
                 r.idNum = text("CASH");
                 r.lastName = text("CRUZ");
                 r.firstName = text("ANA");
                 r.doctorId = text("0");
                 r.userCode = text("CLERK");
                 r.clientName = text("DEMO");
                 r.lines = {{text("HS"), text("EX1"), text("ECHO"), text("1"), text("3000.00"), {}, {}, {}}};
                 return requests::saveAssessment(c, r);
             },
             [](const requests::SavedAssessment& saved) { return saved.number; });
     }},
    {"a credit memo", "INSERT INTO billing.tbCashCMAdvise", "SELECT COUNT(*) FROM Billing..tbCashCMAdvise", 2,
     "SELECT MAX(CMAdviseNum) FROM Billing..tbCashCMAdvise", [](LostCommitSavesTest&) {},
     [] {
         return window<QString>(
             [](db::Connection& c) {
                 return requests::saveCreditMemo(c, text("OR1"), text("CRUZ, ANA"), text("SUP1"),
                                                 {{text("EX1"), text("HS"), text("1"), text("3000")},
                                                  {text("EX2"), text("HS"), text("2"), text("800")}});
             },
             [](const QString& number) { return number; });
     }},
    {"a supply request", "INSERT INTO station.tbNurseLogBook", "SELECT COUNT(*) FROM Station..tbNurseLogBook", 2,
     "SELECT COUNT(*) FROM Station..tbNurseLogBook", [](LostCommitSavesTest& t) { t.demoData(); },
     [] {
         return window<int>(
             [](db::Connection& c) {
                 requests::SupplyRequest r;
                 r.kind = text("PH");
                 r.hospNum = text("H0000001");
                 r.idNum = text("1000001");
                 r.userCode = text("CLERK");
                 r.rows = {{"PH0001", "ASPIRIN 80MG TABLET", "BID", "2", "12", "", "0"}, {"PH0002", "NITROGLYCERIN", "OD", "1", "30", "", "0"}};
                 return requests::saveSupplyRequest(c, r);
             },
             [](const int& rows) { return QString::number(rows); });
     }},
    {"a walk-in registration", "INSERT INTO patient_data.tbCashPatient", "SELECT COUNT(*) FROM Patient_Data..tbCashPatient", 1,
     "SELECT MAX(HospNum) FROM Patient_Data..tbCashPatient",
     [](LostCommitSavesTest& t) {
         t.sql("DELETE FROM Patient_Data..tbLastWalkInNum");
         t.sql("INSERT INTO Patient_Data..tbLastWalkInNum (lastopd, transnum) VALUES ('W0000002', '')");
     },
     [] {
         return window<QString>(
             [](db::Connection& c) {
                 return patients::registerWalkInPatient(c, {text("CRUZ"), text("ANA"), text("B"), text("1 MAIN ST."), text("POBLACION"),
                                                            QString(), text("F"), QString(), text("1"), text("40")});
             },
             [](const QString& number) { return number; });
     }},
    {"a result cancellation", "INSERT INTO build_file.tbBuildLogUserUpdate", "SELECT COUNT(*) FROM Build_File..tbBuildLogUserUpdate",
     1, "SELECT CASE WHEN COUNT(*) = 0 THEN 'cancelled' END FROM Cardio..tbHrtLogBook",
     [](LostCommitSavesTest& t) {
         t.sql("INSERT INTO Cardio..tbHrtMaster (RequestNum, RequestStatus) VALUES ('R1', 'R')");
         t.sql("INSERT INTO Cardio..tbHrtLogBook (RequestNum) VALUES ('R1')");
         t.sql("DELETE FROM Build_File..tbBuildLogUserUpdate");
     },
     [] {
         return window<bool>(
             [](db::Connection& c) { return results::maintenance::cancelResult(c, text("R1"), text("WRONG PATIENT"), text("CLERK")); },
             [](const bool& cancelled) { return cancelled ? text("cancelled") : text("nothing found"); });
     }},
    {"a new echo template", "INSERT INTO cardio.tbechoNormalValuesTemplate",
     "SELECT COUNT(*) FROM CARDIO..tbechoNormalValuesTemplate WHERE DoctorID = 'D1'", 1,
     "SELECT MAX(TempID) FROM CARDIO..tbechoNormalValuesTemplate WHERE DoctorID = 'D1'", [](LostCommitSavesTest&) {},
     [] {
         return window<std::optional<int>>(
             [](db::Connection& c) {
                 results::maintenance::TemplateSave save;
                 save.doctorId = text("D1");
                 save.name = text("MINE");
                 save.values[0] = text("LVEDD");
                 return results::maintenance::saveTemplate(c, save);
             },
             [](const std::optional<int>& id) { return id ? QString::number(*id) : text("gone"); });
     }},
};

// The save's commit is lost on the way out or its answer on the way back; Save pressed again
// once the network passes finds out what became of it: the rows are written once, and the
// window names what was stored.
TEST_P(LostCommitSavesTest, ASaveWhoseCommitLostItsAnswerIsWrittenOnceAndTheRetryNamesWhatWasStored)
{
    const auto& [road, lost] = GetParam();
    std::string whyNot;
    const auto network = seededRoad(whyNot);
    if (!network)
        GTEST_SKIP() << whyNot;
    const auto station = db::Connection::open(m_options);
    const Window save = road.open();

    network->loseNextCommit(road.after);
    const Press first = save(*station);
    network->passAgain();
    EXPECT_EQ(first.result.toStdString(), "not known");

    // Pressed until the server tells: a session it has not yet seen end holds its transaction.
    QElapsedTimer waited;
    waited.start();
    Press again;
    do {
        again = save(*station);
    } while (again.result == QLatin1String("not known") && waited.elapsed() < 5000 && (QThread::msleep(50), true));
    EXPECT_EQ(again.result.toStdString(), lost.committed() ? "stored earlier" : "written");
    EXPECT_EQ(value(text(road.written)).toInt(), road.rows);
    EXPECT_EQ(again.what.toStdString(), value(text(road.stored)).toString().toStdString());
}

// Presses a window's Save until the server has told what became of the earlier try, which a
// session it has not yet seen end may hold a moment.
Press pressedUntilKnown(const Window& save, db::Connection& station)
{
    QElapsedTimer waited;
    waited.start();
    Press press;
    do {
        press = save(station);
    } while ((press.result == QLatin1String("not known") || press.what.contains(QLatin1String("has not told yet")))
             && waited.elapsed() < 5000 && (QThread::msleep(50), true));
    return press;
}

// The window is closed before the server tells what became of its save; another window's save
// meanwhile is not held back and asks the server about it, and a restart of the program (the
// list read again from the station's settings) may come in between. The save typed again in a
// new window then finds out first: stored, it says so, naming what was stored, and writes
// nothing, at this press and the next; not stored, it is written.
TEST_P(LostCommitSavesTest, ASaveWhoseWindowClosedBeforeItsOutcomeWasKnownIsNeverWrittenAgainByTheSameTypedAgain)
{
    const auto& [road, lost] = GetParam();
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "the program started again in between" : "in the same run of the program");
        std::string whyNot;
        const auto network = seededRoad(whyNot);
        if (!network)
            GTEST_SKIP() << whyNot;
        const auto station = db::Connection::open(m_options);
        {
            const Window closedSoon = road.open();
            network->loseNextCommit(road.after);
            EXPECT_EQ(closedSoon(*station).result.toStdString(), "not known");
            network->passAgain();
        }
        EXPECT_EQ(test::LostCommit::anotherWindowSaves(*station).toStdString(), "written") << "a save of another key held back";
        if (restarted)
            db::UnconfirmedSaves::keepIn(&settings::open);
        const Window reopened = road.open();
        const Press first = pressedUntilKnown(reopened, *station);
        if (!lost.committed()) {
            EXPECT_EQ(first.result.toStdString(), "written") << first.what.toStdString();
            EXPECT_EQ(value(text(road.written)).toInt(), road.rows);
        } else {
            EXPECT_EQ(first.result.toStdString(), "held back");
            EXPECT_TRUE(first.what.contains(QStringLiteral("(%1)").arg(value(text(road.stored)).toString()))) << first.what.toStdString();
            EXPECT_TRUE(first.what.startsWith(QLatin1String("This was saved already"))) << first.what.toStdString();
            const Press again = reopened(*station);
            EXPECT_EQ(again.result.toStdString(), "held back") << "the Save pressed again once told it was stored";
            EXPECT_EQ(value(text(road.written)).toInt(), road.rows) << "written again";
        }
        EXPECT_TRUE(db::UnconfirmedSaves::notKnown(station.get()).isEmpty());
        TearDown();
        SetUp();
    }
}

// A save an earlier run left, whose transaction the server still holds open: the other
// windows' Saves ask about it and are not held back, and it stays known all the while; the same
// typed again is held back until the server tells, then told that it was stored, each time.
class UnconfirmedSavesTest : public test::LoggedInTest {
protected:
    // The id of a transaction another session holds open, which the server tells as neither
    // committed nor rolled back until commitHeld().
    qint64 holdTransactionOpen()
    {
        m_holding = openAnother();
        m_held = std::make_unique<db::Transaction>(*m_holding);
        m_holding->execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('PENDING', 'ECHO')"));
        return m_holding->scalar(QStringLiteral("SELECT txid_current()")).toLongLong();
    }
    void commitHeld() { m_held->commit(); }
    void TearDown() override
    {
        m_held.reset();
        m_holding.reset();
        LoggedInTest::TearDown();
    }

private:
    std::shared_ptr<db::Connection> m_holding;
    std::unique_ptr<db::Transaction> m_held;   // ends before its connection
};

TEST_F(UnconfirmedSavesTest, ASaveTheServerHasNotToldStaysKnownUntilItTells)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database knows its commits' outcome";
    const auto station = openAnother();
    const qint64 transaction = holdTransactionOpen();
    const db::ConnectionOptions& at = station->options();
    const QString key = QStringLiteral("the save typed again");
    {
        auto file = settings::open();
        file->beginWriteArray(QStringLiteral("UnconfirmedSaves"));
        file->setArrayIndex(0);
        file->setValue(QStringLiteral("Server"), QStringLiteral("%1:%2/%3").arg(at.host).arg(at.port).arg(at.database));
        file->setValue(QStringLiteral("Transaction"), transaction);
        file->setValue(QStringLiteral("Key"), key);
        file->setValue(QStringLiteral("Stored"), QStringLiteral("exam PENDING"));
        file->endArray();
    }
    db::UnconfirmedSaves::keepIn(&settings::open);

    EXPECT_EQ(test::LostCommit::anotherWindowSaves(*station).toStdString(), "written");
    EXPECT_EQ(db::UnconfirmedSaves::notKnown(station.get()), QStringList{QStringLiteral("exam PENDING")}) << "dropped when not known";
    db::SaveOnce<int> window;
    const auto typedAgain = [&] {
        return window.save(*station, key, [](const int&) { return QString(); }, [] {
            ADD_FAILURE() << "written again";
            return 0;
        });
    };
    const auto held = typedAgain();
    EXPECT_EQ(held.result, db::SaveOnce<int>::Result::HeldBack);
    EXPECT_TRUE(held.told.contains(QLatin1String("has not told yet")) && held.told.contains(QLatin1String("(exam PENDING)"))) << held.told.toStdString();

    commitHeld();
    for (int press = 0; press < 2; ++press) {
        const auto stored = typedAgain();
        EXPECT_EQ(stored.result, db::SaveOnce<int>::Result::HeldBack);
        EXPECT_TRUE(stored.told.startsWith(QLatin1String("This was saved already")) && stored.told.contains(QLatin1String("(exam PENDING)")))
            << stored.told.toStdString();
    }
}

// A window whose save's answer was lost is one save, whatever is typed in it since: its next
// Save of other lines waits for the server, and once told stored takes the earlier try as its
// save, writing nothing.
TEST_F(UnconfirmedSavesTest, AWindowsOwnEarlierTryHoldsItsNextSaveWhateverWasTypedSince)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database knows its commits' outcome";
    const auto station = openAnother();
    const qint64 transaction = holdTransactionOpen();
    db::SaveOnce<int> window;
    const auto named = [](const int& slip) { return QStringLiteral("slip %1").arg(slip); };
    // The answer lost of a transaction the server still holds open.
    const auto unknown = window.save(*station, QStringLiteral("HS001 x1"), named, [&]() -> int {
        throw db::SaveNotConfirmed<int>(db::CommitOutcomeUnknown(transaction), 5);
    });
    EXPECT_EQ(unknown.result, db::SaveOnce<int>::Result::NotKnown);
    const auto never = [] {
        ADD_FAILURE() << "written while the window's earlier try is not known or stored";
        return 6;
    };
    EXPECT_EQ(window.save(*station, QStringLiteral("HS001 x2"), named, never).result, db::SaveOnce<int>::Result::NotKnown);
    commitHeld();
    const auto stored = window.save(*station, QStringLiteral("HS001 x2"), named, never);
    EXPECT_EQ(stored.result, db::SaveOnce<int>::Result::SavedEarlier);
    EXPECT_EQ(stored.saved.value_or(0), 5);
}

// A save an earlier run found stored, which no window has typed again since: the same typed
// again that day is told it is stored and writes nothing; a day later it is a new save.
TEST_F(UnconfirmedSavesTest, ASaveFoundStoredHoldsTheSameBackForADayOnly)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database knows its commits' outcome";
    const auto station = openAnother();
    const db::ConnectionOptions& at = station->options();
    const struct {
        const char* name;
        int hoursAgo;
        db::SaveOnce<int>::Result result;
    } cases[] = {
        {"found stored this morning", 3, db::SaveOnce<int>::Result::HeldBack},
        {"found stored the day before", 25, db::SaveOnce<int>::Result::Written},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto file = settings::open();
            file->remove(QStringLiteral("UnconfirmedSaves"));
            file->beginWriteArray(QStringLiteral("UnconfirmedSaves"));
            file->setArrayIndex(0);
            file->setValue(QStringLiteral("Server"), QStringLiteral("%1:%2/%3").arg(at.host).arg(at.port).arg(at.database));
            file->setValue(QStringLiteral("Transaction"), 42);
            file->setValue(QStringLiteral("Key"), QStringLiteral("the same patient's same exams"));
            file->setValue(QStringLiteral("Stored"), QStringLiteral("charge slip C1H"));
            file->setValue(QStringLiteral("Committed"), true);
            file->setValue(QStringLiteral("Added"), QDateTime::currentDateTimeUtc().addSecs(-3600 * c.hoursAgo));
            file->endArray();
        }
        db::UnconfirmedSaves::keepIn(&settings::open);
        db::SaveOnce<int> window;
        const auto outcome = window.save(*station, QStringLiteral("the same patient's same exams"), [](const int&) { return QString(); },
                                         [] { return 7; });
        EXPECT_EQ(outcome.result, c.result) << outcome.told.toStdString();
    }
}

std::string caseName(const ::testing::TestParamInfo<LostCommitSavesTest::ParamType>& info)
{
    std::string name = std::string(std::get<0>(info.param).name) + " " + std::get<1>(info.param).name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowSave, LostCommitSavesTest,
                         ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::ValuesIn(test::LostCommit::kCases)), caseName);

} // namespace
