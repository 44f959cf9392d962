// The echocardiography forms of the sites that keep them on the numbered-results row.
#include "results/numbered/NumberedForms.h"

#include <QTabWidget>

namespace cardio::results::numbered {

namespace {

// The header boxes the Blv and Wkt sites' echocardiographs keep in the row.
const QList<HeaderBox> kEchoHeader{{"txtHeight", "Height", "Height"},          {"txtWeight", "Weight", "Weight"},
                                   {"txtBP", "BP", "Result200"},               {"txtTapeNum", "Tape #", "Result199"},
                                   {"txtFileNumber", "File #", "Result197"},   {"txtFileNum", "ECG #", "FileNum"}};

// Boxes each with its label before it and its normal value or unit after it, in blocks side
// by side; block b holds the given rows top to bottom.
struct LabelledBox {
    // Label and normal value are read as UTF-8, since some hold characters such as ² that take
    // more than one byte.
    const char* label;
    // The number of the Result column, counted from 1; 0 means no box.
    int result;
    const char* normal;
};
// Each block takes three cells a row: label, box and normal value. The two text cells get the
// number 0, meaning no box, so three blocks make rows of nine cells. The row's own label stays
// empty.
BoxTable labelledBlocks(const QString& page, const QString& frame, const QList<QList<LabelledBox>>& blocks)
{
    BoxTable table{page, frame, QString(), {}, {}};
    // The longest block sets the number of rows. Blocks of 10, 8 and 9 boxes give ten rows; in the
    // ninth, the second block has run out and a filler takes its three cells, which keeps the
    // third block in its columns.
    qsizetype depth = 0;
    for (const auto& block : blocks)
        depth = std::max(depth, block.size());
    for (qsizetype r = 0; r < depth; ++r) {
        BoxRow row;
        for (const auto& block : blocks) {
            const LabelledBox box = r < block.size() ? block[r] : LabelledBox{"", 0, ""};
            row.cells << 0 << box.result << 0;
            row.labels << QString::fromUtf8(box.label) << QString() << QString::fromUtf8(box.normal);
        }
        table.rows << row;
    }
    return table;
}

// A grid of valve columns numbered down each column from `first`, each box followed by its
// normal value; `normals` by row, then column.
BoxTable valveGrid(const QString& page, const QString& frame, const QString& corner, const QStringList& valves,
                   const QStringList& rowLabels, int first, const QList<QStringList>& normals)
{
    // Numbers run down one valve before the next begins: first + depth * column + row. With first
    // 28 and ten rows, MITRAL holds Result28 to Result37 and the third AORTIC box is 28 + 10 + 2 =
    // Result40. Adding or removing a row label therefore renumbers all columns but the first, and
    // values already stored would appear in other boxes.
    BoxTable table{page, frame, corner, {}, {}};
    for (const QString& valve : valves)
        table.headings << valve << QString();
    const int depth = int(rowLabels.size());
    for (int r = 0; r < depth; ++r) {
        BoxRow row{rowLabels[r], {}, {}};
        for (int v = 0; v < valves.size(); ++v) {
            // The second cell is the normal value's. value() gives an empty text where none is
            // listed, so the lists of normals may be shorter than the grid.
            row.cells << first + depth * int(v) + r << 0;
            row.labels << QString() << normals.value(r).value(v);
        }
        table.rows << row;
    }
    return table;
}

// The template's hidden check box.
CheckGroup hiddenCheck(const QString& page, const QString& frame) { return {page, frame, {QStringLiteral("Check1")}, 1, false}; }

const QString kVelmiroDoppler = QStringLiteral("DOPPLER MEASUREMENTS");

// The site's M-mode/2-D and Doppler pages: Result1 to Result67.
QList<BoxTable> velmiroEchoTables()
{
    // The 2D Doppler form and the EEG both use these tables, so a number changed here moves stored
    // values in both. The blocks hold Result1 to 10, 11 to 18 and 19 to 27; the valve grid goes on
    // from 28 with four columns of ten and ends at 67. Each form then adds Result68 as a text of
    // its own.
    const QString doppler = kVelmiroDoppler;
    return {labelledBlocks(QStringLiteral("2 DIMENSIONAL ECHO"), QStringLiteral("M-MODE / 2D MEASUREMENTS"),
                               {{{"LVEDD", 1, "4.0-5.0 cm"},
                                 {"LVESD", 2, "Cm"},
                                 {"LVEDV", 3, "Cc"},
                                 {"LVESV", 4, "Cc"},
                                 {"IVS(D)", 5, "0.7-1.1cm"},
                                 {"IVS (S)", 6, ""},
                                 {"LVPW (D)", 7, "0.7-1.1cm"},
                                 {"LVPW (S)", 8, ""},
                                 {"SV", 9, "Cc/beat"},
                                 {"CO", 10, "L/min"}},
                                {{"EF", 11, "55%-77%"},
                                 {"Cube", 12, ""},
                                 {"Techohlz", 13, ""},
                                 {"Simpson’s", 14, ""},
                                 {"FS", 15, "28-41%"},
                                 {"EPSS", 16, "<1.0 cm"},
                                 {"LV Mass Index (g/BSA)", 17, "M &<115 gm/m2 F&<95 gm/m2"},
                                 {"RWT (Relative Wall Thickness)", 18, "&< 0.42"}},
                                {{"RV (R-L)", 19, "2.2 - 3.5 cm"},
                                 {"RA (R-L)", 20, "3.0 - 3.5cm"},
                                 {"LA (A-P)", 21, "2.6 - 3.6cm"},
                                 {"LA (R-L)", 22, "3.0 - 3.5cm"},
                                 {"LAVI (left atrial volume index)", 23, "16-28ml/m2"},
                                 {"AORTA", 24, "3.0 - 3.5cm"},
                                 {"LVOT", 25, "CM"},
                                 {"AV Op", 26, "1.5 - 12.0cm"},
                                 {"PA", 27, "3.0 - 3.5cm"}}}),
                valveGrid(doppler, doppler, QString(), {"MITRAL", "AORTIC", "TRICUSPID", "PULMONIC"},
                          {"Max. Velocity (m/sec)", "", "Peak Gradient (mmHg)", "Mean Gradient (mmHg)", "Pressure Half Time (msec)",
                           "Acceleration Time (msec)", "Deceleration Time (msec)", "IVRT", "PASP", "Regurgitation Severity"},
                          28,
                          {{"0.6 - 1.3", "1.0 - 1.7", "0.3 - 0.7", "0.6 - 0.7"},
                           {},
                           {"2.4 - 6.7", "4.0 - 11.5", "1.2 - 2.8", "2.4 - 5.6"},
                           {},
                           {"<90"},
                           {"73±10", "", "83±14", ">120"},
                           {"160-230", "", "255±28"},
                           {"60 - 90", "", "1.0 - 1.7"},
                           {"", "TR Jet", "15 - 30"}})};
}

NumberedDeclaration twoDimensionalDoppler()
{
    // No key letter is passed, so rowKey is the trimmed request number alone. The notes page and
    // the header boxes come from the Futb rules, as the declaration sets neither.
    NumberedDeclaration d = declareForm(Site::Futb, "frmVelmiro_2dDoppler", "2D/2Decho with doppler", "ResultVelmiro_2dDoppler.rpt",
                                        "2-D ECHOCARDIOGRAM WITH COLOR FLOW DOPPLER");
    d.openingPage = kVelmiroDoppler;
    d.tables = velmiroEchoTables();
    // The colour flow text follows the shared boxes as Result68, on the page that also holds the
    // notes. With 68 the highest box, the hidden check box is stored in Result69.
    d.tables << BoxTable{QStringLiteral("Interpretation"), QStringLiteral("COLOR FLOW DOPPLER:"), QString(), {}, {{QString(), {68}}}};
    d.checks = {hiddenCheck(kVelmiroDoppler, kVelmiroDoppler)};
    d.formTypeSel = QStringLiteral("B");
    return d;
}

NumberedDeclaration echocardiograph()
{
    // The numbers run without a gap: Result1 is the BSA box, 2 to 31 the M-mode blocks, 32 to 35
    // the atria, 36 to 39 the aorta, 40 to 88 the valves, 89 to 98 the LV TDI and RV tables and 99
    // the Doppler text. The check box follows in Result100, so a box numbered above 99 would move
    // it to another column, away from the values already stored.
    NumberedDeclaration d = declareForm(Site::Blv, "frmBLV_Echocardiograph", "ECHOCARDIOGRAPH", "ResultBLV_Echocardiograph.rpt",
                                        "Echocardiograph");
    const QString part1 = QStringLiteral("PART1");
    const QString part2 = QStringLiteral("Part 2");
    const QString part3 = QStringLiteral("Part 3");
    const QString information = QStringLiteral("Echocardiography Information:");
    d.openingPage = part2;
    d.notesPage = part3;
    d.multiLineNotes = true;
    // The frame captions and the columns do not run parallel: txtInterpretation stands under
    // Interpretation:, while txtRemarks stands under Conclusion:, so the text entered there is
    // stored in Remarks.
    d.conclusionAt = {part3, QStringLiteral("Interpretation:")};
    d.remarksAt = {part3, QStringLiteral("Conclusion:")};
    // Six header boxes take the place of the site's four. Those kept in Result197, 199 and 200 lie
    // well above the check box's Result100, so header and boxes do not claim the same column.
    d.header = kEchoHeader;
    // Blocks of 10, 14 and 6 boxes: Result2 to 11, 12 to 25 and 26 to 31. The second sets the
    // depth, so the third is filled up with eight empty entries.
    BoxTable mmode = labelledBlocks(part1, information,
                                    {{{" LVEDD", 2, " M(4.2 - 5.9) / F(3.9 - 5.3cm)"},
                                      {" LVEDD by           BSA (cm/m²)", 3, " M(2.2 0 3.1) / F(2.4 - 3.2)"},
                                      {" LVESD", 4, ""},
                                      {" LVEDV", 5, ""},
                                      {" LVESV", 6, ""},
                                      {" IVS (D)", 7, " M(0.6 - 1.0cm) / F(0.6 - 0.9 cm)"},
                                      {" IVS (S)", 8, ""},
                                      {" LVPW (D)", 9, " M(0.6 - 1.0cm) / F(0.6 - 0.9 cm)"},
                                      {" LVPWD(S)", 10, ""},
                                      {" Mitral                Annulus", 11, " cm"}},
                                     {{" LVMI", 12, " M(4.2 - 5.9) / F(3.9 - 5.3cm)"},
                                      {" RWT", 13, " <0.42"},
                                      {" SV", 14, ""},
                                      {" CO", 15, ""},
                                      {" EF(S)", 16, " &> 55%"},
                                      {" EF(3D)", 17, " &> 55%"},
                                      {" FS", 18, " 28-42%"},
                                      {" EPSS", 19, " <1cm"},
                                      {" LVOT", 20, " cm"},
                                      {" AV Op", 21, " 1.5 - 2.0 cm"},
                                      {" MPA", 22, ""},
                                      {" IVC diam", 23, " &< 2.1 cm"},
                                      {" IVC ins", 24, ""},
                                      {" %IVC            collapse", 25, " >50%"}},
                                     {{" RV(Base)", 26, " <0.42"},
                                      {" RV(Mid)", 27, " <0.42"},
                                      {" RVOT Diameter", 28, " &< 2.7 cm"},
                                      {" RA(S-1)", 29, " &< 5.3 cm"},
                                      {" RA Area", 30, " < 18 cm²"},
                                      {" LAVI", 31, " 22 &+ 6 ml/m²"}}});
    // Each group is a title with the number of cells it spans; three times 3 covers the nine cells
    // of the blocks.
    mmode.groups = {{QStringLiteral("M-Mode/2D Measurements"), 3}, {QStringLiteral("M-Mode/2D Measurements"), 3},
                    {QStringLiteral("M-Mode/2D Measurements"), 3}};
    // The first two cells of a row are boxes and the last two text, so RA(R-L) is kept in Result32
    // and Result33 and its normals stand under the last two headings.
    const BoxTable atria{part1, information, QString(), {"(cm)", " (cm/m²)", "(cm)", "By BSA (cm/m²)"},
                         {{" RA(R-L)", {32, 33, 0, 0}, {"", "", " <0.42", "(1.5-2.3)"}},
                          {" LA(A-P)", {34, 35, 0, 0}, {"", "", " M (3-4) / F (2.7 - 3.8)", "(1.5-2.3) / (1.5-2.3)"}}}};
    // Only the first cell of a row is a box; the other three show normals. Page and frame are
    // those of the M-mode and atria tables, so all three share one grid.
    const BoxTable aorta{part1, information, QStringLiteral(" Aortic Dimensions"), {"", "(cm)", "By BSA (Male)", "By BSA (Female)"},
                         {{" Annulus", {36, 0, 0, 0}, {"", " 2.1 - 3.0", " 1.16 - 1.76", " 1.14 - 1.74"}},
                          {" SOV", {37, 0, 0, 0}, {"", " 3.59 - 3.99", " 1.9 - 2.5", " 1.63 - 2.03"}},
                          {" STJ", {38, 0, 0, 0}, {"", " 3.36 - 3.96", " 1.83 -2.43", " 1.34 - 1.94"}},
                          {" Prox. Asc", {39, 0, 0, 0}, {"", " 3.36 - 3.96", " 1.83- 2.43", " 1.34 - 1.94"}}}};
    // Twelve rows from Result40: Mitral 40 to 51, Aortic 52 to 63, Tripcuspid 64 to 75, Pulmonic
    // 76 to 87. A row with an empty label continues the one above, so Mitral E is Result40 and A
    // is Result41. Result88 is added by hand afterwards, because a thirteenth row label would
    // renumber the later columns.
    BoxTable doppler = valveGrid(part2, information, QStringLiteral("Doppler Study"), {"Mitral", "Aortic", "Tripcuspid", "Pulmonic"},
                                 {" Maximum Velocity(cm/s)", "", " E/A Ratio", " Peak Gradient (mmHg)", " Mean Gradient (mmHg)",
                                  " Velocity Time Integral (cm)", "", " Pressure Half Time (sec)", " Deceleration Time (sec)",
                                  " IVRT (sec)", " Valve Area (cm²)", " Vena Contracta (cm)"},
                                 40,
                                 {{" E: 60 - 130", " V1 (LVOT)", " 30 - 70", " V1 (RVOT)"},
                                  {" A: 30 - 75", " V2 (AV) 100 - 700", "", " V2 (PV) 60-90"},
                                  {" 0.9 - 1.5"},
                                  {" 2.1 - 6.7", " 4.0 - 11.5", " 1.25 - 2.8", " 2.4 - 5.6"},
                                  {},
                                  {" VTI 1", " VTI (LVOT)", " VTI", " VTI (RVOT)"},
                                  {"", " VTI (AV))", " VTI", " VTI (PV)"},
                                  {" <0.09"},
                                  {" 0.16 - 0.24"},
                                  {},
                                  {" 4-6", " 2 - 4", " 7-9", " 2 - 4"}});
    // The pulmonic column has a thirteenth row.
    doppler.rows << BoxRow{QString(), {0, 0, 0, 0, 0, 0, 88, 0}, {"", "", "", "", "", "", "", "  &> 0.12"}};
    // The header page makes gridOf put the BSA box into the details grid, without the tight
    // spacing of the page tables. As the first table it also decides where the txtResult array is
    // declared.
    d.tables = {{header::Page, QString(), QString(), {}, {{QStringLiteral("BSA:"), {1}}}},
                mmode,
                atria,
                aorta,
                doppler,
                {part3, QStringLiteral("LV TDI"), QString(), {" Septal", "", " Lateral", ""},
                 {{" Sm'", {89, 0, 93, 0}, {"", " &> 7 cm/s", "", " &> 7 cm/s"}},
                  {" e'", {90, 0, 94, 0}, {"", " &> 8 cm/s", "", " &> 8 cm/s"}},
                  {" a'", {91, 0, 95, 0}, {}},
                  {" E/e'", {92, 0, 96, 0}, {"", " &< 8", "", " &< 8"}}}},
                {part3, QStringLiteral("RV"), QString(), {}, {{" Sm'", {97, 0}, {"", " &> 10 cm/s"}},
                  {" e'", {98, 0}, {"", " &> 1.6 cm/s"}},
                  {"*     based on Korbe index", {}},
                  {"†     values are based on the American Society", {}},
                  {"of echocardiography Guidelines of 2005 and 2010", {}}}},
                {part3, QStringLiteral("Doppler:"), QString(), {}, {{QString(), {99}}}}};
    d.checks = {{header::Page, QString(), {QString()}, 1}};
    return d;
}


NumberedDeclaration twoDimensionalDopplerOfMirt()
{
    // Result1 to 51 are the dimensions, 52 to 93 the hemodynamics and 94 to 108 the diastolic
    // values. There is no check group, so makeProfile binds no chkResult array and the run of
    // Result columns ends at 108.
    NumberedDeclaration d = declareForm(Site::Mirt, "frm2dDoppler", "2D/2Decho with doppler", "Result2D.rpt", "Arterial Duplex Scan");
    const QString echo = QStringLiteral("2 DIMENSIONAL ECHO");
    const QString study = QStringLiteral("DOPPLER STUDY");
    // Three blocks of 14 and one of 9 make 14 rows of twelve cells. The last block ends with
    // Result51, a box without label or normal value.
    BoxTable dimensions = labelledBlocks(echo, QStringLiteral("2 Dimensional Echo"),
                                         {{{"LVEDD", 1, ""},
                                           {"LVESD", 2, ""},
                                           {"LVEDD/BSA", 3, "2.4-4 / 2.2-3.1 cm/m2"},
                                           {"LVESD/BSA", 4, "1.4-2.1 cm/m2"},
                                           {"IVSD", 5, "0.6-0.0 / 0.60-1.0cm"},
                                           {"IVSS", 6, ""},
                                           {"PWD", 7, "0.6-0.9 / 0.6-1.0cm"},
                                           {"PWS", 8, ""},
                                           {"LV Mass In", 9, "43-95 / 49-155 gm/m2"},
                                           {"LV Rel. WT", 10, "0.22-0.42 / 0.24-0.42"},
                                           {"LA(AP)", 11, "2.7-3.8/3.0-4.0cm"},
                                           {"LA/BSA", 12, "1.5-2.3cm/m2"},
                                           {"LA Vol. In", 13, "16-34ml/m2"},
                                           {"RA", 14, "1.6-2.1cm"}},
                                          {{"RA/BSA", 15, "2.9-4.5cm/m2"},
                                           {"RA Vol.In", 16, "15-17/18-32ml/m2"},
                                           {"LVEDV", 17, "46-106/62-150ml"},
                                           {"LVESV", 18, "14-42.21-61"},
                                           {"SV Bi- plane", 19, ">65ml"},
                                           {"C.O.", 20, ">4.5Lmin"},
                                           {"CI", 21, "2.5L/min/m2"},
                                           {"EF M-mode", 22, ">55%"},
                                           {"EF Simpson's", 23, "54-74/52-72%"},
                                           {"EF by 3D", 24, ""},
                                           {"FS", 25, "27-45%/24-43%"},
                                           {"Peak GLS*", 26, "19 + 5%"},
                                           {"EPSS", 27, "<0.7cm"},
                                           {"LVET", 28, "265-325msec"}},
                                          {{"RVD mid", 29, "1.9-3.5cm"},
                                           {"RVD/BSA", 30, ""},
                                           {"RVWT", 31, "<0.5cm"},
                                           {"RVFAC", 32, ">35%"},
                                           {"TAPSE", 33, ">1.7cm"},
                                           {"RVOT", 34, "2.5-2.9"},
                                           {"LVOT", 35, "1.8-2.4cm"},
                                           {"Ao Anulus", 36, "2.1-2.5/2.3-2.9cm"},
                                           {"Ao Annulus/BSA", 37, "1.2-1.4/1.2-1.4cm.m2"},
                                           {"Ao Sinus Val", 38, "2.7-3.3/3.1-3.7cm"},
                                           {"Ao Sinus Val/BSA", 39, "1.6-2.0/1.5-1.9cm/m2"},
                                           {"Ao ST Junct", 40, "2.3-2.9/2.6-3.1cm"},
                                           {"Ao ST Junct/BSA", 41, "1.3-1.7/1.3-1.7cm/m2"},
                                           {"Ao Ascending", 42, "2.3-3.1/2.6-3.4cm"}},
                                          {{"Ao Ascending/BSA", 43, "2.3-3.1/2.6-3.4cm"},
                                           {"Arc Diam", 44, "2.0-3.6cm"},
                                           {"MPA", 45, "1.5-2.1cm"},
                                           {"MV Annulus", 46, "1.9-3.4cm"},
                                           {"TV Annulus", 47, "1.3-2.8cm"},
                                           {"PV Annulus", 48, "1.7-2.3cm"},
                                           {"IVC Diameter", 49, "1.5-2.5cm"},
                                           {"IVC Collapse", 50, ">50%"},
                                           {"", 51, ""}}});
    // One turn for each block, with three headings to match its three cells; a block added above
    // needs this count raised too.
    for (int block = 0; block < 4; ++block)
        dimensions.headings << QStringLiteral("Parameter") << QString() << QStringLiteral("Normal Range");
    // The hemodynamics grid: a valve a row, each column's four boxes numbered down it.
    BoxTable hemodynamics{study, QStringLiteral("DOPPLER STUDY: HEMODYNAMICS"), QString(),
                          {"Velocity m/sec", "Peak Grad  mmHg", "Value Area (cm2)", "VTI Cm", "VC Cm", "%", "JET AREA cm2", "Volume ml",
                           "Gradient"},
                          {}};
    // The first, third and ninth columns own two more numbers after their four boxes, such as 56
    // and 57 after 52 to 55; the two rows added below the loop use them. Mitral Value in the third
    // column is 62 + 1 = Result63.
    const QList<int> columnStarts{52, 58, 62, 68, 72, 76, 80, 84, 88};
    const QStringList valves{"LVOT/AV", "Mitral Value", "Tricuspid Value", "RVOT/PA"};
    for (int r = 0; r < valves.size(); ++r) {
        BoxRow row{valves[r], {}, {}};
        for (int start : columnStarts)
            row.cells << start + r;
        hemodynamics.rows << row;
    }
    // These rows mix captions with boxes: the text in a 0 cell labels the box to its right,
    // MPAP(RVAT) for Result66 and SPAP(TR Jet) for Result92. Result92 therefore stands in the
    // fifth cell, while Result93 stands in the ninth, under Gradient.
    hemodynamics.rows << BoxRow{"RVAT", {56, 0, 66, 0, 92}, {"", "MPAP(RVAT)", "", "SPAP(TR Jet)"}}
                      << BoxRow{"LVSV Doppler", {57, 0, 67, 0, 0, 0, 0, 0, 93}, {"", "Tricuspid Lateral Annulua S` (m/sec) 0.10m/sec"}};
    // Three blocks of five: Result94 to 98, 99 to 103 and 104 to 108. The group titles set below
    // span the three cells of one block each.
    BoxTable diastolic = labelledBlocks(study, QStringLiteral("DOPPLER STUDY: DIASTOLIC FUNCTION"),
                                        {{{"Systolic", 94, "m/sec"},
                                          {"Diastolic", 95, "m/sec"},
                                          {"S/D ratio", 96, "m/sec"},
                                          {"Ar Velocity", 97, ""},
                                          {"Ar Duration", 98, "m/sec"}},
                                         {{"E wave DT", 99, "m/sec"},
                                          {"IVRT", 100, "m/sec"},
                                          {"A wave dur", 101, "m/sec"},
                                          {"adur - Adur", 102, "m/sec"},
                                          {"Vp", 103, "m/sec"}},
                                         {{"Lateral E`", 104, "m/sec"},
                                          {"            A`", 105, "m/sec"},
                                          {"Medial E`", 106, "m/sec"},
                                          {"            A`", 107, "m/sec"},
                                          {"E/E`", 108, ""}}});
    diastolic.groups = {{QStringLiteral("PULMONARY VENOUS VELOCITY"), 3}, {QStringLiteral("MITRAL INFLOW"), 3},
                        {QStringLiteral("MITRAL ANNULAR TDI (Diastolic)"), 3}};
    d.tables = {dimensions, hemodynamics, diastolic};
    d.multiLineNotes = true;
    // Naming a frame is what takes the conclusion out of the default CONCLUSION: frame, so the
    // constructor does not retitle it.
    d.conclusionAt = {QStringLiteral("Interpretation"), QStringLiteral("Interpretation")};
    // The remarks box is not shown: it carries on what the row holds.
    d.hidden = QStringList{QStringLiteral("txtRemarks")};
    d.formTypeSel = QStringLiteral("B");
    return d;
}

// The site's EEG: the patient history, the technical description (Result68) and the impression;
// the echo pages of the site's template stand off the window, their values carried on.
NumberedDeclaration eeg()
{
    // Site and empty key letter are those of the 2D Doppler form, so one request number leads both
    // forms to the same row key. Result68 is the colour flow text there and the technical
    // description here.
    NumberedDeclaration d = declareForm(Site::Futb, "frmVelmiro_EEG", "EEG", "ResultVelmiro_EEG.rpt", "EEG");
    // The form has no key handling of its own: Enter moves to no other box.
    d.enter = ui::EnterRule::StaysPut;
    const QString page = QStringLiteral("EEG");
    d.openingPage = page;
    d.notesPage = page;
    d.multiLineNotes = true;
    d.remarksAt = {page, QStringLiteral("PATIENT HISTORY:")};
    d.conclusionAt = {page, QStringLiteral("IMPRESSION")};
    // The echo boxes are created and bound although their pages are not shown. The row lists every
    // column up to the highest box, so without these tables Result1 to Result67 would still be in
    // it but no box would hold their values.
    d.tables = velmiroEchoTables();
    d.tables << BoxTable{page, QStringLiteral("TECHNICAL DESCRIPTION:"), QString(), {}, {{QString(), {68}}}};
    d.checks = {hiddenCheck(kVelmiroDoppler, kVelmiroDoppler)};
    // registerForm calls this in place of the plain constructor. The form keeps a reference to its
    // declaration, so the parameter has to be passed on; the local d no longer exists by then. The
    // tabs are there only after construction, and openingPage has already made the EEG page the
    // current one when the others are hidden.
    d.window = [](const NumberedDeclaration& declaration, QWidget* parent) {
        auto form = std::make_unique<NumberedForm>(declaration, parent);
        // The literal is repeated because the lambda captures nothing. It must stay equal to the
        // page name above, or the EEG tab would be hidden as well.
        for (int i = 0; i < form->tabResult->count(); ++i)
            form->tabResult->setTabVisible(i, form->tabResult->tabText(i) == QLatin1String("EEG"));
        return form;
    };
    d.formTypeSel = QStringLiteral("B");
    return d;
}

// The echocardiograph of site WKT: BSA in the details, a quantitative table of dimensions and
// functions with their normals, and a spectral Doppler table of five valves.
NumberedDeclaration wktEchocardiograph()
{
    // Result1 is the BSA box, 2 to 31 the quantitative blocks and 32 to 51 the Doppler table; the
    // hidden check box follows in Result52 and would move if a higher box were added.
    NumberedDeclaration d = declareForm(Site::Wkt, "frmWKT_ECG", "ECHOCARDIOGRAPH", "ResultWKT_ECG.rpt", "ECHOCARDIOGRAM");
    // The form has no key handling of its own: Enter moves to no other box.
    d.enter = ui::EnterRule::StaysPut;
    const QString part1 = QStringLiteral("PART1");
    const QString part2 = QStringLiteral("Part 2");
    d.openingPage = part1;
    d.notesPage = part2;
    d.multiLineNotes = true;
    d.conclusionAt = {part2, QStringLiteral("Interpretation:")};
    d.remarksAt = {part2, QStringLiteral("Conclusion:")};
    // The conclusion, tape and ECG numbers are never shown; each save carries on what the row holds.
    d.hidden = QStringList{QStringLiteral("txtRemarks"), QStringLiteral("txtTapeNum"), QStringLiteral("txtFileNum")};
    // The tape and ECG boxes come in with this list and are hidden by name. Leaving them out of
    // the header instead would take their columns out of the row.
    d.header = kEchoHeader;
    BoxTable quantitative = labelledBlocks(part1, QStringLiteral("Quantitative"),
                                           {{{" LV (ed)", 2, " (4.5 - 5.0)"},
                                             {" LV (es)", 3, " "},
                                             {" RV (ed)", 4, " (2.2 - 4.0)"},
                                             {" LA (es)", 5, " (3.0 - 3.5)"},
                                             {" Ra (es)", 6, " (3.5 - 4.5)"},
                                             {" AORTA", 7, " (3 - 5)"},
                                             {" PA", 8, " (2.0 - 4.0)"},
                                             {" IVS (ed)", 9, " (0.8 - 1.1)"},
                                             {" IVS (es)", 10, " "},
                                             {" LVPW (ed)", 11, " (0.8 - 1.1)"},
                                             {" LVPW (es)", 12, " "},
                                             {" MV annu", 13, " "},
                                             {" TV annu", 14, " "},
                                             {" AcT", 15, " "},
                                             {" LVET", 16, " "}},
                                            {{" LVEDV", 17, "91 - 125"},
                                             {" LVESV", 18, " "},
                                             {" STROKE VOLUME", 19, " "},
                                             {" CO", 20, " "},
                                             {" CI", 21, " "},
                                             {" EF%", 22, "(55.0 - 77.0)"},
                                             {" FS%", 23, "(28.9 - 42.0)"},
                                             {" VCF (CIR/SEC)", 24, "(0.8 - 1.5)"},
                                             {" EPSS", 25, "(<=1.0)"},
                                             {" WALL STRESS (s)", 26, "(<19.5)"},
                                             {" WALL STR (D)", 27, "(<60.0)"},
                                             {" LV WSI", 28, " "},
                                             {" Simpson's EF", 29, " "},
                                             {" TAPSE", 30, " "},
                                             {" Rythm", 31, " "}}});
    // labelledBlocks leaves the headings empty. These six match the six cells of two blocks, with
    // DIMENSION and FUNCTION over the label cells.
    quantitative.headings = {"DIMENSION", "PATIENT(cm)", "NORMAL", "FUNCTION", "PATIENT", "NORMAL"};
    BoxTable doppler{part2, QStringLiteral("SPECTRAL && COLOR DOPPLER"), QStringLiteral("VALVE"),
                     {"Maximum Velocity (m/sec)", "Peak Gradient (mmhg)", "Orifice area cm2", "REGURGITATION%"}, {}};
    const QStringList valves{" AORTIC", " MITRAL", " TRICUSPID", " PULMONIC", " PAT"};
    // Each column takes five numbers, one for each valve: TRICUSPID, with r = 2, has Result34, 39,
    // 44 and 49. A sixth valve would get 37 in the first column, which is already AORTIC's peak
    // gradient, so the starts would have to move as well.
    for (int r = 0; r < valves.size(); ++r)
        doppler.rows << BoxRow{valves[r], {32 + r, 37 + r, 42 + r, 47 + r}};
    d.tables = {{header::Page, QString(), QString(), {}, {{QStringLiteral("BSA:"), {1}}}}, quantitative, doppler};
    d.checks = {{header::Page, QString(), {QString()}, 1, false}};
    return d;
}

} // namespace

const QList<NumberedDeclaration>& siteEchoForms()
{
    // Built on the first call, which must come after start-up, when the header list and the page
    // name that the builders read exist. Registered windows refer to the elements themselves, so
    // the list has to stay unchanged, and each name must be unique because profileOf caches by it.
    static const QList<NumberedDeclaration> forms{twoDimensionalDoppler(), echocardiograph(), twoDimensionalDopplerOfMirt(), eeg(),
                                                  wktEchocardiograph()};
    return forms;
}

} // namespace cardio::results::numbered
