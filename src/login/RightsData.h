#pragma once
#include "platform/database/Connection.h"

#include <QList>
#include <QString>

// The statements of the user-rights window, apart from it.
namespace cardio::login {

// The rights that may be granted (active lines of the catalogue), in stored order.
struct RightLine {
    QString itemId, description;
};
QList<RightLine> activeRights(db::Connection& c);
// An employee's granted rights as stored ("|3|14"); empty when none were saved.
QString employeeRights(db::Connection& c, const QString& employeeId);

} // namespace cardio::login
