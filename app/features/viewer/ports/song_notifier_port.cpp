/*
 * Forwards the viewer's song reads and writes to the song repository. The repository is read from
 * the caller's container on each call, not stored, so one port can serve different containers.
 */
#include "features/viewer/ports/song_notifier_port.h"

#include "features/library/song_repository.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<SongResponse> SongNotifierPort::getSongById(ProviderContainer &container, qint64 songId)
{
    // Held in the coroutine frame, this pointer keeps the repository alive until the awaited
    // request ends.
    const std::shared_ptr<SongRepository> repository = container.read(songRepositoryProvider);
    co_return co_await repository->getSong(songId);
}

QCoro::Task<SongResponse> SongNotifierPort::updateSong(ProviderContainer &container, qint64 songId,
                                                       SongUpdateFields fields)
{
    const std::shared_ptr<SongRepository> repository = container.read(songRepositoryProvider);
    co_return co_await repository->updateSong(songId, std::move(fields));
}

const Provider<std::shared_ptr<SongNotifierPort>> songNotifierProvider{
    u"songNotifierProvider"_s, [](Ref &) { return std::make_shared<SongNotifierPort>(); }};

} // namespace melodeck
