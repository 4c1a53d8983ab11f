/*
 * Connects one set list's presentation with the providers around it and with the output window.
 * start() installs the window callbacks and the listeners, and firstSync() then loads the
 * settings, the slideshow, the live session and the songs in that order. Later changes arrive in
 * the callbacks of listenToProviders(), which pass them to the presentation notifier and emit
 * changed() for the properties computed on reading. The set list id keys nearly all of these
 * providers, so it has to be set before the screen is attached. Coroutines and deferred callbacks
 * hold an alive guard, since the screen may be gone when they resume.
 */
#include "features/presentation_cockpit/workspace/lyrics_presentation_control_screen_state.h"

#include "components/app_toast_notifier.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/editor/open_song_editor.h"
#include "features/library/library_view_host.h"
#include "features/library/song_open_workflows.h"
#include "features/library/song_providers.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/lyrics_presentation_songs_refresh_notifier.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "features/lyrics_presentation/output/presentation_keys.h"
#include "features/presentation_cockpit/workspace/dialog_media_action_host.h"
#include "features/presentation_cockpit/workspace/inspector_tab_rules.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_errors.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"
#include "features/presentation_media/application/presentation_realtime.h"
#include "features/presentation_media/application/presentation_settings_controller.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "registry/provider_container.h"
#include "shell/main_screen/shell_navigator.h"

#include <QCoroSignal>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Without a summary there is no awareness at all, which differs from a paused session: that one
// keeps its ids and only sets the last field.
std::optional<LiveSessionAwareness>
awarenessOf(const std::optional<ActiveLiveSessionSummary> &summary)
{
    if (!summary)
        return std::nullopt;
    return LiveSessionAwareness{summary->sessionId(), summary->currentSetlistSongId(),
                                summary->currentSongId(), summary->pausedAt().has_value()};
}

// The arguments are taken by value because the coroutine goes on after its caller's temporaries
// are gone. If the push yields no page, the task completes at once instead of waiting for a close
// that cannot come.
QCoro::Task<> showPageOnRootNavigator(ProviderContainer *container, QUrl screen,
                                      QVariantMap properties)
{
    QPointer<QObject> page = container->read(shellNavigatorProvider)->push(screen, properties);
    if (!page)
        co_return;
    PageCloseWatcher watcher(page);
    co_await qCoro(&watcher, &PageCloseWatcher::closed);
}

} // namespace

LyricsPresentationControlScreenState::LyricsPresentationControlScreenState(QObject *parent)
    : ScreenState(parent)
{
}

LyricsPresentationControlScreenState::LyricsPresentationControlScreenState(
    qint64 setlistId, std::optional<qint64> organizationId, QString title,
    QList<SetlistSongResponse> songs, QObject *parent)
    : ScreenState(parent), m_setlistId(setlistId), m_organizationId(organizationId),
      m_title(std::move(title)), m_songs(std::move(songs))
{
}

LyricsPresentationControlScreenState::~LyricsPresentationControlScreenState()
{
    ++m_displayWatchGeneration;
    disconnect(m_displayWatch);
    // A screen that never started has set no callbacks and may have no registry through which to
    // reach the service.
    if (!started())
        return;
    // The callbacks follow the screen: a closed screen steers nothing.
    auto service = outputService();
    service->setOnOutputClosed({});
    service->setOnNavigate({});
}

void LyricsPresentationControlScreenState::attached()
{
    // A screen attached without a set list stays unstarted, because setSetlistId() ignores changes
    // from here on.
    if (m_setlistId > 0)
        start();
}

void LyricsPresentationControlScreenState::setSetlistId(qint64 setlistId)
{
    // The listeners and loads are bound to the id when the screen starts, so a later change would
    // leave them on the old set list.
    if (isAttached() || m_setlistId == setlistId)
        return;
    m_setlistId = setlistId;
    Q_EMIT inputsChanged();
}

