/*
 * Drives three echo result forms through their widgets against a test database and follows the
 * entered values into the arguments of the save procedure, a reopened form and the printed report.
 * Small functions build tables of control name, argument position and text, and the tests loop
 * over the same table to enter values and to compare them, so one position rule serves both ends.
 * SiteEchoFormsTest prepares request 'R1' and the shared globals; two further fixtures derive from
 * it and hide `open` with one for their own form. Spies, viewer recorders and prepared answers
 * have to exist before the click they concern. Other tests cover failing writes, a missing request
 * and viewing without saving.
 */
#include "../framework/ResultTestSupport.h"
#include "../../support/FailingProcedure.h"
#include "platform/reportengine/Report.h"
#include "reports/ReportRoutines.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/echo2d/frm2DEchoPlain.h"
#include "results/echo2d/frm2DEcho_KWN.h"
#include "results/echo2d/frmAdd2DEchoBroke.h"
#include "controls/ctlFlexGrid.h"
#include "platform/suite/clsCurrentUser.h"
#include "controls/ctlGridEntry.h"
#include "../../controls/Typing.h"
#include "support/ModalDriver.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/framework/frmCodedValues.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// A box of the single-page form and the argument of sp_HrtExamEcho_KWN that carries it.
struct PlainValue {
    // Qt object name, as looked up with findChild. Members of a control array carry their index in
    // the name, such as "txtLeftVentricle(12)".
    QString control;
    // Counted from 1, while the recorded argument list counts from 0, so the tests read
    // args[argument - 1].
    int argument;
    QString text;
};

// Box i at argument i + 3; height, weight, blood pressure, case and cassette numbers at 52 to
// 56; the interpretation at 57.
QList<PlainValue> plainValues()
{
    // The boxes take arguments 3 to 50, the vitals 52 to 56 and the interpretation 57. Arguments
    // 1, 2 and 51 are left out because the test checks them by themselves: the new-or-saved flag,
    // the request number and the result date.
    QList<PlainValue> values;
    // Each text contains its own argument number, so a value that lands one place off is seen: box
    // 0 holds "v3'x" and box 47 "v50'x". The apostrophe would end a string literal if the text
    // were put into SQL unquoted. The characters after the number keep "v5'x" from being found
    // inside "v50'x" when the report text is searched.
    for (int i = 0; i < 48; ++i)
        values << PlainValue{QStringLiteral("txtLeftVentricle(%1)").arg(i), i + 3, QStringLiteral("v%1'x").arg(i + 3)};
    // Pairs of box index and argument. The order of the boxes is not that of the arguments:
    // txtHR(3) goes to 52 and txtHR(2) to 53. Index 0 is absent because the procedure has no
    // argument for it; the test enters and checks that box separately.
    const QList<QPair<int, int>> vitals{{3, 52}, {2, 53}, {1, 54}, {4, 55}, {5, 56}};
    for (const auto& [box, argument] : vitals)
        values << PlainValue{QStringLiteral("txtHR(%1)").arg(box), argument, QStringLiteral("h%1x").arg(argument)};
    values << PlainValue{QStringLiteral("rtfInterpretation"), 57, QStringLiteral("Normal study, it's fine")};
    return values;
}

// Fixture for the single-page form and base of the two fixtures further down. The tests rely on
// request 'R1' being in the database already and compare its status: 'X' before a save, 'W' after
// the save of a new result.
class SiteEchoFormsTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        // The `open` helpers create forms by their registered name, so registration has to come
        // before a test calls one of them.
        echo2d::registerEcho2dForms();
        // A recognisable value in a global that other forms share. A save that copied it would
        // show "LEFTOVER" in argument 16 of the log procedure, where the tests look.
        gblVerifiedBy = QStringLiteral("LEFTOVER");
        gblClientName = QStringLiteral("TERSI");
    }
    void TearDown() override
    {
        // The global outlives the fixture; left as it is, "LEFTOVER" would reach tests that run
        // later in the same process.
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    // R1 for an exam of that form type ("U" or "V"); an empty type: an exam no search finds,
    // with the request's own form type.
    void examOfType(const QString& formType, const QString& requestType = QStringLiteral("U"))
    {
        // Type "V" gives exam 'EXV' with FormType 'V', while the request row gets 'U' by default.
        // Where the two differ, a test can tell from the logged type which row the form took it
        // from.
        const QString exam = formType.isEmpty() ? QStringLiteral("GONE") : QStringLiteral("EX") + formType;
        if (!formType.isEmpty())
            run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES (?, '2D ECHO PLAIN STUDY', ?, 'HS')",
                {exam, formType});
        // Runs in both cases, since it is this update that points R1 at the exam; an inserted exam
        // row alone would not be connected to the request.
        run("UPDATE Cardio..tbHrtMaster SET ItemID = ?, FormType = ? WHERE RequestNum = 'R1'", {exam, requestType});
    }

    // `showRecord` false opens the form for a new result, true loads the one saved for R1.
    std::unique_ptr<frm2DEchoPlain> open(bool showRecord)
    {
        return openRegistered<frm2DEchoPlain>(QStringLiteral("frm2DEchoPlain"), showRecord, QStringLiteral("R1"));
    }

    // Looks the name up first as a line edit, then as a text edit, empties the editor and sends
    // key events, so that the widget's own input handling takes part. Emptying first matters
    // because a form may open with text already in a box.
    static void type(QWidget* form, const PlainValue& v)
    {
        if (auto* box = form->findChild<QLineEdit*>(v.control)) {
            box->clear();
            QTest::keyClicks(box, v.text);
        } else if (auto* memo = form->findChild<QTextEdit*>(v.control)) {
            memo->clear();
            QTest::keyClicks(memo, v.text);
        }
    }
    // Precondition: v.control names a line edit or a text edit of the form, since the second
    // lookup is used without a test for null.
    static QString shown(QWidget* form, const PlainValue& v)
    {
        if (auto* box = form->findChild<QLineEdit*>(v.control))
            return box->text();
        return form->findChild<QTextEdit*>(v.control)->toPlainText();
    }
    static QLineEdit* box(QWidget* form, const QString& name) { return form->findChild<QLineEdit*>(name); }
};

