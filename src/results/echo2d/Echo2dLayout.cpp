#include "results/echo2d/Echo2dLayout.h"
#include "results/echo2d/FlexEchoForm.h"
#include "platform/ui/FormBehaviour.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace cardio::results::echo2d {

QString ValueBox::control() const { return QStringLiteral("%1(%2)").arg(normal ? "txtResult" : "Result").arg(index); }
QString ValueBox::column(const QString& normalPrefix) const
{
    return (normal ? normalPrefix : QStringLiteral("Measurement")) + QString::number(index + 1);
}

namespace {

constexpr int kBlockLineSpacing = 1;
constexpr int kBlockMargin = 4;

MeasureRow row(const QString& caption, int measurement, int normalValue)
{
    return {caption, {false, measurement}, {true, normalValue}};
}

} // namespace

QList<MeasureRow> dimensionRows(bool tapse)
{
    QList<MeasureRow> rows{row("IVS (ed)", 0, 0), row("LV (ed)", 1, 1),   row("LVPW (ed)", 2, 2), row("IVS (es)", 3, 3),
                           row("LV (es)", 4, 4),  row("LVPW (es)", 5, 5), row("LVEF", 6, 6),      row("LVFS", 7, 7),
                           row("RVFAC", 8, 8),    row("Aorta", 9, 9),     row("LAd", 10, 10),     row("LA/Aorta", 11, 11)};
    if (tapse)
        rows.insert(9, {QStringLiteral("TAPSE"), {true, 26}, {true, 27}});
    return rows;
}

QList<MeasureRow> parameterRows()
{
    return {row("MPA", 12, 12),
            row("RPA", 13, 13),
            row("LPA", 14, 14),
            row("RVOT", 15, 15),
            row("LVOT", 16, 16),
            row("RCA", 17, 17),
            row("LCA", 18, 18),
            {QStringLiteral("AV Annulus"), {true, 19}, {true, 21}},
            {QStringLiteral("PV Annulus"), {true, 20}, {true, 22}},
            row("MV Annulus", 19, 23),
            row("TV Annulus", 20, 24),
            row("Abdominal Ao", 21, 25)};
}

QList<Binding> measureBindings(const QString& frame, const QList<MeasureRow>& rows, const QString& normalPrefix)
{
    QList<Binding> bindings;
    for (int r = 0; r < rows.size(); ++r) {
        const MeasureRow& m = rows[r];
        bindings << Binding::box(m.measurement.control(), m.caption, m.measurement.column(normalPrefix), Codec::AsTyped,
                                 {FlexEchoForm::Screen1, frame, r, 0})
                 << Binding::box(m.normalValue.control(), QString(), m.normalValue.column(normalPrefix), Codec::AsTyped,
                                 {FlexEchoForm::Screen1, frame, r, 1});
    }
    return bindings;
}

FlexShape dopplerShape(int gridRows)
{
    FlexShape shape;
    shape.columnCaptions = {"Valve", "Max. Velocity (m/sec)", "Peak Gradient (mmHg)", "Orifice Area (cm²)", "VTI", "Jet Ratio",
                            "Jet Area (cm²)", "Vena Contracta"};
    shape.rowCaptions = QStringList{"Aortic", "Mitral", "Tricuspid", "Pulmonic", "RVET", "LVET", "RPA", "LPA", "DESC AO"}.mid(0, gridRows);
    shape.columnWidths = {1400, 1500, 1500, 1500, 1500, 1200, 1200, 1200};
    shape.captionRowHeight = 1;
    return shape;
}

