#include "results/multiecho/SiteEchoPage.h"
#include "platform/database/NumberedColumns.h"
#include "results/multiecho/BoxPage.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace cardio::results::multiecho {

namespace {

using db::numbered;

QString field(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

// A caption in its own thin frame, so that the page reads as a ruled sheet.
QLabel* caption(QGridLayout* grid, const QString& text, int row, int column, int span = 1)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, row, column, 1, span);
    return label;
}

QGridLayout* section(QGridLayout* page, const QString& title, int row)
{
    caption(page, title, row, 0)->setProperty("title", true);
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    page->addLayout(grid, row + 1, 0);
    return grid;
}

// The measurement tables' rows: caption and fixed normal text.
struct Row {
    const char* caption;
    const char* normal;
};

const Row kLeft[] = {{"LV (ed)", "4,5-5.0 cm"},   {"LV (es)", ""},        {"IVS (ed)", "7-11 cm"},     {"IVS (es)", ""},
                     {"LVPW (ed)", "7-11 cm"},    {"LVPW (es)", ""},      {"AORTA", "31-35 cm"},       {"LA (AP Diam)", "26-35 cm"},
                     {"LA / AO Ratio", ""},       {"MPA", "1,6-2,2 cm"},  {"EPSS", ""},                {"LVOT", ""},
                     {"RV", "2,1-4,0 cm"},        {"RA", "3,3-4,5 cm"},   {"MV Annulus", "2,1-2,7 cm"}, {"TV Annulus", "1,9-2.5 cm"}};
const Row kMiddle[] = {{"LVEDV", ""}, {"LVESV", ""}, {"SV", ""}, {"CO", ""}, {"EF", ">55%"}, {"FS", "28-41 %"}, {"VCF", ""}, {"LV MASS", ""}};

class frmEcho_Cardio_NLWV : public BoxPage {
public:
    explicit frmEcho_Cardio_NLWV(QWidget* parent) : BoxPage(parent, false)
    {
        setObjectName(QStringLiteral("frmEcho_Cardio_NLWV"));
        const QString info = QApplication::palette().color(QPalette::ToolTipBase).name();
        setStyleSheet(QStringLiteral("QDialog { background: %1; } QLabel { border: 1px solid gray; }"
                                     "QLabel[title=\"true\"] { font-weight: bold; }"
                                     "QLineEdit { border: 1px solid gray; font-weight: bold; }")
                          .arg(info));
        auto* page = new QGridLayout(this);
        // Boxes are made in Enter's order.
        quantitative(section(page, QStringLiteral("QUANTITATIVE"), 0));
        wallMotion(section(page, QStringLiteral("WALL MOTION ABNORMALITIES"), 2));
        doppler(section(page, QStringLiteral("SPECTRAL AND COLOR FLOW DOPPLER"), 4));
        QPushButton* ok = addOk(page, 6, 0);
        ok->setObjectName(QStringLiteral("cmdOk"));
        ok->setAutoDefault(true);   // Enter on OK presses it
        page->setAlignment(ok, Qt::AlignRight);
        walkInOrder();
    }

private:
    QLineEdit* box(QGridLayout* grid, const QString& name, int row, int column)
    {
        auto* line = static_cast<QLineEdit*>(entry(grid, name, row, column));
        line->setAlignment(Qt::AlignCenter);
        return line;
    }

