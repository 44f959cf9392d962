#include "results/multiecho/AdultPages.h"
#include "platform/ui/FormBehaviour.h"
#include "results/multiecho/BoxPage.h"
#include "results/multiecho/MultiEchoRecords.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace cardio::results::multiecho {

namespace {

QString field(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

QLabel* caption(QGridLayout* grid, const QString& text, int row, int column, int span = 1)
{
    auto* label = new QLabel(text);
    grid->addWidget(label, row, column, 1, span);
    return label;
}

// The measurement page: the dimension grid's two blocks and the Doppler grid.
class frmEcho_Cardiosonogram : public BoxPage {
public:
    explicit frmEcho_Cardiosonogram(QWidget* parent) : BoxPage(parent, false)
    {
        setObjectName(QStringLiteral("frmEcho_Cardiosonogram"));
        auto* grid = new QGridLayout(this);
        for (int block : {0, 5}) {
            const QStringList headings{"DIMENSION", "MEASUREMENT", "NORMAL"};
            for (int c = 0; c < 3; ++c)
                caption(grid, headings[c], 0, block + c);
        }
        caption(grid, QStringLiteral("SIMPSON'S"), 0, 8);
        const QList<std::pair<const char*, const char*>> left{
            {"LV (ed)", "(4.5 - 5.0)"}, {"LV (es)", ""},     {"IVS (ed)", "(0.8 - 1.1)"}, {"IVS (es)", ""},
            {"LVPW (ed)", "(0.8 - 1.1)"}, {"LVPW (es)", ""}, {"AORTA", "2.7"},            {"LA (AP diam)", "(3.0 - 3.5)"},
            {"MPA", ""},                 {"LVET", ""},       {"EPSS", "(<- 1.0)"},        {"LVOT", ""},
            {"RV", "(2.2 - 4.0)"},       {"RA", "(3.5 - 4.5)"}, {"MV Annulus", ""},       {"TV Annulus", ""}};
        for (int i = 0; i < left.size(); ++i) {
            caption(grid, QString::fromLatin1(left[i].first), i + 1, 0);
            entry(grid, field("Measure", i + 1), i + 1, 1);
            caption(grid, QString::fromLatin1(left[i].second), i + 1, 2);
        }
        // The right block: rows 1-9, the diastolic function table's headings on rows 10 and 11,
        // then its rows 12, 14 and 15 with typed normal values.
        const QList<std::pair<int, const char*>> right{{1, "LVEDV"}, {2, "LVESV"}, {3, "SV"},       {4, "CO"},        {5, "EF"},
                                                       {6, "FS"},    {7, "VCF"},   {8, "LV MASS"},  {9, "PROX AA"},   {12, "Dec. Time"},
                                                       {14, "IVRT"}, {15, "PROX ASC"}};
        for (int i = 0; i < right.size(); ++i) {
            const int row = right[i].first;
            caption(grid, QString::fromLatin1(right[i].second), row, 5);
            entry(grid, field("Measure", 17 + i), row, 6);
        }
        for (int i = 9; i < right.size(); ++i)
            entry(grid, field("Normal", i - 8), right[i].first, 7);
        caption(grid, QStringLiteral("(29.0 - 42.0)"), 6, 7);
        caption(grid, QStringLiteral("(0.5 - 1.5)"), 7, 7);
        caption(grid, QStringLiteral("DIASTOLIC"), 10, 5);
        caption(grid, QStringLiteral("FUNCTION"), 10, 6);
        caption(grid, QStringLiteral("PARAMETER"), 11, 5);
        caption(grid, QStringLiteral("PATIENT"), 11, 6);
        caption(grid, QStringLiteral("NORMAL"), 11, 7);
        for (int i = 0; i < right.size(); ++i)
            entry(grid, field("Simpson", i + 1), right[i].first, 8);

        auto* heading = caption(grid, QStringLiteral("SPECTRAL AND COLOR FLOW DOPPLER"), 17, 0, 9);
        heading->setObjectName(QStringLiteral("Label2(2)"));
        heading->setAlignment(Qt::AlignCenter);
        const QStringList columns{"VALVE", "MAX VELOCITY m/sec", "PEAK GRADIENT", "ORIFICE AREA", "VTI", "RATIO", "JET AREA", "GRADIENT"};
        for (int c = 0; c < columns.size(); ++c)
            caption(grid, columns[c], 18, c);
        const QList<std::pair<const char*, const char*>> valves{
            {"Aortic", "Aortic"}, {"Mitral", "Mitral"}, {"Tricuspid", "Tricuspid"}, {"Pulmonic", "Pulmonic"}, {"PA Pressure", "Pressure"}};
        for (int r = 0; r < valves.size(); ++r)
            caption(grid, QString::fromLatin1(valves[r].first), 19 + r, 0);
        // Enter walks the Doppler grid column by column.
        for (int k = 0; k < 7; ++k)
            for (int r = 0; r < valves.size(); ++r)
                entry(grid, field(valves[r].second, k + 1), 19 + r, k + 1);
        auto* pat = caption(grid, QStringLiteral("PAT:"), 23, 1);
        auto* qp = caption(grid, QStringLiteral("QP/QS"), 23, 4);
        for (QLabel* label : {pat, qp})
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        addOk(grid, 24, 8);
        walkInOrder();
    }
};

// The M-mode and wall-motion page: thirty measurements in three column groups, the
// eighteen wall-motion boxes beside the segment drawing.
class frmEcho_Cardio_TZ : public BoxPage {
public:
    explicit frmEcho_Cardio_TZ(QWidget* parent) : BoxPage(parent, false)
    {
        setObjectName(QStringLiteral("frmEcho_Cardio_TZ"));
        auto* grid = new QGridLayout(this);
        caption(grid, QStringLiteral("2D/M - mode Measurements"), 0, 0, 9);
        const QList<std::pair<const char*, const char*>> modes{
            {"LVEDD", "4.0 - 5.0 cm"},  {"LVESD", "cm"},         {"LVEDV", "ml"},         {"LVESV", "ml"},
            {"IVS (D)", "0.7 - 1.1 cm"}, {"IVS (S)", ""},        {"LVPW (D)", "0.7 - 1.1 cm"}, {"LVPW (S)", ""},
            {"SV", "ml"},               {"CO", "L/min"},         {"Cube", "55-77%"},      {"Teicholz", "55-77%"},
            {"Simpson's", "55-77%"},    {"FS", "28-41%"},        {"EPSS", "<1cm"},        {"LVOT", "cm"},
            {"AV Op", "cm"},            {"PA", "cm"},            {"LV Mass Index", ""},   {"(g/BSA)", ""},
            {"RV (R-L)", "2.2-3.5 cm"}, {"RA (R-L)", "3.0-3.5 cm"}, {"LA (A-P)", "2.6-3.6 cm"}, {"LA (R-L)", "3.0-3.5 cm"},
            {"AORTA", "3.0-3.5 cm"},    {"Annulus", ""},         {"Sinus", ""},           {"Prox. Ascending", ""},
            {"Mid. Ascending", ""},     {"LA Volume Index", ""}};
        for (int i = 0; i < modes.size(); ++i) {
            const int row = 1 + i % 10, column = 3 * (i / 10);
            caption(grid, QString::fromLatin1(modes[i].first), row, column);
            entry(grid, field("Mode", i + 1), row, column + 1);
            caption(grid, QString::fromLatin1(modes[i].second), row, column + 2);
        }
        caption(grid, QStringLiteral("Wall motion score index"), 11, 0, 9);
        grid->addWidget(drawingFrame(), 12, 0, 1, 3);
        grid->addWidget(motionFrame(), 12, 3, 1, 6);
        addOk(grid, 13, 8);
        walkInOrder();
    }

private:
    static QWidget* drawingFrame()
    {
        auto* frame = new QFrame;
        auto* layout = new QGridLayout(frame);
        auto* drawing = new WallMotionDrawing;
        drawing->setObjectName(QStringLiteral("WallMotionDrawing"));
        layout->addWidget(drawing, 0, 0, 1, 4);
        caption(layout, QStringLiteral("Legend and Score Values"), 1, 0, 4);
        const QList<std::pair<const char*, QColor>> patches{
            {"1 -", Qt::white}, {"2 -", QColor(192, 192, 192)}, {"3 -", QColor(128, 128, 128)}, {"4 -", Qt::black}};
        for (int i = 0; i < patches.size(); ++i) {
            caption(layout, QString::fromLatin1(patches[i].first), 2 + i / 2, 2 * (i % 2));
            auto* patch = new QLabel;
            patch->setFixedSize(ui::twips(300), ui::twips(200));
            patch->setStyleSheet(QStringLiteral("background: %1;").arg(patches[i].second.name()));
            layout->addWidget(patch, 2 + i / 2, 2 * (i % 2) + 1);
        }
        return frame;
    }

    QWidget* motionFrame()
    {
        auto* frame = new QFrame;
        auto* grid = new QGridLayout(frame);
        caption(grid, QStringLiteral("Base "), 0, 0);
        const QStringList left{"1. Anterior - IVS", "2. Anterior", "3. Anterolateral", "4. Posterolateral/Inferolateral",
                               "5. Posterior/Inferior", "6. Posterior/Inferior IVS", "7. Anterior - IVS", "8. Anterior",
                               "9. Anterolateral", "10. Interiolateral", "11. Inferior", "12. Inferior IVS"};
        for (int i = 0; i < left.size(); ++i) {
            const int row = i < 6 ? 1 + i : 8 + i - 6;
            caption(grid, left[i], row, 0);
            entry(grid, field("Motion", i + 1), row, 1);
        }
        caption(grid, QStringLiteral("MID"), 7, 0);
        caption(grid, QStringLiteral("WM Score:"), 0, 2);
        entry(grid, field("Motion", 13), 0, 3);
        const QList<std::pair<const char*, const char*>> key{
            {"normal", "= 0"}, {"hyperkinetic ", "= 1"}, {"hypokinetic ", "= 2"}, {"akinetic ", "= 3"}, {"dyskinetic ", "= 4"}};
        for (int i = 0; i < key.size(); ++i) {
            caption(grid, QString::fromLatin1(key[i].first), 1 + i, 2);
            caption(grid, QString::fromLatin1(key[i].second), 1 + i, 3);
        }
        caption(grid, QStringLiteral("Total:"), 6, 2);
        entry(grid, field("Motion", 14), 6, 3);
        caption(grid, QStringLiteral("APEX"), 7, 2);
        const QStringList apex{"13. Septum", "14. Anterior", "15. Lateral", "16. Interior"};
        for (int i = 0; i < apex.size(); ++i) {
            caption(grid, apex[i], 8 + i, 2);
            entry(grid, field("Motion", 15 + i), 8 + i, 3);
        }
        return frame;
    }
};

// The Doppler page: eleven rows of the four valves (a dash marks no box) and the pulmonary veins.
class frmEcho_Doppler : public BoxPage {
public:
    explicit frmEcho_Doppler(QWidget* parent) : BoxPage(parent, true)
    {
        setObjectName(QStringLiteral("frmEcho_Doppler"));
        auto* grid = new QGridLayout(this);
        auto* title = caption(grid, QStringLiteral("Doopler and Spectral Measurements"), 0, 0, 9);
        title->setAlignment(Qt::AlignCenter);
        const QStringList valves{"Mitral", "Aortic", "Tricuspid", "Pulmonic"};
        for (int v = 0; v < valves.size(); ++v)
            caption(grid, valves[v], 1, 1 + 2 * v, 2);
        const QStringList rows{"Maximum Velocity (m/sec)", "", "A wave duration (m/sec)", "TVI (m/sec)", "Peak Gradient (mmHg)",
                               "Mean Gradient (mmHg)", "Pressure Half Time (m/sec)", "Acceleration Time (m/sec)",
                               "Deceleration Time (m/sec)", "IVRT (m/sec)", "PASP (mmHg) Est. LAP by MR Jet"};
        for (int r = 0; r < rows.size(); ++r)
            caption(grid, rows[r], 2 + r, 0);
        // The rows of each valve's boxes, in box order; the normal values by field number.
        const QList<QList<int>> boxRows{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 3, 4, 5, 6, 7, 8, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10},
                                        {0, 1, 3, 4, 5, 7, 8, 10}};
        const QHash<int, const char*> normals{{1, "0.6-1.3"},   {2, "0.3-0.75"}, {5, "2.4-6.7"},  {7, "<90"},     {8, "73+10"},
                                              {9, "160-230"},   {10, "60-90"},   {11, "<=18"},    {13, "1.0-1.7"}, {15, "4.0-11.5"},
                                              {21, "0.3-0.7"},  {25, "1.2-2.8"}, {28, "83±14"},   {29, "225±28"}, {30, "15-30"},
                                              {31, "0.6-0.7"},  {34, "2.4-5.6"}, {36, ">=120"},   {39, "0.4-0.8"}, {40, "0.3-0.6"},
                                              {41, "0.2-0.35"}};
        int n = 0;
        for (int v = 0; v < boxRows.size(); ++v)
            for (int r : boxRows[v]) {
                ++n;
                entry(grid, field("Doopler", n), 2 + r, 1 + 2 * v);
                if (normals.contains(n))
                    caption(grid, QString::fromUtf8(normals.value(n)), 2 + r, 2 + 2 * v);
            }
        caption(grid, QStringLiteral("Pulmonary Veins"), 13, 0);
        const QStringList veins{"Peak Systolic Velocity (m/sec)", "Peak Diastolic Velocity (m/sec)",
                                "Peak Atrial Reversal Duration (m/sec)", "Atrial Reversal Duration (m/sec)"};
        for (int i = 0; i < veins.size(); ++i) {
            ++n;
            caption(grid, veins[i], 14 + i, 0);
            entry(grid, field("Doopler", n), 14 + i, 1);
            if (normals.contains(n))
                caption(grid, QString::fromUtf8(normals.value(n)), 14 + i, 2);
        }
        addOk(grid, 18, 8);
        walkInOrder();
    }
};

} // namespace

