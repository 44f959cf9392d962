/*
 * Sets up the result form whose record is the echo row: file and tape numbers, two free texts and
 * a requesting physician. declaration() describes the record, bindings and commands for
 * ResultForm; the constructor then fetches the bound boxes and adds those that are not part of the
 * record. Values take three ways: bound boxes belong to the echo row, weight, height and blood
 * pressure are kept beside it, and occupation and phone are shown for reading. After a load,
 * examLoaded() puts a name to the physician's code and loaded() fills what depends on the header.
 */
#include "results/framework/frmEchoCheck.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace cardio::results {

namespace {

// Stands before the bindings because they copy it: objects at namespace scope in one source file
// are initialised from top to bottom.
const QString kResult = QStringLiteral("Result");
const Binding kFileNum = Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped,
                                      {.page = kResult});
const Binding kTapeNum = Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"), Codec::AsTyped,
                                      {.page = kResult});
const Binding kRequestingID = Binding::box(QStringLiteral("txtRequestingID"), QStringLiteral("Requesting Physician"),
                                           QStringLiteral("RequestDocID"), Codec::AsTyped, {.page = header::Page});
const Binding kResultText = Binding::rich(QStringLiteral("rtfResult"), QStringLiteral("RESULT"), QStringLiteral("Result"),
                                          Codec::TypedPlainTrimmed, {.page = kResult});
const Binding kRecommendations = Binding::rich(QStringLiteral("rtfRecommendations"), QStringLiteral("RECOMMENDATIONS"),
                                               QStringLiteral("Recommendations"), Codec::TypedPlainTrimmed, {.page = kResult});

// The columns and the arguments are two separate lists in different orders. The result date is an
// argument between tape number and result but not a column here, and the requesting physician ends
// both lists. A new field usually needs a place in each.
RecordDeclaration echoRecord()
{
    using A = RecordArgument;
    RecordDeclaration d;
    d.table = QStringLiteral("Cardio..tbHrt_ExamEcho");
    d.searchProcedure = QStringLiteral("Cardio..sp_hrtsearchresult");
    d.procedure = QStringLiteral("Cardio..sp_HrtEcho");
    d.columns = {{QStringLiteral("FileNum")}, {QStringLiteral("TapeNum")}, {QStringLiteral("Result")},
                 {QStringLiteral("Recommendations")}, {QStringLiteral("RequestDocID")}};
    d.arguments = {A::mode(),
                   A::key(),
                   A::value(QStringLiteral("FileNum"), ArgumentFormat::Trimmed),
                   A::value(QStringLiteral("TapeNum"), ArgumentFormat::Trimmed),
                   A::resultDate(ArgumentFormat::DayOnly),
                   A::value(QStringLiteral("Result")),
                   A::value(QStringLiteral("Recommendations")),
                   A::value(QStringLiteral("RequestDocID"), ArgumentFormat::Trimmed)};
    return d;
}

} // namespace

const ResultFormProfile& frmEchoCheck::declaration()
{
    static const ResultFormProfile profile = [] {
        ResultFormProfile p = examGeneration();
        p.caption = QStringLiteral("EMG");
        p.exam = echoRecord();
        // Takes the table name from the record, so p.exam must be set first. The three names have
        // to match those the constructor gives to keep().
        p.companions << keptBeside(p.exam.table, {QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("BP")});
        p.bindings = {kFileNum, kTapeNum, kRequestingID, kResultText, kRecommendations};
        p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
        p.hiddenHeaderRows = QStringList{header::ExamName};
        p.cardioFellow = true;
        p.requestSource = RequestSource::LogBookRecord;
        p.reportFile = QStringLiteral("ExamEMG.rpt");
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        p.doctorSearchByName = true;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.checksResultDate = true;
        return p;
    }();
    return profile;
}

frmEchoCheck::frmEchoCheck(QWidget* parent) : ResultForm(declaration(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    txtFileNum = control<QLineEdit>(kFileNum);
    txtTapeNum = control<QLineEdit>(kTapeNum);
    rtfResult = control<QTextEdit>(kResultText);
    rtfRecommendations = control<QTextEdit>(kRecommendations);
    // The requesting physician's row: its code box is bound, its button and name added.
    txtRequestingID = control<QLineEdit>(kRequestingID);
    // The look-up is tied to the code box by the control name in the binding, so both use the same
    // constant. The button comes back through the last argument.
    txtRequesting = addDoctorLookup(kRequestingID.control, QStringLiteral("cmdRequesting"), QStringLiteral("txtRequesting"),
                                    NameFormat::DrLastCommaFirst, &cmdRequesting);
    // The patient's, shown; the typed weight, height and blood pressure are kept beside the record.
    txtOccupation = addBox(kResult, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtPhoneNum = addBox(kResult, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    // The box is added first and then registered; the last text is the name under which its value
    // is kept, one of those listed in declaration().
    txtWeight = keep(addBox(kResult, QStringLiteral("txtWeight"), QStringLiteral("Weight")), QStringLiteral("Weight"));
    txtHeight = keep(addBox(kResult, QStringLiteral("txtHeight"), QStringLiteral("Height")), QStringLiteral("Height"));
    cardio::ui::TypedTextFilter::install(txtHeight, false);
    txtBP = keep(addBox(kResult, QStringLiteral("txtBP"), QStringLiteral("BP")), QStringLiteral("BP"));
}

// Names the requesting physician of the loaded code.
void frmEchoCheck::examLoaded(const ResultRecord& record)
{
    // The conditions depend on their order: an empty code is not searched, and DoctorRecord() is
    // read after a search that found the doctor. An unknown code leaves the name box as it is.
    const QString code = record.value(QStringLiteral("RequestDocID"));
    if (!code.isEmpty() && gblCodeSearch->SearchListing(code, clscodesearch::Doctor))
        txtRequesting->setText(doctorName(gblCodeSearch->DoctorRecord(), NameFormat::DrLastCommaBlankFirstOnly));
}

// Reads the hospital number and transaction date from their boxes, so those must be filled by the
// time this runs. With hospital number T2045 the admission date takes over the text of the
// transaction date; with 2045 it keeps what it had. The test is for a capital T.
void frmEchoCheck::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
    // A transaction patient's admission date is the request's.
    if (txtHospNum->text().startsWith(QLatin1Char('T')))
        txtAdmDate->setText(txtTransDate->text());
}

} // namespace cardio::results
