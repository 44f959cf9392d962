// Each interactive action of the program on a hospital-sized database, timed beside a raw
// statement that returns the rows it shows; the patient lookup, the charge-slip search, the
// result inquiry and the pending lists as their windows run them (the grid filled and
// painted); each report as the viewer shows it (its first page drawn, and the whole report
// laid out and shown) and the daily report at about 1,000, 10,000 and 100,000 rows to its
// first page, at 1,000 and 10,000 to a PDF, and with Print or Close pressed at its first page; opening the databases as start-up and every log-in or poll does, at demo and
// hospital size, beside the backend's bare open. The database is generated into
// CARDIO_BENCH_FOLDER (a temporary folder when unset; a folder that already holds the same
// data is reused) at CARDIO_BENCH_SCALE (default 1: a million patients). PostgreSQL runs too
// when CARDIO_BENCH_PGPORT is set (CARDIO_BENCH_PGHOST, default 127.0.0.1, user postgres), in
// the database "cardio_bench_actions", created and filled on first use.
#include "ActionData.h"
#include "BenchDatabases.h"
#include "BenchFailure.h"
#include "patients/frmListPatient.h"
#include "patients/ClassRefNum.h"
#include "patients/frmRefNumSearch.h"
#include "platform/security/CipherSettings.h"
#include "platform/settings/ProgramSettings.h"
#include "platform/ui/PagedDocument.h"
#include "platform/ui/Prompts.h"
#include "results/framework/frmResultEntry.h"
#include "results/framework/frmResultInquiry.h"
#include "reports/frmReportViewer.h"
#include "reports/ReportRoutines.h"
#include "platform/database/EmbeddedFolder.h"
#include "platform/database/NameRewriter.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportExport.h"
#include "platform/reportengine/ReportView.h"
#include "shared/Globals.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>
#include <QTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPdfWriter>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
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

// The list scrolled to its end as the clerk scrolls it: searched (untimed), then scrolled to
// the bottom again and again, each time the next page fetched, added and painted, until no
// page follows. The slowest single scroll is how long the window stopped answering at worst.
qint64 scrollToTheEnd(benchmark::State* state, const std::shared_ptr<db::Connection>& connection)
{
    frmListPatient& window = lookupWindow(connection);
    if (state)
        state->PauseTiming();
    lookUp(connection, QStringLiteral("SAN"));
    if (state)
        state->ResumeTiming();
    QScrollBar* bar = window.mfgrdPatient->verticalScrollBar();
    qint64 longest = 0;
    int scrolls = 0;
    for (int before = -1; window.mfgrdPatient->rowCount() != before; ++scrolls) {
        before = window.mfgrdPatient->rowCount();
        QCoreApplication::processEvents();   // the grid's range follows the rows it holds
        QElapsedTimer held;
        held.start();
        bar->setValue(bar->maximum());
        window.mfgrdPatient->repaint();
        longest = std::max(longest, held.nsecsElapsed());
    }
    if (state) {
        state->counters["longest_ms"] = std::max(state->counters["longest_ms"].value, double(longest) / 1e6);
        state->counters["pages"] = scrolls - 1;   // the last scroll found no more
    }
    return window.mfgrdPatient->rowCount();
}

