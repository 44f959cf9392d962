#include "../framework/ResultTestSupport.h"
#include "support/FailingProcedure.h"
#include "platform/suite/SuiteTestSupport.h"
#include "results/framework/ResultForm.h"
#include "reports/ReportRoutines.h"
#include "results/neuro/NeuroForms.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace cardio;
using namespace cardio::results;
using cardio::test::ProcedureSpy;

namespace {

// One neuro form: its exam procedure with the position (from 1) of each typed control's
// argument, its result-log call and its report.
struct FormCase {
    QString name;
    QString procedure;
    QString table;
    int examArguments;
    QList<QPair<QString, int>> fields;
    QString logProcedure;
    int logArguments;
    bool readerRequired;
    QString reportCaption;
};

void PrintTo(const FormCase& c, std::ostream* out)
{
    *out << c.name.toStdString();
}

QList<FormCase> formCases()
{
    return {
        {"frmEEG", "Cardio..sp_HrtEEG", "Cardio..tbHrtEEG", 21,
         {{"txtFileNum", 3},           {"txtTapeNum", 4},           {"rtfMedications", 7},   {"txtLastAttack", 8},
          {"rtfTechnical", 9},         {"rtfImpression", 10},       {"txtHeight", 12},       {"txtWeight", 13},
          {"rtfRecordingStart", 15},   {"rtfRecordingEnd", 16},     {"rtfRecordingLength", 17}, {"rtfType", 18},
          {"rtfHandDominance", 19},    {"rtfPatientState", 20},     {"rtfPresentMeds", 21}},
         "Cardio..sp_hrtaddlogbook2", 15, true, "EEG"},
        {"frmCranial", "Cardio..sp_HrtCranial", "Cardio..tbHrt_ExamCranial", 8,
         {{"txtFileNum", 3}, {"txtTapeNum", 4}, {"rtfFindings", 6}, {"rtfImpression", 7}}, "Cardio..sp_hrtaddlogbook", 12, false, ""},
    };
}

QString valueFor(const QString& control) { return QStringLiteral("v-") + control; }

QString textOf(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* memo = qobject_cast<QTextEdit*>(control))
        return memo->toPlainText();
    return QStringLiteral("<no control>");
}

void typeInto(QWidget* control, const QString& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->clear();
        QTest::keyClicks(box, text);
    } else {
        auto* memo = qobject_cast<QTextEdit*>(control);
        memo->clear();
        QTest::keyClicks(memo, text);
    }
}

class NeuroTest : public test::ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        neuro::registerNeuroForms();
        // The site whose saved cranial rows the result search knows.
        run("INSERT INTO Cardio..tbHospitalInfo (ClientName) VALUES ('TAMBRI')");
        run("UPDATE Cardio..tbHrtMaster SET FormType = 'C' WHERE RequestNum = 'R1'");
    }
    static std::unique_ptr<ResultForm> open(const QString& name, bool showRecord)
    {
        return openRegistered<ResultForm>(name, showRecord, QStringLiteral("R1"));
    }
};

class NeuroFormTest : public NeuroTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(NeuroFormTest, TypedValuesAreSavedInTheirArgumentsReopenedIdenticalAndReported)
{
    const FormCase& form = GetParam();
    auto entry = open(form.name, false);
    ASSERT_TRUE(entry) << form.name.toStdString() << " opens the fallback";
    for (const auto& [control, position] : form.fields) {
        QWidget* box = entry->findChild<QWidget*>(control);
        ASSERT_TRUE(box) << control.toStdString();
        typeInto(box, QStringLiteral("  ") + valueFor(control) + QStringLiteral(" "));
    }
    QTest::keyClicks(entry->findChild<QLineEdit*>(QStringLiteral("txtRequestingID")), QStringLiteral("D1"));
    entry->txtResultDate->setDate(QDate::currentDate().addDays(-3));
    entry->txtReaderId->setText(QStringLiteral("D2"));
    ProcedureSpy exam(form.procedure);
    ProcedureSpy log(form.logProcedure);
    entry->cmdSave->click();
    ASSERT_TRUE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_FALSE(entry->isVisible());

    ASSERT_EQ(log.calls.size(), 1);
    ASSERT_EQ(log.calls.first().size(), form.logArguments);
    EXPECT_EQ(log.calls.first()[10].toString(), "C") << "the request's form type";
    EXPECT_EQ(log.calls.first()[11].toString(), "D2");
    for (int i = 12; i < form.logArguments; ++i)
        EXPECT_EQ(log.calls.first()[i].toString(), "") << "result-log argument " << i + 1 << ": no verifier of another form";

    ASSERT_EQ(exam.calls.size(), 1);
    const QVariantList args = exam.calls.first();
    ASSERT_EQ(args.size(), form.examArguments);
    EXPECT_EQ(args[0].toString(), "0");
    EXPECT_EQ(args[1].toString(), "R1");
    EXPECT_EQ(db::parseDateTime(args[4]).date(), QDate::currentDate().addDays(-3));
    for (const auto& [control, position] : form.fields)
        EXPECT_EQ(args[position - 1].toString(), valueFor(control)) << control.toStdString() << ": trimmed";

