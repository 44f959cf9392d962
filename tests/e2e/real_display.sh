#!/usr/bin/env bash
# A new user's first day, driven through the built program on a real X display (Xvfb, the
# xcb platform, a window manager) with real key and mouse events: first start on a fresh
# home, the first user, the log-in, an out-patient request of typed codes, its total against
# its lines, the save and the directly printed slip, that slip in Request Cancellation, then the
# 2-D echo result of that request: its measurement page typed, Esc, saved, opened again and
# printed; then, in the same session, a cash-link walk-in request closed unsaved, an ordinary
# out-patient request of typed codes after it, and a typed code in the assessment window; then,
# started again at another site, Enter in a grid cell of a result form (enter_in_a_leg_cell). The
# database and the printed file are read afterwards. Then, when a test server is given (CARDIO_TEST_PGHOST and
# CARDIO_TEST_PGPORT, as test.sh exports them), two stations on it, then a third behind a relay
# that loses a commit's answer: see two_stations and lost_answers. Every
# window the walk opens stands whole on the 1366x768 screen, its frame included, and no
# station writes a warning of its ordinary work to its standard error.
# Usage: real_display.sh PROGRAM ADMIN
set -uo pipefail
PROGRAM=$(realpath "$1")
ADMIN=$(realpath "${2:-$(dirname "$PROGRAM")/../admin/cardio-admin}")
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (./scripts/setup.sh installs it)"
  exit 77
fi
for tool in xdotool xwininfo xprop openbox xclip sqlite3 pdftotext; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./scripts/setup.sh installs it)"; exit 1; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/cardio-e2e.XXXXXX")
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share \
  XDG_CACHE_HOME=$WORK/home/.cache XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER
PIDS=()
DROP_DB=
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  if [ -n "$DROP_DB" ]; then
    read -r host port db <<<"$DROP_DB"
    psql -X -q -h "$host" -p "$port" -U postgres -d postgres -c "DROP DATABASE IF EXISTS $db" >/dev/null 2>&1
  fi
  [ -n "${KEEP_E2E:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$WORK/off-screen" ] && sed 's/^/  /' "$WORK/off-screen"
  import -display "$DISPLAY" -window root "$WORK/failure.png" 2>/dev/null && echo "screen: $WORK/failure.png"
  echo "windows: $(windows)"
  [ -f "$WORK/program.log" ] && tail -5 "$WORK/program.log"
  KEEP_E2E=1
  exit 1
}

. "$(dirname "$0")/x_display.sh"
start_display

windows() { xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sort | tr '\n' '|'; }
# The frame of a window as the window manager draws it, its title bar and borders included:
# "x y width height" on the screen.
frame_of() {
  local x=0 y=0 w=0 h=0 left=0 right=0 top=0 bottom=0
  eval "$(xwininfo -id "$1" 2>/dev/null | awk -F: '/Absolute upper-left X/ {print "x=" $2+0}
    /Absolute upper-left Y/ {print "y=" $2+0} /^ *Width/ {print "w=" $2+0} /^ *Height/ {print "h=" $2+0}')"
  read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')"
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))"
}
# Waits (at most 5 s: a loaded machine places a new window late) until the window's frame stands
# whole on the 1366x768 screen; otherwise says where it stands (fail() shows it).
whole_on_screen() {
  local fx fy fw fh
  for _ in $(seq 50); do
    read -r fx fy fw fh <<<"$(frame_of "$1")"
    [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1366 ] && [ $((fy + fh)) -le 768 ] && return 0
    sleep 0.1
  done
  echo "the frame of \"$2\" (${fw}x${fh} at $fx,$fy) is not whole on the 1366x768 screen" >>"$WORK/off-screen"
  return 1
}
# Waits (at most 20 s) for a visible window titled exactly so, whole on the screen; prints its id.
window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1)
    [ -n "$id" ] && { whole_on_screen "$id" "$1" && echo "$id"; return; }
    sleep 0.1
  done
  return 1
}
gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
settle() { sleep 0.3; }
key() { xdotool key --delay 40 "$@"; settle; }
type() { xdotool type --delay 40 "$1"; settle; }
click() { local id=$1 x=$2 y=$3; shift 3; xdotool mousemove --window "$id" "$x" "$y" click "$@" 1; settle; }
# Answers a message box with Enter and checks its text by its title.
answer() { window "$1" >/dev/null || fail "no \"$1\" message ($2)"; key Return; gone "$1" || fail "\"$1\" stays open"; }

