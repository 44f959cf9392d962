#pragma once
// The PostgreSQL server of the benchmarks (CARDIO_BENCH_PGHOST, CARDIO_BENCH_PGPORT): the
// options of one benchmark database on it, created when missing.
#include "platform/database/Connection.h"

namespace cardio::bench {

inline db::ConnectionOptions benchServerDatabase(const QString& name)
{
    db::ConnectionOptions options;
    options.backend = db::Backend::PostgreSQL;
    options.host = qEnvironmentVariable("CARDIO_BENCH_PGHOST", QStringLiteral("127.0.0.1"));
    options.port = qEnvironmentVariableIntValue("CARDIO_BENCH_PGPORT");
    options.user = QStringLiteral("postgres");
    options.database = QStringLiteral("postgres");
    auto admin = db::Connection::open(options);
    if (admin->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {name}).toInt() == 0)
        admin->execute(QStringLiteral("CREATE DATABASE ") + name);   // a fixed name of the benchmark's own
    options.database = name;
    return options;
}

} // namespace cardio::bench
