// The real `melodeck` against the real `melodeck-standin`, as Mara chats: in the workspace of a
// 1280 × 800 window she writes, replies, reacts, edits and deletes in the choir's conversation;
// Jonas, posting through the service from the test, reaches her without a reload, also across
// a dropped socket; she shares a song from the viewer into the choir's conversation, opens a set
// list from a message and asks to leave a set's conversation; in a 420 × 800 window she goes
// from the threads to a conversation and its information and back, writes a long message
// there in Russian and widens the window onto the workspace with that conversation open.
#include "e2e_standin.h"
#include "service_user.h"

#include <QImage>
#include <QSignalSpy>

#include <algorithm>

using namespace Qt::StringLiterals;

using namespace melodeck::e2e;

namespace {

// The stand-in's seeded conversations and a song of the choir.
constexpr qint64 kChoirChat = 1;
constexpr qint64 kEvensongChat = 2;
constexpr qint64 kChoirSong = 17;

bool hasContent(const QJsonObject &message, const QString &content)
{
    return message[u"content"_s].toString() == content;
}

QString bubble(qint64 messageId)
{
    return u"chat-bubble-message-%1"_s.arg(messageId);
}

} // namespace

class ChatEndToEndTest : public QObject
{
    Q_OBJECT

private:
    StandinFixture m_e2e;

    // The bubble's text once it reads `expected` (or what it reads at the time-out).
    static QString bubbleText(Program &program, qint64 messageId, const QString &expected)
    {
        return program.textWithin(bubble(messageId), u"chat-message-text"_s,
                                  [&](const QString &text) { return text == expected; });
    }

    // The shown bubble that reads `text`, once there is one: a message the user sent keeps the
    // key its pending row had.
    static QString bubbleReading(Program &program, const QString &text)
    {
        QString found;
        askEvery(100, [&] {
            for (const QString &name : program.names(u"chat-bubble-"_s)) {
                const QJsonObject item = program.send({{u"op"_s, u"find"_s},
                                                       {u"name"_s, u"chat-message-text"_s},
                                                       {u"within"_s, name}});
                if (item[u"text"_s].toString() == text)
                    found = name;
            }
            return !found.isEmpty();
        });
        return found;
    }

    // A long press on the bubble's text (its middle may hold a reaction, which a press would
    // take back), then the action of its menu once the overlay has come in: its menu takes no
    // taps before. A step that fails says which one it was: a run elsewhere leaves only its log.
    static bool messageAction(Program &program, const QString &bubbleName, const QString &action)
    {
        const auto step = [&](bool done, const char *what) {
            if (!done)
                qWarning("%s: %s failed; the menu shows %s", qPrintable(action), what,
                         qPrintable(program.names(u"chat-action-"_s).join(u", "_s)));
            return done;
        };
        return step(program.waitFor(u"chat-message-text"_s, bubbleName), "finding the bubble") &&
               step(program.settled(), "settling before the press") &&
               step(program.hold(u"chat-message-text"_s, bubbleName), "the long press") &&
               step(program.waitFor(action), "the menu's coming in") &&
               step(program.settled(), "the menu's settling") &&
               step(program.click(action), "the click");
    }

    // The composer's banner once it starts with `start`: the menu's action reaches the composer
    // once the overlay has closed.
    static QString composerBanner(Program &program, const QString &pane, const QString &start)
    {
        return program.textWithin(pane, u"chat-composer-banner-title"_s,
                                  [&](const QString &text) { return text.startsWith(start); });
    }

    // How many pixels of text the composer's field (inside `within`) draws in the last line it
    // shows, where the caret stands once the text has been typed.
    int litInTheComposersLastLine(Program &program, const QString &within) const
    {
        const QJsonObject shown = program.send({{u"op"_s, u"find"_s},
                                                {u"name"_s, u"chat-composer-scroller"_s},
                                                {u"within"_s, within}});
        const QString path = m_e2e.filePath(u"composer.png"_s);
        program.send({{u"op"_s, u"grab"_s}, {u"path"_s, path}});
        const QImage picture(path);
        const int bottom = qFloor(shown[u"y"_s].toDouble() + shown[u"height"_s].toDouble());
        const QRect line(qCeil(shown[u"x"_s].toDouble()), bottom - 18,
                         qFloor(shown[u"width"_s].toDouble()), 18);
        int lit = 0;
        for (int y = line.top(); y <= line.bottom(); ++y) {
            for (int x = line.left(); x <= line.right(); ++x)
                lit += picture.valid(x, y) && qGray(picture.pixel(x, y)) > 160;
        }
        return lit;
    }

