/*
 * Tests the form that holds an arterial study of both legs and opens a second page for the venous
 * one. Cell texts carry the number of the argument they should travel as, so a recorded call, a
 * stored column and a reopened grid can all be checked with the same two functions. The tests save
 * each study, reopen it, print one or both reports, and make sure that Enter in a cell sets off no
 * button. The venous page works inside the click that opens it, so its handler has to be
 * registered before that click.
 */
#include "../framework/ResultTestSupport.h"
#include "support/ModalDriver.h"
#include "support/ModalsClosed.h"
#include "results/framework/ResultDispatch.h"
#include "controls/ctlGridEntry.h"
#include "results/venous/VenousForms.h"
#include "results/venous/frmPeripheralBoth.h"
#include "results/venous/frmPeripheralVenous.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

class PeripheralBothTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        venous::registerVenousForms();
    }
    std::unique_ptr<frmPeripheralBoth> open(bool showRecord)
    {
        return openRegistered<frmPeripheralBoth>(QStringLiteral("frmPeripheralBoth"), showRecord, QStringLiteral("R1"));
    }
    // Side 0 is the right leg and side 1 the left, the same numbers the offsets of 55 and 105 are
    // multiplied by below.
    static ctlGridEntry* leg(QWidget* form, int side) { return form->findChild<ctlGridEntry*>(QStringLiteral("grdLeg(%1)").arg(side)); }
    static QLineEdit* box(QWidget* form, const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); }
    static QTextEdit* memo(QWidget* form, const char* name) { return form->findChild<QTextEdit*>(QLatin1String(name)); }
    // Arterial cell (r, c) of a leg: the number of its argument, column by column.
    static QString arterial(int side, int r, int c) { return QStringLiteral("a%1'").arg(4 + 55 * side + 11 * (c - 1) + (r - 1)); }
    // Venous cell (r, c) of a leg: the number of its argument, row by row.
    static QString venous(int side, int r, int c) { return QStringLiteral("v%1'").arg(3 + 105 * side + 7 * (r - 1) + (c - 1)); }
    // Fills 2 x 15 x 7 = 210 cells with v3' to v212', a different text in each, so no two cells
    // can be swapped unnoticed.
    static void fillVenous(QWidget* page)
    {
        for (int side = 0; side < 2; ++side)
            for (int r = 1; r <= 15; ++r)
                for (int c = 1; c <= 7; ++c)
                    leg(page, side)->setCellText(r, c, venous(side, r, c));
    }
    // Takes a cell number from 1 to 210 across both legs: 105 is RightCell105, 106 is LeftCell1.
    // Cell n travels as argument n + 2, so cell 210 is expected to hold v212'. COALESCE turns a
    // NULL into an empty text.
    QString venousCell(int n)
    {
        return text(QStringLiteral("SELECT COALESCE(%1, '') FROM Cardio..tbHrt_ExamVenousDuplex WHERE RequestNum = 'R1'")
                        .arg(n <= 105 ? QStringLiteral("RightCell%1").arg(n) : QStringLiteral("LeftCell%1").arg(n - 105)));
    }
};

