/*
 * Ties a song viewer to the live session of one set list. It listens to the live state, hands each
 * change to the parts for following, leadership, requests and the banner, and answers the views
 * with values computed from that state. A change runs from `handleLiveSetlistProvider()` through
 * `handleLiveSessionStateChanged()` to `redraw()`, which repeats the per-build checks and then
 * signals the views and the host. Whether the viewer is staged, joining or live matters
 * throughout, because `liveState()` is empty while staged. Work put off to a later frame tests
 * `m_alive` first, so that it does nothing once the session is destroyed.
 */
#include "features/live/controls/live_viewer_session.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_dialogs.h"
#include "features/live/controls/live_viewer_lists.h"
#include "features/live/data/live_session_errors.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/viewer/song_preview_notifier.h"
#include "localization/language_switch.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Loading and failure without a value both come out as nothing, so callers have a single case to
// test.
template <typename T> std::optional<T> heldValue(const AsyncValue<T> &value)
{
    if (value.hasValue())
        return value.value();
    return std::nullopt;
}

QString nullableText(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : u"null"_s;
}

} // namespace

// The set-list id is taken from `m_args`, because `args` has been moved from by then. `m_args`
// must stay declared before `m_setlistId` for this to hold.
LiveViewerSession::LiveViewerSession(ProviderContainer &container, SongPreviewNotifierArgs args,
                                     SongPreviewLiveLaunch launch, SongPreviewLiveHost &host)
    : m_container(&container), m_args(std::move(args)), m_launch(launch), m_host(host),
      m_setlistId(m_args.setlistId)
{
    // Texts such as `overlayHeading()` are translated when read, so a new language needs the views
    // to read them again.
    onLanguageSwitch(this, &LiveViewerSession::changed);
}

// Waiting coroutines and frame callbacks hold copies of this flag and read false from here on.
LiveViewerSession::~LiveViewerSession()
{
    // Closing the viewer sends nothing; a publish still waiting is dropped.
    *m_alive = false;
}

void LiveViewerSession::start()
{
    if (!m_container || !m_setlistId)
        return;
    // A staged viewer is left out, as it does not follow the live state yet.
    if (isLive() || m_join->pendingInitial())
        ensureLiveSetlistSubscription();
    // A move of the viewer changes what the banner and the catch-up follow see.
    m_previewSubscription = m_container->listen(songPreviewNotifierProvider(m_args),
                                                [this](const auto &, const auto &) {
                                                    if (!mounted())
                                                        return;
                                                    // Unlike `redraw()`, this does not notify the host,
                                                    // because the change came from the viewer's own
                                                    // preview state.
                                                    afterBuild();
                                                    Q_EMIT changed();
                                                });
    if (m_launch.prepare) {
        // While staged the bar offers a join once somebody else starts the session.
        m_stagedSummarySubscription = m_container->listen(
            activeLiveSessionStateProvider(*m_setlistId),
            [this](const auto &, const auto &) { redraw(); }, false);
    }
    // A pending join and the background refresh exclude each other; the join goes first. Both wait
    // for the frame, and are dropped if the viewer is gone by then.
    afterFrame([this] {
        if (m_join->pendingInitial())
            m_join->runInitial();
        else if (showsLiveSetlistControls())
            refreshLiveSetlistSongsInBackground();
    });
}

// Predicates.

bool LiveViewerSession::isStagedLiveSetlistSession() const
{
    // The launch flag stays set after a start, so being staged ends with `isLive()` turning true.
    return m_launch.prepare && !isLive();
}

bool LiveViewerSession::showsLiveSetlistControls() const
{
    return isLive() || isStagedLiveSetlistSession() || m_join->pendingInitial();
}

LiveSetlistNotifier *LiveViewerSession::holder() const
{
    // Null without a container or a set list, so callers check for the set list before they use
    // the result.
    if (!m_container || !m_setlistId)
        return nullptr;
    return &m_container->notifier(liveSetlistProvider(*m_setlistId));
}

std::optional<LiveSetlistState> LiveViewerSession::liveState() const
{
    // A staged viewer does not follow the live state.
    if (!m_container || !m_setlistId || !(isLive() || m_join->pendingInitial()))
        return std::nullopt;
    return heldValue(m_container->read(liveSetlistProvider(*m_setlistId)));
}

