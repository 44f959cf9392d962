#include "results/multiecho/GeneralEcho.h"
#include "platform/database/NumberedColumns.h"
#include "results/multiecho/BoxPage.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

namespace cardio::results::multiecho::general {

namespace {

using A = RecordArgument;
using cardio::db::numbered;

QString field(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

void caption(QGridLayout* grid, const QString& text, int row, int column, int span = 1)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid->addWidget(label, row, column, 1, span);
}

// Typing stops at the box's limit; a longer text the form puts in is kept whole.
class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit* box, int limit) : QObject(box), m_limit(limit) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.isEmpty() || !typed.front().isPrint())
            return false;
        const auto* box = static_cast<QLineEdit*>(watched);
        return box->text().size() - box->selectedText().size() + typed.size() > m_limit;
    }

private:
    int m_limit;
};

// A page of these forms: boxes typed up to five characters unless given more, an OK that
// Enter presses when it has the focus.
class LimitedPage : public BoxPage {
protected:
    explicit LimitedPage(QWidget* parent) : BoxPage(parent, true) {}

    QWidget* box(QGridLayout* grid, const QString& field, int row, int column, int limit = 5)
    {
        auto* line = static_cast<QLineEdit*>(entry(grid, field, row, column));
        new TypingLimit(line, limit);
        return line;
    }
    QPushButton* ok(QGridLayout* grid, int row, int column)
    {
        QPushButton* button = addOk(grid, row, column);
        button->setAutoDefault(true);
        return button;
    }
};

// A row caption and its normal range: a fixed text, or (null) a typed normal value.
struct Row {
    const char* caption;
    const char* normal;
};

const Row kMeasurements[] = {
    {"LVEDD", "(34 - 52mm)"},         {"LVESD", "mm"},           {"IVS (D)", "(8 - 11mm)"},  {"IVS (S)", "mm"},
    {"LVPW (D)", "(8 - 11mm)"},       {"LVPW (S)", "mm"},        {"LA (D)", "(23 - 36mm)"},  {"AO (D)", "(21 - 35mm)"},
    {"Sinus", nullptr},               {"Sino-tubular", nullptr}, {"Asc. Ao", nullptr},       {"EPSS", ">10mm"},
    {"LVOT", "(14 - 26mm)"},          {"RVOT", "(35mm)"},        {"MPA", "(25 - 35mm)"},     {"TVA", nullptr},
    {"MVA", nullptr},                 {"RV (D)", "(35mm)"},      {"RA (D)", "(30 - 45mm)"},  {"LVED (V)", "(ml)"},
    {"LVES", "(ml)"},                 {"SV", "(ml)"},            {"CO", "(L/min)"},          {"EF", "(>55%)"},
    {"FS", "(>30%)"},                 {"LV MASS", "(gram)"},     {"LV MASS (C)", "(gram)"},  {"HR", nullptr},
    {"IVRT", "(>89m/sec)>40yrs)"},    {"DT", "(160 - 240m/sec)"}, {"PV(A)WAVE", "(<25/sec)"}, {"PV(S)FLOW", "(m/sec)"},
    {"PV(D)FLOW", "(m/sec)"},         {"S/D RATIO", nullptr},    {"IVC (D)", nullptr}};

// Where measurement i stands: sections A (0-11) and B (12-18) down the left, C (19-27) and
// D (28-34) down the right; the caption's column, the box beside it, the normal range next.
std::pair<int, int> measurementCell(int i)
{
    if (i < 12)
        return {2 + i, 0};
    if (i < 19)
        return {15 + i - 12, 0};
    if (i < 28)
        return {2 + i - 19, 4};
    return {13 + i - 28, 4};
}

