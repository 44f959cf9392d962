#!/usr/bin/env bash
# The built program started on a real X display (Xvfb, the xcb platform, a window manager) where
# the workstation lets it make only one or two threads besides its first: a user of its own at a
# limit of processes (RLIMIT_NPROC counts every thread of the user, and the user runs nothing
# else). Qt's xcb platform takes the first thread for its events. With one, no window can be
# painted: the program says why on its standard error and ends. With two, it goes on with one
# painting thread, and the database's thread is refused: its sentence stands in a box, and Enter
# ends the program. Never a start that waits for good.
# Usage: thread_limit.sh PROGRAM
set -uo pipefail
PROGRAM=$(realpath "$1")
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (./scripts/setup.sh installs it)"
  exit 77
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: only root can start the program as a user of its own under a limit of processes"
  exit 77
fi
for tool in xdotool openbox setpriv prlimit; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./scripts/setup.sh installs it)"; exit 1; }
done

# A user that no account names and that runs nothing: the limit counts its threads only. Two
# runs at once start their search at different ids.
USER_ID=
for step in $(seq 0 99); do
  candidate=$((64100 + ($$ + step) % 100))
  getent passwd "$candidate" >/dev/null && continue
  pgrep -u "$candidate" >/dev/null && continue
  USER_ID=$candidate
  break
done
[ -n "$USER_ID" ] || { echo "FAIL: no free user id between 64100 and 64199"; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/cardio-threads.XXXXXX")
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  [ -n "${KEEP_E2E:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$WORK/program.log" ] && sed 's/^/  /' "$WORK/program.log"
  KEEP_E2E=1
  exit 1
}

for attempt in 1 2 3; do
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >>"$WORK/xvfb.log" 2>&1 &
  server=$!
  if read -r -t 10 number <&3; then
    export DISPLAY=:$number
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break 2; sleep 0.1; done
  fi
  kill "$server" 2>/dev/null; wait "$server" 2>/dev/null
done
PIDS+=($server)
xdotool getmouselocation >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)

# Starts the program on a fresh home as the limited user, allowed `threads` besides its first.
start_limited() {
  local threads=$1 home=$WORK/home$1
  mkdir -p "$home/run" && chmod 700 "$home/run" && chown -R "$USER_ID:$USER_ID" "$home"
  (cd "$home" && exec setpriv --reuid="$USER_ID" --regid="$USER_ID" --clear-groups \
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb prlimit --nproc=$((threads + 1)) "$PROGRAM") >"$WORK/program.log" 2>&1 &
  PROGRAM_PID=$!
  PIDS+=($PROGRAM_PID)
}
# Waits at most `seconds` for the program to end; its exit code in ENDED_WITH.
ended_within() {
  local seconds=$1
  for _ in $(seq $((seconds * 10))); do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      wait "$PROGRAM_PID"
      ENDED_WITH=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}
box_within() {
  local seconds=$1 id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name '^Trevanta Console$' 2>/dev/null | tail -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$PROGRAM_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

sentence="this workstation lets the program make no more threads (Resource temporarily unavailable)"

# One thread: the platform's. Nothing can be painted; the terminal reads why.
start_limited 1
ended_within 60 || fail "with one thread the program neither ended nor said why in 60 s"
[ "$ENDED_WITH" -ne 0 ] || fail "with one thread the program ended as if it had run"
grep -qF "The program cannot open its windows: $sentence" "$WORK/program.log" ||
  fail "with one thread the program ended without its sentence"

# Two threads: the painting thread is made, the database's refused; its box, then the end.
start_limited 2
box=$(box_within 60) || fail "with two threads no box said why in 60 s"
xdotool windowactivate --sync "$box" >/dev/null 2>&1
xdotool key --delay 40 Return
ended_within 30 || fail "with two threads the program did not end after its box was answered"

echo "1 passed, 0 failed"
