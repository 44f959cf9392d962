// The caption a result window carries once it has loaded, for a new result and for a saved one
// opened again from the inquiry: a fixed caption of the form's own, or the exam's name where the
// form has none (a window titled blank shows nothing in the task bar or the window list).
#include "AllResultForms.h"
#include "ResultTestSupport.h"
#include "results/framework/ResultForm.h"
#include "shared/Globals.h"

using namespace cardio;
using namespace cardio::results;

namespace {

const QString kExamName = QStringLiteral("CARDIAC SCREENING");

struct CaptionCase {
    const char* form;
    QString caption;
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.form; }

// The forms whose new result takes the exam's name; their saved results follow their own loads.
const QList<CaptionCase> kNewResultCaptions{
    {"frmGenericEcho", kExamName}, {"frm2DEchoPlain", kExamName}, {"frm2DEchoVer1", kExamName},
};

// The forms captioned alike for a new result and a saved one.
const QList<CaptionCase> kCaptions{
    {"frmAdd2DEcho", kExamName},
    {"frmAdd2DEchoBroke", kExamName},
    {"frmECG_KNTB", kExamName},
    {"frmECG_ZRVL", kExamName},
    {"frmElectroCardio", QStringLiteral("ECG")},
    {"frmEchoCardio", kExamName},
    {"frmEchoCardioVer1", kExamName},
    {"frmEchoCardioVer2", kExamName},
    {"frmEchoCardio_NLWV", kExamName},
    {"frmEchoCardiosonogram", kExamName},
    {"frmEchoPedia", QStringLiteral("2D EchoPedia")},   // the form's own name for the exam it found
    {"frmElectroCardiography_VOKT", kExamName},
    // Without a protocol chosen: the protocols' own captions are the stress form's tests.
    {"frmStress", kExamName},
};

class ExamCaptionTest : public test::ResultTest, public ::testing::WithParamInterface<CaptionCase> {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        test::registerAllResultForms();
        gblStressProtocol.clear();
    }
    void TearDown() override
    {
        gblStressProtocol.clear();
        ResultTest::TearDown();
    }
    QString captionOf(bool showRecord)
    {
        auto form = openRegistered<ResultForm>(QString::fromLatin1(GetParam().form), showRecord, QStringLiteral("R1"));
        EXPECT_TRUE(form);
        return form ? form->windowTitle() : QString();
    }
};

TEST_P(ExamCaptionTest, ANewResultIsCaptioned)
{
    EXPECT_EQ(captionOf(false).toStdString(), GetParam().caption.toStdString());
}

class SavedCaptionTest : public ExamCaptionTest {};

TEST_P(SavedCaptionTest, ASavedResultOpenedAgainIsCaptionedAsANewOne)
{
    run("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, ResultDate, PatientType, FormType, DoctorID, UserID) "
        "VALUES ('R1', 'H1', 'A1', 'EX1', ?, ?, 'I', 'X', 'D1', 'CLERK')",
        {QDateTime(QDate::currentDate(), QTime(9, 30)), QDateTime(QDate::currentDate(), QTime(11, 0))});
    EXPECT_EQ(captionOf(true).toStdString(), GetParam().caption.toStdString());
}

std::string formOf(const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.form; }

INSTANTIATE_TEST_SUITE_P(NewResultOnly, ExamCaptionTest, ::testing::ValuesIn(kNewResultCaptions), formOf);
INSTANTIATE_TEST_SUITE_P(ResultWindows, ExamCaptionTest, ::testing::ValuesIn(kCaptions), formOf);
INSTANTIATE_TEST_SUITE_P(ResultWindows, SavedCaptionTest, ::testing::ValuesIn(kCaptions), formOf);

} // namespace
