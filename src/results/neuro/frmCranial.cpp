#include "results/neuro/frmCranial.h"

using namespace cardio::results;
using cardio::results::neuro::NeuroForm;

namespace {

const QString kDetails = QStringLiteral("Details");

RecordDeclaration cranialRecord()
{
    RecordDeclaration exam = procedureRecord(
        QStringLiteral("Cardio..tbHrt_ExamCranial"), QStringLiteral("Cardio..sp_HrtCranial"),
        NeuroForm::trimmedValues({"FileNum", "TapeNum", "ResultDate", "Findings", "Impression", "RequestDocID"}), false);
    exam.key = QStringLiteral("requestnum");
    exam.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
    return exam;
}

} // namespace

namespace cardio::results {

const ResultFormProfile& frmCranial::declaration()
{
    static const ResultFormProfile profile = [] {
        const QList<Binding> boxes{
            header::box("txtFileNum", "File #", "FileNum"),
            header::box("txtTapeNum", "Tape #", "TapeNum"),
            Binding::rich(QStringLiteral("rtfFindings"), QStringLiteral("ULTRASOUND FINDINGS"), QStringLiteral("Findings"), Codec::PlainBackticks,
                          {.page = kDetails, .row = 0, .column = 0}),
            Binding::rich(QStringLiteral("rtfImpression"), QStringLiteral("IMPRESSION"), QStringLiteral("Impression"), Codec::PlainBackticks,
                          {.page = kDetails, .row = 0, .column = 1})};
        ResultFormProfile p = NeuroForm::frame(QStringLiteral("CRANIAL "), cranialRecord(), QStringLiteral("ExamCranial.rpt"),
                                               QStringLiteral("RequestDocID"), boxes);
        p.reportFolder = ReportFolder::Results;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmCranial::frmCranial(QWidget* parent) : NeuroForm(declaration(), NameFormat::DrLastCommaFirst, parent) {}

} // namespace cardio::results
