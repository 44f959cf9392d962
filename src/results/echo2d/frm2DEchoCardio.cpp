/*
 * Declares the adult echo Doppler form almost wholly as data: header boxes, two grids and two text
 * boxes bound to columns of one exam row and a companion to it. Each grid has a function that
 * turns a cell into a position, and a shared list of names turns that position into a column.
 * ResultForm builds the controls from this profile, after which the constructor adds the patient
 * type box.
 */
#include "results/echo2d/frm2DEchoCardio.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/GridEchoShell.h"

#include <QLineEdit>

using namespace cardio::results::echo2d;

namespace cardio::results {

namespace {

const QString kConclusion = QStringLiteral("Conclusion");
// Kept as a constant because the constructor also needs it, to find the control that the patient
// type box is attached to.
const Binding kCaseNo = Binding::box(QStringLiteral("txtCaseNo"), QStringLiteral("Case No."), QStringLiteral("CaseNo"), Codec::AsTyped,
                                     {.page = header::Page});

// The grids' cells by position from 1: Field1 to Field69, then IVRT's Result40.
Binding byPosition(Binding grid)
{
    // Order matters here: a cell's position counts into this list from 1, so position 20 is
    // Field20 and position 70, which the measurement grid returns for IVRT, is Result40. Both
    // grids take the same list, so their positions must not overlap.
    grid.cellNames = cardio::db::numbered(QStringLiteral("Field"), 1, 69) + QStringList{QStringLiteral("Result40")};
    return grid;
}

// The measurement grid: column 2 rows 1 to 19 at positions 1 to 19 and row 20 (IVRT) as Result40,
// column 5 rows 1 to 20 at positions 20 to 39.
const Binding kModeGrid = byPosition(Binding::flexGrid(
    QStringLiteral("flxMode"), QStringLiteral("Field"),
    {.columnCaptions = {"", "PARAMETERS", "Actual Value", "Normal Range", "PARAMETERS", "Actual Value", "Normal Range"},
     .columnWidths = {300, 1800, 1800, 1800, 1800, 1800, 1800},
     .walkColumns = {2, 5},
     .lockedColumns = {1, 3, 4, 6},
     .escHides = true,
     .columnTexts = {{1, {"LVEDD(cm)", "LVESD(cm)", "IVSD(mm)", "IVSS(mm)", "PWD(mm)", "PWS(mm)", "RWT(mm)", "LV Mass(gm)", "LVMI(g/m2)",
                          "LA(AP)(cm)", "LAVI(cc/m2)", "LVEDV(ml)", "LVESV(ml)", "Stroke Volume", "Cardiac Output", "EF by M-mode",
                          "EF by Simpsons", "Fractional short", "EPSS", "IVRT"}},
                     {3, {"4.5-5.0 cm", "", "6-10 mm", "", "6-10 mm", "", "<0.42", "", "43-95(F);49-115(M)", "3.0-3.5 cm", "<28 cc/m2",
                          "56-104(F);67-155(M)", "19-49(F);22-58(M)", ">65 ml", ">4.5 L/min.", ">55%", ">55%", "27-45%(F);24-43%(M)",
                          "<=7 mm", ""}},
                     {4, {"RV(cm)", "RA(cm)", "RVOT", "MPA", "Aorta", "LVOT", "Ao. Annulus", "Ao. SOV", "Ao. STJ", "Asc. Ao.", "Desc. Ao.",
                          "Ao. Arch", "MV Annulus", "TV Annulus", "PV Annulus", "IVC Diameter", "IVC Collapse", "RV EF", "TAPSE", "MPI"}},
                     {6, {"<=4.7 cm", "<=4.0 cm", "2.5-2.9 cm", "1.5-2.1 cm", "", "1.8-2.4 cm", "1.4-2.6cm", "2.1", "1.7-3.4 cm",
                          "2.1-3.4 cm", "", "2.0-3.6 cm", "1.9-3.4 cm", "1.3-2.8 cm", "1.7-2.3 cm", "1.5-2.5 cm", ">50%", "", "", ""}}}},
    20, 6, [](int r, int c) { return c == 1 ? (r < 19 ? r + 1 : 70) : c == 4 ? 20 + r : -1; }, {.page = QStringLiteral("M-Mode")}));

// The Doppler grid: rows 1 to 5, columns 2 to 7, row by row at positions 40 to 69.
const Binding kDopplerGrid = byPosition(Binding::flexGrid(
    QStringLiteral("flxDobu"), QStringLiteral("Field"),
    {.columnCaptions = {"", "VALVE", "MAX VELOCITY M/SEC", "PEAK GRADIENT mmHg", "Mean Grad. (mmHg)", "Valve Area (cm²)", "RF", "VC"},
     .columnWidths = {300, 1542, 1542, 1542, 1542, 1542, 1542, 1542},
     .walkColumns = {2, 3, 4, 5, 6, 7},
     .lockedColumns = {1},
     .escHides = true,
     .columnTexts = {{1, {"LVOT/Aortic", "Mitral Valve", "Tricuspid Valve", "RVOT", "Pulmonic Valve"}}, {4, {"", "", "", "QP:QS:", "PAT:"}}}},
    5, 7, [](int r, int c) { return c == 0 ? -1 : 40 + 6 * r + c - 1; }, {.page = QStringLiteral("Doppler")}));

// The profile is built once, on the first call, and the same constant object is returned from then
// on, so all forms of this class share it.
const ResultFormProfile& dopplerProfile()
{
    static const ResultFormProfile p = [] {
        // Result40 has to be listed beside the numbered fields because the IVRT cell is stored
        // under that name. EchoType and Comments1 are not in this list; the companion below
        // carries them.
        const QStringList named{"ResultDate", "CaseNo", "DiscNo", "BP", "Weight", "Height", "BSA", "Conclusion", "Result40"};
        ResultFormProfile shell = gridShell(QStringLiteral("2D Echo Doppler"),
                                            gridRecord(QStringLiteral("Cardio..tbHrt_2DEcho"), QStringLiteral("sp_Hrt2DEchoExam"),
                                                       cardio::db::numbered(QStringLiteral("Field"), 1, 69) + named,
                                                       {QStringLiteral("Height"), QStringLiteral("Conclusion")}));
        // Each entry gives the control's name, its caption and its column, in that order.
        const QList<QStringList> boxes{{"txtHeight", "Height", "Height"}, {"txtWeight", "Weight", "Weight"}, {"txtBP", "BP", "BP"},
                                       {"txtBSA", "BSA", "BSA"},          {"txtDiscNo", "Disc No.", "DiscNo"}};
        for (const QStringList& box : boxes)
            shell.bindings << Binding::box(box[0], box[1], box[2], Codec::AsTyped, {header::Page});
        // The patient type and the notes of txtComments1, kept beside the procedure's values.
        shell.companions << keptBeside(shell.exam.table, {QStringLiteral("EchoType"), QStringLiteral("Comments1")});
        // The position functions count rows and columns from 0 without the narrow first column, so
        // their column 1 is grid column 2. In the Doppler grid, row 0 column 1 gives 40 and row 4
        // column 6 gives 40 + 24 + 5 = 69; a result of -1 marks a cell that is not stored. Of the
        // two text boxes, txtComments is stored as Conclusion, while txtComments1 keeps its own
        // name.
        shell.bindings << kCaseNo << kModeGrid << kDopplerGrid
                       << Binding::rich(QStringLiteral("txtComments1"), QString(), QStringLiteral("Comments1"), Codec::PlainText,
                                        {.page = kConclusion})
                       << Binding::rich(QStringLiteral("txtComments"), QString(), QStringLiteral("Conclusion"), Codec::PlainText,
                                        {.page = kConclusion});
        return shell;
    }();
    return p;
}

} // namespace

const ResultFormProfile& frm2DEchoCardio::declaration() { return dopplerProfile(); }

frm2DEchoCardio::frm2DEchoCardio(QWidget* parent) : ResultForm(declaration(), parent)
{
    // This can run only after the base constructor has created the case number box. The name given
    // to keep() must match the EchoType entry in the profile's companion.
    cmbType = keep(addPatientTypeBox(this, control<QLineEdit>(kCaseNo)), QStringLiteral("EchoType"));
}

} // namespace cardio::results
