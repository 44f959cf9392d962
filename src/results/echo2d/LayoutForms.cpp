#include "results/echo2d/LayoutForms.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/DopplerLayouts.h"
#include "results/echo2d/Echo2dLayout.h"

#include <QGroupBox>
#include <QTextEdit>

using cardio::db::numbered;

using namespace cardio::results::echo2d;

namespace cardio::results {

namespace {

// A layout row whose procedure takes the request and then every column in the table's order.
RecordDeclaration positionalRow(int version, const QStringList& values, int tableVersion = 0)
{
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_2DEchoVer%1").arg(tableVersion ? tableVersion : version);
    d.procedure = QStringLiteral("Cardio..spHrt_2DEchoVer%1").arg(version);
    d.columns << RecordColumn{QStringLiteral("RequestNum")};
    d.arguments << RecordArgument::key();
    for (const QString& name : values) {
        const bool date = name == QLatin1String("ResultDate") || name == QLatin1String("DatePerformed");
        d.columns << RecordColumn{name, date ? ColumnRead::Moment : ColumnRead::Text};
        d.arguments << (date ? RecordArgument::value(name, ArgumentFormat::Date) : RecordArgument::value(name));
    }
    return d;
}

ResultFormProfile flexLayout(int version, const QStringList& values, int tableVersion = 0)
{
    return FlexEchoForm::frame(version, positionalRow(version, values, tableVersion));
}

Binding conclusion(const QString& page)
{
    return Binding::memo(QStringLiteral("rtfConclusion"), QString(), QStringLiteral("Conclusion"), Codec::PlainBackticks, {page});
}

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
    shape.spanCaptions = {{"VALVE", {}, 0, 1}, {"MAX. VELOCITY m/sec.", {}, 1, 2}, {"STENOSIS", {}, 3, 2}, {"REGURGITATION", {}, 5, 4}};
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
    shape.spanCaptions = {{"REGURGITATION", {}, 5, 4}};
    shape.spansScroll = true;   // beside the header, the page has no room for all nine columns
    return shape;
}

} // namespace

