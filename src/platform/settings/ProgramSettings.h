#pragma once
#include "platform/database/ConnectionOptions.h"

#include <QSettings>
#include <memory>

// The settings file stands in for the registry entries of the hospital's programs:
// the database connection and the cipher, under their own names.
namespace cardio::settings {

QString settingsFile();
void setSettingsFile(const QString& path);   // tests and the administration program
std::unique_ptr<QSettings> open();

// The default folder of the embedded database.
QString defaultDataFolder();

// The connection of the program; a stored password is deciphered here and only here.
db::ConnectionOptions connectionOptions();
// Saves the connection, with a new installation's cipher key not written yet, all at once or
// not at all: a file that cannot be written is an error saying that nothing was saved.
void saveConnectionOptions(const db::ConnectionOptions& options);

// When a new installation's own cipher key is written to the settings: as it is made (the
// program), or with the connection saved next (the administration program, whose command
// that fails leaves no settings file).
enum class NewCipherKey { WrittenNow, WrittenWithTheConnection };

// Loads the cipher key and starting offset into the cipher. A new installation that has
// none gets its own; a broken value is an error with a clear text.
void loadCipher(NewCipherKey newKey = NewCipherKey::WrittenNow);

} // namespace cardio::settings
