// The stand-in's conversations: each endpoint's reply and refusals, the unread counts, and
// replies read by the program's own chat records.
#include "standin_client.h"

#include "chat/models/api/chat_realtime_event.h"
#include "chat/models/api/conversation_message_response.h"
#include "chat/models/api/conversation_replies.h"
#include "chat/models/api/conversation_summary_response.h"
#include "models/api/paginated_response.h"

#include <QTest>
#include <QWebSocket>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

// Seeded conversations: the choir's (Mara owns the choir, Jonas is a member), the Sunday
// Evensong set list's (both take part), Mara and Jonas, and Mara and Ines, whose account is
// deactivated. The band's set list and Choir Rehearsal are closed to Mara.
constexpr qint64 choirChat = 1;
// The chat of set list 4, which the test that removes Jonas relies on.
constexpr qint64 evensongChat = 2;
// Mara still sees this conversation but may not write to it; Jonas is refused even to read it.
constexpr qint64 inesChat = 4;
// Mara may read, answer and react to this message, but not edit or delete it.
constexpr qint64 choirMessageOfJonas = 2;
// A message that exists outside the choir's chat. It shows that a message id is looked up within
// the conversation named in the path.
constexpr qint64 directMessage = 5;
// The two songs differ in whether Mara may share them with the choir: this one is refused, the
// next one accepted.
constexpr qint64 personalSong = 10;
constexpr qint64 choirSong = 17;

// Builds a message body. The content is a Json value and not a string, so that a row can also send
// a number. Extra keys are set afterwards, so one called "content" would replace the first
// argument.
Json send(Json content, std::initializer_list<std::pair<const char *, Json>> extra = {})
{
    Json body{{"content", std::move(content)}};
    for (const auto &[key, value] : extra)
        body[key] = value;
    return body;
}

// A chat socket of one user and the frames it received.
struct ChatSocket
{
    // The handlers below capture this, so the object has to keep its address. QWebSocket can be
    // neither copied nor moved, which makes sure of that; a vector of these must hold pointers.
    QWebSocket socket;
    // Everything received, in order of arrival, with pongs and error replies among the events.
    QList<Json> frames;
    // Empty until the connection ends; the tests wait on it to learn that the server hung up.
    std::optional<int> closeCode;

    // Connects the handlers before opening, so that no early frame or close is missed. It returns
    // before the connection is up; call open() to wait for it.
    ChatSocket(StandinClient &client, const QString &token)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
            frames.append(Json::parse(text.toStdString()));
        });
        QObject::connect(&socket, &QWebSocket::disconnected,
                         [this] { closeCode = int(socket.closeCode()); });
        // Keeps the host and port of the HTTP address and changes only the scheme, path and query.
        QUrl url(client.standin().baseUrl());
        url.setScheme(u"ws"_s);
        url.setPath(u"/ws/chat"_s);
        // Encoded because a character such as & or + in the token would otherwise change the
        // meaning of the query.
        url.setQuery(u"token="_s + QString::fromLatin1(QUrl::toPercentEncoding(token)));
        socket.open(url);
    }
    // Only waits: the attempt itself began in the constructor. The event loop runs meanwhile, and
    // after 5 seconds without a connection the result is false.
    bool open()
    {
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; },
                               5000);
    }
    void send(const Json &frame) { socket.sendTextMessage(QString::fromStdString(frame.dump())); }
    // Counts frames of every kind, so a pong left by an earlier settle() counts too.
    bool waitFor(qsizetype count)
    {
        return QTest::qWaitFor([&] { return frames.size() >= count; }, 5000);
    }
    // A ping answered: everything sent before it was handled.
    bool settle()
    {
        // Only frames from this index on are searched. Otherwise the pong of an earlier call would
        // end the wait at once: with one pong stored, before is 1 and mid(1) stays empty until
        // something new arrives.
        const qsizetype before = frames.size();
        send(Json{{"action", "ping"}});
        return QTest::qWaitFor(
            [&] {
                return std::ranges::any_of(frames.mid(before), [](const Json &f) {
                    return f.value("type", "") == "pong";
                });
            },
            5000);
    }
    // Picks the events by their event_id, which pongs and access_revoked notices do not carry. A
    // test can therefore call settle() freely without changing the count.
    QList<Json> events() const
    {
        QList<Json> list;
        for (const Json &frame : frames) {
            if (frame.contains("event_id"))
                list.append(frame);
        }
        return list;
    }
};

} // namespace

