#pragma once
#include "platform/database/Connection.h"

#include <QString>
#include <memory>

// The current user: the log-in dialog, the logged-in user and the user's connection.
class clsCurrentUser {
public:
    clsCurrentUser();
    ~clsCurrentUser();

    QString PasswordDeptCode() const { return m_deptCode; }
    void setPasswordDeptCode(const QString& code) { m_deptCode = code; }

    // Shows the log-in dialog and returns when it closes.
    void ShowMain();
    bool Connected() const { return m_connection != nullptr; }

    // Open after a successful log-in; null before.
    std::shared_ptr<cardio::db::Connection> SQLConnection() const { return m_connection; }

    QString EmployeeCode() const { return m_employeeCode; }
    QString EmployeeName() const { return m_employeeName; }
    QString Initial() const { return m_initial; }
    QString ServerName() const { return m_serverName; }
    QString UserID() const { return m_userId; }
    QString ServerPassword() const { return m_serverPassword; }
    QString Database() const { return m_database; }
    // True when the user may open the user-rights window.
    bool CheckUserSettings() const { return m_administrator; }

    // Logs a user in without the dialog; false and nothing changed when refused.
    bool logIn(const QString& employeeId, const QString& password);

private:
    QString m_deptCode;
    std::shared_ptr<cardio::db::Connection> m_connection;
    QString m_employeeCode, m_employeeName, m_initial, m_serverName, m_userId, m_serverPassword, m_database;
    bool m_administrator = false;
};