void LyricsPresentationControlScreenState::setOrganizationId(qint64 organizationId)
{
    if (isAttached())
        return;
    // Zero and negative ids mean no organization, so the -1 that organizationIdOrNone() hands out
    // can be written back unchanged.
    m_organizationId = organizationId > 0 ? std::optional(organizationId) : std::nullopt;
    Q_EMIT inputsChanged();
}

void LyricsPresentationControlScreenState::setSetlistTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT inputsChanged();
    // subtitle() may fall back to this title and is notified by changed(), so one signal is not
    // enough.
    Q_EMIT changed();
}

QVariantList LyricsPresentationControlScreenState::songsVariant() const
{
    QVariantList songs;
    for (const SetlistSongResponse &entry : m_songs)
        songs.append(QVariant::fromValue(entry));
    return songs;
}

void LyricsPresentationControlScreenState::setSongsVariant(const QVariantList &songs)
{
    m_songs.clear();
    for (const QVariant &entry : songs) {
        // Values that cannot become an entry are left out without notice: three values with one
        // foreign among them give two songs.
        if (entry.canConvert<SetlistSongResponse>())
            m_songs.append(entry.value<SetlistSongResponse>());
    }
    Q_EMIT inputsChanged();
}

// Dereferences registry() unchecked, so it may be called only while the screen is attached.
LyricsPresentationNotifier &LyricsPresentationControlScreenState::presentation() const
{
    return registry()->notifier(lyricsPresentationNotifierProvider(m_setlistId));
}

std::shared_ptr<LyricsPresentationOutputWindowService>
LyricsPresentationControlScreenState::outputService() const
{
    return registry()->read(lyricsPresentationOutputWindowServiceProvider);
}

// Empty for a personal set list, which is how the callers know to skip the slideshow's loading,
// listening and leave checks.
std::optional<PresentationSetlistKey> LyricsPresentationControlScreenState::mediaKey() const
{
    if (!m_organizationId)
        return std::nullopt;
    return PresentationSetlistKey{m_organizationId, m_setlistId};
}

QString LyricsPresentationControlScreenState::subtitle() const
{
    if (!started())
        return m_title;
    // Once started, the presentation's own title wins; the title handed in covers the time before
    // that and a presentation whose title is empty.
    const QString &title = presentation().state().setlistTitle();
    return title.isEmpty() ? m_title : title;
}

bool LyricsPresentationControlScreenState::isEditMode() const
{
    return started() && presentation().state().isEditMode();
}

bool LyricsPresentationControlScreenState::settingsActive() const
{
    return m_inspectorTab == PresentationInspectorTab::general ||
           m_inspectorTab == PresentationInspectorTab::output;
}

QString LyricsPresentationControlScreenState::inspectorTab() const
{
    return inspectorTabId(m_inspectorTab);
}

void LyricsPresentationControlScreenState::setInspectorTab(const QString &tab)
{
    const PresentationInspectorTab next = inspectorTabFromId(tab);
    if (next == m_inspectorTab)
        return;
    m_inspectorTab = next;
    Q_EMIT changed();
}

void LyricsPresentationControlScreenState::setWorkspaceTab(const QString &tab)
{
    // Any id other than "slides" falls back to "songs", so an unknown value can never become the
    // current tab.
    const QString next = tab == u"slides"_s ? tab : u"songs"_s;
    if (next == m_workspaceTab)
        return;
    m_workspaceTab = next;
    Q_EMIT changed();
}

void LyricsPresentationControlScreenState::openSettings()
{
    setInspectorTab(u"general"_s);
}

// A save still running counts as pending too, even when no further edits are waiting.
bool LyricsPresentationControlScreenState::settingsPending() const
{
    const PresentationSettingsState &settings =
        registry()->notifier(presentationSettingsControllerProvider(m_setlistId)).state();
    return settings.hasPendingEdits || settings.isSaving;
}

