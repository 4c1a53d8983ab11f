// The program's timeline of the choir's conversation against the stand-in: it loads, sends and
// follows the socket while another user writes and the socket is dropped in three ways, and
// ends holding what the service holds.
#include "standin_registry.h"

#include "await.h"
#include "chat/providers/conversation_chat_provider.h"
#include "chat/services/chat_realtime_service.h"
#include "database.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

// The number goes into request paths, subscriber counts and the target below. The unreadable frame
// in soak() spells the same conversation out as 1, so the two have to change together.
constexpr qint64 choirChat = 1;
const ConversationChatTarget choir{choirChat, ConversationType::org, std::nullopt, 1};

} // namespace

// Two clocks run here, and they move separately: m_registry->clock drives the program's timers,
// m_service->advance() sets the time the service stamps and expires by. Each test starts from a
// new service and registry and waits for the three messages the conversation begins with before it
// acts.
class StandinChatTimelineTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the registry, so that it is destroyed after it, the same order cleanup()
    // follows.
    std::unique_ptr<StandinClient> m_service;
    std::unique_ptr<TestRegistry> m_registry;

    ProviderContainer &container() { return *m_registry->container; }
    // Waits for the condition while the program's clock moves on, so that its reconnect
    // timers run.
    bool waitMoving(const std::function<bool()> &condition)
    {
        // The condition is polled many times and should only look, not change anything. Each poll
        // adds 100 ms to the program's clock, whatever real time has passed; the limit of 30000 ms
        // is real time, and running out of it returns false. The service's clock stands still
        // meanwhile.
        return QTest::qWaitFor(
            [&] {
                m_registry->clock.advance(100ms);
                return condition();
            },
            30000);
    }
    // A state without a value gives an empty list, so a wait for a size or an id simply goes on
    // until the timeline has loaded.
    QList<qint64> timelineIds()
    {
        QList<qint64> ids;
        const auto state = container().read(conversationChatProvider(choir));
        if (state.hasValue()) {
            for (const ChatTimelineItem &item : state.value().messages)
                ids.append(item.id());
        }
        return ids;
    }
    // Every message of the conversation, oldest first.
    QList<qint64> serviceIds(const QString &token)
    {
        QList<qint64> ids;
        // Pages are read until one comes back empty, so 69 messages take two requests, the second
        // only to find the end. The service answers newest first and each id is prepended: pages
        // 9, 8 and then 7 become 7, 8, 9.
        for (int page = 1;; ++page) {
            const Json reply =
                m_service
                    ->call("GET",
                           u"/conversations/%1/messages?page=%2&page_size=100"_s.arg(choirChat).arg(
                               page),
                           token)
                    .body;
            if (reply["content"].empty())
                return ids;
            for (const Json &message : reply["content"])
                ids.prepend(message["id"].get<qint64>());
        }
    }
    // A third member of the choir, signed in.
    QString thirdMember()
    {
        const QString token = m_service->accessToken(u"ana@melodeck.test"_s);
        Database db(m_service->standin().databasePath());
        // The user's row has to exist by now, because its id goes straight into the membership
        // below.
        const auto ana = db.one(u"SELECT id FROM users WHERE email = 'ana@melodeck.test'"_s);
        // The membership is written into the service's database as already accepted, with no
        // request for it going through the service.
        db.run(u"INSERT INTO members (organization_id, user_id, status, role, joined_at) VALUES"
               " (1, ?, 'ACCEPTED', 'MEMBER', '2026-01-01T00:00:00.000Z')"_s,
               {ana->value(0)});
        return token;
    }
    bool loadEverything(ConversationChatNotifier &holder)
    {
        // Each page is awaited before hasMore() is asked again. The result is true whenever the
        // loop ends; whether the pages were the right ones shows only in the caller's comparison
        // with serviceIds().
        while (holder.hasMore()) {
            auto more = holder.loadMore();
            await(std::move(more));
        }
        return true;
    }