const PageDeclaration& measurementPage()
{
    static const PageDeclaration page =
        declarePage<frmEcho_Cardiosonogram>(QStringLiteral("cmdNext"), QStringLiteral(">>"), measurementFields());
    return page;
}

const PageDeclaration& modePage()
{
    static const PageDeclaration page = declarePage<frmEcho_Cardio_TZ>(QStringLiteral("cmdNext"), QStringLiteral(">>"), modeFields());
    return page;
}

const PageDeclaration& dopplerPage()
{
    static const PageDeclaration page = declarePage<frmEcho_Doppler>(QStringLiteral("cmdNext2"), QStringLiteral("Doppler"), dopplerFields());
    return page;
}

// ---------------------------------------------------------------- the segment drawing

namespace {

// Diameters of the three circles, in twips.
constexpr double kOuter = 2310, kMiddle = 1770, kInner = 1230;

double px(double twips) { return twips / 15.0; }

// A point at a radius and a clockwise angle from the top, in pixels.
QPointF polar(double radius, double degreesFromTop)
{
    const double a = qDegreesToRadians(degreesFromTop);
    return {radius * std::sin(a), -radius * std::cos(a)};
}

} // namespace

WallMotionDrawing::WallMotionDrawing(QWidget* parent) : QWidget(parent) {}

