/*
 * Tests the 12-column upper limb form with its 19 condition check boxes, from typed entry through
 * the exam and log procedures to the reload and the printed report. The fixture leaves a verifier
 * name in a global before each test, so that a plain save must show it doesn't pass that name on,
 * while a verifying save must pass the current user instead. Procedure spies record what a save
 * sends, and a viewer recorder takes the report's rows. Further tests check that the print names
 * just the ticked conditions and that closing the picker leaves the conclusion alone.
 */
#include "../../controls/Typing.h"
#include "../framework/ResultTestSupport.h"
#include "support/ModalDriver.h"
#include "controls/ctlGridEntry.h"
#include "results/framework/frmCodedValues.h"
#include "results/venous/UpperLimbForms.h"
#include "results/venous/VenousForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

class UpperLimbTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        venous::registerVenousForms();
        // A name left over from elsewhere. A save that read this global without setting it would
        // send LEFTOVER as argument 16 of the log.
        gblVerifiedBy = QStringLiteral("LEFTOVER");
        // The middle name is NULL on purpose: joining strings with NULL in SQL gives NULL, which
        // could lose the whole entry from the technician list.
        run("INSERT INTO Cardio..tbHrt_Build_Technicians (TechnicianID, FirstName, MiddleName, LastName, Title) VALUES ('T1', 'ROSA', NULL, 'VEGA', 'RMT')");
    }
    void TearDown() override
    {
        // The global outlives the fixture, so it is emptied here to keep the name from reaching
        // tests that run later.
        gblVerifiedBy.clear();
        ResultTest::TearDown();
    }

    std::unique_ptr<ResultForm> open(bool showRecord)
    {
        // The form is held by its base type ResultForm, so the tests use the shared members
        // directly and look up this form's own controls by name.
        auto form = openRegistered<ResultForm>(QStringLiteral("frmAddVenousUpper_Ver2"), showRecord, QStringLiteral("R1"));
        if (form)
            test::showActive(form.get());
        return form;
    }
    static ctlGridEntry* grid(QWidget* form) { return form->findChild<ctlGridEntry*>(QStringLiteral("grdLeg")); }
    // Gives null when no child has both this name and this type, so asking for the wrong widget
    // class fails just like a wrong name.
    template <typename Control>
    static Control* control(QWidget* form, const QString& name)
    {
        return form->findChild<Control*>(name);
    }
};

