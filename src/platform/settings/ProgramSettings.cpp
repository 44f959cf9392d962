#include "platform/settings/ProgramSettings.h"
#include "platform/security/CipherSettings.h"
#include "platform/security/TextCipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

namespace cardio::settings {

namespace {
QString g_file;

const QString kDatabase = QStringLiteral("Database/");
const QString kCipher = QStringLiteral("Cipher/");
} // namespace

QString settingsFile()
{
    if (g_file.isEmpty())
        g_file = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                     .absoluteFilePath(QStringLiteral("cardio/cardio.ini"));
    return g_file;
}

void setSettingsFile(const QString& path) { g_file = path; }

std::unique_ptr<QSettings> open()
{
    // The file holds the cipher key and the enciphered server password: its user's alone.
    // Made before the first write; later writes keep the permissions of the file they replace.
    QFile file(settingsFile());
    if (!file.exists() && QDir().mkpath(QFileInfo(file).absolutePath()))
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    else
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
}

QString defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .absoluteFilePath(QStringLiteral("cardio/data"));
}

db::ConnectionOptions connectionOptions()
{
    auto s = open();
    db::ConnectionOptions options;
    const QString backend = s->value(kDatabase + QStringLiteral("Backend"), QStringLiteral("sqlite")).toString();
    options.backend = backend.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0
        ? db::Backend::PostgreSQL : db::Backend::SQLite;
    options.folder = s->value(kDatabase + QStringLiteral("Folder"), defaultDataFolder()).toString();
    options.host = s->value(kDatabase + QStringLiteral("Server"), QStringLiteral("127.0.0.1")).toString();
    options.port = s->value(kDatabase + QStringLiteral("Port"), 5432).toInt();
    options.database = s->value(kDatabase + QStringLiteral("Database"), QStringLiteral("cardio")).toString();
    options.user = s->value(kDatabase + QStringLiteral("User")).toString();
    const QString stored = s->value(kDatabase + QStringLiteral("Password")).toString();
    if (!stored.isEmpty())
        options.password = modEncryption::decipherExact(security::cipherKey(), stored);
    return options;
}

void saveConnectionOptions(const db::ConnectionOptions& options)
{
    auto s = open();
    const bool sqlite = options.backend == db::Backend::SQLite;
    s->setValue(kDatabase + QStringLiteral("Backend"), sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"));
    if (sqlite) {
        s->setValue(kDatabase + QStringLiteral("Folder"), options.folder);
    } else {
        s->setValue(kDatabase + QStringLiteral("Server"), options.host);
        s->setValue(kDatabase + QStringLiteral("Port"), options.port);
        s->setValue(kDatabase + QStringLiteral("Database"), options.database);
        s->setValue(kDatabase + QStringLiteral("User"), options.user);
        if (options.password.isEmpty())
            s->remove(kDatabase + QStringLiteral("Password"));
        else
            s->setValue(kDatabase + QStringLiteral("Password"),
                        modEncryption::encipherExact(security::cipherKey(), options.password));
    }
    s->sync();
}

void loadCipher()
{
    auto s = open();
    if (!s->contains(kCipher + QStringLiteral("Key"))) {
        s->setValue(kCipher + QStringLiteral("Key"), security::generateCipherKey());
        s->setValue(kCipher + QStringLiteral("StartOffset"), security::generateStartOffset());
        s->sync();
        if (s->status() != QSettings::NoError)
            throw std::runtime_error(QStringLiteral("Cannot write the settings file %1.").arg(settingsFile()).toStdString());
    }
    const QString key = s->value(kCipher + QStringLiteral("Key")).toString();
    bool ok = false;
    const int offset = s->value(kCipher + QStringLiteral("StartOffset")).toInt(&ok);
    if (!modEncryption::isValidKey(key) || !ok || !modEncryption::isValidStartOffset(offset))
        throw std::runtime_error(QStringLiteral("The cipher settings in %1 are not valid: the key must be 13 upper-case letters and the starting offset a number from 16 to 255.")
                                     .arg(settingsFile()).toStdString());
    security::setCipher(key, offset);
}

} // namespace cardio::settings
