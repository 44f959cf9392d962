# Sourced by the scripts that drive the program on a real X display. start_display starts a
# display of its own (Xvfb, 1366x768), exports DISPLAY, starts the window manager on it and
# returns once that manages the screen: keys typed into a window before the window manager gives
# it the focus go nowhere. It needs WORK (the folder for the servers' logs) and PIDS (what the
# caller's cleanup ends).
start_display() {
  local attempt server number
  # The server picks a free number. A server that names its display but takes no connection on
  # it (met once on a loaded machine) is started again. -noreset: a server whose last client
  # leaves resets and drops a client connecting meanwhile; between the short xdotool calls that
  # poll for a window, a program starting then could not open its display.
  for attempt in 1 2 3; do
    exec 3<> <(:)
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset >>"$WORK/xvfb.log" 2>&1 &
    server=$!
    if read -r -t 10 number <&3; then
      export DISPLAY=:$number
      for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break 2; sleep 0.1; done
    fi
    echo "Xvfb attempt $attempt took no connection" >>"$WORK/xvfb.log"
    kill "$server" 2>/dev/null; wait "$server" 2>/dev/null
  done
  PIDS+=($server)
  xdotool getmouselocation >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
  openbox >"$WORK/openbox.log" 2>&1 &
  local manager=$!
  PIDS+=($manager)
  # At most 20 s: a loaded machine starts it late.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: the window manager did not start"; cat "$WORK/openbox.log"; exit 1
}
