#include "results/echo2d/LayoutForms.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/DopplerLayouts.h"

using cardio::db::numbered;

using namespace cardio::results;
using namespace cardio::results::echo2d;

namespace {

// A layout row whose procedure takes the request and then every column in the table's order.
RecordDeclaration positionalRow(int version, const QStringList& values)
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_2DEchoVer%1").arg(version);
    d.procedure = QStringLiteral("Cardio..spHrt_2DEchoVer%1").arg(version);
    d.columns << RecordColumn{QStringLiteral("RequestNum")};
    d.arguments << RecordArgument::key();
    for (const QString& name : values) {
        const bool date = name == QLatin1String("ResultDate");
        d.columns << RecordColumn{name, date ? ColumnRead::Moment : ColumnRead::Text};
        d.arguments << (date ? RecordArgument::resultDate() : RecordArgument::value(name));
    }
    return d;
}

FlexEchoLayout flexLayout(int version, const QStringList& values, bool pdf)
{
    FlexEchoLayout l;
    l.profile = FlexEchoForm::frame(positionalRow(version, values), QStringLiteral("Exam_2DEcho_Ver%1.rpt").arg(version));
    if (pdf)
        l.pdfReport = QStringLiteral("Exam_2DEcho_Ver%1_PDF.rpt").arg(version);
    return l;
}

Binding headerBox(const QString& control, const QString& caption, const QString& column, Codec codec = Codec::AsTyped)
{
    return Binding::box(control, caption, column, codec, {header::Page});
}

Binding conclusion(const QString& page)
{
    return Binding::memo(QStringLiteral("rtfConclusion"), QString(), QStringLiteral("Conclusion"), Codec::PlainBackticks, {page});
}

MeasureLine normal(const QString& caption, int box, const QString& value) { return measure(caption, box, value); }

// Layout 4's quantitative grid: the patient's and the normal value of eleven dimensions
// (columns 1, 2) and of eleven function values (columns 4, 5) named in column 3.
FlexShape quantitativeShape()
{
    FlexShape shape;
    shape.columnCaptions = {"DIMENSION", "PATIENT", "NORMAL", "FUNCTION", "PATIENT", "NORMAL"};
    shape.rowCaptions = {"LV (ed)", "LV (es)", "RV (ed)", "LA (es)", "RA (es)", "AORTA", "PA", "IVS (ed)", "IVS (es)", "LVPW (ed)", "LVPW (es)"};
    shape.columnTexts = {{3, {"LVEDV", "LVESV", "Stroke Vol", "CO", "EF %", "FS %", "Vcf (Clr/sec)", "EPSS", "Wall Stress (S)",
                              "Wall Stress (D)", "WF index"}}};
    shape.columnWidths = QList<int>(6, 1850);
    shape.walkColumns = {1, 2, 4, 5};
    shape.lockedColumns = {3};
    return shape;
}

FlexShape doppler4Shape()
{
    FlexShape shape;
    shape.columnCaptions = {"", "Systole", "Diastole", "Mean Gradient mmHg", "Orifice Area cm²", "%RF", "Mild", "Mod", "Sev"};
    shape.rowCaptions = {"AORTIC", "MITRAL", "TRICUSPID", "PULMONIC", "PA PRESSURE", "Descd Aorta"};
    shape.columnWidths = QList<int>{1350} + QList<int>(8, 1180);
    shape.captionRowHeight = 700;
    return shape;
}

FlexShape doppler6Shape()
{
    FlexShape shape;
    shape.columnCaptions = {"Valve", "Max. Velocity (m/sec)", "Peak Gradient (mmHg)", "Orifice Area (cm²)", "VTI", "Jet Ratio",
                            "Jet Area (cm²)", "Vena Contracta", "Gradient"};
    shape.rowCaptions = {"Aortic", "Mitral", "Tricuspid", "Pulmonic"};
    shape.columnWidths = QList<int>{1350} + QList<int>(8, 1180);
    shape.captionRowHeight = 700;
    return shape;
}

} // namespace

