#include "../framework/ResultTestSupport.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/ecg/EcgForms.h"
#include "results/ecg/SiteEcgForm.h"
#include "support/FailingProcedure.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::results::ecg::SiteEcgForm;
using cardio::test::ProcedureSpy;

namespace {

// One site ECG form: its exam row and procedure, the editor's column, and its own boxes in the
// procedure's order from the fourth argument with their columns.
struct SiteForm {
    QString name;
    QString table;
    QString procedure;
    QString interpretation;
    QList<QPair<QString, QString>> boxes;
};

void PrintTo(const SiteForm& form, std::ostream* out)
{
    *out << form.name.toStdString();
}

QList<SiteForm> siteForms()
{
    return {
        {"frmECG_KNTB", "tbhrt_ExamECG_KNTB", "Cardio..sp_HrtExamECG_KNTB", "Interpretation", {}},
        {"frmECG_ZRVL", "tbhrt_ExamECG_ZRVL", "Cardio..sp_HrtExamECG_ZRVL", "Interpretation",
         {{"txtECG", "ECG"}, {"txtClinical", "Clinical"}, {"txtVentrical", "Ventrical"}, {"txtAtrial", "Atrial"},
          {"txtRhythm", "Rhythm"}, {"txtPR", "PR"}, {"txtQRS", "QRS"}, {"txtQT", "QT"}, {"txtORS", "ORS"}},
        },
        {"frmElectroCardio", "tbhrt_Ecg", "Cardio..sp_HrtECGExam", "Impression",
         {{"txtService", "Service"}, {"txtClinical", "Clinical"}, {"Result1", "Result1"}, {"Result2", "Result2"},
          {"Result3", "Result3"}, {"Result4", "Result4"}, {"Result5", "Result5"}, {"Result6", "Result6"}, {"Result7", "Result7"}},
        },
    };
}

// A distinct value per box, with the blanks and the apostrophe that must be stored as typed.
QString typedFor(int box) { return QStringLiteral(" %1 bpm's ").arg(60 + box); }

const QString kTyped = QStringLiteral("Sinus rhythm, patient's normal ECG");
const QString kStored = QStringLiteral("Sinus rhythm, patient`s normal ECG");

class SiteEcgFormTest : public test::ResultTest, public ::testing::WithParamInterface<SiteForm> {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        ecg::registerEcgForms();
    }

    std::unique_ptr<SiteEcgForm> open(bool showRecord) { return openRegistered<SiteEcgForm>(GetParam().name, showRecord, "R1"); }

    static void typeInto(QWidget* box, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->clear();
        QTest::keyClicks(box, text);
    }

    // Every box of the form typed, the interpretation with an apostrophe, the reader D2 and
    // a result date three days back.
    void typeValues(SiteEcgForm* form)
    {
        for (int i = 0; i < GetParam().boxes.size(); ++i)
            typeInto(form->findChild<QLineEdit*>(GetParam().boxes[i].first), typedFor(i));
        typeInto(form->findChild<QTextEdit*>(QStringLiteral("txtInterpretation")), kTyped);
        form->txtReaderId->setText(QStringLiteral("D2"));
        form->txtResultDate->setDate(QDate::currentDate().addDays(-3));
    }

    int examRows() { return count(QStringLiteral("SELECT COUNT(*) FROM Cardio..%1 WHERE RequestNum = 'R1'").arg(GetParam().table)); }
};

