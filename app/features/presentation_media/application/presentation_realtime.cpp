/*
 * Turns set-list socket signals into reloads of the cached data that a presentation shows. One
 * observer patches or reloads the live summary, the set list detail and single song texts, and its
 * subscription follows the live summary. The other reloads presentation settings and slideshow,
 * and stays subscribed from construction to destruction. Both receive the events of a shared
 * socket service and drop those for other set lists. Their reloads are coroutines whose tasks the
 * callers discard, so failures end inside them.
 */
#include "features/presentation_media/application/presentation_realtime.h"

#include "features/auth/application/user_me_notifier.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/live_setlist_lifecycle_coordinator.h"
#include "features/live/application/live_setlist_overview.h"
#include "features/live/application/live_song_content_update_coordinator.h"
#include "features/live/application/setlist_realtime_service.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_settings_controller.h"
#include "features/presentation_media/presentation_media_log.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_song_lists.h"
#include "features/setlists/data/setlist_repository.h"
#include "organizations/ports/access_revocation_stream.h"
#include "registry/provider_container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

// Listens to socket, revocations and summary together: the summary decides whether to subscribe,
// and the events received in turn change the summary through applyRealtimeEvent.
class PresentationLiveObserver : public QObject
{
public:
    PresentationLiveObserver(Ref &ref, qint64 setlistId)
        : m_container(ref.container()), m_setlistId(setlistId),
          m_socket(ref.read(setlistRealtimeServiceProvider)),
          m_revocations(ref.read(setlistAccessRevocationsProvider))
    {
        ref.watch(liveSetlistLifecycleCoordinatorProvider);
        connect(m_socket.get(), &SetlistRealtimeService::eventReceived, this,
                &PresentationLiveObserver::onEvent);
        connect(m_socket.get(), &RealtimeSocketClient::recoveryNeeded, this, [this] {
            // The live area reloads the summary after a reconnect too: join that lookup
            // rather than ask a second time.
            refreshActiveSession(false);
            refreshSetlist();
        });
        connect(m_revocations.get(), &AccessRevocationStream::revoked, this,
                [this](const RealtimeAccessRevocation &revocation) {
                    // One revocation can name several set lists, so it counts only when this one
                    // is among them.
                    if (!revocation.setlistIds.contains(m_setlistId))
                        return;
                    // The summary turns inactive at once, without waiting for the detail to be
                    // fetched again.
                    summaryHolder().markInactive();
                    refreshSetlist();
                });
        m_summary = m_container.listen(
            activeLiveSessionStateProvider(m_setlistId),
            [this](const auto &, const AsyncValue<OptionalLiveSummary> &next) {
                // A summary state without a value leaves the subscription as it is, so a reload in
                // progress does not by itself drop the events.
                if (next.hasValue())
                    updateRealtimeSubscription(next.value().has_value());
            },
            true);
    }

    ~PresentationLiveObserver() override
    {
        // Unsubscribes only what is still subscribed, so each subscribe is matched by one
        // unsubscribe.
        if (m_subscribed)
            m_socket->unsubscribe(m_setlistId);
    }

private:
    // Looked up at each use, so no reference to the notifier is held across a suspension.
    ActiveLiveSessionNotifier &summaryHolder()
    {
        return m_container.notifier(activeLiveSessionStateProvider(m_setlistId));
    }

    void updateRealtimeSubscription(bool subscribed)
    {
        // Summaries arrive far more often than the answer changes: session, session, none gives
        // one subscribe and one unsubscribe. Without this check the calls would no longer pair up.
        if (subscribed == m_subscribed)
            return;
        m_subscribed = subscribed;
        if (subscribed)
            m_socket->subscribe(m_setlistId);
        else
            m_socket->unsubscribe(m_setlistId);
    }

