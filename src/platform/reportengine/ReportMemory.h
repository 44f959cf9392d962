#pragma once
#include <QtGlobal>

#include <functional>
#include <optional>

namespace cardio::report {

// The memory a long report takes, which is hundreds of megabytes: what the workstation has left
// for it, and the freed memory given back to the system.

// What the workstation has left, in bytes: the memory the system can give without swapping (its
// MemAvailable); none where it does not say.
std::optional<qint64> memoryLeft();
// Puts another reading in the system's place (a test's limit); an empty one puts the system back.
using MemoryReading = std::function<std::optional<qint64>()>;
void setMemoryReading(MemoryReading reading);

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
