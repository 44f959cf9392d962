#!/usr/bin/env bash
# The built program started on a real X display (Xvfb, the xcb platform, a window manager) where
# the workstation lets it make only a few threads: a user of its own at a limit of processes
# (RLIMIT_NPROC counts every thread of the user, and the user runs nothing else), under each
# limit from one thread to eight, on one core and on two (the painting threads follow the
# cores). Qt's xcb platform takes a thread for its events, and its desktop bus one more; the
# program's own follow. Under every limit the program either ends with its sentence on the
# terminal, or shows its window and goes on: a box that says what it cannot do, answered with
# Enter, ends it; the first user, the log-in and the main window lead to the patient list of
# F5. Never a start that waits for good.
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
for tool in xdotool xprop openbox setpriv prlimit taskset; do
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
chmod 755 "$WORK"   # the limited user reaches its home inside
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  [ -n "${KEEP_E2E:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "${LOG:-}" ] && sed 's/^/  /' "$LOG"
  KEEP_E2E=1
  exit 1
}

. "$(dirname "$0")/x_display.sh"
start_display

# Starts the program on a fresh home as the limited user, on the cores given, allowed `threads`
# in all.
start_limited() {
  local cores=$1 threads=$2 home=$WORK/home-$1-$2
  mkdir -p "$home/run" && chmod 700 "$home/run" && chown -R "$USER_ID:$USER_ID" "$home"
  LOG=$home/program.log
  (cd "$home" && exec taskset -c "$cores" setpriv --reuid="$USER_ID" --regid="$USER_ID" --clear-groups \
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb prlimit --nproc="$threads" "$PROGRAM") >"$LOG" 2>&1 &
  PROGRAM_PID=$!
  PIDS+=($PROGRAM_PID)
}
# The program's visible windows, each as "id title".
shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name . 2>/dev/null); do
    echo "$id $(xdotool getwindowname "$id" 2>/dev/null)"
  done
}
act() { xdotool windowactivate --sync "$1" >/dev/null 2>&1; sleep 0.2; }
keys() { xdotool key --delay 40 "$@"; sleep 0.3; }
typed() { xdotool type --delay 40 "$1"; sleep 0.3; }

sentence="this workstation lets the program make no more threads (Resource temporarily unavailable)"

# Drives one start until it has ended with its sentence or opened the patient list; fails when
# nothing changes for 20 s. OUTCOME says how it went.
drive() {
  local cores=$1 threads=$2 still=0 last="" now id title boxes=0 width
  start_limited "$cores" "$threads"
  OUTCOME=""
  while [ "$still" -lt 200 ]; do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      wait "$PROGRAM_PID"
      local code=$?
      if [ "$boxes" -eq 0 ]; then
        [ "$code" -ne 0 ] || fail "cores $cores, $threads threads: the program ended as if it had run"
        grep -qF "The program cannot open its windows: $sentence" "$LOG" ||
          fail "cores $cores, $threads threads: the program ended without its sentence"
        OUTCOME="ends with its sentence"
      else
        OUTCOME="$OUTCOME, ends after its box"
      fi
      return 0
    fi
    now=$(shown)
    if [ -n "$now" ] && [ "$now" != "$last" ]; then
      last=$now still=0
      id=$(echo "$now" | tail -1 | cut -d' ' -f1)
      title=$(echo "$now" | tail -1 | cut -d' ' -f2-)
      case "$title" in
        "First User")
          act "$id"; typed E2E; keys Return; typed RIVERA; keys Return; typed NINA; keys Return; keys Return
          typed "heart beat"; keys Return; typed "heart beat"; keys alt+s
          OUTCOME="first user";;
        "Log In")
          act "$id"; typed E2E; keys Tab; typed "heart beat"; keys Return
          OUTCOME="$OUTCOME, log-in";;
        "List of Patients")
          OUTCOME="$OUTCOME, main window, patient list"
          kill "$PROGRAM_PID"; wait "$PROGRAM_PID" 2>/dev/null
          return 0;;
        "Trevanta Console")
          width=$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')
          act "$id"
          if [ "$width" -lt 900 ]; then
            boxes=$((boxes + 1))
            OUTCOME="${OUTCOME:+$OUTCOME, }a box"
            keys Return
          else
            OUTCOME="$OUTCOME, main window"
            keys F5
          fi
          last="";;
      esac
    fi
    still=$((still + 1))
    sleep 0.1
  done
  command -v gdb >/dev/null && gdb -p "$PROGRAM_PID" -batch -ex "thread apply all bt 12" 2>/dev/null | grep -E '^(Thread|#)'
  fail "cores $cores, $threads threads: the program waits for good (${OUTCOME:-no window}; shown: $(shown | tr '\n' '|'))"
}

for cores in ${SWEEP_CORES:-0 0,1}; do
  for threads in ${SWEEP_THREADS:-$(seq 1 8)}; do
    drive "$cores" "$threads"
    echo "cores $cores, $threads threads: $OUTCOME"
  done
done
echo "1 passed, 0 failed"
