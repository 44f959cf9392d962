/*
 * Withdraws the saved result of one request, after showing whose it is. Retrieve fixes the request
 * number and reads the patient and the result's details; Cancel Result then works from what that
 * Retrieve stored, not from what the boxes hold by then. The patient and name remembered at that
 * moment go along with the cancellation, so that it can be refused when the request is held for
 * another. The window closes only after a cancellation that found its result.
 */
#include "results/maintenance/frmCancelResult.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "results/maintenance/MaintenanceRecords.h"
#include "shared/Globals.h"
#include "shared/SaveTold.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace cardio;
using namespace cardio::results::maintenance;

namespace cardio::results {

namespace {

// This window's saves, among the program's windows that save.
const cardio::db::SavingWindow kSaves("the result cancellation");

} // namespace

// m_saveOnce is tied to this window's entry among the saving windows and lives as long as the
// dialog, so repeated presses of Cancel Result go through the same object.
frmCancelResult::frmCancelResult(QWidget* parent) : QDialog(parent), m_saveOnce(kSaves)
{
    setObjectName(QStringLiteral("frmCancelResult"));
    setWindowTitle(QStringLiteral("Cancel Result"));
    auto* layout = new QVBoxLayout(this);
    auto* numberRow = new QHBoxLayout;
    txtRequestNum = ui::newField(this, "txtRequestNum", false);
    numberRow->addWidget(new QLabel(QStringLiteral("Request Number:"), this));
    numberRow->addWidget(txtRequestNum);
    layout->addLayout(numberRow);
    txtPatientName = ui::newField(this, "txtPatientName");
    txtAgeSex = ui::newField(this, "txtAgeSex");
    txtProcedure = ui::newField(this, "txtProcedure");
    txtVerifyDate = ui::newField(this, "txtVerifyDate");
    // The doubled ampersand in "Age && Sex:" is Qt's escape for a visible one; a single one would
    // mark a shortcut key instead.
    layout->addWidget(ui::fieldFrame(this, QStringLiteral("Patient Details"),
                                     {{"Patient Name:", txtPatientName}, {"Age && Sex:", txtAgeSex},
                                      {"Procedure:", txtProcedure}, {"Verified Date:", txtVerifyDate}}));
    auto* reasonFrame = new QGroupBox(QStringLiteral("Reason"), this);
    txtReason = ui::newField(this, "txtReason", false);
    (new QVBoxLayout(reasonFrame))->addWidget(txtReason);
    layout->addWidget(reasonFrame);
    auto* buttons = new QHBoxLayout;
    cmdRetrive = ui::newButton(this, "cmdRetrive", QStringLiteral("&Retrive "));
    cmdChoose = ui::newButton(this, "cmdChoose", QStringLiteral("&Cancel Result"));
    buttons->addWidget(cmdRetrive);
    buttons->addWidget(cmdChoose);
    layout->addLayout(buttons);
    ui::connectGuarded(cmdRetrive, &QPushButton::clicked, this, [this] { cmdRetrive_Click(); });
    ui::connectGuarded(cmdChoose, &QPushButton::clicked, this, [this] { cmdChoose_Click(); });
}

void frmCancelResult::cmdRetrive_Click()
{
    // The number is kept apart from its box. After retrieving 100 and then typing 200 without a
    // new Retrieve, Cancel Result still acts on 100, the request whose details were read.
    // LoadRequest() itself does not set this member.
    m_requestNum = txtRequestNum->text();
    LoadRequest(m_requestNum);
}

void frmCancelResult::LoadRequest(const QString& requestNum)
{
    const std::optional<CancelDetails> details = loadCancelDetails(*gblConnection, requestNum);
    // Whose request it is, even where the details cannot be shown.
    m_patient = records::requestPatient(*gblConnection, requestNum).value_or(records::RowPatient{});
    // Patient and name are replaced at each load, with empty values when nothing is found, so
    // those of an earlier request cannot go along with a later number.
    m_patientName = details ? details->patientName : QString();
    if (!details)
        return;
    txtPatientName->setText(details->patientName);
    txtAgeSex->setText(details->ageSex);
    txtProcedure->setText(details->exam);
    txtVerifyDate->setText(details->resultDate);
}

// The cancellation is one transaction: done only after the commit, else nothing changed.
void frmCancelResult::cmdChoose_Click()
{
    // A reason of blanks counts as none. The check comes before any database work, so a refusal
    // here leaves nothing to undo.
    if (txtReason->text().trimmed().isEmpty()) {
        ui::Prompts::show(QStringLiteral("Please insert Reason."));
        return;
    }
    const QString request = m_requestNum.trimmed();
    std::optional<bool> cancelled;
    // Handlers are tried in the order written, so the specific refusal stands ahead of
    // std::exception. It is shown as a warning with its own message, whereas other exceptions
    // appear as a critical database error. Both leave the window open with the reason still typed.
    try {
        // The request and the reason together describe the content of this save, so a changed
        // reason makes a different content. The last argument does the work and yields whether a
        // result was found, which selects "Done." or "No data found."
        cancelled = saveAndTell(m_saveOnce, *gblConnection,
                                {QString(), db::replacingContent(QStringLiteral("cancel result"), request, {txtReason->text()}),
                                 [request](const bool&) { return QStringLiteral("the cancellation of the result of request ") + request; },
                                 [](const bool& found) { return found ? QStringLiteral("Done.") : QStringLiteral("No data found."); },
                                 ui::Icon::None},
                                [&] { return cancelResult(*gblConnection, m_requestNum, txtReason->text(), gblCurrentUser->EmployeeCode(),
                                                                m_patient, m_patientName); });
    } catch (const records::HeldForAnother& another) {
        // A refusal, not a failure: nothing failed, nothing was cancelled.
        ui::Prompts::show(another.message(), QString(), ui::Icon::Warning);
        return;
    } catch (const std::exception& e) {
        ui::Prompts::show(QStringLiteral("Error: ") + QString::fromUtf8(e.what()), QStringLiteral("Database Error"), ui::Icon::Critical);
        return;
    }
    // Three outcomes meet here: true closes the dialog as accepted, while false (no result found)
    // and no value at all keep it open.
    if (cancelled.value_or(false))
        accept();
}

} // namespace cardio::results
