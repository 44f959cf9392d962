/*
 * Calls the result save directly, with no form, and checks the stored rows, the arguments handed
 * to the log procedure and the messages shown. A shared builder makes a complete save for a
 * request; a test adjusts it, reads the stored rows as a window would, and passes both to
 * saveResult, so that read has to come first. The cases cover a full save and its repeat, a
 * failure at a chosen step, a request with no row, and a report that fails once its result is
 * stored.
 */
#include "ResultTestSupport.h"
#include "results/framework/ResultSave.h"
#include "results/framework/frmDefaultEntry.h"
#include "support/FailingProcedure.h"
#include "support/SaveUnderWay.h"

#include <QFile>
#include <QTemporaryDir>
#include <type_traits>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;
using cardio::test::texts;

namespace {

// The one result save without a window, for the fixture's request R1: the default entry's row
// as the exam record, a numbered-results row as its companion, a mark on the request row as
// what a form writes beside it.
class ResultSaveTest : public test::ResultTest {
protected:
    test::SaveUnderWay m_saveUnderWay;   // the data layer's saves called without their windows

protected:
    // The declaration holds only a column name; the value written comes from the exam record, so
    // the "FOLLOW UP" set there as Remarks is what turns up in tbhrtResults. A column the table
    // lacks makes the companion's write fail. It is static so that a lambda without captures can
    // call it.
    static RecordDeclaration companion(const QString& column = QStringLiteral("Remarks"))
    {
        RecordDeclaration d;
        d.table = QStringLiteral("Cardio..tbhrtResults");
        d.write = RecordWrite::InsertUpdate;
        d.columns = {{column}};
        return d;
    }
    // Leaves the verifier and its callback unset; a test that needs them adds them. The tail lists
    // the log arguments that follow the twelve fixed ones, and without it the log call ends at the
    // twelfth.
    static ResultSave newResult(const QString& request, const QList<LogValue>& tail = {})
    {
        // These values feed three places: the exam row, the companion's Remarks, and a log tail
        // that asks for FileNum or DatePerformed. They have to be set before the log record is
        // built from the exam below.
        ResultRecord exam(frmDefaultEntry::defaultEntryRecord());
        exam.setValue(QStringLiteral("RequestNum"), request);
        exam.setValue(QStringLiteral("Interpretation"), QStringLiteral("SINUS RHYTHM"));
        exam.setValue(QStringLiteral("Remarks"), QStringLiteral("FOLLOW UP"));
        exam.setValue(QStringLiteral("FileNum"), QStringLiteral("F7"));
        exam.setDateValue(QStringLiteral("DatePerformed"), QDateTime(QDate(2026, 3, 2), QTime(8, 5)));
        // The blanks around H1 and Q must not reach the log: the procedure is expected to receive
        // "H1" and "Q".
        const LogHeader header{QStringLiteral(" H1 "), QStringLiteral("A1"), request, QStringLiteral("EX1"), QStringLiteral("03/03/2026"),
                               kResultDate, QStringLiteral("I"), QStringLiteral("D1"), QStringLiteral(" Q "), QStringLiteral("D2")};
        // Designated initialisers have to follow the order in which ResultSave declares its
        // fields. The statuses carry the request number for the master row and N1 for the nurse
        // rows, which is why the checks look up R1 in one table and N1 in the others.
        ResultSave save{.request = request,
                        .shown = {QStringLiteral("H1"), QStringLiteral("A1"), QStringLiteral("EX1")},
                        .log = logRecord(logDeclaration(tail), header, exam),
                        .exam = exam,
                        .companions = {companion()},
                        .statuses = data::ResultedMarks{request, QStringLiteral("I"), QStringLiteral("HS"), QStringLiteral("EX1"),
                                                        QStringLiteral("A1"), QStringLiteral("A1"), QStringLiteral("N1"),
                                                        QStringLiteral("CLERK"), kResultDate}};
        // Names R1 outright, whatever request was passed in. It moves FormType from the fixture's
        // Q to B, so the column tells whether this step took effect or was undone.
        save.beside = [](db::Connection& c) {
            c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET FormType = 'B' WHERE RequestNum = 'R1'"));
        };
        return save;
    }
    // The result's rows as a window opening the request reads them.
    data::StoredResult rowsAsRead(const ResultSave& save)
    {
        // The tables come from the save itself, companions included, so change the companions
        // before calling this.
        return data::storedResult(conn(), save.request, examTables(save.request, save.exam.declaration(), save.companions));
    }
    // Nothing of a save is in the database: no log, exam or companion row, the request and
    // nurse rows as the fixture left them.
    void expectNothingWritten()
    {
        // These counts take in the whole table, not just R1, so a row left under another request
        // number is caught too. A test that has already saved successfully cannot use this check.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_DefaultEntry"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
        EXPECT_EQ(text("SELECT FormType FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "Q");
        EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RecordStatus <> 'X'"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus <> 'X'"), 0);
    }

