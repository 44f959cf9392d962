/*
 * Builds the frame shared by echo forms whose print button saves first, and runs their two ways of
 * printing. A profile goes through frame() before the constructor sees it, because the constructor
 * looks up the controls for the bindings that frame() added. Once the form is loaded, loaded()
 * fills the patient's civil status and phone, the user line and, where declared, the date
 * performed. Both print buttons end in PrintEchoReport, which leaves the report itself to the
 * subclass's printShown().
 */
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
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::Prompts;

namespace cardio::results::echo2d {

namespace {

// The column name is left empty, unlike in the date binding below, so the box shows a value
// without naming a place to store it.
Binding shownOnly(const QString& box, const QString& caption)
{
    Binding b = Binding::box(box, caption, {}, Codec::AsTyped, {.page = header::Page});
    b.readOnly = true;
    return b;
}

// These bindings are shared constants because frame() declares the controls with them and the
// constructor finds the same controls through them.
const Binding kCivilStatus = shownOnly(QStringLiteral("txtCivilStatus"), QStringLiteral("Civil Status"));
const Binding kPhone = shownOnly(QStringLiteral("txtPhoneNum"), QStringLiteral("Phone #"));
const Binding kDatePerformed = Binding::date(QStringLiteral("txtDatePerformed"), QStringLiteral("Date Performed"),
                                             QStringLiteral("DatePerformed"), {.page = header::Page});

} // namespace

void SiteEchoForm::frame(ResultFormProfile& profile, DatePerformed date)
{
    profile.commandRow.printName = QStringLiteral("cmdPrintSave");
    profile.commandRow.printCaption = QStringLiteral("P&rint / Save");
    profile.commandRow.cancelCaption = QStringLiteral("&Cancel");
    profile.bindings << kCivilStatus << kPhone;
    // Without this binding the constructor's lookup yields null, so every later use of
    // txtDatePerformed is guarded.
    if (date == DatePerformed::None)
        return;
    profile.bindings << kDatePerformed;
    // A hidden date performed keeps its row, uncaptioned, out of sight.
    if (date == DatePerformed::Hidden) {
        // This changes the copy just appended to the profile, not the shared constant, so it must
        // directly follow the append.
        profile.bindings.last().caption.clear();
        profile.hiddenHeaderRows << kDatePerformed.control;
    }
}

// The profile must already have passed through frame(): the civil status box is dereferenced here
// without a null check.
SiteEchoForm::SiteEchoForm(const ResultFormProfile& profile, QWidget* parent) : ResultForm(profile, parent)
{
    auto* line = new QHBoxLayout;
    txtUserID = new QLineEdit(QStringLiteral("User ID"));
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserName = new QLineEdit(QStringLiteral("User Name"));
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    // The saving user, shown: the result log keeps the user who saves.
    txtUserID->setReadOnly(true);
    txtUserName->setReadOnly(true);
    line->addWidget(txtUserID);
    line->addWidget(txtUserName, 1);
    // Index 0 puts the user line above everything the base form laid out; the cast relies on the
    // form's top layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, line);

    // The civil-status list stands before its chosen text.
    txtCivilStatus = control<QLineEdit>(kCivilStatus);
    txtPhoneNum = control<QLineEdit>(kPhone);
    cmbCivilStatus = new QComboBox;
    cmbCivilStatus->setObjectName(QStringLiteral("cmbCivilStatus"));
    cmbCivilStatus->addItems({"Child", "Single", "Married", "Widow", "Separated", "Divorced"});
    static_cast<QBoxLayout*>(txtCivilStatus->parentWidget()->layout())->insertWidget(0, cmbCivilStatus);
    // Connected after the entries are added: filling an empty list selects its first entry, and an
    // earlier connection would write "Child" into the text box before any patient is known.
    connect(cmbCivilStatus, &QComboBox::currentTextChanged, txtCivilStatus, &QLineEdit::setText);
    txtDatePerformed = control<QDateTimeEdit>(kDatePerformed);
    if (txtDatePerformed) {
        txtDatePerformed->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        txtDatePerformed->setCalendarPopup(true);
        // Hides the date's parent widget rather than the field alone. The control still exists, so
        // a hidden date is filled by loaded() like a shown one.
        txtDatePerformed->parentWidget()->setVisible(!profile.hiddenHeaderRows.contains(kDatePerformed.control));
    }

    // Drops every connection from the print button to this form, so that a click runs only the
    // handler connected next. It has to come before that connection.
    disconnect(cmdPrint, nullptr, this, nullptr);
    // The lambda calls a virtual method at click time, so a subclass that overrides
    // cmdPrintSave_Click gets the click.
    onSignal(cmdPrint, &QPushButton::clicked, [this] { cmdPrintSave_Click(); });
    cmdPrintOnly = ui::newButton(QStringLiteral("cmdPrintOnly"), QStringLiteral("&Print w/o Saving"));
    addToCommandRow(cmdPrintOnly, cmdCancel);
    onSignal(cmdPrintOnly, &QPushButton::clicked, [this] { cmdPrintOnly_Click(); });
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
        // Only the civil status is taken for a cash patient; the phone box is left as it was.
        const db::RecordSet cash = data::cashPatient(sharedConnection(), hospNum);
        if (cash.isEmpty() || cash.columnIndex(QStringLiteral("CivilStatusId")) < 0)
            return;
        code = cash.text(QStringLiteral("CivilStatusId"));
    }
    bool number = false;
    const int entry = code.trimmed().toInt(&number);
    // Code "2" selects "Married" and a blank code selects entry 1, "Single". "9" or "x" gives -1,
    // which clears the selection. The number flag matters because a failed conversion returns 0,
    // which would otherwise read as "Child".
    cmbCivilStatus->setCurrentIndex(code.trimmed().isEmpty() ? 1 : number && entry >= 0 && entry <= 5 ? entry : -1);
    // Set directly as well, because the list signals only a change: code "0" on a list already
    // standing at "Child" would leave the text box unfilled.
    txtCivilStatus->setText(cmbCivilStatus->currentText());
}

