// Throwaway result forms built from declarations alone: one of each binding kind, saved,
// reopened and compared.
#include "ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "platform/ui/Application.h"
#include "results/framework/ResultForm.h"
#include "support/ScriptedPrompts.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// Text that would break a statement built by pasting values in.
QString hostile(int i) { return QStringLiteral("v%1'); DELETE FROM Cardio..tbHrtLogBook; --").arg(i); }

// Control indexes count from 0 while captions count from 1, so numbered("Check ", 10) runs from
// (0, "Check 1") to (9, "Check 10"). A count of 0 gives an empty list.
QList<QPair<int, QString>> numbered(const QString& caption, int count)
{
    QList<QPair<int, QString>> boxes;
    for (int i = 0; i < count; ++i)
        boxes << qMakePair(i, caption + QString::number(i + 1));
    return boxes;
}

// Sets only the table, the write mode and the columns. A form that needs a key prefix or
// insert-only columns adds them to the returned declaration.
RecordDeclaration insertOrUpdate(const QString& table, const QList<RecordColumn>& columns)
{
    RecordDeclaration d;
    d.table = table;
    d.write = RecordWrite::InsertUpdate;
    d.columns = columns;
    return d;
}

// Fills in what the throwaway forms share: no coded source and a default report. Callers finish
// the record declaration before passing it in, and override profile fields such as reportFile on
// the result.
ResultFormProfile base(const QString& caption, const RecordDeclaration& exam, const QList<Binding>& bindings)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = exam;
    p.bindings = bindings;
    p.coded = CodedSource::None;
    p.reportFile = QStringLiteral("ExamDefaultEntry.rpt");
    return p;
}

// 30 boxes and 10 check boxes into Result1..Result40, written by insert-or-update under a
// key prefix, with a column that only the first save writes.
ResultFormProfile numberedForm()
{
    RecordDeclaration d = insertOrUpdate(QStringLiteral("Cardio..tbHrt_TestNumbered"), cellColumns(QStringLiteral("Result"), 1, 40));
    d.columns << RecordColumn{QStringLiteral("FirstDate"), ColumnRead::Moment};
    // FirstDate is an ordinary column for the first save and is left out of later updates. The
    // numbered test changes the date on a reopened form and expects the stored one to stay.
    d.insertOnly = {QStringLiteral("FirstDate")};
    // The prefix goes in front of the request number in this table only: request R1 is stored as
    // N-R1, while its log row is still found under R1.
    d.keyPrefix = QStringLiteral("N-");
    // The check boxes carry on where the text boxes stop: txtResult(0) to txtResult(29) fill
    // Result1 to Result30, and with a first column of 31, chkResult(0) goes to Result31 and
    // chkResult(9) to Result40.
    Binding checks = Binding::array(QStringLiteral("chkResult"), numbered(QStringLiteral("Check "), 10), QStringLiteral("Result"), 31, 2,
                                    {QStringLiteral("Checks")});
    checks.widget = Widget::Check;
    checks.codec = Codec::CheckXO;
    Binding first = Binding::box(QStringLiteral("dtpFirst"), QStringLiteral("First entered"), QStringLiteral("FirstDate"), Codec::Date,
                                 {QStringLiteral("Checks")});
    first.widget = Widget::DateTime;
    return base(QStringLiteral("Numbered"), d,
                {Binding::array(QStringLiteral("txtResult"), numbered(QStringLiteral("Result "), 30), QStringLiteral("Result"), 1, 3,
                                {QStringLiteral("Results")}),
                 checks, first});
}

// A 5 x 4 grid whose cell (row, column) is argument Cell(column * 5 + row + 1) of a procedure.
ResultFormProfile gridForm()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_TestGrid");
    d.procedure = QStringLiteral("Cardio..sp_TestGrid");
    d.columns = cellColumns(QStringLiteral("Cell"), 1, 20);
    // The order is the procedure's calling convention: mode first, key second, then Cell1 to
    // Cell20, 22 arguments in all. The procedure registered in SetUp reads them by position, so a
    // change here has to be made there too.
    d.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} + cells(QStringLiteral("Cell"), 1, 20);
    // The formula numbers cells down each column before moving right. Cell (0, 0) is Cell1, (4, 0)
    // is Cell5, (0, 1) is Cell6 and (2, 3) is 3 * 5 + 2 + 1 = Cell18. With 5 rows and 4 columns it
    // gives each number from 1 to 20 once.
    return base(QStringLiteral("Grid"), d,
                {Binding::grid(QStringLiteral("grdCells"), QStringLiteral("Cell"), 5, 4, [](int row, int column) { return column * 5 + row + 1; },
                               {QStringLiteral("Grid")})});
}

