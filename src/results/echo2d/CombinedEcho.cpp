/*
 * Builds the record and profile declarations for echo forms that hold pediatric values, adult
 * values or both: which control sits on which page, which column it fills, and in what order a
 * stored procedure takes the columns. Helpers in the unnamed namespace make the lists; the public
 * functions assemble them once, on first call, and return references to statics. Box numbers tie
 * the two halves together, since box n on a page is column Adult n+1 in a record, so a page and
 * its record must change together. Two functions at the end list technician names and word an age.
 */
#include "results/echo2d/CombinedEcho.h"
#include "platform/database/NumberedColumns.h"
#include "results/echo2d/Echo2dLayout.h"
#include "results/echo2d/SiteEchoForm.h"

#include <functional>

namespace cardio::results::echo2d {

namespace {

const QString kAnatomic = QStringLiteral("Anatomic Data");
const QString kPhysiological = QStringLiteral("Physiological Data");
const QString kScreen1 = QStringLiteral("Screen 1");
const QString kDoppler = QStringLiteral("Spectral and Color Flow Doppler");
const QString kInterpretation = QStringLiteral("Interpretation");

// Turns column names into procedure arguments in the same order. ResultDate is the one special
// name: it becomes the result date argument in the given format, by default the day alone.
QList<RecordArgument> values(const QStringList& columns, ArgumentFormat dates = ArgumentFormat::DayOnly)
{
    QList<RecordArgument> arguments;
    for (const QString& column : columns)
        arguments << (column == QLatin1String("ResultDate") ? RecordArgument::resultDate(dates) : RecordArgument::value(column));
    return arguments;
}

// Describes a table row and the procedure that writes it. RequestNum is put in front of the given
// columns, so callers leave it out. The arguments stay empty here; each caller sets them, because
// what is sent differs from what is read.
RecordDeclaration record(const QString& table, const QString& procedure, const QStringList& columns)
{
    RecordDeclaration d;
    d.table = table;
    d.procedure = procedure;
    d.columns << RecordColumn{QStringLiteral("RequestNum")};
    // Only the two date columns are read as moments. The rest are text, even those that usually
    // hold numbers, such as Height.
    for (const QString& column : columns)
        d.columns << RecordColumn{column, column == QLatin1String("ResultDate") || column == QLatin1String("DatePerformed")
                                              ? ColumnRead::Moment
                                              : ColumnRead::Text};
    return d;
}

// The order matters, as values() turns these lists into arguments. HR is in the pediatric list
// only: the adult procedures get no heart rate argument, which is why the adult records treat HR
// separately.
const QStringList kPediaHeader{"ResultDate", "Height", "Weight", "HR", "BP", "CaseNum", "CassetteNum"};
const QStringList kAdultHeader{"ResultDate", "Height", "Weight", "BP", "CaseNum", "CassetteNum"};

// A grid of the form: value cells from row 1 and column 1, stored column by column from first.
Binding grid(const QString& control, const QString& page, Placement at, const QStringList& top, const QStringList& side, int width0,
             int width, int first, const QString& prefix)
{
    FlexShape shape;
    shape.columnCaptions = top;
    shape.rowCaptions = side;
    // One width for the caption column, then one for each value column: six headings with 1500 and
    // 1800 give 1500 followed by five times 1800.
    shape.columnWidths = QList<int>{width0} + QList<int>(int(top.size()) - 1, width);
    const int rows = int(side.size());
    // The page argument replaces whatever page the placement had, so callers can leave that part
    // of it empty.
    at.page = page;
    // Numbers run down a column before moving to the next. With 4 rows and first = 21, row 2 of
    // value column 1, both counted from 0, is 21 + 1 * 4 + 2 = 27. An extra row caption therefore
    // renumbers the cells of every column after the first.
    return Binding::flexGrid(control, prefix, shape, rows, int(top.size()) - 1, [rows, first](int r, int c) { return first + c * rows + r; },
                             at);
}

// A line of an adult table: a box under its caption with its unit (and normal range) after it.
QList<Binding> unitLine(const Binding& box, const QString& text)
{
    // Without a text the box stands alone, so no empty label is made beside it.
    return text.isEmpty() ? QList<Binding>{box} : QList<Binding>{box, Binding::label(text, {.column = 1})};
}

// The adult boxes txtLeftVentricle(box), stored as Adult<box + 1>.
QList<Binding> unit(const QString& caption, int box, const QString& text = {})
{
    // Box 12, the ejection fraction, becomes the control txtLeftVentricle(12) and the column
    // Adult13. The number is what ties a row to its stored value: a row may move to another table,
    // but it must keep its number.
    return unitLine(Binding::box(QStringLiteral("txtLeftVentricle(%1)").arg(box), caption, QStringLiteral("Adult%1").arg(box + 1)), text);
}

QList<Binding> adultTables()
{
    // Boxes 0 to 31 each appear once here and fill Adult1 to Adult32; grdAdult carries on from
    // Adult33. LVOT is shown among them but has a column of its own, so it uses up no number.
    return measureTable(kScreen1, "Left Ventricle", {},
                        {unit("End Diastolic Diameter", 0, "mm (<50)"), unit("End Systolic Diameter", 1, "mm"), title("Septal thickness"),
                         unit("Diastolic", 2, "mm (8-11)"), unit("Systolic", 3, "mm"), unit("Amplitude", 4, "mm (3-8)")})
           + measureTable(kScreen1, "PW Thickness", {},
                          {unit("Diastolic", 5, "mm (8-11)"), unit("Systolic", 6, "mm"), unit("Amplitude", 7, "mm (3-8)"), title("Functions"),
                           unit("End Diastolic Volume", 8, "mm"), unit("End Systolic Volume", 9, "mm"), unit("Stroke Volume", 10, "m/beat"),
                           title(), unit("Cardiac Output", 11, "L/min."), unit("Ejection Fraction", 12, "% (55-77)"),
                           unit("Ejection Fraction", 13, "% by simpsons"), unit("Fractional Shortening", 14, "% (28-42)"),
                           unit("Vcf", 15, "cir/sec."), unit("EPSS", 16, "mm (<10)"), unit("Ejection Time", 17, "sec")})
           + measureTable(kDoppler, "Left Atrium", {}, {unit("", 18, "cm (3-3.5)"), unit("Antero-posteriordiameter", 19, "cm")})
           + measureTable(kDoppler, "Right Ventricle", {}, {unit("", 20), unit("Max diast. diameter", 21, "cm")})
           + measureTable(kDoppler, "Right Atrium", {}, {unit("R-L diameter", 22, "cm (3.5-4)")})
           + measureTable(kDoppler, "Annulus", {}, {unit("MV", 23, "cm"), unit("TV", 24, "cm")})
           + measureTable(kDoppler, "Vessels", {},
                          {unit("Aortic Diameter", 25, "cm"), unitLine(Binding::box(QStringLiteral("txtLVOT"), QStringLiteral("LVOT"), QStringLiteral("LVOT")), "cm"),
                           unit("Pulmonary Artery Diameter", 26, "cm")})
           + measureTable(kDoppler, "Cardiac Valves", {},
                          {unit("Mitral Valves", 27), unit("Aortic Valves", 28), unit("Tricuspid Valves", 29), unit("Pulmonic Valves", 30)})
           + measureTable(kDoppler, "Pericardium", {}, {unit("", 31)});
}

// A table of the adult boxes under its headings: box(r, c) in row r after its caption, under heading c.
QList<Binding> boxTable(const QString& page, const QString& frame, const QStringList& headings, const QStringList& rowCaptions,
                        const std::function<int(int, int)>& box)
{
    QList<Binding> table;
    QList<QPair<int, QString>> boxes;
    for (int c = 0; c < headings.size(); ++c)
        table << Binding::heading(headings[c], {page, frame, 0, c});
    // The pairs are gathered row by row because the array lays them out that way, whatever order
    // box() numbers them in. Only the first box of a row gets the row's caption.
    for (int r = 0; r < rowCaptions.size(); ++r)
        for (int c = 0; c < headings.size(); ++c)
            boxes << qMakePair(box(r, c), c == 0 ? rowCaptions[r] : QString());
    // The array starts in row 1, under the headings in row 0, with as many boxes to a row as there
    // are headings. The offset of 1 stores box n as Adult n+1, the same rule as in unit().
    return table << Binding::array(QStringLiteral("txtLeftVentricle"), boxes, QStringLiteral("Adult"), 1, int(headings.size()), {page, frame, 1});
}

// The six vital-sign and film boxes of the header.
QList<Binding> vitalBindings()
{
    QList<Binding> b;
    const QStringList hr{"HR", "BP", "Weight", "Height", "Case No.", "Cassette No."};
    const QStringList hrColumns{"HR", "BP", "Weight", "Height", "CaseNum", "CassetteNum"};
    // The two lists run in step: txtHR(4) has the caption "Case No." and the column CaseNum. An
    // entry added to one list needs its partner in the other and a higher loop limit.
    for (int i = 0; i < 6; ++i)
        b << Binding::box(QStringLiteral("txtHR(%1)").arg(i), hr[i], hrColumns[i], Codec::AsTyped, {header::Page, {}});
    return b;
}

// The pediatric page: two anatomic grids and the physiological grid with their texts.
QList<Binding> pediaBindings()
{
    QList<Binding> b;
    const QStringList anatomic{"", "Patient (cm)", "Normal (cm)"};
    // The grids take Pedia1 to Pedia10 (5 rows by 2 columns), Pedia11 to Pedia20, and Pedia21 to
    // Pedia40 (4 by 5); the three texts take Pedia41 to Pedia43. That uses up the 43 columns of
    // pediaRecord(), so a row added to a grid would run into the next range.
    b << Binding::memo(QStringLiteral("txtPedia(0)"), QString(), QStringLiteral("Pedia41"), Codec::AsTyped, {kAnatomic, "Clinical Diagnosis"})
      << grid(QStringLiteral("grdPedia(0)"), kAnatomic, {{}, "Grids", 0, 0}, anatomic, {"AO", "LA", "LVEDD", "LVESD", "RV"}, 1000, 2000, 1,
              QStringLiteral("Pedia"))
      << grid(QStringLiteral("grdPedia(1)"), kAnatomic, {{}, "Grids", 0, 1}, anatomic, {"IVS", "PLVW", "EF (%)", "FS (%)", "Others"}, 1000,
              2000, 11, QStringLiteral("Pedia"))
      << Binding::memo(QStringLiteral("txtPedia(1)"), QString(), QStringLiteral("Pedia42"), Codec::AsTyped, {kAnatomic, "Miscellaneous"})
      << grid(QStringLiteral("grdPedia(2)"), kPhysiological, {},
              {"", "Patient", "Normal", "Gradient(mmHg)", "Diameter(cm)/Area(cm²)", "Regurgitant Fraction(%)"}, {"PA", "TV", "MV", "AO"},
              1500, 1800, 21, QStringLiteral("Pedia"))
      << Binding::memo(QStringLiteral("txtPedia(2)"), QString(), QStringLiteral("Pedia43"), Codec::AsTyped, {kPhysiological, "Diagnosis (ES)"});
    return b;
}

QList<Binding> bindings()
{
    QList<Binding> b = vitalBindings() + pediaBindings();
    // This form keeps the diagnosis and the interpretation in separate columns, Diagnosis and
    // Remarks. The site forms have one text only, and their interpretation goes to Diagnosis.
    b << technicianChoice()
      << Binding::memo(QStringLiteral("rtfDiagnosis"), QStringLiteral("Diagnosis"), QStringLiteral("Diagnosis"), Codec::PlainText,
                       {kScreen1, QString()});
    // The grid continues where the boxes stop: 5 rows by 4 value columns from 33 give Adult33 to
    // Adult52, the last numbered column of adultRecord().
    b << adultTables()
      << grid(QStringLiteral("grdAdult"), kDoppler, {},
              {"VALVE", "MAX VELOCITY M/SEC", "mm HG", "ORIFICE AREA cm²", "% REGURGITATION"},
              {"AORTIC", "MITRAL", "TRICUSPID", "PULMONIC", "PA PRESSURE"}, 1500, 2300, 33, QStringLiteral("Adult"))
      << Binding::memo(QStringLiteral("rtfInterpretation"), QString(), QStringLiteral("Remarks"), Codec::PlainText, {kInterpretation, {}});
    return b;
}

// ---------------------------------------------------------------- the site forms' adult pages

const QString kBrokeScreen1 = QStringLiteral("Screen 1");
const QString kBrokeScreen2 = QStringLiteral("Screen 2");
const QString kBrokeScreen3 = QStringLiteral("Screen 3");
const QString kPlainMode = QStringLiteral("Mode Quantitative Data");
const QString kPlainDoppler = QStringLiteral("Doppler Quantitavie Data");
const QString kPlainInterpretation = QStringLiteral("Interpretatation");

// Screen 1's three untitled dimension groups and the diastolic group, and the pressure row of
// Screen 2; box 58 is saved at the site FEWZ only (the record of the site decides).
QList<Binding> brokeAdultTables()
{
    const QStringList dimension{"DIMENSION", "MEASUREMENT", "NORMAL"};
    // The numbers here are not continuous: 0 to 26 come first, 27 to 54 belong to the Doppler
    // table in brokeBindings(), and 55 to 57 are the pressure row. Box 58 stands among the early
    // ones on the page, but its column, Adult59, comes after all the others.
    return measureTable(kBrokeScreen1, "", dimension,
                        {unit("LV (ed)", 0, " (4.5 - 5.0)"), unit("LV (es)", 1), unit("IVS (ed)", 2, "(0.8 - 1.1)"), unit("IVS (es)", 3),
                         unit("LVPW (ed)", 4, "(3.0 - 3.5)"), unit("LVPW (es)", 5), unit("AORTA", 6), unit("LA", 7, "(3.0 - 3.5)"),
                         unit("MPA", 8, "(0.9 - 2.5)"), unit("LVET", 9), unit("EPSS", 10, "(< - 1.0)")})
           + measureTable(kBrokeScreen1, " ", dimension,
                          {unit("LVOT", 11), unit("RV", 12, "(2.2 - 4.0)"), unit("RA", 13, "(3.5 - 4.5)"), unit("MV Annulus", 14),
                           unit("TV Annulus", 15), unit("LVEDV", 16), unit("LVESV", 17), unit("SV", 18), unit("CO", 19),
                           unit("EF", 20, "(55.0 - 77.0)"), unit("FS", 21, "(29.0 - 42.0)")})
           + measureTable(kBrokeScreen1, "  ", dimension, {unit("VCF", 22, "(0.5 - 1.5)"), unit("LV MASS", 23), unit("SIMPSON'S", 58)})
           + measureTable(kBrokeScreen1, "DIASTOLIC FUNCTION", {"PARAMETER", "PATIENT", "NORMAL"},
                          {unit("DECEL TIME", 24), unit("IVRT", 25), unit("HR", 26)})
           + measureTable(kBrokeScreen2, "PA PRESSURE", {}, {unit("PAT", 55), unit("TRJ", 56), unit("QP : QS", 57)});
}

const QString kBrokeDoppler = QStringLiteral("SPECTRAL and COLOR FLOW DOPPLER");
const QStringList kBrokeDopplerHeadings{"MAX. VELOCITY m/sec", "PEAK GRADIENT mm/HG", "ORIFICE AREA cm2", "VTI",
                                        "REGURGITATION RATIO", "Jet Area cm2", "Gradient"};

QList<Binding> brokeBindings()
{
    QList<Binding> b = vitalBindings() + pediaBindings();
    b << Binding::box(QStringLiteral("txtTechnologist"), QStringLiteral("Technologist"), QStringLiteral("Technician"), Codec::AsTyped,
                      {kBrokeScreen1, QStringLiteral("Technologist")});
    // This table counts down the rows first: MITRAL (r = 1) under VTI (c = 3) is box 27 + 4 * 3 +
    // 1 = 40, column Adult41. Four rows and seven headings use boxes 27 to 54. The factor 4 is the
    // number of rows, so a further valve would shift the numbering and collide with box 55.
    b << brokeAdultTables()
      << boxTable(kBrokeScreen2, kBrokeDoppler, kBrokeDopplerHeadings, {"AORTIC", "MITRAL", "TRICUSPID", "PULMONIC"},
                  [](int r, int c) { return 27 + 4 * c + r; })
      << Binding::memo(QStringLiteral("rtfInterpretation"), QString(), QStringLiteral("Diagnosis"), Codec::PlainText,
                       {kBrokeScreen3, QStringLiteral("INTERPRETATION")});
    return b;
}

// Page 0's two groups (the dimensions left, the volumes and function right) and the four
// values under the Doppler table.
QList<Binding> plainAdultTables()
{
    // Boxes 0 to 23 and 44 to 47; the valve table in plainBindings() fills the gap. The numbers
    // mean something else than on the other pages: box 20 is the ejection time here but the
    // ejection fraction in brokeAdultTables(). A stored adult row therefore makes sense only with
    // the page layout that saved it.
    return measureTable(kPlainMode, "", {},
                        {unit("LV End Dias Dia", 0, "(34-52 mm)"), unit("LV End Sys Dia", 1), unit("IVS End Dias", 2, "(8-11 mm)"),
                         unit("IVS End Sys", 3), unit("PW End Dias", 4, "(8-11 mm)"), unit("PW End Sys", 5), unit("Left Atrium", 6, "(23-38 mm)"),
                         unit("Aortic Root", 7, "(24-35 mm)"), unit("AV Opening", 8, "(15-20 mm)"), unit("Right Atrium", 9, "(30-45 mm)"),
                         unit("Right Vent.", 10, "(22-42 mm)"), unit("Main Pulomo Art.", 11, "(18-30 mm)")})
           + measureTable(kPlainMode, " ", {},
                          {unit("LV End Dias Vol", 12, "(ml)"), unit("LV End Sys Vol", 13, "(ml)"), unit("LV Stroke Vol", 14, "(ml)"),
                           unit("Cardiac Output", 15, "(L/min)"), unit("Eject Fraction", 16, "(>55 %)"), unit("Fraction Shifting", 17, "(28-42 %)"),
                           unit("VcF circ/sec", 18, "(1.0-1.9)"), unit("EPSS", 19, "(<10 mm)"), unit("LV Eject Time", 20, "(msec)"),
                           unit("LV Outflow T", 21, "(18+/-2 mm)"), unit("Heart Rate", 22, "(bpm)"), unit("Rhythm", 23)})
           + measureTable(kPlainDoppler, " ", {}, {unit("TR peak Gradient", 44), unit("PV Acc Time", 45), unit("IVRT", 46), unit("MV dec T", 47)});
}

const QStringList kPlainDopplerHeadings{"VELOCITY (m/s)", "GRADIENT (MMhG)", "AREA (cm2)", "VELOCITY TI", "RF %"};

QList<Binding> plainBindings()
{
    QList<Binding> b = vitalBindings();
    // Here the count runs along the row: Aortic Valve (r = 2) under GRADIENT (c = 1) is box 24 + 5
    // * 2 + 1 = 35, column Adult36. The factor 5 is the number of headings, and the table uses
    // boxes 24 to 43. This form has no pediatric pages.
    b << plainAdultTables()
      << boxTable(kPlainDoppler, QString(), kPlainDopplerHeadings, {"Mitral Valve", "Tricuspid Valve", "Aortic Valve", "Pulmonic valve"},
                  [](int r, int c) { return 24 + 5 * r + c; })
      << Binding::memo(QStringLiteral("rtfInterpretation"), QString(), QStringLiteral("Diagnosis"), Codec::PlainText,
                       {kPlainInterpretation, QStringLiteral("INTERPRETATION")});
    return b;
}

// The adult row's values as these forms send them: the boxes, the result date as
// "MM/dd/yyyy", height, weight, blood pressure, case and cassette numbers, the interpretation.
QStringList siteAdultColumns(int boxes)
{
    // Callers use this list both for the columns read and for the arguments sent, so its order is
    // also the procedure's argument order. For 48 boxes it has 48 + 6 + 1 = 55 names.
    return db::numbered(QStringLiteral("Adult"), 1, boxes) + kAdultHeader + QStringList{QStringLiteral("Diagnosis")};
}

// The doctors' names and the searches that the site forms share.
void siteNames(ResultFormProfile& p)
{
    // The captions and the hidden rows are assigned whole, which drops any set on the profile
    // before. Call this ahead of code that adds single entries.
    p.headerCaptions = {{header::Doctor, QStringLiteral("Physician")}, {header::Reader, QStringLiteral("Echocardiographer")}};
    p.hiddenHeaderRows = {header::ExamName};
    p.doctorSearchByName = true;
    p.readerSearchByName = true;
    p.readerPicked = NameFormat::DrFirstMiddleLast;
    p.doctorCodeEntered = NameFormat::DrFirstLast;
    p.readerCodeEntered = NameFormat::DrFirstLast;
}

} // namespace

// One shared binding for the technician list, returned by reference so that code outside can name
// the same control that bindings() puts on the form. Binding::box() gives a plain box, so the
// widget is switched to a combo before the static is fixed.
const Binding& technicianChoice()
{
    static const Binding technician = [] {
        Binding b = Binding::box(QStringLiteral("cboTechnician"), QStringLiteral("Technician"), QStringLiteral("Technician"),
                                 Codec::AsTyped, {.page = kScreen1});
        b.widget = Widget::Combo;
        return b;
    }();
    return technician;
}

const RecordDeclaration& pediaRecord()
{
    // Mode, request, Pedia1-43, the result date as "MM/dd/yyyy", height, weight, heart rate,
    // blood pressure, case and cassette numbers, the page ("0") and "Pedia".
    static const RecordDeclaration d = [] {
        // The 43 numbered columns and 7 header columns are both read and sent, so they are kept in
        // one list that serves record() and values().
        const QStringList columns = db::numbered(QStringLiteral("Pedia"), 1, 43) + kPediaHeader;
        RecordDeclaration r = record(QStringLiteral("Cardio..tbHrt_ExamEcho_Pedia"), QStringLiteral("Cardio..sp_HrtExamEcho_Pedia"),
                                     columns + QStringList{"echotype"});
        // echotype is read back but never taken from the form: the fixed "Pedia" is sent as the
        // last argument instead. The call has 2 + 50 + 2 = 54 arguments.
        r.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} + values(columns)
                      + QList<RecordArgument>{RecordArgument::literal("0"), RecordArgument::literal("Pedia")};
        return r;
    }();
    return d;
}

