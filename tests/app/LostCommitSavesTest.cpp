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

// The tests' windows that save, which the walk of the program's windows passes over.
const db::SavingWindow kRoadWindow("test: a road's window");

// What every road's save writes: the same typed again, one line.
const db::SaveContent kSameSave = db::addingContent(QStringLiteral("road"), {QStringLiteral("H1")}, {{QStringLiteral("HS001"), QStringLiteral("ECHO"), {}}});

// The answer given when a save would add again a line that a save with a lost answer stored,
// and the questions asked.
struct Repeats {
    db::Repeat answer = db::Repeat::Nothing;
    QStringList asked;
};

template <typename Saved>
Window window(std::function<Saved(db::Connection&)> save, std::function<QString(const Saved&)> what,
              std::shared_ptr<Repeats> repeats = std::make_shared<Repeats>(), db::SaveContent content = kSameSave)
{
    auto once = std::make_shared<db::SaveOnce<Saved>>(kRoadWindow);
    return [once, save, what, repeats, content](db::Connection& c) {
        using Result = typename db::SaveOnce<Saved>::Result;
        const typename db::SaveOnce<Saved>::Steps steps{content, what, [repeats](const auto& stored, const QStringList&) {
                                                            for (const auto& earlier : stored)
                                                                repeats->asked << earlier.what;
                                                            return repeats->answer;
                                                        }};
        try {
            const auto outcome = once->save(c, steps, [&] { return save(c); });
            switch (outcome.result) {
            case Result::HeldBack: return Press{QStringLiteral("held back"), outcome.told};
            case Result::NotKnown: return Press{QStringLiteral("not known"), {}};
            case Result::Declined: return Press{QStringLiteral("declined"), {}};
            case Result::SavedEarlier: return Press{QStringLiteral("stored earlier"), outcome.storedWhat};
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
    std::function<Window(std::shared_ptr<Repeats>)> open;
    bool replaces = false;   // it writes over its rows: another opening is never held back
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
     [](std::shared_ptr<Repeats> repeats) {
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
             [](const requests::SavedAssessment& saved) { return saved.number; }, repeats);
     }},
    {"a credit memo", "INSERT INTO billing.tbCashCMAdvise", "SELECT COUNT(*) FROM Billing..tbCashCMAdvise", 2,
     "SELECT MAX(CMAdviseNum) FROM Billing..tbCashCMAdvise",
     [](LostCommitSavesTest& t) {
         t.sql("INSERT INTO Billing..tbCashAssessment (RefNum, ORNumber, RequestNum, ItemID, RevenueID, Quantity, Amount) "
               "VALUES ('HS1', 'OR1', '1', 'EX1', 'HS', 1, 3000), ('HS1', 'OR1', '2', 'EX2', 'HS', 2, 800)");
     },
     [](std::shared_ptr<Repeats> repeats) {
         return window<QString>(
             [](db::Connection& c) {
                 return requests::saveCreditMemo(c, text("OR1"), {text("CRUZ, ANA"), {}}, text("SUP1"),
                                                 {{text("EX1"), text("HS"), text("1"), text("3000")},
                                                  {text("EX2"), text("HS"), text("2"), text("800")}});
             },
             [](const QString& number) { return number; }, repeats, db::replacingContent(text("credit memo"), text("OR1"), {text("EX1,EX2")}));
     },
     true},
    {"a supply request", "INSERT INTO station.tbNurseLogBook", "SELECT COUNT(*) FROM Station..tbNurseLogBook", 2,
     "SELECT COUNT(*) FROM Station..tbNurseLogBook", [](LostCommitSavesTest& t) { t.demoData(); },
     [](std::shared_ptr<Repeats> repeats) {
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
             [](const int& rows) { return QString::number(rows); }, repeats);
     }},
    {"a walk-in registration", "INSERT INTO patient_data.tbCashPatient", "SELECT COUNT(*) FROM Patient_Data..tbCashPatient", 1,
     "SELECT MAX(HospNum) FROM Patient_Data..tbCashPatient",
     [](LostCommitSavesTest& t) {
         t.sql("DELETE FROM Patient_Data..tbLastWalkInNum");
         t.sql("INSERT INTO Patient_Data..tbLastWalkInNum (lastopd, transnum) VALUES ('W0000002', '')");
     },
     [](std::shared_ptr<Repeats> repeats) {
         return window<patients::RegisteredWalkIn>(
             [](db::Connection& c) {
                 return patients::registerWalkInPatient(c, {text("CRUZ"), text("ANA"), text("B"), text("1 MAIN ST."), text("POBLACION"),
                                                            QString(), text("F"), QString(), text("1"), text("40")});
             },
             [](const patients::RegisteredWalkIn& registered) { return registered.hospitalNumber; }, repeats);
     }},
    {"a result cancellation", "INSERT INTO build_file.tbBuildLogUserUpdate", "SELECT COUNT(*) FROM Build_File..tbBuildLogUserUpdate",
     1, "SELECT CASE WHEN COUNT(*) = 0 THEN 'cancelled' END FROM Cardio..tbHrtLogBook",
     [](LostCommitSavesTest& t) {
         t.sql("INSERT INTO Cardio..tbHrtMaster (RequestNum, RequestStatus) VALUES ('R1', 'R')");
         t.sql("INSERT INTO Cardio..tbHrtLogBook (RequestNum) VALUES ('R1')");
         t.sql("DELETE FROM Build_File..tbBuildLogUserUpdate");
     },
     [](std::shared_ptr<Repeats> repeats) {
         return window<bool>(
             [](db::Connection& c) { return results::maintenance::cancelResult(c, text("R1"), text("WRONG PATIENT"), text("CLERK"), {}, {}); },
             [](const bool& cancelled) { return cancelled ? text("cancelled") : text("nothing found"); }, repeats,
             db::replacingContent(text("cancel result"), text("R1"), {text("WRONG PATIENT")}));
     },
     true},
    {"a new echo template", "INSERT INTO cardio.tbechoNormalValuesTemplate",
     "SELECT COUNT(*) FROM CARDIO..tbechoNormalValuesTemplate WHERE DoctorID = 'D1'", 1,
     "SELECT MAX(TempID) FROM CARDIO..tbechoNormalValuesTemplate WHERE DoctorID = 'D1'", [](LostCommitSavesTest&) {},
     [](std::shared_ptr<Repeats> repeats) {
         return window<std::optional<int>>(
             [](db::Connection& c) {
                 results::maintenance::TemplateSave save;
                 save.doctorId = text("D1");
                 save.name = text("MINE");
                 save.values[0] = text("LVEDD");
                 return results::maintenance::saveTemplate(c, save);
             },
             [](const std::optional<int>& id) { return id ? QString::number(*id) : text("gone"); }, repeats);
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
    const Window save = road.open(std::make_shared<Repeats>());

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
// list read again from the station's settings) may come in between. The same typed again in a
// new window then finds out first: stored, it asks, naming what was stored, and No writes
// nothing while Yes (a deliberate repeat) writes it again; not stored, it is written.
TEST_P(LostCommitSavesTest, ASaveWhoseWindowClosedBeforeItsOutcomeWasKnownIsWrittenAgainOnlyWhenTheUserSaysSo)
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
            const Window closedSoon = road.open(std::make_shared<Repeats>());
            network->loseNextCommit(road.after);
            EXPECT_EQ(closedSoon(*station).result.toStdString(), "not known");
            network->passAgain();
        }
        EXPECT_EQ(test::LostCommit::anotherWindowSaves(*station).toStdString(), "written") << "a save of another line held back";
        if (restarted)
            db::UnconfirmedSaves::keepIn(&settings::open);
        const auto repeats = std::make_shared<Repeats>();
        const Window reopened = road.open(repeats);
        const Press first = pressedUntilKnown(reopened, *station);
        if (!lost.committed()) {
            EXPECT_EQ(first.result.toStdString(), "written") << first.what.toStdString();
            EXPECT_EQ(value(text(road.written)).toInt(), road.rows);
            EXPECT_TRUE(repeats->asked.isEmpty());
        } else if (road.replaces) {
            // Never held back nor asked: the save itself finds what is stored, and writes nothing twice.
            EXPECT_TRUE(first.result == QLatin1String("written") || first.result.startsWith(QLatin1String("failed: "))) << first.result.toStdString();
            EXPECT_TRUE(repeats->asked.isEmpty());
            EXPECT_EQ(value(text(road.written)).toInt(), road.rows);
        } else {
            EXPECT_EQ(first.result.toStdString(), "declined");
            ASSERT_EQ(repeats->asked.size(), 1);
            EXPECT_EQ(repeats->asked.front().toStdString(), value(text(road.stored)).toString().toStdString());
            EXPECT_EQ(value(text(road.written)).toInt(), road.rows) << "written again without the user's Yes";
            repeats->answer = db::Repeat::All;
            EXPECT_EQ(reopened(*station).result.toStdString(), "written") << "a deliberate repeat refused";
        }
        EXPECT_TRUE(db::UnconfirmedSaves::notKnown(station.get()).isEmpty());
        TearDown();
        SetUp();
    }
}