// A page of 20 values, an option group and a check list of 19 boxes.
ResultFormProfile pageForm()
{
    RecordDeclaration d = insertOrUpdate(QStringLiteral("Cardio..tbHrt_TestPage"), cellColumns(QStringLiteral("Page"), 1, 20));
    d.columns << RecordColumn{QStringLiteral("Rhythm")} << RecordColumn{QStringLiteral("Findings")};
    // Page values are bound by name and have no box on the form itself. The dialog shows them in
    // line edits carrying the same names, Page1 to Page20, and the form holds them between
    // openings.
    PageDeclaration page{QStringLiteral("cmdPage"), QStringLiteral("Measurements"), {}};
    for (int i = 1; i <= 20; ++i)
        page.values << Binding::member(QStringLiteral("Value %1").arg(i), QStringLiteral("Page%1").arg(i));
    QStringList findings;
    for (int i = 1; i <= 19; ++i)
        findings << QStringLiteral("Finding %1").arg(i);
    // Captions and codes of the option group pair up by position, so optRhythm(1) is "Atrial" and
    // is stored as "A". Inserting a caption without its code would shift the codes after it.
    ResultFormProfile p = base(QStringLiteral("Page"), d,
                               {Binding::options(QStringLiteral("optRhythm"), QStringLiteral("Rhythm"), QStringLiteral("Rhythm"),
                                                 {QStringLiteral("Sinus"), QStringLiteral("Atrial"), QStringLiteral("Paced")},
                                                 {QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("P")}, {QStringLiteral("Findings")}),
                                Binding::checkList(QStringLiteral("chkFinding"), QStringLiteral("Findings"), QStringLiteral("Findings"),
                                                   findings, {QStringLiteral("Findings")})});
    // The same values are listed twice on purpose: among the bindings, next to the form's other
    // stored values, and in the page, which edits them in its dialog.
    p.bindings << page.values;
    p.pages = {page};
    return p;
}

// A check list of findings saved into Findings and printed by CheckedFindings.rpt as the check
// list "Findings", with a heading over its box 2 in the print; without a print name the form hands
// the print no list.
ResultFormProfile findingsForm(const QStringList& captions, bool printed = true)
{
    const Binding checks = Binding::checkList(QStringLiteral("chkFinding"), QStringLiteral("Findings"), QStringLiteral("Findings"), captions,
                                              {QStringLiteral("Findings")});
    // Box numbers start at 0, so the heading for box 2 stands above the third caption. It belongs
    // to the position, not to the text, and stays there when captions are changed or inserted.
    ResultFormProfile p = base(QStringLiteral("Findings"), insertOrUpdate(QStringLiteral("Cardio..tbHrt_TestPage"), {{QStringLiteral("Findings")}}),
                               {printed ? printedAs(checks, QStringLiteral("Findings"), {{2, QStringLiteral("STENOSIS")}}) : checks});
    // This template lies in the test template folder, so a test that prints this form points
    // gblReportsPath there first.
    p.reportFile = QStringLiteral("CheckedFindings.rpt");
    p.reportParameters = ReportParameters::Request;
    return p;
}

// Adds no behaviour to ResultForm, so whatever these tests see comes from the profile alone. The
// class gives openFor a type it can build from a profile.
class DeclaredForm : public ResultForm {
public:
    explicit DeclaredForm(const ResultFormProfile& profile) : ResultForm(profile) {}
};