const ResultFormProfile& frm2DEchoVer4::declaration()
{
    // Grid values by position: the quantitative grid's dimensions row by row (Cell1 to Cell22),
    // its function values (Cell23 to Cell44), then the Doppler grid row by row (Cell45 to Cell92).
    static const ResultFormProfile p = [] {
        ResultFormProfile p = flexLayout(4, numbered(QStringLiteral("Cell"), 1, 92) + QStringList{"ResultDate", "StudyNum", "ZEYNum", "Conclusion", "Clinical"});
        const QString quantitative = QStringLiteral("Quantitative"), doppler = QStringLiteral("Doppler");
        p.bindings << header::box(QStringLiteral("txtStudyNum"), QStringLiteral("Study #"), QStringLiteral("StudyNum"))
                   << header::box(QStringLiteral("txtZEYNum"), QStringLiteral("ZEY #"), QStringLiteral("ZEYNum"))
                   << header::box(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"), Codec::Backticks)
                   << Binding::label(QStringLiteral("QUANTITATIVE"), {FlexEchoForm::Screen1, quantitative, 0})
                   << Binding::flexGrid(QStringLiteral("flxNormal"), QStringLiteral("Cell"), quantitativeShape(), 11, 5,
                                        [](int r, int c) { return c < 2 ? 1 + 2 * r + c : c > 2 ? 20 + 2 * r + c : -1; },
                                        {FlexEchoForm::Screen1, quantitative, 1})
                   << Binding::label(QStringLiteral("SPECTRAL and COLOR FLOW DOPPLER"), {FlexEchoForm::Screen2, doppler, 0, 0, 1, 4})
                   << Binding::flexGrid(QStringLiteral("flxDoppler"), QStringLiteral("Cell"), doppler4Shape(), 6, 8,
                                        [](int r, int c) { return 45 + 8 * r + c; }, {FlexEchoForm::Screen2, doppler, 1, 0, 1, 4})
                   << conclusion(FlexEchoForm::Screen3);
        return p;
    }();
    return p;
}

frm2DEchoVer4::frm2DEchoVer4(QWidget* parent) : FlexEchoForm(declaration(), parent)
{
    addPdfPrint(QStringLiteral("Exam_2DEcho_Ver4_PDF.rpt"));
}

const ResultFormProfile& frm2DEchoVer5::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p = flexLayout(5, numbered(QStringLiteral("Measurement"), 1, 28) + QStringList{"ResultDate", "StudyNum", "ZEYNum", "Conclusion", "Reason"});
        const QString page = FlexEchoForm::Screen1;
        const QStringList headings{"PARAMETERS", "RESULTS", "NORMAL VALUES"};
        p.bindings << header::box(QStringLiteral("txtStudyNum"), QStringLiteral("Study #"), QStringLiteral("StudyNum"))
                   << header::box(QStringLiteral("txtZEYNum"), QStringLiteral("ZEY #"), QStringLiteral("ZEYNum"))
                   << header::box(QStringLiteral("txtReason"), QStringLiteral("Reason for Study"), QStringLiteral("Reason"), Codec::Backticks)
                   << measureTable(page, QStringLiteral("Left"), headings,
                                   {title("MITRAL VALVE"), measure("EF Velocity", 0, "57-131"), measure("DE Excursion", 1, "12-25"),
                                    measure("EPSS", 2, "0-9"), measure("Mitral Valve Area", 3, ">4"), title("TRICUSPID"),
                                    measure("EF Velocity", 4, "17-135"), measure("DE Excursion", 5, "7-23"), title("AORTIC ROOT and VALVE"),
                                    measure("Root Diameter", 6, "26-36"), measure("Valve Opening", 7, "16-23"), measure("LVET", 8),
                                    measure("PEP/LVET", 9), title("PULMONARY ARTERY and VALVE"), measure("Root Diameter", 10, "10-24"),
                                    measure("PA/A Ratio", 11), title("LEFT ATRIUM"), measure("AP Diameter", 12, "29-44"),
                                    title("RIGHT VENTRICLE"), measure("RL Diameter", 13, "20-38"), measure("AP Diameter", 14, "5-22")})
                   << measureTable(page, QStringLiteral("Right"), headings,
                                   {title("RIGHT ATRIUM"), measure("RL Diameter", 15, "20-36"), title("INTERVENTRICULAR SEPTUM"),
                                    measure("Diastolic Thickness", 16, "5-10"), measure("Systolic Thickness", 17, "7-15"),
                                    title("LV POSTERIOR WALL"), measure("Diastolic Thickness", 18, "5-11"),
                                    measure("Systolic Thickness", 19, "8-11"), title("LEFT VENTRICLE"),
                                    measure("Diastolic Diameter", 20, "42-56"), measure("Systolic Diameter", 21, "26-38"),
                                    measure("Diastolic Volume", 22), measure("Systolic Volume", 23), measure("Stroke Volume", 24),
                                    measure("Ejection Fraction", 25, "55-80"), measure("Cardiac Index", 26, ">2.2"),
                                    measure("Fractional Shortening", 27, "27-45")})
                   << conclusion(FlexEchoForm::Screen2);
        return p;
    }();
    return p;
}

frm2DEchoVer5::frm2DEchoVer5(QWidget* parent) : FlexEchoForm(declaration(), parent)
{
    addPdfPrint(QStringLiteral("Exam_2DEcho_Ver5_PDF.rpt"));
}

