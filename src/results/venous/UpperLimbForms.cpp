#include "results/venous/UpperLimbForms.h"
#include "controls/TextGrid.h"
#include "results/venous/VenousGridForm.h"
#include "results/framework/VascularHistory.h"
#include "results/numbered/NumberedForm.h"
#include "platform/database/NumberedColumns.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace cardio::results {

namespace {

const QString kGrid = QStringLiteral("grdLeg");
const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");
constexpr int kRows = 6, kColumns = 12, kSiteColumns = 16;

Placement on(const QString& page)
{
    Placement at;
    at.page = page;
    return at;
}

// The exam row: the request number first, no insert-or-update mode; the grid's cells down
// each column, then the next column; then the texts of `tail`.
RecordDeclaration upperRecord(const QString& table, const QString& procedure, int columns, const QStringList& tail)
{
    RecordDeclaration d;
    d.table = table;
    d.procedure = procedure;
    d.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("ResultDate"), ColumnRead::Moment}};
    d.arguments = {RecordArgument::key(), RecordArgument::resultDate()};
    const QStringList named = QStringList{"FileNum", "TapeNum", "History"} + cardio::db::numbered(QStringLiteral("Cell"), 1, kRows * columns)
                              + QStringList{"Interpretation", "Remarks", "Doctor", "Reader"} + tail;
    for (const QString& column : named) {
        d.columns << RecordColumn{column};
        d.arguments << RecordArgument::value(column);
    }
    return d;
}

// What both upper-limb forms share: the header, commands, pickers and report, and the
// bindings of the file and tape numbers, the grid, the texts and the names kept in the row.
// The grid's captions: the measures down column 0 under the corner text, "R" and "L" over
// each vein's column pair.
ResultFormProfile upperProfile(const QString& gridPage, const QString& remarksPage, const QString& notesPage, int columns,
                               const QString& corner, const QStringList& measures, int width)
{
    FlexShape shape{.columnCaptions = venous::sidePairs(columns / 2), .rowCaptions = measures,
                    .columnWidths = QList<int>{1500} + QList<int>(columns, width)};
    shape.columnCaptions[0] = corner;
    ResultFormProfile f;
    f.requestSource = RequestSource::LogBookRecord;
    f.technicianList = true;
    f.headerCaptions = {{header::Doctor, QStringLiteral("Req. Physician")}, {header::Reader, QStringLiteral("Reader")}};
    f.commands.save = {Step::RequireReader, Step::Save, Step::Close};
    f.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
    f.commands.verify = {Step::SaveVerified, Step::Close};
    f.commands.verifyCaption = QStringLiteral("Verify/Save");
    f.coded = CodedSource::Picker;
    f.commandRow = {.cancelName = QStringLiteral("Command1"), .codedName = QStringLiteral("cmdCoded")};
    f.doctorPicked = NameFormat::DrLastCommaFirst;
    f.reportCaption = QStringLiteral("VENOUS UPPER EXAMINATION");
    f.reportParameters = ReportParameters::Request;
    f.bindings = {
        Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File Number"), QStringLiteral("FileNum"), Codec::AsTyped, on(header::Page)),
        Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape Number"), QStringLiteral("TapeNum"), Codec::AsTyped, on(header::Page)),
        Binding::grid(kGrid, QStringLiteral("Cell"), kRows, columns, [](int r, int c) { return kRows * c + r + 1; }, {gridPage, {}, 1, 0},
                      shape),
        Binding::memo(QStringLiteral("txtRemarks"), QStringLiteral("Venous Duplex Result"), QStringLiteral("Remarks"), Codec::AsTyped,
                      on(remarksPage)),
        Binding::memo(QStringLiteral("txtHistory"), QStringLiteral("Reason for Examination"), QStringLiteral("History"), Codec::AsTyped,
                      on(notesPage)),
        Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("Conclusion"), QStringLiteral("Interpretation"), Codec::PlainText,
                      on(notesPage)),
        // The header's name boxes and result date, kept in the exam row as well.
        Binding::box(QStringLiteral("txtDoctor"), QString(), QStringLiteral("Doctor"), Codec::AsTyped, on(notesPage)),
        Binding::box(QStringLiteral("txtReader"), QString(), QStringLiteral("Reader"), Codec::AsTyped, on(notesPage)),
        Binding::box(QStringLiteral("txtResultDate"), QString(), QStringLiteral("ResultDate"), Codec::Date, on(notesPage))};
    return f;
}

