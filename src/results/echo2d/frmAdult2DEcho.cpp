/*
 * Describes the adult echo page as data and hands that description to the base form, which does
 * the work. The dimension table supplies captions and fixed texts, block() turns half of it into
 * grid bindings, and examRecord() lists the values to be stored. declaration() joins these into
 * one shared profile, which the constructor passes on.
 */
#include "results/echo2d/frmAdult2DEcho.h"

#include <QTabWidget>

using cardio::results::echo2d::EchoViewForm;

namespace cardio::results {

namespace {

const QString kResult = QStringLiteral("Result");
const QString kRemarks = QStringLiteral("Remarks");
// kTexts must hold an entry for each of these indexes, because block() reads it by index; the same
// count sets how many Dimension cells are stored.
constexpr int kDimensions = 16;
// Two blocks of eight cover the sixteen dimensions: indexes 0 to 7 run from LVEDD to HR, 8 to 15
// from AORTA (ed) to EPSS.
constexpr int kBlock = 8;
// The dimensions by index: caption and the fixed unit and normal-range text beside it.
const QList<QPair<QString, QString>> kTexts{
    {"LVEDD", "mm. (45-50)"}, {"LVESD", "mm."},      {"LVEDV", "cc."},         {"LVESV", "cc."},
    {"EF", "(55)"},           {"CO", "1 / min."},    {"FS", "% (28-42)"},      {"HR", "bpm"},
    {"AORTA (ed)", "mm. (20-37)"}, {"LA (es)", "mm. (30-37)"}, {"RVEDD", "mm."}, {"IVST (ed)", "mm. (6-11)"},
    {"IVST (es)", "mm."},     {"PWT (ed)", "mm. (6-11)"}, {"PWT (es)", "mm."}, {"EPSS", "mm."}};

// The sixteen Dimension cells come first and the six named values follow. The fixed unit and range
// texts are absent because they are display text, not results.
RecordDeclaration examRecord()
{
    using A = RecordArgument;
    return EchoViewForm::examRow(QStringLiteral("Cardio..tbHrt_ExamAdult2DEcho"), QStringLiteral("Cardio..sp_HrtAdult2DEcho"),
                                 cells(QStringLiteral("Dimension"), 1, kDimensions)
                                     + QList<A>{A::value(QStringLiteral("FileNum")), A::value(QStringLiteral("TapeNum")), A::resultDate(),
                                                A::value(QStringLiteral("Remarks"), ArgumentFormat::Trimmed),
                                                A::value(QStringLiteral("Doppler"), ArgumentFormat::Trimmed),
                                                A::value(QStringLiteral("RequestDocID"), ArgumentFormat::Trimmed)});
}

// One block of eight dimensions at a column of the page's grid: the captions under "M-Mode",
// the boxes under "Dimensions", each with its unit and normal range beside it (never read or
// saved).
QList<Binding> block(int from, int at)
{
    QList<QPair<int, QString>> boxes;
    QList<Binding> block{Binding::captionHeading(QStringLiteral("M-Mode"), {.page = kResult, .row = 0, .column = at}),
                         Binding::heading(QStringLiteral("Dimensions"), {.page = kResult, .row = 0, .column = at})};
    // Row 0 holds the headings, so the first dimension of a block stands in row 1. For block(8,
    // 2), i = 8 gives row 1 + 8 - 8 = 1 and i = 15 gives row 8, with the fixed text in grid column
    // 3.
    for (int i = from; i < from + kBlock; ++i) {
        boxes << qMakePair(i, kTexts[i].first);
        block << Binding::fixedBox(kTexts[i].second, {.page = kResult, .row = 1 + i - from, .column = at + 1},
                                   QStringLiteral("txtValue(%1)").arg(i));
    }
    // The boxes keep their index across blocks: the second block continues txtPatient at 8 instead
    // of starting again at 0, so the two blocks share no index.
    return block << Binding::array(QStringLiteral("txtPatient"), boxes, QStringLiteral("Dimension"), 1, 1,
                                   {.page = kResult, .row = 1, .column = at});
}

} // namespace

const ResultFormProfile& frmAdult2DEcho::declaration()
{
    // Built once, on the first call, and kept for the life of the program, so the reference handed
    // to the base form stays valid. The first call must come after the strings and kTexts above
    // have been initialised.
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EchoViewForm::frame(QStringLiteral("Adult 2D Echo"), examRecord(), QStringLiteral("ExamAdult2DEcho.rpt"),
                                                  QStringLiteral("Adult 2D Echo"));
        // The attending physician changes only through its look-up; the reader and the
        // requesting physician are typed.
        p.headerReadOnly = {{QStringLiteral("txtDoctorId"), true},
                            {QStringLiteral("txtZipCode"), true},
                            {QStringLiteral("txtReader"), false},
                            {QStringLiteral("txtRequesting"), false}};
        p.bindings = EchoViewForm::studyRows();
        // Each block fills two grid columns, captions with boxes and then the fixed texts.
        // Starting at 0 and 2 therefore puts the blocks side by side without overlap.
        p.bindings << block(0, 0) << block(kBlock, 2)
                   << Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("REMARKS"), QStringLiteral("Remarks"), Codec::PlainText,
                                    {kRemarks, QStringLiteral("REMARKS")})
                   << Binding::rich(QStringLiteral("rtfDoppler"), QStringLiteral("DOPPLER"), QStringLiteral("Doppler"), Codec::PlainText,
                                    {kRemarks, QStringLiteral("DOPPLER")})
                   << EchoViewForm::shownRows(p, true) << EchoViewForm::shown(QStringLiteral("txtHeight"), QStringLiteral("Height"), true)
                   << EchoViewForm::shown(QStringLiteral("txtWeight"), QStringLiteral("Weight"), true);
        return p;
    }();
    return profile;
}

frmAdult2DEcho::frmAdult2DEcho(QWidget* parent) : EchoViewForm(declaration(), NameFormat::DrLastCommaBlankFirstOnly, parent)
{
    // The base constructor has already built the tab widget; from here on, a look-up by object
    // name has to use SSTab1.
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    tabResult->setCurrentIndex(0);
}

} // namespace cardio::results
