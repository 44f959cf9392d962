// Sixteen workstations saving ten-line in-patient requests at once on the database server: the
// data layer's save alone (bare), then each save as the request window makes it (through the
// station's list of saves, kept in a settings file of each workstation's own); beside them pgbench
// running the same statements as one script per save, in the extended protocol with prepared
// statements as the program sends them. A save that fails, a save whose rows are not there after
// it, or pgbench failing fails the run (exit code 1), and no figure is printed from it.
//
//   CARDIO_BENCH_PGPORT=55512 build/bench/requests/bench_workstations
//
// CARDIO_BENCH_WORKSTATIONS (16) and CARDIO_BENCH_SECONDS (20, each of the three) change the run.
#include "BenchDatabases.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "WindowSave.h"
#include "requests/ChargeSave.h"
#include "shared/Globals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace cardio;

namespace {

constexpr int kLines = 10;

QString examCode(int line) { return QStringLiteral("BX%1").arg(line, 2, 10, QLatin1Char('0')); }

// Ten exams of the department on a fresh database; the admission every save charges.
QString prepareHospital(db::Connection& c)
{
    c.execute(QStringLiteral("DELETE FROM Build_File..tbCoHsExam WHERE HsExamID LIKE 'BX%'"));
    for (int i = 0; i < kLines; ++i)
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RateA) VALUES (?, ?, 'A', ?)"),
                  {examCode(i), QStringLiteral("BENCH EXAM %1").arg(i), 400 + i});
    return c.scalar(QStringLiteral("SELECT IDNum FROM Patient_Data..tbPatient ORDER BY IDNum")).toString();
}

requests::ChargeRequest tenLines(const QString& admission)
{
    requests::ChargeRequest request;
    request.patIdNum = request.idNumText = admission;
    request.hospNum = QStringLiteral("H0000001");
    request.doctorId = QStringLiteral("D003");
    request.doctor = QStringLiteral("GARCIA, ANA");
    request.userCode = QStringLiteral("BENCH");
    request.clientName = QStringLiteral("DEMO");
    for (int i = 0; i < kLines; ++i) {
        const QString price = QString::number(400 + i) + QStringLiteral(".00");
        request.lines.push_back({QStringLiteral("HS"), examCode(i), QStringLiteral("BENCH EXAM %1").arg(i), QStringLiteral("ROUTINE"),
                                 QStringLiteral("1"), price, price, QStringLiteral("HS"), {}, {}});
    }
    return request;
}

struct Run {
    double seconds = 0;
    std::vector<double> latenciesMs;
    QStringList failures;
};

enum class Path { Bare, ThroughList };

// Every workstation on its own thread and connection saves until the time is up.
Run saveAtOnce(const db::ConnectionOptions& options, const QString& admission, int workstations, int seconds, Path path)
{
    std::vector<std::vector<double>> latencies(workstations);
    std::vector<QString> failures(workstations);
    QTemporaryDir stations;
    QElapsedTimer clock;
    clock.start();
    const qint64 end = qint64(seconds) * 1000;
    std::vector<std::thread> threads;
    for (int w = 0; w < workstations; ++w)
        threads.emplace_back([&, w] {
            try {
                auto connection = db::Connection::open(options);
                std::optional<bench::StationList> list;
                if (path == Path::ThroughList)
                    list.emplace(stations.filePath(QStringLiteral("station%1.ini").arg(w)));
                bench::RequestWindow window;
                const requests::ChargeRequest request = tenLines(admission);
                QString formType;
                while (clock.elapsed() < end) {
                    QElapsedTimer save;
                    save.start();
                    if (path == Path::Bare)
                        bench::saveBare(*connection, request, formType);
                    else
                        window.save(*connection, request);
                    latencies[w].push_back(save.nsecsElapsed() / 1e6);
                }
            } catch (const std::exception& e) {
                // The workstation stops at its first failure: the run fails.
                failures[w] = QString::fromUtf8(e.what());
            }
        });
    for (std::thread& t : threads)
        t.join();
    Run run;
    run.seconds = clock.elapsed() / 1000.0;
    for (const auto& own : latencies)
        run.latenciesMs.insert(run.latenciesMs.end(), own.begin(), own.end());
    std::sort(run.latenciesMs.begin(), run.latenciesMs.end());
    for (int w = 0; w < workstations; ++w)
        if (!failures[w].isEmpty())
            run.failures << QStringLiteral("workstation %1: %2").arg(w + 1).arg(failures[w]);
    return run;
}

