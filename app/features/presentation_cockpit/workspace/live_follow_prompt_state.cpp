/*
 * Turns the pending song in the presentation's state into a countdown. A subscription feeds
 * apply(), which starts or stops a repeating ticker whenever the key built from the pending ids
 * changes, and tick() derives the progress from the registry's clock. The answer goes only to the
 * presentation notifier; the prompt ends when a state without pending ids comes back through
 * apply(). Listening needs both a registry and a positive set list id, which may arrive in either
 * order.
 */
#include "features/presentation_cockpit/workspace/live_follow_prompt_state.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_cockpit/workspace/workspace_tile_texts.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// The fill and the seconds move this often; the decision waits for the whole five seconds.
constexpr Milliseconds kPromptTick = 50ms;

// Entry 12 with song 7 gives "12:7", song 7 alone gives ":7", and neither gives the empty key that
// pending() reads as no prompt.
QString pendingKeyOf(const LyricsPresentationState &state)
{
    if (!state.pendingLiveFollowSetlistSongId() && !state.pendingLiveFollowSongId())
        return {};
    const auto part = [](std::optional<qint64> id) {
        return id ? QString::number(*id) : QString();
    };
    return part(state.pendingLiveFollowSetlistSongId()) + u':' +
           part(state.pendingLiveFollowSongId());
}

} // namespace

LiveFollowPromptState::LiveFollowPromptState(QObject *parent) : ScreenState(parent) {}

LiveFollowPromptState::~LiveFollowPromptState() = default;

void LiveFollowPromptState::setSetlistId(qint64 setlistId)
{
    if (m_setlistId == setlistId)
        return;
    m_setlistId = setlistId;
    Q_EMIT setlistIdChanged();
    subscribe();
}

void LiveFollowPromptState::attached()
{
    // Must exist before subscribe(), because apply() uses the ticker without a check and may start
    // it at once.
    m_ticker = std::make_unique<ClockTimer>(registry()->clock());
    subscribe();
}

void LiveFollowPromptState::subscribe()
{
    m_presentation = {};
    if (!registry() || m_setlistId <= 0)
        return;
    m_presentation = registry()->listen(
        lyricsPresentationNotifierProvider(m_setlistId),
        [this](const auto &, const LyricsPresentationState &next) { apply(next); });
    // A song may already be pending when listening begins, so the current state is applied without
    // waiting for a change.
    apply(registry()->notifier(lyricsPresentationNotifierProvider(m_setlistId)).state());
}

void LiveFollowPromptState::apply(const LyricsPresentationState &state)
{
    const QString key = pendingKeyOf(state);
    m_title = state.pendingLiveFollowTitle();
    const bool autoFollowChanged = m_autoFollow != state.autoFollowLiveSongOnTimeout();
    m_autoFollow = state.autoFollowLiveSongOnTimeout();
    // The same song keeps its running countdown; only the wording of detailLine() depends on the
    // auto-follow setting.
    if (key == m_promptKey) {
        if (autoFollowChanged)
            Q_EMIT progressChanged();
        return;
    }
    m_promptKey = key;
    m_progress = 0;
    if (key.isEmpty()) {
        m_ticker->stop();
    } else {
        m_startedAt = registry()->clock().now();
        m_ticker->start(
            kPromptTick, [this] { tick(); }, true);
    }
    Q_EMIT changed();
    Q_EMIT progressChanged();
}

void LiveFollowPromptState::tick()
{
    // Measured from the start time, not by counting ticks, so late ticks do not lengthen the wait:
    // 1250 ms gives 0.25.
    const qint64 elapsed = m_startedAt.msecsTo(registry()->clock().now());
    m_progress = std::clamp(double(elapsed) / kPromptMs, 0.0, 1.0);
    Q_EMIT progressChanged();
    if (elapsed < kPromptMs)
        return;
    // Stopped before answering, so that a new pending song arriving through apply() during the
    // answer keeps the ticker it starts.
    m_ticker->stop();
    // The answer clears the pending song, which takes the prompt away.
    if (m_autoFollow)
        follow();
    else
        keep();
}

int LiveFollowPromptState::secondsLeft() const
{
    return liveFollowSecondsLeft(m_progress);
}

QString LiveFollowPromptState::detailLine() const
{
    const QString title =
        m_title && !m_title->isEmpty() ? *m_title : Tr::t(u"presentation.live_follow_fallback"_s);
    const QString countdown = Tr::t(m_autoFollow ? u"presentation.live_follow_countdown"_s
                                                 : u"presentation.live_follow_keep_countdown"_s,
                                    {{u"seconds"_s, secondsLeft()}});
    return title + u" - "_s + countdown;
}

void LiveFollowPromptState::keep()
{
    if (registry() && pending())
        registry()
            ->notifier(lyricsPresentationNotifierProvider(m_setlistId))
            .keepCurrentLiveFollowSelection();
}

void LiveFollowPromptState::follow()
{
    if (registry() && pending())
        registry()
            ->notifier(lyricsPresentationNotifierProvider(m_setlistId))
            .acceptPendingLiveFollow();
}

} // namespace melodeck
