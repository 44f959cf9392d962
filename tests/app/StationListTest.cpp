#include "app/MdiMainMenu.h"
#include "platform/database/SaveOnce.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/settings/ProgramSettings.h"
#include "patients/PatientData.h"
#include "requests/ChargeSave.h"
#include "requests/assessment/AssessmentSave.h"
#include "shared/SaveTold.h"
#include "shared/LoggedInTest.h"
#include "support/SmallDisk.h"
#include "support/TcpProxy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <csignal>
#include <unistd.h>

using namespace cardio;

namespace {

using Result = db::SaveOnce<int>::Result;

// What makes this test program a station's second program, sharing the first one's settings
// file: its task ("lost": a save whose commit's answer is lost, its transaction held open until
// a line comes on its input; "commit": a save whose commit goes out through the relay at
// `kRelayPort`).
const QString kSecondProgram = QStringLiteral("CARDIO_STATION_SECOND_PROGRAM");
const QString kSettingsFile = QStringLiteral("CARDIO_STATION_SETTINGS");
const QByteArray kKept = "entry kept";
const QString kRelayPort = QStringLiteral("CARDIO_STATION_RELAY_PORT");

// A charge of one exam for a patient.
db::SaveContent charge(const QString& patient, const QString& exam)
{
    return db::addingContent(QStringLiteral("charge"), {patient}, {{exam, exam, {}}});
}

// What the station's file keeps of a save's content.
QString digest(const QString& content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString slip(int number)
{
    return QStringLiteral("slip %1").arg(number);
}

// The rows of a save: an exam whose name says which test wrote it.
void insertExam(db::Connection& c, const QString& id, const QString& name)
{
    c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam) VALUES (?, ?)"), {id, name});
}

// A transaction another session holds open: the server tells it as neither committed nor
// rolled back until commit().
class HeldTransaction {
public:
    HeldTransaction(std::shared_ptr<db::Connection> connection, const QString& exam)
        : m_connection(std::move(connection)), m_transaction(std::make_unique<db::Transaction>(*m_connection))
    {
        insertExam(*m_connection, exam, QStringLiteral("HELD"));
        m_id = m_connection->scalar(QStringLiteral("SELECT txid_current()")).toLongLong();
    }
    db::Connection& connection() { return *m_connection; }
    qint64 id() const { return m_id; }
    void commit() { m_transaction->commit(); }

private:
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<db::Transaction> m_transaction;   // ends before its connection
    qint64 m_id = 0;
};

// The tests' windows that save, which the walk of the program's windows passes over.
const db::SavingWindow kStationWindow("test: a station's window");

// A window of the station: each Save goes through its one SaveOnce; lines a save with a lost
// answer stored are answered with `answer`, and the questions are noted.
struct Window {
    db::SaveOnce<int> once{kStationWindow};
    db::Repeat answer = db::Repeat::Nothing;
    QStringList asked;
    std::vector<db::UnconfirmedSaves::Earlier> askedAbout;
    int written = 0;   // how often its save ran

    db::SaveOnce<int>::Outcome press(db::Connection& c, const db::SaveContent& content, const std::function<int()>& save)
    {
        const db::SaveOnce<int>::Steps steps{content, &slip, [this](const auto& stored, const QStringList&) {
                                                 for (const auto& earlier : stored)
                                                     asked << earlier.what;
                                                 askedAbout.insert(askedAbout.end(), stored.begin(), stored.end());
                                                 return answer;
                                             }};
        return once.save(c, steps, [&] {
            ++written;
            return save();
        });
    }
    // A Save that gives slip `number`, its commit's answer lost as the transaction `lost` holds
    // when given.
    db::SaveOnce<int>::Outcome press(db::Connection& c, const db::SaveContent& content, int number, HeldTransaction* lost = nullptr)
    {
        return press(c, content, [&]() -> int {
            if (lost) {
                db::UnconfirmedSaves::keepUnderWay(lost->connection(), lost->id(), number);
                throw db::SaveNotConfirmed<int>(db::CommitOutcomeUnknown(lost->id()), number);
            }
            return number;
        });
    }
};

// The exit question, as the main window asks it.
struct MainWindowExit : MdiMainMenu {
    using MdiMainMenu::exitQuestion;
};

class StationListTest : public test::LoggedInTest {
protected:
    void SetUp() override
    {
        if (test::testBackend() != db::Backend::PostgreSQL)
            GTEST_SKIP() << "the embedded database knows its commits' outcome";
        LoggedInTest::SetUp();
    }

    HeldTransaction hold(const QString& exam) { return HeldTransaction(openAnother(), exam); }

    // The station's settings file as another program reads it: each entry's group and what it
    // names, with its values.
    static std::map<QString, QVariantMap> entriesInFile()
    {
        QSettings file(settings::settingsFile(), QSettings::IniFormat);
        file.sync();
        file.beginGroup(QStringLiteral("StationSaves"));
        std::map<QString, QVariantMap> entries;
        for (const QString& name : file.childGroups()) {
            file.beginGroup(name);
            for (const QString& key : file.childKeys())
                entries[name][key] = file.value(key);
            file.endGroup();
        }
        return entries;
    }
    static QStringList namedInFile()
    {
        QStringList names;
        for (const auto& [name, values] : entriesInFile())
            names << values.value(QStringLiteral("Stored")).toString();
        names.sort();
        return names;
    }
    static void writeEntry(const QString& name, const QVariantMap& values)
    {
        QSettings file(settings::settingsFile(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("StationSaves/") + name);
        for (auto it = values.begin(); it != values.end(); ++it)
            file.setValue(it.key(), it.value());
    }

    // This test program started again as the station's second program, on this test's settings.
    static std::unique_ptr<QProcess> startSecondProgram(const QString& task, const QString& name, const QString& value)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kSecondProgram, task);
        environment.insert(kSettingsFile, settings::settingsFile());
        if (!name.isEmpty())
            environment.insert(name, value);
        environment.remove(QStringLiteral("GTEST_OUTPUT"));
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=StationSecondProgram.*")});
        return program;
    }
    // Its save whose commit's answer is lost, kept on the station's list; the transaction stays
    // open until commitSecond().
    static std::unique_ptr<QProcess> secondProgramLoses()
    {
        auto program = startSecondProgram(QStringLiteral("lost"), {}, {});
        QByteArray output;
        QElapsedTimer waited;
        waited.start();
        while (!output.contains(kKept) && program->state() != QProcess::NotRunning && waited.elapsed() < 60000) {
            program->waitForReadyRead(100);
            output += program->readAll();
        }
        EXPECT_TRUE(output.contains(kKept)) << output.toStdString();
        return program;
    }
    static void commitSecond(QProcess& program)
    {
        program.write("commit\n");
        program.closeWriteChannel();
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_TRUE(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0) << program.readAll().toStdString();
    }

