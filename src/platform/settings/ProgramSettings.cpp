/*
 * Keeps the database connection and the cipher in one INI file. loadCipher has to run before the
 * connection is read or saved, because the server password is enciphered with the key it puts in
 * use. Reading alone leaves the file untouched, while writing goes through open, which limits the
 * file to its owner, and then writeAll, which turns a failed write into an exception. A newly made
 * cipher can wait in memory until saveConnectionOptions writes it together with the connection.
 */
#include "platform/settings/ProgramSettings.h"
#include "platform/security/CipherSettings.h"
#include "platform/security/TextCipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>
#include <stdexcept>

namespace cardio::settings {

namespace {
// Filled with the default path at the first call of settingsFile; setting an empty path brings the
// default back.
QString g_file;

// A new installation's cipher, made and in use but not in the settings yet.
struct UnwrittenCipher {
    QString key;
    int startOffset = 0;
};
// Set only when loadCipher finds no key and is told to leave the writing to the connection;
// emptied by the next load or by a save that succeeded.
std::optional<UnwrittenCipher> g_unwrittenCipher;

const QString kDatabase = QStringLiteral("Database/");
const QString kCipher = QStringLiteral("Cipher/");

// The settings as they are, for reading: a file not made yet stays unmade.
std::unique_ptr<QSettings> openToRead()
{
    return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
}

// Writes what `s` holds to its file, or raises the error that nothing was saved.
void writeAll(QSettings& s)
{
    // QSettings holds changes in memory and reports a write error only after a sync. Without this
    // call the write would be left to the destructor, where a failure goes unnoticed.
    s.sync();
    if (s.status() != QSettings::NoError)
        throw std::runtime_error(
            QStringLiteral("The settings file %1 cannot be written: nothing was saved.").arg(settingsFile()).toStdString());
}

void writeCipher(QSettings& s, const QString& key, int startOffset)
{
    s.setValue(kCipher + QStringLiteral("Key"), key);
    s.setValue(kCipher + QStringLiteral("StartOffset"), startOffset);
}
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
    // NewOnly gives the file its permissions as it is created, and fails without touching the
    // contents if another process has made it since the check.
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
    auto s = openToRead();
    db::ConnectionOptions options;
    const QString backend = s->value(kDatabase + QStringLiteral("Backend"), QStringLiteral("sqlite")).toString();
    // Any value but "postgres", in whatever case, selects SQLite, a misspelt one included.
    options.backend = backend.compare(QLatin1String("postgres"), Qt::CaseInsensitive) == 0
        ? db::Backend::PostgreSQL : db::Backend::SQLite;
    options.folder = s->value(kDatabase + QStringLiteral("Folder"), defaultDataFolder()).toString();
    options.host = s->value(kDatabase + QStringLiteral("Server"), QStringLiteral("127.0.0.1")).toString();
    options.port = s->value(kDatabase + QStringLiteral("Port"), 5432).toInt();
    options.database = s->value(kDatabase + QStringLiteral("Database"), QStringLiteral("cardio")).toString();
    options.user = s->value(kDatabase + QStringLiteral("User")).toString();
    const QString stored = s->value(kDatabase + QStringLiteral("Password")).toString();
    // With no key loaded, decipherExact returns empty text without an error, so a wrong order of
    // calls shows up only as a missing password.
    if (!stored.isEmpty())
        options.password = modEncryption::decipherExact(security::cipherKey(), stored);
    return options;
}

void saveConnectionOptions(const db::ConnectionOptions& options)
{
    auto s = open();
    // The pending key goes into the same write as the password enciphered with it. Were it left
    // out, the next start would make another key, and the password could no longer be read.
    if (g_unwrittenCipher && !s->contains(kCipher + QStringLiteral("Key")))
        writeCipher(*s, g_unwrittenCipher->key, g_unwrittenCipher->startOffset);
    const bool sqlite = options.backend == db::Backend::SQLite;
    s->setValue(kDatabase + QStringLiteral("Backend"), sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"));
    // Only the chosen backend's entries are written; those of the other stay in the file and are
    // there when the user switches back.
    if (sqlite) {
        s->setValue(kDatabase + QStringLiteral("Folder"), options.folder);
    } else {
        s->setValue(kDatabase + QStringLiteral("Server"), options.host);
        s->setValue(kDatabase + QStringLiteral("Port"), options.port);
        s->setValue(kDatabase + QStringLiteral("Database"), options.database);
        s->setValue(kDatabase + QStringLiteral("User"), options.user);
        // Enciphering an empty password would still store the offset's digits, so the entry is
        // removed, and with it any earlier password.
        if (options.password.isEmpty())
            s->remove(kDatabase + QStringLiteral("Password"));
        else
            s->setValue(kDatabase + QStringLiteral("Password"),
                        modEncryption::encipherExact(security::cipherKey(), options.password));
    }
    writeAll(*s);
    // Reached only when the write succeeded: after an exception the cipher stays pending for the
    // next attempt.
    g_unwrittenCipher.reset();
}

void loadCipher(NewCipherKey newKey)
{
    const bool writtenNow = newKey == NewCipherKey::WrittenNow;
    auto s = writtenNow ? open() : openToRead();
    // Forgets a cipher pending from an earlier load, so that a later save cannot write it.
    g_unwrittenCipher.reset();
    if (!s->contains(kCipher + QStringLiteral("Key"))) {
        const UnwrittenCipher made{security::generateCipherKey(), security::generateStartOffset()};
        // The key is in use from here on, so passwords can be enciphered before the file has it.
        if (!writtenNow) {
            g_unwrittenCipher = made;
            security::setCipher(made.key, made.startOffset);
            return;
        }
        // What is written here is read back below and passes the same checks as an existing
        // installation's values.
        writeCipher(*s, made.key, made.startOffset);
        writeAll(*s);
    }
    const QString key = s->value(kCipher + QStringLiteral("Key")).toString();
    bool ok = false;
    const int offset = s->value(kCipher + QStringLiteral("StartOffset")).toInt(&ok);
    // A key without an offset, or with one that is not a number, is an error and gets no fresh
    // offset: deciphering would still work, but enciphered passwords would no longer compare
    // equal. The cipher in use stays unchanged.
    if (!modEncryption::isValidKey(key) || !ok || !modEncryption::isValidStartOffset(offset))
        throw std::runtime_error(QStringLiteral("The cipher settings in %1 are not valid: the key must be 13 upper-case letters and the starting offset a number from 16 to 255.")
                                     .arg(settingsFile()).toStdString());
    security::setCipher(key, offset);
}

} // namespace cardio::settings
