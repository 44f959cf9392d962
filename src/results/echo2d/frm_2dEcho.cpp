/*
 * Declares an echo form whose values are kept by position in one wide row, and steers the Enter
 * key through its grid. examRow lists the columns in the order the procedure takes them, bindings
 * ties boxes and cells to the same position numbers, and declaration joins both into one profile.
 * The numbers must agree across the two: 18 to 44 are single boxes and 45 to 84 are grid cells. At
 * run time filterEvent catches Enter in the grid's entry box and moves to the cell that nextCell
 * works out.
 */
#include "results/echo2d/frm_2dEcho.h"
#include "controls/ctlFlexGrid.h"
#include "results/echo2d/GridEchoShell.h"

#include <QKeyEvent>
#include <QLineEdit>

using cardio::results::echo2d::field;
using cardio::results::echo2d::gridRecord;

namespace cardio::results {

namespace {

const QString kDimensions = QStringLiteral("Dimensions");
const QString kDoppler = QStringLiteral("Doppler");
const QString kFindings = QStringLiteral("Findings");
// A word here serves as caption, as column and, after chk, as control name, so changing one
// changes all three. kTrailer lists the same columns and has to follow.
const QStringList kQuality{"Quality", "Excellent", "Good", "Fair", "Poor"};

// The row's named values after the mode and the request, in argument order.
const QStringList kHeader{"ResultDate", "TapeNum", "TapeBegin", "TapeEnd", "Height", "Weight", "BP", "HR", "RHY"};
const QStringList kTrailer{"Reason", "TestStartEnd", "Quality", "Excellent", "Good", "Fair", "Poor", "Interpretation", "RAce", "Epss", "PA"};

// Valve cells (columns 1 to 4, rows 1 to 4) at positions 45 to 60 column by column; wall-motion
// cells (columns 5 to 12, rows 2 to 4) at 61 to 84 column by column, the label columns included.
int position(int r, int c)
{
    // Row and column count from 0 here, one less than in the grid itself. Row 1, column 2 gives 45
    // + 8 + 1 = 54.
    if (c < 4)
        return 45 + c * 4 + r;
    // The first row of the wall-motion part has no column, and callers skip a negative number. Row
    // 3, column 11 gives 61 + 21 + 3 - 1 = 84, the last position.
    return r == 0 ? -1 : 61 + (c - 4) * 3 + r - 1;
}

const Binding& dopplerGrid()
{
    static const Binding grid = [] {
        FlexShape shape;
        shape.columnCaptions = {"Valve", "Struc", "Regurg Grading", "Velocity Max/Mean", "Stenosis Max/Mean", "Wall Motion Abnormalities", "", "",
                                "", "Wall Motion Abnormalities"};
        shape.rowCaptions = {"Mitral", "Tricuspid", "Aortic", "Pulmonary"};
        shape.columnWidths = {1200, 1200, 1200, 1200, 1200, 1200, 450, 450, 450, 1200, 450, 450, 450};
        shape.captionRowHeight = 400;
        // Texts fill a column from row 1, so the leading empty text keeps the labels off the row
        // that has no wall-motion values.
        shape.columnTexts = {{5, {"", "LVF", "LVFW", "IVS"}}, {9, {"", "LVPW", "RVFW", "RVIW"}}, {6, {"P"}}, {7, {"M"}}, {8, {"D"}},
                             {10, {"P"}}, {11, {"M"}}, {12, {"D"}}};
        // The locked label columns still have positions: column 5 holds 61 to 63 and column 9
        // holds 73 to 75.
        shape.lockedColumns = {5, 9};
        shape.escHides = true;
        return Binding::flexGrid(QStringLiteral("flxDoppler"), QStringLiteral("Field"), shape, 4, 12, position, {kDoppler});
    }();
    return grid;
}

// The names are passed on in list order, so a column inserted or moved here shifts the place of
// those after it.
RecordDeclaration examRow()
{
    QStringList columns = kHeader;
    for (int p = 18; p <= 84; ++p)
        columns << field(p);
    columns << kTrailer;
    RecordDeclaration d = gridRecord(QStringLiteral("Cardio..tbHrt_2DEcho"), QStringLiteral("spHrtExam2DEcho"), columns,
                                     {"Height", "Reason", "TestStartEnd"});
    // This procedure takes the "0"/"1" mode before the key.
    d.arguments.prepend(RecordArgument::mode());
    return d;
}

QList<Binding> bindings()
{
    QList<Binding> b;
    const QList<QStringList> header{{"txtHeight", "Height", "Height"}, {"txtWeight", "Weight", "Weight"}, {"txtTapeNum", "Tape No.", "TapeNum"},
                                    {"txtTapeBegin", "Begin", "TapeBegin"}, {"txtTapeEnd", "End", "TapeEnd"}, {"txtRace", "Race", "RAce"},
                                    {"txtBP", "BP", "BP"}, {"txtHR", "HR", "HR"}, {"txtRHY", "RHY", "RHY"}};
    for (const QStringList& box : header)
        b << Binding::box(box[0], box[1], box[2], Codec::AsTyped, {header::Page});
    const QStringList captions{"LV EDD(35-55)", "IVS(6-11)", "LVPW(6-10)", "LA(19-39)", "AO(20-37)", "PE(S.M.L. No.)", "RV(27)", "RVW(<=5)", "RA",
                               "PAS Pressure", "IVC", "LV ESD(23-29)", "LVOT Velocity", "RVOT/PA Velocity", "LVOT Diameter", "PA(18-23)",
                               "LVEF(45->55)", "RVEF(45->55)", "MV Annulus calcification", "AV Annulus calcification", "Thick MV, No MS",
                               "Thick AV, No AS", "Post-Op Ivs", "Rt. Ht Cath/Wire seen", "No Obv Veg/Thrombus", "MV Area cm2 PHT[ ]",
                               "AV Area cm2"};
    // Nine boxes stand in each column of the page. Box 20 goes to row 2 of the third column and is
    // kept at position 18 + 20 = 38.
    for (int i = 0; i < captions.size(); ++i)
        b << Binding::box(QStringLiteral("txtResult(%1)").arg(i), captions[i], field(18 + i), Codec::AsTyped,
                          {kDimensions, QString(), i % 9, i / 9});
    for (int i = 0; i < kQuality.size(); ++i) {
        Binding check = Binding::check(QStringLiteral("chk") + kQuality[i], kQuality[i], kQuality[i], {kDimensions, QStringLiteral("Quality"), 0, i});
        // Binding::check starts with x and o as its marks; these boxes store X when ticked and an
        // empty text when clear.
        check.codec = Codec::CheckX;
        b << check;
    }
    b << dopplerGrid()
      << Binding::box(QStringLiteral("txtEPSS"), QStringLiteral("EPSS ="), QStringLiteral("Epss"), Codec::AsTyped, {kDoppler, QStringLiteral("Values"), 0, 0})
      << Binding::box(QStringLiteral("txtPA"), QStringLiteral("PA Act ="), QStringLiteral("PA"), Codec::AsTyped, {kDoppler, QStringLiteral("Values"), 0, 1})
      << Binding::rich(QStringLiteral("rtfInterpretation"), QString(), QStringLiteral("Interpretation"), Codec::PlainText, {kFindings})
      << Binding::rich(QStringLiteral("rtfReason"), QString(), QStringLiteral("Reason"), Codec::PlainText, {kFindings, QStringLiteral("Reason for Study")})
      << Binding::rich(QStringLiteral("rtfTestStartEnd"), QString(), QStringLiteral("TestStartEnd"), Codec::PlainText,
                       {kFindings, QStringLiteral("Test Start/End Time")});
    return b;
}

} // namespace

const ResultFormProfile& frm_2dEcho::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("2-D Echo");
        p.exam = examRow();
        p.bindings = bindings();
        p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Cardiologist")}};
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogValue::text(QStringLiteral("A"))};
        p.reportFile = QStringLiteral("2dEchoExam.rpt");
        p.reportCaption = QStringLiteral("2-D Echocardiogram Report");
        p.reportParameters = ReportParameters::RequestAndHospital;
        p.coded = CodedSource::RadiologySearch;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        return p;
    }();
    return profile;
}

