// Each interactive action of the program on a hospital-sized database, timed beside the one
// indexed statement that it needs; the patient lookup as its window runs it (the grid filled
// and painted); opening the databases as start-up and every log-in or poll does, at demo and
// hospital size, beside the backend's bare open. The database is generated into CARDIO_BENCH_FOLDER (a
// temporary folder when unset; a folder that already holds the same data is reused) at
// CARDIO_BENCH_SCALE (default 1: a million patients). PostgreSQL runs too when
// CARDIO_BENCH_PGPORT is set (CARDIO_BENCH_PGHOST, default 127.0.0.1, user postgres), in the
// database "cardio_bench_actions", created and filled on first use.
#include "ActionData.h"
#include "BenchDatabases.h"
#include "patients/frmListPatient.h"
#include "platform/database/EmbeddedFolder.h"
#include "platform/database/NameRewriter.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/reportengine/Report.h"
#include "shared/Globals.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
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
std::unique_ptr<QTemporaryDir> demoFolder;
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

// A new installation's databases: the schema and the demo hospital only.
db::ConnectionOptions demoOptions(db::Backend backend)
{
    if (backend == db::Backend::SQLite) {
        static const db::ConnectionOptions sqlite = [] {
            demoFolder = std::make_unique<QTemporaryDir>();
            db::ConnectionOptions options;
            options.folder = demoFolder->path();
            hospitaldb::openProgramDatabase(options);
            return options;
        }();
        return sqlite;
    }
    static const db::ConnectionOptions postgres = [] {
        const db::ConnectionOptions options = bench::benchServerDatabase(QStringLiteral("cardio_bench_demo"));
        hospitaldb::loadDemoData(*hospitaldb::openProgramDatabase(options));
        return options;
    }();
    return postgres;
}

// The backend's own open of the same databases (each file attached, or the server's
// connection) and one statement, with nothing of the program's around it.
qint64 openBare(const db::ConnectionOptions& options)
{
    const QString name = QStringLiteral("bench-bare-open");
    {
        QSqlDatabase bare = QSqlDatabase::addDatabase(options.backend == db::Backend::SQLite ? QStringLiteral("QSQLITE")
                                                                                              : QStringLiteral("QPSQL"), name);
        if (options.backend == db::Backend::SQLite) {
            bare.setDatabaseName(db::embeddedFile(options.folder, QStringLiteral("CARDIO")));
            bare.open();
            for (const QString& database : db::hospitalDatabaseNames().mid(1))
                QSqlQuery(bare).exec(QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                         .arg(db::embeddedFile(options.folder, database), db::schemaFor(options.backend, database)));
        } else {
            bare.setHostName(options.host);
            bare.setPort(options.port);
            bare.setDatabaseName(options.database);
            bare.setUserName(options.user);
            bare.open();
        }
        QSqlQuery(bare).exec(QStringLiteral("SELECT 1"));
    }
    QSqlDatabase::removeDatabase(name);
    return 1;
}

// What start-up does before it shows the log-in window: the program's database opened (and
// upgraded when its schema is older) and asked whether it has users.
qint64 startUpDatabase(const db::ConnectionOptions& options)
{
    return hospitaldb::hasNoUsers(*hospitaldb::openProgramDatabase(options)) ? 0 : 1;
}

// The patient lookup as the clerk sees it: the search run by the window, the grid filled and painted.
frmListPatient& lookupWindow(const std::shared_ptr<db::Connection>& connection)
{
    frmListPatient& window = frmListPatient::instance();
    gblConnection = connection;
    if (!window.isVisible())
        window.show();
    return window;
}

qint64 lookUp(const std::shared_ptr<db::Connection>& connection, const QString& text)
{
    frmListPatient& window = lookupWindow(connection);
    window.cboPatientType->setCurrentIndex(0);
    window.cboSearchBy->setCurrentIndex(0);
    window.txtTextSearch->setText(text);
    window.Search();
    window.mfgrdPatient->repaint();
    return window.mfgrdPatient->rowCount();
}

