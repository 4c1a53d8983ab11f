/*
 * Opens the add-song picker and carries the picked song into the set list. show() starts the
 * checks and opens the picker as a panel or a dialog; a dialog's answer goes on to addPicked(),
 * which QML can also call, and runAdd() then makes the repository calls, refreshes the cached set
 * list and moves the session or the viewer. Both coroutines copy the session's alive flag before
 * they first suspend and test it before they touch the session again, because the viewer can be
 * gone when an await returns.
 */
#include "features/live/controls/live_viewer_adding.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_lists.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/data/setlist_repository.h"
#include "features/setlists/domain/live_add_song_draft.h"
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
        // A failed refresh is swallowed, so the add itself still counts as done, and invalidating
        // drops the detail that now lacks the song. The container may have been destroyed during
        // the await, hence the check of the QPointer.
        if (container)
            container->invalidate(setlistDetailApiProvider(setlistId));
    }
}

} // namespace

LiveViewerAdding::LiveViewerAdding(LiveViewerSession &session)
    : QObject(&session), m_session(session)
{
}

void LiveViewerAdding::show()
{
    runShow();
}

QCoro::Task<> LiveViewerAdding::runShow()
{
    if (!m_session.m_setlistId || !m_session.m_container)
        co_return;
    if (m_session.guardCurrentSyncedParticipantAction(u"sets.live_sync_read_only"_s))
        co_return;
    // Leadership matters only while the session is live; outside a live session this check lets
    // everybody through to the permission check below.
    if (m_session.isLive() && !m_session.isSessionLeader()) {
        m_session.notifyError(Tr::t(u"api_errors.session_leader_only"_s));
        co_return;
    }
    auto alive = m_session.m_alive;
    QPointer<ProviderContainer> container = m_session.m_container;
    const qint64 setlistId = *m_session.m_setlistId;
    try {
        auto loading = container->notifier(setlistDetailApiProvider(setlistId)).future();
        const SetlistDetailResponse detail = co_await loading;
        if (!*alive || !container)
            co_return;
        // A set list without an organization has no policy to ask, so it skips this check. A
        // failed load of either the detail or the policy ends in the catch below and the picker
        // stays closed.
        if (const auto organization = detail.organizationId()) {
            auto policyLoading =
                container->notifier(organizationAccessPolicyProvider(*organization)).future();
            const auto policy = co_await policyLoading;
            if (!*alive)
                co_return;
            if (!policy.canEditSetlists()) {
                if (m_session.mounted())
                    m_session.notifyError(Tr::t(u"sets.no_edit_permission"_s));
                co_return;
            }
        }
    } catch (...) {
        if (*alive && m_session.mounted())
            m_session.notifyFailure(std::current_exception(), u"api_errors.generic"_s);
        co_return;
    }
    if (!m_session.mounted())
        co_return;
    // The host decides how the tool opens. When the returned form is not a dialog there is nothing
    // to wait for here, and the pick comes in through addPicked().
    const QString form = m_session.m_host.openLiveTool(u"addSong"_s);
    m_session.redraw();
    if (!liveToolOpensAsDialog(form))
        co_return;
    QVariantMap properties = m_session.setlistContext();
    properties.insert(u"liveMode"_s, true);
    properties.insert(u"liveAddAtPosition"_s, true);
    auto picking = m_session.openLiveDialog(addSongDialog, properties);
    const QVariant draft = co_await picking;
    // A dialog closed without a value gives an invalid QVariant, which adds nothing.
    if (*alive && m_session.mounted() && draft.isValid())
        addPicked(draft.toMap());
}

void LiveViewerAdding::addPicked(const QVariantMap &draft)
{
    const auto picked = LiveAddSongToSetlistDraft::fromVariant(draft);
    if (!picked)
        return;
    m_session.m_host.clearWideToolsPanel();
    runAdd(picked->position, picked->songId);
}

