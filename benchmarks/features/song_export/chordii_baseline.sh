#!/usr/bin/env bash
# Times the baseline of the song export benchmark: the same 300-line song with 600 chords (see
# longSong in song_export_benchmark.cpp) typeset by Debian's chordii and turned into a PDF by
# ghostscript's ps2pdf. Usage: chordii_baseline.sh [lines] [rounds]
set -euo pipefail
lines="${1:-300}"
rounds="${2:-10}"
for tool in chordii ps2pdf; do
  command -v "$tool" >/dev/null || { echo "needs $tool: apt-get install chordii ghostscript" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chords=(C G Am F Dm7 G7 Em A7)
{
  echo "{title: Long}"
  echo "{subtitle: Anonymous}"
  for ((i = 0; i < lines; i++)); do
    ((i % 8 == 0)) && echo "{comment: Verse $((i / 8 + 1))}"
    echo "[${chords[i % 8]}]Sing the line number $((i + 1)) [${chords[(i + 3) % 8]}]of this long song"
  done
} > "$work/song.cho"
best=""
total=0
for ((r = 0; r < rounds; r++)); do
  start=$(date +%s%N)
  chordii "$work/song.cho" 2>/dev/null | ps2pdf - "$work/song.pdf"
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  total=$((total + ms))
  [ -z "$best" ] || [ "$ms" -lt "$best" ] && best=$ms
done
echo "chordii | ps2pdf, $lines lines, $rounds rounds: best ${best} ms, mean $((total / rounds)) ms"
