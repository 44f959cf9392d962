// The version-2 echo form: every box and page value saved in the argument list of its site
// and doctor, reopened through the inquiry and printed; its pages and its mends.
#include "../framework/ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/echo/EchoForms.h"
#include "results/echo/frmEchoCardioVer2.h"
#include "results/framework/ResultDispatch.h"
#include "support/FailingProcedure.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QDateTimeEdit>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// Both ends are included: numbered("Value", 22, 26) gives five names, Value22 to Value26. If from
// is greater than to, the list is empty.
QStringList numbered(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

QStringList dopplerNames()
{
    QStringList names;
    for (const char* valve : {"Mitral", "Tricuspid", "Aortic", "Pulmonic"})
        names << numbered(QString::fromLatin1(valve), 1, 10);
    names << QStringList{"MEDT", "IVRT", "MAD"} << numbered("Medial", 1, 5) << numbered("Lateral", 1, 5)
          << QStringList{"PVs", "PVd", "PVa", "PVad", "CMM", "EVP", "RVAT", "MPAP", "PASP"} << numbered("Value", 22, 26);
    return names;
}

// What each position of the echo procedure's argument list carries, as the save's table
// lists it: 151 values at every site, 183 at XVRD, 186 at XVRD for doctor Q41.
QStringList echoArguments(int count)
{
    // The nine names here and the groups below add up to 151: 38 results, 40 valve values, 3 + 10
    // + 9 measurements, 8 names and texts, 18 stress fields, 3 more texts, then 3 + 5 + 5 late
    // numbers. Results 39 to 46 stand apart from the first 38, so a result's number does not give
    // its position.
    QStringList list{"RequestNum", "ResultDate", "cfileno", "Height", "Weight", "tapeno", "BSA", "BP", "Previous"};
    list << numbered("Result", 1, 38) << numbered("Mitral", 1, 10) << numbered("Tricuspid", 1, 10) << numbered("Aortic", 1, 10)
         << numbered("Pulmonic", 1, 10) << QStringList{"MEDT", "IVRT", "MAD"} << numbered("Medial", 1, 5) << numbered("Lateral", 1, 5)
         << QStringList{"PVs", "PVd", "PVa", "PVad", "CMM", "EVP", "RVAT", "MPAP", "PASP", "PatientName", "Doctor", "DoctorID",
                        "Reader", "ReaderID", "Interpretation", "ExamName", "Technician"}
         << QStringList{"ColorDoppler", "Baseline", "BaselineBP", "CR", "DobuTest", "DobuElec", "Dobustress", "Conclusion", "Protocol",
                        "Duration", "WorkLoad", "BPResponse", "HRResponse", "Reason", "PeakBP", "PeakHR", "ExerElec", "ExerStress"}
         << QStringList{"Technologist", "Con", "Dx"} << numbered("Result", 39, 41) << numbered("Value", 22, 26)
         << numbered("Result", 42, 46);
    // The longer lists only append. Results 47 to 78 are 32 names, making 183; results 47 to 81
    // are 35, making 186. The first 151 positions stay the same.
    if (count > 151)
        list << numbered("Result", 47, count == 186 ? 81 : 78);
    return list;
}

// A distinct value for a page value: no value is part of another.
QString valueOf(const QString& name) { return QStringLiteral("x") + name + QStringLiteral("x"); }

// The boxes of the form itself, with their columns.
const QList<QPair<QString, QString>> kBoxes{{"txtPrevious", "Previous"}, {"txtBP", "BP"},         {"txtWeight", "Weight"},
                                            {"txtBSA", "BSA"},           {"txttape", "tapeno"},   {"txtCfileNo", "cfileno"},
                                            {"txtDx", "Dx"}};

struct SiteCase {
    // Becomes the suffix of the generated test name, so it must be unique in its list and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    QString site;
    QString doctor;
    // Selects the argument list to compare with, and at XVRD also tells which page to expect: 186
    // stands for the page with 81 results, 183 for the one with 78.
    int arguments;
};

void PrintTo(const SiteCase& c, std::ostream* out) { *out << c.name; }

class EchoFormTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        echo::registerEchoForms();
        // The round-trip test sets this global to Y and does not set it back, so it is cleared
        // before each test to keep an ordinary opening from running in inquiry mode.
        gblInquiryMode.clear();
        // Doctor Q41 is needed by the cases that choose a page or report by the doctor's code. The
        // technician's four name parts are later expected joined as first name, middle name, last
        // name and title.
        run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('Q41', 'REYES', 'LUZ', 'M')");
        run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) "
            "VALUES ('T1', 'ROSA', 'B', 'DIAZ', 'RMT')");
    }

    std::unique_ptr<frmEchoCardioVer2> open(bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        return openRegistered<frmEchoCardioVer2>(QStringLiteral("frmEchoCardioVer2"), showRecord, request);
    }

    // Opens a page and fills every box it shows with its value (or the given text), then OK
    // or cancel; the names of the boxes shown.
    QStringList fillPage(frmEchoCardioVer2* form, const QString& button, bool ok, const QString& text = {})
    {
        QStringList shown;
        // The handler has to be registered before openPage(), which runs the page as a modal
        // dialog. It captures local variables by reference, which holds because the dialog is
        // finished before this method returns.
        test::onNextModal([&](QWidget* page) {
            for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
                shown << box->objectName();
                // QLineEdit cuts a text set this way to the box's maximum length, so the generated
                // values have to fit. Result1 takes ten characters and its value, xResult1x, has
                // nine.
                box->setText(text.isEmpty() ? valueOf(box->objectName()) : text);
            }
            // Accepting stands for OK and hands the values to the form; rejecting stands for
            // cancel. The names are collected in both cases, so a cancelled page can still be
            // checked.
            ok ? static_cast<QDialog*>(page)->accept() : static_cast<QDialog*>(page)->reject();
        });
        form->openPage(button);
        return shown;
    }

    void enterReader(frmEchoCardioVer2* form, const QString& typed)
    {
        // The box may already show the name of an earlier reader. Without clearing it, the typed
        // code would be appended to that name and the lookup on Enter would search for both
        // together.
        form->txtReader->clear();
        QTest::keyClicks(form->txtReader, typed);
        QTest::keyClick(form->txtReader, Qt::Key_Return);
    }

    QString logText(const QString& column)
    {
        // A column name cannot be bound as an SQL parameter, so it is put into the text; the
        // callers pass literals. COALESCE turns NULL into an empty string, so an unset column
        // compares equal to "".
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'").arg(column));
    }
};