namespace {

QList<Binding> layout6Tables()
{
    const QString page = FlexEchoForm::Screen1;
    const QStringList dimensions{"DIMENSIONS", "MEASUREMENT", "NORMAL"};
    return measureTable(page, QString(), dimensions,
                        {measure("LV (ed) (cm)", 0, "4.2-5.0"), measure("LV (es) (cm)", 1, "2.6-3.8"), measure("IVS (ed) (cm)", 2, "0.5-1.0"),
                         measure("IVS (es) (cm)", 3, "0.7-1.5"), measure("LVPW (ed) (cm)", 4, "0.5-1.1"), measure("LVPW (es) (cm)", 5, "0.8-1.1"),
                         measure("LV Mass (grms)", 6), measure("LVMI gm/kg/m²", 7), measure("RWT", 8), measure("LVET (msec)", 9),
                         measure("EPSS (cm)", 10, "<1.0"), measure("LA (cm)", 11, "2.9-3.5"), measure("LA vol.", 12), measure("LAVI (cm/kg/m²)", 13),
                         measure("RV (cm)", 14, "2.0-3.8"), measure("RA (cm)", 15, "2.0-3.6"), measure("MPA (cm)", 16), measure("Aorta (cm)", 17),
                         measure("PA/A Ratio", 18), measure("LVOT (cm)", 19), measure("TV Annulus (cm)", 20), measure("MV Annulus (cm)", 21)})
           + measureTable(page, QStringLiteral("Function"), dimensions,
                          {measure("LVEDV (ml)", 22), measure("LVESV (ml)", 23), measure("SV (ml)", 24), measure("CO (L/min)", 25, ">2.2"),
                           measure("EF", 26, "55.0-80.0"), measure("FS", 27, "27.0-45.0")})
           + measureTable(page, QStringLiteral("Simpson's"), {"SIMPSON'S", "MEASUREMENT", "NORMAL"},
                          {measure("LVEDV (ml)", 28), measure("LVESV (ml)", 29), measure("SV (ml)", 30), measure("CO (L/min)", 31), measure("EF", 32)})
           + measureTable(page, QStringLiteral("DIASTOLIC FUNCTION"), {"PARAMETER", "PATIENT", "NORMAL"},
                          {measure("Decel. Time (msec)", 33), measure("IVRT (msec)", 34), measure("A Duration (msec)", 35),
                           measure("A Reversal (msec)", 36)});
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

const ResultFormProfile& frm2DEchoVer6::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p = flexLayout(6,
                                         numbered(QStringLiteral("Measurement"), 1, 40) + numbered(QStringLiteral("Cell"), 1, 32)
                                             + QStringList{"ResultDate", "StudyNum", "Rhythm", "Height", "Weight", "HR", "BSA", "Conclusion", "Clinical"}
                                             + numbered(QStringLiteral("Add"), 1, 20));
        const QString doppler = QStringLiteral("Doppler"), pressure = QStringLiteral("PA Pressure");
        p.bindings << header::box(QStringLiteral("txtStudyNum"), QStringLiteral("Study #"), QStringLiteral("StudyNum"))
                   << header::box(QStringLiteral("txtRhythm"), QStringLiteral("Rhythm"), QStringLiteral("Rhythm"))
                   << header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks)
                   << header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"))
                   << header::box(QStringLiteral("txtHR"), QStringLiteral("HR"), QStringLiteral("HR"))
                   << header::box(QStringLiteral("txtBSA"), QStringLiteral("BSA"), QStringLiteral("BSA"))
                   << header::box(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"), Codec::Backticks)
                   << layout6Tables()
                   << Binding::label(QStringLiteral("SPECTRAL and COLOR FLOW DOPPLER STUDY"), {FlexEchoForm::Screen2, doppler, 0, 0, 1, 3})
                   << Binding::flexGrid(QStringLiteral("flxDoppler"), QStringLiteral("Cell"), doppler6Shape(), 4, 8,
                                        [](int r, int c) { return 1 + 8 * r + c; }, {FlexEchoForm::Screen2, doppler, 1, 0, 1, 3});
        const QStringList pressures{"PAT:", "TR Jet", "QP:QS"};
        for (int i = 0; i < 3; ++i)
            p.bindings << Binding::box(QStringLiteral("Result(%1)").arg(37 + i), pressures[i], QStringLiteral("Measurement%1").arg(38 + i),
                                       Codec::AsTyped, {FlexEchoForm::Screen2, pressure, 0, i});
        p.bindings << addBlock() << conclusion(FlexEchoForm::Screen3);
        return p;
    }();
    return p;
}

frm2DEchoVer6::frm2DEchoVer6(QWidget* parent) : FlexEchoForm(declaration(), parent)
{
    addPdfPrint(QStringLiteral("Exam_2DEcho_Ver6_PDF.rpt"));
    // The multi-line Add boxes may be as low as two lines (they scroll), so that the block
    // stands under the Doppler grid on the smallest screen.
    for (const Binding& add : addBlock())
        if (auto* box = control<QTextEdit>(add))
            box->setMinimumHeight(2 * box->fontMetrics().lineSpacing() + 2 * box->frameWidth() + 4);
}

