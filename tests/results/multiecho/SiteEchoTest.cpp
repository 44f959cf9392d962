// The site's two-page echo: every value saved, reopened and printed; its page's layout, Enter
// walk and hand-back only on OK; the page hint; a failing save leaving nothing written.
#include "MultiEchoTestSupport.h"
#include "platform/database/RecordSet.h"
#include "results/framework/ResultDispatch.h"
#include "results/multiecho/frmEchoCardio_NLWV.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;
using cardio::test::fieldValue;
using cardio::test::numbered;

namespace {

// Both choosers get this site name together with form type "A"; another site name could route the
// tests to a different form.
const QString kSite = QStringLiteral("PRAWO");
// The same name feeds the spy in the success test and the forced failure in the failure cases, so
// the two act on one procedure.
const QString kExamProcedure = QStringLiteral("Cardio..sp_HrtExamEchoCardio_NLWV");

// The exam procedure's 103 arguments, in the order of the save's table.
QStringList examArguments()
{
    // Six head arguments plus 24, 24 and 49 page values make 103. An index here is the argument's
    // position less one: Measure1 is at 6, Value1 at 30, Doppler1 at 54 and Doppler49 at 102. The
    // tests use mid(6) to get the 97 page fields alone, so a new head argument would have to move
    // that number too.
    return QStringList{"RequestNum", "ResultDate", "TapeNum", "Previous", "Clinical", "Interpretation"} + numbered("Measure", 1, 24)
           + numbered("Value", 1, 24) + numbered("Doppler", 1, 49);
}

// Fixture whose forms are reached through the site dispatch rather than by class name, so a wrong
// route for type "A" fails these tests as well as a wrong form does.
class SiteEchoTest : public test::MultiEchoTest {
protected:
    // The form that result entry (or inquiry) opens for form type "A" at the site.
    std::unique_ptr<frmEchoCardio_NLWV> open(bool showRecord, const QString& request = QStringLiteral("R2"))
    {
        // showRecord picks both the chooser and the mode the form opens in: false is a new entry,
        // true is a saved result.
        const DispatchRequest typeA{QStringLiteral("A")};
        const DispatchChoice choice = showRecord ? chooseViewForm(kSite, typeA) : chooseEntryForm(kSite, typeA);
        // The base class has to be named here, because this fixture's own open hides the inherited
        // template.
        auto form = MultiEchoTest::open<frmEchoCardio_NLWV>(choice.form, showRecord, request);
        // With the timer stopped, the hint moves only when a test calls tmrLight_Timer itself; a
        // tick from the event loop would shift the counted steps. A null form is passed on for the
        // caller's ASSERT_TRUE to report.
        if (form)
            form->tmrLight->stop();
        return form;
    }
};

TEST_F(SiteEchoTest, EveryValueIsSavedReopenedIdenticalAndPrinted)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtDoctor->text(), "CRUZ, JUAN P");
    EXPECT_EQ(form->txtReader->text(), "");
    // Each of the four texts holds an apostrophe, so the checks below can tell the one that is
    // converted on saving from the three that are kept.
    QTest::keyClicks(form->txtTapeNum, QStringLiteral("T'12"));
    QTest::keyClicks(form->txtPrevious, QStringLiteral("Echo's 2025"));
    QTest::keyClicks(form->txtClinical, QStringLiteral("Clinical's text"));
    QTest::keyClicks(form->txtInterpretation, QStringLiteral("Patient's heart"));
    // The code is entered in lower case and has to come out as "Q75", the form in which the result
    // log receives it.
    enterName(form->txtReader, QStringLiteral("q75"));
    ASSERT_EQ(form->txtReaderId->text(), "Q75");
    EXPECT_EQ(form->txtReader->text(), "READER,Q75 M");
    // Yesterday rather than today: a save that sent the current date instead of the box's date
    // would fail at args[1].
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    // 97 is 24 + 24 + 49, one box for each page field, so a box missing from the page is noticed
    // before the save.
    EXPECT_EQ(fillPage(form.get(), QStringLiteral("cmdNext"), true).size(), 97);

    // The spies stand before the first save and live to the end of the test, so the print further
    // down adds a second call to the same lists.
    ProcedureSpy exam(kExamProcedure);
    ProcedureSpy format(QStringLiteral("Cardio..spEchoFormat"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls[0].size(), 12);
    // "0" goes with the first save of a result; the print below saves again and sends "1" in this
    // place.
    EXPECT_EQ(log.calls[0][0].toString(), "0");
    EXPECT_EQ(log.calls[0][9].toString(), "D1");
    EXPECT_EQ(log.calls[0][11].toString(), "Q75");
    EXPECT_TRUE(format.calls.isEmpty());
    ASSERT_EQ(exam.calls.size(), 1);
    // A copy, not a reference: exam.calls grows when the print saves again, and this first call is
    // compared with that last one.
    const QVariantList args = exam.calls[0];
    const QStringList positions = examArguments();
    ASSERT_EQ(args.size(), 103);
    EXPECT_EQ(args[0].toString(), "R2");
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(args[2].toString(), "T'12");
    EXPECT_EQ(args[3].toString(), "Echo's 2025");
    EXPECT_EQ(args[4].toString(), "Clinical's text");
    // Only the interpretation swaps its apostrophe for a backtick on the way to the database.
    EXPECT_EQ(args[5].toString(), "Patient`s heart");
    // The expected value is worked out from the field's name at the same index, so values landing
    // in each other's arguments show up. The message counts from 1: index 6 is reported as
    // argument 7, Measure1.
    for (int i = 6; i < args.size(); ++i)
        EXPECT_EQ(args[i].toString(), fieldValue(positions[i])) << "argument " << i + 1 << " " << positions[i].toStdString();
    // The save marks the request and its nurse communication row alike; in the failure test below
    // the request keeps its earlier "X".
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "W");
    EXPECT_EQ(text("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N2'"), "W");

    auto reopened = open(true);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->txtTapeNum->text(), "T'12");
    EXPECT_EQ(reopened->txtPrevious->text(), "Echo's 2025");
    EXPECT_EQ(reopened->txtClinical->toPlainText(), "Clinical's text");
    EXPECT_EQ(reopened->txtInterpretation->toPlainText(), "Patient`s heart");
    // A reopened result shows the reader with a space after the comma, while the name looked up
    // from the typed code has none.
    EXPECT_EQ(reopened->txtReader->text(), "READER, Q75 M");
    EXPECT_EQ(reopened->txtDoctor->text(), "CRUZ, JUAN P");
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));
    for (const QString& field : positions.mid(6))
        EXPECT_EQ(reopened->pageValues().value(field), fieldValue(field)) << field.toStdString();
    // The page opens on the saved values.
    test::onNextModal([](QWidget* page) {
        // This block is queued before openPage and runs once the page is up, comparing each box
        // with the value computed from its own name.
        for (QWidget* box : test::entryBoxes(page))
            EXPECT_EQ(test::boxText(box), test::valueOf(box->objectName())) << box->objectName().toStdString();
        // Closing by reject hands nothing back, so the print that follows works on the values as
        // they were loaded.
        static_cast<QDialog*>(page)->reject();
    });
    reopened->openPage(QStringLiteral("cmdNext"));

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    // Compares the 103 arguments of both saves. The interpretation was loaded with its backtick
    // and has to go back with it, not converted a second time.
    EXPECT_EQ(args, exam.calls.last()) << "a re-save without the page writes the values as loaded";
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown()[0].caption, "2-D ECHO");
    // Joined with line breaks so that one search covers the whole report without matching text
    // that runs from one row into the next.
    const QString shown = viewers.shown()[0].rows.join(QLatin1Char('\n'));
    for (const QString& field : positions.mid(6))
        EXPECT_TRUE(shown.contains(fieldValue(field))) << field.toStdString();
    // The interpretation is stored as "Patient`s heart", yet the report is expected to print it
    // with its apostrophe again.
    for (const char* value : {"T'12", "Echo's 2025", "Clinical's text", "Patient's heart", "DEMO HEART CENTER"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(value))) << value;
}