    int examsNamed(const QString& name)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM Build_File..tbCoHsExam WHERE HsExam = ?"), {name}).toInt();
    }
};

// The station's second program, which the tests below start: it saves as its task says on the
// first program's settings file, and is nothing when this program runs otherwise.
TEST(StationSecondProgram, SavesAsTheFirstProgramTellsIt)
{
    const QString task = qEnvironmentVariable(qPrintable(kSecondProgram));
    if (task.isEmpty())
        GTEST_SKIP() << "only the station's second program, started by StationListTest";
    settings::setSettingsFile(qEnvironmentVariable(qPrintable(kSettingsFile)));
    settings::loadCipher();
    db::UnconfirmedSaves::keepIn(&settings::open);
    db::ConnectionOptions options = settings::connectionOptions();
    Window window;
    if (task == QLatin1String("lost")) {
        const auto connection = db::Connection::open(options);
        HeldTransaction theirs(db::Connection::open(options), QStringLiteral("THEIRS"));
        EXPECT_EQ(window.press(*connection, charge(QStringLiteral("H2"), QStringLiteral("HS002")), 7, &theirs).result, Result::NotKnown);
        std::cout << kKept.constData() << std::endl;
        std::string line;
        std::getline(std::cin, line);
        theirs.commit();
        return;
    }
    // Its COMMIT goes out and no answer comes back: it waits until it is ended.
    options.host = QStringLiteral("127.0.0.1");
    options.port = qEnvironmentVariableIntValue(qPrintable(kRelayPort));
    const auto connection = db::Connection::open(options);
    // Named, as a charge is, by a number drawn in its transaction after the entry was kept.
    window.press(*connection, charge(QStringLiteral("H3"), QStringLiteral("HS003")), [&] {
        db::Transaction transaction(*connection);
        insertExam(*connection, QStringLiteral("KILLED1"), QStringLiteral("KILLED"));
        db::SaveCommit<int> commit(transaction, 0);
        commit.keep(8);
        commit.commit();
        return 8;
    });
    ADD_FAILURE() << "the commit's answer came through the relay";
}

// Two programs of one station share its settings file: each keeps its own entry beside the
// other's, whichever saves first, and each decides on what the file holds now: the first
// program's Save of the second's lines is held back while the server has not told, then asked
// about, never written again unasked.
TEST_F(StationListTest, TwoProgramsOfOneSettingsFileKeepBothEntriesAndDecideOnWhatTheFileHoldsNow)
{
    for (const bool secondFirst : {true, false}) {
        SCOPED_TRACE(secondFirst ? "the second program saves first" : "this program saves first");
        {
            const auto station = openAnother();
            HeldTransaction mine = hold(QStringLiteral("MINE"));
            std::unique_ptr<QProcess> second;
            if (secondFirst)
                second = secondProgramLoses();
            Window lost;
            EXPECT_EQ(lost.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 5, &mine).result, Result::NotKnown);
            if (!secondFirst)
                second = secondProgramLoses();
            EXPECT_EQ(namedInFile(), (QStringList{slip(5), slip(7)}));

            Window typedAgain;
            const auto held = typedAgain.press(*station, charge(QStringLiteral("H2"), QStringLiteral("HS002")), 9);
            EXPECT_EQ(held.result, Result::HeldBack);
            EXPECT_TRUE(held.told.contains(QLatin1String("has not told yet")) && held.told.contains(QLatin1String("(slip 7)")))
                << held.told.toStdString();
            commitSecond(*second);
            EXPECT_EQ(typedAgain.press(*station, charge(QStringLiteral("H2"), QStringLiteral("HS002")), 9).result, Result::Declined);
            EXPECT_EQ(typedAgain.asked, QStringList{slip(7)});
            EXPECT_EQ(typedAgain.written, 0) << "the second program's save written again";
            EXPECT_EQ(namedInFile(), (QStringList{slip(5), slip(7)})) << "an entry dropped from the file";
            EXPECT_EQ(db::UnconfirmedSaves::notKnown(station.get()), QStringList{slip(5)});
        }
        TearDown();
        SetUp();
    }
}

