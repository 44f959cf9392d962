#include "results/multiecho/frmEchoCardio_NLWV.h"
#include "results/multiecho/MultiEchoRecords.h"
#include "results/multiecho/SiteEchoPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace cardio::results;
using namespace cardio::results::multiecho;

namespace {

const RecordDeclaration& siteEchoRecord()
{
    static const RecordDeclaration record =
        echoRow(QStringLiteral("Cardio..tbHrt_ExamEchoCardio_NLWV"), QStringLiteral("Cardio..sp_HrtExamEchoCardio_NLWV"),
                {QStringLiteral("TapeNum"), QStringLiteral("Previous"), QStringLiteral("Clinical"), QStringLiteral("Interpretation")},
                siteEchoFields(), siteEchoFields());
    return record;
}

const Binding kPrevious = Binding::box(QStringLiteral("txtPrevious"), QStringLiteral("Previous Exam"), QStringLiteral("Previous"),
                                       Codec::AsTyped, {.page = header::Page});
const Binding kTapeNum = Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape No."), QStringLiteral("TapeNum"), Codec::AsTyped,
                                      {.page = header::Page});

} // namespace

namespace cardio::results {

const ResultFormProfile& frmEchoCardio_NLWV::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = family(siteEchoRecord(), {kPrevious, kTapeNum, clinical(), interpretation()}, siteEchoFields());
        p.pages = {siteEchoPage()};
        p.reportFile = QStringLiteral("2DEcho_Doppler_NLWV.rpt");
        p.reportCaption = QStringLiteral("2-D ECHO");
        p.reportParameters = ReportParameters::HospitalAndRequest;
        return p;
    }();
    return profile;
}

frmEchoCardio_NLWV::frmEchoCardio_NLWV(QWidget* parent) : TwoPageEchoForm(declaration(), QString(), parent)
{
    txtPrevious = control<QLineEdit>(kPrevious);
    txtTapeNum = control<QLineEdit>(kTapeNum);
    // The doctor is picked, never typed; Enter still looks up the name shown.
    txtDoctor->setReadOnly(true);
    startHint();
}

void frmEchoCardio_NLWV::examLoaded(const ResultRecord& record)
{
    txtInterpretation->setPlainText(backticks(record.value(QStringLiteral("Interpretation"))));
}

} // namespace cardio::results