class EchoRoundTripTest : public EchoFormTest, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(EchoRoundTripTest, EveryValueIsSavedInItsListReopenedIdenticalAndPrinted)
{
    const SiteCase& c = GetParam();
    // The site is set before the form is opened, because the form already differs by site when it
    // appears: the second page button is hidden at XVRD.
    gblClientName = c.site;
    const bool xvrd = c.site == QLatin1String("XVRD");
    auto form = open(false);
    ASSERT_TRUE(form);
    // isHidden() tells whether the button itself was hidden, whatever the state of its parents, so
    // the check does not depend on which tab is in front.
    EXPECT_EQ(form->cmdForm2->isHidden(), xvrd);
    for (const auto& [box, column] : kBoxes)
        QTest::keyClicks(form->findChild<QLineEdit*>(box), valueOf(column));
    QTest::keyClicks(form->txtHeight, QStringLiteral("5'4"));
    QTest::keyClicks(form->txtRemark, QStringLiteral("Patient's heart is normal"));
    QTest::keyClicks(form->txtCon, QStringLiteral("xConx"));
    form->cboTechnician->setCurrentIndex(0);
    // The doctor has to be entered before the page is opened, since at XVRD the code decides
    // whether the page has 78 or 81 boxes.
    form->txtDoctorId->setText(c.doctor);
    // Typed in lower case on purpose: the lookup has to find the reader and put the code D2, in
    // capitals, into the code box.
    enterReader(form.get(), QStringLiteral("d2"));
    ASSERT_EQ(form->txtReaderId->text(), "D2");
    EXPECT_EQ(form->txtReader->text(), "LIM,ANA T");
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));

    QStringList values;
    if (xvrd) {
        values = fillPage(form.get(), QStringLiteral("cmdNext"), true);
        // The doctor's page: results 1-78, or 1-81 for Q41, in the page's own order.
        const QStringList page = numbered("Result", 1, c.arguments == 186 ? 81 : 78);
        // Compared as sets because findChildren() returns the boxes in the order of the widget
        // tree, which need not be the numerical one.
        EXPECT_EQ(QSet<QString>(values.cbegin(), values.cend()), QSet<QString>(page.cbegin(), page.cend()));
    } else {
        values = fillPage(form.get(), QStringLiteral("cmdNext"), true);
        EXPECT_EQ(values.size(), 46);
        // The 67 boxes correspond to 40 valve values, MEDT, IVRT and MAD, ten Medial and Lateral
        // values, the nine from PVs to PASP, and Value22 to Value26.
        const QStringList doppler = fillPage(form.get(), QStringLiteral("cmdForm2"), true);
        EXPECT_EQ(doppler.size(), 67);
        values << doppler;
    }

    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamEcho"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls[0][0].toString(), "0");
    // Position 11 of the log call carries the reader's code and position 14 the technician chosen
    // in the combo box. The echo call's own Technician argument is different: it is expected to be
    // the name of the current user.
    EXPECT_EQ(log.calls[0][11].toString(), "D2");
    EXPECT_EQ(log.calls[0][14].toString(), "ROSA B DIAZ RMT");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    const QStringList positions = echoArguments(c.arguments);
    ASSERT_EQ(args.size(), c.arguments);
    ASSERT_EQ(positions.size(), c.arguments);
    // The interpretation is sent with a backtick for its apostrophe at every site, the height only
    // at XVRD. Elsewhere 5'4 is expected to go out as it was typed.
    QHash<QString, QString> expected{{"RequestNum", "R1"},
                                     {"Height", xvrd ? "5`4" : "5'4"},
                                     {"PatientName", "SANTOS, MARIA REYES"},
                                     {"Doctor", form->txtDoctor->text()},
                                     {"DoctorID", c.doctor},
                                     {"Reader", "LIM,ANA T"},
                                     {"ReaderID", "D2"},
                                     {"Interpretation", "Patient`s heart is normal"},
                                     {"ExamName", "CARDIAC SCREENING"},
                                     {"Technician", gblCurrentUser->EmployeeName()},
                                     {"Con", "xConx"}};
    for (const auto& [box, column] : kBoxes)
        expected.insert(column, valueOf(column));
    for (const QString& name : values)
        expected.insert(name, valueOf(name));
    // A name without an expected value yields an empty string, so positions for which this form
    // has no box, such as DobuTest or Protocol, have to be sent empty. The result date is left out
    // and compared as a date below.
    for (int i = 0; i < positions.size(); ++i)
        if (positions[i] != QLatin1String("ResultDate"))
            EXPECT_EQ(args[i].toString(), expected.value(positions[i])) << "argument " << i + 1 << " " << positions[i].toStdString();
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-1));

    // Set before the form is opened, so that the record is shown the way the inquiry shows it.
    gblInquiryMode = QStringLiteral("Y");
    auto reopened = open(true);
    for (const auto& [box, column] : kBoxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(box)->text(), valueOf(column)) << box.toStdString();
    EXPECT_EQ(reopened->txtHeight->text(), expected.value("Height"));
    // The backtick that was sent for the interpretation is shown as an apostrophe again. The
    // height above is shown as it was sent, so at XVRD it keeps its backtick.
    EXPECT_EQ(reopened->txtRemark->toPlainText(), "Patient's heart is normal");
    EXPECT_EQ(reopened->txtCon->toPlainText(), "xConx");
    EXPECT_EQ(reopened->txtDoctorId->text(), c.doctor);
    EXPECT_EQ(reopened->txtReaderId->text(), "D2");
    EXPECT_EQ(reopened->txtReader->text(), "LIM,ANA T");
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(reopened->cboTechnician->currentText(), "ROSA B DIAZ RMT");
    // The page values are read from the form without opening a page, which shows that reopening
    // loads them with the record.
    for (const QString& name : values)
        EXPECT_EQ(reopened->pageValues().value(name), valueOf(name)) << name.toStdString();
    EXPECT_EQ(reopened->cmdForm2->isHidden(), xvrd);

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    // Print saves the reopened record before it shows the report, and the first log argument is
    // now 1 instead of 0.
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "2-D ECHOCARDIOGRAM");
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // The enclosing x on both sides is what makes this search reliable: xResult1x is not found
    // inside xResult10x, so each number has to be printed itself.
    for (const QString& name : values + QStringList{"Previous", "Dx", "BP"})
        EXPECT_TRUE(shown.contains(valueOf(name))) << name.toStdString() << "\n" << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("xConx")));
}