// One scroll to the end of the list: the next page fetched, added and painted. The list
// is searched afresh (untimed) every tenth scroll, so the pages reach 10,000 rows deep.
qint64 scrollToTheEnd(benchmark::State& state, const std::shared_ptr<db::Connection>& connection, int n)
{
    frmListPatient& window = lookupWindow(connection);
    if (n % 10 == 0) {
        state.PauseTiming();
        lookUp(connection, QStringLiteral("SAN"));
        state.ResumeTiming();
    }
    const int before = window.mfgrdPatient->rowCount();
    QScrollBar* bar = window.mfgrdPatient->verticalScrollBar();
    QCoreApplication::processEvents();   // the grid's range follows the rows it holds
    bar->setValue(bar->maximum());
    window.mfgrdPatient->repaint();
    return window.mfgrdPatient->rowCount() - before;
}

using Database = std::shared_ptr<db::Connection> (*)();
// Rows seen; the int varies the input.
using Action = std::function<qint64(benchmark::State&, const std::shared_ptr<db::Connection>&, int)>;

void run(benchmark::State& state, Database database, const Action& action)
{
    auto connection = database();
    int next = 0;
    qint64 rows = 0;
    for (auto _ : state)
        rows += action(state, connection, next++);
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

// An action of a statement or procedure on the connection.
using OnConnection = std::function<qint64(db::Connection&, int)>;

struct Case {
    const char* name;
    std::function<Action(Database)> action;
};

// The raw statement the patient lookup's first page needs, or a later page of it.
qint64 lookupPage(db::Connection& c, const QString& prefix, int first, int count)
{
    QString sql = QStringLiteral("SELECT p.HospNum, p.IDNum, m.LastName || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, ''), "
                                 "p.BillingDate, p.RoomID, p2.OkeyHS, p.AdmDate FROM Patient_Data..tbMaster m "
                                 "JOIN Patient_Data..tbPatient p ON p.HospNum = m.HospNum "
                                 "LEFT JOIN Patient_Data..tbPatient2 p2 ON p2.Idnum = p.IDNum ");
    QVariantList params;
    if (!prefix.isEmpty()) {
        sql += QStringLiteral("WHERE m.LastName >= ? AND m.LastName < ? ");
        params << prefix << prefixEnd(prefix);
    }
    sql += QStringLiteral("ORDER BY m.LastName, m.FirstName, p.AdmDate DESC LIMIT %1 OFFSET %2").arg(count).arg(first);
    return statement(c, sql, params);
}

QVariantList range(const QDate& first, const QDate& last) { return {QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0))}; }

