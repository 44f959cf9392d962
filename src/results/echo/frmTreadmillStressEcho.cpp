/*
 * Declares the treadmill stress echo form as data and opens it on its last tab. declaration()
 * gives the family its record, the study number box, the baseline and exercise texts and the
 * conclusion; TreadmillEchoForm builds the controls from that. The constructor body then fills in
 * the stress test sentence, which it can do only once the base class has made the text box.
 */
#include "results/echo/frmTreadmillStressEcho.h"
#include "results/echo/StressEchoRecord.h"

#include <QTabWidget>
#include <QTextEdit>

namespace cardio::results {

namespace {

const QString kDoppler = QStringLiteral("Doppler");
const QString kConclusion = QStringLiteral("Conclusion");
// Shared by the profile, which creates the text box, and the constructor, which finds it through
// the same binding.
const Binding kStressTest = echo::StressEchoForm::stressTest(kDoppler);

} // namespace

const ResultFormProfile& frmTreadmillStressEcho::declaration()
{
    // In the conclusion array each pair is a box number and the words that belong to that box.
    // Boxes 0 to 3 are stored as Conclusion1 to Conclusion4, so reordering the numbers would
    // attach saved values to other words.
    static const ResultFormProfile profile = family({
        .caption = QStringLiteral("Treadmill Stress Echo"),
        .exam = echo::stressEchoRecord(),
        .study = Binding::box(QStringLiteral("txtStudy"), QStringLiteral("Study No."), QStringLiteral("Study"), Codec::AsTyped,
                              {.page = header::Page}),
        .clinicalCodec = Codec::PlainBackticks,
        .bindings = {narrative("txtBaselineECG", "BASELINE ECG", "BaselineECG", kDoppler, Widget::Memo),
                     narrative("txtBaselineEcho", "BASELINE 2D-ECHO", "BaselineEcho", kDoppler, Widget::Memo), kStressTest,
                     narrative("rtfStressEcho", "EXERCISE STRESS ECHO", "StressEcho", kConclusion),
                     Binding::array(QStringLiteral("txtConclusion"),
                                    QList<QPair<int, QString>>{{0, QStringLiteral("treadmill exercise echocardiography.")},
                                                               {1, QStringLiteral("treadmill exercise ECG at")},
                                                               {2, QStringLiteral("mets")},
                                                               {3, QStringLiteral("%MPHR")}},
                                    QStringLiteral("Conclusion"), 1, 1, {.page = kConclusion, .frame = QStringLiteral("CONCLUSION")})},
        .letter = QStringLiteral("V"),
        .reportFile = QStringLiteral("ExamTreadmillEcho.rpt"),
    });
    return profile;
}

frmTreadmillStressEcho::frmTreadmillStressEcho(QWidget* parent) : TreadmillEchoForm(declaration(), parent)
{
    control<QTextEdit>(kStressTest)->setPlainText(stressTestSentence());
    // The tab is chosen by position, not by caption, so a page added at the end would become the
    // one shown first.
    tabResult->setCurrentIndex(tabResult->count() - 1);
}

} // namespace cardio::results
