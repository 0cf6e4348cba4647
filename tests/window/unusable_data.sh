#!/usr/bin/env bash
# A data folder that cannot be used is told of, and the game ends with status 1.   Usage: unusable_data.sh PROGRAM
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Longer than the system allows a path to be.
folder=$work
for _ in $(seq 18); do folder+=/$(printf 'd%.0s' $(seq 250)); done
message=$(SDL_VIDEODRIVER=offscreen timeout 60 "$1" --data "$folder" 2>&1)
status=$?
echo "${message:0:300}"
[[ $status == 1 && $message == *"cannot be used (File name too long)"* ]]
