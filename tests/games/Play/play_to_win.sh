#!/usr/bin/env bash
# Plays one mini-game from the hub with a scripted input (and a recorded voice
# as the microphone when given) and checks that the play reached its win.
#   play_to_win.sh <merrowfest> "<game name>" <input script> <seconds> "<win log line>" [mic.wav] [seed]
set -uo pipefail
exe=$1 game=$2 script=$3 seconds=$4 marker=$5 mic=${6:-} seed=${7:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
args=(--headless --fast --skip-loading --data-dir "$dir/data" --play "$game" --input "$script" --seconds "$seconds"
      --log "$dir/log.txt")
if [ -n "$mic" ]; then args+=(--mic "$mic" --permissions grant); fi
if [ -n "$seed" ]; then args+=(--seed "$seed"); fi
"$exe" "${args[@]}" > "$dir/out.txt" 2>&1
rc=$?
if [ $rc -ne 0 ]; then echo "merrowfest exited with $rc"; tail -20 "$dir/out.txt"; exit 1; fi
if ! grep -qF "$marker" "$dir/log.txt"; then
  echo "the play of '$game' did not reach '$marker'"; tail -30 "$dir/log.txt"; exit 1
fi
echo "'$game' reached '$marker'"
