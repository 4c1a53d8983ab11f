/*
 * Works out the texts a song row of a set shows from three inputs: the song, its entry in the set
 * and the chord settings. fromSetlistSong() resolves the base key first, because the transposed
 * key, both key labels and the spelling of the tone range depend on it. Missing values travel as
 * empty optionals, and metadataEntries() turns the present ones into a list in display order.
 * Nothing here is kept up to date: a changed input needs a new row.
 */
#include "features/setlists/screens/rows/set_song_row_data.h"

#include "features/chords/tone_range_transposer.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Blank text counts as missing, so a field of spaces adds no metadata entry.
std::optional<QString> trimmedOrNone(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

// No value means no preference for flats or sharps, which is the case without a base key or
// without a transposition.
std::optional<bool> rangePreferFlats(const std::optional<QString> &baseKey, int steps,
                                     const ChordRendering &rendering)
{
    if (!baseKey || baseKey->isEmpty() || steps == 0)
        return std::nullopt;
    return rendering.preferFlatsForTranspose(*baseKey, steps);
}

} // namespace

std::optional<QString> resolveSetlistSongBaseKey(const SetlistSongResponse &entry,
                                                 const ChordRendering &rendering,
                                                 const SongResponse &song)
{
    const SongResponse own = entry.toSongResponse();
    const QString stated =
        (song.originalKey() ? *song.originalKey() : own.originalKey().value_or(QString()))
            .trimmed();
    if (!stated.isEmpty())
        return stated;
    // With no stated key, the key is read from the chords of the song's text, or of the entry's
    // own text when the song has none.
    const QString text = song.content().isEmpty() ? own.content() : song.content();
    if (text.isEmpty())
        return std::nullopt;
    return rendering.extractBaseKey(text);
}

std::optional<QString> resolveSetlistSongTransposedKey(const SetlistSongResponse &entry,
                                                       const std::optional<QString> &baseKey,
                                                       const ChordRendering &rendering)
{
    const int steps = entry.transposeSteps();
    // Zero steps give no key rather than the base key again, so an untransposed song shows no
    // transposition entry.
    if (!baseKey || baseKey->isEmpty() || steps == 0)
        return std::nullopt;
    return rendering.transposeStorage(*baseKey, steps,
                                      rendering.preferFlatsForTranspose(*baseKey, steps));
}

QString formatSetlistSongKey(const std::optional<QString> &key, const ChordNotation &notation,
                             const ChordRendering &rendering)
{
    // metadataEntries() compares labels with this same dash to tell a placeholder from a chord;
    // change both together.
    if (!key || key->isEmpty())
        return u"-"_s;
    return rendering.format(*key, notation.system, notation.style);
}

std::optional<QString> resolveSetlistSongToneRangeLabel(const SongResponse &song,
                                                        std::optional<bool> preferFlats,
                                                        int transposeSteps)
{
    // Each end is moved on its own, and an end that is missing or blank afterwards becomes none.
    const auto moved = [&](const std::optional<QString> &note) {
        return trimmedOrNone(ToneRangeTransposer::transpose(note, transposeSteps, preferFlats));
    };
    const std::optional<QString> low = moved(song.toneRangeLow());
    const std::optional<QString> high = moved(song.toneRangeHigh());
    if (low && high)
        return *low + u'-' + *high;
    // With one end missing the other stands alone; with both missing, high is itself empty and the
    // result is none.
    return low ? low : high;
}

QString setSongOrderText(int displayIndex)
{
    // The index counts from 0 and the width is a minimum: 0 gives "01", 9 gives "10" and 99 gives
    // "100".
    return u"%1"_s.arg(displayIndex + 1, 2, 10, QChar(u'0'));
}

bool SetSongRowData::hasOriginalKeyMetadata() const
{
    // Tests the stated keys, not baseKeyLabel, which may come from the chords of the text.
    return trimmedOrNone(song.originalKey()) || trimmedOrNone(entry.songOriginalKey());
}

bool SetSongRowData::hasWideMetadata() const
{
    // The same conditions as in metadataEntries(), so this is true exactly when that list has
    // entries. A new kind of entry has to be added in both places.
    return hasOriginalKeyMetadata() || (transposedKey && !transposedKey->isEmpty()) || tempoLabel ||
           timeSignature || toneRangeLabel;
}

QList<SetSongMetadataEntry> SetSongRowData::metadataEntries() const
{
    QList<SetSongMetadataEntry> entries;
    // The third value marks the text as a chord symbol; the dash for no key is not one.
    if (hasOriginalKeyMetadata())
        entries.append({u"sets.song_key_metadata"_s, baseKeyLabel, baseKeyLabel != u"-"});
    if (transposedKey && !transposedKey->isEmpty())
        entries.append(
            {u"sets.song_transpose_metadata"_s, transposedKeyLabel, transposedKeyLabel != u"-"});
    // The chord flag is left at its default, false, so tempo and metre show as plain text.
    if (tempoLabel)
        entries.append({u"sets.song_tempo_metadata"_s, *tempoLabel + u" BPM"_s});
    if (timeSignature)
        entries.append({u"sets.song_time_signature_metadata"_s, *timeSignature});
    if (toneRangeLabel)
        entries.append({u"preview.range"_s, *toneRangeLabel, true});
    return entries;
}

SetSongRowData SetSongRowData::fromSetlistSong(bool reorderable, const ChordRendering &rendering,
                                               const SongResponse &song, int displayIndex,
                                               bool selected, bool selectionMode,
                                               const SetlistSongResponse &entry,
                                               const ChordNotation &notation)
{
    const int steps = entry.transposeSteps();
    const std::optional<QString> baseKey = resolveSetlistSongBaseKey(entry, rendering, song);
    SetSongRowData row;
    row.displayIndex = displayIndex;
    row.entry = entry;
    row.song = song;
    row.transposedKey = resolveSetlistSongTransposedKey(entry, baseKey, rendering);
    // The entry's title steps in when the song's is blank. The trimming serves the test alone: a
    // title with outer spaces is kept as it is.
    row.title =
        !song.title().trimmed().isEmpty() ? song.title() : entry.songTitle().value_or(QString());
    row.author = trimmedOrNone(song.author());
    row.baseKeyLabel = formatSetlistSongKey(baseKey, notation, rendering);
    row.transposedKeyLabel = formatSetlistSongKey(row.transposedKey, notation, rendering);
    if (song.tempoBpm())
        row.tempoLabel = QString::number(*song.tempoBpm());
    row.timeSignature = trimmedOrNone(song.timeSignature());
    // The range moves by the same steps as the key and takes its preference for flats from the
    // same base key, so both are spelled alike.
    row.toneRangeLabel =
        resolveSetlistSongToneRangeLabel(song, rangePreferFlats(baseKey, steps, rendering), steps);
    row.selectionMode = selectionMode;
    row.selected = selected;
    row.reorderable = reorderable;
    return row;
}

} // namespace melodeck
