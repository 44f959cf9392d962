// The carotid duplex forms on one table: every value typed, saved at its argument, reopened
// in its box, reported; a result reopened on the form that wrote it.
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "support/FailingProcedure.h"
#include "results/carotid/CarotidDuplexForms.h"
#include "results/carotid/CarotidForms.h"
#include "results/framework/ResultForm.h"
#include "shared/Globals.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// One form: its procedure and argument count, its velocity boxes, where its check list goes
// (0: none; the argument then is always empty), its report and the tab it opens on.
struct DuplexCase {
    // Also the class name without its namespaces, which the reopening test compares with.
    QString form;
    QString procedure;
    // Always the velocities plus 12: eight values before them and four behind, so 18 give 30 and
    // 24 give 36.
    int arguments;
    // The first half belongs to the right side, the second half to the left.
    int velocities;
    bool checkList;
    QString printButton;
    QString reportCaption;
    QString openTab;
};

// GoogleTest finds this by the type's namespace and prints the form's name for a failed case
// instead of the raw bytes of the struct.
void PrintTo(const DuplexCase& c, std::ostream* out) { *out << c.form.toStdString(); }

const QList<DuplexCase> kForms{
    {.form = "frmCarotidDuplex_Ver2", .procedure = "Cardio..sp_HrtExamCarotidDuplex", .arguments = 30, .velocities = 18,
     .checkList = true, .printButton = "cmdPrint", .reportCaption = "Carotid Duplex Scan", .openTab = "Result 3"},
    {.form = "frmCarotidDuplex_VOKT", .procedure = "Cardio..sp_HrtExamCarotidDuplex_VOKT", .arguments = 36, .velocities = 24,
     .checkList = false, .printButton = "cmdPrint", .reportCaption = "Carotid Duplex Scan", .openTab = "RESULT 2"},
};

// Boxes 0 and 11 ticked.
const QString kTicked = QStringLiteral("1|0|0|0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|0|");

// Gives 40.0, 41.1 and so on, with 47.0 for box 7. The whole part differs from box to box, so no
// value can be found inside another when the report is searched.
QString velocity(int i) { return QStringLiteral("%1.%2").arg(i + 40).arg(i % 7); }

class CarotidDuplexTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        carotid::registerCarotidForms();
        // Stands for what another form left in the global; the round trip checks that none of it
        // reaches the result log.
        gblVerifiedBy = QStringLiteral("LEFTOVER");
    }
    void TearDown() override
    {
        // Cleared again because the global lives on after the test.
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    static std::unique_ptr<ResultForm> open(const QString& name, bool showRecord)
    {
        // Does not activate the form; tests that depend on focus or on positions call showActive()
        // themselves.
        return openRegistered<ResultForm>(name, showRecord, QStringLiteral("R1"));
    }
    static QLineEdit* box(ResultForm& form, const QString& name) { return form.findChild<QLineEdit*>(name); }
    static QTextEdit* memo(ResultForm& form, const QString& name) { return form.findChild<QTextEdit*>(name); }
    static QCheckBox* check(ResultForm& form, int i) { return form.findChild<QCheckBox*>(QStringLiteral("chkCarotid(%1)").arg(i)); }

    // A distinct value in every box of the form, boxes 0 and 11 of a check list ticked, the
    // reader D2 and a result date three days back.
    static void fill(ResultForm& form, const DuplexCase& c)
    {
        // The control's name inside the text keeps the five values apart, and the apostrophe would
        // break a statement that put the text together without care for quotes.
        for (const char* name : {"txtFileNum", "txtTapeNum", "txtWeight", "txtReason", "txtTechnologist"})
            box(form, QString::fromLatin1(name))->setText(QStringLiteral("v-") + QString::fromLatin1(name) + QStringLiteral(" o'k"));
        // The one value that does not come back as typed: expectFilled() looks for a backtick in
        // place of the apostrophe.
        box(form, QStringLiteral("txtHeight"))->setText(QStringLiteral("5'4"));
        memo(form, QStringLiteral("txtRightIMT"))->setPlainText(QStringLiteral("right 'imt'"));
        memo(form, QStringLiteral("txtLeftIMT"))->setPlainText(QStringLiteral("left imt"));
        memo(form, QStringLiteral("txtConclusion"))->setPlainText(QStringLiteral("no 'significant' stenosis"));
        for (int i = 0; i < c.velocities; ++i)
            box(form, QStringLiteral("txtResult(%1)").arg(i))->setText(velocity(i));
        // A form without a check list has no such boxes, and check() would return null.
        if (c.checkList) {
            check(form, 0)->setChecked(true);
            check(form, 11)->setChecked(true);
        }
        // Three days back rather than today, so a form that ignored the stored date and showed the
        // current one would fail.
        form.txtResultDate->setDate(QDate::currentDate().addDays(-3));
        // Without a reader the form refuses to save, so each test that saves depends on this line.
        form.txtReaderId->setText(QStringLiteral("D2"));
    }

    // Every box shows what fill() typed.
    static void expectFilled(ResultForm& form, const DuplexCase& c)
    {
        for (const char* name : {"txtFileNum", "txtTapeNum", "txtWeight", "txtReason", "txtTechnologist"})
            EXPECT_EQ(box(form, QString::fromLatin1(name))->text(), QStringLiteral("v-") + QString::fromLatin1(name) + QStringLiteral(" o'k"))
                << name;
        // Holds after a save and a reopening, not straight after fill(), where the box still has
        // the apostrophe.
        EXPECT_EQ(box(form, QStringLiteral("txtHeight"))->text(), "5`4");
        EXPECT_EQ(memo(form, QStringLiteral("txtRightIMT"))->toPlainText(), "right 'imt'");
        EXPECT_EQ(memo(form, QStringLiteral("txtLeftIMT"))->toPlainText(), "left imt");
        EXPECT_EQ(memo(form, QStringLiteral("txtConclusion"))->toPlainText(), "no 'significant' stenosis");
        for (int i = 0; i < c.velocities; ++i)
            EXPECT_EQ(box(form, QStringLiteral("txtResult(%1)").arg(i))->text(), velocity(i)) << "txtResult(" << i << ")";
        // The condition skips the loop for a form without a check list; otherwise the 17 clear
        // boxes are checked along with the two ticked ones.
        for (int i = 0; c.checkList && i < 19; ++i)
            EXPECT_EQ(check(form, i)->isChecked(), i == 0 || i == 11) << "chkCarotid(" << i << ")";
        EXPECT_EQ(form.txtResultDate->date(), QDate::currentDate().addDays(-3));
        EXPECT_EQ(form.txtReaderId->text(), "D2");
    }
};

