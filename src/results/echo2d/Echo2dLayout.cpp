/*
 * Builds the shapes, bindings and tables that echo pages share, and tightens the spacing of pages
 * once they exist. A table grows from the inside out: measure() or title() gives the bindings of
 * one line, and measureTable() stamps page, frame and row on them; mModeTables() makes its lines
 * itself and passes them through the same function twice. dopplerRows() wraps dopplerShape() in a
 * grid binding whose cell function turns a cell into the number of a stored column. These
 * functions return plain declarations, whereas closeLines() changes live widgets and so has to run
 * after the pages are laid out.
 */
#include "results/echo2d/Echo2dLayout.h"
#include "results/echo2d/FlexEchoForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

#include <algorithm>

namespace cardio::results::echo2d {

namespace {

constexpr int kLineSpacing = 1;
constexpr int kFrameMargin = 4;

} // namespace

FlexShape dopplerShape(int gridRows)
{
    FlexShape shape;
    shape.columnCaptions = {"Valve", "Max. Velocity (m/sec)", "Peak Gradient (mmHg)", "Orifice Area (cm²)", "VTI", "Jet Ratio",
                            "Jet Area (cm²)", "Vena Contracta"};
    // The captions are cut from the top: 4 keeps Aortic to Pulmonic, 9 keeps the whole list. More
    // than 9 adds no caption, since the list ends there.
    shape.rowCaptions = QStringList{"Aortic", "Mitral", "Tricuspid", "Pulmonic", "RVET", "LVET", "RPA", "LPA", "DESC AO"}.mid(0, gridRows);
    shape.columnWidths = {1400, 1500, 1500, 1500, 1500, 1200, 1200, 1200};
    shape.captionRowHeight = 1;
    // The two numbers are the first column covered and how many columns the name spans.
    // REGURGITATION starts at column 5 and spans 3, so it stands over Jet Ratio, Jet Area and Vena
    // Contracta.
    shape.spanCaptions = {{"VALVE", {}, 0, 1}, {"MAX VELOCITY M/SEC", {}, 1, 1}, {"PEAK GRADIENT mmHG", {}, 2, 1},
                          {"ORIFICE AREA   cm²", {}, 3, 1}, {"VTI", {}, 4, 1},          {"REGURGITATION", {}, 5, 3}};
    return shape;
}

Binding dopplerRows(int first, int last, const QString& prefix, int number, bool shownWhole)
{
    constexpr int kRows = 9;
    FlexShape shape = dopplerShape(kRows);
    shape.shownWhole = shownWhole;
    return Binding::flexGrid(QStringLiteral("flxDoppler"), prefix, shape, kRows, 7,
                             [first, last, number](int r, int c) {
                                 // Here r and c count from 0 while first and last count from 1.
                                 // With first 5, last 9 and number 36, cell (4, 0) gives 36 and
                                 // cell (5, 2) gives 36 + 7 + 2 = 45. A row outside the range
                                 // gives -1 and has no stored column. The factor 7 must stay equal
                                 // to the number of value columns passed above.
                                 return r + 1 >= first && r + 1 <= last ? number + (r + 1 - first) * 7 + c : -1;
                             },
                             {FlexEchoForm::Screen2, QStringLiteral("Doppler")});
}

FlexShape valveShape(const QStringList& valves)
{
    return {.columnCaptions = {"", "VALVE", "VELOCITY M/SEC", "PEAK GRADIENT mmHg", "ORIFICE AREA cm²", "REGURGITATION (%)"},
            .columnWidths = {500, 2000, 2000, 2000, 2000, 2000},
            .walkColumns = {2, 3, 4, 5},
            .lockedColumns = {1},
            .escHides = true,
            .columnTexts = {{1, valves}}};
}

const QStringList& dopplerChecks()
{
    // Built at the first call and handed out by reference afterwards, so the reference stays valid
    // while the program runs.
    static const QStringList checks{"Abdominal and Atrial Situs",
                                    "AV and VA concordance",
                                    "Normal Systematic and pulmonary venous connections",
                                    "Intact interatrial septrum",
                                    "Intact interventricular septrum",
                                    "Normally related great arteries",
                                    "No right ventricular outflow tract obstruction",
                                    "No left ventricular outflow tract obstruction",
                                    "Good gross biventricular contractility",
                                    "No chamber enlargement",
                                    "Left sided aortic arch",
                                    "No coarctation of aorta",
                                    "No Patent Ductus Arteriosus",
                                    "No pericardial effusion"};
    return checks;
}

QList<Binding> measureTable(const QString& page, const QString& frame, const QStringList& headings, const QList<QList<Binding>>& lines)
{
    QList<Binding> table;
    for (int h = 0; h < headings.size(); ++h) {
        // Headings 0 and 1 both get column 0, since max(0, 0 - 1) and 1 - 1 are both 0: the first
        // is a caption heading over the captions, the second stands over the boxes themselves.
        // Heading 2 gets column 1, over the normal values.
        const Placement at{.page = page, .frame = frame, .row = 0, .column = std::max(0, h - 1)};
        table << (h == 0 ? Binding::captionHeading(headings[h], at) : Binding::heading(headings[h], at));
    }
    for (int i = 0; i < lines.size(); ++i)
        for (Binding b : lines[i]) {
            // The loop variable is a copy, so the caller's lines stay unchanged. Page, frame and
            // row are overwritten here; column and span are kept as the line set them.
            b.place.page = page;
            b.place.frame = frame;
            b.place.row = i + 1;
            table << b;
        }
    return table;
}

QList<Binding> measure(const QString& caption, int box, std::optional<QString> normal)
{
    // Box numbers count from 0 and stored columns from 1: box 11 is Result(11) and goes to
    // Measurement12.
    QList<Binding> line{Binding::box(QStringLiteral("Result(%1)").arg(box), caption, QStringLiteral("Measurement%1").arg(box + 1))};
    if (normal)
        line << Binding::fixedBox(*normal, {.column = 1}, QStringLiteral("Normal(%1)").arg(box));
    return line;
}

QList<Binding> title(const QString& caption) { return {Binding::label(caption, {.columnSpan = 2})}; }

QList<Binding> mModeTables(const QStringList& captions, const QStringList& normals)
{
    // The frame's name doubles as its first heading. If normals are given at all, there must be
    // one for each caption, as both lists are read with the same index.
    const auto table = [&](const QString& frame, int first, int last) {
        QList<QList<Binding>> lines;
        for (int i = first; i < last; ++i) {
            lines << QList<Binding>{Binding::box(QStringLiteral("Result(%1)").arg(i), captions[i], QStringLiteral("Field%1").arg(i + 1))};
            if (!normals.isEmpty())
                lines.last() << Binding::fixedBox(normals[i], {.column = 1}, QStringLiteral("Normal(%1)").arg(i));
        }
        return measureTable(QStringLiteral("M-Mode"), frame, {frame, "PATIENT", "NORMAL"}, lines);
    };
    // An odd count puts the extra line under FUNCTION: 11 captions give 5 and 6. The index runs on
    // across the two tables, so FUNCTION then starts at Result(5), stored as Field6.
    const int half = int(captions.size()) / 2;
    return table(QStringLiteral("DIMENSION"), 0, half) + table(QStringLiteral("FUNCTION"), half, int(captions.size()));
}

void closeLines(QTabWidget* pages)
{
    for (int p = 0; p < pages->count(); ++p) {
        QLayout* frames = pages->widget(p)->layout();
        for (int f = 0; f < frames->count(); ++f) {
            QWidget* frame = frames->itemAt(f)->widget();
            // A layout item without a widget, such as a spacer, and a widget without a grid layout
            // both end as null here and are passed over.
            auto* grid = frame ? qobject_cast<QGridLayout*>(frame->layout()) : nullptr;
            if (!grid)
                continue;
            grid->setVerticalSpacing(kLineSpacing);
            // A frame keeps a narrow margin above and below its lines; the frameless block none.
            auto* group = qobject_cast<QGroupBox*>(frame);
            const QMargins m = grid->contentsMargins();
            // A group box keeps its left and right margins; a frameless block loses the margins on
            // its four sides.
            grid->setContentsMargins(group ? QMargins(m.left(), kFrameMargin, m.right(), kFrameMargin) : QMargins());
            if (group && group->title().trimmed().isEmpty())
                group->setTitle(QString());
        }
    }
}

} // namespace cardio::results::echo2d
