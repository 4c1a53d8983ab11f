// A leader and ten followers, each with its own registry, socket and live state holder, against
// one fake session that turns the leader's actions into events, repeats and delays some, and
// drops followers' sockets while the events go on.
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/application/setlist_realtime_service.h"
#include "live_fixture.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <memory>
#include <vector>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The routes in SoakSession::serve spell this id out as "/setlist/5", so a new value has to go
// into those strings as well.
constexpr qint64 setlistId = 5;
constexpr qint64 sessionId = 10;
constexpr qint64 leaderId = 7;
// Followers get the user ids 101 to 110. The presence list and the index arithmetic in disrupt()
// both count on this number of followers standing behind the leader.
constexpr int followerCount = 10;
constexpr int actionCount = 5000;

// One participant: a registry of its own with its socket and holder.
struct Participant
{
    // The "/user/me" answer is registered before anything connects, so each registry identifies
    // itself as a different user.
    explicit Participant(qint64 userId) : fixture(std::make_unique<LiveFixture>()), userId(userId)
    {
        Json me = meJson();
        me["id"] = userId;
        fixture->service.on(u"GET"_s, u"/user/me"_s, FakeReply::json(200, envelope(me)));
    }

    LiveSetlistNotifier &holder()
    {
        return fixture->container().notifier(liveSetlistProvider(setlistId));
    }
    std::shared_ptr<SetlistRealtimeService> realtime()
    {
        return fixture->container().read(setlistRealtimeServiceProvider);
    }
    // Null while the newest socket is closed or none exists yet. Events published in that gap
    // never reach this participant, which then has to catch up by other means.
    FakeWebSocket *socket()
    {
        const auto sockets = fixture->service.webSockets();
        return sockets.isEmpty() || !sockets.last()->isOpen() ? nullptr : sockets.last();
    }

    std::unique_ptr<LiveFixture> fixture;
    qint64 userId;
    // Ids of the events the realtime service has emitted. An id that is emitted again raises
    // handledTwice, which must still be 0 at the end although the session repeats frames.
    QSet<QString> handled;
    int handledTwice = 0;
};

// The fake's one session: every change raises the version and goes out as an event.
class SoakSession
{
public:
    // The seed is fixed, but a number is drawn only for an open socket, so which participant gets
    // which number still depends on who is connected.
    SoakSession() : m_random(29) {}