# Closes the windows over the main one by the window manager's close, the active one first.
close_to_main() {
  for _ in $(seq 10); do
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "Trevanta Console" ] && return 0
    key alt+F4
    sleep 0.5
  done
  fail "windows stay open over the main window: $(windows)"
}

# The text of a box, copied out of it as a user would: three clicks, Ctrl+C.
copied() {
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  click "$1" "$2" "$3" --repeat 3; key ctrl+c
  xclip -selection clipboard -o 2>/dev/null
}
# Waits (at most 10 s) until the window is the active one, and a moment after it.
active() {
  for _ in $(seq 100); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && { sleep 0.5; return 0; }
    sleep 0.1
  done
  return 1
}
no_message() {
  sleep 0.5
  xdotool search --onlyvisible --name '^Message$' >/dev/null 2>&1 && fail "a message interrupts $1: $(windows)"
  return 0
}

# A cash-link walk-in opening of the out-patient window leaves nothing behind: the next,
# ordinary opening takes the typed codes. Then the assessment window takes a typed code.
walk_in_then_typed_codes() {
  close_to_main
  key F5
  window "List of Patients" >/dev/null || fail "no patient list for the walk-in"
  key alt+a   # Cash Link
  window "List of Cash Patients" >/dev/null || fail "no cash-link picker"
  key Tab; key Down; key alt+c   # the receipt OR100001, paid by SORIANO, MIGUEL
  answer Message "No Existing Patient Found."   # the payer is not a registered walk-in
  key ctrl+a; type NAVARRO; key Return          # the registered walk-in NAVARRO takes it
  key Down Return
  window "OutPatient Request Entry" >/dev/null || fail "no walk-in request window"
  key alt+c   # Close, nothing saved; the patient list opens again for out-patients
  window "List of Patients" >/dev/null || fail "no patient list after the walk-in"
  key ctrl+a; type MENDOZA; key Return; key Down Return
  request=$(window "OutPatient Request Entry") || fail "no out-patient request window after the walk-in"
  sleep 0.5
  click "$request" 83 338; type HS; key Return; type HS002; key Return
  no_message "the out-patient line typed after a walk-in"
  total=$(copied "$request" 600 634)
  [ "$total" = "3,800.00" ] || fail "the out-patient window after a walk-in shows a total of '$total', typed HS002 (3,800.00)"
  key alt+s
  answer Message "Data Successfully Saved!"
  gone "OutPatient Request Entry" || fail "the request window stays open after its save"
  lines=$(sqlite3 "$XDG_DATA_HOME/cardio/data/cardio.db" "SELECT group_concat(ItemID, ' ') FROM tbHrtMaster WHERE Idnum = '500002B'")
  [ "$lines" = "HS002" ] || fail "saved lines '$lines' after a walk-in, typed HS002"

  key alt+d; key a   # Data Entry, Assessment Entry
  assessment=$(window "Assesment Entry - OPD Rate") || fail "no assessment window"
  key alt+w; type NAVARRO; key Return
  window "Walk-In Patient" >/dev/null || fail "no walk-in list for the assessment"
  key ctrl+a; type NAV; key Return; key alt+o
  gone "Walk-In Patient" || fail "the walk-in list stays open"
  active "$assessment" || fail "the assessment window is not active after the walk-in list"
  # Dept Code is the current cell already; the typing starts once the click has settled, a
  # double click's time after it.
  click "$assessment" 83 266; sleep 0.6; type HS; key Return; type HS002; key Return
  no_message "the assessment line typed"
  # Total Charges stands in the bottom row, 418 px from the window's right edge.
  eval "$(xdotool getwindowgeometry --shell "$assessment")"
  total=$(copied "$assessment" $((WIDTH - 418)) 473)
  [ "$total" = "3,800.00" ] || fail "the assessment's typed HS002 shows a total of '$total', its rate is 3,800.00"
  xdotool windowactivate --sync "$assessment" 2>/dev/null
  key alt+c
  gone "Assesment Entry - OPD Rate" || fail "the assessment window stays open"
}

QT_QPA_PLATFORM=xcb "$PROGRAM" >"$WORK/program.log" 2>&1 &
PIDS+=($!)
FIRST_DAY=$!

