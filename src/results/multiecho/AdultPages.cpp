/*
 * Builds three adult echo pages as sheets of captions and numbered fields placed on a grid, and
 * paints the wall segment drawing that one of them shows. Field names come from a prefix and a
 * running number, so the order of the lists below decides which field a box belongs to. Each page
 * is declared once and then shared, which is why its widgets are given as factories instead of
 * objects. The drawing only shows the segment numbers; it does not read the boxes beside it.
 */
#include "results/multiecho/AdultPages.h"
#include "platform/ui/FormBehaviour.h"
#include "results/multiecho/EchoSheet.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace cardio::results::multiecho {

namespace {

using S = Sheet;

// The measurement page: the dimension grid's two blocks and the Doppler grid.
Sheet measurementSheet()
{
    Sheet s = echoSheet(QStringLiteral("frmEcho_Cardiosonogram"), false);
    // The empty texts hold columns 3 and 4 open, so the second block's headings start at column 5,
    // where its rows are placed. The last argument lays the texts across a row; without it they
    // run down a column.
    s.texts({"DIMENSION", "MEASUREMENT", "NORMAL", "", "", "DIMENSION", "MEASUREMENT", "NORMAL", "SIMPSON'S"}, S::cell(0, 0), true);
    // Sixteen entries take Measure1 to Measure16, and the right block carries on from 17.
    s.measures({{"LV (ed)", "(4.5 - 5.0)"}, {"LV (es)", ""},     {"IVS (ed)", "(0.8 - 1.1)"}, {"IVS (es)", ""},
                {"LVPW (ed)", "(0.8 - 1.1)"}, {"LVPW (es)", ""}, {"AORTA", "2.7"},            {"LA (AP diam)", "(3.0 - 3.5)"},
                {"MPA", ""},                 {"LVET", ""},       {"EPSS", "(<- 1.0)"},        {"LVOT", ""},
                {"RV", "(2.2 - 4.0)"},       {"RA", "(3.5 - 4.5)"}, {"MV Annulus", ""},       {"TV Annulus", ""}},
               "Measure", 1, S::cell(1, 0));
    // The right block: rows 1-9, the diastolic function table's headings on rows 10 and 11,
    // then its rows 12, 14 and 15 with typed normal values; the Simpson column beside them all.
    const QList<std::pair<int, const char*>> right{{1, "LVEDV"}, {2, "LVESV"}, {3, "SV"},      {4, "CO"},        {5, "EF"},
                                                   {6, "FS"},    {7, "VCF"},   {8, "LV MASS"}, {9, "PROX AA"},   {12, "Dec. Time"},
                                                   {14, "IVRT"}, {15, "PROX ASC"}};
    // The field number follows the position in the list, not the row. LVEDV on row 1 is Measure17,
    // while Dec. Time, tenth in the list, is Measure26 although it stands on row 12.
    for (int i = 0; i < right.size(); ++i)
        s.text(QString::fromLatin1(right[i].second), S::cell(right[i].first, 5)).value(S::field("Measure", 17 + i), S::cell(right[i].first, 6));
    // Only the last three entries have a normal value to type: i = 9 gives Normal1 and i = 11
    // gives Normal3. They depend on staying at the end of the list.
    for (int i = 9; i < right.size(); ++i)
        s.value(S::field("Normal", i - 8), S::cell(right[i].first, 7));
    // Fixed normal ranges for FS on row 6 and VCF on row 7.
    s.text(QStringLiteral("(29.0 - 42.0)"), S::cell(6, 7)).text(QStringLiteral("(0.5 - 1.5)"), S::cell(7, 7));
    s.texts({"DIASTOLIC", "FUNCTION"}, S::cell(10, 5), true).texts({"PARAMETER", "PATIENT", "NORMAL"}, S::cell(11, 5), true);
    // Simpson1 to Simpson12 follow the list order too, so they pair with Measure17 to Measure28.
    for (int i = 0; i < right.size(); ++i)
        s.value(S::field("Simpson", i + 1), S::cell(right[i].first, 8));

    s.text(QStringLiteral("SPECTRAL AND COLOR FLOW DOPPLER"), S::cell(17, 0, 9), Qt::AlignCenter, QStringLiteral("Label2(2)"));
    s.texts({"VALVE", "MAX VELOCITY m/sec", "PEAK GRADIENT", "ORIFICE AREA", "VTI", "RATIO", "JET AREA", "GRADIENT"}, S::cell(18, 0), true);
    s.texts({"Aortic", "Mitral", "Tricuspid", "Pulmonic", "PA Pressure"}, S::cell(19, 0));
    // Enter walks the Doppler grid column by column.
    const char* const valves[] = {"Aortic", "Mitral", "Tricuspid", "Pulmonic", "Pressure"};
    // The field prefixes are a list of their own because the last one, Pressure, differs from its
    // caption. Row 2, column 0 of the grid is Tricuspid1.
    s.grid(5, 7, [&](int r, int c) { return S::field(valves[r], c + 1); }, S::cell(19, 1));
    // This caption and the next lie in cells of the grid's last row, together with the boxes
    // Pressure1 and Pressure4, and are aligned to the left there.
    s.text(QStringLiteral("PAT:"), S::cell(23, 1), Qt::AlignLeft | Qt::AlignVCenter);
    s.text(QStringLiteral("QP/QS"), S::cell(23, 4), Qt::AlignLeft | Qt::AlignVCenter);
    s.ok(S::cell(24, 8));
    return s;
}

// The segment drawing with its legend: the score values' grey patches.
void drawingFrame(Sheet& s)
{
    // Cells that name this frame count from its own corner, so row 0 here has nothing to do with
    // row 0 of the page.
    const QString frame = QStringLiteral("drawing");
    s.frame(frame, S::cell(12, 0, 3), -1, true);
    s.piece(
        [](QDialog*) {
            // Created when the factory is called, so that each dialog gets a drawing of its own; a
            // widget made here at once would belong to the shared declaration.
            auto* drawing = new WallMotionDrawing;
            drawing->setObjectName(QStringLiteral("WallMotionDrawing"));
            return drawing;
        },
        S::cell(0, 0, 4, frame));
    s.text(QStringLiteral("Legend and Score Values"), S::cell(1, 0, 4, frame));
    const QList<std::pair<const char*, QColor>> patches{
        {"1 -", Qt::white}, {"2 -", QColor(192, 192, 192)}, {"3 -", QColor(128, 128, 128)}, {"4 -", Qt::black}};
    // Two patches to a row, each a caption followed by its colour: i = 2 puts "3 -" at row 3,
    // column 0 and its grey at row 3, column 1.
    for (int i = 0; i < patches.size(); ++i) {
        s.text(QString::fromLatin1(patches[i].first), S::cell(2 + i / 2, 2 * (i % 2), 1, frame));
        // The colour is copied into the factory because the list of patches is gone by the time
        // the factory runs.
        s.piece(
            [colour = patches[i].second](QDialog*) {
                auto* patch = new QLabel;
                patch->setFixedSize(ui::twips(300), ui::twips(200));
                patch->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
                return patch;
            },
            S::cell(2 + i / 2, 2 * (i % 2) + 1, 1, frame));
    }
}

// The wall-motion boxes: base and mid segments on the left, the score, its key and the apex
// segments on the right.
void motionFrame(Sheet& s)
{
    const QString frame = QStringLiteral("motion");
    s.frame(frame, S::cell(12, 3, 6));
    // Shorthand for a single cell inside this frame.
    const auto at = [&](int row, int column) { return S::cell(row, column, 1, frame); };
    s.texts({"Base ", "1. Anterior - IVS", "2. Anterior", "3. Anterolateral", "4. Posterolateral/Inferolateral", "5. Posterior/Inferior",
             "6. Posterior/Inferior IVS", "MID", "7. Anterior - IVS", "8. Anterior", "9. Anterolateral", "10. Interiolateral",
             "11. Inferior", "12. Inferior IVS"},
            at(0, 0));
    // Row 7 holds the MID heading, so the boxes come in two runs: Motion1 to Motion6 on rows 1 to
    // 6 and Motion7 to Motion12 on rows 8 to 13.
    s.values("Motion", 1, 6, at(1, 1)).values("Motion", 7, 12, at(8, 1));
    s.texts({"WM Score:", "normal", "hyperkinetic ", "hypokinetic ", "akinetic ", "dyskinetic ", "Total:", "APEX", "13. Septum",
             "14. Anterior", "15. Lateral", "16. Interior"},
            at(0, 2));
    s.texts({"= 0", "= 1", "= 2", "= 3", "= 4"}, at(1, 3));
    // Motion13 is the score beside its caption and Motion14 the total, so the apex boxes run two
    // ahead of their segment numbers: segment 13, Septum, is Motion15 and segment 16 is Motion18.
    s.value(S::field("Motion", 13), at(0, 3)).value(S::field("Motion", 14), at(6, 3)).values("Motion", 15, 18, at(8, 3));
}

// The M-mode and wall-motion page: thirty measurements in three column groups, the
// eighteen wall-motion boxes beside the segment drawing.
Sheet modeSheet()
{
    Sheet s = echoSheet(QStringLiteral("frmEcho_Cardio_TZ"), false);
    s.text(QStringLiteral("2D/M - mode Measurements"), S::cell(0, 0, 9));
    // The position gives the field number, Mode1 to Mode30. An entry inserted in the middle would
    // shift all the fields after it.
    const QList<Sheet::Measure> modes{
        {"LVEDD", "4.0 - 5.0 cm"},  {"LVESD", "cm"},         {"LVEDV", "ml"},         {"LVESV", "ml"},
        {"IVS (D)", "0.7 - 1.1 cm"}, {"IVS (S)", ""},        {"LVPW (D)", "0.7 - 1.1 cm"}, {"LVPW (S)", ""},
        {"SV", "ml"},               {"CO", "L/min"},         {"Cube", "55-77%"},      {"Teicholz", "55-77%"},
        {"Simpson's", "55-77%"},    {"FS", "28-41%"},        {"EPSS", "<1cm"},        {"LVOT", "cm"},
        {"AV Op", "cm"},            {"PA", "cm"},            {"LV Mass Index", ""},   {"(g/BSA)", ""},
        {"RV (R-L)", "2.2-3.5 cm"}, {"RA (R-L)", "3.0-3.5 cm"}, {"LA (A-P)", "2.6-3.6 cm"}, {"LA (R-L)", "3.0-3.5 cm"},
        {"AORTA", "3.0-3.5 cm"},    {"Annulus", ""},         {"Sinus", ""},           {"Prox. Ascending", ""},
        {"Mid. Ascending", ""},     {"LA Volume Index", ""}};
    // Group g takes ten entries and starts at grid column 3 * g. For g = 1 these are Mode11 to
    // Mode20, from column 3 on.
    for (int g = 0; g < 3; ++g)
        s.measures(modes.mid(10 * g, 10), "Mode", 10 * g + 1, S::cell(1, 3 * g));
    s.text(QStringLiteral("Wall motion score index"), S::cell(11, 0, 9));
    drawingFrame(s);
    motionFrame(s);
    s.ok(S::cell(13, 8));
    return s;
}

// The Doppler page: eleven rows of the four valves (a valve without a row has no box) and the
// pulmonary veins; the normal values beside their boxes by field number.
Sheet dopplerSheet()
{
    Sheet s = echoSheet(QStringLiteral("frmEcho_Doppler"), true);
    s.text(QStringLiteral("Doopler and Spectral Measurements"), S::cell(0, 0, 9), Qt::AlignCenter);
    const QStringList valves{"Mitral", "Aortic", "Tricuspid", "Pulmonic"};
    // Each valve spans two columns, one for its boxes and one for the normal values: Mitral has 1
    // and 2, Aortic 3 and 4.
    for (int v = 0; v < valves.size(); ++v)
        s.text(valves[v], S::cell(1, 1 + 2 * v, 2));
    // The row numbers in boxRows are positions in this list, offset by the two heading rows.
    // Position 11 is the Pulmonary Veins heading and has no box.
    s.texts({"Maximum Velocity (m/sec)", "", "A wave duration (m/sec)", "TVI (m/sec)", "Peak Gradient (mmHg)", "Mean Gradient (mmHg)",
             "Pressure Half Time (m/sec)", "Acceleration Time (m/sec)", "Deceleration Time (m/sec)", "IVRT (m/sec)",
             "PASP (mmHg) Est. LAP by MR Jet", "Pulmonary Veins", "Peak Systolic Velocity (m/sec)", "Peak Diastolic Velocity (m/sec)",
             "Peak Atrial Reversal Duration (m/sec)", "Atrial Reversal Duration (m/sec)"},
            S::cell(2, 0));
    // Keyed by the running box number, not by row. Mitral takes 1 to 11, Aortic 12 to 20,
    // Tricuspid 21 to 30, Pulmonic 31 to 38 and the veins 39 to 42. Adding a box to a valve shifts
    // the keys of all boxes after it.
    const QHash<int, const char*> normals{{1, "0.6-1.3"},  {2, "0.3-0.75"}, {5, "2.4-6.7"}, {7, "<90"},      {8, "73+10"},   {9, "160-230"},
                                          {10, "60-90"},   {11, "<=18"},    {13, "1.0-1.7"}, {15, "4.0-11.5"}, {21, "0.3-0.7"}, {25, "1.2-2.8"},
                                          {28, "83±14"},   {29, "225±28"},  {30, "15-30"},  {31, "0.6-0.7"},  {34, "2.4-5.6"}, {36, ">=120"},
                                          {39, "0.4-0.8"}, {40, "0.3-0.6"}, {41, "0.2-0.35"}};
    // The rows of each valve's boxes in box order, then the veins' in the Mitral column.
    const QList<QList<int>> boxRows{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 3, 4, 5, 6, 7, 8, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10},
                                    {0, 1, 3, 4, 5, 7, 8, 10}, {12, 13, 14, 15}};
    // The count runs on from one valve to the next. Box 13 is Aortic's second, at row 3, column 3,
    // with its normal value "1.0-1.7" in column 4.
    int n = 0;
    for (int v = 0; v < boxRows.size(); ++v)
        for (int r : boxRows[v]) {
            // The remainder brings the fifth list, v = 4, back to column 1. It cannot collide with
            // Mitral's boxes, which end at row position 10 while the veins begin at 12.
            const int column = 1 + 2 * (v % 4);
            s.value(S::field("Doopler", ++n), S::cell(2 + r, column));
            // The values are read as UTF-8, since some contain a plus-minus sign.
            if (normals.contains(n))
                s.text(QString::fromUtf8(normals.value(n)), S::cell(2 + r, column + 1));
        }
    s.ok(S::cell(18, 8));
    return s;
}

} // namespace