    // The handlers keep this and a reference to the participant, so both must stay at their
    // address for as long as requests can arrive. Call order matters too: the leader has to be
    // served first, because disrupt() spares index 0.
    void serve(Participant &p)
    {
        FakeService &service = p.fixture->service;
        const qint64 viewer = p.userId;
        // Built anew for each request, so load, join and heartbeat all answer with the version and
        // song of that moment. That is how a participant who missed events can learn the current
        // state.
        const auto session = [this, viewer](const RecordedRequest &) {
            return FakeReply::json(200, envelope(sessionJson(viewer)));
        };
        service.on(u"GET"_s, u"/setlist/5/session"_s, session);
        service.on(u"POST"_s, u"/setlist/5/session/heartbeat"_s, session);
        service.on(u"POST"_s, u"/setlist/5/session/join"_s, session);
        service.on(u"GET"_s, u"/setlist/5"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(detail()));
        });
        service.on(u"GET"_s, u"/setlist/5/session/song-requests"_s,
                   FakeReply::json(200, envelope(Json{{"requests", Json::array()}})));
        service.on(u"POST"_s, u"/auth/refresh-token"_s, [&p](const RecordedRequest &) {
            // The new token runs 36000 s from the fixture's present, far more than the 145
            // one-second steps the test gives each clock.
            const QString token = jwtExpiringAt(p.fixture->now().addSecs(36000));
            return FakeReply::json(200, envelope(Json{{"access_token", token.toStdString()},
                                                      {"refresh_token", "refresh-2"}}));
        });
        service.on(u"PATCH"_s, u"/setlist/5/session/state"_s,
                   [this, viewer](const RecordedRequest &request) {
                       const Json body = request.json();
                       m_setlistSongId = body.at("current_setlist_song_id").get<qint64>();
                       // An entry id is ten times its song id, so entry 30 plays song 3. detail()
                       // uses the same division, and the two must agree.
                       m_songId = m_setlistSongId / 10;
                       // Without this key the previous transposition stays in force across a song
                       // change.
                       if (body.contains("current_transpose_steps"))
                           m_transpose = body.at("current_transpose_steps").get<qint64>();
                       // Published before the reply is built, so the reply already carries the
                       // raised version.
                       publish("current_song_changed",
                               Json{{"current_song_id", m_songId},
                                    {"current_setlist_song_id", m_setlistSongId},
                                    {"current_transpose_steps", m_transpose}});
                       return FakeReply::json(200, envelope(sessionJson(viewer)));
                   });
        for (const bool pausing : {true, false}) {
            service.on(
                u"POST"_s, pausing ? u"/setlist/5/session/pause"_s : u"/setlist/5/session/resume"_s,
                [this, viewer, pausing](const RecordedRequest &) {
                    // The time is a fixed value. Only whether it is set matters to paused().
                    m_pausedAt = pausing ? std::optional(u"2026-03-01T10:30:00Z"_s) : std::nullopt;
                    if (pausing)
                        publish("pause_started", Json{{"paused_at", "2026-03-01T10:30:00Z"}});
                    else
                        publish("pause_ended");
                    return FakeReply::json(200, envelope(sessionJson(viewer)));
                });
        }
        m_participants.push_back(&p);
    }

    // Another editor adds an entry to the running set.
    void addSong()
    {
        // Steps of ten keep the rule that song id is entry id / 10: after 40 comes 50 with song 5.
        // The list must not be empty, as last() needs an element.
        m_entries.append(m_entries.last() + 10);
        publish("song_added", Json{{"setlist_song_id", m_entries.last()}});
    }

    Json sessionJson(qint64 viewer) const
    {
        Json inner{{"id", sessionId},
                   {"setlist_id", setlistId},
                   {"leader_user_id", leaderId},
                   {"state_version", m_version},
                   {"current_song_id", m_songId},
                   {"current_setlist_song_id", m_setlistSongId},
                   {"current_transpose_steps", m_transpose}};
        // Sent as an explicit null when the session is running, rather than left out.
        inner["paused_at"] = m_pausedAt ? Json(m_pausedAt->toStdString()) : Json();
        Json presence = Json::array({Json{{"user_id", leaderId}}});
        for (int i = 1; i <= followerCount; ++i)
            presence.push_back(Json{{"user_id", 100 + i}});
        return Json{{"session", inner},
                    {"presence", presence},
                    {"is_leader", viewer == leaderId},
                    {"server_time", "2026-03-01T10:00:00Z"}};
    }

    Json detail() const
    {
        Json entries = Json::array();
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            entries.push_back(entryJson(m_entries[i], m_entries[i] / 10, i));
        return detailJson(setlistId, entries);
    }

    qint64 version() const { return m_version; }
    qint64 songId() const { return m_songId; }
    qint64 setlistSongId() const { return m_setlistSongId; }
    qint64 transpose() const { return m_transpose; }
    bool paused() const { return m_pausedAt.has_value(); }
    const QList<qint64> &entries() const { return m_entries; }
    int disruptions() const { return m_disruptions; }
    // The closes stop once the run is over, so that everyone can settle.
    bool disrupting = true;

