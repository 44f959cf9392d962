#include "results/neuro/frmAddHemodynamic.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "shared/Globals.h"

#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;
using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;

namespace {

const QString kCaption = QStringLiteral("Hemodynamic Cardiovascular Laboratory");

RecordDeclaration hemodynamicRecord()
{
    RecordDeclaration exam;
    exam.table = QStringLiteral("Cardio..tbHrt_ExamHemodynamic");
    exam.key = QStringLiteral("requestnum");
    exam.procedure = QStringLiteral("Cardio..sp_HrtExamHemodynamic");
    exam.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
    exam.columns = {{QStringLiteral("ResultDate"), ColumnRead::Moment}, {QStringLiteral("Interpretation")}};
    exam.arguments = {RecordArgument::mode(),
                      RecordArgument::key(),
                      RecordArgument::value(QStringLiteral("HospNum")),
                      RecordArgument::value(QStringLiteral("IdNum")),
                      RecordArgument::resultDate(),
                      RecordArgument::value(QStringLiteral("Interpretation"))};
    return exam;
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmAddHemodynamic::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = kCaption;
        p.exam = hemodynamicRecord();
        p.hiddenHeaderRows = {header::ExamName};
        p.headerCaptions = {{header::Doctor, QStringLiteral("Angiographer")}, {header::Reader, QStringLiteral("Cardio Fellow")}};
        // Twelve arguments and an empty fellow.
        p.logTail = {LogArgument::Empty};
        p.commands.print = {Step::SaveQuiet, Step::Print};
        p.commands.verify = {Step::SupervisorVerify};
        p.commands.verifyCaption = QStringLiteral("Verify");
        p.commandRow = CommandRow::printSave();
        p.commandRow.cancelName = QStringLiteral("cmdCancel");
        p.reportFile = QStringLiteral("Exam_Hemodynamic.rpt");
        p.reportCaption = kCaption;
        p.doctorSearchByName = true;
        p.readerPicked = NameFormat::DrFirstMiddleLast;
        p.readerSearchByName = true;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.bindings = {Binding::rich(QStringLiteral("rtfInterpretation"), QString(), QStringLiteral("Interpretation"), Codec::PlainText,
                                    {.page = QStringLiteral("Interpretation")}),
                      Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date)};
        return p;
    }();
    return profile;
}

frmAddHemodynamic::frmAddHemodynamic(QWidget* parent) : ResultForm(declaration(), parent)
{
    cmdPrintOnly = cardio::ui::newButton(QStringLiteral("cmdPrintOnly"), QStringLiteral("&Print w/o Saving"));
    addToCommandRow(cmdPrintOnly, cmdCancel);
    onSignal(cmdPrintOnly, &QPushButton::clicked, [this] { cmdPrintOnly_Click(); });
}

void frmAddHemodynamic::cmdPrintOnly_Click()
{
    if (Prompts::ask(QStringLiteral("You will not be able to save changes to the report! Are you sure you want to proceed?"),
                     QStringLiteral("Print without saving"), Icon::Question, Buttons::YesNo, Answer::Yes)
        == Answer::Yes)
        print();
}

// A quirk of this form: the exam row takes the hospital and admission numbers as the opener
// gave them, not as the header shows them.
void frmAddHemodynamic::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    record.setValue(QStringLiteral("HospNum"), property("PatHospNum").toString());
    record.setValue(QStringLiteral("IdNum"), property("PatIdNum").toString());
}

// A new result is captioned with its exam's name.
void frmAddHemodynamic::loaded()
{
    if (!ShowRecord() && !txtExamName->text().isEmpty())
        setWindowTitle(txtExamName->text());
}

void frmAddHemodynamic::printResult()
{
    const QString patient = txtLname->text() + QStringLiteral(",  ") + txtFname->text() + QStringLiteral(" ") + txtMname->text();
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\Exam_Hemodynamic.rpt"),
                              {PatRequestNum(), patient, txtDoctor->text(), txtReader->text()});
    modRedurIzadi::ShowReport(false, kCaption, false);
}

} // namespace cardio::results
