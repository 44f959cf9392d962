/*
 * Declares one saved echo result as data: a profile naming the record's table and procedure, its
 * columns, and the boxes and grids bound to them. siteProfile builds the profile once, and
 * declaration hands the same object to the base class and to other callers. The two grids share
 * one run of 56 numbered columns through their position functions, so a cell's place decides where
 * its value is kept. The constructor adds only the patient type box, which is given the
 * previous-study box that the profile declares.
 */
#include "results/echo2d/frm_2DEchoCardio.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/GridEchoShell.h"

#include <QLineEdit>

using namespace cardio::results::echo2d;

namespace cardio::results {

namespace {

// The page title shared by the Doppler grid, the PAT and TRJ boxes and the findings. frameGrid
// matches pages by this text, so one constant keeps them on one page.
const QString kDoppler = QStringLiteral("Doppler and Findings");
// Kept apart from the other header boxes because the constructor uses the same binding to find the
// finished control.
const Binding kPrevious = Binding::box(QStringLiteral("txtPrevious"), QStringLiteral("Previous Study"), QStringLiteral("Previous"),
                                       Codec::AsTyped, {.page = header::Page});

// The measurement grid: column 2 rows 1 to 18 at positions 1 to 18, column 5 at 19 to 36.
const Binding kModeGrid = Binding::flexGrid(
    QStringLiteral("flxMode"), QStringLiteral("Field"),
    {.columnCaptions = {"", "Dimensions", "Measurement", "Normal", "Dimensions", "Measurement", "Normal"},
     .columnWidths = {300, 1800, 1800, 1800, 1800, 1800, 1800},
     .walkColumns = {2, 5},
     .lockedColumns = {1, 3, 4, 6},
     .escHides = true,
     .columnTexts = {{1, {"LV(ed)", "LV(es)", "IVS(ed)", "IVS(es)", "LVPW(ed)", "LVPW(es)", "Aorta", "LA(AP diam)", "RV", "RA", "MPA",
                          "LVOT diam", "LVOT Vel", "PHT", "MV Annulus", "TV Annulus", "EPSS", "PE"}},
                     {3, {"4.5-5.0", "2.2-4.0", "0.8-1.1", "", "0.8-1.1", "", "3.5", "3.0-3.5", "2.2-4.0", "3.5-4.5", "2.0-4.0", "", "",
                          "30-60ms", "2.3-4cm", "1.3-28cm", "<1m", ""}},
                     {4, {"LVET", "LVEDV", "LVESV", "SV", "CO", "EF", "FS", "VCF", "LV MASS", "LVMI", "RWT=0.55", "E", "A", "E/A ratio",
                          "Decel. Time", "IVRT", "HR", "Pulm V`a`W"}},
                     {6, {"285-325m/sec", "50-120ml", "18-58ml", ">65ml", ">4.5L/min.", "55-77%", "29-42", "0.5-1.5", "", "", "",
                          "72+14(44-100)", "40+10(20-60)", "1.1 to 1.5", "160-240 msec", "", "", ""}}}},
    18, 6, [](int r, int c) { return c == 1 ? r + 1 : c == 4 ? 19 + r : -1; }, {.page = QStringLiteral("Quantitative")});

// The Doppler grid: rows 1 to 5, columns 2 to 5, row by row at positions 37 to 56.
const Binding kDopplerGrid = Binding::flexGrid(
    QStringLiteral("flxDobu"), QStringLiteral("Field"),
    {.columnCaptions = {"", "VALVE", "MAX VELOCITY M/SEC", "PEAK GRADIENT mmHg", "ORIFICE AREA", "Regurgitation Ratio"},
     .columnWidths = {300, 1800, 1800, 1800, 1800, 1800},
     .walkColumns = {2, 3, 4, 5},
     .lockedColumns = {1},
     .escHides = true,
     .columnTexts = {{1, {"Aortic", "Mitral", "Tricuspid", "Pulmonic", "PA Pressure"}}}},
    5, 5, [](int r, int c) { return c == 0 ? -1 : 37 + 4 * r + c - 1; }, {.page = kDoppler});

// Built on the first call and kept for the life of the program, so the references handed out by
// declaration stay valid.
const ResultFormProfile& siteProfile()
{
    static const ResultFormProfile p = [] {
        const QStringList named{"ResultDate", "Previous", "Clinical", "Weight", "Height", "Rhythm", "BP", "NSR", "tapeno",
                                "BSA", "AF", "PAT", "TRJ", "Findings", "Interpretation"};
        // The numbered columns must cover the positions of both grids: 18 rows by 2 columns give 1
        // to 36, and 5 rows by 4 columns give 37 to 56.
        ResultFormProfile shell = gridFrame(QStringLiteral("2D Echo Doppler"),
                                            gridRecord(QStringLiteral("Cardio..tbHrt_2DEcho"), QStringLiteral("sp_Hrt2DEchoExam"),
                                                       cardio::db::numbered(QStringLiteral("Field"), 1, 56) + named,
                                                       {QStringLiteral("Height"), QStringLiteral("Findings"), QStringLiteral("Interpretation")}));
        // Names a control by text, so it must match the interpretation box bound further down.
        shell.codedTarget = QStringLiteral("txtInterpretation");
        // The patient type, kept beside the procedure's values.
        shell.companions << keptBeside(shell.exam.table, {QStringLiteral("EchoType")});
        // An entry is control, caption and column in that order. The loop reads them by index, so
        // an entry needs all three.
        const QList<QStringList> boxes{{"txtHeight", "Height", "Height"},    {"txtWeight", "Weight", "Weight"},
                                       {"txtBP", "BP", "BP"},                {"txtBSA", "BSA", "BSA"},
                                       {"txtRhythm", "Rhythm", "Rhythm"},    {"txtAF", "AF", "AF"},
                                       {"txtNSR", "NSR", "NSR"},             {"txtClinical", "Clinical Diagnosis", "Clinical"},
                                       {"txtTapeNo", "Tape No.", "tapeno"}};
        for (const QStringList& box : boxes)
            shell.bindings << Binding::box(box[0], box[1], box[2], Codec::AsTyped, {header::Page});
        // PAT and TRJ name the same page and the same frame, so frameGrid puts both into one group
        // box.
        shell.bindings << kPrevious << kModeGrid << kDopplerGrid
                       << Binding::box(QStringLiteral("txtPAT"), QStringLiteral("PAT (>120-msec)"), QStringLiteral("PAT"), Codec::AsTyped,
                                       {kDoppler, QStringLiteral("Values")})
                       << Binding::box(QStringLiteral("txtTRJ"), QStringLiteral("TRJ"), QStringLiteral("TRJ"), Codec::AsTyped,
                                       {kDoppler, QStringLiteral("Values")})
                       << Binding::rich(QStringLiteral("txtFindings"), QStringLiteral("Findings"), QStringLiteral("Findings"),
                                        Codec::PlainText, {kDoppler})
                       << Binding::rich(QStringLiteral("txtInterpretation"), QString(), QStringLiteral("Interpretation"), Codec::PlainText,
                                        {QStringLiteral("Interpretation")});
        return shell;
    }();
    return p;
}

} // namespace

const ResultFormProfile& frm_2DEchoCardio::declaration() { return siteProfile(); }

frm_2DEchoCardio::frm_2DEchoCardio(QWidget* parent) : ResultForm(declaration(), parent)
{
    // The base class must have built its controls by now, since the previous-study box is looked
    // up here. EchoType is also the companion column named in siteProfile, and the two names must
    // change together.
    cmbType = keep(addPatientTypeBox(this, control<QLineEdit>(kPrevious)), QStringLiteral("EchoType"));
}

} // namespace cardio::results
