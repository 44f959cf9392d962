/*
 * Logs a user in and keeps who that is, together with the connection opened for the check. logIn
 * works on local values and fills the members only once the user is accepted, so a refusal leaves
 * an earlier log-in as it was. ShowMain hands this object to a modal dialog, and callers read the
 * outcome from the members afterwards.
 */
#include "platform/suite/clsCurrentUser.h"
#include "platform/hospitaldb/HospitalDatabases.h"
#include "platform/settings/ProgramSettings.h"
#include "platform/suite/frmLogin.h"

#include <QSysInfo>

clsCurrentUser::clsCurrentUser() = default;
clsCurrentUser::~clsCurrentUser() = default;

void clsCurrentUser::ShowMain()
{
    frmLogin dialog(*this);
    dialog.exec();
}

// Blank parts are skipped, which also keeps at(0) off an empty string: "ana", "" and "Cruz" give
// "AC".
static QString initialsOf(const QString& first, const QString& middle, const QString& last)
{
    QString initials;
    for (const QString& name : {first, middle, last})
        if (!name.trimmed().isEmpty())
            initials += name.trimmed().at(0).toUpper();
    return initials;
}

bool clsCurrentUser::logIn(const QString& employeeId, const QString& password)
{
    const cardio::db::ConnectionOptions options = cardio::settings::connectionOptions();
    cardio::hospitaldb::registerProcedures();
    auto connection = cardio::db::Connection::open(options);
    // The employee id is trimmed but the password goes as typed, so spaces in it count.
    const auto user = cardio::hospitaldb::checkDepartmentUser(*connection, employeeId.trimmed(), password);
    if (!user)
        return false;
    connection->setDefaultDatabase(QStringLiteral("CARDIO"));
    m_connection = connection;
    m_employeeCode = user->employeeId;
    m_employeeName = (user->firstName + QLatin1Char(' ') + user->lastName).trimmed();
    m_initial = initialsOf(user->firstName, user->middleName, user->lastName);
    m_administrator = user->administrator;
    m_database = QStringLiteral("CARDIO");
    // SQLite has no server log-in, so this machine's name is the server name and the other two are
    // emptied of what an earlier log-in may have left.
    if (options.backend == cardio::db::Backend::SQLite) {
        m_serverName = QSysInfo::machineHostName();
        m_userId.clear();
        m_serverPassword.clear();
    } else {
        m_serverName = options.host;
        m_userId = options.user;
        m_serverPassword = options.password;
    }
    return true;
}