// An entry beside a sound one, first in the list, of another patient's exam at the server's
// address: it is stored only when the row it wrote in its transaction is there, whatever its
// transaction's number names now (a server brought back from a copy gives that number to others'
// work): without it the server tells it not stored. One the server cannot answer for (its
// database at that address restored into another cluster, an earlier release's entry, which
// wrote no row, whose number is committed) is dropped with one sentence. Neither holds anything
// back, and the sound entry is still asked about in the same look.
TEST_F(StationListTest, AnEntryIsStoredOnlyByItsOwnRowAndOneTheServerCannotAnswerForIsDroppedWithASentence)
{
    const struct {
        const char* name;
        const char* database;   // its identity, when not the server's
        qint64 transactionsAhead;
        bool earlierRelease;    // its content in the clear and no row of its own
        bool said;              // dropped with the sentence; otherwise told not stored
    } cases[] = {
        {"its number committed by other work, its row not there", nullptr, 0, false, false},
        {"a number the server has not reached, its row not there", nullptr, 1000000, false, false},
        {"another cluster's database at the same address", "1.1", 0, false, true},
        {"an earlier release's entry whose number is committed", nullptr, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const auto station = openAnother();
            HeldTransaction sound = hold(QStringLiteral("SOUND"));
            Window lost;
            EXPECT_EQ(lost.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 5, &sound).result, Result::NotKnown);
            ASSERT_EQ(entriesInFile().size(), 1u);
            const auto [soundName, soundEntry] = *entriesInFile().begin();
            sound.commit();

            QVariantMap restored = soundEntry;
            const db::SaveContent restoredLines = charge(QStringLiteral("H2"), QStringLiteral("HS002"));
            if (c.earlierRelease) {
                for (const char* key : {"Proof", "Digest", "LineDigests"})
                    restored.remove(QString::fromLatin1(key));
                restored[QStringLiteral("Key")] = restoredLines.whole;
                restored[QStringLiteral("Lines")] = restoredLines.lines;
            } else {
                restored[QStringLiteral("Proof")] = QStringLiteral("a row never written");
                restored[QStringLiteral("Digest")] = digest(restoredLines.whole);
                restored[QStringLiteral("LineDigests")] = QStringList{digest(restoredLines.lines.value(0))};
            }
            restored[QStringLiteral("Stored")] = slip(9);
            if (c.database)
                restored[QStringLiteral("Database")] = QString::fromLatin1(c.database);
            restored[QStringLiteral("Transaction")] = sound.id() + c.transactionsAhead;
            writeEntry(QStringLiteral("0_restored"), restored);

            Window other;
            const auto written = other.press(*station, restoredLines, 10);
            EXPECT_EQ(written.result, Result::Written) << written.told.toStdString();
            EXPECT_EQ(written.before, c.said ? db::droppedText({slip(9)}) : QString());
            EXPECT_EQ(other.written, 1);
            EXPECT_EQ(namedInFile(), QStringList{slip(5)});
            EXPECT_TRUE(entriesInFile()[soundName].value(QStringLiteral("Committed")).toBool()) << "the sound entry not asked";

            Window typedAgain;
            const auto asked = typedAgain.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 11);
            EXPECT_EQ(asked.result, Result::Declined);
            EXPECT_EQ(typedAgain.asked, QStringList{slip(5)});
            EXPECT_TRUE(asked.before.isEmpty()) << "the dropped entry told again: " << asked.before.toStdString();
        }
        TearDown();
        SetUp();
    }
}

// A program ended (kill -9) after its COMMIT went out and before the answer came: the entry is
// in the station's file, and the same typed again after the restart is asked about, never
// written twice.
TEST_F(StationListTest, AProgramKilledBetweenItsCommitAndTheAnswerLeavesItsSaveKnownToTheStation)
{
    std::atomic<bool> commitOut{false};
    test::TcpProxy relay(scratch().options().port);
    relay.loseAnswersAfter("COMMIT", "INSERT INTO build_file.tbCoHsExam", [&] { commitOut = true; });
    const auto program = startSecondProgram(QStringLiteral("commit"), kRelayPort, QString::number(relay.port()));
    QElapsedTimer waited;
    waited.start();
    while (!(commitOut && examsNamed(QStringLiteral("KILLED")) == 1) && waited.elapsed() < 20000 && program->state() != QProcess::NotRunning)
        program->waitForFinished(20);
    ASSERT_EQ(examsNamed(QStringLiteral("KILLED")), 1) << program->readAll().toStdString();
    ASSERT_EQ(program->state(), QProcess::Running) << program->readAll().toStdString();
    program->kill();
    ASSERT_TRUE(program->waitForFinished(10000));

    // This program started again after it: the entry kept before the number was drawn is
    // named by the save's own row.
    db::UnconfirmedSaves::keepIn(&settings::open);
    EXPECT_EQ(namedInFile().size(), 1);
    Window typedAgain;
    const auto asked = typedAgain.press(conn(), charge(QStringLiteral("H3"), QStringLiteral("HS003")), [&] {
        db::Transaction transaction(conn());
        insertExam(conn(), QStringLiteral("KILLED2"), QStringLiteral("KILLED"));
        db::commitSave(transaction, 12);
        return 12;
    });
    EXPECT_EQ(asked.result, Result::Declined) << asked.told.toStdString();
    EXPECT_EQ(typedAgain.asked, QStringList{slip(8)});
    EXPECT_EQ(namedInFile(), QStringList{slip(8)});
    EXPECT_EQ(examsNamed(QStringLiteral("KILLED")), 1) << "written twice";
}

// Whether another session finds any of `rows` held (each a SELECT of one counter's row): a save
// has drawn from it and not yet committed.
bool heldByAnother(db::Connection& probe, const QStringList& rows)
{
    db::Transaction transaction(probe);
    for (const QString& row : rows)
        try {
            probe.openRecordset(row + QStringLiteral(" FOR UPDATE NOWAIT"));
        } catch (const db::DatabaseError&) {
            return true;
        }
    return false;
}

// What a Save of the data layer made through a window's SaveOnce gave.
struct Typed {
    QString stored;            // written now: what it stored, by the name its row holds once committed
    QString notWritten;        // otherwise why not
    bool toldStored = false;   // told stored by an earlier Save, nothing written
    QStringList asked;         // the stored saves it asked about before adding their lines again (answered No)
};

// A save of the data layer made through a window's SaveOnce, as the window makes it.
template <typename Saved, typename Save>
Typed savedThroughAWindow(db::Connection& c, const db::SaveContent& content, std::function<QString(const Saved&)> what, Save save)
{
    db::SaveOnce<Saved> window{kStationWindow};
    Typed typed;
    typename db::SaveOnce<Saved>::Steps steps;
    steps.content = content;
    steps.what = what;
    steps.ask = [&typed](const std::vector<db::UnconfirmedSaves::Earlier>& stored, const QStringList&) {
        for (const db::UnconfirmedSaves::Earlier& earlier : stored)
            typed.asked << earlier.what;
        return db::Repeat::Nothing;
    };
    const auto outcome = window.save(c, steps, save);
    typed.toldStored = outcome.result == db::SaveOnce<Saved>::Result::SavedEarlier;
    if (outcome.result != db::SaveOnce<Saved>::Result::Written)
        typed.notWritten = QStringLiteral("not written: ") + outcome.told + outcome.storedWhat;
    else
        typed.stored = what(*outcome.saved);
    return typed;
}

// A save that draws numbers from a counter every workstation draws from: what it needs beside
// the demo data, the counter rows it holds once it has drawn, the save, and what counts the
// saves of it stored.
struct NumberedSave {
    const char* name;
    QStringList seed;
    QStringList counterRows;
    std::function<Typed(db::Connection&)> save;
    QString stored;
};

