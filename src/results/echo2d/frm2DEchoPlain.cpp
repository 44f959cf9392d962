#include "results/echo2d/frm2DEchoPlain.h"
#include "reports/ReportRoutines.h"
#include "results/echo2d/CombinedEcho.h"
#include "results/echo2d/Echo2dLayout.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace cardio::results::echo2d;

namespace cardio::results {

const int kDopplerPage = 1;

frm2DEchoPlain::frm2DEchoPlain(QWidget* parent) : SiteEchoForm(plainProfile(), parent)
{
    sstbResults = tabResult;
    sstbResults->setObjectName(QStringLiteral("sstbResults"));
    closeLines(sstbResults);
    // The frame's coded list is this page's "Normal Interpretation".
    cmdCoded = cmdList;
    frameGrid(sstbResults, QStringLiteral("Interpretatation"), QStringLiteral("INTERPRETATION"))->addWidget(cmdCoded, 0, 0);
}

void frm2DEchoPlain::loaded()
{
    SiteEchoForm::loaded();
    captionWithExamName();
    // The Doppler page by the form type; any other type leaves it as it is.
    if (keptFormType() == QLatin1String("U"))
        sstbResults->setTabEnabled(kDopplerPage, false);
    else if (keptFormType() == QLatin1String("V"))
        sstbResults->setTabEnabled(kDopplerPage, true);
}

// The result date shown is the adult row's own.
void frm2DEchoPlain::examLoaded(const ResultRecord& record)
{
    txtResultDate->setDateTime(record.dateValue(QStringLiteral("ResultDate")));
}

void frm2DEchoPlain::printShown()
{
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\Exam_2DEcho_KWN.rpt"),
                              {gblCompanyAddress, PatRequestNum(), printedName(), txtAge->text(), txtSex->text(), printedAddress(),
                               txtDoctor->text(), txtReader->text(), txtBdate->text(), windowTitle()});
    modRedurIzadi::ShowReport(false, profile().reportCaption, false);
}

} // namespace cardio::results
