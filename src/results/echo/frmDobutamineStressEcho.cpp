/*
 * Declares the dobutamine stress echo form as data and opens it on its Doppler page. declaration()
 * builds one static profile on its first call, and the constructor hands it to TreadmillEchoForm,
 * which has set up the tabs before the constructor body runs. The body then finds the tab by the
 * same caption that the bindings use as their page name.
 */
#include "results/echo/frmDobutamineStressEcho.h"
#include "results/echo/StressEchoRecord.h"

#include <QTabWidget>

namespace cardio::results {

namespace {

// The bindings use these captions as page names and the constructor compares kDoppler with the tab
// texts, so both uses must share the one constant.
const QString kDoppler = QStringLiteral("Doppler");
const QString kInterpretation = QStringLiteral("Interpretation");

} // namespace

const ResultFormProfile& frmDobutamineStressEcho::declaration()
{
    // Designated initialisers must keep the member order of the struct. The six short values fill
    // two rows in list order: BSA, HR and Study Quality, then BMI, BP and ECG.
    static const ResultFormProfile profile = family({
        .caption = QStringLiteral("Dobutamine Stress Echo"),
        .exam = echo::dobutamineStressRecord(),
        .study = Binding::box(QStringLiteral("txtPrevious"), QStringLiteral("Previuos Study"), QStringLiteral("Previous"),
                              Codec::AsTyped, {.page = header::Page}),
        .clinicalCodec = Codec::PlainText,
        // The study values three to a row under the grid, the narratives below them.
        .bindings = threeToARow({{"txtBSA", "BSA", "BSA"}, {"txtHR", "HR", "HR"}, {"txtStudyQuality", "Study Quality", "StudyQuality"},
                                 {"txtBMI", "BMI", "BMI"}, {"txtBP", "BP", "BP"}, {"txtECG", "ECG", "ECG"}},
                                kDoppler, QStringLiteral("Values"))
                    << narrative("txtIndication", "Clinical Indication", "Indication", kDoppler, Widget::Memo)
                    << narrative("txtSummary", "Clinical Summary", "Summary", kDoppler, Widget::Memo)
                    << narrative("txtProcedurePerformed", "Procedure Performed", "ProcedurePerformed", kDoppler, Widget::Memo)
                    << narrative("txtTermination", "Reason for Termination", "ReasonforTermination", kDoppler, Widget::Memo)
                    << narrative("txtMedications", "Medications", "MEDICATIONS", kDoppler, Widget::Memo)
                    << narrative("rtfInterpretation", "INTERPRETATION", "Interpretation", kInterpretation)
                    << narrative("rtfConclusion", "CONCLUSION", "Conclusion", kInterpretation),
        .letter = QStringLiteral("N"),
        .reportFile = QStringLiteral("ExamDobuEcho.rpt"),
    });
    return profile;
}

frmDobutamineStressEcho::frmDobutamineStressEcho(QWidget* parent) : TreadmillEchoForm(declaration(), parent)
{
    // If no tab has this caption, the loop changes nothing and the current tab stays as the base
    // class left it.
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == kDoppler)
            tabResult->setCurrentIndex(i);
}

} // namespace cardio::results