frm_2dEcho::frm_2dEcho(QWidget* parent) : ResultForm(declaration(), parent), m_grid(control<ctlFlexGrid>(dopplerGrid()))
{
    m_grid->entry()->installEventFilter(this);
}

std::pair<int, int> frm_2dEcho::nextCell(int row, int column)
{
    static const QList<int> walk{1, 2, 3, 4, 6, 7, 8, 10, 11, 12};
    const qsizetype at = walk.indexOf(column);
    // Columns outside the walk, the label columns among them, give back the cell unchanged.
    if (at < 0)
        return {row, column};
    if (row < 4)
        return {row + 1, column};
    // The remainder leads the last column back to the first: column 12 is at index 9, and (9 + 1)
    // % 10 is 0, which is column 1. From row 4 of column 4 the next cell is row 2 of column 6.
    const int next = walk[(at + 1) % walk.size()];
    return {next <= 4 ? 1 : 2, next};
}

bool frm_2dEcho::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == m_grid->entry() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Both coordinates are worked out before either is set, so moving the row cannot
            // change the answer for the column.
            const auto [row, column] = nextCell(m_grid->Row(), m_grid->Col());
            m_grid->setRow(row);
            m_grid->setCol(column);
            // Enter ends here, so the base class does not act on the same key a second time.
            return true;
        }
    }
    return ResultForm::filterEvent(watched, event);
}

} // namespace cardio::results
