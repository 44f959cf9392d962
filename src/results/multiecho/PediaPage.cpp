/*
 * Lays out a page of 125 numbered value boxes and hands it out as one shared declaration. The
 * sheet is filled in page coordinates first: captions, measured values and normal values in
 * columns 0 to 7. The Doppler grid then goes into a frame of its own at column 8, with cells
 * counted from that frame's corner. Captions and boxes are tied together only by row and column,
 * so moving a caption means moving its box as well.
 */
#include "results/multiecho/PediaPage.h"
#include "results/multiecho/EchoSheet.h"

namespace cardio::results::multiecho {

namespace {

using S = Sheet;

// The position in the list fixes the row and the number: entry i, counted from 0, stands in row 2
// + i beside Measure and NV i + 1. "LA" is entry 13, so it names Measure14 and NV14 in row 15.
const QStringList kDimensions{"LVEDD", "LVESD", "LVESV",   "IVS (D)", "IVS (S)", "LVPW (D)", "LVPW (S)", "SV",  "LV MASS", "MV Annu",
                              "TV Annu", "PV Annu", "AV Annu", "LA",   "AORTA",   "LVOT",     "PV Annu",  "RPA", "LPA",     "Desc. Aorta"};
// The four empty entries keep rows 16 to 19 free for the coronary captions. Without them "IVC",
// entry 18, would move up from row 20 and no longer stand beside Measure39.
const QStringList kFunctions{"CO",         "LVEF",       "RVEF",   "FS",         "VeF",        "EPSS",       "Wall Stress (D)",
                             "Wall Stress (S)", "LV WMSI", "LVET", "RVET",       "Heart Rate", "Pericardium", "Effusion",
                             "",           "",           "",       "",           "IVC",        "Collapsibility"};

// The Doppler grid beside the dimensions: its title, headings and eight rows, boxes in Enter's
// order (row by row, left to right), a few cells holding two things; the caption boxes last.
void dopplerGrid(Sheet& s)
{
    const QString doppler = QStringLiteral("doppler");
    const auto at = [&](int row, int column, int span = 1) { return S::cell(row, column, span, doppler); };
    // The frame spans rows 0 to 21, the same height as the twenty dimension rows that start at row
    // 2.
    s.frame(doppler, {.row = 0, .column = 8, .rowSpan = 22}, -1, true);
    s.text(QStringLiteral("COLOR FLOW DOPPLER DATA"), at(0, 0, 8));
    s.texts({"VALVE", "VMAX m/s", "VTI cm²", "GRAD Peak/Mean", "P ½ Tsec", "Area cm²", "Regurg %", "Mitral Valve"}, at(1, 0), true);
    s.texts({"MV", "TV", "AV", "PV", "PAP", "QP/QS", "Desc. Aorta", "Palacio's Score"}, at(2, 0));
    // The MV row has two cells that hold more than one thing, so each becomes a small frame; later
    // calls reach them by the names "area" and "decT".
    s.frame(QStringLiteral("area"), at(2, 5)).frame(QStringLiteral("decT"), at(2, 7));
    const char* const stems[] = {"Max", "VTI", "Grad", "PT"};
    for (int c = 0; c < 4; ++c)
        s.value(S::field(stems[c], 1), at(2, 1 + c), true);
    s.value(S::field("Regurg", 1), at(2, 6), true);
    s.value(S::field("Mitral", 1), S::cell(1, 0, 1, QStringLiteral("decT")));
    // TV, AV and PV: Area1-3 and Regurg2-4 in their columns; Mitral4 in the PV row.
    for (int r = 1; r <= 3; ++r) {
        // The MV row took number 1, so these rows run one ahead of r: TV (r = 1) begins with Max2
        // in row 3, and PV (r = 3) ends with PT4 in row 5.
        for (int c = 0; c < 4; ++c)
            s.value(S::field(stems[c], r + 1), at(2 + r, 1 + c));
        // Area runs one behind the other stems because the MV row has captions in its area cell
        // and no Area value: TV shows Area1 next to Max2.
        s.value(S::field("Area", r), at(2 + r, 5));
        s.value(S::field("Regurg", r + 1), at(2 + r, 6));
    }
    s.value(S::field("Mitral", 4), at(5, 7));
    s.captioned(QStringLiteral("PAT:"), S::field("Max", 5), at(6, 1));
    s.captioned(QStringLiteral("TR jet :"), S::field("VTI", 5), at(6, 2));
    s.value(S::field("Area", 4), at(6, 5));
    // QP/QS and Desc. Aorta: the values 6 and 7 of VMAX and VTI, 5 and 6 of the others.
    for (int r = 0; r < 2; ++r) {
        s.value(S::field("Max", 6 + r), at(7 + r, 1));
        s.value(S::field("VTI", 6 + r), at(7 + r, 2));
        // The column moves on with each stem, so the list order is the order on screen. For Desc.
        // Aorta (r = 1), Grad6 stands in column 3 and Mitral6 in column 7.
        int column = 3;
        for (const char* stem : {"Grad", "PT", "Area", "Regurg", "Mitral"})
            s.value(S::field(stem, 5 + r), at(7 + r, column++));
    }
    // The last row has captions in columns 1 to 4 instead of boxes; its values are number 7 of
    // Area, Regurg and Mitral, with Area7 below "Total :".
    s.texts({"Mobility", "Thickening", "Subvalvar Thickening", "Calcification"}, at(9, 1), true);
    s.frame(QStringLiteral("total"), at(9, 5)).text(QStringLiteral("Total :"), S::cell(0, 0, 1, QStringLiteral("total")));
    s.value(S::field("Area", 7), S::cell(1, 0, 1, QStringLiteral("total")));
    s.value(S::field("Regurg", 7), at(9, 6), true);
    s.value(S::field("Mitral", 7), at(9, 7), true);
    // These boxes hold captions and are not among the 125 values. They fill the two small frames
    // and cells the values above leave empty, such as columns 3, 4, 6 and 7 of the PAP row.
    s.captionBox(QStringLiteral("txtAortic(4)"), QStringLiteral("PHT"), S::cell(0, 0, 1, QStringLiteral("area")))
        .captionBox(QStringLiteral("txtPressure(5)"), QStringLiteral("D"), at(6, 6))
        .captionBox(QStringLiteral("txtAortic(6)"), QStringLiteral("DecT (msec)"), S::cell(0, 0, 1, QStringLiteral("decT")))
        .captionBox(QStringLiteral("txtMitral(2)"), QStringLiteral("Mitral E/A"), at(4, 7), true)
        .captionBox(QStringLiteral("txtPressure(6)"), QStringLiteral("Atrial R"), at(6, 7))
        .captionBox(QStringLiteral("txtMitral(1)"), QStringLiteral("IVRT (msec)"), at(3, 7), true)
        .captionBox(QStringLiteral("txtAortic(7)"), QStringLiteral("Planimetry"), S::cell(1, 0, 1, QStringLiteral("area")))
        .captionBox(QStringLiteral("txtPulmonic(11)"), QStringLiteral("PV flow"), at(6, 3))
        .captionBox(QStringLiteral("txtPulmonic(14)"), QStringLiteral("S"), at(6, 4));
}

// The page: dimensions and LV function with their normal values, the Doppler grid beside them.
Sheet pediaSheet()
{
    Sheet s = echoSheet(QStringLiteral("frmEcho_Pedia"), false);
    s.text(QStringLiteral("DIMENSION/VOLUME/MASS"), S::cell(0, 0, 3)).text(QStringLiteral("LV FUNCTION"), S::cell(0, 4, 4));
    s.text(QStringLiteral("N.V."), S::cell(1, 2)).text(QStringLiteral("N.V."), S::cell(1, 6, 2));
    s.texts(kDimensions, S::cell(2, 0)).texts(kFunctions, S::cell(2, 5));
    // Each artery's caption covers two rows, one for Prox and one for Distal, in the gap left by
    // the empty function names.
    s.text(QStringLiteral("Right Coronary Artery"), {.row = 16, .column = 5, .rowSpan = 2});
    s.text(QStringLiteral("Left Coronary Artery"), {.row = 18, .column = 5, .rowSpan = 2});
    s.texts({"Prox", "Distal", "Prox", "Distal"}, S::cell(16, 6));
    s.values("Measure", 1, 20, S::cell(2, 1)).values("NV", 1, 20, S::cell(2, 2));
    // On the function side the boxes stand left of their names: values in column 4, names in
    // column 5.
    s.values("Measure", 21, 40, S::cell(2, 4));
    // The coronary arteries' normal values stand right of their Prox and Distal captions.
    for (int i = 0; i < 20; ++i)
        s.value(S::field("NV", 21 + i), S::cell(2 + i, i >= 14 && i < 18 ? 7 : 6));
    dopplerGrid(s);
    s.ok(S::cell(12, 7, 1, QStringLiteral("doppler")));
    return s;
}

} // namespace

const PageDeclaration& pediaPage()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The page belongs to the button cmdNext.
    static const PageDeclaration page = pediaSheet().declare(QStringLiteral("cmdNext"), QStringLiteral(">>"));
    return page;
}

} // namespace cardio::results::multiecho
