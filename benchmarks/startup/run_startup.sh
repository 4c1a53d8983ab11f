#!/usr/bin/env bash
# How long Melodeck takes to paint its first screen (the sign-in screen of a new user) and
# how much memory it holds then, next to a bare Qt Quick ApplicationWindow started the same
# way: both run in turn under one virtual display, each time from a fresh process. Prints
# the medians and the two ratios (the goals: at most 1.15 for the time, 1.2 for the memory).
#
#   benchmarks/startup/run_startup.sh [rounds]      (default 10; needs a built build/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${MELODECK_BUILD_DIR:-$root/build}"
rounds="${1:-10}"

if [ -z "${MELODECK_STARTUP_INSIDE:-}" ]; then
  helpers="$root/build/benchmarks/startup"
  cmake -S "$root/benchmarks/startup" -B "$helpers" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$helpers" >/dev/null
  # One private keyring session (the credential store) and one virtual display for all runs.
  export MELODECK_STARTUP_INSIDE=1
  exec "$root/scripts/with_keyring.sh" xvfb-run -a -s "-screen 0 1280x720x24 -br" \
    "${BASH_SOURCE[0]}" "$rounds"
fi

helpers="$root/build/benchmarks/startup"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Nothing answers there: a new user's sign-in screen asks the service for nothing.
sed 's#^API_BASE_URL=.*#API_BASE_URL=http://127.0.0.1:9#' "$root/config/melodeck.env.example" \
  >"$work/melodeck.env"
export MELODECK_CONFIG="$work/melodeck.env"

measure() { # name program...
  local name="$1"
  shift
  if "$helpers/startup_probe" -- "$@" >>"$work/$name"; then :; else
    echo "$name: the screen never settled" >&2
  fi
}
for _ in $(seq "$rounds"); do
  measure bare "$helpers/bare_window"
  measure melodeck "$build/host/melodeck"
done

median() { # file column
  sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
    if (NR == 0) { print "nan"; exit }
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
bare_ms="$(median "$work/bare" 1)"
bare_kb="$(median "$work/bare" 2)"
app_ms="$(median "$work/melodeck" 1)"
app_kb="$(median "$work/melodeck" 2)"
awk -v bt="$bare_ms" -v bm="$bare_kb" -v at="$app_ms" -v am="$app_kb" -v n="$rounds" 'BEGIN {
  printf "rounds: %d\n", n
  printf "bare window: first screen painted after %.0f ms, %.1f MB resident\n", bt, bm / 1024
  printf "melodeck:    first screen painted after %.0f ms, %.1f MB resident\n", at, am / 1024
  printf "ratio time: %.2f (goal 1.15)\n", at / bt
  printf "ratio memory: %.2f (goal 1.2)\n", am / bm
}'