const RecordDeclaration& adultRecord()
{
    // Mode, request, Adult1-52, the result date as "MM/dd/yyyy", height, weight, blood pressure,
    // case and cassette numbers, diagnosis, interpretation, the page ("1"), "Adult", technician, LVOT.
    static const RecordDeclaration d = [] {
        const QStringList columns = db::numbered(QStringLiteral("Adult"), 1, 52) + kAdultHeader;
        // The heart rate is read back: the form keeps it beside the procedure's values.
        RecordDeclaration r = record(QStringLiteral("Cardio..tbHrt_ExamEcho_Adult"), QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew"),
                                     columns + QStringList{"Diagnosis", "Remarks", "Technician", "LVOT", "HR"});
        // Only part of the column list goes through values(), because Technician and LVOT have to
        // follow the two literals and HR is not sent at all. That makes 2 + 60 + 4 = 66 arguments.
        r.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} + values(columns + QStringList{"Diagnosis", "Remarks"})
                      + QList<RecordArgument>{RecordArgument::literal("1"), RecordArgument::literal("Adult"),
                                              RecordArgument::value("Technician"), RecordArgument::value("LVOT")};
        return r;
    }();
    return d;
}

// The report's copy of the pediatric row: the same 50 values as pediaRecord(), sent to a separate
// table and procedure. The call begins with the request, without a mode, and has no literals at
// its end.
const RecordDeclaration& pediaReport()
{
    static const RecordDeclaration d = [] {
        const QStringList columns = db::numbered(QStringLiteral("Pedia"), 1, 43) + kPediaHeader;
        RecordDeclaration r = record(QStringLiteral("Cardio..tbHrt_ExamEcho_Pedia_Rep"), QStringLiteral("Cardio..sp_HrtExamEcho_Pedia_Rep"), columns);
        r.arguments = QList<RecordArgument>{RecordArgument::key()} + values(columns);
        return r;
    }();
    return d;
}