// A save an earlier run left, whose transaction the server still holds open: the other
// windows' Saves ask about it and are not held back, and it stays known all the while; the same
// typed again is held back until the server tells, then told that it was stored, each time.
// A save's transaction that another session holds open, as one whose COMMIT went out and whose
// answer was lost: the server tells it as neither committed nor rolled back until it ends.
struct HeldSave {
    db::Connection* connection;
    qint64 transactionId;
};

class UnconfirmedSavesTest : public test::LoggedInTest {
protected:
    HeldSave holdTransactionOpen()
    {
        m_holding = openAnother();
        m_held = std::make_unique<db::Transaction>(*m_holding);
        m_holding->execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES ('PENDING', 'ECHO')"));
        return {m_holding.get(), m_holding->scalar(QStringLiteral("SELECT txid_current()")).toLongLong()};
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

// A save of one line for patient `patient`, each line an exam code.
db::SaveContent lines(const QString& patient, const QStringList& exams, const QString& value = {})
{
    std::vector<db::SaveLine> added;
    for (const QString& exam : exams)
        added.push_back({exam, exam, {value}});
    return db::addingContent(QStringLiteral("charge"), {patient}, added);
}

// A window's Save through its SaveOnce, its commit lost as the `lost` transaction, or written (giving
// `written` and noting the lines it kept); the station asked what to do with stored lines.
struct Station {
    db::SaveOnce<int> window{kRoadWindow};
    db::Repeat answer = db::Repeat::NotStoredOnly;
    QStringList asked;
    QList<int> keptLines;
    db::SaveOnce<int>::Outcome press(db::Connection& c, const db::SaveContent& content, std::optional<HeldSave> lost, int written)
    {
        keptLines.clear();
        const db::SaveOnce<int>::Steps steps{content, [](const int& slip) { return QStringLiteral("slip %1").arg(slip); },
                                             [this](const auto& stored, const QStringList& notStored) {
                                                 for (const auto& earlier : stored)
                                                     asked << earlier.what + QStringLiteral(" / not stored: ") + notStored.join(QLatin1Char(','));
                                                 return answer;
                                             },
                                             [this](const QList<int>& kept) { keptLines = kept; }};
        return window.save(c, steps, [&]() -> int {
            if (lost) {
                db::UnconfirmedSaves::keepUnderWay(*lost->connection, lost->transactionId, written);
                throw db::SaveNotConfirmed<int>(db::CommitOutcomeUnknown(lost->transactionId), written);
            }
            return written;
        });
    }
};

TEST_F(UnconfirmedSavesTest, ASaveTheServerHasNotToldStaysKnownUntilItTellsAndIsAskedAboutOnceStored)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database knows its commits' outcome";
    const auto station = openAnother();
    const HeldSave transaction = holdTransactionOpen();
    {
        Station closedSoon;
        EXPECT_EQ(closedSoon.press(*station, lines("H1", {"HS001"}), transaction, 5).result, db::SaveOnce<int>::Result::NotKnown);
    }
    // The program started again: the list is read from the station's settings.
    db::UnconfirmedSaves::keepIn(&settings::open);
    EXPECT_EQ(test::LostCommit::anotherWindowSaves(*station).toStdString(), "written");
    EXPECT_EQ(db::UnconfirmedSaves::notKnown(station.get()), QStringList{QStringLiteral("slip 5")}) << "dropped when not known";
    Station typedAgain;
    const auto held = typedAgain.press(*station, lines("H1", {"HS001", "HS009"}), std::nullopt, 6);
    EXPECT_EQ(held.result, db::SaveOnce<int>::Result::HeldBack) << "a line of a save not known added again";
    EXPECT_TRUE(held.told.contains(QLatin1String("has not told yet")) && held.told.contains(QLatin1String("(slip 5)"))) << held.told.toStdString();

    commitHeld();
    typedAgain.answer = db::Repeat::Nothing;
    EXPECT_EQ(typedAgain.press(*station, lines("H1", {"HS001"}), std::nullopt, 6).result, db::SaveOnce<int>::Result::Declined);
    ASSERT_EQ(typedAgain.asked.size(), 1);
    EXPECT_EQ(typedAgain.asked.front().toStdString(), "slip 5 / not stored: ");
    typedAgain.answer = db::Repeat::All;
    EXPECT_EQ(typedAgain.press(*station, lines("H1", {"HS001"}), std::nullopt, 6).result, db::SaveOnce<int>::Result::Written)
        << "a deliberate repeat refused";
    EXPECT_EQ(typedAgain.press(*station, lines("H2", {"HS001"}), std::nullopt, 7).result, db::SaveOnce<int>::Result::Written)
        << "another patient's same exam held back";
}

// A window whose save's answer was lost: its next Save is that save only when it would write
// the same; a line added waits for the server and then writes only what is not stored once the
// user says so; another patient's work is its own save at once.
TEST_F(UnconfirmedSavesTest, AWindowsOwnEarlierTryIsItsNextSaveOnlyWhenItWouldWriteTheSame)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database knows its commits' outcome";
    using Result = db::SaveOnce<int>::Result;
    const struct {
        const char* name;
        db::SaveContent now;
        Result whileNotKnown;
        Result onceStored;
        int storedGives;        // what the Save gives once the earlier try is known stored
        QList<int> keptLines;   // the lines it writes
    } cases[] = {
        {"the same pressed again", lines("H1", {"HS001"}, "1"), Result::NotKnown, Result::SavedEarlier, 5, {}},
        {"a line added", lines("H1", {"HS001", "HS009"}, "1"), Result::NotKnown, Result::Written, 6, {1}},
        {"a value changed", lines("H1", {"HS001"}, "2"), Result::NotKnown, Result::Declined, 0, {}},
        {"another patient", lines("H2", {"HS001"}, "1"), Result::Written, Result::Written, 6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto station = openAnother();
        const HeldSave transaction = holdTransactionOpen();
        Station window;
        EXPECT_EQ(window.press(*station, lines("H1", {"HS001"}, "1"), transaction, 5).result, Result::NotKnown);
        EXPECT_EQ(window.press(*station, c.now, std::nullopt, 6).result, c.whileNotKnown);
        commitHeld();
        // A window that holds other work than its stored try says so before its own Save's text.
        Station again = std::move(window);
        const auto stored = again.press(*station, c.now, std::nullopt, 6);
        EXPECT_EQ(stored.result, c.onceStored) << stored.told.toStdString();
        EXPECT_EQ(stored.saved.value_or(0), c.storedGives);
        EXPECT_EQ(again.keptLines, c.keptLines);
        if (c.onceStored == Result::SavedEarlier)
            EXPECT_EQ(stored.storedWhat.toStdString(), "slip 5");
        TearDown();
        SetUp();
    }
}

// A save an earlier run found stored, which no window has typed again since: the same added
// again that day is asked about; a day later it is new work.
TEST_F(UnconfirmedSavesTest, ASaveFoundStoredIsAskedAboutForADayOnly)
{
    if (test::testBackend() != db::Backend::PostgreSQL)
        GTEST_SKIP() << "the embedded database knows its commits' outcome";
    const struct {
        const char* name;
        int hoursAgo;
        bool asked;
    } cases[] = {{"found stored this morning", 3, true}, {"found stored the day before", 25, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto station = openAnother();
        {
            const HeldSave transaction = holdTransactionOpen();
            Station lost;
            lost.press(*station, lines("H1", {"HS001"}), transaction, 5);
            commitHeld();
            EXPECT_TRUE(db::UnconfirmedSaves::notKnown(station.get()).isEmpty());
        }
        {
            auto file = settings::open();
            file->beginGroup(QStringLiteral("StationSaves"));
            // Found then by the workstation's clock and the server's alike.
            const QDateTime serverThen = station->serverNow().addSecs(-3600 * c.hoursAgo);
            for (const QString& entry : file->childGroups()) {
                file->setValue(entry + QStringLiteral("/Added"), QDateTime::currentDateTimeUtc().addSecs(-3600 * c.hoursAgo));
                file->setValue(entry + QStringLiteral("/SavedAt"), serverThen);
            }
        }
        db::UnconfirmedSaves::keepIn(&settings::open);
        Station typedAgain;
        typedAgain.answer = db::Repeat::Nothing;
        const auto outcome = typedAgain.press(*station, lines("H1", {"HS001"}), std::nullopt, 7);
        EXPECT_EQ(outcome.result, c.asked ? db::SaveOnce<int>::Result::Declined : db::SaveOnce<int>::Result::Written);
        EXPECT_EQ(typedAgain.asked.size(), c.asked ? 1 : 0);
        TearDown();
        SetUp();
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
