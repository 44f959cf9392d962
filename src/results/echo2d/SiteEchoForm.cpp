#include "results/echo2d/SiteEchoForm.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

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

void SiteEchoForm::loaded()
{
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
