// The numbered-results forms of site BLV: vascular and dialysis-access duplex scans.
#include "results/numbered/NumberedForms.h"

namespace cardio::results::numbered {

namespace {

const QString kPart1 = QStringLiteral("PART1");

// The template's hidden check box, the one element of the check-box array on most forms, in
// a frame of the first page (none: a frame of its own).
CheckGroup hiddenCheck(const QString& frame = {})
{
    return {kPart1, frame, {QStringLiteral("Check1")}, 1, false};
}

// Fixes the site for the whole file. Several forms share the caption "ARTERIAL DUPLEX SCAN", so
// the name and the report file are what tell them apart.
NumberedDeclaration blv(const char* name, const char* caption, const char* report, const char* reportCaption)
{
    return declareForm(Site::Blv, name, caption, report, reportCaption);
}

// The numbers run on from table to table: four segments of four boxes take 1 to 16, so the six
// branches start at 17 and, with two boxes each, end at 28. A segment added to the first table
// means raising the 17.
NumberedDeclaration abdominalAorta()
{
    NumberedDeclaration d = blv("frmBLV_ABDOMINAL_AORTA_DUPLEX_SCAN", "ABDOMINAL AORTA DUPLEX SCAN",
                                "ResultBLV_ABDOMINAL_AORTA_DUPLEX_SCAN.rpt", "ABDOMINAL AORTA DUPLEX SCAN");
    const QString velocity = QStringLiteral(" Peak Systolic  Velocity (cm/sec)");
    const QString waveform = QStringLiteral("Waveform Pattern");
    BoxTable aorta{kPart1, QString(), QStringLiteral(" Abdominal Aorta Segments"),
                   {velocity, waveform, QStringLiteral("Antero-posterior diameter"), QStringLiteral("Cross-sectional  diameter")},
                   numberedRows({" Proximal", " Suprarenal", " Infrarenal", " Distal"}, 4),
                   {{QString(), 2}, {QStringLiteral("Measurements (cm)"), 2}}};
    BoxTable branches{kPart1, QString(), QStringLiteral("Branches of the Aorta"), {velocity, waveform},
                      numberedRows({" Celiac Artery", " Superior mesenteric Artery", " Right Renal Artery origin",
                                    " Left Renal Artery origin", " Right Common Iliac Artery", " Left Common Iliac Artery"},
                                   2, 17)};
    d.tables = {aorta, branches};
    d.checks = {hiddenCheck()};
    return d;
}

// Eleven rows of four boxes take 1 to 44, the right side's pair before the left's. " AXILLARY",
// the second row, has 5 and 6 on the right and 7 and 8 on the left.
NumberedDeclaration arterialUpper()
{
    NumberedDeclaration d = blv("frmBLV_ARTERIAL_DUPLEX_SCAN_UPPER", "ARTERIAL DUPLEX SCAN",
                                "ResultBLV_ARTERIAL_DUPLEX_SCAN_UPPER.rpt", "Arterial Duplex Scan");
    const QString velocity = QStringLiteral("Peak Sytolic Velocity (cm/s)");
    const QString waveform = QStringLiteral("Waveform");
    d.tables = {{kPart1, QStringLiteral("ARTERIAL DUPLEX SCAN (Upper Extremity)"), QString(), {velocity, waveform, velocity, waveform},
                 numberedRows({" SUBCLAVIAN", " AXILLARY", " BRACHIAL  Proximal", " BRACHIAL  Mid", " BRACHIAL  Distal",
                               " RADIAL  Proximal", " RADIAL  Mid", " RADIAL  Distal", " ULNAR  Proximal", " ULNAR  Mid",
                               " ULNAR  Distal"},
                              4),
                 {{QStringLiteral("RIGHT"), 2}, {QStringLiteral("LEFT"), 2}}}};
    d.checks = {hiddenCheck()};
    return d;
}

// The lower limb's vessels, those of several segments named once beside their segments.
QList<BoxRow> arterialLowerRows()
{
    // Seventeen rows of six boxes, 1 to 102; the row at index r starts at 6 * r + 1. The bare "
    // Proximal", " Mid" and " Distal" rows get their vessel's name from the groups below.
    QList<BoxRow> rows = numberedRows({" Distal external iliac", " Common femoral", " Deep femoral", " Proximal", " Mid", " Distal",
                                       " Proximal", " Distal", " Tibio-peroneal trunk", " Proximal", " Mid", " Distal", " Peroneal ",
                                       " Proximal", " Mid", " Distal", " Dorsalis pedis"},
                                      6);
    // The members are row indexes from 0 into the list above, not box numbers. Index 4 is the "
    // Mid" of the superficial femoral, with boxes 25 to 30. Inserting a vessel above a group means
    // shifting the indexes of that group and of those after it.
    const QList<std::pair<QString, QList<int>>> groups{{" Superficial       Femoral", {3, 4, 5}},
                                                       {"Popliteal", {6, 7}},
                                                       {" Posterior         tibial", {9, 10, 11}},
                                                       {" Anterior           tibial", {13, 14, 15}}};
    for (const auto& [name, members] : groups)
        for (int r : members)
            rows[r].group = name;
    return rows;
}

NumberedDeclaration arterialLower()
{
    NumberedDeclaration d = blv("frmBLV_ARTERIAL_DUPLEX_SCAN_LOWER", "ARTERIAL DUPLEX SCAN",
                                "ResultBLV_ARTERIAL_DUPLEX_SCAN_LOWER.rpt", "ARTERIAL DUPLEX SCAN LOWER");
    // One side's three headings, joined to themselves below to give the six columns that "RIGHT"
    // and "LEFT" span by threes.
    const QStringList side{QStringLiteral(" Peak Sytolic Velocity (cm/s)"), QStringLiteral("Waveform"), QStringLiteral("Stenosis")};
    d.tables = {{kPart1, QStringLiteral("ARTERIAL DUPLEX SCAN (Lower Extremity)"), QString(), side + side,
                 arterialLowerRows(),
                 {{QStringLiteral("RIGHT"), 3}, {QStringLiteral("LEFT"), 3}}}};
    d.checks = {hiddenCheck()};
    return d;
}


// The one form here whose check boxes are meant to be seen; the others declare just the hidden
// one.
NumberedDeclaration ankleBrachialIndex()
{
    NumberedDeclaration d = blv("frmBLV_ABI", "ANKLE / BRACHIAL INDEX", "ResultBLV_ABI.rpt", "ANKLE / BRACHIAL INDEX");
    const QString index = QStringLiteral("ABI");
    // The index table counts down its columns, 3 to 9 on the right and 10 to 16 on the left, so
    // each row lists its boxes by hand: numberedRows() counts along the rows. "PTA" and "DPA" each
    // occur twice with different boxes, so rows are told apart by number and not by caption. The
    // interpretation rows have empty cell lists and are text only.
    d.tables = {{kPart1, QStringLiteral("Pressure:"), QString(), {}, {{"Right Pressure", {1}}, {"Left Pressure", {2}}}},
                {kPart1, index, QString(), {QStringLiteral("Right ABI"), QStringLiteral("Left ABI")},
                 {{"Right / Left", {3, 10}},
                  {"PTA (mmHg)", {4, 11}},
                  {"DPA", {5, 12}},
                  {"Highest Systolic Arm Pressure", {6, 13}},
                  {"Index", {7, 14}},
                  {"PTA", {8, 15}},
                  {"DPA", {9, 16}}}},
                {kPart1, QStringLiteral("Ankel/Brachial Index Interpretation"), QString(), {},
                 {{"< 1.4    With Calcifications", {}},
                  {"1.0 - 1.4    Generally Normal", {}},
                  {"0.90 - 1.0    Borderline", {}},
                  {"0.50 - 0.89    Mild to Moderate Pad", {}},
                  {"0.30 - 0.49    Severe Pad", {}},
                  {"< 0.30    Critical Limb Disease", {}}}}};
    // Twelve risk factors come before the six symptoms. Keep new entries in mind of that order, as
    // the captions are listed by position.
    d.checks = {{kPart1, QStringLiteral("RISK FACTORS:"),
                 {"Age Over 50", "Diabetes", "Hypertension", "High Cholesterol", "Previous Vascular Surgery", "Previous Stroke or TIA",
                  "High Fat Diet", "Cigarette Use", "Inactive Lifestyle", "Impotence", "Overweight", "Family History of Heart disease"},
                 2},
                {kPart1, QStringLiteral("CURRENT SYMPTOMS:"),
                 {"Claudication(leg pain during walking which disappears at rest)", "Numbness, tingling,cold hands or feet",
                  "Extermitiy Weakness", "Limb Hair Loss/Absence", "Skin Color Changes", "Trophic Nails"}}};
    return d;
}

NumberedDeclaration carotid()
{
    // Each row has six places, three for the right side and three for the left, and 0 marks a
    // place without a box. The zeros keep the left side starting at the fourth place: " Bulb" has
    // box 13 at the first and 14 at the fourth. The boxes run from 1 to 30 without a gap.
    NumberedDeclaration d = blv("frmBLV_CAROTID_DUPLEX", "ARTERIAL DUPLEX SCAN", "ResultBLV_CAROTID_DUPLEX.rpt", "Arterial Duplex Scan");
    // Each side: one box, or the boxes of its sub-labels (P: M: D:, the proximal box and Mid:, V2 V1 V0).
    d.tables = {{kPart1, QStringLiteral("CAROTID DUPLEX"), QString(), {}, 
                 {{" B-MODE", {1, 0, 0, 2, 0, 0}},
                  {" INTIMA MEDIA THICKNESS (cm)", {3, 0, 0, 4, 0, 0}},
                  {" INTIMA MEDIA THICKNESS (cm)", {5, 0, 0, 6, 0, 0}},
                  {" Common Carotid artery  P: M: D:", {7, 8, 9, 10, 11, 12}},
                  {" Bulb", {13, 0, 0, 14, 0, 0}},
                  {" Proximal Internal Carotid Artery  (Mid:)", {15, 16, 0, 17, 18, 0}},
                  {" Distal Internal Carotid Artery", {19, 0, 0, 20, 0, 0}},
                  {" External Carotid Artery", {21, 0, 0, 22, 0, 0}},
                  {" Vertebral Artery  V2 V1 V0", {23, 24, 25, 26, 27, 28}},
                  {" Vertebral Artery Diameter (cm)", {29, 0, 0, 30, 0, 0}}},
                 {{QStringLiteral(" RIGHT"), 3}, {QStringLiteral(" LEFT"), 3}}}};
    d.checks = {hiddenCheck()};
    return d;
}

// The tables take these from index 1 on, which leaves three headings for the three boxes of a row;
// the site goes into the row caption instead, by withSite().
const QStringList kFlowColumns{"SITE", "DIAMETER (mm)", "PEAK SYSTOLIC VELOCITY (cm/mm)", "WAVE PATTERN"};

// Puts the site before each caption: " GRAFT" and " Mid" become " GRAFT / Mid". The rows are built
// anew from caption and cells, so the box numbers stay, but anything else set on a row, such as
// its group, is not carried over.
QList<BoxRow> withSite(const QString& group, const QList<BoxRow>& rows)
{
    QList<BoxRow> named;
    for (const BoxRow& row : rows)
        named << BoxRow{group + QStringLiteral(" /") + row.caption, row.cells};
    return named;
}

// The numbers run through all three tables: 1 and 2 for inflow and outflow, 3 to 8 for the artery,
// 9 to 11 for the fistula, 12 to 20 for the vein, and 21 and 22 for the last two boxes. Each start
// is written out, so a row added to one site shifts every start after it.
NumberedDeclaration fistula()
{
    NumberedDeclaration d = blv("frmBLV_ARTERIOVENOUS_FISTULA_DUPLEX_SCAN", "ARTERIAL DUPLEX SCAN",
                                "ResultBLV_ARTERIOVENOUS_FISTULA_DUPLEX_SCAN.rpt", "Arterial Duplex Scan");
    const QString title = QStringLiteral("ARTERIOVENOUS FISTULA DUPLEX SCAN");
    d.tables = {{kPart1, title, QString(), {}, {{" INFLOW", {1}}, {" OUTFLOW", {2}}}},
                {kPart1, title, QString(), kFlowColumns.mid(1),
                 withSite(QStringLiteral(" INFLOW ARTERY"), numberedRows({" Pre anastomose", " Post anastomose"}, 3, 3))
                     + withSite(QStringLiteral(" ARTERIOVENOUS FISTULA"), numberedRows({" Anastomose"}, 3, 9))
                     + withSite(QStringLiteral(" OUTFLOW VEIN"), numberedRows({" Proximal", " Mid", " Distal"}, 3, 12))},
                {kPart1, title, QString(), {},
                 {{" VOLUME FLOW (>500 ml/min):", {21}}, {" OUTFLOW VEIN DISTANCE FROM SKIN SURFACE (mm):", {22}}}}};
    d.checks = {hiddenCheck()};
    return d;
}

// Laid out like the fistula form but numbered on its own: the artery has 3 to 8, the graft's five
// sites 9 to 23, the vein's one site 24 to 26, and the closing boxes are 27 and 28.
NumberedDeclaration graft()
{
    NumberedDeclaration d = blv("frmBLV_HEMODIALYSIS_ACCESS_GRAFT_DUPLEX_SCAN", "ARTERIAL DUPLEX SCAN",
                                "ResultBLV_HEMODIALYSIS_ACCESS_GRAFT_DUPLEX_SCAN.rpt", "Arterial Duplex Scan");
    d.tables = {{kPart1, QString(), QString(), {}, {{" INFLOW ARTERY", {1}}, {" OUTFLOW VEIN", {2}}}},
                {kPart1, QString(), QString(), kFlowColumns.mid(1),
                 withSite(QStringLiteral(" INFLOW ARTERY"), numberedRows({" Pre anastomose", " Post anastomose"}, 3, 3))
                     + withSite(QStringLiteral(" GRAFT"), numberedRows({" Inflow anastomose", " Proximal to inflow", " Mid",
                                                                         " Proximal to outflow", " Outflow anastomose"},
                                                                        3, 9))
                     + withSite(QStringLiteral(" OUTFLOW VEIN"), numberedRows({" Proximal"}, 3, 24))},
                {kPart1, QString(), QString(), {},
                 {{" VOLUME FLOW (>500 ml/min):", {27}}, {" OUTFLOW VEIN DISTANCE FROM SKIN SURFACE (mm):", {28}}}}};
    d.checks = {hiddenCheck()};
    return d;
}

// The two arms' mapping forms differ only in their subtitle and report.
NumberedDeclaration mapping(const char* name, const char* subtitle, const char* report)
{
    // Arteries and veins share one run of numbers. The 11 arterial rows of three boxes take 1 to
    // 33, and the 20 venous rows of two take 34 to 73; the 34 has to follow if an artery is added.
    NumberedDeclaration d = blv(name, "ARTERIOVENOUS MAPPING", report, "Arterial Duplex Scan");
    // All three tables and the hidden check box are given this same text as their frame, so that
    // they belong together.
    const QString frame = QStringLiteral("ARTERIOVENOUS MAPPING - ") + QString::fromLatin1(subtitle);
    const QStringList levels{" Proximal", " Mid", " Distal"};
    QStringList arteries{" Subclavian A", " Axillary A"};
    for (const char* artery : {" Brachial A", " Radial", " Ulnar"})
        for (const QString& level : levels)
            arteries << QString::fromLatin1(artery) + level;
    QStringList veins{" Subclavian V", " Axillary V"};
    for (const char* vein : {" Brachial V", " Radial V", " Ulnar V", " Basilic V", " Cephalicl V (arm)", " Cephalicl V (forearm)"})
        for (const QString& level : levels)
            veins << QString::fromLatin1(vein) + level;
    // The arteries on the left with the criteria of a good outcome under them, the veins beside
    // them in two blocks of eleven rows: the veins below the axillary were measured with a
    // tourniquet, and the second block opens with that heading again.
    BoxTable arterial{kPart1, frame, QStringLiteral("Arterial Segment"),
                      {"AP Diameter (mm)", "Peak Systolic Velocity (cm/sec)", "Waveform  Pattern"}, numberedRows(arteries, 3)};
    arterial.row = 0;
    const BoxRow tourniquet = headingRow(QStringLiteral(" AP Diameter with tourniquet"));
    // Numbered before the headings go in, so that the headings use up no box numbers.
    QList<BoxRow> venousRows = numberedRows(veins, 2, 34);
    venousRows.insert(2, tourniquet);
    // The index counts the heading just inserted at 2, so the order of the two inserts matters.
    // The first block is then rows 0 to 10, ending with " Ulnar V Mid", and the second opens with
    // this heading, followed by " Ulnar V Distal" with boxes 54 and 55. Done the other way round,
    // this heading would end up at 12, inside the second block.
    venousRows.insert(11, tourniquet);
    BoxTable venous{kPart1, frame, QStringLiteral("Venous Segment"), {}, venousRows, {{QStringLiteral("AP Diameter (mm)"), 2}}};
    venous.row = 0;
    // The arterial table fills columns 0 to 3, its captions and three values, so 4 is the first
    // one free.
    venous.column = 4;
    // The 22 rows, headings included, split into two blocks of eleven; adding or removing a vein
    // moves the split away from the second heading.
    venous.columns = 2;
    BoxTable criteria{kPart1, frame, QString(), {},
                      {noteRow({" Criteria for good AVF outcome:", " a) Equal to or greater 2.0 mm arterial diameter",
                                " b) Venous luminal diameter of 2.5 mm or larger for AVF         creation.",
                                " c) Venous luminal diameter of 4.0 mm or larger for graft       (synthetic) creation."})}};
    // Taken from the artery list, 11 at present, so the criteria move down when an artery is
    // added.
    criteria.row = int(arteries.size());
    d.tables = {arterial, venous, criteria};
    d.checks = {hiddenCheck(frame)};
    return d;
}

// The number of findings also sets how many box numbers a side uses in venousSides().
const QStringList kFindings{" Compressibility", " Spontaneity", " Phasicity", " Augmentation", " Competency", " Non-pulsatility"};

// The legend of the venous findings' codes: display text only.
BoxTable legend(const QString& frame)
{
    // The codes are given as column headings over an empty row list, so the legend takes no box
    // numbers.
    return {kPart1, frame, QStringLiteral("LEGEND"),
            {"+  PRESENT", "0  ABSENT", "C  CONTINUOUS", "P  PARTIALLY COMPRESSIBLE", "NA  NOT APPLICABLE"}, {}};
}

// A venous form's findings: for each side the finding rows by vein, then its legend.
QList<BoxTable> venousSides(const QStringList& veins)
{
    QList<BoxTable> tables;
    // The first box number of the side being built; it carries on from the right side to the left.
    int first = 1;
    for (const char* side : {"RIGHT", "LEFT"}) {
        const QString frame = QString::fromLatin1(side);
        tables << BoxTable{kPart1, frame, QString(), veins, numberedRows(kFindings, int(veins.size()), first)} << legend(frame);
        // Moves past this side's boxes: with 13 veins the right side has 6 x 13 = 78, so the left
        // starts at 79. One vein more therefore renumbers the whole left side.
        first += int(kFindings.size() * veins.size());
    }
    return tables;
}

NumberedDeclaration venousLower()
{
    NumberedDeclaration d = blv("frmBLV_VENOUS_DUPLEX_SCAN_LOWER", "VENOUS DUPLEX SCAN (Lower Extremities)",
                                "ResultBLV_VENOUS_DUPLEX_SCAN_LOWER.rpt", "VENOUS DUPLEX SCAN LOWER");
    d.tables = venousSides({"Distal External Iliac", "Common Femoral", "Deep Femoral", "Femoral", "Popliteal", "Tibio- peroneal Trunk",
                            "Anterior Tibial", "Posterior Tibial", "Peroneal", "Great Saphenous", "Small Saphenous",
                            "Sapheno- femoral Junction", "Sapheno- popliteal Junction"});
    // 157 follows the two sides' 2 x 78 boxes, and the four rows of two end at 164. It is a fixed
    // number, so it has to be changed together with the vein list or the findings.
    d.tables << BoxTable{QStringLiteral("Part2"), QStringLiteral("VEIN MEASUREMENTS (mm)"), QString(), {"RIGHT", "LEFT"},
                         numberedRows({"Great Saphenous  Proximal", "Mid", "Distal", "Small Saphenous"}, 2, 157)};
    d.checks = {hiddenCheck()};
    return d;
}

// Nine veins give 54 boxes a side: 1 to 54 on the right and 55 to 108 on the left. Nothing is
// numbered after the sides here.
NumberedDeclaration venousUpper()
{
    NumberedDeclaration d = blv("frmBLV_VENOUS_DUPLEX_SCAN_UPPER", "VENOUS DUPLEX SCAN (Upper Extremities)",
                                "ResultBLV_VENOUS_DUPLEX_SCAN_UPPER.rpt", "VENOUS DUPLEX SCAN UPPER");
    d.tables = venousSides({"Internal Jugular", "Subclavian", "Axillary", "Brachial", "Radial", "Ulnar", "Basilic", "Cephalic (Arm)",
                            "Cephalic (Forearm)"});
    d.checks = {hiddenCheck()};
    return d;
}

} // namespace

// The one way into this file's declarations: a form built above appears in the list only if it is
// also named here.
const QList<NumberedDeclaration>& blvForms()
{
    // Filled on the first call and kept, so callers may hold the reference. The builders read this
    // file's constants, so that call has to come after those are initialised.
    static const QList<NumberedDeclaration> forms{
        abdominalAorta(),
        arterialUpper(),
        arterialLower(),
        ankleBrachialIndex(),
        carotid(),
        fistula(),
        graft(),
        mapping("frmBLV_ARTERIOVENOUS_MAPPING_UPPER_LEFT", " UPPER EXTREMITIES (LEFT)", "ResultBLV_ARTERIOVENOUS_MAPPING_UPPER_LEFT.rpt"),
        mapping("frmBLV_ARTERIOVENOUS_MAPPING_UPPER_RIGHT", " UPPER EXTREMITIES (RIGHT)", "ResultBLV_ARTERIOVENOUS_MAPPING_UPPER_RIGHT.rpt"),
        venousLower(),
        venousUpper()};
    return forms;
}

} // namespace cardio::results::numbered
