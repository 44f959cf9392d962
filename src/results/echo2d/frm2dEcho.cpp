/*
 * Declares a 2-D echo report from a few tables and runs the two things that change on it: the
 * normal values beside the M-mode results and the parts shown for one reader. The M-mode and
 * Doppler box tables feed both the record's columns and the screen's bindings. Choosing a patient
 * type, or opening a saved report, fetches the normal values of that age group from the protocol;
 * they are for display and are not saved. Each change of the reader's id decides again whether the
 * RA row and the Doppler page are visible.
 */
#include "results/echo2d/frm2dEcho.h"
#include "results/echo2d/Echo2dData.h"
#include "results/echo2d/GridEchoShell.h"
#include "platform/database/NumberedColumns.h"
#include "shared/Connections.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>

using namespace cardio;

namespace cardio::results {

namespace {

const QString kDimensions = QStringLiteral("Dimensions");
const QString kFindings = QStringLiteral("Findings");
// Names a frame on the "Dimensions" page and also the separate page of the grid.
// ApplyReaderLayout() finds that page by this text, so the tab's caption must stay equal to it.
const QString kDoppler = QStringLiteral("Doppler");
const QString kMMode = QStringLiteral("M-Mode");
const QString kReaderWithRa = QStringLiteral("W27");

// The record column and the protocol stem are separate fields because their spelling can differ: a
// result goes to "Fs" or "OutPut", while its normal value is asked for under "FS" or "Output".
struct MModeRow {
    QString caption, box, column, normalBox, protocol;
};

// The M-mode rows: caption, result box, record column, normal-value box, protocol column stem.
const QList<MModeRow>& mModeRows()
{
    // The index is shared: entry i sits at grid row i + 1, owns m_normals[i] and receives the i-th
    // protocol value. The order here is also the order of these columns in the record, so
    // rearranging the screen rearranges the record declaration.
    static const QList<MModeRow> rows{
        {"LVID (ed)", "txtLVIDed", "LVIDed", "txtLVIDed_N", "LVIDed"},  {"LVID (es)", "txtLVIDes", "LVIDes", "txtLVIDes_N", "LVIDes"},
        {"LV Vol (ed)", "txtLVed", "LVvolEd", "txtVoled_N", "LVvolEd"}, {"LV Vol (es)", "txtLVes", "LVvolEs", "txtVoles_N", "LVvolEs"},
        {"% FS", "txtFS", "Fs", "txtFS_N", "FS"},                       {"LV%EF", "txtEF", "Ef", "txtEF_N", "EF"},
        {"Cardiac", "txtCardiac", "Cardiac", "txtCardiac_N", "Cardiac"}, {"Output", "txtOutput", "OutPut", "txtOutput_N", "Output"},
        {"Aorta (ed)", "txtAorta", "AortaEd", "txtAorta_N", "AortaEd"}, {"La (es)", "txtLA", "LaEs", "txtLA_N", "LaEs"},
        {"RVID (ed)", "txtRVID", "RVIDed", "txtRVID_N", "RVIDed"},      {"IVST (ed)", "txtIVSTed", "IVSTed", "txtIVSTed_N", "IVSTed"},
        {"IVST (es)", "txtIVSTes", "IVSTes", "txtIVSTes_N", "IVSTes"},  {"PLWT (ed)", "txtPLWTed", "PLWTed", "txtPLWTed_N", "PLWTed"},
        {"PLWT (es)", "txtPLWTes", "PLWTes", "txtPLWTes_N", "PLWTes"},  {"EPSS", "txtEPSS", "Epss", "txtEPSS_N", "EPSS"}};
    return rows;
}

// The Doppler result boxes of the "Dimensions" page: caption, box, column.
const QList<QStringList>& dopplerBoxes()
{
    static const QList<QStringList> boxes{{"AoV mean grad (mmHg)", "txtAoVMean", "AoVMean"},
                                          {"AoV orifice (sq cm)", "txtAoVOrifice", "AoVOrifice"},
                                          {"MV mean grad (mmHg)", "txtMvMean", "MVMean"},
                                          {"MV orifice (sq cm)", "txtMvOrifice", "MVOrifice"},
                                          {"Planimetry", "txtPlanimetry", "Planimetry"},
                                          {"PHT", "txtPHT", "PHT"},
                                          {"RV systolic press(mmHg)", "txtRvSystolic", "RVSystolic"},
                                          {"PA diastolic press(mmHg)", "txtPaDiastolic", "PADiastolic"},
                                          {"Heart Rate (/min)", "txtHeartRate", "HeartRate"}};
    return boxes;
}

// The studies of the "Findings" page: caption, box, column.
const QList<QStringList>& studyBoxes()
{
    static const QList<QStringList> boxes{{"2-D/M Mode Echo", "txtMode", "ModeEcho"}, {"Color Doppler", "txtColor", "ColorDoppler"},
                                          {"Contrast", "txtContrast", "Contrast"},      {"Stress", "txtStress", "Stress"},
                                          {"Transesophageal", "txtTrans", "Trans"}};
    return boxes;
}

// Cell k of the Doppler grid (from 1) is row (k-1) mod 5 + 1 and column (k-1) div 5 + 1: each
// valve's five measures are consecutive.
Binding dopplerGrid()
{
    FlexShape shape;
    // The first of the five captions heads the row captions, so four columns hold values. With r
    // and c counted from 0, Tricuspid (c = 1) and Deceleration Time (r = 3) give 1 + 5 + 3 = cell
    // 9.
    shape.columnCaptions = {"Doppler", "Mitral", "Tricuspid", "Aortic", "Pulmonic"};
    shape.rowCaptions = {"Peak Vel (m/sec)", "Peak Grad (mmHg)", "Regurg Fraction (%)", "Deceleration Time", "IVRT"};
    shape.columnWidths = {1800, 2200, 2200, 2200, 2200};
    shape.escHides = true;
    return Binding::flexGrid(QStringLiteral("flxDoppler"), QStringLiteral("Doppler"), shape, 5, 4,
                             [](int r, int c) { return 1 + c * 5 + r; }, {kDoppler});
}

// The patient type: its normal values and default findings; saved, and read by the report.
const Binding& typeChoice()
{
    static const Binding type = [] {
        Binding b = Binding::box(QStringLiteral("cmbType"), QStringLiteral("Patient Type"), QStringLiteral("PatientType"), Codec::AsTyped,
                                 {.page = kDimensions, .row = 0});
        // The constructor asks for this control as a QComboBox, so the widget kind is set before
        // the binding is handed out.
        b.widget = Widget::Combo;
        return b;
    }();
    return type;
}

// The RA row, after the M-mode rows.
const Binding& ra()
{
    // With the heading in row 0 and sixteen M-mode rows, this is row 17. The constructor looks up
    // the caption at the same row, so both expressions must agree.
    static const Binding b = Binding::box(QStringLiteral("txtRA"), QStringLiteral("RA (es)"), QStringLiteral("Ra"), Codec::AsTyped,
                                          {.page = kDimensions, .frame = kMMode, .row = int(mModeRows().size()) + 1});
    return b;
}

// The normal-value box of M-mode row i, the RA row's (Text1) last: filled from the protocol,
// never saved.
Binding normalBox(int i)
{
    // Takes i from 0 to 16: 0 to 15 name the table's boxes, and 16 falls through to Text1 at row
    // 17.
    const QString name = i < mModeRows().size() ? mModeRows()[i].normalBox : QStringLiteral("Text1");
    return Binding::fixedBox({}, {.page = kDimensions, .frame = kMMode, .row = i + 1, .column = 1}, name);
}

const Binding& findingsBox()
{
    static const Binding b = Binding::memo(QStringLiteral("rtfFindings"), QStringLiteral("FINDINGS"), QStringLiteral("Findings"),
                                           Codec::PlainBackticks, {.page = kFindings});
    return b;
}

QList<Binding> bindings()
{
    QList<Binding> b;
    b << Binding::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"), Codec::AsTyped, {header::Page})
      << Binding::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"), Codec::AsTyped, {header::Page})
      << Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File No."), QStringLiteral("FileNum"), Codec::AsTyped, {header::Page})
      << Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape No."), QStringLiteral("TapeNum"), Codec::AsTyped, {header::Page})
      ;
    b << typeChoice();
    for (int i = 0; i < mModeRows().size(); ++i) {
        const MModeRow& row = mModeRows()[i];
        b << Binding::box(row.box, row.caption, row.column, Codec::AsTyped, {kDimensions, kMMode, i + 1, 0});
    }
    b << ra() << Binding::heading(QStringLiteral("Result"), {.page = kDimensions, .frame = kMMode, .row = 0})
      << Binding::heading(QStringLiteral("Normal Values (cm)"), {.page = kDimensions, .frame = kMMode, .row = 0, .column = 1});
    // The <= is needed: the step past the table adds Text1 for the RA row.
    for (int i = 0; i <= mModeRows().size(); ++i)
        b << normalBox(i);
    for (int i = 0; i < dopplerBoxes().size(); ++i)
        b << Binding::box(dopplerBoxes()[i][1], dopplerBoxes()[i][0], dopplerBoxes()[i][2], Codec::AsTyped,
                          {kDimensions, kDoppler, i + 1, 0});
    b << Binding::memo(QStringLiteral("rtfClinical"), QString(), QStringLiteral("ClinicalInfo"), Codec::PlainBackticks,
                       {kFindings, QStringLiteral("Clinical Information")})
      << Binding::box(QStringLiteral("txtStudies"), QStringLiteral("Studies Performed"), QStringLiteral("Studies"), Codec::Backticks,
                      {kFindings});
    for (const QStringList& study : studyBoxes())
        b << Binding::box(study[1], study[0], study[2], Codec::AsTyped, {kFindings});
    b << findingsBox() << dopplerGrid();
    return b;
}

} // namespace

const RecordDeclaration& echo2d::cls2DEcho::declaration()
{
    static const RecordDeclaration d = [] {
        // The list comes to 1 + 16 + 9 + 14 + 20 = 60 names. The study columns stand in another
        // order here than in studyBoxes(), so looping over that table would change the
        // declaration.
        QStringList columns{QStringLiteral("ClinicalInfo")};
        for (const MModeRow& row : mModeRows())
            columns << row.column;
        for (const QStringList& box : dopplerBoxes())
            columns << box[2];
        columns << QStringLiteral("Studies") << QStringLiteral("ColorDoppler") << QStringLiteral("Stress") << QStringLiteral("ModeEcho")
                << QStringLiteral("Contrast") << QStringLiteral("Trans") << QStringLiteral("Findings") << QStringLiteral("FileNum")
                << QStringLiteral("TapeNum") << QStringLiteral("ResultDate") << QStringLiteral("Height") << QStringLiteral("Weight")
                << QStringLiteral("PatientType") << QStringLiteral("Ra") << db::numbered(QStringLiteral("Doppler"), 1, 20);
        return echo2d::gridRecord(QStringLiteral("Cardio..tbhrt2dEcho"), QStringLiteral("Cardio..sp_Hrt2DEcho"), columns);
    }();
    return d;
}

const ResultFormProfile& frm2dEcho::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("2-D Echocardiogram Report");
        p.exam = echo2d::cls2DEcho::declaration();
        p.bindings = bindings();
        p.headerCaptions = {{header::Doctor, QStringLiteral("Attending Physician")}, {header::Reader, QStringLiteral("Cardiologist")}};
        p.logTail = {LogValue::text(QStringLiteral("A"))};
        p.reportFile = QStringLiteral("Exam2dEcho.rpt");
        p.reportCaption = QStringLiteral("2-D Echocardiogram Report");
        // The patient type goes to the report beside the request, so the choice matters for
        // printing as well as for saving.
        p.reportParameters = ReportParameters::RequestAndValue;
        p.reportValue = QStringLiteral("PatientType");
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        return p;
    }();
    return profile;
}

