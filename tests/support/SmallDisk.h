#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <sys/mount.h>

namespace cardio::test {

// A file system of its own, a few pages of memory, mounted on a temporary folder while it lives
// (the tests run as root): a disk that runs full, for the writes that must fail whole.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes)
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = m_folder.isValid() && ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // False where no file system can be mounted (not root): the test is then skipped.
    bool mounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    // Fills what is left of the disk with one file, so that the next write of any size fails,
    // or all but `kilobytesLeft`, so that a larger write fails part of the way.
    void fill(int kilobytesLeft = 0)
    {
        QFile filler(filePath(QStringLiteral("filler")));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        filler.resize(std::max<qint64>(0, filler.size() - qint64(kilobytesLeft) * 1024));
    }
    // The files in it, hidden ones included.
    QStringList files() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

} // namespace cardio::test