const PageDeclaration& measurementPage()
{
    // Built on the first call and returned by reference afterwards; the other two pages do the
    // same.
    static const PageDeclaration page = measurementSheet().declare(QStringLiteral("cmdNext"), QStringLiteral(">>"));
    return page;
}

const PageDeclaration& modePage()
{
    static const PageDeclaration page = modeSheet().declare(QStringLiteral("cmdNext"), QStringLiteral(">>"));
    return page;
}

const PageDeclaration& dopplerPage()
{
    static const PageDeclaration page = dopplerSheet().declare(QStringLiteral("cmdNext2"), QStringLiteral("Doppler"));
    return page;
}

// ---------------------------------------------------------------- the segment drawing

namespace {

// Diameters of the three circles, in twips.
constexpr double kOuter = 2310, kMiddle = 1770, kInner = 1230;

// At 1440 twips and 96 pixels to the inch, a pixel is 15 twips: the outer diameter of 2310 becomes
// 154 pixels.
double px(double twips) { return twips / 15.0; }

// A point at a radius and a clockwise angle from the top, in pixels.
QPointF polar(double radius, double degreesFromTop)
{
    // Sine gives x and negated cosine gives y because y grows downwards on a widget: 0 degrees is
    // (0, -radius), the top, and 90 degrees is (radius, 0), the right.
    const double a = qDegreesToRadians(degreesFromTop);
    return {radius * std::sin(a), -radius * std::cos(a)};
}

} // namespace