// Answers every message at once: a window's "not found" must not wait for a person. A print
// is written to a PDF file as the program prints: every page, edge to edge, at the printer's
// high resolution, the windows answering meanwhile.
class QuietPrompts : public ui::PromptHandler {
public:
    ui::Answer ask(const ui::Message&) override { return ui::Answer::Ok; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    void setBusy(bool) override {}
    ui::PrintEnd print(const ui::PagedDocument& document) override
    {
        static QTemporaryDir out;
        QPdfWriter printer(out.filePath(QStringLiteral("printed.pdf")));
        printer.setResolution(1200);
        printer.setPageLayout(document.pageLayout());
        ui::printAnswering(document, printer);
        return {ui::PrintEnd::Kind::Printed, {}};
    }
};

// The program's settings point at the connection, as the slip search opens its own from them.
void pointSettingsAt(const db::ConnectionOptions& options)
{
    static QTemporaryDir folder;
    static QString pointed;
    const QString key = options.folder + options.database;
    if (pointed == key)
        return;
    settings::setSettingsFile(folder.filePath(QStringLiteral("cardio-bench.ini")));
    {
        auto file = settings::open();
        file->setValue(QStringLiteral("Cipher/Key"), QStringLiteral("QWERTYUIOPASD"));
        file->setValue(QStringLiteral("Cipher/StartOffset"), 0x4B);
    }
    settings::loadCipher();
    settings::saveConnectionOptions(options);
    pointed = key;
}

// The charge-slip search as the clerk waits for it: its own connection opened, the slips
// searched, the grid filled, the window shown and painted.
qint64 searchSlips(const std::shared_ptr<db::Connection>& connection, const QString& name)
{
    pointSettingsAt(connection->options());
    frmRefNumSearch& window = frmRefNumSearch::instance();
    // The connection the program hands the dialog, from the settings.
    window.setConnectionOptions(ClassRefNum().ConnectionOptions());
    window.setmTrans(QStringLiteral("3"));
    window.setmSearchVal(name);
    window.setmSectionid(QString());
    qint64 rows = 0;
    QTimer::singleShot(0, &window, [&] {
        window.grdRefnum->repaint();
        rows = window.grdRefnum->rowCount();
        window.reject();
    });
    window.exec();
    return rows;
}

// A list window searched as its user searches it, the grid filled and painted.
template <typename Window>
Window& listWindow(const std::shared_ptr<db::Connection>& connection)
{
    static Window* window = [] {
        auto* w = new Window();
        w->show();   // its first list (empty on this data) is answered by QuietPrompts
        return w;
    }();
    gblConnection = connection;
    return *window;
}

qint64 inquire(const std::shared_ptr<db::Connection>& connection, const QString& text)
{
    auto& window = listWindow<frmResultInquiry>(connection);
    window.cboSearchBy->setCurrentIndex(0);
    window.txtTextSearch->setText(text);
    window.Search(false);
    window.mfgrdPatient->repaint();
    return window.mfgrdPatient->rowCount();
}

qint64 pendingByName(const std::shared_ptr<db::Connection>& connection, const QString& text)
{
    auto& window = listWindow<frmResultEntry>(connection);
    window.cboSearchBy->setCurrentIndex(0);
    window.txtTextSearch->setText(text);
    window.Search();
    window.mfgrdPatient->repaint();
    return window.mfgrdPatient->rowCount();
}

qint64 pendingWeek(const std::shared_ptr<db::Connection>& connection, const QDate& last)
{
    auto& window = listWindow<frmResultEntry>(connection);
    window.dtStartDate->setDate(last.addDays(-6));
    window.dtEndDate->setDate(last);
    window.RefreshList();
    window.mfgrdPatient->repaint();
    return window.mfgrdPatient->rowCount();
}

using Database = std::shared_ptr<db::Connection> (*)();
// Rows seen; the int varies the input. The state is null on the untimed first run.
using Action = std::function<qint64(benchmark::State*, const std::shared_ptr<db::Connection>&, int)>;

void run(benchmark::State& state, Database database, const Action& action)
{
    auto connection = database();
    int next = 0;
    action(nullptr, connection, next++);   // untimed: the first run of an action fills caches and makes its databases
    qint64 rows = 0;
    for (auto _ : state)
        rows += action(&state, connection, next++);
    state.counters["rows"] = benchmark::Counter(double(rows) / double(std::max<qint64>(1, state.iterations())));
}

// A patient the generator gave a request, by the request's number: the eight requests looked
// for are 100 apart, each of a registered patient; `pending` picks requests that still
// wait for their results, the others have one.
struct Named {
    QString last;
    QString first;
};
Named namedPatient(int n, bool pending = false)
{
    const qint64 request = 1000 * (1 + n % 8) + (pending ? 7 : 1);
    const qint64 patient = bench::patientOfRequest(request, sizes());
    return {bench::generatedLastName(patient), bench::generatedFirstName(patient)};
}
QString nameAt(int n) { return namedPatient(n).last; }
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

// What the user waits for in the report viewer: its first page drawn in the program's viewer
// (opened, then closed once the page is drawn); the whole report laid out in pages and shown
// in the program's viewer (with the longest stall of its window
// meanwhile, and until its first page); Print pressed at the first page, until the whole
// report is printed; Close pressed at the first page; or the report printed to a PDF.
enum class Shown { FirstPage, Viewer, PrintAtFirstPage, CloseAtFirstPage, Pdf };

void keepLongest(benchmark::State* state, const char* counter, qint64 ms)
{
    if (state)
        state->counters[counter] = std::max(state->counters[counter].value, double(ms));
}

// The report in the program's viewer, opened and left open until the whole report is shown
// (or, as `shown` says, Print or Close pressed at its first page): the longest time its
// window's event loop was held meanwhile, and until its first page, is what the user waits
// for at worst; a Close pressed takes `close_ms`.
qint64 inViewer(const std::shared_ptr<report::Report>& opened, Shown shown, benchmark::State* state)
{
    gblReport = opened;
    frmReportViewer window;
    qint64 longest = 0;
    qint64 untilFirstPage = -1;
    qint64 pages = 0;
    bool printPressed = false;
    QElapsedTimer sinceTick;
    QTimer ticker;
    // The first page is timed to the millisecond; the other cases leave the window the time.
    ticker.setInterval(shown == Shown::FirstPage ? 1 : 5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.restart());
        if (!window.isVisible() || window.awaitsFirstPage())
            return;
        if (untilFirstPage < 0)
            untilFirstPage = longest;
        if (shown == Shown::FirstPage) {
            window.crViewer1->repaint();
            pages = window.crViewer1->pageCount();
            window.close();
            return;
        }
        if (shown == Shown::CloseAtFirstPage) {
            QElapsedTimer closing;
            closing.start();
            window.close();
            keepLongest(state, "close_ms", closing.elapsed());
            return;
        }
        if (shown == Shown::PrintAtFirstPage && !printPressed) {
            printPressed = true;
            window.imgPrint->click();
            return;
        }
        // A print under way ends at its last page: a close would stop it.
        if (!window.crViewer1->isPreview() && !window.imgPrint->isDown() && !window.prgPrint->isVisible()) {
            pages = window.crViewer1->pageCount();   // closing lets the report go
            window.close();
        }
    });
    int printed = 0;
    QObject::connect(window.prgPrint, &QProgressBar::valueChanged, [&printed](int page) { printed = page; });
    sinceTick.start();
    ticker.start();
    window.exec();
    if (shown == Shown::PrintAtFirstPage)
        keepLongest(state, "printed_pages", printed);
    keepLongest(state, "longest_stall_ms", longest);
    keepLongest(state, "first_page_stall_ms", untilFirstPage);
    return pages;
}

