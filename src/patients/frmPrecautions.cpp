/*
 * Shows the precautions stored for one ID number and lets the user change them. exec loads the
 * text read-only, and the second button first unlocks it and then, under its new caption, saves
 * it. Saving takes a confirmation and a validated user, then writes the text, adds a log entry and
 * closes the window. A failure along the way is shown and leaves the window open.
 */
#include "patients/frmPrecautions.h"
#include "login/frmTransaction_UserValidation.h"
#include "patients/PatientData.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SessionWindow.h"
#include "records/clsLogBook.h"
#include "shared/Connections.h"
#include "shared/Globals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::Icon;
using cardio::ui::Prompts;
using cardio::ui::connectGuarded;

namespace {

void showFailure(const std::exception& e)
{
    Prompts::show(QString::fromUtf8(e.what()) + QStringLiteral("\n\nPlease notify the IT department."), QStringLiteral("Warning"),
                  Icon::Critical);
}

} // namespace

frmPrecautions& frmPrecautions::instance()
{
    return cardio::ui::sessionWindow<frmPrecautions>([] { return new frmPrecautions; });
}

frmPrecautions::frmPrecautions()
{
    setObjectName(QStringLiteral("frmPrecautions"));
    setWindowTitle(QStringLiteral("Precautions Entry"));
    txtPrecautions = new QPlainTextEdit(this);
    txtPrecautions->setObjectName(QStringLiteral("txtPrecautions"));
    // The position is the button's meaning: buttonClicked takes 0 as Close and 1 as Edit or Save.
    // The layout below places them the other way round, which does not affect the numbers.
    const QStringList captions{QStringLiteral("Close"), QStringLiteral("Edit")};
    for (int index = 0; index < 2; ++index) {
        cmdBtn[size_t(index)] = cardio::ui::newButton(QStringLiteral("cmdBtn_%1").arg(index), captions[index]);
        cmdBtn[size_t(index)]->setParent(this);
        connectGuarded(cmdBtn[size_t(index)], &QPushButton::clicked, this, [this, index] { buttonClicked(index); });
    }
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(cmdBtn[1]);
    buttons->addWidget(cmdBtn[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please review the precautions that should be taken for the patient."), this));
    layout->addWidget(new QLabel(QStringLiteral("Precaution details:"), this));
    layout->addWidget(txtPrecautions, 1);
    layout->addLayout(buttons);
    resize(cardio::ui::twips(7000), cardio::ui::twips(4500));
}

QString frmPrecautions::GetPrecaution(const QString& number)
{
    return cardio::patients::precautions(cardio::userConnection(), number);
}

int frmPrecautions::exec()
{
    // The shared window may have been closed in the middle of an edit, so the lock and the caption
    // are set back on each opening.
    txtPrecautions->setReadOnly(true);
    cmdBtn[1]->setText(QStringLiteral("Edit"));
    try {
        txtPrecautions->setPlainText(GetPrecaution(m_idNum));
    } catch (const std::exception& e) {
        // Without this, a failed load would leave the text of the patient shown before under the
        // new ID number. The window still opens, with an empty box.
        txtPrecautions->clear();
        showFailure(e);
    }
    cardio::ui::centreOnScreen(this);
    return QDialog::exec();
}

void frmPrecautions::buttonClicked(int index)
{
    if (index == 0) {
        close();
        return;
    }
    // The caption is the only record of the mode. Changing the text "Edit" in one place, or adding
    // a shortcut mark to it, would break this comparison and send the first click straight to
    // save.
    if (cmdBtn[1]->text() == QLatin1String("Edit")) {
        txtPrecautions->setReadOnly(false);
        txtPrecautions->setFocus();
        cmdBtn[1]->setText(QStringLiteral("Save"));
        return;
    }
    save();
}

// The change is written, then traced; success is reported only once the text is stored. The
// history rows belong to the admission system: a number without one is reported, not added.
void frmPrecautions::save()
{
    if (Prompts::ask(QStringLiteral("You are about to save the changes made. Do you want to continue?"),
                     QStringLiteral("Confirmation"), Icon::Information, cardio::ui::Buttons::YesNo, cardio::ui::Answer::No)
        != cardio::ui::Answer::Yes)
        return;
    // The outcome of the validation window is read from gblValidatedUser. When that is empty
    // nothing is written, and the edited text stays in the box for another try.
    frmTransaction_UserValidation::instance().exec();
    if (gblValidatedUser.isEmpty())
        return;
    const QString text = txtPrecautions->toPlainText();
    try {
        if (cardio::patients::savePrecautions(cardio::userConnection(), m_idNum, text) == 0) {
            Prompts::show(QStringLiteral("No history record of ID Number %1: the precautions were not saved.").arg(m_idNum),
                          QStringLiteral("Warning"), Icon::Warning);
            return;
        }
        // The entry is filed under the employee code of the current user, while its text names the
        // validated user, who may be someone else.
        clsLogBook::instance().Update_LogFile(gblCurrentUser->EmployeeCode(),
                                              QStringLiteral("UPDATE PRECAUTIONS: ") + text + QStringLiteral(" for ID Number ")
                                                  + m_idNum + QStringLiteral(" by ") + gblValidatedUser + QStringLiteral(";"));
    } catch (const std::exception& e) {
        showFailure(e);
        return;
    }
    Prompts::show(QStringLiteral("Successfully updated precautions for the patient."), QStringLiteral("Notification"),
                  Icon::Information);
    accept();
}
