/*
 * Drives the result-form choosers and checks which form a button opens, what it hands over and
 * what it records. The fixture registers RecordingForm factories under the target form names, so a
 * click ends as an entry in the static list RecordingForm::opened instead of a window. choose() is
 * the common route: it gets a DispatchChoice, arms a handler for the next modal dialog, then lets
 * openResultForm run the chooser. Later tests go on through frmResultInq, where the rows left by
 * the clicks decide which form a view opens. Because the opened list outlives a single opening, it
 * must be cleared before its size means anything.
 */
#include "ResultTestSupport.h"
#include "results/framework/ResultDispatch.h"
#include "results/framework/frmResultInquiry.h"
#include "results/maintenance/ChooserWindows.h"
#include "support/ModalDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::maintenance;

namespace {

// A result window that records the opening it was given instead of showing itself.
struct Opened {
    QString form;
    ResultFormOpening opening;
};

// Works because QDialog::exec is virtual: the opening code calls it through the base class and
// lands here.
class RecordingForm : public QDialog {
public:
    RecordingForm(QWidget* owner, QString name, ResultFormOpening opening)
        : QDialog(owner), m_name(std::move(name)), m_opening(std::move(opening))
    {
    }
    // Static because the factory gives the dialog away as a unique_ptr<QDialog>, so a test has no
    // hold on the instance and it may be gone when the checks run. Entries are copies, in the
    // order of opening.
    static inline QList<Opened> opened;
    int exec() override
    {
        opened << Opened{m_name, m_opening};
        // Returns at once without an event loop, as if the user had cancelled. A form opened by a
        // click therefore never waits for input, and the loop in choose() reaches its next button.
        return Rejected;
    }

private:
    QString m_name;
    ResultFormOpening m_opening;
};

// A form that a route leads to has to be named here, or its opening is not recorded. A new row in
// one of the case tables may need a new name in this list.
const QStringList kTargets{"frmVenousLower", "frmArterialDuplexLower", "frmAddVenousLower_Ver2", "frmArterialLower_Ver2",
                           "frmTavoroVenousUpper", "frmTavoroVenousLower", "frmTavoroUpperExtremities", "frmTavoroLowerExtremities",
                           "frmTavoroCarotidDS", "frmTavoroTCD", "frmTavoroBruce", "frmTavoroNaughton",
                           "frmElectroCardiography_VOKT", "frm2DEchoPedia_VOKT", "frmVenousDuplexScanUpper_VOKT", "frmVenousLower_VOKT"};

class ChoosersTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        registerChooserWindows();
        // The list is static, so openings from an earlier test in the same process would still be
        // in it.
        RecordingForm::opened.clear();
        for (const QString& name : kTargets)
            ResultForms::add(name, [name](const ResultFormOpening& opening, QWidget* owner) {
                // The name is captured by copy, so each factory reports the name it was registered
                // under. The base type is spelled out because the lambda's return type is deduced
                // from this expression.
                return std::unique_ptr<QDialog>(new RecordingForm(owner, name, opening));
            });
    }

    // Runs the dispatch for R1 and clicks the chooser's buttons in turn, then closes it.
    void choose(const QString& site, const QString& formType, bool view, const QStringList& buttons,
                std::optional<int> isPedia = std::nullopt)
    {
        // The site goes in twice, as this global and as the dispatcher's argument. The old value
        // is not put back afterwards, and viewedForm() counts on that.
        gblClientName = site;
        DispatchRequest request;
        request.formType = formType;
        request.isPedia = isPedia;
        // The dispatcher gets the form type but no request number; R1 travels in the opening. That
        // is why the table test still meets a chooser for the VOKT "C" view row although the row
        // before it has just recorded a pick for R1.
        const DispatchChoice choice = view ? chooseViewForm(site, request) : chooseEntryForm(site, request);
        ResultFormOpening opening;
        opening.ShowRecord = view;
        opening.PatHospNum = QStringLiteral("H1");
        opening.PatIdNum = QStringLiteral("A1");
        opening.PatRequestNum = QStringLiteral("R1");
        bool shown = false;
        // Armed before openResultForm, which does not return while the chooser is open. Capturing
        // by reference is enough, since the handler runs inside that call, while these locals are
        // alive.
        test::onNextModal([&](QWidget* chooser) {
            shown = true;
            for (const QString& button : buttons)
                test::child<QPushButton>(chooser, button)->click();
            // The clicks leave the chooser open, which is what lets one call press several
            // buttons; this ends its exec() and lets openResultForm return.
            static_cast<QDialog*>(chooser)->reject();
        });
        openResultForm(choice, opening, QStringLiteral("EX1"), nullptr);
        // A fatal failure leaves only this helper and the calling test runs on, so callers also
        // check what was recorded.
        ASSERT_TRUE(shown) << "no chooser opened for " << site.toStdString() << " " << formType.toStdString();
    }
};