// The second case shows that doctor Q41 alone does not lengthen the list: outside XVRD it stays at
// 151. The two XVRD cases differ in the doctor only.
INSTANTIATE_TEST_SUITE_P(Sites, EchoRoundTripTest,
                         ::testing::Values(SiteCase{.name = "AnySite", .site = "", .doctor = "D1", .arguments = 151},
                                           SiteCase{.name = "JbzDoctorQ41", .site = "JBZ", .doctor = "Q41", .arguments = 151},
                                           SiteCase{.name = "Xvrd", .site = "XVRD", .doctor = "D1", .arguments = 183},
                                           SiteCase{.name = "XvrdDoctorQ41", .site = "XVRD", .doctor = "Q41", .arguments = 186}),
                         [](const auto& info) { return std::string(info.param.name); });

// A page closed without OK hands nothing back: the form keeps its own values, and a page
// opened again shows them, never what was typed in the cancelled one.
struct PageCase {
    const char* name;
    QString site;
    QString doctor;
    // The object name of the button whose page is opened, cmdNext or cmdForm2, as openPage()
    // expects it.
    QString button;
    // The number of boxes that the page has to show for this site and doctor, which is how the
    // cases tell one page from another.
    int values;
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class EchoPageTest : public EchoFormTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(EchoPageTest, ACancelledPageChangesNothing)
{
    const PageCase& c = GetParam();
    gblClientName = c.site;
    auto form = open(false);
    form->txtDoctorId->setText(c.doctor);
    // The first cancel happens while the form has no page values, so each name has to stay empty
    // afterwards.
    const QStringList first = fillPage(form.get(), c.button, false, QStringLiteral("typed"));
    EXPECT_EQ(first.size(), c.values);
    for (const QString& name : first)
        EXPECT_TRUE(form->pageValues().value(name).isEmpty()) << name.toStdString();

    const QStringList confirmed = fillPage(form.get(), c.button, true);
    // A copy taken after OK, so the comparison below still has the confirmed values if the second
    // cancelled page were to change the form's own.
    const PageValues kept = form->pageValues();
    fillPage(form.get(), c.button, false, QStringLiteral("dropped"));
    EXPECT_EQ(form->pageValues(), kept);
    // The page is opened once more, because the form's values being right does not prove that a
    // new page is filled from them.
    test::onNextModal([&](QWidget* page) {
        for (const QString& name : confirmed)
            EXPECT_EQ(page->findChild<QLineEdit*>(name)->text(), valueOf(name)) << name.toStdString();
        static_cast<QDialog*>(page)->reject();
    });
    form->openPage(c.button);
}

// At XVRD "Form &1" opens the site's page, 81 values for the doctor code "Q41" exactly and
// 78 for any other; elsewhere it opens the 46-value dimension page.
INSTANTIATE_TEST_SUITE_P(Pages, EchoPageTest,
                         ::testing::Values(
                             PageCase{.name = "Dimensions", .site = "", .doctor = "Q41", .button = "cmdNext", .values = 46},
                             PageCase{.name = "Doppler", .site = "", .doctor = "D1", .button = "cmdForm2", .values = 67},
                             PageCase{.name = "XvrdQ41", .site = "XVRD", .doctor = "Q41", .button = "cmdNext", .values = 81},
                             PageCase{.name = "XvrdLowerCaseQ41", .site = "XVRD", .doctor = "q41", .button = "cmdNext",
                                      .values = 78},
                             PageCase{.name = "XvrdBlankBeforeQ41", .site = "XVRD", .doctor = " Q41", .button = "cmdNext",
                                      .values = 78},
                             PageCase{.name = "XvrdBlankAfterQ41", .site = "XVRD", .doctor = "Q41 ", .button = "cmdNext",
                                      .values = 78},
                             PageCase{.name = "XvrdNoDoctor", .site = "XVRD", .doctor = "", .button = "cmdNext", .values = 78}),
                         [](const auto& info) { return std::string(info.param.name); });

// The result log's reader is the reader however it was picked; its fellow place carries the
// reader that the last Enter in the reader's name box found, which the picker button neither
// sets nor clears.
TEST_F(EchoFormTest, TheFellowPlaceCarriesTheReaderFoundByEnter)
{
    // The steps are written as small commands so that a case can mix both ways of choosing a
    // reader in a given order, which is what the expected fellow depends on.
    struct Case {
        const char* name;
        QStringList steps;   // "enter:CODE" or "button:CODE", in order
        QString reader, fellow;
    };
    // In the third case Enter finds D2 and the button then picks D1, so the reader changes while
    // the fellow stays D2. In the last one a failed lookup leaves both places as the earlier Enter
    // set them.
    const QList<Case> cases{{"Enter", {"enter:D2"}, "D2", "D2"},
                            {"button", {"button:D2"}, "D2", ""},
                            {"Enter, then the button", {"enter:D2", "button:D1"}, "D1", "D2"},
                            {"Enter finds nothing", {"enter:D2", "enter:NOBODY"}, "D2", "D2"}};
    for (const Case& c : cases) {
        // The cases share request R1, so the log row of the previous one is removed first.
        // Otherwise the column checks below could read that row.
        run("DELETE FROM Cardio..tbHrtLogBook");
        auto form = open(false);
        for (const QString& step : c.steps) {
            // Takes what follows the first colon, so "enter:D2" gives D2.
            const QString code = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("enter:"))) {
                enterReader(form.get(), code);
            } else {
                // The code is only set as text, without Enter, so that the lookup is done by the
                // button alone.
                form->txtReader->setText(code);
                form->cmdReader->click();
            }
        }
        ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
        form->cmdSave_Click();
        ASSERT_EQ(log.calls.size(), 1) << c.name;
        // The values are checked in the call and again in the table, which also covers the
        // procedure's storing of the two places in their own columns.
        EXPECT_EQ(log.calls[0][11].toString(), c.reader) << c.name;
        EXPECT_EQ(log.calls[0][12].toString(), c.fellow) << c.name;
        EXPECT_EQ(logText("CardioId"), c.reader) << c.name;
        EXPECT_EQ(logText("CardioFellowID"), c.fellow) << c.name;
    }
}

