#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# into a folder of their own (build-fuzz, or MELODECK_FUZZ_BUILD_DIR) and runs each once
# over its seed inputs: a regression run of seconds, failing on a crash, a report or an
# input slower than 5 s. The README says how to fuzz for longer.
# MELODECK_JOBS caps the parallel build jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MELODECK_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${MELODECK_JOBS:-$(nproc)}"
targets=(chord_parser song_validator editor_session catalog_reader)
"$root/scripts/setup.sh" --no-build
# The chords library and the folders it links, nothing else.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMELODECK_FUZZ=ON -DMELODECK_BUILD_TESTS=OFF -DMELODECK_BUILD_BENCHMARKS=OFF \
  "-DMELODECK_SUBSYSTEMS=platform;models/api;core;localization;theme;components;features/chords"
cmake --build "$build" --parallel "$jobs" --target "${targets[@]/#/fuzz_}"
corpus="$root/fuzz/features/chords/corpus"
for target in "${targets[@]}"; do
  inputs=("$corpus/$target")
  # The catalogue reader also reads the built-in catalogue.
  [ "$target" != catalog_reader ] || inputs+=("$root/assets/chords")
  echo "fuzz_$target over ${inputs[*]}"
  # Run inside the build folder, where a failing input is written.
  (cd "$build" && "$build/fuzz/features/chords/fuzz_$target" -runs=0 -timeout=5 "${inputs[@]}")
done