// Site, form type and dispatcher lead to a chooser; button is the name looked up in it, and form
// is the registered name expected in the recording.
struct RouteCase {
    const char* site;
    const char* formType;
    bool view;
    const char* button;
    const char* form;
};

// Every chooser, both dispatches: the button opens its form with the chooser's identifiers and
// the dispatcher's ShowRecord.
TEST_F(ChoosersTest, EachChooserButtonOpensItsFormWithTheRequest)
{
    // A button name means nothing without its form type: cmdsel_0 leads to frmTavoroVenousUpper
    // under K but to frmTavoroCarotidDS under M. Each button is tried with one dispatcher, not
    // with both.
    const RouteCase cases[] = {
        {.site = "HOLWE", .formType = "H", .view = false, .button = "btnVenous", .form = "frmVenousLower"},
        {.site = "HOLWE", .formType = "V", .view = false, .button = "btnArterial", .form = "frmArterialDuplexLower"},
        {.site = "DEMO", .formType = "V", .view = false, .button = "btnVenous", .form = "frmAddVenousLower_Ver2"},
        {.site = "DEMO", .formType = "V", .view = true, .button = "btnArterial", .form = "frmArterialLower_Ver2"},
        {.site = "ZEPKO", .formType = "K", .view = false, .button = "cmdsel_0", .form = "frmTavoroVenousUpper"},
        {.site = "ZEPKO", .formType = "K", .view = true, .button = "cmdsel_1", .form = "frmTavoroVenousLower"},
        {.site = "ZEPKO", .formType = "L", .view = false, .button = "cmdsel_0", .form = "frmTavoroUpperExtremities"},
        {.site = "ZEPKO", .formType = "M", .view = false, .button = "cmdsel_0", .form = "frmTavoroCarotidDS"},
        {.site = "ZEPKO", .formType = "M", .view = false, .button = "cmdsel_1", .form = "frmTavoroTCD"},
        {.site = "ZEPKO", .formType = "N", .view = false, .button = "cmdsel_0", .form = "frmTavoroVenousLower"},
        {.site = "ZEPKO", .formType = "N", .view = true, .button = "cmdsel_1", .form = "frmTavoroLowerExtremities"},
        {.site = "ZEPKO", .formType = "O", .view = false, .button = "cmdsel_0", .form = "frmTavoroVenousUpper"},
        {.site = "ZEPKO", .formType = "O", .view = false, .button = "cmdsel_1", .form = "frmTavoroUpperExtremities"},
        {.site = "ZEPKO", .formType = "R", .view = false, .button = "cmdsel_0", .form = "frmTavoroBruce"},
        {.site = "ZEPKO", .formType = "R", .view = true, .button = "cmdsel_1", .form = "frmTavoroNaughton"},
        {.site = "DEMO", .formType = "LL", .view = false, .button = "cmdsel_1", .form = "frmTavoroLowerExtremities"},
        {.site = "DEMO", .formType = "LM", .view = false, .button = "cmdsel_0", .form = "frmTavoroCarotidDS"},
        {.site = "VOKT", .formType = "C", .view = false, .button = "btnAdult", .form = "frmElectroCardiography_VOKT"},
        {.site = "VOKT", .formType = "C", .view = true, .button = "btnPedia", .form = "frm2DEchoPedia_VOKT"},
        {.site = "VOKT", .formType = "Y", .view = false, .button = "btnUpper", .form = "frmVenousDuplexScanUpper_VOKT"},
        {.site = "VOKT", .formType = "Y", .view = false, .button = "btnLower", .form = "frmVenousLower_VOKT"},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.formType + " " + c.button);
        // Cleared for each row, so that a size of 1 below speaks of this row's click alone.
        RecordingForm::opened.clear();
        choose(QString::fromLatin1(c.site), QString::fromLatin1(c.formType), c.view, {QString::fromLatin1(c.button)});
        // Fatal, because first() on an empty list is not allowed.
        ASSERT_EQ(RecordingForm::opened.size(), 1);
        const Opened& opened = RecordingForm::opened.first();
        EXPECT_EQ(opened.form, QString::fromLatin1(c.form));
        EXPECT_EQ(opened.opening.ShowRecord, c.view);
        EXPECT_EQ(opened.opening.PatHospNum, "H1");
        EXPECT_EQ(opened.opening.PatIdNum, "A1");
        EXPECT_EQ(opened.opening.PatRequestNum, "R1");
    }
}