WallMotionDrawing::WallMotionDrawing(QWidget* parent) : QWidget(parent) {}

QSize WallMotionDrawing::sizeHint() const
{
    // The 4 extra pixels leave room for the pen around the outer circle, 154 + 4 = 158.
    const int side = int(px(kOuter)) + 4;
    return {side, side};
}

// The result is relative to the middle of the drawing, which paintEvent() makes its origin.
// Segments are expected to be 1 to 16.
QPointF WallMotionDrawing::segmentCentre(int segment)
{
    // Half the inner radius, 82 / 4 = 20.5 pixels. Segment 13 lies at -45 degrees, 14 at 45, 15 at
    // 135 and 16 at 225.
    if (segment >= 13)   // quadrants clockwise from the upper left
        return polar(px(kInner) / 4, -45 + 90 * (segment - 13));
    // The sum of two diameters divided by 4 is the mean of the two radii, which is the middle of
    // the ring: 68 pixels between 77 and 59 for segments 1 to 6, and 50 between 59 and 41 for 7 to
    // 12.
    const double radius = segment <= 6 ? px(kOuter + kMiddle) / 4 : px(kMiddle + kInner) / 4;
    // Segments 1 and 7 are at the top and 4 and 10 at the bottom. The spokes are drawn at 30
    // degrees plus multiples of 60, halfway between these centres.
    return polar(radius, 60 * ((segment - 1) % 6));
}

void WallMotionDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle of the widget, on which the circles, polar() and
    // segmentCentre() all rely.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.setPen(QPen(Qt::black, 1));
    for (double diameter : {kOuter, kMiddle, kInner})
        painter.drawEllipse(QPointF(), px(diameter) / 2, px(diameter) / 2);
    // Six spokes across the two outer rings, two diameters across the inner circle.
    for (int k = 0; k < 6; ++k)
        painter.drawLine(polar(px(kInner) / 2, 30 + 60 * k), polar(px(kOuter) / 2, 30 + 60 * k));
    // One vertical and one horizontal line, so that the quadrants are centred on the diagonals
    // used for segments 13 to 16.
    for (int k = 0; k < 2; ++k)
        painter.drawLine(polar(px(kInner) / 2, 90 * k), polar(px(kInner) / 2, 180 + 90 * k));
    painter.setPen(Qt::green);
    const QFontMetricsF metrics(painter.font());
    for (int segment = 1; segment <= 16; ++segment) {
        const QString number = QString::number(segment);
        const QPointF at = segmentCentre(segment);
        // Text is drawn from the left end of its baseline, so the point moves left by half the
        // width and down by half the ascent less one pixel. With an ascent of 12, the baseline
        // lies 5 pixels below the centre.
        painter.drawText(at - QPointF(metrics.horizontalAdvance(number) / 2, -metrics.ascent() / 2 + 1), number);
    }
}

} // namespace cardio::results::multiecho
