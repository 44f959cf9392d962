// The saved 2-D echo results that the inquiry opens at two sites: every box typed, saved,
// reopened through the inquiry and printed, the arguments checked against the forms' lists.
#include "EchoViewTestSupport.h"
#include "platform/database/RecordSet.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/echo2d/Echo2dForms.h"
#include "results/echo2d/EchoViewForm.h"
#include "results/framework/ResultDispatch.h"
#include "support/PrintedCaptions.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <set>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// A box, the argument of the exam procedure that carries it, what is typed and what is stored.
struct Box {
    // Boxes are found by object name through findChild, so this must match the widget's name
    // exactly.
    QString name;
    // Counted from 1, as in the procedure's argument list; the test subtracts 1 to index the
    // recorded call.
    int argument;
    QString typed;
    QString stored;
};

// The case builders use designated initializers, which must follow the declaration order here, so
// reordering these fields breaks them. The boxes keep their empty default until a builder fills
// them.
struct FormCase {
    QString formType = {}, form = {}, procedure = {}, reportCaption = {};
    int arguments = 0;          // of the exam procedure
    int logArguments = 0;       // of the result log
    int dateArgument = 0;       // the result date
    int requestingArgument = 0; // the requesting physician's code
    QString loadedDoctor = {};  // the attending physician as the load names him
    QList<Box> boxes = {};
};

// A 250-character text with an apostrophe, its start naming the box.
QString longText(int n)
{
    // For n = 6 the opening is 22 characters; 23 additions of ten make 252, and the cut to 249
    // plus the final z gives exactly 250. A box or column that drops even the last character loses
    // the z and fails the comparison.
    QString text = QStringLiteral("text%1 patient's study ").arg(n);
    while (text.size() < 250)
        text += QStringLiteral("abcdefghij");
    return text.left(249) + QLatin1Char('z');
}

QString backticked(QString text) { return text.replace(QLatin1Char('\''), QLatin1Char('`')); }

// The closing x keeps one value from being found inside another: v6 would occur in v64x, but v6x
// does not. The search of the printed report relies on this.
Box value(const QString& name, int argument) { return {name, argument, QStringLiteral("v%1x").arg(argument), QStringLiteral("v%1x").arg(argument)}; }
Box freeText(const QString& name, int argument, bool backtick)
{
    // The stored text differs from the typed one only where the form turns apostrophes into
    // backticks, so the flag states which of the two a form must do.
    const QString typed = longText(argument);
    return {name, argument, typed, backtick ? backticked(typed) : typed};
}

// The argument lists as the forms' own tables give them.
FormCase pediaA()
{
    FormCase c{.formType = "I", .form = "frmPedia2DEcho_A", .procedure = "Cardio..sp_HrtPedia2DEcho_A", .reportCaption = "Pediatric 2D Echo",
               .arguments = 10, .logArguments = 13, .dateArgument = 5, .requestingArgument = 10, .loadedDoctor = "JUAN CRUZ"};
    c.boxes = {value("txtFileNum", 3), value("txtTapeNum", 4), freeText("rtfImpression", 6, true), freeText("rtfReason", 7, true),
               freeText("rtfFindings", 8, true), freeText("rtfConclusion", 9, true)};
    return c;
}

FormCase pediaB()
{
    FormCase c{.formType = "J", .form = "frmPedia2DEcho_B", .procedure = "Cardio..sp_HrtPedia2DEcho_B", .reportCaption = "Pediatric 2D Echo",
               .arguments = 67, .logArguments = 12, .dateArgument = 59, .requestingArgument = 63, .loadedDoctor = "DR. JUAN CRUZ"};
    const QList<QPair<QString, int>> groups{{"txtPatient", 10}, {"txtValue", 10},   {"txtVelocity", 4}, {"txtPeak", 4},
                                            {"txtOrifice", 4},  {"txtRegur", 4},    {"txtMobility", 4}, {"txtSubvalvar", 4},
                                            {"txtThick", 4},    {"txtCalcifi", 4}};
    // Arguments 1 and 2 are the mode and the request, so the boxes start at 3. The ten groups hold
    // 10 + 10 + 8 x 4 = 52 boxes and take 3 to 54 in list order: txtPatient(0) is 3, txtValue(0)
    // is 13 and txtCalcifi(3) is 54. Reordering the groups would shift the expected arguments.
    int argument = 3;
    for (const auto& [array, size] : groups)
        for (int i = 0; i < size; ++i)
            c.boxes << value(QStringLiteral("%1(%2)").arg(array).arg(i), argument++);
    // Height and weight carry an apostrophe of their own, so the replacement is also checked in
    // short values. Arguments 59 and 63 are left out because they are the result date and the
    // requesting physician.
    c.boxes << Box{"txtHeight", 55, "h55'x", "h55`x"} << Box{"txtWeight", 56, "w56'x", "w56`x"} << value("txtFileNum", 57)
            << value("txtTapeNum", 58) << freeText("txtDiagnosis", 60, true) << freeText("txtReason", 61, true)
            << freeText("rtfFindings", 62, true) << value("txtPA", 64) << value("txtPAT", 65) << value("txtTRJ", 66) << value("txtQp", 67);
    return c;
}

FormCase adult()
{
    FormCase c{.formType = "K", .form = "frmAdult2DEcho", .procedure = "Cardio..sp_HrtAdult2DEcho", .reportCaption = "Adult 2D Echo",
               .arguments = 24, .logArguments = 12, .dateArgument = 21, .requestingArgument = 24, .loadedDoctor = "DR. JUAN CRUZ"};
    // Sixteen boxes take arguments 3 to 18.
    for (int i = 0; i < 16; ++i)
        c.boxes << value(QStringLiteral("txtPatient(%1)").arg(i), i + 3);
    // Here the apostrophe must reach the procedure unchanged, unlike in the two pediatric forms.
    c.boxes << value("txtFileNum", 19) << value("txtTapeNum", 20) << freeText("rtfRemarks", 22, false) << freeText("rtfDoppler", 23, false);
    return c;
}

