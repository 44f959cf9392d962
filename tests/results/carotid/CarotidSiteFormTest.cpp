// The carotid duplex form of one site: its 64 values saved and reopened, the velocity grid's
// cell editor, and its rows beside the five-vessel grid's in the one carotid exam table.
#include "../framework/ResultTestSupport.h"
#include "controls/ctlFlexGrid.h"
#include "platform/database/RecordSet.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/carotid/CarotidForms.h"
#include "results/carotid/frmCarotidExam.h"
#include "results/carotid/frmCarotid_Duplex.h"
#include "results/framework/ResultDispatch.h"
#include "support/PrintedCaptions.h"
#include "support/TextFits.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// A box, the argument of the carotid exam call that carries it, what is typed and stored.
struct Box {
    // The widget's object name, by which the tests look the box up with findChild.
    QString name;
    // Counted from 1 as in the procedure's argument list, so the recorded value sits at index
    // argument - 1: txtSerialNum is argument 47 and is read from args[46].
    int argument;
    QString typed;
    // Differs from typed only where the form turns apostrophes into backticks on saving.
    QString stored;
};

// Builds a text of exactly 250 characters that holds an apostrophe and, through n, differs from
// box to box, so a value landing in the wrong argument is caught. For n = 48 the opening is 24
// characters, 23 blocks of ten bring it to 254, and left() cuts it back to 250.
QString longText(int n)
{
    QString text = QStringLiteral("text%1 patient's vessel ").arg(n);
    while (text.size() < 250)
        text += QStringLiteral("abcdefghij");
    return text.left(250);
}
// One character replaces one character, so a text that fills its column keeps its length. The
// parameter is a copy and the caller's text stays as it was.
QString backticked(QString text) { return text.replace(QLatin1Char('\''), QLatin1Char('`')); }
// A box whose apostrophe survives the save: argument 47 is typed and expected back as "v47'x". The
// short text leaves these boxes' length limits untested.
Box asTyped(const char* name, int argument)
{
    const QString typed = QStringLiteral("v%1'x").arg(argument);
    return {QString::fromLatin1(name), argument, typed, typed};
}
// A box whose apostrophes are stored as backticks. Its 250 characters also show that neither the
// box, the argument nor the column cuts the text.
Box withBackticks(const char* name, int argument)
{
    const QString typed = longText(argument);
    return {QString::fromLatin1(name), argument, typed, backticked(typed)};
}

// The boxes after the grid as the form's argument table lists them (46 and 61 are the dates).
QList<Box> boxes()
{
    // These 17 boxes, the two dates, the request number and the 44 grid cells make up the 64
    // arguments. The numbers are written out here rather than taken from the form, so a shifted
    // argument in the form makes the tests fail.
    return {asTyped("txtSerialNum", 47),          withBackticks("txtHeight", 48),        asTyped("txtWeight", 49),
            asTyped("txtBP", 50),                 withBackticks("txtClinical", 51),      withBackticks("txtConclusion", 52),
            withBackticks("txtRightCommon", 53),  withBackticks("txtRightInternal", 54), withBackticks("txtRightVertebral", 55),
            withBackticks("txtRightMean", 56),    withBackticks("txtLeftCommon", 57),    withBackticks("txtLeftInternal", 58),
            withBackticks("txtLeftVertebral", 59), withBackticks("txtLeftMean", 60),     asTyped("txtTechnician", 62),
            withBackticks("txtRightExternal", 63), withBackticks("txtLeftExternal", 64)};
}

// The value of grid cell (row, column): as typed, apostrophe kept.
QString cellValue(int row, int column) { return QStringLiteral("c%1'%2").arg(row).arg(column); }

// Reads a box of either kind, so the loops need not know which one a name stands for. The box must
// be a QLineEdit or a QTextEdit: the second cast is unchecked.
QString shown(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return static_cast<QTextEdit*>(box)->toPlainText();
}