std::optional<qint64> LiveViewerSession::currentUserId() const
{
    if (!m_container)
        return std::nullopt;
    const auto me = m_container->read(userMeProvider).valueOrNull();
    // Two different gaps: the profile has not been loaded, or it has been loaded and holds no
    // user.
    if (!me || !*me)
        return std::nullopt;
    return (*me)->id();
}

bool LiveViewerSession::isLiveLeaderStateUser(const std::optional<LiveSetlistState> &state) const
{
    const auto user = currentUserId();
    // An unknown user leads nothing, and a session without a leader has an unset id that equals no
    // user's.
    return state && user && state->session() && state->session()->leaderUserId() == *user;
}

bool LiveViewerSession::isSessionLeader() const
{
    return isLiveLeaderStateUser(liveState());
}

bool LiveViewerSession::leads() const
{
    // Staging counts as leading before any session exists. Where the session's real leader is
    // meant, `isSessionLeader()` is the one to ask.
    return isStagedLiveSetlistSession() || isSessionLeader();
}

bool LiveViewerSession::hasLiveState() const
{
    return liveState().has_value();
}

bool LiveViewerSession::canCurrentUserPublishLiveState() const
{
    return isLive() && isSessionLeader();
}

bool LiveViewerSession::shouldBlockSyncedParticipantActions() const
{
    const auto state = liveState();
    // A follower with sync switched off is free to act, and so is a user whose id is not known
    // yet.
    return isLive() && state && state->session() && currentUserId() && state->syncEnabled() &&
           !isLiveLeaderStateUser(state);
}

bool LiveViewerSession::canStartCurrentLiveSetlist() const
{
    if (!m_container || !m_setlistId)
        return false;
    const auto detail = heldValue(m_container->read(setlistDetailApiProvider(*m_setlistId)));
    // A set list outside an organization cannot be started, not even by its owner. Within one, the
    // right to edit is enough, and the owner may start without it.
    if (!detail || !detail->organizationId())
        return false;
    if (m_host.canEditCurrentSetlist())
        return true;
    return currentUserId() == detail->userId();
}

bool LiveViewerSession::isBusy() const
{
    const auto state = liveState();
    return (state && state->isMutating()) || m_exit->isTogglingPause() || m_join->busy();
}

bool LiveViewerSession::hasInviteBroadcast() const
{
    const auto state = liveState();
    return state && state->hasInviteBroadcast();
}

QVariant LiveViewerSession::leaderUserId() const
{
    const auto state = liveState();
    if (!state || !state->session() || !state->session()->leaderUserId())
        return QVariant();
    return *state->session()->leaderUserId();
}

QVariantList LiveViewerSession::participants() const
{
    const auto state = liveState();
    if (!state)
        return {};
    const QList<ParticipantResponse> setlistParticipants =
        state->setlist() ? state->setlist()->participants() : QList<ParticipantResponse>();
    // The user's own entry is built from the profile and stays empty until that is loaded.
    std::optional<LiveSessionPresenceResponse> me;
    if (m_container) {
        const auto user = m_container->read(userMeProvider).valueOrNull();
        if (user && *user) {
            me = LiveSessionPresenceResponse({.userId = (*user)->id(),
                                              .firstName = (*user)->firstName(),
                                              .lastName = (*user)->lastName(),
                                              .profilePhotoUrl = (*user)->profilePhotoUrl()});
        }
    }
    QVariantList list;
    for (const LiveSessionPresenceResponse &entry :
         liveParticipants(state->session(), setlistParticipants, currentUserId(), me)) {
        // In the service's spelling, as the participants button reads it.
        list.append(
            QVariantMap{{u"user_id"_s, entry.userId()},
                        {u"first_name"_s, entry.firstName().value_or(QString())},
                        {u"last_name"_s, entry.lastName().value_or(QString())},
                        {u"profile_photo_url"_s, entry.profilePhotoUrl().value_or(QString())},
                        {u"is_active"_s, entry.isActive()}});
    }
    return list;
}

