/*
 * Declares a dobutamine stress echo form on two screens and rearranges its tabs to match.
 * declaration() starts from the common stress profile and overrides what differs, and the base
 * constructor is given the result. The constructor then moves the result pages into a nested tab
 * widget, finding them by their tab captions, so the captions are a link between the profile and
 * the regrouping.
 */
#include "results/echo/frmDobuStress_Ver2.h"
#include "results/echo/EchoPages.h"
#include "results/echo/EchoRecord.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cardio::results {

using namespace echo;

namespace {

// The pages that "Screen 2" gathers, in order.
const QStringList kResults{"Baseline Study", "Dobu Stress Test", "Dobu Electrocardiogram", "Dobu-Stress Echo", "Conclusion"};

// "Screen 2", after "Screen 1": the frame of the dobutamine results, whose own tabs hold the
// baseline study, the three dobutamine texts and the conclusion, opening on the baseline study.
void groupDobutamineResults(QTabWidget* tabResult)
{
    auto* screen2 = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Dobutamine Stress Echocardiogram Results"));
    frame->setObjectName(QStringLiteral("fraDobutamineResults"));
    (new QVBoxLayout(screen2))->addWidget(frame);
    auto* results = new QTabWidget;
    results->setObjectName(QStringLiteral("sstbDobutamine"));
    (new QVBoxLayout(frame))->addWidget(results);
    // The outer loop sets the order of the inner tabs, whatever their order before. A caption with
    // no matching tab is skipped, and a page whose caption is not in the list stays where it is.
    for (const QString& caption : kResults)
        for (int i = 0; i < tabResult->count(); ++i)
            if (tabResult->tabText(i) == caption) {
                // The page is fetched before the tab goes, since the index means another page
                // afterwards. removeTab() does not delete the page, and addTab() gives it to the
                // new tab widget, so pointers to its controls remain valid.
                QWidget* page = tabResult->widget(i);
                tabResult->removeTab(i);
                results->addTab(page, caption);
                // The removal has shifted the later indexes, so the search stops here and starts
                // afresh for the next caption.
                break;
            }
    results->setCurrentIndex(0);
    // Runs after the pages have been taken out, so the position of "Screen 1" is the final one.
    // Inserting the page hands it, with the frame and inner tabs, to tabResult.
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == QLatin1String("Screen 1"))
            tabResult->insertTab(i + 1, screen2, QStringLiteral("Screen 2"));
}

} // namespace

const ResultFormProfile& frmDobuStress_Ver2::declaration()
{
    static const ResultFormProfile profile = [] {
        const QString screen1 = QStringLiteral("Screen 1");
        // The captions given to the last four texts also stand in kResults and are compared letter
        // for letter, as is "Screen 1"; rename them in both places.
        ResultFormProfile p = stressFamily(
            QStringLiteral("Dobu Stress Test"), false,
            {text("txtRemark", "Interpretation", "Interpretation", Widget::Rich, screen1),
             text("txtColorDoppler", "Color Flow and Doppler Studies", "ColorDoppler", Widget::Rich, screen1)},
            {text("txtDobuTest", "Dobu Stress Test", "DobuTest", Widget::Rich),
             text("txtDobuElec", "Dobu Electrocardiogram", "DobuElec", Widget::Rich),
             text("txtDobuStress", "Dobu-Stress Echo", "Dobustress", Widget::Rich),
             text("txtConclusion", "Conclusion", "Conclusion", Widget::Rich)});
        // From here on the common profile is adjusted: plain assignments replace its settings,
        // while the hidden header rows and header captions are added to.
        p.exam = echoRecord(EchoList::Dobutamine);
        p.pages = {dobutamineDimensionPage(), dobutamineDopplerPage()};
        p.hiddenHeaderRows << header::Technologist;
        p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
        p.technicianList = false;
        // Sixteen arguments: no technologist.
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier};
        // The default commands: no reader needed.
        p.commands = Commands{};
        p.commandRow = {.printCaption = QStringLiteral("&Print / Save"), .cancelCaption = QStringLiteral("&Cancel")};
        p.reportFile = QStringLiteral("DobutamineStressEcho.rpt");
        p.reportCaption = QStringLiteral("DOBUTAMINE STRESS");
        return p;
    }();
    return profile;
}

frmDobuStress_Ver2::frmDobuStress_Ver2(QWidget* parent) : EchoForm(declaration(), parent)
{
    // Has to follow the base constructor, which provides the tab widget whose pages are moved.
    groupDobutamineResults(tabResult);
}

} // namespace cardio::results