// Refuses as soon as one thing could be lost or left running: settings edits or a save, an open
// output, or slideshow work. An open output alone is enough, even with everything saved. A screen
// that has not started has nothing to guard.
bool LyricsPresentationControlScreenState::canPop() const
{
    if (!started())
        return true;
    if (settingsPending() || m_outputOpen)
        return false;
    // A personal set list has no media key, so only the settings and the output decide there.
    if (const auto key = mediaKey()) {
        const PresentationMediaState &slideshow =
            registry()->notifier(presentationMediaControllerProvider(*key)).state();
        // The slideshow is compared with the draft slides held by the presentation, because edits
        // live there until they are saved; an upload in progress blocks leaving as well.
        if (slideshow.isSaving ||
            slideshow.hasChanges(presentation().state().draftCustomSlides()) ||
            registry()->notifier(presentationMediaUploadProvider(*key)).isSaving())
            return false;
    }
    return true;
}

// Takes the member itself by reference and signals only on a real change, so setting a flag to the
// value it has costs no update.
void LyricsPresentationControlScreenState::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT changed();
}

// Expects a translation key, not finished text; errorNotice() does the same for the error toast.
void LyricsPresentationControlScreenState::notice(const QString &key)
{
    registry()->notifier(appToastProvider).showNotificationToast(Tr::t(key));
}

void LyricsPresentationControlScreenState::errorNotice(const QString &key)
{
    registry()->notifier(appToastProvider).showErrorToast(Tr::t(key));
}

void LyricsPresentationControlScreenState::start()
{
    // A presenter set before the start is kept; the root navigator is only the default.
    if (!m_showDialog)
        m_showDialog = rootNavigatorDialogPresenter(*registry());
    if (!m_showPage) {
        ProviderContainer *container = registry();
        // Captures the container and not the screen, so a page that is still open does not depend
        // on this object.
        m_showPage = [container](QUrl url, QVariantMap properties) {
            return showPageOnRootNavigator(container, std::move(url), std::move(properties));
        };
    }
    auto service = outputService();
    const auto alive = aliveGuard();
    // The service is shared through the registry and may call back later than this screen lives,
    // hence the guard in both callbacks.
    service->setOnOutputClosed([this, alive] {
        if (alive)
            markOutputClosed();
    });
    service->setOnNavigate([this, alive](int step) {
        if (alive)
            navigateOutputSlideFromShortcut(step);
    });
    service->ensureMethodHandler();
    listenToProviders();
    registry()->scheduler().afterFrame([this, alive] {
        if (!alive)
            return;
        // Dropping the task does not cancel it: a QCoro coroutine starts at once and runs on by
        // itself, here under its own alive guard.
        auto syncing = firstSync();
        Q_UNUSED(syncing);
    });
}

