#include "platform/reportengine/ReportMemory.h"

#include <QFile>

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cardio::report {

namespace {

std::mutex readingLock;
MemoryReading& reading()
{
    static MemoryReading installed;
    return installed;
}

std::optional<qint64> systemMemoryLeft()
{
    QFile info(QStringLiteral("/proc/meminfo"));
    if (!info.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (QByteArray line = info.readLine(); !line.isEmpty(); line = info.readLine())
        if (line.startsWith("MemAvailable:")) {
            bool ok = false;
            const qint64 kilobytes = line.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? std::optional<qint64>(kilobytes * 1024) : std::nullopt;
        }
    return std::nullopt;
}

#ifdef __GLIBC__
// glibc gives back the free memory at the top of a heap only once it passes the trim threshold;
// its own threshold grows with the largest block freed, up to tens of megabytes in each thread's
// heap, which a long report's layout threads all leave behind. A fixed threshold holds for every
// heap. Large blocks are taken from the heaps (below the map threshold), not mapped afresh each time.
constexpr int kTrimmedPast = 1024 * 1024;
constexpr int kKeptWhilePrinting = 128 * 1024 * 1024;
constexpr int kMappedPast = 32 * 1024 * 1024;

std::mutex keptLock;
int kept = 0;   // FreedMemoryKept alive

void setTrimThreshold(int bytes)
{
    static const bool mappedPast = mallopt(M_MMAP_THRESHOLD, kMappedPast);
    Q_UNUSED(mappedPast);
    mallopt(M_TRIM_THRESHOLD, bytes);
}

const bool trimmedPast = (setTrimThreshold(kTrimmedPast), true);
#endif

} // namespace

std::optional<qint64> memoryLeft()
{
    {
        const std::lock_guard lock(readingLock);
        if (reading())
            return reading()();
    }
    return systemMemoryLeft();
}

void setMemoryReading(MemoryReading installed)
{
    const std::lock_guard lock(readingLock);
    reading() = std::move(installed);
}

void giveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

FreedMemoryKept::FreedMemoryKept()
{
#ifdef __GLIBC__
    const std::lock_guard lock(keptLock);
    if (kept++ == 0)
        setTrimThreshold(kKeptWhilePrinting);
#endif
}

FreedMemoryKept::~FreedMemoryKept()
{
#ifdef __GLIBC__
    const std::lock_guard lock(keptLock);
    if (--kept == 0)
        setTrimThreshold(kTrimmedPast);
#endif
}

} // namespace cardio::report
