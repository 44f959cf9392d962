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
void saveConnectionOptions(const db::ConnectionOptions& options);

// Loads the cipher key and starting offset into the cipher. A new installation that has
// none gets its own, written to the settings; a broken value is an error with a clear text.
void loadCipher();

} // namespace cardio::settings