// The request rows the benchmark's saves have written so far.
qint64 savedRows(db::Connection& c)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE UserID = 'BENCH'")).toLongLong();
}

constexpr int kEarlierSaves = 500;

// The statistics of the tables the saves write, as they hold now.
void analyze(db::Connection& c)
{
    for (const char* table : {"Cardio..tbHrtMaster", "Station..tbNurseLogBook", "Billing..tbBillDailyBill"})
        c.execute(QStringLiteral("ANALYZE %1").arg(QLatin1String(table)));
}

// The admission holds the rows of earlier saves (a first run makes them, one save after
// another), so that each of the three meets the tables as a day's work leaves them and its
// statements are planned on their indexes, not on tables the statistics call empty.
void holdEarlierSaves(db::Connection& c, const QString& admission)
{
    const requests::ChargeRequest request = tenLines(admission);
    QString formType;
    for (qint64 saves = savedRows(c) / kLines; saves < kEarlierSaves; ++saves)
        bench::saveBare(c, request, formType);
}

double percentile(const std::vector<double>& sorted, double share)
{
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
}

// One save's statements as a pgbench script: the same reads, rows, counters and renumbering,
// with the values written in. The rows are written with stand-ins (unique per client, as only
// one transaction of a client runs at a time); the numbers are drawn last, carried by \gset and
// \set, and put in the stand-ins' places, as the program does.
QString pgbenchScript(const db::Connection& c, const QString& admission)
{
    auto sql = [&](const char* text) { return c.rewrite(QString::fromLatin1(text)); };
    auto standIn = [](const QString& what) { return QStringLiteral("'~' || :client_id || '-%1'").arg(what); };
    QString script;
    for (int i = 0; i < kLines; ++i)
        script += sql("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExamID = '%1';\n").arg(examCode(i));
    script += QStringLiteral("BEGIN;\nSELECT LOCALTIMESTAMP(0);\n");
    const QString slip = standIn(QStringLiteral("S"));
    for (int i = 0; i < kLines; ++i) {
        const QString code = examCode(i), amount = QString::number(400 + i), req = standIn(QString::number(i));
        script += sql("INSERT INTO Cardio..tbHrtMaster (HospNum, Idnum, RequestNum, ItemID, Amount, DoctorID, PatientType, Refnum, UserID, "
                      "NurseRequestNum, FormType, Quantity, PFFlag, ReaderID, ReaderFee, OutsideDoctor, RoomID, Remarks, RevenueID, "
                      "TransDate, requeststatus) VALUES ('H0000001', '%1', %4, '%2', %3, 'D003', 'I', %5, 'BENCH', "
                      "%4, 'A', 1, '0', '', 0, '', '', '', 'HS', LOCALTIMESTAMP(0), 'X');\n")
                      .arg(admission, code, amount, req, slip);
        script += sql("INSERT INTO Station..tbNurseLogBook (HospNum, IdNum, ItemID, Description, Amount, UserID, ProcessBy, ChargeSlip, "
                      "RevenueID, PatientType, RequestNum, Quantity, RequestDate, ProcessDate, RecordStatus) VALUES ('H0000001', '%1', "
                      "'%2', 'BENCH EXAM', %3, 'BENCH', 'BENCH', %5, 'HS', 'I', %4, 1, LOCALTIMESTAMP(0), "
                      "LOCALTIMESTAMP(0), 'X');\n")
                      .arg(admission, code, amount, req, slip);
        script += sql("INSERT INTO Billing..tbBillDailyBill (PatientType, IdNum, HospNum, TransDate, RefNum, ItemID, Amount, RevenueID, "
                      "UserID, Quantity, DeptCode, ChargeType, DoctorID, OutsideDoctor, PackageID) VALUES ('I', '%1', (SELECT HospNum "
                      "FROM Patient_Data..tbPatient WHERE IDNum = '%1'), LOCALTIMESTAMP(0), %4, '%2', %3, 'HS', "
                      "'BENCH', 1, 'HS', 'D', 'D003', '', '');\n")
                      .arg(admission, code, amount, slip);
    }
    // Each counter's turn is waited for before its draw; the request numbers are drawn at once.
    script += QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('chargeslip'));\n");
    script += sql("UPDATE Cardio..tbHrtCounters SET CounterValue = CounterValue + 1 WHERE CounterName = 'chargeslip' "
                  "RETURNING CounterValue AS slip") + QStringLiteral(" \\gset\n");
    script += QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('requestnum'));\n");
    script += sql("UPDATE Cardio..tbHrtCounters SET CounterValue = CounterValue + %1 WHERE CounterName = 'requestnum' "
                  "RETURNING CounterValue AS last").arg(kLines) + QStringLiteral(" \\gset\n");
    QStringList whens, standIns{slip};
    whens << QStringLiteral("WHEN %1 THEN 'C' || :slip || 'H'").arg(slip);
    for (int i = 0; i < kLines; ++i) {
        script += QStringLiteral("\\set n%1 :last - %2\n").arg(i).arg(kLines - 1 - i);
        whens << QStringLiteral("WHEN %1 THEN CAST(:n%2 AS VARCHAR(20))").arg(standIn(QString::number(i))).arg(i);
        standIns << standIn(QString::number(i));
    }
    auto renumber = [&](const QString& table, const QString& key, QStringList columns) {
        for (QString& column : columns)
            column = QStringLiteral("%1 = CASE %1 %2 ELSE %1 END").arg(column, whens.join(QLatin1Char(' ')));
        return c.rewrite(QStringLiteral("UPDATE %1 SET %2 WHERE %3 IN (%4);\n")
                             .arg(table, columns.join(QStringLiteral(", ")), key, standIns.join(QStringLiteral(", "))));
    };
    script += renumber(QStringLiteral("Cardio..tbHrtMaster"), QStringLiteral("RequestNum"),
                       {QStringLiteral("RequestNum"), QStringLiteral("Refnum"), QStringLiteral("NurseRequestNum")});
    script += renumber(QStringLiteral("Station..tbNurseLogBook"), QStringLiteral("RequestNum"),
                       {QStringLiteral("RequestNum"), QStringLiteral("ChargeSlip")});
    script += renumber(QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RefNum"), {QStringLiteral("RefNum")});
    return script + QStringLiteral("COMMIT;\n");
}

