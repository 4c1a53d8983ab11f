#pragma once

#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace melodeck {

class ProviderContainer;

// Restores a soft-deleted song on the service and carries the restore into every list.
class SongRecoveryController
{
public:
    // The caller's preparation before the lists learn of the song (a list that hides the
    // row first never shows the song twice).
    using BeforePropagation = std::function<QCoro::Task<>(const SongResponse &)>;

    explicit SongRecoveryController(ProviderContainer &container) : m_container(&container) {}

    // Raises what the restore request raises. Once the service has restored the song it is
    // propagated and returned even if beforePropagation fails (that failure is logged).
    QCoro::Task<SongResponse> revive(qint64 songId, BeforePropagation beforePropagation = {});

private:
    ProviderContainer *m_container;
};

extern const Provider<std::shared_ptr<SongRecoveryController>> songRecoveryControllerProvider;

} // namespace melodeck
