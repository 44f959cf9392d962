/*
 * Describes five echocardiogram entry windows as data and adds the finishing touches to each. A
 * profile function starts from numberedFrame, binds controls to columns of the result row and
 * names the columns that the row keeps. A window's declaration() builds its profile once; its
 * constructor hands that to GridEchoForm and then adjusts the controls by name. Two layouts are
 * used: flex grids, whose cells get their result number from a formula, and lists of numbered
 * boxes. The numbers decide where a value is stored, so a shifted starting number or a reordered
 * row label sends values to other columns. registerGridEchoForms makes the windows known to
 * ResultForms.
 */
#include "results/numbered/GridEchoForms.h"
#include "controls/ctlFlexGrid.h"
#include "records/ResultForms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace cardio::results::numbered {

namespace {

// Common stem of the numbered columns: the grids pass it to Binding::flexGrid along with a
// function that supplies the number for a cell.
const QString kResult = QStringLiteral("Result");
// Page names are shared constants because bindings, headings and texts after boxes have to name
// the same page to meet on it.
const QString kParameters = QStringLiteral("PARAMETERS");
const QString kDoppler = QStringLiteral("DOPPLER");
// In Qt captions a doubled ampersand shows as one; a single one would mark the next character as a
// shortcut key.
const QString kFindings = QStringLiteral("FINDINGS && CONCLUSION");

// Takes the binding by value, so a freshly built one can be given its caption inside a longer
// expression without touching any other copy.
Binding captioned(Binding b, const char* caption)
{
    b.caption = QString::fromLatin1(caption);
    return b;
}

// A grid whose value cells are numbered down each column from first, column after column.
Binding columnWise(const char* control, const FlexShape& shape, int rows, int columns, int first, Placement at)
{
    // The numbering function is kept in the binding after this call returns, so it captures first
    // and rows by value. With first 47 and 4 rows, row 2 of value column 1 is 47 + 4 * 1 + 2 = 53;
    // rows and columns count from 0 and leave out the row captions.
    return Binding::flexGrid(QString::fromLatin1(control), kResult, shape, rows, columns,
                             [first, rows](int r, int c) { return first + rows * c + r; }, std::move(at));
}

// A grid of one value column between its row labels and, when given, its normal ranges
// (a column the entry box never opens on): the values numbered down from first.
Binding rangeGrid(const char* control, const char* caption, const QStringList& labels, const QStringList& normals, const QList<int>& widths, int first,
                  Placement at)
{
    // The shape counts grid columns with the row labels as column 0, so the values are column 1
    // and the normal ranges column 2. The numbering function below counts value columns from 0, so
    // there the same two are 0 and 1.
    FlexShape shape;
    shape.rowCaptions = labels;
    shape.columnWidths = widths;
    shape.walkColumns = {1};
    // An empty list and a list of empty strings differ here: the first leaves the third column
    // out, the second still makes a locked column with blank cells. The widths passed in have to
    // match, two without normal ranges and three with them.
    if (!normals.isEmpty()) {
        shape.columnTexts = {{2, normals}};
        shape.lockedColumns = {2};
    }
    // The row count comes from the labels alone, so one more label takes one more result number.
    // The grid that follows must then start one later, or both would claim the same column.
    const int rows = int(labels.size());
    // The normal ranges are a column of the grid but not results, so their cells answer -1 in
    // place of a result number.
    return captioned(Binding::flexGrid(QString::fromLatin1(control), kResult, shape, rows, normals.isEmpty() ? 1 : 2,
                                       [first](int r, int c) { return c == 0 ? first + r : -1; }, std::move(at)),
                     caption);
}

// The heading texts of a grid's column format, one per column.
QStringList format(const QString& text) { return text.split(QLatin1Char('|')); }

// A free-text binding with no caption of its own; the frame it stands in carries the title. The
// text goes through Codec::AsTyped, unlike the numbered boxes, which are stored trimmed.
Binding memo(const char* control, const char* column, const QString& page, const char* frame)
{
    return Binding::memo(QString::fromLatin1(control), QString(), QString::fromLatin1(column), Codec::AsTyped,
                         {page, QString::fromLatin1(frame)});
}

// The three header boxes that all five forms share. The profiles assign this list to bindings and
// append to it afterwards, so it has to come first: a later assignment would drop what had been
// added.
QList<Binding> heightWeightFile()
{
    return {header::box("txtHeight", "Height(cm)", "Height"), header::box("txtWeight", "Weight(lbs)", "Weight"),
            header::box("txtFileNum", "File Number", "FileNum")};
}

// Enter moves on from the numbered boxes alone; the other boxes keep the focus (a multi-line
// box starts a new line, a code box looks its doctor up).
void numberedBoxesMoveOn(ResultFormProfile& p)
{
    // The general rule keeps the focus, and the entry below makes the exception under the name the
    // numbered boxes share, so a newly added numbered box needs no entry of its own.
    p.enter = ui::EnterRule::StaysPut;
    p.enterIn.insert(QStringLiteral("Result"), ui::EnterRule::MovesOn);
}

// Ten grids share one run of numbers: 1 to 15, 16 to 25, 26 to 30, 31 to 35 and 36 to 46 on the
// parameters page, then 47 to 82, 83 to 86, 87 to 90, 91 to 94 and 95 to 98 on the Doppler page.
// Each starting number is the previous one plus the cells of the grid before, so a change of size
// in one grid moves all that follow.
ResultFormProfile adultProfile()
{
    ResultFormProfile p = numberedFrame(QStringLiteral("Echocardiogram"), QStringLiteral("Reports_QRN\\Echocardiography_QRN.rpt"));
    p.bindings = heightWeightFile();
    p.bindings << header::box("txtBSA", "BSA", "BSA") << header::box("txtHR", "HR", "HR");
    // Gives row and column within the page's own grid. LV Function at (0, 1) has RV Function below
    // it at (1, 1), and the atrial grid at (0, 2) has the aorta below it at (1, 2); LV Dimension
    // has nothing under it.
    const auto at = [](int row, int column, const char* frame = "") { return Placement{kParameters, QString::fromLatin1(frame), row, column}; };
    p.bindings << rangeGrid("grdLVDimension", "LV Dimension",
                            {"LVEDD", "LVESD", "LVEDD/BSA", "LVESD/BSA", "IVSD", "IVSS", "LPWD", "LPWIS", "LVMI", "RWT", "LVOT",
                             "MV annulus", "TV annulus", "PV annulus", "EPSS annulus"},
                            {"3.9 - 5.3 cm", "2.3 - 3.6 cm", "2.4 - 3.2", "1.4 - 2.1 cm", "0.6 - 0.9 cm", "", "0.6 - 0.9 cm",
                             "43 - 95 gm/ m2 ", "0.24 - 0. 42 cm", "1.8 - 2.4 cm/m", "", "1.8 - 3.1 cm", "1.3 - 2.8 cm", "1.7 - 2.3 cm",
                             "< 1.0 "},
                            {1400, 600, 1500}, 1, at(0, 0))
               << rangeGrid("grdLVFunction", "LV Function",
                            {"LVED(ml)", "LVESV(ml)", "SV", "CO", "CI", "EF TEICHOLZ(%)", "EF SIMPSONS(%)", "GLS", "FS", "LVET"},
                            {"46 - 106 ml", "14 - 42 ml", "70 -100 ml", "2.5 L/ Min.", "4.0 L/Min.", "55 -75 %", "55 - 75 %", " ",
                             "27 - 45 %", "Msec."},
                            {1600, 600, 1300}, 16, at(0, 1))
               << rangeGrid("grdRVFunction", "RV Function", {"RV", "RVOT", "RVFAC", "TAPSE", "ECCCENTRICITY INDEX"},
                            {"2.7 - 3.5 cm", "2.5 - 2.9 cm", "<35 %", "< 17 %", ""}, {2000, 600, 1300}, 26, at(1, 1))
               << rangeGrid("grdAtrial", "Atrial & Vessel Dimension", {"LA", "LA/BSA", "LA Vol.Index", "RA", "RA/BSA"}, {"2.8 - 3.5 CM", "", "< 20", "2.0 - 2.8 cm", ""},
                            {1500, 600, 1100}, 31, at(0, 2))
               << rangeGrid("grdAorta", "AORTA",
                            {"AV annu", "Ao Sinus", "STJ", "Asc AO", "Ao Arch", "MPA", "IVC Diameterre", "IVC: exp/Inp", "QP/QS",
                             "PERICARDIUM", "Effusion"},
                            {"2.0 - 3.5 cm", "3.0 - 3.5 cm", "3.0 - 3.5 cm", "2.2 -3.5 cm", "2.0 - 3.5 cm", "1.5 - 2.5 cm", "1.5 - 2.5 cm",
                             "", "", "", ""},
                            {1400, 600, 1200}, 36, at(1, 2));
    // The format text holds ten headings, the blank first one standing over the row captions, so
    // nine value columns remain. That count has to agree with the nine columns passed to
    // columnWise and with the ten widths.
    FlexShape doppler;
    doppler.columnCaptions = format(QStringLiteral("                          |Velocity(m/Sec)|Peak Grad(mmHg)|Valve Area(cm2)|    VTI(cm)   "
                                                   "|   VC(cm)  |% Ratio   |Jet Area(cm)|Volume(ml)|PHT(m/sec)"));
    doppler.rowCaptions = {"Mitral", "Tricuspid", "Aortic", "Pulonic"};
    // The parentheses matter: QList<int>(9, 1300) is nine entries of 1300, while braces would make
    // a list of the two numbers 9 and 1300.
    doppler.columnWidths = QList<int>{1300} + QList<int>(9, 1300);
    doppler.wrap = false;
    // Four valves by nine measurements take 36 numbers, 47 to 82. They run down the valves first:
    // 47 to 50 are the velocities of the four valves, and 51 is the mitral peak gradient. DOPPLER
    // is here both the page and the frame on it.
    p.bindings << columnWise("grdDoppler", doppler, 4, 9, 47, {kDoppler, QStringLiteral("DOPPLER")});
    const auto below = [](int column) { return Placement{kDoppler, QString(), 0, column}; };
    // Four small grids side by side in row 0. The first has no normal ranges and so two columns;
    // the second passes four blank ones and so gets a third, empty column that the entry box
    // skips.
    p.bindings << rangeGrid("grdMitralAnnular", "MITRAL ANNULAR TDI", {"Medial E'", "Septal E'", "Lateral E'", "Average"}, {}, {1400, 600}, 83, below(0))
               << rangeGrid("grdMitralAnnular2", "", {"E/E' Ratio", "", "E/E' Ratio", "Average"}, {"", "", "", ""}, {1400, 600, 600}, 87, below(1))
               << rangeGrid("grdMitralInflow", "MITRAL INFLOW", {"DT", "IVRT", "A wave", "E/A"}, QStringList(4, QStringLiteral("m/sec")), {1300, 600, 1100},
                            91, below(2))
               << rangeGrid("grdPVFlow", "PV FLOW", {"PV's", "PVd", "PVa", "Pva Duration"}, QStringList(4, QStringLiteral("m/sec")), {1300, 600, 1100},
                            95, below(3));
    // Control and column names differ: the AnatomicDiagnosis box is stored in Interpretation and
    // the Conclusion box in Remarks. The TBLZ form pairs them the other way round.
    p.bindings << memo("DopplerStudies", "DopplerStudies", kDoppler, "Color Doppler Studiy")
               << memo("AnatomicDiagnosis", "Interpretation", kFindings, "Findings") << memo("Conclusion", "Remarks", kFindings, "Conclusion");
    // The names repeat the columns of the header boxes and memos bound above, and 98 is the last
    // number of the last grid. A binding added to this form needs its column added here as well.
    keepColumns(p, {"Height", "Weight", "FileNum", "Interpretation", "Remarks", "DopplerStudies", "BSA", "HR"}, 1, 98);
    // The form sees no key before its controls: Enter walks the grids' entry boxes and looks
    // the code boxes' doctors up, and every other box keeps the focus.
    p.enter = ui::EnterRule::StaysPut;
    return p;
}

// Four grids numbered without a gap: 17 rows by 2 columns take 1 to 34, 6 by 2 take 35 to 46, 10
// by 3 take 47 to 76 and 6 by 4 take 77 to 100. Within a grid the second column continues where
// the first ends, so LVEDD is stored under 1 and 18.
ResultFormProfile pediatricProfile()
{
    ResultFormProfile p = numberedFrame(QStringLiteral("PEDIATRIC ECHOCARDIOGRAPHY"),
                                        QStringLiteral("Reports_QRN\\PEDIATRIC_ECHOCARDIOGRAPHY_QRN.rpt"));
    p.bindings = heightWeightFile();
    FlexShape dimension;
    dimension.rowCaptions = {"LVEDD",      "LVESD",      "IVSD",       "IVSS", "LVPWD", "LWPWS", "Aortic Root", "Left Atrium", "TV Annulus",
                             "MV Annulus", "AV Annulus", "PV Annulus", "RPA",  "LPA",   "RCA",   "LCA",         "Desc. Aorta"};
    dimension.columnWidths = {1300, 1300, 1300};
    dimension.wrap = false;
    // Copied from the dimension grid for its widths and its wrap setting; only the labels are
    // replaced. The last label is blank, yet its row still holds two values, under the numbers 40
    // and 46.
    FlexShape function = dimension;
    function.rowCaptions = {"LVEF mmode", "LVEF Simpson", "LVFS", "RVFAC", "TAPSE", ""};
    // Every cell of the shunts grid is a value: its caption row and column are never shown.
    FlexShape shunts = dimension;
    // The copy brought the 17 dimension labels along; they must go, since this grid has ten rows
    // of values and no labels. The leading width of 0 below keeps the caption column closed, and
    // the constructor closes it again together with the caption row.
    shunts.rowCaptions.clear();
    shunts.columnWidths = {0, 1300, 1300, 1300};
    FlexShape doppler;
    doppler.columnCaptions = format(QStringLiteral("       VALVE     |V MAX | PEAK GRADIENT | PRESURE GRADIENT |    AREA"));
    doppler.rowCaptions = {"Tricuspid", "Aortic", "Mitral", "Pulmonary", "PA Pressure", "Descending Aorta"};
    // Five widths for five headings: the valve names and four value columns.
    doppler.columnWidths = QList<int>(5, 2000);
    doppler.wrap = false;
    p.bindings << captioned(columnWise("grdDimension", dimension, 17, 2, 1, {kParameters, QString(), 0, 0}), "DIMENSION")
               << captioned(columnWise("grdFunction", function, 6, 2, 35, {kParameters, QString(), 0, 1}), "FUNCTION")
               << captioned(columnWise("grdSHUNTS", shunts, 10, 3, 47, {kParameters, QString(), 0, 2}), "SHUNTS")
               << columnWise("grdDoppler", doppler, 6, 4, 77, {kDoppler, QStringLiteral("SPECTRAL AND COLOR FLOW DOPPLER")})
               << memo("AnatomicDiagnosis", "Interpretation", kFindings, "Findings")
               << memo("Conclusion", "Remarks", kFindings, "Final Interpretation");
    keepColumns(p, {"Height", "Weight", "FileNum", "Interpretation", "Remarks"}, 1, 100);
    // As the adult form: Enter keeps the focus but in the grids' entry boxes and the code boxes.
    p.enter = ui::EnterRule::StaysPut;
    return p;
}

const QString kTwoD = QStringLiteral("2D Measurements(cms)");
// A frame on the parameters page, not to be confused with kMMode1 further down, which names a page
// of the TBLZ form.
const QString kMMode = QStringLiteral("M-Mode Measurements");

// The single source for the boxes of this form: voktProfile binds them from it and the constructor
// writes the texts after them from it, so the two cannot drift apart. The list is built on the
// first call and then kept. Box 33, for example, has no caption, shows 68% - 73% after it and is
// stored in Result34.
const QList<BoxColumn>& pediaColumns()
{
    static const QList<BoxColumn> columns{
        {kParameters, kTwoD, 0, 0,
         {{0, "LV(ed)", "3.7-4.8"}, {1, "LV(es)"}, {2, "RA dilated?"}, {3, "RV dilated?"}, {4, "TV annulus"}, {5, "MV annulus"},
          {6, "AV annulus"}, {7, "PV annulus"}, {8, "LA", "2.65-3.5"}, {9, "Aorta", "2.-3.05"}, {10, "La:Ao"}, {11, "RPA"}, {12, "LPA"},
          {13, "Desc Aorta"}, {14, "RCA(prox)"}, {15, "RCA(dist)"}, {16, "LCA(prox)"}, {17, "LCA(dist)"}}},
        {kParameters, kMMode, 0, 0,
         {{18, "IVS(ed)"}, {19, "IVS(es)"}, {20, "LVPW(d)"}, {21, "LVPW(s)"}, {22, "LVEF"}, {23, "FS"}, {24, "LV Mass"}, {25, "RVEF"}}},
        {kDoppler, QString(), 1, 0, {{26, "Pulmonic"}, {27, "Tricuspid"}, {28, "Mitral"}, {29, "Aortic"}, {30, "Desc Aorta"}}},
        // The regurgitant fractions stand after the pressure gradients.
        {kDoppler, QString(), 1, 1, {{31, ""}, {32, ""}, {33, "", "68% - 73%"}, {34, "", "13%"}, {35, ""}}},
        {kDoppler, QString(), 1, 2, {{36, "PAT"}, {37, "RVET"}, {38, "TR jet"}, {39, "MR jet"}, {40, "QpQs jet"}}}};
    return columns;
}

ResultFormProfile voktProfile()
{
    ResultFormProfile p = numberedFrame(QStringLiteral("2D Echo Pedia"), QStringLiteral("Reports_VOKT\\VOKT_ECHOCARDIOGRAPHY_PEDIA.rpt"));
    p.bindings = heightWeightFile();
    p.bindings << header::box("txtBSA", "BSA", "BSA") << header::box("txtPreviousStudies", "Previous Studies", "PreviousStudies");
    for (const BoxColumn& column : pediaColumns())
        p.bindings << boxColumn(column);
    // Takes the number after the boxes: box 40 is stored in Result41, so the check box gets
    // Result42. A box added to the columns would collide with it unless this number and the last
    // one given to keepColumns move too.
    p.bindings << Binding::check(QStringLiteral("chkResult(0)"), QStringLiteral("Check1"), QStringLiteral("Result42"), {.page = kParameters})
               << memo("AnatomicDiagnosis", "Interpretation", kFindings, "Findings")
               << memo("Conclusion", "Remarks", kFindings, "Final Interpretation")
               << memo("txtClinicalIndications", "ClinicalIndications", kFindings, "Clinical Indications");
    // The first ampersand makes V the shortcut key, and the doubled one shows as a single
    // ampersand.
    p.commands.verifyCaption = QStringLiteral("&Verify && Save");
    p.commandRow.printCaption = QStringLiteral("&Print && Save");
    keepColumns(p, {"Height", "Weight", "FileNum", "Interpretation", "Remarks", "BSA", "PreviousStudies", "ClinicalIndications"}, 1, 42);
    numberedBoxesMoveOn(p);
    return p;
}

const QString kMMode1 = QStringLiteral("M-Mode");
const QString kColour = QStringLiteral("Color/Doppler");
const QString kConclusion = QStringLiteral("Conclusion");

// Boxes 0 to 54 run down each column, then across, frame by frame and page by page. None has a
// text after it, which is why this form's constructor, unlike those of the two VOKT forms, does
// not call textsAfter.
const QList<BoxColumn>& tblzColumns()
{
    static const QList<BoxColumn> columns{
        {kMMode1, QString(), 0, 0, {{0, "Ao:"}, {1, "La:"}, {2, "La/Ao:"}}},
        {kMMode1, QString(), 0, 1, {{3, "IVSD:"}, {4, "RA(es):"}, {5, "LVEDd:"}, {6, "EF (%):"}}},
        {kMMode1, QString(), 0, 2, {{7, "IVSs:"}, {8, "LVESd:"}, {9, "LVPWs:"}, {10, "FS%:"}}},
        {kMMode1, QString(), 0, 3, {{11, "RVWD:"}, {12, "RVDD:"}, {13, "RVWS:"}, {14, "RVDS:"}}},
        {kMMode1, QString(), 0, 4, {{15, "PE s:"}, {16, "PE d:"}, {17, "LVMass:"}}},
        {kMMode1, QStringLiteral("QUANTITATIVE MEASUREMENTS"), 0, 0, {{18, "AV annulus:"}, {19, "AoV:"}, {20, "AoV STJ:"}}},
        {kMMode1, QStringLiteral("QUANTITATIVE MEASUREMENTS"), 0, 1, {{21, "PV:"}, {22, "PA:"}, {23, "LPA:"}}},
        {kMMode1, QStringLiteral("QUANTITATIVE MEASUREMENTS"), 0, 2, {{24, "MV:"}, {25, "TV:"}, {26, "RPA:"}}},
        {kMMode1, QStringLiteral("QUANTITATIVE MEASUREMENTS"), 0, 3, {{27, "LA area:"}, {28, "TAPSE(mm):"}, {29, "LV GLS(%):"}}},
        {kColour, QString(), 0, 0, {{30, "MVE:"}, {31, "MVA:"}, {32, "MVE/A:"}, {33, "MVDecel time:"}, {34, "MV PHT:"}}},
        {kColour, QString(), 0, 1, {{35, "MV IVRT:"}, {36, "MR jet:"}, {37, "MR frac:"}, {38, "MVA Planimetry:"}, {39, "MVA PHT:"}}},
        {kColour, QString(), 0, 2, {{40, "TVE"}, {41, "TVA"}, {42, "TV E/A"}, {43, "TV Decel time"}, {44, "TV PHT"}}},
        {kColour, QString(), 0, 3, {{45, "TV IVRT"}, {46, "TR jet:"}, {47, "PG AoV"}, {48, "AR jet"}, {49, "AR frac:"}}},
        {kColour, QString(), 0, 4, {{50, "PG PV"}, {51, "PAT"}, {52, "PAP/PAT"}, {53, "PG DA"}, {54, "Qp/Qs:"}}}};
    return columns;
}

// The site's report form: one save path for Save/Preview and Print / Save (the result log, the
// statuses and the row together), one report, no reader required.
ResultFormProfile tblzProfile()
{
    ResultFormProfile p = numberedFrame(QStringLiteral("Echocardiography Report"), QStringLiteral("Reports\\TBLZ_ECHOCARDIOGRAPHY.rpt"));
    p.bindings = heightWeightFile();
    for (const BoxColumn& column : tblzColumns())
        p.bindings << boxColumn(column);
    // Here AnatomicDiagnosis is stored in Remarks and Conclusion in Interpretation, the reverse of
    // the other four forms. Code that reads these columns for several sites has to know which form
    // wrote the row. The check box follows box 54, which is stored in Result55.
    p.bindings << Binding::check(QStringLiteral("chkResult(0)"), QStringLiteral("Check1"), QStringLiteral("Result56"), {.page = kMMode1})
               << Binding::box(QStringLiteral("AnatomicDiagnosis"), QString(), QStringLiteral("Remarks"), Codec::AsTyped,
                               {kConclusion, QStringLiteral("Anatomic Diagnosis")})
               << Binding::box(QStringLiteral("Conclusion"), QString(), QStringLiteral("Interpretation"), Codec::AsTyped,
                               {kConclusion, QStringLiteral("Conclusion")});
    // Replaces the step lists of the shared frame. Saving and printing run the same steps in the
    // same order, the save before the print, and neither contains RequireReader.
    p.commands.save = {Step::Save, Step::Print};
    p.commands.print = {Step::Save, Step::Print};
    p.commands.verify = {Step::PasswordVerify};
    p.coded = CodedSource::None;
    // Both doctor fields use one name format, so a name picked for either is written alike.
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.readerPicked = NameFormat::DrLastCommaFirst;
    keepColumns(p, {"Height", "Weight", "FileNum", "Remarks", "Interpretation"}, 1, 56);
    numberedBoxesMoveOn(p);
    return p;
}

const QString kAortic = QStringLiteral("AORTIC DIMENSIONS");
const QString kTissue = QStringLiteral("TISSUE DOPPLER IMAGING");
const QString kVenous = QStringLiteral("PULMONARY VENOUS FLOW");

// The box number decides the column in the row, and the place in a list only the position on
// screen. Box 97 therefore stands above box 54 although it is stored in Result98 and box 54 in
// Result55. Captions do not tell boxes apart either: boxes 0 and 1 are both LVEDD, one with the
// range for M and one with that for F, and are two separate results. The columns starting at row 1
// leave row 0 free for the headings set by the constructor.
const QList<BoxColumn>& adultColumns()
{
    // The parameters' three columns of 19, 18 and 5 boxes stand in four of at most 12, so that
    // the page keeps to the height the header leaves; they still read down, then across.
    static const QList<BoxColumn> columns{
        {kParameters, QString(), 0, 0,
         {{0, "LVEDD", "M(4.2-5.9)"},        {1, "LVEDD", "F(3.9-5.3cm)"},   {2, "LVESD", "M(2.2-3.1)"},      {3, "LVESD", "F(2.4-3.2 cm)"},
          {4, "LVEDV", "cc"},                {5, "LVESV", "cc"},             {6, "IVS(D)", "M(0.6 -1.0 cm)"}, {7, "IVS(D)", "F(0.6-0.9 cm)"},
          {8, "IVS(S)", "cm"},               {9, "LVPW(D)", "M(0.6-1.0cm)"}, {10, "LVPW(D)", "F(0.6-0.9cm)"}, {11, "LVPW(S)", "cm"}}},
        {kParameters, QString(), 0, 1,
         {{12, "LVMI", "M (<=115 g/m²)"},    {13, "LVMI", "F (<=95 g/m²)"},  {14, "RWT", "<=0.42"},           {15, "LAVI", "<34 ml/m²"},
          {16, "TR jet", "m/sec"},           {17, "PASP", "mmHg"},           {18, "MPA", "dm"}}},
        {kParameters, QString(), 0, 2,
         {{19, "LVEF (Simpson`s)", ">50%"}, {20, "LVEF (Teicholz)", ">50%"}, {21, "LV GLS", ">18%"}, {22, "LV Sm`  (septal)", "<=7 cm/s"},
          {23, "LV Sm` (lat)", ">=7.9 cm/s"}, {24, "EPSS", "<1.0 cm"},       {25, "RV (FAC)", ">35%"}, {26, "TAPSE", ">1.7 cm"},
          {27, "RV Sm", ">10 cm/s"},         {28, "IVC (ins)", "cm"},        {29, "IVC (exp)", "<2.1 cm"}, {30, "%IVC col", ">50%"}}},
        {kParameters, QString(), 0, 3,
         {{31, "RAP", "mmHg"},               {32, "LVOT dm", "cm"},          {33, "LVOT vel", "m/s"},  {34, "LA (AP)", "cm"},
          {35, "LA (R-L)", "cm"},            {36, "LA (BSA)", "1.5-2.3"}}},
        {kParameters, QString(), 6, 3,
         {{37, "RVD by BSA"}, {38, "RV (mid)", "(1.9-3.5 cm)"}, {39, "RVOT", "<2.7cm"}, {40, "RA (R-L)", "<4.4 cm"},
          {41, "RA By BSA", "(1.7-25 cm/m²)"}}},
        {kParameters, kAortic, 0, 0,
         {{42, "Annulus", "2.4 -3.0   cm"},   {43, "Annulus", "M (1.16 - 1.76) by BSA"}, {44, "Annulus", "F (1.14- 1.74) by BSA"},
          {45, "SOV", "3.59 -3.99 cm"},      {46, "SOV", "M (1.9 -2.5) by BSA"},        {47, "SOV", "F (1.43-2.03) by BSA"},
          {48, "STJ", "3.36-3.96 cm"},       {49, "STJ", "M (1.83 - 2.43) by BSA"},     {50, "STJ", "F (1.34- 1.94) by BSA"},
          {51, "Prox Asc", "3.36-3.96 cm"},  {52, "Prox Asc"},                          {53, "Prox Asc", "F (1.34 -1.94) by BSA"}}},
        // The valve grid, one valve to a column; the mitral A velocity stands last in its column.
        {kDoppler, QString(), 1, 0,
         {{97, "Max Vel (m/sec)", "E (0.6-1.3)"}, {54, "E/A ratio", "0.9-1.0"}, {55, "PG", "mmHg"}, {56, "MG", "mmHg"}, {57, "VTI", "m/s"},
          {58, "P1/2t", "m/s"}, {59, "DT", "m/s"}, {60, "IVRT", "m/s"}, {98, "Max Vel (m/sec)", "A (0.9-0.75)"}}},
        {kDoppler, QString(), 1, 1,
         {{61, "Max Vel (m/sec)", "1.0 -1.7"}, {62, "E/A ratio"}, {63, "PG", "4 -11.5"}, {64, "MG", "mmHg"}, {65, "VTI", "m/s"},
          {66, "P1/2t"}, {67, "DT"}, {68, "IVRT"}}},
        {kDoppler, QString(), 1, 2,
         {{69, "Max Vel (m/sec)", "0.3-.7"}, {70, "E/A ratio"}, {71, "PG", "1.25-2.8"}, {72, "MG", "mmHg"}, {73, "VTI", "m/s"},
          {74, "P1/2t", "m/s"}, {75, "DT"}, {76, "IVRT"}}},
        {kDoppler, QString(), 1, 3,
         {{77, "Max Vel (m/sec)", "0.6-0.9"}, {78, "E/A ratio"}, {79, "PG", "2.4-5.6"}, {80, "MG"}, {81, "VTI", "m/s"}, {82, "P1/2t"},
          {83, "DT", "PAT"}, {84, "IVRT"}}},
        {kDoppler, kTissue, 1, 0, {{85, "è", ">=8"}, {86, "à"}, {87, "E/è", "<=10"}}},
        {kDoppler, kTissue, 1, 1, {{88, "è", ">=10"}, {89, "à"}, {90, "E/è", "<=10"}}},
        {kDoppler, kVenous, 0, 0, {{91, "PSV", "40-80"}, {92, "PDV", "30-60"}, {93, "S/D ratio"}}},
        {kDoppler, kVenous, 0, 1, {{94, "ARV", "1-39"}, {95, "ARD", "0.03-0.17"}, {96, ""}}}};
    return columns;
}

ResultFormProfile adultVoktProfile()
{
    ResultFormProfile p = numberedFrame(QString(), QStringLiteral("Reports_VOKT\\VOKT_ECHOCARDIOGRAPHY.rpt"));
    p.examCaption = true;
    p.bindings = heightWeightFile();
    p.bindings << header::box("txtBSA", "BSA", "BSA") << header::box("txtPreviousStudies", "Previous Studies", "PreviousStudies");
    for (const BoxColumn& column : adultColumns())
        p.bindings << boxColumn(column);
    // Boxes 0 to 98 fill Result1 to Result99, so the check box takes Result100, which is also the
    // last column kept below.
    p.bindings << Binding::check(QStringLiteral("chkResult(0)"), QStringLiteral("Check1"), QStringLiteral("Result100"), {.page = kParameters})
               << memo("AnatomicDiagnosis", "Interpretation", kFindings, "Findings") << memo("Conclusion", "Remarks", kFindings, "Conclusion")
               << Binding::box(QStringLiteral("txtClinicalIndications"), QString(), QStringLiteral("ClinicalIndications"), Codec::AsTyped,
                               {kFindings, QStringLiteral("Clinical Indications")});
    // The draft writes the row alone: the request stays pending until Print or Verify.
    p.commands.save = {Step::RequireReader, Step::SaveRecord, Step::Print};
    // As on the other VOKT form, the captions are replaced while the shortcut letters stay within
    // them: V, D and P.
    p.commands.verifyCaption = QStringLiteral("&Verify && Save");
    p.commandRow.saveCaption = QStringLiteral("&Draft Save&&Preview");
    p.commandRow.printCaption = QStringLiteral("&Print && Save");
    // Unlike the other forms of its frame, it asks before a typed result is thrown away.
    p.commandRow.cancelAsks = true;
    keepColumns(p, {"Height", "Weight", "FileNum", "Interpretation", "Remarks", "BSA", "PreviousStudies", "ClinicalIndications"}, 1, 100);
    numberedBoxesMoveOn(p);
    return p;
}

// An entry box of the form's own look, named as the form names it.
void nameEntry(QWidget* form, ctlFlexGrid* grid, const char* entry, bool doppler)
{
    // The entry box belongs to the grid and is only renamed and restyled here. A Doppler box gets
    // a pale yellow background and its own bold font; any other takes the palette and font the
    // form has at the time of this call.
    QLineEdit* box = grid->entry();
    box->setObjectName(QString::fromLatin1(entry));
    if (doppler) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(255, 255, 192));
        box->setPalette(palette);
        box->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
        return;
    }
    box->setPalette(form->palette());
    box->setFont(form->font());
}