QVariantMap LiveViewerSession::participantThemeValues() const
{
    QVariantMap values;
    const auto state = liveState();
    if (state && state->setlist()) {
        for (const ParticipantResponse &participant : state->setlist()->participants()) {
            // Participants without a theme are left out, so a reader finds no key for them instead
            // of a made-up index. Ids become text because the map's keys are strings.
            if (participant.appThemeIndex())
                values.insert(QString::number(participant.userId()), *participant.appThemeIndex());
        }
    }
    return values;
}

LiveStripCallbacks LiveViewerSession::stripCallbacks() const
{
    // The right to start is looked up only while staged, which spares the read of the set-list
    // detail at other times.
    return liveStripCallbacks(
        {.hasSetlistId = m_setlistId.has_value(),
         .hasLiveState = hasLiveState(),
         .isLive = isLive(),
         .isStaged = isStagedLiveSetlistSession(),
         .leads = leads(),
         .isSessionLeader = isSessionLeader(),
         .canEditSetlist = m_host.canEditCurrentSetlist(),
         .canStart = isStagedLiveSetlistSession() && canStartCurrentLiveSetlist(),
         .runningSessionKnown = m_join->runningSessionId().has_value(),
         .isStarting = m_join->starting(),
         .isBusy = isBusy()});
}

QVariantMap LiveViewerSession::strip() const
{
    // QML sees the strip through these keys alone, so a new field of `LiveStripCallbacks` needs an
    // entry here too.
    const LiveStripCallbacks callbacks = stripCallbacks();
    return {{u"syncChanged"_s, callbacks.syncChanged},
            {u"requestLeadership"_s, callbacks.requestLeadership},
            {u"requestSong"_s, callbacks.requestSong},
            {u"showSongRequests"_s, callbacks.showSongRequests},
            {u"inviteAll"_s, callbacks.inviteAll},
            {u"addSong"_s, callbacks.addSong},
            {u"togglePause"_s, callbacks.togglePause},
            {u"startSession"_s, callbacks.startSession},
            {u"joinLive"_s, callbacks.joinLive},
            {u"endSession"_s, callbacks.endSession},
            {u"addSongSwitchTarget"_s, callbacks.addSongSwitchTarget}};
}

QString LiveViewerSession::badgeStatus() const
{
    // A viewer still joining reads "live" as well; just the staged one has states of its own.
    if (isStagedLiveSetlistSession())
        return m_join->starting() ? u"preparing"_s : u"ready"_s;
    return u"live"_s;
}

QString LiveViewerSession::setlistTitle() const
{
    // The live title wins. A staged viewer has no live state and takes the title from the set-list
    // detail, and with neither the title is empty.
    if (const auto state = liveState(); state && state->setlist())
        return state->setlist()->title();
    if (m_container && m_setlistId) {
        if (const auto detail =
                heldValue(m_container->read(setlistDetailApiProvider(*m_setlistId))))
            return detail->title();
    }
    return QString();
}

bool LiveViewerSession::showsLiveTransposeTools() const
{
    if (isStagedLiveSetlistSession())
        return true;
    return isLive() && m_setlistId && isSessionLeader();
}

bool LiveViewerSession::isLiveSongsToolsOpen() const
{
    return m_host.isLiveToolOpen(u"liveSongs"_s);
}

bool LiveViewerSession::isLiveAddSongToolsOpen() const
{
    return m_host.isLiveToolOpen(u"addSong"_s);
}

// The bottom surface.

LiveBottomSurfaceChoice LiveViewerSession::bottomSurfaceChoice() const
{
    const auto state = liveState();
    const bool follows = isLive() && !isSessionLeader();
    // `leads` here is the session's leader, not `leads()`, so a staged viewer gets no leadership
    // panel.
    return chooseLiveBottomSurface(
        {.leads = isSessionLeader(),
         .follows = follows,
         .incomingRequestId = state && state->leadershipRequest()
                                  ? std::optional(state->leadershipRequest()->id())
                                  : std::nullopt,
         .locallyRejectedRequestId = m_leadership->locallyRejectedRequestId(),
         .outgoingRequestId = state && state->outgoingLeadershipRequest()
                                  ? std::optional(state->outgoingLeadershipRequest()->id())
                                  : std::nullopt,
         .locallyCancelledRequestId = m_leadership->locallyCancelledRequestId(),
         .pendingChange = m_follow->pendingChange(),
         .leaderPositionKey = m_banner->key(),
         .hasLiveState = state.has_value()});
}

