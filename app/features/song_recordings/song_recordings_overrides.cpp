/*
 * Supplies the organisation cleanup with a port that discards a song's loaded recordings, so the
 * cleanup needs to know only the port.
 */
#include "features/song_recordings/song_recordings_overrides.h"

#include "features/song_recordings/data/song_recording_repository.h"
#include "organizations/ports/session_cleanup_ports.h"

#include <QPointer>

namespace melodeck {

namespace {

// Access to a song's organisation is gone: its recordings load again when next read.
class RecordingsCleanup final : public RecordingsCleanupPort
{
public:
    explicit RecordingsCleanup(ProviderContainer &container) : m_container(&container) {}

    void invalidateSongRecordings(qint64 songId) override
    {
        // Recordings that were never loaded are left alone, as there is nothing stale to discard.
        if (m_container && m_container->exists(songRecordingsProvider(songId)))
            m_container->invalidate(songRecordingsProvider(songId));
    }

private:
    // Becomes null when the container is destroyed, since the shared port may be held longer than
    // that.
    QPointer<ProviderContainer> m_container;
};

} // namespace

std::vector<Override> songRecordingsProviderOverrides()
{
    return {recordingsCleanupPortProvider.overrideWith([](Ref &ref) {
        return std::shared_ptr<RecordingsCleanupPort>(
            std::make_shared<RecordingsCleanup>(ref.container()));
    })};
}

} // namespace melodeck