// One result goes the whole way round: typed, saved, read from its table, loaded into a second
// form and printed from there. The print saves again, so the spies made before the first save also
// see the second one, which shows how the flag in the first argument changes.
TEST_F(SiteEchoFormsTest, APlainResultIsSavedAtItsArgumentsReopenedIdenticalAndPrinted)
{
    examOfType(QStringLiteral("V"));
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "2D ECHO PLAIN STUDY");
    const QList<PlainValue> values = plainValues();
    for (const PlainValue& v : values)
        type(form.get(), v);
    // Typed apart from the table because no procedure argument is expected to carry it. "88" is
    // checked twice: as absent from the argument list and as present once the form is reopened.
    QTest::keyClicks(box(form.get(), "txtHR(0)"), "88");
    // Yesterday rather than today, so that a default of today in the form cannot pass for the
    // entered date.
    form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    // The spies watch the calls without replacing them: the status and the rows read further down
    // depend on what the procedures wrote.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamEcho_KWN"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    // A failed save ends the test here with the messages that were shown, before the argument
    // lists are indexed.
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(form->isVisible());

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // Two leading arguments, 48 boxes, the date, five vitals and the interpretation make 57. The
    // size is asserted because the loop below reads up to args[56].
    ASSERT_EQ(args.size(), 57);
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    for (const PlainValue& v : values)
        EXPECT_EQ(args[v.argument - 1].toString(), v.text) << "argument " << v.argument;
    // Index 50 is argument 51, the gap between the last box at 50 and the first vital at 52.
    EXPECT_EQ(args[50].toString(), QDate::currentDate().addDays(-1).toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_FALSE(args.contains(QVariant(QStringLiteral("88")))) << "the heart rate box is not saved";

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logged = log.calls.first();
    ASSERT_EQ(logged.size(), 19);
    // The exam says "V" and the request row says "U" here, so this shows that the exam's form type
    // wins.
    EXPECT_EQ(logged[10].toString(), "V");
    EXPECT_EQ(logged[12].toString(), "");
    EXPECT_EQ(logged[15].toString(), "") << "a verifier left by another form is not this form's";
    // Compared by date, as the logged text also carries a time of day that the test does not fix.
    EXPECT_EQ(QDateTime::fromString(logged[18].toString(), QStringLiteral("MM/dd/yyyy hh:mm:ss")).date(), QDate::currentDate())
        << "the date performed of a new result is the request's date, not the picker's first value";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    // Box i comes back from the column at position i + 1 of the adult row.
    const db::RecordSet row = connection()->openRecordset(QStringLiteral("SELECT * FROM Cardio..tbHrt_ExamEcho_Adult WHERE RequestNum = 'R1'"));
    // Reads by position from a SELECT *, so the test is tied to the order of the table's columns:
    // a column added before or between these 48 would shift the comparison.
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(row.text(i + 1), values[i].text) << "position " << i + 1;

    // Built after the save while the first form still exists, so its texts come from stored data
    // and not from the first form's widgets.
    auto reopened = open(true);
    for (const PlainValue& v : values)
        EXPECT_EQ(shown(reopened.get(), v), v.text) << v.control.toStdString();
    EXPECT_EQ(box(reopened.get(), "txtHR(0)")->text(), "88") << "the heart rate is kept beside the procedure's values";
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));
    EXPECT_TRUE(reopened->sstbResults->isTabEnabled(1));

    // Declared before the recorder, whose callback writes here by reference; it is therefore
    // destroyed after the recorder.
    QStringList parameters;
    // The callback copies the parameters from the global report when a viewer is shown. An unset
    // field is added as an empty text, so that list positions stay equal to field numbers.
    test::ViewerRecorder viewers([&parameters](frmReportViewer*) {
        for (int i = 0; i < gblReport->parameterFieldCount(); ++i)
            parameters << gblReport->parameterValue(i).value_or(QVariant()).toString();
    });
    QTest::mouseClick(reopened->findChild<QPushButton*>(QStringLiteral("cmdPrintSave")), Qt::LeftButton);
    EXPECT_EQ(exam.calls.size(), 2);
    // The flag was "0" for the new result and is "1" now that one exists.
    EXPECT_EQ(exam.calls.last()[0].toString(), "1");
    EXPECT_EQ(prompts.texts().count(QStringLiteral("Data Successfully Saved.")), 1) << "the print saves without a message";
    EXPECT_TRUE(reopened->isVisible());
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Section of Pediatric Cardiology");
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const PlainValue& v : values)
        EXPECT_TRUE(report.contains(v.text)) << v.text.toStdString() << "\n" << report.toStdString();
    // The list follows the field numbers of the report, so its order counts. Age and birth date
    // are read from the form, which spares the test a fixed age that would be wrong on a later
    // day.
    EXPECT_EQ(parameters, (QStringList{gblCompanyAddress, "R1", "SANTOS,  MARIA REYES", reopened->txtAge->text(), "F",
                                       "1 MABINI ST, POBLACION, MANILA", "DR. JUAN CRUZ", "", reopened->txtBdate->text(),
                                       "2D ECHO PLAIN STUDY"}));
}

// The Doppler page by the exam's form type: closed for "U", open for "V" and any other type.
TEST_F(SiteEchoFormsTest, TheDopplerPageFollowsTheFormType)
{
    struct Case {
        QString formType = {};
        bool open = false;
    };
    // "W" separates the rule "closed for U" from "open for V": with the first two types alone both
    // rules would pass.
    for (const Case& c : {Case{.formType = "U"}, Case{.formType = "V", .open = true}, Case{.formType = "W", .open = true}}) {
        // Removes the exam of the previous round and leaves 'EX1', so that each round finds just
        // the exam type it inserts itself.
        run("DELETE FROM Build_File..tbCoHsExam WHERE HsExamID <> 'EX1'");
        examOfType(c.formType);
        auto form = open(false);
        EXPECT_EQ(form->sstbResults->isTabEnabled(1), c.open) << c.formType.toStdString();
        // Its boxes are saved either way, empty where they cannot be typed.
        ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamEcho_KWN"));
        form->cmdSave_Click();
        ASSERT_EQ(exam.calls.size(), 1);
        // The count stays 57 for "U" too, so arguments that follow those of the closed page keep
        // their positions.
        EXPECT_EQ(exam.calls.first().size(), 57);
        // The next round opens R1 as a new result again, so the log row of this save is removed
        // first.
        run("DELETE FROM Cardio..tbHrtLogBook");
    }
}

