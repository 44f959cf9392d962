#include "results/echo2d/frmAdd2DEcho.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportRoutines.h"
#include "results/echo2d/CombinedEcho.h"
#include "results/framework/ResultData.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace cardio;
using namespace cardio::results;
using namespace cardio::results::echo2d;
using cardio::ui::Prompts;

namespace {

const QString kMessage = QStringLiteral("Message");

QDate shownDate(const QLineEdit* box) { return QDate::fromString(box->text().trimmed(), QStringLiteral("MM/dd/yyyy")); }

} // namespace

frmAdd2DEcho::frmAdd2DEcho(QWidget* parent) : ResultForm(combinedProfile(), parent)
{
    for (const MeasureBlock& block : combinedBlocks())
        addBlockTexts(tabResult, block);
    buildPages();
    buildUserLine();
    cmdCancel->setText(QStringLiteral("&Cancel"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrintSave"));
    cmdPrint->setText(QStringLiteral("P&rint / Save"));
    disconnect(cmdPrint, nullptr, this, nullptr);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { Print_EchoReport(true); });
    cmdPrintOnly = ui::newButton(QStringLiteral("cmdPrintOnly"), QStringLiteral("&Print w/o Saving"));
    auto* top = static_cast<QVBoxLayout*>(layout());
    auto* commands = static_cast<QBoxLayout*>(top->itemAt(top->count() - 1)->layout());
    commands->insertWidget(commands->indexOf(cmdPrint) + 1, cmdPrintOnly);
    connect(cmdPrintOnly, &QPushButton::clicked, this, &frmAdd2DEcho::cmdPrintOnly_Click);
}

// The pages built from the declaration go into the two page controls of the outer one.
void frmAdd2DEcho::buildPages()
{
    sstbMain = new QTabWidget;
    sstbMain->setObjectName(QStringLiteral("sstbMain"));
    sstbPedia = new QTabWidget;
    sstbPedia->setObjectName(QStringLiteral("sstbPedia"));
    sstbResults = new QTabWidget;
    sstbResults->setObjectName(QStringLiteral("sstbResults"));
    const QList<QPair<QTabWidget*, QStringList>> inner{
        {sstbPedia, {"Anatomic Data", "Physiological Data"}},
        {sstbResults, {"Screen 1", "Spectral and Color Flow Doppler", "Interpretation"}}};
    for (const auto& [pages, captions] : inner)
        for (const QString& caption : captions)
            for (int i = 0; i < tabResult->count(); ++i)
                if (tabResult->tabText(i) == caption) {
                    QWidget* page = tabResult->widget(i);
                    tabResult->removeTab(i);
                    pages->addTab(page, caption);
                    break;
                }
    sstbMain->addTab(sstbPedia, QStringLiteral("- PEDIA - Echocardiographic Report "));
    sstbMain->addTab(sstbResults, QStringLiteral("- ADULT - Echocardiographic Report "));
    auto* top = static_cast<QVBoxLayout*>(layout());
    top->insertWidget(top->indexOf(tabResult), sstbMain, 1);
    tabResult->hide();
}

void frmAdd2DEcho::buildUserLine()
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
}

// A tab that cannot be chosen; its page, when current, stays editable.
void frmAdd2DEcho::lockTab(int index)
{
    sstbMain->setTabEnabled(index, false);
    sstbMain->widget(index)->setEnabled(true);
}

bool frmAdd2DEcho::adultPage() const { return sstbMain->currentIndex() != 0; }

const RecordDeclaration& frmAdd2DEcho::examDeclaration() const { return adultPage() ? adultRecord() : pediaRecord(); }

void frmAdd2DEcho::loaded()
{
    db::Connection& c = sharedConnection();
    txtUserID->setText(gblCurrentUser->EmployeeCode());
    txtUserName->setText(gblCurrentUser->EmployeeName());
    auto* technician = findChild<QComboBox*>(QStringLiteral("cboTechnician"));
    technician->addItems(technicianNames(c));
    technician->setCurrentIndex(-1);
    lockTab(1);
    sstbMain->setCurrentIndex(0);
    if (ShowRecord()) {
        // The saving user with that user's own name (none without an account).
        const db::RecordSet log = data::logRow(c, PatRequestNum());
        if (!log.isEmpty() && !log.text(QStringLiteral("UserID")).isEmpty())
            txtUserID->setText(log.text(QStringLiteral("UserID")));
        txtUserName->setText(data::staffName(c, txtUserID->text()));
        LoadEchoResult();
    }
    const QString age = ageAtExam(shownDate(txtBdate), shownDate(txtTransDate));
    if (!age.isEmpty())
        txtAge->setText(age);
}

