#include "results/framework/frmDefaultEntry.h"

#include <QTextEdit>

using namespace cardio::results;

const ResultFormProfile& frmDefaultEntry::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Default Entry");
        p.examTable = QStringLiteral("Cardio..tbhrt_DefaultEntry");
        p.examProcedure = QStringLiteral("Cardio..sp_HrtDefaultEntry");
        p.fields = {
            {QStringLiteral("rtfInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"), 3, Encoding::Markup, ControlKind::Rich},
            {QStringLiteral("rtfRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), 4, Encoding::Markup, ControlKind::Rich},
            {QStringLiteral("rtfDiagnosis"), QStringLiteral("Admitting Diagnosis"), QStringLiteral("Diagnosis"), 5, Encoding::Markup, ControlKind::Rich},
        };
        p.reportFile = QStringLiteral("ExamDefaultEntry.rpt");
        p.reportCaption = QStringLiteral("Default Entry Report");
        return p;
    }();
    return profile;
}

frmDefaultEntry::frmDefaultEntry(QWidget* parent) : ResultForm(declaration(), parent)
{
    rtfInterpretation = findChild<QTextEdit*>(QStringLiteral("rtfInterpretation"));
    rtfRemarks = findChild<QTextEdit*>(QStringLiteral("rtfRemarks"));
    rtfDiagnosis = findChild<QTextEdit*>(QStringLiteral("rtfDiagnosis"));
}