# First start: the embedded database is made in the fresh home, then the first user.
window "First User" >/dev/null || fail "the First User window did not open"
type E2E; key Return; type RIVERA; key Return; type NINA; key Return; key Return
type "heart beat"; key Return; type "heart beat"; key alt+s
gone "First User" || fail "the First User window stays open"
window "Log In" >/dev/null || fail "no log-in"
type E2E; key Tab; type "heart beat"; key Return
main=$(window "Trevanta Console") || fail "the main window did not open"
# Keys reach the main window once the window manager has made it the active one.
active "$main" || fail "the main window did not become active"
key F5   # Out-Patient Request
list=$(window "List of Patients") || fail "no patient list"
click "$list" 250 109 --repeat 2   # REYES, ELENA
request=$(window "OutPatient Request Entry") || fail "no out-patient request window"
sleep 0.5
# The window stands wholly on the screen: its bottom row (the total, Save, Print, Close) in sight.
eval "$(xdotool getwindowgeometry --shell "$request")"
[ $((Y + HEIGHT)) -le 768 ] || fail "the request window stands at y $Y and is $HEIGHT px high, past the screen's 768"

# Row 1 and row 2 by a click in Dept.ID, the rows after them by the arrow keys from the
# line just looked up (Down to the new row, Left twice to Dept.ID).
click "$request" 83 338; type HS; key Return; type HS005; key Return
click "$request" 83 368; type HS; key Return; type HS001; key Return
key Down Left Left; type HS; key Return; type HS099; key Return
answer Message "Item Code does not exist."
# The cursor went back to Dept.ID: the replacement line is typed there as any line is.
type HS; key Return; type HS002; key Return
key Down Left Left; type HS; key Return; type HS009; key Return

# The window's total, copied out of its box as a user would.
total=$(copied "$request" 600 634)
[ "$total" = "8,800.00" ] || fail "Total Charges shows '$total', the lines add up to 8,800.00"

key alt+r   # Print: saves, then prints the slip at once
answer Message "Data Successfully Saved!"
window Print >/dev/null || fail "no print dialog for the slip"
key Return
printed=$(window "VIEW REPORT") || fail "no window after the slip was printed"
eval "$(xdotool getwindowgeometry --shell "$printed")"
[ "$WIDTH" -lt 700 ] || fail "the printed slip's window is ${WIDTH} px wide"
gone "OutPatient Request Entry" || fail "the request window stays open"
# It blocks nothing: the main window takes the next click while it stays open.
click "$main" 88 133   # Out-Patient Request on the side bar
window "List of Patients" >/dev/null || fail "the main window is blocked by the printed slip's window"
key Escape
gone "List of Patients" || fail "the patient list stays open"

DB=$XDG_DATA_HOME/cardio/data/cardio.db
lines=$(sqlite3 "$DB" "SELECT group_concat(ItemID, ' ') FROM (SELECT ItemID FROM tbHrtMaster WHERE Idnum = '500001B' ORDER BY ItemID)")
amount=$(sqlite3 "$DB" "SELECT printf('%.2f', SUM(Amount)) FROM tbHrtMaster WHERE Idnum = '500001B'")
[ "$lines" = "HS001 HS002 HS005 HS009" ] || fail "saved lines '$lines', typed HS005 HS001 HS002 HS009"
[ "$amount" = "8800.00" ] || fail "saved amount $amount"

# Request Cancellation grows as the saved request's slip fills its list: it stays whole on the
# screen.
slip=$(sqlite3 "$DB" "SELECT MIN(Refnum) FROM tbHrtMaster WHERE Idnum = '500001B'")
key F9
cancellation=$(window "Request Cancellation ") || fail "no cancellation window"
read -r _ _ empty _ <<<"$(frame_of "$cancellation")"
type "$slip"; key Return
no_message "the slip $slip typed in the cancellation window"
read -r _ _ filled _ <<<"$(frame_of "$cancellation")"
[ "$filled" -gt "$empty" ] || fail "the cancellation window kept its width of $empty px with slip $slip in its list"
whole_on_screen "$cancellation" "Request Cancellation " || fail "the cancellation window left the screen as slip $slip filled it"
close_to_main

# The pending results list the request's lines in the order typed: the third is the 2-D echo.
key F12
window "List of Patients " >/dev/null || fail "no pending-result list"
key Down Down Down Return
sleep 1
echo=$(xdotool getactivewindow)
key alt+1
page=$(window "Form 1") || fail "Form 1 did not open the measurement page"
type 48; key Return; type 32; key Return; type 10
key Escape
xdotool search --onlyvisible --name '^Form 1$' >/dev/null || fail "Esc closed the measurement page and dropped what was typed"
# OK stands at the page's bottom-right corner.
eval "$(xdotool getwindowgeometry --shell "$page")"
click "$page" $((WIDTH - 138)) $((HEIGHT - 24))
gone "Form 1" || fail "OK left the measurement page open"

