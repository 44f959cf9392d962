#include "platform/ui/WholeFile.h"
#include "platform/ThreadRefused.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace cardio::ui {

namespace {

QString withoutFinalStop(QString reason)
{
    reason = reason.trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Takes the temporary name, with the permissions of the file it is to replace when there is one.
void reserve(const QString& path, const QString& temporaryPath)
{
    const int fd = ::open(QFile::encodeName(temporaryPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        throw FileNotWritten(path, systemError(errno));
    struct stat chosen {};
    if (::stat(QFile::encodeName(path).constData(), &chosen) == 0 && S_ISREG(chosen.st_mode))
        ::fchmod(fd, chosen.st_mode & 07777);
    ::close(fd);
}

// The file's content on the disk itself, so that a power cut after its renaming cannot leave
// the chosen name over what the disk had not yet written.
void flushToDisk(const QString& path, const QString& written)
{
    const int fd = ::open(QFile::encodeName(written).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileNotWritten(path, systemError(errno));
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0)
        throw FileNotWritten(path, systemError(error));
}

// The content written whole under the temporary name taken and on the disk; none left there
// when it could not be.
void writeReserved(const QString& path, const QString& temporaryPath, const FileContent& content)
{
    try {
        content(temporaryPath);
        flushToDisk(path, temporaryPath);
    } catch (const FileNotWritten&) {
        QFile::remove(temporaryPath);
        throw;
    } catch (const std::exception& e) {
        QFile::remove(temporaryPath);
        throw FileNotWritten(path, QString::fromUtf8(e.what()));
    }
}

void writeTemporary(const QString& path, const QString& temporaryPath, const FileContent& content)
{
    reserve(path, temporaryPath);
    writeReserved(path, temporaryPath, content);
}

// The whole file takes the chosen name, replacing what stood there in one step, and the folder
// keeps the new name on the disk.
void putInPlace(const QString& path, const QString& temporaryPath)
{
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        QFile::remove(temporaryPath);
        throw FileNotWritten(path, systemError(error));
    }
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// A write on its own thread, shared by that thread and the one that waits for it.
struct Apart {
    enum State { Writing, GivenUp, Placing, Done };
    explicit Apart(const QString& temporaryPath) : temporaryPath(temporaryPath) {}
    const QString temporaryPath;
    std::atomic<State> state = Writing;
    std::mutex mutex;
    std::condition_variable ended;
    std::mutex naming;   // held while the temporary name is taken, or removed at the end
    std::exception_ptr failure;   // why the write failed; read once Done
    bool placed = false;           // the file took its name; read once Done
};

// The writes apart under way, for the program's end. Never freed: a write's thread may still
// end while the program's static objects go.
class WritesApart {
public:
    static WritesApart& all()
    {
        static auto* writes = new WritesApart;
        return *writes;
    }
    void add(const std::shared_ptr<Apart>& apart)
    {
        const std::lock_guard lock(m_mutex);
        m_underWay.insert(apart);
    }
    void remove(const std::shared_ptr<Apart>& apart)
    {
        const std::lock_guard lock(m_mutex);
        m_underWay.erase(apart);
    }
    std::vector<std::shared_ptr<Apart>> underWay()
    {
        const std::lock_guard lock(m_mutex);
        return {m_underWay.begin(), m_underWay.end()};
    }

private:
    std::mutex m_mutex;
    std::set<std::shared_ptr<Apart>> m_underWay;
};

// Takes the mutex unless it stays held longer than `longest`.
bool lockWithin(std::mutex& mutex, std::chrono::milliseconds longest)
{
    const auto until = std::chrono::steady_clock::now() + longest;
    while (!mutex.try_lock()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The temporary name taken for a write apart, unless the program's end gave the write up first.
bool takeName(const std::shared_ptr<Apart>& apart, const QString& path)
{
    const std::lock_guard lock(apart->naming);
    if (apart->state == Apart::GivenUp)
        return false;
    reserve(path, apart->temporaryPath);
    return true;
}

// The thread of a write apart: the temporary file written, then given the chosen name unless the
// write was given up meanwhile, when it is removed instead.
void writeApart(const std::shared_ptr<Apart>& apart, const QString& path, const FileContent& content)
{
    std::exception_ptr failure;
    bool placed = false;
    try {
        if (takeName(apart, path)) {
            writeReserved(path, apart->temporaryPath, content);
            Apart::State writing = Apart::Writing;
            // Given up meanwhile, the file is not the user's any more.
            if (apart->state.compare_exchange_strong(writing, Apart::Placing)) {
                putInPlace(path, apart->temporaryPath);
                placed = true;
            } else {
                QFile::remove(apart->temporaryPath);
            }
        }
    } catch (...) {
        // Given up, its failure is nobody's concern.
        if (apart->state != Apart::GivenUp)
            failure = std::current_exception();
    }
    const std::lock_guard lock(apart->mutex);
    apart->failure = failure;
    apart->placed = placed;
    apart->state = Apart::Done;
    apart->ended.notify_all();
}

} // namespace

FileNotWritten::FileNotWritten(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("The file %1 could not be written: %2.").arg(QDir::toNativeSeparators(path), withoutFinalStop(reason)).toStdString())
{
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // Opened without creating it: a temporary name removed meanwhile (the program ending) stays
    // removed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(std::strerror(errno));
    // A disk that fills up takes part of a write and fails the next: its own error is the reason.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t part = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0) {
            const int error = part < 0 ? errno : EIO;
            ::close(fd);
            throw std::runtime_error(std::strerror(error));
        }
        written += part;
    }
    if (::close(fd) != 0 && errno != EINTR)
        throw std::runtime_error(std::strerror(errno));
}

QString temporaryNameBeside(const QString& path)
{
    const QFileInfo chosen(path);
    const QString mark = QString::number(QRandomGenerator::global()->generate64(), 36);
    return chosen.dir().filePath(QStringLiteral(".%1.%2.part").arg(chosen.fileName(), mark));
}

void writeWhole(const QString& path, const QString& temporaryPath, const FileContent& content)
{
    writeTemporary(path, temporaryPath, content);
    putInPlace(path, temporaryPath);
}

bool writeWholeApart(const QString& path, const QString& temporaryPath, FileContent content, const std::function<bool()>& keepWaiting)
{
    const auto apart = std::make_shared<Apart>(temporaryPath);
    WritesApart::all().add(apart);
    try {
        std::thread([apart, path, content = std::move(content)] {
            writeApart(apart, path, content);
            WritesApart::all().remove(apart);
        }).detach();
    } catch (const std::system_error& refused) {
        WritesApart::all().remove(apart);
        throw FileNotWritten(path, threads::refusedThread(QStringLiteral("the thread that writes it was refused"), refused));
    }

    std::unique_lock lock(apart->mutex);
    while (!apart->ended.wait_for(lock, std::chrono::milliseconds(10), [&] { return apart->state == Apart::Done; })) {
        lock.unlock();
        const bool waits = keepWaiting();
        lock.lock();
        Apart::State writing = Apart::Writing;
        // Once the whole file is taking its name, it is as good as written: the wait goes on.
        if (!waits && apart->state.compare_exchange_strong(writing, Apart::GivenUp))
            return false;
    }
    if (apart->failure)
        std::rethrow_exception(apart->failure);
    return apart->placed;
}

void endWritesApart()
{
    for (const std::shared_ptr<Apart>& apart : WritesApart::all().underWay()) {
        Apart::State writing = Apart::Writing;
        if (apart->state.compare_exchange_strong(writing, Apart::GivenUp) || writing == Apart::GivenUp) {
            // A folder that stopped answering while the name was taken is not waited on for long.
            if (lockWithin(apart->naming, std::chrono::seconds(2))) {
                const std::lock_guard lock(apart->naming, std::adopt_lock);
                QFile::remove(apart->temporaryPath);
            }
            continue;
        }
        // Taking its name: the whole file is the user's, and the renaming a moment's work.
        std::unique_lock lock(apart->mutex);
        apart->ended.wait_for(lock, std::chrono::seconds(5), [&] { return apart->state == Apart::Done; });
    }
}

} // namespace cardio::ui
