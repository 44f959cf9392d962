/*
 * Builds a pediatric echo page of measurement tables and derives the stored record from the same
 * table definitions. measurements() defines the box columns of the three pages; declaration()
 * shows them under their headings, and examRecord() walks them to work out the groups, their sizes
 * and their order. Changing a column there therefore changes both the screen and the values handed
 * to the procedure. The named values follow the measurements in the order of kNamed.
 */
#include "results/echo2d/frmPedia2DEcho_B.h"
#include "platform/database/NumberedColumns.h"

#include <QTabWidget>

using cardio::results::echo2d::EchoViewForm;

namespace cardio::results {

namespace {

const QString kQuantitative = QStringLiteral("Quantitative");
const QString kSpectral = QStringLiteral("Spectral and Color Flow");
const QString kScore = QStringLiteral("Palacio's Score");
// Positions are box indexes: 0 to 4 go to the left half and 5 to 9 to the right. "Others" appears
// at 4 and at 9, so a dimension is identified by its index, not by its caption.
const QStringList kDimensions{"LVID (ed)", "LVID (es)", "LA", "Aorta", "Others", "IVS", "LVPW", "EF%", "FS%", "Others"};
const QStringList kValves{"MITRAL", "TRICUSPID", "AORTA", "PULMONIC"};
const QStringList kScores{"1", "2", "3", "4"};

// The named values after the measurements, in argument order from 55: column, format.
struct Named {
    // The column name doubles as the record's value name, so it has to match the column in the
    // bindings of declaration().
    const char* column;
    ArgumentFormat format;
};
constexpr Named kNamed[] = {{"Height", ArgumentFormat::AsHeld},     {"Weight", ArgumentFormat::AsHeld},
                            {"FileNum", ArgumentFormat::AsHeld},    {"TapeNum", ArgumentFormat::AsHeld},
                            {"ResultDate", ArgumentFormat::Date},   {"Diagnosis", ArgumentFormat::Trimmed},
                            {"Reason", ArgumentFormat::Trimmed},    {"Findings", ArgumentFormat::Trimmed},
                            {"RequestDocID", ArgumentFormat::Trimmed}, {"PA", ArgumentFormat::Trimmed},
                            {"PAT", ArgumentFormat::Trimmed},       {"TRJ", ArgumentFormat::Trimmed},
                            {"QP", ArgumentFormat::Trimmed}};

// Boxes of an array by index with their captions (none: uncaptioned), count from a box on.
QList<QPair<int, QString>> boxes(int from, int count, const QStringList& captions = {})
{
    QList<QPair<int, QString>> list;
    // The index selects both the box and its caption: boxes(5, 5, kDimensions) runs from 5, "IVS",
    // to 9, "Others". QStringList::value gives an empty string past the end, which is how columns
    // without captions come about.
    for (int i = from; i < from + count; ++i)
        list << qMakePair(i, captions.value(i));
    return list;
}

// One column of a page's table: the group's boxes from a row of the frame, beside the others.
Binding column(const char* control, const char* prefix, const QList<QPair<int, QString>>& rows, const QString& page, int at)
{
    // Starts in row 1 because headings() fills row 0.
    return Binding::array(QString::fromLatin1(control), rows, QString::fromLatin1(prefix), 1, 1, {.page = page, .row = 1, .column = at});
}

// A table's headings in row 0 from grid column 0: over a caption cell or over a box cell.
QList<Binding> headings(const QString& page, const QStringList& texts)
{
    QList<Binding> list;
    // Texts come in pairs for each grid column: an even position goes over the captions, an odd
    // one over the boxes, and c / 2 is the column. On the quantitative page, position 4,
    // "Dimension", is the caption heading of column 2, and position 7, "Normal Values", the box
    // heading of column 3. An empty text leaves its place without a heading but still counts.
    for (int c = 0; c < texts.size(); ++c)
        if (!texts[c].isEmpty())
            list << (c % 2 ? Binding::heading : Binding::captionHeading)(texts[c], {.page = page, .row = 0, .column = c / 2});
    return list;
}

// Quantitative: rows 0-4 on the left, 5-9 on the right, each dimension with its normal value.
QList<Binding> measurements()
{
    // Patient and Normal are split over two columns, and the second part continues at box 5 in the
    // same control array. The order of this list matters beyond the screen, because examRecord()
    // takes the order of the stored groups from it.
    return {column("txtPatient", "Patient", boxes(0, 5, kDimensions), kQuantitative, 0),
            column("txtValue", "Normal", boxes(0, 5), kQuantitative, 1),
            column("txtPatient", "Patient", boxes(5, 5, kDimensions), kQuantitative, 2),
            column("txtValue", "Normal", boxes(5, 5), kQuantitative, 3),
            column("txtVelocity", "Velocity", boxes(0, 4, kValves), kSpectral, 0),
            column("txtPeak", "Peak", boxes(0, 4), kSpectral, 1),
            column("txtOrifice", "Orifice", boxes(0, 4), kSpectral, 2),
            column("txtRegur", "Regur", boxes(0, 4), kSpectral, 3),
            column("txtMobility", "Mobility", boxes(0, 4, kScores), kScore, 0),
            column("txtSubvalvar", "Subvalvar", boxes(0, 4), kScore, 1),
            column("txtThick", "Thick", boxes(0, 4), kScore, 2),
            column("txtCalcifi", "Calcifi", boxes(0, 4), kScore, 3)};
}

// The measurements are saved group by group in the order the groups first stand on the pages,
// each group's boxes by index; the named values follow.
RecordDeclaration examRecord()
{
    // The list keeps the order of first appearance, which the hash does not; the hash gathers the
    // box counts.
    QStringList groups;
    QHash<QString, int> sizes;
    for (const Binding& column : measurements()) {
        // The test has to come before the addition below, because sizes[...] creates the entry.
        // Patient is listed at its first column with 5 boxes and grows to 10 at the second without
        // being listed again.
        if (!sizes.contains(column.column))
            groups << column.column;
        // Boxes without a caption count too, since boxes() makes an entry for them with an empty
        // text.
        sizes[column.column] += int(column.captions.size());
    }
    // Patient and Normal give 10 values each and the other eight groups 4 each, 52 in all; the 13
    // named values bring the list to 65.
    QList<RecordArgument> values;
    for (const QString& group : groups)
        values << cells(group, 1, sizes[group]);
    // Height and Weight are among these, so declaration() has just the blood pressure to keep
    // beside the procedure's values.
    for (const Named& n : kNamed)
        values << RecordArgument::value(QString::fromLatin1(n.column), n.format);
    return EchoViewForm::examRow(QStringLiteral("Cardio..tbHrt_ExamPedia2DEcho_B"), QStringLiteral("Cardio..sp_HrtPedia2DEcho_B"), values);
}

} // namespace

const ResultFormProfile& frmPedia2DEcho_B::declaration()
{
    // Worked out once, on the first call, and then shared; the walk over the measurement columns
    // is not repeated for later forms.
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = EchoViewForm::frame(QStringLiteral("Pedia 2D Echo"), examRecord(), QStringLiteral("ExamPedia2DEcho_B.rpt"),
                                                  QStringLiteral("Pediatric 2D Echo"));
        const Placement inHeader{.page = header::Page};
        // This assignment replaces the list, while the statement below appends to it, so it has to
        // stay first. It also puts height and weight ahead of the study rows.
        p.bindings = {Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks, inHeader),
                      Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::Backticks, inHeader)};
        p.bindings << EchoViewForm::studyRows()
                   << Binding::box(QStringLiteral("txtDiagnosis"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Diagnosis"),
                                   Codec::TrimBackticks, inHeader)
                   << Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason for Study"), QStringLiteral("Reason"),
                                   Codec::TrimBackticks, inHeader)
                   << measurements()
                   << headings(kQuantitative, {"Dimension", "Patient", "", "Normal Values", "Dimension", "Patient", "", "Normal Values"})
                   << headings(kSpectral, {"Valves", "Max Velocity (m/sec)", "", "Peak Gradient (mmHg)", "", "Orifice Area (cm2)", "",
                                           "Regurgitation"})
                   << headings(kScore, {"", "Mobility", "", "Subvalvar Thickening", "", "Thickening", "", "Calcification"})
                   << Binding::box(QStringLiteral("txtPA"), QStringLiteral("PA Pressure"), QStringLiteral("PA"), Codec::AsTyped, {kSpectral})
                   << Binding::box(QStringLiteral("txtPAT"), QStringLiteral("PAT ="), QStringLiteral("PAT"), Codec::AsTyped, {kSpectral})
                   << Binding::box(QStringLiteral("txtTRJ"), QStringLiteral("TRJ = "), QStringLiteral("TRJ"), Codec::AsTyped, {kSpectral})
                   << Binding::box(QStringLiteral("txtQp"), QStringLiteral("Qp:Qs = "), QStringLiteral("QP"), Codec::AsTyped, {kSpectral})
                   << Binding::rich(QStringLiteral("rtfFindings"), QStringLiteral("FINDINGS"), QStringLiteral("Findings"),
                                    Codec::TypedPlainTrimmed, {kScore, QStringLiteral("FINDINGS")})
                   << EchoViewForm::shownRows(p);
        // Typed beside the procedure's values and kept in the row.
        p.companions << keptBeside(p.exam.table, {QStringLiteral("BP")});
        return p;
    }();
    return profile;
}

// Hands the shared profile to the base form, together with the name format this page uses.
frmPedia2DEcho_B::frmPedia2DEcho_B(QWidget* parent) : EchoViewForm(declaration(), NameFormat::DrLastCommaBlankFirstOnly, parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    // Makes the form open on its first page, whatever page was current after the tabs were built.
    tabResult->setCurrentIndex(0);
}

} // namespace cardio::results