# Save asks for the cardiologist first and leaves the cursor in his code box.
key alt+s
asked=
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --name '^Trevanta Console$' | wc -l)" -ge 2 ] && { asked=1; break; }
  sleep 0.1
done
[ -n "$asked" ] || fail "Save did not ask for the cardiologist"
key Return; type D001; key Return
key alt+s
answer Message "Data has been successfully saved."
for _ in $(seq 100); do xdotool getwindowname "$echo" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool getwindowname "$echo" >/dev/null 2>&1 && fail "the echo form stays open after its save"
measures=$(sqlite3 "$DB" "SELECT Result1 || ' ' || Result2 || ' ' || Result3 || ' ' || ReaderID FROM tbhrt_examecho WHERE RequestNum = '3'")
[ "$measures" = "48 32 10 D001" ] || fail "saved measurements and cardiologist '$measures', typed 48 32 10 D001"
key Escape
gone "List of Patients " || fail "the pending-result list stays open"

# The saved result, opened again through the inquiry and printed by its own Print.
key F11
window "List of Patients" >/dev/null || fail "no inquiry patient list"
type REYES; key Return; key Down Return
results=$(window "List of Results") || fail "no list of results for the patient"
click "$results" 380 198 --repeat 2   # the only result, 2D ECHO WITH DOPPLER
sleep 1
echo=$(xdotool getactivewindow)
[ "$echo" != "$results" ] || fail "the saved result did not open"
eval "$(xdotool getwindowgeometry --shell "$echo")"
rm -f "$HOME/print.pdf"
click "$echo" $((WIDTH - 250)) $((HEIGHT - 24))   # Print, third button from the right
answer Message "Data has been successfully saved."
window "2-D ECHOCARDIOGRAM" >/dev/null || fail "the print shows no report"
key alt+p
window Print >/dev/null || fail "no print dialog for the result"
key Return
for _ in $(seq 100); do [ -s "$HOME/print.pdf" ] && break; sleep 0.1; done
printed=$(pdftotext -layout "$HOME/print.pdf" - 2>/dev/null)
for line in "LVEDD +48 " "LVESD +32 " "IVS \\(D\\) +10 " "SANTOS,MARIA REYES"; do
  grep -Eq "$line" <<<"$printed" || fail "the printed result lacks '$line'"
done