Binding dopplerRows(int first, int last, const QString& prefix, int number, int gridRows, int at)
{
    return Binding::flexGrid(QStringLiteral("flxDoppler"), prefix, dopplerShape(gridRows), gridRows, 7,
                             [first, last, number](int r, int c) {
                                 return r + 1 >= first && r + 1 <= last ? number + (r + 1 - first) * 7 + c : -1;
                             },
                             {FlexEchoForm::Screen2, QStringLiteral("Doppler"), at});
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

MeasureLine measure(const QString& caption, int box, std::optional<QString> normal) { return {caption, box, std::move(normal), {}, {}}; }
MeasureLine title(const QString& caption) { return {caption, -1, std::nullopt, {}, {}}; }

QList<Binding> blockBindings(const MeasureBlock& block)
{
    QList<Binding> bindings;
    for (int i = 0; i < block.lines.size(); ++i) {
        const MeasureLine& line = block.lines[i];
        const Placement at{block.page, block.frame, i + 1, 0};
        if (!line.control.isEmpty())
            bindings << Binding::box(line.control, line.caption, line.column, Codec::AsTyped, at);
        else if (line.box >= 0)
            bindings << Binding::box(QStringLiteral("%1(%2)").arg(block.array).arg(line.box), line.caption,
                                     block.prefix + QString::number(line.box + 1), Codec::AsTyped, at);
    }
    return bindings;
}

void addBlockTexts(QTabWidget* pages, const MeasureBlock& block)
{
    QGridLayout* grid = frameGrid(pages, block.page, block.frame);
    // The lines stand close together, as a table: a long block still fits the smallest screen.
    grid->setVerticalSpacing(kBlockLineSpacing);
    // A block without a frame takes the page's margins only; a framed one keeps a narrow
    // margin above and below its lines.
    const QMargins m = grid->contentsMargins();
    grid->setContentsMargins(block.frame.isEmpty() ? QMargins() : QMargins(m.left(), kBlockMargin, m.right(), kBlockMargin));
    // A block named by blanks only (untitled, but apart from the page's frameless block) keeps
    // no line for a title.
    if (auto* group = qobject_cast<QGroupBox*>(grid->parentWidget()); group && block.frame.trimmed().isEmpty())
        group->setTitle(QString());
    // Caption, box and normal value stand in grid columns 0, 1 and 3 (the box binding's layout).
    const int columns[] = {0, 1, 3};
    for (int h = 0; h < block.headings.size() && h < 3; ++h)
        grid->addWidget(new QLabel(block.headings[h]), 0, columns[h]);
    for (int i = 0; i < block.lines.size(); ++i) {
        const MeasureLine& line = block.lines[i];
        if (line.box < 0 && line.control.isEmpty())
            grid->addWidget(new QLabel(line.caption), i + 1, 0, 1, 4);
        else if (line.normal && block.unitLabels) {
            grid->addWidget(new QLabel(*line.normal), i + 1, 3);
        } else if (line.normal) {
            auto* normal = new QLineEdit(*line.normal);
            normal->setObjectName(QStringLiteral("Normal(%1)").arg(line.box));
            normal->setReadOnly(true);
            normal->setFocusPolicy(Qt::NoFocus);
            normal->setAlignment(Qt::AlignCenter);
            normal->setMinimumWidth(ui::widthForText(normal, *line.normal));
            grid->addWidget(normal, i + 1, 3);
        }
    }
}

void addFixedTexts(QTabWidget* pages, const FixedTexts& texts)
{
    auto* row = new QHBoxLayout;
    for (const QString& text : texts.texts)
        row->addWidget(new QLabel(text), 1);
    frameGrid(pages, texts.page, texts.frame)->addLayout(row, texts.row, 0, 1, -1);
}

QList<Binding> boxTable(const QString& page, const QString& frame, const QStringList& rowCaptions, int columns,
                        const std::function<int(int, int)>& box, const QString& array, const QString& prefix)
{
    QList<Binding> bindings;
    for (int r = 0; r < rowCaptions.size(); ++r)
        for (int c = 0; c < columns; ++c) {
            const int n = box(r, c);
            bindings << Binding::box(QStringLiteral("%1(%2)").arg(array).arg(n), c == 0 ? rowCaptions[r] : QString(),
                                     prefix + QString::number(n + 1), Codec::AsTyped, {page, frame, r + 1, c});
        }
    return bindings;
}

void addTableHeadings(QTabWidget* pages, const QString& page, const QString& frame, const QStringList& headings)
{
    QGridLayout* grid = frameGrid(pages, page, frame);
    // A heading wraps at its blanks, so that a column is no wider than its boxes need.
    for (int c = 0; c < headings.size(); ++c) {
        auto* heading = new QLabel(headings[c]);
        heading->setWordWrap(true);
        grid->addWidget(heading, 0, c * 2 + 1);
    }
}

} // namespace cardio::results::echo2d
