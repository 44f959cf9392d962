/*
 * Hands out the two connections by reference and throws a DatabaseError where a pointer is null.
 * Ownership stays with the globals.
 */
#include "shared/Connections.h"
#include "platform/suite/clsCurrentUser.h"
#include "shared/Globals.h"

namespace cardio {

db::Connection& userConnection()
{
    // The user object is tested first, since its connection is reached through it.
    if (!gblCurrentUser || !gblCurrentUser->SQLConnection())
        throw db::DatabaseError(QStringLiteral("Operation is not allowed when the object is closed: no user is logged in."));
    return *gblCurrentUser->SQLConnection();
}

db::Connection& sharedConnection()
{
    if (!gblConnection)
        throw db::DatabaseError(QStringLiteral("Operation is not allowed when the object is closed: the program's connection is not open."));
    return *gblConnection;
}

} // namespace cardio
