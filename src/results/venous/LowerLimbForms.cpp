#include "results/venous/LowerLimbForms.h"
#include "controls/TextGrid.h"
#include "results/venous/VenousGridForm.h"
#include <QVBoxLayout>
#include "results/framework/VascularHistory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cardio::results {
using namespace venous;

namespace {

const QString kGrid = QStringLiteral("grdLeg");
const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");
constexpr int kRows = 6;

Placement on(const QString& page)
{
    Placement at;
    at.page = page;
    return at;
}

QStringList veinColumns()
{
    QStringList columns;
    for (const QString& vein : LowerLimbForm::veins())
        for (int i = 1; i <= 12; ++i)
            columns << vein + QString::number(i);
    return columns;
}

// The record: 167 values, the request number first, no insert-or-update mode.
RecordDeclaration venousLowerRecord()
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamVenousLower");
    d.procedure = QStringLiteral("Cardio..sp_HrtExamVenousLower");
    d.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("ResultDate"), ColumnRead::Day}};
    d.arguments = {RecordArgument::key(), RecordArgument::resultDate(ArgumentFormat::DayOnly)};
    for (const char* name : {"FileNum", "TapeNum", "Reason", "Result", "Con"}) {
        const QString column = QString::fromLatin1(name);
        d.columns << RecordColumn{column};
        const bool backticks = column == QLatin1String("Result") || column == QLatin1String("Con");
        d.arguments << RecordArgument::value(column, backticks ? ArgumentFormat::Backticks : ArgumentFormat::AsHeld);
    }
    for (const QString& column : veinColumns() + QStringList{"Height", "Weight", "Technologist", "Venous"}) {
        d.columns << RecordColumn{column};
        d.arguments << RecordArgument::value(column);
    }
    return d;
}

// One binding per vein over the one grid: the vein's pair of columns by the layout's numbers.
// The grid's captions: the layout's rows down column 0, "R" and "L" over each vein's pair.
QList<Binding> legBindings(const LegLayout& legs)
{
    const QStringList& veins = LowerLimbForm::veins();
    const FlexShape shape{.columnCaptions = sidePairs(int(veins.size())), .rowCaptions = legs.rowCaptions,
                          .columnWidths = QList<int>{1240} + QList<int>(2 * veins.size(), 400)};
    QList<Binding> bindings;
    for (int k = 0; k < veins.size(); ++k)
        bindings << Binding::grid(kGrid, veins[k], kRows, 26,
                                  [k, legs](int r, int c) {
                                      if (c / 2 != k)
                                          return -1;
                                      return c % 2 == 0 ? legs.rightNumbers[r] : legs.leftNumbers[r];
                                  },
                                  {kScreen2, {}, 1, 0}, shape);
    return bindings;
}

} // namespace

const QStringList& LowerLimbForm::veins()
{
    static const QStringList list{"DEIV", "CF", "SFJ", "GSV", "SF", "DF", "Pop", "SPJ", "TPT", "LSV", "Per", "PT", "AT"};
    return list;
}

const QStringList& LowerLimbForm::captions()
{
    static const QStringList list{"DEIV", "CF", "SFJ", "GSV", "SF", "DF", "POP", "SPJ", "TPT", "LSV", "Per", "PT", "AT"};
    return list;
}

const QStringList& LowerLimbForm::legend()
{
    static const QStringList lines{"DEIV = Distal External Iliac Vein", "CF = Common Femoral", "SF = Superficial Femoral",
                                   "DF = Deep Femoral", "POP = Popliteal", "TPT = Tibioperonial Trunk", "AT = Anterior Tibial",
                                   "PT = Posterior Tibial", "GSV = Greater Saphenous Vein", "LSV = Lesser Saphenous Vein",
                                   "SFJ = Saphenofemoral Junction", "SPJ = Saphenopopliteal Junction", "Per = Peroneal Vein"};
    return lines;
}

const QStringList& LowerLimbForm::siteCaptions()
{
    static const QStringList list{"DEIV", "PFV", "CF", "FV", "POP", "TPT", "ATV", "PTV", "PER", "GSV", "SSV", "SFJ", "SPJ"};
    return list;
}

