/*
 * Implements the session's invite action and two lookups that describe the set and the song on
 * screen. The invite coroutine goes through the live state holder and then turns the resulting
 * state, or the failure, into a notice or a reload. The lookups change nothing: they combine live
 * state, the set list detail provider, the preview state and the host's song lists.
 */
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/library/library_view_host.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_lists.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/data/setlist_repository.h"
#include "features/setlists/domain/live_add_song_draft.h"
#include "features/viewer/song_preview_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

} // namespace

// Inviting.

void LiveViewerSession::inviteAllLiveParticipants()
{
    runInviteAll();
}

QCoro::Task<> LiveViewerSession::runInviteAll()
{
    if (!m_setlistId)
        co_return;
    // The coroutine keeps its own copy of the flag, so it can still be read after the await even
    // if the session is gone. It must be tested before mounted(), which itself reads members.
    auto alive = m_alive;
    try {
        auto inviting = holder()->inviteAll();
        co_await inviting;
        if (!*alive || !mounted())
            co_return;
        if (hasInviteBroadcast())
            notifySuccess(u"sets.live_invite_sent"_s);
        else
            notify(u"sets.live_invite_none"_s);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!*alive)
            co_return;
        // Handled ahead of the mounted check, so the reload starts even when the host is no longer
        // mounted, and no error notice is shown.
        if (apiErrorCode(failure) == u"SESSION_INVITE_ALREADY_SENT"_s) {
            reloadOrInvalidate();
            co_return;
        }
        if (!mounted())
            co_return;
        refreshLiveSessionAfterLeaderOnlyError(failure);
        notifyFailure(failure, u"sets.live_invite_error"_s);
    }
}

// Adding songs.

QVariantMap LiveViewerSession::setlistContext() const
{
    QVariantMap context{{u"setlistId"_s, m_setlistId ? QVariant(*m_setlistId) : QVariant()}};
    QVariantList songs;
    std::optional<SetlistDetailResponse> detail;
    // Live state wins over the detail provider. With neither, "existingSongs" is an empty list and
    // "organizationId" is absent.
    if (const auto state = liveState(); state && state->setlist())
        detail = state->setlist();
    else if (m_container && m_setlistId) {
        const auto value = m_container->read(setlistDetailApiProvider(*m_setlistId));
        if (value.hasValue())
            detail = value.value();
    }
    if (detail) {
        for (const SetlistSongResponse &entry : detail->songs())
            songs.append(QVariant::fromValue(entry));
        context.insert(u"organizationId"_s,
                       detail->organizationId() ? QVariant(*detail->organizationId()) : QVariant());
    }
    context.insert(u"existingSongs"_s, songs);
    return context;
}

std::optional<qint64> LiveViewerSession::currentLivePreviewSetlistSongId() const
{
    const SongPreviewState preview = previewState();
    if (preview.currentSetlistSongId && *preview.currentSetlistSongId > 0)
        return preview.currentSetlistSongId;
    const QList<qint64> entries = m_host.liveSetlistSongIdsContext();
    // The two host lists are matched by position, and a repeated song resolves to its first place:
    // songs 5, 9, 5 with entries 101, 102, 103 give 101 for song 5.
    const int index = int(m_host.liveSongIdsContext().indexOf(preview.currentSongId));
    if (index >= 0 && index < entries.size() && entries.at(index) > 0)
        return entries.at(index);
    return std::nullopt;
}

} // namespace melodeck
