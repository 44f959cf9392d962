/*
 * Drives the echo and EMG check form with simulated key presses and clicks against a test
 * database, then checks the form's boxes, the arguments of the stored procedures and the rows left
 * behind. The fixture puts one site and one form type in place and opens the form for request R1.
 * The main test follows that request through saving, reopening and printing; the others cover the
 * look-ups, the search procedure and a save that fails.
 */
#include "ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/framework/frmEchoCheck.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// The echo and EMG check form's own site, where form type "D" stands for its exam.
class EchoCheckTest : public test::ResultTest {
protected:
    // The base set-up comes first, since the UPDATE changes only requests that already exist;
    // without a WHERE it reaches all of them.
    void SetUp() override
    {
        ResultTest::SetUp();
        run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES ('TAMBRI')");
        run("UPDATE Cardio..tbHrtMaster SET FormType = 'D'");
    }
    std::unique_ptr<frmEchoCheck> open(bool showRecord)
    {
        return openFor<frmEchoCheck>(showRecord, QStringLiteral("R1"));
    }
    // The blanks around the file number and the result, and the apostrophe, matter: the save test
    // expects the blanks trimmed and the apostrophe sent as a backquote. Return at the end runs
    // the look-up that turns D2 into the physician's name.
    void typeResult(frmEchoCheck* form)
    {
        QTest::keyClicks(form->txtFileNum, QStringLiteral(" F7 "));
        QTest::keyClicks(form->txtTapeNum, QStringLiteral("T3"));
        QTest::keyClicks(form->rtfResult, QStringLiteral("  Normal patient's study  "));
        QTest::keyClicks(form->rtfRecommendations, QStringLiteral("Repeat in a year"));
        QTest::keyClicks(form->txtBP, QStringLiteral("120/80"));
        QTest::keyClicks(form->txtRequestingID, QStringLiteral("D2"));
        QTest::keyClick(form->txtRequestingID, Qt::Key_Return);
    }
};

TEST_F(EchoCheckTest, TheRequestingPhysiciansButtonPicksFromTheList)
{
    auto form = open(false);
    // The pick is arranged before the click, because the click itself opens the list.
    test::pickWithFilter(QStringLiteral("D2"));
    form->cmdRequesting->click();   // the code box is empty: the pick list
    EXPECT_EQ(form->txtRequestingID->text(), "D2");
    EXPECT_EQ(form->txtRequesting->text(), "DR. LIM,ANA T");
}

TEST_F(EchoCheckTest, NewResultIsSavedInOneTransactionWithTwelveLogArgumentsAndItsEightExamArguments)
{
    auto form = open(false);
    EXPECT_EQ(form->windowTitle(), "EMG");
    EXPECT_EQ(form->txtDoctorId->text(), "D1");
    typeResult(form.get());
    EXPECT_EQ(form->txtRequesting->text(), "DR. LIM,ANA T");
    // Yesterday, so that the date sent can be told from one that merely defaults to today.
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    // Both spies have to exist before the save, and the exam spy goes on recording until the print
    // below.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtEcho"));
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 12) << "no fellow, technologist or verifier";
    ASSERT_EQ(exam.calls.size(), 1);
    // The leading "0" belongs to this first save; the last call after printing carries "1" in its
    // place.
    const QStringList expected{"0", "R1", "F7", "T3", QDate::currentDate().addDays(-1).toString(QStringLiteral("MM/dd/yyyy")),
                               "Normal patient`s study", "Repeat in a year", "D2"};
    QStringList sent;
    for (const QVariant& arg : exam.calls.first())
        sent << arg.toString();
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    ProcedureSpy search(QStringLiteral("Cardio..sp_hrtsearchresult"));
    auto reopened = open(true);
    ASSERT_EQ(search.calls.size(), 1) << "the saved row is read through the search procedure";
    EXPECT_EQ(search.calls.first(), (QVariantList{QStringLiteral("D"), QStringLiteral("R1")}));
    EXPECT_EQ(reopened->txtFileNum->text(), "F7");
    EXPECT_EQ(reopened->rtfResult->toPlainText(), "Normal patient`s study");
    EXPECT_EQ(reopened->rtfRecommendations->toPlainText(), "Repeat in a year");
    EXPECT_EQ(reopened->txtRequestingID->text(), "D2");
    // The reopened record writes the name with a blank after the comma and no initial, unlike the
    // look-up above.
    EXPECT_EQ(reopened->txtRequesting->text(), "DR. LIM, ANA");
    EXPECT_EQ(reopened->txtBP->text(), "120/80") << "kept beside the procedure's values";
    // Set by hand to a status other than the W of the first save, so the check after printing
    // shows that printing leaves it alone.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'Q' WHERE RequestNum = 'R1'");
    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    EXPECT_EQ(exam.calls.last()[0].toString(), "1");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "Q");
    ASSERT_EQ(viewers.shown().size(), 1);
    // The stored backquote is an apostrophe again in the printed rows.
    EXPECT_TRUE(viewers.shown().first().rows.join(QLatin1Char('\n')).contains(QStringLiteral("Normal patient's study")));
    EXPECT_FALSE(reopened->isVisible());
}