// An exam that no search finds keeps the request's own form type, never an empty one.
TEST_F(SiteEchoFormsTest, AnUnknownExamLogsTheRequestsFormType)
{
    // The request says "V" and no exam row exists, so the type checked in the log call and in the
    // stored row can come only from the request.
    examOfType(QString(), QStringLiteral("V"));
    auto form = open(false);
    // With no exam found there is no exam name to show, and the title is this shorter text in
    // place of "2D ECHO PLAIN STUDY".
    EXPECT_EQ(form->windowTitle(), "2D ECHO PLAIN");
    EXPECT_TRUE(form->sstbResults->isTabEnabled(1));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first()[10].toString(), "V");
    EXPECT_EQ(text("SELECT FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), "V");
}

// A saved result sends again the date performed its result log holds.
TEST_F(SiteEchoFormsTest, ASavedResultKeepsItsDatePerformed)
{
    examOfType(QStringLiteral("V"));
    // The log row gets three different moments: performed three days ago at 10:15, result date two
    // days ago, transaction today at 9:30. Sending the wrong column would show, and the time of
    // day has to survive as well.
    const QDateTime performed(QDate::currentDate().addDays(-3), QTime(10, 15));
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, UserID, DoctorID, CardioId, FormType, ResultDate, TransDate, "
        "DatePerformed) VALUES ('R1', 'H1', 'A1', 'EXV', 'NOACCOUNT', 'D1', 'D2', 'V', ?, ?, ?)",
        {QDateTime(QDate::currentDate().addDays(-2), QTime(0, 0)), QDateTime(QDate::currentDate(), QTime(9, 30)), performed});
    auto form = open(true);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave_Click();
    ASSERT_EQ(log.calls.size(), 1);
    // The log row inserted above is what makes this a saved result; the test itself puts no row
    // into the exam's own table.
    EXPECT_EQ(log.calls.first()[0].toString(), "1");
    EXPECT_EQ(QDateTime::fromString(log.calls.first()[18].toString(), QStringLiteral("MM/dd/yyyy hh:mm:ss")), performed);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X") << "a saved result changes no status";
}

// "Normal Interpretation" puts the picked interpretation after the typed text.
TEST_F(SiteEchoFormsTest, TheNormalInterpretationIsAppended)
{
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', 'NORMAL LV.')");
    examOfType(QStringLiteral("V"));
    auto form = open(false);
    auto* interpretation = form->findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"));
    // The blank at the end is part of the typed text. The expected result joins the picked text
    // directly to it, with no separator or line break added by the form.
    interpretation->setPlainText(QStringLiteral("typed. "));
    // Arranged ahead of the click, since the pick takes place while the click is still being
    // handled: the text is compared right after it.
    test::pickWithFilter(QStringLiteral("NORMAL"));
    QTest::mouseClick(form->cmdCoded, Qt::LeftButton);
    EXPECT_EQ(interpretation->toPlainText(), "typed. NORMAL LV.");
}

// A failure in the exam procedure has to undo the whole save. Log row, exam row and request status
// are checked one by one, so the test holds whichever of them the form writes first. The print
// button is used because the failure must also stop the report.
TEST_F(SiteEchoFormsTest, AFailingPlainWriteLeavesNothingWrittenAndPrintsNothing)
{
    examOfType(QStringLiteral("U"));
    auto form = open(false);
    QTest::keyClicks(box(form.get(), "txtLeftVentricle(0)"), "5.1");
    test::ViewerRecorder viewers;
    {
        // Lives up to the closing brace, so the checks below run with it gone.
        test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamEcho_KWN"), 1);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdPrintSave")), Qt::LeftButton);
    }
    // Matched by its beginning, which leaves room for details of the failure after it.
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamEcho_Adult"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

// ---------------------------------------------------------------- the grid-entry form

// A grid cell of the grid-entry form and its measurement number (argument number + 1 of
// sp_HrtSaveEchoResust_KWN, position + 4 of the saved row).
struct KwnCell {
    const char* grid;
    // Value cells start at row 1 and column 1; in the third grid row 0 and column 0 hold captions.
    // Measurement k is read at args[k], because the request number takes args[0].
    int row, column, measurement;
};

// The grids as the measurements number them: column 1 of the first two grids, then the
// third row by row.
QList<KwnCell> kwnCells()
{
    // Twelve, twelve and twenty-five cells give 49 measurements. The order in which they are
    // listed does not matter to the tests, since each cell carries its number.
    QList<KwnCell> cells;
    for (int r = 1; r <= 12; ++r)
        cells << KwnCell{"grdEntry1", r, 1, r};
    for (int r = 1; r <= 12; ++r)
        cells << KwnCell{"grdEntry2", r, 1, 12 + r};
    // The column runs fastest: row 1 gives 25 to 29, and row 3, column 2 gives 24 + 10 + 2 = 36.
    // The last cell is 49, which is argument 50, directly before the first text at 51.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            cells << KwnCell{"grdEntry3", r, c, 24 + 5 * (r - 1) + c};
    return cells;
}

// The texts of the form and their arguments 51 to 58.
const QList<QPair<QString, int>> kKwnTexts{{"txtImpression", 51}, {"txtConclusion", 52}, {"txtClinicalInfo", 53},
                                           {"txtQualityOfStudy", 54}, {"txtModeQ", 55}, {"txtDopplerQ", 56},
                                           {"txtOther", 57}, {"txtTapeNum", 58}};

// Puts R1 on an exam of type 'Y' and works with the grid-entry form. This form stays open after a
// save, so a test can save more than once from one opening.
class KwnEchoTest : public SiteEchoFormsTest {
protected:
    void SetUp() override
    {
        SiteEchoFormsTest::SetUp();
        // The base set-up has just put "TERSI" here, so this has to come after it.
        gblClientName.clear();
        // Written out instead of using examOfType, which would give the exam the name of the plain
        // study; the window title is checked against this name.
        run("INSERT INTO Build_File..tbCoHsExam (HsExamID, HsExam, FormType, RevenueID) VALUES ('EXY', 'ECHOCARDIOGRAM', 'Y', 'HS')");
        run("UPDATE Cardio..tbHrtMaster SET ItemID = 'EXY' WHERE RequestNum = 'R1'");
    }

