#pragma once
// What the program's own process shows of itself, for the tests and the benchmarks that watch
// its memory and its report threads.
#include <QByteArray>
#include <QDir>
#include <QFile>

namespace cardio::test {

// The program's memory in megabytes: resident now ("VmRSS:"), or at its most since the last
// resetPeakMemory() ("VmHWM:"); -1 where the system does not tell.
inline double residentMegabytes(const char* field = "VmRSS:")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

inline void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// A report layout thread still runs (one frees a closed report, then ends).
inline bool layoutThreadsRun()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "report layout")
            return true;
    }
    return false;
}

} // namespace cardio::test
