# Sourced by the scripts that run the tests. The test databases and the server's files go to a
# memory file system when one has room: on disk every commit of a test waits for its flush.
# A throwaway PostgreSQL cluster starts on a private port (CARDIO_TEST_PGPORT, 55432 unless
# set; the next free one when that is taken) under a temporary folder; the tests find it
# through CARDIO_TEST_PGHOST and CARDIO_TEST_PGPORT, and it is stopped and removed when the
# sourcing script exits.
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
# Something that answers on the port (another test run's server, another program) holds it.
port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
start_test_server() {
  as_pg "$PGBIN/pg_ctl" -D "$PGROOT/data" -l "$PGROOT/log" -w \
    -o "-p $PORT -k $PGROOT -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200" start >/dev/null
}
as_pg "$PGBIN/initdb" -D "$PGROOT/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
# A port that is taken, or taken between the look and the start, gives way to the next free one.
for _ in $(seq 20); do
  while port_taken "$PORT"; do PORT=$((PORT + 1)); done
  start_test_server && break
  grep -q "could not bind\|Address already in use" "$PGROOT/log" 2>/dev/null || break
  : >"$PGROOT/log"
  PORT=$((PORT + 1))
done
# The folder and its log go when the script exits: a server that did not start says why first.
if ! as_pg "$PGBIN/pg_ctl" -D "$PGROOT/data" status >/dev/null 2>&1; then
  echo "The test server did not start on port $PORT; its log:" >&2
  cat "$PGROOT/log" >&2 2>/dev/null || echo "(no log was written)" >&2
  exit 1
fi
[ "$PORT" = "${CARDIO_TEST_PGPORT:-55432}" ] || echo "Port ${CARDIO_TEST_PGPORT:-55432} is taken: the test server listens on $PORT." >&2

export CARDIO_TEST_PGHOST=127.0.0.1 CARDIO_TEST_PGPORT=$PORT
