/*
 * Finds the key a song is in and moves keys and bracketed chords by a number of steps. For keys, a
 * choice held in the preview state wins; otherwise songBaseKey supplies the starting key and
 * resolvedTransposePreferFlats the spelling used to transpose it. The song text is handled apart
 * from that state, with steps and spelling handed in by the caller.
 */
#include "features/viewer/preview_transpose_keys.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<QString> songBaseKey(const ChordRendering &chords, const SongResponse &song)
{
    if (song.originalKey()) {
        const QString stored = song.originalKey()->trimmed();
        // A stored key of nothing but spaces counts as missing and falls through to the song text.
        if (!stored.isEmpty())
            return stored;
    }
    return chords.extractBaseKey(song.content());
}

std::optional<bool> resolvedTransposePreferFlats(const ChordRendering &chords,
                                                 const SongResponse &song,
                                                 const SongPreviewState &state)
{
    // Checked before the steps, so an explicit choice holds even at 0 steps.
    if (state.preferFlats)
        return state.preferFlats;
    if (state.transposeSteps == 0)
        return std::nullopt;
    const std::optional<QString> base = songBaseKey(chords, song);
    if (!base)
        return std::nullopt;
    return chords.preferFlatsForTranspose(*base, state.transposeSteps);
}

std::optional<QString> transposedSongDefaultKey(const ChordRendering &chords,
                                                const SongResponse &song,
                                                const SongPreviewState &state)
{
    // The picked key is returned as it is; the steps are not applied to it.
    if (state.transposeTargetKey)
        return state.transposeTargetKey;
    const std::optional<QString> base = songBaseKey(chords, song);
    if (!base)
        return std::nullopt;
    return chords.transposeStorage(*base, state.transposeSteps,
                                   resolvedTransposePreferFlats(chords, song, state));
}

QString formatPreviewKey(const ChordRendering &chords, const ChordNotation &notation,
                         const QString &key)
{
    return chords.format(key, notation.system, notation.style);
}

QString transposeSongContent(const CatalogChordParser &parser, const QString &content, int steps,
                             std::optional<bool> preferFlats)
{
    // Matches only innermost groups: in "[[Am]" just "[Am]" is taken. An empty "[]" matches too
    // and passes an empty string to the parser.
    static const QRegularExpression group(u"\\[([^\\[\\]]*)\\]"_s);
    QString result;
    result.reserve(content.size());
    qsizetype from = 0;
    for (auto it = group.globalMatch(content); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // In "Hi [C]yo" the match spans 3 to 6: "Hi " is copied, the group is rebuilt, and from
        // becomes 6 so that "yo" follows as the tail.
        result += QStringView(content).sliced(from, match.capturedStart() - from);
        result += u'[';
        result += parser.transposeStorage(match.captured(1), steps, preferFlats);
        result += u']';
        from = match.capturedEnd();
    }
    result += QStringView(content).sliced(from);
    return result;
}

} // namespace melodeck