class CarotidDuplexRoundTrip : public CarotidDuplexTest, public ::testing::WithParamInterface<DuplexCase> {};

// Follows one set of values through the whole life of a result: typed and saved, seen at the exam
// and result-log procedures, loaded into a second form, printed from there. The steps build on
// each other, so the spies stay in place to the end and count the save that printing makes.
TEST_P(CarotidDuplexRoundTrip, EveryValueIsSavedAtItsArgumentReopenedAndReported)
{
    const DuplexCase& c = GetParam();
    auto entry = open(c.form, false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->windowTitle(), "Carotid Duplex Scan");
    EXPECT_EQ(entry->tabResult->tabText(entry->tabResult->currentIndex()), c.openTab);
    EXPECT_EQ(entry->findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^chkCarotid"))).size(), c.checkList ? 19 : 0);
    QLineEdit* last = box(*entry, QStringLiteral("txtResult(%1)").arg(c.velocities - 1));
    // Keys are typed because the limit is on what a user can enter: 25 digits go in and 20 remain.
    // fill() then replaces them.
    QTest::keyClicks(last, QStringLiteral("1234567890123456789012345"));
    EXPECT_EQ(last->text(), "12345678901234567890") << "a velocity box takes 20 characters";
    fill(*entry, c);
    // Typed in a larger size, the impression is stored in 11-point type.
    QTextCursor all(memo(*entry, QStringLiteral("txtConclusion"))->document());
    all.select(QTextCursor::Document);
    QTextCharFormat large;
    // Sizes in rich text count half points, so 20 points would be stored as \fs40 and 11 points as
    // \fs22; the checks on argument 5 look for these two.
    large.setFontPointSize(20);
    // Must follow fill(), which sets the text anew; merging changes the size and leaves the rest
    // of the format as it is.
    all.mergeCharFormat(large);

    // Both spies are in place before the click, since they can record only calls made while they
    // exist.
    ProcedureSpy exam(c.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    // A successful save closes the form; a failed one leaves it open, as the next test shows.
    EXPECT_FALSE(entry->isVisible());

    ASSERT_EQ(log.calls.size(), 1);
    const QVariantList logArgs = log.calls.first();
    ASSERT_EQ(logArgs.size(), 19);
    // "0" goes with the first save of a new result; the save made by printing the reopened one
    // sends "1" in the same place.
    EXPECT_EQ(logArgs[0].toString(), "0");
    EXPECT_EQ(logArgs[11].toString(), "D2");
    // These six, indexes 13 to 18, would show the leftover verifier if the form had taken it from
    // the global.
    for (int i = 13; i < 19; ++i)
        EXPECT_EQ(logArgs[i].toString(), "") << "result-log argument " << i + 1 << " (no verifier left by another form)";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), c.arguments);
    // The place of the last four arguments depends on the number of velocities: they start at 26
    // for 18 boxes and at 32 for 24.
    const int n = c.velocities;
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(args[2].toString(), "v-txtFileNum o'k");
    EXPECT_EQ(args[3].toString(), "v-txtTapeNum o'k");
    EXPECT_EQ(args[4].toString(), "v-txtReason o'k");
    EXPECT_TRUE(args[5].toString().startsWith(QStringLiteral("{\\rtf"))) << args[5].toString().toStdString();
    EXPECT_TRUE(args[5].toString().contains(QStringLiteral("\\fs22"))) << args[5].toString().toStdString();
    EXPECT_FALSE(args[5].toString().contains(QStringLiteral("\\fs40"))) << args[5].toString().toStdString();
    EXPECT_EQ(args[6].toString(), "right 'imt'");
    EXPECT_EQ(args[7].toString(), "left imt");
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(args[8 + i].toString(), velocity(i)) << "txtResult(" << i << ")";
    EXPECT_EQ(args[8 + n].toString(), "v-txtTechnologist o'k");
    // The argument is sent for both forms, so those behind it keep their place; without a check
    // list it is empty text.
    EXPECT_EQ(args[9 + n].toString(), c.checkList ? kTicked : QString());
    EXPECT_EQ(args[10 + n].toString(), "5`4") << "a height's apostrophe becomes a backtick";
    EXPECT_EQ(args[11 + n].toString(), "v-txtWeight o'k");

    auto reopened = open(c.form, true);
    ASSERT_TRUE(reopened);
    // A second form object is filled from the database, so the values seen here were stored and
    // not merely left in the first form.
    expectFilled(*reopened, c);

    test::ViewerRecorder viewers;
    reopened->findChild<QPushButton*>(c.printButton)->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, c.reportCaption);
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    // The height is looked for with its apostrophe although it was stored with a backtick: the
    // report turns it back.
    for (const char* value : {"v-txtFileNum o'k", "v-txtTapeNum o'k", "v-txtReason o'k", "v-txtTechnologist o'k", "5'4",
                              "v-txtWeight o'k", "right 'imt'", "left imt", "no 'significant' stenosis", "SANTOS"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(value))) << value << "\n" << shown.toStdString();
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(shown.contains(velocity(i))) << velocity(i).toStdString() << "\n" << shown.toStdString();
    // The first call was the save above, the second comes from the print.
    EXPECT_EQ(exam.calls.size(), 2) << "print saves first";
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
    // The second save replaced the row and did not add another for the same request.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_CarotidDuplex WHERE RequestNum = 'R1'"), 1);
}

