#include "results/multiecho/frmEchoCardiosonogram.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "results/multiecho/AdultPages.h"
#include "results/multiecho/MultiEchoRecords.h"
#include "shared/Globals.h"

#include <QLineEdit>
#include <QPushButton>

using namespace cardio::results;
using namespace cardio::results::multiecho;

namespace cardio::results {

const ResultFormProfile& frmEchoCardiosonogram::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p =
            family(adultRecord(AdultLayout::Measurement), {clinical(), interpretation()}, measurementFields() + modeFields() + dopplerFields());
        p.pages = {measurementPage(), dopplerPage()};
        // A reader outside both layouts is refused before anything is written.
        p.commands.save = {Step::Stage, Step::Save, Step::Close};
        p.commands.print = {Step::Stage, Step::Save, Step::Close, Step::Print};
        return p;
    }();
    return profile;
}

frmEchoCardiosonogram::frmEchoCardiosonogram(QWidget* parent) : TwoPageEchoForm(declaration(), QStringLiteral("0"), parent)
{
    cmdNext2 = pageButton(dopplerPage());
    cmdNext2->setEnabled(false);
    onSignal(txtReaderId, &QLineEdit::textChanged, [this] { applyDopplerRule(); });
    startHint();
}

void frmEchoCardiosonogram::openPage(const QString& button)
{
    if (button != QLatin1String("cmdNext")) {
        ResultForm::openPage(button);
        return;
    }
    switch (adultLayout(txtReaderId->text())) {
    case AdultLayout::Measurement: exchange(measurementPage()); break;
    case AdultLayout::MMode: exchange(modePage()); break;
    case AdultLayout::None: break;
    }
}

const RecordDeclaration& frmEchoCardiosonogram::examDeclaration() const
{
    return adultRecord(adultLayout(txtReaderId->text()));
}

bool frmEchoCardiosonogram::stageReport()
{
    if (adultLayout(txtReaderId->text()) != AdultLayout::None)
        return true;
    cardio::ui::Prompts::show(QStringLiteral("Data Not Successfully Saved."), QStringLiteral("Message"));
    return false;
}

void frmEchoCardiosonogram::printResult()
{
    const AdultReport* report = adultReport(txtReaderId->text(), examCode());
    if (!report)
        return;
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\") + report->file, {PatRequestNum(), gblCompanyName, gblCompanyAddress});
    modRedurIzadi::ShowReport(false, report->caption, false);
}

void frmEchoCardiosonogram::loaded() { applyDopplerRule(); }

void frmEchoCardiosonogram::applyDopplerRule() { cmdNext2->setEnabled(dopplerPageOpen(txtReaderId->text(), examCode())); }

} // namespace cardio::results