struct PgbenchRun {
    double tps = 0;
    qint64 transactions = 0;
    QString output;
};

// pgbench over the same time and clients: its transactions per second and how many it made.
// Throws when it fails or a client of it aborts.
PgbenchRun runPgbench(const db::ConnectionOptions& options, const QString& script, int clients, int seconds)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("save.sql")));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("pgbench's script cannot be written in " + folder.path().toStdString());
    file.write(script.toUtf8());
    file.close();
    QProcess pgbench;
    pgbench.setProcessChannelMode(QProcess::MergedChannels);
    pgbench.start(QStringLiteral("pgbench"),
                  {QStringLiteral("-n"), QStringLiteral("-h"), options.host, QStringLiteral("-p"), QString::number(options.port),
                   QStringLiteral("-U"), options.user, QStringLiteral("-c"), QString::number(clients), QStringLiteral("-j"),
                   QString::number(clients), QStringLiteral("-T"), QString::number(seconds),
                   // The program's own protocol: each statement prepared once per connection.
                   QStringLiteral("-M"), QStringLiteral("prepared"), QStringLiteral("-f"), file.fileName(),
                   options.database});
    if (!pgbench.waitForStarted())
        throw std::runtime_error("pgbench cannot be started: " + pgbench.errorString().toStdString());
    if (!pgbench.waitForFinished(seconds * 1000 + 60000))
        throw std::runtime_error("pgbench did not finish");
    PgbenchRun run;
    run.output = QString::fromUtf8(pgbench.readAll());
    const QRegularExpressionMatch tps = QRegularExpression(QStringLiteral("tps = ([0-9.]+)")).match(run.output);
    const QRegularExpressionMatch made =
        QRegularExpression(QStringLiteral("number of transactions actually processed: ([0-9]+)")).match(run.output);
    if (pgbench.exitStatus() != QProcess::NormalExit || pgbench.exitCode() != 0 || !tps.hasMatch() || !made.hasMatch())
        throw std::runtime_error("pgbench failed:\n" + run.output.toStdString());
    run.tps = tps.captured(1).toDouble();
    run.transactions = made.captured(1).toLongLong();
    return run;
}