// Arterial cell (r, c) is argument 4 + 11 (c - 1) + (r - 1) of 122, the left leg 55 later.
TEST_F(PeripheralBothTest, EveryArterialValueTravelsAsItsArgumentIsStoredAndComesBack)
{
    auto form = open(false);
    ASSERT_TRUE(form) << "the registry opens the form";
    EXPECT_EQ(form->windowTitle(), "Peripheral Both  (Lower Extremity)");
    EXPECT_EQ(leg(form.get(), 0)->CellText(7, 0), "POP");
    EXPECT_EQ(leg(form.get(), 1)->CellText(0, 3), "PSV");
    for (int side = 0; side < 2; ++side)
        for (int r = 1; r <= 11; ++r)
            for (int c = 1; c <= 5; ++c)
                leg(form.get(), side)->setCellText(r, c, arterial(side, r, c));
    // The blanks around these values are deliberate, because the fields differ: the reason must
    // arrive with its blanks, the requesting ID, remarks and interpretation without them.
    box(form.get(), "txtReason")->setText(QStringLiteral(" claudication "));
    box(form.get(), "txtFileNum")->setText(QStringLiteral("F1"));
    box(form.get(), "txtTapeNum")->setText(QStringLiteral("T2"));
    box(form.get(), "txtRequestingID")->setText(QStringLiteral(" D2"));
    form->txtReaderId->setText(QStringLiteral("D1"));
    QTest::keyClicks(memo(form.get(), "rtfRemarks"), QStringLiteral("weak pulse's "));
    QTest::keyClicks(memo(form.get(), "rtfInterpretation"), QStringLiteral(" stenosis"));
    form->findChild<QRadioButton*>(QStringLiteral("optMed(2)"))->setChecked(true);
    form->txtResultDate->setDate(QDate::currentDate().addDays(-3));

    // Created before the click so that the first save is caught, and kept to the end so that the
    // print's save is added to the same list.
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtArterialDuplex"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), 122);
    // The first argument tells a new row from an existing one: "0" at this save, and "1" when the
    // reopened form saves again before printing.
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    EXPECT_EQ(args[2].toString(), " claudication ") << "the reason as typed";
    for (int side = 0; side < 2; ++side)
        for (int r = 1; r <= 11; ++r)
            for (int c = 1; c <= 5; ++c) {
                // The right leg takes arguments 4 to 58 and the left 59 to 113. Row 7 of column 3
                // on the right is 4 + 22 + 6 = 32, the case checked by itself below.
                const int a = 4 + 55 * side + 11 * (c - 1) + (r - 1);
                EXPECT_EQ(args[a - 1].toString(), arterial(side, r, c)) << "argument " << a;
            }
    EXPECT_EQ(args[31].toString(), "a32'") << "right PSV of POP";
    // Arguments 114 to 118, directly after the last cell. The remarks arrive trimmed and with the
    // apostrophe replaced by a backquote, unlike the cells, whose apostrophes are kept.
    const QStringList tail{"weak pulse`s", "F1", "T2", gblCurrentUser->EmployeeCode(), "D1"};
    for (int i = 0; i < tail.size(); ++i)
        EXPECT_EQ(args[113 + i].toString(), tail[i]) << "argument " << 114 + i;
    EXPECT_EQ(db::parseDateTime(args[118]).date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(args[119].toString(), "stenosis");
    EXPECT_EQ(args[120].toString(), "D2");
    // The option buttons count from 0 and the stored value from 1, so optMed(2) is sent as 3.
    EXPECT_EQ(args[121].toString(), "3");
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 12);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    auto reopened = open(true);
    for (int side = 0; side < 2; ++side)
        for (int r = 1; r <= 11; ++r)
            for (int c = 1; c <= 5; ++c)
                EXPECT_EQ(leg(reopened.get(), side)->CellText(r, c), arterial(side, r, c));
    EXPECT_EQ(memo(reopened.get(), "rtfInterpretation")->toPlainText(), "stenosis");
    EXPECT_TRUE(reopened->findChild<QRadioButton*>(QStringLiteral("optMed(2)"))->isChecked());
    EXPECT_EQ(reopened->txtRequesting->text(), "DR. LIM, ANA");

    test::ViewerRecorder viewers;
    reopened->cmdPrint->click();
    EXPECT_TRUE(reopened->isVisible()) << "Print / Save leaves the form open";
    EXPECT_EQ(exam.calls.last()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Arterial Duplex (Lower Extremity)");
    const QString report = viewers.shown().first().rows.join('\n');
    // The first and last of the 110 cells show that the report covers both legs. The remarks print
    // with an apostrophe again although they were sent with a backquote.
    for (const QString& shown : {QStringLiteral("a4'"), QStringLiteral("a113'"), QStringLiteral("weak pulse's"), QStringLiteral("stenosis")})
        EXPECT_TRUE(report.contains(shown)) << shown.toStdString() << "\n" << report.toStdString();
}

// The venous page takes the form's values, writes all 210 cells in grid order with them,
// and shows them again at its next opening.
TEST_F(PeripheralBothTest, TheVenousPageSavesItsCellsWithTheFormsValues)
{
    auto form = open(false);
    box(form.get(), "txtFileNum")->setText(QStringLiteral("F1"));
    box(form.get(), "txtReason")->setText(QStringLiteral(" swelling "));
    box(form.get(), "txtRequestingID")->setText(QStringLiteral("D2 "));
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtVenousDuplex"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    // Registered before cmdMode is clicked. Saving leaves the page open, so the handler also has
    // to close it; otherwise the click below would not come back.
    test::onNext<frmPeripheralVenous>([](frmPeripheralVenous* page) {
        EXPECT_EQ(page->windowTitle(), "Peripheral Both (Venous Duplex)");
        EXPECT_EQ(page->FileNum, "F1");
        fillVenous(page);
        page->findChild<QTextEdit*>(QStringLiteral("rtfRemarks"))->setPlainText(QStringLiteral(" vein's wall "));
        page->cmdSave->click();
        page->cmdCancel->click();
    });
    form->cmdMode->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    // Two leading arguments, 210 cells and eight values after them: 2 + 210 + 8 = 220.
    ASSERT_EQ(args.size(), 220);
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    for (int side = 0; side < 2; ++side)
        for (int r = 1; r <= 15; ++r)
            for (int c = 1; c <= 7; ++c) {
                // Runs row by row, unlike the arterial list: the right leg takes 3 to 107 and the
                // left 108 to 212. Cell (2, 1) of the right leg is 3 + 7 = 10.
                const int a = 3 + 105 * side + 7 * (r - 1) + (c - 1);
                EXPECT_EQ(args[a - 1].toString(), venous(side, r, c)) << "argument " << a;
            }
    EXPECT_EQ(args[213].toString(), "vein's wall") << "apostrophes kept, trimmed";
    EXPECT_EQ(args[214].toString(), "F1");
    // The venous page trims the reason, while the arterial save sends it with its blanks.
    EXPECT_EQ(args[216].toString(), "swelling");
    EXPECT_EQ(args[218].toString(), "D2");
    EXPECT_EQ(args[219].toString(), "") << "no medical history held yet";
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 12);
    EXPECT_EQ(log.calls.first()[3].toString(), "R1");
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    // The form itself was opened as a new result, so the cells shown here can come only from the
    // row the first page saved. The last cell of the left leg is v212'.
    test::onNext<frmPeripheralVenous>([](frmPeripheralVenous* page) {
        EXPECT_EQ(page->findChild<ctlGridEntry*>(QStringLiteral("grdLeg(1)"))->CellText(15, 7), venous(1, 15, 7))
            << "a new result's page shows the row saved before";
        page->reject();
    });
    form->cmdMode->click();
}

