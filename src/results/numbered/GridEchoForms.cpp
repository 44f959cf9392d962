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

const QString kResult = QStringLiteral("Result");
const QString kParameters = QStringLiteral("PARAMETERS");
const QString kDoppler = QStringLiteral("DOPPLER");
const QString kFindings = QStringLiteral("FINDINGS && CONCLUSION");

Binding captioned(Binding b, const char* caption)
{
    b.caption = QString::fromLatin1(caption);
    return b;
}

// A grid whose value cells are numbered down each column from first, column after column.
Binding columnWise(const char* control, const FlexShape& shape, int rows, int columns, int first, Placement at)
{
    return Binding::flexGrid(QString::fromLatin1(control), kResult, shape, rows, columns,
                             [first, rows](int r, int c) { return first + rows * c + r; }, std::move(at));
}

// A grid of one value column between its row labels and, when given, its normal ranges
// (a column the entry box never opens on): the values numbered down from first.
Binding rangeGrid(const char* control, const char* caption, const QStringList& labels, const QStringList& normals, const QList<int>& widths, int first,
                  Placement at)
{
    FlexShape shape;
    shape.rowCaptions = labels;
    shape.columnWidths = widths;
    shape.walkColumns = {1};
    if (!normals.isEmpty()) {
        shape.columnTexts = {{2, normals}};
        shape.lockedColumns = {2};
    }
    const int rows = int(labels.size());
    return captioned(Binding::flexGrid(QString::fromLatin1(control), kResult, shape, rows, normals.isEmpty() ? 1 : 2,
                                       [first](int r, int c) { return c == 0 ? first + r : -1; }, std::move(at)),
                     caption);
}

// The heading texts of a grid's column format, one per column.
QStringList format(const QString& text) { return text.split(QLatin1Char('|')); }

Binding memo(const char* control, const char* column, const QString& page, const char* frame)
{
    return Binding::memo(QString::fromLatin1(control), QString(), QString::fromLatin1(column), Codec::AsTyped,
                         {page, QString::fromLatin1(frame)});
}

Binding headerBox(const char* control, const char* caption, const char* column)
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                        {header::Page});
}

QList<Binding> heightWeightFile()
{
    return {headerBox("txtHeight", "Height(cm)", "Height"), headerBox("txtWeight", "Weight(lbs)", "Weight"),
            headerBox("txtFileNum", "File Number", "FileNum")};
}

