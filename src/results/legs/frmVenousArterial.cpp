#include "results/legs/frmVenousArterial.h"
#include "platform/ui/Prompts.h"
#include "results/legs/FindingsPage.h"
#include "results/legs/LegsReports.h"
#include "shared/Globals.h"

#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results::legs;

namespace cardio::results {

namespace {

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using ui::Prompts;

// One half's record: the request, the result date, the case number, the two texts with
// apostrophes as backticks, then its numbered findings.
RecordDeclaration halfRecord(const QString& table, const QString& procedure, const FindingsLayout& findings)
{
    RecordDeclaration d;
    d.table = table;
    d.procedure = procedure;
    d.columns = {{QStringLiteral("ResultDate"), ColumnRead::Moment}, {QStringLiteral("CaseNum")}, {findings.comments}, {findings.impression}};
    d.columns << cellColumns(findings.prefix, 1, findings.count);
    d.arguments = {RecordArgument::key(), RecordArgument::resultDate(), RecordArgument::value(QStringLiteral("CaseNum")),
                   RecordArgument::value(findings.comments, ArgumentFormat::Backticks),
                   RecordArgument::value(findings.impression, ArgumentFormat::Backticks)};
    d.arguments << cells(findings.prefix, 1, findings.count);
    return d;
}

// The findings of a half as page values, shown in its own findings dialog.
PageDeclaration findingsPage(const QString& button, const QString& caption, const FindingsLayout& findings)
{
    PageDeclaration page{button, caption, {}, {}};
    for (const QString& text : {findings.comments, findings.impression})
        page.values << Binding::member(text, text);
    for (int n = 1; n <= findings.count; ++n)
        page.values << Binding::member(findings.prefix + QString::number(n), findings.prefix + QString::number(n));
    page.open = [&findings](QWidget* parent, const PageDeclaration& declared, PageValues& values) {
        return exchangePage(declared, values,
                            [&](QMap<QString, QString>& exchanged) { return PageDialog::open<FindingsPage>(parent, exchanged, findings); });
    };
    return page;
}

const Binding kCaseNum =
    Binding::box(QStringLiteral("txtCaseNum"), QStringLiteral("Case No."), QStringLiteral("CaseNum"), Codec::AsTyped, {.page = header::Page});

const LegsReport kReports[] = {{"VenousLower_DQW.rpt", "Venous Lower"}, {"ArterialLower_DQW.rpt", "Arterial Lower"}};

} // namespace

const ResultFormProfile& frmVenousArterial::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Venous/Arterial Lower");
        p.exam = halfRecord(QStringLiteral("Cardio..tbHrt_ExamVenousLower_DQW"), QStringLiteral("Cardio..sp_HrtExamVenousLower_DQW"),
                            venousFindings());
        p.companions = {halfRecord(QStringLiteral("Cardio..tbHrt_ExamArterialLower_DQW"),
                                   QStringLiteral("Cardio..sp_HrtExamArterialLower_DQW"), arterialFindings())};
        p.pages = {findingsPage(QStringLiteral("cmdVenous"), QStringLiteral("&Venous Lower"), venousFindings()),
                   findingsPage(QStringLiteral("cmdArterial"), QStringLiteral("&Arterial Lower"), arterialFindings())};
        for (const PageDeclaration& page : p.pages)
            p.bindings << page.values;
        p.bindings << kCaseNum;
        p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Doctor"));
        p.hiddenHeaderRows = QStringList{QStringLiteral("HouseStreet"), QStringLiteral("Barangay"), header::Address};
        // The result log carries no technologist, and no verifier: a save is never a verification.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        p.successText = QStringLiteral("Data has been successfully saved.");
        p.readerPicked = NameFormat::LastCommaFirst;
        p.doctorSearchByName = true;
        p.readerSearchByName = true;
        p.loadedName = NameFormat::LastCommaBlankFirst;
        p.reportParameters = ReportParameters::RequestAndHospital;
        return p;
    }();
    return profile;
}

frmVenousArterial::frmVenousArterial(QWidget* parent) : ResultForm(declaration(), parent)
{
    cmdVenous = pageButton(profile().pages[0]);
    cmdArterial = pageButton(profile().pages[1]);
    cmdPrint->setObjectName(QStringLiteral("cmdSavePrint"));
    cmdCancel->setObjectName(QStringLiteral("cmdExit"));
}

void frmVenousArterial::loaded()
{
    // Edits after the load count as changes.
    for (QLineEdit* box : {control<QLineEdit>(kCaseNum), txtDoctor, txtReader})
        connect(box, &QLineEdit::textChanged, this, [this] { m_changed = true; });
}

void frmVenousArterial::openPage(const QString& button)
{
    for (const PageDeclaration& page : profile().pages)
        if (page.button == button && exchange(page))
            m_changed = true;
}

void frmVenousArterial::reject()
{
    if (m_changed
        && Prompts::ask(QStringLiteral("Save Changes?"), QStringLiteral("Warning"), Icon::None, Buttons::YesNo, Answer::Yes) == Answer::Yes) {
        cmdSave_Click();
        return;
    }
    closeUnsaved();
}

void frmVenousArterial::print()
{
    for (const LegsReport& report : kReports)
        showReport(report, {PatRequestNum(), gblCompanyName, gblCompanyAddress});
}

} // namespace cardio::results
