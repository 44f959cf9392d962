#pragma once
// Marks where one thread hands what it wrote to another. Qt orders such hand-offs (queued
// calls, QThread::wait) with locks that a thread-sanitized build cannot see, as Qt is not built
// for it; the marks tell it of the ordering and are nothing in any other build.
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace cardio::threads {

// On the giving thread, after its last write of what it hands over.
inline void published([[maybe_unused]] const void* handOff)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(handOff));
#endif
}

// On the taking thread, before its first read of what it was handed.
inline void received([[maybe_unused]] const void* handOff)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(handOff));
#endif
}

// A call for QMetaObject::invokeMethod to queue to another thread. Qt stores it as the last
// thing it writes before queueing, so it is published once stored and received as it runs;
// whichever thread lets go of it last frees it, so it is handed back once it has run.
template <typename Call>
class HandedOver {
public:
    explicit HandedOver(Call call) : m_call(std::move(call)) { published(this); }
    HandedOver(HandedOver&& other) : m_call(std::move(other.m_call)) { published(this); }
    HandedOver(const HandedOver& other) : m_call(other.m_call) { published(this); }
    ~HandedOver() { received(this); }

    void operator()()
    {
        received(this);
        m_call();
        published(this);
    }

private:
    Call m_call;
};

} // namespace cardio::threads