std::vector<Case> cases()
{
    const QDate day = middleDay();
    const QDate month(day.year(), day.month(), 1);
    const QDate monthEnd = month.addMonths(1).addDays(-1);
    const QDate year(day.year(), 1, 1);
    auto fixed = [](OnConnection a) {
        return [a](Database) {
            return Action([a](benchmark::State&, const std::shared_ptr<db::Connection>& c, int n) { return a(*c, n); });
        };
    };
    auto windowed = [](std::function<qint64(benchmark::State&, const std::shared_ptr<db::Connection>&, int)> a) {
        return [a](Database) { return Action(a); };
    };
    // Opening at demo size uses the demo databases of the connection's backend.
    auto opening = [](qint64 (*open)(const db::ConnectionOptions&), bool demo) {
        return [open, demo](Database) {
            return Action([open, demo](benchmark::State&, const std::shared_ptr<db::Connection>& c, int) {
                return open(demo ? demoOptions(c->backend()) : c->options());
            });
        };
    };
    return {
        {"OpenDemo/StartUp", opening(startUpDatabase, true)},
        {"OpenDemo/Connection", opening([](const db::ConnectionOptions& o) { return qint64(db::Connection::open(o) != nullptr); }, true)},
        {"OpenDemo/Bare", opening(openBare, true)},
        {"OpenHospital/StartUp", opening(startUpDatabase, false)},
        {"OpenHospital/Connection", opening([](const db::ConnectionOptions& o) { return qint64(db::Connection::open(o) != nullptr); }, false)},
        {"OpenHospital/Bare", opening(openBare, false)},
        {"PatientLookupSAN/Window", windowed([](benchmark::State&, const std::shared_ptr<db::Connection>& c, int) {
             return lookUp(c, QStringLiteral("SAN"));
         })},
        {"PatientLookupSAN/Raw", fixed([](db::Connection& c, int) { return lookupPage(c, QStringLiteral("SAN"), 0, 200); })},
        {"PatientLookupAll/Window", windowed([](benchmark::State&, const std::shared_ptr<db::Connection>& c, int) {
             return lookUp(c, QString());
         })},
        {"PatientLookupAll/Raw", fixed([](db::Connection& c, int) { return lookupPage(c, QString(), 0, 200); })},
        {"PatientLookupScroll/Window", windowed([](benchmark::State& state, const std::shared_ptr<db::Connection>& c, int n) {
             return scrollToTheEnd(state, c, n);
         })},
        {"PatientLookupScroll/Raw", fixed([](db::Connection& c, int n) {
             return lookupPage(c, QStringLiteral("SAN"), 200 + (n % 10) * 1000, 1000);
         })},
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
             return Action([d](benchmark::State&, const std::shared_ptr<db::Connection>& connection, int n) {
                 db::Connection& c = *connection;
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
             return Action([d, day](benchmark::State&, const std::shared_ptr<db::Connection>& connection, int) {
                 db::Connection& c = *connection;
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
             return Action([d, month, monthEnd](benchmark::State&, const std::shared_ptr<db::Connection>& connection, int) {
                 db::Connection& c = *connection;
                 return report(c, "Report_MonthlyCensus.RPT", {month, monthEnd, "H", "A", "U"}, d);
             });
         }},
        {"CensusMonth/Raw", fixed([month, monthEnd](db::Connection& c, int) {
             return statement(c, QStringLiteral("SELECT m.ItemID, COUNT(*), SUM(m.Amount) FROM Cardio..tbHrtMaster m "
                                                "WHERE m.TransDate >= ? AND m.TransDate < ? GROUP BY m.ItemID"),
                              range(month, monthEnd));
         })},
        {"CensusYear/Action", [year](Database d) {
             return Action([d, year](benchmark::State&, const std::shared_ptr<db::Connection>& connection, int) {
                 db::Connection& c = *connection;
                 return report(c, "Report_MonthlyCensus.RPT", {year, year.addYears(1).addDays(-1), "H", "A", "U"}, d);
             });
         }},
        {"IncomeYear/Action", [year](Database d) {
             return Action([d, year](benchmark::State&, const std::shared_ptr<db::Connection>& connection, int) {
                 db::Connection& c = *connection;
                 return report(c, "Report_MonthlyIncomeReport.RPT", {"H", "A", year, year.addYears(1).addDays(-1), "HS"}, d);
             });
         }},
        {"ReadersFeeMonth/Action", [month, monthEnd](Database d) {
             return Action([d, month, monthEnd](benchmark::State&, const std::shared_ptr<db::Connection>& connection, int) {
                 db::Connection& c = *connection;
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerAll("SQLite", &sqliteDatabase);
    if (qEnvironmentVariableIntValue("CARDIO_BENCH_PGPORT") != 0)
        registerAll("PostgreSQL", &postgresDatabase);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Connections close while the application still exists.
    frmListPatient::instance().hide();
    gblConnection.reset();
    sqliteConnection.reset();
    postgresConnection.reset();
    temporary.reset();
    return 0;
}
