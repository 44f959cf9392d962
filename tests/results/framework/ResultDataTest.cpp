/*
 * Checks how one request is read back from the request row and from the result log, and what the
 * inquiry window does when a listed result has left the log in the meantime. The tests change the
 * rows behind request R1 with direct SQL, then read them through the data functions or through a
 * real inquiry window. The window test registers a recording form in place of the real one, so a
 * click that opens a result returns at once, and the fixture registers the real form again
 * afterwards.
 */
#include "ResultTestSupport.h"
#include "results/framework/ResultData.h"
#include "results/framework/frmBZR_DefaultEntry.h"
#include "results/framework/frmResultInquiry.h"
#include "support/ModalDriver.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

using namespace cardio;
using namespace cardio::results;

namespace {

// A result form recorded with its opening instead of shown.
class RecordingForm : public QDialog {
public:
    // Static, so the openings outlast the forms: the factory gives each form away by unique_ptr
    // and the test never holds one.
    static inline QList<ResultFormOpening> opened;
    // Returns without running an event loop; a real exec would block inside the view click.
    int exec() override
    {
        opened << opening;
        return Rejected;
    }
    ResultFormOpening opening;
};

class ResultDataTest : public test::ResultTest {
protected:
    void TearDown() override
    {
        // The registration is not undone by the base fixture, so the recording factory would still
        // answer for this name in a later test.
        ResultForms::addWindow<frmBZR_DefaultEntry>(QStringLiteral("frmBZR_DefaultEntry"));
        test::ResultTest::TearDown();
    }

    // R1's saved result in the result log, under a form type of its own.
    void saveResult()
    {
        // The log row carries form type L while the request row has Q, so a test can tell which of
        // the two rows a form type was read from.
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, FormType, UserID) "
            "VALUES ('R1', 'H1', 'A1', 'EX1', ?, 'L', 'CLERK')",
            {QDateTime(QDate::currentDate(), QTime(9, 30))});
    }
};

// The lists read a request only in the state their command expects: the pending list the
// request row while it is pending, the inquiry the result log row.
TEST_F(ResultDataTest, ListedRequestIsFoundOnlyInTheStateTheListReadsItIn)
{
    // Each case sets up R1 and then reads the request named in the case. In the last one R1 is
    // both pending and logged, yet reading R2 must find neither.
    const struct {
        const char* name;
        const char* status;
        bool saved;
        const char* request;
        bool pendingFound, savedFound;
    } cases[] = {
        {.name = "pending, not saved", .status = "X", .saved = false, .request = "R1", .pendingFound = true, .savedFound = false},
        {.name = "resulted and saved", .status = "W", .saved = true, .request = "R1", .pendingFound = false, .savedFound = true},
        {.name = "cancelled", .status = "C", .saved = false, .request = "R1", .pendingFound = false, .savedFound = false},
        {.name = "another request", .status = "X", .saved = true, .request = "R2", .pendingFound = false, .savedFound = false},
    };
    for (const auto& c : cases) {
        run("UPDATE Cardio..tbHrtMaster SET requeststatus = ? WHERE RequestNum = 'R1'", {QString::fromLatin1(c.status)});
        // The cases share one database: without this delete the cancelled case would still find
        // the log row written by the case before it.
        run("DELETE FROM Cardio..tbHrtLogBook");
        if (c.saved)
            saveResult();
        const data::ListedRequest pending = data::pendingRequest(*connection(), QString::fromLatin1(c.request));
        const data::ListedRequest saved = data::savedRequest(*connection(), QString::fromLatin1(c.request));
        EXPECT_EQ(pending.found, c.pendingFound) << c.name;
        EXPECT_EQ(saved.found, c.savedFound) << c.name;
        if (pending.found) {
            EXPECT_EQ(pending.formType, "Q") << c.name;
            EXPECT_EQ(pending.examId, "EX1") << c.name;
            EXPECT_EQ(pending.birthDate.date(), QDate(1980, 5, 17)) << c.name;
        }
        if (saved.found) {
            EXPECT_EQ(saved.formType, "L") << c.name << ": the log's form type, not the request's";
            EXPECT_EQ(saved.idNum, "A1") << c.name;
            EXPECT_EQ(saved.birthDate.date(), QDate(1980, 5, 17)) << c.name;
        }
    }
    EXPECT_EQ(data::requestExamId(*connection(), QStringLiteral("R1")), "EX1") << "whatever the status";
    EXPECT_EQ(data::requestExamId(*connection(), QStringLiteral("R2")), "");
}

