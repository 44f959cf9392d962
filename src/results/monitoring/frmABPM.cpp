/*
 * Declares the ABPM window and adds what its profile does not cover: five patient boxes and a
 * lookup for the requesting physician. The constructor builds those controls after MonitoringForm
 * has made the bound ones. The physician's code is bound to the record, while the name beside it
 * is only looked up, by cmdRequesting_Click() when picked and by loaded() when a result is read.
 * Both ways use the same name format, so the name looks the same either way.
 */
#include "results/monitoring/frmABPM.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results {

using monitoring::MonitoringForm;

namespace {

const QString kDetails = QStringLiteral("Details");
// Placed on the header page and kept as a constant so that the constructor can find the box and
// extend its row.
const Binding kRequesting = Binding::box("txtRequestingID", "Requesting Physician", "RequestDocID", Codec::AsTyped, {.page = header::Page});

} // namespace

const ResultFormProfile& frmABPM::declaration()
{
    static const ResultFormProfile profile = [] {
        // The result date stands between TapeNum and Medication in the procedure's arguments, and
        // the physician's code comes last, trimmed. Reordering these lists changes which argument
        // a value reaches.
        ResultFormProfile p = MonitoringForm::fellowFrame(
            "ABPM",
            monitoring::record("Cardio..tbHrt_ExamABPM", "Cardio..sp_HrtABPM",
                               QList<RecordArgument>{RecordArgument::mode(), RecordArgument::key()}
                                   << monitoring::values({"FileNum", "TapeNum"}, ArgumentFormat::Trimmed) << RecordArgument::resultDate()
                                   << monitoring::values({"Medication", "Remarks"})
                                   << RecordArgument::value("RequestDocID", ArgumentFormat::Trimmed)),
            "ExamABPM.rpt",
            {MonitoringForm::entry("txtFileNum", "File #", "FileNum"),
             MonitoringForm::entry("txtTapeNum", "Tape #", "TapeNum"), kRequesting,
             Binding::rich("rtfMedication", "MEDICATION", "Medication", Codec::TypedPlainTrimmed, {.page = kDetails}),
             Binding::rich("rtfRemarks", "REMARKS", "Remarks", Codec::TypedPlainTrimmed, {.page = kDetails})});
        p.reportFolder = ReportFolder::Results;
        p.reportCaption = "ABPM";
        p.readerCodeEntered = NameFormat::DrLastCommaFirst;
        // Turns on the profile's check of the result date for this form.
        p.checksResultDate = true;
        // Enter looks the four code boxes' doctors up; every other box keeps the focus.
        p.enter = ui::EnterRule::StaysPut;
        return p;
    }();
    return profile;
}

frmABPM::frmABPM(QWidget* parent) : MonitoringForm(declaration(), parent)
{
    // These five boxes are added outside the profile's bindings, and none of their names is among
    // the arguments declared for the save.
    txtOccupation = addBox(kDetails, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtHeight = addBox(kDetails, QStringLiteral("txtHeight"), QStringLiteral("Height"), true);
    txtWeight = addBox(kDetails, QStringLiteral("txtWeight"), QStringLiteral("Weight"), true);
    txtBP = addBox(kDetails, QStringLiteral("txtBP"), QStringLiteral("BP"), true);
    txtPhoneNum = addBox(kDetails, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    // The requesting physician's row: its code box, lookup button and name, both boxes editable.
    txtRequestingID = control<QLineEdit>(kRequesting);
    cmdRequesting = cardio::ui::newButton(QStringLiteral("cmdRequesting"), QStringLiteral("..."));
    // Created without a parent; adding it to the row's layout gives it one, which then owns and
    // deletes it.
    txtRequesting = new QLineEdit;
    txtRequesting->setObjectName(QStringLiteral("txtRequesting"));
    txtRequestingID->parentWidget()->layout()->addWidget(cmdRequesting);
    txtRequestingID->parentWidget()->layout()->addWidget(txtRequesting);
    // The button and the Enter key both end in the same handler. Enter switches the code search to
    // search mode first, so the order of those two calls matters.
    onSignal(cmdRequesting, &QPushButton::clicked, [this] { cmdRequesting_Click(); });
    onSignal(txtRequestingID, &QLineEdit::returnPressed, [this] {
        gblCodeSearch->setSearchMode(true);
        cmdRequesting_Click();
    });
}

void frmABPM::cmdRequesting_Click()
{
    // Passes the code box and the name box together, with the code typed so far as the starting
    // point, so that one pick can serve both.
    pickDoctor(txtRequestingID, txtRequesting, NameFormat::DrLastCommaFirst, txtRequestingID->text());
}

// The patient's occupation and telephone number, and the requesting physician's name.
void frmABPM::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
    const QString requesting = txtRequestingID->text();
    // Cleared before the lookup, so that an empty or unknown code leaves the name blank and not
    // that of an earlier result.
    txtRequesting->clear();
    // An empty code skips the search altogether. DoctorRecord() is read only after SearchListing()
    // succeeds, because it belongs to the search just made.
    if (!requesting.isEmpty() && gblCodeSearch->SearchListing(requesting, clscodesearch::Doctor))
        txtRequesting->setText(doctorName(gblCodeSearch->DoctorRecord(), NameFormat::DrLastCommaFirst));
}

} // namespace cardio::results