    // Differs from the transaction date (March 3) and the date performed (March 2), so log
    // arguments put in the wrong place show up. The log receives it as "03/04/2026 10:15:00".
    static inline const QDateTime kResultDate{QDate(2026, 3, 4), QTime(10, 15)};
};

TEST_F(ResultSaveTest, ANewResultWritesTheLogTheExamRowItsCompanionTheStatusesAndTheVerifierTogether)
{
    // The log arguments are positional, so the order here is the order expected after the twelfth:
    // D9, empty, TINA, empty, L, F7 from the exam's FileNum, then the date performed.
    const QList<LogValue> tail{LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier,
                               LogValue::text(QStringLiteral("L")), LogValue::of(QStringLiteral("FileNum")), LogArgument::DatePerformed};
    ResultSave save = newResult(QStringLiteral("R1"), tail);
    save.log->setValue(QStringLiteral("CardioFellowID"), QStringLiteral("D9"));
    save.log->setValue(QStringLiteral("Technologist"), QStringLiteral("TINA"));
    // The log call still gets an empty verifier argument; NURSE1 reaches VerifiedBy through a
    // later step of the same save.
    save.verifier = QStringLiteral("NURSE1");
    bool besideVerifier = false;
    save.besideVerifier = [&besideVerifier](db::Connection&) { besideVerifier = true; };
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));

    // Kept in a variable because the second save below passes it again without a new read; it must
    // by then hold the rows the first save wrote.
    data::StoredResult asRead = rowsAsRead(save);
    ASSERT_TRUE(saveResult(conn(), save, asRead));
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(texts(log.calls.first()), (QStringList{"0", "H1", "A1", "R1", "EX1", "03/03/2026", "03/04/2026 10:15:00", "I", "CLERK", "D1",
                                                     "Q", "D2", "D9", "", "TINA", "", "L", "F7", "03/02/2026 08:05:00"}));
    EXPECT_EQ(text("SELECT HospNum FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "H1");
    EXPECT_EQ(text("SELECT CardioId FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "D2");
    EXPECT_EQ(text("SELECT CardioFellowID FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "D9");
    EXPECT_EQ(text("SELECT Technologist FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "TINA");
    EXPECT_EQ(text("SELECT VerifiedBy FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "NURSE1") << "the confirmed verifier";
    EXPECT_TRUE(besideVerifier);
    EXPECT_EQ(text("SELECT Interpretation FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'"), "SINUS RHYTHM");
    EXPECT_EQ(text("SELECT Remarks FROM Cardio..tbhrtResults WHERE RequestNum = 'R1'"), "FOLLOW UP");
    EXPECT_EQ(text("SELECT FormType FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "B") << "the row beside";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(text("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N1'"), "W");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RequestNum = 'N1' AND RecordStatus = 'W' AND resultby = 'CLERK'"), 1);

    // The saved result saved again, as a reopened form saves it: the log row is updated, the
    // statuses are left alone.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'Q' WHERE RequestNum = 'R1'");
    ResultSave again = newResult(QStringLiteral("R1"));
    // The request status was just set to Q by hand. Had the statuses been written again it would
    // read W, so finding Q at the end proves they were skipped.
    again.statuses.reset();
    again.exam.setValue(QStringLiteral("Interpretation"), QStringLiteral("NORMAL"));
    ASSERT_TRUE(saveResult(conn(), again, asRead)) << "the rows as the first save left them";
    EXPECT_EQ(log.calls.last().size(), 12) << "no tail";
    // The first argument tells a new log row from an existing one: 0 in the first save, 1 here,
    // and the row count stays at one.
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 1);
    EXPECT_EQ(text("SELECT Interpretation FROM Cardio..tbhrt_DefaultEntry WHERE RequestNum = 'R1'"), "NORMAL");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "Q");
}

// A save cannot be asked for without the rows its window read: what another workstation wrote
// since would be overwritten unseen.
static_assert(!std::is_invocable_v<decltype(&saveResult), db::Connection&, ResultSave&>);

// A failure at any step undoes every step before it.
TEST_F(ResultSaveTest, AFailureAtAnyStepLeavesNothingWritten)
{
    struct Case {
        const char* step;
        const char* failingProcedure;   // empty: the save's own part fails
        // Null where a procedure is made to fail instead. A plain function pointer takes only
        // lambdas without captures, so a case can change nothing but the save it is given.
        void (*breakSave)(ResultSave&);
    } cases[] = {
        {"result log", "Cardio..sp_hrtaddlogbook", nullptr},
        {"exam record", "Cardio..sp_HrtDefaultEntry", nullptr},
        {"companion", "", [](ResultSave& s) { s.companions << companion(QStringLiteral("NoSuchColumn")); }},
        {"rows beside", "", [](ResultSave& s) { s.beside = [](db::Connection&) { throw db::DatabaseError(QStringLiteral("beside")); }; }},
        {"nurse statuses", "Cardio..sp_checknurselogbook", nullptr},
        {"verifier", "Cardio..spHrt_UpdateVerifyResultEntry", nullptr},
    };
    // The cases share one database with no cleanup between them; each relies on the previous save
    // having been undone completely.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ResultSave save = newResult(QStringLiteral("R1"));
        // Without a verifier the last case would have no verifying step to fail in.
        save.verifier = QStringLiteral("NURSE1");
        if (c.breakSave)
            c.breakSave(save);
        // Declared inside the loop so that it lasts through the save and the check, and is gone
        // before the next case begins.
        std::unique_ptr<test::FailingProcedure> failing;
        if (*c.failingProcedure)
            failing = std::make_unique<test::FailingProcedure>(QString::fromLatin1(c.failingProcedure), 1);
        // Runs outside the expected throw, so an exception here would fail the test: only the save
        // itself may hit the broken part.
        data::StoredResult asRead = rowsAsRead(save);
        EXPECT_THROW(saveResult(conn(), save, asRead), db::DatabaseError);
        expectNothingWritten();
    }
}

TEST_F(ResultSaveTest, ARequestWithoutItsRowGetsNothingWritten)
{
    // One number that has no request row and one that is only blanks. Both are refused by a false
    // return, not an exception, and before the callback for the rows beside runs.
    for (const QString& request : {QStringLiteral("R9"), QStringLiteral("  ")}) {
        SCOPED_TRACE(request.toStdString());
        ResultSave save = newResult(request);
        bool besideRan = false;
        save.beside = [&besideRan](db::Connection&) { besideRan = true; };
        data::StoredResult asRead = rowsAsRead(save);
        EXPECT_FALSE(saveResult(conn(), save, asRead));
        EXPECT_FALSE(besideRan);
        expectNothingWritten();
    }
}

// Records with each message the report viewers open behind it.
class PromptsOverViewers : public test::ScriptedPrompts {
public:
    ui::Answer ask(const ui::Message& message) override
    {
        // Counted before the message is passed on, while the windows are still as the user would
        // see them. Hidden viewers do not count.
        int open = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            open += qobject_cast<frmReportViewer*>(window) && window->isVisible() ? 1 : 0;
        viewersBehind << open;
        return ScriptedPrompts::ask(message);
    }
    // Gets one entry per message, in the order asked, so a list holding a single 0 means one
    // message with no viewer open.
    QList<int> viewersBehind;
};

// A report shown after its result was stored whose reading fails: on the server its own
// connection ended under it (the server's administrator, a restart), embedded a column that is
// not there. The one sentence says what was stored and where to print it again, never that
// nothing of a save was stored, and no empty viewer is left behind it.
TEST_F(ResultSaveTest, AReportThatCannotBeReadAfterItsStoredSaveIsToldOnceWithNoEmptyViewerBehind)
{
    const bool server = test::testBackend() == db::Backend::PostgreSQL;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Failing.rpt"));
    {
        // The inner block closes the file, and so flushes it, before the report is opened from the
        // same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[report]\npaper = letter\n\n[dataset Rows]\n")
                   + (server ? "SELECT pg_terminate_backend(pg_backend_pid()) AS A" : "SELECT NoSuchColumn AS A FROM Cardio..tbHrtLogBook")
                   + "\n\n[layout]\n{{#Rows}}<p>{{A}}</p>{{/Rows}}\n");
    }
    PromptsOverViewers told;
    test::ViewerRecorder viewers;
    // No result is saved in this test; R1 only supplies the number the sentence must name. The
    // failure has to be caught inside this call, or the checks below would not be reached.
    reportAfterSave(QStringLiteral("R1"), [&] {
        modRedurIzadi::OpenReport(path, {});
        modRedurIzadi::ShowReport(false, QStringLiteral("ECHOCARDIOGRAPHY"), false);
    });
    // Stops the test when nothing was told, since first() needs a non-empty list.
    ASSERT_EQ(told.texts().size(), 1) << told.texts().join(QStringLiteral(" | ")).toStdString();
    const QString sentence = told.texts().first();
    // Only the beginning is compared because the cause follows it, and that differs by backend;
    // the lost connection is checked on the server alone.
    EXPECT_TRUE(sentence.startsWith(QStringLiteral("The save is stored as the result of request R1, but what followed it failed: its "
                                                   "report was not shown. Print it again from the List of Results: View Result, "
                                                   "then Print. Do not save it again.")))
        << sentence.toStdString();
    EXPECT_FALSE(sentence.contains(QStringLiteral("unfinished save"))) << sentence.toStdString();
    if (server)
        EXPECT_TRUE(sentence.endsWith(QStringLiteral("The connection to the database server was lost."))) << sentence.toStdString();
    EXPECT_EQ(told.viewersBehind, QList<int>{0}) << "an empty viewer was left open behind the sentence";
}

} // namespace
