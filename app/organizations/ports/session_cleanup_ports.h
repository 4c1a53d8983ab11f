#pragma once

#include "registry/provider.h"

#include <QList>

#include <memory>

namespace melodeck {

// What the organisation access cleanup invalidates of the live sessions. The live-session
// subsystem overrides liveSessionCleanupPortProvider; the default has nothing to drop.
class LiveSessionCleanupPort
{
public:
    virtual ~LiveSessionCleanupPort() = default;
    // The running sessions the user can see.
    virtual void invalidateLiveSetlists();
    // The set list's live set list, running session state and audit log.
    virtual void invalidateSetlistLiveState(qint64 setlistId);
};

// What it invalidates of the lyrics presentation. The presentation subsystem overrides
// lyricsPresentationCleanupPortProvider; the default has nothing to drop.
class LyricsPresentationCleanupPort
{
public:
    virtual ~LyricsPresentationCleanupPort() = default;
    virtual void invalidateLiveObserver(qint64 setlistId);
    virtual void invalidatePresentation(qint64 setlistId);
};

// What it invalidates of the presentation media. The media subsystem overrides
// presentationMediaCleanupPortProvider; the default has nothing to drop.
class PresentationMediaCleanupPort
{
public:
    virtual ~PresentationMediaCleanupPort() = default;
    // The organisation's media library.
    virtual void invalidateOrganizationMedia(qint64 organizationId);
    // The media upload of the pair.
    virtual void invalidateMediaUpload(qint64 organizationId, qint64 setlistId);
    // The set list's media, then the media and background-image controllers of the pair.
    virtual void invalidateSetlistMedia(qint64 organizationId, qint64 setlistId);
};

// What it invalidates of the recordings. The recordings subsystem overrides
// recordingsCleanupPortProvider; the default has nothing to drop.
class RecordingsCleanupPort
{
public:
    virtual ~RecordingsCleanupPort() = default;
    // The song's saved recordings.
    virtual void invalidateSongRecordings(qint64 songId);
};

// What it purges of the song import's review. The import subsystem overrides
// songImportCleanupPortProvider; the default has nothing to drop.
class SongImportCleanupPort
{
public:
    virtual ~SongImportCleanupPort() = default;
    // Removes the songs from the import review and highlights.
    virtual void removeOrganizationAccess(qint64 organizationId, const QList<qint64> &songIds);
};

extern const Provider<std::shared_ptr<LiveSessionCleanupPort>> liveSessionCleanupPortProvider;
extern const Provider<std::shared_ptr<LyricsPresentationCleanupPort>>
    lyricsPresentationCleanupPortProvider;
extern const Provider<std::shared_ptr<PresentationMediaCleanupPort>>
    presentationMediaCleanupPortProvider;
extern const Provider<std::shared_ptr<RecordingsCleanupPort>> recordingsCleanupPortProvider;
extern const Provider<std::shared_ptr<SongImportCleanupPort>> songImportCleanupPortProvider;

} // namespace melodeck