std::vector<NumberedSave> numberedSaves(db::Connection& c)
{
    requests::ChargeRequest charge;
    charge.patIdNum = charge.idNumText = c.scalar(QStringLiteral("SELECT MIN(IDNum) FROM Patient_Data..tbPatient")).toString();
    charge.hospNum = c.scalar(QStringLiteral("SELECT HospNum FROM Patient_Data..tbPatient WHERE IDNum = ?"), {charge.patIdNum}).toString();
    charge.doctorId = QStringLiteral("D003");
    charge.userCode = QStringLiteral("CLERK");
    charge.clientName = QStringLiteral("DEMO");
    charge.lines.push_back({QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("12-LEAD ECG"), QStringLiteral("ROUTINE"),
                            QStringLiteral("1"), QStringLiteral("400.00"), QStringLiteral("400.00"), QStringLiteral("HS"), {}, {}});

    requests::AssessmentRequest assessment;
    assessment.hospNum = QStringLiteral("H1");
    assessment.idNum = QStringLiteral("CASH");
    assessment.lastName = QStringLiteral("CRUZ");
    assessment.firstName = QStringLiteral("ANA");
    assessment.doctorId = QStringLiteral("0");
    assessment.userCode = QStringLiteral("CLERK");
    assessment.clientName = QStringLiteral("DEMO");
    assessment.lines = {{QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("12-LEAD ECG"), QStringLiteral("1"),
                         QStringLiteral("400.00"), {}, {}, {}}};

    const std::vector<requests::CreditMemoItem> memo{{QStringLiteral("HS001"), QStringLiteral("HS"), QStringLiteral("1"),
                                                      QStringLiteral("400"), QStringLiteral("12-LEAD ECG")}};
    const requests::ListedPatient memoPatient{QStringLiteral("CRUZ, ANA"), {}};

    const patients::WalkInPatient walkIn{QStringLiteral("CRUZ"), QStringLiteral("ANA"), QStringLiteral("B"), QStringLiteral("1 MAIN ST."),
                                         QStringLiteral("POBLACION"), QString(), QStringLiteral("F"), QString(), QStringLiteral("1"),
                                         QStringLiteral("40")};

    const QString assessmentCounter = QStringLiteral("SELECT AssessmentNum FROM Billing..tbAssessmentNum WHERE RowID = 1");
    const QString assessmentCounterRow = QStringLiteral("INSERT INTO Billing..tbAssessmentNum (RowID, AssessmentNum, RequestNum, CMAdvisenum) "
                                                        "VALUES (1, 0, 0, 1) ON CONFLICT (RowID) DO NOTHING");
    return {
        {"a charge",
         {QStringLiteral("INSERT INTO Cardio..tbHrtCounters (CounterName, CounterValue) VALUES ('chargeslip', 500) ON CONFLICT DO NOTHING")},
         {QStringLiteral("SELECT CounterValue FROM Cardio..tbHrtCounters WHERE CounterName = 'chargeslip'")},
         [charge](db::Connection& c) {
             QString formType;
             return savedThroughAWindow<requests::SavedCharge>(c, requests::chargeContent(charge), requests::savedChargeName,
                                                               [&] { return requests::saveInpatientCharge(c, charge, formType); });
         },
         QStringLiteral("SELECT COUNT(DISTINCT Refnum) FROM Cardio..tbHrtMaster WHERE ItemID = 'HS001'")},
        {"an assessment", {assessmentCounterRow}, {assessmentCounter},
         [assessment](db::Connection& c) {
             return savedThroughAWindow<requests::SavedAssessment>(
                 c, requests::assessmentContent(assessment), requests::savedAssessmentName,
                 [&] { return requests::saveAssessment(c, assessment); });
         },
         QStringLiteral("SELECT COUNT(DISTINCT RefNum) FROM Billing..tbCashAssessment WHERE HospNum = 'H1'")},
        {"a credit memo",
         {assessmentCounterRow,
          QStringLiteral("INSERT INTO Billing..tbCashAssessment (RefNum, ORNumber, RequestNum, ItemID, RevenueID, Quantity, Amount) "
                         "VALUES ('HS900', 'OR900', '900', 'HS001', 'HS', 1, 400)")},
         {assessmentCounter},
         [memo, memoPatient](db::Connection& c) {
             return savedThroughAWindow<QString>(
                 c, requests::creditMemoContent(QStringLiteral("OR900"), memo), requests::creditMemoName,
                 [&] { return requests::saveCreditMemo(c, QStringLiteral("OR900"), memoPatient, QStringLiteral("SUP1"), memo); });
         },
         QStringLiteral("SELECT COUNT(DISTINCT CMAdviseNum) FROM Billing..tbCashCMAdvise WHERE ORNumber = 'OR900'")},
        {"a walk-in registration",
         {QStringLiteral("DELETE FROM Patient_Data..tbLastWalkInNum"),
          QStringLiteral("INSERT INTO Patient_Data..tbLastWalkInNum (lastopd, transnum) VALUES ('W0000002', '')"),
          QStringLiteral("INSERT INTO Cardio..tbHrtCounters (CounterName, CounterValue) VALUES ('walkinnum', 2) ON CONFLICT DO NOTHING")},
         {QStringLiteral("SELECT CounterValue FROM Cardio..tbHrtCounters WHERE CounterName = 'walkinnum'"),
          QStringLiteral("SELECT lastopd FROM Patient_Data..tbLastWalkInNum")},
         [walkIn](db::Connection& c) {
             return savedThroughAWindow<patients::RegisteredWalkIn>(c, patients::walkInContent(walkIn), patients::registeredWalkInText,
                                                                    [&] { return patients::registerWalkInPatient(c, walkIn); });
         },
         QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbCashPatient WHERE LastName = 'CRUZ' AND FirstName = 'ANA'")},
    };
}

// The station's list does its part of a save that draws numbers before the save draws them:
// every other workstation's save of the kind waits for the counters while they are held, so the
// settings are neither read nor written then; the entry is in them before the numbers are
// drawn, and the save's own row names it by them.
TEST_F(StationListTest, ANumberedSavesEntryIsKeptBeforeItsNumbersAreDrawnAndTheSettingsAreLeftAloneWhileTheyAreHeld)
{
    loadDemoData();
    for (const NumberedSave& save : numberedSaves(conn())) {
        SCOPED_TRACE(save.name);
        for (const QString& statement : save.seed)
            run(statement);
        struct Opened {
            std::atomic<int> any{0}, whileHeld{0};
        };
        const auto opened = std::make_shared<Opened>();
        db::UnconfirmedSaves::keepIn([probe = openAnother(), rows = save.counterRows, opened] {
            ++opened->any;
            if (heldByAnother(*probe, rows))
                ++opened->whileHeld;
            return settings::open();
        });
        const int openedBefore = opened->any;
        const Typed typed = save.save(conn());
        const QString& stored = typed.stored;
        db::UnconfirmedSaves::keepIn(&settings::open);
        ASSERT_TRUE(typed.notWritten.isEmpty()) << typed.notWritten.toStdString();
        EXPECT_GT(opened->any, openedBefore) << "the entry was not kept in the settings";
        EXPECT_EQ(opened->whileHeld, 0) << "the settings were opened while the counters were held";
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbSaveProof WHERE Stored = ?"), {stored}).toInt(), 1)
            << "the save's row does not name it " << stored.toStdString();
        EXPECT_TRUE(entriesInFile().empty()) << "the answered save left its entry";
    }
}

// A save that fails once its entry is kept, as its numbers are drawn or its rows written by
// them, leaves the station's list and its settings, and nothing of it is written.
TEST_F(StationListTest, ANumberedSaveThatFailsAfterItsEntryIsKeptLeavesTheStationsList)
{
    loadDemoData();
    std::vector<NumberedSave> saves = numberedSaves(conn());
    const struct {
        const char* name;
        std::size_t save;        // of numberedSaves()
        QStringList fault;       // after the save's own seed
        QString rows;            // what counts the save's rows
    } cases[] = {
        {"a walk-in whose counter row is gone", 3, {QStringLiteral("DELETE FROM Patient_Data..tbLastWalkInNum")},
         QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbCashPatient WHERE LastName = 'CRUZ'")},
        {"an assessment line whose procedure fails", 1, {QStringLiteral("DROP TABLE Billing..tbCashAssessment")},
         QStringLiteral("SELECT AssessmentNum FROM Billing..tbAssessmentNum WHERE RowID = 1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NumberedSave& save = saves.at(c.save);
        for (const QString& statement : save.seed + c.fault)
            run(statement);
        const QVariant rowsBefore = value(c.rows);
        db::UnconfirmedSaves::keepIn(&settings::open);
        EXPECT_THROW(save.save(conn()), db::DatabaseError);
        db::UnconfirmedSaves::keepIn(&settings::open);
        EXPECT_TRUE(entriesInFile().empty()) << "the failed save left its entry";
        EXPECT_TRUE(db::UnconfirmedSaves::notKnown(&conn()).isEmpty());
        EXPECT_EQ(value(c.rows), rowsBefore) << "written by the failed save";
        TearDown();
        SetUp();
        loadDemoData();
    }
}

// The station's program killed (a crash, a power cut) at a statement of a save that draws
// numbers, on either backend: "<save>:<statement>", the save of numberedSaves() and the
// statement after which it is killed (0: none; it tells how many it ran).
const QString kKilledSave = QStringLiteral("CARDIO_KILLED_SAVE");
const QString kStatementsRun = QStringLiteral("statements run: ");

// The station's program that the test below kills: it saves as the first program's settings
// say, and is nothing when this program runs otherwise.
TEST(KilledSaveProgram, SavesAndIsKilledAtTheStatementItIsGiven)
{
    const QString task = qEnvironmentVariable(qPrintable(kKilledSave));
    if (task.isEmpty())
        GTEST_SKIP() << "only the station's program that KilledSaveTest kills";
    settings::setSettingsFile(qEnvironmentVariable(qPrintable(kSettingsFile)));
    settings::loadCipher();
    db::UnconfirmedSaves::keepIn(&settings::open);
    hospitaldb::registerProcedures();
    gblRevenueID = QStringLiteral("HS");
    const auto connection = db::Connection::open(settings::connectionOptions());
    const std::vector<NumberedSave> saves = numberedSaves(*connection);
    const NumberedSave& save = saves.at(task.section(QLatin1Char(':'), 0, 0).toUInt());
    const int killedAt = task.section(QLatin1Char(':'), 1, 1).toInt();
    int statements = 0;
    const db::StatementWatch watch([&](const QString&) {
        if (++statements == killedAt)
            ::kill(::getpid(), SIGKILL);
    });
    const Typed typed = save.save(*connection);
    std::cout << kStatementsRun.toStdString() << statements << std::endl;
    EXPECT_TRUE(typed.notWritten.isEmpty()) << typed.notWritten.toStdString();
}

class KilledSaveTest : public test::LoggedInTest {
protected:
    // A fresh database for `save`, its settings file without entries.
    void freshDatabase(const NumberedSave& save)
    {
        TearDown();
        SetUp();
        loadDemoData();
        for (const QString& statement : save.seed)
            run(statement);
    }
    int stored(const NumberedSave& save) { return value(save.stored).toInt(); }

    // The station's program saving `save` and killed after statement `killedAt` (0: not
    // killed): how many statements it ran when it was not.
    static int killedProgram(std::size_t save, int killedAt)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kKilledSave, QStringLiteral("%1:%2").arg(save).arg(killedAt));
        environment.insert(kSettingsFile, settings::settingsFile());
        environment.remove(QStringLiteral("GTEST_OUTPUT"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KilledSaveProgram.*")});
        EXPECT_TRUE(program.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(program.readAll());
        if (killedAt > 0) {
            EXPECT_EQ(program.exitStatus(), QProcess::CrashExit) << "not killed: " << output.toStdString();
            return 0;
        }
        EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
        const qsizetype told = output.indexOf(kStatementsRun);
        return told < 0 ? 0 : output.mid(told + kStatementsRun.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    }

    // The same typed again after the program's start: held back only while the server has not
    // ended the killed program's transaction.
    Typed typedAgain(const NumberedSave& save)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            Typed typed = save.save(conn());
            if (!typed.notWritten.contains(QLatin1String("has not told yet")) || waited.elapsed() > 20000)
                return typed;
            QThread::msleep(100);
        }
    }
};

// A program killed after any statement of a save that draws numbers, the moment between its
// COMMIT and its message among them, then started again: the same typed again is stored once
// in all, written when the killed save was not stored, and asked about (No) or told stored
// (what is stored once only, a credit memo) when it was, never stored twice unasked.
TEST_F(KilledSaveTest, TheSameTypedAgainAfterAKillAtAnyStatementOfANumberedSaveIsNeverStoredTwiceUnasked)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE("kill moments drawn with seed " + std::to_string(seed));
    QRandomGenerator moments(seed);
    loadDemoData();
    const std::vector<NumberedSave> saves = numberedSaves(conn());
    for (std::size_t index = 0; index < saves.size(); ++index) {
        const NumberedSave& save = saves[index];
        SCOPED_TRACE(save.name);
        freshDatabase(save);
        const int statements = killedProgram(index, 0);
        ASSERT_GT(statements, 2);
        // After the COMMIT (before the save's message), before it, and three others.
        std::vector<int> killedAt{statements, statements - 1};
        for (int i = 0; i < 3; ++i)
            killedAt.push_back(1 + int(moments.bounded(quint32(statements - 1))));
        for (const int statement : killedAt) {
            SCOPED_TRACE("killed after statement " + std::to_string(statement) + " of " + std::to_string(statements));
            freshDatabase(save);
            const int before = stored(save);
            killedProgram(index, statement);
            db::UnconfirmedSaves::keepIn(&settings::open);   // the program started again
            const int storedByTheKilled = stored(save) - before;
            ASSERT_LE(storedByTheKilled, 1);
            const Typed again = typedAgain(save);
            EXPECT_EQ(stored(save) - before, 1) << "stored twice or never: " << again.notWritten.toStdString();
            if (storedByTheKilled == 1) {
                EXPECT_TRUE(again.stored.isEmpty()) << "written again unasked as " << again.stored.toStdString();
                EXPECT_TRUE(again.toldStored || !again.asked.isEmpty()) << again.notWritten.toStdString();
                EXPECT_EQ(again.toldStored, save.stored.contains(QLatin1String("tbCashCMAdvise"))) << again.notWritten.toStdString();
            } else {
                EXPECT_FALSE(again.stored.isEmpty()) << again.notWritten.toStdString();
            }
        }
    }
}

// A settings file that cannot be written keeps the entry in this program only: the save says so
// at once, the same typed again is still held back, and the exit names it; once the file can be
// written, the entry goes there and the exit says it is kept.
TEST_F(StationListTest, ASaveTheSettingsFileCannotKeepIsSaidAtOnceNamedAtTheExitAndWrittenThereOnceItCanBe)
{
    const struct {
        const char* name;
        bool fullDisk;   // a full file system; otherwise a settings folder that is a file
    } cases[] = {{"a settings folder that is a file", false}, {"a full disk", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QTemporaryDir dir;
            std::optional<test::SmallDisk> disk;
            QString file;
            QString notAFolderPath;
            if (c.fullDisk) {
                disk.emplace(64);
                if (!disk->mounted()) {
                    std::cout << "skipped (" << c.name << "): no file system can be mounted here\n";
                    continue;
                }
                disk->fill();
                file = disk->filePath(QStringLiteral("cardio.ini"));
            } else {
                QFile notAFolder(dir.filePath(QStringLiteral("profile")));
                ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
                notAFolderPath = notAFolder.fileName();
                file = notAFolderPath + QStringLiteral("/cardio.ini");
            }
            settings::setSettingsFile(file);
            db::UnconfirmedSaves::keepIn(&settings::open);
            const auto station = openAnother();
            HeldTransaction held = hold(QStringLiteral("HELD"));
            Window lost;
            const auto told = lost.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 5, &held);
            EXPECT_EQ(told.result, Result::NotKnown);
            ASSERT_TRUE(db::UnconfirmedSaves::unkeptReason().contains(file)) << db::UnconfirmedSaves::unkeptReason().toStdString();
            EXPECT_TRUE(told.told.endsWith(db::notKeptText(db::UnconfirmedSaves::unkeptReason()))) << told.told.toStdString();
            EXPECT_EQ(db::UnconfirmedSaves::notKept(), QStringList{slip(5)});
            const QString exit = MainWindowExit::exitQuestion();
            EXPECT_TRUE(exit.contains(QLatin1String("could not keep these saves in its settings file: slip 5"))) << exit.toStdString();
            EXPECT_FALSE(exit.contains(QLatin1String("This workstation keeps them"))) << exit.toStdString();

            Window typedAgain;
            EXPECT_EQ(typedAgain.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 6).result, Result::HeldBack);

            if (c.fullDisk) {
                ASSERT_TRUE(QFile::remove(disk->filePath(QStringLiteral("filler"))));
            } else {
                ASSERT_TRUE(QFile::remove(notAFolderPath));
                ASSERT_TRUE(QDir().mkdir(notAFolderPath));
            }
            const QString writable = MainWindowExit::exitQuestion();
            EXPECT_TRUE(writable.contains(QLatin1String("not told yet whether these saves were stored: slip 5. This workstation keeps them")))
                << writable.toStdString();
            EXPECT_FALSE(writable.contains(QLatin1String("could not keep"))) << writable.toStdString();
            EXPECT_EQ(namedInFile(), QStringList{slip(5)});
            held.commit();
            EXPECT_EQ(MainWindowExit::exitQuestion().toStdString(), "Are you sure you want to exit?");
            EXPECT_TRUE(db::UnconfirmedSaves::notKept().isEmpty()) << "a save the server told of named as not kept";
            EXPECT_EQ(typedAgain.written, 0);
        }
        TearDown();
        SetUp();
    }
}

// An entry of another server database is never named here and holds nothing back here; once no
// start could ask its server for a day, it is dropped with the sentence, as nothing waits on it
// for ever.
TEST_F(StationListTest, AnotherDatabasesEntryIsNotNamedHereAndGoesWithASentenceAfterADay)
{
    const struct {
        const char* name;
        int hoursAgo;
        bool dropped;
    } cases[] = {{"saved this morning", 3, false}, {"saved the day before", 25, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const db::SaveContent content = charge(QStringLiteral("H1"), QStringLiteral("HS001"));
        writeEntry(QStringLiteral("elsewhere"), {{QStringLiteral("Database"), QStringLiteral("7.7")},
                                                 {QStringLiteral("Server"), QStringLiteral("192.0.2.1:5432/cardio")},
                                                 {QStringLiteral("Transaction"), 733},
                                                 {QStringLiteral("Proof"), QStringLiteral("its own row")},
                                                 {QStringLiteral("Digest"), digest(content.whole)},
                                                 {QStringLiteral("LineDigests"), QStringList{digest(content.lines.value(0))}},
                                                 {QStringLiteral("Stored"), slip(9)},
                                                 {QStringLiteral("Committed"), false},
                                                 {QStringLiteral("Added"), QDateTime::currentDateTimeUtc().addSecs(-3600 * c.hoursAgo)}});
        db::UnconfirmedSaves::keepIn(&settings::open);
        Window window;
        const auto written = window.press(conn(), content, 10);
        EXPECT_EQ(written.result, Result::Written) << written.told.toStdString();
        EXPECT_EQ(written.before, c.dropped ? db::tooOldText({slip(9)}) : QString());
        EXPECT_EQ(namedInFile(), c.dropped ? QStringList() : QStringList{slip(9)});
        EXPECT_TRUE(db::UnconfirmedSaves::notKnown(&conn()).isEmpty());
        EXPECT_EQ(MainWindowExit::exitQuestion().toStdString(), "Are you sure you want to exit?");
        TearDown();
        SetUp();
    }
}

// The station's file keeps of a save digests of what it writes and what a question names (here
// the walk-in's number): no value typed; the same typed again is still found.
TEST_F(StationListTest, TheStationsFileKeepsDigestsOfASaveAndOnlyWhatAQuestionNames)
{
    const auto station = openAnother();
    HeldTransaction held = hold(QStringLiteral("HELD"));
    const db::SaveContent content = db::addingContent(QStringLiteral("walk-in"), {QStringLiteral("DELA CRUZ, JUAN"), QStringLiteral("01/02/1960")},
                                                      {{QStringLiteral("W"), QStringLiteral("walk-in"), {QStringLiteral("555-0100")}}});
    Window lost;
    EXPECT_EQ(lost.press(*station, content, 5, &held).result, Result::NotKnown);
    ASSERT_EQ(entriesInFile().size(), 1u);
    const QVariantMap values = entriesInFile().begin()->second;
    for (auto value = values.begin(); value != values.end(); ++value) {
        const QString text = value.value().toStringList().join(QLatin1Char(' '));
        for (const char* typed : {"DELA CRUZ", "1960", "555-0100"})
            EXPECT_FALSE(text.contains(QLatin1String(typed))) << value.key().toStdString() << ": " << text.toStdString();
    }
    held.commit();
    Window typedAgain;
    EXPECT_EQ(typedAgain.press(*station, content, 6).result, Result::Declined);
    EXPECT_EQ(typedAgain.asked, QStringList{slip(5)});
}

} // namespace

namespace {

// A save learnt stored by one program of the station while the other still holds its earlier
// read of the station's file: the proof stays on the server, so the other program, asking, finds
// it and asks before adding it again, in either order of the two.
TEST_F(StationListTest, AnotherProgramsEarlierReadOfALearntSaveIsAskedAboutNeverWrittenAgain)
{
    for (const bool learntFirst : {true, false}) {
        SCOPED_TRACE(learntFirst ? "one program learns, then the other asks" : "one program asks, then the other learns");
        {
            const auto station = openAnother();
            HeldTransaction held = hold(QStringLiteral("HELD"));
            Window lost;
            EXPECT_EQ(lost.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 5, &held).result, Result::NotKnown);
            const std::map<QString, QVariantMap> earlierRead = entriesInFile();
            ASSERT_EQ(earlierRead.size(), 1u);
            held.commit();

            Window learner, asker;
            const auto learnt = [&] {
                EXPECT_EQ(learner.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 6).result, Result::Declined);
            };
            if (learntFirst)
                learnt();
            // The other program's list as it read it before the answer was learnt.
            for (const auto& [name, values] : earlierRead)
                writeEntry(name, values);
            db::UnconfirmedSaves::keepIn(&settings::open);
            const auto asked = asker.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 7);
            EXPECT_EQ(asked.result, Result::Declined) << asked.told.toStdString();
            EXPECT_EQ(asker.asked, QStringList{slip(5)});
            EXPECT_EQ(asker.written, 0) << "written again";
            if (!learntFirst)
                learnt();
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbSaveProof")).toInt(), 1) << "the proof taken off";
        }
        TearDown();
        SetUp();
    }
}

