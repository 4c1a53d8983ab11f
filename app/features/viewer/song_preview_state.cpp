/*
 * Derives new viewer states by copying the current one and overwriting a group of fields; the
 * original stays as it was and the copy leaves selection mode.
 */
#include "features/viewer/song_preview_state.h"

namespace melodeck {

SongPreviewState SongPreviewState::withTranspose(int steps, std::optional<bool> flats,
                                                 std::optional<QString> targetKey) const
{
    SongPreviewState next = *this;
    next.transposeSteps = steps;
    next.preferFlats = flats;
    next.transposeTargetKey = std::move(targetKey);
    next.isSelectionMode = false;
    return next;
}

SongPreviewState SongPreviewState::withDisplaySettingsOf(const SongPreviewState &source) const
{
    // Song, set-list entry, transposition and settings source stay those of this state. A display
    // setting missing from this list would silently keep its old value.
    SongPreviewState next = *this;
    next.fontSize = source.fontSize;
    next.diagramZoom = source.diagramZoom;
    next.guitarDifficulty = source.guitarDifficulty;
    next.textAlign = source.textAlign;
    next.chordSizeLevel = source.chordSizeLevel;
    next.showLyrics = source.showLyrics;
    next.showChords = source.showChords;
    next.uppercaseLyrics = source.uppercaseLyrics;
    next.dimLyrics = source.dimLyrics;
    next.columns = source.columns;
    next.chordColorIndex = source.chordColorIndex;
    next.chordColorHue = source.chordColorHue;
    next.chordColorIsWhite = source.chordColorIsWhite;
    next.chordOpacity = source.chordOpacity;
    next.isSelectionMode = false;
    return next;
}

SongPreviewState SongPreviewState::withResetDisplaySettings() const
{
    // The defaults are the struct's member initialisers: font size 30 goes back to 18, while a
    // transposition of 2 steps stays.
    SongPreviewState defaults;
    return withDisplaySettingsOf(defaults);
}

} // namespace melodeck