// The site's numbered-results row: the file number, remarks and conclusion, with the height
// and weight boxes; the admission and the first saving user kept from the row's first save.
RecordDeclaration siteNumberedRow()
{
    RecordDeclaration row = numbered::numberedRow(QString());
    for (const char* column : {"Height", "Weight", "FileNum", "Interpretation", "Remarks"})
        row.columns << RecordColumn{QString::fromLatin1(column)};
    return row;
}

} // namespace

const ResultFormProfile& frmAddVenousUpper_Ver2::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile f = upperProfile(kScreen2, kScreen2, kScreen3, kColumns, QString(),
                                           {"Spontaneous", "Phasic", "Augmented", "Competent", "Nonpulsatile", "Compression"}, 750);
        f.caption = QStringLiteral("Venous Duplex Scan of Upper Extremities");
        f.exam = upperRecord(QStringLiteral("Cardio..tbHrt_ExamVenousUpper"), QStringLiteral("Cardio..sp_HrtExamVenousUpper"), kColumns,
                             {QStringLiteral("Arterial")});
        f.reportFile = QStringLiteral("VenousUpper.rpt");
        f.bindings.insert(2, vascularHistory(QStringLiteral("chkCarotid"), QStringLiteral("HISTORY / CURRENT SYMPTOMS"),
                                             QStringLiteral("Arterial"), on(kScreen1)));
        return f;
    }();
    return p;
}

frmAddVenousUpper_Ver2::frmAddVenousUpper_Ver2(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("sstbMain"));
    venous::nameSidePairs(findChild<TextGrid*>(kGrid), {"INTERNAL JUGULAR", "SUBCLAVIAN", "AXILLARY", "BRACHIAL", "RADIAL", "ULNAR"},
                          {8, 3, 4, 5, 6, 7});
}

const ResultFormProfile& frmVenousDuplexScanUpper_VOKT::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile f = upperProfile(kScreen1, kScreen1, kScreen2, kSiteColumns, QStringLiteral("Doppler Signal"),
                                           {"Compresability", "Spontatneous", "Phasic", "Augmented", "Competent", "Nonpulstatile"}, 610);
        f.caption = QStringLiteral("Venous Duplex Scan");
        f.exam = upperRecord(QStringLiteral("Cardio..tbHrt_ExamVenousUpper_VOKT"), QStringLiteral("Cardio..sp_HrtExamVenousUpper_VOKT"),
                             kSiteColumns, {});
        f.exam.arguments << RecordArgument::literal(QString());
        f.reportFolder = ReportFolder::Program;
        f.reportFile = QStringLiteral("Reports_VOKT\\VenousUpper_VOKT.rpt");
        return f;
    }();
    return p;
}

frmVenousDuplexScanUpper_VOKT::frmVenousDuplexScanUpper_VOKT(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("sstbMain"));
    venous::nameSidePairs(findChild<TextGrid*>(kGrid),
                          {"Internal Jugular", "Subclavian", "Axillary", "Brachial", "RADIAL", "ULN", "Cephalic", "Basilic"},
                          {8, 3, 4, 5, 6, 7, 10, 11});
    // Hidden and never filled: the numbered-results row gets their (empty) texts.
    for (QLineEdit** box : {&txtHeight, &txtWeight}) {
        *box = new QLineEdit(this);
        (*box)->hide();
    }
    txtHeight->setObjectName(QStringLiteral("txtHeight"));
    txtWeight->setObjectName(QStringLiteral("txtWeight"));
}

void frmVenousDuplexScanUpper_VOKT::saveBeside(cardio::db::Connection& c)
{
    // The file number, remarks and conclusion through their bindings; the row takes no other bound column.
    ResultRecord row(siteNumberedRow());
    storeValues(profile().bindings, this, pageValues(), row);
    row.setValue(QStringLiteral("Requestnum"), txtRequestNum->text());
    numbered::setRowOwner(row, txtIdNum->text());
    row.setValue(QStringLiteral("Height"), txtHeight->text());
    row.setValue(QStringLiteral("Weight"), txtWeight->text());
    row.save(c);
}

} // namespace cardio::results
