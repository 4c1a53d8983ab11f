/*
 * Each operation runs as a coroutine that reads the song repository from the registry and hands
 * its answer, or its exception, to the awaiting caller. Creating also reads the song back and
 * passes it through the fan-out; updating does not, so a caller of updateSong has to propagate the
 * change itself. Only deletion moves the notifier's state, from loading to data or error.
 */
#include "features/editor/song_notifier.h"

#include "features/library/song_change_fan_out.h"
#include "features/library/song_repository.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<SongResponse> SongNotifier::createSong(SongCreateFields fields)
{
    // Taken before the first suspension, so the steps after the awaits work on locals and do not
    // touch the notifier.
    auto &container = ref().container();
    const auto repository = ref().read(songRepositoryProvider);
    auto create = repository->createSong(std::move(fields));
    const SongResponse created = co_await std::move(create);
    std::optional<SongResponse> loaded;
    try {
        auto reload = repository->getSong(created.id());
        loaded = co_await std::move(reload);
    } catch (...) {
        // The create answer is the song as well; the list will catch up.
    }
    co_return propagateSongCreated(container, loaded.value_or(created));
}

QCoro::Task<SongResponse> SongNotifier::updateSong(qint64 songId, SongUpdateFields fields)
{
    const auto repository = ref().read(songRepositoryProvider);
    auto update = repository->updateSong(songId, std::move(fields));
    co_return co_await std::move(update);
}

QCoro::Task<void> SongNotifier::deleteSong(qint64 songId)
{
    // The notifier may be gone when the await returns, so each later setState asks this guard
    // first. The caller gets the exception either way.
    auto alive = aliveGuard();
    const auto repository = ref().read(songRepositoryProvider);
    setState(AsyncValue<SongNotifierDone>::loading());
    try {
        auto remove = repository->deleteSong(songId);
        co_await std::move(remove);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (alive)
            setState(AsyncValue<SongNotifierDone>::error(failure));
        std::rethrow_exception(failure);
    }
    if (alive)
        setState(AsyncValue<SongNotifierDone>::data({}));
}

QCoro::Task<SongResponse> SongNotifier::getSongById(qint64 songId)
{
    const auto repository = ref().read(songRepositoryProvider);
    auto load = repository->getSong(songId);
    co_return co_await std::move(load);
}

const NotifierProvider<SongNotifier> editorSongNotifierProvider{u"editorSongNotifierProvider"_s};

} // namespace melodeck
