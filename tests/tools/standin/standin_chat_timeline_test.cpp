// The program's timeline of the choir's conversation against the stand-in: it loads, sends and
// follows the socket while another user writes and the socket is dropped in three ways, and
// ends holding what the service holds.
#include "standin_registry.h"

#include "await_outcome.h"
#include "chat/providers/conversation_chat_provider.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

constexpr qint64 choirChat = 1;
const ConversationChatTarget choir{choirChat, ConversationType::org, std::nullopt, 1};

} // namespace

class StandinChatTimelineTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StandinClient> m_service;
    std::unique_ptr<TestRegistry> m_registry;

    ProviderContainer &container() { return *m_registry->container; }
    // Waits for the condition while the program's clock moves on, so that its reconnect
    // timers run.
    bool waitMoving(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor(
            [&] {
                m_registry->clock.advance(100ms);
                return condition();
            },
            30000);
    }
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
    QList<qint64> serviceIds(const QString &token)
    {
        const Json page =
            m_service
                ->call("GET", u"/conversations/%1/messages?page=1&page_size=100"_s.arg(choirChat),
                       token)
                .body;
        QList<qint64> ids;
        for (const Json &message : page["content"])
            ids.prepend(message["id"].get<qint64>());
        return ids;
    }

private slots:
    void init()
    {
        m_service = std::make_unique<StandinClient>();
        m_registry = signedInRegistry(*m_service, u"mara@melodeck.test"_s);
        m_registry->preferences->setString(u"auth_email"_s, u"mara@melodeck.test"_s);
    }
    void cleanup()
    {
        m_registry.reset();
        m_service.reset();
    }

    void followsTheServiceThroughDroppedSockets()
    {
        ChatSocketHub &socket = m_service->standin().chatSocket();
        const QString jonas = m_service->accessToken(u"jonas@melodeck.test"_s);
        const QString mara = m_service->accessToken(u"mara@melodeck.test"_s);
        auto listener =
            container().listen(conversationChatProvider(choir), [](const auto &, const auto &) {});
        QVERIFY(waitMoving([&] { return timelineIds().size() == 3; }));
        ConversationChatNotifier &holder = container().notifier(conversationChatProvider(choir));
        holder.activateRealtime();
        QVERIFY(waitMoving([&] { return socket.subscriberCount(choirChat) == 1; }));

        const std::optional<quint16> drops[] = {1011, 4401, std::nullopt};
        const QString messages = u"/conversations/%1/messages"_s.arg(choirChat);
        for (int i = 1; i <= 60; ++i) {
            QCOMPARE(m_service
                         ->call("POST", messages, jonas,
                                Json{{"content", u"Jonas %1"_s.arg(i).toStdString()}})
                         .status,
                     201);
            if (i % 10 == 0) {
                auto sending = holder.sendMessage(u"Mara %1"_s.arg(i));
                QVERIFY(awaitOutcome(std::move(sending)));
            }
            if (i % 20 == 0) {
                socket.dropConnections(drops[i / 20 - 1]);
                QVERIFY(waitMoving([&] { return socket.connectionCount() == 0; }));
                QVERIFY(waitMoving([&] { return socket.subscriberCount(choirChat) == 1; }));
            }
        }
        const QList<qint64> expected = serviceIds(mara);
        QCOMPARE(expected.size(), 3 + 60 + 6);
        QVERIFY2(waitMoving([&] { return timelineIds() == expected; }),
                 qPrintable(u"%1 of %2 held"_s.arg(timelineIds().size()).arg(expected.size())));
        const QList<qint64> held = timelineIds();
        QCOMPARE(QSet<qint64>(held.cbegin(), held.cend()).size(), held.size());
        QVERIFY(std::ranges::none_of(held, [](qint64 id) { return id < 0; }));
    }
};

QTEST_GUILESS_MAIN(StandinChatTimelineTest)
#include "standin_chat_timeline_test.moc"