void LyricsPresentationControlScreenState::listenToProviders()
{
    ProviderContainer &c = *registry();
    // The callback is empty because only the listening matters, as with the observer below. The
    // key is built here and not by mediaKey(), so a personal set list is listened to as well, with
    // no organization in its key.
    m_realtime = c.listen(
        presentationSettingsRealtimeProvider(PresentationSetlistKey{m_organizationId, m_setlistId}),
        [](const auto &, const auto &) {});
    m_observer = c.listen(lyricsPresentationLiveObserverProvider(m_setlistId),
                          [](const auto &, const auto &) {});
    m_settings = c.listen(
        presentationSettingsControllerProvider(m_setlistId),
        [this](const auto &, const PresentationSettingsState &next) {
            // The count tells a new fallback from a repeated state: going from 1 to 2 shows the
            // notice, another state with 2 does not.
            if (next.backgroundFallbackCount > m_seenBackgroundFallbacks)
                notice(u"presentation.background_unavailable"_s);
            // Stored even when the count drops, so that after 2, 0, 1 the last step is noticed
            // again.
            m_seenBackgroundFallbacks = next.backgroundFallbackCount;
            // Exception pointers are equal only when they refer to the same exception object, so
            // an error carried through several states is shown once. Storing a cleared error below
            // lets the next failure show again.
            if (next.error && next.error != m_seenSettingsError) {
                if (const auto message = presentationMediaErrorMessage(next.error, appTextLookup()))
                    registry()->notifier(appToastProvider).showErrorToast(*message);
            }
            m_seenSettingsError = next.error;
            Q_EMIT changed();
        });
    m_accessLoss = listenForAccessLoss(c, [this](const OrganizationAccessLoss &loss) {
        if (m_closingForAccessLoss || !loss.affectsSetlist(m_setlistId, m_organizationId))
            return;
        // Set before the deferred close, so further losses reported in the meantime do not
        // schedule a second one.
        m_closingForAccessLoss = true;
        const auto alive = aliveGuard();
        registry()->scheduler().afterFrame([this, alive] {
            if (!alive)
                return;
            auto closing = closeForAccessLoss();
            Q_UNUSED(closing);
        });
    });
    m_presentation = c.listen(lyricsPresentationNotifierProvider(m_setlistId),
                              [this](const std::optional<LyricsPresentationState> &previous,
                                     const LyricsPresentationState &next) {
                                  // The output gets the previous state along with the new one. The
                                  // template is looked up again afterwards because the new style
                                  // may name another template.
                                  sendOutputUpdate(previous, next);
                                  resolveSelectedTemplate();
                                  Q_EMIT changed();
                              });
    m_liveSession = c.listen(activeLiveSessionStateProvider(m_setlistId),
                             [this](const auto &, const AsyncValue<OptionalLiveSummary> &next) {
                                 // Loading and failed values are passed over, so the presentation
                                 // keeps the awareness it last had.
                                 if (next.hasValue())
                                     syncPresentationWithLiveSession(next.value());
                             });
    m_resolvedSongs =
        c.listen(resolvedSetlistSongsProvider(m_setlistId),
                 [this](const auto &, const AsyncValue<ResolvedSetlistSongsState> &next) {
                     if (next.hasValue())
                         syncSongs();
                 });
    m_templates = c.listen(presentationBackgroundTemplatesProvider,
                           [this](const auto &, const auto &) { resolveSelectedTemplate(); });
    // Slideshow changes are only signalled, since canPop() reads that state afresh each time.
    if (const auto key = mediaKey())
        m_slideshow = c.listen(presentationMediaControllerProvider(*key),
                               [this](const auto &, const auto &) { Q_EMIT changed(); });
}

QCoro::Task<> LyricsPresentationControlScreenState::firstSync()
{
    const auto alive = aliveGuard();
    // Configured before the first wait, so the presentation already holds the title and songs
    // handed over by the opening screen while the loads run.
    configurePresentation(true);
    auto settings =
        registry()->notifier(presentationSettingsControllerProvider(m_setlistId)).load();
    co_await settings;
    if (!alive)
        co_return;
    // The loaded settings take part in canPop(), so the properties are announced before the
    // slideshow load begins.
    Q_EMIT changed();
    if (const auto key = mediaKey()) {
        auto slideshow = registry()->notifier(presentationMediaControllerProvider(*key)).load(true);
        co_await slideshow;
        if (!alive)
            co_return;
    }
    // The live session may have been known before the listeners were set up, so its current value
    // is passed on by hand.
    syncPresentationWithCurrentProviders();
    // Not a manual refresh, so a failure shows no notice to the operator.
    auto refreshing = refreshPresentationSongs(false);
    co_await refreshing;
}

// Without force, the presentation is filled only when it has no draft slides and there are songs
// to give it, which leaves existing drafts alone. With force, even an empty song list is passed
// on.
void LyricsPresentationControlScreenState::configurePresentation(bool force)
{
    if (!force && (!presentation().state().draftSlides().isEmpty() || m_songs.isEmpty()))
        return;
    presentation().configure(m_title, m_songs);
}

// Returns false for keys it does not use, so the caller can let them pass. A recognized key
// returns true whether or not there was a further slide to move to.
bool LyricsPresentationControlScreenState::handleKey(int key)
{
    if (!outputService()->currentWindowId())
        return false;
    if (isPresentationNextKey(key, false)) {
        navigateOutputSlideFromShortcut(1);
        return true;
    }
    if (isPresentationPreviousKey(key, false)) {
        navigateOutputSlideFromShortcut(-1);
        return true;
    }
    return false;
}

