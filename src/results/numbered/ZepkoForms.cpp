// The numbered-results forms of site ZEPKO: arterial and venous duplex scans and the
// ankle-brachial index.
#include "results/numbered/NumberedForms.h"

namespace cardio::results::numbered {

namespace {

// The page key shared by all eight forms, each of which puts its first box here. Other pages are
// spelled "Part2" and "PART 3" in the builders; QString comparison is case- and space-sensitive,
// so reuse one spelling exactly when adding to an existing page.
const QString kPart1 = QStringLiteral("PART1");

// Starts every declaration in this file, so a setting common to the site belongs here and not in
// the eight builders. keyLetter is optional: the upper extremities pass "A", the lower venous form
// "L" and the upper venous form "U".
NumberedDeclaration zepko(const char* name, const char* caption, const char* report, const char* reportCaption,
                          const char* keyLetter = "")
{
    NumberedDeclaration d = declareForm(Site::Zepko, name, caption, report, reportCaption, keyLetter);
    // The forms handle no keys of their own: Enter moves to no other box.
    d.enter = ui::EnterRule::StaysPut;
    return d;
}

// Appends the list to itself, giving a right half and a left half with the same headings:
// {"Velocity", "Waveform"} becomes Velocity, Waveform, Velocity, Waveform. Nesting two calls gives
// four runs. The row width passed to numberedRows must equal the resulting length.
QStringList twice(const QStringList& columns) { return columns + columns; }

// Serves both as the frame caption of indication() and as the frame of the tables and checks that
// share that frame. The trailing colon is part of the string, so the forms that spell the caption
// without it name a different frame.
const QString kIndication = QStringLiteral("Clinical Diagnosis/Indication:");

// The clinical diagnosis or indication, box 0 on the caption line of the first page's frame,
// as wide as the frame.
BoxTable indication()
{
    // Takes box number 1, which is why the tables after it start numbering at 2.
    BoxTable line{kPart1, kIndication, QString(), {}, {{QString(), {1}}}};
    line.lastBoxToEdge = true;
    return line;
}

// Box numbers run without a gap through the tables, so each starting number follows from the table
// before. Adding a row or column shifts every later start, and the report paired with the form has
// to agree on the numbers.
NumberedDeclaration renalArtery()
{
    NumberedDeclaration d = zepko("frmTavoroRenalArtery", "Renal Artery", "Result_TavoroRenalArtery.rpt", "RENAL ARTERY");
    // Five headings for the five boxes of each row. The two lists differ only in the third ratio,
    // RAR for the main artery and DSR inside the kidney.
    const QStringList renal{"Syst", "Distal", "RAR", "RI", "PI"};
    const QStringList intrarenal{"Syst", "Distal", "DSR", "RI", "PI"};
    const QStringList arteries{"Orig", "Prox", "Mid", "Dist"};
    const QStringList segments{"Hilar", "Medulla", "Cortex"};
    const QString right = QStringLiteral("Right Kidney");
    const QString left = QStringLiteral("Left Kidney");
    const QString part2 = QStringLiteral("Part2");
    // Numbers in use: 1 indication, 2-3 velocities, 4-23 right artery (4 rows of 5), 24-43 left
    // artery, 44-58 right segments (3 rows of 5), 59-73 left segments and 74-79 kidney size (3
    // rows of 2).
    d.tables = {indication(),
                {kPart1, kIndication, QStringLiteral("A.Velocity (cm/sec.)"), {" Systolic", " End - Diastolic"}, {{QString(), {2, 3}}}},
                {kPart1, right, QStringLiteral("Renal A"), renal, numberedRows(arteries, 5, 4)},
                {kPart1, left, QStringLiteral("Renal A"), renal, numberedRows(arteries, 5, 24)},
                {kPart1, right, QString(), intrarenal, numberedRows(segments, 5, 44)},
                {kPart1, left, QString(), intrarenal, numberedRows(segments, 5, 59)},
                {part2, QStringLiteral("B. Kidney Size (cm)"), QString(), {"Right", "Left"},
                 numberedRows({"Longitudinal", "Transverse", "Cyst"}, 2, 74)}};
    // Two YES/NO questions in one caption list, so each kidney gets four ticks. The same list
    // serves both sides and keeps right and left in the same order.
    const QStringList vein{" Renal Vein Patent YES", "NO", " Accessories Artery YES", "NO"};
    d.checks = {{kPart1, kIndication, {"AORTA", "ILIAC ARTERY"}, 2},
                {kPart1, right, vein, 2},
                {kPart1, left, vein, 2},
                {part2, QStringLiteral("Interpretation"),
                 {"No evidence of Renal Artery Stenosis and Renal Parenchymal Disease", "<60% RAS", "Equivocal for > 60% RAS ",
                  "&> 60% - 99% > RAS ", "Total occlusion", "Renal Parenchymal Disease", "Renal Cysts",
                  "No Evidence of Allograft Rejection", "Allograft/Dysfuntion", "Kidney Size: Normal", "Small", "Borderline",
                  "Enlarged Bilateral", "Accessory Artery with Stenosis", "Accessory Artrey w/out Stenosis", "Renal Vein Thrombosis",
                  "Unilateral Renal Artery Stenosis", "Bilateral Renal Artery Stenosis"},
                 2}};
    return d;
}

NumberedDeclaration abdominalAorta()
{
    NumberedDeclaration d = zepko("frmTavoroABDAorta", "Abd`l Aorta", "Result_TavoroABD.rpt", "Arterial Duplex Scan");
    // Ten rows of four boxes starting at 2 take numbers 2 to 41. The leading spaces in the row
    // labels are part of the text.
    d.tables = {indication(),
                {kPart1, kIndication, QStringLiteral("Abdominal Aorta"),
                 {"Longitudinal (cm) (AP diameter)", "Cross - Section", "Peak Systolic Velocity (cm/sec)", "Waveform Pattern"},
                 numberedRows({"             Proximal", "             Suprarenal", "             Infrarenal", "             Distal",
                               " SMA (<275)", " Celiac (<250)", " Right Renal Artery Origin", " Left Renal Artery Origin",
                               " Right Common Iliac", " Left Common Iliac"},
                              4, 2)}};
    // The position of a caption in this list is what tells its tick apart, so a new finding goes
    // at the end unless the report changes too.
    d.checks = {{QStringLiteral("Part2"), QStringLiteral(" Fusiform"),
                 {"No evidence of abdominal aortic aneurysm stenosis", "Aneurysm", "Proximal", "Suprarenal", "Fusiform", "Distal",
                  "Infrarenal", "Saccular", "Aortic dissection", "Abdominal aortic stenosis", "Ecstasia",
                  " < 70% stenosis, celiac artery", " &> 70 - 99% stenosis, celiac artery", " Total occlusion, celiac artery",
                  " < 70% stenosis, SMA", "&> 70 - 99% stenosis, SMA", "Total occlusion, SMA", "Inferior mesentric stenosis",
                  "present", "absent"},
                 2}};
    return d;
}

// The Doppler velocities: two halves side by side, each row's right half under a label of
// its own.
QList<BoxRow> dopplerRows()
{
    // The first of each pair labels the row at its left edge, the second labels the right half.
    // The list also sets the row count, and so the highest number used.
    const QList<QPair<QString, QString>> labels{{"CCA     (prox)", "IC/CCA Ratio"},
                                                {"(mid)", " "},
                                                {"Bulb", "ECA"},
                                                {"ICA      (prox)", "Vertebral Artery     (V0)"},
                                                {"(middle)", "(prox)     (V1)"},
                                                {"(distal)", "(distal)   (V2)"},
                                                {"Vertebarl Artery Diameter (mm)", "Subclavian"}};
    QList<BoxRow> rows;
    // Row r takes four numbers from 19 + 4r, left half first: row 0 has 19, 20, 21, 22 and the
    // last, r = 6, has 43 to 46. The 0 in the middle is no box number; it holds the column where
    // the second label stands, so the row still matches the table's five headings.
    for (int r = 0; r < labels.size(); ++r)
        rows << BoxRow{labels[r].first, {19 + 4 * r, 20 + 4 * r, 0, 21 + 4 * r, 22 + 4 * r}, {QString(), QString(), labels[r].second}};
    return rows;
}

// The carotid findings: three groups side by side of eight lines, each line's finding boxes
// with its R and L boxes to their right under the headings "R" and "L". The boxes are numbered
// the left and middle groups' findings first and then their R/L pairs, the right group line by
// line.
QList<CheckGroup> carotidFindings(const QString& page)
{
    const QString frame = QStringLiteral("Interpretation");
    // Builds one line of ticks at a given grid position. The column count is the number of
    // captions, which keeps them all on a single row. The lambda captures page and frame by
    // reference, so it must not outlive this call.
    auto line = [&](const QStringList& captions, int row, int column, const QStringList& headings = {}) {
        CheckGroup g{page, frame, captions, int(captions.size())};
        g.row = row;
        g.column = column;
        g.headings = headings;
        return g;
    };
    // Eight uncaptioned two-tick groups on rows 1 to 8, one beside each finding line. Only the
    // first carries the R and L headings, which then stand over the whole column.
    auto pairs = [&](int column) {
        QList<CheckGroup> groups;
        for (int i = 0; i < 8; ++i)
            groups << line({QString(), QString()}, 1 + i, column, i == 0 ? QStringList{"R", "L"} : QStringList{});
        return groups;
    };
    QList<CheckGroup> groups;
    // The left findings form one group of eight captions, unlike the middle and right ones, which
    // are built line by line because some of their lines hold two ticks.
    CheckGroup left{page, frame,
                    {"Normal carotid duplex scan", "ICA", "1 - 15% stenosis", "<50% (approx. 16-49% stenosis", "50-69% stenosis",
                     "70 - 99% stenosis", "Near Total occlusion", "Total occlusion"}};
    left.row = 1;
    // The order in which groups are appended carries the numbering. Here come 8 findings and 16
    // R/L ticks, then 10 middle findings with their 16, so moving a group renumbers everything
    // after it even if its place on screen stays the same.
    groups << left << pairs(2);
    // Eight lines but ten ticks, since the two "<50%", ">50%" lines hold a pair each. The line
    // count must stay at eight to match the rows made by pairs().
    const QList<QStringList> middle{{"CCA"}, {"<50%", ">50%"}, {"ECA"}, {"<50%", ">50%"}, {"Normal antergrade flow. vertebral artery"},
                                    {"&> 50% stenosis, vertebral artery"}, {"Near total occlusion, vertebral artery"},
                                    {"total occlusion, vertebral artery"}};
    for (int i = 0; i < middle.size(); ++i)
        groups << line(middle[i], 1 + i, 6);
    groups << pairs(10);
    const QList<QStringList> right{{"Hypoplastic, vertebral artery"}, {"Subclavian steal phenomenon"}, {"Partial", "Complete"},
                                   {"&> 50% stenosis, subclavian artery"}, {"Total occlusion subclavian artery"}, {"Carotid dissection"},
                                   {"Normal CCA IMT"}, {"Increased CCA IMT"}};
    // Each finding line is followed at once by its own R/L pair, so numbers alternate here instead
    // of running through the findings first. The third line has two findings, "Partial" and
    // "Complete", before its pair; the group adds 9 + 16 = 25 ticks.
    for (int i = 0; i < right.size(); ++i)
        groups << line(right[i], 1 + i, 14) << line({QString(), QString()}, 1 + i, 18, i == 0 ? QStringList{"R", "L"} : QStringList{});
    return groups;
}

NumberedDeclaration carotid()
{
    NumberedDeclaration d = zepko("frmTavoroCarotidDS", "CAROTID DS", "Result_TavoroCarotidDS.rpt", "CAROTID DS");
    d.notesPage = QStringLiteral("PART 3");
    const QString part2 = QStringLiteral("Part2");
    const QStringList sides{"RIGHT", "LEFT"};
    // Numbers in use: 1 indication, 2-13 B mode (6 rows of 2), 14-18 plaque types (5 rows of 1),
    // then 19-46 from dopplerRows(), whose starting 19 is fixed there and must move if a row is
    // added here.
    d.tables = {indication(),
                {kPart1, kIndication, QStringLiteral("B MODE"), sides,
                 numberedRows({"CCA", "Bulb", "PICA", "DICA", "ECA", "CCA - IMT"}, 2, 2)},
                {kPart1, kIndication, QStringLiteral("PLAQUE MORPHOLOGY"), {},
                 numberedRows({"TYPE I", "TYPE II", "TYPE III", "TYPE IV", "TYPE V"}, 1, 14)},
                {part2, QStringLiteral("DOPPLER"), QStringLiteral("Peak Systolic Velocities"),
                 {"RIGHT", "LEFT", "Peak Systolic Velocities", "RIGHT", "LEFT"}, dopplerRows()}};
    d.checks = carotidFindings(part2);
    d.conclusionFrame = QStringLiteral("CONCLUSION");
    // Lists the pages explicitly. The last one holds neither a table nor a check and is named only
    // here and in notesPage, so the two strings must stay equal.
    d.pageOrder = {kPart1, part2, QStringLiteral("PART 3")};
    return d;
}

NumberedDeclaration ankleBrachialIndex()
{
    NumberedDeclaration d = zepko("frmTavoroABI", "ANKLE - BRACHIAL INDEX", "Result_TavoroABI.rpt", "ANKLE - BRACHIAL INDEX");
    d.notesPage = QStringLiteral("PART 3");
    // Without the colon of kIndication, so this form builds its own box 1 instead of calling
    // indication(), and that box does not get lastBoxToEdge.
    const QString frame = QStringLiteral("Clinical Diagnosis/Indication");
    const QStringList side{"Pressure mmHg", "Indices"};
    // Twelve rows of four boxes take 2 to 49. The RIGHT and LEFT spans of two columns each must
    // add up to the four headings from twice(side).
    d.tables = {{kPart1, frame, QString(), {}, {{QString(), {1}}}},
                {kPart1, frame, QString(), twice(side),
                 numberedRows({" Brachial", " Upper thigh", " Lower thigh", " Calf    (PT)", "        (AT)", " Ankle    (PT)  0.9-1.3",
                               "        (DP)  0.9-1.4", " 1st Toe  > 0.7", " 2nd Toe  > 0.7", " 3rd Toe  > 0.7", " 4th Toe  > 0.7",
                               " 5th Toe  > 0.7"},
                              4, 2),
                 {{QStringLiteral("RIGHT"), 2}, {QStringLiteral("LEFT"), 2}}}};
    const QStringList grades{"Normal", "Abnormal", "Mild (0.70-0.89) Limb Disease", "Moderate (0.5-0-69) Limb Disease",
                             "Severe (0.5) Limb Disease"};
    const QString interpretation = QStringLiteral("Interpretation");
    // The eight PVR and P P G ticks have no detail boxes. The two interpretation groups give each
    // grade one: 50-54 on the right and 55-59 on the left, continuing after the pressure table.
    // Each group needs as many detail lists as there are grades.
    d.checks = {{kPart1, frame,
                 {" PVR  right Normal", "Abnormal", " PVR  left Normal", "Abnormal", " P P G  right Normal", "Abnormal",
                  " P P G  left Normal", "Abnormal"},
                 4},
                {QStringLiteral("Part2"), interpretation + QStringLiteral(" - RIGHT Lower Extremity"), grades, 1, true,
                 {{50}, {51}, {52}, {53}, {54}}},
                {QStringLiteral("Part2"), interpretation + QStringLiteral(" - LEFT Lower Extremity"), grades, 1, true,
                 {{55}, {56}, {57}, {58}, {59}}}};
    return d;
}

// A side's diameters: segment rows by vessel columns, numbered down each vessel.
QList<BoxRow> diameters(int first)
{
    QList<BoxRow> rows;
    const QStringList segments{" Proxmial", " Mid", " Distal"};
    // With first = 94 the rows are 94, 97, 100, then 95, 98, 101, then 96, 99, 102. The step of 3
    // between vessels equals the number of segments, so a fourth segment would make numbers
    // collide unless the step grows with it.
    for (int g = 0; g < segments.size(); ++g)
        rows << BoxRow{segments[g], {first + g, first + 3 + g, first + 6 + g}};
    return rows;
}

NumberedDeclaration lowerExtremities()
{
    NumberedDeclaration d = zepko("frmTavoroLowerExtremities", "PHERIPHERAL ARTERIAL DUPLEX SCAN", "Result_TavoroLowerExtremities.rpt",
                                  "PHERIPHERAL ARTERIAL DUPLEX SCAN");
    d.expandButton = true;
    d.notesPage = QStringLiteral("PART 3");
    const QString frame = QStringLiteral("Clinical Diagnosis/Indication");
    // Eighteen rows of four boxes take 2 to 73, and the findings' detail boxes go on from 74. The
    // third table has neither headings nor rows and only shows the key to the waveform letters.
    d.tables = {{kPart1, frame, QString(), {}, {{QString(), {1}}}},
                {kPart1, frame, QStringLiteral("Doppler Signal"), twice({"Velocity", "Waveform"}),
                 numberedRows({"Dista External Iliac  [DEIA]", "Common Femoral [CFA]", "Superficial Femoral [SFA]  Proximal", "Mid",
                               "Distal", "Deep Profunda [DFA]", "Popliteal [PA]  Proximal", "Mid", "Distal",
                               "Tibio-peroneal Trunk [TPT]", "Peroneal [PeA]", "Posterior Tibial [PTA]  Proximal", "Mid", "Distal",
                               "Anterior Tibial [ATA]  Proximal", "Mid", "Distal", "Dorsalis Pedis [DPA]"},
                              4, 2),
                 {{QStringLiteral("RIGHT"), 2}, {QStringLiteral("LEFT"), 2}}},
                {kPart1, QString(), QStringLiteral("M - Mono phasic       B - Biphasic       T - Triphasic       NS - No Signal"), {}, {}}};
    const QStringList findings{"Normal Arterial Duplex Scan", "LEAD 1-19% stenosis", "20-49% stenosis", "50-99% stenosis",
                               "Near Total Occlusion", "Total Occlusion", "Aneurysm", "Pseudoaneurysm", "AV Fistula"};
    QList<QList<int>> right, left;
    // Detail boxes alternate between the sides: finding k has 74 + 2k on the right and 75 + 2k on
    // the left, so the first has 74 and 75 and the ninth 90 and 91. Looping over findings keeps
    // one detail list per caption.
    for (int k = 0; k < findings.size(); ++k) {
        right << QList<int>{74 + 2 * k};
        left << QList<int>{75 + 2 * k};
    }
    const QString interpretation = QStringLiteral("Interpretation");
    d.checks = {{QStringLiteral("Part2"), interpretation + QStringLiteral(" - Right Lower Extremity"), findings, 1, true, right},
                {QStringLiteral("Part2"), interpretation + QStringLiteral(" - Left Lower Extremity"), findings, 1, true, left}};
    return d;
}

NumberedDeclaration upperExtremities()
{
    NumberedDeclaration d = zepko("frmTavoroUpperExtremities", "Upper Extremities", "Result_TavoroUpperExtremities.rpt",
                                  "Upper Extremities", "A");
    const QString frame = QStringLiteral("Clinical Diagnosis/Indication");
    const QString part3 = QStringLiteral("PART 3");
    const QStringList levels{"Proximal", "Middle", "Distal"};
    const QStringList vessels{"BRACIAL", "ULNAAR", "RADIAL"};
    // Numbers in use: 1 indication, 2-33 pressures (8 rows of 4), 34-93 Doppler (5 rows of 12),
    // 94-102 right and 103-111 left diameters. The twelve Doppler headings are three levels
    // repeated four times, matching the four spans of three.
    d.tables = {{kPart1, frame, QString(), {}, {{QString(), {1}}}},
                {kPart1, frame, QStringLiteral("Segmental Pressures"), twice({"Pressure", "Index"}),
                 numberedRows({" Brachial", " Radial", " Ulnar", " Thumb", " Index", " Finger 3", " Finger 4", " Finger 5"}, 4, 2),
                 {{QStringLiteral("RIGHT"), 2}, {QStringLiteral("LEFT"), 2}}},
                {kPart1, frame, QStringLiteral("Doppler Signal"), twice(twice(levels)),
                 numberedRows({" Subclavian", " Axillary", " Brachial", " Radial", " Ulna"}, 12, 34),
                 {{QStringLiteral("Right Velocity"), 3}, {QStringLiteral("Right Waveform"), 3}, {QStringLiteral("Left Velocity"), 3},
                  {QStringLiteral("Left Waveform"), 3}}},
                {part3, QStringLiteral("RIGHT UPPER EXTEMITY DIAMETER"), QString(), vessels, diameters(94)},
                {part3, QStringLiteral("LEFT UPPER EXTEMITY DIAMETER"), QString(), vessels, diameters(103)}};
    d.checks = {{QStringLiteral("Part2"), QStringLiteral("Interpretation"),
                 {"Normal", "UEAD, 1-19% stenosis", "UEAD, 20-49% stenosis", "UEAD, 50-99% stenosis", "Near Total Occlusion",
                  "Total occlusion", "Normal digital study", "Abnormal digital study", "Atheroemboli", "Normal wrist-brachial index",
                  "Abnormal wrist-brachial index"},
                 2}};
    return d;
}

// The venous forms' findings: a tick and, beside all but the first, a detail box.
CheckGroup venousFindings(int firstDetail)
{
    // Starts with one empty list, so the first finding has a tick and no detail box. The loop adds
    // eleven more, which makes twelve lists for the twelve captions below; a new caption needs a
    // higher loop bound.
    QList<QList<int>> details{{}};
    for (int i = 0; i < 11; ++i)
        details << QList<int>{firstDetail + i};
    return {kPart1, QStringLiteral("INTERPRETATION"),
            {"No evidence of Deep Venous Thrombosis (DVT)", "DVT", "DVI", "SVT", "SVI", "VI", " Rheologic stasis",
             "Thrombosed varicosities", "Non-Thrombosed Varicosities", "AV fistula", "Venous Hypertension", "Lymphedema/Tissue edema"},
            2,
            true,
            details};
}

NumberedDeclaration venousLower()
{
    NumberedDeclaration d = zepko("frmTavoroVenousLower", "Venous Lower", "Result_TavoroVenousLower.rpt",
                                  "PERIPHERAL VENOUS DUPLEX SAN (Lower Extremity)", "L");
    const QStringList vessels{"Distal External Ilaic", "Common Femoral", "Superficial Femoral", "Profunda Femoris ", "Popliteal",
                              "Tibio Peroneal", "Anterior Tibial", "Posterior Tibial", "Peroneal", "Greater Saphenous",
                              "Leaser Saphenous", "Saphero- Femoral Junction", "Sapheno- popliteal Junction"};
    QStringList sides;
    QList<QPair<QString, int>> groups;
    // Each vessel adds an R and an L heading together with a span of two, so headings and spans
    // cannot drift apart. Thirteen vessels give 26 columns.
    for (const QString& vessel : vessels) {
        sides << QStringLiteral(" R") << QStringLiteral(" L");
        groups << qMakePair(vessel, 2);
    }
    // The width 26 is written out, not taken from sides, so it has to change with the vessel list.
    // Six rows of 26 take 2 to 157, which is why the findings' details start at 158 and end at
    // 168.
    d.tables = {indication(),
                {kPart1, kIndication, QStringLiteral("Doppler Signal"), sides,
                 numberedRows({" Compressibility", "  Spontaneous", " Phasic", " Augmented", " Competent", " Nonpulsatile"}, 26, 2),
                 groups}};
    d.checks = {venousFindings(158)};
    return d;
}

NumberedDeclaration venousUpper()
{
    NumberedDeclaration d = zepko("frmTavoroVenousUpper", "Venous Upper", "Result_TavoroVenousUpper.rpt",
                                  "PERIPHERAL VENOUS DUPLEX SCAN (Upper Extremity)", "U");
    const QStringList veins{"Internal Jugular", "Sub- clavian", "Axillary", "Brachial", "Cephalic", "Basilic"};
    // Five rows of twelve boxes, six veins a side, take 2 to 61; the findings' details then take
    // 62 to 72.
    d.tables = {indication(),
                {kPart1, kIndication, QStringLiteral("Doppler Signal"), twice(veins),
                 numberedRows({" Spontaneous", " Phasic", " Augmented", " Competent", " Compressibility"}, 12, 2),
                 {{QStringLiteral("RIGHT"), 6}, {QStringLiteral("LEFT"), 6}}}};
    d.checks = {venousFindings(62)};
    return d;
}

} // namespace

// Builds the eight declarations on the first call and hands out the same list afterwards, so the
// reference stays valid while the program runs. Call it only after static initialisation: the
// builders read kPart1 and kIndication, whose construction is not ordered against other files'
// statics.
const QList<NumberedDeclaration>& zepkoForms()
{
    static const QList<NumberedDeclaration> forms{renalArtery(), abdominalAorta(), carotid(), ankleBrachialIndex(), lowerExtremities(), upperExtremities(), venousLower(), venousUpper()};
    return forms;
}

} // namespace cardio::results::numbered
