#include "results/neuro/frmCranial.h"

using namespace cardio::results;
using cardio::results::neuro::NeuroForm;

namespace {

const QString kDetails = QStringLiteral("Details");

RecordDeclaration cranialRecord()
{
    RecordDeclaration exam;
    exam.table = QStringLiteral("Cardio..tbHrt_ExamCranial");
    exam.key = QStringLiteral("requestnum");
    exam.procedure = QStringLiteral("Cardio..sp_HrtCranial");
    exam.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
    exam.columns = {{QStringLiteral("FileNum")}, {QStringLiteral("TapeNum")}, {QStringLiteral("Findings")}, {QStringLiteral("Impression")},
                    {QStringLiteral("RequestDocID")}};
    exam.arguments = {RecordArgument::mode(),
                      RecordArgument::key(),
                      NeuroForm::trimmed(QStringLiteral("FileNum")),
                      NeuroForm::trimmed(QStringLiteral("TapeNum")),
                      RecordArgument::resultDate(),
                      NeuroForm::trimmed(QStringLiteral("Findings")),
                      NeuroForm::trimmed(QStringLiteral("Impression")),
                      NeuroForm::trimmed(QStringLiteral("RequestDocID"))};
    return exam;
}

} // namespace

const ResultFormProfile& frmCranial::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = NeuroForm::frame(QStringLiteral("CRANIAL "), cranialRecord(), QStringLiteral("ExamCranial.rpt"));
        p.reportFolder = ReportFolder::Results;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        const Placement entry{header::Page};
        p.bindings = {Binding::box(QStringLiteral("txtRequestingID"), QStringLiteral("Requesting Physician"), QStringLiteral("RequestDocID"),
                                   Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"), Codec::AsTyped, entry),
                      Binding::rich(QStringLiteral("rtfFindings"), QStringLiteral("ULTRASOUND FINDINGS"), QStringLiteral("Findings"),
                                    Codec::PlainBackticks, {kDetails, QString(), 0, 0}),
                      Binding::rich(QStringLiteral("rtfImpression"), QStringLiteral("IMPRESSION"), QStringLiteral("Impression"),
                                    Codec::PlainBackticks, {kDetails, QString(), 0, 1})};
        return p;
    }();
    return profile;
}

frmCranial::frmCranial(QWidget* parent) : NeuroForm(declaration(), NameFormat::DrLastCommaFirst, parent) {}
