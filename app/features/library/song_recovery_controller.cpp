/*
 * Restores a deleted song in three ordered steps: the service request, the caller's optional
 * preparation, and the propagation to the lists. Only a failure of the first step stops the
 * sequence.
 */
#include "features/library/song_recovery_controller.h"

#include "features/library/song_change_fan_out.h"
#include "features/library/song_repository.h"
#include "registry/provider_container.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSongRecovery, "melodeck.library.restore", QtInfoMsg)

namespace melodeck {

QCoro::Task<SongResponse> SongRecoveryController::revive(qint64 songId,
                                                         BeforePropagation beforePropagation)
{
    // Copied into the coroutine's frame so that nothing after a suspension goes through the
    // controller, which may be gone by then.
    ProviderContainer *container = m_container;
    std::shared_ptr<SongRepository> repository = container->read(songRepositoryProvider);
    // If this throws, neither the preparation nor the propagation runs, so the lists do not show a
    // song that was not restored.
    const SongResponse song = co_await repository->reviveSong(songId);
    if (beforePropagation) {
        try {
            co_await beforePropagation(song);
        } catch (const std::exception &error) {
            qCWarning(lcSongRecovery)
                << "Preparing the restored song" << songId << "failed:" << error.what();
        } catch (...) {
            // Catches what does not derive from std::exception and so has no message to log.
            // Without it such an error would skip the propagation.
            qCWarning(lcSongRecovery) << "Preparing the restored song" << songId << "failed";
        }
    }
    // The song is back on the service: the lists must learn of it whatever happened above.
    propagateSongRestored(*container, song);
    co_return song;
}

const Provider<std::shared_ptr<SongRecoveryController>> songRecoveryControllerProvider{
    u"songRecoveryControllerProvider"_s,
    [](Ref &ref) { return std::make_shared<SongRecoveryController>(ref.container()); }};

} // namespace melodeck