TEST_F(ChoosersTest, SelectionTargetFollowsTheCaptionsExactly)
{
    // The second caption is the same in this check and the next, so the single ampersand is what
    // changes the form.
    EXPECT_EQ(frmTavoroSelection::targetOf("ARTERIAL AND VENOUS", "Lower Venous"), "frmTavoroVenousLower");
    EXPECT_EQ(frmTavoroSelection::targetOf("ARTERIAL AND &VENOUS", "Lower Venous"), "frmTavoroUpperExtremities")
        << "the ampersand picks the upper-limb pair; only the first caption is tested";
    EXPECT_EQ(frmTavoroSelection::targetOf("Arterial and Venous", "Carotid DS"), "frmTavoroCarotidDS") << "case-sensitive";
    // A first caption that matches neither spelling above leaves the decision to the second one.
    EXPECT_EQ(frmTavoroSelection::targetOf("anything", "TCD"), "frmTavoroTCD");
}

TEST_F(ChoosersTest, SelectionShowsThePatientHeader)
{
    // A missing middle name must not blank the whole name: the header drops the initial and keeps
    // the period, giving "SANTOS, MARIA."
    run("UPDATE Patient_Data..tbMaster SET MiddleName = NULL WHERE HospNum = 'H1'");
    frmTavoroSelection chooser;
    chooser.setPatHospNum(QStringLiteral("H1"));
    chooser.setPatRequestNum(QStringLiteral("R1"));
    chooser.show();
    EXPECT_EQ(chooser.txtReqNum->text(), "R1");
    EXPECT_EQ(chooser.txtHospNum->text(), "H1");
    EXPECT_EQ(chooser.txtName->text(), "SANTOS, MARIA.");
    EXPECT_EQ(chooser.txtSex->text(), "F");

    // A second window, so nothing shown for H1 can be left in its boxes. An unknown patient leaves
    // the name empty, but the request number still appears.
    frmTavoroSelection unknown;
    unknown.setPatHospNum(QStringLiteral("NOBODY"));
    unknown.setPatRequestNum(QStringLiteral("R1"));
    unknown.show();
    EXPECT_EQ(unknown.txtReqNum->text(), "R1");
    EXPECT_TRUE(unknown.txtName->text().isEmpty());
}

