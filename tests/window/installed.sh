#!/usr/bin/env bash
# The installed game runs from its prefix, and its desktop entry names it.   Usage: installed.sh CMAKE BUILD_FOLDER
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$1" --install "$2" --prefix "$prefix" >/dev/null
grep -qF "Exec=\"$prefix/bin/bingo\"" "$prefix/share/applications/tallowmere-bingo.desktop"
test -s "$prefix/share/icons/hicolor/256x256/apps/tallowmere-bingo.png"
"$prefix/bin/bingo" --version

# The driver finds its assets as the game does, and can tell that they were all there.
cp "$2/bingo-drive" "$prefix/bin/"
printf 'pass-loading\nwait Level1\n' >"$prefix/start.drive"
"$prefix/bin/bingo-drive" --strict "$prefix/start.drive"