// A save learnt stored whose row the server no longer holds (brought back from a copy that lacks
// it) is stored no more: the window's own Save again and another opening's both write, and
// neither is told stored or asked.
TEST_F(StationListTest, ASaveLearntStoredWhoseRowIsGoneIsDroppedAndWrittenAgain)
{
    const auto station = openAnother();
    HeldTransaction held = hold(QStringLiteral("HELD"));
    Window lost;
    EXPECT_EQ(lost.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 5, &held).result, Result::NotKnown);
    held.commit();
    Window learner;
    EXPECT_EQ(learner.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 6).result, Result::Declined);
    EXPECT_EQ(learner.asked, QStringList{slip(5)});

    run(QStringLiteral("DELETE FROM Cardio..tbSaveProof"));   // the server went back to a copy before the save
    const auto again = lost.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 5);
    EXPECT_EQ(again.result, Result::Written) << again.told.toStdString();
    EXPECT_TRUE(again.before.isEmpty()) << again.before.toStdString();
    Window another;
    EXPECT_EQ(another.press(*station, charge(QStringLiteral("H1"), QStringLiteral("HS001")), 8).result, Result::Written);
    EXPECT_TRUE(another.asked.isEmpty());
}

// The day's edge judged by the server's clock alone, whatever the workstation's says: a save's
// row is kept past the day in which its absence is trusted, so a stored save is asked about at
// the edge, one whose row is not there is written without a word within its day and with the
// sentence past it.
TEST_F(StationListTest, TheDaysEdgeIsTheServersWhateverTheWorkstationsClockSays)
{
    enum class Then { Asked, Written, WrittenWithSentence };
    const struct {
        const char* name;
        int serverMinutesAgo;    // when the save was made, by the server's clock
        int stationMinutesAgo;   // by the workstation's
        bool rowWritten;
        Then then;
    } cases[] = {
        {"stored, a minute past the day, the workstation's clock behind", 24 * 60 + 1, 24 * 60 - 4, true, Then::Asked},
        {"stored, a minute before the day's end, the workstation's clock ahead", 24 * 60 - 1, 24 * 60 + 4, true, Then::Asked},
        {"not stored, within its day, the workstation's clock ahead", 24 * 60 - 2, 24 * 60 + 3, false, Then::Written},
        {"not stored, past its day, the workstation's clock behind", 24 * 60 + 2, 24 * 60 - 3, false, Then::WrittenWithSentence},
        {"stored, well into the next day", 40 * 60, 40 * 60, true, Then::Asked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            HeldTransaction done = hold(QStringLiteral("DONE"));
            done.commit();
            const db::SaveContent content = charge(QStringLiteral("H1"), QStringLiteral("HS001"));
            const QDateTime serverThen = conn().serverNow().addSecs(-60 * c.serverMinutesAgo);
            const QString proof = QStringLiteral("edge %1").arg(c.serverMinutesAgo);
            if (c.rowWritten)
                run(QStringLiteral("INSERT INTO Cardio..tbSaveProof (ProofKey, SavedAt) VALUES (?, ?)"), {proof, serverThen});
            // A program's start meanwhile purges the old proofs.
            db::UnconfirmedSaves::keepIn(&settings::open);
            EXPECT_TRUE(db::UnconfirmedSaves::notKnown(&conn()).isEmpty());
            writeEntry(QStringLiteral("edge"), {{QStringLiteral("Database"), QString()},
                                               {QStringLiteral("Server"), QStringLiteral("%1:%2/%3").arg(conn().options().host).arg(conn().options().port).arg(conn().options().database)},
                                               {QStringLiteral("Transaction"), done.id()},
                                               {QStringLiteral("Proof"), proof},
                                               {QStringLiteral("Digest"), digest(content.whole)},
                                               {QStringLiteral("LineDigests"), QStringList{digest(content.lines.value(0))}},
                                               {QStringLiteral("Stored"), slip(9)},
                                               {QStringLiteral("Committed"), false},
                                               {QStringLiteral("Added"), QDateTime::currentDateTimeUtc().addSecs(-60 * c.stationMinutesAgo)},
                                               {QStringLiteral("SavedAt"), serverThen}});
            db::UnconfirmedSaves::keepIn(&settings::open);
            Window window;
            const auto outcome = window.press(conn(), content, 10);
            switch (c.then) {
            case Then::Asked:
                EXPECT_EQ(outcome.result, Result::Declined) << outcome.told.toStdString();
                EXPECT_EQ(window.asked, QStringList{slip(9)});
                break;
            case Then::Written:
                EXPECT_EQ(outcome.result, Result::Written);
                EXPECT_TRUE(outcome.before.isEmpty()) << outcome.before.toStdString();
                break;
            case Then::WrittenWithSentence:
                EXPECT_EQ(outcome.result, Result::Written);
                EXPECT_EQ(outcome.before, db::tooOldText({slip(9)}));
                break;
            }
        }
        TearDown();
        SetUp();
    }
}

