// The saved 2-D echo results that the inquiry opens at two sites: what each form fills from the
// result log, which header boxes the user may change, the result-date check, and a correction
// saved after the request row was removed.
#include "EchoViewTestSupport.h"
#include "results/echo2d/EchoViewForm.h"
#include "results/framework/ResultDispatch.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace cardio;
using namespace cardio::results;

namespace {

struct ViewCase {
    QString formType, form;
    bool showsFellow;       // the cardio fellow is loaded from the result log
    bool checksResultDate;  // a result date later than today is refused
};

const ViewCase kCases[] = {
    {"I", "frmPedia2DEcho_A", true, true},
    {"J", "frmPedia2DEcho_B", false, false},
    {"K", "frmAdult2DEcho", false, false},
};

class EchoViewRulesTest : public test::SavedEchoViewTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    void SetUp() override
    {
        SavedEchoViewTest::SetUp();
        seedSavedResult(GetParam().formType, QStringLiteral("D2"));
    }
    std::unique_ptr<echo2d::EchoViewForm> view()
    {
        return openRegistered<echo2d::EchoViewForm>(GetParam().form, true, QStringLiteral("R1"));
    }
    QString storedFellow() { return text("SELECT CardioFellowID FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"); }
};

TEST_P(EchoViewRulesTest, TheCardioFellowIsShownOnlyWhereTheFormKeepsItAndASaveNeverErasesIt)
{
    auto form = view();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->txtCardioFellowID, nullptr);
    EXPECT_EQ(form->txtCardioFellowID->text(), GetParam().showsFellow ? "D2" : "");
    if (!GetParam().showsFellow)
        EXPECT_EQ(form->txtCardioFellow->text(), "");
    form->cmdSave_Click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_EQ(storedFellow(), "D2");
}

TEST_P(EchoViewRulesTest, ALaterResultDateIsRefusedOnlyWhereTheFormChecksIt)
{
    auto form = view();
    form->txtResultDate->setDate(QDate::currentDate().addDays(1));
    emit form->txtResultDate->editingFinished();
    EXPECT_EQ(prompts.wasAsked(QStringLiteral("Date should not be later than the current date ...")), GetParam().checksResultDate);
    EXPECT_EQ(form->txtResultDate->date() == QDate::currentDate().addDays(1), !GetParam().checksResultDate);
}

TEST_P(EchoViewRulesTest, ACorrectionSavesAfterTheRequestRowWasRemoved)
{
    run("DELETE FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'");
    auto form = view();
    form->findChild<QLineEdit*>(QStringLiteral("txtFileNum"))->setText(QStringLiteral("F-9"));
    form->cmdSave_Click();
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("There is no request to save a result for.")));
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtMaster"), 0) << "the status updates change nothing";
    EXPECT_EQ(storedFellow(), "D2");
}

INSTANTIATE_TEST_SUITE_P(Forms, EchoViewRulesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.form.toStdString(); });

class AdultEchoHeaderTest : public EchoViewRulesTest {};

// The attending physician changes only through its look-up and the address boxes are
// read-only; the reader and the requesting physician are typed or looked up.
TEST_P(AdultEchoHeaderTest, OnlyTheReaderAndTheRequestingPhysicianAreTyped)
{
    auto form = view();
    const QList<QPair<QString, bool>> boxes{{"txtDoctorId", true},     {"txtDoctor", true},        {"txtZipCode", true},
                                            {"txtTown", true},         {"txtHouseStreet", true},   {"txtBarangay", true},
                                            {"txtReaderId", false},    {"txtReader", false},       {"txtRequestingID", false},
                                            {"txtRequesting", false},  {"txtFileNum", false},      {"txtTapeNum", false}};
    for (const auto& [name, readOnly] : boxes) {
        auto* box = form->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        EXPECT_EQ(box->isReadOnly(), readOnly) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Form, AdultEchoHeaderTest, ::testing::Values(kCases[2]),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.form.toStdString(); });

} // namespace