class StandinChatTest : public QObject
{
    Q_OBJECT

private slots:
    // A row gives a label, the method, path, user and body, then the expected status and error
    // code. A nullptr body means that none is sent, and successful rows expect an empty code.
    void endpoints_data()
    {
        addRequestColumns();
        const auto row = addRequestRow;
        const QString messages = u"/conversations/%1/messages"_s.arg(choirChat);
        // Leaves one place marker open for the message id; the marker for the conversation was
        // already filled in the line above.
        const QString message = messages + u"/%1"_s;

        row("threads", "GET", u"/conversations?page=1&page_size=50&unread_only=false"_s, "mara",
            nullptr, 200, "");
        // Unknown query parameters are refused and not ignored, so a misspelt one shows up at
        // once.
        row("threads with an unknown query", "GET", u"/conversations?sort=new"_s, "mara", nullptr,
            422, "VALIDATION_ERROR");
        row("unread summary", "GET", u"/conversations/unread-summary"_s, "mara", nullptr, 200, "");
        row("a body on a read", "GET", u"/conversations/1"_s, "mara", Json{{"x", 1}}, 400,
            "BAD_REQUEST");
        row("the choir's", "GET", u"/conversations/org/1"_s, "mara", nullptr, 200, "");
        // An invitation does not open the chat. The organisation exists, so the answer is 403,
        // while an id that matches none gives 404.
        row("an organisation only invited to", "GET", u"/conversations/org/2"_s, "mara", nullptr,
            403, "ORG_FORBIDDEN");
        row("no organisation", "GET", u"/conversations/org/99"_s, "mara", nullptr, 404,
            "ORG_NOT_FOUND");
        row("a set list taken part in", "GET", u"/conversations/setlist/4"_s, "mara", nullptr, 200,
            "");
        // The three refusals are kept apart: a personal set list has no chat at all (422), one
        // needs taking part (403), and one belongs to an organisation closed to Mara (403 with
        // another code).
        row("a personal set list", "GET", u"/conversations/setlist/1"_s, "mara", nullptr, 422,
            "SETLIST_CHAT_NOT_AVAILABLE");
        row("a set list not taken part in", "GET", u"/conversations/setlist/6"_s, "mara", nullptr,
            403, "SETLIST_CHAT_NOT_PARTICIPANT");
        row("another organisation's set list", "GET", u"/conversations/setlist/7"_s, "mara",
            nullptr, 403, "SETLIST_FORBIDDEN");
        row("a direct conversation", "POST", u"/conversations/dm/2"_s, "mara", nullptr, 200, "");
        // Mara is user 1 and Jonas user 2, so this path names the caller herself.
        row("oneself", "POST", u"/conversations/dm/1"_s, "mara", nullptr, 422, "DM_NOT_ELIGIBLE");
        row("no such user", "POST", u"/conversations/dm/99"_s, "mara", nullptr, 404,
            "USER_NOT_FOUND");
        row("another's direct conversation", "GET", u"/conversations/4"_s, "jonas", nullptr, 403,
            "CONVERSATION_FORBIDDEN");
        row("no conversation", "GET", u"/conversations/99"_s, "mara", nullptr, 404,
            "CONVERSATION_NOT_FOUND");
        row("messages", "GET", messages + u"?page=1&page_size=50"_s, "mara", nullptr, 200, "");
        row("a message", "GET", message.arg(choirMessageOfJonas), "mara", nullptr, 200, "");
        // Message 5 exists, yet it is reported as not found because the path names conversation 1.
        row("a message of another conversation", "GET", message.arg(directMessage), "mara", nullptr,
            404, "CHAT_MESSAGE_NOT_FOUND");
        row("context", "GET", message.arg(2) + u"/context?before=20&after=20"_s, "mara", nullptr,
            200, "");
        row("send", "POST", messages, "mara", send("Hello"), 201, "");
        // The limit of 4000 is inclusive, and the next row is one over it. The text is plain
        // ASCII, so bytes, characters and UTF-16 units all give the same count.
        row("send 4000 units", "POST", messages, "mara", send(std::string(4000, 'a')), 201, "");
        row("send 4001 units", "POST", messages, "mara", send(std::string(4001, 'a')), 422,
            "VALIDATION_ERROR");
        // Blank text is refused on its own; the shared song further down shows that empty content
        // is accepted with an attachment.
        row("send blanks", "POST", messages, "mara", send("   "), 422, "VALIDATION_ERROR");
        row("send an unknown key", "POST", messages, "mara", send("Hi", {{"silent", true}}), 422,
            "VALIDATION_ERROR");
        // Types are not converted: a number is no text here, and in the next row "2" is no message
        // id.
        row("send a number", "POST", messages, "mara", send(5), 422, "VALIDATION_ERROR");
        row("send a reply id as text", "POST", messages, "mara",
            send("Hi", {{"reply_to_message_id", "2"}}), 422, "VALIDATION_ERROR");
        row("reply to another conversation's message", "POST", messages, "mara",
            send("Hi", {{"reply_to_message_id", directMessage}}), 404, "CHAT_MESSAGE_NOT_FOUND");
        row("share the choir's song", "POST", messages, "mara",
            send("", {{"attachment", {{"type", "SONG"}, {"song_id", choirSong}}}}), 201, "");
        // The song exists, so sharing it is forbidden (403); an unknown id in the next row is not
        // found (404).
        row("share a personal song", "POST", messages, "mara",
            send("", {{"attachment", {{"type", "SONG"}, {"song_id", personalSong}}}}), 403,
            "CHAT_ATTACHMENT_FORBIDDEN");
        row("share no song", "POST", messages, "mara",
            send("", {{"attachment", {{"type", "SONG"}, {"song_id", 9999}}}}), 404,
            "CHAT_ATTACHMENT_NOT_FOUND");
        // The key has to match the type. With SONG a songbook_id is refused as invalid, even
        // though 17 is the id of a song that may be shared.
        row("share with a foreign key", "POST", messages, "mara",
            send("", {{"attachment", {{"type", "SONG"}, {"songbook_id", choirSong}}}}), 422,
            "VALIDATION_ERROR");
        row("write to a deactivated user", "POST", u"/conversations/%1/messages"_s.arg(inesChat),
            "mara", send("Hi"), 403, "DM_NOT_AVAILABLE");
        row("edit another's message", "PUT", message.arg(choirMessageOfJonas), "mara",
            send("Mine now"), 403, "CHAT_MESSAGE_FORBIDDEN");
        // Message 1 is Mara's own, unlike message 2 in the rows around it.
        row("edit one's own", "PUT", message.arg(1), "mara", send("Welcome!"), 200, "");
        row("delete another's message", "DELETE", message.arg(choirMessageOfJonas), "mara", nullptr,
            403, "CHAT_MESSAGE_FORBIDDEN");
        row("react", "PUT", message.arg(2) + u"/reactions"_s, "mara", Json{{"emoji", "👍"}}, 200,
            "");
        row("react with an unknown key", "PUT", message.arg(2) + u"/reactions"_s, "mara",
            Json{{"emoji", "👍"}, {"skin", 1}}, 422, "VALIDATION_ERROR");
        // The path carries the same thumbs-up as percent-encoded UTF-8. arg() is applied before
        // this suffix is added, so the percent signs are not taken for place markers.
        row("take a reaction back", "DELETE", message.arg(2) + u"/reactions/%F0%9F%91%8D"_s, "mara",
            nullptr, 200, "");
        // Six decimal places are accepted, but the time has to state its zone: the same kind of
        // text without Z is refused below.
        row("read up to a time", "POST", messages + u"/read"_s, "mara",
            Json{{"last_read_at", "2026-03-01T12:00:00.123456Z"}}, 200, "");
        // An explicit null means now. Leaving the key out is not the same and is refused two rows
        // down.
        row("read up to now", "POST", messages + u"/read"_s, "mara",
            Json{{"last_read_at", nullptr}}, 200, "");
        row("read a time without Z", "POST", messages + u"/read"_s, "mara",
            Json{{"last_read_at", "2026-03-01T12:00:00"}}, 422, "VALIDATION_ERROR");
        row("read without a time", "POST", messages + u"/read"_s, "mara", Json::object(), 422,
            "VALIDATION_ERROR");
        row("a chat of the set list", "GET", u"/conversations/%1/messages"_s.arg(evensongChat),
            "jonas", nullptr, 200, "");
    }

