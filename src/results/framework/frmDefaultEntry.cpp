#include "results/framework/frmDefaultEntry.h"

#include <QTextEdit>

using namespace cardio::results;

RecordDeclaration frmDefaultEntry::defaultEntryRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbhrt_DefaultEntry");
    d.procedure = QStringLiteral("Cardio..sp_HrtDefaultEntry");
    d.columns = {{QStringLiteral("Interpretation")}, {QStringLiteral("Remarks")}, {QStringLiteral("Diagnosis")}};
    d.arguments = {RecordArgument::mode(), RecordArgument::key(), RecordArgument::value(QStringLiteral("Interpretation")),
                   RecordArgument::value(QStringLiteral("Remarks")), RecordArgument::value(QStringLiteral("Diagnosis"))};
    return d;
}

const ResultFormProfile& frmDefaultEntry::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Default Entry");
        p.exam = defaultEntryRecord();
        p.bindings = {
            Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"), Codec::Markup),
            Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), Codec::Markup),
            Binding::rich(QStringLiteral("rtfDiagnosis"), QStringLiteral("Admitting Diagnosis"), QStringLiteral("Diagnosis"), Codec::Markup),
        };
        p.reportFile = QStringLiteral("ExamDefaultEntry.rpt");
        p.reportCaption = QStringLiteral("Default Entry Report");
        p.coded = CodedSource::RadiologySearch;
        p.codedReplaces = true;
        p.commands.print = {Step::Save, Step::Print, Step::Close};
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
