#pragma once

#include <QString>

namespace melodeck {

enum class PreviewChordPlacement { overLyric, afterLyric, chordOnly };

// A non-empty bracket token of a line. offset counts display characters
// before the chord; chordIndex counts the line's chords from 0.
struct PreviewChordAnchor
{
    int offset = 0;
    int sourceOffset = 0;
    int chordIndex = 0;
    QString chord;
    PreviewChordPlacement placement = PreviewChordPlacement::overLyric;

    bool operator==(const PreviewChordAnchor &other) const = default;
};

} // namespace melodeck