// Grids whose caption row is not shown (and column, for a grid of values only).
void hideCaptions(const QList<ctlFlexGrid*>& grids, bool column = false)
{
    // Row 0 and column 0 are the caption row and caption column. They are closed by size, not
    // removed, so the value cells keep their grid positions and the numbering is not affected.
    for (ctlFlexGrid* grid : grids) {
        grid->setRowHeight(0, 0);
        if (column)
            grid->setColWidth(0, 0);
    }
}

} // namespace

} // namespace cardio::results::numbered

namespace cardio::results {

using namespace numbered;

// Static, so the constructor can pass the profile to the base class before the window exists. It
// is built on the first call, and later calls return the same object, which all windows of this
// class share.
const ResultFormProfile& frmECHOCARDIOGRAM_QRN::declaration()
{
    static const ResultFormProfile profile = adultProfile();
    return profile;
}

// The base constructor has to run first with the profile, since bound looks controls up by the
// names in the bindings. A grid renamed in adultProfile must be renamed here too, because bound
// gives null for a name it does not find.
frmECHOCARDIOGRAM_QRN::frmECHOCARDIOGRAM_QRN(QWidget* parent) : GridEchoForm(declaration(), parent)
{
    setObjectName(QStringLiteral("frmECHOCARDIOGRAM_QRN"));
    const auto grid = [this](const char* name) { return bound<ctlFlexGrid>(QStringLiteral("grd") + QLatin1String(name)); };
    // The entry boxes are named after their grids, so grdAorta gets txtEntryAorta. The joined name
    // is a temporary that lives until the call ends, and nameEntry copies it. QByteArrayView
    // compares the characters; comparing the two char pointers would compare addresses.
    for (const char* name : {"LVDimension", "LVFunction", "RVFunction", "Atrial", "Aorta", "Doppler", "MitralAnnular", "MitralAnnular2",
                             "MitralInflow", "PVFlow"})
        nameEntry(this, grid(name), QByteArray("txtEntry").append(name).constData(), QByteArrayView(name) == "Doppler");
    // The grids made by rangeGrid have no column headings, so their caption row would stand empty.
    // The Doppler grid is left out because its headings are in that row.
    hideCaptions({grid("LVDimension"), grid("LVFunction"), grid("RVFunction"), grid("Atrial"), grid("Aorta"), grid("MitralAnnular"),
                  grid("MitralAnnular2"), grid("MitralInflow"), grid("PVFlow")});
    tabResult->setCurrentIndex(1);
}

const ResultFormProfile& frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN::declaration()
{
    static const ResultFormProfile profile = pediatricProfile();
    return profile;
}

frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN::frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN(QWidget* parent) : GridEchoForm(declaration(), parent)
{
    setObjectName(QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN"));
    const auto grid = [this](const char* name) { return bound<ctlFlexGrid>(QLatin1String(name)); };
    nameEntry(this, grid("grdDimension"), "txtDimension", false);
    nameEntry(this, grid("grdFunction"), "txtFunction", false);
    nameEntry(this, grid("grdSHUNTS"), "txtSHUNTS", false);
    nameEntry(this, grid("grdDoppler"), "txtEntryDoppler", true);
    // The Doppler grid keeps its caption row for its headings. The shunts grid is handled apart
    // because its caption column goes as well.
    hideCaptions({grid("grdDimension"), grid("grdFunction")});
    hideCaptions({grid("grdSHUNTS")}, true);
    tabResult->setCurrentIndex(2);
}

const ResultFormProfile& frm2DEchoPedia_VOKT::declaration()
{
    static const ResultFormProfile profile = voktProfile();
    return profile;
}

frm2DEchoPedia_VOKT::frm2DEchoPedia_VOKT(QWidget* parent) : GridEchoForm(declaration(), parent)
{
    setObjectName(QStringLiteral("frm2DEchoPedia_VOKT"));
    // The check box is hidden but stays bound to Result42.
    bound<QCheckBox>(QStringLiteral("chkResult(0)"))->hide();
    // Must use the same list the profile was built from, since the texts are placed by the
    // positions of its boxes.
    textsAfter(pediaColumns());
    // Headings count grid columns, not box columns, and take row 0, which the Doppler columns
    // leave free by starting at row 1. The pressure gradient boxes have their heading at 5, and
    // the regurgitant fractions, which are the texts after those boxes, have theirs at 6.
    headings(kDoppler, QString(), {{0, "DOPPLER"}, {1, "Vmax"}, {5, "Pressure Gradient"}, {6, "Reg Fraction"}, {8, "Others"}});
    tabResult->setCurrentIndex(2);
}

const ResultFormProfile& frmECG_TBLZ::declaration()
{
    static const ResultFormProfile profile = tblzProfile();
    return profile;
}

frmECG_TBLZ::frmECG_TBLZ(QWidget* parent) : GridEchoForm(declaration(), parent)
{
    setObjectName(QStringLiteral("frmECG_TBLZ"));
    // Needs no texts or headings afterwards: the captions before the boxes are all this form shows
    // beside them.
    bound<QCheckBox>(QStringLiteral("chkResult(0)"))->hide();
    tabResult->setCurrentIndex(2);
}

const ResultFormProfile& frmElectroCardiography_VOKT::declaration()
{
    static const ResultFormProfile profile = adultVoktProfile();
    return profile;
}

frmElectroCardiography_VOKT::frmElectroCardiography_VOKT(QWidget* parent) : GridEchoForm(declaration(), parent)
{
    setObjectName(QStringLiteral("frmElectroCardiography_VOKT"));
    bound<QCheckBox>(QStringLiteral("chkResult(0)"))->hide();
    textsAfter(adultColumns());
    // The four valves are box columns 0 to 3, and their headings stand at grid columns 1, 5, 9 and
    // 13, one step of four for each box column. Another valve column would need its heading four
    // further on.
    headings(kDoppler, QString(), {{1, "Mitral"}, {5, "Aortic"}, {9, "Tricuspic"}, {13, "Pulmonic"}});
    // The tissue frame has a grid of its own, so its headings count from its own first column and
    // again use the free row 0.
    headings(kDoppler, kTissue, {{1, "SEPTAL"}, {5, "LATERAL"}});
    tabResult->setCurrentIndex(1);
}

} // namespace cardio::results

namespace cardio::results::numbered {

// Has to be called before a window is asked for by name. The names given here are the same strings
// the constructors set as object names, so a renamed form has to be changed in both places.
void registerGridEchoForms()
{
    ResultForms::addWindow<frmECHOCARDIOGRAM_QRN>(QStringLiteral("frmECHOCARDIOGRAM_QRN"));
    ResultForms::addWindow<frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN>(QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN"));
    ResultForms::addWindow<frm2DEchoPedia_VOKT>(QStringLiteral("frm2DEchoPedia_VOKT"));
    ResultForms::addWindow<frmECG_TBLZ>(QStringLiteral("frmECG_TBLZ"));
    ResultForms::addWindow<frmElectroCardiography_VOKT>(QStringLiteral("frmElectroCardiography_VOKT"));
}

} // namespace cardio::results::numbered
