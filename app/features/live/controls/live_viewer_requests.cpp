#include "components/app_toast_notifier.h"
#include "features/library/library_view_host.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_lists.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/setlists/domain/live_add_song_draft.h"
#include "localization/translator.h"

#include <QJSEngine>
#include <QJSValue>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QUrl requestDialog(u"qrc:/Melodeck/LiveControls/LiveSongRequestDialog.qml"_s);
const QUrl reviewDialog(u"qrc:/Melodeck/LiveControls/LiveSongRequestsDialog.qml"_s);

QVariantMap requestValue(const SongRequestInfo &request)
{
    const QString title = request.songTitle().value_or(QString()).trimmed();
    QStringList subtitle;
    if (const auto name = request.requestedByName())
        subtitle.append(*name);
    if (const QString reason = request.reason().value_or(QString()).trimmed(); !reason.isEmpty())
        subtitle.append(reason);
    return {{u"id"_s, request.id()},
            {u"songId"_s, request.songId()},
            {u"title"_s, title.isEmpty() ? Tr::t(u"sets.live_song_request_unknown_song"_s,
                                                 {{u"id"_s, request.songId()}})
                                         : title},
            {u"subtitle"_s, subtitle.join(u" • "_s)},
            {u"position"_s, wireForm(request.position())}};
}

} // namespace

// The follower's request: a panel on phones, else a dialog.
void LiveViewerSession::createLiveSongRequest()
{
    if (!m_setlistId || !m_container)
        return;
    if (m_host.isLiveHostPhone()) {
        const QString form = m_host.openLiveTool(u"requestSong"_s);
        if (form == u"bottom"_s || form.isEmpty())
            return;
    }
    auto alive = m_alive;
    auto body = [this, alive]() -> QCoro::Task<> {
        auto asking =
            openLiveDialog(requestDialog, {{u"live"_s, QVariant::fromValue<QObject *>(this)}});
        const QVariant draft = co_await asking;
        if (*alive && mounted() && draft.isValid())
            submitLiveSongRequest(draft.toMap());
    };
    auto task = std::make_shared<std::function<QCoro::Task<>()>>(body);
    static_cast<void>((*task)().then([task] {}));
}

void LiveViewerSession::submitLiveSongRequest(const QVariantMap &draft)
{
    const qint64 songId = draft.value(u"songId"_s).toLongLong();
    if (songId <= 0)
        return;
    const QString reason = draft.value(u"reason"_s).toString().trimmed();
    runSubmitSongRequest(liveSongRequestPositionFromWire(draft.value(u"position"_s).toString()),
                         reason.isEmpty() ? std::nullopt : std::optional(reason), songId);
}

QCoro::Task<> LiveViewerSession::runSubmitSongRequest(LiveSongRequestPosition position,
                                                      std::optional<QString> reason, qint64 songId)
{
    if (!m_setlistId)
        co_return;
    auto alive = m_alive;
    try {
        auto creating = holder()->createSongRequest(position, reason, songId);
        co_await creating;
        if (*alive && mounted())
            notifySuccess(u"sets.live_request_song_sent"_s);
    } catch (...) {
        if (*alive && mounted())
            notifyFailure(std::current_exception(), u"sets.live_request_song_error"_s);
    }
}

void LiveViewerSession::showLiveSongRequests()
{
    showLiveSongRequestsAfterRefresh();
}

QCoro::Task<> LiveViewerSession::showLiveSongRequestsAfterRefresh()
{
    if (!m_setlistId || !m_container)
        co_return;
    auto alive = m_alive;
    QList<SongRequestInfo> requests;
    if (const auto state = liveState())
        requests = state->songRequests();
    auto refreshing = holder()->refreshSongRequests();
    co_await refreshing;
    if (!*alive || !mounted())
        co_return;
    if (const auto state = liveState())
        requests = state->songRequests();
    QVariantList groups;
    for (const LiveSongRequestGroup &group : groupLiveSongRequestsByPosition(requests)) {
        QVariantList rows;
        for (const SongRequestInfo &request : group.requests)
            rows.append(requestValue(request));
        groups.append(
            QVariantMap{{u"position"_s, wireForm(group.position)}, {u"requests"_s, rows}});
    }
    auto showing = openLiveDialog(
        reviewDialog, {{u"live"_s, QVariant::fromValue<QObject *>(this)}, {u"groups"_s, groups}});
    co_await showing;
}

void LiveViewerSession::resolveLiveSongRequest(qint64 requestId, bool accept, const QJSValue &done)
{
    std::optional<SongRequestInfo> request;
    if (const auto state = liveState()) {
        for (const SongRequestInfo &entry : state->songRequests()) {
            if (entry.id() == requestId)
                request = entry;
        }
    }
    QJSValue callback = done;
    if (!request) {
        if (callback.isCallable())
            callback.call({false});
        return;
    }
    auto body = [this, request = *request, accept, callback]() mutable -> QCoro::Task<> {
        auto alive = m_alive;
        auto resolving = runResolveSongRequest(request, accept);
        const bool resolved = co_await resolving;
        if (*alive && callback.isCallable())
            callback.call({resolved});
    };
    auto task = std::make_shared<std::function<QCoro::Task<>()>>(body);
    static_cast<void>((*task)().then([task] {}));
}

