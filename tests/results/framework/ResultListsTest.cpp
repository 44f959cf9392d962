#include "ResultTestSupport.h"
#include "login/RecordGrid.h"
#include "results/framework/frmDefaultEntry.h"
#include "support/ColumnsFit.h"
#include "support/ModalDriver.h"
#include "results/framework/frmResultEntry.h"
#include "results/framework/frmResultInquiry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// The fallback window of the program, recorded instead of shown.
class RecordingExit : public QDialog {
public:
    explicit RecordingExit(QWidget* parent) : QDialog(parent) {}
    static inline int opened = 0;
    int exec() override
    {
        ++opened;
        return Rejected;
    }
};

class ResultListsTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        RecordingExit::opened = 0;
        ResultForms::add(QStringLiteral("frmExit"), [](const ResultFormOpening&, QWidget* owner) {
            return std::unique_ptr<QDialog>(new RecordingExit(owner));
        });
    }

    int rowOf(QTableWidget* grid, int column, const QString& text)
    {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (ui::cellText(grid, row, column) == text)
                return row;
        return -1;
    }
};

TEST_F(ResultListsTest, PendingListShowsTheWeeksPendingRequestsWithTheColumnsTheDispatchReads)
{
    run("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, TransDate, RevenueID, requeststatus) "
        "VALUES ('OLD', 'H1', 'A1', 'EX1', ?, 'HS', 'X')", {QDateTime(QDate::currentDate().addDays(-30), QTime(9, 0))});
    run("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, Idnum, ItemID, TransDate, RevenueID, requeststatus) "
        "VALUES ('DONE', 'H1', 'A1', 'EX1', ?, 'HS', 'W')", {QDateTime(QDate::currentDate(), QTime(9, 0))});
    frmResultEntry list;
    list.show();
    EXPECT_EQ(list.windowTitle(), "List of Patients ");
    EXPECT_EQ(list.dtStartDate->date(), QDate::currentDate().addDays(-7));
    ASSERT_EQ(list.mfgrdPatient->rowCount(), 1);
    EXPECT_EQ(ui::cellText(list.mfgrdPatient, 0, 5), "R1");
    EXPECT_EQ(ui::cellText(list.mfgrdPatient, 0, 7), "H1");
    EXPECT_EQ(ui::cellText(list.mfgrdPatient, 0, 8), "A1");
    EXPECT_EQ(ui::cellText(list.mfgrdPatient, 0, 0), "SANTOS");
}

// The pending list and the list of results open wide enough to read their columns, every
// column fits its heading and longest value, and a size the user gives a list is kept.
TEST_F(ResultListsTest, ListsFitTheirColumnsAndKeepTheSizeTheUserGaveThem)
{
    run("UPDATE Build_File..tbCoHsExam SET HsExam = 'TRANSESOPHAGEAL ECHOCARDIOGRAPHY WITH COLOR DOPPLER' WHERE HsExamID = 'EX1'");
    {
        frmResultEntry list;
        list.show();
        ASSERT_EQ(list.mfgrdPatient->rowCount(), 1);
        test::expectColumnsFit(list.mfgrdPatient);
        EXPECT_GE(list.width(), 1000) << "opened at 534 pixels before";
        list.resize(700, 420);
        list.hide();
    }
    frmResultEntry again;
    again.show();
    EXPECT_EQ(again.size(), QSize(700, 420));
    again.hide();

    frmResultInq& results = frmResultInq::instance();
    EXPECT_GE(results.width(), 700) << "opened at 479 pixels before";
}

TEST_F(ResultListsTest, SearchesSendTheirArgumentsAsTheSearchByChoiceSays)
{
    frmResultEntry list;
    list.show();
    const struct {
        QString by, text, procedure;
        QVariantList firstArguments;
    } cases[] = {
        {QStringLiteral("Last Name"), QStringLiteral("SANTOS"), QStringLiteral("Cardio..sp_hrtgetpatientbylastname"), {QStringLiteral("SANTOS")}},
        {QStringLiteral("Last Name"), QStringLiteral("DE LA CRUZ ,MARIA  ANA"), QStringLiteral("Cardio..sp_hrtgetpatientbyfirstname"),
         {QStringLiteral("DE LA CRUZ "), QStringLiteral("MARIAANA")}},
        {QStringLiteral("Admission No."), QStringLiteral("A1"), QStringLiteral("Cardio..sp_hrtgetpatientbyidnum"), {QStringLiteral("A1")}},
        {QStringLiteral("Hospital No."), QStringLiteral("H1"), QStringLiteral("Cardio..sp_hrtgetpatientbyhospnum"), {QStringLiteral("H1")}},
    };
    for (const auto& c : cases) {
        ProcedureSpy spy(c.procedure);
        list.cboSearchBy->setCurrentText(c.by);
        list.txtTextSearch->setText(c.text);
        list.Search();
        ASSERT_EQ(spy.calls.size(), 1) << c.text.toStdString();
        EXPECT_EQ(spy.calls.first().mid(0, c.firstArguments.size()), c.firstArguments);
    }
    prompts.clear();
    list.cboSearchBy->setCurrentText(QStringLiteral("Hospital No."));
    list.txtTextSearch->setText(QStringLiteral("NOBODY"));
    list.Search();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No Patient Found.")});
    EXPECT_EQ(list.mfgrdPatient->rowCount(), 1) << "the previous list stays";
    EXPECT_TRUE(list.txtTextSearch->text().isEmpty());
}