LiveSurface::Overlay LiveViewerSession::overlay() const
{
    const auto state = liveState();
    if (!isLive() || !state || !state->session())
        return LiveSurface::Overlay::Hidden;
    // Tested before the pause: a follower who may take over a paused session sees the leadership
    // overlay, not the pause.
    if (!isSessionLeader() && state->session()->takeoverAllowed())
        return LiveSurface::Overlay::Leadership;
    // The pause covers the song only with sync on; a follower who has switched it off keeps
    // reading.
    if (m_exit->paused() && state->syncEnabled())
        return LiveSurface::Overlay::Paused;
    return LiveSurface::Overlay::Hidden;
}

QString LiveViewerSession::overlayHeading() const
{
    const auto state = liveState();
    if (overlay() == LiveSurface::Overlay::Leadership) {
        // `overlay()` answers with leadership only when the live state has a session, so the state
        // is read here without a further check.
        const bool leaderless = !state->session()->leaderUserId();
        return Tr::upper(Tr::t(leaderless ? u"sets.live_no_leader"_s : u"sets.live_leader_away"_s));
    }
    return Tr::t(u"sets.live_pause_overlay_title"_s);
}

// Guards.

bool LiveViewerSession::guardSyncedParticipantAction(const std::optional<LiveSetlistState> &state,
                                                     const QString &messageKey)
{
    // The same condition as in `shouldBlockSyncedParticipantActions()`, applied to the state
    // passed in. A result of true tells the caller to drop the action; the user has then been told
    // why and the viewer synced to the live state.
    if (!(isLive() && state && state->session() && currentUserId() && state->syncEnabled() &&
          !isLiveLeaderStateUser(state))) {
        return false;
    }
    notify(messageKey);
    syncToCurrentLiveState(state);
    return true;
}

bool LiveViewerSession::guardCurrentSyncedParticipantAction(const QString &messageKey)
{
    if (!isLive() || !m_setlistId)
        return false;
    return guardSyncedParticipantAction(liveState(), messageKey);
}

// The subscription and the decision.

void LiveViewerSession::ensureLiveSetlistSubscription()
{
    // The last test makes repeated calls harmless: one subscription is held, however often this is
    // called.
    if (!m_container || !m_setlistId || m_liveSetlistSubscription)
        return;
    m_liveSetlistSubscription = m_container->listen(
        liveSetlistProvider(*m_setlistId),
        [this](const std::optional<AsyncValue<LiveSetlistState>> &previous,
               const AsyncValue<LiveSetlistState> &next) {
            handleLiveSetlistProvider(previous ? heldValue(*previous) : std::nullopt,
                                      heldValue(next));
        });
}

void LiveViewerSession::handleLiveSetlistProvider(const std::optional<LiveSetlistState> &previous,
                                                  const std::optional<LiveSetlistState> &next)
{
    if (!mounted())
        return;
    const bool hadSession = previous && previous->hasSession();
    // True only at the moment sync goes from off to on. The follower then joins the leader at once
    // instead of through a countdown.
    const bool forceFollow = previous && !previous->syncEnabled() && next && next->syncEnabled();
    if (!next)
        return;
    handleLiveSessionStateChanged(*next, forceFollow);
    if (hadSession && !next->hasSession()) {
        // While a start or a join is running, a state without a session is not taken for the end,
        // and the viewer stays open.
        if (!m_join->starting() && !m_join->joiningOnOpen()) {
            qCDebug(lcLiveDiagnostics).noquote()
                << u"inactive-state transition closing live view | setlist=%1 participationRevoked=%2"_s
                       .arg(nullableText(m_setlistId))
                       .arg(next->participationRevoked() ? u"true"_s : u"false"_s);
            // A participant whose participation was revoked leaves without the toast that says the
            // session has ended.
            exitLiveSession(!next->participationRevoked());
        } else {
            qCDebug(lcLiveDiagnostics).noquote()
                << u"ended-state transition ignored during initialization | setlist=%1 starting=%2 joining=%3"_s
                       .arg(nullableText(m_setlistId))
                       .arg(m_join->starting() ? u"true"_s : u"false"_s)
                       .arg(m_join->joiningOnOpen() ? u"true"_s : u"false"_s);
        }
    }
    redraw();
}

