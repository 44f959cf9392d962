#pragma once

namespace cardio::login {

// Forgets every validation the session holds: the supervisor confirmed by the access-code
// entry and the employee confirmed by the password verification. A new user starts without
// the previous user's approvals.
void forgetValidations();

} // namespace cardio::login