TEST_P(SiteEcgFormTest, TypedValuesAreSavedAsTypedInOneRowReopenedIdenticalAndReported)
{
    const SiteForm& form = GetParam();
    auto entry = open(false);
    ASSERT_TRUE(entry) << form.name.toStdString() << " is not registered";
    typeValues(entry.get());
    ProcedureSpy exam(form.procedure);
    ProcedureSpy log(QStringLiteral("Cardio..sp_hrtaddlogbook"));
    entry->cmdSave_Click();

    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data has been successfully saved.")));
    EXPECT_FALSE(entry->isVisible());
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_EQ(log.calls.first().size(), 12);
    EXPECT_EQ(log.calls.first().first().toString(), "0");
    EXPECT_EQ(log.calls.first()[11].toString(), "D2");
    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), 3 + form.boxes.size());
    EXPECT_EQ(args[0].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[1]).date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(args[2].toString(), kStored);
    for (int i = 0; i < form.boxes.size(); ++i)
        EXPECT_EQ(args[3 + i].toString(), typedFor(i)) << form.boxes[i].second.toStdString();
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "W");
    EXPECT_EQ(text("SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N1'"), "W");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);

    auto reopened = open(true);
    for (int i = 0; i < form.boxes.size(); ++i)
        EXPECT_EQ(reopened->findChild<QLineEdit*>(form.boxes[i].first)->text(), typedFor(i)) << form.boxes[i].second.toStdString();
    EXPECT_EQ(reopened->findChild<QTextEdit*>(QStringLiteral("txtInterpretation"))->toPlainText(), kStored);
    EXPECT_EQ(reopened->txtResultDate->date(), QDate::currentDate().addDays(-3));
    EXPECT_EQ(reopened->txtReader->text(), "LIM, ANA T");

    test::ViewerRecorder viewers;
    reopened->cmdPrint_Click();
    EXPECT_EQ(log.calls.last().first().toString(), "1") << "a saved result is rewritten";
    EXPECT_EQ(examRows(), 1);
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, "ECG");
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(gblCompanyName)) << "the hospital's name in its place among the parameters";
    EXPECT_TRUE(shown.contains(kStored)) << shown.toStdString();
    for (int i = 0; i < form.boxes.size(); ++i)
        EXPECT_TRUE(shown.contains(typedFor(i).trimmed())) << form.boxes[i].second.toStdString() << "\n" << shown.toStdString();
}

TEST_P(SiteEcgFormTest, AFailingExamRowLeavesNothingWrittenAndTheFormOpen)
{
    auto entry = open(false);
    ASSERT_TRUE(entry);
    typeValues(entry.get());
    {
        test::FailingProcedure failing(GetParam().procedure, 1);
        entry->cmdSave_Click();
    }
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(examRows(), 0);
    entry->cmdSave_Click();
    EXPECT_EQ(examRows(), 1) << "the next save writes everything";
}

INSTANTIATE_TEST_SUITE_P(SiteForms, SiteEcgFormTest, ::testing::ValuesIn(siteForms()),
                         [](const auto& info) { return info.param.name.toStdString(); });

class SiteEcgFrameTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        ecg::registerEcgForms();
    }
};

TEST_F(SiteEcgFrameTest, ReaderTypedInUpperCaseIsLookedUpByEnter)
{
    auto form = openRegistered<SiteEcgForm>(QStringLiteral("frmECG_ZRVL"), false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    form->txtReader->setFocus();
    QTest::keyClicks(form->txtReader, QStringLiteral("li"));
    EXPECT_EQ(form->txtReader->text(), "LI");
    test::pickWithFilter(QStringLiteral("LIM"));
    QTest::keyClick(form->txtReader, Qt::Key_Return);
    EXPECT_EQ(form->txtReader->text(), "LIM,ANA T");
    EXPECT_EQ(form->txtReaderId->text(), "D2");
}

TEST_F(SiteEcgFrameTest, CodedInterpretationIsAppendedAndLeavesTheMeasurementsAlone)
{
    run("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('N1', 'NORMAL', ?)",
        {QStringLiteral("Normal ECG") + QChar(236) + QChar(10) + QStringLiteral("study")});
    auto form = openRegistered<SiteEcgForm>(QStringLiteral("frmElectroCardio"), false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    auto* interpretation = form->findChild<QTextEdit*>(QStringLiteral("txtInterpretation"));
    interpretation->setPlainText(QStringLiteral("Typed. "));
    form->findChild<QLineEdit*>(QStringLiteral("Result1"))->setText(QStringLiteral("72"));
    test::pickWithFilter(QStringLiteral("NORMAL"));
    form->cmdList_Click();
    EXPECT_EQ(interpretation->toPlainText(), "Typed. Normal ECGstudy");
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Result1"))->text(), "72");
}

TEST_F(SiteEcgFrameTest, CancelAnsweredNoKeepsTheFormAndItsValues)
{
    auto form = openRegistered<SiteEcgForm>(QStringLiteral("frmECG_KNTB"), false, QStringLiteral("R1"));
    ASSERT_TRUE(form);
    form->findChild<QTextEdit*>(QStringLiteral("txtInterpretation"))->setPlainText(QStringLiteral("kept"));
    prompts.answer(ui::Answer::No);
    form->cmdCancel_Click();
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Changes will be ignored! Do you wish to exit?")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->findChild<QTextEdit*>(QStringLiteral("txtInterpretation"))->toPlainText(), "kept");
    prompts.answer(ui::Answer::Yes);
    form->cmdCancel_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), 0);
}

} // namespace