struct SearchCase {
    const char* site;
    const char* formType;
    const char* request;
    bool found;
};

TEST_F(EchoCheckTest, SavedResultSearchReadsTheExamTableOfTheFormTypeAtTheSite)
{
    // TapeNum is null for the check below that a null column reads as empty text.
    run("INSERT INTO Cardio..tbHrt_ExamEcho (RequestNum, FileNum, TapeNum, Result, Recommendations, RequestDocID) "
        "VALUES ('R1', 'F7', NULL, 'Normal', 'None', 'D2')");
    const SearchCase cases[] = {
        {.site = "TAMBRI", .formType = "D", .request = "R1", .found = true},
        {.site = "QESTAN", .formType = "D", .request = " R1 ", .found = true},
        {.site = "KNTB", .formType = "D", .request = "R1", .found = false},     // "D" is another exam there
        {.site = "TAMBRI", .formType = "A", .request = "R1", .found = false},   // another form type's table
        {.site = "TAMBRI", .formType = "D", .request = "R9", .found = false},   // nothing saved
        {.site = "TAMBRI", .formType = "", .request = "R1", .found = false},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.formType + " " + c.request);
        // The procedure receives only form type and request, so the site has to be changed in the
        // table.
        run("UPDATE Cardio..tbHospitalInfo SET ClientName = ?", {QString::fromLatin1(c.site)});
        db::RecordSet row = connection()->callProcedure(QStringLiteral("Cardio..sp_hrtsearchresult"),
                                                        {QString::fromLatin1(c.formType), QString::fromLatin1(c.request)});
        // An ASSERT, because the checks below read a row that must be there.
        ASSERT_EQ(!row.isEmpty(), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(row.columns().first().toLower(), "requestnum") << "the table's own column order";
        EXPECT_EQ(row.text(QStringLiteral("FileNum")), "F7");
        EXPECT_EQ(row.text(QStringLiteral("TapeNum")), "") << "a null column reads as empty";
        EXPECT_EQ(row.text(QStringLiteral("RequestDocID")), "D2");
    }
}

TEST_F(EchoCheckTest, AFailedSaveLeavesNothingWrittenNoSuccessAndTheFormOpen)
{
    auto form = open(false);
    typeResult(form.get());
    // Without this table the save fails; the empty log book and exam table afterwards show that no
    // part of it was kept.
    run("DROP TABLE Station..tbNurseLogBook");
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamEcho"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

// Doctor D1 is written surname first for the reader and surname last for the fellow, so the
// look-ups cannot share one name format.
TEST_F(EchoCheckTest, DoctorLookupsWriteTheirOwnNameForms)
{
    auto form = open(false);
    // Turned off first, so that finding it on after the look-up proves the look-up did it.
    gblCodeSearch->setSearchMode(false);
    form->txtDoctorId->setText(QStringLiteral("D2"));
    QTest::keyClick(form->txtDoctorId, Qt::Key_Return);
    EXPECT_EQ(form->txtDoctor->text(), "DR. ANA LIM");
    EXPECT_TRUE(gblCodeSearch->SearchMode());
    form->txtReaderId->setText(QStringLiteral("D1"));
    QTest::keyClick(form->txtReaderId, Qt::Key_Return);
    EXPECT_EQ(form->txtReader->text(), "DR. CRUZ,JUAN P");
    form->txtCardioFellowID->setText(QStringLiteral("D1"));
    QTest::keyClick(form->txtCardioFellowID, Qt::Key_Return);
    EXPECT_EQ(form->txtCardioFellow->text(), "DR. JUAN P CRUZ");
}

} // namespace