    // Hides the base fixture's `open`, which is not virtual and returns another form. The null
    // check lets a failed creation reach the caller's ASSERT_TRUE instead of a null form being
    // shown.
    std::unique_ptr<frm2DEcho_KWN> open(bool showRecord, const QString& request = QStringLiteral("R1"))
    {
        auto form = openRegistered<frm2DEcho_KWN>(QStringLiteral("frm2DEcho_KWN"), showRecord, request);
        if (form)
            test::showActive(form.get());
        return form;
    }
    static ctlGridEntry* grid(QWidget* form, const char* name) { return form->findChild<ctlGridEntry*>(QString::fromLatin1(name)); }
    // Sets the text in one step without key events, so handling of typed keys plays no part. The
    // apostrophe test sends keys instead.
    static void setText(QWidget* form, const QString& control, const QString& text)
    {
        if (auto* box = form->findChild<QLineEdit*>(control))
            box->setText(text);
        else
            form->findChild<QTextEdit*>(control)->setPlainText(text);
    }
    static QString textOf(QWidget* form, const QString& control)
    {
        if (auto* box = form->findChild<QLineEdit*>(control))
            return box->text();
        return form->findChild<QTextEdit*>(control)->toPlainText();
    }
    // Types into a grid cell as a user does: the cell made current, the keys, Enter.
    static void typeCell(ctlGridEntry* grid, int row, int column, const QString& text)
    {
        auto* table = grid->findChild<QTableWidget*>();
        // The keys are sent without naming a widget, so they depend on the focus lying in the
        // table of an active window; `open` has made the form active.
        table->setFocus();
        table->setCurrentCell(row, column);
        test::type(text);
        // Return ends the editing of the cell, after which its text can be read back through
        // TextMatrix.
        test::press(Qt::Key_Return);
    }
};

// The texts are 'm' or 't' with their own number, so the expected value follows from the place
// alone: args[36] must be "m36" and args[56], which is argument 57, "t57 text".
TEST_F(KwnEchoTest, AResultIsSavedAtItsArgumentsKeptOpenReopenedIdenticalAndPrinted)
{
    auto form = open(false);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "ECHOCARDIOGRAM");
    // Ranges and captions are fixed text that the form puts into its grids; a few cells are
    // sampled to show that rows and columns are where the number table assumes them.
    EXPECT_EQ(grid(form.get(), "grdEntry1")->TextMatrix(1, 2), "(34-52mm)");
    EXPECT_EQ(grid(form.get(), "grdEntry2")->TextMatrix(7, 2), "(1.0  1.9)");
    EXPECT_EQ(grid(form.get(), "grdEntry3")->TextMatrix(0, 2), "Gradient(mmHg)");
    EXPECT_EQ(grid(form.get(), "grdEntry3")->TextMatrix(5, 0), "TR Peak Gradient");
    const QList<KwnCell> cells = kwnCells();
    for (const KwnCell& cell : cells)
        grid(form.get(), cell.grid)->setCellText(cell.row, cell.column, QStringLiteral("m%1").arg(cell.measurement));
    for (const auto& [control, argument] : kKwnTexts)
        setText(form.get(), control, QStringLiteral("t%1 text").arg(argument));
    // Kept out of the table of texts because the exam procedure does not carry it. It travels as
    // argument 13 of the log procedure and still has to return in the reopened form and in the
    // report.
    setText(form.get(), "txtFileNum", "F-77");
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtSaveEchoResust_KWN"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    QTest::mouseClick(form->cmdSave, Qt::LeftButton);
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved."))) << prompts.texts().join('|').toStdString();
    EXPECT_TRUE(form->isVisible()) << "saving leaves the form open";

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // One request number, 49 measurements and 8 texts make 58. There is no new-or-saved flag in
    // this call, unlike that of the single-page form; here the log call alone shows it.
    ASSERT_EQ(args.size(), 58);
    EXPECT_EQ(args[0].toString(), "R1");
    for (const KwnCell& cell : cells)
        EXPECT_EQ(args[cell.measurement].toString(), QStringLiteral("m%1").arg(cell.measurement)) << cell.grid << " " << cell.row << "," << cell.column;
    for (const auto& [control, argument] : kKwnTexts)
        EXPECT_EQ(args[argument - 1].toString(), QStringLiteral("t%1 text").arg(argument)) << control.toStdString();
    ASSERT_EQ(log.calls.size(), 1);
    // This form passes 13 arguments to the log procedure where the other two forms pass 19, so
    // index 12 is the last that may be read.
    ASSERT_EQ(log.calls.first().size(), 13);
    EXPECT_EQ(log.calls.first()[0].toString(), "0");
    EXPECT_EQ(log.calls.first()[10].toString(), "Y");
    EXPECT_EQ(log.calls.first()[12].toString(), "F-77");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    // Measurement k comes back at position k + 4 of the saved-result search's row.
    const db::RecordSet row = connection()->callProcedure(QStringLiteral("Cardio..sp_hrtsearchresult"), {QStringLiteral("Y"), QStringLiteral("R1")});
    ASSERT_EQ(row.rowCount(), 1);
    // Measurement 1 is read at position 5 and measurement 49 at position 53.
    for (int k = 1; k <= 49; ++k)
        EXPECT_EQ(row.text(k + 4), QStringLiteral("m%1").arg(k)) << k;

    // A second save of the same opening updates the rows and marks the statuses again.
    form->cmdSave_Click();
    ASSERT_EQ(log.calls.size(), 2);
    // The flag turns to "1" although the form was opened for a new result, so the form has to
    // remember its own first save. Without that, the second save would be sent as another new
    // result.
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    EXPECT_EQ(exam.calls.size(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamEcho_KWN"), 1);

    auto reopened = open(true);
    for (const KwnCell& cell : cells)
        EXPECT_EQ(grid(reopened.get(), cell.grid)->TextMatrix(cell.row, cell.column), QStringLiteral("m%1").arg(cell.measurement))
            << cell.grid << " " << cell.row << "," << cell.column;
    for (const auto& [control, argument] : kKwnTexts)
        EXPECT_EQ(textOf(reopened.get(), control), QStringLiteral("t%1 text").arg(argument)) << control.toStdString();
    EXPECT_EQ(textOf(reopened.get(), "txtFileNum"), "F-77");

    QStringList parameters;
    test::ViewerRecorder viewers([&parameters](frmReportViewer*) {
        for (int i = 0; i < gblReport->parameterFieldCount(); ++i)
            parameters << gblReport->parameterValue(i).value_or(QVariant()).toString();
    });
    QTest::mouseClick(reopened->cmdPrint, Qt::LeftButton);
    // Three messages: the click on Save, the direct call of cmdSave_Click and this print.
    EXPECT_EQ(prompts.texts().count(QStringLiteral("Data Successfully Saved.")), 3) << "Save/Print saves with its message";
    EXPECT_TRUE(reopened->isVisible());
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Echocardiogram Result");
    EXPECT_EQ(parameters, (QStringList{"R1", "ECHOCARDIOGRAM REPORT"}));
    const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (int k = 1; k <= 49; ++k)
        EXPECT_TRUE(report.contains(QStringLiteral("m%1").arg(k))) << k << "\n" << report.toStdString();
    for (const auto& [control, argument] : kKwnTexts)
        EXPECT_TRUE(report.contains(QStringLiteral("t%1 text").arg(argument))) << control.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("F-77"))) << "the file number\n" << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("(<10 mm)"))) << "the EPSS range\n" << report.toStdString();
}