// Each test starts with empty throwaway tables and the grid procedure in place, and works on
// request R1. The usual path is open with showRecord false, fill the controls, save, read the
// table, then open again with showRecord true and compare the controls.
class DeclaredFormsTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        QStringList numberedColumns, gridColumns, pageColumns;
        for (int i = 1; i <= 40; ++i)
            numberedColumns << QStringLiteral("Result%1 VARCHAR(100)").arg(i);
        for (int i = 1; i <= 20; ++i) {
            gridColumns << QStringLiteral("Cell%1 VARCHAR(100)").arg(i);
            pageColumns << QStringLiteral("Page%1 VARCHAR(100)").arg(i);
        }
        // 100 characters leave ample room for the hostile text, which is 43 characters long for a
        // two-digit number, so no length limit gets in the way of these round trips.
        run(QStringLiteral("CREATE TABLE Cardio..tbHrt_TestNumbered (RequestNum VARCHAR(20) PRIMARY KEY, FirstDate TIMESTAMP, %1)")
                .arg(numberedColumns.join(QStringLiteral(", "))));
        run(QStringLiteral("CREATE TABLE Cardio..tbHrt_TestGrid (RequestNum VARCHAR(20) PRIMARY KEY, %1)").arg(gridColumns.join(QStringLiteral(", "))));
        // Findings takes two characters for each box, a flag and a bar, so the 19 boxes of the
        // page form need 38 of its 100 characters.
        run(QStringLiteral("CREATE TABLE Cardio..tbHrt_TestPage (RequestNum VARCHAR(20) PRIMARY KEY, Rhythm VARCHAR(5), Findings VARCHAR(100), %1)")
                .arg(pageColumns.join(QStringLiteral(", "))));
        // (mode, request, cell 1 .. cell 20): the grid row.
        db::ProcedureRegistry::instance().add(QStringLiteral("Cardio..sp_TestGrid"), [](db::Connection& c, const QVariantList& args) {
            // The list ends up with 21 names, the key and 20 cells, in the same order as the
            // arguments after the mode.
            QStringList names{QStringLiteral("RequestNum")};
            for (int i = 1; i <= 20; ++i)
                names << QStringLiteral("Cell%1").arg(i);
            // Mode 1 marks a save over an existing record. The old row has to go first, because
            // RequestNum is the primary key and the insert below would otherwise collide with it.
            if (args.value(0).toString() == QLatin1String("1"))
                c.execute(QStringLiteral("DELETE FROM Cardio..tbHrt_TestGrid WHERE RequestNum = ?"), {args.value(1)});
            // Only the fixed column names are pasted into the statement. The values travel as 21
            // parameters, with mid(1) dropping the mode, so quotes in a cell remain text.
            c.execute(QStringLiteral("INSERT INTO Cardio..tbHrt_TestGrid (%1) VALUES (%2)")
                          .arg(names.join(QStringLiteral(", ")), QStringList(21, QStringLiteral("?")).join(QStringLiteral(", "))),
                      args.mid(1));
            return db::RecordSet();
        });
    }

    // With showRecord false the form starts as a new entry; with true it shows what an earlier
    // save stored for R1. Both kinds of opening use the same request, which is what lets a test
    // reopen its own record.
    std::unique_ptr<DeclaredForm> open(const ResultFormProfile& profile, bool showRecord)
    {
        return openFor<DeclaredForm>(showRecord, QStringLiteral("R1"), profile);
    }
    void saveAndCheckTheLog(DeclaredForm* form)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The failure is
        // recorded and the caller carries on with its next line.
        ASSERT_TRUE(form->Save_Heart());
        // The hostile text tries to delete from this table, so a count of 0 would mean that typed
        // text had run as SQL. The count stays 1 after a second save too: saving again adds no
        // further log row.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 1) << "the log row outlived the typed text";
    }
};

// Follows one record through insert, reopening and update, so that both halves of insert-or-update
// are covered, along with the column that only the insert may write.
TEST_F(DeclaredFormsTest, ControlArrayOfBoxesAndCheckBoxesIntoNumberedColumns)
{
    const ResultFormProfile profile = numberedForm();
    auto form = open(profile, false);
    for (int i = 0; i < 30; ++i)
        QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtResult(%1)").arg(i)), hostile(i + 1));
    // Ticks boxes 0, 3, 6 and 9, the ones for which i % 3 == 0 in the check after reopening. The
    // codec stores "x" for a ticked box and "o" for an empty one, hence "x" in Result31 and "o" in
    // Result32.
    for (int i = 0; i < 10; i += 3)
        form->findChild<QCheckBox*>(QStringLiteral("chkResult(%1)").arg(i))->setChecked(true);
    const QDateTime first(QDate(2025, 2, 3), QTime(8, 0));
    form->findChild<QDateTimeEdit*>(QStringLiteral("dtpFirst"))->setDateTime(first);
    saveAndCheckTheLog(form.get());
    EXPECT_EQ(text("SELECT Result30 FROM Cardio..tbHrt_TestNumbered WHERE RequestNum = 'N-R1'"), hostile(30));
    EXPECT_EQ(text("SELECT Result31 FROM Cardio..tbHrt_TestNumbered WHERE RequestNum = 'N-R1'"), "x");
    EXPECT_EQ(text("SELECT Result32 FROM Cardio..tbHrt_TestNumbered WHERE RequestNum = 'N-R1'"), "o");
    EXPECT_EQ(db::parseDateTime(value("SELECT FirstDate FROM Cardio..tbHrt_TestNumbered WHERE RequestNum = 'N-R1'")), first);

    auto reopened = open(profile, true);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtResult(%1)").arg(i))->text(), hostile(i + 1));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("chkResult(%1)").arg(i))->isChecked(), i % 3 == 0) << i;
    EXPECT_EQ(reopened->findChild<QDateTimeEdit*>(QStringLiteral("dtpFirst"))->dateTime(), first);
    // Moves the date from 3 to 12 February on the form only; the stored value has to remain 3
    // February.
    reopened->findChild<QDateTimeEdit*>(QStringLiteral("dtpFirst"))->setDateTime(first.addDays(9));
    // Changes one ordinary column as well. Its new value shows that the update really ran, so the
    // unchanged FirstDate cannot be put down to a save that wrote nothing.
    QTest::keyClicks(reopened->findChild<QLineEdit*>(QStringLiteral("txtResult(0)")), QStringLiteral("+"));
    saveAndCheckTheLog(reopened.get());
    EXPECT_EQ(text("SELECT Result1 FROM Cardio..tbHrt_TestNumbered WHERE RequestNum = 'N-R1'"), hostile(1) + QStringLiteral("+"));
    EXPECT_EQ(db::parseDateTime(value("SELECT FirstDate FROM Cardio..tbHrt_TestNumbered WHERE RequestNum = 'N-R1'")), first)
        << "an insert-only column keeps its first value";
}