// A stored row loads each column into its own place; only the interpretation shows its
// apostrophes as backticks. Without a stored row the saved result's texts and values stay empty.
TEST_F(SiteEchoTest, AStoredRowLoadsAsTheSaveWouldWriteIt)
{
    // Both requests get a result log row, but only R2 gets an exam row below, so R3 shows what the
    // form falls back to.
    for (const QString& request : {QStringLiteral("R2"), QStringLiteral("R3")})
        run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, DoctorID, "
            "CardioId, FormType) VALUES (?, 'H1', 'A1', '2', ?, ?, 'I', 'D1', 'Q58', 'A')",
            {request, QDateTime(QDate(2026, 3, 1), QTime(9, 0)), QDateTime(QDate(2026, 3, 2), QTime(10, 0))});
    // A doubled apostrophe inside an SQL literal stands for one, so 'T''1' stores T'1. Just three
    // page columns are filled, two of them with an outer space that loading must not trim; the
    // columns left out must show as empty.
    run("INSERT INTO Cardio..tbHrt_ExamEchoCardio_NLWV (RequestNum, ResultDate, TapeNum, Previous, Clinical, Interpretation, "
        "Measure24, Value1, Doppler49) VALUES ('R2', ?, 'T''1', 'Echo''s', 'Child''s', 'Heart''s ''rate''', '4,5 ', ' Hy', 'x')",
        {QDateTime(QDate(2026, 3, 4), QTime(10, 0))});

    auto stored = open(true, QStringLiteral("R2"));
    ASSERT_TRUE(stored);
    // The exam row's date, 4 March, wins over the log's 2 March; R3 below has only the log's date
    // to show.
    EXPECT_EQ(stored->txtResultDate->date(), QDate(2026, 3, 4));
    EXPECT_EQ(stored->txtTapeNum->text(), "T'1");
    EXPECT_EQ(stored->txtPrevious->text(), "Echo's");
    EXPECT_EQ(stored->txtClinical->toPlainText(), "Child's");
    EXPECT_EQ(stored->txtInterpretation->toPlainText(), "Heart`s `rate`");
    EXPECT_EQ(stored->pageValues().value("Measure24"), "4,5 ");
    EXPECT_EQ(stored->pageValues().value("Value1"), " Hy");
    EXPECT_EQ(stored->pageValues().value("Doppler49"), "x");
    // Doppler48 was not in the insert, so a value here would mean that its neighbour Doppler49 had
    // been loaded one place off.
    EXPECT_EQ(stored->pageValues().value("Doppler48"), "");

    auto logOnly = open(true, QStringLiteral("R3"));
    ASSERT_TRUE(logOnly);
    EXPECT_EQ(logOnly->txtResultDate->date(), QDate(2026, 3, 2));
    // With no exam row the reader still appears, because the code Q58 comes from the log row.
    EXPECT_EQ(logOnly->txtReader->text(), "READER, Q58 M");
    for (QLineEdit* box : {logOnly->txtTapeNum, logOnly->txtPrevious})
        EXPECT_EQ(box->text(), "");
    EXPECT_EQ(logOnly->txtInterpretation->toPlainText(), "");
    for (const QString& field : examArguments().mid(6))
        EXPECT_EQ(logOnly->pageValues().value(field), "") << field.toStdString();
}