const RecordDeclaration& adultReport()
{
    static const RecordDeclaration d = [] {
        // LVOT follows the two texts directly, and there is neither a literal nor a technician, so
        // the list cannot be shared with adultRecord(). With the request in front the call has 1 +
        // 61 = 62 arguments.
        const QStringList columns = db::numbered(QStringLiteral("Adult"), 1, 52) + kAdultHeader + QStringList{"Diagnosis", "Remarks", "LVOT"};
        RecordDeclaration r = record(QStringLiteral("Cardio..tbHrt_ExamEcho_Adult_Rep"), QStringLiteral("Cardio..sp_HrtExamEcho_Adult_RepNew"), columns);
        r.arguments = QList<RecordArgument>{RecordArgument::key()} + values(columns);
        return r;
    }();
    return d;
}

const ResultFormProfile& combinedProfile()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral(" ");
        // The profile can name one exam record, and it names the pediatric one, although the
        // bindings include the adult boxes too. The adult row is described separately by
        // adultRecord().
        p.exam = pediaRecord();
        p.bindings = bindings();
        SiteEchoForm::frame(p);
        p.cardioFellow = true;
        p.headerCaptions = {{header::Doctor, QStringLiteral("Physician")},
                            {header::Reader, QStringLiteral("Echocardiographer")},
                            {header::CardioFellow, QStringLiteral("Cardio Fellow")}};
        p.hiddenHeaderRows = {header::ExamName};
        // Arguments 13 on: the fellow, three empty (no verifier: verification marks the row
        // itself), "B".
        p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogValue::text("B")};
        // Verifying has no save step here, unlike in siteCombinedProfile(), where it saves the
        // form as well.
        p.commands.verify = {Step::SupervisorVerify};
        p.commands.verifyCaption = QStringLiteral("Verify");
        p.doctorSearchByName = true;
        p.readerSearchByName = true;
        p.readerPicked = NameFormat::DrFirstMiddleLast;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        // Save stands ahead of Print, so the values on the form are stored before the report is
        // made; Close comes last.
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        return p;
    }();
    return profile;
}