class CarotidSiteFormTest : public test::ResultTest {
protected:
    // The base set-up comes first, then the forms are registered so that they can be opened by
    // name. Both the request and the exam are given form type "C", the type that open() passes to
    // the dispatch.
    void SetUp() override
    {
        ResultTest::SetUp();
        carotid::registerCarotidForms();
        run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES ('KELNU')");
        run("UPDATE Cardio..tbHrtMaster SET FormType = 'C'");
        run("UPDATE Build_File..tbCoHsExam SET FormType = 'C'");
    }
    // The form that the entry (new) or the inquiry (saved) opens at the site for form type "C".
    std::unique_ptr<frmCarotid_Duplex> open(bool saved, const QString& request = QStringLiteral("R1"))
    {
        // Entry and inquiry have separate choosers, and both must name the same form here. The
        // form is then opened by the name chosen, so each test that uses open() also covers the
        // dispatch.
        const DispatchChoice choice = saved ? chooseViewForm(QStringLiteral("KELNU"), {QStringLiteral("C")})
                                            : chooseEntryForm(QStringLiteral("KELNU"), {QStringLiteral("C")});
        EXPECT_EQ(choice.form, "frmCarotid_Duplex");
        return openRegistered<frmCarotid_Duplex>(choice.form, saved, request);
    }
    // Choosing the row and column moves the editor to that cell; the keys then go to txtEntry, not
    // to the grid, and the editor passes them on to the cell.
    static void typeCell(frmCarotid_Duplex* form, int row, int column, const QString& text)
    {
        form->flxMode->setRow(row);
        form->flxMode->setCol(column);
        QTest::keyClicks(form->txtEntry, text);
    }
};

TEST_F(CarotidSiteFormTest, EveryCellAndBoxIsSavedAsItsArgumentReopenedAndPrinted)
{
    auto form = open(false);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Carotid Duplex ");
    // Fills all 44 cells with distinct values, such as "c10'1" for row 10 of column 1, so two
    // swapped cells cannot pass.
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 11; ++row)
            typeCell(form.get(), row, column, cellValue(row, column));
    for (const Box& box : boxes()) {
        auto* control = form->findChild<QWidget*>(box.name);
        ASSERT_NE(control, nullptr) << box.name.toStdString();
        QTest::keyClicks(control, box.typed);
    }
    // setText alone does not run the look-up; Return does, and the reader's name is filled from
    // the code D2.
    form->txtReaderId->setText(QStringLiteral("D2"));
    QTest::keyClick(form->txtReaderId, Qt::Key_Return);
    EXPECT_EQ(form->txtReader->text(), "DR. LIM,ANA T");
    // The two days differ from each other and from today, so swapped dates or a date left at
    // today's would both be noticed.
    const QDate resultDay = QDate::currentDate().addDays(-1), performedDay = QDate::currentDate().addDays(-3);
    form->txtResultDate->setDate(resultDay);
    form->txtDatePerformed->setDate(performedDay);

    // Both spies must exist before the save, since they record the calls made while they are in
    // place.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtCarotidExam"));
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList& logged = log.calls.first();
    ASSERT_EQ(logged.size(), 19);
    EXPECT_EQ(logged[0].toString(), "0");
    EXPECT_EQ(logged[11].toString(), "D2");
    // Arguments 13 to 18 go empty; the date performed follows them as the 19th and last.
    for (int i = 12; i < 18; ++i)
        EXPECT_TRUE(logged[i].toString().isEmpty()) << "argument " << i + 1;
    EXPECT_EQ(db::parseDateTime(logged[18]).date(), performedDay);
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList& args = exam.calls.first();
    ASSERT_EQ(args.size(), 64);
    EXPECT_EQ(args[0].toString(), "R1");
    // Argument 1 is the request number, so a cell's number is also its index: (column - 1) * 11 +
    // row gives 10 for (10, 1), 23 for (1, 3) and 44 for (11, 4). These three literal positions
    // hold the order fixed even if cellNumber, used in the loop below, were to change.
    EXPECT_EQ(args[10].toString(), cellValue(10, 1)) << "ICA/CCA of column 1 at 11";
    EXPECT_EQ(args[23].toString(), cellValue(1, 3)) << "the first cell of column 3 at 24";
    EXPECT_EQ(args[44].toString(), cellValue(11, 4)) << "Bulb of column 4 at 45";
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 11; ++row)
            EXPECT_EQ(args[frmCarotid_Duplex::cellNumber(row, column)].toString(), cellValue(row, column));
    EXPECT_EQ(db::parseDateTime(args[45]).date(), resultDay);
    EXPECT_EQ(db::parseDateTime(args[60]).date(), performedDay);
    for (const Box& box : boxes())
        EXPECT_EQ(args[box.argument - 1].toString(), box.stored) << box.name.toStdString();
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    // count() returns the number the query yields, here the Layout value itself and not a number
    // of rows. It equals the argument count of the shape that wrote the row.
    EXPECT_EQ(count("SELECT Layout FROM Cardio..tbHrt_CarotidExam WHERE RequestNum = 'R1'"), 64);

    auto reopened = open(true);
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 11; ++row)
            EXPECT_EQ(reopened->flxMode->TextMatrix(row, column), cellValue(row, column));
    // The reopened boxes show the stored text: backticks are not turned back into apostrophes.
    for (const Box& box : boxes())
        EXPECT_EQ(shown(reopened->findChild<QWidget*>(box.name)), box.stored) << box.name.toStdString();
    EXPECT_EQ(reopened->txtResultDate->date(), resultDay);
    EXPECT_EQ(reopened->txtDatePerformed->date(), performedDay);
    // The same reader is written differently here: the look-up gave surname first, the reopened
    // result gives first name first.
    EXPECT_EQ(reopened->txtReader->text(), "DR. ANA LIM");

    // Set up before printing so that the report is captured, with its rows available as text.
    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    EXPECT_FALSE(reopened->isVisible());
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Carotid Duplex Exam");
    // The rows are joined so that a value can be looked for anywhere in the report, whatever row
    // it is on.
    const QString printed = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= 11; ++row)
            EXPECT_TRUE(printed.contains(cellValue(row, column))) << row << "," << column;
    for (const Box& box : boxes())
        EXPECT_TRUE(printed.contains(test::printedValue(box.stored))) << box.name.toStdString() << " missing from the report";
    // Printing leaves the request status as the save set it.
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
}

