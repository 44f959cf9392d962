#include "results/echo2d/SiteEchoForm.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include "platform/suite/clsPatient.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::Prompts;

namespace cardio::results::echo2d {

SiteEchoForm::SiteEchoForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    auto* line = new QHBoxLayout;
    txtUserID = new QLineEdit(QStringLiteral("User ID"));
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserName = new QLineEdit(QStringLiteral("User Name"));
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setReadOnly(true);
    line->addWidget(txtUserID);
    line->addWidget(txtUserName, 1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, line);

    addCivilStatusAndPhone();
    cmdCancel->setText(QStringLiteral("&Cancel"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrintSave"));
    cmdPrint->setText(QStringLiteral("P&rint / Save"));
    disconnect(cmdPrint, nullptr, this, nullptr);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrintSave_Click(); });
    cmdPrintOnly = ui::newButton(QStringLiteral("cmdPrintOnly"), QStringLiteral("&Print w/o Saving"));
    auto* top = static_cast<QVBoxLayout*>(layout());
    auto* commands = static_cast<QBoxLayout*>(top->itemAt(top->count() - 1)->layout());
    commands->insertWidget(commands->indexOf(cmdPrint) + 1, cmdPrintOnly);
    connect(cmdPrintOnly, &QPushButton::clicked, this, &SiteEchoForm::cmdPrintOnly_Click);
}

void SiteEchoForm::addDatePerformed(bool shown)
{
    txtDatePerformed = new QDateTimeEdit;
    txtDatePerformed->setObjectName(QStringLiteral("txtDatePerformed"));
    txtDatePerformed->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtDatePerformed->setCalendarPopup(true);
    auto* grid = static_cast<QGridLayout*>(findChild<QGroupBox*>(QStringLiteral("fraDetails"))->layout());
    const int row = grid->rowCount();
    auto* caption = new QLabel(QStringLiteral("Date Performed"));
    grid->addWidget(caption, row, 0);
    grid->addWidget(txtDatePerformed, row, 1);
    caption->setVisible(shown);
    txtDatePerformed->setVisible(shown);
}

// The civil-status list and its text, and the phone number, after the header's own rows.
void SiteEchoForm::addCivilStatusAndPhone()
{
    cmbCivilStatus = new QComboBox;
    cmbCivilStatus->setObjectName(QStringLiteral("cmbCivilStatus"));
    cmbCivilStatus->addItems({"Child", "Single", "Married", "Widow", "Separated", "Divorced"});
    txtCivilStatus = new QLineEdit;
    txtCivilStatus->setObjectName(QStringLiteral("txtCivilStatus"));
    txtCivilStatus->setReadOnly(true);
    txtPhoneNum = new QLineEdit;
    txtPhoneNum->setObjectName(QStringLiteral("txtPhoneNum"));
    txtPhoneNum->setReadOnly(true);
    auto* grid = qobject_cast<QGridLayout*>(findChild<QGroupBox*>(QStringLiteral("fraDetails"))->layout());
    const int row = grid->rowCount();
    auto* civil = new QHBoxLayout;
    civil->addWidget(cmbCivilStatus);
    civil->addWidget(txtCivilStatus);
    grid->addWidget(new QLabel(QStringLiteral("Civil Status")), row, 0);
    grid->addLayout(civil, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Phone #")), row, 2);
    grid->addWidget(txtPhoneNum, row, 3);
    connect(cmbCivilStatus, &QComboBox::currentTextChanged, txtCivilStatus, &QLineEdit::setText);
}

// A registered patient's phone and civil status, or a cash patient's civil status: the list
// shows the entry the stored code numbers, "Single" for no code.
void SiteEchoForm::showCivilStatusAndPhone()
{
    const QString hospNum = txtHospNum->text();
    if (hospNum.isEmpty())
        return;
    QString code;
    if (gblPatientMaster->LoadPatient(hospNum)) {
        txtPhoneNum->setText(gblPatientMaster->TelNumber());
        code = gblPatientMaster->CivilStatus();
    } else {
        const db::RecordSet cash = data::cashPatient(sharedConnection(), hospNum);
        if (cash.isEmpty() || cash.columnIndex(QStringLiteral("CivilStatusId")) < 0)
            return;
        code = cash.text(QStringLiteral("CivilStatusId"));
    }
    bool number = false;
    const int entry = code.trimmed().toInt(&number);
    cmbCivilStatus->setCurrentIndex(code.trimmed().isEmpty() ? 1 : number && entry >= 0 && entry <= 5 ? entry : -1);
    txtCivilStatus->setText(cmbCivilStatus->currentText());
}

void SiteEchoForm::loaded()
{
    showCivilStatusAndPhone();
    txtUserID->setText(gblCurrentUser->EmployeeCode());
    txtUserName->setText(gblCurrentUser->EmployeeName());
    if (!txtDatePerformed)
        return;
    txtDatePerformed->setDateTime(txtResultDate->dateTime());
    if (!ShowRecord())
        return;
    const db::RecordSet log = data::logRow(sharedConnection(), PatRequestNum());
    if (!log.isEmpty() && log.dateTime(QStringLiteral("DatePerformed")).isValid())
        txtDatePerformed->setDateTime(log.dateTime(QStringLiteral("DatePerformed")));
}

void SiteEchoForm::showSavingUser()
{
    db::Connection& c = sharedConnection();
    const db::RecordSet log = data::logRow(c, PatRequestNum());
    if (!log.isEmpty() && !log.text(QStringLiteral("UserID")).isEmpty())
        txtUserID->setText(log.text(QStringLiteral("UserID")));
    txtUserName->setText(data::staffName(c, txtUserID->text()));
}

void SiteEchoForm::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    if (txtDatePerformed)
        record.setDateValue(QStringLiteral("DatePerformed"), txtDatePerformed->dateTime());
    txtUserName->setText(gblCurrentUser->EmployeeName());
    txtUserID->setText(gblCurrentUser->EmployeeCode());
}

void SiteEchoForm::cmdPrintSave_Click() { PrintEchoReport(true); }

void SiteEchoForm::cmdPrintOnly_Click()
{
    if (Prompts::ask(QStringLiteral("You will not be able to save changes to the report! Are you sure you want to proceed?"),
                     QStringLiteral("Print without saving"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes)
        == ui::Answer::Yes)
        PrintEchoReport(false);
}

void SiteEchoForm::PrintEchoReport(bool saveFirst)
{
    if (saveFirst && !save(QString(), false))
        return;
    ui::BusyCursor busy;
    printShown();
}

QString SiteEchoForm::printedName() const
{
    return txtLname->text() + QStringLiteral(",  ") + txtFname->text() + QLatin1Char(' ') + txtMname->text();
}

QString SiteEchoForm::printedAddress() const
{
    QString address;
    for (const QLineEdit* part : {txtHouseStreet, txtBarangay})
        if (!part->text().isEmpty())
            address += part->text() + QStringLiteral(", ");
    return address + txtTown->text();
}

} // namespace cardio::results::echo2d