// Checks the cell formula in both directions: from the grid into the procedure's arguments, and
// from the stored row back into the grid.
TEST_F(DeclaredFormsTest, GridCellsByFormulaIntoProcedureArguments)
{
    const ResultFormProfile profile = gridForm();
    auto form = open(profile, false);
    CellGrid* grid = cellGrid(form->findChild<QWidget*>(QStringLiteral("grdCells")));
    ASSERT_TRUE(grid);
    // Each cell gets its own text, since row * 10 + column is unique for fewer than 10 columns:
    // cell (2, 3) holds number 23. Two swapped cells would therefore show up.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            grid->setCell(row, column, hostile(row * 10 + column));
    // The spy is set up before the save so that it sees the call, and it stays in place for the
    // second save further down.
    ProcedureSpy procedure(QStringLiteral("Cardio..sp_TestGrid"));
    saveAndCheckTheLog(form.get());
    ASSERT_EQ(procedure.calls.size(), 1);
    const QVariantList args = procedure.calls.first();
    ASSERT_EQ(args.size(), 22);
    // Mode 0 stands for a first save. The save from the reopened form at the end of this test
    // passes 1, which makes the procedure replace the row.
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    // Two arguments come before the cells, so CellN sits at index N + 1: cell (0, 0) is args[2]
    // and cell (4, 3), which is Cell20, is args[21], the last one.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(args[1 + column * 5 + row + 1].toString(), hostile(row * 10 + column)) << row << "," << column;

    auto reopened = open(profile, true);
    CellGrid* shown = cellGrid(reopened->findChild<QWidget*>(QStringLiteral("grdCells")));
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(shown->cell(row, column), hostile(row * 10 + column));
    saveAndCheckTheLog(reopened.get());
    EXPECT_EQ(procedure.calls.last()[0].toString(), "1");
}