// Cell (r, c) of the grid travels as argument 5 + 6 (c - 1) + r, down each column.
TEST_F(UpperLimbTest, EveryValueTravelsAsItsArgumentIsStoredAndComesBack)
{
    auto entry = open(false);
    ASSERT_TRUE(entry);
    // The two spaces are what is left around the missing middle name.
    EXPECT_EQ(entry->cboTechnician->itemText(0), "ROSA  VEGA RMT") << "a missing middle name keeps the entry";
    entry->txtReaderId->setText(QStringLiteral("D2"));
    QTest::keyClick(entry->txtReaderId, Qt::Key_Return);
    // The technician is typed free text that matches no entry of the list, and the log has to
    // carry it unchanged.
    entry->cboTechnician->setCurrentText(QStringLiteral("TYPED TECH"));
    QTest::keyClicks(control<QLineEdit>(entry.get(), "txtFileNum"), QStringLiteral("F'1"));
    QTest::keyClicks(control<QLineEdit>(entry.get(), "txtTapeNum"), QStringLiteral("T'2"));
    // The loops run along the rows but the numbers run down the columns: (1, 1) is 6, (2, 1) is 7,
    // (1, 2) is 12 and (6, 12) is 5 + 66 + 6 = 77.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 12; ++c)
            grid(entry.get())->setCellText(r, c, QStringLiteral("a%1'").arg(5 + 6 * (c - 1) + r));
    control<QCheckBox>(entry.get(), "chkCarotid(1)")->setChecked(true);
    control<QCheckBox>(entry.get(), "chkCarotid(18)")->setChecked(true);
    QTest::keyClicks(control<QTextEdit>(entry.get(), "txtRemarks"), QStringLiteral("patent 'veins'"));
    QTest::keyClicks(control<QTextEdit>(entry.get(), "txtHistory"), QStringLiteral("arm's swelling"));
    QTest::keyClicks(control<QTextEdit>(entry.get(), "rtfInterpretation"), QStringLiteral("No DVT"));
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-1));
    const QString doctor = entry->txtDoctor->text();
    // An empty name would let the later comparison with argument 80 pass without proving anything,
    // so the test stops here instead.
    ASSERT_FALSE(doctor.isEmpty()) << "the request's physician";

    // Both spies stay in place to the end of the test, so the log spy also records the save made
    // by the print.
    ProcedureSpy procedure(QStringLiteral("Cardio..sp_HrtExamVenousUpper"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(entry->isVisible());
    ASSERT_EQ(procedure.calls.size(), 1);
    const QVariantList args = procedure.calls.first();
    ASSERT_EQ(args.size(), 82);
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(args[2].toString(), "F'1");
    EXPECT_EQ(args[3].toString(), "T'2");
    EXPECT_EQ(args[4].toString(), "arm's swelling");
    for (int k = 6; k <= 77; ++k)
        EXPECT_EQ(args[k - 1].toString(), QStringLiteral("a%1'").arg(k)) << "argument " << k;
    EXPECT_EQ(args[77].toString(), "No DVT");
    EXPECT_EQ(args[78].toString(), "patent 'veins'");
    EXPECT_EQ(args[79].toString(), doctor) << "the requesting physician's name as shown";
    EXPECT_EQ(args[80].toString(), "DR. LIM,ANA T");
    // One mark and one bar for each of the 19 boxes, in index order and with a closing bar. The
    // ones stand at positions 1 and 18, the two boxes ticked above.
    EXPECT_EQ(args[81].toString(), "0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|");
    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), 19);
    // Index 14 is argument 15, the technician, and index 15 is argument 16, the verifier.
    EXPECT_EQ(log.calls.first()[14].toString(), "TYPED TECH");
    EXPECT_EQ(log.calls.first()[15].toString(), "") << "Save passes no verifier";
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    auto reopened = open(true);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 12; ++c)
            EXPECT_EQ(grid(reopened.get())->CellText(r, c), QStringLiteral("a%1'").arg(5 + 6 * (c - 1) + r));
    EXPECT_EQ(control<QLineEdit>(reopened.get(), "txtFileNum")->text(), "F'1");
    EXPECT_EQ(control<QTextEdit>(reopened.get(), "txtHistory")->toPlainText(), "arm's swelling");
    EXPECT_EQ(control<QTextEdit>(reopened.get(), "rtfInterpretation")->toPlainText(), "No DVT");
    EXPECT_TRUE(control<QCheckBox>(reopened.get(), "chkCarotid(18)")->isChecked());
    // Box 0 was never ticked, so this catches a reload that ticks everything or reads the marks
    // one place off.
    EXPECT_FALSE(control<QCheckBox>(reopened.get(), "chkCarotid(0)")->isChecked());
    EXPECT_EQ(reopened->txtReader->text(), "DR. LIM,ANA T");
    EXPECT_EQ(reopened->cboTechnician->currentText(), "TYPED TECH");

    test::ViewerRecorder viewers;
    reopened->cmdPrint->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "VENOUS UPPER EXAMINATION");
    const QString report = viewers.shown().first().rows.join('\n');
    for (const QString& shown : {QStringLiteral("a6'"), QStringLiteral("a77'"), QStringLiteral("patent 'veins'"), QStringLiteral("No DVT"),
                                 QStringLiteral("arm's swelling"), QStringLiteral("F'1")})
        EXPECT_TRUE(report.contains(shown)) << shown.toStdString() << "\n" << report.toStdString();
    // The last logged call is the one from the print, and its leading 1 marks a result that is
    // already stored.
    EXPECT_EQ(log.calls.last()[0].toString(), "1");
}

