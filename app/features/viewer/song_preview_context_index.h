#pragma once

#include "features/viewer/song_preview_state.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// Where the shown song stands in the viewer's context: by its set-list entry when the
// lists pair up and hold it, else by the song; -1 when neither is there.
int songPreviewContextIndex(std::optional<qint64> setlistSongId, qint64 songId,
                            const QList<qint64> &setlistSongIds, const QList<qint64> &songIds);

// "song=…:setlistSong=…:index=…:transpose=…" for the live controls' log lines.
QString previewSongStateSummary(const SongPreviewState &state, const QList<qint64> &setlistSongIds,
                                const QList<qint64> &songIds);

} // namespace melodeck
