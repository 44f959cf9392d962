/*
 * Defines a site's stress echo form, whose values end up in two rows. The profile from
 * declaration() covers the stress echo row and the study number kept beside it; saveBeside()
 * copies some of the same controls into the numbered-results row under other column names. The
 * constructor adds the study number box, which is not among the bindings, and puts the standard
 * stress test sentence in its text box.
 */
#include "results/echo/frmStressEcho_VOKT.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "results/echo/StressEchoRecord.h"
#include "shared/Globals.h"

#include <QTextEdit>

namespace cardio::results {

namespace {

const QString kResult1 = QStringLiteral("Result 1");
const QString kResult2 = QStringLiteral("Result 2");
const QString kIndication = QStringLiteral("Clinical Indication");
const QString kStudyNum = QStringLiteral("StudyNum");
// Both bindings are used by declaration() to create the text boxes and by the constructor to find
// them again. They read the page captions while being initialised, so those must stay above them.
const Binding kStressTest = echo::StressEchoForm::stressTest(kResult1);
const Binding kClinical = echo::StressEchoForm::clinical(kIndication, Codec::PlainText);

// Where the values of the request's numbered-results row come from.
QList<Binding> numberedValues()
{
    QList<Binding> values;
    // These bindings only map controls to columns and need no captions. The names differ from
    // those of the main record: txtConclusion is saved as Conclusion there but as Interpretation
    // here, and the clinical summary goes to Remarks.
    for (const auto& [control, column] : QList<QPair<const char*, const char*>>{{"txtRequestNum", "Requestnum"}, {"txtIdNum", "Idnum"},
                                                                                 {"txtHeight", "Height"}, {"txtWeight", "Weight"},
                                                                                 {"txtFileNum", "FileNum"}, {"txtConclusion", "Interpretation"}})
        values << Binding::box(QString::fromLatin1(control), QString(), QString::fromLatin1(column));
    values << Binding::rich(QStringLiteral("rtfClinicalSummary"), QString(), QStringLiteral("Remarks"), Codec::PlainText);
    return values;
}

} // namespace

const ResultFormProfile& frmStressEcho_VOKT::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = family(QStringLiteral("Stress Echocardiogram"), echo::siteStressEchoRecord());
        p.bindings << headerBoxes() << narrative("rtfClinicalSummary", "Clinical Summary", "ClinicalSummary", kResult1)
                   << narrative("rtfMaxHRA", "Maximum heart rate achieved", "MaxHRA", kResult1)
                   << narrative("rtfReasonForTermination", "Reason for termination", "ReasonforTermination", kResult1) << kStressTest
                   << narrative("txtBaselineECG", "EXERCISE STRESS ECG", "BaselineECG", kResult1, Widget::Memo)
                   << narrative("rtfStressEcho", "EXERCISE STRESS ECHO", "StressEcho", kResult2)
                   << Binding::box(QStringLiteral("txtConclusion"), QStringLiteral("CONCLUSION"), QStringLiteral("Conclusion"), Codec::AsTyped,
                                   {.page = kResult2})
                   << kClinical;
        // Fourteen arguments: the letter, then the result date again.
        p.logTail = {LogValue::text(QStringLiteral("V")), LogValue::of(QStringLiteral("ResultDate"))};
        p.reportFolder = ReportFolder::Program;
        p.reportFile = QStringLiteral("Reports_VOKT\\StressEcho_VOKT.rpt");
        p.reportCaption = QStringLiteral("StressEcho");
        // Needs p.exam, which family() has filled in by now, for the table name. The constructor's
        // keep() uses the same kStudyNum, which links the box to this companion value.
        p.companions << keptBeside(p.exam.table, {kStudyNum});
        // With no measurement panel, Enter moves the focus nowhere: the code boxes look their
        // doctors up.
        p.enter = ui::EnterRule::StaysPut;
        return p;
    }();
    return profile;
}

frmStressEcho_VOKT::frmStressEcho_VOKT(QWidget* parent) : StressEchoForm(declaration(), parent)
{
    addPhone(kIndication);
    // Typed and kept beside the procedure's values.
    txtStudy = keep(addBox(kIndication, QStringLiteral("txtStudy"), QStringLiteral("Study No.")), kStudyNum);
    // The sentence is put in while the form is being built, so a new form starts with it instead
    // of an empty box.
    control<QTextEdit>(kStressTest)->setPlainText(stressTestSentence());
    // A typed apostrophe becomes a backtick in the clinical indication; the record keeps its text.
    ui::TypedTextFilter::install(control<QTextEdit>(kClinical), false);
}

void frmStressEcho_VOKT::saveBeside(db::Connection& c)
{
    // A new row object is filled from the form and its pages on each save and written through the
    // connection passed in, not one opened here. The user's code is set separately because no
    // control holds it.
    ResultRecord row(echo::siteNumberedResults());
    storeValues(numberedValues(), this, pageValues(), row);
    // Needs a current user; gblCurrentUser is used without a null test.
    row.setValue(QStringLiteral("UserID"), gblCurrentUser->EmployeeCode());
    row.save(c);
}

} // namespace cardio::results
