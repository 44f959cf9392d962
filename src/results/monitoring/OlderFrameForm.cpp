/*
 * Gives the older monitoring forms their common frame, their closing dialogue and the staging of
 * printed values. frame() and staging() build the declarations that a derived form hands to the
 * constructor. Closing runs through reject(), which asks changed() whether to offer a save, and
 * then done(), which settles what happens to the patient's result list. Two flags carry the way of
 * closing from cmdExit_Click() and reject() to done(). Printing goes through stageReport(), which
 * copies the exam record into a second record.
 */
#include "results/monitoring/OlderFrameForm.h"
#include "platform/ui/FormBehaviour.h"
#include "results/monitoring/MonitoringForm.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/Prompts.h"
#include "results/framework/frmResultInquiry.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

using cardio::ui::Answer;
using cardio::ui::Buttons;
using cardio::ui::Icon;
using cardio::ui::Prompts;

namespace cardio::results::monitoring {

// Starts from the profile frameOf() gives and overrides parts of it, so a derived form may still
// change the returned copy before using it.
ResultFormProfile OlderFrameForm::frame(const QString& caption, const RecordDeclaration& exam, const QString& reportFile,
                                        const QList<Binding>& bindings)
{
    ResultFormProfile p = frameOf(caption, exam, reportFile, bindings);
    p.hiddenHeaderRows = QStringList{header::CardioFellow, QStringLiteral("HouseStreet"), QStringLiteral("Barangay"), header::Address};
    p.headerCaptions.insert(header::Doctor, QStringLiteral("Attending Doctor"));
    p.logTail = {};
    p.reportCaption = caption;
    p.commands.save = {Step::Save};
    // Stage comes after Save because stageReport() copies the saved columns from m_exam, not from
    // the boxes on screen.
    p.commands.print = {Step::Save, Step::Stage, Step::Print};
    p.readerPicked = NameFormat::LastCommaFirst;
    p.doctorSearchByName = true;
    p.commandRow = {.printName = QStringLiteral("cmdSavePrint"), .printCaption = QStringLiteral("Save and &Print"),
                    .cancelName = QStringLiteral("cmdExit"), .cancelCaption = QStringLiteral("&Exit")};
    return p;
}

// The request key is put in front here, so callers pass only the values that follow it.
RecordDeclaration OlderFrameForm::staging(const QString& procedure, const QList<RecordArgument>& values)
{
    RecordDeclaration d;
    d.procedure = procedure;
    d.arguments = QList<RecordArgument>{RecordArgument::key()} + values;
    return d;
}

OlderFrameForm::OlderFrameForm(const ResultFormProfile& profile, const RecordDeclaration& staging, QWidget* parent)
    : ResultForm(profile, parent), m_staging(staging)
{
    txtResultDate->setReadOnly(true);
    // With no method named, this removes every connection from the click to this form. It has to
    // run before the new handler is attached, or that handler could be removed with the old one.
    disconnect(cmdCancel, &QPushButton::clicked, this, nullptr);
    onSignal(cmdCancel, &QPushButton::clicked, [this] { cmdExit_Click(); });
}

bool OlderFrameForm::changed()
{
    // A saved result has changed by the rule of every result form; one not saved yet once it
    // holds a value a save writes (the hook-up date the load fills counts).
    if (!rowsAsRead().log.isEmpty())
        return hasUnsavedChanges();
    // The current values go into a copy, so that m_exam stays as the basis for comparison. A
    // column held empty whose box now gives "120" makes the result true at the first difference.
    ResultRecord now = m_exam;
    examValues(now);
    for (const QString& column : savedColumns())
        if (now.value(column) != m_exam.value(column))
            return true;
    return false;
}

void OlderFrameForm::cmdExit_Click()
{
    // Set before close(), because done() reads the flag to tell the exit button from other ways of
    // closing.
    m_exitClicked = true;
    close();
}

void OlderFrameForm::reject()
{
    // The question appears only if changed() is true. The flag is worked out afresh at each
    // attempt to close, and answering No leaves it false and goes on to close without saving.
    m_savedOnClosing = changed()
                       && Prompts::ask(QStringLiteral("Save Changes?"), QStringLiteral("Warning"), Icon::None, Buttons::YesNo, Answer::Yes)
                              == Answer::Yes;
    // A save that fails keeps the form open with what was typed.
    if (m_savedOnClosing && !Save_Heart())
        return;
    closeUnsaved();
}

void OlderFrameForm::done(int result)
{
    // The base class finishes the dialog first, and the list is dealt with afterwards. A new
    // result, or one saved while closing, leaves the list as it is.
    ResultForm::done(result);
    if (!ShowRecord() || m_savedOnClosing)
        return;
    // A hidden list is neither shown nor closed. With a visible one, answering No after the exit
    // button brings it forward, while answering No after closing another way rejects it.
    frmResultInq& list = frmResultInq::instance();
    if (!list.isVisible())
        return;
    if (m_exitClicked) {
        list.raise();
        list.activateWindow();
    } else {
        list.reject();
    }
}

bool OlderFrameForm::event(QEvent* event)
{
    // The focus is set in passing: the event still goes to the base class, whose result is
    // returned. A box that is not visible is skipped, so the focus then stays where it was.
    if (event->type() == QEvent::WindowActivate && m_activationFocus && m_activationFocus->isVisible())
        m_activationFocus->setFocus();
    return ResultForm::event(event);
}

// The staged row carries the request, so that two workstations printing at once each
// print their own values.
bool OlderFrameForm::stageReport()
{
    // A fresh record is made from the declaration on each print, so nothing is carried over from
    // an earlier one.
    ResultRecord staged(m_staging);
    for (const QString& column : savedColumns())
        staged.setValue(column, m_exam.value(column));
    // The key name comes from the staging declaration, and the request number is trimmed before it
    // identifies the row.
    staged.setValue(m_staging.key, txtRequestNum->text().trimmed());
    staged.setValue(QStringLiteral("TransDate"), txtTransDate->text());
    staged.setValue(QStringLiteral("PatientName"), storedPatientName());
    staged.setValue(QStringLiteral("IdNum"), txtIdNum->text());
    staged.setValue(QStringLiteral("Age"), txtAge->text());
    staged.setValue(QStringLiteral("Sex"), txtSex->text());
    staged.setValue(QStringLiteral("Room"), txtRoom->text());
    staged.setValue(QStringLiteral("Doctor"), ui::storedText(txtDoctor));
    staged.setValue(QStringLiteral("Reader"), ui::storedText(txtReader));
    staged.setValue(QStringLiteral("UserName"), gblCurrentUser->EmployeeName());
    // A database error is shown to the user and turned into false, so the caller learns that
    // staging failed and no exception leaves this method.
    try {
        staged.save(sharedConnection());
    } catch (const db::DatabaseError& error) {
        Prompts::show(error.message(), QStringLiteral("Message"), Icon::Critical);
        return false;
    }
    return true;
}

} // namespace cardio::results::monitoring
