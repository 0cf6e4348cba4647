#!/usr/bin/env bash
# The window opens where the last run left it, and within the screen when that has less room now. Needs a display of
# 1600x900.   Usage: kept_place.sh PROGRAM
set -euo pipefail
bingo=$1
work=$(mktemp -d)
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
game=
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT

start() {
  "$bingo" --data "$work/data" >>"$work/log" 2>&1 &
  game=$!
  window=
  until [[ -n $window ]]; do
    kill -0 $game
    sleep 0.2
    window=$(xdotool search --onlyvisible --name 'Tallowmere Bingo' | head -1) || true
  done
}
quit() {
  kill -TERM $game
  wait $game
}
place() { xdotool getwindowgeometry "$window" | grep -Eo '[0-9]+[,x][0-9]+' | tr '\n' ' '; }
expect_place() { # WHAT PLACE
  local shown
  for _ in $(seq 50); do
    shown=$(place)
    [[ $shown == "$2" ]] && return
    sleep 0.1
  done
  echo "$1: the window stands at $shown, not at $2" >&2
  exit 1
}

start
xdotool windowsize --sync "$window" 1500 820
xdotool windowmove --sync "$window" 40 30
expect_place "moved" "40,30 1500x820 "
quit
start
expect_place "after a restart" "40,30 1500x820 "

# Larger than the screen, as after a move from a larger one.
xdotool windowsize --sync "$window" 2560 1440
expect_place "grown" "40,30 2560x1440 "
quit
start
expect_place "on a smaller screen" "0,0 1600x900 "
quit
