#include "results/framework/frmEchoCheck.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace cardio::results;

namespace {

const QString kResult = QStringLiteral("Result");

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
        p.bindings = {
            Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, {.page = kResult}),
            Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"), Codec::AsTyped, {.page = kResult}),
            Binding::box(QStringLiteral("txtRequestingID"), QStringLiteral("Requesting Physician"), QStringLiteral("RequestDocID"),
                         Codec::AsTyped, {.page = header::Page}),
            Binding::rich(QStringLiteral("rtfResult"), QStringLiteral("RESULT"), QStringLiteral("Result"), Codec::TypedPlainTrimmed, {.page = kResult}),
            Binding::rich(QStringLiteral("rtfRecommendations"), QStringLiteral("RECOMMENDATIONS"), QStringLiteral("Recommendations"),
                          Codec::TypedPlainTrimmed, {.page = kResult}),
        };
        p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
        p.hiddenHeaderRows = QStringList{header::ExamName};
        p.cardioFellow = true;
        p.requestSource = RequestSource::LogBookRecord;
        p.reportFile = QStringLiteral("ExamEMG.rpt");
        p.commands.print = {Step::Save, Step::Print, Step::Close};
        p.doctorSearchByName = true;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        return p;
    }();
    return profile;
}

frmEchoCheck::frmEchoCheck(QWidget* parent) : ResultForm(declaration(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    txtFileNum = findChild<QLineEdit*>(QStringLiteral("txtFileNum"));
    txtTapeNum = findChild<QLineEdit*>(QStringLiteral("txtTapeNum"));
    rtfResult = findChild<QTextEdit*>(QStringLiteral("rtfResult"));
    rtfRecommendations = findChild<QTextEdit*>(QStringLiteral("rtfRecommendations"));
    // The requesting physician's row: its code box is bound, its button and name added.
    txtRequestingID = findChild<QLineEdit*>(QStringLiteral("txtRequestingID"));
    txtRequesting = addDoctorLookup(QStringLiteral("txtRequestingID"), QStringLiteral("cmdRequesting"), QStringLiteral("txtRequesting"), NameFormat::DrLastCommaFirst);
    cmdRequesting = findChild<QPushButton*>(QStringLiteral("cmdRequesting"));
    // Typed only: nothing loads or stores them.
    txtOccupation = addBox(kResult, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtPhoneNum = addBox(kResult, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    txtWeight = addBox(kResult, QStringLiteral("txtWeight"), QStringLiteral("Weight"));
    txtHeight = addBox(kResult, QStringLiteral("txtHeight"), QStringLiteral("Height"));
    cardio::ui::TypedTextFilter::install(txtHeight, false);
    txtBP = addBox(kResult, QStringLiteral("txtBP"), QStringLiteral("BP"));
}

void frmEchoCheck::examLoaded(const ResultRecord& record)
{
    const QString code = record.value(QStringLiteral("RequestDocID"));
    if (!code.isEmpty() && gblCodeSearch->SearchListing(code, clscodesearch::Doctor)) {
        const DoctorRow& doctor = gblCodeSearch->DoctorRecord();
        txtRequesting->setText(QStringLiteral("DR. ") + doctor.LastName + QStringLiteral(", ") + doctor.FirstName);
    }
}

void frmEchoCheck::loaded()
{
    const QString hospNum = txtHospNum->text();
    if (gblPatientMaster->LoadPatient(hospNum)) {
        txtOccupation->setText(gblPatientMaster->Occupation());
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
    } else if (!hospNum.isEmpty()) {
        cardio::db::RecordSet cash = data::cashPatient(cardio::sharedConnection(), hospNum);
        if (!cash.isEmpty() && cash.columnIndex(QStringLiteral("Occupation")) >= 0)
            txtOccupation->setText(cash.text(QStringLiteral("Occupation")));
    }
    // A transaction patient's admission date is the request's.
    if (hospNum.startsWith(QLatin1Char('T')))
        txtAdmDate->setText(txtTransDate->text());
}