const RecordDeclaration& siteAdultRecord(int boxes)
{
    // Mode, request, the boxes, the header values and interpretation, the page ("1"), "Adult",
    // the technologist and the date performed.
    static const auto declare = [](int n) {
        const QStringList columns = siteAdultColumns(n);
        // The heart rate is read back: the form keeps it beside the procedure's values.
        RecordDeclaration r = record(QStringLiteral("Cardio..tbHrt_ExamEcho_Adult"), QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew"),
                                     columns + QStringList{"Technician", "DatePerformed", "HR"});
        // For n boxes the call has n + 13 arguments: mode and request, the boxes, seven named
        // values, two literals, the technologist and the date performed. One more box moves
        // everything after it by one place, so the procedure at a site must expect the same box
        // count as the record chosen here.
        r.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} + values(columns)
                      + QList<RecordArgument>{RecordArgument::literal("1"), RecordArgument::literal("Adult"),
                                              RecordArgument::value("Technician"), RecordArgument::value("DatePerformed", ArgumentFormat::Date)};
        return r;
    };
    // Both variants are built together on the first call and live until the program ends, so the
    // references returned stay valid. declare must be initialised before them.
    static const RecordDeclaration usual = declare(kSiteAdultBoxes), fewz = declare(kSiteAdultBoxes + 1);
    // The argument only selects a variant: any count above kSiteAdultBoxes gives the one with
    // exactly one extra box, and any other count gives the usual one.
    return boxes > kSiteAdultBoxes ? fewz : usual;
}