qint64 report(const char* name, const QVariantList& values, Database database, Shown shown, benchmark::State* state)
{
    auto opened = report::Report::open(QStringLiteral(CARDIO_BENCH_REPORTS "/") + QString::fromLatin1(name));
    opened->logOn(database(), QStringLiteral("CARDIO"));
    for (int i = 0; i < values.size(); ++i)
        opened->setParameterValue(i, values[i]);
    if (shown == Shown::Pdf) {
        // Where the time goes: the rows read and laid out in pages, then the pages written.
        static QTemporaryDir out;
        QElapsedTimer phase;
        phase.start();
        auto document = opened->render();
        keepLongest(state, "layout_ms", phase.restart());
        report::exportPdf(*document, out.filePath(QStringLiteral("report.pdf")));
        keepLongest(state, "pdf_ms", phase.elapsed());
        return document->pages();
    }
    return inViewer(opened, shown, state);
}

// A report action: its window shows the report as `shown` says.
auto reportAction(const char* name, std::function<QVariantList(int)> values, Shown shown)
{
    return [name, values, shown](Database d) {
        return Action([=](benchmark::State* state, const std::shared_ptr<db::Connection>&, int n) {
            return report(name, values(n), d, shown, state);
        });
    };
}

// An action of a statement or procedure on the connection.
using OnConnection = std::function<qint64(db::Connection&, int)>;

struct Case {
    const char* name;
    std::function<Action(Database)> action;
};

// The raw statement the patient lookup's first page needs, a later page of it, or (count
// negative) the whole list.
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
    sql += QStringLiteral("ORDER BY m.LastName, m.FirstName, p.AdmDate DESC");
    if (count >= 0)
        sql += QStringLiteral(" LIMIT %1 OFFSET %2").arg(count).arg(first);
    return statement(c, sql, params);
}

QVariantList range(const QDate& first, const QDate& last) { return {QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0))}; }

// The rows the daily report's first page reads: those it shows and one more.
constexpr int kFirstPageRows = 65;