    // Sorts events by what they make stale: the summary alone, the detail as well, or the text of
    // one song.
    void onEvent(const LiveSetlistEvent &event)
    {
        if (event.setlistId() != m_setlistId)
            return;
        switch (event.type()) {
        case LiveSetlistEventType::inviteBroadcastSent:
        case LiveSetlistEventType::currentSongChanged:
        case LiveSetlistEventType::pauseStarted:
        case LiveSetlistEventType::pauseEnded:
            applySessionEvent(event);
            break;
        case LiveSetlistEventType::sessionEnded:
        case LiveSetlistEventType::sessionAutoClosed:
            // The overview caches are dropped only when the summary accepted the event. The
            // summary itself is left out of that, since the event has just updated it.
            if (summaryHolder().applyRealtimeEvent(event))
                invalidateSetlistLiveOverviewCaches(m_container, m_setlistId, false,
                                                    event.sessionId(),
                                                    {.refreshActiveSession = false});
            break;
        case LiveSetlistEventType::transposeChanged:
        case LiveSetlistEventType::songAdded:
        case LiveSetlistEventType::songRemoved:
        case LiveSetlistEventType::songReordered:
            // Changes to the songs or their keys touch both the summary and the detail, so one is
            // patched and the other loaded again.
            applySessionEvent(event);
            refreshSetlist();
            break;
        case LiveSetlistEventType::songUpdated:
            refreshSongContent(event);
            break;
        case LiveSetlistEventType::setlistUpdated:
            refreshSetlist();
            break;
        case LiveSetlistEventType::leaderChanged:
            // The event takes effect first, then the summary is loaded again whatever
            // applyRealtimeEvent returned.
            applySessionEvent(event);
            refreshActiveSession();
            break;
        default:
            break;
        }
    }

    void applySessionEvent(const LiveSetlistEvent &event)
    {
        // An event the summary could not apply is answered with a forced reload, so the summary
        // does not stay behind.
        if (!summaryHolder().applyRealtimeEvent(event))
            refreshActiveSession();
    }

    QCoro::Task<void> refreshActiveSession(bool force = true)
    {
        QPointer<PresentationLiveObserver> self(this);
        try {
            auto refreshing = summaryHolder().refresh(force);
            // A failed reload is swallowed here because no caller awaits the returned task.
            co_await refreshing;
        } catch (...) {
        }
    }

    QCoro::Task<void> refreshSetlist()
    {
        // The repository entry goes first: the provider loads again straight away and could
        // otherwise be served the entry still held there.
        m_container.read(setlistRepositoryProvider)->invalidateSetlist(m_setlistId);
        m_container.invalidate(setlistDetailApiProvider(m_setlistId));
        // Read at once, so the detail is loaded again now rather than on next use.
        try {
            auto warming = m_container.notifier(setlistDetailApiProvider(m_setlistId)).future();
            co_await warming;
        } catch (...) {
        }
    }

    // Takes the event by value, as the coroutine still needs it after the signal's argument is
    // gone.
    QCoro::Task<void> refreshSongContent(LiveSetlistEvent event)
    {
        QPointer<PresentationLiveObserver> self(this);
        const LiveSetlistSongUpdatedPayload payload =
            LiveSetlistSongUpdatedPayload::fromEvent(event);
        // An id or version of zero or less cannot be matched against the songs, so the event is
        // ignored.
        if (payload.songId <= 0 || payload.version <= 0)
            co_return;
        const auto &resolved = m_container.read(resolvedSetlistSongsProvider(m_setlistId));
        // With no songs resolved yet there is nothing to patch.
        if (!resolved.hasValue())
            co_return;
        // An empty list of entries stands for every entry of the song. For song 7, no ids match
        // all its entries, while {31} matches only entry 31.
        const QSet<qint64> entries(payload.setlistSongIds.cbegin(), payload.setlistSongIds.cend());
        const QList<SetlistSongResponse> songs = resolved.value().songs;
        const bool held = std::any_of(songs.cbegin(), songs.cend(), [&](const auto &entry) {
            return entry.songId() == payload.songId &&
                   (entries.isEmpty() || entries.contains(entry.id()));
        });
        if (!held)
            co_return;
        const qint64 known = highestSongVersionInSetlist(songs, payload.songId, entries);
        // Stops late or repeated events: with version 5 known, an event for 5 or 4 ends here and
        // one for 6 goes on.
        if (known >= payload.version)
            co_return;
        try {
            const auto coordinator =
                m_container.read(liveSongContentUpdateCoordinatorProvider(m_setlistId));
            auto handling = coordinator->handle(event, known);
            const std::optional<LiveSongContentUpdate> update = co_await handling;
            // The observer can be destroyed during the wait, so self is tested before any member
            // is used.
            if (!self || !update)
                co_return;
            // Replaces the text in the songs already resolved, without fetching the whole set list
            // again.
            m_container.notifier(resolvedSetlistSongsProvider(m_setlistId))
                .applySongUpdate(update->song, update->setlistSongIds);
            // Drops the repository's entry too, so a later load does not bring the earlier text
            // back.
            m_container.read(setlistRepositoryProvider)->invalidateSetlist(m_setlistId);
        } catch (...) {
        }
    }

