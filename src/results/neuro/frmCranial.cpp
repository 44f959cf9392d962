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

namespace cardio::results {

const ResultFormProfile& frmCranial::declaration()
{
    static const ResultFormProfile profile = [] {
        const QList<Binding> boxes{
            NeuroForm::headerBox("txtFileNum", "File #", "FileNum"),
            NeuroForm::headerBox("txtTapeNum", "Tape #", "TapeNum"),
            Binding::rich(QStringLiteral("rtfFindings"), QStringLiteral("ULTRASOUND FINDINGS"), QStringLiteral("Findings"), Codec::PlainBackticks,
                          {.page = kDetails, .row = 0, .column = 0}),
            Binding::rich(QStringLiteral("rtfImpression"), QStringLiteral("IMPRESSION"), QStringLiteral("Impression"), Codec::PlainBackticks,
                          {.page = kDetails, .row = 0, .column = 1})};
        ResultFormProfile p = NeuroForm::frame(QStringLiteral("CRANIAL "), cranialRecord(), QStringLiteral("ExamCranial.rpt"),
                                               QStringLiteral("RequestDocID"), boxes);
        p.reportFolder = ReportFolder::Results;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        return p;
    }();
    return profile;
}

frmCranial::frmCranial(QWidget* parent) : NeuroForm(declaration(), NameFormat::DrLastCommaFirst, parent) {}

} // namespace cardio::results
