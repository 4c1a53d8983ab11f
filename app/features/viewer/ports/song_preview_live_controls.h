#pragma once

#include "features/viewer/song_preview_notifier_args.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace melodeck {

class ProviderContainer;

// The live session layer of one viewer. Until the live sessions area overrides
// songPreviewLiveControlsProvider, no viewer is ever in a live session.
class SongPreviewLiveControls
{
public:
    virtual ~SongPreviewLiveControls() = default;

    // A live session was started or joined from this viewer.
    virtual bool hasStartedOrJoinedLiveSession() const { return false; }
    // The live controls replace the viewer's toolbar and actions.
    virtual bool showsLiveSetlistControls() const { return false; }
    // A participant who follows the leader: shows the notice, returns to the leader's
    // song and key, and answers true (the caller stops).
    virtual bool guardCurrentSyncedParticipantAction(const QString &messageKey)
    {
        Q_UNUSED(messageKey);
        return false;
    }
    // A transposition of the entry in the live session started or joined here: refused for
    // a follower, published by the leader (with its own error toast). The set-list entry's
    // stored transposition is not written.
    virtual QCoro::Task<> commitLiveTranspose(qint64 setlistSongId, int steps)
    {
        Q_UNUSED(setlistSongId);
        Q_UNUSED(steps);
        co_return;
    }
};

using SongPreviewLiveControlsFactory = std::function<std::shared_ptr<SongPreviewLiveControls>(
    ProviderContainer &, const SongPreviewNotifierArgs &)>;

extern const Provider<SongPreviewLiveControlsFactory> songPreviewLiveControlsProvider;

} // namespace melodeck
