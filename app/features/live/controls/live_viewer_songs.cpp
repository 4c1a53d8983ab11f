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

const QUrl addSongDialog(u"qrc:/Melodeck/Setlists/AddSongsToSetlistDialog.qml"_s);

// The set list's detail and its row in the cached list: the homes' cards count its songs
// from the row, which would otherwise keep the count from before the session.
QCoro::Task<> refreshGrownSetlist(QPointer<ProviderContainer> container, qint64 setlistId)
{
    try {
        auto refreshing = container->notifier(setlistsApiProvider).refreshSetlist(setlistId);
        co_await refreshing;
    } catch (...) {
        if (container)
            container->invalidate(setlistDetailApiProvider(setlistId));
    }
}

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

void LiveViewerSession::showLiveSetSongSearch()
{
    runShowLiveSetSongSearch();
}

QCoro::Task<> LiveViewerSession::runShowLiveSetSongSearch()
{
    if (!m_setlistId || !m_container)
        co_return;
    if (guardCurrentSyncedParticipantAction(u"sets.live_sync_read_only"_s))
        co_return;
    if (isLive() && !isSessionLeader()) {
        notifyError(Tr::t(u"api_errors.session_leader_only"_s));
        co_return;
    }
    auto alive = m_alive;
    QPointer<ProviderContainer> container = m_container;
    const qint64 setlistId = *m_setlistId;
    try {
        auto loading = container->notifier(setlistDetailApiProvider(setlistId)).future();
        const SetlistDetailResponse detail = co_await loading;
        if (!*alive || !container)
            co_return;
        if (const auto organization = detail.organizationId()) {
            auto policyLoading =
                container->notifier(organizationAccessPolicyProvider(*organization)).future();
            const auto policy = co_await policyLoading;
            if (!*alive)
                co_return;
            if (!policy.canEditSetlists()) {
                if (mounted())
                    notifyError(Tr::t(u"sets.no_edit_permission"_s));
                co_return;
            }
        }
    } catch (...) {
        if (*alive && mounted())
            notifyFailure(std::current_exception(), u"api_errors.generic"_s);
        co_return;
    }
    if (!mounted())
        co_return;
    const QString form = m_host.openLiveTool(u"addSong"_s);
    redraw();
    if (!liveToolOpensAsDialog(form))
        co_return;
    QVariantMap properties = setlistContext();
    properties.insert(u"liveMode"_s, true);
    properties.insert(u"liveAddAtPosition"_s, true);
    auto picking = openLiveDialog(addSongDialog, properties);
    const QVariant draft = co_await picking;
    if (*alive && mounted() && draft.isValid())
        addPickedLiveSong(draft.toMap());
}

void LiveViewerSession::addPickedLiveSong(const QVariantMap &draft)
{
    const auto picked = LiveAddSongToSetlistDraft::fromVariant(draft);
    if (!picked)
        return;
    m_host.clearWideToolsPanel();
    addLiveSetSongAtPosition(picked->position, picked->songId);
}

QCoro::Task<> LiveViewerSession::addLiveSetSongAtPosition(LiveSongRequestPosition position,
                                                          qint64 songId)
{
    if (!m_setlistId || !m_container || m_isAddingSong)
        co_return;
    m_isAddingSong = true;
    auto alive = m_alive;
    QPointer<ProviderContainer> container = m_container;
    const qint64 setlistId = *m_setlistId;
    const auto anchor = liveSessionCurrentSetlistSongId();
    auto repository = container->read(setlistRepositoryProvider);
    try {
        auto adding = repository->addSongsToSetlist(setlistId, {songId});
        const QList<SetlistSongResponse> added = co_await adding;
        if (added.isEmpty()) {
            if (*alive)
                m_isAddingSong = false;
            co_return;
        }
        auto loading = repository->getSetlist(setlistId);
        SetlistDetailResponse detail = co_await loading;
        SetlistSongResponse inserted = added.first();
        QList<SetlistSongResponse> others;
        for (const SetlistSongResponse &entry : detail.songs()) {
            if (entry.id() == inserted.id())
                inserted = entry;
            else
                others.append(entry);
        }
        QList<qint64> otherIds;
        for (const SetlistSongResponse &entry : std::as_const(others))
            otherIds.append(entry.id());
        QList<qint64> wanted = otherIds;
        wanted.insert(liveAddInsertIndex(anchor, position, otherIds), inserted.id());
        QList<qint64> held;
        for (const SetlistSongResponse &entry : detail.songs())
            held.append(entry.id());
        if (wanted != held) {
            auto reordering = repository->reorderSetlistSongs(setlistId, wanted);
            co_await reordering;
            auto reloading = repository->getSetlist(setlistId);
            detail = co_await reloading;
        }
        if (container) {
            auto refreshing = refreshGrownSetlist(container, setlistId);
            co_await refreshing;
        }
        if (!*alive)
            co_return;
        // The live state takes the new order too, or its next snapshot would bring the old
        // one back into the viewer.
        if (isLive()) {
            auto adopting = holder()->refreshSetlistFromRealtime();
            co_await adopting;
            if (!*alive)
                co_return;
        }
        replaceLiveSetContext(detail.songs());
        if (position == LiveSongRequestPosition::now) {
            if (isLive()) {
                auto publishing =
                    holder()->updateCurrentSong(inserted.id(), inserted.transposeSteps());
                co_await publishing;
                if (!*alive)
                    co_return;
                if (const auto state = liveState())
                    syncToCurrentLiveState(state);
            } else {
                const int index = int(m_host.liveSetlistSongIdsContext().indexOf(inserted.id()));
                if (index >= 0)
                    m_navigation->apply(index);
            }
        }
        if (mounted() && container) {
            container->notifier(appToastProvider)
                .showSuccessToast(Tr::plural(u"sets.live_add_song_success"_s, 1));
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (container)
            container->invalidate(setlistDetailApiProvider(setlistId));
        if (*alive && mounted())
            notifyFailure(failure, u"api_errors.generic"_s);
    }
    if (*alive)
        m_isAddingSong = false;
}

std::optional<qint64> LiveViewerSession::liveSessionCurrentSetlistSongId() const
{
    if (isLive()) {
        if (const auto state = liveState(); state && state->session()) {
            const auto entry = state->session()->currentSetlistSongId();
            if (entry && *entry > 0)
                return entry;
        }
    }
    return currentLivePreviewSetlistSongId();
}

std::optional<qint64> LiveViewerSession::currentLivePreviewSetlistSongId() const
{
    const SongPreviewState preview = previewState();
    if (preview.currentSetlistSongId && *preview.currentSetlistSongId > 0)
        return preview.currentSetlistSongId;
    const QList<qint64> entries = m_host.liveSetlistSongIdsContext();
    const int index = int(m_host.liveSongIdsContext().indexOf(preview.currentSongId));
    if (index >= 0 && index < entries.size() && entries.at(index) > 0)
        return entries.at(index);
    return std::nullopt;
}

} // namespace melodeck