// Print / Save All saves the page unseen: the saved venous cells are written again, not
// emptied; then both reports in order.
TEST_F(PeripheralBothTest, PrintSaveAllKeepsTheSavedVenousRowAndPrintsBothReports)
{
    auto form = open(false);
    test::onNext<frmPeripheralVenous>([](frmPeripheralVenous* page) {
        fillVenous(page);
        page->cmdSave->click();
        page->reject();
    });
    form->cmdMode->click();
    // Changed after the page was saved and closed. Finding T9 in the venous row below proves that
    // the row was written again, and the unchanged cells prove that it was not written from an
    // empty page.
    box(form.get(), "txtTapeNum")->setText(QStringLiteral("T9"));

    test::ViewerRecorder viewers;
    form->cmdPrintAll->click();
    EXPECT_EQ(venousCell(1), venous(0, 1, 1));
    EXPECT_EQ(venousCell(210), venous(1, 15, 7));
    EXPECT_EQ(text("SELECT TapeNum FROM Cardio..tbHrt_ExamVenousDuplex WHERE RequestNum = 'R1'"), "T9");
    const QStringList said = prompts.texts();
    const int arterialAt = int(said.indexOf(QStringLiteral("Printing Arterial Duplex..")));
    // indexOf gives -1 for a missing text. Without this check, a missing arterial message and a
    // venous one at index 0 would satisfy the comparison that follows.
    ASSERT_GE(arterialAt, 0);
    EXPECT_EQ(said.indexOf(QStringLiteral("Printing Venous Duplex..")), arterialAt + 1);
    // The count is asserted first because the next lines index both entries.
    ASSERT_EQ(viewers.shown().size(), 2);
    EXPECT_EQ(viewers.shown()[0].caption, "Arterial Duplex (Lower Extremity)");
    EXPECT_EQ(viewers.shown()[1].caption, "Venous-Duplex Study (Lower Extremity)");
    EXPECT_TRUE(viewers.shown()[1].rows.join('\n').contains(venous(1, 15, 7)));
    EXPECT_TRUE(form->isVisible());
}