// The pediatric row when its echotype is "Pedia", else the adult row; a request with only an
// adult row opens on the adult page with both tabs disabled. What neither row gives stays empty.
void frmAdd2DEcho::LoadEchoResult()
{
    db::Connection& c = sharedConnection();
    ResultRecord pedia(pediaRecord()), adult(adultRecord());
    const bool hasPedia = pedia.search(c, PatRequestNum());
    bool hasAdult = false;
    if (hasPedia) {
        m_echoType = pedia.value(QStringLiteral("echotype"));
    } else if ((hasAdult = adult.search(c, PatRequestNum()))) {
        m_echoType = QStringLiteral("Adult");
        lockTab(0);
        sstbMain->setCurrentIndex(1);
    }
    const bool showPedia = hasPedia && m_echoType == QLatin1String("Pedia");
    if (hasPedia && !showPedia)
        hasAdult = adult.search(c, PatRequestNum());
    const ResultRecord shown = showPedia ? pedia : hasAdult ? adult : ResultRecord(pediaRecord());
    PageValues none;
    loadValues(profile().bindings, this, none, shown);
    if (showPedia || hasAdult)
        txtResultDate->setDateTime(shown.dateValue(QStringLiteral("ResultDate")));
}

void frmAdd2DEcho::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    txtUserName->setText(gblCurrentUser->EmployeeName());
    txtUserID->setText(gblCurrentUser->EmployeeCode());
}

void frmAdd2DEcho::cmdPrintOnly_Click()
{
    if (Prompts::ask(QStringLiteral("You will not be able to save changes to the report! Are you sure you want to proceed?"),
                     QStringLiteral("Print without saving"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes)
        == ui::Answer::Yes)
        Print_EchoReport(false);
}

void frmAdd2DEcho::Print_EchoReport(bool saveFirst)
{
    if (saveFirst && !save(QString(), false))
        return;
    ui::BusyCursor busy;
    const bool adult = adultPage();
    // The screen's values of the page, staged for its template.
    ResultRecord staged(adult ? adultReport() : pediaReport());
    storeValues(profile().bindings, this, pageValues(), staged);
    staged.setValue(QStringLiteral("RequestNum"), txtRequestNum->text());
    staged.setDateValue(QStringLiteral("ResultDate"), txtResultDate->dateTime());
    try {
        staged.save(sharedConnection());
    } catch (const db::DatabaseError&) {
        Prompts::show(QStringLiteral("The report could not be prepared."), kMessage);
        return;
    }
    const QString name = txtLname->text() + QStringLiteral(",  ") + txtFname->text() + QLatin1Char(' ') + txtMname->text();
    QString address;
    for (const QLineEdit* part : {txtHouseStreet, txtBarangay})
        if (!part->text().isEmpty())
            address += part->text() + QStringLiteral(", ");
    address += txtTown->text();
    const QString technician = findChild<QComboBox*>(QStringLiteral("cboTechnician"))->currentText();
    const QString doctor = txtDoctor->text();
    const QVariantList values =
        adult ? QVariantList{gblCompanyAddress, PatRequestNum(), name, address, txtAge->text(), txtSex->text(), doctor, technician,
                             txtReader->text(), txtCardioFellow->text(), txtBdate->text(), txtRoom->text(), doctor}
              : QVariantList{gblCompanyAddress, PatRequestNum(), name, txtAge->text(), txtSex->text(), address, doctor, txtReader->text(),
                             technician, txtBdate->text(), txtRoom->text(), doctor};
    modRedurIzadi::OpenReport(gblReportsPath + (adult ? QStringLiteral("\\Exam_2DEcho_Adult.rpt") : QStringLiteral("\\Exam_2DEcho_Pedia.rpt")),
                              values);
    modRedurIzadi::ShowReport(false, adult ? QStringLiteral("Echocardiographic Report") : QStringLiteral("Section of Pediatric Cardiology"),
                              false);
}