void LyricsPresentationControlScreenState::navigateOutputSlideFromShortcut(int direction)
{
    // Asks the service for a window rather than reading m_outputOpen, and checks the registry
    // because QML may call this before the screen is attached.
    if (direction == 0 || !registry() || !outputService()->currentWindowId())
        return;
    LyricsPresentationNotifier &notifier = presentation();
    // Only the sign of the direction counts: 1 and 3 both move one step forward. While a custom
    // slide is active in the draft, the step goes to the custom slides instead of the song slides.
    if (notifier.state().isDraftCustomSlideActive()) {
        if (direction < 0)
            notifier.previousCustomSlide();
        else
            notifier.nextCustomSlide();
    } else if (direction < 0) {
        notifier.previousSlide();
    } else {
        notifier.nextSlide();
    }
}

void LyricsPresentationControlScreenState::toggleEditMode()
{
    if (started())
        presentation().toggleEditMode();
}

void LyricsPresentationControlScreenState::cancelEditMode()
{
    if (started())
        presentation().cancelEditMode(m_organizationId.has_value());
}

// Unlike the listener, this clears the awareness when the session has no value yet, since a
// missing value is passed on as no session.
void LyricsPresentationControlScreenState::syncPresentationWithCurrentProviders()
{
    const AsyncValue<OptionalLiveSummary> live =
        registry()->read(activeLiveSessionStateProvider(m_setlistId));
    syncPresentationWithLiveSession(live.hasValue() ? live.value() : std::nullopt);
}

void LyricsPresentationControlScreenState::syncPresentationWithLiveSession(
    const std::optional<ActiveLiveSessionSummary> &summary)
{
    presentation().updateLiveSessionAwareness(awarenessOf(summary));
}

// Reads the provider again instead of taking a value, so the listener and the end of an edit can
// share it. Without a resolved value it leaves the presentation as it is.
void LyricsPresentationControlScreenState::syncSongs()
{
    const AsyncValue<ResolvedSetlistSongsState> resolved =
        registry()->read(resolvedSetlistSongsProvider(m_setlistId));
    if (!resolved.hasValue())
        return;
    const ResolvedSetlistSongsState &value = resolved.value();
    // While the audience sees a slide, new song texts wait for the operator.
    const bool staging = m_outputOpen && !presentation().state().outputSnapshot().style.isBlanked();
    // Staging holds only while the output is open and not blanked; with a blanked output the songs
    // are passed on unstaged. The title from the opening screen goes along with the resolved one.
    registry()
        ->notifier(lyricsPresentationSongsRefreshProvider(m_setlistId))
        .syncResolvedSongs({value.isRefreshing, value.setlist.title(), value.songs}, m_title,
                           staging);
}

void LyricsPresentationControlScreenState::refreshSongs()
{
    auto refreshing = refreshPresentationSongs(true);
    Q_UNUSED(refreshing);
}

void LyricsPresentationControlScreenState::applySongUpdates()
{
    registry()->notifier(lyricsPresentationSongsRefreshProvider(m_setlistId)).applyPendingUpdates();
}

QCoro::Task<> LyricsPresentationControlScreenState::refreshPresentationSongs(bool manual)
{
    const auto alive = aliveGuard();
    ProviderContainer *container = registry();
    const qint64 setlistId = m_setlistId;
    // Captures the container and the id by value, because the notifier may run the reload after
    // this screen has gone.
    LyricsPresentationSongsRefreshNotifier::Reload reload = [container,
                                                             setlistId]() -> QCoro::Task<void> {
        auto refreshing = container->notifier(resolvedSetlistSongsProvider(setlistId)).refresh();
        co_await refreshing;
    };
    auto refreshing = registry()
                          ->notifier(lyricsPresentationSongsRefreshProvider(m_setlistId))
                          .refresh(manual, reload);
    const bool ok = co_await refreshing;
    // Only a refresh the operator asked for reports its failure, and only while the screen exists,
    // since the toast is reached through its registry.
    if (!ok && manual && alive)
        notice(u"presentation.refresh_songs_failed"_s);
}

