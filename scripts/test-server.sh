# Sourced by the scripts that run the tests. The test databases and the server's files go to a
# memory file system when one has room: on disk every commit of a test waits for its flush.
# A throwaway PostgreSQL cluster starts on a private port (CARDIO_TEST_PGPORT, 55432 unless
# set) under a temporary folder; the tests find it through CARDIO_TEST_PGHOST and
# CARDIO_TEST_PGPORT, and it is stopped and removed when the sourcing script exits.
if [ "$(df -Pk /dev/shm 2>/dev/null | awk 'NR==2 {print $4}')" -gt 4000000 ] 2>/dev/null; then
  export TMPDIR=/dev/shm
fi

PGBIN=/usr/lib/postgresql/15/bin
PGROOT=$(mktemp -d "${TMPDIR:-/tmp}/cardio-pg.XXXXXX")
PORT=${CARDIO_TEST_PGPORT:-55432}
as_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
[ "$(id -u)" -eq 0 ] && chown postgres "$PGROOT"
stop_test_server() { as_pg "$PGBIN/pg_ctl" -D "$PGROOT/data" -m fast -w stop >/dev/null 2>&1 || true; rm -rf "$PGROOT"; }
trap stop_test_server EXIT
as_pg "$PGBIN/initdb" -D "$PGROOT/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
as_pg "$PGBIN/pg_ctl" -D "$PGROOT/data" -l "$PGROOT/log" -w \
  -o "-p $PORT -k $PGROOT -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null

export CARDIO_TEST_PGHOST=127.0.0.1 CARDIO_TEST_PGPORT=$PORT
