#include "results/venous/UpperLimbForms.h"
#include "results/framework/VascularHistory.h"
#include "controls/ctlGridEntry.h"
#include "platform/database/NumberedColumns.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace cardio::results;

namespace {

const QString kGrid = QStringLiteral("grdLeg");
const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");
constexpr int kRows = 6, kColumns = 12;

const QStringList& kChecklist = vascularHistoryChecks();

Placement on(const QString& page)
{
    Placement at;
    at.page = page;
    return at;
}

// The exam row: 82 values, the request number first, no insert-or-update mode; the grid's
// cells down each column, then the next column.
RecordDeclaration upperRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamVenousUpper");
    d.procedure = QStringLiteral("Cardio..sp_HrtExamVenousUpper");
    d.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("ResultDate"), ColumnRead::Moment}};
    d.arguments = {RecordArgument::key(), RecordArgument::resultDate()};
    const QStringList named = QStringList{"FileNum", "TapeNum", "History"} + cardio::db::numbered(QStringLiteral("Cell"), 1, kRows * kColumns)
                              + QStringList{"Interpretation", "Remarks", "Doctor", "Reader", "Arterial"};
    for (const QString& column : named) {
        d.columns << RecordColumn{column};
        d.arguments << RecordArgument::value(column);
    }
    return d;
}

} // namespace

const ResultFormProfile& frmAddVenousUpper_Ver2::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile f;
        f.caption = QStringLiteral("Venous Duplex Scan of Upper Extremities");
        f.exam = upperRecord();
        f.requestSource = RequestSource::LogBookRecord;
        f.technicianList = true;
        f.headerCaptions = {{header::Doctor, QStringLiteral("Req. Physician")}, {header::Reader, QStringLiteral("Reader")}};
        f.commands.save = {Step::RequireReader, Step::Save, Step::Close};
        f.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
        f.commands.verify = {Step::SaveVerified, Step::Close};
        f.commands.verifyCaption = QStringLiteral("Verify/Save");
        f.coded = CodedSource::Picker;
        f.codedTarget = QStringLiteral("rtfInterpretation");
        f.doctorPicked = NameFormat::DrLastCommaFirst;
        f.readerPicked = NameFormat::DrLastCommaFirst;
        f.reportFile = QStringLiteral("VenousUpper.rpt");
        f.reportCaption = QStringLiteral("VENOUS UPPER EXAMINATION");
        f.reportParameters = ReportParameters::Request;
        f.bindings = {Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File Number"), QStringLiteral("FileNum"), Codec::AsTyped,
                                   on(header::Page)),
                      Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape Number"), QStringLiteral("TapeNum"), Codec::AsTyped,
                                   on(header::Page)),
                      Binding::checkList(QStringLiteral("chkCarotid"), QStringLiteral("HISTORY / CURRENT SYMPTOMS"),
                                         QStringLiteral("Arterial"), kChecklist, on(kScreen1)),
                      Binding::grid(kGrid, QStringLiteral("Cell"), kRows, kColumns, [](int r, int c) { return kRows * c + r + 1; },
                                    {kScreen2, {}, 1, 0}),
                      Binding::memo(QStringLiteral("txtRemarks"), QStringLiteral("Venous Duplex Result"), QStringLiteral("Remarks"),
                                    Codec::AsTyped, on(kScreen2)),
                      Binding::memo(QStringLiteral("txtHistory"), QStringLiteral("Reason for Examination"), QStringLiteral("History"),
                                    Codec::AsTyped, on(kScreen3)),
                      Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("Conclusion"), QStringLiteral("Interpretation"),
                                    Codec::PlainText, on(kScreen3)),
                      // The header's name boxes and result date, kept in the exam row as well.
                      Binding::box(QStringLiteral("txtDoctor"), QString(), QStringLiteral("Doctor"), Codec::AsTyped, on(kScreen3)),
                      Binding::box(QStringLiteral("txtReader"), QString(), QStringLiteral("Reader"), Codec::AsTyped, on(kScreen3)),
                      Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date, on(kScreen3))};
        return f;
    }();
    return p;
}

frmAddVenousUpper_Ver2::frmAddVenousUpper_Ver2(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("sstbMain"));
    cmdList->setObjectName(QStringLiteral("cmdCoded"));
    cmdCancel->setObjectName(QStringLiteral("Command1"));
    auto* grid = findChild<ctlGridEntry*>(kGrid);
    const QStringList rows{QString(), "Spontaneous", "Phasic", "Augmented", "Competent", "Nonpulsatile", "Compression"};
    for (int r = 0; r < rows.size(); ++r)
        grid->setCellText(r, 0, rows[r]);
    grid->setColWidth(0, 1500);
    for (int c = 1; c <= kColumns; ++c) {
        grid->setColWidth(c, 750);
        grid->setCellText(0, c, c % 2 == 1 ? QStringLiteral("R") : QStringLiteral("L"));
    }
    auto* names = new QHBoxLayout;
    for (const char* vein : {"INTERNAL JUGULAR", "SUBCLAVIAN", "AXILLARY", "BRACHIAL", "RADIAL", "ULNAR"})
        names->addWidget(new QLabel(QString::fromLatin1(vein)));
    page(kScreen2)->addLayout(names, 0, 0, 1, 2);
}