void LiveViewerSession::handleLiveSessionStateChanged(const LiveSetlistState &state,
                                                      bool forceFollow)
{
    if (!isLive() && !m_join->pendingInitial())
        return;
    // The songs go into the context before the decision, because the target is resolved against
    // that context. In the other order, a song just added would have no target and the follow
    // would be skipped.
    m_leadership->syncCountdowns(state);
    if (state.setlist())
        syncLiveSetContext(state.setlist()->songs());
    m_follow->decide(state, forceFollow);
}

void LiveViewerSession::exitLiveSession(bool showEndedToast)
{
    if (m_liveViewExited || !mounted())
        return;
    // Set before the user's own exit is checked, so that exit uses up the one pass too, and a
    // later end of the session neither shows a toast nor closes the viewer again.
    m_liveViewExited = true;
    if (m_exit->requestedByUser())
        return;
    if (showEndedToast)
        notify(u"sets.live_ended"_s);
    m_host.closeLiveViewer();
}

// What the performance layout checks on every build.
void LiveViewerSession::afterBuild()
{
    if (!mounted() || !showsLiveSetlistControls())
        return;
    // One state is read and shared, so the checks that take it judge the same moment.
    const auto state = liveState();
    m_leadership->syncCancelledNotice(state);
    m_requests->syncNotices(state);
    m_banner->sync();
    m_follow->catchUp(state);
}

void LiveViewerSession::redraw()
{
    if (!mounted())
        return;
    // The checks come before the signals, so the views read what the checks have just settled.
    afterBuild();
    Q_EMIT changed();
    m_host.liveHostChanged();
}

SongPreviewState LiveViewerSession::previewState() const
{
    if (SongPreviewNotifier *notifier = m_host.liveHostNotifier())
        return notifier->state();
    // Without a notifier a default state stands in, which saves callers a test for null.
    return SongPreviewState{};
}

QString LiveViewerSession::previewSummary() const
{
    const SongPreviewState state = previewState();
    const QList<qint64> entries = m_host.liveSetlistSongIdsContext();
    const QList<qint64> songs = m_host.liveSongIdsContext();
    // Searched by entry first, since a song can stand in a set list twice. With entries 11, 12, 13
    // for songs 5, 7, 5 and entry 13 current, the index is 2, where the song alone would give 0.
    // Lists of unequal length do not line up, so the song decides then; -1 means not found.
    int index = -1;
    if (state.currentSetlistSongId && entries.size() == songs.size())
        index = int(entries.indexOf(*state.currentSetlistSongId));
    if (index < 0)
        index = int(songs.indexOf(state.currentSongId));
    return u"song=%1:setlistSong=%2:index=%3:transpose=%4"_s.arg(state.currentSongId)
        .arg(nullableText(state.currentSetlistSongId))
        .arg(index)
        .arg(state.transposeSteps);
}

void LiveViewerSession::logContext(const QString &message)
{
    qCDebug(lcLiveDiagnostics).noquote() << u"%1 | setlist=%2 context=%3 state=%4"_s.arg(
        message, nullableText(m_setlistId),
        liveSetContextSummary(m_host.liveSetlistSongIdsContext(), m_host.liveSongIdsContext()),
        previewSummary());
}

// Reloads after a refusal.

void LiveViewerSession::refreshLiveSessionAfterLeaderOnlyError(std::exception_ptr failure)
{
    // Other failures leave the held state as it is. A leader-only refusal suggests that the held
    // leader is out of date, which is worth a reload.
    if (!m_setlistId || !hasLiveErrorCode(failure, liveErrorCodes::leaderOnly))
        return;
    reloadOrInvalidate();
}