QSize WallMotionDrawing::sizeHint() const
{
    const int side = int(px(kOuter)) + 4;
    return {side, side};
}

QPointF WallMotionDrawing::segmentCentre(int segment)
{
    if (segment >= 13)   // quadrants clockwise from the upper left
        return polar(px(kInner) / 4, -45 + 90 * (segment - 13));
    const double radius = segment <= 6 ? px(kOuter + kMiddle) / 4 : px(kMiddle + kInner) / 4;
    return polar(radius, 60 * ((segment - 1) % 6));
}

void WallMotionDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.setPen(QPen(Qt::black, 1));
    for (double diameter : {kOuter, kMiddle, kInner})
        painter.drawEllipse(QPointF(), px(diameter) / 2, px(diameter) / 2);
    // Six spokes across the two outer rings, two diameters across the inner circle.
    for (int k = 0; k < 6; ++k)
        painter.drawLine(polar(px(kInner) / 2, 30 + 60 * k), polar(px(kOuter) / 2, 30 + 60 * k));
    for (int k = 0; k < 2; ++k)
        painter.drawLine(polar(px(kInner) / 2, 90 * k), polar(px(kInner) / 2, 180 + 90 * k));
    painter.setPen(Qt::green);
    const QFontMetricsF metrics(painter.font());
    for (int segment = 1; segment <= 16; ++segment) {
        const QString number = QString::number(segment);
        const QPointF at = segmentCentre(segment);
        painter.drawText(at - QPointF(metrics.horizontalAdvance(number) / 2, -metrics.ascent() / 2 + 1), number);
    }
}

} // namespace cardio::results::multiecho
