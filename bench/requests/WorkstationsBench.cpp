// Sixteen workstations saving ten-line in-patient requests at once on the database server,
// beside pgbench running the same statements as one script per save, in the extended protocol
// with prepared statements as the program sends them.
//
//   CARDIO_BENCH_PGPORT=55512 build/bench/requests/bench_workstations
//
// CARDIO_BENCH_WORKSTATIONS (16) and CARDIO_BENCH_SECONDS (20) change the run.
#include "BenchDatabases.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "requests/ChargeSave.h"
#include "shared/Globals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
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
    int failures = 0;
};

// Every workstation on its own thread and connection saves until the time is up.
Run saveAtOnce(const db::ConnectionOptions& options, const QString& admission, int workstations, int seconds)
{
    std::vector<std::vector<double>> latencies(workstations);
    std::atomic<int> failures{0};
    QElapsedTimer clock;
    clock.start();
    const qint64 end = qint64(seconds) * 1000;
    std::vector<std::thread> threads;
    for (int w = 0; w < workstations; ++w)
        threads.emplace_back([&, w] {
            auto connection = db::Connection::open(options);
            const requests::ChargeRequest request = tenLines(admission);
            QString formType;
            while (clock.elapsed() < end) {
                QElapsedTimer save;
                save.start();
                try {
                    requests::saveInpatientCharge(*connection, request, formType);
                    latencies[w].push_back(save.nsecsElapsed() / 1e6);
                } catch (const std::exception&) {
                    ++failures;
                }
            }
        });
    for (std::thread& t : threads)
        t.join();
    Run run;
    run.seconds = clock.elapsed() / 1000.0;
    for (const auto& own : latencies)
        run.latenciesMs.insert(run.latenciesMs.end(), own.begin(), own.end());
    std::sort(run.latenciesMs.begin(), run.latenciesMs.end());
    run.failures = failures;
    return run;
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

// pgbench's transactions per second and average latency over the same time and clients.
QString runPgbench(const db::ConnectionOptions& options, const QString& script, int clients, int seconds)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("save.sql")));
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("(cannot write the script)");
    file.write(script.toUtf8());
    file.close();
    QProcess pgbench;
    pgbench.start(QStringLiteral("pgbench"),
                  {QStringLiteral("-n"), QStringLiteral("-h"), options.host, QStringLiteral("-p"), QString::number(options.port),
                   QStringLiteral("-U"), options.user, QStringLiteral("-c"), QString::number(clients), QStringLiteral("-j"),
                   QString::number(clients), QStringLiteral("-T"), QString::number(seconds),
                   // The program's own protocol: each statement prepared once per connection.
                   QStringLiteral("-M"), QStringLiteral("prepared"), QStringLiteral("-f"), file.fileName(),
                   options.database});
    if (!pgbench.waitForFinished(seconds * 1000 + 60000))
        return QStringLiteral("(pgbench did not finish)");
    return QString::fromUtf8(pgbench.readAllStandardOutput() + pgbench.readAllStandardError());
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

        const Run run = saveAtOnce(options, admission, workstations, seconds);
        std::printf("%d workstations, %.1f s: %zu saves, %.1f saves/s, p50 %.1f ms, p95 %.1f ms, %d failed\n", workstations, run.seconds,
                    run.latenciesMs.size(), run.latenciesMs.size() / run.seconds, percentile(run.latenciesMs, 0.5),
                    percentile(run.latenciesMs, 0.95), run.failures);
        std::printf("pgbench, the same writes:\n%s\n",
                    qPrintable(runPgbench(options, pgbenchScript(*setup, admission), workstations, seconds)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The benchmark failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