// Apostrophes become backticks in the grids, the clinical data and the reader's code, and in
// no other box.
TEST_F(KwnEchoTest, ApostrophesTurnIntoBackticksWhereTheFormFiltersThem)
{
    auto form = open(false);
    // Sent as keys and closed with Return, so the text takes the same way into the grid as a
    // user's entry. Two of the three grids are sampled.
    typeCell(grid(form.get(), "grdEntry3"), 2, 3, "a'b");
    EXPECT_EQ(grid(form.get(), "grdEntry3")->TextMatrix(2, 3), "a`b");
    typeCell(grid(form.get(), "grdEntry1"), 4, 1, "c'd");
    EXPECT_EQ(grid(form.get(), "grdEntry1")->TextMatrix(4, 1), "c`d");
    struct Case {
        const char* box;
        const char* typed;
        const char* kept;
    };
    // "it's" is typed into both txtClinicalInfo and txtOther, so the different outcomes can be due
    // only to the box and not to the text.
    for (const Case& c : {Case{"txtClinicalInfo", "it's", "it`s"}, Case{"txtReaderId", "o'n", "o`n"}, Case{"txtOther", "it's", "it's"},
                          Case{"txtTapeNum", "t'1", "t'1"}}) {
        auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), c.kept) << c.box;
    }
}

