#include "results/echo/frmTreadmillStressEcho.h"
#include "platform/suite/clsPatient.h"
#include "results/echo/StressEchoRecord.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QDateTimeEdit>

using namespace cardio::results;
using namespace cardio::results::echo;

namespace {

const QString kDimensions = QStringLiteral("Dimensions");
const QString kDoppler = QStringLiteral("Doppler");
const QString kConclusion = QStringLiteral("Conclusion");
const QString kInterpretation = QStringLiteral("Interpretation");

struct Measurement {
    const char* control;
    const char* caption;
    const char* column;
    const char* normal;   // the normal-value box beside it; none in the Doppler group
};

// The three groups of the measurement panel, each from top to bottom.
const QList<QPair<QString, QList<Measurement>>> kGroups{
    {QStringLiteral("M-Mode"),
     {{"txtLVIDed", "LVID (ed)", "LVIDed", "txtLVIDed_N"}, {"txtLVIDes", "LVID (es)", "LVIDes", "txtLVIDes_N"},
      {"txtLVed", "LV Vol (ed)", "LVvolEd", "txtVoled_N"}, {"txtLVes", "LV Vol (es)", "LVvolEs", "txtVoles_N"},
      {"txtFS", "% FS", "Fs", "txtFS_N"}, {"txtEF", "LV%EF", "Ef", "txtEF_N"}, {"txtCardiac", "Cardiac", "Cardiac", "txtCardiac_N"},
      {"txtOutput", "Output", "OutPut", "txtOutput_N"}}},
    {QStringLiteral("M-Mode "),
     {{"txtAorta", "Aorta (ed)", "AortaEd", "txtAorta_N"}, {"txtLA", "La (es)", "LaEs", "txtLA_N"},
      {"txtRVID", "RVID (ed)", "RVIDed", "txtRVID_N"}, {"txtRA", "RA (es)", "Ra", "Text12"},
      {"txtIVSTed", "IVST (ed)", "IVSTed", "txtIVSTed_N"}, {"txtIVSTes", "IVST (es)", "IVSTes", "txtIVSTes_N"},
      {"txtPLWTed", "PLWT (ed)", "PLWTed", "txtPLWTed_N"}, {"txtPLWTes", "PLWT (es)", "PLWTes", "txtPLWTes_N"},
      {"txtEPSS", "EPSS", "Epss", "txtEPSS_N"}}},
    {QStringLiteral("            Doppler"),
     {{"txtAoVMean", "AoV mean grad (mmHg)", "AoVMean", nullptr}, {"txtAoVOrifice", "AoV orifice (sq cm)", "AoVOrifice", nullptr},
      {"txtMvMean", "MV mean grad (mmHg)", "MVMean", nullptr}, {"txtMvOrifice", "MV orifice (sq cm)", "MVOrifice", nullptr},
      {"txtPlanimetry", "Planimetry", "Planimetry", nullptr}, {"txtPHT", "PHT", "PHT", nullptr},
      {"txtRvSystolic", "RV systolic press(mmHg)", "RVSystolic", nullptr},
      {"txtPaDiastolic", "PA diastolic press(mmHg)", "PADiastolic", nullptr}, {"txtHeartRate", "Heart Rate (/min)", "HeartRate", nullptr}}}};

// The normal-value boxes in the protocol's column order (Text12, beside "RA (es)", has none).
const QStringList kNormalBoxes{"txtLVIDed_N", "txtLVIDes_N", "txtVoled_N",  "txtVoles_N",  "txtFS_N",     "txtEF_N",
                               "txtCardiac_N", "txtOutput_N", "txtAorta_N", "txtLA_N",     "txtRVID_N",   "txtIVSTed_N",
                               "txtIVSTes_N", "txtPLWTed_N", "txtPLWTes_N", "txtEPSS_N"};

const QString kStressTest = QStringLiteral(
    "The patient underwent treadmill exercise stress test using       protocol with a maximum workload of        mets and with a "
    "total exercise duration of      . The peak BP and HR attained were     mmHg and      bpm, respectively. Continuous ECG "
    "monitoring showed ");

// The valve Doppler grid: measurements down, valves across; Esc closes its entry box.
FlexShape dopplerShape()
{
    FlexShape shape;
    shape.columnCaptions = {QStringLiteral("Doppler"), QStringLiteral("Mitral"), QStringLiteral("Tricuspid"), QStringLiteral("Aortic"),
                            QStringLiteral("Pulmonic")};
    shape.rowCaptions = {QStringLiteral("Peak Vel (m/sec)"), QStringLiteral("Peak Grad (mmHg)"), QStringLiteral("Regurg Fraction (%)"),
                         QStringLiteral("Deceleration Time"), QStringLiteral("IVRT")};
    shape.columnWidths = {1800, 2200, 2200, 2200, 2200};
    shape.escHides = true;
    return shape;
}

Binding text(const char* control, const char* caption, const char* column, Widget widget, Codec codec = Codec::PlainText)
{
    Binding b = Binding::memo(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), codec, {kDoppler});
    b.widget = widget;
    return b;
}

} // namespace

