#include "results/arterial/frmArterialLower_Ver2.h"
#include "results/framework/VascularHistory.h"
#include "platform/suite/clsPatient.h"
#include "results/arterial/ArterialLowerRecord.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QLineEdit>

using namespace cardio::results;
using namespace cardio::results::arterial;

namespace {

const QString kScreen1 = QStringLiteral("Screen 1");
const QString kScreen2 = QStringLiteral("Screen 2");
const QString kScreen3 = QStringLiteral("Screen 3");

const QStringList& kChecks = vascularHistoryChecks();
// The first box under the heading "CURRENT SYMPTOMS".
constexpr int kFirstSymptom = kFirstVascularSymptom;

// The record's values with the form's height, weight and check list after them.
RecordDeclaration examRow()
{
    RecordDeclaration d = arterialLowerRecord();
    for (const char* name : {"Height", "Weight", "Arterial"}) {
        d.columns << RecordColumn{QString::fromLatin1(name)};
        d.arguments << RecordArgument::value(QString::fromLatin1(name));
    }
    return d;
}

// The history and symptoms check list in two columns under their headings.
const Binding kHistory = [] {
    Binding b = vascularHistory(QStringLiteral("chkCarotid"), QString(), QStringLiteral("Arterial"), {kScreen1, {}});
    b.sections = {{kVascularHistoryHeading, kFirstSymptom}, {kVascularSymptomsHeading, int(kChecks.size()) - kFirstSymptom}};
    return b;
}();

// The patient's telephone number, shown in the header and never stored.
const Binding kPhoneBox = [] {
    Binding b = Binding::box(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), {}, Codec::AsTyped, {.page = header::Page});
    b.readOnly = true;
    return b;
}();

} // namespace

namespace cardio::results {

const ResultFormProfile& frmArterialLower_Ver2::declaration()
{
    static const ResultFormProfile p = [] {
        ResultFormProfile p;
        p.caption = QStringLiteral("Arterial Lower Extremities");
        p.exam = examRow();
        p.examAlwaysRead = true;
        p.requestSource = RequestSource::LogBookRecord;
        p.headerCaptions = {{header::Doctor, QStringLiteral("Physician")}, {header::Reader, QStringLiteral("Reader")}};
        p.hiddenHeaderRows = {header::ExamName};
        p.bindings << header::box(QStringLiteral("txtFileNum"), QStringLiteral("FileNum"), QStringLiteral("FileNum"))
                   << header::box(QStringLiteral("txtTapeNum"), QStringLiteral("VHS #"), QStringLiteral("TapeNum"))
                   << header::box(QStringLiteral("txtHeight"), QStringLiteral("Height"), QStringLiteral("Height"))
                   << header::box(QStringLiteral("txtWeight"), QStringLiteral("Weight"), QStringLiteral("Weight"))
                   << header::box(QStringLiteral("txtReason"), QStringLiteral("Diagnosis"), QStringLiteral("Reason"), Codec::Backticks)
                   << header::box(QStringLiteral("txtTechnologist"), QStringLiteral("Technologist"), QStringLiteral("Technologist"))
                   << kPhoneBox
                   << kHistory
                   << segmentGrid(kScreen2)
                   << Binding::memo(QStringLiteral("txtComment"), QStringLiteral("Comments"), QStringLiteral("Comment"),
                                    Codec::PlainBackticks, {kScreen3, {}})
                   << Binding::memo(QStringLiteral("txtConclusion"), QStringLiteral("Conclusion"), QStringLiteral("Conclusion"),
                                    Codec::PlainBackticks, {kScreen3, {}});
        // Arguments 13 on: no fellow, empty, no technologist, the verifier (none: this form
        // never verifies), three empty.
        p.logTail = {LogArgument::Empty, LogArgument::Empty, LogArgument::Empty, LogArgument::Verifier,
                     LogArgument::Empty, LogArgument::Empty, LogArgument::Empty};
        p.commands.save = {Step::RequireReader, Step::Save, Step::Close};
        p.commands.print = {Step::RequireReader, Step::Save, Step::Close, Step::Print};
        p.coded = CodedSource::RadiologySearch;
        p.codedTarget = QStringLiteral("txtConclusion");
        p.reportFile = QStringLiteral("ArterialLower.rpt");
        p.reportCaption = QStringLiteral("Arterial Duplex Scan");
        p.reportParameters = ReportParameters::Request;
        p.commandRow.codedName = QStringLiteral("cmdCoded");
        p.commandRow.printCaption = QStringLiteral("P&rint&&Save");
        p.commandRow.cancelName = QStringLiteral("cmdExit");
        // The form sees no key before its boxes: Enter looks the code boxes' doctors up and
        // every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        return p;
    }();
    return p;
}

frmArterialLower_Ver2::frmArterialLower_Ver2(QWidget* parent) : ResultForm(declaration(), parent)
{
    tabResult->setObjectName(QStringLiteral("SSTab1"));
    tabResult->setCurrentIndex(0);
    txtDoctorId->setReadOnly(true);
    txtZipCode->setReadOnly(true);
    // The close discards at once, without a question.
    closesWithoutAsking();
    txtPhoneNum = control<QLineEdit>(kPhoneBox);
}

// A quirk of this form: a saved result shows its exam row's result date, a new one keeps the
// day's date though the exam row fills its other values.
void frmArterialLower_Ver2::examLoaded(const ResultRecord& exam)
{
    if (ShowRecord())
        txtResultDate->setDateTime(exam.dateValue(QStringLiteral("ResultDate")));
}

void frmArterialLower_Ver2::loaded()
{
    if (!txtHospNum->text().isEmpty() && gblPatientMaster && gblPatientMaster->LoadPatient(txtHospNum->text()))
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
}

} // namespace cardio::results
