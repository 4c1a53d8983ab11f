#!/usr/bin/env bash
# Builds every benchmark and runs each once, with its own repetitions, then prints every
# figure as Markdown table rows to paste into docs/performance.md, with the machine and its
# load. The start-up script and the chordii baseline of the song export run too (the baseline
# only where chordii and ps2pdf are installed).
#
#   benchmarks/run_all.sh [--no-build]
#
# MELODECK_BUILD_DIR names the build folder (default build/), MELODECK_JOBS the build jobs
# (default 6). Each program's own output goes to the log folder printed at the start.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MELODECK_BUILD_DIR:-$root/build}"
jobs="${MELODECK_JOBS:-6}"
started=$(date +%s)

if [ "${1:-}" != --no-build ]; then
  "$root/scripts/setup.sh" --no-build
  [ -f "$build/build.ninja" ] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(bench_[a-z_]*\): phony$/\1/p')
  ((${#targets[@]})) || { echo "no benchmark targets in $build" >&2; exit 2; }
  cmake --build "$build" --parallel "$jobs" --target "${targets[@]}" melodeck
fi
built=$(date +%s)

logs="$(mktemp -d "${TMPDIR:-/tmp}/melodeck-benchmarks.XXXXXX")"
# The programs draw offscreen; the start-up script runs its own virtual display.
platform="${QT_QPA_PLATFORM:-offscreen}"
echo "logs: $logs"
echo
echo "machine: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
  "$(nproc) cores, $(free -g | awk '/^Mem:/ { print $2 }') GB;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg) at the start; $(date -u '+%F %H:%M') UTC"

# One program's JSON as table rows: name, wall time, CPU time and every user counter.
rows() { # json
  python3 - "$1" <<'PY'
import json, sys
standard = {"name", "family_index", "per_family_instance_index", "run_name", "run_type",
            "repetitions", "repetition_index", "threads", "iterations", "real_time",
            "cpu_time", "time_unit", "aggregate_name", "aggregate_unit", "label",
            "error_occurred", "error_message"}
def figure(v):
    return f"{v:.3g}" if abs(v) < 1000 else f"{v:,.0f}"
print("| benchmark | time | CPU | counters |")
print("|---|---|---|---|")
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("error_occurred"):
        print(f"| {b['name']} | failed: {b.get('error_message', '')} | | |")
        continue
    unit = b.get("time_unit", "ns").replace("us", "µs")
    counters = ", ".join(f"{k} {figure(v)}" for k, v in b.items()
                         if k not in standard and isinstance(v, (int, float)))
    name = f"{b['name']} ({b['label']})" if b.get("label") else b["name"]
    print(f"| {name} | {figure(b['real_time'])} {unit} | {figure(b['cpu_time'])} {unit}"
          f" | {counters} |")
PY
}

failed=0
keyring_programs="bench_tab_first_open"
mapfile -t programs < <(find "$build/benchmarks" -type f -executable -name 'bench_*' | sort)
((${#programs[@]})) || { echo "no benchmark programs in $build/benchmarks" >&2; exit 2; }
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  echo
  echo "### $name (load $(cut -d' ' -f1 /proc/loadavg))"
  echo
  # Those that sign in run in a private keyring session and home folder of their own.
  wrapper=()
  [[ " $keyring_programs " != *" $name "* ]] || wrapper=("$root/scripts/with_keyring.sh")
  if QT_QPA_PLATFORM="$platform" "${wrapper[@]}" "$program" \
    --benchmark_out="$logs/$name.json" --benchmark_out_format=json >"$logs/$name.log" 2>&1; then
    rows "$logs/$name.json"
  else
    echo "failed: see $logs/$name.log"
    failed=1
  fi
done

echo
echo "### chordii baseline (load $(cut -d' ' -f1 /proc/loadavg))"
echo
if command -v chordii >/dev/null && command -v ps2pdf >/dev/null; then
  "$root/benchmarks/features/song_export/chordii_baseline.sh"
else
  echo "skipped: needs chordii and ps2pdf (apt-get install chordii ghostscript)"
fi

echo
echo "### start-up (load $(cut -d' ' -f1 /proc/loadavg))"
echo
if ! env -u QT_QPA_PLATFORM MELODECK_BUILD_DIR="$build" "$root/benchmarks/startup/run_startup.sh"; then
  echo "failed"
  failed=1
fi

finished=$(date +%s)
echo
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end; build $((built - started)) s," \
  "runs $((finished - built)) s"
exit "$failed"
