/*
 * Builds a page of 97 numbered values as three ruled sections stacked one below the other, and
 * lists the same values in the order they are stored. Each section takes two rows of the page, a
 * heading and a framed table, and places its boxes by cells inside that table. Box numbers are
 * computed from the grid position, mostly running down a column before moving to the next. The
 * names made here and those in the field list have to agree, since the numbers are what link a box
 * to its stored value.
 */
#include "results/multiecho/SiteEchoPage.h"
#include "platform/database/NumberedColumns.h"
#include "results/framework/Sheet.h"

#include <QApplication>
#include <QPalette>

namespace cardio::results::multiecho {

namespace {

using db::numbered;
using S = Sheet;

// The frame names double as addresses: a cell given one of them is counted from that frame's
// corner, not from the page's.
const QString kQuantitative = QStringLiteral("quantitative"), kWall = QStringLiteral("wall"), kDoppler = QStringLiteral("doppler");

// Each pair is a caption and its normal range, which is fixed text and not a stored value. The
// order gives the numbers: these sixteen are Measure1 to Measure16, and inserting one would shift
// the rest onto other stored values.
const QList<Sheet::Measure> kLeft{{"LV (ed)", "4,5-5.0 cm"}, {"LV (es)", ""},       {"IVS (ed)", "7-11 cm"},      {"IVS (es)", ""},
                                  {"LVPW (ed)", "7-11 cm"},  {"LVPW (es)", ""},     {"AORTA", "31-35 cm"},        {"LA (AP Diam)", "26-35 cm"},
                                  {"LA / AO Ratio", ""},     {"MPA", "1,6-2,2 cm"}, {"EPSS", ""},                 {"LVOT", ""},
                                  {"RV", "2,1-4,0 cm"},      {"RA", "3,3-4,5 cm"},  {"MV Annulus", "2,1-2,7 cm"}, {"TV Annulus", "1,9-2.5 cm"}};
// Continues the numbering at 17, so "EF", the fifth entry, is Measure21.
const QList<Sheet::Measure> kMiddle{{"LVEDV", ""}, {"LVESV", ""},     {"SV", ""},  {"CO", ""},
                                    {"EF", ">55%"}, {"FS", "28-41 %"}, {"VCF", ""}, {"LV MASS", ""}};

// A titled section of the page, a ruled table of its own.
void section(Sheet& s, const QString& title, const QString& frame, int row)
{
    // The heading takes the given row and the table the next one, so sections start two rows
    // apart: 0, 2 and 4.
    s.heading(title, S::cell(row, 0));
    s.frame(frame, S::cell(row + 1, 0), 0);
}

// The two measurement tables, then the diastolic function table's "Patient" and "Normal" columns.
void quantitative(Sheet& s)
{
    section(s, QStringLiteral("QUANTITATIVE"), kQuantitative, 0);
    s.texts({"Dimension", "Measurements", "Normal", "Dimension", "Measurements", "Normal"}, S::cell(0, 0, 1, kQuantitative), true);
    s.measures(kLeft, "Measure", 1, S::cell(1, 0, 1, kQuantitative));
    s.measures(kMiddle, "Measure", 17, S::cell(1, 3, 1, kQuantitative));
    // This table has a title line above its headings, so its headings and values sit one row lower
    // than those of the two tables to its left.
    s.text(QStringLiteral("Diastolic Function"), S::cell(0, 6, 3, kQuantitative));
    s.texts({"Parameter", "Patient", "Normal"}, S::cell(1, 6, 1, kQuantitative), true);
    s.texts({"Deceleration Time", "IVRT", "HR"}, S::cell(2, 6, 1, kQuantitative));
    // The numbers follow on from the 18 wall motion values: Patient holds Value19 to Value21 and
    // Normal Value22 to Value24.
    s.grid(3, 2, [](int r, int c) { return S::field("Value", 19 + 3 * c + r); }, S::cell(2, 7, 1, kQuantitative));
}

// Two grids of three rows; values run down the P, M and D columns of the left grid, then of the right.
void wallMotion(Sheet& s)
{
    section(s, QStringLiteral("WALL MOTION ABNORMALITIES"), kWall, 2);
    s.text(QStringLiteral("(IW - Inferior Wall,/FW - Free Wall) (P = Proximal,D = Distal,M = Mild) "
                          "(N = Normal, Hy=Hypokinesia, AK=Akinesia, Dy=Dyskinesia)"),
           S::cell(0, 0, 8, kWall));
    const QStringList rows[] = {{"LVIW", "LVFW", "IVS"}, {"LVPW", "RVFW", "RVIW"}};
    for (int g = 0; g < 2; ++g) {
        s.texts({"P", "M", "D"}, S::cell(1, 4 * g + 1, 1, kWall), true).texts(rows[g], S::cell(2, 4 * g, 1, kWall));
        // Each grid has nine values, so the right one starts at Value10. Its D column (c = 2) in
        // the first row (r = 0) is 9 + 6 + 0 + 1 = Value16.
        s.grid(3, 3, [g](int r, int c) { return S::field("Value", 9 * g + 3 * c + r + 1); }, S::cell(2, 4 * g + 1, 1, kWall));
    }
}

// The valve grid, value 5c + r + 1 in column c and row r, then the line of four boxes.
void doppler(Sheet& s)
{
    section(s, QStringLiteral("SPECTRAL AND COLOR FLOW DOPPLER"), kDoppler, 4);
    // Spans columns 6 to 9, from RATIO to GRADING.
    s.text(QStringLiteral("REGURGITATION"), S::cell(0, 6, 4, kDoppler));
    s.texts({"VALVE", "Structure", "Max Velocity", "Peak Gradient", "Orifice Area", "VTI", "RATIO", "JET AREA cm²", "GRADIENT", "GRADING"},
            S::cell(1, 0, 1, kDoppler), true);
    s.texts({"m/sec", "mmHg", "cm²"}, S::cell(2, 2, 1, kDoppler), true);
    s.texts({"AORTIC", "MITRAL", "TRICUSPID", "PULMONIC", "LVOT Vel"}, S::cell(3, 0, 1, kDoppler));
    // Column 0 holds the valve names, so c = 0 is the Structure column. MITRAL's Max Velocity (r =
    // 1, c = 1) is Doppler7, and the last cell is Doppler45.
    s.grid(5, 9, [](int r, int c) { return S::field("Doppler", 5 * c + r + 1); }, S::cell(3, 1, 1, kDoppler));
    // A frame of its own frees this line from the column widths of the grid above; caption and box
    // alternate, ending with Doppler49 for QP:QS.
    s.frame(QStringLiteral("last"), S::cell(8, 0, 10, kDoppler));
    const QStringList last{"PA Pressure", "PAT", "TRJ", "QP:QS"};
    for (int i = 0; i < last.size(); ++i)
        s.text(last[i], S::cell(0, 2 * i, 1, QStringLiteral("last"))).value(S::field("Doppler", 46 + i), S::cell(0, 2 * i + 1, 1, QStringLiteral("last")));
}

// The page reads as a ruled sheet: every caption in its own thin frame, typed values centred.
Sheet siteEchoSheet()
{
    Sheet s(QStringLiteral("frmEcho_Cardio_NLWV"), false);
    // The background colour is read from the application's palette when the sheet is built. Since
    // the page is built once, a later palette change doesn't reach it.
    s.look = QStringLiteral("QDialog { background: %1; } QLabel { border: 1px solid gray; }"
                            "QLabel[heading=\"true\"] { font-weight: bold; }"
                            "QLineEdit { border: 1px solid gray; font-weight: bold; }")
                 .arg(QApplication::palette().color(QPalette::ToolTipBase).name());
    s.textAlignment = s.boxAlignment = Qt::AlignCenter;
    quantitative(s);
    wallMotion(s);
    doppler(s);
    // Row 6 is the first one below the three sections.
    s.ok(S::cell(6, 0), QStringLiteral("cmdOk"));
    s.okAlignment = Qt::AlignRight;
    return s;
}

} // namespace

QStringList siteEchoFields()
{
    // The ranges must cover what the sections place: Measure 16 + 8, Value 18 + 6, Doppler 45 + 4.
    // A change to a grid's size or numbering has to be made here too.
    return numbered(QStringLiteral("Measure"), 1, 24) + numbered(QStringLiteral("Value"), 1, 24) + numbered(QStringLiteral("Doppler"), 1, 49);
}

const PageDeclaration& siteEchoPage()
{
    // The sheet is built on the first call only; later calls return the same declaration.
    static const PageDeclaration page = siteEchoSheet().declare(QStringLiteral("cmdNext"), QStringLiteral(">>"));
    return page;
}

} // namespace cardio::results::multiecho
