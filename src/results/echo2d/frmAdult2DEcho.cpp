#include "results/echo2d/frmAdult2DEcho.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using cardio::results::echo2d::EchoViewForm;

namespace cardio::results {

namespace {

const QString kResult = QStringLiteral("Result");
const QString kRemarks = QStringLiteral("Remarks");
constexpr int kDimensions = 16;
constexpr int kBlock = 8;

RecordDeclaration examRecord()
{
    using A = RecordArgument;
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamAdult2DEcho");
    d.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
    d.procedure = QStringLiteral("Cardio..sp_HrtAdult2DEcho");
    d.columns = cellColumns(QStringLiteral("Dimension"), 1, kDimensions);
    d.columns << RecordColumn{QStringLiteral("FileNum")} << RecordColumn{QStringLiteral("TapeNum")}
              << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment} << RecordColumn{QStringLiteral("Remarks")}
              << RecordColumn{QStringLiteral("Doppler")} << RecordColumn{QStringLiteral("RequestDocID")};
    d.arguments = QList<RecordArgument>{A::mode(), A::key()} + cells(QStringLiteral("Dimension"), 1, kDimensions);
    d.arguments << A::value(QStringLiteral("FileNum")) << A::value(QStringLiteral("TapeNum")) << A::resultDate()
                << A::value(QStringLiteral("Remarks"), ArgumentFormat::Trimmed)
                << A::value(QStringLiteral("Doppler"), ArgumentFormat::Trimmed)
                << A::value(QStringLiteral("RequestDocID"), ArgumentFormat::Trimmed);
    return d;
}

// One block of eight dimensions, captioned, at a column of the page's grid.
Binding block(int from, int at)
{
    QList<QPair<int, QString>> boxes;
    for (int i = from; i < from + kBlock; ++i)
        boxes << qMakePair(i, frmAdult2DEcho::dimensions()[i].first);
    return Binding::array(QStringLiteral("txtPatient"), boxes, QStringLiteral("Dimension"), 1, 1, {kResult, {}, 1, at});
}

} // namespace

const QList<QPair<QString, QString>>& frmAdult2DEcho::dimensions()
{
    static const QList<QPair<QString, QString>> list{
        {"LVEDD", "mm. (45-50)"}, {"LVESD", "mm."},      {"LVEDV", "cc."},         {"LVESV", "cc."},
        {"EF", "(55)"},           {"CO", "1 / min."},    {"FS", "% (28-42)"},      {"HR", "bpm"},
        {"AORTA (ed)", "mm. (20-37)"}, {"LA (es)", "mm. (30-37)"}, {"RVEDD", "mm."}, {"IVST (ed)", "mm. (6-11)"},
        {"IVST (es)", "mm."},     {"PWT (ed)", "mm. (6-11)"}, {"PWT (es)", "mm."}, {"EPSS", "mm."}};
    return list;
}

const ResultFormProfile& frmAdult2DEcho::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EchoViewForm::frame(QStringLiteral("Adult 2D Echo"), examRecord(), QStringLiteral("ExamAdult2DEcho.rpt"),
                                                  QStringLiteral("Adult 2D Echo"));
        const Placement inHeader{header::Page};
        p.bindings = {Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, inHeader),
                      Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"), Codec::AsTyped, inHeader),
                      EchoViewForm::requesting(),
                      block(0, 0),
                      block(kBlock, 2),
                      Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("REMARKS"), QStringLiteral("Remarks"), Codec::PlainText,
                                    {kRemarks, QStringLiteral("REMARKS")}),
                      Binding::rich(QStringLiteral("rtfDoppler"), QStringLiteral("DOPPLER"), QStringLiteral("Doppler"), Codec::PlainText,
                                    {kRemarks, QStringLiteral("DOPPLER")})};
        return p;
    }();
    return profile;
}

frmAdult2DEcho::frmAdult2DEcho(QWidget* parent) : EchoViewForm(declaration(), NameFormat::DrLastCommaBlankFirstOnly, parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    tabResult->setCurrentIndex(0);
    txtHeight = addInertBox(QStringLiteral("txtHeight"), QStringLiteral("Height"));
    txtWeight = addInertBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"));
    txtOccupation->setReadOnly(true);
    txtBP->setReadOnly(true);
    txtHeight->setReadOnly(true);
    txtWeight->setReadOnly(true);
    txtPhoneNum->setReadOnly(true);
    // Each dimension's unit and normal range beside its box: fixed, never read or saved.
    QGridLayout* grid = page(kResult);
    for (int left : {0, 4}) {
        grid->addWidget(new QLabel(QStringLiteral("M-Mode")), 0, left);
        grid->addWidget(new QLabel(QStringLiteral("Dimensions")), 0, left + 1);
    }
    for (int i = 0; i < kDimensions; ++i) {
        auto* unit = new QLineEdit(dimensions()[i].second);
        unit->setObjectName(QStringLiteral("txtValue(%1)").arg(i));
        unit->setReadOnly(true);
        grid->addWidget(unit, 1 + i % kBlock, i < kBlock ? 2 : 6);
    }
}

} // namespace cardio::results
