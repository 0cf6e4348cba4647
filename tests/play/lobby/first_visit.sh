#!/usr/bin/env bash
# A new player's first visit by real taps; then a second process must find it kept. Usage: first_visit.sh BINGO_DRIVE
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Plays the script on standard input, and prints what the map's top bar then reads.
play() {
  { cat; printf '%s\n' 'step 3' 'wait-gone Blocker 0.1' 'tree LevelMapUI/Content/TopBar'; } >"$data/script"
  "$drive" --strict --set logLevel=Warning --data "$data/save" "$data/script" >"$data/answers" ||
    { tail -n 1 "$data/answers" >&2; return 1; }
  tail -n 1 "$data/answers" | grep -o '"text":"[^"]*"'
}

answer() { printf '%s\n' "wait $1 90" 'step 1' "tap $1" "wait-gone $1"; }

first=$({
  echo pass-loading
  answer 'Step1/**/Yes'
  for step in 2 6 3 15 14 4 4 4 4 7 8; do answer "Step$step/**/Next"; done
  answer 'Step11/**/Lobby'
  echo 'wait LevelMapUI'
} | play)

# Loading would not end if the terms were shown again.
second=$(printf '%s\n' 'wait LoadingUI' 'wait-gone LoadingUI' | play)

diff <(echo "$first") <(echo "$second")
