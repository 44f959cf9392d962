/*
 * Declares the pediatric echo Doppler form as a profile and leaves all building, loading and
 * saving to ResultForm. Two grids number their cells in one run, the measurements from 1 to 25 and
 * the valves from 26 to 41, and those numbers name the Field columns of the exam row. Weight, PA
 * and the conclusion have named columns of their own.
 */
#include "results/echo2d/frm2DEchoCardio_Pedia.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/GridEchoShell.h"

using namespace cardio::results::echo2d;

namespace cardio::results {

namespace {

// The measurement grid: column 2 rows 1 to 13 at positions 1 to 13, column 5 rows 1 to 9 at 14 to
// 22 and rows 11 to 13 at 23 to 25; row 10 of column 5 is the sub-heading "PATIENT", never kept.
const Binding kModeGrid = Binding::flexGrid(
    QStringLiteral("flxMode"), QStringLiteral("Field"),
    {.columnCaptions = {"", "DIMENSIONS", "MEASUREMENT", "NORMAL", "DIMENSIONS", "MEASUREMENT", "NORMAL"},
     .columnWidths = {300, 1800, 1800, 1800, 1800, 1800, 1800},
     .walkColumns = {2, 5},
     .lockedColumns = {1, 3, 4, 6},
     .escHides = true,
     .columnTexts = {{1, {"LV(ed)", "LV(es)", "IVS(ed)", "IVS(es)", "LVPW(ed)", "LVPW(es)", "AORTA", "LA", "MPA", "LVET", "EPSS", "LVOT", "RV"}},
                     {3, {"4.5-5.0", "", "0.9-1.1", "", "0.8-1.1", "", "", "3.0-3.5", "0.9-2.9", "", "<10", "", "2.2-4.5"}},
                     {4, {"RA", "MV Annulus", "TV Annulus", "SV", "CO", "EF", "FS", "RHYTHM", "LV MASS", "PARAMETER", "DECEL TIME", "IVRT", "HR"}},
                     {5, {"", "", "", "", "", "", "", "", "", "PATIENT"}},
                     {6, {"3.5-4.5"}}}},
    13, 6, [](int r, int c) { return c == 1 ? r + 1 : c != 4 ? -1 : r < 9 ? 14 + r : r == 9 ? -1 : 13 + r; },
    {.page = QStringLiteral("M-Mode")});

// The Doppler grid: rows 1 to 4, columns 2 to 5, row by row at positions 26 to 41.
const Binding kDopplerGrid = Binding::flexGrid(
    QStringLiteral("flxDobu"), QStringLiteral("Field"),
    {.columnCaptions = {"", "VALVE", "MAX VELOCITY M/SEC", "PEAK GRADIENT mmHg", "ORIFICE AREA cm²", "VTI"},
     .columnWidths = {300, 2000, 2000, 2000, 2000, 2000},
     .walkColumns = {2, 3, 4, 5},
     .lockedColumns = {1},
     .escHides = true,
     .columnTexts = {{1, {"PULMONIC", "AORTIC", "MITRAL", "TRICUSPID"}}}},
    4, 5, [](int r, int c) { return c == 0 ? -1 : 26 + 4 * r + c - 1; }, {.page = QStringLiteral("Doppler")});

// Built once on first use and shared by all forms of this class. In the measurement grid's right
// half the sub-heading row takes no position, so the formula changes after it: zero-based row 8
// gives 14 + 8 = 22, row 9 gives -1, and row 10 gives 13 + 10 = 23.
const ResultFormProfile& pediaProfile()
{
    static const ResultFormProfile p = [] {
        // The 41 numbered columns must match the grids exactly: 13 + 12 measurements and 4 x 4
        // valve cells, the last at 26 + 12 + 3 = 41. A cell added to either grid shifts the
        // positions after it and needs a column here. The table is the form's own, but the
        // procedure name is the one the adult form uses.
        ResultFormProfile shell = gridFrame(QStringLiteral("2D Echo Doppler Pedia"),
                                            gridRecord(QStringLiteral("Cardio..tbHrt_2DEchoPedia"), QStringLiteral("sp_Hrt2DEchoExam"),
                                                       cardio::db::numbered(QStringLiteral("Field"), 1, 41)
                                                           + QStringList{"ResultDate", "Weight", "PA", "Conclusion"},
                                                       {QStringLiteral("Conclusion")}));
        // The parentheses matter: they make a list of five equal empty arguments, where braces
        // could be read as a list of the two values.
        shell.logTail = QList<LogValue>(5, LogArgument::Empty);
        shell.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::Reader, QStringLiteral("Cardiologist")}};
        shell.reportFile = QStringLiteral("2DEchoPediaExam.rpt");
        shell.reportCaption = QStringLiteral("EchoCardio Pedia Report");
        // PA is a single box on the Doppler page, bound to its own column, so it takes no grid
        // position. The txtComments box is stored as Conclusion.
        shell.bindings << Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped,
                                       {header::Page})
                       << kModeGrid << kDopplerGrid
                       << Binding::box(QStringLiteral("txtPA"), QStringLiteral("PA Act ="), QStringLiteral("PA"), Codec::AsTyped,
                                       {QStringLiteral("Doppler"), QStringLiteral("PA")})
                       << Binding::rich(QStringLiteral("txtComments"), QString(), QStringLiteral("Conclusion"), Codec::PlainText,
                                        {QStringLiteral("Conclusion")});
        return shell;
    }();
    return p;
}

} // namespace

const ResultFormProfile& frm2DEchoCardio_Pedia::declaration() { return pediaProfile(); }

// Nothing is added after the base constructor, so a change to this form belongs in the profile.
frm2DEchoCardio_Pedia::frm2DEchoCardio_Pedia(QWidget* parent) : ResultForm(declaration(), parent) {}

} // namespace cardio::results