// Site TAMBRI opens form type T here. Enter after a value typed into a leg's cell moves on to
// the next cell and presses no button, the second Enter too: no page opens, nothing is written,
// the request stays pending and the typed value stays for the form's own Save.
TEST_F(PeripheralBothTest, EnterAfterAValueTypedInACellPressesNoButton)
{
    DispatchRequest request;
    request.formType = QStringLiteral("T");
    request.isPackage = [] { return false; };
    // The form's name is taken from the dispatcher and not written in, so the test follows the
    // same choice the site gets for this form type.
    const DispatchChoice choice = chooseEntryForm(QStringLiteral("TAMBRI"), request);
    ASSERT_EQ(choice.form, "frmPeripheralBoth");
    auto form = openRegistered<frmPeripheralBoth>(choice.form, false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    // Key presses go to the focus widget, and Qt reports one only while a window of the
    // application is active.
    QApplication::setActiveWindow(form.get());
    ProcedureSpy arterial(QStringLiteral("Cardio..sp_HrtArterialDuplex"));
    ProcedureSpy venousRow(QStringLiteral("Cardio..sp_HrtVenousDuplex"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    // Read before any key is pressed, so the final check compares with the request's own earlier
    // status and not with a fixed letter.
    const QString status = text(QStringLiteral("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"));
    // Collects the names of windows opened from here on; the list must still be empty after both
    // Enter keys.
    const test::ModalsClosed opened;

    auto* cells = leg(form.get(), 0)->findChild<QTableWidget*>();
    ASSERT_TRUE(cells);
    cells->setFocus();
    cells->setCurrentCell(1, 1);
    // The first key opens the cell's box, which takes the next.
    QTest::keyClick(cells, Qt::Key_1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget() != cells) << "typing opened the cell's box";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(leg(form.get(), 0)->CellText(1, 1), "12");
    EXPECT_EQ(cells->currentRow(), 1);
    EXPECT_EQ(cells->currentColumn(), 2) << "Enter moves on as Tab does";
    // After the move the focus may be nowhere, so the table is the fallback; a null target would
    // break the key click.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : cells, Qt::Key_Return);

    EXPECT_TRUE(opened.opened.isEmpty()) << opened.opened.join(", ").toStdString();
    EXPECT_TRUE(arterial.calls.isEmpty());
    EXPECT_TRUE(venousRow.calls.isEmpty());
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'")), "0");
    EXPECT_EQ(text(QStringLiteral("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'")), status);
    EXPECT_EQ(leg(form.get(), 0)->CellText(1, 1), "12");
}

} // namespace