# Two stations on one server, each a program process with its own home: a clerk saves a
# request that the technologist's pending list shows after Refresh, then both open its result
# and save it: the first save is stored and closes its form; the second is answered with a
# message, its form stays open with what it holds, and the database keeps the first result.
two_stations() {
  if [ -z "${CARDIO_TEST_PGPORT:-}" ]; then
    echo "SKIP: two stations and the lost answers: no test server given (CARDIO_TEST_PGHOST, CARDIO_TEST_PGPORT)"
    return 0
  fi
  local host=${CARDIO_TEST_PGHOST:-127.0.0.1} port=$CARDIO_TEST_PGPORT db=cardio_e2e_$$
  # The first day's program and its windows leave the screen to the two stations.
  kill "$FIRST_DAY" 2>/dev/null
  wait "$FIRST_DAY" 2>/dev/null
  sql() { psql -X -q -t -A -h "$host" -p "$port" -U postgres -d "$1" -c "$2"; }
  sql postgres "CREATE DATABASE $db" || fail "cannot create the database $db on the test server"
  DROP_DB="$host $port $db"
  # A station's commands run with its own home.
  at() {
    local home=$WORK/station-$1; shift
    mkdir -p "$home"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache "$@"
  }
  for station in clerk tech; do
    echo | at $station "$ADMIN" server "$host" "$port" "$db" postgres >/dev/null || fail "cardio-admin server failed"
  done
  at clerk "$ADMIN" init >/dev/null || fail "cardio-admin init failed"
  at clerk "$ADMIN" demo >/dev/null || fail "cardio-admin demo failed"
  echo "heart beat" | at clerk "$ADMIN" user CLERK1 SANTOS CARLA --admin >/dev/null || fail "cardio-admin user failed"
  echo "heart beat" | at tech "$ADMIN" user TECH1 DIAZ TOMAS --admin >/dev/null || fail "cardio-admin user failed"

  # A station's visible window of that title (at most 20 s), whole on the screen; prints its id.
  swindow() {
    local id
    for _ in $(seq 200); do
      id=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | tail -1)
      [ -n "$id" ] && { whole_on_screen "$id" "$2" && echo "$id"; return; }
      sleep 0.1
    done
    return 1
  }
  focus() { xdotool windowactivate --sync "$1" 2>/dev/null; settle; }
  # A station's message box answered with Enter, unread.
  answered() {
    local box
    box=$(swindow "$1" Message) || fail "no message at the $2 station ($3)"
    focus "$box"; key Return
  }
  start() {
    local home=$WORK/station-$1
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
      QT_QPA_PLATFORM=xcb "$PROGRAM" >"$WORK/$1.log" 2>&1 &
    PIDS+=($!)
    local pid=$! login
    login=$(swindow "$pid" "Log In") || fail "no log-in at the $1 station"
    focus "$login"; type "$2"; key Tab; type "heart beat"; key Return
    swindow "$pid" "Trevanta Console" >/dev/null || fail "the $1 station's main window did not open"
    sleep 1
    STARTED=$pid
  }

  # The text of a station's message box, selected with the mouse as a user would: from its
  # first letter, right of the box's icon, to past its end; X keeps the selection as PRIMARY.
  shown_at() {
    local box
    box=$(swindow "$1" Message) || fail "no message at station $1 ($2)"
    text_of "$box"
  }
  text_of() {
    local box=$1
    focus "$box"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    printf '' | xclip -selection primary >/dev/null 2>&1
    xdotool mousemove --window "$box" 63 13 mousedown 1 mousemove --window "$box" $((WIDTH - 5)) $((HEIGHT - 5)) mouseup 1
    settle
    xclip -selection primary -o 2>/dev/null
  }

  start tech TECH1; local tech=$STARTED
  start clerk CLERK1; local clerk=$STARTED

  # The technologist's pending list, opened while nothing is pending.
  focus "$(swindow "$tech" "Trevanta Console")"; key F12
  answered "$tech" technologist "No patient found."
  local pending
  pending=$(swindow "$tech" "List of Patients ") || fail "no pending-result list at the technologist's station"

  # The clerk saves a consultation request for REYES, ELENA.
  focus "$(swindow "$clerk" "Trevanta Console")"; key F5
  local list request
  list=$(swindow "$clerk" "List of Patients") || fail "no patient list at the clerk's station"
  click "$list" 250 109 --repeat 2
  request=$(swindow "$clerk" "OutPatient Request Entry") || fail "no request window at the clerk's station"
  sleep 0.5
  click "$request" 83 338; type HS; key Return; type HS009; key Return
  key alt+s
  answered "$clerk" clerk "Data Successfully Saved!"
  key alt+c
  gone "OutPatient Request Entry" || fail "the request window stays open"
  local number
  number=$(sql "$db" "SELECT RequestNum FROM cardio.tbhrtmaster WHERE ItemID = 'HS009' AND requeststatus = 'X'")
  [ -n "$number" ] || fail "no pending consultation request in the database"
  restored_under_an_open_window "$clerk" "$number"

  # Refresh shows it at the technologist's station; both stations open its result form.
  focus "$pending"; key alt+r
  xdotool search --all --onlyvisible --pid "$tech" --name '^Message$' >/dev/null 2>&1 && fail "Refresh found nothing pending"
  key Down Return
  sleep 1
  local techForm clerkForm
  techForm=$(xdotool getactivewindow)
  [ "$techForm" != "$pending" ] || fail "the refreshed pending list opened no result form"
  focus "$(swindow "$clerk" "Trevanta Console")"; key F12
  swindow "$clerk" "List of Patients " >/dev/null || fail "no pending-result list at the clerk's station"
  key Down Return
  sleep 1
  clerkForm=$(xdotool getactivewindow)

  # The technologist saves first: the form closes. The clerk's later save is answered with a
  # message and leaves the clerk's form open with what it holds; the database keeps the
  # technologist's result alone.
  focus "$techForm"; key alt+s
  answered "$tech" technologist "Data Successfully Saved."
  for _ in $(seq 100); do xdotool getwindowname "$techForm" >/dev/null 2>&1 || break; sleep 0.1; done
  xdotool getwindowname "$techForm" >/dev/null 2>&1 && fail "the technologist's result form stays open after its save"
  [ "$(sql "$db" "SELECT COUNT(*) || ' ' || MAX(UserID) FROM cardio.tbhrtlogbook WHERE RequestNum = '$number'")" = "1 TECH1" ] ||
    fail "the technologist's result is not stored"
  local saved
  saved=$(sql "$db" "SELECT SavedDate FROM cardio.tbhrtlogbook WHERE RequestNum = '$number'")
  focus "$clerkForm"; key alt+s
  answered "$clerk" clerk "the technologist saved this result"
  sleep 1
  xdotool getwindowname "$clerkForm" >/dev/null 2>&1 || fail "the clerk's refused result form closed as after a save"
  [ "$(sql "$db" "SELECT COUNT(*) || ' ' || MAX(UserID) || ' ' || MAX(SavedDate) FROM cardio.tbhrtlogbook WHERE RequestNum = '$number'")" = "1 TECH1 $saved" ] ||
    fail "the clerk's save replaced the technologist's result"
  kill "$tech" "$clerk" 2>/dev/null
  wait "$tech" "$clerk" 2>/dev/null
  lost_answers
}

