#!/usr/bin/env bash
# Installs, builds and runs every test. PostgreSQL tests run on a throwaway cluster
# started here on a private port and stopped at the end.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCARDIO_BUILD_TESTS=ON >/dev/null
cmake --build build

# The test databases and the server's files go to a memory file system when one has room:
# on disk every commit of a test waits for its flush.
if [ "$(df -Pk /dev/shm 2>/dev/null | awk 'NR==2 {print $4}')" -gt 4000000 ] 2>/dev/null; then
  export TMPDIR=/dev/shm
fi

PGBIN=/usr/lib/postgresql/15/bin
PGROOT=$(mktemp -d "${TMPDIR:-/tmp}/cardio-pg.XXXXXX")
PORT=${CARDIO_TEST_PGPORT:-55432}
as_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
[ "$(id -u)" -eq 0 ] && chown postgres "$PGROOT"
cleanup() { as_pg "$PGBIN/pg_ctl" -D "$PGROOT/data" -m fast -w stop >/dev/null 2>&1 || true; rm -rf "$PGROOT"; }
trap cleanup EXIT
as_pg "$PGBIN/initdb" -D "$PGROOT/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
as_pg "$PGBIN/pg_ctl" -D "$PGROOT/data" -l "$PGROOT/log" -w \
  -o "-p $PORT -k $PGROOT -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null

export CARDIO_TEST_PGHOST=127.0.0.1 CARDIO_TEST_PGPORT=$PORT
cd build
ctest --output-on-failure --timeout 1800 -j"$(nproc)" "$@"