// The question before a stored line is added again says when it was saved by the server's
// clock, as the save's own row holds it, whatever the workstation's clock says.
TEST_F(StationListTest, TheQuestionTellsWhenTheSaveWasMadeByTheServersClock)
{
    const struct {
        const char* name;
        int stationAheadMinutes;   // the workstation's clock against the server's
    } cases[] = {{"the workstation's clock behind", -95}, {"the workstation's clock ahead", 95}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            HeldTransaction done = hold(QStringLiteral("DONE"));
            done.commit();
            const db::SaveContent content = charge(QStringLiteral("H1"), QStringLiteral("HS001"));
            const QDateTime serverThen = conn().serverNow().addSecs(-60 * 10);
            run(QStringLiteral("INSERT INTO Cardio..tbSaveProof (ProofKey, SavedAt) VALUES ('clock', ?)"), {serverThen});
            writeEntry(QStringLiteral("clock"), {{QStringLiteral("Database"), QString()},
                                                {QStringLiteral("Server"), QStringLiteral("%1:%2/%3").arg(conn().options().host).arg(conn().options().port).arg(conn().options().database)},
                                                {QStringLiteral("Transaction"), done.id()},
                                                {QStringLiteral("Proof"), QStringLiteral("clock")},
                                                {QStringLiteral("Digest"), digest(content.whole)},
                                                {QStringLiteral("LineDigests"), QStringList{digest(content.lines.value(0))}},
                                                {QStringLiteral("Stored"), slip(9)},
                                                {QStringLiteral("Committed"), false},
                                                {QStringLiteral("Added"), QDateTime::currentDateTimeUtc().addSecs(60 * (c.stationAheadMinutes - 10))},
                                                {QStringLiteral("SavedAt"), serverThen}});
            db::UnconfirmedSaves::keepIn(&settings::open);
            Window window;
            EXPECT_EQ(window.press(conn(), content, 10).result, Result::Declined);
            ASSERT_EQ(window.askedAbout.size(), 1u);
            EXPECT_EQ(window.askedAbout.front().at, serverThen)
                << window.askedAbout.front().at.toString(Qt::ISODate).toStdString() << " / by the server: " << serverThen.toString(Qt::ISODate).toStdString();
            const QString question = saveTold::repeatQuestion(window.askedAbout, {}, QStringLiteral("Charge it again?"), false);
            EXPECT_TRUE(question.contains(QStringLiteral("at %1 as").arg(saveTold::when(serverThen)))) << question.toStdString();
        }
        TearDown();
        SetUp();
    }
}

} // namespace