ResultFormProfile adultProfile()
{
    ResultFormProfile p = numberedFrame(QStringLiteral("Echocardiogram"), QStringLiteral("Reports_QRN\\Echocardiography_QRN.rpt"));
    p.bindings = heightWeightFile();
    p.bindings << headerBox("txtBSA", "BSA", "BSA") << headerBox("txtHR", "HR", "HR");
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
    FlexShape doppler;
    doppler.columnCaptions = format(QStringLiteral("                          |Velocity(m/Sec)|Peak Grad(mmHg)|Valve Area(cm2)|    VTI(cm)   "
                                                   "|   VC(cm)  |% Ratio   |Jet Area(cm)|Volume(ml)|PHT(m/sec)"));
    doppler.rowCaptions = {"Mitral", "Tricuspid", "Aortic", "Pulonic"};
    doppler.columnWidths = QList<int>{1300} + QList<int>(9, 1300);
    doppler.wrap = false;
    p.bindings << columnWise("grdDoppler", doppler, 4, 9, 47, {kDoppler, QStringLiteral("DOPPLER")});
    const auto below = [](int column) { return Placement{kDoppler, QString(), 0, column}; };
    p.bindings << rangeGrid("grdMitralAnnular", "MITRAL ANNULAR TDI", {"Medial E'", "Septal E'", "Lateral E'", "Average"}, {}, {1400, 600}, 83, below(0))
               << rangeGrid("grdMitralAnnular2", "", {"E/E' Ratio", "", "E/E' Ratio", "Average"}, {"", "", "", ""}, {1400, 600, 600}, 87, below(1))
               << rangeGrid("grdMitralInflow", "MITRAL INFLOW", {"DT", "IVRT", "A wave", "E/A"}, QStringList(4, QStringLiteral("m/sec")), {1300, 600, 1100},
                            91, below(2))
               << rangeGrid("grdPVFlow", "PV FLOW", {"PV's", "PVd", "PVa", "Pva Duration"}, QStringList(4, QStringLiteral("m/sec")), {1300, 600, 1100},
                            95, below(3));
    p.bindings << memo("DopplerStudies", "DopplerStudies", kDoppler, "Color Doppler Studiy")
               << memo("AnatomicDiagnosis", "Interpretation", kFindings, "Findings") << memo("Conclusion", "Remarks", kFindings, "Conclusion");
    keepColumns(p, {"Height", "Weight", "FileNum", "Interpretation", "Remarks", "DopplerStudies", "BSA", "HR"}, 1, 98);
    return p;
}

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
    FlexShape function = dimension;
    function.rowCaptions = {"LVEF mmode", "LVEF Simpson", "LVFS", "RVFAC", "TAPSE", ""};
    // Every cell of the shunts grid is a value: its caption row and column are never shown.
    FlexShape shunts = dimension;
    shunts.rowCaptions.clear();
    shunts.columnWidths = {0, 1300, 1300, 1300};
    FlexShape doppler;
    doppler.columnCaptions = format(QStringLiteral("       VALVE     |V MAX | PEAK GRADIENT | PRESURE GRADIENT |    AREA"));
    doppler.rowCaptions = {"Tricuspid", "Aortic", "Mitral", "Pulmonary", "PA Pressure", "Descending Aorta"};
    doppler.columnWidths = QList<int>(5, 2000);
    doppler.wrap = false;
    p.bindings << captioned(columnWise("grdDimension", dimension, 17, 2, 1, {kParameters, QString(), 0, 0}), "DIMENSION")
               << captioned(columnWise("grdFunction", function, 6, 2, 35, {kParameters, QString(), 0, 1}), "FUNCTION")
               << captioned(columnWise("grdSHUNTS", shunts, 10, 3, 47, {kParameters, QString(), 0, 2}), "SHUNTS")
               << columnWise("grdDoppler", doppler, 6, 4, 77, {kDoppler, QStringLiteral("SPECTRAL AND COLOR FLOW DOPPLER")})
               << memo("AnatomicDiagnosis", "Interpretation", kFindings, "Findings")
               << memo("Conclusion", "Remarks", kFindings, "Final Interpretation");
    keepColumns(p, {"Height", "Weight", "FileNum", "Interpretation", "Remarks"}, 1, 100);
    return p;
}

const QString kTwoD = QStringLiteral("2D Measurements(cms)");
const QString kMMode = QStringLiteral("M-Mode Measurements");

// Boxes Result(from) on, each under its caption, in one column of a frame from row `row`.
Binding boxes(const QStringList& captions, int from, const QString& page, const QString& frame, int row = -1, int column = 0)
{
    QList<QPair<int, QString>> numbered;
    for (int i = 0; i < captions.size(); ++i)
        numbered << qMakePair(from + i, captions[i]);
    Binding b = Binding::array(kResult, numbered, kResult, 1, 1, {page, frame, row, column});
    b.codec = Codec::TrimBackticks;
    return b;
}

ResultFormProfile voktProfile()
{
    ResultFormProfile p = numberedFrame(QStringLiteral("2D Echo Pedia"), QStringLiteral("Reports_VOKT\\VOKT_ECHOCARDIOGRAPHY_PEDIA.rpt"));
    p.bindings = heightWeightFile();
    p.bindings << headerBox("txtBSA", "BSA", "BSA") << headerBox("txtPreviousStudies", "Previous Studies", "PreviousStudies")
               << boxes({"LV(ed)", "LV(es)", "RA dilated?", "RV dilated?", "TV annulus", "MV annulus", "AV annulus", "PV annulus", "LA",
                         "Aorta", "La:Ao", "RPA", "LPA", "Desc Aorta", "RCA(prox)", "RCA(dist)", "LCA(prox)", "LCA(dist)"},
                        0, kParameters, kTwoD)
               << boxes({"IVS(ed)", "IVS(es)", "LVPW(d)", "LVPW(s)", "LVEF", "FS", "LV Mass", "RVEF"}, 18, kParameters, kMMode)
               << Binding::check(QStringLiteral("chkResult(0)"), QStringLiteral("Check1"), QStringLiteral("Result42"), {kParameters})
               << boxes({"Pulmonic", "Tricuspid", "Mitral", "Aortic", "Desc Aorta"}, 26, kDoppler, QString(), 1, 0)
               << boxes({"", "", "", "", ""}, 31, kDoppler, QString(), 1, 1)
               << boxes({"PAT", "RVET", "TR jet", "MR jet", "QpQs jet"}, 36, kDoppler, QString(), 1, 3)
               << memo("AnatomicDiagnosis", "Interpretation", kFindings, "Findings")
               << memo("Conclusion", "Remarks", kFindings, "Final Interpretation")
               << memo("txtClinicalIndications", "ClinicalIndications", kFindings, "Clinical Indications");
    p.commands.verifyCaption = QStringLiteral("&Verify && Save");
    keepColumns(p, {"Height", "Weight", "FileNum", "Interpretation", "Remarks", "BSA", "PreviousStudies", "ClinicalIndications"}, 1, 42);
    return p;
}