// Searches the songs the presentation holds now, not the list handed over at the start; an id that
// is not among them does nothing.
void LyricsPresentationControlScreenState::editSong(qint64 setlistSongId)
{
    for (const SetlistSongResponse &entry : presentation().state().songs()) {
        if (entry.id() == setlistSongId) {
            auto editing = editSetlistSong(entry);
            Q_UNUSED(editing);
            return;
        }
    }
}

// Takes the entry by value because the list it came from may be replaced while the editor is open.
QCoro::Task<> LyricsPresentationControlScreenState::editSetlistSong(SetlistSongResponse entry)
{
    const auto alive = aliveGuard();
    ProviderContainer *container = registry();
    // Starts from the entry's own copy, which is overwritten only if the fetch succeeds.
    SongResponse song = entry.toSongResponse();
    try {
        auto fetching = container->notifier(songApiProvider(entry.songId())).future();
        song = co_await fetching;
    } catch (const std::exception &) {
        // The entry's own copy of the song still opens the editor.
    }
    if (!alive)
        co_return;
    SongEditRequest request;
    request.song = song;
    auto editing = openSongEditor(*container, request, true);
    const bool saved = co_await editing;
    // An editor closed without saving ends here, so neither the cached song nor the set list is
    // reloaded.
    if (!saved || !alive)
        co_return;
    // The fetched song dates from before the edit; invalidating it makes the next reader fetch it
    // again.
    container->invalidate(songApiProvider(entry.songId()));
    try {
        auto refreshing = container->notifier(resolvedSetlistSongsProvider(m_setlistId)).refresh();
        co_await refreshing;
    } catch (const std::exception &) {
        // The failed reload keeps the songs the presentation has.
    }
    // Runs after a failed reload as well, working with whatever value the provider then has.
    if (alive)
        syncSongs();
}

// Gives the presentation the listed template behind its background once the template's address
// differs from the one in the style. It runs on every change of the presentation or of the
// template list, so it has to end quietly when nothing needs doing.
void LyricsPresentationControlScreenState::resolveSelectedTemplate()
{
    const AsyncValue<QList<PresentationBackgroundTemplateResponse>> templates =
        registry()->read(presentationBackgroundTemplatesProvider);
    if (!templates.hasValue())
        return;
    const LyricsPresentationStyle style = presentation().state().activeRenderableStyle();
    // A missing id and an empty one both stop here, which is what makes dereferencing the id in
    // the loop valid.
    if (style.backgroundMode() != LyricsPresentationBackgroundMode::image ||
        style.backgroundImageSource() != LyricsPresentationBackgroundImageSource::template_ ||
        style.backgroundTemplateId().value_or(QString()).isEmpty())
        return;
    for (const PresentationBackgroundTemplateResponse &item : templates.value()) {
        if (item.id() != *style.backgroundTemplateId() || item.publicUrl().isEmpty())
            continue;
        // Ends the cycle: resolving changes the presentation, whose listener calls this method
        // again, and an address that already matches schedules nothing more.
        if (item.publicUrl() == style.backgroundTemplateUrl().value_or(QString()))
            return;
        const auto alive = aliveGuard();
        // Put off until after the frame because this can run inside the presentation's own change
        // callback. The item is copied into the callback, as the template list is local and gone
        // by then.
        registry()->scheduler().afterFrame([this, alive, item] {
            if (alive)
                presentation().resolveSelectedTemplateBackgroundImage(item);
        });
        return;
    }
}

// Leaves without consulting canPop() or asking the operator. A failed close of the output is only
// logged, so it cannot keep the page open.
QCoro::Task<> LyricsPresentationControlScreenState::closeForAccessLoss()
{
    const auto alive = aliveGuard();
    auto service = outputService();
    try {
        auto closing = service->close();
        co_await closing;
    } catch (const std::exception &error) {
        qWarning().noquote() << "[melodeck.presentation.output] closing failed:" << error.what();
    }
    if (!alive)
        co_return;
    // The service's closed callback may have marked the output already, so this covers only the
    // case where the flag is still set, such as after a failed close.
    if (m_outputOpen)
        markOutputClosed();
    Q_EMIT closeRequested();
}

} // namespace melodeck