const QStringList& LowerLimbForm::siteLegend()
{
    static const QStringList lines{"DEIV = Distal External Iliac Vein", "PFV = ", "CF = Commonl Femoral Vein", "FV = Femoral Vein",
                                   "TPT = Tibioperonial Trunk", "ATV = Anterior Tibial Vein", "PTV= Posterio Tibial Vein",
                                   "PER = Perionial", "GSV = Greater Saphenous Vein", "SSV = Small Saphenous Vein",
                                   "SFJ = Saphenofemoral Junction", "SPJ = Saphenopopliteal Junction", "POP = Popliteal"};
    return lines;
}

ResultFormProfile LowerLimbForm::profile(const LegLayout& legs, const QString& caption)
{
    ResultFormProfile p;
    p.caption = caption;
    p.exam = venousLowerRecord();
    p.requestSource = RequestSource::LogBookRecord;
    p.technicianList = true;
    p.headerCaptions = {{header::Doctor, QStringLiteral("Req. Physician")}, {header::Reader, QStringLiteral("Reader")}};
    p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
    p.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = QStringLiteral("txtConclusion");
    p.commandRow = {.cancelName = QStringLiteral("cmdExit"), .codedName = QStringLiteral("cmdCoded")};
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.reportFile = QStringLiteral("VenousLower.rpt");
    p.reportCaption = QStringLiteral("Venous Duplex Scan(Lower Extremities) ");
    p.bindings = {header::box(QStringLiteral("txtFileNum"), QStringLiteral("File Number"), QStringLiteral("FileNum")),
                  header::box(QStringLiteral("txtTapeNum"), QStringLiteral("DVD #"), QStringLiteral("TapeNum")),
                  header::box(QStringLiteral("txtReason"), QStringLiteral("Diagnosis"), QStringLiteral("Reason")),
                  header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height")),
                  header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight")),
                  header::box(QStringLiteral("txtTechnologist"), QString(), QStringLiteral("Technologist")),
                  vascularHistory(QStringLiteral("chkCarotid"), QStringLiteral("HISTORY / CURRENT SYMPTOMS"), QStringLiteral("Venous"),
                                  on(kScreen1))};
    p.bindings << legBindings(legs);
    p.bindings << Binding::box(QStringLiteral("txtResult"), QStringLiteral("Venous Duplex Result"), QStringLiteral("Result"),
                               Codec::AsTyped, on(kScreen3))
               << Binding::rich(QStringLiteral("txtConclusion"), QStringLiteral("Conclusion"), QStringLiteral("Con"), Codec::Rtf,
                                on(kScreen3));
    return p;
}

LowerLimbForm::LowerLimbForm(const ResultFormProfile& profile, const LegLayout& legs, const QStringList& captions,
                             const QStringList& legend, QWidget* parent)
    : ResultForm(profile, parent)
{
    tabResult->setObjectName(QStringLiteral("sstbMain"));
    prefillGrid(legs);
    QList<int> labels;
    for (int k = 0; k < captions.size(); ++k)
        labels << k;
    venous::nameSidePairs(findChild<TextGrid*>(kGrid), captions, labels);
    addLegend(legend);
}

void LowerLimbForm::addArrow(const QString& name)
{
    auto* arrow = new QLabel(QString(QChar(0x2193)));
    arrow->setObjectName(name);
    m_arrows->addWidget(arrow);
}

// The legend of the vein captions in two columns, a frame of the grid's page, and under the
// lines the note on the sign of a downward flow.
void LowerLimbForm::addLegend(const QStringList& lines)
{
    QGridLayout* columns = page(kScreen2, QStringLiteral("Legend"));
    for (int i = 0; i < lines.size(); ++i) {
        auto* line = new QLabel(lines[i]);
        line->setObjectName(QStringLiteral("Label%1").arg(5 + i));
        columns->addWidget(line, i < 7 ? i : i - 7, i < 7 ? 0 : 1);
    }
    const int row = 7;
    auto* note = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("NOTE:"));
    heading->setObjectName(QStringLiteral("Label3(17)"));
    auto* text = new QLabel(QStringLiteral("Use negative (-)  sign for arrow down (  ) sign."));
    text->setObjectName(QStringLiteral("Label18"));
    // The down arrows, one over the other, in the gap of the note's second brackets.
    m_arrows = new QVBoxLayout;
    m_arrows->setSpacing(0);
    addArrow(QStringLiteral("Label19"));
    note->addWidget(heading);
    note->addWidget(text);
    note->addLayout(m_arrows);
    note->addStretch();
    columns->addLayout(note, row, 0, 1, 2);
}