    auto reopened = open(form.name, true);
    for (const auto& [control, position] : form.fields)
        EXPECT_EQ(textOf(reopened->findChild<QWidget*>(control)), valueFor(control)) << control.toStdString();
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtRequestingID"))->text(), "D1");
    EXPECT_EQ(reopened->findChild<QLineEdit*>(QStringLiteral("txtRequesting"))->text(), "DR. CRUZ, JUAN");
    ProcedureSpy again(form.procedure);
    test::ViewerRecorder viewers;
    reopened->cmdPrint->click();
    ASSERT_EQ(again.calls.size(), 1);
    EXPECT_EQ(again.calls.first()[0].toString(), "1");
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(viewers.shown().first().caption, form.reportCaption);
    EXPECT_FALSE(reopened->isVisible());
    const QString shown = viewers.shown().first().rows.join(QLatin1Char('\n'));
    for (const auto& [control, position] : form.fields)
        EXPECT_TRUE(shown.contains(valueFor(control))) << control.toStdString() << "\n" << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("CRUZ"))) << shown.toStdString();
}

// A failing exam write undoes the result log and the statuses and is shown; the form stays open.
TEST_P(NeuroFormTest, AFailedExamWriteUndoesTheWholeSave)
{
    const FormCase& form = GetParam();
    auto entry = open(form.name, false);
    entry->txtReaderId->setText(QStringLiteral("D2"));
    {
        test::FailingProcedure failing(form.procedure, 1);
        entry->cmdSave->click();
    }
    EXPECT_TRUE(prompts.wasAsked(QStringLiteral("Data Not Successfully Saved.")));
    EXPECT_FALSE(prompts.wasAsked(QStringLiteral("Data Successfully Saved.")));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook WHERE RequestNum = 'R1'"), 0);
    EXPECT_EQ(text("SELECT requeststatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'R1'"), "X");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(form.table)), 0);
}

// Only the EEG asks for the reader before it saves or prints.
TEST_P(NeuroFormTest, AnEmptyReaderStopsSaveAndPrintOnlyWhereTheFormAsksForIt)
{
    const FormCase& form = GetParam();
    test::ViewerRecorder viewers;
    for (const char* button : {"cmdSave", "cmdPrint"}) {
        auto entry = open(form.name, false);
        prompts.clear();
        if (form.readerRequired)
            test::cancelNextList();
        entry->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        EXPECT_EQ(prompts.wasAsked(QStringLiteral("Please fill up the entry for the Cardiologist.")), form.readerRequired) << button;
        EXPECT_EQ(count("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), form.readerRequired ? 0 : 1) << button;
        run("DELETE FROM Cardio..tbHrtLogBook");
    }
    EXPECT_EQ(viewers.shown().size(), form.readerRequired ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, NeuroFormTest, ::testing::ValuesIn(formCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name.toStdString(); });

// Apostrophes typed into the EEG's texts become backticks; file, tape and weight keep them.
TEST_F(NeuroTest, TheEegTurnsApostrophesIntoBackticksOnlyInItsTexts)
{
    const QList<QPair<QString, QString>> cases{{"txtLastAttack", "o`k"}, {"rtfRecordingStart", "o`k"}, {"rtfMedications", "o`k"},
                                               {"rtfTechnical", "o`k"},  {"txtWeight", "o'k"},          {"txtFileNum", "o'k"},
                                               {"txtTapeNum", "o'k"}};
    auto form = open(QStringLiteral("frmEEG"), false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    for (const auto& [control, stored] : cases)
        typeInto(form->findChild<QWidget*>(control), QStringLiteral("o'k"));
    ASSERT_TRUE(form->Save_Heart());
    const QStringList columns{"LastAttack", "RecordingStart", "MEDICATIONS", "Technical", "Weight", "FileNum", "TapeNum"};
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM Cardio..tbHrtEEG WHERE requestnum = 'R1'").arg(columns[i])), cases[i].second)
            << cases[i].first.toStdString();
}

// The hidden clinical data and the read-only blood pressure go back as the saved row held them.
TEST_F(NeuroTest, TheEegKeepsItsHiddenClinicalDataAndBloodPressure)
{
    auto entry = open(QStringLiteral("frmEEG"), false);
    entry->txtReaderId->setText(QStringLiteral("D2"));
    ASSERT_TRUE(entry->Save_Heart());
    run("UPDATE Cardio..tbHrtEEG SET ClinicalData = 'seizures', BP = '120/80' WHERE requestnum = 'R1'");
    auto reopened = open(QStringLiteral("frmEEG"), true);
    EXPECT_FALSE(reopened->findChild<QTextEdit*>(QStringLiteral("rtfClinical"))->isVisible());
    EXPECT_TRUE(reopened->findChild<QLineEdit*>(QStringLiteral("txtBP"))->isReadOnly());
    ProcedureSpy exam(QStringLiteral("Cardio..sp_HrtEEG"));
    ASSERT_TRUE(reopened->Save_Heart());
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.first()[5].toString(), "seizures");
    EXPECT_EQ(exam.calls.first()[13].toString(), "120/80");
}

// The EEG's report takes the request's form type and the request number.
TEST_F(NeuroTest, TheEegReportTakesTheFormTypeAndTheRequestNumber)
{
    auto form = open(QStringLiteral("frmEEG"), false);
    form->txtReaderId->setText(QStringLiteral("D2"));
    QStringList parameters;
    test::ViewerRecorder viewers([&parameters](frmReportViewer*) {
        if (gblReport)
            for (int i = 0; i < gblReport->parameterFieldCount(); ++i)
                parameters << gblReport->parameterValue(i).value_or(QVariant()).toString();
    });
    form->cmdPrint->click();
    ASSERT_EQ(viewers.shown().size(), 1);
    EXPECT_EQ(parameters, (QStringList{QStringLiteral("C"), QStringLiteral("R1")}));
}

} // namespace
