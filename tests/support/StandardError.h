#pragma once
#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <utility>

#include <unistd.h>

namespace cardio::test {

// What the program writes on its standard error while it lives (the libraries' own lines too,
// which go past Qt's message handler).
class StandardError {
public:
    StandardError()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardError() { restore(); }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;
    QByteArray written()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(std::exchange(m_saved, -1));
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace cardio::test