const FlexEchoLayout& frm2DEchoVer4::declaration()
{
    // Grid values by position: the quantitative grid's dimensions row by row (Cell1 to Cell22),
    // its function values (Cell23 to Cell44), then the Doppler grid row by row (Cell45 to Cell92).
    static const FlexEchoLayout l = [] {
        FlexEchoLayout l = flexLayout(4, numbered(QStringLiteral("Cell"), 1, 92) + QStringList{"ResultDate", "StudyNum", "ZEYNum", "Conclusion", "Clinical"},
                                  true);
        const QString quantitative = QStringLiteral("Quantitative"), doppler = QStringLiteral("Doppler");
        l.profile.bindings << headerBox(QStringLiteral("txtStudyNum"), QStringLiteral("Study #"), QStringLiteral("StudyNum"))
                           << headerBox(QStringLiteral("txtZEYNum"), QStringLiteral("ZEY #"), QStringLiteral("ZEYNum"))
                           << headerBox(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"), Codec::Backticks)
                           << Binding::flexGrid(QStringLiteral("flxNormal"), QStringLiteral("Cell"), quantitativeShape(), 11, 5,
                                                [](int r, int c) { return c < 2 ? 1 + 2 * r + c : c > 2 ? 20 + 2 * r + c : -1; },
                                                {FlexEchoForm::Screen1, quantitative, 1})
                           << Binding::flexGrid(QStringLiteral("flxDoppler"), QStringLiteral("Cell"), doppler4Shape(), 6, 8,
                                                [](int r, int c) { return 45 + 8 * r + c; }, {FlexEchoForm::Screen2, doppler, 2})
                           << conclusion(FlexEchoForm::Screen3);
        l.texts = {{FlexEchoForm::Screen1, quantitative, 0, {"QUANTITATIVE"}},
                   {FlexEchoForm::Screen2, doppler, 0, {"SPECTRAL and COLOR FLOW DOPPLER"}},
                   {FlexEchoForm::Screen2, doppler, 1, {"VALVE", "MAX. VELOCITY m/sec.", "STENOSIS", "REGURGITATION"}}};
        return l;
    }();
    return l;
}

frm2DEchoVer4::frm2DEchoVer4(QWidget* parent) : FlexEchoForm(declaration(), parent) {}

const FlexEchoLayout& frm2DEchoVer5::declaration()
{
    static const FlexEchoLayout l = [] {
        FlexEchoLayout l = flexLayout(5, numbered(QStringLiteral("Measurement"), 1, 28) + QStringList{"ResultDate", "StudyNum", "ZEYNum", "Conclusion", "Reason"},
                                  true);
        l.pages = 2;
        const QString page = FlexEchoForm::Screen1;
        const QStringList headings{"PARAMETERS", "RESULTS", "NORMAL VALUES"};
        const MeasureBlock left{page, QStringLiteral("Left"), headings,
                                {title("MITRAL VALVE"), normal("EF Velocity", 0, "57-131"), normal("DE Excursion", 1, "12-25"),
                                 normal("EPSS", 2, "0-9"), normal("Mitral Valve Area", 3, ">4"), title("TRICUSPID"),
                                 normal("EF Velocity", 4, "17-135"), normal("DE Excursion", 5, "7-23"), title("AORTIC ROOT and VALVE"),
                                 normal("Root Diameter", 6, "26-36"), normal("Valve Opening", 7, "16-23"), measure("LVET", 8),
                                 measure("PEP/LVET", 9), title("PULMONARY ARTERY and VALVE"), normal("Root Diameter", 10, "10-24"),
                                 measure("PA/A Ratio", 11), title("LEFT ATRIUM"), normal("AP Diameter", 12, "29-44"),
                                 title("RIGHT VENTRICLE"), normal("RL Diameter", 13, "20-38"), normal("AP Diameter", 14, "5-22")}};
        const MeasureBlock right{page, QStringLiteral("Right"), headings,
                                 {title("RIGHT ATRIUM"), normal("RL Diameter", 15, "20-36"), title("INTERVENTRICULAR SEPTUM"),
                                  normal("Diastolic Thickness", 16, "5-10"), normal("Systolic Thickness", 17, "7-15"),
                                  title("LV POSTERIOR WALL"), normal("Diastolic Thickness", 18, "5-11"),
                                  normal("Systolic Thickness", 19, "8-11"), title("LEFT VENTRICLE"),
                                  normal("Diastolic Diameter", 20, "42-56"), normal("Systolic Diameter", 21, "26-38"),
                                  measure("Diastolic Volume", 22), measure("Systolic Volume", 23), measure("Stroke Volume", 24),
                                  normal("Ejection Fraction", 25, "55-80"), normal("Cardiac Index", 26, ">2.2"),
                                  normal("Fractional Shortening", 27, "27-45")}};
        l.blocks = {left, right};
        l.profile.bindings << headerBox(QStringLiteral("txtStudyNum"), QStringLiteral("Study #"), QStringLiteral("StudyNum"))
                           << headerBox(QStringLiteral("txtZEYNum"), QStringLiteral("ZEY #"), QStringLiteral("ZEYNum"))
                           << headerBox(QStringLiteral("txtReason"), QStringLiteral("Reason for Study"), QStringLiteral("Reason"), Codec::Backticks)
                           << blockBindings(left) << blockBindings(right) << conclusion(FlexEchoForm::Screen2);
        return l;
    }();
    return l;
}

frm2DEchoVer5::frm2DEchoVer5(QWidget* parent) : FlexEchoForm(declaration(), parent) {}

namespace {

QList<MeasureBlock> layout6Blocks()
{
    const QString page = FlexEchoForm::Screen1;
    const QStringList dimensions{"DIMENSIONS", "MEASUREMENT", "NORMAL"};
    return {{page, QStringLiteral("Dimensions"), dimensions,
             {normal("LV (ed) (cm)", 0, "4.2-5.0"), normal("LV (es) (cm)", 1, "2.6-3.8"), normal("IVS (ed) (cm)", 2, "0.5-1.0"),
              normal("IVS (es) (cm)", 3, "0.7-1.5"), normal("LVPW (ed) (cm)", 4, "0.5-1.1"), normal("LVPW (es) (cm)", 5, "0.8-1.1"),
              measure("LV Mass (grms)", 6), measure("LVMI gm/kg/m²", 7), measure("RWT", 8), measure("LVET (msec)", 9),
              normal("EPSS (cm)", 10, "<1.0"), normal("LA (cm)", 11, "2.9-3.5"), measure("LA vol.", 12), measure("LAVI (cm/kg/m²)", 13),
              normal("RV (cm)", 14, "2.0-3.8"), normal("RA (cm)", 15, "2.0-3.6"), measure("MPA (cm)", 16), measure("Aorta (cm)", 17),
              measure("PA/A Ratio", 18), measure("LVOT (cm)", 19), measure("TV Annulus (cm)", 20), measure("MV Annulus (cm)", 21)}},
            {page, QStringLiteral("Function"), dimensions,
             {measure("LVEDV (ml)", 22), measure("LVESV (ml)", 23), measure("SV (ml)", 24), normal("CO (L/min)", 25, ">2.2"),
              normal("EF", 26, "55.0-80.0"), normal("FS", 27, "27.0-45.0")}},
            {page, QStringLiteral("Simpson's"), {"SIMPSON'S", "MEASUREMENT", "NORMAL"},
             {measure("LVEDV (ml)", 28), measure("LVESV (ml)", 29), measure("SV (ml)", 30), measure("CO (L/min)", 31), measure("EF", 32)}},
            {page, QStringLiteral("DIASTOLIC FUNCTION"), {"PARAMETER", "PATIENT", "NORMAL"},
             {measure("Decel. Time (msec)", 33), measure("IVRT (msec)", 34), measure("A Duration (msec)", 35),
              measure("A Reversal (msec)", 36)}}};
}

// The free-text block of page 2: five rows of four boxes, Add(k) stored as Add<k+1>; the
// first row single-line, the others multi-line.
QList<Binding> addBlock()
{
    const QStringList rows{"", "BASE", "MID", "APEX", "SIMPSONS"};
    QList<Binding> bindings;
    for (int k = 0; k < 20; ++k) {
        const QString control = QStringLiteral("Add(%1)").arg(k), column = QStringLiteral("Add%1").arg(k + 1);
        const QString caption = k % 4 == 0 ? rows[k / 4] : QString();
        const Placement at{FlexEchoForm::Screen2, QStringLiteral("Add"), k / 4, k % 4};
        bindings << (k < 4 ? Binding::box(control, caption, column, Codec::AsTyped, at) : Binding::memo(control, caption, column, Codec::AsTyped, at));
    }
    return bindings;
}

} // namespace

const FlexEchoLayout& frm2DEchoVer6::declaration()
{
    static const FlexEchoLayout l = [] {
        FlexEchoLayout l = flexLayout(6,
                                  numbered(QStringLiteral("Measurement"), 1, 40) + numbered(QStringLiteral("Cell"), 1, 32)
                                      + QStringList{"ResultDate", "StudyNum", "Rhythm", "Height", "Weight", "HR", "BSA", "Conclusion", "Clinical"}
                                      + numbered(QStringLiteral("Add"), 1, 20),
                                  true);
        l.blocks = layout6Blocks();
        const QString doppler = QStringLiteral("Doppler"), pressure = QStringLiteral("PA Pressure");
        l.profile.bindings << headerBox(QStringLiteral("txtStudyNum"), QStringLiteral("Study #"), QStringLiteral("StudyNum"))
                           << headerBox(QStringLiteral("txtRhythm"), QStringLiteral("Rhythm"), QStringLiteral("Rhythm"))
                           << headerBox(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks)
                           << headerBox(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"))
                           << headerBox(QStringLiteral("txtHR"), QStringLiteral("HR"), QStringLiteral("HR"))
                           << headerBox(QStringLiteral("txtBSA"), QStringLiteral("BSA"), QStringLiteral("BSA"))
                           << headerBox(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"), Codec::Backticks);
        for (const MeasureBlock& block : l.blocks)
            l.profile.bindings << blockBindings(block);
        l.profile.bindings << Binding::flexGrid(QStringLiteral("flxDoppler"), QStringLiteral("Cell"), doppler6Shape(), 4, 8,
                                                [](int r, int c) { return 1 + 8 * r + c; }, {FlexEchoForm::Screen2, doppler, 2});
        const QStringList pressures{"PAT:", "TR Jet", "QP:QS"};
        for (int i = 0; i < 3; ++i)
            l.profile.bindings << Binding::box(QStringLiteral("Result(%1)").arg(37 + i), pressures[i], QStringLiteral("Measurement%1").arg(38 + i),
                                               Codec::AsTyped, {FlexEchoForm::Screen2, pressure, 0, i});
        l.profile.bindings << addBlock() << conclusion(FlexEchoForm::Screen3);
        l.texts = {{FlexEchoForm::Screen2, doppler, 0, {"SPECTRAL and COLOR FLOW DOPPLER STUDY"}},
                   {FlexEchoForm::Screen2, doppler, 1, {"", "", "REGURGITATION"}}};
        return l;
    }();
    return l;
}

frm2DEchoVer6::frm2DEchoVer6(QWidget* parent) : FlexEchoForm(declaration(), parent) {}

const FlexEchoLayout& frm2DEchoVer7::declaration()
{
    static const FlexEchoLayout l = dopplerLayout7();
    return l;
}

frm2DEchoVer7::frm2DEchoVer7(QWidget* parent) : FlexEchoForm(declaration(), parent) {}