// Each value's box stands in the row of its row caption and the column of its column
// caption, as the page's tables give them.
struct PlaceCase {
    // The field's name as the save knows it; Sheet::boxName turns it into the name of the box on
    // the page.
    const char* field;
    const char* row;
    const char* column;
};

TEST_F(SiteEchoTest, EachBoxStandsUnderItsCaptions)
{
    const PlaceCase cases[] = {
        {"Measure1", "LV (ed)", "Measurements"},   {"Measure9", "LA / AO Ratio", "Measurements"},
        {"Measure16", "TV Annulus", "Measurements"}, {"Measure17", "LVEDV", "Measurements"},
        {"Measure24", "LV MASS", "Measurements"},  {"Value19", "Deceleration Time", "Patient"},
        {"Value21", "HR", "Patient"},              {"Value23", "IVRT", "Normal"},
        {"Value1", "LVIW", "P"},                   {"Value5", "LVFW", "M"},
        {"Value9", "IVS", "D"},                    {"Value10", "LVPW", "P"},
        {"Value18", "RVIW", "D"},                  {"Doppler2", "MITRAL", "Structure"},
        {"Doppler6", "AORTIC", "Max Velocity"},    {"Doppler14", "PULMONIC", "Peak Gradient"},
        {"Doppler18", "TRICUSPID", "Orifice Area"}, {"Doppler25", "LVOT Vel", "VTI"},
        {"Doppler26", "AORTIC", "RATIO"},          {"Doppler33", "TRICUSPID", "JET AREA cm²"},
        {"Doppler37", "MITRAL", "GRADIENT"},       {"Doppler45", "LVOT Vel", "GRADING"},
    };
    auto form = open(false);
    test::onNextModal([&](QWidget* page) {
        for (const PlaceCase& c : cases) {
            SCOPED_TRACE(c.field);
            auto* box = test::child<QWidget>(page, results::Sheet::boxName(QString::fromLatin1(c.field)));
            QGridLayout* grid = nullptr;
            // The page can hold several grids, and indexOf gives -1 for a widget that a layout
            // does not hold, so this picks the grid in which the box itself lies.
            for (auto* layout : page->findChildren<QGridLayout*>())
                if (layout->indexOf(box) >= 0)
                    grid = layout;
            ASSERT_TRUE(grid);
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
            bool rowFound = false, columnFound = false;
            for (int i = 0; i < grid->count(); ++i) {
                // A grid item without a widget, such as a spacer, yields null and is skipped along
                // with the widgets that are not labels.
                auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
                if (!label)
                    continue;
                int r, col, rs, cs;
                grid->getItemPosition(i, &r, &col, &rs, &cs);
                // Only the cell where a caption starts is compared, so a caption spanning several
                // columns counts for its first one. For Doppler26 the loop needs "AORTIC"
                // somewhere in the box's row and "RATIO" somewhere in its column.
                rowFound = rowFound || (r == row && label->text() == QString::fromUtf8(c.row));
                columnFound = columnFound || (col == column && label->text() == QString::fromUtf8(c.column));
            }
            EXPECT_TRUE(rowFound);
            EXPECT_TRUE(columnFound);
        }
        static_cast<QDialog*>(page)->reject();
    });
    form->openPage(QStringLiteral("cmdNext"));
}

