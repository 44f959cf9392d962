/*
 * Declares and runs two stress echo forms, dobutamine and exercise, that share their layout and
 * behaviour and differ in caption, stress narratives, record and report. family() builds the
 * common profile from the measurement table and takes those differences as arguments; the two
 * declaration() functions supply them, and the protected constructor accepts either profile. Once
 * a record is loaded, examLoaded() resolves the attending physician's code into a name, while
 * loaded() looks up the patient's civil status. Both use the shared global lookup objects, whose
 * current record is replaced by a search, so results are read right after the call that found
 * them.
 */
#include "results/echo/frmDobuStressEcho.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clscodesearch.h"
#include "results/echo/StressEchoRecord.h"
#include "shared/Globals.h"

#include <QGridLayout>
#include <QLineEdit>

namespace cardio::results {

using namespace echo;

namespace {

const QString kMMode = QStringLiteral("M-Mode");
const QString kDoppler = QStringLiteral("Doppler");
const QString kConclusion = QStringLiteral("Conclusion");

// The caption is what the user sees as the measured quantity; control and column can carry another
// term. "IVS(D)", for example, sits in txtFS and goes to column Fs, so read the stored values by
// caption and not by column name. The fields are filled by position, caption first.
struct Measurement {
    const char* caption;
    const char* control;
    const char* column;
    // Shown as fixed text; an empty string still produces a box, with nothing in it.
    const char* normal;
};

// The three column groups of the M-mode tab, each from top to bottom under its headings, with
// the fixed normal value beside each result box.
const QList<QPair<StressEchoForm::MeasureGroup, QList<Measurement>>> kGroups{
    {{"  M-Mode", "    Result", "Normal Values (cm)"},
     {{"LVEDD", "txtLVIDed", "LVIDed", "40-50mm"}, {"LVESD", "txtLVIDes", "LVIDes", "mm"}, {"LVEDV", "txtLVed", "LVvolEd", "cc"},
      {"LVESV", "txtLVes", "LVvolEs", "cc"}, {"IVS(D)", "txtFS", "Fs", "7-11mm"}, {"IVS(S)", "txtEF", "Ef", ""},
      {"LVPW(D)", "txtCardiac", "Cardiac", "7-11mm"}, {"LVPW(S)", "txtOutput", "OutPut", ""}, {"SV", "txtSV", "SV", "cc/beat"},
      {"CO", "txtCO", "Co", "1/min"}}},
    {{"  M-Mode", "    Result", "Normal Values (cm)"},
     {{"Cube", "txtAorta", "AortaEd", "55-77%"}, {"Teichholz", "txtLA", "LaEs", "55-77%"}, {"Simpson's", "txtRVID", "RVIDed", "55-77%"},
      {"FS", "txtRA", "Ra", "28-41%"}, {"EPSS", "txtIVSTed", "IVSTed", "<1cm"}, {"LVOT", "txtIVSTes", "IVSTes", "cm"},
      {"LV Mass Index", "txtPLWTed", "PLWTed", "M(<=134g/m)2"}, {"(g/BSA)", "txtPLWTes", "PLWTes", "F(<=110g/m)2"},
      {"LV Mass Index", "txtEPSS", "Epss", "M(<=140g/m)"}, {"(g/Ht)", "txtgHT", "gHTMe", "F(<=98g/m)"}}},
    {{"M-Mode", "   Result", "Normal Values (cm)"},
     {{"RV(R-L)", "txtAoVMean", "AoVMean", "22-35mm"}, {"RA(R-L)", "txtAoVOrifice", "AoVOrifice", "30-35mm"},
      {"LA(A-P)", "txtMvMean", "MVMean", "26-35mm"}, {"LA(R-L)", "txtMvOrifice", "MVOrifice", "30-35mm"},
      {"AORTA", "txtPlanimetry", "Planimetry", "30-35mm"}, {"Annulus", "txtPHT", "PHT", ""}, {"Sinus", "txtRvSystolic", "RVSystolic", ""},
      {"Prox. Ascending", "txtPaDiastolic", "PADiastolic", ""}, {"Mid. Asecnding", "txtHeartRate", "HeartRate", ""},
      {"AV Op", "txtAV", "AV", "15-20mm"}, {"PA", "txtPA", "PA", "30-35mm"}}}};

// The widths of a result box and of its normal value's box, in twips.
constexpr int kResultWidth = 1095;
constexpr int kNormalWidth = 1300;

// The position in this list is the civil-status code, starting from 0, so the order must not
// change: code 2 is "Married".
const QStringList kCivilStatus{QStringLiteral("Child"), QStringLiteral("Single"), QStringLiteral("Married"),
                               QStringLiteral("Widow"), QStringLiteral("Separated"), QStringLiteral("Divorced")};

// Shortens the declaration of a box whose text is kept as typed; the narrow strings are converted
// here so that the tables can hold plain literals.
Binding line(const char* control, const char* caption, const char* column, Placement place)
{
    return Binding::box(QString::fromLatin1(control), QString::fromLatin1(caption), QString::fromLatin1(column), Codec::AsTyped,
                        std::move(place));
}

// Kept as a constant because three places need the same binding: family() adds it to the profile,
// the constructor finds its box and its code lookup by it, and examLoaded() reads its column from
// the record.
const Binding kPhysicianID = line("txtPhysicianID", "Attending Physician", "PhysicianID", {.page = header::Page});
// The patient's civil status, shown in the header and never stored.
const Binding kCivilStatusBox = [] {
    // The empty column is what keeps this box out of the stored row; its text is derived again
    // from the patient at each load, hence the read-only flag below.
    Binding b = Binding::box(QStringLiteral("txtCS"), QStringLiteral("Civil Status"), {}, Codec::AsTyped, {.page = header::Page});
    b.readOnly = true;
    return b;
}();

// The Doppler grid: three rows under each valve's two columns.
const FlexShape kDopplerShape{
    .columnCaptions = {"", "Mitral", "", "Aortic", "", "Tricuspid", "", "Pulmonic", ""},
    .rowCaptions = {"Maximum Velocity (m/sec)", "", "A wave duaration (m/sec)"},
    .columnWidths = {2000, 1100, 1100, 1100, 1100, 1100, 1100, 1100, 1100},
};

} // namespace

QPair<int, int> frmDobuStressEcho::dopplerCell(int n)
{
    // Value 8 gives 7 % 3 = 1 and 7 / 3 = 2: the second row of the third value column, the first
    // of the two under "Aortic". The numbering function in family() reverses it, 2 * 3 + 1 + 1 =
    // 8, so the two have to change together.
    return {(n - 1) % 3, (n - 1) / 3};
}

// Blank or missing codes count as "Single", "0" gives "Child" and "5" gives "Divorced". A number
// outside the list, such as "9" or "-1", and a text that is not a number give an empty string,
// because value() returns a default for an index out of range.
QString frmDobuStressEcho::civilStatusWord(const QString& code)
{
    if (code.trimmed().isEmpty())
        return kCivilStatus[1];
    bool number = false;
    const int at = code.trimmed().toInt(&number);
    return number ? kCivilStatus.value(at) : QString();
}

ResultFormProfile frmDobuStressEcho::family(const QString& caption, const QList<Binding>& stress, const QString& reportFile,
                                            const RecordDeclaration& exam)
{
    // The record declaration is passed on to the base profile; it has to contain the columns bound
    // below and those of the stress narratives.
    ResultFormProfile p = StressEchoForm::family(caption, exam);
    // Each result box with its fixed normal value beside it.
    for (int g = 0; g < kGroups.size(); ++g) {
        const auto& [headings, measurements] = kGroups[g];
        p.bindings << groupHeadings(kMMode, g, headings);
        for (int row = 0; row < measurements.size(); ++row) {
            const Measurement& m = measurements[row];
            // Row 0 of the group holds the headings, so measurements start at row 1, the result in
            // column 0 and its normal value in column 1.
            Binding result = line(m.control, m.caption, m.column, inGroup(kMMode, g, row + 1, 0));
            result.width = kResultWidth;
            // The normal box is named after its result box, txtFS_N beside txtFS, which keeps the
            // names apart as long as the control names in the table are unique.
            Binding normal = Binding::fixedBox(QString::fromLatin1(m.normal), inGroup(kMMode, g, row + 1, 1),
                                               QString::fromLatin1(m.control) + QStringLiteral("_N"));
            normal.width = kNormalWidth;
            p.bindings << result << normal;
        }
    }
    const Placement inHeader{.page = header::Page};
    p.bindings << line("txtHeight", "Height", "Height", inHeader) << line("txtWeight", "Weight", "Weight", inHeader)
               << line("txtFileNum", "Study No.", "FileNum", inHeader) << line("txtTapeNum", "DVD #", "TapeNum", inHeader)
               << line("txtPrevious", "Previuos Study", "Previous", inHeader)
               << line("txtClinical", "Clinical Diagnosis", "Clinical", inHeader)
               << line("txtIndication", "Indication", "Indication", inHeader)
               << line("txtMedication", "Cardiovascular Medications", "Medication", inHeader) << kPhysicianID
               << line("txtReason", "Reason for termination of test", "Reason", inHeader) << kCivilStatusBox;
    // The grid numbers its 24 values down the columns. The bindings of the stress argument go in
    // between the baseline narratives and the conclusion, so sections II and III follow the
    // baseline texts in the list.
    p.bindings << Binding::flexGrid(QStringLiteral("flxDobu"), QStringLiteral("Doppler"), kDopplerShape, 3, 8,
                                    [](int row, int column) { return column * 3 + row + 1; }, {.page = kDoppler})
               << narrative("rtfElectro", "a) Electrocardiogram:", "Electro", kDoppler)
               << narrative("rtfEcho", "b) Echocardiogram:", "Echo", kDoppler) << stress
               << narrative("rtfConclusion", "Conclusion", "Conclusion", kConclusion);
    // This assignment replaces the whole set of header captions, including whatever the base
    // profile had put there.
    p.headerCaptions = {{header::Doctor, QStringLiteral("Referring Physician")}, {header::ResultDate, QStringLiteral("Test Date")}};
    p.logTail = {LogValue::text(QStringLiteral("N"))};
    p.reportFolder = ReportFolder::Results;
    p.reportFile = reportFile;
    p.coded = CodedSource::RadiologySearch;
    p.codedTarget = QStringLiteral("rtfConclusion");
    // Enter moves on from the result boxes alone; a code box opens its picker and every other
    // box keeps the focus.
    p.enter = ui::EnterRule::StaysPut;
    // The table's result boxes are the exceptions to the rule above; the "_N" boxes are left out.
    for (const auto& [headings, measurements] : kGroups)
        for (const Measurement& m : measurements)
            p.enterIn.insert(QString::fromLatin1(m.control), ui::EnterRule::MovesOn);
    return p;
}

// The profile is built on the first call and shared by later ones, so the returned reference stays
// valid while the program runs. The single narrative bound to Dobustress has to go with the
// Dobutamine kind of record.
const ResultFormProfile& frmDobuStressEcho::declaration()
{
    static const ResultFormProfile profile =
        family(QStringLiteral("Dobutamine Stress Echo"),
               {narrative("rtfDobuStress", "II. Dobutamine Stress Echocardiogram:", "Dobustress", kDoppler)},
               QStringLiteral("ExamDobuEcho.rpt"), examStressEchoRecord(StressEchoKind::Dobutamine));
    return profile;
}

// Hides the base class function of the same name. The two narratives replace the single Dobustress
// text, and the Exercise record is the kind that has their columns.
const ResultFormProfile& frmExerciseStressEcho::declaration()
{
    // The box under each caption keeps its own name: section II is Exercisestress, III Exerciseecho.
    static const ResultFormProfile profile =
        family(QStringLiteral("Exercise Stress Echo"),
               {narrative("rtfExerciseStress", "II. Exercise Echocardiogram:", "Exercisestress", kDoppler),
                narrative("rtfExerciseEcho", "III. Stress Echocardiogram:", "Exerciseecho", kDoppler)},
               QStringLiteral("ExamExerciseEcho.rpt"), examStressEchoRecord(StressEchoKind::Exercise));
    return profile;
}

frmDobuStressEcho::frmDobuStressEcho(QWidget* parent) : frmDobuStressEcho(declaration(), parent) {}

// Inside this class the name declaration() means the exercise version. It is a static function and
// not virtual, so the profile has to be handed to the protected constructor; the public one would
// build the dobutamine form.
frmExerciseStressEcho::frmExerciseStressEcho(QWidget* parent) : frmDobuStressEcho(declaration(), parent) {}

// The base constructor receives the profile first; the lines here then look up controls declared
// in it and extend the finished layout.
frmDobuStressEcho::frmDobuStressEcho(const ResultFormProfile& profile, QWidget* parent) : StressEchoForm(profile, parent)
{
    // The attending physician's row: its code box is bound, its button and name added.
    txtPhysicianID = control<QLineEdit>(kPhysicianID);
    // The button comes back through the last argument, the name box as the return value.
    txtPhysician = addDoctorLookup(kPhysicianID.control, QStringLiteral("cmdPhysician"), QStringLiteral("txtPhysician"),
                                   NameFormat::DrLastCommaFirst, &cmdPhysician);
    txtCS = control<QLineEdit>(kCivilStatusBox);
    // The groups' rows keep to the top of the page, each heading right above its first row.
    QGridLayout* groups = page(kMMode);
    // Row indexes start at 0, so rowCount() is the index just past the last row in use. Giving
    // that empty row the stretch lets it take the spare height; stretching an occupied row would
    // pull the measurements apart.
    groups->setRowStretch(groups->rowCount(), 1);
}

void frmDobuStressEcho::examLoaded(const ResultRecord& record)
{
    // An empty code skips the search. When the search fails, the code box and the name box are
    // left as they are, so a code that no longer resolves is still visible.
    const QString code = record.value(kPhysicianID.column);
    if (!code.isEmpty() && gblCodeSearch->SearchListing(code, clscodesearch::Doctor)) {
        // The found record's ResultCode takes the place of the loaded code. The doctor record is
        // meaningful only after the successful search above, so keep these reads inside the
        // condition.
        txtPhysicianID->setText(gblCodeSearch->DoctorRecord().ResultCode);
        txtPhysician->setText(doctorName(gblCodeSearch->DoctorRecord(), NameFormat::DrFirstLast));
    }
}

void frmDobuStressEcho::loaded()
{
    // The base class must run first, because the hospital number read next belongs to the request
    // just loaded.
    StressEchoForm::loaded();
    // Without a patient master, or for a patient it cannot load, the code passed on is empty and
    // the box shows "Single", the same as for a patient with no code.
    const bool known = gblPatientMaster && gblPatientMaster->LoadPatient(txtHospNum->text());
    txtCS->setText(civilStatusWord(known ? gblPatientMaster->CivilStatus() : QString()));
}

} // namespace cardio::results