// A cell takes, typed key by key, as many characters as its column holds and no more; saved and
// reopened, it shows them all.
TEST_F(CarotidSiteFormTest, ACellTakesWhatItsColumnHoldsTypedSavedAndReopened)
{
    // The length is read from the database, so the test follows the column if it is widened.
    const int holds = hospitaldb::columnLength(QStringLiteral("Cardio..tbHrt_CarotidExam"), QStringLiteral("Result1"));
    ASSERT_GT(holds, 0);
    QString typed;
    // Each pass adds ten characters led by a running digit, so a lost or shifted stretch shows up.
    // The loop ends at least five past the limit: with a column of 50 it would stop at 60.
    while (typed.size() < holds + 5)
        typed += QStringLiteral("%1'abcdefg ").arg(typed.size() / 10 % 10);
    auto form = open(false);
    ASSERT_NE(form, nullptr);
    typeCell(form.get(), 1, 1, typed);
    typeCell(form.get(), 11, 4, typed.left(holds));
    // The surplus is already refused while typing, before any save could cut it.
    EXPECT_EQ(form->flxMode->TextMatrix(1, 1), typed.left(holds));
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    auto reopened = open(true);
    EXPECT_EQ(reopened->flxMode->TextMatrix(1, 1), typed.left(holds));
    EXPECT_EQ(reopened->flxMode->TextMatrix(11, 4), typed.left(holds));
}

// The cell editor's walks: Enter down a column and on to the next (the last back to the
// first), the arrows within a column, Esc that leaves the editor open on its cell.
struct Walk {
    int row, column;
    Qt::Key key;
    int endRow, endColumn;
};

// The patient's civil status code shows as its word, read-only, in the header's details; a
// patient without one reads "Single". (The round-trip test holds the saved arguments.)
TEST_F(CarotidSiteFormTest, TheCivilStatusShowsItsWordInTheHeader)
{
    // The empty QVariant is stored as NULL, which is the case of a patient without a status.
    const QList<QPair<QVariant, QString>> cases{{QStringLiteral("2"), "Married"}, {QStringLiteral("0"), "Child"}, {QVariant(), "Single"}};
    for (const auto& [code, word] : cases) {
        // The status is changed before the form is opened, and a new form is opened for each case,
        // so each reads its own code.
        run("UPDATE Patient_Data..tbMaster SET CivilStatus = ? WHERE HospNum = 'H1'", {code});
        auto form = open(false);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->txtCS->text(), word) << code.toString().toStdString();
        EXPECT_TRUE(form->txtCS->isReadOnly());
        EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("fraDetails"))->isAncestorOf(form->txtCS));
    }
}