TEST_F(EchoFormTest, TheCodedButtonReadsCoded)
{
    auto form = open(false);
    ASSERT_TRUE(form->cmdList);
    EXPECT_EQ(form->cmdList->text(), "Coded");
}

// A save that fails half-way leaves nothing written and the form open.
TEST_F(EchoFormTest, AFailingEchoRowLeavesNothingWritten)
{
    auto form = open(false);
    // A reader has to be present, because a save without one stops at the question for the
    // cardiologist and would not reach the failing procedure.
    form->txtReaderId->setText(QStringLiteral("D2"));
    QTest::keyClicks(form->txtDx, QStringLiteral("xDxx"));
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamEcho"), 1);
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_TRUE(form->isVisible());
    // The log and the echo record have to be empty and the request still has to read X, whichever
    // of them the save touched before the failure.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_examecho"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

// A save without a reader writes nothing and asks for one.
TEST_F(EchoFormTest, NoReaderNoSave)
{
    auto form = open(false);
    // Arranged before the save, so that a pick list opened for the reader is cancelled instead of
    // waiting for an answer.
    test::cancelNextList();
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

// The report by the doctor's code (exact), then at site JBZ by the exam.
struct ReportCase {
    const char* name;
    QString site;
    QString doctor;
    QString exam;
    // The caption of the viewer window and the title inside the report are kept apart because they
    // can differ: for doctor Q41 the caption is 2-D ECHOCARDIOGRAM, while the title adds WITH
    // COLOR DOPPLER.
    QString caption;
    QString title;
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

// The page boxes take as many characters as their Part allows, and the mitral boxes turn
// typed letters into capitals.
TEST_F(EchoFormTest, PageBoxesKeepTheirLengthsAndTheMitralBoxesTypeCapitals)
{
    struct Case {
        QString button, column, typed, kept;
    };
    // The text has 62 characters, more than the longest limit tested, which is 50. The limits of
    // 10, 25 and 50 therefore all cut it, and what is left shows where.
    const QString longText = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz");
    // Mitral10 checks both rules at once: 25 characters are kept, a to y, and they come out as
    // capitals. Tricuspid3 and Pulmonic10 show that the other valves keep small letters.
    const QList<Case> cases{{"cmdNext", "Result1", longText, longText.left(10)},
                            {"cmdNext", "Result38", longText, longText.left(50)},
                            {"cmdForm2", "Mitral1", "mr 2.1cm", "MR 2.1CM"},
                            {"cmdForm2", "Mitral10", longText, longText.left(25).toUpper()},
                            {"cmdForm2", "Tricuspid3", longText, longText.left(25)},
                            {"cmdForm2", "Pulmonic10", "tr", "tr"},
                            {"cmdForm2", "MEDT", longText, longText.left(10)}};
    auto form = open(false);
    for (const Case& c : cases) {
        QString kept;
        test::onNextModal([&](QWidget* page) {
            auto* box = page->findChild<QLineEdit*>(c.column);
            if (box) {
                // Typed key by key, because the capitals are about what happens to typed letters
                // and the length limit has to hold for a user at the keyboard.
                QTest::keyClicks(box, c.typed);
                kept = box->text();
            }
            // The page is cancelled so that the text does not reach the form, which is shared by
            // the cases. A page opened later therefore starts with empty boxes.
            static_cast<QDialog*>(page)->reject();
        });
        form->openPage(c.button);
        EXPECT_EQ(kept, c.kept) << c.column.toStdString();
    }
}

// "2D Echo Plain" is shown; ticking it changes nothing that is saved.
TEST_F(EchoFormTest, TheTwoDEchoPlainBoxChangesNothingSaved)
{
    QList<QVariantList> sent;
    for (bool ticked : {false, true}) {
        // Both rows are deleted so that the second pass is a first save too. Otherwise the two
        // passes would save under different conditions and comparing them would prove nothing
        // about the tick.
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbHrt_ExamEcho");
        auto form = open(false);
        ASSERT_EQ(form->chkEcho->text(), "2D Echo Plain");
        EXPECT_TRUE(form->chkEcho->isVisible());
        form->chkEcho->setChecked(ticked);
        form->txtReaderId->setText(QStringLiteral("D2"));
        // The result date is one of the arguments compared, so both passes get the same fixed time
        // instead of one taken from the clock.
        form->txtResultDate->setDateTime(QDateTime(QDate::currentDate(), QTime(9, 0)));
        ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamEcho"));
        ASSERT_TRUE(form->Save_Heart());
        ASSERT_EQ(exam.calls.size(), 1);
        sent << exam.calls.first();
    }
    // The complete argument lists are compared, so the tick may not show up at any position.
    EXPECT_EQ(sent[0], sent[1]);
}

class EchoReportTest : public EchoFormTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(EchoReportTest, TheReportIsChosenByDoctorSiteAndExam)
{
    const ReportCase& c = GetParam();
    gblClientName = c.site;
    // The exam number comes from the case, so the exam is added to the exam master first and the
    // request R2 is then made for it. The number is what the report choice at JBZ depends on.
    run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES (?, 'ECHO', 'E', 'HS')", {c.exam});
    addRequest(QStringLiteral("R2"), c.exam, QStringLiteral("N2"));
    auto form = open(false, QStringLiteral("R2"));
    form->txtDoctorId->setText(c.doctor);
    form->txtReaderId->setText(QStringLiteral("D2"));
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, c.caption);
    // The template's title stands on a row of its own.
    EXPECT_TRUE(viewers.shown().first().rows.contains(c.title)) << viewers.shown().first().rows.join('\n').toStdString();
}

// The first case puts Q41 together with exam 33 at JBZ, so it shows that the doctor's report wins
// over the exam's. A lower-case q41 does not count as that doctor, exam 33 means nothing special
// at XVRD, and at JBZ an exam outside 33 to 38, such as 39, gets the general report.
INSTANTIATE_TEST_SUITE_P(
    Reports, EchoReportTest,
    ::testing::Values(
        ReportCase{"Q41AtJbz", "JBZ", "Q41", "33", "2-D ECHOCARDIOGRAM", "2-D ECHOCARDIOGRAM WITH COLOR DOPPLER"},
        ReportCase{"LowerCaseQ41", "", "q41", "32", "2-D ECHOCARDIOGRAM", "2-D ECHOCARDIOGRAM"},
        ReportCase{"Exam33ElsewhereThanJbz", "XVRD", "D1", "33", "2-D ECHOCARDIOGRAM", "2-D ECHOCARDIOGRAM"},
        ReportCase{"Jbz33", "JBZ", "D1", "33", "PLAIN 2D ECHOCARDIOGRAM (PEDIA)", "PLAIN 2D ECHOCARDIOGRAM (PEDIA)"},
        ReportCase{"Jbz34", "JBZ", "D1", "34", "2D ECHO W/ DOPPLER STUDIES (PEDIA)", "2D ECHO W/ DOPPLER STUDIES (PEDIA)"},
        ReportCase{"Jbz35", "JBZ", "D1", "35", "2D ECHO W/ DS+LV & RV STRAIN", "2D ECHO W/ DS+LV & RV STRAIN"},
        ReportCase{"Jbz36", "JBZ", "D1", "36", "2D ECHO W/ DS+LV, RV, LA & RA STRAIN", "2D ECHO W/ DS+LV, RV, LA & RA STRAIN"},
        ReportCase{"Jbz37", "JBZ", "D1", "37", "2D ECHO W/ DS+3D, LV & RV STRAIN", "2D ECHO W/ DS+3D, LV & RV STRAIN"},
        ReportCase{"Jbz38", "JBZ", "D1", "38", "2D ECHOW/ DS+3D, LV, RV, LA, & RA STRAIN", "2D ECHO W/ DS+3D, LV, RV, LA, & RA STRAIN"},
        ReportCase{"Jbz39", "JBZ", "D1", "39", "2-D ECHOCARDIOGRAM", "2-D ECHOCARDIOGRAM"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stress echo form: its window, its boxes and texts with their columns, its interpretation
// box, the length of its echo and log calls, its page values and its report caption.
struct StressCase {
    // Serves as the registry key of the form and as the suffix of the test name, so both the
    // registered name and GoogleTest's limits on names apply to it.
    const char* name;
    QList<QPair<QString, QString>> boxes;
    QList<QPair<QString, QString>> texts;
    // The object name of the interpretation box. It is looked up as a plain QWidget, and its text
    // is read through plainText(), so it may be a one-line or a rich-text box.
    QString remark;
    // The number of leading positions of the 151-value echo list that the form sends: 151 means
    // the whole list, 137 stops after Con.
    int arguments;
    int logArguments;
    // The boxes of both pages added together.
    int pageValues;
    QString caption;
};

void PrintTo(const StressCase& c, std::ostream* out) { *out << c.name; }

// Reads either kind of text box. A widget that is neither a QLineEdit nor a QTextEdit must not be
// passed in, because the second cast is used without a check.
QString plainText(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return qobject_cast<QTextEdit*>(box)->toPlainText();
}

class StressEchoTest : public EchoFormTest, public ::testing::WithParamInterface<StressCase> {
protected:
    // Opened as ResultForm, the common base, so that one test body can drive both stress forms;
    // their own boxes are reached by object name.
    std::unique_ptr<ResultForm> openStress(bool showRecord)
    {
        return openRegistered<ResultForm>(GetParam().name, showRecord, QStringLiteral("R1"));
    }
};

// Every box and both pages saved in the form's list, reopened identical (the diagnosis too,
// so that a second save keeps it) and printed.
TEST_P(StressEchoTest, EveryValueIsSavedReopenedAndPrinted)
{
    const StressCase& c = GetParam();
    auto form = openStress(false);
    ASSERT_TRUE(form);
    for (const auto& [box, column] : c.boxes)
        QTest::keyClicks(form->findChild<QLineEdit*>(box), valueOf(column));
    for (const auto& [box, column] : c.texts)
        QTest::keyClicks(form->findChild<QTextEdit*>(box), valueOf(column));
    QTest::keyClicks(form->findChild<QWidget*>(c.remark), QStringLiteral("Patient's test"));
    form->txtReaderId->setText(QStringLiteral("D2"));
    QStringList values;
    for (const QString& button : {QStringLiteral("cmdNext"), QStringLiteral("cmdForm2")}) {
        // The handler serves one dialog, so it is registered again for each button. The names from
        // both pages gather in the same list, which is why the count below is the total.
        test::onNextModal([&](QWidget* page) {
            for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
                values << box->objectName();
                box->setText(valueOf(box->objectName()));
            }
            static_cast<QDialog*>(page)->accept();
        });
        form->openPage(button);
    }
    ASSERT_EQ(values.size(), c.pageValues);

    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamEcho"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls[0].size(), c.logArguments);
    // The reader's code was set directly and not looked up with Enter, and the fellow's place
    // stays empty.
    EXPECT_EQ(log.calls[0][12].toString(), "");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // The shorter dobutamine call is a prefix of the full list: the first 137 names end with Con,
    // leaving out Dx, results 39 to 46 and Value22 to Value26.
    const QStringList positions = echoArguments(151).mid(0, c.arguments);
    ASSERT_EQ(args.size(), c.arguments);
    // Reader has no entry here, so its argument has to be empty: the test sets the reader's code
    // but no name. The doctor D1 comes with the request.
    QHash<QString, QString> expected{{"RequestNum", "R1"}, {"PatientName", "SANTOS, MARIA REYES"}, {"Doctor", form->txtDoctor->text()},
                                     {"DoctorID", "D1"},   {"ReaderID", "D2"},  {"Interpretation", "Patient`s test"},
                                     {"ExamName", "CARDIAC SCREENING"}, {"Technician", gblCurrentUser->EmployeeName()}};
    for (const auto& [box, column] : c.boxes + c.texts)
        expected.insert(column, valueOf(column));
    for (const QString& name : values)
        expected.insert(name, valueOf(name));
    for (int i = 0; i < positions.size(); ++i)
        if (positions[i] != QLatin1String("ResultDate"))
            EXPECT_EQ(args[i].toString(), expected.value(positions[i])) << "argument " << i + 1 << " " << positions[i].toStdString();

    auto reopened = openStress(true);
    for (const auto& [box, column] : c.boxes)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(box)->text(), valueOf(column)) << box.toStdString();
    for (const auto& [box, column] : c.texts)
        EXPECT_EQ(reopened->findChild<QTextEdit*>(box)->toPlainText(), valueOf(column)) << box.toStdString();
    EXPECT_EQ(plainText(reopened->findChild<QWidget*>(c.remark)), "Patient's test");
    for (const QString& name : values)
        EXPECT_EQ(reopened->pageValues().value(name), valueOf(name)) << name.toStdString();
    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    // Print saves before it shows the report, so the spy has now seen two calls. Comparing
    // complete lists covers the result date as well, which the loop above left out.
    ASSERT_EQ(exam.calls.size(), 2);
    EXPECT_EQ(exam.calls.last(), args) << "a second save sends what the first saved";
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, c.caption);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const auto& [box, column] : c.boxes + c.texts)
        EXPECT_TRUE(shown.contains(valueOf(column))) << column.toStdString();
    for (const QString& name : values)
        EXPECT_TRUE(shown.contains(valueOf(name))) << name.toStdString();
}

// The ten study boxes that both stress forms have under the same object names. Boxes that belong
// to one form are added in its own case.
const QList<QPair<QString, QString>> kStudy{{"txtPrevious", "Previous"}, {"txtHeight", "Height"}, {"txtWeight", "Weight"},
                                            {"txtBP", "BP"},             {"txtBSA", "BSA"},       {"txttape", "tapeno"},
                                            {"txtCFileNo", "cfileno"},   {"txtBaseline", "Baseline"}, {"txtBaselineBP", "BaselineBP"},
                                            {"txtCR", "CR"}};

// A doctor or reader code typed into its box and Enter is looked up: taken with its name and
// no pick list, the focus moved on past the row's "..." and the name to the next field that
// takes typing, which takes what is typed next.
TEST_P(StressEchoTest, ATypedCodeThatExistsIsTakenWithoutAList)
{
    // Pointers to members are used because each case opens a new form: the case names the box, and
    // the form to read it from is supplied later.
    struct Case {
        QLineEdit* ResultForm::*code;
        QLineEdit* ResultForm::*name;
        QString shown;
        QString next;
    };
    // The same person is shown with the title DR. in the doctor's box and without it in the
    // reader's, so the two expected names differ.
    const Case cases[] = {{&ResultForm::txtDoctorId, &ResultForm::txtDoctor, "DR. ANA LIM", "txtReaderId"},
                          {&ResultForm::txtReaderId, &ResultForm::txtReader, "ANA LIM", "txtResultDate"}};
    for (const Case& c : cases) {
        auto form = openStress(false);
        form->show();
        QLineEdit* code = (*form).*c.code;
        code->setFocus();
        // The watch starts before the typing, so a list opened at any point of the entry is
        // counted.
        test::PickListWatch lists;
        // The doctor's box already holds the request's doctor. Selecting the text first makes the
        // typed code replace it instead of being added to it.
        code->selectAll();
        QTest::keyClicks(code, QStringLiteral("D2"));
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_EQ(lists.opened(), 0) << code->objectName().toStdString();
        EXPECT_EQ(code->text().toStdString(), "D2");
        EXPECT_EQ(((*form).*c.name)->text().toStdString(), c.shown.toStdString());
        // focusWidget() of the form gives the child that would take typing in this window, even if
        // the window is not the active one on the desktop.
        QWidget* next = form->focusWidget();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->objectName(), c.next);
    }
    // The next field takes the next code as typed.
    auto form = openStress(false);
    form->show();
    form->txtDoctorId->setFocus();
    form->txtDoctorId->selectAll();
    QTest::keyClicks(form->txtDoctorId, QStringLiteral("D1"));
    QTest::keyClick(form->txtDoctorId, Qt::Key_Return);
    // The keys go to whichever box has the focus, not to a box named by the test. If Enter had
    // stopped at the name or the "..." button, D2 would not end up as the reader's code.
    QTest::keyClicks(form->focusWidget(), QStringLiteral("D2"));
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->txtDoctorId->text(), "D1");
    EXPECT_EQ(form->txtReaderId->text(), "D2");
    EXPECT_EQ(form->txtReader->text(), "ANA LIM");
}