# A server brought back from a copy, after which another station charged MENDOZA the same
# numbers: the clerk's Request Cancellation, open on REYES's slip, now reads MENDOZA's rows by
# that number. Its Print prints nothing and names both patients. The rows are REYES's again
# for the rest of the day.
restored_under_an_open_window() {
  local clerk=$1 number=$2 slip cancellation told main box
  slip=$(sql "$db" "SELECT refnum FROM cardio.tbhrtmaster WHERE requestnum = '$number'")
  main=$(swindow "$clerk" "Trevanta Console")
  focus "$main"; key F9
  cancellation=$(swindow "$clerk" "Request Cancellation ") || fail "no cancellation window at the clerk's station"
  type "$slip"; key Return
  no_message "the slip $slip typed in the cancellation window"
  held_for() {
    sql "$db" "UPDATE cardio.tbhrtmaster SET hospnum = '$1', idnum = '$2' WHERE refnum = '$slip';
      UPDATE billing.tbbilldailybill SET idnum = '$2' WHERE refnum = '$slip'" >/dev/null ||
      fail "cannot hand slip $slip's rows to $1"
  }
  held_for H0000004 500002B
  focus "$cancellation"; key alt+r
  # A refusal is the program's own box, titled as the program is.
  for _ in $(seq 100); do
    box=$(xdotool search --all --onlyvisible --pid "$clerk" --name '^Trevanta Console$' 2>/dev/null | grep -vx "$main" | tail -1)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "the Print of a slip now MENDOZA's showed no box"
  told=$(text_of "$box")
  grep -q "MENDOZA, LUISA TORRES" <<<"$told" && grep -q "REYES, ELENA MARQUEZ" <<<"$told" && grep -q "nothing was printed" <<<"$told" ||
    fail "the Print of a slip now MENDOZA's is told as: $told"
  key Return
  sleep 0.5
  xdotool search --all --onlyvisible --pid "$clerk" --name '^(Print|VIEW REPORT|COST CENTER SLIP)$' >/dev/null 2>&1 &&
    fail "the slip now MENDOZA's was printed for REYES"
  held_for H0000002 500001B
  # Esc: Alt+L is the list's as well as Close's.
  focus "$cancellation"; key Escape
  gone "Request Cancellation " || fail "the cancellation window stays open after Esc"
}