QCoro::Task<bool> LiveViewerSession::runResolveSongRequest(SongRequestInfo request, bool accept)
{
    if (!m_setlistId)
        co_return false;
    auto alive = m_alive;
    try {
        if (accept) {
            const auto anchor = request.position() == LiveSongRequestPosition::next
                                    ? currentLivePreviewSetlistSongId()
                                    : std::nullopt;
            qCDebug(lcLiveDiagnostics).noquote()
                << u"accept ui anchor | setlist=%1 request=%2:song=%3:%4 anchor=%5"_s
                       .arg(*m_setlistId)
                       .arg(request.id())
                       .arg(request.songId())
                       .arg(wireForm(request.position()), nullableNumber(anchor));
            auto accepting = holder()->acceptSongRequest(request.id(), anchor);
            co_await accepting;
            if (!*alive || !mounted())
                co_return false;
            if (const auto state = liveState(); state && state->setlist())
                syncLiveSetContext(state->setlist()->songs(), true);
            if (request.position() == LiveSongRequestPosition::now) {
                if (const auto state = liveState()) {
                    qCDebug(lcLiveDiagnostics).noquote()
                        << u"live follow force leader after NOW accept | setlist=%1"_s.arg(
                               *m_setlistId);
                    syncToCurrentLiveState(state);
                }
            }
            logContext(u"accept ui synced"_s);
            notifySuccess(u"sets.live_song_request_accepted"_s);
            co_return true;
        }
        auto rejecting = holder()->rejectSongRequest(request.id());
        co_await rejecting;
        if (*alive && mounted())
            notifySuccess(u"sets.live_song_request_rejected"_s);
        co_return true;
    } catch (...) {
        if (*alive && mounted())
            notifyFailure(std::current_exception(), u"sets.live_song_request_resolve_error"_s);
        co_return false;
    }
}

// The leader hears of the newest request once.
void LiveViewerSession::syncNewSongRequestNotice(const std::optional<LiveSetlistState> &state)
{
    const bool leader = leads();
    QString decision = u"skip"_s;
    QString reason;
    std::optional<SongRequestInfo> newest;
    if (!state)
        reason = u"no_live_state"_s;
    else if (!leader)
        reason = u"not_leader"_s;
    else if (state->songRequests().isEmpty())
        reason = u"empty_requests"_s;
    else {
        newest = newestLiveSongRequest(state->songRequests());
        if (newest->id() == m_lastNewSongRequestNoticeId) {
            reason = u"duplicate_latest_%1"_s.arg(newest->id());
            newest.reset();
        } else {
            decision = u"show"_s;
            reason = u"latest_%1"_s.arg(newest->id());
        }
    }
    QStringList ids;
    if (state) {
        for (const SongRequestInfo &request : state->songRequests())
            ids.append(QString::number(request.id()));
    }
    const QString logKey = u"%1|%2|leader=%3|session=%4|count=%5|ids=%6"_s.arg(
        decision, reason, leader ? u"true"_s : u"false"_s,
        state && state->session() ? QString::number(state->session()->id()) : u"null"_s,
        QString::number(ids.size()), ids.join(u','));
    if (logKey != m_lastSongRequestNoticeLogKey) {
        m_lastSongRequestNoticeLogKey = logKey;
        qCDebug(lcLiveDiagnostics).noquote()
            << u"song request notice %1 | setlist=%2 isLeader=%3 count=%4 ids=[%5] reason=%6"_s.arg(
                   decision, nullableNumber(m_setlistId), leader ? u"true"_s : u"false"_s,
                   QString::number(ids.size()), ids.join(u','), reason);
    }
    if (!newest)
        return;
    m_lastNewSongRequestNoticeId = newest->id();
    const QString title = newest->songTitle().value_or(QString()).trimmed();
    afterFrame([this, title] {
        if (m_container) {
            m_container->notifier(appToastProvider)
                .showNotificationToast(title.isEmpty()
                                           ? Tr::t(u"sets.live_song_request_received"_s)
                                           : Tr::t(u"sets.live_song_request_received_with_title"_s,
                                                   {{u"title"_s, title}}));
        }
    });
}

// The requester hears once of each acceptance and rejection.
void LiveViewerSession::syncResolvedSongRequestNotice(const std::optional<LiveSetlistState> &state)
{
    if (leads() || !state)
        return;
    if (state->acceptedSongRequestId() &&
        state->acceptedSongRequestId() != m_lastAcceptedSongRequestNoticeId) {
        m_lastAcceptedSongRequestNoticeId = state->acceptedSongRequestId();
        afterFrame([this] { notifySuccess(u"sets.live_song_request_accepted"_s); });
    }
    if (state->rejectedSongRequestId() &&
        state->rejectedSongRequestId() != m_lastRejectedSongRequestNoticeId) {
        m_lastRejectedSongRequestNoticeId = state->rejectedSongRequestId();
        afterFrame([this] { notify(u"sets.live_song_request_rejected"_s); });
    }
}

} // namespace melodeck