// The print names the conditions ticked under the history and symptoms, and no other: neither
// a list of every condition nor the stored run of codes reads as the patient's history.
TEST_F(UpperLimbTest, ThePrintNamesTheTickedConditionsAlone)
{
    // No tick at all, the first and last box together, and a mixed group with neighbours (10 and
    // 11).
    const QList<QList<int>> cases{{}, {0, 18}, {1, 10, 11, 14}};
    // The first round creates the record; later rounds open the stored one, since R1 has a result
    // by then.
    bool saved = false;
    for (const QList<int>& ticked : cases) {
        SCOPED_TRACE(::testing::PrintToString(ticked));
        auto form = open(saved);
        ASSERT_TRUE(form);
        QStringList captions;
        for (int i = 0; i < 19; ++i) {
            auto* box = control<QCheckBox>(form.get(), QStringLiteral("chkCarotid(%1)").arg(i));
            ASSERT_TRUE(box);
            // Set in both directions, because a reopened form still shows the ticks of the round
            // before. In the third round boxes 0 and 18 have to be cleared.
            box->setChecked(ticked.contains(i));
            // Captions are collected from the form itself, so the report is compared with the
            // wording that the user sees.
            captions << box->text();
        }
        form->txtReaderId->setText(QStringLiteral("D2"));
        QTest::keyClick(form->txtReaderId, Qt::Key_Return);
        form->cmdSave->click();
        ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
        saved = true;

        auto reopened = open(true);
        test::ViewerRecorder viewers;
        reopened->cmdPrint->click();
        ASSERT_EQ(viewers.shown().size(), 1);
        const QString report = viewers.shown().first().rows.join('\n');
        // This is a plain text search, so it works only while no caption is part of another
        // caption or of other text in the report.
        for (int i = 0; i < captions.size(); ++i)
            EXPECT_EQ(report.contains(captions[i]), ticked.contains(i)) << captions[i].toStdString() << "\n" << report.toStdString();
        // Matches two marks in a row such as 0|1|, which finds the stored run of codes wherever it
        // starts. A single digit followed by a bar is not enough to match.
        static const QRegularExpression codes(QStringLiteral("(?:[012]\\|){2}"));
        EXPECT_FALSE(report.contains(codes)) << report.toStdString();
    }
}

// No reader is entered here. The verifying save goes through without the cardiologist prompt, logs
// an empty argument 12 and puts the current user's code in argument 16 in place of LEFTOVER.
TEST_F(UpperLimbTest, VerifySaveRecordsTheSavingUserWithoutAskingForAReader)
{
    auto form = open(false);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdVerify->click();
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first()[11].toString(), "");
    EXPECT_EQ(log.calls.first()[15].toString(), gblCurrentUser->EmployeeCode());
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist.")));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(UpperLimbTest, APickerClosedWithoutAChoiceLeavesTheConclusion)
{
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('C1', 'ONE', 'Picked text')");
    auto form = open(false);
    auto* conclusion = control<QTextEdit>(form.get(), "rtfInterpretation");
    // The handler has to be in place before the click: the picker is modal, so click() does not
    // return until the picker has closed.
    test::onNext<frmCodedValues>([](frmCodedValues* picker) {
        picker->ListView1->setCurrentItem(picker->ListView1->topLevelItem(0));
        picker->cmdSelect->click();
    });
    form->cmdList->click();
    EXPECT_EQ(conclusion->toPlainText(), "Picked text");
    // The text is changed after the first pick, so a picker that put its earlier choice back on
    // closing would be caught.
    conclusion->setPlainText(QStringLiteral("Typed conclusion"));
    test::onNext<frmCodedValues>([](frmCodedValues* picker) { picker->cmdClose->click(); });
    form->cmdList->click();
    EXPECT_EQ(conclusion->toPlainText(), "Typed conclusion");
}

} // namespace