const QStringList& frm2dEcho::normalBoxes()
{
    static const QStringList boxes = [] {
        QStringList names;
        for (const MModeRow& row : mModeRows())
            names << row.normalBox;
        return names;
    }();
    return boxes;
}

frm2dEcho::frm2dEcho(QWidget* parent) : ResultForm(declaration(), parent)
{
    // Collects seventeen boxes, the RA one last; takeLast() below removes it again, leaving the
    // sixteen that match the protocol columns by index.
    for (int i = 0; i <= mModeRows().size(); ++i)
        m_normals << control<QLineEdit>(normalBox(i));
    // The RA row: its caption, box and empty normal-value box.
    QWidget* raCaption = frameGrid(tabResult, kDimensions, kMMode)->itemAtPosition(int(mModeRows().size()) + 1, 0)->widget();
    raCaption->setObjectName(QStringLiteral("Label45"));
    m_raRow = {raCaption, control<QLineEdit>(ra()), m_normals.takeLast()};
    cmbType = control<QComboBox>(typeChoice());
    cmbType->setEditable(false);
    cmbType->addItems({QStringLiteral("PEDIA"), QStringLiteral("ADULT")});
    // Adding items to an empty combo box selects the first one; -1 undoes that, so a new report
    // starts without a type instead of with PEDIA.
    cmbType->setCurrentIndex(-1);
    // activated fires only for a choice made by the user, so a type set by code while a saved
    // report loads does not run cmbType_Click() and cannot replace the loaded findings.
    onSignal(cmbType, &QComboBox::activated, [this] { cmbType_Click(); });
    // textChanged also fires for text set by code, so a reader filled in by loading switches the
    // layout too.
    onSignal(txtReaderId, &QLineEdit::textChanged, [this] { ApplyReaderLayout(); });
    echo2d::requirePatientType(this, {cmdSave, cmdPrint}, [this] { return cmbType->currentText(); });
}