// Covers the values that are not plain boxes: those edited in a page's dialog, an option stored as
// a code, and a check list packed into one column.
TEST_F(DeclaredFormsTest, PageValuesOptionCodeAndCheckListAreSavedAndShownAgain)
{
    const ResultFormProfile profile = pageForm();
    auto form = open(profile, false);
    // A cancelled page hands nothing back; a page closed with OK hands back all 20 values.
    test::onNextModal([](QWidget* page) {
        // The handler is registered before openPage, since it has to be waiting when the dialog
        // appears. It closes the dialog itself, as nobody else is there to do so.
        page->findChild<QLineEdit*>(QStringLiteral("Page1"))->setText(QStringLiteral("dropped"));
        static_cast<QDialog*>(page)->reject();
    });
    form->openPage(QStringLiteral("cmdPage"));
    EXPECT_TRUE(form->pageValues().value(QStringLiteral("Page1")).isEmpty());
    test::onNextModal([](QWidget* page) {
        for (int i = 1; i <= 20; ++i)
            QTest::keyClicks(page->findChild<QLineEdit*>(QStringLiteral("Page%1").arg(i)), hostile(i));
        static_cast<QDialog*>(page)->accept();
    });
    form->openPage(QStringLiteral("cmdPage"));
    form->findChild<QRadioButton*>(QStringLiteral("optRhythm(1)"))->setChecked(true);
    // Picks the first box, one in the middle and the last, so that a list that is shifted or cut
    // short at either end is noticed.
    for (int i : {0, 5, 18})
        form->findChild<QCheckBox*>(QStringLiteral("chkFinding(%1)").arg(i))->setChecked(true);
    saveAndCheckTheLog(form.get());
    EXPECT_EQ(text("SELECT Page20 FROM Cardio..tbHrt_TestPage WHERE RequestNum = 'R1'"), hostile(20));
    EXPECT_EQ(text("SELECT Rhythm FROM Cardio..tbHrt_TestPage WHERE RequestNum = 'R1'"), "A");
    // One flag for each box in order, each followed by a bar, including the last. Boxes 0, 5 and
    // 18 are the 1st, 6th and 19th flags.
    EXPECT_EQ(text("SELECT Findings FROM Cardio..tbHrt_TestPage WHERE RequestNum = 'R1'"), "1|0|0|0|0|1|0|0|0|0|0|0|0|0|0|0|0|0|1|");

    auto reopened = open(profile, true);
    // The values are there before the page has been opened: they are read with the record, not by
    // the dialog.
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(reopened->pageValues().value(QStringLiteral("Page%1").arg(i)), hostile(i));
    EXPECT_TRUE(reopened->findChild<QRadioButton*>(QStringLiteral("optRhythm(1)"))->isChecked());
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(reopened->findChild<QCheckBox*>(QStringLiteral("chkFinding(%1)").arg(i))->isChecked(), i == 0 || i == 5 || i == 18) << i;
    // Each opening of the page is a new dialog showing the held values.
    test::onNextModal([](QWidget* page) {
        EXPECT_EQ(page->findChild<QLineEdit*>(QStringLiteral("Page7"))->text(), hostile(7));
        static_cast<QDialog*>(page)->reject();
    });
    reopened->openPage(QStringLiteral("cmdPage"));
}

// A check list's captions are written once, in its declaration: a caption changed there, or a
// box inserted in the middle, changes the box on the form and its line in the print alike, and
// with every box ticked each caption prints in its place under the print's heading, as the
// form shows it (without the mark of its access key).
TEST_F(DeclaredFormsTest, ACheckListPrintsTheCaptionsOfItsDeclarationInTheirPlaces)
{
    // CARDIO_SOURCE_DIR has to be a string literal, because it is joined to the rest of the path
    // at compile time.
    gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/tests/reports/templates");
    const struct {
        QStringList captions;
        // Filled only where the print differs from the declaration: a single & marks an access key
        // and disappears, && prints as one &, and an & before a blank stays.
        QStringList printed;   // none: the captions
    } declarations[] = {
        {{"Normal scan", "Plaque", "Mild", "Severe"}, {}},
        {{"Normal scan", "Calcified plaque", "Mild", "Severe"}, {}},       // a caption changed
        {{"Normal scan", "Plaque", "Dissection", "Mild", "Severe"}, {}},   // a box inserted
        // Access keys: a caption prints as the box shows it.
        {{"Normal scan", "&> 70 - 99% stenosis", "Mild && severe", "V5 & LII"}, {"Normal scan", "> 70 - 99% stenosis", "Mild & severe", "V5 & LII"}},
    };
    for (const auto& [captions, printed] : declarations) {
        const ResultFormProfile profile = findingsForm(captions);
        auto form = open(profile, false);
        for (int i = 0; i < captions.size(); ++i) {
            auto* box = form->findChild<QCheckBox*>(QStringLiteral("chkFinding(%1)").arg(i));
            ASSERT_TRUE(box) << i;
            // text() returns the caption with its & marks still in it, so it is compared with the
            // declared caption and not with the printed one.
            EXPECT_EQ(box->text(), captions[i]);
            box->setChecked(true);
        }
        form->txtReaderId->setText(QStringLiteral("D2"));
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        ASSERT_EQ(viewers.shown().size(), 1) << prompts.texts().join(QLatin1Char('|')).toStdString();
        // A viewer row can hold several lines. Joining and splitting again gives one entry for
        // each printed line, whatever the row breaks were.
        const QStringList rows = viewers.shown().first().rows.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
        const qsizetype from = rows.indexOf(QStringLiteral("FINDINGS"));
        const qsizetype to = rows.indexOf(QStringLiteral("END"));
        ASSERT_TRUE(from >= 0 && to > from) << rows.join(QLatin1Char('\n')).toStdString();
        QStringList expected = printed.isEmpty() ? captions : printed;
        // The heading goes in at position 2 whatever the captions are. The first list becomes
        // Normal scan, Plaque, STENOSIS, Mild, Severe; in the list with the inserted box, STENOSIS
        // comes before Dissection.
        expected.insert(2, QStringLiteral("STENOSIS"));
        // Takes the lines strictly between the two markers: with FINDINGS at 3 and END at 9, that
        // is 5 lines from 4 to 8. An extra or missing line fails as much as a wrong one.
        EXPECT_EQ(rows.mid(from + 1, to - from - 1), expected) << captions.join(QLatin1Char(',')).toStdString();
        form->close();
        // Clears the messages so that a failure in the next round reports only its own prompts.
        prompts.clear();
    }
}

