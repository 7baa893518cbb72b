#!/usr/bin/env bash
# Sets up, builds and starts the game: a window where there is a display,
# otherwise the headless tour, which writes screenshots into a folder it prints.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BIN="${BUILD_DIR:-build}/app/merrowfest"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$BIN" "$@"
fi
OUT="${TOUR_DIR:-$PWD/tour}"
mkdir -p "$OUT"
echo "No display found: running the headless tour, screenshots in $OUT"
exec "$BIN" --headless --fast --tour "$OUT" "$@"