const ResultFormProfile& frm2DEchoVer7::declaration()
{
    static const ResultFormProfile p = dopplerLayout7();
    return p;
}

frm2DEchoVer7::frm2DEchoVer7(QWidget* parent) : FlexEchoForm(declaration(), parent)
{
    placeDopplerChecks(control<QGroupBox>(dopplerCheckList()));
}

namespace {

// Layouts 1 to 3: the technician box of their own, typed and kept as Technician, the reader
// looked up by the name box's text, and coded interpretations appended to the conclusion.
ResultFormProfile gridLayout(int version, const QStringList& values, int tableVersion = 0)
{
    ResultFormProfile p = flexLayout(version, values, tableVersion);
    p.commandRow.technicianShown = true;
    p.bindings << Binding::box(QStringLiteral("txtTechnician"), {}, QStringLiteral("Technician"));
    p.readerSearchByName = true;
    return p;
}

// A frame's title in its first row.
Binding frameTitle(const QString& page, const QString& frame) { return Binding::label(frame, {page, frame, 0}); }

// A grid of result columns with their fixed texts: captions in row 0 and column 0, the
// columns of texts locked, Enter down the walked columns to each one's own last row.
FlexShape resultShape(const QStringList& top, const QStringList& side, const QHash<int, QStringList>& texts, const QList<int>& widths,
                      const QHash<int, int>& lastRows, int captionHeight = 0)
{
    FlexShape shape;
    shape.columnCaptions = top;
    shape.rowCaptions = side;
    shape.columnTexts = texts;
    shape.columnWidths = widths;
    shape.captionRowHeight = captionHeight;
    shape.lastRows = lastRows;
    for (int c = 1; c < top.size(); ++c)
        if (texts.contains(c))
            shape.lockedColumns << c;
        else
            shape.walkColumns << c;
    return shape;
}

QList<Binding> layout1Grids()
{
    const FlexShape normal = resultShape(
        {"CHAMBER DIMENSION", "RESULT", "NORMAL RANGE", "LV VOLUME", "RESULT", "NORMAL RANGE"},
        {"LVEDD", "LVESD", "IVSD", "IVSS", "PWD", "PWS", "LVOT", "LA(A-P)", "AORTA", "RA", "RV", "MPA", "TV ANN.", "MV ANN.", "IVC Diameter",
         "IVC % collapse"},
        {{2, {"3.5-5.0 cm", "", "0.8-1.1 cm", "", "0.8-1.1 cm", "", "1.8-3.4 cm", "3.0-3.5 cm", "1.7-3.4 cm", "3.5-4.5 cm", "2.2-4.0 cm", "",
              "1.3-2.8 cm", "2.0-3.4 cm", "1.5-2.5 cm", ">50%"}},
         {3, {"LV EDV", "LV ESV", "STROKE VOLUME", "     2DE", "     DOPPLER", "C.O.", "C.I.", "EJECTION FRACTION", "   M-MODE",
              "   SIMPSON'S", "FS", "LA VOL INDEX", "LV MASS INDEX", "RWT", "EPSS", "LVET"}},
         {5, {"50-125 ml", "18-68 ML", "", ">65 ml", "", ">4.5 l/MIN", ">3.0 l/MIN", "", ">=55%", ">=55%", "30-35%", "<26 ml/M²",
              "<131 (M),<100 (F)", "<0.45", "0.7 cm", ""}}},
        QList<int>{2500} + QList<int>(5, 1700), {{1, 16}, {4, 16}});
    const FlexShape doppler = resultShape({"", "Velocity (m/sec)", "", "VTI (cm)", "Peak Gradient (mmHg)", "", "Orifice Area",
                                           "Reg jet area (%)", "Jet area (cm)", "EROA (mm2)", "Reg Vol (ml)"},
                                          {"LVOT/AV", "MV", "TV", "PV", "PAP (mmHg)"}, {}, QList<int>(11, 1000), {}, 700);
    const FlexShape pulmo = resultShape({"Pulmonary venous velocity (m/sec)", "", "Mitral Inflow", "", "MV annular DTI (cm/sec)", ""},
                                        {"Systolic", "Diastolic", "Ar velocity", "Ar duration"},
                                        {{2, {"E wave DT", "IVRT", "A wave duration", ""}}, {4, {"Lateral E'", "Lateral A'", "Medial E'", "Medial A'"}}},
                                        QList<int>(6, 1830), {{1, 4}, {3, 3}, {5, 4}}, 700);
    const QString cell = QStringLiteral("Cell");
    // Positions: the two result columns (1-16, 17-32), the Doppler grid row by row (33-82), the
    // three lists of the pulmonary grid (83-86, 87-89, 90-93).
    return {Binding::flexGrid(QStringLiteral("flxNormal"), cell, normal, 16, 5,
                              [](int r, int c) { return c == 0 ? 1 + r : c == 3 ? 17 + r : -1; }, {FlexEchoForm::Screen1, "2 DIMENSIONAL ECHO", 1}),
            Binding::flexGrid(QStringLiteral("flxPulmo"), cell, pulmo, 4, 5,
                              [](int r, int c) { return c == 0 ? 83 + r : c == 2 && r < 3 ? 87 + r : c == 4 ? 90 + r : -1; },
                              {FlexEchoForm::Screen2, "DOPPLER STUDY: HEMODYNAMICS", 1}),
            Binding::flexGrid(QStringLiteral("flxDoppler"), cell, doppler, 5, 10, [](int r, int c) { return 33 + 10 * r + c; },
                              {FlexEchoForm::Screen2, "DOPPLER STUDY: HEMODYNAMICS", 2})};
}

// Layouts 2 and 3: the quantitative grid (function rows 12 to 14 captioned in layout 3 only)
// and the Doppler grid of five valves by four values.
QList<Binding> layout23Grids(bool longFunction)
{
    QStringList functions{"LVEDV", "LVESV", "Stroke Vol", "CO", "Ejection Fraction (EF)%", "FS%", "VCF (CIR/SEC)", "EPSS", "Wall Stress (S)",
                          "Wall Stress (D)", "LV WMSI", "", "", ""};
    if (longFunction) {
        functions[6] = QStringLiteral("Mod. Bp Ejection fraction");
        functions[10] = QStringLiteral("AV annulus");
        functions[11] = QStringLiteral("Sinus Valve");
        functions[12] = QStringLiteral("ST Junction");
        functions[13] = QStringLiteral("ARCH");
    }
    const FlexShape normal = resultShape(
        {"DIMENSION", "PATIENT", "NORMAL", "FUNCTION", "PATIENT", "NORMAL"},
        {"LV (ed)", "LV (es)", "RV (ed)", "LA (es)", "RA (es)", "AORTA", "PA", "IVS (ed)", "IVS (es)", "LVPW (ed)", "LVPW (es)", "MV ANNU",
         "TV ANNNU", "LVET"},
        {{2, {"(4.5-5.0)", "", "(2.2-4.0)", "(3.0-3.5)", "(3.5-4.5)", "(3.5)", "(3.0-4.0)", "(0.8-1.0)", "", "(0.8-1.1)", "", "", "", ""}},
         {3, functions},
         {5, {"", "", "", "", "(55-0.77)", "(28.0-42.0)", "(0.8-1.5)", "(<=1.0)", "(<=195)", "<600", "", "", "", ""}}},
        QList<int>(6, 1850), {{1, 14}, {4, longFunction ? 14 : 11}});
    const FlexShape doppler = resultShape({"VALVE", "MAX VELOCITY M/SEC", "PEAK GRADIENT MMHG", "ORIFICE AREA CM²", "%REGURGITATION"},
                                          {"AORTIC", "MITRAL", "TRICUSPID", "PULMONIC", "PA PRESSURE"}, {}, QList<int>(5, 2200), {}, 700);
    const int functionRows = longFunction ? 14 : 11;
    // Positions: the dimensions (1-14), the function values (15-25, or 15-28), the Doppler grid
    // row by row (29-48).
    return {Binding::flexGrid(QStringLiteral("flxNormal"), QStringLiteral("Cell"), normal, 14, 5,
                              [functionRows](int r, int c) { return c == 0 ? 1 + r : c == 3 && r < functionRows ? 15 + r : -1; },
                              {FlexEchoForm::Screen1, "QUANTITATIVE", 1}),
            Binding::flexGrid(QStringLiteral("flxDoppler"), QStringLiteral("Cell"), doppler, 5, 4, [](int r, int c) { return 29 + 4 * r + c; },
                              {FlexEchoForm::Screen2, "SPECTRAL and COLOR FLOW DOPPLER", 1})};
}

const QStringList kLayout23Named{"ResultDate", "StudyNum", "DVDNum", "Height", "Weight", "PreviousStudy", "Clinical", "Conclusion",
                                 "DatePerformed", "Technician"};

ResultFormProfile layout23(int version, bool longFunction)
{
    const QStringList cells = longFunction ? numbered(QStringLiteral("Cell"), 1, 48)
                                           : numbered(QStringLiteral("Cell"), 1, 25) + numbered(QStringLiteral("Cell"), 29, 48);
    ResultFormProfile p = gridLayout(version, cells + kLayout23Named, 2);
    p.bindings << header::box(QStringLiteral("txtStudyNum"), QStringLiteral("Study #"), QStringLiteral("StudyNum"))
               << header::box(QStringLiteral("txtDVDNum"), QStringLiteral("DVD #"), QStringLiteral("DVDNum"))
               << header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks)
               << header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"))
               << header::box(QStringLiteral("txtPrevious"), QStringLiteral("Previous Studies"), QStringLiteral("PreviousStudy"), Codec::Backticks)
               << header::box(QStringLiteral("txtClinical"), QStringLiteral("Clinical Diagnosis"), QStringLiteral("Clinical"), Codec::Backticks)
               << layout23Grids(longFunction) << frameTitle(FlexEchoForm::Screen1, QStringLiteral("QUANTITATIVE"))
               << frameTitle(FlexEchoForm::Screen2, QStringLiteral("SPECTRAL and COLOR FLOW DOPPLER")) << conclusion(FlexEchoForm::Screen3);
    return p;
}

} // namespace