TEST_F(ResultListsTest, ProcessOpensTheFallbackForAFormNotBuiltAndNothingForARequestTakenMeanwhile)
{
    gblClientName = QStringLiteral("NRX");
    run("UPDATE Cardio..tbHrtMaster SET FormType = 'B' WHERE RequestNum = 'R1'");
    frmResultEntry list;
    list.show();
    list.mfgrdPatient->setCurrentCell(0, 0);
    list.mfgrdPatient_Click();
    list.cmdProcess_Click();
    EXPECT_EQ(RecordingExit::opened, 1) << "frmAbdominalAorta is not built yet";

    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'W' WHERE RequestNum = 'R1'");
    prompts.clear();
    list.cmdProcess_Click();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No data found.")});
    EXPECT_EQ(prompts.asked().first().icon, ui::Icon::None) << "no icon at this site";
    EXPECT_EQ(RecordingExit::opened, 1);
}

// The road of one request after request entry: pending list, default result form, save,
// print, inquiry, and the saved result opened again with the same values.
TEST_F(ResultListsTest, PendingRequestIsResultedPrintedFoundThroughTheInquiryAndReopened)
{
    frmResultEntry list;
    list.show();
    const int row = rowOf(list.mfgrdPatient, 5, QStringLiteral("R1"));
    ASSERT_GE(row, 0);
    list.mfgrdPatient->setCurrentCell(row, 0);
    bool opened = false;
    test::onNext<frmDefaultEntry>([&](frmDefaultEntry* form) {
        opened = true;
        EXPECT_FALSE(form->ShowRecord());
        EXPECT_EQ(form->txtRequestNum->text(), "R1");
        form->rtfInterpretation->setPlainText(QStringLiteral("Normal study, no ischemia"));
        form->rtfRemarks->setPlainText(QStringLiteral("Repeat in a year"));
        form->txtReaderId->setText(QStringLiteral("D2"));
        form->cmdSave->click();
    });
    list.cmdProcess_Click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    prompts.clear();
    list.RefreshList();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No patient found.")}) << "the request is no longer pending";

    frmResultInquiry inquiry;
    inquiry.show();
    inquiry.txtTextSearch->setText(QStringLiteral("SANT"));
    QTest::keyClick(inquiry.txtTextSearch, Qt::Key_Return);
    ASSERT_EQ(inquiry.mfgrdPatient->rowCount(), 1);
    EXPECT_EQ(ui::cellText(inquiry.mfgrdPatient, 0, 0), "H1");
    inquiry.mfgrdPatient->setCurrentCell(0, 1);

    bool reopened = false;
    test::ViewerRecorder viewers;
    test::onNext<frmResultInq>([&](frmResultInq* results) {
        EXPECT_EQ(results->txtLname->text(), "SANTOS");
        EXPECT_EQ(results->txtSex->text(), "F");
        EXPECT_EQ(ui::cellText(results->ssdbgrdExams, 0, 1), "R1");
        EXPECT_EQ(ui::cellText(results->ssdbgrdExams, 0, 3), "CARDIAC SCREENING");
        EXPECT_EQ(ui::cellText(results->ssdbgrdExams, 0, 4), "CLERK");
        test::expectColumnsFit(results->ssdbgrdExams);
        results->ssdbgrdExams->setCurrentCell(0, 1);
        test::onNext<frmDefaultEntry>([&](frmDefaultEntry* form) {
            reopened = true;
            EXPECT_TRUE(form->ShowRecord());
            EXPECT_EQ(form->txtIdNum->text(), "A1");
            EXPECT_EQ(form->rtfInterpretation->toPlainText(), "Normal study, no ischemia");
            EXPECT_EQ(form->rtfRemarks->toPlainText(), "Repeat in a year");
            EXPECT_EQ(form->txtReader->text(), "DR. ANA LIM");
            form->cmdPrint->click();
        });
        results->tlbView_Click();
        results->tlbNextPatient->click();
    });
    inquiry.cmdProcess_Click();
    EXPECT_TRUE(reopened);
    ASSERT_EQ(viewers.shown().size(), 1);
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("Normal study, no ischemia"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("DR. ANA LIM")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 1);
}

TEST_F(ResultListsTest, InquirySearchSplitsTheNameAtTheFirstCommaAndRemembersTheCashFlag)
{
    frmResultInquiry inquiry;
    inquiry.show();
    const struct {
        QString by, text;
        QVariantList arguments;
    } cases[] = {
        {QStringLiteral("Last Name"), QStringLiteral("SANTOS"), {QStringLiteral("L"), QStringLiteral("SANTOS"), QString(), QString()}},
        {QStringLiteral("Last Name"), QStringLiteral("SANTOS, MA,RIA"),
         {QStringLiteral("L"), QStringLiteral("SANTOS"), QStringLiteral(" MA,RIA"), QString()}},
        {QStringLiteral("Hosp. No."), QStringLiteral("H1"), {QStringLiteral("H"), QString(), QString(), QStringLiteral("H1")}},
    };
    for (const auto& c : cases) {
        ProcedureSpy spy(QStringLiteral("Cardio..sp_Hrtgetpatient_WithResult"));
        inquiry.cboSearchBy->setCurrentText(c.by);
        inquiry.txtTextSearch->setText(c.text);
        inquiry.Search(false);
        ASSERT_EQ(spy.calls.size(), 1);
        EXPECT_EQ(spy.calls.first(), c.arguments);
    }
    prompts.clear();
    inquiry.cboSearchBy->setCurrentText(QStringLiteral("Last Name"));
    inquiry.txtTextSearch->setText(QStringLiteral("NOBODY"));
    inquiry.Search(true);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No patient data.")});
    EXPECT_FALSE(inquiry.cashFlag()) << "a cash search without rows keeps the flag";
}

} // namespace