// A new result's value cells start with the layout's text.
void LowerLimbForm::prefillGrid(const LegLayout& legs)
{
    for (const Binding& b : ResultForm::profile().bindings)
        if (CellGrid* cells = cellGrid(control<QWidget>(b))) {
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < 26; ++c)
                    cells->setCell(r, c, legs.prefill);
            return;
        }
}

const LegLayout& frmAddVenousLower_Ver2::legs()
{
    static const LegLayout layout{{"Spontaneous", "Phasic", "Augmented", "Competent", "Non-Pulsatile", "Compression"},
                                  {1, 2, 3, 4, 5, 11},
                                  {6, 7, 8, 9, 10, 12},
                                  {}};
    return layout;
}

const ResultFormProfile& frmAddVenousLower_Ver2::declaration()
{
    static const ResultFormProfile p = profile(legs(), QStringLiteral("Venous Duplex Scan (Lower Extremity)"));
    return p;
}

frmAddVenousLower_Ver2::frmAddVenousLower_Ver2(QWidget* parent) : LowerLimbForm(declaration(), legs(), captions(), legend(), parent) {}

const LegLayout& frmVenousLower_VOKT::legs()
{
    static const LegLayout layout{{"Compressibility", "Spontaneous", "Phasic", "Augmented", "Competent", "Non-Pulsatile"},
                                  {1, 2, 3, 4, 5, 6},
                                  {7, 8, 9, 10, 11, 12},
                                  QStringLiteral("+")};
    return layout;
}

const ResultFormProfile& frmVenousLower_VOKT::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile site = profile(legs(), QStringLiteral("Venous Dupplex Scan Lower Extremities VOKT"));
        for (Binding& b : site.bindings)
            if (b.control == QLatin1String("txtConclusion"))
                b.caption = QStringLiteral("Comments");
        site.reportFolder = ReportFolder::Program;
        site.reportFile = QStringLiteral("Reports_VOKT\\VenousLower_VOKT.rpt");
        site.reportParameters = ReportParameters::Request;
        site.commandRow.printCaption = QStringLiteral("P&rint&&Save");
        return site;
    }();
    return p;
}

frmVenousLower_VOKT::frmVenousLower_VOKT(QWidget* parent) : LowerLimbForm(declaration(), legs(), siteCaptions(), siteLegend(), parent)
{
    addArrow(QStringLiteral("Label20"));
}

namespace {

// The first version's record: 65 values, the request number first, no insert-or-update mode;
// ten values of each vein (right 1-5, left 6-10).
RecordDeclaration firstVersionRecord(const QString& table, const QString& procedure, const QStringList& veins)
{
    RecordDeclaration d;
    d.table = table;
    d.procedure = procedure;
    d.columns = {{QStringLiteral("RequestNum")}};
    d.arguments = {RecordArgument::key()};
    QStringList columns{QStringLiteral("FileNum"), QStringLiteral("History")};
    for (const QString& vein : veins)
        for (int i = 1; i <= 10; ++i)
            columns << vein + QString::number(i);
    columns << QStringLiteral("Interpretation") << QStringLiteral("Remarks");
    for (const QString& column : columns) {
        d.columns << RecordColumn{column};
        d.arguments << RecordArgument::value(column);
    }
    return d;
}

} // namespace

