/*
 * Declares an ECG form with measurements and morphology in two frames of one page and the
 * interpretation on another. declaration() puts the boxes from bindings() into the profile
 * returned by examGeneration(), and the constructor passes the result to ResultForm before adding
 * five more boxes. Height, weight and BP among these are kept in the exam row through the
 * profile's companions, while loaded() fills occupation and phone. The doctor's title goes to the
 * result log with the log tail and is read back from clsLogBook.
 */
#include "results/ecg/frmExamECG_Qestan.h"
#include "records/clsLogBook.h"
#include "results/ecg/EcgData.h"

#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

namespace {

// The page name is also what the constructor passes to addBox(), so both uses need the same text,
// ampersand included; the constant ensures that.
const QString kDetails = QStringLiteral("&Details");
const QString kInterpretations = QStringLiteral(" &Interpretations");

Binding box(const QString& control, const QString& caption, const QString& column, const QString& page, const QString& frame = {})
{
    return Binding::box(control, caption, column, Codec::AsTyped, {.page = page, .frame = frame});
}

// Named on its own because loaded() uses the same binding to find the title box again.
const Binding kDoctorTitle = box("txtDoctorTitle", "Doctor Title:", "DoctorTitle", header::Page);

QList<Binding> bindings()
{
    const QString measurements = QStringLiteral("MEASUREMENTS");
    const QString morphology = QStringLiteral("MORPHOLOGY");
    return {kDoctorTitle,
            box("txtFileNum", "File #", "FileNum", header::Page),
            box("txtTapeNum", "Tape #", "TapeNum", header::Page),
            box("txtRateAtrial", "RATE-ATRIAL:          BPM", "RateAtrial", kDetails, measurements),
            box("txtVenticular", "VENTRICULAR:          BPM", "Ventricular", kDetails, measurements),
            box("txtPR", "PR:          sec.", "PR", kDetails, measurements),
            box("txtQRS", "QRS:          sec.", "QRS", kDetails, measurements),
            box("txtAxis", "AXIS:          deg.", "Axis", kDetails, measurements),
            box("txtQTA", "QTA:          sec.", "QTA", kDetails, measurements),
            box("txtATsec", "AT:          sec.", "ATSec", kDetails, measurements),
            box("txtPWave", "P WAVE:", "PWave", kDetails, morphology),
            box("txtQRSComplex", "QRS COMPLEX:", "QRSComplex", kDetails, morphology),
            box("txtSTSegment", "ST SEGMENT:", "STSegment", kDetails, morphology),
            box("txtTWave", "T WAVE:", "Twave", kDetails, morphology),
            box("txtOthers", "OTHERS:", "Others", kDetails, morphology),
            Binding::memo("txtInterpretations", {}, "Interpretations", Codec::AsTyped, {.page = kInterpretations})};
}

} // namespace

const ResultFormProfile& frmExamECG_Qestan::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = examGeneration();
        p.caption = QStringLiteral("Electrocardiogram (ECG)");
        p.exam = clsECGQestan::declarationOf();
        p.bindings = bindings();
        p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
        p.hiddenHeaderRows = QStringList{header::ExamName, header::Technologist};
        p.cardioFellow = true;
        p.requestSource = RequestSource::LogBookRecord;
        // Names the column bound by kDoctorTitle, so the title typed in that box is what the log
        // receives.
        p.logTail = {LogValue::of(QStringLiteral("DoctorTitle"))};
        // Saving comes before printing and closing comes last, whereas EchoForm::family() closes
        // before it prints.
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        p.coded = CodedSource::RadiologySearch;
        // Has to equal the control name of the memo in bindings().
        p.codedTarget = QStringLiteral("txtInterpretations");
        // Typed beside the result and kept in the row.
        p.companions << keptBeside(QStringLiteral("Cardio..tbHrt_ExamECG_QESTAN"),
                                   {QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("BP")});
        p.commandRow.printCaption = QStringLiteral("&Print / Save");
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrFirstLast;
        p.doctorSearchByName = true;
        p.readerSearchByName = true;
        p.reportFile = QStringLiteral("ExamECG.rpt");
        p.reportCaption = QStringLiteral("ECG Report");
        // No box moves the focus on by itself: Enter in a code box looks its doctor up.
        p.enter = ui::EnterRule::StaysPut;
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmExamECG_Qestan::frmExamECG_Qestan(QWidget* parent) : ResultForm(declaration(), parent)
{
    txtOccupation = addBox(kDetails, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtPhoneNum = addBox(kDetails, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    // keep() ties a box to a column, and the three columns named here repeat the profile's
    // keptBeside list. A box added to one has to be added to the other.
    txtHeight = keep(addBox(kDetails, QStringLiteral("txtHeight"), QStringLiteral("Height")), QStringLiteral("Height"));
    txtWeight = keep(addBox(kDetails, QStringLiteral("txtWeight"), QStringLiteral("Weight")), QStringLiteral("Weight"));
    txtBP = keep(addBox(kDetails, QStringLiteral("txtBP"), QStringLiteral("BP")), QStringLiteral("BP"));
}

// The saved result's doctor title from the result log; a walk-in's admission date is the
// request's date.
void frmExamECG_Qestan::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
    // When ShowRecord() holds, the log's title replaces whatever the box contains. The control is
    // used without a null check, so kDoctorTitle has to stay in bindings().
    if (ShowRecord())
        control<QLineEdit>(kDoctorTitle)->setText(clsLogBook::instance().DoctorTitle());
    // A number such as "T1024" gets the request's date, while "1024" leaves the admission date
    // alone. The comparison is case-sensitive, and an unset property gives an empty string, which
    // does not match.
    if (property("PatHospNum").toString().startsWith(QLatin1Char('T')))
        txtAdmDate->setText(txtTransDate->text());
}

} // namespace cardio::results
