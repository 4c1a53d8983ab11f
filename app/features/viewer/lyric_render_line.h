#pragma once

#include "features/chords/chord_notation.h"
#include "features/chords/chord_rendering.h"
#include "features/chords/preview_line.h"
#include "features/viewer/preview_text_align.h"
#include "features/viewer/song_preview_state.h"
#include "theme/text_style.h"

#include <QString>

#include <optional>

namespace melodeck {

// What the lines of one song are drawn with, taken from the viewer state once per build.
struct LyricRenderOptions
{
    double fontSize = 18;
    double chordSize = 19.44;
    PreviewTextAlign align = PreviewTextAlign::left;
    bool showLyrics = true;
    bool showChords = true;
    bool uppercase = false;
    int transposeSteps = 0;
    std::optional<bool> preferFlats;
    QColor lyricColor;
    QColor chorusLyricColor;
    QColor chordColor;
    ChordNotation notation;
    ChordRendering chords;

    static LyricRenderOptions from(const SongPreviewState &state, const ChordRendering &chords,
                                   const ChordNotation &notation,
                                   const std::optional<QString> &songKey);

    TextStyle lyricStyle(bool chorus) const;
    TextStyle chordStyle() const;
};

// One song line as the lyric area shows it.
struct LyricRenderLine
{
    enum Kind {
        blank,  // empty space of the lyric size
        plain,  // the text without chords
        chords, // chords over the text, or chords alone
        none,   // takes no space
    };
    Kind kind = none;
    QString text;
    PreviewLineType lineType = PreviewLineType::lyrics;
    QList<PreviewChordAnchor> anchors;
};

// The song key that picks sharps or flats: the stored key when set, else read from the text.
std::optional<QString> lyricSongKey(const ChordRendering &chords, const QString &storedKey,
                                    const QString &content);
// The line's anchors with their chords transposed and spelled for the user.
QList<PreviewChordAnchor> displayAnchorsForLine(const PreviewLine &line,
                                                const LyricRenderOptions &options);
// Two spaces per chord, joined by one space.
QString chordOnlySpacingText(qsizetype chordCount);
LyricRenderLine buildLyricLine(const PreviewLine &line, const LyricRenderOptions &options);

} // namespace melodeck
