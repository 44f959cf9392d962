#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <pwd.h>
#include <sys/types.h>

namespace cardio::test {

// A user no account names and that runs nothing, so that what a test starts as that user
// counts and owns nothing else; 0 where none is free.
inline uid_t unusedUser()
{
    QSet<uid_t> running;
    const QDir processes(QStringLiteral("/proc"));
    for (const QFileInfo& process : processes.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        running.insert(process.ownerId());
    for (uid_t step = 0; step < 100; ++step) {
        const uid_t candidate = 64200 + (uid_t(QCoreApplication::applicationPid()) + step) % 100;
        if (!getpwuid(candidate) && !running.contains(candidate))
            return candidate;
    }
    return 0;
}

} // namespace cardio::test
