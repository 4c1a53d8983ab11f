/*
 * Turns live session operations into HTTP requests and their replies into typed records. Path
 * helpers build the address, a shared helper sends the request, and the envelope's content is
 * checked for shape before a record is parsed from it. Failures are not caught here, so they reach
 * whoever awaits the task. The one piece of changing state is a table of active-session lookups in
 * progress, which lets simultaneous callers share one request and is cleared when the signed-in
 * user changes.
 */
#include "features/live/data/live_setlist_repository.h"

#include "async/shared_run.h"
#include "core/api_client_provider.h"
#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/signed_in_user.h"
#include "models/api/record_format_error.h"
#include "models/api/standard_response.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// The envelope's "content" (null when missing); the envelope itself must be well formed.
Json contentOf(const ApiResponse &reply)
{
    return StandardResponse<Json>::fromJson(reply.data, [](const Json &content) { return content; })
        .content();
}

// Returns the same reference it was given, so the result is valid only as long as the caller's
// content. Null content is refused too, which is why a reply that may be null has to be tested
// before this call.
const Json &requireObject(const Json &content, const char *what)
{
    if (!content.is_object())
        throw RecordFormatError(std::string(what) + ": the reply's content must be an object");
    return content;
}

// Strict on purpose of shape: a missing key or a non-list value throws instead of passing for an
// empty list, and a single element that is not an object rejects the whole reply. An empty list is
// valid and gives an empty result.
template <typename T> QList<T> objectList(const Json &content, const char *key, const char *what)
{
    const Json &object = requireObject(content, what);
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        throw RecordFormatError(std::string(what) + ": \"" + key + "\" must be a list");
    QList<T> records;
    for (const Json &element : *found) {
        if (!element.is_object())
            throw RecordFormatError(std::string(what) + ": \"" + key + "\" must hold objects");
        records.append(T::fromJson(element));
    }
    return records;
}

// Sends the request and reads the reply's content object as one record.
template <typename T>
QCoro::Task<T> recordReply(std::shared_ptr<ApiClient> client, QString method, QString path,
                           ApiRequestBody body, const char *what)
{
    ApiRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = std::move(body);
    auto sending = client->send(std::move(request));
    const ApiResponse reply = co_await sending;
    // The temporary from contentOf lives until the end of this full expression, so the reference
    // requireObject returns is still valid while fromJson reads it.
    co_return T::fromJson(requireObject(contentOf(reply), what));
}

// The rest is appended after the id is filled in, so a percent sign in it is not taken for a
// placeholder. Id 7 with "/active-session" gives "/setlist/7/active-session".
QString setlistPath(qint64 setlistId, const QString &rest = QString())
{
    return u"/setlist/%1"_s.arg(setlistId) + rest;
}

// The action brings its own leading slash; an empty one addresses the session itself, as in
// "/setlist/7/session".
QString sessionPath(qint64 setlistId, const QString &action)
{
    return setlistPath(setlistId, u"/session"_s + action);
}

} // namespace

LiveSetlistRepository::LiveSetlistRepository(std::shared_ptr<ApiClient> client)
    : m_client(std::move(client))
{
}

QCoro::Task<QList<ActiveLiveSessionSummary>> LiveSetlistRepository::listActiveSessions()
{
    // Holds the repository until the reply has been read. shared_from_this requires that a
    // shared_ptr already owns the object, so a repository on the stack would fail here.
    const auto self = shared_from_this();
    auto request = m_client->get(u"/setlist-sessions/live-sessions"_s);
    const ApiResponse reply = co_await request;
    co_return objectList<ActiveLiveSessionSummary>(contentOf(reply), "sessions",
                                                   "listActiveSessions");
}

QCoro::Task<std::optional<ActiveLiveSessionSummary>>
LiveSetlistRepository::getActiveSession(qint64 setlistId)
{
    const auto self = shared_from_this();
    // A missing id yields a null pointer without adding an entry, which means no lookup can be
    // joined.
    std::shared_ptr<Lookup> lookup = m_activeSessionRequests.value(setlistId);
    if (!lookup) {
        lookup = std::make_shared<Lookup>();
        lookup->run = std::make_shared<SharedRun>();
        // In the table before the request goes out, so that every later caller joins it.
        m_activeSessionRequests.insert(setlistId, lookup);
        lookup->run->start([self, setlistId, lookup] { return self->runLookup(setlistId, lookup); },
                           [self, setlistId, lookup] {
                               // Remove the entry only if it is still this lookup. After an
                               // invalidation a newer lookup may stand under the same id, and
                               // removing that one would make later callers send another request
                               // instead of joining it.
                               if (self->m_activeSessionRequests.value(setlistId) == lookup)
                                   self->m_activeSessionRequests.remove(setlistId);
                           });
    }
    // The local pointer keeps the lookup alive through the wait, so the summary can be read even
    // after its entry has left the table.
    auto landing = lookup->run->wait();
    co_await landing;
    // Copied rather than moved, because other callers waiting on the same lookup read the same
    // summary.
    const std::optional<ActiveLiveSessionSummary> summary = lookup->summary;
    co_return summary;
}

