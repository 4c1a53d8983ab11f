#!/usr/bin/env bash
# Sets up, builds and runs every test headless; arguments go to ctest.
#   scripts/test.sh --sanitize [ctest arguments]
# builds the test groups of MELODECK_SANITIZE_GROUPS (folders under tests/; by default
# core, platform, chords, library and editor) with AddressSanitizer and
# UndefinedBehaviorSanitizer into a folder of their own (build-sanitize, or
# MELODECK_SANITIZE_BUILD_DIR) and runs them, each stopping at its first report.
# MELODECK_JOBS caps the parallel build and test jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${MELODECK_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" != --sanitize ]; then
  build="${MELODECK_BUILD_DIR:-$root/build}"
  "$root/scripts/setup.sh"
  exec ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" "$@"
fi
shift
build="${MELODECK_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
groups="${MELODECK_SANITIZE_GROUPS:-core platform features/chords features/library features/editor}"
"$root/scripts/setup.sh" --no-build
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMELODECK_SANITIZE=ON \
  -DMELODECK_BUILD_BENCHMARKS=OFF
# Qt's and the system's own allocations that live until exit are not this program's
# leaks, so leak checking is off; every other report stops the test.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=0:${ASAN_OPTIONS:-}"
# Reports of Qt's own headers that are not this program's are suppressed, each with its reason.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/scripts/ubsan_suppressions.txt:${UBSAN_OPTIONS:-}"
# One group at a time, and only its test programs and what they link: an instrumented test
# program is hundreds of megabytes, so a group's programs are removed once they passed and
# the folder holds the libraries and one group's programs at most.
for group in $groups; do
  label="^${group}\$"
  mapfile -t tests < <(ctest --test-dir "$build" -N -L "$label" | sed -n 's/^ *Test *#[0-9]*: //p')
  ((${#tests[@]})) || { echo "no tests in the group: $group" >&2; exit 2; }
  cmake --build "$build" --parallel "$jobs" --target "${tests[@]}"
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$jobs" -L "$label" "$@"
  for t in "${tests[@]}"; do find "$build/tests" -type f -name "$t" -delete; done
done
