#include "results/multiecho/PediaPage.h"
#include "results/multiecho/BoxPage.h"
#include "results/multiecho/MultiEchoRecords.h"

#include <QGridLayout>
#include <QLabel>

namespace cardio::results::multiecho {

namespace {

QString field(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

void caption(QGridLayout* grid, const QString& text, int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    grid->addWidget(new QLabel(text), row, column, rowSpan, columnSpan);
}

// A cell of the Doppler grid that holds two things, one above the other or side by side.
QGridLayout* pairCell(QGridLayout* grid, int row, int column)
{
    auto* cell = new QWidget;
    auto* inner = new QGridLayout(cell);
    inner->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(cell, row, column);
    return inner;
}

const char* const kDimensions[] = {"LVEDD", "LVESD",  "LVESV",   "IVS (D)", "IVS (S)", "LVPW (D)", "LVPW (S)",
                                   "SV",    "LV MASS", "MV Annu", "TV Annu", "PV Annu", "AV Annu",  "LA",
                                   "AORTA", "LVOT",   "PV Annu", "RPA",     "LPA",     "Desc. Aorta"};
const char* const kFunctions[] = {"CO",         "LVEF",        "RVEF", "FS",         "VeF",        "EPSS",        "Wall Stress (D)",
                                  "Wall Stress (S)", "LV WMSI", "LVET", "RVET",       "Heart Rate", "Pericardium", "Effusion",
                                  nullptr,      nullptr,       nullptr, nullptr,      "IVC",        "Collapsibility"};

class frmEcho_Pedia : public BoxPage {
public:
    explicit frmEcho_Pedia(QWidget* parent) : BoxPage(parent, false)
    {
        setObjectName(QStringLiteral("frmEcho_Pedia"));
        auto* grid = new QGridLayout(this);
        caption(grid, QStringLiteral("DIMENSION/VOLUME/MASS"), 0, 0, 1, 3);
        caption(grid, QStringLiteral("LV FUNCTION"), 0, 4, 1, 4);
        caption(grid, QStringLiteral("N.V."), 1, 2);
        caption(grid, QStringLiteral("N.V."), 1, 6, 1, 2);
        for (int i = 0; i < 20; ++i) {
            caption(grid, QString::fromLatin1(kDimensions[i]), 2 + i, 0);
            entry(grid, field("Measure", i + 1), 2 + i, 1);
        }
        for (int i = 0; i < 20; ++i)
            entry(grid, field("NV", i + 1), 2 + i, 2);
        for (int i = 0; i < 20; ++i) {
            if (kFunctions[i])
                caption(grid, QString::fromLatin1(kFunctions[i]), 2 + i, 5);
            entry(grid, field("Measure", 21 + i), 2 + i, 4);
        }
        caption(grid, QStringLiteral("Right Coronary Artery"), 16, 5, 2);
        caption(grid, QStringLiteral("Left Coronary Artery"), 18, 5, 2);
        for (int i = 0; i < 20; ++i) {
            const bool coronary = i >= 14 && i < 18;
            if (coronary)
                caption(grid, i % 2 ? QStringLiteral("Distal") : QStringLiteral("Prox"), 2 + i, 6);
            entry(grid, field("NV", 21 + i), 2 + i, coronary ? 7 : 6);
        }
        dopplerGrid(grid, 22);
        addOk(grid, 33, 7);
        captionBoxes();
        walkInOrder();
    }

private:
    // The Doppler grid from the row given: its title, headings and eight rows, boxes made in
    // Enter's order (row by row, left to right).
    void dopplerGrid(QGridLayout* grid, int top)
    {
        caption(grid, QStringLiteral("COLOR FLOW DOPPLER DATA"), top, 0, 1, 8);
        const QStringList headings{"VALVE", "VMAX m/s", "VTI cm²", "GRAD Peak/Mean", "P ½ Tsec", "Area cm²", "Regurg %", "Mitral Valve"};
        for (int c = 0; c < headings.size(); ++c)
            caption(grid, headings[c], top + 1, c);
        const QStringList valves{"MV", "TV", "AV", "PV", "PAP", "QP/QS", "Desc. Aorta", "Palacio's Score"};
        for (int r = 0; r < valves.size(); ++r)
            caption(grid, valves[r], top + 2 + r, 0);
        const int mv = top + 2;
        int column = 1;
        for (const char* stem : {"Max", "VTI", "Grad", "PT"})
            entry(grid, field(stem, 1), mv, column++, true);
        m_area = pairCell(grid, mv, 5);
        entry(grid, field("Regurg", 1), mv, 6, true);
        m_decT = pairCell(grid, mv, 7);
        entry(m_decT, field("Mitral", 1), 1, 0);
        // TV, AV and PV: Area1-3 and Regurg2-4 in their columns; Mitral4 in the PV row.
        for (int r = 1; r <= 3; ++r) {
            const int row = mv + r;
            int column = 1;
            for (const char* stem : {"Max", "VTI", "Grad", "PT"})
                entry(grid, field(stem, r + 1), row, column++);
            entry(grid, field("Area", r), row, 5);
            entry(grid, field("Regurg", r + 1), row, 6);
        }
        entry(grid, field("Mitral", 4), mv + 3, 7);
        const int pap = mv + 4;
        QGridLayout* pat = pairCell(grid, pap, 1);
        caption(pat, QStringLiteral("PAT:"), 0, 0);
        entry(pat, field("Max", 5), 0, 1);
        QGridLayout* tr = pairCell(grid, pap, 2);
        caption(tr, QStringLiteral("TR jet :"), 0, 0);
        entry(tr, field("VTI", 5), 0, 1);
        entry(grid, field("Area", 4), pap, 5);
        // QP/QS and Desc. Aorta: the values 6 and 7 of VMAX and VTI, 5 and 6 of the others.
        for (int r = 0; r < 2; ++r) {
            const int row = pap + 1 + r;
            entry(grid, field("Max", 6 + r), row, 1);
            entry(grid, field("VTI", 6 + r), row, 2);
            entry(grid, field("Grad", 5 + r), row, 3);
            entry(grid, field("PT", 5 + r), row, 4);
            entry(grid, field("Area", 5 + r), row, 5);
            entry(grid, field("Regurg", 5 + r), row, 6);
            entry(grid, field("Mitral", 5 + r), row, 7);
        }
        const int palacio = pap + 3;
        const QStringList parts{"Mobility", "Thickening", "Subvalvar Thickening", "Calcification"};
        for (int c = 0; c < parts.size(); ++c)
            caption(grid, parts[c], palacio, 1 + c);
        QGridLayout* total = pairCell(grid, palacio, 5);
        caption(total, QStringLiteral("Total :"), 0, 0);
        entry(total, field("Area", 7), 1, 0);
        entry(grid, field("Regurg", 7), palacio, 6, true);
        entry(grid, field("Mitral", 7), palacio, 7, true);
        m_pap = pap;
        m_grid = grid;
    }

    // The caption boxes, in Enter's order after OK.
    void captionBoxes()
    {
        captionBox(m_area, QStringLiteral("txtAortic(4)"), QStringLiteral("PHT"), 0, 0);
        captionBox(m_grid, QStringLiteral("txtPressure(5)"), QStringLiteral("D"), m_pap, 6);
        captionBox(m_decT, QStringLiteral("txtAortic(6)"), QStringLiteral("DecT (msec)"), 0, 0);
        captionBox(m_grid, QStringLiteral("txtMitral(2)"), QStringLiteral("Mitral E/A"), m_pap - 2, 7, true);
        captionBox(m_grid, QStringLiteral("txtPressure(6)"), QStringLiteral("Atrial R"), m_pap, 7);
        captionBox(m_grid, QStringLiteral("txtMitral(1)"), QStringLiteral("IVRT (msec)"), m_pap - 3, 7, true);
        captionBox(m_area, QStringLiteral("txtAortic(7)"), QStringLiteral("Planimetry"), 1, 0);
        captionBox(m_grid, QStringLiteral("txtPulmonic(11)"), QStringLiteral("PV flow"), m_pap, 3);
        captionBox(m_grid, QStringLiteral("txtPulmonic(14)"), QStringLiteral("S"), m_pap, 4);
    }

    QGridLayout* m_grid = nullptr;
    QGridLayout* m_area = nullptr;
    QGridLayout* m_decT = nullptr;
    int m_pap = 0;
};

} // namespace

const PageDeclaration& pediaPage()
{
    static const PageDeclaration page = declarePage<frmEcho_Pedia>(QStringLiteral("cmdNext"), QStringLiteral(">>"), pediaFields());
    return page;
}

} // namespace cardio::results::multiecho
