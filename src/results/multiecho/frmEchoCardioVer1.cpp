#include "results/multiecho/frmEchoCardioVer1.h"
#include "results/multiecho/MultiEchoRecords.h"
#include "results/multiecho/frmEcho_CardiosonogramVer1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;
using namespace cardio::results::multiecho;

namespace {

const Binding kCaseNum = Binding::box(QStringLiteral("txtCaseNum"), QStringLiteral("Case No."), QStringLiteral("CaseNum"), Codec::AsTyped,
                                      {.page = QStringLiteral("&Result")});

// The exam row of the 54-argument list: request, result date, case number, interpretation
// and the 50 page values.
const RecordDeclaration& firstCardiosonogramRecord()
{
    static const RecordDeclaration record =
        echoRow(QStringLiteral("Cardio..tbhrt_ExamEchoCardiosonogram"), QStringLiteral("Cardio..sp_HrtExamEchoCardiosonogram"),
                {QStringLiteral("CaseNum"), QStringLiteral("Interpretation")}, firstCardiosonogramFields(), firstCardiosonogramFields());
    return record;
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmEchoCardioVer1::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = family(firstCardiosonogramRecord(), {kCaseNum, interpretation()}, firstCardiosonogramFields());
        p.caption = QStringLiteral(" ");
        p.pages = {firstCardiosonogramPage()};
        // Nineteen arguments; a verifier only from a verification of this form, which has none.
        p.logTail = {LogArgument::Empty, LogArgument::Empty,  LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        p.reportFile = QStringLiteral("EchoCardiography.rpt");
        p.reportCaption = QStringLiteral("EchoCardiography");
        p.commandRow = {.printName = QStringLiteral("cmdSavePrint"), .cancelName = QStringLiteral("cmdExit"), .codedCaption = QStringLiteral("Coded")};
        return p;
    }();
    return profile;
}

frmEchoCardioVer1::frmEchoCardioVer1(QWidget* parent) : TwoPageEchoForm(declaration(), QString(), parent)
{
    txtCaseNum = control<QLineEdit>(kCaseNum);
    // The doctor is picked, never typed; Enter still looks up the name shown.
    txtDoctor->setReadOnly(true);
    startHint();
}

} // namespace cardio::results
