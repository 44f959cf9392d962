#pragma once
#include <pthread.h>

namespace cardio::test {

// Refuses every thread start while it lives, as a system with no threads or memory left does:
// each new thread asks for a stack larger than any address space.
class ThreadStartsRefused {
public:
    ThreadStartsRefused()
    {
        pthread_getattr_default_np(&m_before);
        pthread_attr_t refusing;
        pthread_attr_init(&refusing);
        pthread_attr_setstacksize(&refusing, size_t(1) << 46);
        pthread_setattr_default_np(&refusing);
        pthread_attr_destroy(&refusing);
    }
    ~ThreadStartsRefused()
    {
        pthread_setattr_default_np(&m_before);
        pthread_attr_destroy(&m_before);
    }
    ThreadStartsRefused(const ThreadStartsRefused&) = delete;
    ThreadStartsRefused& operator=(const ThreadStartsRefused&) = delete;

private:
    pthread_attr_t m_before;
};

} // namespace cardio::test
