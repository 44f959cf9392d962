#pragma once
#include <QString>
#include <QStringList>

// The embedded database is a folder with one SQLite file per hospital database.
namespace cardio::db {

QString embeddedFile(const QString& folder, const QString& database);

// The hospital databases' files that the folder lacks, by file name.
QStringList missingEmbeddedFiles(const QString& folder);

// Refuses a file that is not a whole, writable database file, naming it: empty, read-only,
// without the database header or shorter than its header says.
void checkEmbeddedFile(const QString& path);

} // namespace cardio::db
