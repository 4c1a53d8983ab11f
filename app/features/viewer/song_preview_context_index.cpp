/*
 * Looks for the set-list entry before the song, because a song standing twice in a set list has
 * one id but two positions.
 */
#include "features/viewer/song_preview_context_index.h"

using namespace Qt::StringLiterals;

namespace melodeck {

int songPreviewContextIndex(std::optional<qint64> setlistSongId, qint64 songId,
                            const QList<qint64> &setlistSongIds, const QList<qint64> &songIds)
{
    if (setlistSongId && setlistSongIds.size() == songIds.size()) {
        // With songs 5, 7, 5 and entries 11, 12, 13, entry 13 gives index 2, while song 5 alone
        // gives 0.
        const qsizetype index = setlistSongIds.indexOf(*setlistSongId);
        if (index >= 0)
            return int(index);
    }
    return int(songIds.indexOf(songId));
}

QString previewSongStateSummary(const SongPreviewState &state, const QList<qint64> &setlistSongIds,
                                const QList<qint64> &songIds)
{
    const int index = songPreviewContextIndex(state.currentSetlistSongId, state.currentSongId,
                                              setlistSongIds, songIds);
    return u"song=%1:setlistSong=%2:index=%3:transpose=%4"_s.arg(
        QString::number(state.currentSongId),
        state.currentSetlistSongId ? QString::number(*state.currentSetlistSongId) : u"null"_s,
        QString::number(index), QString::number(state.transposeSteps));
}

} // namespace melodeck
