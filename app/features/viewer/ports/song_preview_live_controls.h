#pragma once

#include "features/viewer/song_preview_notifier_args.h"
#include "models/api/song_response.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class ProviderContainer;
class SongPreviewNotifier;

// How the opener asked the viewer to take part in the set list's live session.
struct SongPreviewLiveLaunch
{
    // Opened to prepare and start a session.
    bool prepare = false;
    // Opened to join the running session.
    bool join = false;
    // The session a joiner expects.
    std::optional<qint64> sessionId;
};

// What the live layer asks of its viewer: whether it is still shown, its song context and
// preview holder, moving and closing it, and its tools panels.
class SongPreviewLiveHost
{
public:
    virtual ~SongPreviewLiveHost() = default;
    virtual bool isLiveHostMounted() const = 0;
    // Null once the viewer is gone.
    virtual SongPreviewNotifier *liveHostNotifier() const = 0;
    virtual QList<qint64> liveSongIdsContext() const = 0;
    virtual QList<qint64> liveSetlistSongIdsContext() const = 0;
    virtual std::optional<SongResponse> liveInitialSong(qint64 songId) const = 0;
    virtual void storeInitialSong(const SongResponse &song) = 0;
    // Navigation follows the new order; the shown song stays.
    virtual void replaceLiveContext(const QList<qint64> &setlistSongIds,
                                    const QList<qint64> &songIds) = 0;
    // The viewer's move to a context index (a song transition, then the move).
    virtual void goToAdjacentSong(bool mayPublishLive, int target) = 0;
    // Pops the viewer's route, when it can.
    virtual void closeLiveViewer() = 0;
    // The viewer's bindings read the layer again.
    virtual void liveHostChanged() = 0;
    // Opens or closes a tool by its panel name as its toolbar button does; the form it took
    // ("wide", "tablet", "bottom", "dialog", "popover") or "" when it closed.
    virtual QString openLiveTool(const QString &panel) = 0;
    virtual bool isLiveToolOpen(const QString &panel) const = 0;
    virtual void cancelWideToolsPanel() = 0;
    virtual void clearWideToolsPanel() = 0;
    virtual bool isLiveHostPhone() const = 0;
    virtual bool canEditCurrentSetlist() const = 0;
};

// The live session layer of one viewer. Until the live controls override
// songPreviewLiveControlsProvider, no viewer is ever in a live session.
class SongPreviewLiveControls
{
public:
    virtual ~SongPreviewLiveControls() = default;

    // Runs once the viewer is up: the subscription and the first frame's work.
    virtual void start() {}
    // A live session was started or joined from this viewer.
    virtual bool hasStartedOrJoinedLiveSession() const { return false; }
    // The live controls replace the viewer's toolbar and actions.
    virtual bool showsLiveSetlistControls() const { return false; }
    // The leader's moves are sent to the session.
    virtual bool canCurrentUserPublishLiveState() const { return false; }
    // A participant who follows with sync on does not swipe between songs.
    virtual bool blocksSongSwipe() const { return false; }
    // A participant who follows the leader: shows the notice, returns to the leader's
    // song and key, and answers true (the caller stops).
    virtual bool guardCurrentSyncedParticipantAction(const QString &messageKey)
    {
        Q_UNUSED(messageKey);
        return false;
    }
    // The viewer moved to `index` (110 ms after the gesture); the leader's move is sent.
    virtual void publishLiveCurrentSong(bool mayPublish, int index)
    {
        Q_UNUSED(mayPublish);
        Q_UNUSED(index);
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
    // The viewer asks to close: true when it may.
    virtual QCoro::Task<bool> handleLiveSetlistExit() { co_return true; }
    // The object the live views bind to, and the views the viewer hosts with it: the
    // toolbar's live buttons, the bottom surface, the overlay over the song and the
    // bodies of the live tools panels (liveSongs, addSong, requestSong).
    virtual QObject *qmlObject() { return nullptr; }
    virtual QUrl liveToolbar() const { return {}; }
    virtual QUrl liveBottomSurface() const { return {}; }
    virtual QUrl liveOverlay() const { return {}; }
    virtual QUrl liveToolsPanelBody(const QString &panel) const
    {
        Q_UNUSED(panel);
        return {};
    }
};

using SongPreviewLiveControlsFactory = std::function<std::shared_ptr<SongPreviewLiveControls>(
    ProviderContainer &, const SongPreviewNotifierArgs &, const SongPreviewLiveLaunch &,
    SongPreviewLiveHost &)>;

extern const Provider<SongPreviewLiveControlsFactory> songPreviewLiveControlsProvider;

// Each viewer's live layer by its holder's key, so that the parts of the viewer made apart
// from the screen (the key controls) reach the same layer.
class SongPreviewLiveLayers
{
public:
    void attach(const SongPreviewNotifierArgs &args, std::weak_ptr<SongPreviewLiveControls> live);
    void detach(const SongPreviewNotifierArgs &args);
    // The viewer's layer, or one that is never live.
    std::shared_ptr<SongPreviewLiveControls> find(const SongPreviewNotifierArgs &args) const;

private:
    QHash<SongPreviewNotifierArgs, std::weak_ptr<SongPreviewLiveControls>> m_layers;
};

extern const Provider<std::shared_ptr<SongPreviewLiveLayers>> songPreviewLiveLayersProvider;

} // namespace melodeck