void SiteEchoForm::loaded()
{
    showCivilStatusAndPhone();
    txtUserID->setText(gblCurrentUser->EmployeeCode());
    txtUserName->setText(ui::shownText(gblCurrentUser->EmployeeName()));
    if (!txtDatePerformed)
        return;
    // The result date goes in first as the default; a saved result whose log row is missing or has
    // no valid DatePerformed keeps it.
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
    // The name is looked up from the box, so the ID must be set first. When the log names no user,
    // the ID already shown is the one looked up.
    txtUserName->setText(ui::shownText(data::staffName(c, txtUserID->text())));
}

// A save's record is the bound values alone; building it shows the current user as the one
// saving.
void SiteEchoForm::examValues(ResultRecord& record)
{
    ResultForm::examValues(record);
    txtUserName->setText(ui::shownText(gblCurrentUser->EmployeeName()));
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

// Printing without saving depends on printsForShownPatient(); printing with saving depends on
// save() succeeding, and then hands printShown() to reportAfterSave together with the request
// number.
void SiteEchoForm::PrintEchoReport(bool saveFirst)
{
    if (!saveFirst) {
        if (!printsForShownPatient())
            return;
        ui::BusyCursor busy;
        printShown();
        return;
    }
    if (!save(QString(), false))
        return;
    ui::BusyCursor busy;
    reportAfterSave(PatRequestNum(), [this] { printShown(); });
}

QString SiteEchoForm::printedName() const
{
    // Empty parts are not skipped: "Doe", "Jane" and no middle name give "Doe,  Jane " with a
    // trailing space.
    return txtLname->text() + QStringLiteral(",  ") + txtFname->text() + QLatin1Char(' ') + txtMname->text();
}

QString SiteEchoForm::printedAddress() const
{
    QString address;
    for (const QLineEdit* part : {txtHouseStreet, txtBarangay})
        if (!part->text().isEmpty())
            address += part->text() + QStringLiteral(", ");
    // The separator follows each part that is filled, so the town is added bare; without a
    // district the text is the street, a comma and the town.
    return address + txtTown->text();
}

} // namespace cardio::results::echo2d