TEST_F(CarotidSiteFormTest, TheCellEditorWalksTheGridColumnAfterColumn)
{
    auto form = open(false);
    const Walk walks[] = {
        {.row = 5, .column = 2, .key = Qt::Key_Return, .endRow = 6, .endColumn = 2},
        {.row = 11, .column = 2, .key = Qt::Key_Return, .endRow = 1, .endColumn = 3},
        {.row = 11, .column = 4, .key = Qt::Key_Return, .endRow = 1, .endColumn = 1},
        {.row = 1, .column = 1, .key = Qt::Key_Return, .endRow = 2, .endColumn = 1},
        {.row = 3, .column = 1, .key = Qt::Key_Up, .endRow = 2, .endColumn = 1},
        {.row = 3, .column = 1, .key = Qt::Key_Down, .endRow = 4, .endColumn = 1},
        {.row = 1, .column = 3, .key = Qt::Key_Up, .endRow = 1, .endColumn = 3},
        {.row = 11, .column = 3, .key = Qt::Key_Down, .endRow = 11, .endColumn = 3},
        {.row = 4, .column = 4, .key = Qt::Key_Escape, .endRow = 4, .endColumn = 4},
    };
    // One form serves all the walks; each sets its own starting cell, so the order of the table
    // does not matter.
    for (const Walk& w : walks) {
        SCOPED_TRACE(::testing::Message() << w.row << "," << w.column << " key " << w.key);
        form->flxMode->setRow(w.row);
        form->flxMode->setCol(w.column);
        QTest::keyClick(form->txtEntry, w.key);
        EXPECT_EQ(form->flxMode->Row(), w.endRow);
        EXPECT_EQ(form->flxMode->Col(), w.endColumn);
        // Holds for Escape too, where the editor stays visible.
        EXPECT_TRUE(form->txtEntry->isVisible());
    }
    // Each keystroke reaches the cell at once; Esc keeps what was typed.
    form->flxMode->setRow(7);
    form->flxMode->setCol(2);
    // The cell is read after each key, so an editor that wrote its text only on leaving the cell
    // would fail here.
    QStringList states;
    for (const QChar key : QStringLiteral("12.5")) {
        QTest::keyClicks(form->txtEntry, QString(key));
        states << form->flxMode->TextMatrix(7, 2);
    }
    EXPECT_EQ(states, (QStringList{"1", "12", "12.", "12.5"}));
    QTest::keyClick(form->txtEntry, Qt::Key_Escape);
    EXPECT_EQ(form->flxMode->TextMatrix(7, 2), "12.5");
}

// The five-vessel grid's 25 values and the site form's 64 live in one table, each row
// reopening in its own form and printing its own shape.
TEST_F(CarotidSiteFormTest, RowsOfBothShapesLiveSideBySide)
{
    addRequest(QStringLiteral("R2"), QStringLiteral("EX1"), QStringLiteral("N2"), QStringLiteral("C"));
    auto site = open(false);
    typeCell(site.get(), 11, 4, QStringLiteral("bulb64"));
    QTest::keyClicks(site->txtConclusion, QStringLiteral("site conclusion"));
    site->cmdSave_Click();

    // Opened by name, because the dispatch for this client and form type leads to the other form.
    auto grid = openRegistered<frmCarotidExam>(QStringLiteral("frmCarotidExam"), false, QStringLiteral("R2"));
    ASSERT_NE(grid, nullptr);
    QTest::keyClicks(grid->findChild<QWidget*>(QStringLiteral("txtReason")), QStringLiteral("grid reason"));
    QTest::keyClicks(grid->findChild<QWidget*>(QStringLiteral("txtImpression")), QStringLiteral("grid impression"));
    // Created after the site form was saved, so the single call it records is the five-vessel
    // grid's.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtCarotidExam"));
    grid->cmdSave_Click();
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.first().size(), 25);
    EXPECT_EQ(count("SELECT Layout FROM Cardio..tbHrt_CarotidExam WHERE RequestNum = 'R2'"), 25);
    // Saving R2 must leave the row of R1 with its own layout.
    EXPECT_EQ(count("SELECT Layout FROM Cardio..tbHrt_CarotidExam WHERE RequestNum = 'R1'"), 64);

    auto reopenedSite = open(true, QStringLiteral("R1"));
    EXPECT_EQ(reopenedSite->flxMode->TextMatrix(11, 4), "bulb64");
    EXPECT_EQ(reopenedSite->txtConclusion->toPlainText(), "site conclusion");
    auto reopenedGrid = openRegistered<frmCarotidExam>(QStringLiteral("frmCarotidExam"), true, QStringLiteral("R2"));
    EXPECT_EQ(shown(reopenedGrid->findChild<QWidget*>(QStringLiteral("txtReason"))), "grid reason");
    EXPECT_EQ(shown(reopenedGrid->findChild<QWidget*>(QStringLiteral("txtImpression"))), "grid impression");

    test::ViewerRecorder viewers;
    reopenedSite->cmdPrint_Click();
    reopenedGrid->cmdPrint_Click();
    // The reports are recorded in the order of printing: the site form's first, the grid's second.
    ASSERT_EQ(viewers.shown().size(), 2);
    const QString sitePrinted = viewers.shown()[0].rows.join(QLatin1Char('\n'));
    const QString gridPrinted = viewers.shown()[1].rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(sitePrinted.contains(QStringLiteral("bulb64")));
    EXPECT_TRUE(sitePrinted.contains(QStringLiteral("Mean CCA-IMT")));
    EXPECT_FALSE(sitePrinted.contains(QStringLiteral("VELOCITIES (m/sec)"))) << "not the other shape's grid";
    EXPECT_TRUE(gridPrinted.contains(QStringLiteral("grid impression")));
    EXPECT_TRUE(gridPrinted.contains(QStringLiteral("VELOCITIES (m/sec)")));
    EXPECT_FALSE(gridPrinted.contains(QStringLiteral("Mean CCA-IMT"))) << "not the other shape's vessels";
}