// The days' requests with the patient's and the exam's names, as the daily report lists them;
// only the first `maxRows` read when given.
qint64 dailyRows(db::Connection& c, const QDate& first, const QDate& last, int maxRows = -1)
{
    return c.openFirstRows(QStringLiteral("SELECT m.TransDate, m.RequestNum, m.Idnum, COALESCE(p.LastName, w.LastName), "
                                       "COALESCE(p.FirstName, w.FirstName), e.HsExam, m.UserID, m.Amount FROM Cardio..tbHrtMaster m "
                                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = m.ItemID "
                                       "LEFT JOIN Patient_Data..tbMaster p ON p.HospNum = m.HospNum "
                                       "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = m.HospNum "
                                       "WHERE m.TransDate >= ? AND m.TransDate < ? AND m.RevenueID = 'HS' AND COALESCE(m.requeststatus, '') <> 'R' "
                                       "ORDER BY m.TransDate, m.RequestNum"),
                           range(first, last), maxRows)
        .rowCount();
}

// Requests and amounts of each exam by name over the days, as the census and income reports
// total them (the income report: this department's revenue only).
qint64 examTotals(db::Connection& c, const QDate& first, const QDate& last, bool revenue)
{
    return statement(c, QStringLiteral("SELECT COALESCE(e.HsExam, m.ItemID), COUNT(*), SUM(m.Amount) FROM Cardio..tbHrtMaster m "
                                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = m.ItemID "
                                       "WHERE m.TransDate >= ? AND m.TransDate < ? AND COALESCE(m.requeststatus, '') <> 'R'")
                            + (revenue ? QStringLiteral(" AND m.RevenueID = 'HS'") : QString())
                            + QStringLiteral(" GROUP BY COALESCE(e.HsExam, m.ItemID) ORDER BY 1"),
                     range(first, last));
}