QCoro::Task<void> LiveSetlistRepository::runLookup(qint64 setlistId, std::shared_ptr<Lookup> lookup)
{
    auto request = m_client->get(setlistPath(setlistId, u"/active-session"_s));
    const ApiResponse reply = co_await request;
    const Json content = contentOf(reply);
    // Null content is a normal answer here: the summary stays empty and the callers get nullopt.
    // Any other content that is not an object throws.
    if (content.is_null())
        co_return;
    lookup->summary =
        ActiveLiveSessionSummary::fromJson(requireObject(content, "getActiveSession"));
}

void LiveSetlistRepository::invalidateActiveSession(qint64 setlistId)
{
    // Does not cancel anything. Callers already waiting still receive the old lookup's result,
    // while the next getActiveSession call finds no entry and sends a fresh request.
    m_activeSessionRequests.remove(setlistId);
}

void LiveSetlistRepository::invalidateActiveSessions()
{
    m_activeSessionRequests.clear();
}

// Common route for operations answered with the whole session. The client is copied into
// recordReply's own parameter, so the request does not rely on this repository staying alive.
QCoro::Task<LiveSetlistSessionResponse>
LiveSetlistRepository::sessionReply(QString method, QString path, ApiRequestBody body)
{
    auto task = recordReply<LiveSetlistSessionResponse>(
        m_client, std::move(method), std::move(path), std::move(body), "session");
    co_return co_await task;
}

// For operations whose callers need only success or failure. A malformed envelope still throws,
// even though the content is discarded.
QCoro::Task<void> LiveSetlistRepository::post(QString path)
{
    const auto self = shared_from_this();
    auto sending = m_client->post(std::move(path));
    const ApiResponse reply = co_await sending;
    // Not read beyond the envelope.
    static_cast<void>(contentOf(reply));
}

QCoro::Task<LiveSetlistSessionResponse> LiveSetlistRepository::getSession(qint64 setlistId)
{
    // The empty action makes this a read of the session path itself, with no body.
    auto task = sessionReply(u"GET"_s, sessionPath(setlistId, QString()));
    co_return co_await task;
}

QCoro::Task<LiveSetlistStartResponse> LiveSetlistRepository::startSession(qint64 setlistId)
{
    auto task = recordReply<LiveSetlistStartResponse>(
        m_client, u"POST"_s, sessionPath(setlistId, u"/start"_s), {}, "startSession");
    co_return co_await task;
}

QCoro::Task<LiveSetlistSessionResponse> LiveSetlistRepository::joinSession(qint64 setlistId)
{
    auto task = sessionReply(u"POST"_s, sessionPath(setlistId, u"/join"_s));
    co_return co_await task;
}

QCoro::Task<void> LiveSetlistRepository::leaveSession(qint64 setlistId)
{
    auto task = post(sessionPath(setlistId, u"/leave"_s));
    co_await task;
}

QCoro::Task<void> LiveSetlistRepository::stopSession(qint64 setlistId)
{
    auto task = post(sessionPath(setlistId, u"/stop"_s));
    co_await task;
}

QCoro::Task<LiveSetlistSessionResponse> LiveSetlistRepository::pauseSession(qint64 setlistId)
{
    auto task = sessionReply(u"POST"_s, sessionPath(setlistId, u"/pause"_s));
    co_return co_await task;
}

QCoro::Task<LiveSetlistSessionResponse> LiveSetlistRepository::resumeSession(qint64 setlistId)
{
    auto task = sessionReply(u"POST"_s, sessionPath(setlistId, u"/resume"_s));
    co_return co_await task;
}

QCoro::Task<LiveSetlistSessionResponse> LiveSetlistRepository::heartbeat(qint64 setlistId)
{
    auto task = sessionReply(u"POST"_s, sessionPath(setlistId, u"/heartbeat"_s));
    co_return co_await task;
}

QCoro::Task<LiveSetlistSessionResponse>
LiveSetlistRepository::updateState(qint64 setlistId, qint64 setlistSongId,
                                   std::optional<qint64> currentTransposeSteps)
{
    Json body{{"current_setlist_song_id", setlistSongId}};
    // Tests presence, not value, so zero steps are sent. Song entry 42 with 0 sends both fields;
    // with nullopt only "current_setlist_song_id" goes out, leaving the transposition unmentioned.
    if (currentTransposeSteps)
        body["current_transpose_steps"] = *currentTransposeSteps;
    auto task = sessionReply(u"PATCH"_s, sessionPath(setlistId, u"/state"_s), std::move(body));
    co_return co_await task;
}

QCoro::Task<void> LiveSetlistRepository::inviteAll(qint64 setlistId)
{
    auto task = post(sessionPath(setlistId, u"/invite-all"_s));
    co_await task;
}

QCoro::Task<LiveSetlistSessionResponse> LiveSetlistRepository::takeLeadership(qint64 setlistId)
{
    // Posts to "/leadership" and gets a session back, whereas requestLeadership posts to
    // "/leadership-requests" and gets a request record.
    auto task = sessionReply(u"POST"_s, sessionPath(setlistId, u"/leadership"_s));
    co_return co_await task;
}

