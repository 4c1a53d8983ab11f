#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# into a folder of their own (build-fuzz, or MELODECK_FUZZ_BUILD_DIR) and runs each once
# over its seed inputs: a regression run of seconds, failing on a crash, a report or an
# input slower than 5 s. fuzz/README.md says how to fuzz for longer.
# MELODECK_JOBS caps the parallel build jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MELODECK_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${MELODECK_JOBS:-$(nproc)}"
# Each target as its folder under fuzz/ and its name; seeds in <folder>/corpus/<name>.
targets=(features/chords/chord_parser features/chords/song_validator
  features/chords/editor_session features/chords/catalog_reader features/song_recordings/wav_reader
  features/live/setlist_frames features/live/live_records chat/chat_frames chat/chat_records
  features/app_updates/release_manifest features/song_import/import_replies
  tools/standin/multipart_reader tools/standin/zip_reader)
"$root/scripts/setup.sh" --no-build
# The chords library and the folders it links, and the recordings' WAV format (whose target
# builds its own sources), nothing else; the other targets build their own sources on these.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMELODECK_FUZZ=ON -DMELODECK_BUILD_TESTS=OFF -DMELODECK_BUILD_BENCHMARKS=OFF \
  "-DMELODECK_SUBSYSTEMS=platform;models/api;core;localization;theme;components;features/chords;features/song_recordings"
# Past the largest seed (the deep values sent whole, up to the chat socket's 1 MiB), which a
# shorter limit would cut.
max_len=$((1024 * 1024))
names=("${targets[@]##*/}")
cmake --build "$build" --parallel "$jobs" --target "${names[@]/#/fuzz_}"
for target in "${targets[@]}"; do
  folder="${target%/*}" name="${target##*/}"
  inputs=("$root/fuzz/$folder/corpus/$name")
  # The catalogue reader also reads the built-in catalogue.
  [ "$name" != catalog_reader ] || inputs+=("$root/assets/chords")
  echo "fuzz_$name over ${inputs[*]}"
  # Run inside the build folder, where a failing input is written.
  (cd "$build" && "$build/fuzz/$folder/fuzz_$name" -runs=0 -timeout=5 -max_len="$max_len" "${inputs[@]}")
done
