// Each interactive action of the program on a hospital-sized database, timed beside the one
// indexed statement that it needs. The database is generated into CARDIO_BENCH_FOLDER (a
// temporary folder when unset; a folder that already holds the same data is reused) at
// CARDIO_BENCH_SCALE (default 1: a million patients). PostgreSQL runs too when
// CARDIO_BENCH_PGPORT is set (CARDIO_BENCH_PGHOST, default 127.0.0.1, user postgres), in the
// database "cardio_bench_actions", created and filled on first use.
#include "ActionData.h"
#include "BenchDatabases.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/reportengine/Report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

using namespace cardio;

namespace {

const bench::HospitalSizes& sizes()
{
    static const bench::HospitalSizes s(qEnvironmentVariableIsSet("CARDIO_BENCH_SCALE")
                                            ? qEnvironmentVariable("CARDIO_BENCH_SCALE").toDouble()
                                            : 1.0);
    return s;
}

std::shared_ptr<db::Connection> openFilled(const db::ConnectionOptions& options, const char* label)
{
    hospitaldb::registerProcedures();
    auto connection = hospitaldb::openProgramDatabase(options);
    if (!bench::holdsHospital(*connection, sizes())) {
        QElapsedTimer timer;
        timer.start();
        bench::generateHospital(*connection, sizes());
        std::fprintf(stderr, "%s: generated %lld requests in %.1f s\n", label, static_cast<long long>(sizes().requests),
                     double(timer.elapsed()) / 1000.0);
    }
    return connection;
}

std::unique_ptr<QTemporaryDir> temporary;
std::shared_ptr<db::Connection> sqliteConnection;
std::shared_ptr<db::Connection> postgresConnection;

std::shared_ptr<db::Connection> sqliteDatabase()
{
    if (!sqliteConnection) {
        const db::ConnectionOptions options = bench::benchFolderDatabase(temporary);
        sqliteConnection = openFilled(options, "SQLite");
    }
    return sqliteConnection;
}

std::shared_ptr<db::Connection> postgresDatabase()
{
    if (!postgresConnection) {
        const db::ConnectionOptions options = bench::benchServerDatabase(QStringLiteral("cardio_bench_actions"));
        postgresConnection = openFilled(options, "PostgreSQL");
    }
    return postgresConnection;
}

using Database = std::shared_ptr<db::Connection> (*)();
using Action = std::function<qint64(db::Connection&, int)>;   // rows seen; the int varies the input

void run(benchmark::State& state, Database database, const Action& action)
{
    auto connection = database();
    int next = 0;
    qint64 rows = 0;
    for (auto _ : state)
        rows += action(*connection, next++);
    state.counters["rows"] = benchmark::Counter(double(rows) / double(std::max<qint64>(1, state.iterations())));
}

// Whole last names the generator gives, and the first names that go with them.
const QStringList kNames{"SANTOOS", "DELLAES", "CRUDOAN", "GARRINO", "TORSAOS", "LIMTEES", "CABNONO", "MORPAAN"};
const QStringList kFirsts{"JUAN", "MARI", "ANNA", "LUZA"};

QString nameAt(int n) { return kNames[n % kNames.size()]; }
QString prefixEnd(const QString& prefix) { return prefix.left(prefix.size() - 1) + QChar(prefix.back().unicode() + 1); }

// The middle of the generated span: a day, its month and its year.
QDate middleDay() { return QDate(2015, 1, 1).addDays(int(sizes().requests * 150 / 2 / 86400)); }

qint64 procedure(db::Connection& c, const char* name, const QVariantList& args)
{
    return c.callProcedure(QString::fromLatin1(name), args).rowCount();
}

qint64 statement(db::Connection& c, const QString& sql, const QVariantList& args)
{
    return c.openRecordset(sql, args).rowCount();
}

qint64 report(db::Connection&, const char* name, const QVariantList& values, Database database)
{
    auto opened = report::Report::open(QStringLiteral(CARDIO_BENCH_REPORTS "/") + QString::fromLatin1(name));
    opened->logOn(database(), QStringLiteral("CARDIO"));
    for (int i = 0; i < values.size(); ++i)
        opened->setParameterValue(i, values[i]);
    return opened->renderHtml().size();
}

struct Case {
    const char* name;
    std::function<Action(Database)> action;
};

QVariantList range(const QDate& first, const QDate& last) { return {QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0))}; }