const RecordDeclaration& siteAdultReport(int boxes)
{
    static const auto declare = [](int n) {
        const QStringList columns = siteAdultColumns(n);
        RecordDeclaration r = record(QStringLiteral("Cardio..tbHrt_ExamEcho_Adult_Rep"), QStringLiteral("Cardio..sp_HrtExamEcho_Adult_RepNew"),
                                     columns + QStringList{"Technician", "DatePerformed"});
        // The order is that of siteAdultRecord() without the mode, which makes n + 12 arguments.
        // The request is sent as an ordinary column value here, not through key().
        r.arguments = QList<RecordArgument>{RecordArgument::value("RequestNum")} + values(columns)
                      + QList<RecordArgument>{RecordArgument::literal("1"), RecordArgument::literal("Adult"),
                                              RecordArgument::value("Technician"), RecordArgument::value("DatePerformed", ArgumentFormat::Date)};
        return r;
    };
    // The same two variants as in siteAdultRecord(). Pass both functions the same box count, or
    // the report row will lack box 58 or expect it where it was not saved.
    static const RecordDeclaration usual = declare(kSiteAdultBoxes), fewz = declare(kSiteAdultBoxes + 1);
    return boxes > kSiteAdultBoxes ? fewz : usual;
}

const ResultFormProfile& siteCombinedProfile()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral(" ");
        // The pediatric record and pages are the same as in combinedProfile(); what differs is the
        // adult side, whose row is described by siteAdultRecord().
        p.exam = pediaRecord();
        p.bindings = brokeBindings();
        siteNames(p);
        SiteEchoForm::frame(p, SiteEchoForm::DatePerformed::Shown);
        // Arguments 13 on: no fellow, empty, the technologist, this form's own verifier, two
        // empty, the date performed.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogValue::of("Technician"), LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::DatePerformed};
        // Saving and verifying happen in one step, after which the form closes. The verifier this
        // records is the fourth place of the tail above, log argument 16.
        p.commands.verify = {Step::SaveVerified, Step::Close};
        p.commands.verifyCaption = QStringLiteral("Verify/Save");
        p.coded = CodedSource::Picker;
        p.commandRow.codedName = QStringLiteral("cmdCoded");
        p.commandRow.codedCaption = QStringLiteral("Coded");
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        return p;
    }();
    return profile;
}

