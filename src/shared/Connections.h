#pragma once
#include "platform/database/Connection.h"

// The two connections that the shared routines run on: the current user's and the one
// kept from start-up. Used before log-in, either is an error with a clear text.
namespace cardio {

db::Connection& userConnection();
db::Connection& sharedConnection();

} // namespace cardio
