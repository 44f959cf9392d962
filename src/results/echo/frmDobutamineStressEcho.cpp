#include "results/echo/frmDobutamineStressEcho.h"
#include "results/echo/StressEchoRecord.h"

#include <QTabWidget>

namespace cardio::results {

namespace {

const QString kDoppler = QStringLiteral("Doppler");

// The study values: three to a row under the grid.
QList<Binding> studyValues()
{
    const QList<std::array<const char*, 3>> boxes{{"txtBSA", "BSA", "BSA"}, {"txtHR", "HR", "HR"},   {"txtStudyQuality", "Study Quality", "StudyQuality"},
                                                  {"txtBMI", "BMI", "BMI"}, {"txtBP", "BP", "BP"},   {"txtECG", "ECG", "ECG"}};
    QList<Binding> values;
    for (int i = 0; i < boxes.size(); ++i)
        values << Binding::box(QString::fromLatin1(boxes[i][0]), QString::fromLatin1(boxes[i][1]), QString::fromLatin1(boxes[i][2]),
                               Codec::AsTyped, {.page = kDoppler, .frame = QStringLiteral("Values"), .row = i / 3, .column = i % 3});
    return values;
}

} // namespace

const ResultFormProfile& frmDobutamineStressEcho::declaration()
{
    static const ResultFormProfile profile = [] {
        const QString interpretation = QStringLiteral("Interpretation");
        return family({
            .caption = QStringLiteral("Dobutamine Stress Echo"),
            .exam = echo::dobutamineStressRecord(),
            .study = Binding::box(QStringLiteral("txtPrevious"), QStringLiteral("Previuos Study"), QStringLiteral("Previous"),
                                  Codec::AsTyped, {.page = header::Page}),
            .clinicalCodec = Codec::PlainText,
            .bindings = studyValues() + QList<Binding>{text("txtIndication", "Clinical Indication", "Indication", Widget::Memo),
                                                       text("txtSummary", "Clinical Summary", "Summary", Widget::Memo),
                                                       text("txtProcedurePerformed", "Procedure Performed", "ProcedurePerformed", Widget::Memo),
                                                       text("txtTermination", "Reason for Termination", "ReasonforTermination", Widget::Memo),
                                                       text("txtMedications", "Medications", "MEDICATIONS", Widget::Memo),
                                                       text("rtfInterpretation", "INTERPRETATION", "Interpretation", Widget::Rich, interpretation),
                                                       text("rtfConclusion", "CONCLUSION", "Conclusion", Widget::Rich, interpretation)},
            .letter = QStringLiteral("N"),
            .reportFile = QStringLiteral("ExamDobuEcho.rpt"),
        });
    }();
    return profile;
}

frmDobutamineStressEcho::frmDobutamineStressEcho(QWidget* parent) : TreadmillEchoForm(declaration(), parent)
{
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == kDoppler)
            tabResult->setCurrentIndex(i);
}

} // namespace cardio::results