private:
    // Raises the version by exactly one per event, then sends the frame to each open socket with a
    // separate roll for each. The first event is "e-1" with version 2. A participant without an
    // open socket is skipped and nothing is kept for later, so its next frame shows a gap in the
    // versions.
    void publish(const char *type, Json payload = Json::object())
    {
        ++m_version;
        ++m_events;
        const Json frame{{"event_id", "e-" + std::to_string(m_events)},
                         {"event_type", type},
                         {"setlist_id", setlistId},
                         {"session_id", sessionId},
                         {"state_version", m_version},
                         {"actor_user_id", leaderId},
                         {"payload", std::move(payload)}};
        for (Participant *p : m_participants) {
            FakeWebSocket *socket = p->socket();
            if (!socket)
                continue;
            socket->sendJson(frame);
            const quint32 roll = m_random.bounded(100);
            // Rolls 0 and 1 repeat the frame, about 2 in 100, and roll 2 adds a stale one, about 1
            // in 100. The version check keeps the stale number at 2 or above: at version 4 it is
            // 2.
            if (roll < 2) {
                socket->sendJson(frame); // the same frame again
            } else if (roll < 3 && m_version > 3) {
                // A late frame of an older version under a new id.
                Json stale = frame;
                stale["event_id"] = "stale-" + std::to_string(m_events);
                stale["state_version"] = m_version - 2;
                stale["event_type"] = "current_song_changed";
                // The leader's steps stay within -5 to 5, so a transposition of -7 that got
                // applied could not pass for a real state.
                stale["payload"] = Json{{"current_song_id", 1},
                                        {"current_setlist_song_id", 10},
                                        {"current_transpose_steps", -7}};
                socket->sendJson(stale);
            }
        }
        // Runs after the loop, so event 250 still goes out to the sockets that are about to close.
        if (disrupting && m_events % 250 == 0)
            disrupt();
    }

    // Closes some followers' sockets, each in its own way.
    void disrupt()
    {
        for (int k = 0; k < 3; ++k) {
            // The 1 + skips the leader. Round 0 takes participants 1, 2 and 3, round 1 takes 4, 5
            // and 6, and round 3 wraps round to 10, 1 and 2. All followers must have been served
            // before the first round, or the index runs past the vector.
            Participant *p = m_participants[1 + (m_disruptions * 3 + k) % followerCount];
            FakeWebSocket *socket = p->socket();
            if (!socket)
                continue;
            // The kind of close shifts with the round: round 0 uses 1011, 4401 and 4408, round 1
            // uses 4401, 4408 and a drop. The same follower therefore does not keep meeting the
            // same ending.
            switch ((m_disruptions + k) % 4) {
            case 0:
                socket->close(static_cast<QWebSocketProtocol::CloseCode>(1011));
                break;
            case 1:
                // Codes from 4000 to 4999 are left to applications by the WebSocket standard and
                // have no name in Qt's enum, hence the cast.
                socket->close(static_cast<QWebSocketProtocol::CloseCode>(4401));
                break;
            case 2:
                socket->close(static_cast<QWebSocketProtocol::CloseCode>(4408));
                break;
            default:
                socket->drop();
                break;
            }
        }
        // Counts rounds, not closed sockets: a round in which some sockets were already gone
        // counts in full.
        ++m_disruptions;
    }

    QRandomGenerator m_random;
    // Not owned. The test's vector of unique_ptr holds the participants.
    std::vector<Participant *> m_participants;
    qint64 m_version = 1;
    qint64 m_events = 0;
    qint64 m_songId = 1;
    qint64 m_setlistSongId = 10;
    qint64 m_transpose = 0;
    std::optional<QString> m_pausedAt;
    QList<qint64> m_entries{10, 20, 30, 40};
    int m_disruptions = 0;
};

// Settles every registry before each look at the condition, while qWaitFor runs the event loop in
// between. The timeout is real time and moves no fixture clock. With a condition that is always
// false this is a plain wait of timeoutMs, and the false it returns is then ignored.
bool spinUntil(const std::vector<std::unique_ptr<Participant>> &everyone,
               const std::function<bool()> &done, int timeoutMs = 10000)
{
    return QTest::qWaitFor(
        [&] {
            for (const auto &p : everyone)
                p->fixture->registry.settle();
            return done();
        },
        timeoutMs);
}

} // namespace

class LiveSoakTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followersEndOnTheLeadersState();
};

