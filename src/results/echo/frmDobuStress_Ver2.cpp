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

// A text on a page: a page of its own, captioned as the page, unless one is given.
Binding text(const char* control, const char* caption, const char* column, const QString& page = {})
{
    const QString name = QString::fromLatin1(caption);
    return Binding::rich(QString::fromLatin1(control), name, QString::fromLatin1(column), Codec::PlainText,
                         {.page = page.isEmpty() ? name : page});
}

} // namespace

const ResultFormProfile& frmDobuStress_Ver2::declaration()
{
    static const ResultFormProfile profile = [] {
        const QString screen1 = QStringLiteral("Screen 1");
        ResultFormProfile p = stressFamily(
            QStringLiteral("Dobu Stress Test"), false,
            {text("txtRemark", "Interpretation", "Interpretation", screen1),
             text("txtColorDoppler", "Color Flow and Doppler Studies", "ColorDoppler", screen1)},
            {text("txtDobuTest", "Dobu Stress Test", "DobuTest"), text("txtDobuElec", "Dobu Electrocardiogram", "DobuElec"),
             text("txtDobuStress", "Dobu-Stress Echo", "Dobustress"), text("txtConclusion", "Conclusion", "Conclusion")});
        p.exam = echoRecord(EchoList::Dobutamine);
        p.pages = {dobutamineDimensionPage(), dobutamineDopplerPage()};
        p.hiddenHeaderRows << header::Technologist;
        p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
        p.technicianList = false;
        // Sixteen arguments: no technologist.
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier};
        // The default commands: no reader needed.
        p.commands = Commands{};
        p.reportFile = QStringLiteral("DobutamineStressEcho.rpt");
        p.reportCaption = QStringLiteral("DOBUTAMINE STRESS");
        return p;
    }();
    return profile;
}

frmDobuStress_Ver2::frmDobuStress_Ver2(QWidget* parent) : EchoForm(declaration(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    codesShownOnly();
    groupDobutamineResults();
}

// "Screen 2", after "Screen 1": the frame of the dobutamine results, whose own tabs hold the
// baseline study, the three dobutamine texts and the conclusion, opening on the baseline study.
void frmDobuStress_Ver2::groupDobutamineResults()
{
    auto* screen2 = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Dobutamine Stress Echocardiogram Results"));
    frame->setObjectName(QStringLiteral("fraDobutamineResults"));
    (new QVBoxLayout(screen2))->addWidget(frame);
    auto* results = new QTabWidget;
    results->setObjectName(QStringLiteral("sstbDobutamine"));
    (new QVBoxLayout(frame))->addWidget(results);
    for (const QString& caption : kResults)
        for (int i = 0; i < tabResult->count(); ++i)
            if (tabResult->tabText(i) == caption) {
                QWidget* page = tabResult->widget(i);
                tabResult->removeTab(i);
                results->addTab(page, caption);
                break;
            }
    results->setCurrentIndex(0);
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == QLatin1String("Screen 1"))
            tabResult->insertTab(i + 1, screen2, QStringLiteral("Screen 2"));
}

} // namespace cardio::results
