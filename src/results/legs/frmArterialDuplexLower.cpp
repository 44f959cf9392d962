#include "results/legs/frmArterialDuplexLower.h"
#include "controls/ctlFlexGrid.h"
#include "results/legs/ArterialLabels.h"
#include "shared/Connections.h"

#include <QCheckBox>

using namespace cardio::results::legs;

namespace cardio::results {

namespace {

constexpr int kSegments = labels::kCount;
const QString kAbi = QStringLiteral("ABI");
const QString kIndexFrame = QStringLiteral("ANKLE/BRACHIAL INDEX");
const QString kInterpretation = QStringLiteral("Interpretation");

// The texts of the record after the grid cells, in the procedure's order.
struct Value {
    const char* column;
    ArgumentFormat format;
};
const Value kValues[] = {
    {"FileNum", ArgumentFormat::AsHeld},        {"Reason", ArgumentFormat::Backticks},      {"Comments", ArgumentFormat::Backticks},
    {"Technologist", ArgumentFormat::AsHeld},   {"Pressure1", ArgumentFormat::AsHeld},      {"Pressure2", ArgumentFormat::AsHeld},
    {"RightAnkle", ArgumentFormat::AsHeld},     {"LeftAnkle", ArgumentFormat::AsHeld},      {"HighArm1", ArgumentFormat::AsHeld},
    {"HighArm2", ArgumentFormat::AsHeld},       {"ABI1", ArgumentFormat::AsHeld},           {"ABI2", ArgumentFormat::AsHeld},
    {"Interpretation", ArgumentFormat::AsHeld}, {"Interpret", ArgumentFormat::Backticks},
};

RecordDeclaration duplexRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ArterialDuplexLower");
    d.procedure = QStringLiteral("Cardio..sp_HrtArterialDuplexLower");
    d.columns = cellColumns(QStringLiteral("Cell"), 1, 4 * kSegments);
    d.columns << RecordColumn{QStringLiteral("ResultDate"), ColumnRead::Moment};
    d.arguments = {RecordArgument::mode(), RecordArgument::key()};
    d.arguments << cells(QStringLiteral("Cell"), 1, 4 * kSegments) << RecordArgument::resultDate();
    for (const Value& v : kValues) {
        d.columns << RecordColumn{QString::fromLatin1(v.column)};
        d.arguments << RecordArgument::value(QString::fromLatin1(v.column), v.format);
    }
    return d;
}

// Value row 0 is the grid's locked caption row 1; value row r of column c is cell number
// 22 * c + r, each column running down the 22 segments.
int duplexCell(int row, int column) { return row == 0 ? -1 : kSegments * column + row; }

// The index boxes: right leg in the frame's first column, left leg in its second.
QList<Binding> indexBoxes()
{
    const char* const captions[2][4] = {{"Pressure:", "Right Ankle Pressure =", "Highest Arm Pressure =", "Right ABI ="},
                                        {"Pressure:", "Left Ankle Pressure =", "Highest Arm Pressure =", "Left ABI ="}};
    const char* const boxes[2][4] = {{"txtPressure1", "txtRightAnkle", "txtHighArm1", "txtABI1"},
                                     {"txtPressure2", "txtLeftAnkle", "txtHighArm2", "txtABI2"}};
    QList<Binding> bindings;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 4; ++i) {
            const QString box = QString::fromLatin1(boxes[side][i]);
            bindings << Binding::box(box, QString::fromLatin1(captions[side][i]), box.mid(3), Codec::AsTyped, {kAbi, kIndexFrame, i, side});
        }
    return bindings;
}