// Saves the benchmark's request on every workstation for the time given by `path`; the rows
// every save reported are checked to be on the server.
Run measure(db::Connection& setup, const db::ConnectionOptions& options, const QString& admission, int workstations, int seconds,
            Path path)
{
    analyze(setup);
    const qint64 before = savedRows(setup);
    Run run = saveAtOnce(options, admission, workstations, seconds, path);
    if (!run.failures.isEmpty())
        throw std::runtime_error("saves failed:\n" + run.failures.join(QLatin1Char('\n')).toStdString());
    const qint64 written = savedRows(setup) - before;
    if (run.latenciesMs.empty() || written != qint64(run.latenciesMs.size()) * kLines)
        throw std::runtime_error(QStringLiteral("%1 saves reported, %2 request rows written (%3 a save)")
                                     .arg(run.latenciesMs.size())
                                     .arg(written)
                                     .arg(kLines)
                                     .toStdString());
    return run;
}

void printRun(const char* what, const Run& run, double pgbenchTps)
{
    const double perSecond = run.latenciesMs.size() / run.seconds;
    std::printf("%-24s %6zu saves in %.1f s, %6.1f saves/s (%.2f of pgbench's), p50 %.1f ms, p95 %.1f ms\n", what,
                run.latenciesMs.size(), run.seconds, perSecond, perSecond / pgbenchTps, percentile(run.latenciesMs, 0.5),
                percentile(run.latenciesMs, 0.95));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIntValue("CARDIO_BENCH_PGPORT") == 0) {
        std::fprintf(stderr, "Set CARDIO_BENCH_PGPORT to the port of a PostgreSQL server.\n");
        return 2;
    }
    const int workstations = qEnvironmentVariableIsSet("CARDIO_BENCH_WORKSTATIONS") ? qEnvironmentVariableIntValue("CARDIO_BENCH_WORKSTATIONS") : 16;
    const int seconds = qEnvironmentVariableIsSet("CARDIO_BENCH_SECONDS") ? qEnvironmentVariableIntValue("CARDIO_BENCH_SECONDS") : 20;
    try {
        const db::ConnectionOptions options = bench::benchServerDatabase(QStringLiteral("cardio_bench_workstations"));
        auto setup = hospitaldb::openProgramDatabase(options);
        gblRevenueID = QStringLiteral("HS");
        const QString admission = prepareHospital(*setup);
        holdEarlierSaves(*setup, admission);

        const Run bare = measure(*setup, options, admission, workstations, seconds, Path::Bare);
        const Run throughList = measure(*setup, options, admission, workstations, seconds, Path::ThroughList);
        analyze(*setup);
        const qint64 before = savedRows(*setup);
        const PgbenchRun pgbench = runPgbench(options, pgbenchScript(*setup, admission), workstations, seconds);
        const qint64 written = savedRows(*setup) - before;
        if (written != pgbench.transactions * kLines)
            throw std::runtime_error(QStringLiteral("pgbench reported %1 transactions and wrote %2 request rows")
                                         .arg(pgbench.transactions)
                                         .arg(written)
                                         .toStdString());
        std::printf("%d workstations, ten-line in-patient requests:\n", workstations);
        printRun("bare saves", bare, pgbench.tps);
        printRun("saves through the list", throughList, pgbench.tps);
        std::printf("%-24s %6lld saves, %6.1f saves/s\n", "pgbench, the same writes", qlonglong(pgbench.transactions), pgbench.tps);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The benchmark failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