// A reload of the live state; when it fails, the holder is built again.
QCoro::Task<> LiveViewerSession::reloadOrInvalidate()
{
    if (!m_container || !m_setlistId)
        co_return;
    // After the wait nothing of the session is used, just this pointer and the copied id, so the
    // reload can finish after the viewer has closed. The pointer turns null if the container goes
    // first.
    QPointer<ProviderContainer> container = m_container;
    const qint64 setlistId = *m_setlistId;
    bool failed = false;
    try {
        auto refreshing = container->notifier(liveSetlistProvider(setlistId)).refresh();
        co_await refreshing;
    } catch (const std::exception &) {
        failed = true;
    }
    if (failed && container)
        container->invalidate(liveSetlistProvider(setlistId));
}

// Notices.

void LiveViewerSession::notify(const QString &key)
{
    if (m_container)
        m_container->notifier(appToastProvider).showNotificationToast(Tr::t(key));
}

void LiveViewerSession::notifySuccess(const QString &key)
{
    if (m_container)
        m_container->notifier(appToastProvider).showSuccessToast(Tr::t(key));
}

void LiveViewerSession::notifyError(const QString &message)
{
    if (m_container)
        m_container->notifier(appToastProvider).showErrorToast(message);
}

void LiveViewerSession::notifyFailure(std::exception_ptr failure, const QString &fallbackKey)
{
    notifyError(buildApiErrorMessage(failure, Tr::t(fallbackKey), appTextLookup()));
}

void LiveViewerSession::afterFrame(std::function<void()> work)
{
    if (!m_container)
        return;
    m_container->scheduler().afterFrame([this, alive = m_alive, work = std::move(work)] {
        // The flag is tested first, because the host is reached through `this`. Work that comes
        // too late is dropped, not put off again.
        if (*alive && m_host.isLiveHostMounted())
            work();
    });
}

QCoro::Task<QVariant> LiveViewerSession::openLiveDialog(QUrl url, QVariantMap properties)
{
    // The invalid value reads as a dialog closed without a result, which callers such as the song
    // request form already handle.
    if (!m_container)
        co_return QVariant();
    // The opener comes from a provider, so another one can be put in its place without a change
    // here.
    const LiveViewerDialogOpener opener = m_container->read(liveViewerDialogOpenerProvider);
    auto showing = opener(*m_container, std::move(url), std::move(properties));
    co_return co_await showing;
}

// The views the viewer hosts.

QUrl LiveViewerSession::liveToolbar() const
{
    return QUrl(u"qrc:/Melodeck/LiveControls/LiveToolbarActions.qml"_s);
}

QUrl LiveViewerSession::liveBottomSurface() const
{
    return QUrl(u"qrc:/Melodeck/LiveControls/LiveBottomSurface.qml"_s);
}

QUrl LiveViewerSession::liveOverlay() const
{
    return QUrl(u"qrc:/Melodeck/LiveControls/LiveViewerOverlay.qml"_s);
}

QUrl LiveViewerSession::liveToolsPanelBody(const QString &panel) const
{
    // The names are those the host uses for its tools, as in `openLiveTool()` and
    // `isLiveToolOpen()`. An unknown name gives an empty address.
    if (panel == u"liveSongs"_s)
        return QUrl(u"qrc:/Melodeck/LiveControls/LiveSongNavigatorList.qml"_s);
    if (panel == u"requestSong"_s)
        return QUrl(u"qrc:/Melodeck/LiveControls/LiveSongRequestForm.qml"_s);
    if (panel == u"addSong"_s)
        return QUrl(u"qrc:/Melodeck/LiveControls/LiveAddSongPanel.qml"_s);
    return QUrl();
}

SongPreviewLiveControlsFactory liveViewerSessionFactory()
{
    return [](ProviderContainer &container, const SongPreviewNotifierArgs &args,
              const SongPreviewLiveLaunch &launch,
              SongPreviewLiveHost &host) -> std::shared_ptr<SongPreviewLiveControls> {
        // Without a set list there is nothing to go live with. The viewer gets the plain base
        // controls then, so it receives an object and not null in either case.
        if (!args.setlistId)
            return std::make_shared<SongPreviewLiveControls>();
        return std::make_shared<LiveViewerSession>(container, args, launch, host);
    };
}

} // namespace melodeck
