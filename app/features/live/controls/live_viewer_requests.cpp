/*
 * Carries song requests between a live session's followers and its leader: a draft from the form
 * becomes a service call, the waiting requests become rows for the review dialog, and the leader's
 * answer becomes an accept or a reject call. The list itself lives in the session's live state, so
 * reads go through `liveState()` and writes through `holder()`. A coroutine copies the session's
 * alive flag before it waits, and tests the copy before it touches the session again. The notices
 * take a path of their own, run from the session's `afterBuild()`, and remember the ids already
 * announced so that a repeated pass stays silent.
 */
#include "features/live/controls/live_viewer_requests.h"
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

// Builds one review row for QML. Name and reason are joined only when present, so a request with
// the reason "encore" and no name reads "encore", without a stray separator.
QVariantMap requestValue(const SongRequestInfo &request)
{
    // An absent title and one of blanks are the same case here: both fall back to the text that
    // names the song by its id.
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

LiveViewerRequests::LiveViewerRequests(LiveViewerSession &session)
    : QObject(&session), m_session(session)
{
    // The count has no signal of its own; whatever changes the session makes QML read it again.
    connect(&session, &LiveViewerSession::changed, this, &LiveViewerRequests::changed);
}

int LiveViewerRequests::count() const
{
    // Zero for a staged viewer too, since `liveState()` is empty there.
    const auto state = m_session.liveState();
    return state ? int(state->songRequests().size()) : 0;
}

void LiveViewerRequests::create()
{
    if (!m_session.m_setlistId || !m_session.m_container)
        return;
    // The host says which form the panel took. "bottom" or an empty answer ends the matter here;
    // another form falls through to the dialog, which is also the way when the host is no phone.
    if (m_session.m_host.isLiveHostPhone()) {
        const QString form = m_session.m_host.openLiveTool(u"requestSong"_s);
        if (form == u"bottom"_s || form.isEmpty())
            return;
    }
    // The dialog can stay open longer than the session lives. The copied flag stays readable after
    // the session is destroyed, so it is tested before `this` is used.
    auto alive = m_session.m_alive;
    auto body = [this, alive]() -> QCoro::Task<> {
        auto asking = m_session.openLiveDialog(
            requestDialog, {{u"live"_s, QVariant::fromValue<QObject *>(&m_session)}});
        // An invalid value means that the dialog gave back no draft, and nothing is sent.
        const QVariant draft = co_await asking;
        if (*alive && m_session.mounted() && draft.isValid())
            submit(draft.toMap());
    };
    // A coroutine lambda keeps its captures in the lambda object, not in the coroutine's frame.
    // The object is therefore put on the heap and held by the continuation until the task ends;
    // without that, `this` and `alive` would dangle after the first wait.
    auto task = std::make_shared<std::function<QCoro::Task<>()>>(body);
    static_cast<void>((*task)().then([task] {}));
}

void LiveViewerRequests::submit(const QVariantMap &draft)
{
    // A missing or unreadable id converts to 0, so the check below turns it away together with
    // negative ones.
    const qint64 songId = draft.value(u"songId"_s).toLongLong();
    if (songId <= 0)
        return;
    // A reason of blanks is sent as no reason at all, not as an empty text.
    const QString reason = draft.value(u"reason"_s).toString().trimmed();
    runSubmit(liveSongRequestPositionFromWire(draft.value(u"position"_s).toString()),
              reason.isEmpty() ? std::nullopt : std::optional(reason), songId);
}

// Failures end here as a toast, because `submit()` drops the returned task and nobody there could
// catch them.
QCoro::Task<> LiveViewerRequests::runSubmit(LiveSongRequestPosition position,
                                            std::optional<QString> reason, qint64 songId)
{
    if (!m_session.m_setlistId)
        co_return;
    auto alive = m_session.m_alive;
    try {
        auto creating = m_session.holder()->createSongRequest(position, reason, songId);
        co_await creating;
        if (*alive && m_session.mounted())
            m_session.notifySuccess(u"sets.live_request_song_sent"_s);
    } catch (...) {
        if (*alive && m_session.mounted())
            m_session.notifyFailure(std::current_exception(), u"sets.live_request_song_error"_s);
    }
}

void LiveViewerRequests::review()
{
    reviewAfterRefresh();
}

QCoro::Task<> LiveViewerRequests::reviewAfterRefresh()
{
    if (!m_session.m_setlistId || !m_session.m_container)
        co_return;
    auto alive = m_session.m_alive;
    QList<SongRequestInfo> requests;
    // The list held before the refresh is the fallback, used when no live state can be read
    // afterwards.
    if (const auto state = m_session.liveState())
        requests = state->songRequests();
    auto refreshing = m_session.holder()->refreshSongRequests();
    co_await refreshing;
    // The refresh may return after the viewer has closed; no dialog is opened then.
    if (!*alive || !m_session.mounted())
        co_return;
    if (const auto state = m_session.liveState())
        requests = state->songRequests();
    // The dialog is given copies grouped by position, taken at this moment from the refreshed
    // state.
    QVariantList groups;
    for (const LiveSongRequestGroup &group : groupLiveSongRequestsByPosition(requests)) {
        QVariantList rows;
        for (const SongRequestInfo &request : group.requests)
            rows.append(requestValue(request));
        groups.append(
            QVariantMap{{u"position"_s, wireForm(group.position)}, {u"requests"_s, rows}});
    }
    auto showing = m_session.openLiveDialog(
        reviewDialog,
        {{u"live"_s, QVariant::fromValue<QObject *>(&m_session)}, {u"groups"_s, groups}});
    co_await showing;
}

// Looks the request up in the held state and answers `done` with false at once when the id is
// unknown, without a call to the service. Otherwise `runResolve()` does the work and its result is
// passed on.
void LiveViewerRequests::resolve(qint64 requestId, bool accept, const QJSValue &done)
{
    // Held as a copy, since the live state can be replaced while the answer is on its way.
    std::optional<SongRequestInfo> request;
    if (const auto state = m_session.liveState()) {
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
        auto alive = m_session.m_alive;
        auto resolving = runResolve(request, accept);
        const bool resolved = co_await resolving;
        // The alive flag alone is tested, not `mounted()`: the dialog still gets its answer when
        // the viewer is no longer mounted.
        if (*alive && callback.isCallable())
            callback.call({resolved});
    };
    // Kept on the heap until the task ends, for the captures' sake, as in `create()`.
    auto task = std::make_shared<std::function<QCoro::Task<>()>>(body);
    static_cast<void>((*task)().then([task] {}));
}

// Gives true once the service has taken the answer, and false without a set list or on a failure.
// An accept also gives false when the viewer has gone meanwhile, because the steps after it could
// not run; a reject has no such steps and still gives true.
QCoro::Task<bool> LiveViewerRequests::runResolve(SongRequestInfo request, bool accept)
{
    if (!m_session.m_setlistId)
        co_return false;
    auto alive = m_session.m_alive;
    try {
        if (accept) {
            // A `next` request goes in relative to the song the leader is on, so that entry is
            // passed as the anchor. The other positions need none.
            const auto anchor = request.position() == LiveSongRequestPosition::next
                                    ? m_session.currentLivePreviewSetlistSongId()
                                    : std::nullopt;
            qCDebug(lcLiveDiagnostics).noquote()
                << u"accept ui anchor | setlist=%1 request=%2:song=%3:%4 anchor=%5"_s
                       .arg(*m_session.m_setlistId)
                       .arg(request.id())
                       .arg(request.songId())
                       .arg(wireForm(request.position()), nullableNumber(anchor));
            auto accepting = m_session.holder()->acceptSongRequest(request.id(), anchor);
            co_await accepting;
            if (!*alive || !m_session.mounted())
                co_return false;
            // The new song list goes into the viewer's context before any move, since the move
            // below may lead to the very song just added.
            if (const auto state = m_session.liveState(); state && state->setlist())
                m_session.syncLiveSetContext(state->setlist()->songs(), true);
            // Accepting for `now` takes the leader along at once; for the other positions the
            // viewer stays where it is.
            if (request.position() == LiveSongRequestPosition::now) {
                if (const auto state = m_session.liveState()) {
                    qCDebug(lcLiveDiagnostics).noquote()
                        << u"live follow force leader after NOW accept | setlist=%1"_s.arg(
                               *m_session.m_setlistId);
                    m_session.syncToCurrentLiveState(state);
                }
            }
            m_session.logContext(u"accept ui synced"_s);
            m_session.notifySuccess(u"sets.live_song_request_accepted"_s);
            co_return true;
        }
        auto rejecting = m_session.holder()->rejectSongRequest(request.id());
        co_await rejecting;
        if (*alive && m_session.mounted())
            m_session.notifySuccess(u"sets.live_song_request_rejected"_s);
        co_return true;
    } catch (...) {
        if (*alive && m_session.mounted())
            m_session.notifyFailure(std::current_exception(),
                                    u"sets.live_song_request_resolve_error"_s);
        co_return false;
    }
}

void LiveViewerRequests::syncNotices(const std::optional<LiveSetlistState> &state)
{
    syncNewRequestNotice(state);
    syncResolvedRequestNotice(state);
}

// The leader hears of the newest request once.
void LiveViewerRequests::syncNewRequestNotice(const std::optional<LiveSetlistState> &state)
{
    const bool leader = m_session.leads();
    // Decision and reason serve the log alone. Whether a toast follows depends on `newest` still
    // holding a request at the end.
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
        // The list is known to be filled here, so the result can be dereferenced straight away.
        newest = newestLiveSongRequest(state->songRequests());
        // With 7 announced last, a pass that still finds 7 newest is skipped, and 8 is shown. When
        // several arrive together, the newest alone is announced.
        if (newest->id() == m_lastNewNoticeId) {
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
    // This runs on each build, so a line is logged only when its key differs from the last.
    // Announcing 8 logs "show|latest_8|…", the next pass logs "skip|duplicate_latest_8|…", and
    // further equal passes log nothing.
    const QString logKey = u"%1|%2|leader=%3|session=%4|count=%5|ids=%6"_s.arg(
        decision, reason, leader ? u"true"_s : u"false"_s,
        state && state->session() ? QString::number(state->session()->id()) : u"null"_s,
        QString::number(ids.size()), ids.join(u','));
    if (logKey != m_lastNoticeLogKey) {
        m_lastNoticeLogKey = logKey;
        qCDebug(lcLiveDiagnostics).noquote()
            << u"song request notice %1 | setlist=%2 isLeader=%3 count=%4 ids=[%5] reason=%6"_s.arg(
                   decision, nullableNumber(m_session.m_setlistId), leader ? u"true"_s : u"false"_s,
                   QString::number(ids.size()), ids.join(u','), reason);
    }
    if (!newest)
        return;
    // Remembered before the toast is queued, so another pass ahead of that frame does not queue a
    // second one.
    m_lastNewNoticeId = newest->id();
    const QString title = newest->songTitle().value_or(QString()).trimmed();
    m_session.afterFrame([this, title] {
        if (m_session.m_container) {
            m_session.m_container->notifier(appToastProvider)
                .showNotificationToast(title.isEmpty()
                                           ? Tr::t(u"sets.live_song_request_received"_s)
                                           : Tr::t(u"sets.live_song_request_received_with_title"_s,
                                                   {{u"title"_s, title}}));
        }
    });
}

// The requester hears once of each acceptance and rejection.
void LiveViewerRequests::syncResolvedRequestNotice(const std::optional<LiveSetlistState> &state)
{
    if (m_session.leads() || !state)
        return;
    // An unset remembered id differs from any real one, so the first acceptance is announced; the
    // test before it keeps an empty id from counting as news.
    if (state->acceptedSongRequestId() &&
        state->acceptedSongRequestId() != m_lastAcceptedNoticeId) {
        m_lastAcceptedNoticeId = state->acceptedSongRequestId();
        m_session.afterFrame(
            [this] { m_session.notifySuccess(u"sets.live_song_request_accepted"_s); });
    }
    // Tracked apart from acceptances, so an answer of one kind does not hide one of the other.
    if (state->rejectedSongRequestId() &&
        state->rejectedSongRequestId() != m_lastRejectedNoticeId) {
        m_lastRejectedNoticeId = state->rejectedSongRequestId();
        m_session.afterFrame([this] { m_session.notify(u"sets.live_song_request_rejected"_s); });
    }
}

} // namespace melodeck