// A template showing a check list that the printing form does not hand fails with an error that
// names the list, rather than printing nothing.
TEST_F(DeclaredFormsTest, APrintWithoutTheCheckListItsTemplateShowsSaysSo)
{
    gblReportsPath = QStringLiteral(CARDIO_SOURCE_DIR "/tests/reports/templates");
    const ResultFormProfile profile = findingsForm({"Normal scan", "Plaque"}, false);
    auto form = open(profile, false);
    // Ticks Plaque, so that there is a finding the print could have shown.
    form->findChild<QCheckBox*>(QStringLiteral("chkFinding(1)"))->setChecked(true);
    form->txtReaderId->setText(QStringLiteral("D2"));
    test::ViewerRecorder viewers;
    form->cmdPrint_Click();
    const QString said = prompts.texts().join(QLatin1Char('|'));
    EXPECT_TRUE(said.contains(QStringLiteral("the check list Findings that page.findings shows was not handed to the report"))) << said.toStdString();
    // Passes whether no viewer opens or one opens without the finding; the message checked above
    // is the part that must appear.
    for (const test::ShownViewer& shown : viewers.shown())
        EXPECT_FALSE(shown.rows.contains(QStringLiteral("Plaque")));
}

// The typing filter follows the codec: only a backtick codec turns a typed apostrophe.
TEST_F(DeclaredFormsTest, TypedApostrophesFollowTheCodec)
{
    RecordDeclaration d = insertOrUpdate(QStringLiteral("Cardio..tbHrt_TestPage"), {{QStringLiteral("Page1")}, {QStringLiteral("Page2")},
                                                                                   {QStringLiteral("Page3")}});
    const ResultFormProfile profile = base(
        QStringLiteral("Codecs"), d,
        {Binding::memo(QStringLiteral("txtAsTyped"), QStringLiteral("As typed"), QStringLiteral("Page1"), Codec::AsTyped, {QStringLiteral("P")}),
         Binding::memo(QStringLiteral("txtBackticks"), QStringLiteral("Backticks"), QStringLiteral("Page2"), Codec::TrimBackticks, {QStringLiteral("P")}),
         [] {
             // The box is built in a lambda because upperCase is set on the finished binding,
             // which a plain list entry has no room for.
             Binding upper = Binding::box(QStringLiteral("txtUpper"), QStringLiteral("Upper"), QStringLiteral("Page3"), Codec::AsTyped,
                                          {QStringLiteral("P")});
             upper.upperCase = true;
             return upper;
         }()});
    auto form = open(profile, false);
    QTest::keyClicks(form->findChild<QTextEdit*>(QStringLiteral("txtAsTyped")), QStringLiteral("patient's"));
    // The blanks around the word separate two steps: the apostrophe turns into a backtick while
    // typing, but the blanks are still on screen and are trimmed only in the stored value.
    QTest::keyClicks(form->findChild<QTextEdit*>(QStringLiteral("txtBackticks")), QStringLiteral(" patient's "));
    QTest::keyClicks(form->findChild<QLineEdit*>(QStringLiteral("txtUpper")), QStringLiteral("o'k"));
    EXPECT_EQ(form->findChild<QTextEdit*>(QStringLiteral("txtBackticks"))->toPlainText(), " patient`s ");
    saveAndCheckTheLog(form.get());
    EXPECT_EQ(text("SELECT Page1 FROM Cardio..tbHrt_TestPage WHERE RequestNum = 'R1'"), "patient's");
    EXPECT_EQ(text("SELECT Page2 FROM Cardio..tbHrt_TestPage WHERE RequestNum = 'R1'"), "patient`s");
    EXPECT_EQ(text("SELECT Page3 FROM Cardio..tbHrt_TestPage WHERE RequestNum = 'R1'"), "O'K");
}

