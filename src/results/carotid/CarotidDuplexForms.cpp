/*
 * Holds two carotid duplex forms that store their results in one table, plus the plain record
 * declaration for that table. duplexRow() builds the common head of the row, formRow() adds what
 * the forms keep beyond it, and duplexProfile() wraps the row in the shared settings, to which a
 * form's declaration() adds its tabs. The same velocity and impression bindings go into the
 * profile and into the CarotidDuplexForm constructor, which finds the boxes through them. Since
 * the two layouts number their boxes differently, savedOnDefaultForm() tells which of them wrote a
 * saved row.
 */
#include "results/carotid/CarotidDuplexForms.h"
#include "results/carotid/CarotidForm.h"
#include "shared/Connections.h"
#include "results/framework/VascularHistory.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>

namespace cardio::results::carotid {

namespace {

const QString kTable = QStringLiteral("Cardio..tbHrt_CarotidDuplex");
constexpr int kRecordVelocities = 20;
constexpr qreal kImpressionPoints = 11;
constexpr int kVelocityLength = 20;

// A flat list of pairs, type first and description second. plaqueLegend() reads it two at a time,
// so an entry without its partner would shift the texts after it.
const QStringList kPlaqueTypes{
    "TYPE I", "Uniformly echolucent with thin echogenic cap (homogenous hypoechoic)\n"
              "*High risk for plaque rupture and embolism regardless of % stenosis",
    "TYPE II", "Substantially echolucent with small areas (<50%) of echogenity\n(Heterogeneous hypoechoic)",
    "TYPE III", "Dominantly echogenic with small areas (<50%) of echolucency\n(Heterogenous hyperchoic)",
    "TYPE IV", "Uniformly echogenic (homogenous hyperechoic)",
    "TYPE V", "Calcified"};

// The head of the row both forms write: request, result date, numbers, diagnosis,
// impression, intima-media thickness, then the first velocities of the table.
RecordDeclaration duplexRow(const QString& procedure, int velocities)
{
    RecordDeclaration d;
    d.table = kTable;
    d.procedure = procedure;
    d.columns = {{QStringLiteral("RequestNum")}, {QStringLiteral("ResultDate"), ColumnRead::Day}};
    d.arguments = {RecordArgument::key(), RecordArgument::resultDate()};
    // These names go into columns and arguments together, in the same order. The bindings of both
    // forms refer to the fields by these names.
    for (const char* name : {"FileNum", "TapeNum", "Reason", "Conclusion", "RightIMT", "LeftIMT"}) {
        d.columns << RecordColumn{QString::fromLatin1(name)};
        d.arguments << RecordArgument::value(QString::fromLatin1(name));
    }
    d.columns << cellColumns(QStringLiteral("Result"), 1, velocities);
    d.arguments << cells(QStringLiteral("Result"), 1, velocities);
    d.columns << RecordColumn{QStringLiteral("Technician")};
    d.arguments << RecordArgument::value(QStringLiteral("Technician"));
    return d;
}

// A form's row: the head, then its check list (the site form sends an empty text in its
// place), height (apostrophes as backticks) and weight.
RecordDeclaration formRow(const QString& procedure, const Binding& velocities, bool checkList)
{
    // The number of velocity columns follows from the table itself: nine rows give 18 boxes and so
    // Result1 to Result18, twelve rows give 24. Adding a row to a table therefore also lengthens
    // the argument list sent to its procedure.
    RecordDeclaration d = duplexRow(procedure, int(velocities.captions.size()));
    if (checkList) {
        d.columns << RecordColumn{QStringLiteral("Carotid")};
        d.arguments << RecordArgument::value(QStringLiteral("Carotid"));
    } else {
        // Holds the check list's place, so that height and weight keep the same positions in the
        // argument list of both forms. No column is added, so this form does not read the check
        // list back.
        d.arguments << RecordArgument::literal(QString());
    }
    d.columns << RecordColumn{QStringLiteral("Height")} << RecordColumn{QStringLiteral("Weight")};
    d.arguments << RecordArgument::value(QStringLiteral("Height"), ArgumentFormat::Backticks)
                << RecordArgument::value(QStringLiteral("Weight"));
    return d;
}

const QString kVelocityFrame = QStringLiteral("Peak Systolic Velocities (cm/sec)");

// The velocity boxes txtResult(0..) under "RIGHT" and "LEFT": the right column holds the
// first half of the numbers, row by row beside the left, below the row of the two captions.
Binding velocityTable(const QStringList& rows, const QString& page)
{
    QList<QPair<int, QString>> boxes;
    // The pairs alternate right and left because the table is laid out two boxes to a row, while
    // the numbers run down a side. With nine rows, box 0 stands beside box 9 and box 1 beside box
    // 10. The right box carries the row's caption and the left one has none.
    for (int r = 0; r < rows.size(); ++r)
        boxes << qMakePair(r, rows[r]) << qMakePair(int(rows.size()) + r, QString());
    Binding table = Binding::array(QStringLiteral("txtResult"), boxes, QStringLiteral("Result"), 1, 2,
                                   {.page = page, .frame = kVelocityFrame, .row = 1});
    table.maxLength = kVelocityLength;
    return table;
}

// "RIGHT" and "LEFT", each centred over its own column of velocity boxes.
QList<Binding> velocitySides(const QString& page)
{
    QList<Binding> sides;
    for (const auto& [caption, column] : {std::pair{"RIGHT", 0}, std::pair{"LEFT", 1}})
        sides << Binding::heading(QString::fromLatin1(caption),
                                  {.page = page, .frame = kVelocityFrame, .row = 0, .column = column, .align = Qt::AlignHCenter});
    return sides;
}

Binding imt(const QString& control, const QString& caption, const QString& column, const QString& page)
{
    return Binding::memo(control, caption, column, Codec::AsTyped, {.page = page, .frame = QStringLiteral("B - Mode")});
}

// What both forms share; the form adds its tabs' bindings.
ResultFormProfile duplexProfile(const RecordDeclaration& exam)
{
    // Starts from an empty profile. Tabs, report file and, for the site form, the report folder
    // are left to the caller.
    ResultFormProfile p;
    p.caption = QStringLiteral("Carotid Duplex Scan");
    p.exam = exam;
    p.examAlwaysRead = true;
    p.requestSource = RequestSource::LogBookRecord;
    p.cardioFellow = true;
    p.hiddenHeaderRows = {header::ExamName, header::CardioFellow};
    p.headerCaptions = {{header::Doctor, QStringLiteral("Attending Physician")}, {header::Reader, QStringLiteral("Reader")}};
    p.bindings << header::box("txtFileNum", "File #", "FileNum") << header::box("txtTapeNum", "DVD #", "TapeNum")
               << header::box("txtHeight", "Height", "Height") << header::box("txtWeight", "Weight", "Weight")
               << header::box("txtReason", "Diagnosis:", "Reason") << header::box("txtTechnologist", "Technologist:", "Technician");
    // Arguments 13 on: the fellow, empty, no technologist, the verifier (none: these forms
    // never verify), three empty.
    p.logTail = {LogArgument::CardioFellow, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                 LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
    p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
    p.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
    p.coded = CodedSource::Picker;
    // The control name set in impression(); the two have to stay equal.
    p.codedTarget = QStringLiteral("txtConclusion");
    p.commandRow.codedName = QStringLiteral("cmdCoded");
    p.reportCaption = QStringLiteral("Carotid Duplex Scan");
    p.reportParameters = ReportParameters::Request;
    p.doctorSearchByName = true;
    p.readerSearchByName = true;
    p.doctorPicked = NameFormat::DrLastCommaFirst;
    p.doctorCodeEntered = NameFormat::DrFirstLast;
    p.readerCodeEntered = NameFormat::DrFirstLast;
    // Enter moves on from the velocity boxes alone; the other boxes keep the focus.
    p.enter = ui::EnterRule::StaysPut;
    // The key is the array name that velocityTable() gives its boxes. Under another name the boxes
    // would fall back to the rule above and keep the focus on Enter.
    p.enterIn.insert(QStringLiteral("txtResult"), ui::EnterRule::MovesOn);
    return p;
}

Binding impression(const QString& page)
{
    return Binding::rich(QStringLiteral("txtConclusion"), QStringLiteral("Impression:"), QStringLiteral("Conclusion"), Codec::Rtf,
                         {.page = page});
}

// The fixed legend of plaque types beside the intima-media boxes: each type and its description.
QList<Binding> plaqueLegend(const QString& page)
{
    QList<Binding> legend;
    // t steps over whole pairs and t / 2 is the row: t = 4 puts "TYPE III" in row 2, column 0, and
    // its description in column 1.
    for (int t = 0; t + 1 < kPlaqueTypes.size(); t += 2)
        for (int c : {0, 1})
            legend << Binding::label(kPlaqueTypes[t + c], {.page = page, .frame = QStringLiteral("Plaque Morphology"), .row = t / 2, .column = c});
    return legend;
}

} // namespace

const RecordDeclaration& carotidDuplexRecord()
{
    static const RecordDeclaration d = [] {
        // The procedure is the one the default form uses, but this argument list ends with the
        // technologist: check list, height and weight are not part of it.
        RecordDeclaration r = duplexRow(QStringLiteral("Cardio..sp_HrtExamCarotidDuplex"), 18);
        // Result19 and Result20 are read back, never sent.
        r.columns << cellColumns(QStringLiteral("Result"), 19, kRecordVelocities);
        return r;
    }();
    return d;
}

// Decides by the check list column alone. The site form sends an empty text in that place, so its
// rows give false, as does a null. The request number is trimmed and bound as a parameter; the
// table name is a constant put into the text.
bool savedOnDefaultForm(const QString& requestNum)
{
    const QVariant list = sharedConnection().scalar(QStringLiteral("SELECT Carotid FROM %1 WHERE RequestNum = ?").arg(kTable),
                                                    {requestNum.trimmed()});
    return !list.isNull() && !list.toString().isEmpty();
}

// The impression binding is kept by reference and read again at each save, so it must outlive the
// form. Both forms pass constants of this file; a temporary would leave the reference dangling.
CarotidDuplexForm::CarotidDuplexForm(const ResultFormProfile& profile, const Binding& velocities, const Binding& impression,
                                     QWidget* parent)
    : ResultForm(profile, parent), m_impression(impression)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    txtDoctorId->setReadOnly(true);
    txtZipCode->setReadOnly(true);
    // Enter and Tab run down the right column, then down the left, then on to the impression;
    // the last box has a successor too.
    QWidget* previous = nullptr;
    // Boxes are fetched by number, not by their place on the page, and the numbers run down the
    // right side first. In a table of nine rows box 8, the last on the right, is thus followed by
    // box 9, the first on the left.
    for (int i = 0; i < velocities.captions.size(); ++i) {
        auto* box = control<QLineEdit>(velocities, i);
        box->setAlignment(Qt::AlignCenter);
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    // previous is now the last velocity box. A table needs at least one box, or this would still
    // be null.
    setTabOrder(previous, control<QTextEdit>(impression));
}

// Sets the size before the base class collects the values; after that call the text would already
// have been taken in its typed sizes. Merging changes the point size and leaves bold, italics and
// colour as they are. The cursor is a separate one on the document, so the user's own cursor and
// selection stay put, though the text on screen changes size too.
void CarotidDuplexForm::examValues(ResultRecord& record)
{
    QTextCursor all(control<QTextEdit>(m_impression)->document());
    all.select(QTextCursor::Document);
    QTextCharFormat size;
    size.setFontPointSize(kImpressionPoints);
    all.mergeCharFormat(size);
    ResultForm::examValues(record);
}

void CarotidDuplexForm::examLoaded(const ResultRecord& exam)
{
    if (ShowRecord())
        txtResultDate->setDateTime(exam.dateValue(QStringLiteral("ResultDate")));
}

} // namespace cardio::results::carotid

namespace cardio::results {

using namespace carotid;

namespace {

const QString kResult1 = QStringLiteral("Result 1");
const QString kResult2 = QStringLiteral("Result 2");
const QString kResult3 = QStringLiteral("Result 3");
const QString kSiteResult1 = QStringLiteral("RESULT 1");
const QString kSiteResult2 = QStringLiteral("RESULT 2");

// Built at program start by velocityTable(), which reads kVelocityFrame. Constants of one file are
// initialised in the order they are written, so this must stay below that name and the page names.
const Binding kDefaultVelocities = velocityTable({"Common Carotid Artery (CCA)", "Bulb", "Internal Carotid Artery - Proximal (PICA)",
                                                  "Internal Carotid Artery - Distal (DICA)", "External Carotid Artery ( ECA)",
                                                  "Vertebral 2 (V2)", "Vertebral 1 (V1)", "Vertebral Origin (V0)", "Vertebral Diameter"},
                                                 kResult3);
const Binding kDefaultImpression = impression(kResult3);
// The same column means different things in the two tables: "Bulb" on the right is Result2 on the
// default form and Result3 here, and the left side begins at Result10 there and at Result13 here.
// A row opened on the other form would show its values beside the wrong segments.
const Binding kSiteVelocities = velocityTable({"Common Carotid Artery (prox)", "(mid)", "Bulb", "ICA (prox)", "(mid)", "(distal)",
                                               "External Carotid Artery ( ECA)", "Vertebral (v0)", "(v1)", "(v2)", "Vertebral Diameter",
                                               "Intima Media Tickness - CCA"},
                                              kSiteResult2);
const Binding kSiteImpression = impression(kSiteResult2);

} // namespace

const ResultFormProfile& frmCarotidDuplex_Ver2::declaration()
{
    static const ResultFormProfile p = [] {
        // kDefaultVelocities sets the length of the row here and is bound as the table below, so
        // columns and boxes cannot differ in number.
        ResultFormProfile p = duplexProfile(formRow(QStringLiteral("Cardio..sp_HrtExamCarotidDuplex"), kDefaultVelocities, true));
        p.bindings << vascularHistory(QStringLiteral("chkCarotid"), QString(), QStringLiteral("Carotid"), {.page = kResult1})
                   << imt(QStringLiteral("txtRightIMT"), QStringLiteral("Right"), QStringLiteral("RightIMT"), kResult2)
                   << imt(QStringLiteral("txtLeftIMT"), QStringLiteral("Left"), QStringLiteral("LeftIMT"), kResult2)
                   << velocitySides(kResult3) << kDefaultVelocities << kDefaultImpression << plaqueLegend(kResult2);
        p.reportFile = QStringLiteral("Carotid.rpt");
        return p;
    }();
    return p;
}

frmCarotidDuplex_Ver2::frmCarotidDuplex_Ver2(QWidget* parent)
    : CarotidDuplexForm(declaration(), kDefaultVelocities, kDefaultImpression, parent)
{
    // Opens on the third tab, with the velocities and the impression. The index rests on the order
    // in which the bindings first name their pages: "Result 1", "Result 2", "Result 3".
    tabResult->setCurrentIndex(2);
}

const ResultFormProfile& frmCarotidDuplex_VOKT::declaration()
{
    static const ResultFormProfile p = [] {
        // The false leaves out the check list column, and the bindings below have no check list
        // either. Both must change together.
        ResultFormProfile p = duplexProfile(formRow(QStringLiteral("Cardio..sp_HrtExamCarotidDuplex_VOKT"), kSiteVelocities, false));
        p.bindings << imt(QStringLiteral("txtRightIMT"), QStringLiteral("Right"), QStringLiteral("RightIMT"), kSiteResult1)
                   << imt(QStringLiteral("txtLeftIMT"), QStringLiteral("Left"), QStringLiteral("LeftIMT"), kSiteResult1)
                   << velocitySides(kSiteResult2) << kSiteVelocities << kSiteImpression << plaqueLegend(kSiteResult1);
        p.reportFolder = ReportFolder::Program;
        p.reportFile = QStringLiteral("Reports_VOKT\\Carotid_VOKT.rpt");
        p.commandRow.printCaption = QStringLiteral("Save && Print");
        return p;
    }();
    return p;
}

frmCarotidDuplex_VOKT::frmCarotidDuplex_VOKT(QWidget* parent)
    : CarotidDuplexForm(declaration(), kSiteVelocities, kSiteImpression, parent)
{
    // This form has two pages, so index 1 is the one with the velocities and the impression.
    tabResult->setCurrentIndex(1);
    // Adds to the flags already set instead of replacing them. Qt hides a visible window when its
    // flags change, so this belongs in the constructor, before the form is shown.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
}

} // namespace cardio::results