private slots:
    void init()
    {
        // The service comes first because the registry signs in against it.
        m_service = std::make_unique<StandinClient>();
        m_registry = signedInRegistry(*m_service, u"mara@melodeck.test"_s);
        m_registry->preferences->setString(u"auth_email"_s, u"mara@melodeck.test"_s);
    }
    void cleanup()
    {
        // The program's side goes first, while the service it is connected to still exists.
        m_registry.reset();
        m_service.reset();
    }

    void followsTheServiceThroughDroppedSockets()
    {
        ChatSocketHub &socket = m_service->standin().chatSocket();
        const QString jonas = m_service->accessToken(u"jonas@melodeck.test"_s);
        const QString mara = m_service->accessToken(u"mara@melodeck.test"_s);
        // The callback does nothing: the listener is there to keep the provider in use for as long
        // as the test reads it.
        auto listener =
            container().listen(conversationChatProvider(choir), [](const auto &, const auto &) {});
        QVERIFY(waitMoving([&] { return timelineIds().size() == 3; }));
        ConversationChatNotifier &holder = container().notifier(conversationChatProvider(choir));
        holder.activateRealtime();
        // Nothing is posted until the subscription stands, so the first messages have a socket to
        // arrive over.
        QVERIFY(waitMoving([&] { return socket.subscriberCount(choirChat) == 1; }));

        // 1011 is the WebSocket code for a server error, 4401 lies in the range left to
        // applications, and the empty entry drops the connection with no code given.
        const std::optional<quint16> drops[] = {1011, 4401, std::nullopt};
        const QString messages = u"/conversations/%1/messages"_s.arg(choirChat);
        for (int i = 1; i <= 60; ++i) {
            // The service's times grow, as its own clock's do: the timeline orders by them.
            m_service->advance(1);
            QCOMPARE(m_service
                         ->call("POST", messages, jonas,
                                Json{{"content", u"Jonas %1"_s.arg(i).toStdString()}})
                         .status,
                     201);
            if (i % 10 == 0) {
                auto sending = holder.sendMessage(u"Mara %1"_s.arg(i));
                QVERIFY(await(std::move(sending)));
            }
            if (i % 20 == 0) {
                // Rounds 20, 40 and 60 give indexes 0, 1 and 2, so each kind of drop happens once.
                socket.dropConnections(drops[i / 20 - 1]);
                // The old connection has to be seen gone first; otherwise the next wait could be
                // met by the subscription that is about to disappear.
                QVERIFY(waitMoving([&] { return socket.connectionCount() == 0; }));
                QVERIFY(waitMoving([&] { return socket.subscriberCount(choirChat) == 1; }));
            }
        }
        const QList<qint64> expected = serviceIds(mara);
        // The three messages from the start, 60 from Jonas, and Mara's six from rounds 10, 20 and
        // so on to 60.
        QCOMPARE(expected.size(), 3 + 60 + 6);
        // The lists are compared whole, so a message out of order fails as surely as a missing
        // one.
        QVERIFY2(waitMoving([&] { return timelineIds() == expected; }),
                 qPrintable(u"%1 of %2 held"_s.arg(timelineIds().size()).arg(expected.size())));
        const QList<qint64> held = timelineIds();
        QCOMPARE(QSet<qint64>(held.cbegin(), held.cend()).size(), held.size());
        QVERIFY(std::ranges::none_of(held, [](qint64 id) { return id < 0; }));
    }

    // The service closes the socket with 4401 once its token expired: the program refreshes the
    // token, reconnects with the new one and reads what it missed.
    void expiredTokenReconnectsWithARefreshedOne()
    {
        ChatSocketHub &socket = m_service->standin().chatSocket();
        auto listener =
            container().listen(conversationChatProvider(choir), [](const auto &, const auto &) {});
        QVERIFY(waitMoving([&] { return timelineIds().size() == 3; }));
        ConversationChatNotifier &holder = container().notifier(conversationChatProvider(choir));
        holder.activateRealtime();
        QVERIFY(waitMoving([&] { return socket.subscriberCount(choirChat) == 1; }));
        const auto client = container().read(chatRealtimeServiceProvider);
        // The spy has to be connected before the clock moves, or it could miss the signal.
        QSignalSpy recovered(client.get(), &ChatRealtimeService::recoveryNeeded);
        const QString before = m_registry->secureStorage->values.value(u"access_token"_s);

        m_service->advance(3601);
        // Jonas signs in after the clock has moved, so his token is fresh while the program's has
        // expired.
        const QString jonas = m_service->accessToken(u"jonas@melodeck.test"_s);
        const Json sent = m_service
                              ->call("POST", u"/conversations/%1/messages"_s.arg(choirChat), jonas,
                                     Json{{"content", "While you were away"}})
                              .body;
        const qint64 id = sent["content"]["id"].get<qint64>();
        // Exactly one recovery is expected; a second one before the poll would leave the condition
        // unmet until the time runs out.
        QVERIFY(waitMoving([&] { return recovered.size() == 1; }));
        QVERIFY(waitMoving([&] { return timelineIds().contains(id); }));
        QCOMPARE(socket.subscriberCount(choirChat), 1);
        QVERIFY(m_registry->secureStorage->values.value(u"access_token"_s) != before);
    }

    // Two views of one conversation (the workspace's pane and the share modal): the one that
    // stays on screen goes on following it when the other goes.
    void aViewThatStaysKeepsFollowing()
    {
        ChatSocketHub &socket = m_service->standin().chatSocket();
        const QString jonas = m_service->accessToken(u"jonas@melodeck.test"_s);
        auto listener =
            container().listen(conversationChatProvider(choir), [](const auto &, const auto &) {});
        QVERIFY(waitMoving([&] { return timelineIds().size() == 3; }));
        ConversationChatNotifier &holder = container().notifier(conversationChatProvider(choir));
        holder.activateRealtime();
        // Two activations still make one subscription. The first deactivation leaves one view
        // active, so the message must arrive; only the second brings the subscriber count to 0.
        holder.activateRealtime();
        QVERIFY(waitMoving([&] { return socket.subscriberCount(choirChat) == 1; }));
        holder.deactivateRealtime();
        m_service->advance(1);
        const Json sent = m_service
                              ->call("POST", u"/conversations/%1/messages"_s.arg(choirChat), jonas,
                                     Json{{"content", "Still there?"}})
                              .body;
        const qint64 id = sent["content"]["id"].get<qint64>();
        QVERIFY(waitMoving([&] { return timelineIds().contains(id); }));
        QCOMPARE(socket.subscriberCount(choirChat), 1);
        holder.deactivateRealtime();
        QVERIFY(waitMoving([&] { return socket.subscriberCount(choirChat) == 0; }));
    }

    // 2,000 messages of three users, 2 % of their events sent twice and 1 % beside a frame
    // that cannot be read, the socket dropped every 400 events (about 40 s on the clock, so
    // that each connection stays up a ping interval and the back-off starts again), while the
    // timeline pages, refreshes and sends.
    void soak()
    {
        QElapsedTimer took;
        took.start();
        ChatSocketHub &socket = m_service->standin().chatSocket();
        const QString writers[] = {m_service->accessToken(u"jonas@melodeck.test"_s), thirdMember()};
        const QString mara = m_service->accessToken(u"mara@melodeck.test"_s);
        // The fixed seed gives the same sequence of rolls in every run.
        QRandomGenerator random(2024);
        int events = 0;
        const std::optional<quint16> drops[] = {1011, 4401, std::nullopt};
        socket.setEventFaults([&](const QString &frame) {
            ++events;
            if (events % 400 == 0) {
                // Event 400 gives index 1, 800 gives 2 and 1200 gives 0, so the drops begin with
                // 4401 and come round to it again at 1600.
                const auto code = drops[(events / 400) % 3];
                // The drop waits for the event loop, so connections are not closed while the hub
                // is still handling this frame. The code is captured by value because the timer
                // fires after this call has returned.
                QTimer::singleShot(0, &socket, [&socket, code] { socket.dropConnections(code); });
            }
            // The roll runs from 0 to 99: 0 and 1 double the frame, 2 puts an unreadable one ahead
            // of it, and the rest pass it on unchanged.
            const quint32 roll = random.bounded(100u);
            if (roll < 2)
                return QStringList{frame, frame};
            if (roll < 3) {
                // The real frame follows the bad one, so the message must still arrive after the
                // program has met something it cannot read.
                return QStringList{
                    uR"({"event_id":"bad-%1","event_type":"message_created","conversation_id":1,"payload":{"message":{"id":"5"}}})"_s
                        .arg(events),
                    frame};
            }
            return QStringList{frame};
        });
        auto listener =
            container().listen(conversationChatProvider(choir), [](const auto &, const auto &) {});
        QVERIFY(waitMoving([&] { return timelineIds().size() == 3; }));
        ConversationChatNotifier &holder = container().notifier(conversationChatProvider(choir));
        holder.activateRealtime();
        QVERIFY(waitMoving([&] { return socket.subscriberCount(choirChat) == 1; }));

        const QString messages = u"/conversations/%1/messages"_s.arg(choirChat);
        for (int i = 1; i <= 2000; ++i) {
            QCOMPARE(m_service
                         ->call("POST", messages, writers[i % 2],
                                Json{{"content", u"Note %1"_s.arg(i).toStdString()}})
                         .status,
                     201);
            m_registry->clock.advance(100ms);
            // This adds up to 2,000 seconds, less than the 3601 that expire a token in the test
            // above, so the writers' tokens last to the end.
            m_service->advance(1);
            if (i % 100 == 0) {
                auto sending = holder.sendMessage(u"Mara %1"_s.arg(i));
                QVERIFY(await(std::move(sending)));
            }
            if (i % 250 == 0) {
                // Refreshing and paging are awaited but their results are not checked here, as a
                // drop can fall in the middle of them. In round 2000 the send, the refresh and the
                // paging all come due, in that order.
                auto refreshing = holder.refresh();
                await(std::move(refreshing));
            }
            if (i % 400 == 0 && holder.hasMore()) {
                auto more = holder.loadMore();
                await(std::move(more));
            }
        }
        QVERIFY(waitMoving([&] { return socket.subscriberCount(choirChat) == 1; }));
        // The last drop's recovery has run once the socket follows the conversation again.
        QVERIFY(waitMoving([&] { return !holder.isRefreshing(); }));
        // The timeline holds only the pages it has loaded, so the older ones must be fetched
        // before it can equal the service's full list.
        QVERIFY(loadEverything(holder));
        const QList<qint64> expected = serviceIds(mara);
        // The three from the start, 2,000 from the two writers and Mara's 20, one in every
        // hundredth round.
        QCOMPARE(expected.size(), 3 + 2000 + 20);
        QVERIFY2(waitMoving([&] { return timelineIds() == expected; }),
                 qPrintable(u"%1 of %2 held"_s.arg(timelineIds().size()).arg(expected.size())));
        // Most arrived over the socket; what a dropped socket missed came with the recoveries.
        QVERIFY2(events > 1500, qPrintable(QString::number(events)));
        // This is real time, counted from before the sign-ins and including the final paging and
        // comparison.
        QVERIFY2(took.elapsed() < 60000, qPrintable(u"%1 ms"_s.arg(took.elapsed())));
    }
};

// The tests need an event loop for sockets and timers but no GUI. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(StandinChatTimelineTest)
#include "standin_chat_timeline_test.moc"