QString shown(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    // The cast is unchecked: whatever is not a line edit must be a text edit, and the box must
    // exist.
    return static_cast<QTextEdit*>(box)->toPlainText();
}

class EchoViewFormsTest : public test::SavedEchoViewTest, public ::testing::WithParamInterface<FormCase> {
protected:
    void SetUp() override
    {
        SavedEchoViewTest::SetUp();
        // No cardio fellow is given, so the seeded log row leaves that column out.
        seedSavedResult(GetParam().formType);
    }
    // The inquiry's view of the saved result: the form its table names at the site.
    std::unique_ptr<echo2d::EchoViewForm> view()
    {
        // The form opened is the one the dispatch returns, not the one named in the case, so a
        // wrong table entry is reported here and then also affects the rest of the test.
        const DispatchChoice choice = chooseViewForm(QStringLiteral("TAMBRI"), {GetParam().formType});
        EXPECT_EQ(choice.form, GetParam().form);
        return openRegistered<echo2d::EchoViewForm>(choice.form, true, QStringLiteral("R1"));
    }
};

TEST_P(EchoViewFormsTest, EveryBoxIsSavedInItsArgumentReopenedThroughTheInquiryAndPrinted)
{
    const FormCase& c = GetParam();
    // The list covers every argument: mode, request, result date, requesting physician, boxes.
    std::set<int> covered{1, 2, c.dateArgument, c.requestingArgument};
    for (const Box& box : c.boxes)
        covered.insert(box.argument);
    // The set merges duplicates, so a count and a highest number that both equal the argument
    // total mean that 1 to that total are each present. If two boxes of the ten-argument form both
    // claimed 7, the size would be 9.
    ASSERT_EQ(int(covered.size()), c.arguments);
    ASSERT_EQ(*covered.rbegin(), c.arguments);

    auto form = view();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->txtRequestNum->text(), "R1");
    // Format A takes the name as the result log's record gives it, the others look it up.
    EXPECT_EQ(form->txtDoctor->text(), c.loadedDoctor);
    for (const Box& box : c.boxes) {
        auto* control = form->findChild<QWidget*>(box.name);
        ASSERT_NE(control, nullptr) << box.name.toStdString();
        // Typing adds to what a box already holds, so the exact comparison after the save also
        // needs the box to be empty when the form opens.
        QTest::keyClicks(control, box.typed);
    }
    form->txtRequestingID->setText(QStringLiteral("D2"));
    form->cmdRequesting->click();
    EXPECT_EQ(form->txtRequesting->text(), "DR. LIM,ANA T");
    // Two days ago differs from both today and the seeded result date of yesterday, so the saved
    // argument can only match if it came from the date box.
    const QDate resultDay = QDate::currentDate().addDays(-2);
    form->txtResultDate->setDate(resultDay);

    // The spies are set up just before the save, so the single calls expected below are those of
    // the save.
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    ProcedureSpy exam(c.procedure);
    form->cmdSave_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), c.logArguments);
    // Recorded arguments are indexed from 0, so index 10 below is the log's eleventh argument. It
    // has the same place in the 12- and 13-argument lists.
    EXPECT_EQ(log.calls.first()[0].toString(), "1") << "the result log row exists";
    EXPECT_EQ(log.calls.first()[10].toString(), c.formType) << "the form type read from the result log";
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList& args = exam.calls.first();
    ASSERT_EQ(args.size(), c.arguments);
    EXPECT_EQ(args[0].toString(), "0") << "no exam row yet";
    EXPECT_EQ(args[1].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[c.dateArgument - 1]).date(), resultDay);
    EXPECT_EQ(args[c.requestingArgument - 1].toString(), "D2");
    for (const Box& box : c.boxes)
        EXPECT_EQ(args[box.argument - 1].toString(), box.stored) << box.name.toStdString();
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X") << "no status update";
    // The first form is destroyed before the second opens, so the values compared below must come
    // from what was stored, not from widgets still in memory.
    form.reset();

    auto reopened = view();
    for (const Box& box : c.boxes)
        EXPECT_EQ(shown(reopened->findChild<QWidget*>(box.name)), box.stored) << box.name.toStdString();
    EXPECT_EQ(reopened->txtRequestingID->text(), "D2");
    EXPECT_FALSE(reopened->txtRequesting->text().isEmpty());
    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    // The first save passed 0, so a last call that starts with 1 proves the procedure ran again,
    // this time for an exam row that exists.
    EXPECT_EQ(exam.calls.last()[0].toString(), "1");
    EXPECT_FALSE(reopened->isVisible());
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, c.reportCaption);
    // Joining the rows lets each value be looked for in the whole report, whichever row it is
    // printed in.
    const QString printed = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const Box& box : c.boxes)
        EXPECT_TRUE(printed.contains(test::printedValue(box.stored))) << box.name.toStdString() << " missing from the report";
    // The report puts the given name first, while the form's box showed the same physician as DR.
    // LIM,ANA T.
    EXPECT_TRUE(printed.contains(QStringLiteral("DR. ANA LIM"))) << "the requesting physician";
}

// The form name becomes the test's suffix, so it must be unique among the cases and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, EchoViewFormsTest, ::testing::Values(pediaA(), pediaB(), adult()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.form.toStdString(); });

} // namespace