QPair<int, int> frmTreadmillStressEcho::dopplerCell(int n)
{
    return {(n - 1) % 5, (n - 1) / 5};
}

ResultFormProfile frmTreadmillStressEcho::family(const FamilyMember& member)
{
    ResultFormProfile p;
    p.caption = member.caption;
    p.exam = member.exam;
    const Placement inHeader{header::Page};
    for (const auto& [control, caption, column] : QList<std::array<const char*, 3>>{{"txtHeight", "Height", "Height"},
                                                                                   {"txtWeight", "Weight", "Weight"},
                                                                                   {"txtFileNum", "File No.", "FileNum"},
                                                                                   {"txtTapeNum", "Tape No.", "TapeNum"}})
        p.bindings << Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column),
                                   Codec::AsTyped, inHeader);
    p.bindings << member.study;
    p.bindings << Binding::rich(QStringLiteral("rtfClinical"), QStringLiteral("Clinical Information"), QStringLiteral("ClinicalInfo"),
                                member.clinicalCodec, {QStringLiteral("Clinical Information")});
    for (const auto& [group, measurements] : kGroups)
        for (int row = 0; row < measurements.size(); ++row) {
            const Measurement& m = measurements[row];
            p.bindings << Binding::box(QString::fromLatin1(m.control), QString::fromLatin1(m.caption), QString::fromLatin1(m.column),
                                       Codec::AsTyped, {kDimensions, group, row, 0});
        }
    const QList<std::array<const char*, 3>> studies{{"txtStudies", "Studies Performed", "Studies"}, {"txtColor", "Color Doppler", "ColorDoppler"},
                                                    {"txtStress", "Stress", "Stress"},           {"txtMode", "2-D/M Mode Echo", "ModeEcho"},
                                                    {"txtContrast", "Contrast", "Contrast"},     {"txtTrans", "Transesophageal", "Trans"}};
    for (int i = 0; i < studies.size(); ++i)
        p.bindings << Binding::box(QString::fromLatin1(studies[i][0]), QString::fromLatin1(studies[i][1]), QString::fromLatin1(studies[i][2]),
                                   Codec::AsTyped, {kDimensions, QStringLiteral("Studies"), i / 3, i % 3});
    static const FlexShape shape = dopplerShape();
    p.bindings << Binding::flexGrid(QStringLiteral("flxDobu"), QStringLiteral("Doppler"), shape, 5, 4,
                                    [](int row, int column) { return column * 5 + row + 1; }, {kDoppler})
               << member.pages;
    p.hiddenHeaderRows = QStringList{header::CardioFellow, header::Technologist};
    p.logTail = {LogValue::text(member.letter)};
    p.reportFile = member.reportFile;
    p.reportCaption = QStringLiteral("Echocardiography Report");
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    return p;
}

const ResultFormProfile& frmTreadmillStressEcho::declaration()
{
    static const ResultFormProfile profile = [] {
        FamilyMember treadmill{QStringLiteral("Treadmill Stress Echo"), stressEchoRecord(),
                               Binding::box(QStringLiteral("txtStudy"), QStringLiteral("Study No."), QStringLiteral("Study"), Codec::AsTyped,
                                            {header::Page}),
                               Codec::PlainBackticks, {}, QStringLiteral("V"), QStringLiteral("ExamTreadmillEcho.rpt")};
        treadmill.pages << text("txtBaselineECG", "BASELINE ECG", "BaselineECG", Widget::Memo)
                        << text("txtBaselineEcho", "BASELINE 2D-ECHO", "BaselineEcho", Widget::Memo)
                        << text("rtfStressTest", "EXERCISE STRESS TEST", "StressTest", Widget::Rich);
        Binding stressEcho = text("rtfStressEcho", "EXERCISE STRESS ECHO", "StressEcho", Widget::Rich);
        stressEcho.place.page = kConclusion;
        treadmill.pages << stressEcho
                        << Binding::array(QStringLiteral("txtConclusion"),
                                          QList<QPair<int, QString>>{{0, QStringLiteral("treadmill exercise echocardiography.")},
                                                                     {1, QStringLiteral("treadmill exercise ECG at")},
                                                                     {2, QStringLiteral("mets")},
                                                                     {3, QStringLiteral("%MPHR")}},
                                          QStringLiteral("Conclusion"), 1, 1, {kConclusion, QStringLiteral("CONCLUSION")});
        return family(treadmill);
    }();
    return profile;
}