const RecordDeclaration& plainRecord()
{
    // Mode, request, boxes 0 to 47, the result date as "MM/dd/yyyy", height, weight, blood
    // pressure, case and cassette numbers, the interpretation.
    static const RecordDeclaration d = [] {
        const QStringList columns = siteAdultColumns(48);
        // Uses the same table as adultRecord() but a procedure of its own, which takes no page, no
        // "Adult" and no technician: 2 + 48 + 7 = 57 arguments.
        RecordDeclaration r = record(QStringLiteral("Cardio..tbHrt_ExamEcho_Adult"), QStringLiteral("Cardio..sp_HrtExamEcho_KWN"), columns);
        r.arguments = QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()} + values(columns);
        return r;
    }();
    return d;
}

const ResultFormProfile& plainProfile()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("2D ECHO PLAIN");
        // Has to be set before the companions below, which take their table name from it.
        p.exam = plainRecord();
        // The typed heart rate, which the procedure has no place for, kept beside it.
        p.companions << keptBeside(p.exam.table, {QStringLiteral("HR")});
        // The boxes must match the 48 that plainRecord() declares: 0 to 47, with no pediatric
        // values among them.
        p.bindings = plainBindings();
        siteNames(p);
        SiteEchoForm::frame(p, SiteEchoForm::DatePerformed::Hidden);
        // Arguments 13 on: the hidden fellow (never filled), two empty, the verifier (this form
        // never verifies), two empty, the date performed.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::DatePerformed};
        p.reportFile = QStringLiteral("Exam_2DEcho_KWN.rpt");
        p.reportCaption = QStringLiteral("Section of Pediatric Cardiology");
        p.coded = CodedSource::RadiologySearch;
        p.commandRow.codedName = QStringLiteral("cmdCoded");
        p.commandRow.codedCaption = QStringLiteral("Normal Interpretation");
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        return p;
    }();
    return profile;
}