// The measurement page: four sections of measurements and the colour-flow Doppler grid.
class frmEcho_Cardio : public LimitedPage {
public:
    explicit frmEcho_Cardio(QWidget* parent) : LimitedPage(parent)
    {
        setObjectName(QStringLiteral("frmEcho_Cardio"));
        auto* grid = new QGridLayout(this);
        caption(grid, QStringLiteral("QUANTITATIVE"), 0, 0, 3);
        const QList<std::tuple<int, int, QStringList>> heads{{1, 0, {"DIMENSION", "VALUE", "NORMAL RANGE"}},
                                                             {14, 0, {"PARAMETER", "MEASUREMENT", "NORMAL RANGE"}},
                                                             {1, 4, {"VOLUMES", "EQUIVALENT", "NORMAL RANGE"}}};
        for (const auto& [row, column, texts] : heads)
            for (int c = 0; c < texts.size(); ++c)
                caption(grid, texts[c], row, column + c);
        caption(grid, QStringLiteral("DIASTOLIC FUNCTION"), 12, 4, 3);
        QList<std::pair<int, int>> normalCells;
        for (int i = 0; i < 35; ++i) {
            const auto [row, column] = measurementCell(i);
            caption(grid, QString::fromLatin1(kMeasurements[i].caption), row, column);
            if (kMeasurements[i].normal)
                caption(grid, QString::fromLatin1(kMeasurements[i].normal), row, column + 2);
            else
                normalCells << std::pair{row, column + 2};
        }
        dopplerCaptions(grid);

        // Boxes made in the focus order; OK stands after "PV(S)FLOW".
        QList<QWidget*> order;
        const auto measurement = [&](int i) {
            const auto [row, column] = measurementCell(i);
            QWidget* made = box(grid, field("Result", i + 1), row, column + 1);
            made->setObjectName(QStringLiteral("txtMeasurement(%1)").arg(i));
            order << made;
        };
        for (int i = 0; i <= 12; ++i)
            measurement(i);
        for (int i = 19; i <= 31; ++i)
            measurement(i);
        order << ok(grid, 32, 7);
        for (int i = 13; i <= 18; ++i)
            measurement(i);
        for (int i = 32; i <= 34; ++i)
            measurement(i);
        const QStringList stems{"Max", "Peak", "Mean", "VTI"};
        for (int c = 0; c < stems.size(); ++c)
            for (int r = 0; r < 5; ++r)
                order << box(grid, stems[c] + QString::number(r + 1), 27 + r, 1 + c, c == 0 && r < 2 ? 20 : 5);
        for (int k = 0; k < 15; ++k)
            order << box(grid, field("Regurg", k + 1), 27 + k % 5, 5 + k / 5);
        for (int k = 0; k < normalCells.size(); ++k)
            order << box(grid, field("Norm", k + 1), normalCells[k].first, normalCells[k].second);
        for (qsizetype i = 1; i < order.size(); ++i)
            setTabOrder(order[i - 1], order[i]);
    }

private:
    static void dopplerCaptions(QGridLayout* grid)
    {
        caption(grid, QStringLiteral("COLOR FLOW DOPPLER STUDY"), 24, 0, 8);
        const QStringList heads{"VALVE", "Vmax", "Peak Gradient", "Mean Gradient mmHg", "VTI"};
        for (int c = 0; c < heads.size(); ++c)
            caption(grid, heads[c], 25, c);
        caption(grid, QStringLiteral("REGURGITATION"), 25, 5, 3);
        const QList<std::pair<int, const char*>> units{{1, "m/sec"}, {2, " mm/Hg"}, {5, "VTI (cm)"}, {6, "Vmax (m/s)"}, {7, "VC (mm)"}};
        for (const auto& [column, text] : units)
            caption(grid, QString::fromLatin1(text), 26, column);
        const QStringList valves{"TRICUSPID", "MITRAL", "AORTIC", "PULMONIC", "PAT=(NV>100ms)"};
        for (int r = 0; r < valves.size(); ++r)
            caption(grid, valves[r], 27 + r, 0);
    }
};

const Row kLeftValues[] = {{"LVID(ed) : ", "3.2 - 5.0"}, {"LVID(es) :", nullptr}, {"LV vol(ed) :", nullptr}, {"LV vol(es) :", nullptr},
                           {"%FS :      ", "28 - 37%"}, {"LVEF(%)  ", "53 - 80%"},  {"CO :", "2.2 - 7.7 L/m"}};
const Row kRightValues[] = {{"Aorta(ed) : ", "2.6 - 3.6"}, {"LA (es) : ", "1.2 - 3.5"}, {"R VID (ed) : ", "3.0"},
                            {"IVST (es) :", "0.7 - 1.2"},  {"IVST (ed) ", "0.8 - 2.0"}, {"PLWT (ed) : ", "0.7 - 1.2"},
                            {"PLWT (es) : ", "1.3 - 2.0"}, {"EPSS : ", "0.2 - 1.0"},    {"RA (es) : ", nullptr}};
const char* const kDopplerValues[] = {"Aov mean grad :",  "AOv orifice :",       "MV mean grad :",
                                      "MV orifice",       "Planimetry :",        "PAT :            ",
                                      "RV systolic press: ", "PA diastolic press :", "Heart rate/min:    "};

