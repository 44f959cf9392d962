/*
 * Builds a small dialog where pressing Enter in the number field looks a patient up and opens
 * PatientLedger.RPT at once; there is no separate print button. The type chosen in the combo
 * decides which of two lookups runs, and each lookup ends by handing print() a list of values in
 * the same positional order. The in-patient path reads its patient from the global patient search,
 * the out-patient path from the shared clsFunction object, so both read results only after their
 * lookup has succeeded.
 */
#include "requests/maintenance/frmPatientLedger.h"
#include "platform/ui/SessionWindow.h"
#include "requests/RequestData.h"

#include "platform/database/Connection.h"
#include "platform/suite/clsPatientSearch.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "shared/Connections.h"
#include "shared/Globals.h"
#include "shared/clsFunction.h"
#include "shared/modRedurIzadi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;
using cardio::ui::Prompts;

namespace {

// The AP marker makes hh a 12-hour field, so 14:05:09 prints as 02:05:09 PM. Upper-case MM is the
// month and lower-case mm the minutes.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");

QLabel* valueLabel(QWidget* parent, int index)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblRequestEntry_%1").arg(index));
    return label;
}

} // namespace

frmPatientLedger& frmPatientLedger::instance()
{
    return cardio::ui::sessionWindow<frmPatientLedger>([] { return new frmPatientLedger; });
}

frmPatientLedger::frmPatientLedger(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPatientLedger"));
    setWindowTitle(QStringLiteral("Patient's Account Ledger"));
    cboPatientType = new QComboBox(this);
    cboPatientType->setObjectName(QStringLiteral("cboPatientType"));
    cboPatientType->addItems({QStringLiteral("Inpatient"), QStringLiteral("Outpatient")});
    txtRequestEntry = new QLineEdit(this);
    txtRequestEntry->setObjectName(QStringLiteral("txtRequestEntry"));
    cardio::ui::TypedTextFilter::install(txtRequestEntry, true);
    lblHospNum = valueLabel(this, 0);
    lblStation = valueLabel(this, 1);
    lblName = valueLabel(this, 2);
    lblRoom = valueLabel(this, 3);
    lblDoctor = valueLabel(this, 4);
    // The button is given no parent here; adding it to the dialog's layout below makes the dialog
    // its owner.
    cmdClose = cardio::ui::newButton(QStringLiteral("cmdClose"), QString());
    cmdClose->setText(QStringLiteral("X"));

    auto* frame = new QGroupBox(this);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Patient Type"), cboPatientType);
    form->addRow(QStringLiteral("Admission #"), txtRequestEntry);
    form->addRow(QStringLiteral("Name"), lblName);
    form->addRow(QStringLiteral("Doctor"), lblDoctor);
    form->addRow(QStringLiteral("Hospital #"), lblHospNum);
    form->addRow(QStringLiteral("Station"), lblStation);
    form->addRow(QStringLiteral("Room"), lblRoom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);

    cardio::ui::declareEnter(cboPatientType, cardio::ui::EnterRule::StaysPut);
    // The activated signal comes from the user's own choice, not from setCurrentIndex, so
    // Form_Load has to enable the entry field itself.
    connectGuarded(cboPatientType, qOverload<int>(&QComboBox::activated), this, [this] { txtRequestEntry->setEnabled(true); });
    cardio::ui::declareEnter(txtRequestEntry, cardio::ui::EnterRule::StaysPut);
    connectGuarded(txtRequestEntry, &QLineEdit::returnPressed, this, [this] { search(); });
    connectGuarded(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void frmPatientLedger::Form_Load()
{
    move(0, 0);
    cboPatientType->setCurrentIndex(0);
    cboPatientType->setEnabled(true);
    txtRequestEntry->setEnabled(true);
}

QString frmPatientLedger::GetDcrDate(const QString& admissionNum)
{
    const QDateTime date = cardio::requests::data::admissionDischargeDate(cardio::userConnection(), admissionNum);
    return date.isValid() ? date.toString(kDateFormat) : QString();
}

void frmPatientLedger::search()
{
    // The indexes follow the order in which the constructor added the items: 0 is Inpatient, 1 is
    // Outpatient. With nothing selected the index is -1 and neither lookup runs.
    if (cboPatientType->currentIndex() == 0)
        printInpatient();
    else if (cboPatientType->currentIndex() == 1)
        printOutpatient();
}

void frmPatientLedger::printInpatient()
{
    // The null test must stay first, since the second operand dereferences the pointer. A failed
    // validation returns with the typed number still in the field, and the dereference of
    // Admission() below relies on the validation having succeeded.
    if (!gblPatientSearch || !gblPatientSearch->ValidateAdmission(txtRequestEntry->text()))
        return;
    const clsAdmission& admission = *gblPatientSearch->Admission();
    const QString dcrDate = GetDcrDate(admission.Idnumber());
    // The field can be emptied before printing because the report takes its number from the
    // admission, not from the field.
    txtRequestEntry->clear();
    const PatientAddress& address = admission.Patient().Address;
    // The report receives fourteen values by position; the tenth is the admission date, the
    // eleventh the discharge date, the thirteenth the type letter. A missing date goes in as an
    // empty string so that the later values keep their places.
    print({gblCompanyName, gblCompanyAddress, QStringLiteral(" "),
           admission.Patient().LastName + QStringLiteral(", ") + admission.Patient().FirstName,
           address.HouseStreet + QLatin1Char(' ') + address.Barangay, address.Town + QLatin1Char(' ') + address.Province,
           admission.Account().AccountNumber, admission.Account().Company, admission.HospitalNumber(),
           admission.AdmissionDate().isValid() ? admission.AdmissionDate().toString(kDateFormat) : QString(), dcrDate,
           admission.Room().RoomID, QStringLiteral("I"), admission.Idnumber()});
}

void frmPatientLedger::printOutpatient()
{
    clsFunction& patient = clsFunction::instance();
    QString searchText = txtRequestEntry->text();
    if (!patient.GetPatient(QStringLiteral("O"), searchText)) {
        Prompts::show(QStringLiteral("OPD Patient Not Found!"));
        return;
    }
    // The found ID replaces the typed text, and the last report value is read back from this
    // field, so this must come before print().
    txtRequestEntry->setText(patient.IDNum());
    lblHospNum->setText(patient.HospNum());
    lblName->setText(patient.FullName());
    lblDoctor->setText(patient.RequestDoctor());
    lblRoom->setText(patient.RoomID());
    // The registration's discharge date stands where an admission's goes.
    const QDateTime dcrDate = cardio::requests::data::registrationDischargeDate(cardio::userConnection(), patient.IDNum());
    // The fourteen positions match the in-patient list: the two address lines are left empty and
    // OPD stands where the admission date goes.
    print({gblCompanyName, gblCompanyAddress, QStringLiteral(" "), patient.FullName(), QString(), QString(), patient.AccountNum(),
           modRedurIzadi::GetCompanyName(patient.AccountNum()), patient.HospNum(), QStringLiteral("OPD"),
           dcrDate.isValid() ? dcrDate.toString(kDateFormat) : QString(), lblRoom->text().trimmed(), QStringLiteral("O"),
           txtRequestEntry->text()});
}

void frmPatientLedger::print(const QVariantList& values)
{
    // ShowReport is told neither path nor values, so the report has to be opened first.
    modRedurIzadi::OpenReport(gblReportsPath + QStringLiteral("\\PatientLedger.RPT"), values);
    modRedurIzadi::ShowReport(false, QString(), false);
}
