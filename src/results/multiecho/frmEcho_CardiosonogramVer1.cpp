#include "results/multiecho/frmEcho_CardiosonogramVer1.h"
#include "platform/ui/FormBehaviour.h"
#include "results/multiecho/EchoSheet.h"
#include "platform/ui/Prompts.h"

#include <QDialog>
#include <QPushButton>

namespace cardio::results::multiecho {

namespace {

const QStringList kValves{"Aortic", "Mitral", "Tricuspid", "Pulmonic", "Pressure"};

QString measure(int n) { return QStringLiteral("Measure") + QString::number(n); }

const QList<Sheet::Measure> kDimensions{
    {"LV (ed)", "(4.5 - 5.0)"}, {"LV (es)", ""},     {"RV (ed)", "(2.2 - 4.0)"}, {"LA (es)", "(3.0 - 3.5)"},
    {"RA (es)", "(3.5 - 4.5)"}, {"AORTA", "3.5"},    {"PA", "(3.0 - 4.0)"},      {"IVS (ed)", "(0.8 - 1.1)"},
    {"IVS (es)", ""},           {"LVPW (ed)", "(0.8 - 1.1)"}, {"LVPW (es)", ""}, {"MV ANNU", ""},
    {"TV ANNU", ""},            {"LVET", ""},        {"LVEDV", "425"},           {"LVESV", "350"},
    {"STROKE VOLUME", "74"},    {"CO", "L/min."},    {"EF %", "53.0 - 77.0"},    {"FS %", "28.0 - 42.0"},
    {"VCF (CIR/SEC)", "0.6 - 1.5"}, {"EPSS", "<= 1.0"}, {"WALL STRESS (S)", "< 195"}, {"WALL STRESS (D)", "< 600"},
    {"LVWS", ""},               {"HR", "bpm"},       {"LVOT", ""}};

// The page: the dimension and function tables (Enter walks down the left, down the right, then
// AoC:, DE: and EF: on the right table's last line), the Doppler grid walked column by column.
Sheet firstCardiosonogramSheet()
{
    using S = Sheet;
    Sheet s = echoSheet(QStringLiteral("frmEcho_CardiosonogramVer1"), true);
    s.title = QStringLiteral(" ");
    s.boxAlignment = Qt::AlignCenter;
    s.piece(
        [](QDialog* page) {
            QPushButton* close = ui::newButton(QStringLiteral("Command1"), QStringLiteral("x"));
            close->setFocusPolicy(Qt::NoFocus);
            ui::connectGuarded(close, &QPushButton::clicked, page, [page] { page->reject(); });
            return close;
        },
        S::cell(0, 5), Qt::AlignRight);
    s.texts({"DIMENSION", "", "NORMAL", "FUNCTION", "", "NORMAL"}, S::cell(1, 0), true);
    s.measures(kDimensions.mid(0, 14), "Measure", 1, S::cell(2, 0)).measures(kDimensions.mid(14), "Measure", 15, S::cell(2, 3));
    s.captioned(QStringLiteral("AoC:"), measure(30), S::cell(15, 3));
    s.captioned(QStringLiteral("DE:"), measure(28), S::cell(15, 4));
    s.captioned(QStringLiteral("EF:"), measure(29), S::cell(15, 5));
    s.text(QStringLiteral("COLOR FLOW AND DOPPLER STUDIES"), S::cell(17, 0, 6), Qt::AlignCenter);
    s.texts({"VALVE", "MAX VELOCITY m/sec", "RATIO", "JET AREA", "GRADIENT"}, S::cell(18, 0), true);
    s.texts({"Aortic", "Mitral", "Tricuspid", "Pulmonic", "PA Pressure"}, S::cell(19, 0));
    const auto valve = [](int r, int c) { return kValves[r] + QString::number(c + 1); };
    s.grid(4, 1, valve, S::cell(19, 1));
    s.captioned(QStringLiteral("PAT:"), valve(4, 0), S::cell(23, 1));
    s.grid(5, 3, [&](int r, int c) { return valve(r, c + 1); }, S::cell(19, 2));
    s.ok(S::cell(24, 5));
    return s;
}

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
    static const PageDeclaration page = firstCardiosonogramSheet().declare(QStringLiteral("cmdNext"), QStringLiteral(">>"));
    return page;
}

} // namespace cardio::results::multiecho