// Fixed texts in a column of a page grid, beside the rows of the boxes named.
void textsBeside(QWidget* form, QGridLayout* grid, int column, const QList<QPair<int, QString>>& texts)
{
    for (const auto& [box, text] : texts) {
        int row = 0, col = 0, rows = 0, cols = 0;
        const int at = grid->indexOf(form->findChild<QWidget*>(QStringLiteral("Result(%1)").arg(box)));
        grid->getItemPosition(at, &row, &col, &rows, &cols);
        grid->addWidget(new QLabel(text), row, column);
    }
}

// An entry box of the form's own look, named as the form names it.
void nameEntry(QWidget* form, const char* grid, const char* entry, bool doppler)
{
    QLineEdit* box = form->findChild<ctlFlexGrid*>(QString::fromLatin1(grid))->entry();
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
void hideCaptions(QWidget* form, const QStringList& grids, bool column = false)
{
    for (const QString& name : grids) {
        auto* grid = form->findChild<ctlFlexGrid*>(name);
        grid->setRowHeight(0, 0);
        if (column)
            grid->setColWidth(0, 0);
    }
}

} // namespace

const ResultFormProfile& frmECHOCARDIOGRAM_QRN::declaration()
{
    static const ResultFormProfile profile = adultProfile();
    return profile;
}

frmECHOCARDIOGRAM_QRN::frmECHOCARDIOGRAM_QRN(QWidget* parent) : GridEchoForm(declaration(), parent)
{
    setObjectName(QStringLiteral("frmECHOCARDIOGRAM_QRN"));
    for (const char* grid : {"LVDimension", "LVFunction", "RVFunction", "Atrial", "Aorta", "Doppler", "MitralAnnular", "MitralAnnular2",
                             "MitralInflow", "PVFlow"})
        nameEntry(this, QByteArray("grd").append(grid).constData(), QByteArray("txtEntry").append(grid).constData(),
                  QByteArrayView(grid) == "Doppler");
    hideCaptions(this, {"grdLVDimension", "grdLVFunction", "grdRVFunction", "grdAtrial", "grdAorta", "grdMitralAnnular", "grdMitralAnnular2",
                        "grdMitralInflow", "grdPVFlow"});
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
    nameEntry(this, "grdDimension", "txtDimension", false);
    nameEntry(this, "grdFunction", "txtFunction", false);
    nameEntry(this, "grdSHUNTS", "txtSHUNTS", false);
    nameEntry(this, "grdDoppler", "txtEntryDoppler", true);
    hideCaptions(this, {"grdDimension", "grdFunction"});
    hideCaptions(this, {"grdSHUNTS"}, true);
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
    cmdPrint->setText(QStringLiteral("&Print && Save"));
    findChild<QCheckBox*>(QStringLiteral("chkResult(0)"))->hide();
    textsBeside(this, page(kParameters, kTwoD), 2, {{0, "3.7-4.8"}, {8, "2.65-3.5"}, {9, "2.-3.05"}});
    QGridLayout* doppler = page(kDoppler);
    const QList<QPair<int, QString>> headings{{0, "DOPPLER"}, {1, "Vmax"}, {3, "Pressure Gradient"}, {4, "Reg Fraction"}, {6, "Others"}};
    for (const auto& [column, heading] : headings)
        doppler->addWidget(new QLabel(heading), 0, column);
    textsBeside(this, doppler, 4, {{33, "68% - 73%"}, {34, "13%"}});
    tabResult->setCurrentIndex(2);
}

void registerGridEchoForms()
{
    ResultForms::addWindow<frmECHOCARDIOGRAM_QRN>(QStringLiteral("frmECHOCARDIOGRAM_QRN"));
    ResultForms::addWindow<frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN>(QStringLiteral("frmPEDIATRIC_ECHOCARDIOGRAPHY_QRN"));
    ResultForms::addWindow<frm2DEchoPedia_VOKT>(QStringLiteral("frm2DEchoPedia_VOKT"));
}

} // namespace cardio::results::numbered
