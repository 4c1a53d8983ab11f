/*
 * Turns parsed song lines into what is drawn or measured. LyricRenderOptions::from gathers sizes,
 * colours and chord spelling once, and buildLyricLine applies them to one line at a time, choosing
 * its kind and, when chords show, sending its anchors through displayAnchorsForLine. When lyrics
 * are hidden, chordOnlySpacingText replaces the text with spaces, and the anchor offsets set in
 * buildLyricLine must match its spacing.
 */
#include "features/viewer/lyric_render_line.h"

#include "components/chord_spans.h"
#include "features/viewer/lyric_colors.h"
#include "theme/app_text_styles.h"

using namespace Qt::StringLiterals;

namespace melodeck {

LyricRenderOptions LyricRenderOptions::from(const SongPreviewState &state,
                                            const ChordRendering &chords,
                                            const ChordNotation &notation,
                                            const std::optional<QString> &songKey)
{
    LyricRenderOptions options;
    options.fontSize = state.fontSize;
    options.chordSize = chordSizeForLevel(state.fontSize, state.chordSizeLevel);
    options.align = state.textAlign;
    options.showLyrics = state.showLyrics;
    options.showChords = state.showChords;
    options.uppercase = state.uppercaseLyrics;
    options.transposeSteps = state.transposeSteps;
    options.preferFlats = state.preferFlats;
    // The key decides only when the state made no choice and the song is transposed. The test asks
    // whether the optional holds a value, so an explicit choice of sharps (false) also wins over
    // the key.
    if (!options.preferFlats && songKey && state.transposeSteps != 0)
        options.preferFlats = chords.preferFlatsForTranspose(*songKey, state.transposeSteps);
    options.lyricColor = lyricColorForState(state, false);
    options.chorusLyricColor = lyricColorForState(state, true);
    options.chordColor = chordColorForState(state);
    options.notation = notation;
    options.chords = chords;
    return options;
}

TextStyle LyricRenderOptions::lyricStyle(bool chorus) const
{
    return AppTextStyles::songPreviewLyric(chorus ? chorusLyricColor : lyricColor, chorus, fontSize,
                                           showChords);
}

TextStyle LyricRenderOptions::chordStyle() const
{
    return AppTextStyles::songPreviewChord(chordColor, chordSize);
}

std::optional<QString> lyricSongKey(const ChordRendering &chords, const QString &storedKey,
                                    const QString &content)
{
    if (!storedKey.isEmpty())
        return storedKey;
    return chords.extractBaseKey(content);
}

QList<PreviewChordAnchor> displayAnchorsForLine(const PreviewLine &line,
                                                const LyricRenderOptions &options)
{
    // A copy is changed, so the parsed line keeps its original chords and the next transposition
    // starts from them instead of adding to this one.
    QList<PreviewChordAnchor> anchors = line.anchors;
    // Sharps and flats as signs, as the key line and every other chord text show them.
    for (PreviewChordAnchor &anchor : anchors) {
        anchor.chord = chordWithAccidentals(options.chords.transposeChord(
            anchor.chord, options.transposeSteps, options.notation.style, options.notation.system,
            options.preferFlats));
    }
    return anchors;
}

QString chordOnlySpacingText(qsizetype chordCount)
{
    // Two chords give five spaces: two, the joining one, and two more. Chord n therefore starts at
    // character 3 * n, which buildLyricLine relies on.
    QStringList parts;
    for (qsizetype i = 0; i < chordCount; ++i)
        parts.append(u"  "_s);
    return parts.join(u' ');
}

LyricRenderLine buildLyricLine(const PreviewLine &line, const LyricRenderOptions &options)
{
    LyricRenderLine result;
    // Tested before visibility, so a blank line keeps its gap even when both lyrics and chords are
    // hidden.
    if (line.type == PreviewLineType::blank) {
        result.kind = LyricRenderLine::blank;
        return result;
    }
    if (!options.showLyrics && !options.showChords)
        return result;
    // Upper-casing keeps the offsets: chords stay over the same characters.
    result.text = options.uppercase ? line.text.toUpper() : line.text;
    result.lineType = line.type;
    if (!options.showChords) {
        result.kind = LyricRenderLine::plain;
        return result;
    }
    result.anchors = displayAnchorsForLine(line, options);
    if (options.showLyrics) {
        result.kind = LyricRenderLine::chords;
        return result;
    }
    // A fresh line is returned because result already carries the lyric text and type; its default
    // kind none makes a line without chords take no space.
    if (result.anchors.isEmpty())
        return LyricRenderLine();
    result.kind = LyricRenderLine::chords;
    result.lineType = PreviewLineType::chordsOnly;
    result.text = chordOnlySpacingText(result.anchors.size());
    for (PreviewChordAnchor &anchor : result.anchors) {
        // The original offsets point into the hidden lyrics, so they are replaced: chordIndex 2
        // lands on offset 6 of the spacing text. Changing the width of a slot in
        // chordOnlySpacingText means changing the 3 here.
        anchor.offset = 3 * anchor.chordIndex;
        anchor.placement = PreviewChordPlacement::chordOnly;
    }
    return result;
}

} // namespace melodeck