// The patient's zip code and town are shown, never typed (nothing keeps a typed one); the
// codes are typed and the names filled by the look-ups.
TEST_F(CarotidSiteFormTest, TheZipCodeAndTheTownAreReadOnly)
{
    auto form = open(false);
    const QList<QPair<QLineEdit*, bool>> boxes{{form->txtZipCode, true},  {form->txtTown, true},   {form->txtDoctorId, false},
                                               {form->txtDoctor, true},   {form->txtReaderId, false}, {form->txtReader, true}};
    for (const auto& [box, readOnly] : boxes)
        EXPECT_EQ(box->isReadOnly(), readOnly) << box->objectName().toStdString();
}

// The transaction date shows its time of day unless it is midnight, for a new and a saved result.
TEST_F(CarotidSiteFormTest, TheTransactionDateShowsItsTimeOfDayUnlessMidnight)
{
    const QDate today = QDate::currentDate();
    // The result date is given another time, 10:00, so showing it in place of the transaction date
    // would fail.
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, FormType) "
        "VALUES ('R1', 'H1', 'A1', 'EX1', ?, ?, 'I', 'C')", {QDateTime(today, QTime(9, 30)), QDateTime(today, QTime(10, 0))});
    EXPECT_EQ(open(false)->txtTransDate->text(), today.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 09:30:00"));
    EXPECT_EQ(open(true)->txtTransDate->text(), today.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" 09:30:00"));
    // Only the request's own row goes to midnight while the logbook still holds 09:30, so the new
    // result's date is shown to come from tbHrtMaster.
    run("UPDATE Cardio..tbHrtMaster SET TransDate = ?", {QDateTime(today, QTime(0, 0))});
    EXPECT_EQ(open(false)->txtTransDate->text(), today.toString(QStringLiteral("MM/dd/yyyy")));
}

// The transaction date with its time of day shows whole in the header of a window fitted to
// a 1366 x 768 screen, for a new and a saved result.
TEST_F(CarotidSiteFormTest, TheTransactionDateWithItsTimeShowsWhole)
{
    const QDateTime when(QDate(2028, 12, 28), QTime(20, 48, 58));
    // The request and the logbook get the same moment, so the new and the saved form must show the
    // same full text.
    run("UPDATE Cardio..tbHrtMaster SET TransDate = ?", {when});
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, FormType) "
        "VALUES ('R1', 'H1', 'A1', 'EX1', ?, ?, 'I', 'C')", {when, when});
    for (const bool saved : {false, true}) {
        auto form = open(saved);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->txtTransDate->text(), "12/28/2028 20:48:58");
        // Pending layout requests are delivered first, so that form->size() is the settled size
        // when the limit is applied.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // boundedTo takes the smaller of each dimension, here at most 1358 by 694, so a form that
        // is already smaller is not stretched.
        form->resize(form->size().boundedTo(QSize(1366 - 8, 768 - 40 - 34)));
        // The resize has to reach the child widgets before the width of the date box is measured.
        QApplication::processEvents();
        test::expectTextFits(form->txtTransDate);
    }
}

} // namespace