// The page opens with the focus in the first box, every time; Enter walks the boxes in
// the page's own order and, on OK, presses it.
TEST_F(SiteEchoTest, EnterWalksThePageAndPressesOk)
{
    // Each pair is a box and the place Enter leads to from it. Box numbers start at 0, so
    // txtDoppler(48) holds Doppler49. The pairs cover the turns of the walk: measures 0 to 23,
    // values 18 to 23, values 0 to 17, dopplers 0 to 48, then OK.
    const QList<std::pair<QString, QString>> steps{
        {"txtMeasure(15)", "txtMeasure(16)"}, {"txtMeasure(23)", "txtValue(18)"}, {"txtValue(20)", "txtValue(21)"},
        {"txtValue(23)", "txtValue(0)"},     {"txtValue(8)", "txtValue(9)"},     {"txtValue(17)", "txtDoppler(0)"},
        {"txtDoppler(44)", "txtDoppler(45)"}, {"txtDoppler(48)", "cmdOk"}};
    auto form = open(false);
    // The first opening ends with the focus on OK, so the second one shows that it returns to the
    // first box instead of staying where it was.
    for (int opening = 0; opening < 2; ++opening) {
        test::onNextModal([&](QWidget* page) {
            // Qt reports no focus widget while the application has no active window, so the page
            // is made active before the focus is read.
            page->activateWindow();
            QApplication::setActiveWindow(page);
            EXPECT_EQ(QApplication::focusWidget(), test::child<QWidget>(page, QStringLiteral("txtMeasure(0)")));
            for (const auto& step : steps)
                test::child<QLineEdit>(page, step.first)->setText(QStringLiteral("walked"));
            test::expectEnterWalk(page, steps);
            // The last step of the walk leaves the focus on cmdOk, so this Return goes to the
            // button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Should OK not have closed the page, it is closed here, so the test goes on to report
            // the missing value instead of waiting on an open dialog.
            if (page->isVisible())
                static_cast<QDialog*>(page)->reject();
        });
        form->openPage(QStringLiteral("cmdNext"));
        EXPECT_EQ(form->pageValues().value("Doppler49"), "walked") << "Enter on OK hands the page back";
    }
}