// The interpretation check boxes under their four headings: a leg's findings, then its
// index, right leg first. The print heads them as the form does.
Binding interpretationChecks()
{
    static const QStringList leg{"Normal arterial duplex scan", "LEAD 1-19% stenosis", "20-49 % stenosis", "50-99 % stenosis",
                                 "Near total occlusion", "Total occlusion", "Aneurysm", "Pseudoaneurysm", "AV fistula"};
    static const QStringList index{"Normal", "Abnormal", "Mid (0.70-0.89) limb disease", "Moderate (0.5-0.69) limb",
                                   "Severe (<0.5) limb disease"};
    Binding b = Binding::checkList(QStringLiteral("chkInter"), QString(), QStringLiteral("Interpretation"), leg + index + leg + index,
                                   {.page = kInterpretation});
    b.sections = {{QStringLiteral("Right Lower Extremity"), 9}, {QStringLiteral("Ankle Brachial Index"), 5},
                  {QStringLiteral("Left Lower Extremity"), 9}, {QStringLiteral("Ankle Brachial Index"), 5}};
    QList<QPair<int, QString>> headings;
    int first = 0;
    for (const auto& [heading, count] : b.sections) {
        headings.append({first, heading});
        first += count;
    }
    return printedAs(b, QStringLiteral("Findings"), headings);
}
const Binding kChecks = interpretationChecks();

// The Doppler signals of each side's segments; the caption row 1 stays shut to typing.
const Binding kGrid = Binding::flexGrid(QStringLiteral("flxNormal"), QStringLiteral("Cell"),
                                        {.columnCaptions = {"", "Right", "", "Left", ""},
                                         .rowCaptions = {"Doppler Signal"},
                                         .columnWidths = {2400, 2250, 2250, 2250, 2250},
                                         .subCaptions = {"PSV cm/sec", "Waveform", "PSV cm/sec", "Waveform"}},
                                        kSegments + 1, 4, duplexCell, {.page = QStringLiteral("Doppler Signal")});

} // namespace

const ResultFormProfile& frmArterialDuplexLower::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Arterial Duplex");
        p.exam = duplexRecord();
        p.hiddenHeaderRows = QStringList{header::ExamName};
        // The form's letter in the fellow's place, and no verifier: a save is never a verification.
        p.logTail = {LogValue::text(QStringLiteral("D")), LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier};
        p.reportFile = QStringLiteral("ArterialDuplex.rpt");
        p.reportCaption = QStringLiteral("Arterial Duplex Scan");
        p.commandRow = CommandRow::printSave();
        const Placement entry{header::Page};
        p.bindings = {Binding::box(QStringLiteral("txtTechnologist"), QStringLiteral("Technologist"), QStringLiteral("Technologist"),
                                   Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtReason"), QStringLiteral("Reason for examination"), QStringLiteral("Reason"),
                                   Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, entry)};
        p.bindings << indexBoxes();
        // Enter moves on from the index boxes alone; the grid's entry box walks its grid, a code
        // box looks its doctor up, every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        for (const Binding& box : indexBoxes())
            p.enterIn.insert(box.control, ui::EnterRule::MovesOn);
        p.bindings << kGrid << kChecks
                   << Binding::memo(QStringLiteral("txtComments"), QStringLiteral("Comments"), QStringLiteral("Comments"), Codec::AsTyped,
                                    {kInterpretation, QStringLiteral("Comments")})
                   << Binding::memo(QStringLiteral("txtInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpret"),
                                    Codec::AsTyped, {kInterpretation, kInterpretation});
        return p;
    }();
    return profile;
}

frmArterialDuplexLower::frmArterialDuplexLower(QWidget* parent) : ResultForm(declaration(), parent)
{
    flxNormal = control<ctlFlexGrid>(kGrid);
    // Each leg's two narrower stenosis grades stand under the first.
    for (int box : {2, 3, 16, 17})
        control<QCheckBox>(kChecks, box)->setStyleSheet(QStringLiteral("margin-left: 20px;"));
    tabResult->setCurrentIndex(0);
}

// The segment names are the settings' labels, read on every opening.
void frmArterialDuplexLower::loaded()
{
    const QStringList names = labels::read(sharedConnection());
    for (int n = 1; n <= kSegments; ++n)
        flxNormal->setTextMatrix(n + 1, 0, names[n - 1]);
}

} // namespace cardio::results
