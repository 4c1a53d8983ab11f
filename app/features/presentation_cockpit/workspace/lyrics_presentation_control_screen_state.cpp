#include "features/presentation_cockpit/workspace/lyrics_presentation_control_screen_state.h"

#include "components/app_toast_notifier.h"
#include "features/live/application/active_live_session_notifier.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/lyrics_presentation_songs_refresh_notifier.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_settings_controller.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<LiveSessionAwareness>
awarenessOf(const std::optional<ActiveLiveSessionSummary> &summary)
{
    if (!summary)
        return std::nullopt;
    return LiveSessionAwareness{summary->sessionId(), summary->currentSetlistSongId(),
                                summary->currentSongId(), summary->pausedAt().has_value()};
}

} // namespace

LyricsPresentationControlScreenState::LyricsPresentationControlScreenState(
    ProviderContainer &container, qint64 setlistId, std::optional<qint64> organizationId,
    QString title, QList<SetlistSongResponse> songs, QObject *parent)
    : QObject(parent), m_container(container), m_setlistId(setlistId),
      m_organizationId(organizationId), m_title(std::move(title)), m_songs(std::move(songs))
{
}

LyricsPresentationControlScreenState::~LyricsPresentationControlScreenState()
{
    *m_alive = false;
    // The callbacks follow the screen: a closed screen steers nothing.
    auto service = m_container.read(lyricsPresentationOutputWindowServiceProvider);
    service->setOnOutputClosed({});
    service->setOnNavigate({});
}

bool LyricsPresentationControlScreenState::isOutputOpen() const
{
    return m_container.read(lyricsPresentationOutputWindowServiceProvider)
        ->currentWindowId()
        .has_value();
}

void LyricsPresentationControlScreenState::start()
{
    auto service = m_container.read(lyricsPresentationOutputWindowServiceProvider);
    const std::weak_ptr<bool> alive = m_alive;
    service->setOnOutputClosed([this, alive] {
        if (!alive.expired())
            Q_EMIT outputChanged();
    });
    service->setOnNavigate([this, alive](int step) {
        if (!alive.expired())
            navigateOutputSlideFromShortcut(step);
    });
    service->ensureMethodHandler();
    m_liveSession =
        m_container.listen(activeLiveSessionStateProvider(m_setlistId),
                           [this](const auto &, const AsyncValue<OptionalLiveSummary> &next) {
                               if (next.hasValue())
                                   syncPresentationWithLiveSession(next.value());
                           });
    m_resolvedSongs = m_container.listen(
        resolvedSetlistSongsProvider(m_setlistId),
        [this](const auto &, const AsyncValue<ResolvedSetlistSongsState> &next) {
            if (!next.hasValue())
                return;
            const ResolvedSetlistSongsState &resolved = next.value();
            auto service = m_container.read(lyricsPresentationOutputWindowServiceProvider);
            const auto &presentation =
                m_container.notifier(lyricsPresentationNotifierProvider(m_setlistId));
            // While the audience sees a slide, new song texts wait for the operator.
            const bool staging = service->currentWindowId().has_value() &&
                                 !presentation.state().liveStyle().isBlanked();
            m_container.notifier(lyricsPresentationSongsRefreshProvider(m_setlistId))
                .syncResolvedSongs(
                    {resolved.isRefreshing, resolved.setlist.title(), resolved.songs}, m_title,
                    staging);
        });
    m_container.scheduler().afterFrame([this, alive] {
        if (alive.expired())
            return;
        auto syncing = firstSync();
        Q_UNUSED(syncing);
    });
}

QCoro::Task<> LyricsPresentationControlScreenState::firstSync()
{
    const std::weak_ptr<bool> alive = m_alive;
    auto &presentation = m_container.notifier(lyricsPresentationNotifierProvider(m_setlistId));
    presentation.configure(m_title, m_songs);
    m_settings = m_container.listen(presentationSettingsControllerProvider(m_setlistId),
                                    [](const auto &, const auto &) {});
    auto settings =
        m_container.notifier(presentationSettingsControllerProvider(m_setlistId)).load();
    co_await settings;
    if (alive.expired())
        co_return;
    if (m_organizationId) {
        const PresentationSetlistKey key{m_organizationId, m_setlistId};
        m_slideshow = m_container.listen(presentationMediaControllerProvider(key),
                                         [](const auto &, const auto &) {});
        auto slideshow = m_container.notifier(presentationMediaControllerProvider(key)).load(true);
        co_await slideshow;
        if (alive.expired())
            co_return;
    }
    syncPresentationWithCurrentProviders();
    auto refreshing = refreshPresentationSongs(false);
    co_await refreshing;
}

void LyricsPresentationControlScreenState::navigateOutputSlideFromShortcut(int direction)
{
    if (direction == 0 || !isOutputOpen())
        return;
    auto &presentation = m_container.notifier(lyricsPresentationNotifierProvider(m_setlistId));
    if (presentation.state().isDraftCustomSlideActive()) {
        if (direction < 0)
            presentation.previousCustomSlide();
        else
            presentation.nextCustomSlide();
    } else if (direction < 0) {
        presentation.previousSlide();
    } else {
        presentation.nextSlide();
    }
}

void LyricsPresentationControlScreenState::syncPresentationWithCurrentProviders()
{
    const AsyncValue<OptionalLiveSummary> live =
        m_container.read(activeLiveSessionStateProvider(m_setlistId));
    syncPresentationWithLiveSession(live.hasValue() ? live.value() : std::nullopt);
}

void LyricsPresentationControlScreenState::syncPresentationWithLiveSession(
    const std::optional<ActiveLiveSessionSummary> &summary)
{
    m_container.notifier(lyricsPresentationNotifierProvider(m_setlistId))
        .updateLiveSessionAwareness(awarenessOf(summary));
}

QCoro::Task<> LyricsPresentationControlScreenState::refreshPresentationSongs(bool manual)
{
    const std::weak_ptr<bool> alive = m_alive;
    ProviderContainer *container = &m_container;
    const qint64 setlistId = m_setlistId;
    LyricsPresentationSongsRefreshNotifier::Reload reload = [container,
                                                             setlistId]() -> QCoro::Task<void> {
        auto refreshing = container->notifier(resolvedSetlistSongsProvider(setlistId)).refresh();
        co_await refreshing;
    };
    auto refreshing = m_container.notifier(lyricsPresentationSongsRefreshProvider(m_setlistId))
                          .refresh(manual, reload);
    const bool ok = co_await refreshing;
    if (!ok && manual && !alive.expired())
        m_container.notifier(appToastProvider)
            .showErrorToast(Tr::t(u"presentation.refresh_songs_failed"_s));
}

} // namespace melodeck
