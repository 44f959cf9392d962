#pragma once
// What the user reads when the system refuses the program a thread (the process or its user at
// the limit of threads the workstation allows): what cannot be done, the system's reason, and
// what helps.
#include <QString>

#include <system_error>

namespace cardio::threads {

inline QString refusedThread(const QString& whatCannotBeDone, const QString& reason)
{
    return QStringLiteral("%1: this workstation lets the program make no more threads (%2). Close other programs, or have the "
                          "administrator raise the limit of processes of this user, and start it again.")
        .arg(whatCannotBeDone, reason);
}

inline QString refusedThread(const QString& whatCannotBeDone, const std::system_error& refusal)
{
    return refusedThread(whatCannotBeDone, QString::fromLocal8Bit(refusal.what()));
}

} // namespace cardio::threads
