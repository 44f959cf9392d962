#!/usr/bin/env bash
# The test suite under the sanitizers, each in a build folder of its own (Debug):
#   scripts/sanitize.sh [address]  every test program with AddressSanitizer and
#                                  UndefinedBehaviorSanitizer (no recovery), on both backends
#                                  as test.sh runs them; arguments after the mode go to ctest
#   scripts/sanitize.sh thread     the threaded parts' tests with ThreadSanitizer, each case in
#                                  a process of its own (the runtime cannot follow a process
#                                  the program starts), on the backends CTest runs them on
# A report fails the run. CARDIO_SANITIZE_JOBS caps the build's and the tests' parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
MODE=${1:-address}
[ $# -gt 0 ] && shift
JOBS=${CARDIO_SANITIZE_JOBS:-$(nproc)}
SOURCE=$PWD

configure_and_build() {
  local folder=$1 flags=$2
  shift 2
  # The benchmarks are built by the plain build, and never run here.
  cmake -S . -B "$folder" -G Ninja -DCARDIO_BUILD_TESTS=ON -DCARDIO_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$flags -fno-omit-frame-pointer" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
  cmake --build "$folder" -j"$JOBS" "$@"
}

# The test programs of the parts that run threads, on the backends CTest runs them on: the report
# engine and its viewer, the files written apart for the user, the main window's background poll,
# the connection's stopped read and the cancel it sends from a thread of its own (or without one when none starts), a network that
# passes nothing, the command timeout's watch and the program's end meanwhile, every window walked while the database fails,
# the start's upgrade on a thread of its own, the station's list of saves (an answered save leaves its settings on a thread
# of its own), and workstations that meet on the server. A program given as name:filter runs only the cases the
# filter picks. The view's tests of tens of thousands of pages run on the window's thread alone
# and would need more memory under this sanitizer than a workstation has, so they are left to the
# address run; so is the timing of the parts side by side against one document, which the runtime's
# own cost and the cases run at once decide there.
EMBEDDED_THREADED_TESTS=("test_reports:-ManyPages.*:ReportViewHandOver.*:ReportDocumentParts.ALongReportIsLaidOutInLessTimeThanOneDocumentOfIt" "test_ui:WholeFile.*:PrintToFile.*:PrintWatch.*:ApplicationTest.AModal*")
THREADED_TESTS=(test_report_totals test_report_closing test_report_opening test_result_concurrency test_mainwindow test_startup
  "test_database:ConnectionTest.*Stopped*:ConnectionTest.*Network*:ConnectionTest.*CommandTimeout*:ConnectionTest.*CannotStartAThread*:ConnectionTest.*ThreadTheSystemRefuses*:ProgramEnd*" test_window_outage
  test_lost_commit_saves)
SERVER_THREADED_TESTS=(test_concurrency test_charge_concurrency)

case "$MODE" in
address)
  ./scripts/setup.sh
  configure_and_build build-asan "-fsanitize=address,undefined -fno-sanitize-recover=undefined"
  . scripts/test-server.sh
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  cd build-asan
  ctest --output-on-failure --timeout 3600 -j"$JOBS" "$@"
  ;;
thread)
  ./scripts/setup.sh
  programs=("${EMBEDDED_THREADED_TESTS[@]}" "${THREADED_TESTS[@]}" "${SERVER_THREADED_TESTS[@]}")
  configure_and_build build-tsan "-fsanitize=thread" --target "${programs[@]%%:*}"
  . scripts/test-server.sh
  # Qt starts a process by vfork, whose child shares the parent's memory: the runtime then takes
  # the parent for a forked child and would end it at its next new thread (every server
  # connection starts one), so that check is off.
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$SOURCE/scripts/tsan.supp"
  export QT_QPA_PLATFORM=offscreen
  failed=()
  run_case() {   # program backend-argument case
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/cardio-tsan.XXXXXX")
    if "$1" $2 --gtest_filter="$3" >"$log" 2>&1; then
      rm -f "$log"
    else
      echo "FAILED $3 $2 ($log)"
      return 1
    fi
  }
  export -f run_case
  run_program() {   # name[:filter] backend-argument...
    local name=${1%%:*} filter='*' program cases
    [[ $1 == *:* ]] && filter=${1#*:}
    shift
    program=$(find build-tsan/tests -type f -name "$name" -perm -u+x | head -n 1)
    # Each case as "Suite.Case", from the program's own list.
    cases=$("$program" --gtest_list_tests --gtest_filter="$filter" | awk '/^[^ ]/ {suite = $1} /^  / {print suite $1}')
    for backend in "$@"; do
      echo "== $name ${backend:-(embedded)}: $(wc -l <<<"$cases") cases"
      xargs -P "$JOBS" -I{} bash -c 'run_case "$0" "$1" "$2"' "$program" "$backend" {} <<<"$cases" || failed+=("$name $backend")
    done
  }
  for name in "${EMBEDDED_THREADED_TESTS[@]}"; do
    run_program "$name" ""
  done
  for name in "${THREADED_TESTS[@]}"; do
    run_program "$name" "" --backend=postgres
  done
  for name in "${SERVER_THREADED_TESTS[@]}"; do
    run_program "$name" --backend=postgres
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "ThreadSanitizer reports or failures in: ${failed[*]}"
    exit 1
  fi
  echo "ThreadSanitizer: every case clean"
  ;;
*)
  echo "usage: $0 [address|thread] [ctest arguments]" >&2
  exit 2
  ;;
esac