// The exercise form has the full pages, 46 + 67 = 113 values. The dobutamine form has 38 results,
// and its second page leaves out the five from Value22 to Value26, so 38 + 62 = 100.
INSTANTIATE_TEST_SUITE_P(
    Forms, StressEchoTest,
    ::testing::Values(
        StressCase{.name = "frmExerciseStress",
                   .boxes = kStudy + QList<QPair<QString, QString>>{{"txtDx", "Dx"}, {"PuretxtColorDoppler", "ColorDoppler"},
                                                                    {"txtProtocol", "Protocol"}, {"txtDuration", "Duration"},
                                                                    {"txtWorkLoad", "WorkLoad"}, {"txtBPResponse", "BPResponse"},
                                                                    {"txtHRResponse", "HRResponse"}, {"txtReason", "Reason"},
                                                                    {"txtPeakBP", "PeakBP"}, {"txtPeakHR", "PeakHR"}},
                   .texts = {{"txtExerElec", "ExerElec"}, {"txtExerStress", "ExerStress"}, {"txtConclusion", "Conclusion"}},
                   .remark = "PuretxtRemark", .arguments = 151, .logArguments = 19, .pageValues = 113,
                   .caption = "EXERCISE STRESS"},
        StressCase{.name = "frmDobuStress_Ver2", .boxes = kStudy,
                   .texts = {{"txtColorDoppler", "ColorDoppler"}, {"txtDobuTest", "DobuTest"}, {"txtDobuElec", "DobuElec"},
                             {"txtDobuStress", "Dobustress"}, {"txtConclusion", "Conclusion"}},
                   .remark = "txtRemark", .arguments = 137, .logArguments = 16, .pageValues = 100,
                   .caption = "DOBUTAMINE STRESS"}),
    [](const auto& info) { return std::string(info.param.name); });

