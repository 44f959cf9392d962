#include "results/echo/frmDobuStress_Ver2.h"
#include "results/echo/EchoPages.h"
#include "results/echo/EchoRecord.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace cardio::results;
using namespace cardio::results::echo;

namespace {

Binding line(const char* control, const char* caption, const char* column, const QString& page)
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped, {page});
}

Binding text(const char* control, const char* caption, const char* column, const QString& page, Widget widget = Widget::Memo)
{
    Binding b = Binding::memo(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::PlainText,
                              {page});
    b.widget = widget;
    return b;
}

} // namespace

const ResultFormProfile& frmDobuStress_Ver2::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EchoForm::family(QStringLiteral("Dobu Stress Test"), QStringLiteral("txtRemark"));
        p.exam = echoRecord(EchoList::Dobutamine);
        p.pages = {dobutamineDimensionPage(), dobutamineDopplerPage()};
        const QString study = QStringLiteral("Study");
        const QString screen1 = QStringLiteral("Screen 1");
        const QString baseline = QStringLiteral("Baseline Study");
        p.bindings << line("txtPrevious", "Previous Study", "Previous", study) << line("txtHeight", "Height", "Height", study)
                   << line("txtWeight", "Weight", "Weight", study) << line("txtBP", "BP", "BP", study)
                   << line("txtBSA", "BSA (m2)", "BSA", study) << line("txttape", "Tape #", "tapeno", study)
                   << line("txtCFileNo", "File #", "cfileno", study)
                   << text("txtRemark", "Interpretation", "Interpretation", screen1, Widget::Rich)
                   << text("txtColorDoppler", "Color Flow and Doppler Studies", "ColorDoppler", screen1, Widget::Rich)
                   << line("txtBaseline", "BASELINE ECG:", "Baseline", baseline) << line("txtBaselineBP", "BASELINE BP:", "BaselineBP", baseline)
                   << line("txtCR", "CR:", "CR", baseline)
                   << text("txtDobuTest", "Dobu Stress Test", "DobuTest", QStringLiteral("Dobu Stress Test"))
                   << text("txtDobuElec", "Dobu Electrocardiogram", "DobuElec", QStringLiteral("Dobu Electrocardiogram"))
                   << text("txtDobuStress", "Dobu-Stress Echo", "Dobustress", QStringLiteral("Dobu-Stress Echo"))
                   << text("txtConclusion", "Conclusion", "Conclusion", QStringLiteral("Conclusion"))
                   << Binding::box(QStringLiteral("txtDoctor"), QString(), QStringLiteral("Doctor"))
                   << Binding::box(QStringLiteral("txtDoctorId"), QString(), QStringLiteral("DoctorID"))
                   << Binding::box(QStringLiteral("txtReader"), QString(), QStringLiteral("Reader"))
                   << Binding::box(QStringLiteral("txtReaderId"), QString(), QStringLiteral("ReaderID"));
        p.hiddenHeaderRows << header::Technologist;
        p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
        p.technicianList = false;
        // Sixteen arguments: no technologist.
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Technologist, LogArgument::Verifier};
        p.commands.save = {Step::Save, Step::Close};
        p.commands.print = {Step::Save, Step::Close, Step::Print};
        p.reportFile = QStringLiteral("DobutamineStressEcho.rpt");
        p.reportCaption = QStringLiteral("DOBUTAMINE STRESS");
        p.coded = CodedSource::None;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.readerPicked = NameFormat::LastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::FirstLast;
        return p;
    }();
    return profile;
}

frmDobuStress_Ver2::frmDobuStress_Ver2(QWidget* parent) : EchoForm(declaration(), parent)
{
    const QList<QPair<QLineEdit**, const char*>> boxes{
        {&txtPrevious, "txtPrevious"}, {&txtHeight, "txtHeight"}, {&txtWeight, "txtWeight"},   {&txtBP, "txtBP"},
        {&txtBSA, "txtBSA"},           {&txttape, "txttape"},     {&txtCFileNo, "txtCFileNo"}, {&txtBaseline, "txtBaseline"},
        {&txtBaselineBP, "txtBaselineBP"}, {&txtCR, "txtCR"}};
    for (const auto& [member, name] : boxes)
        *member = findChild<QLineEdit*>(QString::fromLatin1(name));
    const QList<QPair<QTextEdit**, const char*>> texts{{&txtRemark, "txtRemark"},         {&txtColorDoppler, "txtColorDoppler"},
                                                       {&txtDobuTest, "txtDobuTest"},     {&txtDobuElec, "txtDobuElec"},
                                                       {&txtDobuStress, "txtDobuStress"}, {&txtConclusion, "txtConclusion"}};
    for (const auto& [member, name] : texts)
        *member = findChild<QTextEdit*>(QString::fromLatin1(name));
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    txtDoctor->setReadOnly(false);
    txtReader->setReadOnly(false);
    txtDoctorId->setReadOnly(true);
    txtReaderId->setReadOnly(true);
    groupDobutamineResults();
}

// "Screen 2": the frame of the dobutamine results, whose own tabs hold the baseline study,
// the three dobutamine texts and the conclusion, opening on the baseline study.
void frmDobuStress_Ver2::groupDobutamineResults()
{
    auto* screen2 = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Dobutamine Stress Echocardiogram Results"));
    frame->setObjectName(QStringLiteral("fraDobutamineResults"));
    (new QVBoxLayout(screen2))->addWidget(frame);
    auto* results = new QTabWidget;
    results->setObjectName(QStringLiteral("sstbDobutamine"));
    (new QVBoxLayout(frame))->addWidget(results);
    for (const char* caption : {"Baseline Study", "Dobu Stress Test", "Dobu Electrocardiogram", "Dobu-Stress Echo", "Conclusion"}) {
        for (int i = 0; i < tabResult->count(); ++i) {
            if (tabResult->tabText(i) != QLatin1String(caption))
                continue;
            QWidget* page = tabResult->widget(i);
            tabResult->removeTab(i);
            results->addTab(page, QString::fromLatin1(caption));
            break;
        }
    }
    results->setCurrentIndex(0);
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == QLatin1String("Screen 1")) {
            tabResult->insertTab(i + 1, screen2, QStringLiteral("Screen 2"));
            break;
        }
}
