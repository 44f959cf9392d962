#pragma once
#include <QString>

#include <functional>
#include <optional>

namespace cardio::report {

// The memory a long report takes, which is hundreds of megabytes: what the workstation has left
// for it, and the freed memory given back to the system.

// What the program has left, in bytes: the least of the memory the system can give without
// swapping (its MemAvailable), what the process's address-space limit leaves (RLIMIT_AS, `ulimit
// -v`, less the process's virtual size) and what the memory limit of its control group and of
// each group above it leaves (memory.max less memory.current; memory.limit_in_bytes less
// memory.usage_in_bytes on the first version of control groups); none where none of them says.
std::optional<qint64> memoryLeft();
// Puts another reading in the system's place (a test's limit); an empty one puts the system back.
using MemoryReading = std::function<std::optional<qint64>()>;
void setMemoryReading(MemoryReading reading);
// Reads the system's files (/proc, /sys/fs/cgroup) under another folder laid out alike (a test's
// machine); an empty one reads the system's own.
void setSystemFolder(const QString& folder);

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