// The dobutamine form's results stand on "Screen 2" in their frame, each on a tab of its own
// that opens on the baseline study; the reader's row reads "Reader".
TEST_F(EchoFormTest, TheDobutamineResultsStandInTheirFrameOnScreen2)
{
    ResultFormOpening opening;
    opening.PatHospNum = QStringLiteral("H1");
    opening.PatIdNum = QStringLiteral("A1");
    opening.PatRequestNum = QStringLiteral("R1");
    // create() returns an owning pointer, so release() gives up its ownership and the new pointer
    // takes over the same object as a ResultForm. The following ASSERT covers both an unknown name
    // and an object of another type.
    std::unique_ptr<ResultForm> form(qobject_cast<ResultForm*>(ResultForms::create(QStringLiteral("frmDobuStress_Ver2"), opening, nullptr).release()));
    ASSERT_TRUE(form);
    QStringList pages;
    for (int i = 0; i < form->tabResult->count(); ++i)
        pages << form->tabResult->tabText(i);
    EXPECT_EQ(pages.count(QStringLiteral("Screen 2")), 1) << pages.join(", ").toStdString();
    auto* frame = form->findChild<QGroupBox*>(QStringLiteral("fraDobutamineResults"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), "Dobutamine Stress Echocardiogram Results");
    // The frame has to sit directly on the page "Screen 2"; being found somewhere in the form
    // would not be enough.
    EXPECT_EQ(form->tabResult->widget(int(pages.indexOf(QStringLiteral("Screen 2")))), frame->parentWidget());
    // The search starts inside the frame, so it finds the inner tabs and not the form's own
    // tabResult.
    auto* results = frame->findChild<QTabWidget*>();
    ASSERT_TRUE(results);
    QStringList inner;
    for (int i = 0; i < results->count(); ++i)
        inner << results->tabText(i);
    EXPECT_EQ(inner, (QStringList{"Baseline Study", "Dobu Stress Test", "Dobu Electrocardiogram", "Dobu-Stress Echo", "Conclusion"}));
    EXPECT_EQ(results->currentIndex(), 0);
    for (const char* box : {"txtBaseline", "txtDobuTest", "txtDobuElec", "txtDobuStress", "txtConclusion"})
        EXPECT_TRUE(frame->findChild<QWidget*>(QString::fromLatin1(box))) << box;
    // None of the form's own pages may carry the title of an inner tab, so the results cannot also
    // stand beside "Screen 2".
    for (const QString& page : pages)
        EXPECT_FALSE(inner.contains(page)) << page.toStdString();
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lblReader"))->text(), "Reader");
}

