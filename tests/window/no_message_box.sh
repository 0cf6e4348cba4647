#!/usr/bin/env bash
# Where the display can show no message box, a second copy's refusal goes to the log with the reason and the whole text,
# and the copy still ends with status 1. Needs such a display: an X server without its core fonts is one.
# Usage: no_message_box.sh PROGRAM
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The D-Bus and X11 graphics libraries keep a few blocks past exit.
export ASAN_OPTIONS=detect_leaks=0

# flock holds the folder as a first copy would.
message=$(flock "$work/data" "$1" --data "$work/data" 2>&1)
status=$?
echo "$message"
[[ $status == 1 ]] &&
  grep -qx "bingo: The game is already running with the data folder $work/data." <<<"$message" &&
  grep -qx "Error: No message box could show \"Tallowmere Bingo cannot start\" (.\+): The game is already running .*" \
    <<<"$message"