    ProviderContainer &m_container;
    qint64 m_setlistId;
    std::shared_ptr<SetlistRealtimeService> m_socket;
    std::shared_ptr<AccessRevocationStream> m_revocations;
    // Declared after the socket and so destroyed before it, because the listener's callback uses
    // m_socket.
    Subscription m_summary;
    bool m_subscribed = false;
};

// Unlike the live observer, it needs no live session: settings can change at any time while the
// presentation is open.
class PresentationSettingsRealtime : public QObject
{
public:
    PresentationSettingsRealtime(Ref &ref, PresentationSetlistKey key)
        : m_container(ref.container()), m_key(key),
          m_socket(ref.read(setlistRealtimeServiceProvider))
    {
        m_socket->subscribe(key.setlistId);
        connect(m_socket.get(), &SetlistRealtimeService::eventReceived, this,
                &PresentationSettingsRealtime::onEvent);
        // Changes made while disconnected may have gone unheard, so both parts are reloaded
        // without looking at any event.
        connect(m_socket.get(), &RealtimeSocketClient::recoveryNeeded, this,
                [this] { refresh(true, true); });
    }

    ~PresentationSettingsRealtime() override { m_socket->unsubscribe(m_key.setlistId); }

private:
    void onEvent(const LiveSetlistEvent &event)
    {
        if (event.setlistId() != m_key.setlistId ||
            event.type() != LiveSetlistEventType::setlistUpdated)
            return;
        // The change was this user's own.
        const auto &me = m_container.read(userMeProvider);
        // Skipping needs both ids: an event without an actor, or one that arrives before the user
        // is loaded, is handled as somebody else's change.
        if (me.hasValue() && me.value() && event.actorUserId() &&
            *event.actorUserId() == me.value()->id())
            return;
        const auto fields = event.payload().find("changed_fields");
        // Without a list of changed fields there is no telling what to reload, so the event is
        // ignored.
        if (fields == event.payload().end() || !fields->is_array())
            return;
        const auto names = [&](const char *name) {
            return std::any_of(fields->begin(), fields->end(), [name](const auto &field) {
                return field.is_string() && field.template get<std::string>() == name;
            });
        };
        // For example, changed_fields of ["media"] gives refresh(false, true). If neither name is
        // listed, the call does nothing.
        refresh(names("presentation_settings"), names("media"));
    }

    QCoro::Task<void> refresh(bool settings, bool media)
    {
        QPointer<PresentationSettingsRealtime> self(this);
        try {
            if (settings) {
                auto reloading =
                    m_container.notifier(presentationSettingsControllerProvider(m_key.setlistId))
                        .refreshRemote();
                co_await reloading;
            }
            // self is tested again because the settings reload may have outlived this object. A
            // personal set list has no organisation id and so no slideshow to reload.
            if (media && self && m_key.organizationId) {
                auto reloading = m_container.notifier(presentationMediaControllerProvider(m_key))
                                     .refreshRemote(false);
                co_await reloading;
            }
        } catch (const std::exception &error) {
            qCWarning(presentationSettingsLog)
                << "Presentation refresh failed; retaining the local draft." << error.what();
        }
    }

    ProviderContainer &m_container;
    PresentationSetlistKey m_key;
    std::shared_ptr<SetlistRealtimeService> m_socket;
};

// Everyone watching the same set list shares one observer, and destroying it gives back its
// subscription.
const Family<qint64, Provider<std::shared_ptr<PresentationLiveObserver>>>
    lyricsPresentationLiveObserverProvider =
        makeProviderFamily<qint64, std::shared_ptr<PresentationLiveObserver>>(
            u"lyricsPresentationLiveObserverProvider"_s, [](Ref &ref, const qint64 &setlistId) {
                return std::make_shared<PresentationLiveObserver>(ref, setlistId);
            });

// The key includes the organisation, so the same set list with and without one gets two separate
// instances.
const Family<PresentationSetlistKey, Provider<std::shared_ptr<PresentationSettingsRealtime>>>
    presentationSettingsRealtimeProvider =
        makeProviderFamily<PresentationSetlistKey, std::shared_ptr<PresentationSettingsRealtime>>(
            u"presentationSettingsRealtimeProvider"_s,
            [](Ref &ref, const PresentationSetlistKey &key) {
                return std::make_shared<PresentationSettingsRealtime>(ref, key);
            });

} // namespace melodeck