const ResultFormProfile& frmDobutamineStressEcho::declaration()
{
    static const ResultFormProfile profile = [] {
        FamilyMember dobutamine{QStringLiteral("Dobutamine Stress Echo"), dobutamineStressRecord(),
                                Binding::box(QStringLiteral("txtPrevious"), QStringLiteral("Previuos Study"), QStringLiteral("Previous"),
                                             Codec::AsTyped, {header::Page}),
                                Codec::PlainText, {}, QStringLiteral("N"), QStringLiteral("ExamDobuEcho.rpt")};
        const QString values = QStringLiteral("Values");
        const QList<std::array<const char*, 3>> boxes{{"txtBSA", "BSA", "BSA"}, {"txtHR", "HR", "HR"},   {"txtStudyQuality", "Study Quality", "StudyQuality"},
                                                      {"txtBMI", "BMI", "BMI"}, {"txtBP", "BP", "BP"},   {"txtECG", "ECG", "ECG"}};
        for (int i = 0; i < boxes.size(); ++i)
            dobutamine.pages << Binding::box(QString::fromLatin1(boxes[i][0]), QString::fromLatin1(boxes[i][1]),
                                             QString::fromLatin1(boxes[i][2]), Codec::AsTyped, {kDoppler, values, i / 3, i % 3});
        dobutamine.pages << text("txtIndication", "Clinical Indication", "Indication", Widget::Memo)
                         << text("txtSummary", "Clinical Summary", "Summary", Widget::Memo)
                         << text("txtProcedurePerformed", "Procedure Performed", "ProcedurePerformed", Widget::Memo)
                         << text("txtTermination", "Reason for Termination", "ReasonforTermination", Widget::Memo)
                         << text("txtMedications", "Medications", "MEDICATIONS", Widget::Memo);
        for (const auto& [control, caption, column] : QList<std::array<const char*, 3>>{{"rtfInterpretation", "INTERPRETATION", "Interpretation"},
                                                                                       {"rtfConclusion", "CONCLUSION", "Conclusion"}}) {
            Binding b = text(control, caption, column, Widget::Rich);
            b.place.page = kInterpretation;
            dobutamine.pages << b;
        }
        return family(dobutamine);
    }();
    return profile;
}

frmTreadmillStressEcho::frmTreadmillStressEcho(QWidget* parent) : frmTreadmillStressEcho(declaration(), parent)
{
    findChild<QTextEdit*>(QStringLiteral("rtfStressTest"))->setPlainText(kStressTest);
    tabResult->setCurrentIndex(tabResult->count() - 1);
}

frmDobutamineStressEcho::frmDobutamineStressEcho(QWidget* parent) : frmTreadmillStressEcho(declaration(), parent)
{
    for (int i = 0; i < tabResult->count(); ++i)
        if (tabResult->tabText(i) == kDoppler)
            tabResult->setCurrentIndex(i);
}

frmTreadmillStressEcho::frmTreadmillStressEcho(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    txtPhoneNum = addBox(QStringLiteral("Clinical Information"), QStringLiteral("txtPhoneNum"), QStringLiteral("Phone No."), true);
    cmbType = new QLineEdit(QStringLiteral("ADULT"), this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setVisible(false);
    cmdPrint->setText(QStringLiteral("P&rint / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    // The zip code changes only through the address button; the town may be typed.
    txtZipCode->setReadOnly(true);
    txtTown->setReadOnly(false);
    // The normal values stand beside their measurements, read-only.
    for (const auto& [group, measurements] : kGroups)
        for (int row = 0; row < measurements.size(); ++row) {
            if (!measurements[row].normal)
                continue;
            auto* box = new QLineEdit;
            box->setObjectName(QString::fromLatin1(measurements[row].normal));
            box->setReadOnly(true);
            page(kDimensions, group)->addWidget(box, row, 2);
        }
    for (const QString& name : kNormalBoxes)
        normalBoxes << findChild<QLineEdit*>(name);
}

void frmTreadmillStressEcho::examLoaded(const ResultRecord& record)
{
    txtResultDate->setDateTime(record.dateValue(QStringLiteral("ResultDate")));
}

void frmTreadmillStressEcho::loaded()
{
    txtExamName->setText(windowTitle());
    if (gblPatientMaster && gblPatientMaster->LoadPatient(txtHospNum->text()))
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
    cardio::db::Connection& c = cardio::sharedConnection();
    // A saved result shows the normal values of the protocol it was logged under; the
    // default row's only when that protocol has none.
    std::optional<QStringList> normals;
    if (ShowRecord())
        normals = protocolNormals(c, keptFormType());
    if (!normals)
        normals = protocolNormals(c, hasEchoReport(c, txtRequestNum->text()) ? QString() : QStringLiteral("A"));
    if (normals)
        showNormals(*normals);
}

void frmTreadmillStressEcho::showNormals(const QStringList& values)
{
    for (int i = 0; i < normalBoxes.size(); ++i)
        normalBoxes[i]->setText(values.value(i));
}