    void endpoints()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, who);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, code);
        StandinClient client;
        const Answer answer =
            client.sendAs(client.accessToken(who + u"@melodeck.test"_s), method, path, body);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.code(), code);
    }

    // Jonas writes; Mara's counts follow until she reads.
    void unreadFollowsWritesAndReads()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        const QString messages = u"/conversations/%1/messages"_s.arg(choirChat);
        // Clears the choir's chat first, so that only the two messages sent below count as unread
        // there.
        QCOMPARE(client.call("POST", messages + u"/read"_s, mara, Json{{"last_read_at", nullptr}})
                     .status,
                 200);
        // Moves the clock on, so that the messages are dated after the read mark and not at the
        // same moment.
        client.advance(5);
        QCOMPARE(client.call("POST", messages, jonas, send("One")).status, 201);
        QCOMPARE(client.call("POST", messages, jonas, send("Two")).status, 201);
        const Json summary = client.call("GET", u"/conversations/unread-summary"_s, mara).body;
        // The unread summary is read from the whole body, while the thread below sits under
        // "content".
        const auto read = ConversationUnreadSummaryResponse::fromJson(summary);
        // Two new in the choir's chat, the set list's and the two direct conversations unread.
        QCOMPARE(read.unreadMessages, 5);
        const Json thread = client.call("GET", u"/conversations/%1"_s.arg(choirChat), mara).body;
        const auto choir = ConversationSummaryResponse::fromJson(thread["content"]);
        QCOMPARE(choir.unreadCount(), 2);
        QCOMPARE(choir.lastMessage()->contentPreview, u"Two"_s);
        // Again a later time, so that the new read mark lies after both messages.
        client.advance(5);
        QCOMPARE(client.call("POST", messages + u"/read"_s, mara, Json{{"last_read_at", nullptr}})
                     .body["content"]["unread_count"]
                     .get<qint64>(),
                 0);
    }

    // The replies as the program reads them, strictly.
    void repliesReadAsTheProgramReadsThem()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const Json threads = client.call("GET", u"/conversations?page=1"_s, mara).body;
        const auto page = PaginatedResponse<ConversationSummaryResponse>::fromJson(
            threads, &ConversationSummaryResponse::fromJson);
        // Mara sees four conversations; the two that are closed to her must not be listed.
        QCOMPARE(page.content().size(), 4);
        // Found by id, so the test does not depend on the order of the threads.
        const auto ines = std::ranges::find(page.content(), inesChat,
                                            &ConversationSummaryResponse::conversationId);
        QCOMPARE(ines->type(), ConversationType::dm);
        // The conversation stays in the list although it cannot be written to; the reply says so
        // and gives the reason.
        QVERIFY(!ines->dmAvailability().isAvailable);
        QCOMPARE(ines->dmAvailability().reason, DmAvailabilityReason::userDeactivated);
        QCOMPARE(ines->title(), u"Ines Holm"_s);

        const QString messages = u"/conversations/%1/messages"_s.arg(choirChat);
        // One message with both a reply reference and a shared song, so a single round trip covers
        // both optional parts.
        const Json shared =
            client
                .call("POST", messages, mara,
                      send("Listen", {{"reply_to_message_id", 2},
                                      {"attachment", {{"type", "SONG"}, {"song_id", choirSong}}}}))
                .body;
        const auto sent = ConversationMessageResponse::fromJson(shared["content"]);
        QCOMPARE(sent.fields().replyToMessageId, std::optional<qint64>(2));
        QCOMPARE(sent.attachment()->fields().songId, std::optional<qint64>(choirSong));
        QVERIFY(sent.attachment()->fields().isAccessible);
        const Json reacted = client
                                 .call("PUT", messages + u"/%1/reactions"_s.arg(sent.id()), mara,
                                       Json{{"emoji", "🎵"}})
                                 .body;
        const auto withReaction = ConversationMessageResponse::fromJson(reacted["content"]);
        QCOMPARE(withReaction.fields().reactions.size(), 1);
        // User 1 is Mara, who sent the reaction.
        QVERIFY(withReaction.fields().reactions.first().isReactedByUser(1));

        const Json list = client.call("GET", messages + u"?page=1&page_size=2"_s, mara).body;
        const auto newest = PaginatedResponse<ConversationMessageResponse>::fromJson(
            list, &ConversationMessageResponse::fromJson);
        // The newest message comes first. The total counts the whole conversation and not the page
        // of 2: three seeded messages and the one just sent.
        QCOMPARE(newest.content().first().id(), sent.id());
        QCOMPARE(newest.meta().totalItems(), 4);
        const Json around =
            client.call("GET", messages + u"/2/context?before=20&after=20"_s, mara).body;
        const auto context = ConversationContextResponse::fromJson(around["content"]);
        QCOMPARE(context.targetMessageId, 2);
        // Asking for 20 on either side of message 2 is more than there is, so the whole
        // conversation comes back, target included.
        QCOMPARE(context.messages.size(), 4);
        // Deleting returns the message marked as deleted, not an empty reply, so the program can
        // still read it.
        const Json deleted = client.call("DELETE", messages + u"/%1"_s.arg(sent.id()), mara).body;
        QVERIFY(ConversationMessageResponse::fromJson(deleted["content"]).fields().isDeleted);
    }

    void socketRefusesAnUnknownToken()
    {
        StandinClient client;
        ChatSocket socket(client, u"not-a-token"_s);
        // There is no wait for open() here. The code 4401 travels in a close frame, so the refusal
        // comes after the handshake and not as an HTTP error.
        QVERIFY(QTest::qWaitFor([&] { return socket.closeCode.has_value(); }, 5000));
        QCOMPARE(*socket.closeCode, 4401);
    }

    // Each write reaches a subscribed socket once, as the program reads events.
    void writesReachSubscribersOnce()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        ChatSocket socket(client, mara);
        QVERIFY(socket.open());
        socket.send(Json{{"action", "subscribe"}, {"conversation_id", choirChat}});
        // The writes below go over HTTP, which has no fixed order with the socket. Without this
        // wait the first one could be handled before the subscription and its event would be
        // missing.
        QVERIFY(socket.settle());
        const QString messages = u"/conversations/%1/messages"_s.arg(choirChat);
        const Json sent = client.call("POST", messages, jonas, send("Evening all")).body;
        const qint64 id = sent["content"]["id"].get<qint64>();
        client.call("PUT", messages + u"/%1/reactions"_s.arg(id), jonas, Json{{"emoji", "🎵"}});
        client.call("DELETE", messages + u"/%1"_s.arg(id), jonas);
        // Another conversation's write does not reach it.
        client.call("POST", u"/conversations/%1/messages"_s.arg(evensongChat), jonas, send("Hi"));
        // The ping follows all the writes, so a duplicate or a stray event would already be in the
        // list when it is counted.
        QVERIFY(socket.settle());
        const QList<Json> events = socket.events();
        QCOMPARE(events.size(), 3);
        const ChatRealtimeEvent created = ChatRealtimeEvent::fromJson(events.at(0));
        QCOMPARE(created.eventType, ChatRealtimeEventType::messageCreated);
        QCOMPARE(created.conversationId, choirChat);
        // The actor is Jonas, who wrote the message, and not Mara, who receives the event.
        QCOMPARE(created.actorUserId, std::optional<qint64>(2));
        QCOMPARE(created.message->content(), u"Evening all"_s);
        QCOMPARE(ChatRealtimeEvent::fromJson(events.at(1)).eventType,
                 ChatRealtimeEventType::reactionAdded);
        QCOMPARE(ChatRealtimeEvent::fromJson(events.at(2)).eventType,
                 ChatRealtimeEventType::messageDeleted);
        QVERIFY(events.at(0)["event_id"] != events.at(1)["event_id"]);
        socket.send(Json{{"action", "unsubscribe"}, {"conversation_id", choirChat}});
        QVERIFY(socket.settle());
        client.call("POST", messages, jonas, send("Anyone?"));
        // Nothing is expected, so there is no event to wait for; the pong marks the point at which
        // the count of 3 can be trusted to be final.
        QVERIFY(socket.settle());
        QCOMPARE(socket.events().size(), 3);
    }

    // What an end-to-end test drops the program's socket with, and only when asked for.
    void testControlsDropAndResumeTheSockets()
    {
        StandinClient plain;
        // With default options the route does not exist. The controls are called without a token,
        // here and below.
        QCOMPARE(plain.call("POST", u"/standin/chat-socket/drop"_s, QString()).status, 404);

        StandinOptions options;
        options.testControls = true;
        StandinClient client(options);
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        ChatSocket before(client, mara);
        QVERIFY(before.open());
        QCOMPARE(client.call("POST", u"/standin/chat-socket/drop"_s, QString()).status, 200);
        QVERIFY(QTest::qWaitFor([&] { return before.closeCode.has_value(); }, 5000));
        // Held: a new connection ends at once.
        ChatSocket held(client, mara);
        QVERIFY(QTest::qWaitFor([&] { return held.closeCode.has_value(); }, 5000));
        QCOMPARE(client.standin().chatSocket().connectionCount(), 0);
        QCOMPARE(client.call("POST", u"/standin/chat-socket/resume"_s, QString()).status, 200);
        // Resuming lets new connections in; the sockets that were ended before are not revived, so
        // a new one is opened.
        ChatSocket after(client, mara);
        QVERIFY(after.open());
        QVERIFY(after.settle());
    }

    // Each socket's end takes it from the list the hub walks, which goes on serving.
    void droppingSeveralSocketsEndsEach_data()
    {
        QTest::addColumn<int>("sockets");
        QTest::addColumn<int>("code"); // 0: without a close frame
        // Two is the smallest number at which removing one socket during the walk can disturb the
        // next; six gives a longer list.
        QTest::newRow("two dropped") << 2 << 0;
        QTest::newRow("six dropped") << 6 << 0;
        QTest::newRow("two closed") << 2 << 1011;
        QTest::newRow("six closed") << 6 << 4401;
    }

    void droppingSeveralSocketsEndsEach()
    {
        QFETCH(int, sockets);
        QFETCH(int, code);
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        // Held by pointer because a ChatSocket cannot be moved when the vector grows.
        std::vector<std::unique_ptr<ChatSocket>> open;
        for (int i = 0; i < sockets; ++i) {
            open.push_back(std::make_unique<ChatSocket>(client, mara));
            QVERIFY(open.back()->open());
            open.back()->send(Json{{"action", "subscribe"}, {"conversation_id", choirChat}});
            // Makes sure that the hub has taken in this socket and its subscription before the
            // connections are counted.
            QVERIFY(open.back()->settle());
        }
        ChatSocketHub &hub = client.standin().chatSocket();
        QCOMPARE(hub.connectionCount(), sockets);
        // A code of 0 becomes nullopt, which drops the connections without a close frame; any
        // other value is sent as the close code.
        hub.dropConnections(code ? std::optional<quint16>(code) : std::nullopt);
        // Checked without running the event loop in between, so the hub has to forget its sockets
        // before dropConnections returns.
        QCOMPARE(hub.connectionCount(), 0);
        for (const auto &socket : open) {
            QVERIFY(QTest::qWaitFor([&] { return socket->closeCode.has_value(); }, 5000));
            // After a plain drop the server sent no code, so it is enough that the socket ended.
            if (code)
                QCOMPARE(*socket->closeCode, code);
        }
        ChatSocket after(client, mara);
        QVERIFY(after.open());
        QVERIFY(after.settle());
        QCOMPARE(hub.connectionCount(), 1);
    }

    // As the service does: a socket is closed once its token expired, before it is sent more.
    void expiredTokenClosesAnOpenSocket()
    {
        StandinClient client;
        ChatSocket socket(client, client.accessToken(u"mara@melodeck.test"_s));
        QVERIFY(socket.open());
        socket.send(Json{{"action", "subscribe"}, {"conversation_id", choirChat}});
        QVERIFY(socket.settle());
        // One second more than an hour, by which time the token that Mara's socket was opened with
        // has expired.
        client.advance(3601);
        // Fetched after the clock has moved, so that Jonas's token is valid while Mara's is not.
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        QCOMPARE(client
                     .call("POST", u"/conversations/%1/messages"_s.arg(choirChat), jonas,
                           send("After hours"))
                     .status,
                 201);
        QVERIFY(QTest::qWaitFor([&] { return socket.closeCode.has_value(); }, 5000));
        QCOMPARE(*socket.closeCode, 4401);
        // The write that reached the hub must close the socket without delivering its event.
        QVERIFY(socket.events().isEmpty());
        QCOMPARE(client.standin().chatSocket().connectionCount(), 0);
    }

    void refusedFramesKeepTheSocket_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("error");
        QTest::newRow("not JSON") << u"{"_s << u"VALIDATION_ERROR"_s;
        // Valid JSON, but a frame has to be an object.
        QTest::newRow("a list") << u"[]"_s << u"VALIDATION_ERROR"_s;
        QTest::newRow("an id as text")
            << uR"({"action":"subscribe","conversation_id":"1"})"_s << u"VALIDATION_ERROR"_s;
        QTest::newRow("an unknown key")
            << uR"({"action":"subscribe","conversation_id":1,"since":0})"_s
            << u"VALIDATION_ERROR"_s;
        QTest::newRow("an unknown action") << uR"({"action":"typing"})"_s << u"VALIDATION_ERROR"_s;
        // The value nests 200000 levels deep and comes before the action, so the reader meets it
        // before it can know what the frame asks for. It has to answer with an ordinary error and
        // not run out of stack.
        QTest::newRow("a deep value before a further key")
            << uR"({"conversation_id":)"_s + QString(200000, u'[') + QString(200000, u']') +
                   uR"(,"action":"ping"})"_s
            << u"VALIDATION_ERROR"_s;
        // Conversation 4 is between Mara and Ines, and the test signs in as Jonas.
        QTest::newRow("another's conversation")
            << uR"({"action":"subscribe","conversation_id":4})"_s << u"CONVERSATION_FORBIDDEN"_s;
        QTest::newRow("no conversation")
            << uR"({"action":"subscribe","conversation_id":99})"_s << u"CONVERSATION_NOT_FOUND"_s;
    }

    void refusedFramesKeepTheSocket()
    {
        QFETCH(QString, frame);
        QFETCH(QString, error);
        StandinClient client;
        ChatSocket socket(client, client.accessToken(u"jonas@melodeck.test"_s));
        QVERIFY(socket.open());
        // Goes to the inner socket directly, because ChatSocket::send takes parsed Json and could
        // not carry a broken text such as a single brace.
        socket.socket.sendTextMessage(frame);
        QVERIFY(socket.waitFor(1));
        // Taking the first frame works only because the server sends nothing of its own accord on
        // connecting.
        QCOMPARE(QString::fromStdString(socket.frames.first().value("error", "")), error);
        // The pong shows that the refused frame neither closed the socket nor stopped it from
        // being served.
        QVERIFY(socket.settle());
        QVERIFY(!socket.closeCode);
    }

    // Mara takes Jonas off the Sunday Evensong set list: his socket hears of it.
    void removedParticipantLosesTheSetlistChat()
    {
        StandinClient client;
        const QString mara = client.accessToken(u"mara@melodeck.test"_s);
        ChatSocket socket(client, client.accessToken(u"jonas@melodeck.test"_s));
        QVERIFY(socket.open());
        socket.send(Json{{"action", "subscribe"}, {"conversation_id", evensongChat}});
        QVERIFY(socket.settle());
        QCOMPARE(client.call("DELETE", u"/setlist/4/participants/2"_s, mara).status, 200);
        // The HTTP reply may come before the socket's notice, so the notice is waited for.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::ranges::any_of(socket.frames, [](const Json &f) {
                    return f.value("type", "") == "access_revoked";
                });
            },
            5000));
        // There is no check for a missing match: the wait above has already shown that such a
        // frame is there.
        const Json revoked = *std::ranges::find_if(
            socket.frames, [](const Json &f) { return f.value("type", "") == "access_revoked"; });
        // The notice names both the conversation, here [2], and the set list it belongs to.
        QCOMPARE(revoked["conversation_ids"].dump(), Json::array({evensongChat}).dump());
        QCOMPARE(revoked["setlist_ids"].dump(), std::string("[4]"));
        // Jonas never unsubscribed, so his silence afterwards shows that losing access ended the
        // subscription as well.
        client.call("POST", u"/conversations/%1/messages"_s.arg(evensongChat), mara, send("Bye"));
        QVERIFY(socket.settle());
        QVERIFY(socket.events().isEmpty());
    }

    void generatedMessages()
    {
        StandinOptions options;
        // The generated messages are added to the three seeded ones in the choir's chat, which
        // makes 123. Pages 1 and 2 take 50 each, so page 3 holds the remaining 23.
        options.messages = 120;
        StandinClient client(options);
        const QString jonas = client.accessToken(u"jonas@melodeck.test"_s);
        const Json page =
            client
                .call("GET", u"/conversations/%1/messages?page=3&page_size=50"_s.arg(choirChat),
                      jonas)
                .body;
        QCOMPARE(page["meta"]["total_items"].get<qint64>(), 123);
        QCOMPARE(page["content"].size(), 23u);
    }
};

QTEST_GUILESS_MAIN(StandinChatTest)
#include "standin_chat_test.moc"