TEST_F(ResultDataTest, RecordedChoicesOfARequestAreEmptyUntilRecorded)
{
    EXPECT_EQ(data::echoFormat(*connection(), QStringLiteral("R1")), "");
    EXPECT_FALSE(data::formMarks(*connection(), QStringLiteral("R1")).isPedia.has_value());
    EXPECT_FALSE(data::formMarks(*connection(), QStringLiteral("R1")).isVenous.has_value());

    run("INSERT INTO Cardio..tbhrtEchoFormat (RequestNum, EchoFormat) VALUES ('R1', '1')");
    // The two marks lie in separate tables and get different values, 0 and 1, so reading one in
    // place of the other would show.
    run("INSERT INTO Cardio..VOKT_formtype (Requestnum, IsPedia) VALUES ('R1', 0)");
    run("INSERT INTO Cardio..VOKT_VenousDuplex_formtype (Requestnum, isVenous) VALUES ('R1', 1)");
    EXPECT_EQ(data::echoFormat(*connection(), QStringLiteral("R1")), "1");
    const data::FormMarks marks = data::formMarks(*connection(), QStringLiteral("R1"));
    EXPECT_EQ(marks.isPedia, std::optional<int>(0)) << "a recorded 0 is a choice, not a missing row";
    EXPECT_EQ(marks.isVenous, std::optional<int>(1));
    EXPECT_EQ(data::echoFormat(*connection(), QStringLiteral("R2")), "");
}

// A result taken out of the log after the patient's results were listed: every site says
// so, except the one whose view opens its default form without a log row.
TEST_F(ResultDataTest, ViewOfAResultGoneFromTheLogOpensTheDefaultFormOnlyWhereTheSiteDoes)
{
    const struct {
        QString site;
        bool opens;
    } cases[] = {{QString(), false}, {QStringLiteral("BZR"), true}};
    // The factory only stores the opening in the form; it reaches the static list when the opener
    // calls exec.
    ResultForms::add(QStringLiteral("frmBZR_DefaultEntry"), [](const ResultFormOpening& opening, QWidget*) {
        auto form = std::make_unique<RecordingForm>();
        form->opening = opening;
        return std::unique_ptr<QDialog>(std::move(form));
    });
    for (const auto& c : cases) {
        gblClientName = c.site;
        RecordingForm::opened.clear();
        run("DELETE FROM Cardio..tbHrtLogBook");
        saveResult();
        prompts.clear();
        frmResultInq results;
        results.setPatHospNum(QStringLiteral("H1"));
        results.setCashPatient(QStringLiteral("N"));
        // Set up before exec, because exec blocks until the callback has closed the window.
        test::onNext<frmResultInq>([&](frmResultInq* window) {
            ASSERT_EQ(window->ssdbgrdExams->rowCount(), 1);
            window->ssdbgrdExams->setCurrentCell(0, 1);
            // The grid still shows its row after this delete, so the click asks for a result that
            // is listed but no longer logged.
            run("DELETE FROM Cardio..tbHrtLogBook");
            window->tlbView->click();
            window->done(QDialog::Rejected);
        });
        results.exec();
        const std::string site = c.site.toStdString();
        // A blank site gives the message and no opening; BZR gives one opening and no message at
        // all.
        EXPECT_EQ(prompts.texts(), c.opens ? QStringList() : QStringList{QStringLiteral("No data found.")}) << site;
        ASSERT_EQ(RecordingForm::opened.size(), c.opens ? 1 : 0) << site;
        if (c.opens) {
            EXPECT_TRUE(RecordingForm::opened.first().ShowRecord);
            EXPECT_EQ(RecordingForm::opened.first().PatRequestNum, "R1");
            EXPECT_EQ(RecordingForm::opened.first().PatHospNum, "H1");
        }
    }
}

} // namespace
