/*
 * Answers the session, heartbeat, detail and song-request calls of one set list from a fake
 * service and drives the live holder against those answers. Tests alter `session` or `failure` to
 * shape later replies and push socket frames with send(). foreground() has to succeed before
 * send(), which writes to the newest socket, while live() brings the holder to a refreshed state
 * with a session.
 */
#pragma once

#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "live_fixture.h"

#include <QTest>

namespace melodeck::test {

// A session of set list 5 as the fake service holds it: GET .../session and the heartbeat
// answer `session` (or `failure` when set); the set list's detail and song requests are
// served, and the set-list socket is open.
struct LiveHolderFixture : LiveFixture
{
    // The routes in the constructor spell this id out as 5, so both have to change together.
    static constexpr qint64 setlistId = 5;

    Json session = sessionJson(10, 6);
    std::optional<FakeReply> failure;
    int detailLoads = 0;

    // Keys in `extra` replace the defaults of the inner session object, so a "leader_user_id" of 7
    // makes the signed-in user the leader; presence and server time are outside its reach.
    static Json sessionJson(qint64 id, qint64 version, Json extra = Json::object())
    {
        Json inner{{"id", id},
                   {"setlist_id", setlistId},
                   {"leader_user_id", 8},
                   {"state_version", version},
                   {"current_song_id", 40},
                   {"current_setlist_song_id", 400},
                   {"current_transpose_steps", 1}};
        inner.update(extra);
        return Json{{"session", inner},
                    {"presence", Json::array({Json{{"user_id", 7}}, Json{{"user_id", 8}}})},
                    {"server_time", "2026-03-01T10:00:00Z"}};
    }

    explicit LiveHolderFixture(std::vector<Override> overrides = {})
        : LiveFixture(std::move(overrides))
    {
        // Reads both members at request time, so an assignment counts from the next request on and
        // `failure` repeats until it is reset. The captured `this` means the fixture must not be
        // copied or moved.
        const auto answer = [this](const RecordedRequest &) {
            return failure ? *failure : FakeReply::json(200, envelope(session));
        };
        service.on(QStringLiteral("GET"), QStringLiteral("/setlist/5/session"), answer);
        service.on(QStringLiteral("POST"), QStringLiteral("/setlist/5/session/heartbeat"), answer);
        service.on(QStringLiteral("GET"), QStringLiteral("/setlist/5"),
                   [this](const RecordedRequest &) {
                       ++detailLoads;
                       return FakeReply::json(
                           200, envelope(detailJson(5, Json::array({entryJson(400, 40)}))));
                   });
        service.on(QStringLiteral("GET"), QStringLiteral("/setlist/5/session/song-requests"),
                   FakeReply::json(200, envelope(Json{{"requests", Json::array()}})));
    }

    LiveSetlistNotifier &holder() { return container().notifier(liveSetlistProvider(setlistId)); }
    LiveSetlistState state() { return holder().current(); }
    std::shared_ptr<SetlistRealtimeService> realtime()
    {
        return container().read(setlistRealtimeServiceProvider);
    }

    // The app in the foreground with its socket open.
    bool foreground()
    {
        realtime()->connectForeground();
        return waitUntil([&] { return realtime()->isConnected(); });
    }
    FakeWebSocket *socket() { return service.webSockets().last(); }

    // The holder built and its first refresh applied.
    bool live()
    {
        if (!waitUntil([&] { return holder().state().hasValue(); }))
            return false;
        // The flag and the named closure have to outlive the coroutine, which reaches both after
        // refresh() resumes it.
        bool done = false;
        auto refreshing = [&]() -> QCoro::Task<> {
            co_await holder().refresh();
            done = true;
        };
        auto task = refreshing();
        return waitUntil([&] { return done; }) && state().hasSession();
    }

    // Without `version` the frame has no state_version key at all, rather than a null one.
    void send(const char *eventId, const char *type, Json payload = Json::object(),
              std::optional<qint64> version = std::nullopt, qint64 sessionId = 10)
    {
        Json frame{{"event_id", eventId},
                   {"event_type", type},
                   {"setlist_id", setlistId},
                   {"session_id", sessionId},
                   {"payload", std::move(payload)}};
        if (version)
            frame["state_version"] = *version;
        socket()->sendJson(frame);
    }

    // Gives -1 when there is no session, so a comparison fails instead of dereferencing nothing.
    qint64 version() { return state().session() ? state().session()->stateVersion() : -1; }
};

} // namespace melodeck::test
