/*
 * Describes a result form of three free texts and hands the description to ResultForm. The
 * bindings tie the boxes to columns that defaultEntryRecord() lists, so a column renamed in one
 * place must be renamed in the other. The public constructor uses this form's own profile, while a
 * derived form passes its own through the protected one.
 */
#include "results/framework/frmDefaultEntry.h"

#include <QTextEdit>

namespace cardio::results {

namespace {

const Binding kInterpretation =
    Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"), Codec::Markup);
const Binding kRemarks = Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), Codec::Markup);
const Binding kDiagnosis =
    Binding::rich(QStringLiteral("rtfDiagnosis"), QStringLiteral("Admitting Diagnosis"), QStringLiteral("Diagnosis"), Codec::Markup);

} // namespace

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

// Searches with a temporary record, so no form has to be built for the answer. Blanks around the
// number are cut first: " 1001 " looks for request 1001.
bool frmDefaultEntry::holdsResultOf(db::Connection& c, const QString& request)
{
    ResultRecord row(defaultEntryRecord());
    return row.search(c, request.trimmed());
}

const ResultFormProfile& frmDefaultEntry::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Default Entry");
        p.exam = defaultEntryRecord();
        p.bindings = {kInterpretation, kRemarks, kDiagnosis};
        p.reportFile = QStringLiteral("ExamDefaultEntry.rpt");
        p.reportCaption = QStringLiteral("Default Entry Report");
        p.coded = CodedSource::RadiologySearch;
        p.codedReplaces = true;
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmDefaultEntry::frmDefaultEntry(QWidget* parent) : frmDefaultEntry(declaration(), parent) {}

// The three look-ups go by the bindings above, whatever the profile, so a derived form's profile
// has to keep these bindings among its own.
frmDefaultEntry::frmDefaultEntry(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    rtfInterpretation = control<QTextEdit>(kInterpretation);
    rtfRemarks = control<QTextEdit>(kRemarks);
    rtfDiagnosis = control<QTextEdit>(kDiagnosis);
}

} // namespace cardio::results