    static bool send(Program &program, const QString &pane, const QString &text)
    {
        return program.type(u"chat-composer-field"_s, text, pane) &&
               program.key(u"chat-composer-field"_s, u"Return"_s, pane);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_e2e.start({u"--test-controls"_s}), m_e2e.failure());
        QVERIFY(m_e2e.configure());
    }

    void cleanup() { m_e2e.reportIfFailed(); }
    void cleanupTestCase() { m_e2e.stop(); }

    void maraChats()
    {
        ServiceUser jonas(m_e2e.baseUrl(), u"jonas@melodeck.test"_s);
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(programEnvironment(m_e2e.path())));
        const QJsonObject placed = program.send({{u"op"_s, u"window"_s},
                                                 {u"state"_s, u"normal"_s},
                                                 {u"width"_s, 1280},
                                                 {u"height"_s, 800}});
        QVERIFY(placed[u"ok"_s].toBool());
        QVERIFY(program.waitFor(u"loginScreen"_s));
        QVERIFY(program.type(u"emailField"_s, u"mara@melodeck.test"_s));
        QVERIFY(program.click(u"sendCodeButton"_s));
        QVERIFY(program.type(u"otpHiddenField"_s, u"123456"_s));
        QVERIFY(program.click(u"confirmButton"_s));
        QVERIFY(program.waitFor(u"mainScreen"_s));
        QVERIFY(program.settled());

        // The choir's conversation in the workspace.
        const QString pane = u"chat-pane-%1"_s.arg(kChoirChat);
        QVERIFY(program.click(u"chatsButton"_s));
        QVERIFY(program.waitFor(u"chatsWorkspaceScreen"_s));
        QVERIFY(program.click(u"chatThread_%1"_s.arg(kChoirChat)));
        QVERIFY(program.waitFor(u"chat-composer-field"_s, pane));

        // Sent: the service holds it and the bubble shows it.
        QVERIFY(send(program, pane, u"hello from mara"_s));
        const QJsonObject first = jonas.waitForMessage(
            kChoirChat, [](const QJsonObject &m) { return hasContent(m, u"hello from mara"_s); });
        const qint64 sent = first[u"id"_s].toInteger();
        const qint64 mara = first[u"sender"_s][u"id"_s].toInteger();
        QVERIFY(sent > 0);
        const QString sentBubble = bubbleReading(program, u"hello from mara"_s);
        QVERIFY(!sentBubble.isEmpty());
        program.grab(u"e2e_chat_sent.png"_s);

        // A reply to it.
        QVERIFY(messageAction(program, sentBubble, u"chat-action-reply"_s));
        QVERIFY(composerBanner(program, pane, u"Reply to "_s).startsWith(u"Reply to "_s));
        QVERIFY(send(program, pane, u"a reply"_s));
        const QJsonObject reply = jonas.waitForMessage(
            kChoirChat, [](const QJsonObject &m) { return hasContent(m, u"a reply"_s); });
        QCOMPARE(reply[u"reply_to_message_id"_s].toInteger(), sent);
        const qint64 replyId = reply[u"id"_s].toInteger();
        const QString replyBubble = bubbleReading(program, u"a reply"_s);
        QVERIFY(!replyBubble.isEmpty());

        // A reaction from the menu's quick strip.
        QVERIFY(messageAction(program, sentBubble, u"quick-reaction-👍"_s));
        QVERIFY(program.waitFor(u"reaction-pill-👍"_s, sentBubble));
        QVERIFY(!jonas
                     .waitForMessage(kChoirChat,
                                     [sent](const QJsonObject &m) {
                                         return m[u"id"_s].toInteger() == sent &&
                                                !m[u"reactions"_s].toArray().isEmpty();
                                     })
                     .isEmpty());
        program.grab(u"e2e_chat_reaction.png"_s);

        // An edit: the composer holds the text, which takes more.
        QVERIFY(messageAction(program, sentBubble, u"chat-action-edit"_s));
        QCOMPARE(composerBanner(program, pane, u"Edit message"_s), u"Edit message"_s);
        QVERIFY(send(program, pane, u" again"_s));
        QVERIFY(!jonas
                     .waitForMessage(kChoirChat,
                                     [sent](const QJsonObject &m) {
                                         return m[u"id"_s].toInteger() == sent &&
                                                hasContent(m, u"hello from mara again"_s);
                                     })
                     .isEmpty());
        QVERIFY(!bubbleReading(program, u"hello from mara again"_s).isEmpty());

        // The reply deleted, after its question.
        QVERIFY(messageAction(program, replyBubble, u"chat-action-delete"_s));
        QVERIFY(program.click(u"dialogPrimaryButton"_s));
        QVERIFY(!jonas
                     .waitForMessage(kChoirChat,
                                     [replyId](const QJsonObject &m) {
                                         return m[u"id"_s].toInteger() == replyId &&
                                                m[u"is_deleted"_s].toBool();
                                     })
                     .isEmpty());
        // The thread's preview goes back to the edited message.
        const QString thread = u"chatThread_%1"_s.arg(kChoirChat);
        QCOMPARE(program.textWithin(
                     thread, u"chatThreadPreview"_s,
                     [](const QString &text) { return text == u"hello from mara again"_s; }),
                 u"hello from mara again"_s);
        program.grab(u"e2e_chat_deleted.png"_s);

        // Jonas writes: it shows without a reload.
        const qint64 evening = jonas.post(kChoirChat, u"evening from jonas"_s);
        QVERIFY(evening > 0);
        QCOMPARE(bubbleText(program, evening, u"evening from jonas"_s), u"evening from jonas"_s);

        // The socket drops; what Jonas writes meanwhile shows once it is back.
        jonas.call("POST", u"/standin/chat-socket/drop"_s);
        QCOMPARE(jonas.status(), 200);
        const qint64 away = jonas.post(kChoirChat, u"while you were away"_s);
        QVERIFY(away > 0);
        jonas.call("POST", u"/standin/chat-socket/resume"_s);
        QCOMPARE(jonas.status(), 200);
        QCOMPARE(bubbleText(program, away, u"while you were away"_s), u"while you were away"_s);
        program.grab(u"e2e_chat_reconnected.png"_s);

        // A song of the choir, from a message of Jonas, opens in the viewer; shared from there
        // into the choir's conversation, it arrives as a message with the song.
        const qint64 songMessage = jonas.post(kChoirChat, u"this one"_s,
                                              {{u"type"_s, u"SONG"_s}, {u"song_id"_s, kChoirSong}});
        QVERIFY(songMessage > 0);
        QVERIFY(program.waitFor(u"chat-attachment-card"_s, bubble(songMessage)));
        QVERIFY(program.settled());
        QVERIFY(program.click(u"chat-attachment-card"_s, bubble(songMessage)));
        QVERIFY(program.waitFor(u"songActionsButton"_s));
        QVERIFY(program.settled());
        QVERIFY(program.click(u"songActionsButton"_s));
        QVERIFY(program.click(u"songAction_shareInChat"_s));
        QVERIFY(program.waitFor(u"chatShareModal"_s));
        QVERIFY(program.click(u"chatShareThread_%1"_s.arg(kChoirChat)));
        QVERIFY(program.waitFor(u"chat-attachment-card"_s, u"chatSharePanel"_s));
        program.grab(u"e2e_chat_share.png"_s);
        QVERIFY(program.click(u"chat-send-button"_s, u"chatSharePanel"_s));
        QTRY_VERIFY_WITH_TIMEOUT(
            !program.send({{u"op"_s, u"find"_s}, {u"name"_s, u"chatShareModal"_s}})[u"usable"_s]
                 .toBool(),
            stepTimeoutMs);
        QVERIFY(!jonas
                     .waitForMessage(kChoirChat,
                                     [mara](const QJsonObject &m) {
                                         return m[u"sender"_s][u"id"_s].toInteger() == mara &&
                                                m[u"attachment"_s][u"type"_s].toString() ==
                                                    u"SONG"_s;
                                     })
                     .isEmpty());

        // A set list from a message opens in the set lists.
        const QJsonArray sets = jonas.call("GET", u"/setlist"_s)[u"content"_s].toArray();
        qint64 evensong = 0;
        for (const QJsonValue &set : sets) {
            if (set[u"title"_s].toString() == u"Sunday Evensong"_s)
                evensong = set[u"id"_s].toInteger();
        }
        QVERIFY(evensong > 0);
        const qint64 setMessage = jonas.post(
            kChoirChat, u"the set"_s, {{u"type"_s, u"SETLIST"_s}, {u"setlist_id"_s, evensong}});
        QVERIFY(setMessage > 0);
        QVERIFY(program.click(u"songPreviewCloseButton"_s));
        QVERIFY(program.waitFor(u"chat-attachment-card"_s, bubble(setMessage)));
        // The viewer has gone and the new message has come in.
        QVERIFY(program.settled());
        QVERIFY(program.click(u"chat-attachment-card"_s, bubble(setMessage)));
        QVERIFY(program.waitFor(u"setWorkspaceLyrics"_s));
        program.grab(u"e2e_chat_open_set.png"_s);

        // Leaving a set's conversation asks first; cancelled, nothing changes.
        const QString setPane = u"chat-pane-%1"_s.arg(kEvensongChat);
        QVERIFY(program.click(u"chatsButton"_s));
        QVERIFY(program.click(u"chatThread_%1"_s.arg(kEvensongChat)));
        QVERIFY(program.click(u"chatThreadDetailInfo"_s, setPane));
        QVERIFY(program.waitFor(u"chatInfoLeave"_s));
        QVERIFY(program.settled());
        // In German, where "you" takes a verb of its own.
        QVERIFY(program.switchLanguage(u"de"_s));
        QVERIFY(program.click(u"chatInfoLeave"_s));
        QVERIFY(program.waitFor(u"dialogCloseButton"_s));
        QVERIFY(program.settled());
        program.grab(u"e2e_chat_leave.png"_s);
        // One question, whichever layout the pane shows, asked of the user in person.
        QCOMPARE(program.names(u"dialogCloseButton"_s).size(), 1);
        const QString leaving = u"Du bist dann nicht mehr an dieser Setlist beteiligt."_s;
        QCOMPARE(program.text(u"confirmationMessage"_s, leaving), leaving);
        QVERIFY(program.click(u"dialogCloseButton"_s));
        QTRY_VERIFY_WITH_TIMEOUT(
            !program.send({{u"op"_s, u"find"_s}, {u"name"_s, u"dialogCloseButton"_s}})[u"usable"_s]
                 .toBool(),
            stepTimeoutMs);
        QVERIFY(program.switchLanguage(u"en"_s));
        QVERIFY(program.waitFor(u"chatInfoLeave"_s));
        const QJsonArray participants =
            jonas.call("GET", u"/setlist/%1"_s.arg(evensong))[u"content"_s][u"participants"_s]
                .toArray();
        QVERIFY(std::ranges::any_of(participants, [mara](const QJsonValue &participant) {
            return participant[u"user_id"_s].toInteger() == mara;
        }));

        // A phone-sized window: threads, a conversation, its information and back.
        QVERIFY(program
                    .send({{u"op"_s, u"window"_s},
                           {u"state"_s, u"normal"_s},
                           {u"width"_s, 420},
                           {u"height"_s, 800}})[u"ok"_s]
                    .toBool());
        // The conversation open in the workspace is the phone's page now; back from it are
        // the phone's tabs.
        QVERIFY(program.waitFor(u"conversationChatScreen"_s));
        program.grab(u"e2e_chat_narrowed_workspace.png"_s);
        QVERIFY(program.click(u"screenBackButton"_s, u"conversationChatScreen"_s));
        QVERIFY(program.click(u"navItem0"_s));
        QVERIFY(program.settled());
        QVERIFY(program.click(u"dashboardChatsButton"_s));
        QVERIFY(program.waitFor(u"chatThreadsScreen"_s));
        QVERIFY(program.click(u"chatThread_%1"_s.arg(kChoirChat), u"chatThreadsScreen"_s));
        QVERIFY(program.waitFor(u"conversationChatScreen"_s));
        QVERIFY(program.waitFor(bubble(away), u"conversationChatScreen"_s));
        program.grab(u"e2e_chat_phone_conversation.png"_s);
        QVERIFY(program.click(u"conversationInfoButton"_s));
        QVERIFY(program.waitFor(u"chatInfoScreen"_s));
        program.grab(u"e2e_chat_phone_info.png"_s);
        QVERIFY(program.click(u"screenBackButton"_s, u"chatInfoScreen"_s));
        QVERIFY(program.waitFor(u"conversationInfoButton"_s));
        QVERIFY(program.click(u"screenBackButton"_s, u"conversationChatScreen"_s));
        QVERIFY(program.waitFor(u"chatThreadsScreen"_s));
        QVERIFY(!program
                     .send({{u"op"_s, u"find"_s},
                            {u"name"_s, u"conversationChatScreen"_s}})[u"usable"_s]
                     .toBool());

        // A long message, in Russian: the composer draws the line being typed while the text
        // wraps past its five lines, and the message goes whole.
        QVERIFY(program.switchLanguage(u"ru"_s));
        const QString phonePage = u"conversationChatScreen"_s;
        QVERIFY(program.click(u"chatThread_%1"_s.arg(kChoirChat), u"chatThreadsScreen"_s));
        QVERIFY(program.waitFor(u"chat-composer-field"_s, phonePage));
        QString longMessage;
        while (longMessage.size() < 330)
            longMessage += u"Bring the blue folders and a pencil on Sunday. "_s;
        longMessage = longMessage.left(330).trimmed();
        QVERIFY(program.type(u"chat-composer-field"_s, longMessage, phonePage));
        QTRY_VERIFY_WITH_TIMEOUT(litInTheComposersLastLine(program, phonePage) > 40, stepTimeoutMs);
        program.grab(u"e2e_chat_phone_long_message.png"_s);
        QVERIFY(program.key(u"chat-composer-field"_s, u"Return"_s, phonePage));
        QVERIFY(
            !jonas
                 .waitForMessage(kChoirChat,
                                 [&](const QJsonObject &m) { return hasContent(m, longMessage); })
                 .isEmpty());

        // A draft typed and not sent stays in the composer through every switch of layout.
        const QString draft = u"See you at eight"_s;
        QVERIFY(program.type(u"chat-composer-field"_s, draft, phonePage));
        const auto holds = [](const QString &expected) {
            return [expected](const QString &text) { return text == expected; };
        };

        // Widened, the conversation shows in the chats workspace with the tabs above it: no
        // phone page is left to go back from.
        QVERIFY(program.resize(1280, 800));
        const QString choirPane = u"chat-pane-%1"_s.arg(kChoirChat);
        QVERIFY(program.waitFor(u"chat-composer-field"_s, choirPane));
        QCOMPARE(program.textWithin(choirPane, u"chat-composer-field"_s, holds(draft)), draft);
        QVERIFY(program.waitFor(u"topTabs-3"_s));
        for (const QString &phone : {phonePage, u"chatThreadsScreen"_s})
            QVERIFY(!program.send({{u"op"_s, u"find"_s}, {u"name"_s, phone}})[u"found"_s].toBool());
        QVERIFY(program.settled());
        program.grab(u"e2e_chat_widened.png"_s);
        // And at this width the field also draws the line being typed past its first.
        QVERIFY(program.type(u"chat-composer-field"_s, longMessage.left(160), choirPane));
        QTRY_VERIFY_WITH_TIMEOUT(litInTheComposersLastLine(program, choirPane) > 40, stepTimeoutMs);
        program.grab(u"e2e_chat_desktop_two_lines.png"_s);

        // Narrowed again, the conversation is the phone's page, with what was typed.
        QVERIFY(program.resize(420, 800));
        QVERIFY(program.waitFor(u"chat-composer-field"_s, phonePage));
        const QString typed = draft + longMessage.left(160);
        QCOMPARE(program.textWithin(phonePage, u"chat-composer-field"_s, holds(typed)), typed);
        program.grab(u"e2e_chat_narrowed_draft.png"_s);
        QVERIFY(program.switchLanguage(u"en"_s));
    }
};

QTEST_GUILESS_MAIN(ChatEndToEndTest)
#include "chat_e2e_test.moc"
