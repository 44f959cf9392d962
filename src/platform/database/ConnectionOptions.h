#pragma once
#include "platform/database/NameRewriter.h"
#include <QString>

#include <chrono>

namespace cardio::db {

// How long a server statement waits for its answer unless the connection is told otherwise.
constexpr std::chrono::milliseconds kCommandTimeout{30000};
// A command timeout that ends no statement for its time: bulk work (making, filling and
// upgrading databases), whose statements go through whole tables for minutes.
constexpr std::chrono::milliseconds kNoCommandTimeout{0};
// How long a statement waits for a lock another workstation holds (the embedded database's
// write lock, a row or a turn on the server) before it gives up.
constexpr std::chrono::milliseconds kLockWait{10000};

// Where the hospital's databases live: a folder of SQLite files (one per database),
// or a PostgreSQL database holding one schema per hospital database.
struct ConnectionOptions {
    Backend backend = Backend::SQLite;
    QString folder;              // SQLite
    QString host;                // PostgreSQL
    int port = 5432;
    QString database;
    QString user;
    QString password;            // in memory only; never part of the connection string
    bool createIfMissing = false;// SQLite: create missing database files
    // PostgreSQL: how long a statement waits for the server's answer before it is ended
    // (kNoCommandTimeout: as long as it takes).
    std::chrono::milliseconds commandTimeout{kCommandTimeout};
    // How long each statement, and the opening itself, waits for another's lock.
    std::chrono::milliseconds lockWait{kLockWait};

    // The same connection for bulk work, without the command timeout.
    ConnectionOptions forBulkWork() const
    {
        ConnectionOptions bulk = *this;
        bulk.commandTimeout = kNoCommandTimeout;
        return bulk;
    }

    // A description of the connection without its password, as the suite components take it.
    QString connectionString() const;
    static ConnectionOptions fromConnectionString(const QString& text);
};

} // namespace cardio::db