// A page closed without OK hands nothing back, also after an earlier OK; each opening shows
// the opening form's own values, never another form's.
TEST_F(SiteEchoTest, ACancelledPageChangesNothing)
{
    auto form = open(false);
    fillPage(form.get(), QStringLiteral("cmdNext"), false, QStringLiteral("typed"));
    for (const QString& field : examArguments().mid(6))
        EXPECT_EQ(form->pageValues().value(field), "") << field.toStdString();
    fillPage(form.get(), QStringLiteral("cmdNext"), true);
    // A copy of the values after OK, so that the cancelled page after it has something fixed to be
    // compared with.
    const results::PageValues confirmed = form->pageValues();
    fillPage(form.get(), QStringLiteral("cmdNext"), false, QStringLiteral("dropped"));
    EXPECT_EQ(form->pageValues(), confirmed);
    // The reopened page must show the values confirmed with OK, neither "typed" from before them
    // nor "dropped" from after.
    test::onNextModal([](QWidget* page) {
        for (QWidget* box : test::entryBoxes(page))
            EXPECT_EQ(test::boxText(box), test::valueOf(box->objectName())) << box->objectName().toStdString();
        static_cast<QDialog*>(page)->reject();
    });
    form->openPage(QStringLiteral("cmdNext"));

    // Opened while the first form still exists with its confirmed values, so values shared between
    // forms would appear in these boxes.
    auto other = open(false, QStringLiteral("R3"));
    test::onNextModal([](QWidget* page) {
        for (QWidget* box : test::entryBoxes(page))
            EXPECT_EQ(test::boxText(box), "") << box->objectName().toStdString();
        static_cast<QDialog*>(page)->reject();
    });
    other->openPage(QStringLiteral("cmdNext"));
}

// A save that fails at any statement, before or after the exam row, leaves nothing written
// and prints nothing; the form stays open.
struct FailureCase {
    // Becomes the end of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    QString procedure;
    // Chooses the button: true goes through Print, which saves before it shows a report, and false
    // through Save.
    bool print;
};

// googletest finds this by argument lookup and uses it to print the parameter, so it has to stay
// in the same namespace as FailureCase.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class SiteEchoFailureTest : public SiteEchoTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SiteEchoFailureTest, AFailingSaveLeavesNothingWritten)
{
    const FailureCase& c = GetParam();
    auto form = open(false);
    enterName(form->txtReader, QStringLiteral("Q75"));
    fillPage(form.get(), QStringLiteral("cmdNext"), true);
    // Created only after the form is open and filled, so the failure meets the save and not the
    // preparation.
    test::FailingProcedure failing(c.procedure, 1);
    test::ViewerRecorder viewers;
    c.print ? form->cmdPrint_Click() : form->cmdSave_Click();
    // Only the start of the message is compared; whatever text follows it may differ from one
    // failing procedure to another.
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(viewers.shown().isEmpty());
    // The counts have no condition on the request, so a row left behind for any request at all
    // would fail them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamEchoCardio_NLWV"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R2'"), "X");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RecordStatus = 'W'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, SiteEchoFailureTest,
                         ::testing::Values(FailureCase{.name = "ExamRowOnSave", .procedure = kExamProcedure, .print = false},
                                           FailureCase{.name = "ExamRowOnPrint", .procedure = kExamProcedure, .print = true},
                                           FailureCase{.name = "NurseLogBookAfterTheExamRow",
                                                       .procedure = QStringLiteral("Cardio..sp_checknurselogbook"),
                                                       .print = true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hint is retyped a letter a tick: empty at the first tick, whole for one more tick after
// its last letter, then again from the first letter, every 13 ticks.
TEST_F(SiteEchoTest, TheHintIsRetypedLetterByLetter)
{
    // The hint has 12 characters. Tick n shows n - 1 of them up to tick 13, tick 14 holds the
    // whole text, and tick 15 starts again at "N". From tick 2 on the text repeats every 13 ticks:
    // 28 equals 15, and 38 equals 12 with 11 characters shown.
    const QList<std::pair<int, QString>> afterTicks{{1, ""},  {2, "N"},  {5, "Next"}, {12, "Next Form.."}, {13, "Next Form..."},
                                                    {14, "Next Form..."}, {15, "N"}, {28, "N"},  {38, "Next Form.."}, {39, "Next Form..."}};
    auto form = open(false);
    // At 50 milliseconds a tick, one round of 13 ticks takes 650 milliseconds.
    EXPECT_EQ(form->tmrLight->interval(), 50);
    EXPECT_EQ(form->labelnext->text(), "Next Form...");
    int ticks = 0;
    for (const auto& [after, shown] : afterTicks) {
        // Ticks add up over the whole list rather than restarting for each entry, so the entries
        // must stay in rising order.
        while (ticks < after) {
            form->tmrLight_Timer();
            ++ticks;
        }
        EXPECT_EQ(form->labelnext->text(), shown) << "after " << after << " ticks";
    }
}

} // namespace
