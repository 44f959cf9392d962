#include "app/MdiMainMenu.h"
#include "app/ProgramEnd.h"
#include "app/frmHeartShow.h"
#include "platform/database/Connection.h"
#include "platform/suite/clsCurrentUser.h"
#include "platform/ui/Prompts.h"
#include "requests/clsLogBook.h"
#include "shared/Globals.h"
#include "shared/modRedurIzadi.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

using cardio::ui::Answer;
using cardio::ui::Prompts;

MdiMainMenu::MdiMainMenu(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MdiMainMenu"));
    setWindowTitle(QStringLiteral("Trevanta Console"));
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("stbMain"));
    setStatusBar(bar);
    auto panel = [bar](const char* name, int stretch) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(name));
        bar->addWidget(label, stretch);
        return label;
    };
    stbUser = panel("stbUser", 2);
    stbServer = panel("stbServer", 2);
    stbDate = panel("stbDate", 1);
    stbTime = panel("stbTime", 1);
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MdiMainMenu::showClock);
    clock->start(1000);
    showClock();
}

void MdiMainMenu::Form_Load()
{
    showUserAndServer();
    frmHeartShow splash(this);
    splash.exec();
    try {
        modRedurIzadi::LoadStockCardRevenues();
    } catch (const std::exception&) {
    }
    try {
        modRedurIzadi::CheckHolidayToday();
    } catch (const std::exception&) {
    }
}

void MdiMainMenu::showUserAndServer()
{
    stbUser->setText(QStringLiteral("USER: ") + gblCurrentUser->EmployeeName());
    stbServer->setText(QStringLiteral("SERVER: ") + gblCurrentUser->ServerName());
}

void MdiMainMenu::showClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    stbDate->setText(now.toString(QStringLiteral("MM/dd/yyyy")));
    stbTime->setText(now.toString(QStringLiteral("h:mm AP")));
}

void MdiMainMenu::ChangeUser()
{
    gblCurrentUser.reset();
    gblCurrentUser = std::make_shared<clsCurrentUser>();
    gblCurrentUser->setPasswordDeptCode(QStringLiteral("17"));
    gblCurrentUser->ShowMain();
    if (!gblCurrentUser->Connected()) {
        endProgram();
        return;
    }
    showUserAndServer();
}

void MdiMainMenu::closeEvent(QCloseEvent* event)
{
    if (m_ended) {
        event->accept();
        return;
    }
    const Answer answer = Prompts::ask(QStringLiteral("Are you sure you want to exit?"), QStringLiteral("Message"),
                                       cardio::ui::Icon::Question, cardio::ui::Buttons::YesNo, Answer::No);
    if (answer != Answer::Yes) {
        event->ignore();
        return;
    }
    try {
        const QString employee = gblCurrentUser->EmployeeCode();
        clsLogBook::instance().Update_LogFile(employee, QStringLiteral("Exit program;"));
        gblConnection->callProcedure(QStringLiteral("Cardio..SP_Hrt_UserLogin_Update"), {employee});
    } catch (const std::exception& e) {
        Prompts::show(QString::fromUtf8(e.what()), QString(), cardio::ui::Icon::Critical);
    }
    event->accept();
    endProgram();
}

void MdiMainMenu::endProgram()
{
    m_ended = true;
    cardio::app::releaseSharedObjects();
    close();
    cardio::app::endProgram();
}