const ResultFormProfile& frm2DEchoVer1::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p = gridLayout(1, numbered(QStringLiteral("Cell"), 1, 93)
                                             + QStringList{"ResultDate", "EchoNum", "DVDNum", "Height", "Weight", "BP", "HR", "BSA", "Conclusion",
                                                           "DatePerformed", "Technician"});
        p.bindings << header::box(QStringLiteral("txtEchoNum"), QStringLiteral("Echo #"), QStringLiteral("EchoNum"))
                   << header::box(QStringLiteral("txtDVDNum"), QStringLiteral("DVD #"), QStringLiteral("DVDNum"))
                   << header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::Backticks)
                   << header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"))
                   << header::box(QStringLiteral("txtBP"), QStringLiteral("BP"), QStringLiteral("BP"))
                   << header::box(QStringLiteral("txtHR"), QStringLiteral("HR"), QStringLiteral("HR"))
                   << header::box(QStringLiteral("txtBSA"), QStringLiteral("BSA"), QStringLiteral("BSA")) << layout1Grids()
                   << frameTitle(FlexEchoForm::Screen1, QStringLiteral("2 DIMENSIONAL ECHO"))
                   << frameTitle(FlexEchoForm::Screen2, QStringLiteral("DOPPLER STUDY: HEMODYNAMICS")) << conclusion(FlexEchoForm::Screen3);
        return p;
    }();
    return p;
}

frm2DEchoVer1::frm2DEchoVer1(QWidget* parent) : FlexEchoForm(declaration(), parent) {}

const ResultFormProfile& frm2DEchoVer2::declaration()
{
    static const ResultFormProfile p = layout23(2, false);
    return p;
}

frm2DEchoVer2::frm2DEchoVer2(QWidget* parent) : FlexEchoForm(declaration(), parent) {}

const ResultFormProfile& frm2DEchoVer3::declaration()
{
    static const ResultFormProfile p = layout23(3, true);
    return p;
}

frm2DEchoVer3::frm2DEchoVer3(QWidget* parent) : FlexEchoForm(declaration(), parent) {}

} // namespace cardio::results
