#include "results/monitoring/frmABPM.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLayout>

using namespace cardio::results;
using cardio::results::monitoring::MonitoringForm;

namespace {
const QString kDetails = QStringLiteral("Details");
}

const ResultFormProfile& frmABPM::declaration()
{
    static const ResultFormProfile profile = [] {
        const QList<RecordColumn> columns{{QStringLiteral("FileNum")}, {QStringLiteral("TapeNum")}, {QStringLiteral("Medication")},
                                          {QStringLiteral("Remarks")}, {QStringLiteral("RequestDocID")}};
        const QList<RecordArgument> arguments{RecordArgument::mode(),
                                              RecordArgument::key(),
                                              RecordArgument::value(QStringLiteral("FileNum"), ArgumentFormat::Trimmed),
                                              RecordArgument::value(QStringLiteral("TapeNum"), ArgumentFormat::Trimmed),
                                              RecordArgument::resultDate(),
                                              RecordArgument::value(QStringLiteral("Medication")),
                                              RecordArgument::value(QStringLiteral("Remarks")),
                                              RecordArgument::value(QStringLiteral("RequestDocID"), ArgumentFormat::Trimmed)};
        ResultFormProfile p = MonitoringForm::family(
            QStringLiteral("ABPM"),
            MonitoringForm::record(QStringLiteral("Cardio..tbHrt_ExamABPM"), QStringLiteral("Cardio..sp_HrtABPM"), columns, arguments),
            QStringLiteral("ExamABPM.rpt"));
        p.technicianList = false;
        p.cardioFellow = true;
        p.hiddenHeaderRows = QStringList{header::ExamName};
        p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
        p.requestSource = RequestSource::LogBookRecord;
        p.logTail = {LogArgument::CardioFellow};
        p.reportFolder = ReportFolder::Results;
        p.reportCaption = QStringLiteral("ABPM");
        p.commands.save = {Step::Save, Step::Close};
        p.commands.print = {Step::Save, Step::Close, Step::Print};
        p.coded = CodedSource::None;
        p.doctorPicked = NameFormat::DrLastCommaFirst;
        p.doctorCodeEntered = NameFormat::DrFirstLast;
        p.readerCodeEntered = NameFormat::DrLastCommaFirst;
        p.doctorSearchByName = true;
        const Placement entry{header::Page};
        p.bindings = {Binding::box(QStringLiteral("txtFileNum"), QStringLiteral("File #"), QStringLiteral("FileNum"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtTapeNum"), QStringLiteral("Tape #"), QStringLiteral("TapeNum"), Codec::AsTyped, entry),
                      Binding::box(QStringLiteral("txtRequestingID"), QStringLiteral("Requesting Physician"), QStringLiteral("RequestDocID"),
                                   Codec::AsTyped, entry),
                      Binding::rich(QStringLiteral("rtfMedication"), QStringLiteral("MEDICATION"), QStringLiteral("Medication"),
                                    Codec::TypedPlainTrimmed, {kDetails}),
                      Binding::rich(QStringLiteral("rtfRemarks"), QStringLiteral("REMARKS"), QStringLiteral("Remarks"), Codec::TypedPlainTrimmed,
                                    {kDetails})};
        return p;
    }();
    return profile;
}

frmABPM::frmABPM(QWidget* parent) : MonitoringForm(declaration(), parent)
{
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    txtOccupation = addBox(kDetails, QStringLiteral("txtOccupation"), QStringLiteral("Occupation"), true);
    txtHeight = addBox(kDetails, QStringLiteral("txtHeight"), QStringLiteral("Height"), true);
    txtWeight = addBox(kDetails, QStringLiteral("txtWeight"), QStringLiteral("Weight"), true);
    txtBP = addBox(kDetails, QStringLiteral("txtBP"), QStringLiteral("BP"), true);
    txtPhoneNum = addBox(kDetails, QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"), true);
    // The requesting physician's row: its code box, lookup button and name.
    txtRequestingID = findChild<QLineEdit*>(QStringLiteral("txtRequestingID"));
    auto* row = findChild<QWidget*>(QStringLiteral("row:txtRequestingID"));
    cmdRequesting = cardio::ui::newButton(QStringLiteral("cmdRequesting"), QStringLiteral("..."));
    txtRequesting = new QLineEdit;
    txtRequesting->setObjectName(QStringLiteral("txtRequesting"));
    row->layout()->addWidget(cmdRequesting);
    row->layout()->addWidget(txtRequesting);
    connect(cmdRequesting, &QPushButton::clicked, this, &frmABPM::cmdRequesting_Click);
    connect(txtRequestingID, &QLineEdit::returnPressed, this, [this] {
        gblCodeSearch->setSearchMode(true);
        cmdRequesting_Click();
    });
}

void frmABPM::cmdRequesting_Click()
{
    pickDoctor(txtRequestingID, txtRequesting, NameFormat::DrLastCommaFirst, txtRequestingID->text());
}

// The patient's occupation and telephone number, and the requesting physician's name.
void frmABPM::loaded()
{
    fillOccupation(txtOccupation, txtPhoneNum);
    const QString requesting = txtRequestingID->text();
    txtRequesting->clear();
    if (!requesting.isEmpty() && gblCodeSearch->SearchListing(requesting, clscodesearch::Doctor))
        txtRequesting->setText(doctorName(gblCodeSearch->DoctorRecord(), NameFormat::DrLastCommaFirst));
}
