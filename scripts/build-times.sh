#!/usr/bin/env bash
# Where a build's time went, read from ninja's log: the wall and CPU time of the last
# build run in the folder, the share of each kind of step (compiling sources, compiling
# what moc, qmlcachegen and rcc generated, the generators themselves, linking) and the
# slowest targets and translation units. Measure a cold build with
#   CCACHE_DISABLE=1 cmake --build <folder> --parallel 16 && scripts/build-times.sh <folder>
# (a warm compiler cache measures the cache). Durations are per step, so on a loaded
# machine they grow with the load; compare CPU totals measured under similar load.
# Usage: scripts/build-times.sh [build folder] [number of rows] [--all]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
rows="${2:-15}"
all="${3:-}"
[ -f "$build/.ninja_log" ] || { echo "no .ninja_log in $build" >&2; exit 2; }
exec python3 - "$build" "$rows" "$all" <<'EOF'
import collections, os, re, sys

build, rows, everything = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "--all"
prefix = os.path.realpath(build) + "/"
lines = [l.rstrip("\n").split("\t") for l in open(os.path.join(build, ".ninja_log"))
         if not l.startswith("#")]
# Ninja appends each run's steps in the order they finish, timed from the run's start:
# a run begins where the end times start again from near zero.
runs, current, last_end = [], [], -1
for start, end, _mtime, output, command_hash in lines:
    start, end = int(start), int(end)
    if current and end < last_end - 1000:
        runs.append(current)
        current = []
    current.append((start, end, output, command_hash))
    last_end = end
if current:
    runs.append(current)
steps_read = [s for run in runs for s in run] if everything else runs[-1]

# One step may name several outputs; it counts once.
steps = {}
for start, end, output, command_hash in steps_read:
    output = output[len(prefix):] if output.startswith(prefix) else output
    steps.setdefault((start, end, command_hash), []).append(output)


def kind(outputs):
    names = " ".join(outputs)
    if any(o.endswith(".o") for o in outputs):
        if "_autogen/" in names:
            return "compile: moc output"
        if "/.rcc/qmlcache/" in names or "/Unity/unity_qml_" in names:
            return "compile: qmlcachegen output"
        if "/.rcc/qrc_" in names:
            return "compile: rcc output"
        if "qmltyperegistrations" in names or "_init.cpp.o" in names:
            return "compile: QML registration"
        return "compile: sources"
    if "_autogen/timestamp" in names or "mocs_compilation" in names:
        return "moc (automoc)"
    if "metatypes.json" in names:
        return "moc (metatypes)"
    if "/.rcc/qmlcache/" in names or ".qmlc" in names:
        return "qmlcachegen"
    if "/.rcc/" in names or names.endswith(".rcc"):
        return "rcc"
    if "qmltyperegistrations" in names or ".qmltypes" in names:
        return "qmltyperegistrar"
    if re.search(r"\.(qml|js|mjs)$", names) or "qmldir" in names:
        return "QML file copies"
    if any(o.endswith(".a") for o in outputs):
        return "archive (.a)"
    if any(o.endswith(".so") or re.search(r"\.so\.", o) for o in outputs):
        return "link (shared)"
    if any("/" in o and "." not in os.path.basename(o) and "CMakeFiles" not in o
           for o in outputs):
        return "link (program)"
    return "other"


def target(outputs):
    for o in outputs:
        m = re.search(r"CMakeFiles/([^/]+)\.dir/", o)
        if m:
            return m.group(1)
    return os.path.basename(outputs[0])


def minutes(ms):
    return f"{ms / 60000:7.1f} min"


total = sum(end - start for start, end, _ in steps)
wall = max(end for _, end, _ in steps) - min(start for start, _, _ in steps)
print(f"{build}: {len(steps)} steps, wall {wall / 60000:.1f} min, CPU {total / 60000:.1f} min "
      f"({'every run in the log' if everything else f'last of {len(runs)} runs in the log'})")

by_kind = collections.Counter()
count_kind = collections.Counter()
by_target = collections.Counter()
link_target = {}
units = []
for (start, end, _), outputs in steps.items():
    k = kind(outputs)
    by_kind[k] += end - start
    count_kind[k] += 1
    if k.startswith("compile"):
        by_target[target(outputs)] += end - start
        units.append((end - start, outputs[0]))
    elif k.startswith("link") or k.startswith("archive"):
        name = re.sub(r"^lib(.*)\.(a|so)$", r"\1", os.path.basename(outputs[0]))
        by_target[name] += end - start
        link_target[name] = end - start

print("\nshare of the CPU time")
for k, ms in by_kind.most_common():
    print(f"  {k:28} {minutes(ms)}  {100 * ms / total:5.1f} %  {count_kind[k]:5} steps")

print(f"\nslowest targets (compiling and linking)")
for name, ms in by_target.most_common(rows):
    link = f", link {link_target[name] / 1000:.1f} s" if name in link_target else ""
    print(f"  {minutes(ms)}  {name}{link}")

print(f"\nslowest translation units")
for ms, output in sorted(units, reverse=True)[:rows]:
    source = re.sub(r"CMakeFiles/[^/]+\.dir/", "", output)
    print(f"  {ms / 1000:7.1f} s  {source}")
EOF