// The exercise form asks for the reader before it saves; the dobutamine form saves without one.
TEST_F(EchoFormTest, OnlyTheExerciseFormNeedsAReader)
{
    for (const QString name : {QStringLiteral("frmExerciseStress"), QStringLiteral("frmDobuStress_Ver2")}) {
        prompts.clear();
        // Both passes use R1, and the count below has to reflect this pass alone.
        run("DELETE FROM Cardio..tbHrtLogBook");
        std::unique_ptr<ResultForm> form = openRegistered<ResultForm>(name, false, QStringLiteral("R1"));
        ASSERT_TRUE(form) << name.toStdString();
        const bool exercise = name == QLatin1String("frmExerciseStress");
        // A cancelled list is arranged for the exercise form only, since the dobutamine form is
        // expected to save without asking for a reader.
        if (exercise)
            test::cancelNextList();
        form->cmdSave_Click();
        EXPECT_EQ(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist.")), exercise) << name.toStdString();
        // The count confirms what the prompt suggests: no log row after the refused save, one row
        // after the dobutamine save without a reader.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), exercise ? 0 : 1) << name.toStdString();
    }
}

} // namespace

// Enter in a page box moves on in the page's order, or stays in a box that keeps the focus,
// and never presses OK: each form's pages, walked from box to box while the page stays open.
TEST_F(EchoFormTest, EnterOnAPageMovesOnAndNeverClosesIt)
{
    struct Case {
        QString form, button;
        QList<std::pair<QString, QString>> steps;   // Enter in the first box: the focus in the second
    };
    // The steps sample the places where the order jumps: 17 is followed by 39, 29 by 40 and 38 by
    // 42. After the last box the focus goes to OK, which Enter must reach but not press.
    const QList<std::pair<QString, QString>> dimensions{
        {"Result1", "Result2"}, {"Result17", "Result39"}, {"Result29", "Result40"}, {"Result38", "Result42"}, {"Result46", "cmdOK"}};
    const QList<std::pair<QString, QString>> doppler{{"Mitral10", "Tricuspid1"}, {"Pulmonic10", "MEDT"}, {"Lateral5", "Value22"},
                                                    {"Value26", "PVs"},          {"PASP", "cmdOK"}};
    // The dobutamine form has its own expectations. Its first page ends at Result38, and on its
    // second page MEDT, Lateral5 and PASP keep the focus, written as a step from a box to itself.
    const QList<Case> cases{
        {"frmEchoCardioVer2", "cmdNext", dimensions},
        {"frmEchoCardioVer2", "cmdForm2", doppler},
        {"frmExerciseStress", "cmdNext", dimensions},
        {"frmExerciseStress", "cmdForm2", doppler},
        {"frmDobuStress_Ver2", "cmdNext", {{"Result1", "Result2"}, {"Result37", "Result38"}, {"Result38", "cmdOK"}}},
        {"frmDobuStress_Ver2", "cmdForm2", {{"Mitral1", "Mitral2"}, {"Pulmonic10", "MEDT"}, {"MEDT", "MEDT"}, {"Lateral5", "Lateral5"}, {"PASP", "PASP"}}},
    };
    for (const Case& c : cases) {
        const std::string where = (c.form + QLatin1Char(' ') + c.button).toStdString();
        std::unique_ptr<ResultForm> form = openRegistered<ResultForm>(c.form, false, QStringLiteral("R1"));
        ASSERT_TRUE(form) << where;
        // An ASSERT inside the handler leaves only the handler, not the test. This flag stays
        // false if the walk breaks off early or the page never opens, and the check after
        // openPage() then reports it.
        bool walked = false;
        test::onNextModal([&](QWidget* page) {
            for (const auto& [from, to] : c.steps) {
                auto* box = page->findChild<QWidget*>(from);
                ASSERT_TRUE(box) << where << " " << from.toStdString();
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Return);
                // Checked before the focus, because a page closed by Enter would make the
                // remaining steps meaningless.
                ASSERT_TRUE(page->isVisible()) << where << ": Enter in " << from.toStdString() << " closed the page";
                EXPECT_EQ(page->focusWidget()->objectName(), to) << where << " from " << from.toStdString();
            }
            walked = true;
            static_cast<QDialog*>(page)->reject();
        });
        form->openPage(c.button);
        EXPECT_TRUE(walked) << where;
    }
}
