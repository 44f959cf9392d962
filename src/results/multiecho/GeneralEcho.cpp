/*
 * Describes one echo row and the two alternative pages that edit it. The sheets place captions and
 * boxes by grid cell and name each box by its field; the field lists repeat those names to build
 * the columns and procedure arguments. A field added to a sheet therefore has to be added to its
 * list too, or the row will not carry it. The reader code picks a page and a report, but the
 * record covers the fields of both pages whichever is used.
 */
#include "results/multiecho/GeneralEcho.h"
#include "platform/database/NumberedColumns.h"
#include "results/multiecho/EchoSheet.h"

namespace cardio::results::multiecho::general {

namespace {

using A = RecordArgument;
using cardio::db::numbered;

using S = Sheet;

// A page of these forms: boxes typed up to five characters unless given more, captions in
// bold, an OK that Enter presses when it has the focus.
Sheet limitedSheet(const QString& name)
{
    Sheet s = echoSheet(name, true);
    // Appended, because a plain assignment would drop the colours that echoSheet has set.
    s.look += QStringLiteral("QLabel { font-weight: bold; }");
    s.typingLimit = 5;
    return s;
}

// The index ties everything together: entry i is field Result(i + 1) and stands at
// measurementCell(i). A null range means the user types it, in a Norm box numbered by table order:
// "Sinus" (index 8) is Norm1 and "IVC (D)" (index 34) is Norm8. Reordering entries would put
// stored values under other captions, and the loops in measurementSheet count on exactly 35
// entries.
const Sheet::Measure kMeasurements[] = {
    {"LVEDD", "(34 - 52mm)"},         {"LVESD", "mm"},           {"IVS (D)", "(8 - 11mm)"},  {"IVS (S)", "mm"},
    {"LVPW (D)", "(8 - 11mm)"},       {"LVPW (S)", "mm"},        {"LA (D)", "(23 - 36mm)"},  {"AO (D)", "(21 - 35mm)"},
    {"Sinus", nullptr},               {"Sino-tubular", nullptr}, {"Asc. Ao", nullptr},       {"EPSS", ">10mm"},
    {"LVOT", "(14 - 26mm)"},          {"RVOT", "(35mm)"},        {"MPA", "(25 - 35mm)"},     {"TVA", nullptr},
    {"MVA", nullptr},                 {"RV (D)", "(35mm)"},      {"RA (D)", "(30 - 45mm)"},  {"LVED (V)", "(ml)"},
    {"LVES", "(ml)"},                 {"SV", "(ml)"},            {"CO", "(L/min)"},          {"EF", "(>55%)"},
    {"FS", "(>30%)"},                 {"LV MASS", "(gram)"},     {"LV MASS (C)", "(gram)"},  {"HR", nullptr},
    {"IVRT", "(>89m/sec)>40yrs)"},    {"DT", "(160 - 240m/sec)"}, {"PV(A)WAVE", "(<25/sec)"}, {"PV(S)FLOW", "(m/sec)"},
    {"PV(D)FLOW", "(m/sec)"},         {"S/D RATIO", nullptr},    {"IVC (D)", nullptr}};

// Where measurement i stands: sections A (0-11) and B (12-18) down the left, C (19-27) and
// D (28-34) down the right; the caption's column, the box beside it, the normal range next.
std::pair<int, int> measurementCell(int i)
{
    // The row offsets leave room for headings: index 11 ends at row 13, row 14 holds the second
    // heading, and index 12 starts at row 15. On the right, index 27 ends at row 10, "DIASTOLIC
    // FUNCTION" takes row 12, and index 28 starts at row 13.
    if (i < 12)
        return {2 + i, 0};
    if (i < 19)
        return {15 + i - 12, 0};
    if (i < 28)
        return {2 + i - 19, 4};
    return {13 + i - 28, 4};
}

// The measurement page: four sections of measurements and the colour-flow Doppler grid.
// Boxes in the focus order; OK stands after "PV(S)FLOW", a normal range without a text is typed.
Sheet measurementSheet()
{
    Sheet s = limitedSheet(QStringLiteral("frmEcho_Cardio"));
    s.text(QStringLiteral("QUANTITATIVE"), S::cell(0, 0, 3));
    s.texts({"DIMENSION", "VALUE", "NORMAL RANGE", "", "VOLUMES", "EQUIVALENT", "NORMAL RANGE"}, S::cell(1, 0), true);
    s.texts({"PARAMETER", "MEASUREMENT", "NORMAL RANGE"}, S::cell(14, 0), true);
    s.text(QStringLiteral("DIASTOLIC FUNCTION"), S::cell(12, 4, 3));
    // The cells of the missing ranges are only collected here; their boxes are made at the end so
    // that they come last in the focus order.
    QList<Placement> typedNormals;
    for (int i = 0; i < 35; ++i) {
        const auto [row, column] = measurementCell(i);
        s.text(QString::fromLatin1(kMeasurements[i].caption), S::cell(row, column));
        if (kMeasurements[i].normal)
            s.text(QString::fromLatin1(kMeasurements[i].normal), S::cell(row, column + 2));
        else
            typedNormals << S::cell(row, column + 2);
    }
    s.text(QStringLiteral("COLOR FLOW DOPPLER STUDY"), S::cell(24, 0, 8));
    s.texts({"VALVE", "Vmax", "Peak Gradient", "Mean Gradient mmHg", "VTI"}, S::cell(25, 0), true);
    s.text(QStringLiteral("REGURGITATION"), S::cell(25, 5, 3));
    s.texts({"m/sec", " mm/Hg", "", "", "VTI (cm)", "Vmax (m/s)", "VC (mm)"}, S::cell(26, 1), true);
    s.texts({"TRICUSPID", "MITRAL", "AORTIC", "PULMONIC", "PAT=(NV>100ms)"}, S::cell(27, 0));

    // The four ranges cover indexes 0-34 once each, in focus order rather than table order: from
    // "LVOT" (12) the focus jumps to "LVED (V)" (19) on the right, and after "PV(S)FLOW" (31) it
    // returns to "RVOT" (13).
    for (const auto& [from, to] : {std::pair{0, 12}, {19, 31}, {13, 18}, {32, 34}})
        for (int i = from; i <= to; ++i) {
            const auto [row, column] = measurementCell(i);
            // The field counts from 1 and the control from 0, so Result1 is shown in
            // txtMeasurement(0).
            s.box(S::field("Result", i + 1), S::cell(row, column + 1)).control = QStringLiteral("txtMeasurement(%1)").arg(i);
        }
    s.ok(S::cell(32, 7), QStringLiteral("cmdOK"), QStringLiteral("Result32"));
    const char* const stems[] = {"Max", "Peak", "Mean", "VTI"};
    // Boxes are made column by column, so focus runs down all five valves of Vmax before Peak
    // Gradient. Only Max1 and Max2, the Vmax of TRICUSPID and MITRAL, get a length of 20.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 5; ++r)
            s.box(S::field(stems[c], r + 1), S::cell(27 + r, 1 + c)).maxLength = c == 0 && r < 2 ? 20 : 0;
    // Numbered down the columns: row 1, column 2 is 5 * 2 + 1 + 1 = Regurg12, the VC of MITRAL.
    s.grid(5, 3, [](int r, int c) { return S::field("Regurg", 5 * c + r + 1); }, S::cell(27, 5));
    // There are eight null ranges in kMeasurements, which matches the Norm1-8 listed by
    // measurementFields; changing one count means changing the other.
    for (int k = 0; k < typedNormals.size(); ++k)
        s.value(S::field("Norm", k + 1), typedNormals[k]);
    return s;
}

// The value page: two blocks of dimensions with their normal values, and the Doppler values.
// A normal value without a text is typed: NV n on row n of the left block, NV6 on the right.
Sheet valueSheet()
{
    Sheet s = limitedSheet(QStringLiteral("frmEcho"));
    s.text(QStringLiteral("QUANTITATIVE"), S::cell(0, 0, 3));
    s.texts({"DIMENSIONS", "N.V. (cm)", "VALUE", "", "DIMENSIONS", "N.V. (cm)", "VALUE"}, S::cell(1, 0), true);
    s.texts({"LVID(ed) : ", "LVID(es) :", "LV vol(ed) :", "LV vol(es) :", "%FS :      ", "LVEF(%)  ", "CO :"}, S::cell(2, 0));
    // Row 2 and rows 6-8 have printed ranges; rows 3-5 between them are left for the typed NV1-3.
    s.text(QStringLiteral("3.2 - 5.0"), S::cell(2, 1)).texts({"28 - 37%", "53 - 80%", "2.2 - 7.7 L/m"}, S::cell(6, 1));
    s.texts({"Aorta(ed) : ", "LA (es) : ", "R VID (ed) : ", "IVST (es) :", "IVST (ed) ", "PLWT (ed) : ", "PLWT (es) : ", "EPSS : ",
             "RA (es) : "},
            S::cell(2, 4));
    s.texts({"2.6 - 3.6", "1.2 - 3.5", "3.0", "0.7 - 1.2", "0.8 - 2.0", "0.7 - 1.2", "1.3 - 2.0", "0.2 - 1.0"}, S::cell(2, 5));
    s.text(QStringLiteral("DOPPLER"), S::cell(12, 2)).text(QStringLiteral("VALUE"), S::cell(12, 4));
    s.texts({"Aov mean grad :", "AOv orifice :", "MV mean grad :", "MV orifice", "Planimetry :", "PAT :            ",
             "RV systolic press: ", "PA diastolic press :", "Heart rate/min:    "},
            S::cell(13, 2));
    s.values({"NV1", "NV2", "NV3"}, S::cell(3, 1)).values(numbered(QStringLiteral("Value"), 1, 7), S::cell(2, 2));
    // Value8 and Value9 have no box, so the right block starts at Value10. NV6 fills row 10,
    // beside "RA (es)", the one row there without a printed range.
    s.values("Value", 10, 18, S::cell(2, 6)).value(QStringLiteral("NV6"), S::cell(10, 5));
    s.values("Value", 19, 27, S::cell(13, 4));
    s.ok(S::cell(23, 6));
    return s;
}

} // namespace

const ReaderLayout* readerLayout(const QString& readerCode)
{
    // Static, so the pointer handed out below stays valid for the whole run.
    static const QList<ReaderLayout> layouts{{QStringLiteral("Q472"), Page::Values, QStringLiteral("echo2_rep.rpt")},
                                             {QStringLiteral("Q89"), Page::Values, QStringLiteral("echo2_rep.rpt")},
                                             {QStringLiteral("Q613"), Page::Measurement, QStringLiteral("echo_rep.rpt")}};
    for (const ReaderLayout& layout : layouts)
        if (layout.code == readerCode)
            return &layout;
    return nullptr;
}

QStringList measurementFields()
{
    // record() passes these names on in this order, so the order here is also the order of the
    // procedure's arguments.
    QStringList names = numbered(QStringLiteral("Result"), 1, 35);
    for (const char* stem : {"Max", "Peak", "Mean", "VTI"})
        names << numbered(QString::fromLatin1(stem), 1, 5);
    return names + numbered(QStringLiteral("Regurg"), 1, 15) + numbered(QStringLiteral("Norm"), 1, 8);
}

QStringList valueFields()
{
    return numbered(QStringLiteral("Value"), 1, 7) + numbered(QStringLiteral("Value"), 10, 27)
           + QStringList{QStringLiteral("NV1"), QStringLiteral("NV2"), QStringLiteral("NV3"), QStringLiteral("NV6")};
}

const RecordDeclaration& record()
{
    static const RecordDeclaration declaration = [] {
        const QStringList study{"studno", "cfileno", "Height", "Weight", "DateDone"};
        const QStringList names{"PatientName", "Doctor", "DoctorID", "Reader", "ReaderID"};
        const QStringList fields = measurementFields() + valueFields();
        RecordDeclaration d;
        d.table = QStringLiteral("Cardio..tbHrtAddEcho");
        d.key = QStringLiteral("requestnum");
        d.procedure = QStringLiteral("Cardio..sp_hrtaddecho");
        // The result date shows the stored study date when there is one.
        d.columns << RecordColumn{d.key} << RecordColumn{QStringLiteral("StudyDate")};
        // mid(1) skips PatientName: it is sent to the procedure below but is not read as a column
        // of this table.
        for (const QString& column : study + names.mid(1) + QStringList{QStringLiteral("Interpretation")} + fields)
            d.columns << RecordColumn{column};
        d.arguments << A::key();
        // Arguments run key, study, fields, names, then Interpretation, which differs from the
        // column order above. StudyDate is read but not sent; DateDone goes out instead.
        for (const QString& column : study + fields + names)
            d.arguments << A::value(column);
        d.arguments << A::value(QStringLiteral("Interpretation"), ArgumentFormat::Backticks);
        return d;
    }();
    return declaration;
}

const PageDeclaration& measurementPage()
{
    // Built on the first call and then shared, so callers may keep the reference.
    static const PageDeclaration page = measurementSheet().declare(QStringLiteral("cmdNext"), QStringLiteral("&Next Form"));
    return page;
}

const PageDeclaration& valuePage()
{
    static const PageDeclaration page = valueSheet().declare(QStringLiteral("cmdNext"), QStringLiteral("&Next Form"));
    return page;
}

} // namespace cardio::results::multiecho::general