std::vector<Case> cases()
{
    const QDate day = middleDay();
    const QDate month(day.year(), day.month(), 1);
    const QDate monthEnd = month.addMonths(1).addDays(-1);
    const QDate year(day.year(), 1, 1);
    auto fixed = [](Action a) { return [a](Database) { return a; }; };
    return {
        {"ChargeSlipSearch/Action", fixed([](db::Connection& c, int n) {
             return procedure(c, "Cardio..spHrt_Get_RefNum", {"3", nameAt(n), QString(), "HS"});
         })},
        {"ChargeSlipSearch/Raw", fixed([](db::Connection& c, int n) {
             return statement(c, QStringLiteral("SELECT h.Refnum, h.Idnum, MIN(h.TransDate), SUM(h.Amount) FROM Patient_Data..tbMaster m "
                                                "JOIN Cardio..tbHrtMaster h ON h.HospNum = m.HospNum WHERE m.LastName >= ? AND m.LastName < ? "
                                                "AND h.RevenueID = 'HS' GROUP BY h.Refnum, h.Idnum"),
                              {nameAt(n), prefixEnd(nameAt(n))});
         })},
        {"ResultInquiryByName/Action", fixed([](db::Connection& c, int n) {
             return procedure(c, "Cardio..sp_Hrtgetpatient_WithResult", {"L", nameAt(n), kFirsts[n % kFirsts.size()]});
         })},
        {"ResultInquiryByName/Raw", fixed([](db::Connection& c, int n) {
             return statement(c, QStringLiteral("SELECT p.HospNum FROM Patient_Data..tbMaster p WHERE p.LastName >= ? AND p.LastName < ? "
                                                "AND SUBSTR(p.FirstName, 1, 4) = ? "
                                                "AND EXISTS (SELECT 1 FROM Cardio..tbHrtLogBook l WHERE l.HospNum = p.HospNum)"),
                              {nameAt(n), prefixEnd(nameAt(n)), kFirsts[n % kFirsts.size()]});
         })},
        {"PendingByLastFirst/Action", fixed([](db::Connection& c, int n) {
             return procedure(c, "Cardio..sp_hrtgetpatientbyfirstname", {nameAt(n), kFirsts[n % kFirsts.size()]});
         })},
        // The list shows registered and walk-in patients: both name tables are searched.
        {"PendingByLastFirst/Raw", fixed([](db::Connection& c, int n) {
             const QString last = nameAt(n), end = prefixEnd(last), first = kFirsts[n % kFirsts.size()];
             return statement(c, QStringLiteral("SELECT h.RequestNum FROM (SELECT HospNum FROM Patient_Data..tbMaster "
                                                "WHERE LastName >= ? AND LastName < ? AND SUBSTR(FirstName, 1, 4) = ? "
                                                "UNION ALL SELECT HospNum FROM Patient_Data..tbCashPatient "
                                                "WHERE LastName >= ? AND LastName < ? AND SUBSTR(FirstName, 1, 4) = ?) k "
                                                "JOIN Cardio..tbHrtMaster h ON h.HospNum = k.HospNum WHERE h.requeststatus = 'X'"),
                              {last, end, first, last, end, first});
         })},
        {"PaidForResultPoll/Action", fixed([](db::Connection& c, int) { return procedure(c, "Cardio..spCardio_PaidforResult", {2}); })},
        {"PaidForResultPoll/Raw", fixed([](db::Connection& c, int) {
             return statement(c, QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster r WHERE r.RevenueID = 'HS' "
                                                "AND (r.requeststatus IS NULL OR r.requeststatus NOT IN ('W', 'R')) AND (r.AckStatus IS NULL OR r.AckStatus <> '1') "
                                                "AND EXISTS (SELECT 1 FROM Billing..tbCashAssessment a WHERE a.RefNum = r.Refnum "
                                                "AND a.ORNumber IS NOT NULL)"),
                              {});
         })},
        {"NursePoll/Action", fixed([](db::Connection& c, int) { return procedure(c, "Cardio..sp_HrtCheckPending", {}); })},
        {"NurseList/Action", fixed([](db::Connection& c, int) { return procedure(c, "Cardio..sp_HrtCommunication", {}); })},
        {"NursePoll/Raw", fixed([](db::Connection& c, int) {
             return statement(c, QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RevenueID = 'HS' "
                                                "AND COALESCE(RecordStatus, '') = ''"), {});
         })},
        {"UnpaidPoll/Action", fixed([](db::Connection& c, int) { return procedure(c, "Cardio..sp_HrtCheckUnpaid", {}); })},
        {"UnpaidPoll/Raw", fixed([](db::Connection& c, int) {
             return statement(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE RevenueID = 'HS' "
                                                "AND COALESCE(ORNumber, '') = '' AND COALESCE(RecordStatus, '') <> 'R'"), {});
         })},
        {"PatientLedger/Action", [](Database d) {
             return Action([d](db::Connection& c, int n) {
                 QVariantList values(13, QString());
                 values << QString::number(1000 + n % 500);
                 return report(c, "PatientLedger.RPT", values, d);
             });
         }},
        {"PatientLedger/Raw", fixed([](db::Connection& c, int n) {
             const QString id = QString::number(1000 + n % 500);
             // The charges with the exam, revenue or doctor each names, as the ledger shows them.
             return statement(c, QStringLiteral("SELECT b.TransDate, b.RefNum, b.Amount, COALESCE(e.HsExam, o.OtherRevenue, d.LastName, b.ItemID) "
                                                "FROM Billing..tbBillDailyBill b "
                                                "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = b.ItemID AND b.RevenueID = 'HS' "
                                                "LEFT JOIN Build_File..tbCoOtherRevenue o ON o.OtherRevenueID = b.ItemID AND o.OtherSectionID = b.RevenueID "
                                                "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = b.ItemID AND b.RevenueID = 'MD' "
                                                "WHERE b.IdNum = ?"),
                              {id})
                 + statement(c, QStringLiteral("SELECT TransDate, RefNum, Amount FROM Billing..tbBillOpDailyOut WHERE IdNum = ?"), {id});
         })},
        {"DailyTransactionDay/Action", [day](Database d) {
             return Action([d, day](db::Connection& c, int) {
                 return report(c, "Report_DailyTransaction.RPT", {"H", "A", day, day, "HS"}, d);
             });
         }},
        {"DailyTransactionDay/Raw", fixed([day](db::Connection& c, int) {
             // The day's requests with the patient's and the exam's names, as the report shows them.
             return statement(c, QStringLiteral("SELECT m.TransDate, m.RequestNum, m.Amount, COALESCE(p.LastName, w.LastName), "
                                                "COALESCE(p.FirstName, w.FirstName), e.HsExam FROM Cardio..tbHrtMaster m "
                                                "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = m.ItemID "
                                                "LEFT JOIN Patient_Data..tbMaster p ON p.HospNum = m.HospNum "
                                                "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = m.HospNum "
                                                "WHERE m.TransDate >= ? AND m.TransDate < ? AND m.RevenueID = 'HS'"),
                              range(day, day));
         })},
        {"CensusMonth/Action", [month, monthEnd](Database d) {
             return Action([d, month, monthEnd](db::Connection& c, int) {
                 return report(c, "Report_MonthlyCensus.RPT", {month, monthEnd, "H", "A", "U"}, d);
             });
         }},
        {"CensusMonth/Raw", fixed([month, monthEnd](db::Connection& c, int) {
             return statement(c, QStringLiteral("SELECT m.ItemID, COUNT(*), SUM(m.Amount) FROM Cardio..tbHrtMaster m "
                                                "WHERE m.TransDate >= ? AND m.TransDate < ? GROUP BY m.ItemID"),
                              range(month, monthEnd));
         })},
        {"CensusYear/Action", [year](Database d) {
             return Action([d, year](db::Connection& c, int) {
                 return report(c, "Report_MonthlyCensus.RPT", {year, year.addYears(1).addDays(-1), "H", "A", "U"}, d);
             });
         }},
        {"IncomeYear/Action", [year](Database d) {
             return Action([d, year](db::Connection& c, int) {
                 return report(c, "Report_MonthlyIncomeReport.RPT", {"H", "A", year, year.addYears(1).addDays(-1), "HS"}, d);
             });
         }},
        {"ReadersFeeMonth/Action", [month, monthEnd](Database d) {
             return Action([d, month, monthEnd](db::Connection& c, int) {
                 return report(c, "ProceduresReaderFee.RPT", {month, monthEnd, "U"}, d);
             });
         }},
        {"ReadersFeeMonth/Raw", fixed([month, monthEnd](db::Connection& c, int) {
             return statement(c, QStringLiteral("SELECT l.CardioId, COUNT(*) FROM Cardio..tbHrtLogBook l "
                                                "WHERE l.ResultDate >= ? AND l.ResultDate < ? GROUP BY l.CardioId"),
                              range(month, monthEnd));
         })},
    };
}

void registerAll(const char* backend, Database database)
{
    for (const Case& c : cases()) {
        const Action action = c.action(database);
        const std::string name = std::string(backend) + '/' + c.name;
        benchmark::RegisterBenchmark(name.c_str(), [database, action](benchmark::State& state) { run(state, database, action); })
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerAll("SQLite", &sqliteDatabase);
    if (qEnvironmentVariableIntValue("CARDIO_BENCH_PGPORT") != 0)
        registerAll("PostgreSQL", &postgresDatabase);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Connections close while the application still exists.
    sqliteConnection.reset();
    postgresConnection.reset();
    temporary.reset();
    return 0;
}