// A failed exam write leaves nothing of the save and keeps the form open with its values.
TEST_P(CarotidDuplexRoundTrip, AFailedExamWriteUndoesTheWholeSave)
{
    const DuplexCase& c = GetParam();
    auto entry = open(c.form, false);
    fill(*entry, c);
    {
        // The inner block limits the failure to this one click; the counts below run after it has
        // been lifted.
        test::FailingProcedure failing(c.procedure, 1);
        entry->cmdSave->click();
    }
    // Only the beginning is compared, so what follows in the message does not matter here.
    EXPECT_TRUE(prompts.wasAskedStarting(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(box(*entry, QStringLiteral("txtResult(0)"))->text(), velocity(0));
    // The log is part of the same save as the exam row, so a failure of the exam write must leave
    // neither behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_CarotidDuplex"), 0);
    // The request still has the status it had before, where a successful save would have set "W".
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
}

INSTANTIATE_TEST_SUITE_P(Forms, CarotidDuplexRoundTrip, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return info.param.form.toStdString(); });

// Each form's saved result opened through the site form's name (as the inquiry opens a result
// at the sites of the site form): it comes back on the form that wrote it, every value in its
// box, the default form's check list included.
TEST_F(CarotidDuplexTest, AResultReopensOnTheFormThatWroteIt)
{
    for (const DuplexCase& c : kForms) {
        SCOPED_TRACE(c.form.toStdString());
        // Both tables are emptied because the two forms share them and the same request; a row
        // left by the first form could otherwise decide which form opens for the second.
        run("DELETE FROM Cardio..tbHrt_CarotidDuplex");
        run("DELETE FROM Cardio..tbHrtLogBook");
        auto entry = open(c.form, false);
        fill(*entry, c);
        entry->cmdSave->click();
        ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        // The name asked for is the same in both turns, so in the first one the form that opens
        // must differ from the one named.
        std::unique_ptr<ResultForm> reopened = openRegistered<ResultForm>(QStringLiteral("frmCarotidDuplex_VOKT"), true, QStringLiteral("R1"));
        ASSERT_TRUE(reopened);
        // The class name at run time, with its namespaces, tells which form was really created;
        // the pointer's own type is the common base.
        EXPECT_EQ(QString::fromLatin1(reopened->metaObject()->className()), QStringLiteral("cardio::results::") + c.form);
        expectFilled(*reopened, c);
    }
}

// Enter walks the velocity boxes by number, down the right column and on down the left; the
// last box goes on to the impression.
TEST_F(CarotidDuplexTest, EnterWalksTheVelocityBoxesInOrderAndLeavesTheLastOne)
{
    for (const DuplexCase& c : kForms) {
        SCOPED_TRACE(c.form.toStdString());
        auto form = open(c.form, false);
        test::showActive(form.get());
        for (int i = 0; i < c.velocities; ++i) {
            QLineEdit* here = box(*form, QStringLiteral("txtResult(%1)").arg(i));
            // The focus is set afresh for each box, so one wrong step is reported once and does
            // not put the following ones off.
            here->setFocus();
            QTest::keyClick(here, Qt::Key_Return);
            // The cast gives both branches a common type, since a line edit and a text edit
            // pointer do not convert to each other. With 18 boxes, Enter in box 8 crosses from the
            // right column to box 9, the first of the left, and box 17 leads to the impression.
            QWidget* next = i + 1 < c.velocities ? static_cast<QWidget*>(box(*form, QStringLiteral("txtResult(%1)").arg(i + 1)))
                                                 : memo(*form, QStringLiteral("txtConclusion"));
            EXPECT_EQ(QApplication::focusWidget(), next) << "Enter in txtResult(" << i << ")";
        }
    }
}

// On the shown form, "RIGHT" stands over the right column of velocity boxes and "LEFT" over
// the left one, above the first row: a side is typed under its own name.
TEST_F(CarotidDuplexTest, RightAndLeftStandOverTheirOwnColumnsOfVelocities)
{
    for (const DuplexCase& c : kForms) {
        SCOPED_TRACE(c.form.toStdString());
        auto form = open(c.form, false);
        test::showActive(form.get());
        // 9 or 12 boxes a side: RIGHT is checked against the boxes from 0, LEFT against those from
        // perSide.
        const int perSide = c.velocities / 2;
        for (const auto& [caption, first] : {std::pair{"RIGHT", 0}, std::pair{"LEFT", perSide}}) {
            SCOPED_TRACE(caption);
            QList<QLabel*> shown;
            // Only visible labels count, so the same caption on a hidden tab page does not disturb
            // the search.
            for (QLabel* label : form->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == QLatin1String(caption))
                    shown << label;
            ASSERT_EQ(shown.size(), 1) << "the caption, once on the shown page";
            // Caption and boxes may have different parents, so both rectangles are converted to
            // the form's coordinates before they are compared.
            const QRect name(shown[0]->mapTo(form.get(), QPoint(0, 0)), shown[0]->size());
            for (int i = first; i < first + perSide; ++i) {
                QLineEdit* velocity = box(*form, QStringLiteral("txtResult(%1)").arg(i));
                const QRect cell(velocity->mapTo(form.get(), QPoint(0, 0)), velocity->size());
                // The middle of the caption must lie between the left and right edge of each box
                // on its side, so a caption over the other column fails for all of them.
                EXPECT_GE(name.center().x(), cell.left()) << "txtResult(" << i << ")";
                EXPECT_LE(name.center().x(), cell.right()) << "txtResult(" << i << ")";
                // Holding for each box of the side, this puts the caption above the first row too.
                EXPECT_LE(name.bottom(), cell.top()) << "txtResult(" << i << ")";
            }
        }
    }
}

// A reader is required before a save or a print; nothing is written without one.
TEST_F(CarotidDuplexTest, SaveAndPrintWithoutAReaderWriteNothing)
{
    for (const DuplexCase& c : kForms)
        for (const char* button : {"cmdSave", "cmdPrint"}) {
            SCOPED_TRACE(c.form.toStdString() + " " + button);
            auto form = open(c.form, false);
            // The fixture's prompts gather over the four turns, so they are cleared before each
            // exact comparison.
            prompts.clear();
            test::ViewerRecorder viewers;
            // Arranged before the click, which returns only when the attempt is over.
            test::cancelNextList();
            form->findChild<QPushButton*>(QString::fromLatin1(button))->click();
            EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please fill up the entry for the Cardiologist.")});
            EXPECT_TRUE(form->isVisible());
            // The print button must stop at the missing reader as well, before any report is
            // shown.
            EXPECT_TRUE(viewers.shown().isEmpty());
            EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_CarotidDuplex"), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
        }
}

// The carotid duplex record: a trimmed request finds the row, the result date comes back as
// its day, the twenty velocities of either form's row and the technologist are read by name;
// its own save sends 27 values and leaves the form-only columns alone.
TEST_F(CarotidDuplexTest, TheRecordReadsTheRowByNameAndSavesItsOwnList)
{
    // Eight leading values, 24 velocities and four closing ones make the 36 arguments of this
    // procedure. It is called directly, past the form, so the height goes in with its apostrophe
    // as it stands.
    QVariantList site{QStringLiteral("R1"), QStringLiteral("2026-03-04 15:20:00"), "F1", "T1", "REASON", "{\\rtf1 x}", "RI", "LI"};
    for (int i = 1; i <= 24; ++i)
        site << QStringLiteral("s%1").arg(i);
    site << "TECH" << "" << "5'4" << "60";
    connection()->callProcedure(QStringLiteral("Cardio..sp_HrtExamCarotidDuplex_VOKT"), site);

    ResultRecord record(carotid::carotidDuplexRecord());
    ASSERT_TRUE(record.search(*connection(), QStringLiteral("  R1 ")));
    EXPECT_EQ(record.dateValue(QStringLiteral("ResultDate")), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    // The row holds 24 velocities but the record knows 20 of them: Result21 reads as empty text
    // although "s21" was stored.
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(record.value(QStringLiteral("Result%1").arg(i)), QStringLiteral("s%1").arg(i));
    EXPECT_EQ(record.value(QStringLiteral("Result21")), "") << "beyond the record";
    // Written as the argument behind the velocities, read under the column name Technician.
    EXPECT_EQ(record.value(QStringLiteral("Technician")), "TECH");
    EXPECT_EQ(record.value(QStringLiteral("Conclusion")), "{\\rtf1 x}");

    record.setValue(QStringLiteral("Result1"), QStringLiteral("changed"));
    // The record can read and hold Result19, but its save leaves it out: 8 leading values, 18
    // velocities and the technologist make 27, with Result1 at index 8, Result18 at 25 and the
    // technologist at 26.
    record.setValue(QStringLiteral("Result19"), QStringLiteral("not sent"));
    ProcedureSpy spy(QStringLiteral("Cardio..sp_HrtExamCarotidDuplex"));
    record.save(*connection());
    ASSERT_EQ(spy.calls.size(), 1);
    ASSERT_EQ(spy.calls.first().size(), 27);
    EXPECT_EQ(spy.calls.first()[8].toString(), "changed");
    EXPECT_EQ(spy.calls.first()[26].toString(), "TECH");
    // The stored row is read directly, to show what the shorter save did to it: the first velocity
    // is new, while Result19 still has "s19" and not the value set on the record.
    EXPECT_EQ(text("SELECT Result1 FROM Cardio..tbHrt_CarotidDuplex WHERE RequestNum = 'R1'"), "changed");
    EXPECT_EQ(text("SELECT Result19 FROM Cardio..tbHrt_CarotidDuplex WHERE RequestNum = 'R1'"), "s19");
    // The height was not among the 27 values, and the save must not blank what it does not send.
    EXPECT_EQ(text("SELECT Height FROM Cardio..tbHrt_CarotidDuplex WHERE RequestNum = 'R1'"), "5'4");

    // No row exists for this request, so the search answers false and the "changed" held from the
    // earlier one is emptied.
    EXPECT_FALSE(record.search(*connection(), QStringLiteral("R9")));
    EXPECT_EQ(record.value(QStringLiteral("Result1")), "");
}

} // namespace