void LiveSoakTest::followersEndOnTheLeadersState()
{
    // Thousands of events: the diagnostics would only slow the run.
    QLoggingCategory::setFilterRules(u"melodeck.*=false"_s);
    QElapsedTimer elapsed;
    elapsed.start();
    // Declared before the participants and so destroyed after them, because their fixtures hold
    // handlers that point into this session.
    SoakSession fake;
    std::vector<std::unique_ptr<Participant>> everyone;
    everyone.push_back(std::make_unique<Participant>(leaderId));
    for (int i = 1; i <= followerCount; ++i)
        everyone.push_back(std::make_unique<Participant>(100 + i));
    for (const auto &p : everyone) {
        fake.serve(*p);
        Participant *self = p.get();
        // Connected before the socket opens, so that no event goes uncounted. The captured pointer
        // stays valid as the vector grows, since only the unique_ptr moves.
        QObject::connect(p->realtime().get(), &SetlistRealtimeService::eventReceived,
                         [self](const LiveSetlistEvent &event) {
                             if (self->handled.contains(event.eventId()))
                                 ++self->handledTwice;
                             self->handled.insert(event.eventId());
                         });
        p->realtime()->connectForeground();
        QVERIFY(p->fixture->waitUntil([&] { return p->realtime()->isConnected(); }));
        auto joining = p->holder().refresh();
        static_cast<void>(await(std::move(joining)));
        QVERIFY(p->holder().isRealtimeSubscribed());
    }
    // Waits until each newest socket has recorded a frame from its client. Events start only after
    // that, so nobody misses the first ones.
    QVERIFY(spinUntil(everyone, [&] {
        for (const auto &p : everyone) {
            const auto upgrades = p->fixture->service.webSockets();
            if (upgrades.isEmpty() || upgrades.last()->received().isEmpty())
                return false;
        }
        return true;
    }));

    LiveSetlistNotifier &leader = everyone.front()->holder();
    // Separate from the session's generator, whose use varies with the open sockets. The choice of
    // entries and steps thus stays the same from run to run.
    QRandomGenerator random(31);
    for (int action = 1; action <= actionCount; ++action) {
        // Tested first, so action 485, a multiple of both 97 and 5, toggles the pause and moves no
        // song. There are 51 toggles in 5000 actions.
        if (action % 97 == 0) {
            auto toggling = leader.isPaused() ? leader.resume() : leader.pause();
            await(std::move(toggling));
        } else if (action % 499 == 0) {
            // Happens ten times, at 499, 998 and so on up to 4990, so the list grows from 4
            // entries to 14 and later moves can land on the new ones.
            fake.addSong();
        } else {
            const qint64 entry = fake.entries().at(random.bounded(int(fake.entries().size())));
            // Every fifth action picks steps from -5 to 5. The others pass none.
            const std::optional<qint64> steps =
                action % 5 == 0 ? std::optional<qint64>(random.bounded(11) - 5) : std::nullopt;
            auto moving = leader.updateCurrentSong(entry, steps);
            // Each action is awaited before the next, so the leader's own requests do not overlap.
            await(std::move(moving));
        }
        if (action % 50 == 0) {
            // Time for reconnects and heartbeats on everyone's clock.
            for (const auto &p : everyone) {
                p->fixture->clock().advance(1s);
                p->fixture->registry.settle();
            }
        }
    }
    fake.disrupting = false;

    // Everyone reconnects and follows; a heartbeat brings back what a reload could not. The
    // clocks move a second at a time, so that no request still on its way times out.
    for (int second = 0; second < 45; ++second) {
        // All clocks take the same second before anyone is given 20 ms of real time, which makes
        // 45 simulated seconds in about one real one.
        for (const auto &p : everyone)
            p->fixture->clock().advance(1s);
        spinUntil(
            everyone, [] { return false; }, 20);
    }
    // Compares a participant with the session's own fields, not with the leader's holder, so the
    // leader is checked as well. A state without session or setlist does not match yet.
    const auto matches = [&](Participant &p) {
        const LiveSetlistState state = p.holder().current();
        if (!state.session() || !state.setlist())
            return false;
        const auto &s = *state.session();
        QList<qint64> entries;
        for (const auto &entry : state.setlist()->songs())
            entries.append(entry.id());
        // The version has to be equal too: with so few songs, a follower that missed the last
        // events could show the right one by chance. Entries are compared in order.
        return s.currentSongId() == fake.songId() &&
               s.currentSetlistSongId() == fake.setlistSongId() &&
               s.currentTransposeSteps() == fake.transpose() && state.isPaused() == fake.paused() &&
               s.stateVersion() == fake.version() && entries == fake.entries();
    };
    const bool converged = spinUntil(everyone, [&] {
        for (const auto &p : everyone) {
            if (!matches(*p))
                return false;
        }
        return true;
    });
    // Printed before the check below, because a failing QVERIFY leaves the function at once. An
    // entry count of -1 means no setlist was loaded.
    if (!converged) {
        for (const auto &p : everyone) {
            const LiveSetlistState state = p->holder().current();
            qWarning().noquote() << p->userId << "connected" << p->realtime()->isConnected()
                                 << "session"
                                 << (state.session() ? sessionSongSummary(*state.session())
                                                     : u"none"_s)
                                 << "paused" << state.isPaused() << "entries"
                                 << (state.setlist() ? state.setlist()->songs().size() : -1)
                                 << "events" << p->handled.size() << "detail loads"
                                 << p->fixture->service.count(u"GET"_s, u"/setlist/5"_s);
        }
        qWarning() << "expected" << fake.songId() << fake.setlistSongId() << fake.transpose()
                   << fake.version() << fake.paused() << fake.entries();
    }
    QVERIFY(converged);
    for (const auto &p : everyone)
        QCOMPARE(p->handledTwice, 0);
    // 5000 / 250 - 1 asks for at least 19 rounds, so the run fails if far fewer events went out
    // than there were actions.
    QVERIFY(fake.disruptions() >= actionCount / 250 - 1);
    // Real time since the start, setup and settling included. The value is printed when the limit
    // of 60 s is passed.
    QVERIFY2(elapsed.elapsed() < 60000, qPrintable(QString::number(elapsed.elapsed())));
    // Nothing may outlive its registry: every request ends before the registries go.
    for (const auto &p : everyone)
        p->realtime()->disconnectForeground();
    // The condition never holds, so this gives the closing sockets and last replies 100 ms of
    // event loop.
    spinUntil(
        everyone, [] { return false; }, 100);
}

QTEST_MAIN(LiveSoakTest)
#include "test_live_soak.moc"
