#!/usr/bin/env bash
# The game in a real window takes a real click, also after a resize, keeps a second copy out with a message box, and
# quits in order on SIGTERM. Needs a display.   Usage: real_window.sh PROGRAM
set -euo pipefail
bingo=$1
work=$(mktemp -d)
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The D-Bus and X11 graphics libraries keep a few blocks past exit. The offscreen tests are the ones that look for leaks.
export ASAN_OPTIONS=detect_leaks=0

"$bingo" --data "$work/data" --layout Tests/DriverProbe >"$work/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT

# A click may arrive before the window is ready for it, so each is repeated until it has its effect.
click_until() { # X Y BUTTON_PATH
  until grep -q "Clicked .*$3" "$work/log"; do
    kill -0 $game
    window=$(xdotool search --onlyvisible --name 'Tallowmere Bingo') &&
      xdotool mousemove --window "$window" "$1" "$2" click 1 || true
    sleep 0.2
  done
}

click_until 200 100 Corner
xdotool windowsize --sync "$window" 667 375
click_until 233 187 Raised/Twin

# The second copy refuses in a window of its own too, since a copy started from the desktop's menu has no terminal.
"$bingo" --data "$work/data" >"$work/second" 2>&1 &
second=$!
box_of() { # the message box that the second copy shows, once it is up
  for window in $(xdotool search --class '.*' 2>/dev/null); do
    [[ $(xdotool getwindowname "$window") == *'cannot start' && $(xdotool getwindowpid "$window" 2>/dev/null) != "$game" ]] &&
      echo "$window" && return
  done
}
box=
for _ in $(seq 200); do
  box=$(box_of) && [[ -n $box ]] && break
  kill -0 $second 2>/dev/null || break
  sleep 0.1
done
# Without its box, what the second copy said tells why.
[[ -n $box ]] || { cat "$work/second" >&2 && exit 1; }
xdotool windowkill "$box"
if wait $second; then exit 1; fi
grep 'already running' "$work/second"

kill -TERM $game
wait $game