namespace venous {

ResultFormProfile firstVersionProfile(const QString& caption, const RecordDeclaration& record, const QStringList& veins,
                                      const QString& reportCaption)
{
    ResultFormProfile f;
    f.caption = caption;
    f.exam = record;
    f.requestSource = RequestSource::LogBookRecord;
    f.headerCaptions = {{header::Doctor, QStringLiteral("Req. Physician")}, {header::Reader, QStringLiteral("Reader")}};
    // Arguments 13 on: the fellow, always empty; 13 in all.
    f.logTail = {LogArgument::Empty};
    f.commands.print = {Step::Save, Step::Print};
    f.commands.verify = {Step::SupervisorVerify};
    f.commands.verifyCaption = QStringLiteral("Verify");
    f.commandRow = {.printCaption = QStringLiteral("&Print / Save"), .cancelName = QStringLiteral("Command1"),
                    .cancelCaption = QStringLiteral("&Cancel")};
    f.doctorPicked = NameFormat::DrLastCommaFirst;
    f.reportCaption = reportCaption;
    f.bindings = {header::box(QStringLiteral("txtFileNum"), QStringLiteral("File Number"), QStringLiteral("FileNum"))};
    // The findings down column 0 under "Dopler Signal", "R" and "L" over each vein's pair.
    FlexShape shape{.columnCaptions = sidePairs(int(veins.size())),
                    .rowCaptions = {"Spontaneous", "Phasic", "Augmented", "Competent", "Nonpulsatile"},
                    .columnWidths = QList<int>{1500} + QList<int>(2 * veins.size(), 750)};
    shape.columnCaptions[0] = QStringLiteral("Dopler Signal");
    for (int v = 0; v < veins.size(); ++v)
        f.bindings << Binding::grid(kGrid, veins[v], 5, 12, [v](int r, int c) { return c / 2 != v ? -1 : (c % 2 == 0 ? r + 1 : r + 6); },
                                    {kScreen1, {}, 1, 0}, shape);
    f.bindings << Binding::box(QStringLiteral("txtRemarks"), QStringLiteral("Remarks"), QStringLiteral("Remarks"), Codec::AsTyped,
                               on(kScreen1))
               << Binding::rich(QStringLiteral("rtfInterpretation"), QStringLiteral("Interpretation"), QStringLiteral("Interpretation"),
                                Codec::PlainText, on(kScreen2))
               << Binding::box(QStringLiteral("txtHistory"), QStringLiteral("History"), QStringLiteral("History"), Codec::AsTyped,
                               on(kScreen2));
    return f;
}

void setUpFirstVersion(ResultForm& form, const QStringList& labels)
{
    form.tabResult->setObjectName(QStringLiteral("sstbMain"));
    venous::nameSidePairs(form.findChild<TextGrid*>(kGrid), labels);
}

} // namespace venous

const QStringList& frmAddVenousLower::veins()
{
    static const QStringList list{"ComFemoral", "SuperFemoral", "Pop", "Posterior", "Greater", "Lesser"};
    return list;
}

const ResultFormProfile& frmAddVenousLower::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile f = firstVersionProfile(
            QStringLiteral("Venous Duplex Scan (Lower Extremity)"),
            firstVersionRecord(QStringLiteral("Cardio..tbHrt_ExamVenousLower"), QStringLiteral("Cardio..sp_HrtExamVenousLower"), veins()),
            veins(), QStringLiteral("VenousLower"));
        f.reportFile = QStringLiteral("VenousLower.rpt");
        return f;
    }();
    return p;
}

frmAddVenousLower::frmAddVenousLower(QWidget* parent) : ResultForm(declaration(), parent)
{
    setUpFirstVersion(*this, {"Common Femoral", "Superficial Femoral", "Popliteal", "Posterior Tibial", "Greater Saphenous", "Lesser Saphenous"});
}

const QStringList& frmAddVenousUpper::veins()
{
    static const QStringList list{"Interior", "Subclavian", "Axillary", "Brachial", "Cephalic", "Basilic"};
    return list;
}

const ResultFormProfile& frmAddVenousUpper::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile f = firstVersionProfile(
            QStringLiteral("Venous Doppler Scan of Upper Extreities"),
            firstVersionRecord(QStringLiteral("Cardio..tbHrt_ExamVenousUpper"), QStringLiteral("Cardio..sp_HrtExamVenousUpper"), veins()),
            veins(), QStringLiteral("Venous Upper Examination"));
        f.reportFile = QStringLiteral("VenousUpper.rpt");
        f.reportParameters = ReportParameters::Request;
        return f;
    }();
    return p;
}

frmAddVenousUpper::frmAddVenousUpper(QWidget* parent) : ResultForm(declaration(), parent)
{
    setUpFirstVersion(*this, {"Interior Jugular", "Subclavian", "Axillary", "Brachial", "Cephalic", "Basilic"});
}

} // namespace cardio::results