# On two_stations' server and database, a third station reaches the server through a relay
# that loses one commit's answer when armed (lose_commit_relay.py): the server commits, the
# station's connection is reset. A request whose answer was lost, with a line added, asks to
# save only the line not stored, naming the slip that holds the stored one; then the
# assessment window's save of one walk-in is lost, Clear, another walk-in is saved under its
# own number.
lost_answers() {
  local arm=$WORK/relay-armed relayPort
  python3 "$(dirname "$0")/lose_commit_relay.py" "$port" "$arm" "$WORK/relay-port" 240 2>"$WORK/relay.log" &
  PIDS+=($!)
  for _ in $(seq 50); do [ -s "$WORK/relay-port" ] && break; sleep 0.1; done
  relayPort=$(cat "$WORK/relay-port" 2>/dev/null) || fail "the relay did not start: $(cat "$WORK/relay.log")"
  echo | at desk "$ADMIN" server 127.0.0.1 "$relayPort" "$db" postgres >/dev/null || fail "cardio-admin server failed for the relay"
  start desk CLERK1; local desk=$STARTED
  shown() { shown_at "$desk" "$1"; }
  billed() { sql "$db" "SELECT COUNT(*) FROM billing.tbbilldailybill WHERE idnum = '500001B' AND itemid = '$1'"; }

  # A 12-LEAD ECG for REYES, ELENA, its answer lost; then an EEG added and Save.
  focus "$(swindow "$desk" "Trevanta Console")"; key F5
  local list request told
  list=$(swindow "$desk" "List of Patients") || fail "no patient list at the desk station"
  click "$list" 250 109 --repeat 2
  request=$(swindow "$desk" "OutPatient Request Entry") || fail "no request window at the desk station"
  sleep 0.5
  click "$request" 83 338; type HS; key Return; type HS001; key Return
  echo "insert into cardio.tbhrtmaster" >"$arm"
  key alt+s
  told=$(shown "the request's answer lost")
  grep -q "did not confirm this save" <<<"$told" || fail "the request's lost answer is told as: $told"
  key Return
  [ ! -e "$arm" ] || fail "the request's save sent no COMMIT through the relay"
  [ "$(billed HS001)" = 1 ] || fail "the relay lost the request's commit itself: HS001 billed $(billed HS001) times"
  focus "$request"
  click "$request" 83 368; type HS; key Return; type HS006; key Return
  key alt+s
  told=$(shown "the request's Save after its answer was lost")
  local slip
  slip=$(sed -nE 's/^A Save whose answer the connection lost stored this at [0-9]{2}:[0-9]{2} as charge slip ([^:]+): 12-LEAD ECG, quantity 1, amount [0-9,]+\.[0-9]{2}\. Not stored: EEG\. Save only what is not stored\?$/\1/p' <<<"$told")
  [ -n "$slip" ] || fail "the request's Save after its lost answer asks: $told"
  key alt+y
  told=$(shown "the request's line not stored, saved")
  [ "$told" = "Data Successfully Saved!" ] || fail "the line not stored, saved, is told as: $told"
  key Return
  gone "OutPatient Request Entry" || fail "the request window stays open after its save"
  [ "$(billed HS001) $(billed HS006)" = "1 1" ] || fail "HS001 billed $(billed HS001) times and HS006 $(billed HS006) after the lost answer"
  [ "$(sql "$db" "SELECT string_agg(itemid, ' ') FROM cardio.tbhrtmaster WHERE refnum = '$slip'")" = HS001 ] ||
    fail "the slip $slip named as holding the 12-LEAD ECG holds: $(sql "$db" "SELECT string_agg(itemid, ' ') FROM cardio.tbhrtmaster WHERE refnum = '$slip'")"

  # The assessment of walk-in NAVARRO, its answer lost; Clear, walk-in AQUINO, Save. Save and
  # Clear stand in the bottom row, 310 and 138 px from the window's right edge (Alt+S is
  # shared with Senior Citizen and Stat).
  local assessment
  pressed() { eval "$(xdotool getwindowgeometry --shell "$assessment")"; click "$assessment" $((WIDTH - $1)) 473; }
  walk_in_assessed() {
    type "$1"; key Return
    swindow "$desk" "Walk-In Patient" >/dev/null || fail "no walk-in list for $1"
    key ctrl+a; type "${1:0:3}"; key Return; key alt+o
    gone "Walk-In Patient" || fail "the walk-in list stays open"
    active "$assessment" || fail "the assessment window is not active after the walk-in list"
    type 0; key Return; type "DR. OUTSIDE"; key Return   # an outside doctor
    click "$assessment" 83 266; sleep 0.6; type HS; key Return; type HS001; key Return
  }
  focus "$(swindow "$desk" "Trevanta Console")"; key alt+d; key a
  assessment=$(swindow "$desk" "Assesment Entry - OPD Rate") || fail "no assessment window at the desk station"
  key alt+w
  walk_in_assessed NAVARRO
  echo "insert into billing.tbcashassessment" >"$arm"
  pressed 310   # Save
  told=$(shown "the assessment's answer lost")
  grep -q "did not confirm this save" <<<"$told" || fail "the assessment's lost answer is told as: $told"
  key Return
  [ ! -e "$arm" ] || fail "the assessment's save sent no COMMIT through the relay"
  local navarro
  navarro=$(sql "$db" "SELECT refnum FROM billing.tbcashassessment WHERE hospnum = 'W0000001' AND itemid = 'HS001'")
  [ -n "$navarro" ] || fail "the relay lost the assessment's commit itself"
  focus "$assessment"; pressed 138   # Clear
  walk_in_assessed AQUINO
  pressed 310
  told=$(shown "AQUINO's assessment after NAVARRO's answer was lost")
  grep -qE "earlier Save \(assessment $navarro of NAVARRO, RICARDO PINEDA: 12-LEAD ECG, quantity 1, amount [0-9,]+\.[0-9]{2}\)" <<<"$told" &&
    grep -q "Data Successfully Saved\.$" <<<"$told" || fail "AQUINO's assessment after NAVARRO's lost answer is told as: $told"
  key Return
  gone "Assesment Entry - OPD Rate" || fail "the assessment window stays open after its save"
  # Each walk-in's assessment once, under its own number, with its own name.
  assessed() { sql "$db" "SELECT COUNT(*) || ' ' || MAX(refnum) || ' ' || MAX(patientname) FROM billing.tbcashassessment WHERE hospnum = '$1'"; }
  local aquino
  [[ "$(assessed W0000001)" == "1 $navarro NAVARRO"* ]] || fail "NAVARRO's assessment is stored as: $(assessed W0000001)"
  aquino=$(assessed W0000002)
  [[ "$aquino" == "1 "*" AQUINO"* && "$aquino" != "1 $navarro "* ]] ||
    fail "AQUINO's assessment is stored as '$aquino', NAVARRO's number is $navarro"
}

