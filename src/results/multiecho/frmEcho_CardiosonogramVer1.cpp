#include "results/multiecho/frmEcho_CardiosonogramVer1.h"
#include "results/multiecho/BoxPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results::multiecho {

namespace {

const QStringList kValves{"Aortic", "Mitral", "Tricuspid", "Pulmonic", "Pressure"};

QString measure(int n) { return QStringLiteral("Measure") + QString::number(n); }

void caption(QGridLayout* grid, const QString& text, int row, int column) { grid->addWidget(new QLabel(text), row, column); }

// A cell holding a caption left of its box.
QGridLayout* captionedCell(QGridLayout* grid, const QString& text, int row, int column)
{
    auto* cell = new QGridLayout;
    cell->addWidget(new QLabel(text), 0, 0);
    grid->addLayout(cell, row, column);
    return cell;
}

class frmEcho_CardiosonogramVer1 : public BoxPage {
public:
    explicit frmEcho_CardiosonogramVer1(QWidget* parent) : BoxPage(parent, true)
    {
        setObjectName(QStringLiteral("frmEcho_CardiosonogramVer1"));
        setWindowTitle(QStringLiteral(" "));
        auto* grid = new QGridLayout(this);
        auto* close = new QPushButton(QStringLiteral("x"));
        close->setObjectName(QStringLiteral("Command1"));
        close->setAutoDefault(false);
        close->setFocusPolicy(Qt::NoFocus);
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
        grid->addWidget(close, 0, 5, Qt::AlignRight);
        dimensionTables(grid);
        dopplerGrid(grid);
        addOk(grid, 24, 5);
        walkInOrder();
        for (QLineEdit* box : findChildren<QLineEdit*>())
            box->setAlignment(Qt::AlignCenter);
    }

private:
    // Enter walks down the left table, down the right one, then AoC:, DE: and EF:.
    void dimensionTables(QGridLayout* grid)
    {
        for (int block : {0, 3}) {
            caption(grid, block == 0 ? QStringLiteral("DIMENSION") : QStringLiteral("FUNCTION"), 1, block);
            caption(grid, QStringLiteral("NORMAL"), 1, block + 2);
        }
        const QList<std::pair<const char*, const char*>> rows{
            {"LV (ed)", "(4.5 - 5.0)"}, {"LV (es)", ""},     {"RV (ed)", "(2.2 - 4.0)"}, {"LA (es)", "(3.0 - 3.5)"},
            {"RA (es)", "(3.5 - 4.5)"}, {"AORTA", "3.5"},    {"PA", "(3.0 - 4.0)"},      {"IVS (ed)", "(0.8 - 1.1)"},
            {"IVS (es)", ""},           {"LVPW (ed)", "(0.8 - 1.1)"}, {"LVPW (es)", ""}, {"MV ANNU", ""},
            {"TV ANNU", ""},            {"LVET", ""},        {"LVEDV", "425"},           {"LVESV", "350"},
            {"STROKE VOLUME", "74"},    {"CO", "L/min."},    {"EF %", "53.0 - 77.0"},    {"FS %", "28.0 - 42.0"},
            {"VCF (CIR/SEC)", "0.6 - 1.5"}, {"EPSS", "<= 1.0"}, {"WALL STRESS (S)", "< 195"}, {"WALL STRESS (D)", "< 600"},
            {"LVWS", ""},               {"HR", "bpm"},       {"LVOT", ""}};
        for (int i = 0; i < rows.size(); ++i) {
            const int row = 2 + i % 14, column = 3 * (i / 14);
            caption(grid, QString::fromLatin1(rows[i].first), row, column);
            entry(grid, measure(i + 1), row, column + 1);
            caption(grid, QString::fromLatin1(rows[i].second), row, column + 2);
        }
        // The right table's last line, level with LVET.
        const QList<std::pair<const char*, int>> last{{"AoC:", 30}, {"DE:", 28}, {"EF:", 29}};
        for (int i = 0; i < last.size(); ++i)
            entry(captionedCell(grid, QString::fromLatin1(last[i].first), 15, 3 + i), measure(last[i].second), 0, 1);
    }

    // Enter walks the grid column by column, each column top to bottom.
    void dopplerGrid(QGridLayout* grid)
    {
        auto* heading = new QLabel(QStringLiteral("COLOR FLOW AND DOPPLER STUDIES"));
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 17, 0, 1, 6);
        const QStringList columns{"VALVE", "MAX VELOCITY m/sec", "RATIO", "JET AREA", "GRADIENT"};
        for (int c = 0; c < columns.size(); ++c)
            caption(grid, columns[c], 18, c);
        const QStringList rows{"Aortic", "Mitral", "Tricuspid", "Pulmonic", "PA Pressure"};
        for (int r = 0; r < rows.size(); ++r)
            caption(grid, rows[r], 19 + r, 0);
        for (int k = 0; k < 4; ++k)
            for (int r = 0; r < kValves.size(); ++r) {
                const QString field = kValves[r] + QString::number(k + 1);
                if (field == QLatin1String("Pressure1"))
                    entry(captionedCell(grid, QStringLiteral("PAT:"), 19 + r, 1), field, 0, 1);
                else
                    entry(grid, field, 19 + r, k + 1);
            }
    }
};

} // namespace

QStringList firstCardiosonogramFields()
{
    QStringList fields;
    for (int n = 1; n <= 30; ++n)
        fields << measure(n);
    for (const QString& valve : kValves)
        for (int n = 1; n <= 4; ++n)
            fields << valve + QString::number(n);
    return fields;
}

const PageDeclaration& firstCardiosonogramPage()
{
    static const PageDeclaration page =
        declarePage<frmEcho_CardiosonogramVer1>(QStringLiteral("cmdNext"), QStringLiteral(">>"), firstCardiosonogramFields());
    return page;
}

} // namespace cardio::results::multiecho
