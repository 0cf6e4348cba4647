#!/usr/bin/env bash
# Without a display the game says so in one line, and ends with status 1.   Usage: no_display.sh PROGRAM
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$1" --data "$work" 2>&1)
status=$?
echo "$message"
[[ $status == 1 && $message == *display* && $message != *$'\n'* ]]
