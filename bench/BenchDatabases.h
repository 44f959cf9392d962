#pragma once
// Where the benchmarks keep their generated hospital.
#include "platform/database/Connection.h"

#include <QTemporaryDir>
#include <memory>

namespace cardio::bench {

// The benchmarks fill and read whole tables: their connections run without the command timeout.

// The embedded folder CARDIO_BENCH_FOLDER, or a temporary one held by `temporary`.
inline db::ConnectionOptions benchFolderDatabase(std::unique_ptr<QTemporaryDir>& temporary)
{
    db::ConnectionOptions options;
    options.backend = db::Backend::SQLite;
    options.folder = qEnvironmentVariable("CARDIO_BENCH_FOLDER");
    if (options.folder.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();
        options.folder = temporary->path();
    }
    return options.forBulkWork();
}

// One database on the server CARDIO_BENCH_PGHOST:CARDIO_BENCH_PGPORT, created when missing.
inline db::ConnectionOptions benchServerDatabase(const QString& name)
{
    db::ConnectionOptions options;
    options.backend = db::Backend::PostgreSQL;
    options.host = qEnvironmentVariable("CARDIO_BENCH_PGHOST", QStringLiteral("127.0.0.1"));
    options.port = qEnvironmentVariableIntValue("CARDIO_BENCH_PGPORT");
    options.user = QStringLiteral("postgres");
    options.database = QStringLiteral("postgres");
    options = options.forBulkWork();
    auto admin = db::Connection::open(options);
    if (admin->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {name}).toInt() == 0)
        admin->execute(QStringLiteral("CREATE DATABASE ") + name);   // a fixed name of the benchmark's own
    options.database = name;
    return options;
}

} // namespace cardio::bench
