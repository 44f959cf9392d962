// The two-page adult echo: every field of the reader's layout saved, reopened and printed;
// the page, the Doppler button and the report chosen by the reader; its mends.
#include "MultiEchoTestSupport.h"
#include "platform/database/RecordSet.h"
#include "results/multiecho/MultiEchoRecords.h"
#include "results/multiecho/frmEchoCardiosonogram.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::multiecho;
using cardio::test::ProcedureSpy;
using cardio::test::fieldValue;
using cardio::test::numbered;

namespace {

const QString kForm = QStringLiteral("frmEchoCardiosonogram");

// The exam procedures' argument lists, as the save's tables give them.
QStringList measurementArguments()
{
    // The four leading names are common to both exam procedures, which is why the tests skip them
    // with mid(4). The rest are page fields: 28 + 3 + 12 + 5 × 7 = 78, giving 82 arguments in all.
    // The order matters, because the round trip compares the recorded call with this list position
    // by position.
    return QStringList{"RequestNum", "ResultDate", "Clinical", "Interpretation"} + numbered("Measure", 1, 28) + numbered("Normal", 1, 3)
           + numbered("Simpson", 1, 12) + numbered("Aortic", 1, 7) + numbered("Mitral", 1, 7) + numbered("Tricuspid", 1, 7)
           + numbered("Pulmonic", 1, 7) + numbered("Pressure", 1, 7);
}

QStringList modeArguments()
{
    // Again four common names, then 30 + 18 = 48 fields of the first page and 42 "Doopler" fields
    // of the second, 94 arguments in all. The spelling "Doopler" is part of the field names and
    // has to stay the same wherever they are looked up.
    return QStringList{"RequestNum", "ResultDate", "Clinical", "Interpretation"} + numbered("Mode", 1, 30) + numbered("Motion", 1, 18)
           + numbered("Doopler", 1, 42);
}

struct LayoutCase {
    const char* name;
    QString reader;
    QString request;
    // The first entry is also the page opened again on the saved record, so the list must not be
    // empty.
    QStringList pages;        // buttons whose pages are filled
    QString procedure;
    QStringList arguments;
    QString report;           // the viewer's caption
    // Fields listed here are expected empty both in the procedure's arguments and in the reopened
    // form. They may belong to the other layout or to a page of the same layout that the case
    // cannot open.
    QStringList otherFields;  // fields no page of the case shows: stay empty
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of a dump of the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class AdultEchoTest : public test::MultiEchoTest {
protected:
    // This hides the base class's template of the same name, so a test of this fixture that needs
    // another form type has to call MultiEchoTest::open explicitly.
    std::unique_ptr<frmEchoCardiosonogram> open(bool showRecord, const QString& request)
    {
        return MultiEchoTest::open<frmEchoCardiosonogram>(kForm, showRecord, request);
    }
    QString logText(const QString& request, const QString& column)
    {
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbHrtLogBook WHERE RequestNum = ?").arg(column), {request});
    }
};

class AdultRoundTripTest : public AdultEchoTest, public ::testing::WithParamInterface<LayoutCase> {};

// One record goes through its whole life: typed and saved on a new form, checked in the recorded
// procedure calls and in the tables, read back by a second form, then printed from that one. The
// steps build on each other, so the early ASSERTs stop the test where later checks would have
// nothing to work on.
TEST_P(AdultRoundTripTest, EveryFieldOfTheLayoutIsSavedReopenedIdenticalAndPrinted)
{
    const LayoutCase& c = GetParam();
    auto form = open(false, c.request);
    ASSERT_TRUE(form);
    QTest::keyClicks(form->txtClinical, QStringLiteral("Clinical's text"));
    QTest::keyClicks(form->txtInterpretation, QStringLiteral("Patient's heart"));
    // The code is typed in lower case and expected back as stored, for example "q75" becomes
    // "Q75". The layout depends on this, since the lower-case code itself selects none.
    enterName(form->txtReader, c.reader.toLower());
    ASSERT_EQ(form->txtReaderId->text(), c.reader);
    // The name has no blank after the comma when the reader has just been entered, but has one
    // when the record is reopened. The two expectations differ on purpose and must not be unified.
    EXPECT_EQ(form->txtReader->text(), "READER," + c.reader + " M");
    // Yesterday differs from the current date, so a save or reopening that fell back to today
    // would be noticed.
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    EXPECT_EQ(form->cmdNext2->isEnabled(), c.pages.contains("cmdNext2"));
    QStringList boxes;
    for (const QString& button : c.pages)
        boxes << fillPage(form.get(), button, true);
    // What each field holds after the pages: its box's value, or nothing when no page showed it.
    const auto expected = [&c](const QString& field) { return c.otherFields.contains(field) ? QString() : fieldValue(field); };
    // Page fields the case can really fill: the procedure's arguments without the four common ones
    // and without those in otherFields. For MModePlain that is 90 - 42 = 48.
    QStringList typed;
    for (const QString& field : c.arguments.mid(4))
        if (!c.otherFields.contains(field))
            typed << field;
    // Ties the boxes found on the pages to the procedure's arguments: 78 for both measurement
    // cases, 90 for M-mode with Doppler and 48 without. A box added to a page without an argument,
    // or the reverse, shows up here.
    EXPECT_EQ(boxes.size(), typed.size());

    // The spies have to exist before the save to record its calls. The one on the log procedure
    // stays in use until the print further down.
    ProcedureSpy exam(c.procedure);
    ProcedureSpy format(QStringLiteral("Cardio..spEchoFormat"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls[0].size(), 12);
    // The first argument is "0" for the first save; printing the reopened record calls the same
    // procedure with "1".
    EXPECT_EQ(log.calls[0][0].toString(), "0");
    EXPECT_EQ(log.calls[0][9].toString(), "D1");
    EXPECT_EQ(log.calls[0][11].toString(), c.reader);
    ASSERT_EQ(format.calls.size(), 1);
    // The "0" passed here is the EchoFormat value read back from the table below.
    EXPECT_EQ(format.calls[0], (QVariantList{c.request, "0", "H1", "A1"}));
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls[0];
    ASSERT_EQ(args.size(), c.arguments.size());
    EXPECT_EQ(args[0].toString(), c.request);
    // Only the day is compared; a time of day in the argument is ignored.
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(args[2].toString(), "Clinical's text");
    // An apostrophe in the interpretation is stored as a backtick, while the clinical text keeps
    // its own. The reopened form shows the same difference, so the backtick is not turned back on
    // reading.
    EXPECT_EQ(args[3].toString(), "Patient`s heart");
    // Each argument is checked under its own name, so two swapped fields fail even though the
    // count is right. Fields of pages not shown must still be passed, as empty values. The message
    // counts from 1: index 4 is reported as argument 5.
    for (int i = 4; i < args.size(); ++i)
        EXPECT_EQ(args[i].toString(), expected(c.arguments[i])) << "argument " << i + 1 << " " << c.arguments[i].toStdString();
    EXPECT_EQ(text("SELECT EchoFormat FROM Cardio..tbhrtEchoFormat WHERE RequestNum = ?", {c.request}), "0");
    // A successful save moves the request to "W"; the tests of refused and failed saves find it
    // still at "X".
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = ?", {c.request}), "W");

    // A second form reads the record from the database, so nothing checked from here on can come
    // from the first form's memory.
    auto reopened = open(true, c.request);
    EXPECT_EQ(reopened->txtClinical->toPlainText(), "Clinical's text");
    EXPECT_EQ(reopened->txtInterpretation->toPlainText(), "Patient`s heart");
    EXPECT_EQ(reopened->txtReaderId->text(), c.reader);
    EXPECT_EQ(reopened->txtReader->text(), "READER, " + c.reader + " M");
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(reopened->cmdNext2->isEnabled(), c.pages.contains("cmdNext2"));
    // Adding otherFields brings in the other layout's fields, which the case's own argument list
    // lacks. In MModePlain the 42 Doppler names occur in both lists and are simply checked twice.
    for (const QString& field : c.arguments.mid(4) + c.otherFields)
        EXPECT_EQ(reopened->pageValues().value(field), expected(field)) << field.toStdString();
    // The page opens again on the saved values.
    test::onNextModal([&](QWidget* page) {
        // The handler is registered before openPage because a modal page keeps control until it is
        // closed; checks placed after the call would run too late.
        for (QWidget* box : test::entryBoxes(page))
            EXPECT_EQ(test::boxText(box), test::valueOf(box->objectName())) << box->objectName().toStdString();
        // Closing the page lets openPage return, and rejecting it keeps the form's values as they
        // were loaded.
        static_cast<QDialog*>(page)->reject();
    });
    reopened->openPage(c.pages.first());

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    // The last recorded call now starts with "1" where the save's started with "0", so printing
    // writes the log again, as an update of the existing record.
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown()[0].caption, c.report);
    const QString shown = viewers.shown()[0].rows.join(QLatin1Char('\n'));
    // The rows are searched as one joined text, so this proves that each typed value reaches the
    // report, not where it is placed.
    for (const QString& field : typed)
        EXPECT_TRUE(shown.contains(fieldValue(field))) << field.toStdString() << "\n" << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Clinical's text")));
}

// Both measurement cases leave the 90 mode fields empty. The two Q58 cases differ only in the
// request: on R2 the second page is open and 78 measurement fields stay empty, on R3 the 42
// Doppler fields stay empty as well, 120 in all, and the plain report is shown.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AdultRoundTripTest,
    ::testing::Values(
        LayoutCase{"MeasurementOnItem2", "Q75", "R2", {"cmdNext"}, "Cardio..sp_HrtExamEchoCardiosonogram", measurementArguments(),
                   "2-D ECHO", modeArguments().mid(4)},
        LayoutCase{"MeasurementQ864", "Q864", "R3", {"cmdNext"}, "Cardio..sp_HrtExamEchoCardiosonogram", measurementArguments(),
                   "2-D ECHO", modeArguments().mid(4)},
        LayoutCase{"MModeWithDoppler", "Q58", "R2", {"cmdNext", "cmdNext2"}, "Cardio..sp_HrtExamEchoCardio_TZ", modeArguments(),
                   "2-D ECHO", measurementArguments().mid(4)},
        LayoutCase{"MModePlain", "Q58", "R3", {"cmdNext"}, "Cardio..sp_HrtExamEchoCardio_TZ", modeArguments(),
                   "2-D ECHO-PLAIN", measurementArguments().mid(4) + numbered("Doopler", 1, 42)}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader's code, compared whole and exactly, chooses the page, the Doppler button (on
// item "2" only) and the report.
struct ReaderCase {
    const char* name;
    QString reader;
    QString item;
    AdultLayout layout;
    bool doppler;
    QString report;
};

void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

class ReaderChoiceTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderChoiceTest, TheReaderChoosesLayoutDopplerPageAndReport)
{
    const ReaderCase& c = GetParam();
    EXPECT_EQ(adultLayout(c.reader), c.layout);
    EXPECT_EQ(dopplerPageOpen(c.reader, c.item), c.doppler);
    // A null pointer means that no report fits; it is turned into an empty string so that such
    // cases can state their expectation as "".
    const AdultReport* report = adultReport(c.reader, c.item);
    EXPECT_EQ(report ? report->file : QString(), c.report);
}

// The measurement readers get the same report whatever the item, even an empty one. For Q58 the
// item decides: "2" gives the Doppler report, "1" the plain one, and "3" or "2 " none, although
// the M-mode layout still applies. A layout therefore does not guarantee a report.
INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderChoiceTest,
    ::testing::Values(
        ReaderCase{.name = "Q75",
                   .reader = "Q75",
                   .item = "2",
                   .layout = AdultLayout::Measurement,
                   .doppler = false,
                   .report = "EchoCardiography.rpt"},
        ReaderCase{.name = "Q96",
                   .reader = "Q96",
                   .item = "1",
                   .layout = AdultLayout::Measurement,
                   .doppler = false,
                   .report = "EchoCardiography.rpt"},
        ReaderCase{.name = "Q37",
                   .reader = "Q37",
                   .item = "3",
                   .layout = AdultLayout::Measurement,
                   .doppler = false,
                   .report = "EchoCardiography.rpt"},
        ReaderCase{.name = "Q864",
                   .reader = "Q864",
                   .item = "2",
                   .layout = AdultLayout::Measurement,
                   .doppler = false,
                   .report = "EchoCardiography.rpt"},
        ReaderCase{.name = "Q530",
                   .reader = "Q530",
                   .item = "",
                   .layout = AdultLayout::Measurement,
                   .doppler = false,
                   .report = "EchoCardiography.rpt"},
        ReaderCase{.name = "Q58Item2",
                   .reader = "Q58",
                   .item = "2",
                   .layout = AdultLayout::MMode,
                   .doppler = true,
                   .report = "2DEcho_Doppler.rpt"},
        ReaderCase{
            .name = "Q58Item1", .reader = "Q58", .item = "1", .layout = AdultLayout::MMode, .doppler = false, .report = "2DEcho_Plain.rpt"},
        ReaderCase{.name = "Q58Item3", .reader = "Q58", .item = "3", .layout = AdultLayout::MMode, .doppler = false, .report = ""},
        ReaderCase{.name = "Q58ItemWithBlank", .reader = "Q58", .item = "2 ", .layout = AdultLayout::MMode, .doppler = false, .report = ""},
        ReaderCase{.name = "LowerCaseQ58", .reader = "q58", .item = "2", .layout = AdultLayout::None, .doppler = false, .report = ""},
        ReaderCase{.name = "Q58WithBlank", .reader = "Q58 ", .item = "2", .layout = AdultLayout::None, .doppler = false, .report = ""},
        ReaderCase{.name = "Q7", .reader = "Q7", .item = "2", .layout = AdultLayout::None, .doppler = false, .report = ""},
        ReaderCase{.name = "NoReader", .reader = "", .item = "2", .layout = AdultLayout::None, .doppler = false, .report = ""},
        ReaderCase{.name = "OtherDoctor", .reader = "D1", .item = "1", .layout = AdultLayout::None, .doppler = false, .report = ""}),
    [](const auto& info) { return std::string(info.param.name); });

// On the form: Next opens the reader's page or none; changing the reader switches the page
// and the Doppler button at once and keeps the values typed for the other layout.
TEST_F(AdultEchoTest, NextFollowsTheReaderAndKeepsTheOtherLayoutsValues)
{
    // No reader has been entered yet, so Next opens no page, which pageOpened reports as an empty
    // name.
    auto form = open(false, QStringLiteral("R2"));
    EXPECT_EQ(pageOpened(form.get(), QStringLiteral("cmdNext")), "");
    EXPECT_FALSE(form->cmdNext2->isEnabled());
    enterName(form->txtReader, QStringLiteral("Q58"));
    EXPECT_TRUE(form->cmdNext2->isEnabled());
    fillPage(form.get(), QStringLiteral("cmdNext"), true);
    enterName(form->txtReader, QStringLiteral("Q96"));
    EXPECT_FALSE(form->cmdNext2->isEnabled());
    EXPECT_EQ(pageOpened(form.get(), QStringLiteral("cmdNext")), "frmEcho_Cardiosonogram");
    // A name typed without Enter, or a reader not found, leaves the code and the layout.
    form->txtReader->setText(QStringLiteral("Q58"));
    EXPECT_EQ(pageOpened(form.get(), QStringLiteral("cmdNext")), "frmEcho_Cardiosonogram");
    enterName(form->txtReader, QStringLiteral("NOSUCH"));
    EXPECT_EQ(form->txtReaderId->text(), "Q96");
    // Going back to Q58 after Q96 must bring back both the M-mode page and the values confirmed on
    // it before the switch, here one from the middle and the last of the Motion fields.
    enterName(form->txtReader, QStringLiteral("Q58"));
    EXPECT_EQ(pageOpened(form.get(), QStringLiteral("cmdNext")), "frmEcho_Cardio_TZ");
    EXPECT_EQ(form->pageValues().value("Mode12"), fieldValue("Mode12"));
    EXPECT_EQ(form->pageValues().value("Motion18"), fieldValue("Motion18"));
}

// A page closed without OK hands nothing back, also after an earlier OK; the next opening
// shows the form's own values, never what the cancelled one held.
struct CancelCase {
    const char* name;
    QString reader;
    QString button;
    int boxes;
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class AdultPageCancelTest : public AdultEchoTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(AdultPageCancelTest, ACancelledPageChangesNothing)
{
    const CancelCase& c = GetParam();
    auto form = open(false, QStringLiteral("R2"));
    enterName(form->txtReader, c.reader);
    const QString& button = c.button;
    // The false closes the page without OK after "typed" was entered in its boxes. The number of
    // boxes is checked too, so a page that showed none could not pass unnoticed.
    EXPECT_EQ(fillPage(form.get(), button, false, QStringLiteral("typed")).size(), c.boxes);
    for (auto it = form->pageValues().cbegin(); it != form->pageValues().cend(); ++it)
        EXPECT_EQ(it.value(), "") << it.key().toStdString();
    fillPage(form.get(), button, true);
    // This is a copy, not a reference, so it keeps the confirmed state while the form goes through
    // the next cancelled page.
    const results::PageValues confirmed = form->pageValues();
    fillPage(form.get(), button, false, QStringLiteral("dropped"));
    EXPECT_EQ(form->pageValues(), confirmed);
    // The third opening must show the values confirmed with OK, not "dropped", which proves that
    // the page is filled from the form again and not from its own last state.
    test::onNextModal([&](QWidget* page) {
        for (QWidget* box : test::entryBoxes(page))
            EXPECT_EQ(test::boxText(box), test::valueOf(box->objectName()));
        static_cast<QDialog*>(page)->reject();
    });
    form->openPage(button);
}

// The counts follow from the argument lists: 78 measurement fields, 30 + 18 = 48 on the first
// M-mode page and 42 on the Doppler page. They change together with those lists.
INSTANTIATE_TEST_SUITE_P(Pages, AdultPageCancelTest,
                         ::testing::Values(CancelCase{.name = "Measurement", .reader = "Q75", .button = "cmdNext", .boxes = 78},
                                           CancelCase{.name = "MMode", .reader = "Q58", .button = "cmdNext", .boxes = 48},
                                           CancelCase{.name = "Doppler", .reader = "Q58", .button = "cmdNext2", .boxes = 42}),
                         [](const auto& info) { return std::string(info.param.name); });

// A reader outside both layouts saves nothing at all: no result log, no format row, the
// request still pending, the form open.
// "Next Form..." beside the page button is retyped every 50 ms while the form is open.
TEST_F(AdultEchoTest, TheNextFormHintAnimatesWhileTheFormIsOpen)
{
    auto form = open(false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->tmrLight);
    EXPECT_TRUE(form->tmrLight->isActive());
    EXPECT_EQ(form->tmrLight->interval(), 50);
    // qWaitFor keeps the event loop running, without which the timer could not fire. At 50 ms a
    // tick, 2000 ms leave room for about 40 changes, and the wait ends at the first one seen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->labelnext->text() != QLatin1String("Next Form..."); }, 2000))
        << "the label never changed";
}

TEST_F(AdultEchoTest, AReaderOutsideTheLayoutsWritesNothing)
{
    // Two ways to have no layout: no reader at all, and D2, who is found and accepted as reader
    // but belongs to neither layout.
    for (const QString& reader : {QString(), QStringLiteral("D2")}) {
        auto form = open(false, QStringLiteral("R2"));
        if (!reader.isEmpty())
            enterName(form->txtReader, reader);
        ASSERT_EQ(form->txtReaderId->text(), reader);
        test::ViewerRecorder viewers;
        // Printing saves first, so the refused save must also keep the viewer from opening.
        form->cmdPrint_Click();
        EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(viewers.shown().isEmpty());
        // The counts cover the whole table, not just R2, so the test relies on these tables being
        // empty at its start.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtEchoFormat"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrt_ExamEchoCardiosonogram"), 0);
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
    }
}

// A save that fails at the exam row leaves neither the result log nor the format row.
TEST_F(AdultEchoTest, AFailingExamRowLeavesNothingWritten)
{
    auto form = open(false, QStringLiteral("R2"));
    enterName(form->txtReader, QStringLiteral("Q58"));
    // The procedure made to fail has to be the one Q58's layout saves through; with a measurement
    // reader it would not be called and the save would succeed.
    test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamEchoCardio_TZ"), 1);
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtEchoFormat"), 0);
    // The request's status belongs to the same all-or-nothing rule: it must not move on when the
    // exam row fails.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
}

// A saved result whose log row lacks its transaction date, exam item and result date opens
// all the same; the saved row's result date is shown.
TEST_F(AdultEchoTest, ANullTransDateAndItemOpen)
{
    // The record is written straight into the tables to get the nulls. Both rows are needed: the
    // log row gives the reader, the exam row the result date and the page values.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, DoctorID, CardioId) "
        "VALUES ('R2', 'H1', 'A1', NULL, NULL, NULL, 'I', 'D1', 'Q58')");
    run("INSERT INTO Cardio..tbhrt_ExamEchoCardiosonogram (RequestNum, ResultDate, Mode1) VALUES ('R2', ?, '4.2')",
        {QDateTime(QDate(2026, 3, 4), QTime(10, 0))});
    auto form = open(true, QStringLiteral("R2"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtTransDate->text(), "");
    EXPECT_EQ(form->txtExamName->text(), "");
    EXPECT_EQ(form->txtReaderId->text(), "Q58");
    EXPECT_EQ(form->txtResultDate->date(), QDate(2026, 3, 4));
    EXPECT_EQ(form->pageValues().value("Mode1"), "4.2");
    // Elsewhere Q58 on R2 opens the Doppler button, but here the log row's item is null, so it
    // stays disabled. The first page depends on the reader alone and still opens.
    EXPECT_FALSE(form->cmdNext2->isEnabled());
    EXPECT_EQ(pageOpened(form.get(), QStringLiteral("cmdNext")), "frmEcho_Cardio_TZ");
}

} // namespace

namespace {

// The two-page echo forms caption their coded-interpretation button "Coded", without an
// access key.
TEST_F(AdultEchoTest, TheTwoPageFormsCaptionTheCodedButtonCoded)
{
    for (const char* name : {"frmEchoCardiosonogram", "frmEchoPedia", "frmEchoCardioVer1"}) {
        // The forms are opened by name and handled through their common base, which carries
        // cmdList. The call is qualified because the fixture's own open hides the template.
        auto form = MultiEchoTest::open<ResultForm>(QString::fromLatin1(name), false, QStringLiteral("R2"));
        ASSERT_TRUE(form) << name;
        ASSERT_TRUE(form->cmdList) << name;
        // The raw text is compared, so an access key would fail the check: "&Coded" is not
        // "Coded".
        EXPECT_EQ(form->cmdList->text().toStdString(), "Coded") << name;
    }
}

} // namespace
