#pragma once

#include "features/library/song_write_fields.h"
#include "models/api/song_response.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

namespace melodeck {

// The song notifier's state carries no data: only whether the last delete worked.
struct SongNotifierDone
{
    bool operator==(const SongNotifierDone &) const = default;
};

// Creates, updates, deletes and loads single songs. Only deletion records its outcome in
// the state; every operation hands its failure to its own caller.
class SongNotifier : public AsyncNotifier<SongNotifierDone>
{
    Q_OBJECT
public:
    explicit SongNotifier(Ref &ref) : AsyncNotifier<SongNotifierDone>(ref) {}

    // The created song as the fan-out stamped it; a failed re-read falls back on the
    // create answer.
    QCoro::Task<SongResponse> createSong(SongCreateFields fields);
    QCoro::Task<SongResponse> updateSong(qint64 songId, SongUpdateFields fields);
    // Fails with the service's error, after recording it in the state.
    QCoro::Task<void> deleteSong(qint64 songId);
    QCoro::Task<SongResponse> getSongById(qint64 songId);

protected:
    QCoro::Task<SongNotifierDone> build() override { co_return SongNotifierDone{}; }
};

extern const NotifierProvider<SongNotifier> editorSongNotifierProvider;

} // namespace melodeck
