#!/usr/bin/env bash
# How long Melodeck takes to paint its first screen (the sign-in screen of a new user) and
# how much memory it holds then, next to two floors started the same way: a bare Qt Quick
# ApplicationWindow, and the same sign-in screen drawn by one QML file and the toolkit alone
# (sign_in_floor.qml). All three run in turn under one virtual display, each time from a
# fresh process, so the machine's load weighs on them alike. Prints the medians of the time to
# the still first screen and of the resident memory at that frame and 2.5 s later (Melodeck
# then has started what waits for its first frame), Melodeck's ratios to both floors (the
# goals, against the sign-in floor: at most 1.15 for the time, 1.2 for the memory at the
# frame), the medians of Melodeck's own start-up phases, and what the resident memory held at
# the frame in the last round.
#
#   benchmarks/startup/run_startup.sh [rounds]      (default 10; needs a built build/)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${MELODECK_BUILD_DIR:-$root/build}"
rounds="${1:-10}"
helpers="$build/startup-helpers"

if [ -z "${MELODECK_STARTUP_INSIDE:-}" ]; then
  cmake -S "$root/benchmarks/startup" -B "$helpers" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$helpers" >/dev/null
  # One private keyring session (the credential store) and one virtual display for all runs.
  export MELODECK_STARTUP_INSIDE=1
  exec "$root/scripts/with_keyring.sh" xvfb-run -a -s "-screen 0 1280x720x24 -br" \
    "${BASH_SOURCE[0]}" "$rounds"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Nothing answers there: a new user's sign-in screen asks the service for nothing.
sed 's#^API_BASE_URL=.*#API_BASE_URL=http://127.0.0.1:9#' "$root/config/melodeck.env.example" \
  >"$work/melodeck.env"
export MELODECK_CONFIG="$work/melodeck.env"
export QT_LOGGING_RULES="melodeck.startup.timing.debug=true"

measure() { # name program...
  local name="$1"
  shift
  local map=()
  [ "$round" = "$rounds" ] && map=(--smaps "$work/$name.smaps")
  if "$helpers/startup_probe" "${map[@]}" -- "$@" >>"$work/$name"; then :; else
    echo "$name: the screen never settled" >&2
  fi
}
load_before="$(cut -d' ' -f1 /proc/loadavg)"
for round in $(seq "$rounds"); do
  measure bare "$helpers/floor_window"
  measure floor "$helpers/floor_window" "$root/benchmarks/startup/sign_in_floor.qml"
  measure melodeck "$build/host/melodeck"
done
load_after="$(cut -d' ' -f1 /proc/loadavg)"

median() { # file column
  sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
    if (NR == 0) { print "nan"; exit }
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
for name in bare floor melodeck; do
  for column in 1 2 3; do
    declare "${name}_${column}=$(median "$work/$name" "$column")"
  done
done
awk -v b1="$bare_1" -v b2="$bare_2" -v b3="$bare_3" -v f1="$floor_1" -v f2="$floor_2" \
  -v f3="$floor_3" -v m1="$melodeck_1" -v m2="$melodeck_2" -v m3="$melodeck_3" -v n="$rounds" \
  -v l0="$load_before" -v l1="$load_after" 'BEGIN {
  printf "rounds: %d (load average %s at the start, %s at the end)\n", n, l0, l1
  printf "               first screen   resident at the frame   2.5 s later\n"
  printf "bare window:   %6.0f ms      %6.1f MB               %6.1f MB\n", b1, b2 / 1024, b3 / 1024
  printf "sign-in floor: %6.0f ms      %6.1f MB               %6.1f MB\n", f1, f2 / 1024, f3 / 1024
  printf "melodeck:      %6.0f ms      %6.1f MB               %6.1f MB\n", m1, m2 / 1024, m3 / 1024
  printf "against the sign-in floor: time %.2f (goal 1.15), memory %.2f (goal 1.2), later %.2f\n",
    m1 / f1, m2 / f2, m3 / f3
  printf "against the bare window:   time %.2f, memory %.2f, later %.2f\n", m1 / b1, m2 / b2, m3 / b3
}'

# Melodeck's phases: each one's end, in ms after the start (medians over the rounds).
echo "melodeck's phases, each one's end after the start (median ms):"
awk '{ for (i = 4; i <= NF; ++i) { split($i, p, "="); if (!(p[1] in seen)) { seen[p[1]] = 1
         order[++count] = p[1] } print p[1], p[2] } } END {
       for (i = 1; i <= count; ++i) print order[i] > "/dev/stderr" }' "$work/melodeck" \
  2>"$work/phase-order" >"$work/phases"
while read -r phase; do
  printf "  %-10s %6.1f\n" "$phase" "$(awk -v p="$phase" '$1 == p { print $2 }' "$work/phases" |
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]
                                        else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }')"
done <"$work/phase-order"

# What each program's resident memory holds at its frame (the last round).
memory() { # name
  awk '/^[0-9a-f]+-[0-9a-f]+ / { file = (NF >= 6 ? $6 : "[anonymous]") }
       /^Rss:/ { kb = $2
         if (file ~ /libLLVM|dri\/|libGLX|libglapi|libgallium/) kind = "GL driver"
         else if (file ~ /libQt6|\/qt6\/(plugins|qml)\//) kind = "Qt libraries and plugins"
         else if (file ~ /libmelodeck_app/) kind = "application image"
         else if (file ~ /\.so/) kind = "other libraries"
         else if (file ~ /\.(otf|ttf|ttc)$|fontconfig/) kind = "font files"
         else if (file ~ /SYSV|memfd:|\/dev\//) kind = "shared and GPU buffers"
         else kind = "heap and anonymous"
         sum[kind] += kb }
       END { for (k in sum) printf "    %-26s %6.1f MB\n", k, sum[k] / 1024 }' "$work/$1.smaps" |
    sort -k1
}
for name in bare floor melodeck; do
  echo "memory of $name:"
  memory "$name"
done