# At a site whose exam opens the arterial and venous form of both legs, a value typed in a
# leg's cell and Enter, then Enter again, press none of the form's buttons: no venous page
# opens, nothing is stored and the request stays pending. The program starts again on the
# same database, its site and one pending exam's form type changed.
enter_in_a_leg_cell() {
  close_to_main
  kill "$FIRST_DAY" 2>/dev/null
  wait "$FIRST_DAY" 2>/dev/null
  sqlite3 "$DB" "UPDATE tbHospitalInfo SET ClientName = 'TAMBRI'; UPDATE tbHrtMaster SET FormType = 'T' WHERE RequestNum = '1'" ||
    fail "cannot set the site and the form type in $DB"
  QT_QPA_PLATFORM=xcb "$PROGRAM" >>"$WORK/program.log" 2>&1 &
  PIDS+=($!)
  FIRST_DAY=$!   # two_stations ends it as it ends the first start
  local main form
  window "Log In" >/dev/null || fail "no log-in at the second start"
  type E2E; key Tab; type "heart beat"; key Return
  main=$(window "Trevanta Console") || fail "the main window did not open at the second start"
  active "$main" || fail "the main window did not become active at the second start"
  key F12
  window "List of Patients " >/dev/null || fail "no pending-result list at the second start"
  key Down Return
  form=$(window "Peripheral Both  \\(Lower Extremity\\)") || fail "the first pending request opened no Peripheral Both form: $(windows)"
  sleep 0.5
  # The Right Leg's cell of CFA under B-Mode Image: the first key typed opens its box.
  click "$form" 195 422; type 12; key Return; key Return
  no_message "Enter twice in a leg's cell"
  xdotool search --onlyvisible --name '^Peripheral Both \(Venous Duplex\)$' >/dev/null 2>&1 &&
    fail "Enter in a leg's cell opened the venous page"
  stored() {
    sqlite3 "$DB" "SELECT (SELECT COUNT(*) FROM tbHrt_ExamVenousDuplex WHERE RequestNum = '1') || ' ' ||
      (SELECT COUNT(*) FROM tbHrtLogBook WHERE RequestNum = '1') || ' ' || (SELECT requeststatus FROM tbHrtMaster WHERE RequestNum = '1')"
  }
  [ "$(stored)" = "0 0 X" ] || fail "Enter twice in a leg's cell stored venous rows, log-book rows and status: $(stored)"
  # The form's own Save stores the typed value.
  key alt+s
  answer Message "Data Successfully Saved."
  local cell
  cell=$(sqlite3 "$DB" "SELECT RightCell2 FROM tbHrt_ExamArterialDuplex WHERE RequestNum = '1'")
  [ "$cell" = 12 ] || fail "the form's Save after Enter twice stored '$cell' in the leg's cell, typed 12"
  [ "$(stored)" = "0 1 W" ] || fail "the form's Save after Enter twice stored venous rows, log-book rows and status: $(stored)"
}
# A day's work writes none of these to a station's standard error.
quiet_terminal() {
  local log lines said=
  for log in "$@"; do
    [ -f "$log" ] || continue
    lines=$(grep -E "Unable to free statement|does not belong to this view" "$log" | sort | uniq -c)
    [ -n "$lines" ] && said+=$'\n'"$(basename "$log" .log) wrote to its standard error:"$'\n'"$lines"
  done
  [ -z "$said" ] || fail "a day's work left warnings on the terminal:$said"
}
walk_in_then_typed_codes
enter_in_a_leg_cell
two_stations
quiet_terminal "$WORK/program.log" "$WORK/clerk.log" "$WORK/tech.log" "$WORK/desk.log"
echo "1 passed, 0 failed"