// An unknown request number still opens a form, with an empty number box. Save and print then have
// to refuse before the exam procedure is called, and neither table may gain a row.
TEST_F(KwnEchoTest, AFormWithoutARequestSavesNothing)
{
    auto form = open(false, QStringLiteral("R-MISSING"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtRequestNum->text(), "");
    // A cell is filled first, so the refusal cannot be put down to a form without values.
    grid(form.get(), "grdEntry1")->setCellText(1, 1, "5.0");
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtSaveEchoResust_KWN"));
    test::ViewerRecorder viewers;
    for (QPushButton* button : {form->cmdSave, form->cmdPrint})
        QTest::mouseClick(button, Qt::LeftButton);
    // One refusal for each of the two buttons.
    EXPECT_EQ(prompts.texts().count(QStringLiteral("There is no request to save a result for.")), 2);
    EXPECT_TRUE(exam.calls.isEmpty());
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamEcho_KWN"), 0);
}

// The exam's coded interpretations: listed by description with the code 70 blanks after it;
// a choice replaces impression and conclusion, a code without a row changes nothing.
TEST_F(KwnEchoTest, ACodedInterpretationReplacesTheImpressionAndTheConclusion)
{
    // 'ABNML' has no second text, 'NODSC' has no description, and 'OTHER' belongs to another exam.
    // The three rows of 'EXY' answer to the three entries expected below.
    run("INSERT INTO Cardio..tbHrt_Interpretation (ExamCode, Code, Description, Interpretation, Interpretation2) VALUES "
        "('EXY', 'N1', 'NORMAL', 'Normal impression', 'Normal conclusion'), "
        "('EXY', 'ABNML', 'ABNORMAL STUDY', 'Abnormal impression', NULL), "
        "('EXY', 'NODSC', NULL, 'x', 'y'), "
        "('EX1', 'OTHER', 'ANOTHER EXAM', 'o', 'p')");
    auto form = open(false);
    // The padding is part of the entry's text. The lookups below ask for an exact match and use
    // first(), so a string built with another number of blanks would find no item to select.
    const QString blanks(70, QLatin1Char(' '));
    QStringList listed;
    for (int i = 0; i < form->lstResults->count(); ++i)
        listed << form->lstResults->item(i)->text();
    // Sorted so that the test does not depend on the order in which the form lists the entries.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"", "ABNORMAL STUDY" + blanks + "ABNML", "NORMAL" + blanks + "N1"}));

    struct Case {
        QString entry, impression, conclusion;
    };
    for (const Case& c : {Case{"NORMAL" + blanks + "N1", "Normal impression", "Normal conclusion"},
                          Case{"ABNORMAL STUDY" + blanks + "ABNML", "Abnormal impression", ""}}) {
        // Both boxes are preset in each round, so a choice that filled only one would leave "typed
        // before" in the other. With 'ABNML' this shows that a NULL conclusion clears the box
        // instead of leaving the old text.
        setText(form.get(), "txtImpression", "typed before");
        setText(form.get(), "txtConclusion", "typed before");
        form->lstResults->setCurrentItem(form->lstResults->findItems(c.entry, Qt::MatchExactly).first());
        form->lstResults_Click();
        EXPECT_EQ(textOf(form.get(), "txtImpression"), c.impression);
        EXPECT_EQ(textOf(form.get(), "txtConclusion"), c.conclusion);
    }
    // The list was filled before this row goes, so its entry can still be chosen. The lookup then
    // finds no row, and the impression stays as the last round left it, "Abnormal impression".
    run("DELETE FROM Cardio..tbHrt_Interpretation WHERE Code = 'N1'");
    form->lstResults->setCurrentItem(form->lstResults->findItems("NORMAL" + blanks + "N1", Qt::MatchExactly).first());
    form->lstResults_Click();
    EXPECT_EQ(textOf(form.get(), "txtImpression"), "Abnormal impression");
}

// The log row and the request status must be as before the save when the exam procedure fails, and
// the form has to stay open so that the user can try again.
TEST_F(KwnEchoTest, AFailingSaveLeavesNothingWritten)
{
    auto form = open(false);
    grid(form.get(), "grdEntry1")->setCellText(1, 1, "5.0");
    {
        test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtSaveEchoResust_KWN"), 1);
        form->cmdSave_Click();
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

// ---------------------------------------------------------------- the sites' combined form

// A value of the sites' combined form: a flex-grid cell or a box (line or text box), and the
// argument of the page's exam procedure that carries it.
struct BrokeValue {
    QString control;
    int row = 0, column = 0;   // a grid cell; row 0: a box
    // Counted from 1, and meaningful only together with the page: 46 is the result date in the
    // pediatric call but one of the boxes in the adult call.
    int argument;
    QString text;
};

// The pediatric statement: grid cells column by column and the three texts from argument 3,
// then height, weight, heart rate, blood pressure, case and cassette numbers at 47 to 52.
QList<BrokeValue> brokePediaValues()
{
    // The 40 cells take arguments 3 to 42 and the three texts 43 to 45; 46 is left free for the
    // result date. After the vitals, 53 and 54 hold fixed values that the test checks itself,
    // which makes 54 arguments.
    QList<BrokeValue> values;
    int argument = 3;
    // Name, rows and columns of each grid. The counter runs on from grid to grid, so another size
    // here would move the cells and texts that follow, while the vitals below have fixed numbers.
    const QList<std::tuple<const char*, int, int>> grids{{"grdPedia(0)", 5, 2}, {"grdPedia(1)", 5, 2}, {"grdPedia(2)", 4, 5}};
    // The row runs fastest: grdPedia(0) has 3 to 7 in column 1 and 8 to 12 in column 2.
    // grdPedia(2) starts at 23 with four rows, so row 1 of its column 2 is 27.
    for (const auto& [grid, rows, columns] : grids)
        for (int c = 1; c <= columns; ++c)
            for (int r = 1; r <= rows; ++r, ++argument)
                values << BrokeValue{grid, r, c, argument, QStringLiteral("p%1").arg(argument)};
    for (int i = 0; i < 3; ++i, ++argument)
        values << BrokeValue{QStringLiteral("txtPedia(%1)").arg(i), 0, 0, argument, QStringLiteral("p%1 it's").arg(argument)};
    // txtHR(0) has a place here, at 49, which the adult statement lacks.
    const QList<QPair<int, int>> vitals{{3, 47}, {2, 48}, {0, 49}, {1, 50}, {4, 51}, {5, 52}};
    for (const auto& [box, at] : vitals)
        values << BrokeValue{QStringLiteral("txtHR(%1)").arg(box), 0, 0, at, QStringLiteral("h%1").arg(at)};
    return values;
}

// The adult statement of n boxes: box i at i + 3, height, weight, blood pressure, case and
// cassette numbers at n + 4 to n + 8, the interpretation at n + 9, the technologist at n + 12.
QList<BrokeValue> brokeAdultValues(int n)
{
    // With n = 58 the boxes take 3 to 60, the date 61, the vitals 62 to 66, the interpretation 67
    // and the technologist 70. Arguments 68, 69 and 71 are checked in the test itself, so the call
    // has 71. With n = 59 each place behind the boxes moves up by one.
    QList<BrokeValue> values;
    // The closing apostrophe also ends the number, so a search of the report for "a5'" does not
    // match "a50'".
    for (int i = 0; i < n; ++i)
        values << BrokeValue{QStringLiteral("txtLeftVentricle(%1)").arg(i), 0, 0, i + 3, QStringLiteral("a%1'").arg(i + 3)};
    const QList<QPair<int, int>> vitals{{3, n + 4}, {2, n + 5}, {1, n + 6}, {4, n + 7}, {5, n + 8}};
    for (const auto& [box, at] : vitals)
        values << BrokeValue{QStringLiteral("txtHR(%1)").arg(box), 0, 0, at, QStringLiteral("h%1").arg(at)};
    values << BrokeValue{QStringLiteral("rtfInterpretation"), 0, 0, n + 9, QStringLiteral("Normal LV, it's fine")}
           << BrokeValue{QStringLiteral("txtTechnologist"), 0, 0, n + 12, QStringLiteral("RMT ANA")};
    return values;
}

class BrokeEchoTest : public SiteEchoFormsTest {
protected:
    // Sets the site in the global and in the hospital table, so that both name the same one. The
    // tests call it before `open`. The delete leaves the inserted row as the only one.
    void site(const QString& code)
    {
        gblClientName = code;
        run("DELETE FROM Cardio..tbHospitalInfo");
        run("INSERT INTO Cardio..tbHospitalInfo (Company, ClientName) VALUES ('CARDIO HOSPITAL', ?)", {code});
    }
    std::unique_ptr<frmAdd2DEchoBroke> open(bool showRecord)
    {
        auto form = openRegistered<frmAdd2DEchoBroke>(QStringLiteral("frmAdd2DEchoBroke"), showRecord, QStringLiteral("R1"));
        if (form)
            test::showActive(form.get());
        return form;
    }
    // Row 0 marks a box, so v.row decides the way in. For a cell, row and column are selected
    // first, because the keys go to the grid's entry editor and not to the cell itself.
    static void enter(QWidget* form, const BrokeValue& v)
    {
        if (v.row > 0) {
            auto* grid = form->findChild<ctlFlexGrid*>(v.control);
            grid->setRow(v.row);
            grid->setCol(v.column);
            QTest::keyClicks(grid->entry(), v.text);
        } else if (auto* box = form->findChild<QLineEdit*>(v.control)) {
            box->clear();
            QTest::keyClicks(box, v.text);
        } else {
            form->findChild<QTextEdit*>(v.control)->clear();
            QTest::keyClicks(form->findChild<QTextEdit*>(v.control), v.text);
        }
    }
    // Reads the widgets by name whichever page is in front, so pediatric values can be compared
    // although a reopened result shows the adult page.
    static QString shown(QWidget* form, const BrokeValue& v)
    {
        if (v.row > 0)
            return form->findChild<ctlFlexGrid*>(v.control)->TextMatrix(v.row, v.column);
        if (auto* box = form->findChild<QLineEdit*>(v.control))
            return box->text();
        return form->findChild<QTextEdit*>(v.control)->toPlainText();
    }
};

// One case per statement: the pediatric page, the adult page of 58 boxes, the adult page of 59
// at the site that keeps the 59th.
TEST_F(BrokeEchoTest, EachPageIsSavedAtItsArgumentsReopenedIdenticalAndPrinted)
{
    struct Case {
        const char* site = "";
        bool adult = false;
        // Number of boxes the adult call carries. It stays 0 for the pediatric page, so the test
        // on 59 further down counts that round as one that does not save the 59th box.
        int boxes = 0;
        // Saves with cmdVerify instead of cmdSave; the log must then name the current user as
        // verifier.
        bool verify = false;
    };
    for (const Case& c : {Case{.site = "KELNU"}, Case{.site = "KELNU", .adult = true, .boxes = 58, .verify = true},
                          Case{.site = "FEWZ", .adult = true, .boxes = 59}}) {
        SCOPED_TRACE(testing::Message() << c.site << " " << (c.adult ? "adult" : "pedia"));
        // The rounds share request R1, so the rows of the previous round have to go before the
        // next form is opened for a new result.
        run("DELETE FROM Cardio..tbHrtLogBook");
        run("DELETE FROM Cardio..tbHrt_ExamEcho_Adult");
        run("DELETE FROM Cardio..tbHrt_ExamEcho_Pedia");
        site(QString::fromLatin1(c.site));
        // Set again in each round, since the global is shared with the forms and one round saves
        // through the verify button.
        gblVerifiedBy = QStringLiteral("LEFTOVER");
        const QList<BrokeValue> values = c.adult ? brokeAdultValues(c.boxes) : brokePediaValues();
        const QString procedure = c.adult ? QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew") : QStringLiteral("Cardio..sp_HrtExamEcho_Pedia");
        // Saving and printing go through different procedures; this one stages the values that the
        // report shows.
        const QString staging = c.adult ? QStringLiteral("Cardio..sp_HrtExamEcho_Adult_RepNew") : QStringLiteral("Cardio..sp_HrtExamEcho_Pedia_Rep");

        auto form = open(false);
        ASSERT_TRUE(form);
        // The tab of the page in front is disabled and the other one is enabled, so isTabEnabled
        // tells which page can be switched to, not which one is in use.
        EXPECT_EQ(form->sstbMain->currentIndex(), 0);
        EXPECT_FALSE(form->sstbMain->isTabEnabled(0));
        EXPECT_TRUE(form->sstbMain->isTabEnabled(1));
        EXPECT_EQ(form->txtDatePerformed->date(), QDate::currentDate());
        // The page in front decides which procedure a save calls, so the switch has to come before
        // the buttons are used.
        if (c.adult)
            form->sstbMain->setCurrentIndex(1);
        for (const BrokeValue& v : values)
            enter(form.get(), v);
        // Elsewhere than at the site that keeps it, the 59th box is neither saved nor reloaded.
        const bool unsavedBox = c.boxes != 59;
        // Index 58 is the 59th box. "s58" must turn up neither in the adult arguments nor in the
        // reopened form.
        if (unsavedBox)
            QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtLeftVentricle(58)")), "s58");
        if (c.adult)
            QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtHR(0)")), "hr0");
        form->txtResultDate->setDate(QDate::currentDate().addDays(-1));
        // Two days ago, while the result date is yesterday, so a mix-up of the two pickers would
        // show. Midnight has no fraction of a second to lose when the value travels as text.
        const QDateTime performed(QDate::currentDate().addDays(-2), QTime(0, 0));
        form->txtDatePerformed->setDateTime(performed);
        ProcedureSpy exam(procedure);
        ProcedureSpy staged(staging);
        ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
        ProcedureSpy info(QStringLiteral("Cardio..sp_Hrt_UpdateAdditionalInfo_EchoAdult"));
        QStringList parameters;
        // The values the form passed; the template's further fields stay unset.
        test::ViewerRecorder viewers([&parameters](frmReportViewer*) {
            for (int i = 0; i < gblReport->parameterFieldCount(); ++i)
                if (const auto value = gblReport->parameterValue(i))
                    parameters << value->toString();
        });
        // The adult pages are saved by their buttons and printed once reopened; the pediatric
        // page is saved by its print, since a reopened result shows the adult page.
        if (c.adult)
            QTest::mouseClick(c.verify ? form->cmdVerify : form->cmdSave, Qt::LeftButton);
        else
            QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
        // One call in either case: on the pediatric page the print itself does the saving.
        ASSERT_EQ(exam.calls.size(), 1) << prompts.texts().join('|').toStdString();
        const QVariantList args = exam.calls.first();
        ASSERT_EQ(args.size(), c.adult ? c.boxes + 13 : 54);
        EXPECT_EQ(args[0].toString(), "0");
        EXPECT_EQ(args[1].toString(), "R1");
        for (const BrokeValue& v : values)
            EXPECT_EQ(args[v.argument - 1].toString(), v.text) << "argument " << v.argument;
        // The date follows the boxes directly on the adult page, at 61 or 62, and sits at 46 on
        // the pediatric one.
        const int dated = c.adult ? c.boxes + 3 : 46;
        EXPECT_EQ(args[dated - 1].toString(), QDate::currentDate().addDays(-1).toString(QStringLiteral("MM/dd/yyyy")));
        if (c.adult) {
            EXPECT_EQ(args[c.boxes + 9].toString(), "1");
            EXPECT_EQ(args[c.boxes + 10].toString(), "Adult");
            EXPECT_EQ(db::parseDateTime(args[c.boxes + 12]).date(), performed.date());
            EXPECT_FALSE(args.contains(QVariant(QStringLiteral("s58"))));
            EXPECT_FALSE(args.contains(QVariant(QStringLiteral("hr0")))) << "the adult procedure has no place for the heart rate";
        } else {
            EXPECT_EQ(args[52].toString(), "0");
            EXPECT_EQ(args[53].toString(), "Pedia");
        }
        ASSERT_EQ(log.calls.size(), 1);
        const QVariantList logged = log.calls.first();
        ASSERT_EQ(logged.size(), 19);
        EXPECT_EQ(logged[12].toString(), "");
        EXPECT_EQ(logged[14].toString(), c.adult ? "RMT ANA" : "");
        EXPECT_EQ(logged[15].toString(), c.verify ? gblCurrentUser->EmployeeCode() : QString()) << "never a verifier of another form";
        EXPECT_EQ(QDateTime::fromString(logged[18].toString(), QStringLiteral("MM/dd/yyyy hh:mm:ss")), performed);
        ASSERT_FALSE(info.calls.isEmpty());
        // The last value is 0 for the call made by the save; the call made by the print, checked
        // further down, carries 1.
        EXPECT_EQ(info.calls.first(), (QVariantList{"R1", QString(), 0}));
        EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
        if (c.adult)
            EXPECT_FALSE(form->isVisible());

        auto reopened = open(true);
        EXPECT_EQ(reopened->sstbMain->currentIndex(), 1) << "a saved result opens on the adult page";
        EXPECT_FALSE(reopened->sstbMain->isTabEnabled(0));
        // After a pediatric result both tabs are disabled, so the tabs offer no way back to the
        // pediatric page.
        EXPECT_EQ(reopened->sstbMain->isTabEnabled(1), c.adult);
        for (const BrokeValue& v : values)
            EXPECT_EQ(shown(reopened.get(), v), v.text) << v.control.toStdString() << " " << v.row << "," << v.column;
        EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-1));
        EXPECT_EQ(reopened->txtDatePerformed->dateTime(), performed);
        if (unsavedBox)
            EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtLeftVentricle(58)"))->text(), "");
        if (c.adult)
            EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtHR(0)"))->text(), "hr0") << "kept beside the adult row";

        if (c.adult)
            QTest::mouseClick(reopened->cmdPrint, Qt::LeftButton);
        // Still one viewer in either case: the pediatric report was shown by the click that saved
        // it, so only the adult rounds print from the reopened form.
        ASSERT_EQ(viewers.shown().size(), 1);
        ASSERT_EQ(staged.calls.size(), 1);
        // 70 or 71 for the adult page, one fewer than its save takes, and 51 for the pediatric
        // page, three fewer.
        EXPECT_EQ(staged.calls.first().size(), c.adult ? c.boxes + 12 : 51);
        EXPECT_EQ(info.calls.last(), (QVariantList{"R1", QString(), 1}));
        // The form that issued the print, whose age and birth date must match the parameters it
        // passed.
        QWidget* printed = c.adult ? static_cast<QWidget*>(reopened.get()) : form.get();
        const QString age = printed->findChild<QLineEdit*>(QStringLiteral("txtAge"))->text();
        const QString birth = printed->findChild<QLineEdit*>(QStringLiteral("txtBdate"))->text();
        if (c.adult) {
            EXPECT_EQ(viewers.shown().first().caption, "Echocardiographic Report");
            EXPECT_EQ(parameters, (QStringList{"R1", "SANTOS,  MARIA REYES", "1 MABINI ST, POBLACION, MANILA", age, "F", "DR. JUAN CRUZ", "",
                                               birth, "R201", "A1", "H1"}));
        } else {
            EXPECT_EQ(viewers.shown().first().caption, "Section of Pediatric Cardiology");
            EXPECT_EQ(parameters, (QStringList{gblCompanyAddress, "R1", "SANTOS,  MARIA REYES", age, "F", "1 MABINI ST, POBLACION, MANILA",
                                               "DR. JUAN CRUZ", "", birth}));
        }
        const QString report = viewers.shown().first().rows.join(QLatin1Char('\n'));
        for (const BrokeValue& v : values)
            EXPECT_TRUE(report.contains(v.text)) << v.text.toStdString() << "\n" << report.toStdString();
        EXPECT_TRUE(report.contains(birth)) << "the birth date under its own caption";
    }
}

// In inquiry mode "P&rint / Save" may show what the last print staged without saving.
TEST_F(BrokeEchoTest, ViewingWithoutSavingStagesAndSavesNothing)
{
    site(QStringLiteral("KELNU"));
    // Set before the print and cleared right after the click, ahead of the checks, since a global
    // left on would change how later tests print.
    gblInquiryMode = QStringLiteral("Y");
    auto form = open(false);
    form->sstbMain->setCurrentIndex(1);
    // An unsaved value, so that there would be something to write if the print saved after all.
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtLeftVentricle(0)")), "4.8");
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew"));
    ProcedureSpy staged(QStringLiteral("Cardio..sp_HrtExamEcho_Adult_RepNew"));
    test::ViewerRecorder viewers;
    // Prepared before the click, because the question comes up while the click is being handled.
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
    gblInquiryMode.clear();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Do You want to View Result without saving?")));
    EXPECT_TRUE(exam.calls.isEmpty());
    EXPECT_TRUE(staged.calls.isEmpty());
    EXPECT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

// Viewed without saving once the server holds the request for another patient (brought back
// from a copy): no report shows her result, and both patients are named.
TEST_F(BrokeEchoTest, ViewingWithoutSavingARequestNowAnotherPatientsShowsNothing)
{
    for (const char* code : {"KELNU", "FEWZ"}) {
        SCOPED_TRACE(code);
        site(QString::fromLatin1(code));
        // Opened before the two statements below, so the form holds the first patient while the
        // server's row for R1 already names the second when the print is clicked.
        auto form = open(true);
        run("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H2', 'MENDOZA', 'LUISA', 'TORRES')");
        run("UPDATE Cardio..tbHrtMaster SET HospNum = 'H2', IdNum = 'A2' WHERE RequestNum = 'R1'");
        gblInquiryMode = QStringLiteral("Y");
        test::ViewerRecorder viewers;
        // Drops the messages of the opening and of the previous round, so the names found below
        // must come from this click.
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
        gblInquiryMode.clear();
        EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Do You want to View Result without saving?")));
        EXPECT_TRUE(viewers.shown().isEmpty());
        const QString told = prompts.texts().join(QLatin1Char('|'));
        EXPECT_TRUE(told.contains(QLatin1String("MENDOZA, LUISA TORRES (H2, A2)")) && told.contains(QLatin1String("SANTOS")))
            << told.toStdString();
        // Gives R1 back to its first patient for the second site. The checks above are EXPECTs,
        // which do not leave the test, so this also runs after one of them fails.
        run("DELETE FROM Patient_Data..tbMaster WHERE HospNum = 'H2'");
        run("UPDATE Cardio..tbHrtMaster SET HospNum = 'H1', IdNum = 'A1' WHERE RequestNum = 'R1'");
    }
}

// The adult page saves through its own procedure, so the undoing of a failed save is checked for
// it as well. Log row, exam row and status must stay untouched, and the print must end without a
// viewer.
TEST_F(BrokeEchoTest, AFailingAdultWriteLeavesNothingWrittenAndPrintsNothing)
{
    site(QStringLiteral("KELNU"));
    auto form = open(false);
    form->sstbMain->setCurrentIndex(1);
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtLeftVentricle(0)")), "4.8");
    test::ViewerRecorder viewers;
    {
        test::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew"), 1);
        QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
    }
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(viewers.shown().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamEcho_Adult"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

// "Coded" replaces the interpretation with the picked one; closing the picker keeps the text.
TEST_F(BrokeEchoTest, TheCodedPickReplacesTheInterpretation)
{
    site(QStringLiteral("KELNU"));
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('C1', 'ONE', 'Picked text')");
    auto form = open(false);
    auto* interpretation = form->findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"));
    interpretation->setPlainText(QStringLiteral("Typed first"));
    // Registered before the click, because the picker opens and closes within it. Item 0 has to be
    // the 'C1' row inserted above for the expected text to match.
    test::onNext<frmCodedValues>([](frmCodedValues* picker) {
        picker->ListView1->setCurrentItem(picker->ListView1->topLevelItem(0));
        picker->cmdSelect->click();
    });
    QTest::mouseClick(form->cmdCoded, Qt::LeftButton);
    EXPECT_EQ(interpretation->toPlainText(), "Picked text");
    interpretation->setPlainText(QStringLiteral("Typed again"));
    // The second opening needs a handler of its own. This one closes the picker without a choice,
    // and the new typed text differs from the first, so a repeated pick would be noticed.
    test::onNext<frmCodedValues>([](frmCodedValues* picker) { picker->cmdClose->click(); });
    QTest::mouseClick(form->cmdCoded, Qt::LeftButton);
    EXPECT_EQ(interpretation->toPlainText(), "Typed again");
}

} // namespace
