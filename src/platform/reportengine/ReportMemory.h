#pragma once
#include "platform/reportengine/ReportError.h"

#include <QString>

#include <functional>
#include <optional>

namespace cardio::report {

// The memory a long report takes, which is hundreds of megabytes: what the workstation has left
// for it, and the freed memory given back to the system.

// The room the program has left, in bytes. Resident: the least of the memory the system can give
// without swapping (its MemAvailable) and what the memory limit of its control group and of each
// group above it leaves (memory.max less memory.current; memory.limit_in_bytes less
// memory.usage_in_bytes on the first version of control groups). Address space: what the
// process's address-space limit leaves (RLIMIT_AS, `ulimit -v`, less the process's virtual size).
// None where nothing says.
struct MemoryRoom {
    std::optional<qint64> resident;
    std::optional<qint64> addressSpace;
};
MemoryRoom memoryRoom();
// What laying a report out takes at its most beyond what the program holds as it begins
// (ReportDocument::memoryNeed).
struct MemoryNeed {
    qint64 resident = 0;
    qint64 addressSpace = 0;
};
// What the program keeps free beside a layout's claims (the window's own work and the memory the
// C library holds for its threads meanwhile), which a layout's need counts in.
constexpr qint64 kMemoryReserve = 32 * 1024 * 1024;
// Whether what a stage or a thread is about to take fits the memory left beside the claims alive
// and the reserve (MemoryClaim), read off the system.
bool memoryFits(qint64 bytes);
// What a thread that the program starts takes of the memory left: its stack, and under an
// address-space limit the heap that the C library reserves for it besides.
qint64 memoryPerThread();
// The address space a thread takes: its stack and its first heap, reserved whole.
qint64 threadAddressSpace();
// A thread's heap takes address space in steps of this size, however little of each it uses.
constexpr qint64 kThreadHeap = 64 * 1024 * 1024;
// Puts another reading in the system's place (a test's limit); an empty one puts the system back.
using MemoryReading = std::function<MemoryRoom()>;
void setMemoryReading(MemoryReading reading);
// Reads the system's files (/proc, /sys/fs/cgroup) under another folder laid out alike (a test's
// machine); an empty one reads the system's own.
void setSystemFolder(const QString& folder);
// Puts a machine with so many bytes of memory available in the system's place, for the weighing
// and the claims alike (a test's machine): what the program holds beyond its resident memory now
// is taken from them. None puts the system back.
void setMemoryAvailable(std::optional<qint64> bytes);

// Where the memory left falls short of a need: what is needed and what is left of the room that
// is short, address space first. None when it fits.
struct MemoryShort {
    qint64 needed = 0;
    qint64 left = 0;
};
std::optional<MemoryShort> memoryShort(const MemoryNeed& need, const MemoryRoom& room);

// The sentence of a report that ran out of memory while read or laid out, which the estimate
// before its layout did not foresee; what it had taken is freed by then and given back here.
ReportTooLarge ranOutOfMemory();

// An export or a print of a report laid out, weighed before it begins like the layout and stopped
// when the memory runs out, each told in its own words; a file it writes is left as it was.
enum class Output { Export, Print };
// What an export or a print takes at its most beyond the report laid out: the rows on their way
// to its file and its writer's buffers, a part at a time, the pages it holds until its file is
// whole, and the threads it starts.
MemoryNeed outputNeed(int pagesHeld, int threads);
// Throws ReportTooLarge, the sentence that says how much it needs and how much is left, when the
// need does not fit what the workstation has left (memoryRoom()).
void weighOutput(Output output, const MemoryNeed& need);
// Throws the sentence of an export or a print that ran out of memory while under way when the
// memory left keeps no more than the reserve beside the claims (memoryFits).
void stopIfOutOfMemory(Output output);

// What a layout was weighed to take at its most, beside the memory left as it begins: its stages'
// claims take no more than the rest of it, so that a layout the weighing admits is never stopped
// by its own claims while the memory left is as it was weighed. Lives as long as the layout.
class MemoryBudget {
public:
    explicit MemoryBudget(const MemoryNeed& need);
    // What a claim of so many bytes asks for, with so much left now and so much claimed by the
    // stages under way: the bytes, at most the rest of the estimate (all of them where nothing
    // limits the memory).
    qint64 claimOf(qint64 bytes, const std::optional<qint64>& left, qint64 claimedMeanwhile) const;

private:
    qint64 m_need = 0;
    std::optional<qint64> m_leftAtStart;
};

// Memory that a stage of a layout is about to take, claimed before the stage begins: Qt's text
// documents do not survive an allocation that fails inside them, so a stage that the memory left
// would not hold is never begun. What the stages under way on other threads claimed and have
// not taken yet counts as taken already, and so does a reserve for the rest of the program. The memory left is read off
// the system whatever reading a test put in its place. Under an address-space limit the heap of
// the thread that makes the claim must take all of its bytes too, whatever the budget left of
// them, and keeps the room it found there while the claim lasts. Throws ranOutOfMemory() when the
// claim does not fit; the claim lasts as long as the object.
class MemoryClaim {
public:
    explicit MemoryClaim(qint64 bytes, const MemoryBudget* budget = nullptr);
    ~MemoryClaim();
    MemoryClaim(const MemoryClaim&) = delete;
    MemoryClaim& operator=(const MemoryClaim&) = delete;

private:
    qint64 m_bytes;
    void* m_heapKept = nullptr;   // the last block its heap was tried with, which keeps the room around it
};

// Gives the memory freed so far back to the system. The C library keeps what a program frees for
// its next allocations, and a long report freed would stay with the program for good.
void giveBackFreedMemory();

// While one lives, memory freed stays with the program: a print takes and frees the same large
// buffers for every page, which would otherwise be given back and taken afresh page after page.
class FreedMemoryKept {
public:
    FreedMemoryKept();
    ~FreedMemoryKept();
    FreedMemoryKept(const FreedMemoryKept&) = delete;
    FreedMemoryKept& operator=(const FreedMemoryKept&) = delete;
};

} // namespace cardio::report
