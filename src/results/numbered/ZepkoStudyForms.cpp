// The numbered-results forms of site ZEPKO for the transcranial Doppler and the treadmill
// exercise tests: keyed rows with the site's header values.
#include "results/numbered/NumberedForms.h"

namespace cardio::results::numbered {

namespace {

// The Doppler form spells its page PART1 without a space, while the two treadmill forms use PART 1
// to PART 3 with one. These strings are handed over as the page of a table or check group, so the
// two spellings are not interchangeable.
const QString kPart1 = QStringLiteral("PART1");
const QString kPage1 = QStringLiteral("PART 1");
const QString kPage2 = QStringLiteral("PART 2");
const QString kPage3 = QStringLiteral("PART 3");

// The clinical diagnosis or indication: Result1 on the caption line of the first frame.
BoxTable indication(const QString& page, const QString& frame) { return {page, frame, QString(), {}, {{QString(), {1}}}}; }

// The Result numbers are shared out by hand: 1 for the indication, 2 to 81 for the sided
// velocities, 82 to 93 for the three arteries without sides. An eleventh sided row would run into
// 82, so the start of the last table would have to move with it.
NumberedDeclaration transcranialDoppler()
{
    NumberedDeclaration d = declareForm(Site::Zepko, "frmTavoroTCD", "TRANSCRANIAL DOPPLER ULTRASONOGRAPHY", "Result_TavoroTCD.rpt",
                                        "TRANSCRANIAL DOPPLER ULTRASONOGRAPHY", "U");
    const QString frame = QStringLiteral("Clinical Diagnosis/Indication:");
    const QStringList measures{"DEPTH", "Peak Velocity (cm/sec)", "Mean Velocity (cm/s)", "Pulsatility Index"};
    // Rows 1 to 10: right and left of each measure, the measure's normal value between them.
    const QList<QPair<QString, QStringList>> sided{
        {" MCA (Prox.) - MI", {"6", "<155", "- -", ".6 - 1.1"}},   {" (Mid)", {"5", "<155", "- -", ".6 - 1.1"}},
        {" (Distal) - M2", {"4", "<155", "- -", ".6 - 1.1"}},      {" ACA", {"6 - 8", "<120", "- -", ".6 - 1.1"}},
        {" PCA (Prox) - P1", {"6-7", "<100", "- -", ".6 - 1.1"}},  {" (Distal) - P2", {"- -", "<100", "- -", ".6 - 1.1"}},
        {" ICA (Terminal)", {"55-65", "- -", "39 + 9", ".6 - 1.1"}}, {" Carotid Siphon", {"5.5-8", "- -", "<80", ".6 - 1.1"}},
        {" Opthalmic", {"5 - 6", "- -", "", "- -"}},               {" Vertebral (V4)", {"6 - 9", "<90", "- -", ".6 - 1.1"}}};
    BoxTable velocities{kPart1, frame, QStringLiteral("Cerebral Artery"), {}, {}, {}};
    // Each measure brings three headings and one group three columns wide, twelve columns in all.
    // The middle heading stays blank because that column carries the normal value as text, not a
    // box.
    for (const QString& measure : measures) {
        velocities.headings << QStringLiteral("Right") << QString() << QStringLiteral("Left");
        velocities.groups << qMakePair(measure, 3);
    }
    for (int r = 0; r < sided.size(); ++r) {
        BoxRow row{sided[r].first, {}, {}};
        // The measure's index also picks the normal value, so each artery needs its four texts in
        // the order of the measures. An empty text, as for the third measure of the ophthalmic
        // row, keeps the later ones in place.
        for (int m = 0; m < measures.size(); ++m) {
            // A row uses eight numbers, two for each measure. For the second artery (r = 1) and
            // the third measure (m = 2) this gives 2 + 8 + 4 = 14 on the right and 15 on the left;
            // the last pair is 80 and 81.
            const int right = 2 + 8 * r + 2 * m;
            // A 0 marks a column without a box, and the label at the same position supplies its
            // text. Both lists must grow by three together, or the normal values slide under the
            // wrong heading.
            row.cells << right << 0 << right + 1;
            row.labels << QString() << sided[r].second[m] << QString();
        }
        velocities.rows << row;
    }
    d.tables = {indication(kPart1, frame), velocities,
                {kPart1, frame, QString(), measures, numberedRows({" Basiliar", " PCoA", " ACoA"}, 4, 82)}};
    // The findings in one column: their longest captions are too wide to stand two abreast.
    d.checks = {{QStringLiteral("Part2"), QStringLiteral("Interpretation"),
                 {"No evidence of hemodynamically significant  stenosis in all   transcranial arterial segments insonated",
                  " <50% stenosis", " >50% stenosis", "Increased pulsability index due to increased cerebrovascular  resistance",
                  "Subclavian steal phenomenon", "Vertebro-vertebral steal phenomenon", "Vasospasm", "AV malformation", "AV fistula",
                  "Incomplete TCD"}}};
    return d;
}

// The treadmill protocol table: the rest rows, then a row per stage with its fixed speed,
// grade, oxygen consumption, workload and functional class, BP and heart rate from Result2 on.
BoxTable protocolTable(const QString& protocol, const QList<QStringList>& stages)
{
    BoxTable table{kPage1, QStringLiteral("Clinical Diagnosis/Indication:"), protocol,
                   {QString(), "SPEED", "GRADE %", "OXYGEN  CONSUMPTION", "WORKLOADS (METS)", "FUNCTIONAL CLASS", "BP", "HEART RATE"},
                   {}, {}};
    // Six columns without boxes, so that the two numbers appended to them land under BP and HEART
    // RATE. The parentheses matter: braces would make a list of the two values 6 and 0.
    const QList<int> none(6, 0);
    table.rows << BoxRow{QStringLiteral(" CONTROL SUPINE"), none + QList<int>{2, 3}, {}}
               << BoxRow{QStringLiteral(" CONTROL STANDING"), none + QList<int>{4, 5}, {}};
    // Stage s, counted from 0, has BP in Result(6 + 2s) and heart rate in the next one, so the
    // eighth stage ends at Result21. A ninth would collide with the recovery readings, which start
    // at 22.
    for (int s = 0; s < stages.size(); ++s)
        table.rows << BoxRow{s == 0 ? QStringLiteral("STAGES") : QString(), none + QList<int>{6 + 2 * s, 7 + 2 * s}, stages[s]};
    return table;
}

// The recovery readings: BP in Result22 to Result28, heart rate in Result29 to Result35.
BoxTable recoveryTable()
{
    // The start at 22 is fixed and fits both treadmill forms because each passes eight stages to
    // protocolTable, even where some of them are blank.
    return {kPage1, QStringLiteral("BLOOD PRESSURE AND HEART RATE"), QString(),
            {"Immediately After", "1min", "3mins", "5mins", "7mins", "9mins", "11mins"}, numberedRows({"BP", "HR"}, 7, 22), {}};
}

const QString kTermination = QStringLiteral("REASONS FOR TERMINATION OF EXERCISE");
const QString kCriteria = QStringLiteral("CRITERIA FOR ABNORMAL TESTS");

// The duration score in Result36 to Result38.
BoxTable durationScore()
{
    // Boxes and texts alternate: Result36, minutes, Result37, seconds, Result38. The zeros hold
    // the places of the two words, and the last box has no text after it.
    return {kPage2, kTermination, QString(), {}, {{QStringLiteral(" TREADMILL DURATION SCORE:"), {36, 0, 37, 0, 38}, {QString(), " minutes", QString(), " seconds"}}}, {}};
}

// Both treadmill forms use this list, so a change to a caption or to the order reaches both.
CheckGroup terminationReasons()
{
    return {kPage2, kTermination,
            {"Arrhythmias", "Significant Dro in BP", "Leg Fatigue", "Lack of Motivation", "Significant ST changes", "Angina", "Dizziness",
             "Systolic BP>220", "S.O.B.", "Finished Protocol", "Diastolic BP>120", "General Fatigue", "Heart Rate"},
            4};
}

// Criteria with their leads and stage boxes.
CheckGroup criteria(const QStringList& captions, const QList<QList<int>>& leadsAndStage)
{
    // The number pairs go with the captions by position, each giving the lead box first and the
    // stage box second, in the order of the two labels.
    return {kPage2, kCriteria, captions, 1, true, leadsAndStage, {"Lead (s)", "Stage"}};
}

const QString kUWave = QStringLiteral("\"U\" wave inversion");

NumberedDeclaration modifiedBruce()
{
    NumberedDeclaration d = declareForm(Site::Zepko, "frmTavoroBruce", "Mod Bruce Protocol", "Result_TavoroBruce.rpt",
                                        "TREADMILL EXERCISE TEST Mod Bruce Protocol", "B");
    d.notesPage = kPage3;
    // The remarks stand under the resting ECG here and the conclusion under the comments; the
    // Naughton form puts its remarks under the comments instead.
    d.remarksAt = {kPage2, QStringLiteral("RESTING ECG")};
    d.conclusionAt = {kPage3, QStringLiteral("COMMENTS:")};
    d.tables = {indication(kPage1, QStringLiteral("Clinical Diagnosis/Indication:")),
                protocolTable(QStringLiteral("MOD BRUCE PROTOCOL"),
                              {{"1", "1", "5", "7", "2", "IV"}, {"2", "1.7", "10", "17.5", "5", "II"}, {"3", "2.5", "12", "24.5", "7", "I"},
                               {"4", "3.4", "14", "35", "10", "0`15"}, {"5", "4.2", "16", "42", "12", ""}, {"6", "5", "18", "49", "14", ""},
                               {"7", "5.5", "20", "56", "16", ""}, {"8", "6", "22", "63", "18", ""}}),
                recoveryTable(),
                durationScore(),
                {kPage2, kCriteria, QString(), {}, {{QString(), {47}}, {QString(), {0, 48, 0, 49}, {" Stage", QString(), " Melts"}}}, {}}};
    // txtResult counts from 0 and the Result numbers from 1, so this is the box of Result47, which
    // has a row of its own in the last table above.
    d.hidden = QStringList{QStringLiteral("txtResult(46)")};
    const QString fitness = QStringLiteral("CARDIORESPIRATORY FITNESS");
    // An empty number list gives a caption no boxes: of the two ECG changes, the arrhythmias alone
    // have Result50 and Result51. The last group has eleven captions but six lists, so the
    // captions from the seventh on have no boxes either.
    d.checks = {terminationReasons(),
                criteria({"ST depression of > 1.0 mm", "ST elevation (except aVR)", kUWave, "Angina"}, {{39, 40}, {41, 42}, {43, 44}, {45, 46}}),
                {kPage2, kCriteria, {"Insignificant ST-T Wave Changes", "Arrythmias"}, 1, true, {{}, {50, 51}}},
                {kPage2, fitness, {"HIGH", "GOOD", "AVERAGE", "FAIR", "LOW", "VERY LOW"}, 2},
                checkLine(kPage2, kCriteria, {"70%", "80%", "90%", "100%"}),
                {kPage3, QString(),
                 {"NORMAL STRESS TEST:", "EQUIVOCAL STRESS TEST", "INADEQUATE STRESS TEST", "ABNORMAL STRESS TEST", "ABNORMAL B.P. RESPONSE",
                  "ABNORMAL H.R. RESPONSE", "HIGH RISK CATEGORY GROUP AND /OR CAD SEVERITY", "Failure to attain > 6.5 mets",
                  "Failure to attain H.R. > 120/minute (without beta-blockers)",
                  "Abnormal  ST  segment depression of > 2.0 mm in multiple leads with post-exercise duration of > 6 minutes ",
                  "Drop in blood pressure of > 10mmHg during progressive exercise (<130mm/Hg)"},
                 1,
                 true,
                 {{52, 53}, {}, {}, {54, 55}, {56, 57}, {58, 59}},
                 {" Stage", " Melts"}}};
    return d;
}

NumberedDeclaration modifiedNaughton()
{
    NumberedDeclaration d = declareForm(Site::Zepko, "frmTavoroNaughton", "Mod Naughton Protocol", "Result_TavoroNaughton.rpt",
                                        "Mod Naughton Protocol", "N");
    d.notesPage = kPage3;
    d.remarksAt = {kPage3, QStringLiteral("COMMENTS")};
    d.conclusionAt = {kPage3, QStringLiteral("INTERPRETATION")};
    // The three empty stages have no fixed texts but still take Result16 to Result21, which keeps
    // the numbering of the tables after them.
    BoxTable protocol = protocolTable(QStringLiteral("MOD NAUGHTON PROTOCOL"),
                                      {{"1", "1.0", "0.0", "5.9", "1.6", "IV"}, {"2", "2.0", "3.5", "10.5", "3.0", "III"},
                                       {"3", "2.0", "7.0", "14.0", "4.0", ""}, {"4", "2.0", "10.5", "17.5", "5.0", "II"},
                                       {"5", "2.0", "12.5", "21.0", "6.0", ""}, {}, {}, {}});
    const QString exercise = QStringLiteral("EQUIVOCAL RESPONSES");
    // The resting ECG row is a caption without boxes; its Normal and Abnormal choices come from a
    // check group in the same frame.
    d.tables = {indication(kPage1, QStringLiteral("Clinical Diagnosis/Indication:")),
                protocol,
                recoveryTable(),
                durationScore(),
                {kPage2, kCriteria, QString(), {}, {{QStringLiteral(" RESTING ECG:"), {}}}, {}},
                {kPage3, exercise, QStringLiteral(" EXERCISE:"), {"Stages"}, {{"BP", {52}}, {"HR", {53}}}, {}}};
    // The last protocol row and the conclusion are kept but never shown.
    d.hidden = QStringList{QStringLiteral("txtResult(19)"), QStringLiteral("txtResult(20)"), QStringLiteral("txtInterpretation")};
    const QString fitness = QStringLiteral("CARDIORESPIRATORY FITNESS:");
    // In the last two criteria the lead has the higher number: Result48 with stage 47, and
    // Result50 with stage 49. The two Normal and Abnormal lines share page, frame and captions, so
    // their position in this list is what tells them apart.
    d.checks = {terminationReasons(),
                criteria({"ST depression of 1.5 mm or more", "ST elevation of 1.5 mm or more", "ST depression of 1.5 mm from resting", kUWave,
                          "SBP decrease of 20 mmHg or > from peak/resting", "Angina"},
                         {{39, 40}, {41, 42}, {43, 44}, {45, 46}, {48, 47}, {50, 49}}),
                {kPage2, kCriteria, {"Normal", "Abnormal"}, 2, true, {{}, {51}}},
                {kPage3, exercise,
                 {"QX/QT ratio > 50%", "ST change <1.5 mm", "Chest pain other than angina", "Gallop systolic murmur IAE",
                  "Superior axis of PVC's ('-30 degree to 120 degree)", "SBP decrease <20mmHg from peak/resting",
                  "SBP increase 10mmHg or more IAE", "Elevated R wave in V5 & L II by 2.5mm or more",
                  "Depressed Septal Q-wave in V5 IAE by 0.5mm or more"},
                 2},
                checkLine(kPage3, exercise, {"Normal", "Abnormal"}),
                checkLine(kPage3, exercise, {"Normal", "Abnormal"}),
                checkLine(kPage3, fitness, {"High", "Average", "Low"}),
                checkLine(kPage3, fitness, {"Good", "Fair", "Very Low"}),
                {kPage3, QStringLiteral("INTERPRETATION"), {"Functional Capacity at"}, 1, true, {{54}}, {QString(), "mets."}}};
    return d;
}

} // namespace

// The declarations are built on the first call and then kept, so the reference stays valid between
// calls. Building them reads the string constants above, so the first call must come after those
// are initialised.
const QList<NumberedDeclaration>& zepkoStudyForms()
{
    static const QList<NumberedDeclaration> forms{transcranialDoppler(), modifiedBruce(), modifiedNaughton()};
    return forms;
}

} // namespace cardio::results::numbered