void frm2dEcho::loaded()
{
    // Needed even when no reader is filled in: textChanged stays silent while the text is
    // unchanged, and the RA row would remain visible.
    ApplyReaderLayout();
    if (ShowRecord())
        LoadProtocolNormals(keptFormType());
}

void frm2dEcho::cmbType_Click()
{
    db::Connection& c = sharedConnection();
    // A saved report keeps its findings, which may have been edited; only the normal values follow
    // the new type.
    if (echo2d::hasSavedEcho(c, txtRequestNum->text().trimmed())) {
        LoadProtocolNormals(QStringLiteral("A"));
        return;
    }
    const std::optional<QString> findings = echo2d::protocolFindings(c, cmbType->currentText() == QLatin1String("PEDIA"));
    // Without protocol findings the method ends here, and both the findings and the normal values
    // stay as they were.
    if (!findings)
        return;
    control<QTextEdit>(findingsBox())->setPlainText(*findings);
    LoadProtocolNormals(QStringLiteral("A"));
}

void frm2dEcho::LoadProtocolNormals(const QString& formCode)
{
    // Anything but PEDIA counts as adult, an empty choice included. For PEDIA the first two names
    // asked for are LVIDed_P and LVIDes_P.
    const QString group = cmbType->currentText() == QLatin1String("PEDIA") ? QStringLiteral("_P") : QStringLiteral("_A");
    QStringList columns;
    for (const MModeRow& row : mModeRows())
        columns << row.protocol + group;
    const std::optional<QStringList> values = echo2d::protocolValues(sharedConnection(), formCode, columns);
    if (!values)
        return;
    // Relies on the values coming back one per requested column and in the same order, since box i
    // simply takes value i.
    for (int i = 0; i < values->size(); ++i)
        m_normals[i]->setText(values->at(i));
}

void frm2dEcho::ApplyReaderLayout()
{
    // Compared exactly as it stands, so "w27", or "W27" with a trailing blank, keeps these parts
    // hidden.
    const bool on = txtReaderId->text() == kReaderWithRa;
    // Only the visibility changes; the RA box and the grid stay bound and keep their contents.
    for (QWidget* shown : m_raRow)
        shown->setVisible(on);
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == kDoppler)
            tabResult->setTabVisible(i, on);
}

} // namespace cardio::results