QStringList technicianNames(db::Connection& c)
{
    QStringList names;
    // The query has no filter and no ORDER BY, so the names come in whatever order the database
    // returns them, and duplicates stay in the list. An empty table gives an empty list.
    db::RecordSet rows = c.openRecordset(QStringLiteral("SELECT FirstName, MiddleName, LastName, Title FROM Cardio..tbHrt_Build_Technicians"));
    for (; !rows.eof(); rows.moveNext())
        names << rows.text(QStringLiteral("FirstName")) + QLatin1Char(' ') + rows.text(QStringLiteral("MiddleName")) + QLatin1Char(' ')
                     + rows.text(QStringLiteral("LastName")) + QStringLiteral(", ") + rows.text(QStringLiteral("Title"));
    return names;
}

// Words an age in completed years from the first birthday on, and below that in months and days,
// so a result such as "7" means years while "2m16d" is an infant's age.
QString ageAtExam(const QDate& birth, const QDate& on)
{
    // An invalid date, an exam before the birth, or a birth date that counts as unknown gives an
    // empty string. An exam on the day of birth passes and gives "0m0d".
    if (!birth.isValid() || !on.isValid() || on < birth || db::isUnknownBirthDate(birth))
        return {};
    // completedYears() can come back without a value; that counts as 0 and leads on to the months.
    const int years = db::completedYears(birth, on).value_or(0);
    if (years >= 1)
        return QString::number(years);
    // Counts calendar months and takes one off if the day of birth is not yet reached in the last
    // one. Born on 20 November and examined on 5 February of the next year: 12 + 2 - 11 = 3, and
    // since 5 < 20 it becomes 2.
    int months = (on.year() - birth.year()) * 12 + on.month() - birth.month();
    if (on.day() < birth.day())
        --months;
    // The days run from the end of the last full month: 20 January to 5 February is 16 days, so
    // "2m16d". addMonths() stops at the last day of a shorter month: for a birth on 31 March and
    // an exam on 15 May, one month leads to 30 April and the result is "1m15d".
    return QStringLiteral("%1m%2d").arg(months).arg(birth.addMonths(months).daysTo(on));
}

} // namespace cardio::results::echo2d
