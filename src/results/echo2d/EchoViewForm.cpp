#include "results/echo2d/EchoViewForm.h"
#include "platform/suite/clsPatient.h"
#include "platform/suite/clscodesearch.h"
#include "platform/ui/FormBehaviour.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cardio::results::echo2d {

namespace {

const QString kRequestingCode = QStringLiteral("txtRequestingID");

} // namespace

ResultFormProfile EchoViewForm::frame(const QString& caption, const RecordDeclaration& exam, const QString& report,
                                      const QString& reportCaption)
{
    ResultFormProfile p = examGeneration();
    p.caption = caption;
    p.exam = exam;
    p.hiddenHeaderRows = {header::ExamName};
    p.headerCaptions.insert(header::Reader, QStringLiteral("Reader"));
    p.commands.save = {Step::Save};
    p.commands.print = {Step::Save, Step::Print, Step::Close};
    p.reportFile = report;
    p.reportCaption = reportCaption;
    return p;
}

Binding EchoViewForm::requesting()
{
    return Binding::box(kRequestingCode, QStringLiteral("Requesting Physician"), QStringLiteral("RequestDocID"), Codec::AsTyped,
                        {header::Page});
}

EchoViewForm::EchoViewForm(const ResultFormProfile& profile, NameFormat requestingLoaded, QWidget* parent)
    : ResultForm(profile, parent), m_requestingLoaded(requestingLoaded)
{
    cmdPrint->setText(QStringLiteral("&Print / Save"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    txtRequestingID = control<QLineEdit>(requesting());
    txtRequesting = addDoctorLookup(kRequestingCode, QStringLiteral("cmdRequesting"), QStringLiteral("txtRequesting"),
                                    NameFormat::DrLastCommaFirst, &cmdRequesting);
    // Enter in the code box looks the doctor up in search mode; a found one moves the focus on.
    disconnect(txtRequestingID, &QLineEdit::returnPressed, this, nullptr);
    connect(txtRequestingID, &QLineEdit::returnPressed, this, [this] {
        gblCodeSearch->setSearchMode(true);
        const QString before = txtRequesting->text();
        pickDoctor(txtRequestingID, txtRequesting, NameFormat::DrLastCommaFirst, txtRequestingID->text());
        if (txtRequesting->text() != before)
            focusNextChild();
    });
    txtOccupation = addInertBox(QStringLiteral("txtOccupation"), QStringLiteral("Occupation"));
    txtPhoneNum = addInertBox(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"));
    txtBP = addInertBox(QStringLiteral("txtBP"), QStringLiteral("BP"));
    if (!profile.cardioFellow) {
        // Shown, but never filled, looked up or saved.
        txtCardioFellowID = addInertBox(QStringLiteral("txtCardioFellowID"), QStringLiteral("Cardio-Fellow"));
        txtCardioFellow = new QLineEdit;
        txtCardioFellow->setObjectName(QStringLiteral("txtCardioFellow"));
        txtCardioFellow->setReadOnly(true);
        cmdCardioFellow = ui::newButton(QStringLiteral("cmdCardioFellow"), QStringLiteral("..."));
        QLayout* row = txtCardioFellowID->parentWidget()->layout();
        row->addWidget(cmdCardioFellow);
        row->addWidget(txtCardioFellow);
    }
}

QLineEdit* EchoViewForm::addInertBox(const QString& name, const QString& caption)
{
    auto* grid = static_cast<QGridLayout*>(findChild<QGroupBox*>(QStringLiteral("fraDetails"))->layout());
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* box = new QLineEdit;
    box->setObjectName(name);
    ui::EnterMovesFocus::install(box);
    line->addWidget(box);
    const int at = grid->rowCount();
    grid->addWidget(new QLabel(caption), at, 0);
    grid->addWidget(row, at, 1);
    return box;
}

void EchoViewForm::examLoaded(const ResultRecord& record)
{
    const QString code = record.value(QStringLiteral("RequestDocID"));
    txtRequesting->clear();
    if (!code.isEmpty() && gblCodeSearch->SearchListing(code, clscodesearch::Doctor))
        txtRequesting->setText(doctorName(gblCodeSearch->DoctorRecord(), m_requestingLoaded));
    // The exam row's result date replaces the result log's.
    const QDateTime saved = record.dateValue(QStringLiteral("ResultDate"));
    if (!record.value(QStringLiteral("ResultDate")).isEmpty() && saved.isValid())
        txtResultDate->setDateTime(saved);
}

void EchoViewForm::loaded()
{
    if (!txtHospNum->text().isEmpty() && gblPatientMaster->LoadPatient(txtHospNum->text()))
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
}

} // namespace cardio::results::echo2d