QCoro::Task<LeadershipRequestInfo> LiveSetlistRepository::requestLeadership(qint64 setlistId)
{
    auto task = recordReply<LeadershipRequestInfo>(
        m_client, u"POST"_s, sessionPath(setlistId, u"/leadership-requests"_s), {}, "leadership");
    co_return co_await task;
}

QCoro::Task<LeadershipRequestInfo> LiveSetlistRepository::acceptLeadershipRequest(qint64 setlistId,
                                                                                  qint64 requestId)
{
    auto task = recordReply<LeadershipRequestInfo>(
        m_client, u"POST"_s,
        sessionPath(setlistId, u"/leadership-requests/%1/accept"_s.arg(requestId)), {},
        "leadership");
    co_return co_await task;
}

QCoro::Task<void> LiveSetlistRepository::rejectLeadershipRequest(qint64 setlistId, qint64 requestId)
{
    // Unlike accepting and cancelling, rejecting does not parse a request record from the reply.
    auto task = post(sessionPath(setlistId, u"/leadership-requests/%1/reject"_s.arg(requestId)));
    co_await task;
}

QCoro::Task<LeadershipRequestInfo> LiveSetlistRepository::cancelLeadershipRequest(qint64 setlistId,
                                                                                  qint64 requestId)
{
    auto task = recordReply<LeadershipRequestInfo>(
        m_client, u"POST"_s,
        sessionPath(setlistId, u"/leadership-requests/%1/cancel"_s.arg(requestId)), {},
        "leadership");
    co_return co_await task;
}

QCoro::Task<QList<SongRequestInfo>> LiveSetlistRepository::listSongRequests(qint64 setlistId)
{
    const auto self = shared_from_this();
    auto request = m_client->get(sessionPath(setlistId, u"/song-requests"_s));
    const ApiResponse reply = co_await request;
    co_return objectList<SongRequestInfo>(contentOf(reply), "requests", "listSongRequests");
}

QCoro::Task<SongRequestInfo>
LiveSetlistRepository::createSongRequest(qint64 setlistId, qint64 songId,
                                         LiveSongRequestPosition position,
                                         std::optional<QString> reason)
{
    Json body{{"song_id", songId}, {"position", wireForm(position).toStdString()}};
    // The field is left out only for nullopt; an empty text is still sent as a reason.
    if (reason)
        body["reason"] = reason->toStdString();
    auto task = recordReply<SongRequestInfo>(m_client, u"POST"_s,
                                             sessionPath(setlistId, u"/song-requests"_s),
                                             std::move(body), "songRequest");
    co_return co_await task;
}

QCoro::Task<SongRequestInfo> LiveSetlistRepository::acceptSongRequest(qint64 setlistId,
                                                                      qint64 requestId)
{
    // The request id fills its placeholder before the session path is put in front: set list 7 and
    // request 12 give "/setlist/7/session/song-requests/12/accept".
    auto task = recordReply<SongRequestInfo>(
        m_client, u"POST"_s, sessionPath(setlistId, u"/song-requests/%1/accept"_s.arg(requestId)),
        {}, "songRequest");
    co_return co_await task;
}

QCoro::Task<SongRequestInfo> LiveSetlistRepository::rejectSongRequest(qint64 setlistId,
                                                                      qint64 requestId)
{
    auto task = recordReply<SongRequestInfo>(
        m_client, u"POST"_s, sessionPath(setlistId, u"/song-requests/%1/reject"_s.arg(requestId)),
        {}, "songRequest");
    co_return co_await task;
}

QCoro::Task<QList<LiveSessionAuditEntry>> LiveSetlistRepository::listAuditEntries(qint64 setlistId)
{
    const auto self = shared_from_this();
    // Asks for a single page of up to 200 entries from the start; no further page is requested, so
    // a caller cannot take the result for the complete audit.
    auto request = m_client->get(setlistPath(setlistId, u"/session-audit"_s),
                                 {{u"limit"_s, u"200"_s}, {u"offset"_s, u"0"_s}});
    const ApiResponse reply = co_await request;
    co_return objectList<LiveSessionAuditEntry>(contentOf(reply), "events", "listAuditEntries");
}

const Provider<std::shared_ptr<LiveSetlistRepository>> liveSetlistRepositoryProvider{
    u"liveSetlistRepositoryProvider"_s, [](Ref &ref) {
        auto repository = std::make_shared<LiveSetlistRepository>(ref.watch(apiClientProvider));
        // The listener holds a weak pointer so that it does not keep the repository alive by
        // itself; once the repository is gone, lock() returns null and the change is ignored.
        const std::weak_ptr<LiveSetlistRepository> weak = repository;
        ref.listen(authProvider, [weak](const auto &previous, const auto &next) {
            // Lookups are keyed by set list id alone, not by user. Clearing them when the
            // signed-in user is not kept stops the next user from joining a request started for
            // the previous one.
            if (auto held = weak.lock(); held && !keepsSignedInUser(previous, next))
                held->invalidateActiveSessions();
        });
        return repository;
    }};

} // namespace melodeck