    // The two measurement tables, then the diastolic function table's "Patient" and "Normal" columns.
    void quantitative(QGridLayout* grid)
    {
        for (int block : {0, 3}) {
            const QStringList headings{"Dimension", "Measurements", "Normal"};
            for (int c = 0; c < 3; ++c)
                caption(grid, headings[c], 0, block + c);
        }
        int n = 0;
        for (const Row& row : kLeft) {
            caption(grid, QString::fromLatin1(row.caption), n + 1, 0);
            box(grid, field("Measure", n + 1), n + 1, 1);
            caption(grid, QString::fromLatin1(row.normal), n + 1, 2);
            ++n;
        }
        for (const Row& row : kMiddle) {
            caption(grid, QString::fromLatin1(row.caption), n - 15, 3);
            box(grid, field("Measure", n + 1), n - 15, 4);
            caption(grid, QString::fromLatin1(row.normal), n - 15, 5);
            ++n;
        }
        caption(grid, QStringLiteral("Diastolic Function"), 0, 6, 3);
        const QStringList headings{"Parameter", "Patient", "Normal"};
        for (int c = 0; c < 3; ++c)
            caption(grid, headings[c], 1, 6 + c);
        const QStringList parameters{"Deceleration Time", "IVRT", "HR"};
        for (int r = 0; r < 3; ++r)
            caption(grid, parameters[r], 2 + r, 6);
        for (int v = 19; v <= 24; ++v)
            box(grid, field("Value", v), 2 + (v - 19) % 3, 7 + (v - 19) / 3);
    }

    // Two grids of three rows; values run down the P, M and D columns of the left grid, then of the right.
    void wallMotion(QGridLayout* grid)
    {
        caption(grid,
                QStringLiteral("(IW - Inferior Wall,/FW - Free Wall) (P = Proximal,D = Distal,M = Mild) "
                               "(N = Normal, Hy=Hypokinesia, AK=Akinesia, Dy=Dyskinesia)"),
                0, 0, 8);
        const QStringList rows[] = {{"LVIW", "LVFW", "IVS"}, {"LVPW", "RVFW", "RVIW"}};
        for (int g = 0; g < 2; ++g) {
            const int left = 4 * g;
            const QStringList columns{"P", "M", "D"};
            for (int c = 0; c < 3; ++c)
                caption(grid, columns[c], 1, left + 1 + c);
            for (int r = 0; r < 3; ++r)
                caption(grid, rows[g][r], 2 + r, left);
            for (int k = 0; k < 9; ++k)
                box(grid, field("Value", 9 * g + k + 1), 2 + k % 3, left + 1 + k / 3);
        }
    }

    // The valve grid, value 5c + r + 1 in column c and row r, then the line of four boxes.
    void doppler(QGridLayout* grid)
    {
        caption(grid, QStringLiteral("REGURGITATION"), 0, 6, 4);
        const QStringList columns{"Structure", "Max Velocity", "Peak Gradient", "Orifice Area", "VTI", "RATIO", "JET AREA cm²", "GRADIENT",
                                  "GRADING"};
        caption(grid, QStringLiteral("VALVE"), 1, 0);
        for (int c = 0; c < columns.size(); ++c)
            caption(grid, columns[c], 1, 1 + c);
        const QStringList units{"m/sec", "mmHg", "cm²"};
        for (int u = 0; u < units.size(); ++u)
            caption(grid, units[u], 2, 2 + u);
        const QStringList valves{"AORTIC", "MITRAL", "TRICUSPID", "PULMONIC", "LVOT Vel"};
        for (int r = 0; r < valves.size(); ++r)
            caption(grid, valves[r], 3 + r, 0);
        for (int n = 0; n < 45; ++n)
            box(grid, field("Doppler", n + 1), 3 + n % 5, 1 + n / 5);
        const QStringList last{"PA Pressure", "PAT", "TRJ", "QP:QS"};
        auto* line = new QGridLayout;
        grid->addLayout(line, 8, 0, 1, 10);
        for (int i = 0; i < last.size(); ++i) {
            caption(line, last[i], 0, 2 * i);
            box(line, field("Doppler", 46 + i), 0, 2 * i + 1);
        }
    }
};

} // namespace

QStringList siteEchoFields()
{
    return numbered(QStringLiteral("Measure"), 1, 24) + numbered(QStringLiteral("Value"), 1, 24) + numbered(QStringLiteral("Doppler"), 1, 49);
}

const PageDeclaration& siteEchoPage()
{
    static const PageDeclaration page = declarePage<frmEcho_Cardio_NLWV>(QStringLiteral("cmdNext"), QStringLiteral(">>"), siteEchoFields());
    return page;
}

} // namespace cardio::results::multiecho