std::vector<Case> cases()
{
    const QDate day = middleDay();
    const QDate month(day.year(), day.month(), 1);
    const QDate monthEnd = month.addMonths(1).addDays(-1);
    const QDate year(day.year(), 1, 1);
    const QDate yearEnd = year.addYears(1).addDays(-1);
    const auto ledgerValues = [](int n) {
        QVariantList values(13, QString());
        return values << QString::number(1000 + n % 500);
    };
    const auto daily = [](QDate from, QDate to) {
        return [from, to](int) { return QVariantList{"H", "A", from, to, "HS"}; };
    };
    const auto census = [](QDate from, QDate to) {
        return [from, to](int) { return QVariantList{from, to, "H", "A", "U"}; };
    };
    auto fixed = [](OnConnection a) {
        return [a](Database) {
            return Action([a](benchmark::State*, const std::shared_ptr<db::Connection>& c, int n) { return a(*c, n); });
        };
    };
    auto windowed = [](std::function<qint64(benchmark::State*, const std::shared_ptr<db::Connection>&, int)> a) {
        return [a](Database) { return Action(a); };
    };
    // Opening at demo size uses the demo databases of the connection's backend.
    auto opening = [](qint64 (*open)(const db::ConnectionOptions&), bool demo) {
        return [open, demo](Database) {
            return Action([open, demo](benchmark::State*, const std::shared_ptr<db::Connection>& c, int) {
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
        {"PatientLookupSAN/Window", windowed([](benchmark::State*, const std::shared_ptr<db::Connection>& c, int) {
             return lookUp(c, QStringLiteral("SAN"));
         })},
        {"PatientLookupSAN/Raw", fixed([](db::Connection& c, int) { return lookupPage(c, QStringLiteral("SAN"), 0, 200); })},
        {"PatientLookupAll/Window", windowed([](benchmark::State*, const std::shared_ptr<db::Connection>& c, int) {
             return lookUp(c, QString());
         })},
        {"PatientLookupAll/Raw", fixed([](db::Connection& c, int) { return lookupPage(c, QString(), 0, 200); })},
        {"PatientLookupScroll/Window", windowed([](benchmark::State* state, const std::shared_ptr<db::Connection>& c, int) {
             return scrollToTheEnd(state, c);
         })},
        // The whole list in one statement.
        {"PatientLookupScroll/Raw", fixed([](db::Connection& c, int) { return lookupPage(c, QStringLiteral("SAN"), 0, -1); })},
        {"ChargeSlipSearch/Window", windowed([](benchmark::State*, const std::shared_ptr<db::Connection>& c, int n) {
             return searchSlips(c, nameAt(n));
         })},
        {"ChargeSlipSearch/Action", fixed([](db::Connection& c, int n) {
             return procedure(c, "Cardio..spHrt_Get_RefNum", {"3", nameAt(n), QString(), "HS"});
         })},
        {"ChargeSlipSearch/Raw", fixed([](db::Connection& c, int n) {
             // Registered and walk-in patients alike, as the search finds them.
             return statement(c, QStringLiteral("SELECT h.Refnum, MAX(k.LastName || ', ' || k.FirstName), h.Idnum, MIN(h.TransDate), SUM(h.Amount) "
                                                "FROM (SELECT HospNum, LastName, FirstName FROM Patient_Data..tbMaster WHERE LastName >= ? AND LastName < ? "
                                                "UNION ALL SELECT HospNum, LastName, FirstName FROM Patient_Data..tbCashPatient "
                                                "WHERE LastName >= ? AND LastName < ?) k "
                                                "JOIN Cardio..tbHrtMaster h ON h.HospNum = k.HospNum WHERE h.RevenueID = 'HS' "
                                                "GROUP BY h.Refnum, h.Idnum ORDER BY h.Refnum"),
                              {nameAt(n), prefixEnd(nameAt(n)), nameAt(n), prefixEnd(nameAt(n))});
         })},
        {"ResultInquiryByName/Window", windowed([](benchmark::State*, const std::shared_ptr<db::Connection>& c, int n) {
             const Named name = namedPatient(n);
             return inquire(c, name.last + QLatin1Char(',') + name.first);
         })},
        {"ResultInquiryByName/Action", fixed([](db::Connection& c, int n) {
             return procedure(c, "Cardio..sp_Hrtgetpatient_WithResult", {"L", nameAt(n), namedPatient(n).first});
         })},
        {"ResultInquiryByName/Raw", fixed([](db::Connection& c, int n) {
             const Named name = namedPatient(n);
             return statement(c, QStringLiteral("SELECT p.HospNum, p.LastName || ', ' || p.FirstName || ' ' || COALESCE(p.MiddleName, '') "
                                                "FROM Patient_Data..tbMaster p WHERE p.LastName >= ? AND p.LastName < ? "
                                                "AND p.FirstName >= ? AND p.FirstName < ? "
                                                "AND EXISTS (SELECT 1 FROM Cardio..tbHrtLogBook l WHERE l.HospNum = p.HospNum) "
                                                "ORDER BY p.LastName, p.FirstName, p.HospNum"),
                              {name.last, prefixEnd(name.last), name.first, prefixEnd(name.first)});
         })},
        {"PendingByLastFirst/Window", windowed([](benchmark::State*, const std::shared_ptr<db::Connection>& c, int n) {
             const Named name = namedPatient(n, true);
             return pendingByName(c, name.last + QLatin1Char(',') + name.first);
         })},
        {"PendingByLastFirst/Action", fixed([](db::Connection& c, int n) {
             const Named name = namedPatient(n, true);
             return procedure(c, "Cardio..sp_hrtgetpatientbyfirstname", {name.last, name.first});
         })},
        // The statement the list's procedure runs: the requests of the patients whose last and
        // first names start so in either name table (a walk-in's first name counts whatever it
        // is when a registered row of its number has no last name), the merged names kept,
        // with the exam and the room, oldest first; names compared case-ignoring as the
        // backend's indexes answer them.
        {"PendingByLastFirst/Raw", fixed([](db::Connection& c, int n) {
             const Named name = namedPatient(n, true);
             QVariantList params;
             auto startsWith = [&](const QString& column, const QString& text) {
                 const bool nocase = c.backend() == db::Backend::SQLite;
                 const QString prefix = nocase ? text.toLower() : text.toUpper();
                 params << prefix << prefixEnd(prefix);
                 return (nocase ? QStringLiteral("(%1 COLLATE NOCASE >= ? AND %1 COLLATE NOCASE < ?)")
                                : QStringLiteral("(UPPER(%1) >= ? AND UPPER(%1) < ?)")).arg(column);
             };
             const QString sql = QStringLiteral(
                 "SELECT COALESCE(pm.LastName, cp.LastName), COALESCE(pm.FirstName, cp.FirstName), h.TransDate, "
                 "(SELECT e.HsExam FROM Build_File..tbCoHsExam e WHERE e.HsExamID = h.ItemID), "
                 "COALESCE((SELECT a.RoomID FROM Patient_Data..tbPatient a WHERE a.IDNum = h.Idnum), 'OPD'), "
                 "h.RequestNum, h.PatientType, h.HospNum, h.Idnum, h.Refnum "
                 "FROM (SELECT HospNum FROM Patient_Data..tbMaster WHERE %1 AND (%2 OR FirstName IS NULL) "
                 "UNION SELECT c.HospNum FROM Patient_Data..tbCashPatient c WHERE %3 AND (%4 OR c.FirstName IS NULL "
                 "OR EXISTS (SELECT 1 FROM Patient_Data..tbMaster r WHERE r.HospNum = c.HospNum AND r.LastName IS NULL))) k "
                 "JOIN Cardio..tbHrtMaster h ON h.HospNum = k.HospNum "
                 "LEFT JOIN Patient_Data..tbMaster pm ON pm.HospNum = h.HospNum "
                 "LEFT JOIN Patient_Data..tbCashPatient cp ON cp.HospNum = h.HospNum "
                 "WHERE h.requeststatus = 'X' AND %5 AND %6 ORDER BY h.TransDate, h.RequestNum");
             const QString inMaster = startsWith(QStringLiteral("LastName"), name.last);
             const QString masterFirst = startsWith(QStringLiteral("FirstName"), name.first);
             const QString inCash = startsWith(QStringLiteral("c.LastName"), name.last);
             const QString cashFirst = startsWith(QStringLiteral("c.FirstName"), name.first);
             const QString last = startsWith(QStringLiteral("COALESCE(pm.LastName, cp.LastName)"), name.last);
             const QString first = startsWith(QStringLiteral("COALESCE(pm.FirstName, cp.FirstName)"), name.first);
             return statement(c, sql.arg(inMaster, masterFirst, inCash, cashFirst, last, first), params);
         })},
        {"PaidForResultPoll/Action", fixed([](db::Connection& c, int) { return procedure(c, "Cardio..spCardio_PaidforResult", {2}); })},
        {"PaidForResultPoll/Raw", fixed([](db::Connection& c, int) {
             // The poll's own predicate: an official receipt written and the assessment not revoked.
             return statement(c, QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster r WHERE r.RevenueID = 'HS' "
                                                "AND (r.requeststatus IS NULL OR r.requeststatus NOT IN ('W', 'R')) AND (r.AckStatus IS NULL OR r.AckStatus <> '1') "
                                                "AND EXISTS (SELECT 1 FROM Billing..tbCashAssessment a WHERE a.RefNum = r.Refnum "
                                                "AND COALESCE(a.ORNumber, '') <> '' AND COALESCE(a.RecordStatus, '') <> 'R')"),
                              {});
         })},
        {"NursePoll/Action", fixed([](db::Connection& c, int) { return procedure(c, "Cardio..sp_HrtCheckPending", {}); })},
        {"NurseList/Action", fixed([](db::Connection& c, int) { return procedure(c, "Cardio..sp_HrtCommunication", {}); })},
        {"NurseList/Raw", fixed([](db::Connection& c, int) {
             // The waiting ward requests with every column the list shows: patient, room, exam,
             // in- or out-patient, printed and stat marks.
             return statement(c, QStringLiteral("SELECT n.IdNum, m.LastName || ', ' || m.FirstName, COALESCE(p.RoomID, ''), n.RequestDate, "
                                                "COALESCE(e.HsExam, n.ItemID), n.RequestedBy, COALESCE(n.Remarks, ''), n.Quantity, "
                                                "CASE WHEN p.IDNum IS NOT NULL THEN 'I' WHEN o.IDNum IS NOT NULL THEN 'O' ELSE '' END, "
                                                "n.HospNum, n.RequestNum, COALESCE(n.Printed, ''), COALESCE(n.Stat, '') "
                                                "FROM Station..tbNurseCommunicationFile n "
                                                "LEFT JOIN Patient_Data..tbPatient p ON p.IDNum = n.IdNum "
                                                "LEFT JOIN Patient_Data..tbOutPatient o ON o.IDNum = n.IdNum "
                                                "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = n.HospNum "
                                                "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = n.ItemID "
                                                "WHERE n.RevenueID = 'HS' AND COALESCE(n.RecordStatus, '') = '' "
                                                "ORDER BY n.RequestDate, n.RequestNum"),
                              {});
         })},
        {"PendingWeek/Window", windowed([day](benchmark::State*, const std::shared_ptr<db::Connection>& c, int) {
             return pendingWeek(c, day);
         })},
        {"PendingWeek/Action", fixed([day](db::Connection& c, int) {
             return procedure(c, "Cardio..sp_hrtgetresultsentry", {"HS", day.addDays(-6), day});
         })},
        {"PendingWeek/Raw", fixed([day](db::Connection& c, int) {
             // The week's requests waiting for their results, with the patient, exam and room.
             return statement(c, QStringLiteral("SELECT COALESCE(p.LastName, w.LastName), COALESCE(p.FirstName, w.FirstName), h.TransDate, "
                                                "e.HsExam, COALESCE(a.RoomID, 'OPD'), h.RequestNum, h.PatientType, h.HospNum, h.Idnum, h.Refnum "
                                                "FROM Cardio..tbHrtMaster h "
                                                "LEFT JOIN Patient_Data..tbMaster p ON p.HospNum = h.HospNum "
                                                "LEFT JOIN Patient_Data..tbCashPatient w ON w.HospNum = h.HospNum "
                                                "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = h.ItemID "
                                                "LEFT JOIN Patient_Data..tbPatient a ON a.IDNum = h.Idnum "
                                                "WHERE h.requeststatus = 'X' AND h.RevenueID = 'HS' AND h.TransDate >= ? AND h.TransDate < ? "
                                                "ORDER BY h.TransDate, h.RequestNum"),
                              range(day.addDays(-6), day));
         })},
        {"NursePoll/Raw", fixed([](db::Connection& c, int) {
             return statement(c, QStringLiteral("SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RevenueID = 'HS' "
                                                "AND COALESCE(RecordStatus, '') = ''"), {});
         })},
        {"UnpaidPoll/Action", fixed([](db::Connection& c, int) { return procedure(c, "Cardio..sp_HrtCheckUnpaid", {}); })},
        {"UnpaidPoll/Raw", fixed([](db::Connection& c, int) {
             return statement(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashAssessment WHERE RevenueID = 'HS' "
                                                "AND COALESCE(ORNumber, '') = '' AND COALESCE(RecordStatus, '') <> 'R'"), {});
         })},
        {"PatientLedger/FirstPage", reportAction("PatientLedger.RPT", ledgerValues, Shown::FirstPage)},
        {"PatientLedger/Viewer", reportAction("PatientLedger.RPT", ledgerValues, Shown::Viewer)},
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
        {"DailyTransactionDay/FirstPage", reportAction("Report_DailyTransaction.RPT", daily(day, day), Shown::FirstPage)},
        {"DailyTransactionDay/FirstPageRaw", fixed([day](db::Connection& c, int) { return dailyRows(c, day, day, kFirstPageRows); })},
        {"DailyTransactionDay/Viewer", reportAction("Report_DailyTransaction.RPT", daily(day, day), Shown::Viewer)},
        {"DailyTransactionDay/Raw", fixed([day](db::Connection& c, int) { return dailyRows(c, day, day); })},
        // Two days and seventeen days: about 1,150 and 9,750 rows (576 requests a day).
        {"DailyTransaction1k/FirstPage", reportAction("Report_DailyTransaction.RPT", daily(day, day.addDays(1)), Shown::FirstPage)},
        {"DailyTransaction1k/FirstPageRaw", fixed([day](db::Connection& c, int) { return dailyRows(c, day, day.addDays(1), kFirstPageRows); })},
        {"DailyTransaction1k/Pdf", reportAction("Report_DailyTransaction.RPT", daily(day, day.addDays(1)), Shown::Pdf)},
        {"DailyTransaction1k/Raw", fixed([day](db::Connection& c, int) { return dailyRows(c, day, day.addDays(1)); })},
        {"DailyTransaction10k/FirstPage", reportAction("Report_DailyTransaction.RPT", daily(day, day.addDays(16)), Shown::FirstPage)},
        {"DailyTransaction10k/FirstPageRaw", fixed([day](db::Connection& c, int) { return dailyRows(c, day, day.addDays(16), kFirstPageRows); })},
        {"DailyTransaction10k/Pdf", reportAction("Report_DailyTransaction.RPT", daily(day, day.addDays(16)), Shown::Pdf)},
        {"DailyTransaction10k/Viewer", reportAction("Report_DailyTransaction.RPT", daily(day, day.addDays(16)), Shown::Viewer)},
        {"DailyTransaction10k/PrintAtFirstPage", reportAction("Report_DailyTransaction.RPT", daily(day, day.addDays(16)), Shown::PrintAtFirstPage)},
        {"DailyTransaction10k/CloseAtFirstPage", reportAction("Report_DailyTransaction.RPT", daily(day, day.addDays(16)), Shown::CloseAtFirstPage)},
        {"DailyTransaction10k/Raw", fixed([day](db::Connection& c, int) { return dailyRows(c, day, day.addDays(16)); })},
        {"DailyTransaction100k/FirstPage", reportAction("Report_DailyTransaction.RPT", daily(QDate(2015, 1, 1), QDate(2015, 6, 23)), Shown::FirstPage)},
        {"DailyTransaction100k/Viewer", reportAction("Report_DailyTransaction.RPT", daily(QDate(2015, 1, 1), QDate(2015, 6, 23)), Shown::Viewer)},
        {"DailyTransaction100k/CloseAtFirstPage", reportAction("Report_DailyTransaction.RPT", daily(QDate(2015, 1, 1), QDate(2015, 6, 23)), Shown::CloseAtFirstPage)},
        {"DailyTransaction100k/Raw", fixed([](db::Connection& c, int) { return dailyRows(c, QDate(2015, 1, 1), QDate(2015, 6, 23)); })},
        {"CensusMonth/Viewer", reportAction("Report_MonthlyCensus.RPT", census(month, monthEnd), Shown::Viewer)},
        {"CensusMonth/Raw", fixed([month, monthEnd](db::Connection& c, int) {
             return examTotals(c, month, monthEnd, false);
         })},
        {"CensusYear/Viewer", reportAction("Report_MonthlyCensus.RPT", census(year, yearEnd), Shown::Viewer)},
        {"CensusYear/Raw", fixed([year, yearEnd](db::Connection& c, int) { return examTotals(c, year, yearEnd, false); })},
        {"IncomeYear/Viewer", reportAction("Report_MonthlyIncomeReport.RPT", [year, yearEnd](int) {
             return QVariantList{"H", "A", year, yearEnd, "HS"};
         }, Shown::Viewer)},
        {"IncomeYear/Raw", fixed([year, yearEnd](db::Connection& c, int) { return examTotals(c, year, yearEnd, true); })},
        {"ReadersFeeMonth/Viewer", reportAction("ProceduresReaderFee.RPT", [month, monthEnd](int) {
             return QVariantList{month, monthEnd, "U"};
         }, Shown::Viewer)},
        {"ReadersFeeMonth/Raw", fixed([month, monthEnd](db::Connection& c, int) {
             // Each reader by name with the readings of the month.
             return statement(c, QStringLiteral("SELECT COALESCE(d.LastName || ', ' || d.FirstName, l.CardioId, ''), COUNT(*) "
                                                "FROM Cardio..tbHrtLogBook l LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = l.CardioId "
                                                "WHERE l.ResultDate >= ? AND l.ResultDate < ? "
                                                "GROUP BY COALESCE(d.LastName || ', ' || d.FirstName, l.CardioId, '') ORDER BY 1"),
                              range(month, monthEnd));
         })},
    };
}

void registerAll(const char* backend, Database database)
{
    for (const Case& c : cases()) {
        const Action action = c.action(database);
        const std::string name = std::string(backend) + '/' + c.name;
        benchmark::RegisterBenchmark(name.c_str(), bench::reportingFailure(run), database, action)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuietPrompts quiet;
    ui::Prompts::setHandler(&quiet);
    gblRevenueID = QStringLiteral("HS");
    registerAll("SQLite", &sqliteDatabase);
    if (qEnvironmentVariableIntValue("CARDIO_BENCH_PGPORT") != 0)
        registerAll("PostgreSQL", &postgresDatabase);
    benchmark::Initialize(&argc, argv);
    const int status = bench::runBenchmarks();
    benchmark::Shutdown();
    // Connections close while the application still exists.
    frmListPatient::instance().hide();
    gblConnection.reset();
    sqliteConnection.reset();
    postgresConnection.reset();
    temporary.reset();
    return status;
}
