#include "platform/database/EmbeddedFolder.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/NameRewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace cardio::db {

namespace {

constexpr int kHeaderSize = 100;

DatabaseError damaged(const QString& path, const QString& why)
{
    return DatabaseError(QStringLiteral("The embedded database %1 is damaged: %2").arg(path, why));
}

quint32 bigEndianAt(const QByteArray& header, int offset)
{
    return qFromBigEndian<quint32>(header.constData() + offset);
}

// The page size of the header: two bytes, where 1 stands for 65536.
qint64 pageSize(const QByteArray& header)
{
    const quint16 size = qFromBigEndian<quint16>(header.constData() + 16);
    return size == 1 ? 65536 : size;
}

} // namespace

QString embeddedFile(const QString& folder, const QString& database)
{
    return QDir(folder).absoluteFilePath(database.toLower() + QStringLiteral(".db"));
}

QStringList missingEmbeddedFiles(const QString& folder)
{
    QStringList missing;
    for (const QString& name : hospitalDatabaseNames())
        if (!QFileInfo::exists(embeddedFile(folder, name)))
            missing << QFileInfo(embeddedFile(folder, name)).fileName();
    return missing;
}

void checkEmbeddedFile(const QString& path)
{
    const QFileInfo info(path);
    // Owner-write is checked too: the administrator gets no pass on a file made read-only.
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        throw DatabaseError(QStringLiteral("The embedded database %1 is read-only.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("The embedded database %1 cannot be read: %2").arg(path, file.errorString()));
    if (file.size() == 0)
        throw DatabaseError(QStringLiteral("The embedded database %1 is empty.").arg(path));
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize || !header.startsWith(QByteArrayView("SQLite format 3", 16)))
        throw damaged(path, QStringLiteral("it has no database header."));
    // The page count of the header holds while the change counter beside it matches.
    const bool countValid = bigEndianAt(header, 24) == bigEndianAt(header, 92);
    const qint64 expected = pageSize(header) * bigEndianAt(header, 28);
    // A rollback journal left by a crash restores the file's length when it is played back.
    if (countValid && file.size() < expected && !QFileInfo::exists(path + QStringLiteral("-journal")))
        throw damaged(path, QStringLiteral("it is shorter than its header says."));
}

} // namespace cardio::db