// Boxes take the length of their columns: typing past it is refused as typed, and a value
// that still cannot be stored (markup longer than its column) stops the save before anything
// is written, with a message that names the box.
TEST_F(DeclaredFormsTest, BoxesAreNoLongerThanTheirColumns)
{
    // Uses the results table, not a throwaway one, because the limits come from its columns: 20
    // characters for Height and FileNum, none for Remarks.
    const RecordDeclaration d = insertOrUpdate(QStringLiteral("Cardio..tbhrtResults"),
                                               {{QStringLiteral("Height")}, {QStringLiteral("FileNum")}, {QStringLiteral("Remarks")}});
    const ResultFormProfile profile = base(
        QStringLiteral("Lengths"), d,
        {Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Ht. (cm)"), QStringLiteral("Height"), Codec::AsTyped, {header::Page}),
         Binding::rich(QStringLiteral("rtfFile"), QStringLiteral("File No."), QStringLiteral("FileNum"), Codec::Markup, {QStringLiteral("P")}),
         Binding::memo(QStringLiteral("txtRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), Codec::PlainText, {QStringLiteral("P")})});
    auto form = open(profile, false);
    auto* height = form->findChild<QLineEdit*>(QStringLiteral("txtHeight"));
    // Types 24 digits into a column of 20; the last four are refused at the keyboard.
    QTest::keyClicks(height, QString(24, QLatin1Char('9')));
    EXPECT_EQ(height->text(), QString(20, QLatin1Char('9')));
    QTest::keyClicks(form->findChild<QTextEdit*>(QStringLiteral("txtRemarks")), QString(300, QLatin1Char('r')));
    EXPECT_EQ(form->findChild<QTextEdit*>(QStringLiteral("txtRemarks"))->toPlainText().size(), 300) << "a TEXT column has no limit";

    // Three visible characters, yet the Markup codec stores them with their formatting, which is
    // longer than 20. Typing limits cannot catch this, so the save has to.
    form->findChild<QTextEdit*>(QStringLiteral("rtfFile"))->setPlainText(QStringLiteral("F-1"));
    // Hides the fixture's prompts inside this test, so the list compared below holds just the
    // messages of this save.
    test::ScriptedPrompts prompts;
    EXPECT_FALSE(form->Save_Heart());
    EXPECT_EQ(prompts.texts(), QStringList{"The entry \"File No.\" is longer than 20 characters and cannot be saved."});
    // Both tables are empty, so the length check comes before the log row as well as before the
    // result row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbhrtResults"), 0);
    EXPECT_TRUE(form->isVisible());
}

// A control that the form built itself gets its binding's typing rule; a binding whose
// control is missing stops the opening at once.
class OwnBoxForm : public ResultForm {
public:
    // The box is added in the constructor, so it exists before the form is shown and its bindings
    // look for it. Its name, index included, has to match the name the binding forms: "txtOwn" and
    // 0 give "txtOwn(0)".
    explicit OwnBoxForm(const ResultFormProfile& profile) : ResultForm(profile)
    {
        addBox(QStringLiteral("Own"), QStringLiteral("txtOwn(0)"), QStringLiteral("Own box"));
    }
};

TEST_F(DeclaredFormsTest, BindingsReachTheFormsOwnControlsAndAMissingOneIsAnError)
{
    const RecordDeclaration d = insertOrUpdate(QStringLiteral("Cardio..tbhrtResults"), {{QStringLiteral("Result1")}});
    // Has no captions of its own; it refers to the control that OwnBoxForm adds under this name.
    Binding own = Binding::array(QStringLiteral("txtOwn"), QStringList{}, QStringLiteral("Result"), 1, {QStringLiteral("Own")});
    own.codec = Codec::Backticks;
    own.upperCase = true;
    const ResultFormProfile profile = base(QStringLiteral("Own"), d, {own});
    // This form is built directly and not through open(), so the test sets the patient and request
    // numbers itself before showing it.
    OwnBoxForm form(profile);
    form.setPatHospNum(QStringLiteral("H1"));
    form.setPatIdNum(QStringLiteral("A1"));
    form.setPatRequestNum(QStringLiteral("R1"));
    form.show();
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("txtOwn(0)"));
    // Both rules act on the same typing: the codec turns the apostrophe into a backtick and
    // upperCase raises the letters.
    QTest::keyClicks(box, QStringLiteral("o'brien"));
    EXPECT_EQ(box->text(), QStringLiteral("O`BRIEN"));

    const ResultFormProfile missing =
        base(QStringLiteral("Missing"), d, {Binding::array(QStringLiteral("txtNone"), QStringList{}, QStringLiteral("Result"), 1)});
    DeclaredForm lacking(missing);
    // The missing control can be found before the form is shown; the error itself comes only with
    // show() below.
    EXPECT_EQ(missingControls(missing.bindings, &lacking), QStringList{"txtNone(0)"});
    // A declaration's fault, never a user's: it reaches the program's last net, which shows it.
    QStringList caught;
    // The watch holds a reference to the local list, so the previous one is put back right after
    // show(). Left in place, it would write to a list that no longer exists once the test ends.
    const auto previousWatch = ui::Application::setCaughtWatch([&caught](const QString& text) { caught << text; });
    lacking.show();
    ui::Application::setCaughtWatch(previousWatch);
    ASSERT_EQ(caught.size(), 1);
    EXPECT_TRUE(caught[0].endsWith(QStringLiteral("binds controls it lacks: txtNone(0)"))) << caught[0].toStdString();
}

// Esc and the close box take Cancel's road: the question, and No keeps the typed result.
TEST_F(DeclaredFormsTest, EscTheCloseBoxAndCancelAskTheSameQuestion)
{
    const ResultFormProfile profile = pageForm();
    // Each road gets a fresh form and fresh prompts, because the Yes at the end of a round closes
    // the form.
    for (const char* road : {"Esc", "close box", "Cancel"}) {
        auto form = open(profile, false);
        test::ScriptedPrompts prompts;
        const auto leave = [&] {
            // Compares through std::string, since == on two char pointers would compare addresses
            // and not the words.
            if (road == std::string("Esc"))
                QTest::keyClick(form.get(), Qt::Key_Escape);
            else if (road == std::string("close box"))
                form->close();
            else
                form->cmdCancel->click();
        };
        // The answer is queued before leaving, because the question is asked while leave() is
        // still running.
        prompts.answer(ui::Answer::No);
        leave();
        EXPECT_EQ(prompts.texts(), QStringList{"Changes will be ignored! Do you wish to exit?"}) << road;
        EXPECT_TRUE(form->isVisible()) << road;
        prompts.answer(ui::Answer::Yes);
        leave();
        EXPECT_FALSE(form->isVisible()) << road;
        // Yes ends the dialog as Rejected on all three roads, so a caller sees the same result
        // however the user left.
        EXPECT_EQ(form->result(), QDialog::Rejected) << road;
    }
}

// The report is chosen by a held value, by the reader or by the site; the first rule that
// matches wins, the form's report otherwise.
TEST_F(DeclaredFormsTest, TheReportFollowsTheDeclaredChoice)
{
    ResultFormProfile profile = pageForm();
    profile.reportFile = QStringLiteral("ResultECG.rpt");
    profile.reportParameters = ReportParameters::Request;
    // The order of the list is the order of precedence. The Value rule also names the value it
    // looks at, here Rhythm, whose stored code is compared, not its caption.
    profile.reportChoices = {{ReportBy::Value, QStringLiteral("A"), QStringLiteral("ResultECG_SOJ.rpt"), QStringLiteral("Rhythm")},
                             {ReportBy::Reader, QStringLiteral("D2"), QStringLiteral("ResultHolter_SOJ.rpt"), {}},
                             {ReportBy::Site, QStringLiteral("SOJ"), QStringLiteral("Result2DEcho_SOJ.rpt"), {}}};
    const struct {
        const char* rhythm;
        const char* reader;
        const char* site;
        // The heading tells which report was printed. The second case matches all three rules and
        // must get the Value report, the third falls through to the reader, the fourth to the
        // site, and the first matches none and keeps ResultECG.rpt.
        const char* heading;
    } cases[] = {{"S", "", "", "ECG EXAMINATION"},
                 {"A", "D2", "SOJ", "ECG REPORT"},
                 {"S", "D2", "SOJ", "HOLTER REPORT"},
                 {"P", "", "SOJ", "2-D ECHOCARDIOGRAM REPORT"}};
    for (const auto& c : cases) {
        // The site is a global, so every case sets it anew, including the empty one; otherwise a
        // value from the case before would still count.
        gblClientName = QString::fromLatin1(c.site);
        auto form = open(profile, false);
        // Turns the stored code back into the option's index: "P" is at 2, so optRhythm(2) is
        // ticked. The list repeats the code order of pageForm and has to follow it.
        const int option = int(QStringList{"S", "A", "P"}.indexOf(QString::fromLatin1(c.rhythm)));
        form->findChild<QRadioButton*>(QStringLiteral("optRhythm(%1)").arg(option))->setChecked(true);
        form->txtReaderId->setText(QString::fromLatin1(c.reader));
        test::ViewerRecorder viewers;
        form->cmdPrint_Click();
        ASSERT_EQ(viewers.shown().size(), 1) << c.heading;
        EXPECT_TRUE(viewers.shown().first().rows.join(QLatin1Char('\n')).contains(QString::fromLatin1(c.heading))) << c.heading;
    }
}

} // namespace
