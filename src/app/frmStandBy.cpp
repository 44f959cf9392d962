/*
 * Puts a dialog over the main window that goes away only through unlock(). The empty reject() and
 * closeEvent() hold it open until m_unlocked is set, which unlock() does after either outcome of
 * the log-in, before it ends the dialog. A successful log-in refreshes the user shown in the main
 * window; a failed one goes on to endProgram().
 */
#include "app/frmStandBy.h"
#include "platform/ui/FormBehaviour.h"
#include "app/MdiMainMenu.h"
#include "app/Startup.h"
#include "platform/suite/clsCurrentUser.h"
#include "shared/Globals.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using cardio::ui::connectGuarded;

frmStandBy::frmStandBy(MdiMainMenu* main) : QDialog(main), m_main(main)
{
    setObjectName(QStringLiteral("frmStandBy"));
    setWindowTitle(QStringLiteral(" "));
    auto* title = new QLabel(QStringLiteral("STAND BY MODE"), this);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    cmdUnlock = cardio::ui::newButton(this, "cmdUnlock", QStringLiteral("&Unlock"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(cmdUnlock, 0, Qt::AlignHCenter);
    resize(420, 180);
    connectGuarded(cmdUnlock, &QPushButton::clicked, this, [this] { unlock(); });
}

void frmStandBy::unlock()
{
    if (!cardio::app::logInUser()) {
        m_unlocked = true;
        // done() is called directly because reject() is overridden to do nothing and would leave
        // the dialog open.
        done(QDialog::Rejected);
        m_main->endProgram();
        return;
    }
    m_main->stbUser->setText(QStringLiteral("USER: ") + cardio::ui::shownText(gblCurrentUser->EmployeeName()));
    gblCurrentUser->SQLConnection()->setDefaultDatabase(QStringLiteral("Cardio"));
    gblCurrentUser->SQLConnection()->setCommandTimeout(std::chrono::seconds(120));
    m_unlocked = true;
    accept();
}

void frmStandBy::closeEvent(QCloseEvent* event)
{
    if (m_unlocked)
        event->accept();
    else
        event->ignore();
}
