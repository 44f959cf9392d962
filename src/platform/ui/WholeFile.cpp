#include "platform/ui/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

// The content written whole under the temporary name; none left there when it could not be.
void writeTemporary(const QString& path, const QString& temporaryPath, const FileContent& content)
{
    reserve(path, temporaryPath);
    try {
        content(temporaryPath);
    } catch (const std::exception& e) {
        QFile::remove(temporaryPath);
        throw FileNotWritten(path, QString::fromUtf8(e.what()));
    }
}

// The whole file takes the chosen name, replacing what stood there in one step.
void putInPlace(const QString& path, const QString& temporaryPath)
{
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        QFile::remove(temporaryPath);
        throw FileNotWritten(path, systemError(error));
    }
}

// A write on its own thread, shared by that thread and the one that waits for it.
struct Apart {
    enum State { Writing, GivenUp, Placing, Done };
    std::atomic<State> state = Writing;
    std::mutex mutex;
    std::condition_variable ended;
    std::exception_ptr failure;   // why the write failed; read once Done
};

} // namespace

FileNotWritten::FileNotWritten(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("The file %1 could not be written: %2.").arg(QDir::toNativeSeparators(path), withoutFinalStop(reason)).toStdString())
{
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(file.errorString().toStdString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error(file.errorString().toStdString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(file.errorString().toStdString());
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
    const auto apart = std::make_shared<Apart>();
    std::thread([apart, path, temporaryPath, content = std::move(content)] {
        std::exception_ptr failure;
        try {
            writeTemporary(path, temporaryPath, content);
            Apart::State writing = Apart::Writing;
            // Given up meanwhile, the file is not the user's any more.
            if (!apart->state.compare_exchange_strong(writing, Apart::Placing)) {
                QFile::remove(temporaryPath);
                return;
            }
            putInPlace(path, temporaryPath);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(apart->mutex);
        apart->failure = failure;
        apart->state = Apart::Done;
        apart->ended.notify_all();
    }).detach();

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
    return true;
}

} // namespace cardio::ui