// Each click records one row before the form opens; the view dispatcher then opens the
// recorded form without the chooser.
TEST_F(ChoosersTest, RecordedChoicesAreKeptAndOpenTheSavedResultDirectly)
{
    // The same button twice gives two rows: a repeated pick is added, not merged with the one
    // before.
    choose(QStringLiteral("VOKT"), QStringLiteral("Y"), false, {QStringLiteral("btnLower"), QStringLiteral("btnLower")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..VOKT_VenousDuplex_formtype WHERE Requestnum = 'R1' AND isVenous = 1"), 2);
    choose(QStringLiteral("VOKT"), QStringLiteral("C"), false, {QStringLiteral("btnPedia")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..VOKT_formtype WHERE Requestnum = 'R1' AND IsPedia = 1"), 1);
    // Two openings from the first choose() and one from the second, as choose() itself does not
    // clear the list.
    EXPECT_EQ(RecordingForm::opened.size(), 3);

    // The saved result is of type Y, while R1 now has picks in both tables. The view must follow
    // the duplex row to frmVenousLower_VOKT and not the IsPedia row of the other table.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, ResultDate, FormType, UserID) "
        "VALUES ('R1', 'H1', 'A1', 'EX1', ?, 'Y', 'CLERK')", {QDateTime::currentDateTime()});
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'W' WHERE RequestNum = 'R1'");
    RecordingForm::opened.clear();
    frmResultInq results;
    results.setPatHospNum(QStringLiteral("H1"));
    results.setCashPatient(QStringLiteral("N"));
    // Armed before exec(), which blocks until the handler rejects the list.
    test::onNext<frmResultInq>([](frmResultInq* list) {
        ASSERT_EQ(list->ssdbgrdExams->rowCount(), 1);
        // The view works on the current row, so one has to be made current first.
        list->ssdbgrdExams->setCurrentCell(0, 1);
        list->tlbView_Click();
        list->reject();
    });
    results.exec();
    ASSERT_EQ(RecordingForm::opened.size(), 1) << "no chooser: the recorded choice opens the form";
    EXPECT_EQ(RecordingForm::opened.first().form, "frmVenousLower_VOKT");
    EXPECT_TRUE(RecordingForm::opened.first().opening.ShowRecord);
}

// The form a later view opens for R1 saved under the given form type: the inquiry's own view.
QString viewedForm()
{
    // The picks made by choose() opened forms too; without this they would be counted with the
    // view's own.
    RecordingForm::opened.clear();
    // Neither site nor form type is passed in. The caller must have set gblClientName, as choose()
    // does, and have inserted the logbook row beforehand.
    frmResultInq results;
    results.setPatHospNum(QStringLiteral("H1"));
    results.setCashPatient(QStringLiteral("N"));
    test::onNext<frmResultInq>([](frmResultInq* list) {
        list->ssdbgrdExams->setCurrentCell(0, 1);
        list->tlbView_Click();
        list->reject();
    });
    results.exec();
    // No form and several forms both give an empty string, so the caller's comparison fails
    // instead of judging an arbitrary opening.
    return RecordingForm::opened.size() == 1 ? RecordingForm::opened.first().form : QString();
}

struct TwoPicksCase {
    const char* formType;
    const char* firstButton;
    const char* secondButton;
    const char* secondForm;
};

// A chooser opened again and answered the other way: the view opens the last pick, whichever
// was picked first, though every pick keeps its row.
TEST_F(ChoosersTest, ViewOpensTheLastPickOfTwo)
{
    // Both orders are needed for each form type. A view that preferred the IsPedia = 1 row would
    // pass the first case and fail the second.
    const TwoPicksCase cases[] = {
        {"C", "btnAdult", "btnPedia", "frm2DEchoPedia_VOKT"},
        {"C", "btnPedia", "btnAdult", "frmElectroCardiography_VOKT"},
        {"Y", "btnUpper", "btnLower", "frmVenousLower_VOKT"},
        {"Y", "btnLower", "btnUpper", "frmVenousDuplexScanUpper_VOKT"},
    };
    // Done once, because the loop empties the pick tables and the logbook but leaves tbHrtMaster
    // alone.
    run("UPDATE Cardio..tbHrtMaster SET requeststatus = 'W' WHERE RequestNum = 'R1'");
    for (const TwoPicksCase& c : cases) {
        SCOPED_TRACE(std::string(c.formType) + " " + c.firstButton + " then " + c.secondButton);
        // The cases share request R1, so picks left from the case before would upset the count of
        // 2 and could decide the view.
        run("DELETE FROM Cardio..VOKT_formtype");
        run("DELETE FROM Cardio..VOKT_VenousDuplex_formtype");
        run("DELETE FROM Cardio..tbHrtLogBook");
        choose(QStringLiteral("VOKT"), QString::fromLatin1(c.formType), false, {QString::fromLatin1(c.firstButton)});
        choose(QStringLiteral("VOKT"), QString::fromLatin1(c.formType), false, {QString::fromLatin1(c.secondButton)});
        // The form type determines which table takes the picks, so the sum serves both kinds: 2 +
        // 0 for C, 0 + 2 for Y.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..VOKT_formtype") + count("SELECT COUNT(*) FROM Cardio..VOKT_VenousDuplex_formtype"), 2);
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, ResultDate, FormType, UserID) "
            "VALUES ('R1', 'H1', 'A1', 'EX1', ?, ?, 'CLERK')",
            {QDateTime::currentDateTime(), QString::fromLatin1(c.formType)});
        EXPECT_EQ(viewedForm().toStdString(), c.secondForm);
    }
}

struct HeldPickCase {
    const char* formType;
    const char* button;
    const char* table;
};

// A request number that the server now holds for another patient (a server brought back from a
// copy) records no pick for that patient's request, and the sentence names both patients.
TEST_F(ChoosersTest, APickForARequestNowHeldForAnotherPatientRecordsNothingAndNamesBoth)
{
    run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H2', 'MENDOZA', 'LUISA', 'TORRES')");
    // From here the server has R1 under H2 and A2, while choose() keeps sending H1 and A1. That
    // mismatch is what must be refused.
    run("UPDATE Cardio..tbHrtMaster SET HospNum = 'H2', Idnum = 'A2' WHERE RequestNum = 'R1'");
    const HeldPickCase cases[] = {
        {"C", "btnAdult", "Cardio..VOKT_formtype"},
        {"Y", "btnLower", "Cardio..VOKT_VenousDuplex_formtype"},
    };
    for (const HeldPickCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared for each case, since exactly one prompt is expected from each click.
        prompts.clear();
        RecordingForm::opened.clear();
        choose(QStringLiteral("VOKT"), QString::fromLatin1(c.formType), false, {QString::fromLatin1(c.button)});
        // The table name is put into the text because SQL parameters can carry values but not
        // table names.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.table))), 0);
        // A refusal, not a failure; and no form opens on the other patient's request.
        ASSERT_EQ(prompts.asked().size(), 1);
        const QString said = prompts.asked().first().text;
        EXPECT_TRUE(said.contains("MENDOZA, LUISA TORRES (H2, A2)")) << said.toStdString();
        EXPECT_TRUE(said.contains("SANTOS, MARIA REYES (H1, A1)")) << said.toStdString();
        EXPECT_FALSE(said.startsWith("Error: ")) << said.toStdString();
        EXPECT_NE(prompts.asked().first().caption, "Database Error");
        // The streamed part is evaluated only when the check fails, so first() is not reached on
        // an empty list.
        EXPECT_TRUE(RecordingForm::opened.isEmpty()) << RecordingForm::opened.first().form.toStdString();
    }
}

// A request without a row records nothing; a failing insert is reported and the form still opens.
TEST_F(ChoosersTest, ChoiceThatCannotBeRecordedStillOpensTheForm)
{
    // This test builds the chooser itself instead of using choose(), so it sets the site itself.
    gblClientName = QStringLiteral("VOKT");
    frmCombined_VOKT chooser;
    chooser.setPatHospNum(QStringLiteral("H1"));
    chooser.setPatRequestNum(QStringLiteral("NOSUCH"));
    chooser.show();
    chooser.btnAdult->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..VOKT_formtype"), 0);
    EXPECT_TRUE(prompts.texts().isEmpty());

    // Dropped only now, because the count above still needs the table. The next insert then fails
    // at the server.
    run("DROP TABLE Cardio..VOKT_formtype");
    // The same window is used again: a click records under the number set last.
    chooser.setPatRequestNum(QStringLiteral("R1"));
    chooser.btnPedia->click();
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked().first().text.startsWith("Error: "));
    EXPECT_EQ(prompts.asked().first().caption, "Database Error");
    // One opening from the click without a request row and one from the failed insert. Neither
    // stops the form, unlike a request held for another patient.
    ASSERT_EQ(RecordingForm::opened.size(), 2);
    EXPECT_EQ(RecordingForm::opened.last().form, "frm2DEchoPedia_VOKT");
}

} // namespace
