/*
 * Decides when the leader's position is announced to a follower and for how long. sync() compares
 * the live state with the viewer's preview and schedules show() for after the frame; the timer or
 * dismiss() ends in hide(), which stores the key as suppressed so that the same position is not
 * announced again. Changes are signalled through the session's changed signal, which the
 * constructor forwards as the banner's own.
 */
#include "features/live/controls/live_viewer_banner.h"

#include "features/live/controls/live_viewer_session.h"
#include "features/viewer/song_preview_state.h"
#include "localization/translator.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

LiveViewerBanner::LiveViewerBanner(LiveViewerSession &session, Clock &clock)
    : QObject(&session), m_session(session), m_timer(clock)
{
    connect(&session, &LiveViewerSession::changed, this, &LiveViewerBanner::changed);
}

QString LiveViewerBanner::title() const
{
    return m_title.value_or(Tr::t(u"sets.live_leader_position_fallback"_s));
}

void LiveViewerBanner::follow()
{
    m_session.m_follow->setSyncEnabled(true);
}

// The banner tells a follower with sync off where the leader went, once per position.
void LiveViewerBanner::sync()
{
    const auto state = m_session.liveState();
    std::optional<QString> key;
    QString title = Tr::t(u"sets.live_leader_position_fallback"_s);
    bool shouldShow = false;
    if (state && state->session() && m_session.m_setlistId) {
        const auto target = m_session.resolveLiveSessionTargetSetlistSongId(*state);
        if (target) {
            // Set list 7 with target entry 42 gives the key "7:42", so a new target makes a new
            // key and gets past the suppression.
            key = u"%1:%2"_s.arg(*m_session.m_setlistId).arg(*target);
            if (const auto found = m_session.setlistSongTitle(*state, *target))
                title = *found;
        }
        shouldShow = m_session.isLive() && !m_session.isLiveLeaderStateUser(state) &&
                     !state->syncEnabled() && target &&
                     target != m_session.previewState().currentSetlistSongId;
    }
    if (shouldShow && key) {
        if (key == m_suppressedKey)
            return;
        if (m_visible && m_key == key)
            return;
        if (m_syncScheduled)
            return;
        m_syncScheduled = true;
        // The checks are repeated after the frame, since the banner may have been shown or
        // dismissed for this key in between. m_syncScheduled keeps repeated calls from queueing
        // more than one callback.
        m_session.afterFrame([this, key = *key, title] {
            m_syncScheduled = false;
            if (key != m_suppressedKey && !(m_visible && m_key == key)) {
                show(key, title);
            }
        });
        return;
    }
    // Once there is nothing to announce, the suppressed key is forgotten, so a later departure to
    // the same position is announced again.
    if (!m_visible && !m_key && m_suppressedKey) {
        m_session.afterFrame([this] {
            if (!m_visible && !m_key && m_suppressedKey) {
                m_suppressedKey.reset();
                Q_EMIT m_session.changed();
            }
        });
    }
}

void LiveViewerBanner::show(const QString &key, const QString &title)
{
    m_timer.stop();
    m_expiresAt = m_session.m_container->clock().now().addMSecs(shownFor.count());
    m_visible = true;
    m_key = key;
    m_title = title;
    Q_EMIT m_session.changed();
    m_timer.start(shownFor, [this] {
        if (m_session.mounted())
            hide(false, m_key);
    });
}

// suppressedKey is taken by value because callers pass m_key, which is reset here before the
// argument is used. Called with no arguments, it leaves the suppression as it was.
void LiveViewerBanner::hide(bool resetSuppression, std::optional<QString> suppressedKey)
{
    m_timer.stop();
    m_visible = false;
    m_key.reset();
    m_title.reset();
    if (resetSuppression)
        m_suppressedKey.reset();
    else if (suppressedKey)
        m_suppressedKey = suppressedKey;
    if (m_session.mounted())
        Q_EMIT m_session.changed();
}

void LiveViewerBanner::dismiss()
{
    hide(false, m_key);
}

double LiveViewerBanner::remaining() const
{
    if (!m_session.m_container || !m_expiresAt.isValid())
        return 0;
    const auto left = m_session.m_container->clock().now().msecsTo(m_expiresAt);
    // 1200 ms after showing this gives 3800; past the end the negative difference is clamped to 0.
    return double(std::clamp<qint64>(left, 0, shownFor.count()));
}

} // namespace melodeck
