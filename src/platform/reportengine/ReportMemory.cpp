#include "platform/reportengine/ReportMemory.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <sys/resource.h>
#include <vector>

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
QString& systemFolder()
{
    static QString folder;
    return folder;
}

QString systemFile(const QString& path)
{
    const std::lock_guard lock(readingLock);
    return systemFolder() + path;
}

std::optional<qint64> number(const QByteArray& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A field of a file of /proc, given in kilobytes there, read at `path` as it stands.
std::optional<qint64> kilobyteFieldAt(const QString& path, const QByteArray& field)
{
    QFile info(path);
    if (!info.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (QByteArray line = info.readLine(); !line.isEmpty(); line = info.readLine())
        if (line.startsWith(field)) {
            const std::optional<qint64> kilobytes = number(line.mid(field.size()).trimmed().split(' ').value(0));
            return kilobytes ? std::optional(*kilobytes * 1024) : std::nullopt;
        }
    return std::nullopt;
}

// A field of /proc/meminfo or /proc/self/status, in the folder a test put in the system's place.
std::optional<qint64> kilobyteField(const QString& path, const QByteArray& field)
{
    return kilobyteFieldAt(systemFile(path), field);
}

std::optional<qint64> fileNumber(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? number(file.readAll()) : std::nullopt;
}

std::optional<qint64> least(std::optional<qint64> a, std::optional<qint64> b)
{
    return a && b ? std::min(*a, *b) : a ? a : b;
}

bool addressSpaceLimited()
{
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

// What the address-space limit leaves the process: the limit less the virtual size.
std::optional<qint64> addressSpaceLeft()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    const qint64 size = kilobyteField(QStringLiteral("/proc/self/status"), "VmSize:").value_or(0);
    return std::max<qint64>(0, qint64(limit.rlim_cur) - size);
}

// What the memory limits of a control group's folder and of those above it leave, up to `top`
// (where the hierarchy is mounted). A limit of "max" (a number past any memory, on the first
// version) is none.
std::optional<qint64> groupLeft(const QString& top, QString group, const QString& limitFile, const QString& usageFile)
{
    if (!QFileInfo::exists(top + group))
        group.clear();   // a group of a namespace of its own, whose root is mounted at the top
    std::optional<qint64> left;
    for (;;) {
        const QString folder = top + group + QLatin1Char('/');
        const std::optional<qint64> limit = fileNumber(folder + limitFile);
        const std::optional<qint64> usage = fileNumber(folder + usageFile);
        if (limit && usage && *limit < (qint64(1) << 60))
            left = least(left, std::max<qint64>(0, *limit - *usage));
        if (group.isEmpty() || group == QLatin1String("/"))
            return left;
        group.truncate(std::max<qsizetype>(0, group.lastIndexOf(QLatin1Char('/'))));
    }
}

// What the control groups the process is in leave it, on either version of control groups.
std::optional<qint64> controlGroupLeft()
{
    QFile groups(systemFile(QStringLiteral("/proc/self/cgroup")));
    if (!groups.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString mounted = systemFile(QStringLiteral("/sys/fs/cgroup"));
    std::optional<qint64> left;
    for (QByteArray line = groups.readLine(); !line.isEmpty(); line = groups.readLine()) {
        // hierarchy-ID:controllers:path
        const QList<QByteArray> fields = line.trimmed().split(':');
        if (fields.size() < 3)
            continue;
        const QString group = QString::fromUtf8(fields[2]);
        if (fields[0] == "0" && fields[1].isEmpty()) {
            // The second version, mounted alone or beside the first as "unified".
            const QString top = QFileInfo::exists(mounted + QStringLiteral("/cgroup.controllers")) ? mounted : mounted + QStringLiteral("/unified");
            left = least(left, groupLeft(top, group, QStringLiteral("memory.max"), QStringLiteral("memory.current")));
        } else if (fields[1].split(',').contains("memory")) {
            left = least(left, groupLeft(mounted + QStringLiteral("/memory"), group, QStringLiteral("memory.limit_in_bytes"),
                                         QStringLiteral("memory.usage_in_bytes")));
        }
    }
    return left;
}

// A test's machine: the memory it has available, and the program's resident memory then.
std::mutex machineLock;
std::optional<qint64> machineAvailable;
qint64 residentAtMachineStart = 0;

// Read off the process itself, whatever folder a test put in the system's place.
qint64 residentNow()
{
    return kilobyteFieldAt(QStringLiteral("/proc/self/status"), "VmRSS:").value_or(0);
}

std::optional<qint64> machineLeft()
{
    const std::lock_guard lock(machineLock);
    if (!machineAvailable)
        return std::nullopt;
    return std::max<qint64>(0, *machineAvailable - (residentNow() - residentAtMachineStart));
}

MemoryRoom systemMemoryRoom()
{
    return {least(least(kilobyteField(QStringLiteral("/proc/meminfo"), "MemAvailable:"), controlGroupLeft()), machineLeft()),
            addressSpaceLeft()};
}

std::optional<qint64> systemMemoryLeft()
{
    const MemoryRoom room = systemMemoryRoom();
    return least(room.resident, room.addressSpace);
}

// The C library's default stack, which the layout threads take: from the stack limit at the start.
qint64 threadStack()
{
    size_t stack = 8 * 1024 * 1024;
    pthread_attr_t defaults;
    if (pthread_getattr_default_np(&defaults) == 0) {
        pthread_attr_getstacksize(&defaults, &stack);
        pthread_attr_destroy(&defaults);
    }
    return qint64(stack);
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

MemoryRoom memoryRoom()
{
    {
        const std::lock_guard lock(readingLock);
        if (reading())
            return reading()();
    }
    return systemMemoryRoom();
}

qint64 memoryPerThread() { return addressSpaceLimited() ? threadAddressSpace() : threadStack(); }

qint64 threadAddressSpace() { return threadStack() + kThreadHeap; }

void setMemoryReading(MemoryReading installed)
{
    const std::lock_guard lock(readingLock);
    reading() = std::move(installed);
}

void setSystemFolder(const QString& folder)
{
    const std::lock_guard lock(readingLock);
    systemFolder() = folder;
}

void setMemoryAvailable(std::optional<qint64> bytes)
{
    const qint64 resident = residentNow();
    const std::lock_guard lock(machineLock);
    machineAvailable = bytes;
    residentAtMachineStart = resident;
}

ReportTooLarge ranOutOfMemory()
{
    giveBackFreedMemory();
    return ReportTooLarge(QStringLiteral("This report needs more memory than this workstation has left, so it was not opened: ask for "
                                         "fewer rows (a shorter period) or close other programs, then open it again."));
}

std::optional<MemoryShort> memoryShort(const MemoryNeed& need, const MemoryRoom& room)
{
    if (room.addressSpace && need.addressSpace > *room.addressSpace)
        return MemoryShort{need.addressSpace, *room.addressSpace};
    if (room.resident && need.resident > *room.resident)
        return MemoryShort{need.resident, *room.resident};
    return std::nullopt;
}

MemoryNeed outputNeed(int pagesHeld, int threads)
{
    // Measured by the tests' exports of the listing of 100,000 requests (2,000 pages): the
    // spreadsheet and the rich text took 2 MB at their most beyond the report laid out, the PDF
    // half a megabyte, and the print to a file 16 MB, its PDF held in memory until whole (about
    // 8 KB a page); the estimate lies a little above. Its address space is counted as twice that,
    // and each thread's stack and heap reserved whole.
    constexpr qint64 kWriting = 4 * 1024 * 1024;
    constexpr qint64 kPerPageHeld = 10 * 1024;
    const qint64 resident = kWriting + pagesHeld * kPerPageHeld;
    return {resident + kMemoryReserve, 2 * resident + threads * threadAddressSpace() + kMemoryReserve};
}

namespace {

// The words of an export's and a print's sentences: what it is, and what it left when refused
// and when stopped.
struct OutputWords {
    QString what;
    QString leftWhenRefused;
    QString leftWhenStopped;
};
OutputWords wordsOf(Output output)
{
    if (output == Output::Export)
        return {QStringLiteral("export"), QStringLiteral("no file was written"), QStringLiteral("no file was written")};
    return {QStringLiteral("print"), QStringLiteral("nothing was printed"), QStringLiteral("nothing more was printed")};
}

} // namespace

void weighOutput(Output output, const MemoryNeed& need)
{
    const std::optional<MemoryShort> lacking = memoryShort(need, memoryRoom());
    if (!lacking)
        return;
    constexpr qint64 megabyte = 1024 * 1024;
    const OutputWords words = wordsOf(output);
    throw ReportTooLarge(QStringLiteral("This %1 needs about %2 MB of memory beside the report, and this workstation has only %3 MB "
                                        "left, so %4: close other programs, then %1 the report again.")
                             .arg(words.what)
                             .arg(QLocale(QLocale::English).toString((lacking->needed + megabyte - 1) / megabyte))
                             .arg(QLocale(QLocale::English).toString(lacking->left / megabyte))
                             .arg(words.leftWhenRefused));
}

void stopIfOutOfMemory(Output output)
{
    if (memoryFits(0))
        return;
    giveBackFreedMemory();
    throw ReportTooLarge(QStringLiteral("This %1 needs more memory than this workstation has left, so it was stopped and %2: close other "
                                        "programs, then %1 the report again.")
                             .arg(wordsOf(output).what, wordsOf(output).leftWhenStopped));
}

namespace {

std::mutex claimsLock;
// Of the claims alive: what they claimed, and what they had still to take when last counted,
// with the memory left then. Memory they take meanwhile leaves the system's figures, which
// count it then; counted in the claims as well, it would stand twice.
qint64 claimed = 0;
qint64 stillToTake = 0;
std::optional<qint64> leftWhenCounted;

// Called with the claims' lock held. The memory left has dropped since the count by what the
// claims took: what they still take is the rest, never more than at the count.
qint64 claimsStillToTake(const std::optional<qint64>& left)
{
    if (!left || !leftWhenCounted)
        return stillToTake;
    return std::clamp<qint64>(stillToTake - (*leftWhenCounted - *left), 0, stillToTake);
}

// Called with the claims' lock held. The system's own reading, whatever a test put in its place:
// the claims guard against allocations that fail for real.
bool fitsBesideClaims(qint64 bytes, const std::optional<qint64>& left)
{
    return !left || *left >= claimsStillToTake(left) + bytes + kMemoryReserve;
}

#ifdef __GLIBC__
// A thread's heap of the C library takes address space a step at a time (kThreadHeap). Once the
// address-space limit leaves no room for the next step, the library serves each allocation of
// that thread with pages of its own, a hundred times what a text document's small allocations
// ask, until nothing is left in the middle of Qt's layout. Such a block is a whole number of
// pages, less the library's header; one the heap serves is the bytes asked, give or take its
// alignment.
constexpr size_t kPage = 4096;
constexpr size_t kHeapTried = 1024 * 1024 + kPage / 2;   // below the size mapped apart (kMappedPast)

bool servedByTheHeap(void* block, size_t asked)
{
    return block && malloc_usable_size(block) < asked + kPage / 4;
}

// Whether this thread's heap takes so many bytes more as it stands, or in steps it can still
// add: tried by taking them, a block at a time. All but the last go straight back; the last is
// kept until the stage ends, and with it the step it lies in, which the heap would
// otherwise give back to the system, freed whole, for another thread to take before the stage.
bool heapTakes(qint64 bytes, void*& kept)
{
    std::vector<void*> blocks;
    blocks.reserve(size_t(bytes / qint64(kHeapTried)) + 1);
    bool served = true;
    for (qint64 taken = 0; taken < bytes && served; taken += qint64(kHeapTried)) {
        void* block = std::malloc(kHeapTried);
        served = servedByTheHeap(block, kHeapTried);
        if (block)
            blocks.push_back(block);
    }
    if (served && !blocks.empty()) {
        kept = blocks.back();
        blocks.pop_back();
    }
    for (void* block : blocks)
        std::free(block);
    return served;
}
#else
bool heapTakes(qint64, void*&) { return true; }
#endif

} // namespace

bool memoryFits(qint64 bytes)
{
    const std::lock_guard lock(claimsLock);
    return fitsBesideClaims(bytes, systemMemoryLeft());
}

MemoryBudget::MemoryBudget(const MemoryNeed& need)
{
    const MemoryRoom room = systemMemoryRoom();
    // The room that is least decides, with the need the estimate weighed against it.
    const bool addressSpaceLeast = room.addressSpace && (!room.resident || *room.addressSpace < *room.resident);
    m_leftAtStart = least(room.resident, room.addressSpace);
    m_need = addressSpaceLeast ? need.addressSpace : need.resident;
}

qint64 MemoryBudget::claimOf(qint64 bytes, const std::optional<qint64>& left, qint64 claimedMeanwhile) const
{
    if (!left || !m_leftAtStart)
        return bytes;
    // Of the estimate, what the layout has taken since it began is spent, and the claims under
    // way and the reserve stand in it already.
    const qint64 taken = std::max<qint64>(0, *m_leftAtStart - *left);
    return std::clamp<qint64>(m_need - taken - claimedMeanwhile - kMemoryReserve, 0, bytes);
}

MemoryClaim::MemoryClaim(qint64 bytes, const MemoryBudget* budget) : m_bytes(std::max<qint64>(0, bytes))
{
    const std::lock_guard lock(claimsLock);
    const std::optional<qint64> left = systemMemoryLeft();
    if (budget)
        m_bytes = budget->claimOf(m_bytes, left, claimsStillToTake(left));
    // Under an address-space limit, the stage's thread's heap must take the whole stage,
    // whatever the estimate left of it.
    if (!fitsBesideClaims(m_bytes, left) || (addressSpaceLimited() && !heapTakes(std::max(bytes, m_bytes), m_heapKept)))
        throw ranOutOfMemory();
    stillToTake = claimsStillToTake(left) + m_bytes;
    leftWhenCounted = left;
    claimed += m_bytes;
}

MemoryClaim::~MemoryClaim()
{
    std::free(m_heapKept);
    const std::lock_guard lock(claimsLock);
    claimed -= m_bytes;
    // The last claim leaves nothing still to take: the memory left, which a first page's layout
    // would wait for, need not be read.
    if (claimed == 0) {
        stillToTake = 0;
        return;
    }
    const std::optional<qint64> left = systemMemoryLeft();
    // What the others still take, as far as is known: at most all they claimed.
    stillToTake = std::min(claimsStillToTake(left), claimed);
    leftWhenCounted = left;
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
