/*
 * Tests the lower extremity form, whose two leg grids of 15 rows by 7 columns travel in one call
 * of 220 arguments. A full entry is saved twice from the same open form, then reloaded and
 * printed; a second test saves an untouched form. The typed values carry spaces and apostrophes to
 * pin down which fields are trimmed, which keep their spaces and where an apostrophe becomes a
 * backtick. Unlike the upper limb forms, this one stays open after a save and closes on print.
 */
#include "../framework/ResultTestSupport.h"
#include "controls/ctlGridEntry.h"
#include "results/venous/VenousForms.h"
#include "results/venous/frmVenousDuplex.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

class VenousDuplexTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        venous::registerVenousForms();
    }
    std::unique_ptr<frmVenousDuplex> open(bool showRecord)
    {
        return openRegistered<frmVenousDuplex>(QStringLiteral("frmVenousDuplex"), showRecord, QStringLiteral("R1"));
    }
    // The legs are two controls named grdLeg(0) and grdLeg(1), where 0 is the right leg and 1 the
    // left.
    static ctlGridEntry* leg(QWidget* form, int side) { return form->findChild<ctlGridEntry*>(QStringLiteral("grdLeg(%1)").arg(side)); }
    static QLineEdit* box(QWidget* form, const char* name) { return form->findChild<QLineEdit*>(QLatin1String(name)); }
    static QTextEdit* memo(QWidget* form, const char* name) { return form->findChild<QTextEdit*>(QLatin1String(name)); }
    // The value of cell (r, c) of a leg: the number of the argument that carries it.
    static QString cellValue(int side, int r, int c) { return QStringLiteral(" a%1' ").arg(3 + 105 * side + (r - 1) * 7 + (c - 1)); }
};

// Cell (r, c) of the right leg is argument 3 + (r - 1) 7 + (c - 1), of the left leg 105 later.
TEST_F(VenousDuplexTest, EveryValueTravelsAsItsArgumentIsStoredAndComesBack)
{
    auto form = open(false);
    ASSERT_TRUE(form) << "the registry opens the form";
    EXPECT_EQ(form->windowTitle(), "Venous Duplex  (Lower Extremity)");
    EXPECT_EQ(leg(form.get(), 1)->CellText(0, 1), "B-Mode     Image");
    EXPECT_EQ(leg(form.get(), 0)->CellText(15, 0), "PTA");
    for (int side = 0; side < 2; ++side)
        for (int r = 1; r <= 15; ++r)
            for (int c = 1; c <= 7; ++c)
                leg(form.get(), side)->setCellText(r, c, cellValue(side, r, c));
    // Spaces are put around several values because the fields differ: the file number keeps them,
    // while reason, requesting code and remarks lose them.
    box(form.get(), "txtFileNum")->setText(QStringLiteral(" F1 "));
    box(form.get(), "txtTapeNum")->setText(QStringLiteral("T2"));
    box(form.get(), "txtReason")->setText(QStringLiteral(" swelling "));
    box(form.get(), "txtRequestingID")->setText(QStringLiteral("D2 "));
    QTest::keyClicks(memo(form.get(), "rtfRemarks"), QStringLiteral(" patient's leg "));
    QTest::keyClicks(memo(form.get(), "rtfInterpretation"), QStringLiteral("no DVT"));
    // The second option button is stored as 2, its index plus one.
    form->findChild<QRadioButton*>(QStringLiteral("optMed(1)"))->setChecked(true);
    form->txtResultDate->setDate(QDate::currentDate().addDays(1));

    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtVenousDuplex"));
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    form->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(form->isVisible()) << "Save keeps the form open";
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), 220);
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    for (int side = 0; side < 2; ++side)
        for (int r = 1; r <= 15; ++r)
            for (int c = 1; c <= 7; ++c) {
                const int a = 3 + 105 * side + (r - 1) * 7 + (c - 1);
                EXPECT_EQ(args[a - 1].toString(), cellValue(side, r, c)) << "argument " << a;
            }
    // Index 212 is argument 213, the date, right after the last cell of the left leg.
    EXPECT_EQ(db::parseDateTime(args[212]).date(), QDate::currentDate().addDays(1)) << "a later date is accepted";
    // The seven arguments 214 to 220 in order. Only the remarks were typed with an apostrophe,
    // which arrives as a backtick; the closing 2 is the option chosen.
    const QStringList tail{"patient`s leg", " F1 ", "T2", "swelling", "no DVT", "D2", "2"};
    for (int i = 0; i < tail.size(); ++i)
        EXPECT_EQ(args[213 + i].toString(), tail[i]) << "argument " << 214 + i;
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 12);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");

    // The same form is saved again, so the leading argument of both procedures has to change from
    // 0 for a new record to 1 for a stored one.
    form->cmdSave->click();
    EXPECT_EQ(exam.calls.last()[0].toString(), "1");
    EXPECT_EQ(log.calls.last()[0].toString(), "1");

    auto reopened = open(true);
    for (int side = 0; side < 2; ++side)
        for (int r = 1; r <= 15; ++r)
            for (int c = 1; c <= 7; ++c)
                EXPECT_EQ(leg(reopened.get(), side)->CellText(r, c), cellValue(side, r, c));
    // The reload shows the backtick as stored; it is the print that turns it back into an
    // apostrophe.
    EXPECT_EQ(memo(reopened.get(), "rtfRemarks")->toPlainText(), "patient`s leg");
    EXPECT_EQ(box(reopened.get(), "txtReason")->text(), "swelling");
    EXPECT_TRUE(reopened->findChild<QRadioButton*>(QStringLiteral("optMed(1)"))->isChecked());
    EXPECT_EQ(reopened->txtRequesting->text(), "DR. LIM, ANA") << "the requesting physician as the reload names him";

    test::ViewerRecorder viewers;
    reopened->cmdPrint->click();
    EXPECT_FALSE(reopened->isVisible());
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "Venous-Duplex Study (Lower Extremity)");
    const QString report = viewers.shown().first().rows.join('\n');
    // Cell texts are searched without their outer spaces, and a3' and a212' are the first and last
    // cell of the two grids.
    for (const QString& shown : {QStringLiteral("a3'"), QStringLiteral("a212'"), QStringLiteral("patient's leg"), QStringLiteral("no DVT"),
                                 QStringLiteral("swelling"), QStringLiteral("LIM")})
        EXPECT_TRUE(report.contains(shown)) << shown.toStdString() << "\n" << report.toStdString();
}

// A form saved without any entry still writes both rows; no history chosen sends an empty code.
TEST_F(VenousDuplexTest, AnEmptyFormSavesEmptyValues)
{
    auto form = open(false);
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtVenousDuplex"));
    // Save_Heart is called directly, so this covers the writing without the button's prompts.
    ASSERT_TRUE(form->Save_Heart());
    ASSERT_EQ(exam.calls.size(), 1);
    // Argument 213 is left out because it is the date, which has a value even on an untouched
    // form. The two leading arguments are not values of the form.
    for (int a = 3; a <= 220; ++a)
        if (a != 213)
            EXPECT_EQ(exam.calls.first()[a - 1].toString(), "") << "argument " << a;
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrt_ExamVenousDuplex"), 1);
}

} // namespace