QCoro::Task<> LiveViewerAdding::runAdd(LiveSongRequestPosition position, qint64 songId)
{
    // m_isAdding drops a second pick while one is running. Every exit that finds the session alive
    // must clear it, or no further song could be added from this viewer.
    if (!m_session.m_setlistId || !m_session.m_container || m_isAdding)
        co_return;
    m_isAdding = true;
    auto alive = m_session.m_alive;
    QPointer<ProviderContainer> container = m_session.m_container;
    const qint64 setlistId = *m_session.m_setlistId;
    // Taken before the first await, so the position counts from the song that was current when the
    // user picked, even if the session moves on during the requests.
    const auto anchor = this->anchor();
    auto repository = container->read(setlistRepositoryProvider);
    try {
        auto adding = repository->addSongsToSetlist(setlistId, {songId});
        const QList<SetlistSongResponse> added = co_await adding;
        if (added.isEmpty()) {
            if (*alive)
                m_isAdding = false;
            co_return;
        }
        auto loading = repository->getSetlist(setlistId);
        SetlistDetailResponse detail = co_await loading;
        // The add response stands in until the reloaded set list supplies its own copy of the
        // entry. The loop also splits off the other entries, so that the insert index is counted
        // in a list without the new song.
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
        // With others 11 and 12, new entry 13 and an insert index of 1, wanted is 11, 13, 12.
        wanted.insert(liveAddInsertIndex(anchor, position, otherIds), inserted.id());
        QList<qint64> held;
        for (const SetlistSongResponse &entry : detail.songs())
            held.append(entry.id());
        // The server's order is compared first, so a song that already landed in the right place
        // costs no reorder request. After a reorder the detail is loaded again, because its songs
        // feed the viewer's context below.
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
        // Up to here only the repository and the container were used, so the add, the reorder and
        // the refresh run on even if the viewer closes meanwhile. From here on the session is
        // needed.
        if (!*alive)
            co_return;
        // The live state takes the new order too, or its next snapshot would bring the old
        // one back into the viewer.
        if (m_session.isLive()) {
            auto adopting = m_session.holder()->refreshSetlistFromRealtime();
            co_await adopting;
            if (!*alive)
                co_return;
        }
        m_session.replaceLiveSetContext(detail.songs());
        // The context was replaced first because moving to the new song needs its entry in the
        // viewer's list. For other positions the current song stays where it is.
        if (position == LiveSongRequestPosition::now) {
            if (m_session.isLive()) {
                auto publishing =
                    m_session.holder()->updateCurrentSong(inserted.id(), inserted.transposeSteps());
                co_await publishing;
                if (!*alive)
                    co_return;
                if (const auto state = m_session.liveState())
                    m_session.syncToCurrentLiveState(state);
            } else {
                // Without a live session only this viewer moves. indexOf gives -1 when the entry
                // is not in the context, and then it stays put.
                const int index =
                    int(m_session.m_host.liveSetlistSongIdsContext().indexOf(inserted.id()));
                if (index >= 0)
                    m_session.m_navigation->apply(index);
            }
        }
        if (m_session.mounted() && container) {
            container->notifier(appToastProvider)
                .showSuccessToast(Tr::plural(u"sets.live_add_song_success"_s, 1));
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // The add may have gone through before a later step failed, so the cached detail can no
        // longer be relied on.
        if (container)
            container->invalidate(setlistDetailApiProvider(setlistId));
        if (*alive && m_session.mounted())
            m_session.notifyFailure(failure, u"api_errors.generic"_s);
    }
    if (*alive)
        m_isAdding = false;
}

std::optional<qint64> LiveViewerAdding::anchor() const
{
    if (m_session.isLive()) {
        // A missing, zero or negative entry id in the session falls through to the song this
        // viewer shows.
        if (const auto state = m_session.liveState(); state && state->session()) {
            const auto entry = state->session()->currentSetlistSongId();
            if (entry && *entry > 0)
                return entry;
        }
    }
    return m_session.currentLivePreviewSetlistSongId();
}

} // namespace melodeck