// The value page: two blocks of dimensions with their normal values, and the Doppler values.
class frmEcho : public LimitedPage {
public:
    explicit frmEcho(QWidget* parent) : LimitedPage(parent)
    {
        setObjectName(QStringLiteral("frmEcho"));
        auto* grid = new QGridLayout(this);
        caption(grid, QStringLiteral("QUANTITATIVE"), 0, 0, 3);
        for (int column : {0, 4}) {
            const QStringList heads{"DIMENSIONS", "N.V. (cm)", "VALUE"};
            for (int c = 0; c < heads.size(); ++c)
                caption(grid, heads[c], 1, column + c);
        }
        // Normal values: a fixed text, or the box of NV n on row n of the left block (NV6 on the right).
        for (int i = 0; i < 7; ++i) {
            caption(grid, QString::fromLatin1(kLeftValues[i].caption), 2 + i, 0);
            if (kLeftValues[i].normal)
                caption(grid, QString::fromLatin1(kLeftValues[i].normal), 2 + i, 1);
        }
        for (int i = 0; i < 9; ++i) {
            caption(grid, QString::fromLatin1(kRightValues[i].caption), 2 + i, 4);
            if (kRightValues[i].normal)
                caption(grid, QString::fromLatin1(kRightValues[i].normal), 2 + i, 5);
        }
        caption(grid, QStringLiteral("DOPPLER"), 12, 2);
        caption(grid, QStringLiteral("VALUE"), 12, 4);
        for (int i = 0; i < 9; ++i)
            caption(grid, QString::fromLatin1(kDopplerValues[i]), 13 + i, 2);

        // Boxes made in the focus order.
        for (int n = 1; n <= 3; ++n)
            box(grid, field("NV", n), 2 + n, 1);
        for (int i = 0; i < 7; ++i)
            box(grid, field("Value", i + 1), 2 + i, 2);
        for (int i = 0; i < 9; ++i)
            box(grid, field("Value", i + 10), 2 + i, 6);
        box(grid, field("NV", 6), 10, 5);
        for (int i = 0; i < 9; ++i)
            box(grid, field("Value", i + 19), 13 + i, 4);
        ok(grid, 23, 6);
        walkInOrder();
    }
};

} // namespace

const ReaderLayout* readerLayout(const QString& readerCode)
{
    static const QList<ReaderLayout> layouts{{QStringLiteral("Q472"), Page::Values, QStringLiteral("echo2_rep.rpt")},
                                             {QStringLiteral("Q89"), Page::Values, QStringLiteral("echo2_rep.rpt")},
                                             {QStringLiteral("Q613"), Page::Measurement, QStringLiteral("echo_rep.rpt")}};
    for (const ReaderLayout& layout : layouts)
        if (layout.code == readerCode)
            return &layout;
    return nullptr;
}

QStringList measurementFields()
{
    QStringList names = numbered(QStringLiteral("Result"), 1, 35);
    for (const char* stem : {"Max", "Peak", "Mean", "VTI"})
        names << numbered(QString::fromLatin1(stem), 1, 5);
    return names + numbered(QStringLiteral("Regurg"), 1, 15) + numbered(QStringLiteral("Norm"), 1, 8);
}

QStringList valueFields()
{
    return numbered(QStringLiteral("Value"), 1, 7) + numbered(QStringLiteral("Value"), 10, 27)
           + QStringList{QStringLiteral("NV1"), QStringLiteral("NV2"), QStringLiteral("NV3"), QStringLiteral("NV6")};
}

const RecordDeclaration& record()
{
    static const RecordDeclaration declaration = [] {
        const QStringList study{"studno", "cfileno", "Height", "Weight", "DateDone"};
        const QStringList names{"PatientName", "Doctor", "DoctorID", "Reader", "ReaderID"};
        const QStringList fields = measurementFields() + valueFields();
        RecordDeclaration d;
        d.table = QStringLiteral("Cardio..tbHrtAddEcho");
        d.key = QStringLiteral("requestnum");
        d.procedure = QStringLiteral("Cardio..sp_hrtaddecho");
        // The result date shows the stored study date when there is one.
        d.columns << RecordColumn{d.key} << RecordColumn{QStringLiteral("StudyDate")};
        for (const QString& column : study + names.mid(1) + QStringList{QStringLiteral("Interpretation")} + fields)
            d.columns << RecordColumn{column};
        d.arguments << A::key();
        for (const QString& column : study + fields + names)
            d.arguments << A::value(column);
        d.arguments << A::value(QStringLiteral("Interpretation"), ArgumentFormat::Backticks);
        return d;
    }();
    return declaration;
}

const PageDeclaration& measurementPage()
{
    static const PageDeclaration page = declarePage<frmEcho_Cardio>(QStringLiteral("cmdNext"), QStringLiteral("&Next Form"), measurementFields());
    return page;
}

const PageDeclaration& valuePage()
{
    static const PageDeclaration page = declarePage<frmEcho>(QStringLiteral("cmdNext"), QStringLiteral("&Next Form"), valueFields());
    return page;
}

} // namespace cardio::results::multiecho::general
