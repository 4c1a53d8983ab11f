#pragma once

#include "features/chords/chord_notation.h"
#include "features/chords/chord_rendering.h"
#include "models/api/setlist_song_response.h"
#include "models/api/song_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// One metadata entry of a song row: its translation key and value.
struct SetSongMetadataEntry
{
    QString labelKey;
    QString value;
    // Keys and ranges show as chord symbols, with the signs the song list shows them with.
    bool chord = false;
    bool operator==(const SetSongMetadataEntry &) const = default;
};

// What one song row of a set shows, computed once when the row arrives or an input changes.
struct SetSongRowData
{
    int displayIndex = 0;
    SetlistSongResponse entry;
    SongResponse song;
    QString title;
    std::optional<QString> author;
    std::optional<QString> transposedKey;
    QString baseKeyLabel;
    QString transposedKeyLabel;
    std::optional<QString> tempoLabel;
    std::optional<QString> timeSignature;
    std::optional<QString> toneRangeLabel;
    bool selectionMode = false;
    bool selected = false;
    bool reorderable = false;

    // A key the song (or its entry) states; one found in the text alone does not count.
    bool hasOriginalKeyMetadata() const;
    bool hasWideMetadata() const;
    // In ribbon order: key, transposition, tempo, metre, range.
    QList<SetSongMetadataEntry> metadataEntries() const;

    static SetSongRowData fromSetlistSong(bool reorderable, const ChordRendering &rendering,
                                          const SongResponse &song, int displayIndex, bool selected,
                                          bool selectionMode, const SetlistSongResponse &entry,
                                          const ChordNotation &notation);
};

// The song's stated key, else the entry's, else the first chord of the text; in storage form.
std::optional<QString> resolveSetlistSongBaseKey(const SetlistSongResponse &entry,
                                                 const ChordRendering &rendering,
                                                 const SongResponse &song);
std::optional<QString> resolveSetlistSongTransposedKey(const SetlistSongResponse &entry,
                                                       const std::optional<QString> &baseKey,
                                                       const ChordRendering &rendering);
// "-" for no key.
QString formatSetlistSongKey(const std::optional<QString> &key, const ChordNotation &notation,
                             const ChordRendering &rendering);
// "C3-G4", one end alone, or none.
std::optional<QString> resolveSetlistSongToneRangeLabel(const SongResponse &song,
                                                        std::optional<bool> preferFlats,
                                                        int transposeSteps);
// The position from 1, at least two digits: 01, 10, 100.
QString setSongOrderText(int displayIndex);

} // namespace melodeck
