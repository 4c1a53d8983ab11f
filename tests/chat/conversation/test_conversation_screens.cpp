#include "panel_fixture.h"

#include "chat/conversation/text/chat_message_text.h"
#include "chat/conversation/text/chat_text_layout.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include "chat/chat_overrides.h"
#include "chat/conversation/conversation_overrides.h"
#include "chat/conversation/list/chat_jump_state.h"
#include "localization/translator.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QQuickView>
#include <QRawFont>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtQuickTest/quicktest.h>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QUrl kPage(u"qrc:/Melodeck/Conversation/ConversationPanelPage.qml"_s);
const QByteArray kNavigatorHost = navigatorHostQml("import Melodeck.Conversation\n", R"(
    function openChat(properties) {
        nav.push("qrc:/Melodeck/Conversation/ConversationPanelPage.qml", properties)
    }
)");

Json withReply(Json message, qint64 quotedId, const char *quoted)
{
    message["reply_to_message_id"] = quotedId;
    message["reply_to_message"] = {{"id", quotedId},
                                   {"content", quoted},
                                   {"created_at", "2026-03-01T14:00:00Z"},
                                   {"sender", {{"id", 9}, {"first_name", "Peer"}}}};
    return message;
}

// A conversation of the kinds a long one holds, newest first as the service pages it.
Json longConversationPage(const QString &imageAddress)
{
    Json items = Json::array();
    items.push_back(messageJson(20, u"See you at rehearsal 👍"_s, 7, 3600 * 5 + 60));
    items.push_back(messageJson(19, u"👍"_s, 9, 3600 * 5 + 30));
    Json linked = messageJson(
        18, u"(see http://a.test/x). <img src=%1> <b>x</b> &amp;"_s.arg(imageAddress), 9, 3600 * 5);
    linked["edited_at"] = "2026-03-01T17:01:00Z";
    items.push_back(linked);
    Json card = messageJson(17, u"The anthem for Sunday"_s, 7, 3600 * 4);
    card["attachment"] = {{"type", "SONG"},       {"song_id", 2},
                          {"title", "Ave verum"}, {"author", "Byrd"},
                          {"original_key", "G"},  {"organization_name", "Choir"},
                          {"is_accessible", true}};
    items.push_back(card);
    items.push_back(withReply(messageJson(16, u"Yes, the second verse"_s, 7, 3600 * 3), 14,
                              "Do we sing the second verse?"));
    Json reacted = messageJson(15, u"Great work today everyone"_s, 9, 3600 * 2 + 40);
    reacted["reactions"] = Json::array({{{"emoji", "🔥"}, {"users", {{{"id", 7}}, {{"id", 9}}}}},
                                        {{"emoji", "👍"}, {"users", {{{"id", 9}}}}}});
    items.push_back(reacted);
    items.push_back(messageJson(14, u"Do we sing the second verse?"_s, 9, 3600 * 2 + 20));
    items.push_back(messageJson(13, u"Hello all"_s, 9, 3600 * 2));
    Json system = messageJson(12, u""_s, 9, 3600);
    system["item_type"] = "SYSTEM_EVENT";
    system["event_type"] = "SET_PARTICIPANT_JOINED";
    system["actor"] = {{"id", 9}, {"first_name", "Peer"}};
    items.push_back(system);
    items.push_back(messageJson(11, u"Yesterday's note"_s, 9, -3600 * 24));
    return chatPage(items, 1, qint64(items.size()));
}

struct ScreenFixture : PanelFixture
{
    using PanelFixture::PanelFixture;

    bool show(Json page, QSize size = {720, 900}, QVariantMap properties = {})
    {
        serveOnePage(std::move(page));
        return showNow(size, std::move(properties));
    }
    bool showNow(QSize size = {720, 900}, QVariantMap properties = {})
    {
        if (!loadThreads())
            return false;
        container().notifier(appToastProvider).attachHost();
        view = showScreen(container(), kPage, size, withTarget(std::move(properties)));
        return view != nullptr;
    }
    // The page pushed on a root navigator, as the program shows it, so that dialogs open.
    bool showOnNavigator(Json page)
    {
        serveOnePage(std::move(page));
        if (!loadThreads())
            return false;
        container().notifier(appToastProvider).attachHost();
        view = showHostView(container(), kNavigatorHost, u"conversation host"_s);
        return view && QMetaObject::invokeMethod(view->rootObject(), "openChat",
                                                 Q_ARG(QVariant, withTarget({})));
    }
    QVariantMap withTarget(QVariantMap properties) const
    {
        properties.insert(u"target"_s,
                          QVariantMap{{u"conversationId"_s, target.conversationId},
                                      {u"type"_s, conversationTypeApiValue(target.type)},
                                      {u"setlistId"_s, target.setlistId.value_or(-1)},
                                      {u"organizationId"_s, target.organizationId.value_or(-1)}});
        properties.insert(u"title"_s, u"St. Columba Choir"_s);
        return properties;
    }
    QQuickItem *item(const QString &name) { return findVisibleItem(view->rootObject(), name); }
    ConversationChatPanelState *state()
    {
        QQuickItem *panel = findItem(view->rootObject(), u"conversationChatPanel"_s);
        return panel ? panel->property("chatState").value<ConversationChatPanelState *>() : nullptr;
    }
    ChatMessageRowsModel &rows() { return *state()->rows(); }
    QVariant row(int index, int role) { return rows().data(rows().index(index), role); }
    bool settled()
    {
        frame();
        return QQuickTest::qWaitForPolish(view.get()) && frame();
    }
    void screenshot(const QString &name)
    {
        settled();
        saveScreenshot(view->grabWindow(), name + u".png"_s);
    }

    std::unique_ptr<QQuickView> view;
};

// A conversation of `count` messages (ids 1..count, the newest quoting `quoted`), shown at
// 720 × 900, with the list's jump state.
struct JumpFixture : ScreenFixture
{
    // The bubbles' own transitions off, so that rows keep their places while the jump moves.
    JumpFixture()
    {
        registry.desktopAccessibility->set({true, 1.0});
        registry.settle();
    }
    bool showMessages(int count, qint64 quoted)
    {
        Json items = Json::array();
        for (int id = count; id >= 1; --id) {
            Json message = messageJson(id, u"Message %1"_s.arg(id), id % 2 ? 9 : 7, id * 60);
            items.push_back(id == count ? withReply(message, quoted, "quoted") : message);
        }
        return show(chatPage(items, 1, count, count)) && waitSettled();
    }
    // The rows laid out: settling after the data came, not only before.
    bool waitSettled()
    {
        return QTest::qWaitFor([&] { return state() && state()->hasData(); }) && settled();
    }
    ChatJumpState *jump()
    {
        return item(u"chat-message-list"_s)->property("jumpState").value<ChatJumpState *>();
    }
    QQuickItem *listView()
    {
        return item(u"chat-message-list"_s)->property("view").value<QQuickItem *>();
    }
    double contentY() { return listView()->property("contentY").toDouble(); }
    int highlightOf(qint64 id)
    {
        const int at = rows().indexOfMessage(id);
        return at < 0 ? -1 : row(at, ChatMessageRowsModel::HighlightRole).toInt();
    }
    QQuickItem *rowItem(qint64 id) { return item(u"chat-row-message-%1"_s.arg(id)); }
    // A frame as the window draws it: the layout first, then the after-frame work, so a step
    // that looks at rows never sees them before the list has placed them.
    bool drawnFrame() { return QQuickTest::qWaitForPolish(view.get()) && frame(); }
    // One 16 ms frame of the clock, laid out and with its after-frame work done.
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            registry.clock.advance(16ms);
            settled();
            frame();
        }
    }
};

// A state without an icon opens with its title: no empty disc stands above it where an
// icon would be.
bool titleLeadsItsState(QQuickItem *state, const QString &text)
{
    if (!state)
        return false;
    QQuickItem *title = nullptr;
    visitItems(state, [&](QQuickItem *item) {
        if (!title && item->isVisible() && item->property("text").toString() == text)
            title = item;
    });
    return title && state->mapFromItem(title, QPointF(0, 0)).y() < 100;
}

} // namespace

class ConversationScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void init() { qmlWarnings().clear(); }
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    void skeletonErrorAndEmpty();
    void longConversation();
    void composerKeys();
    void composerDrawsEmojiInColour();
    void composerShowsTheTypedLine_data();
    void composerShowsTheTypedLine();
    void contextOverlay();
    void desktopWaysOpenTheMenu_data();
    void desktopWaysOpenTheMenu();
    void iconButtonsAreNamed();
    void readOnlyNotice();
    void theComposerFollowsALanguageSwitch();
    void setPicker();
    void songAttachment();
    void deletedRowFoldsOnTheClock();
    void reactionPillGrowsBurstsAndLeaves();
    void jumpToAVisibleMessage();
    void jumpCentresARowAtTheTop();
    void jumpSeeksFarUp();
    void jumpLoadsTheContext();
    void boldTextWidensTheBubble();
};

void ConversationScreensTest::boldTextWidensTheBubble()
{
    // No desktop has the setting; forced, measuring follows the bold text drawn.
    QFont font(u"Inter"_s);
    font.setPixelSize(16);
    ChatTextLayout regular(u"Rehearsal at seven tonight"_s, {.font = font});
    ChatTextLayout bold(u"Rehearsal at seven tonight"_s, {.font = font, .boldText = true});
    QVERIFY(bold.layout(520).width > regular.layout(520).width);
    // A link is hit where it is drawn, and only there.
    ChatTextLayout linked(u"see http://a.test/x now"_s, {.font = font});
    linked.layout(520);
    const double linkStart = QFontMetricsF(font).horizontalAdvance(u"see "_s);
    QCOMPARE(linked.linkAt(QPointF(linkStart + 4, 8)), std::optional(QUrl(u"http://a.test/x"_s)));
    QCOMPARE(linked.linkAt(QPointF(2, 8)), std::nullopt);
}

void ConversationScreensTest::skeletonErrorAndEmpty()
{
    {
        ScreenFixture f;
        f.service.on(u"GET"_s, f.messagesPath(), FakeReply::noAnswer());
        QVERIFY(f.showNow());
        QTRY_VERIFY(f.item(u"chat-skeleton"_s));
        QVERIFY(!f.item(u"chat-composer"_s));
        f.screenshot(u"chat_skeleton"_s);
        f.view.reset();
        f.service.releaseHeld();
    }
    {
        ScreenFixture f;
        f.service.on(u"GET"_s, f.messagesPath(),
                     FakeReply::json(400, Json{{"code", "BAD_REQUEST"}}));
        QVERIFY(f.showNow());
        QTRY_VERIFY(f.item(u"chat-error"_s));
        QVERIFY(titleLeadsItsState(f.item(u"chat-error"_s),
                                   u"The conversation could not be loaded."_s));
        f.screenshot(u"chat_error"_s);
    }
    {
        ScreenFixture f;
        QVERIFY(f.show(chatPage(Json::array(), 1, 0)));
        QTRY_VERIFY(f.item(u"chat-empty"_s));
        QVERIFY(titleLeadsItsState(f.item(u"chat-empty"_s), u"No messages yet"_s));
        QTRY_VERIFY(f.item(u"chat-composer"_s));
        f.screenshot(u"chat_empty"_s);
    }
}

void ConversationScreensTest::longConversation()
{
    ScreenFixture f;
    const QString image = f.service.baseUrl().toString() + u"/i.png"_s;
    f.service.on(u"POST"_s, f.messagesPath(), FakeReply::noAnswer());
    QVERIFY(f.show(longConversationPage(image), {720, 1100}));
    QTRY_VERIFY(f.state()->phase() != u"loading"_s);
    QCOMPARE(f.state()->errorMessage(), QString());
    QTRY_VERIFY(f.item(u"chat-bubble-message-20"_s));
    QVERIFY(f.settled());
    QVERIFY(f.item(u"chat-bubble-message-13"_s));
    // The markup is shown as typed and nothing fetches the address inside it.
    QQuickItem *linked = findItem(f.item(u"chat-bubble-message-18"_s), u"chat-message-text"_s);
    QVERIFY(linked);
    QVERIFY(linked->property("text").toString().startsWith(u"(see http://a.test/x). <img"_s));
    QCOMPARE(linked->property("linkCount").toInt(), 2);
    // A sending message, and one that failed.
    f.state()->setComposerText(u"On my way"_s);
    f.state()->submitComposer();
    QTRY_VERIFY(f.state()->rows()->indexOfKey(u"pending--1"_s) >= 0);
    f.service.on(u"POST"_s, f.messagesPath(), FakeReply::json(400, Json{{"code", "BAD_REQUEST"}}));
    f.state()->setComposerText(u"This one fails"_s);
    f.state()->submitComposer();
    QTRY_COMPARE(
        f.row(f.rows().indexOfKey(u"pending--2"_s), ChatMessageRowsModel::DeliveryRole).toString(),
        u"failed"_s);
    QTRY_VERIFY(f.item(u"chat-bubble-pending--2"_s));
    f.screenshot(u"chat_long_conversation"_s);
    QCOMPARE(f.service.count(u"GET"_s, u"/i.png"_s), 0);

    f.view.reset();
    f.service.releaseHeld();
}

void ConversationScreensTest::composerKeys()
{
    ScreenFixture f;
    int posts = 0;
    f.service.on(u"POST"_s, f.messagesPath(), [&](const RecordedRequest &request) {
        ++posts;
        Json sent = messageJson(
            50 + posts, QString::fromStdString(request.json()["content"].get<std::string>()), 7,
            9000);
        return FakeReply::json(201, chatEnvelope(sent));
    });
    QVERIFY(f.show(messagePage(1, 3, 1, 3)));
    QQuickItem *field = nullptr;
    QTRY_VERIFY(f.settled() && (field = f.item(u"chat-composer-field"_s)));
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // Enter on a blank field does nothing, not even a newline.
    QTest::keyClick(f.view.get(), Qt::Key_Space);
    QTest::keyClick(f.view.get(), Qt::Key_Return);
    QCOMPARE(f.state()->composerText(), u" "_s);
    QTest::keyClick(f.view.get(), Qt::Key_A);
    QTest::keyClick(f.view.get(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(f.view.get(), Qt::Key_B);
    QCOMPARE(f.state()->composerText(), u" a\nb"_s);
    QTest::keyClick(f.view.get(), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QTRY_COMPARE(posts, 1);
    QCOMPARE(f.state()->composerText(), QString());
    QCOMPARE(f.soundPlays(), 1);
    // A reply's banner.
    f.state()->startReplying(u"message-2"_s);
    QTRY_VERIFY(f.item(u"chat-composer-banner-title"_s));
    QCOMPARE(f.item(u"chat-composer-banner-title"_s)->property("text").toString(),
             u"Reply to Peer"_s);
    // The counter from 3600 characters.
    f.state()->setComposerText(QString(3599, u'x'));
    QVERIFY(f.settled());
    QVERIFY(!f.item(u"chat-composer-status"_s));
    f.state()->setComposerText(QString(3600, u'x'));
    QTRY_VERIFY(f.item(u"chat-composer-status"_s));
    QCOMPARE(f.item(u"chat-composer-status"_s)->property("text").toString(), u"3600 / 4000"_s);
    f.screenshot(u"chat_composer_reply"_s);
    // A paste of 5,000 keeps 4,000.
    f.state()->setComposerText(QString(5000, u'y'));
    QTRY_COMPARE(field->property("text").toString().size(), 4000);
    f.state()->cancelReplying();
    f.state()->startEditing(u"message-2"_s);
    QVERIFY(f.settled());
    // No attach button while editing.
    QVERIFY(!f.item(u"chat-attach-button"_s));
    f.screenshot(u"chat_composer_edit"_s);
}

// The field draws a typed emoji from the colour font, even one the text font also has.
void ConversationScreensTest::composerDrawsEmojiInColour()
{
    ScreenFixture f;
    QVERIFY(f.show(messagePage(1, 3, 1, 3)));
    QQuickItem *field = nullptr;
    QTRY_VERIFY(f.settled() && (field = f.item(u"chat-composer-field"_s)));
    // "a", heart with its emoji selector, "b", thumbs up, "c".
    f.state()->setComposerText(u"a\u2764\uFE0Fb\U0001F44Dc"_s);
    QTRY_COMPARE(field->property("text").toString(), f.state()->composerText());
    QTextDocument *document =
        field->property("textDocument").value<QQuickTextDocument *>()->textDocument();
    const auto familiesOf = [&](int from, int length) {
        QStringList families;
        QTextLayout *layout = document->firstBlock().layout();
        for (int line = 0; line < layout->lineCount(); ++line) {
            for (const QGlyphRun &run : layout->lineAt(line).glyphRuns(from, length)) {
                if (!run.glyphIndexes().isEmpty() && !families.contains(run.rawFont().familyName()))
                    families.append(run.rawFont().familyName());
            }
        }
        return families;
    };
    const QString colour = u"Noto Color Emoji"_s;
    QTRY_COMPARE(familiesOf(1, 1), QStringList{colour});
    QCOMPARE(familiesOf(4, 2), QStringList{colour});
    QCOMPARE(familiesOf(0, 1), QStringList{u"Inter"_s});
    QCOMPARE(familiesOf(3, 1), QStringList{u"Inter"_s});
}

// The field shows every line it holds: typed past one line, and past its five, the caret's
// line is drawn inside the field, at a desktop's and a phone's width.
void ConversationScreensTest::composerShowsTheTypedLine_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("words");
    QTest::newRow("desktop, two lines") << QSize(720, 900) << 12;
    QTest::newRow("desktop, past five lines") << QSize(720, 900) << 60;
    QTest::newRow("phone, two lines") << QSize(390, 800) << 6;
    QTest::newRow("phone, past five lines") << QSize(390, 800) << 40;
}

void ConversationScreensTest::composerShowsTheTypedLine()
{
    QFETCH(QSize, size);
    QFETCH(int, words);
    ScreenFixture f;
    QVERIFY(f.show(messagePage(1, 3, 1, 3), size));
    QQuickItem *field = nullptr;
    QTRY_VERIFY(f.settled() && (field = f.item(u"chat-composer-field"_s)));
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // The part of the field that shows, which scrolls the text.
    QQuickItem *shown = field->parentItem()->parentItem();
    const qreal oneLine = shown->height();
    for (int word = 0; word < words; ++word) {
        for (const QChar c : word == 0 ? u"Rehearsal"_s : u" rehearsal"_s)
            QTest::keyClick(f.view.get(), c.toLatin1());
    }
    // The composer grows on an animation.
    QVERIFY(f.settled() && waitUntilStill(field));
    // The field grew, up to its five lines.
    QVERIFY(shown->height() > oneLine);
    const int lines = field->property("lineCount").toInt();
    const qreal lineHeight = field->property("contentHeight").toReal() / lines;
    QVERIFY(lines > 1);
    QCOMPARE(qRound(shown->height() / lineHeight), std::min(lines, 5));
    // The caret's line lies inside the part of the field that shows.
    const QRectF caret = field->mapRectToItem(shown, field->property("cursorRectangle").toRectF());
    QVERIFY2(
        caret.top() >= -0.5 && caret.bottom() <= shown->height() + 0.5,
        qPrintable(
            u"caret %1..%2 in %3"_s.arg(caret.top()).arg(caret.bottom()).arg(shown->height())));
    // And it is drawn: the white text shows in the caret's line.
    const QRectF line =
        shown->mapRectToScene(QRectF(0, caret.top(), shown->width(), caret.height()));
    const QImage drawn = f.view->grabWindow().copy(line.toAlignedRect());
    int lit = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            lit += qGray(drawn.pixel(x, y)) > 160;
    }
    QVERIFY2(lit > 40, qPrintable(QString::number(lit)));
    f.screenshot(u"chat_composer_lines_%1_%2"_s.arg(size.width()).arg(words));
}

void ConversationScreensTest::contextOverlay()
{
    ScreenFixture f;
    QVERIFY(f.show(longConversationPage(u"http://127.0.0.1:1/i.png"_s), {720, 1000}));
    QTRY_VERIFY(f.state()->hasData());
    QVERIFY(f.settled());
    QQuickItem *bubble = f.item(u"chat-bubble-message-20"_s);
    QVERIFY(bubble);
    QVERIFY(waitUntilStill(bubble));
    // A press held on the bubble is the long press.
    QTest::mousePress(f.view.get(), Qt::LeftButton, {}, centreOf(bubble));
    QTRY_VERIFY(f.item(u"chat-context-overlay"_s));
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, {}, centreOf(bubble));
    QVERIFY(f.item(u"chat-action-edit"_s));
    QVERIFY(f.item(u"chat-reaction-strip"_s));
    f.clock().advance(400ms);
    QVERIFY(f.settled());
    QVERIFY(f.item(u"chat-context-overlay"_s));
    f.screenshot(u"chat_overlay_own"_s);
    // With the pane open a backdrop tap closes only the pane.
    QTest::mouseClick(f.view.get(), Qt::LeftButton, {},
                      centreOf(f.item(u"reaction-pane-toggle"_s)));
    QTRY_VERIFY(f.item(u"expanded-emoji-pane"_s));
    f.screenshot(u"chat_overlay_pane"_s);
    QTest::mouseClick(f.view.get(), Qt::LeftButton, {}, QPoint(10, 100));
    QTRY_VERIFY(!f.item(u"expanded-emoji-pane"_s));
    QVERIFY(f.item(u"chat-context-overlay"_s));
    QTest::mouseClick(f.view.get(), Qt::LeftButton, {}, QPoint(10, 100));
    f.clock().advance(200ms);
    QTRY_VERIFY(!f.item(u"chat-context-overlay"_s));
}

void ConversationScreensTest::desktopWaysOpenTheMenu_data()
{
    QTest::addColumn<int>("key"); // 0: a right-click
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("right-click") << 0 << Qt::KeyboardModifiers();
    QTest::newRow("context-menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void ConversationScreensTest::desktopWaysOpenTheMenu()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ScreenFixture f;
    QVERIFY(f.show(longConversationPage(u"http://127.0.0.1:1/i.png"_s), {720, 1000}));
    QTRY_VERIFY(f.state()->hasData());
    QVERIFY(f.settled());
    QQuickItem *bubble = f.item(u"chat-bubble-message-20"_s);
    QVERIFY(bubble);
    QVERIFY(waitUntilStill(bubble));
    if (key == 0) {
        QTest::mouseClick(f.view.get(), Qt::RightButton, {}, centreOf(bubble));
    } else {
        // F10 alone is no menu key.
        bubble->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(bubble->hasActiveFocus());
        QTest::keyClick(f.view.get(), Qt::Key_F10);
        QVERIFY(!f.item(u"chat-context-overlay"_s));
        QTest::keyClick(f.view.get(), Qt::Key(key), modifiers);
    }
    QTRY_VERIFY(f.item(u"chat-context-overlay"_s));
    QVERIFY(f.item(u"chat-action-edit"_s));
    QVERIFY(f.item(u"chat-reaction-strip"_s));
    if (key == 0) {
        QTest::mouseClick(f.view.get(), Qt::LeftButton, {}, QPoint(10, 100));
    } else {
        // The keyboard is in the menu, and Escape closes it.
        QTRY_VERIFY(f.item(u"chat-action-reply"_s)->hasActiveFocus());
        QTest::keyClick(f.view.get(), Qt::Key_Escape);
    }
    f.clock().advance(200ms);
    QTRY_VERIFY(!f.item(u"chat-context-overlay"_s));
}

void ConversationScreensTest::iconButtonsAreNamed()
{
    // As on a desktop, whose pointer hovers (the offscreen platform's does not).
    QStyleHints *hints = QGuiApplication::styleHints();
    const bool hovering = hints->useHoverEffects();
    hints->setUseHoverEffects(true);
    const auto restore = qScopeGuard([&] { hints->setUseHoverEffects(hovering); });
    ScreenFixture f;
    QVERIFY(f.show(longConversationPage(u"http://127.0.0.1:1/i.png"_s), {720, 1000}));
    QTRY_VERIFY(f.state()->hasData());
    QVERIFY(f.settled());
    QQuickItem *bubble = f.item(u"chat-bubble-message-20"_s);
    QVERIFY(waitUntilStill(bubble));
    QTest::mouseClick(f.view.get(), Qt::RightButton, {}, centreOf(bubble));
    QTRY_VERIFY(f.item(u"chat-action-delete"_s));
    f.clock().advance(400ms);
    QVERIFY(f.settled());
    // The composer's and the menu's icon buttons, each named as its tool tip reads.
    QStringList names;
    visitItems(f.view->rootObject(), [&](QQuickItem *item) {
        if (!item->isVisible() ||
            !QString::fromLatin1(item->metaObject()->className()).startsWith(u"AppIconButton"_s))
            return;
        const QString tip = item->property("toolTipText").toString();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        QVERIFY2(!tip.isEmpty(), qPrintable(item->objectName()));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), tip);
        names.append(tip);
    });
    for (const QString &name : {u"Attach"_s, u"Send"_s, u"Reply"_s, u"Edit"_s, u"Delete"_s})
        QVERIFY2(names.contains(name), qPrintable(names.join(u", "_s)));
    // Resting the pointer on one shows its name.
    QQuickItem *edit = f.item(u"chat-action-edit"_s);
    QTest::mouseMove(f.view.get(), centreOf(edit));
    const auto tipShown = [&] {
        bool shown = false;
        visitItems(f.view->contentItem(), [&](QQuickItem *item) {
            for (QQuickItem *at = item; at && !shown; at = at->parentItem()) {
                if (at->inherits("QQuickPopupItem"))
                    shown = item->isVisible() && item->property("text").toString() == u"Edit"_s;
            }
        });
        return shown;
    };
    QTRY_VERIFY(tipShown());
}

void ConversationScreensTest::readOnlyNotice()
{
    ScreenFixture f({12, ConversationType::dm, std::nullopt, std::nullopt});
    f.threads = Json::array({conversationJson(12, "DM", std::nullopt)});
    f.threads[0]["dm_availability"] = {{"is_available", false}, {"reason", "USER_DEACTIVATED"}};
    QVERIFY(f.show(messagePage(1, 3, 1, 3)));
    QTRY_VERIFY(f.item(u"chat-disabled-composer-message"_s));
    QCOMPARE(f.item(u"chat-disabled-composer-message"_s)->property("text").toString(),
             Tr::t(u"chat.dm_unavailable_user_deactivated"_s));
    QVERIFY(!f.item(u"chat-composer"_s));
    f.screenshot(u"chat_read_only"_s);
}

// The composer's message reads in the language picked while it shows, without a binding of
// the composer re-entering itself while the switch runs.
void ConversationScreensTest::theComposerFollowsALanguageSwitch()
{
    ScreenFixture f;
    QVERIFY(f.show(messagePage(1, 3, 1, 3)));
    QTRY_VERIFY(f.settled() && f.item(u"chat-composer-field"_s));
    // 2,500 emoji pass the composer's 4,000 characters but are 5,000 units to the service.
    QString emoji;
    for (int i = 0; i < 2500; ++i)
        emoji += u"😀"_s;
    f.state()->setComposerText(emoji);
    f.state()->submitComposer();
    const auto status = [&] {
        QQuickItem *item = f.item(u"chat-composer-status"_s);
        return item ? item->property("text").toString() : QString();
    };
    QTRY_COMPARE(status(), u"This message is too long. Keep it under 4,000 characters."_s);
    const auto english =
        qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
    Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
    QTRY_COMPARE(status(), u"Diese Nachricht ist zu lang. Erlaubt sind höchstens 4.000 Zeichen."_s);
}

void ConversationScreensTest::setPicker()
{
    ScreenFixture f;
    const auto dated = [](Json set, int days) {
        set["performance_date"] =
            QDateTime(QDate(2026, 1, 1).addDays(days), QTime(19, 30), Qt::LocalTime)
                .toUTC()
                .toString(Qt::ISODate)
                .toStdString();
        return set;
    };
    const auto set = [](qint64 id, const char *title) {
        return Json{{"id", id},
                    {"title", title},
                    {"organization_id", 3},
                    {"user_id", 7},
                    {"set_type", "rehearsal"},
                    {"song_count", 3},
                    {"created_at", "2025-01-01T00:00:00Z"},
                    {"updated_at", "2025-01-01T00:00:00Z"}};
    };
    f.service.on(
        u"GET"_s, u"/setlist"_s,
        FakeReply::json(200, envelope(Json::array({set(1, "b"), dated(set(2, "last month"), -30),
                                                   dated(set(3, "next week"), 7), set(4, "A"),
                                                   dated(set(5, "yesterday"), -1),
                                                   dated(set(6, "tomorrow"), 1)}))));
    QVERIFY(f.loadThreads());
    f.view = showScreen(f.container(),
                        QUrl(u"qrc:/Melodeck/Conversation/ChatAttachmentPickerDialog.qml"_s),
                        {520, 800}, {{u"kind"_s, u"setlist"_s}, {u"organizationId"_s, 3}});
    QVERIFY(f.view);
    QTRY_VERIFY(f.settled() && f.item(u"chat-picker-tile-0"_s));
    f.screenshot(u"chat_set_picker"_s);
    auto *picker = f.view->rootObject()->findChild<QObject *>(u"chat-picker-state"_s);
    QVERIFY(picker);
    QStringList titles;
    for (const QVariant &item : picker->property("items").toList())
        titles.append(item.toMap().value(u"title"_s).toString());
    QCOMPARE(titles, (QStringList{u"tomorrow"_s, u"next week"_s, u"yesterday"_s, u"last month"_s,
                                  u"A"_s, u"b"_s}));
    f.screenshot(u"chat_set_picker"_s);
}

// The attach menu's song entry opens the set lists' picker in chat mode over the chat's
// organisation songs; the song picked is staged in the composer and its filter is kept.
void ConversationScreensTest::songAttachment()
{
    std::vector<Override> overrides = chatProviderOverrides();
    for (Override &override : conversationProviderOverrides())
        overrides.push_back(std::move(override));
    ScreenFixture f({3, ConversationType::org, std::nullopt, 3}, std::move(overrides));
    Json songs = Json::array();
    for (qint64 id = 1; id <= 3; ++id)
        songs.push_back(songJson(id, u"Hymn %1"_s.arg(id), u"2026-01-01T10:00:00Z"_s, 3));
    f.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, pageOf(songs, 1, 50, 3)));
    f.service.on(u"GET"_s, u"/song/tags/suggest"_s, FakeReply::json(200, envelope(Json::array())));
    QVERIFY(f.showOnNavigator(chatPage(Json::array({messageJson(1, u"Hello"_s, 9, 0)}), 1, 1)));
    QTRY_VERIFY(f.settled() && f.state()->hasData());

    QSignalSpy requested(f.state(), &ConversationChatPanelState::attachmentPickerRequested);
    f.state()->handleAttachOptionSelected(u"song"_s);
    QCOMPARE(requested.count(), 1);
    QQuickItem *dialog = nullptr;
    // Dialogs stand on the navigator's window, outside the page's items.
    const auto findDialog = [&] {
        return f.view->rootObject()->findChild<QQuickItem *>(u"addSongsToSetlistDialog"_s);
    };
    QTRY_VERIFY((dialog = findDialog()));
    QCOMPARE(dialog->property("chatAttachment").toBool(), true);
    auto *picker = dialog->property("picker").value<QObject *>();
    QVERIFY(picker);
    const auto *rows = picker->property("rows").value<QAbstractItemModel *>();
    QTRY_COMPARE(rows ? rows->rowCount() : 0, 3);
    QTRY_COMPARE(dialog->property("opacity").toDouble(), 1.0);
    const RecordedRequest asked = f.service.requests(u"GET"_s, u"/song"_s).first();
    QCOMPARE(asked.query.queryItemValue(u"scope"_s), u"organization"_s);
    QCOMPARE(asked.query.queryItemValue(u"organization_id"_s), u"3"_s);
    QTRY_VERIFY(f.settled());
    f.screenshot(u"chat_song_picker"_s);

    QVERIFY(QMetaObject::invokeMethod(picker, "toggleSong", Q_ARG(int, 1)));
    QTRY_VERIFY(!findDialog());
    QTRY_VERIFY(f.state()->stagedAttachment().has_value());
    QCOMPARE(f.state()->stagedAttachment()->type(), ConversationAttachmentType::song);
    QCOMPARE(f.state()->stagedAttachment()->title(), u"Hymn 2"_s);
    QTRY_COMPARE(f.item(u"chat-composer-banner"_s)->height(), 58.0);
    f.screenshot(u"chat_song_attached"_s);
}

// A message the service deletes folds away over 300 ms of the screen's clock, fading and
// sliding down, and is gone after it.
void ConversationScreensTest::deletedRowFoldsOnTheClock()
{
    ScreenFixture f;
    QVERIFY(f.show(chatPage(
        Json::array({messageJson(3, u"Third"_s, 9, 120), messageJson(2, u"Second"_s, 9, 60),
                     messageJson(1, u"First"_s, 9, 0)}),
        1, 3)));
    QTRY_VERIFY(f.settled() && f.subscribed() && f.item(u"chat-row-message-2"_s));
    QQuickItem *row = f.item(u"chat-row-message-2"_s);
    const double full = row->height();
    QVERIFY(full > 0);
    f.send(Json{{"event_id", "gone"},
                {"event_type", "message_deleted"},
                {"conversation_id", 3},
                {"message_id", 2}});
    QTRY_VERIFY(f.row(1, ChatMessageRowsModel::ExitingRole).toBool());
    f.settled();
    f.registry.clock.advance(144ms);
    QVERIFY(row->height() > 0 && row->height() < full);
    QVERIFY(row->childItems().first()->opacity() < 1);
    f.registry.clock.advance(160ms);
    QTRY_VERIFY(!f.item(u"chat-row-message-2"_s));
    QCOMPARE(f.rows().rowCount(), 2);
}

// A new reaction's pill grows in over 460 ms and throws a 1200 ms burst; a removed one
// shrinks away, giving its room back to the bubble at 0.08 before it is gone.
void ConversationScreensTest::reactionPillGrowsBurstsAndLeaves()
{
    ScreenFixture f;
    QVERIFY(f.show(chatPage(Json::array({messageJson(1, u"Sing it"_s, 9, 0)}), 1, 1)));
    QTRY_VERIFY(f.settled() && f.subscribed() && f.item(u"chat-row-message-1"_s));
    Json reacted = messageJson(1, u"Sing it"_s, 9, 0);
    reacted["reactions"] = Json::array({{{"emoji", "👍"}, {"count", 1}, {"users", {{{"id", 9}}}}}});
    f.send(chatEvent(u"r1"_s, "reaction_added", 3, reacted));
    QQuickItem *pill = nullptr;
    QTRY_VERIFY((pill = f.item(u"reaction-pill-👍"_s)));
    QTRY_VERIFY(f.view->rootObject()->window()->contentItem()->findChild<QQuickItem *>(
        u"emoji-reaction-burst"_s));
    QVERIFY(pill->opacity() < 1);
    auto *row = qobject_cast<QQuickItem *>(pill->parentItem()->parentItem()->parentItem());
    QVERIFY(row);
    QQuickItem *content = findItem(pill, u"reaction-pill-content"_s);
    // It grows out of its start edge, and the row with it.
    f.registry.clock.advance(224ms);
    QVERIFY(pill->width() > 0 && pill->width() < content->width() + 12);
    QCOMPARE(content->x(), 6.0);
    QVERIFY(row->height() > 0 && row->height() < 34);
    f.registry.clock.advance(240ms);
    QCOMPARE(pill->opacity(), 1.0);
    QCOMPARE(row->height(), 34.0);
    const double full = pill->width();
    QVERIFY(full > 0);
    f.registry.clock.advance(800ms);
    QTRY_VERIFY(!f.view->rootObject()->window()->contentItem()->findChild<QQuickItem *>(
        u"emoji-reaction-burst"_s));

    Json cleared = messageJson(1, u"Sing it"_s, 9, 0);
    cleared["reactions"] = Json::array();
    f.send(chatEvent(u"r2"_s, "reaction_removed", 3, cleared));
    QTRY_VERIFY(pill->property("exiting").toBool());
    // Shrinking, still holding its room.
    f.registry.clock.advance(208ms);
    QVERIFY(pill->width() < full && pill->width() > 0);
    QVERIFY(row->height() > 0);
    // The linear value passes 0.08 between the frames at 416 and 432 ms: the row gives its
    // room back from then, over 460 ms of its own, and the pill goes at 460 ms.
    f.registry.clock.advance(208ms);
    QCOMPARE(row->height(), 34.0);
    f.registry.clock.advance(16ms);
    QVERIFY(findItem(f.view->rootObject(), u"reaction-pill-👍"_s));
    f.registry.clock.advance(48ms);
    QTRY_VERIFY(!findItem(f.view->rootObject(), u"reaction-pill-👍"_s));
    QVERIFY(row->height() > 17 && row->height() < 34);
    f.registry.clock.advance(192ms);
    QVERIFY(row->height() > 0 && row->height() < 17);
    f.registry.clock.advance(240ms);
    QCOMPARE(row->height(), 0.0);
}

// A quote whose message is fully on screen highlights it 80 ms later without moving the list,
// for 2400 ms.
void ConversationScreensTest::jumpToAVisibleMessage()
{
    JumpFixture f;
    QVERIFY(f.showMessages(8, 5));
    const double before = f.contentY();
    f.jump()->handleReplyPreviewTap(5);
    QVERIFY(f.drawnFrame());
    QVERIFY(!f.jump()->pending());
    f.registry.clock.advance(79ms);
    QCOMPARE(f.highlightOf(5), 0);
    f.registry.clock.advance(1ms);
    QVERIFY(f.highlightOf(5) > 0);
    QCOMPARE(f.contentY(), before);
    // The bubble swells over 180 ms, a band crosses it over 1500 ms, it settles in 180 ms.
    f.settled();
    QQuickItem *shimmer = findItem(f.rowItem(5), u"chat-bubble-shimmer"_s);
    QVERIFY(shimmer && shimmer->isVisible());
    f.registry.clock.advance(192ms);
    QCOMPARE(shimmer->parentItem()->scale(), 1.1);
    f.registry.clock.advance(1504ms);
    f.registry.clock.advance(192ms);
    QCOMPARE(shimmer->parentItem()->scale(), 1.0);
    QVERIFY(!shimmer->isVisible());
    // The highlight itself lasts 2400 ms from its start.
    f.registry.clock.advance(2399ms - (192ms + 1504ms + 192ms));
    QVERIFY(f.highlightOf(5) > 0);
    f.registry.clock.advance(1ms);
    QCOMPARE(f.highlightOf(5), 0);
}

// A built row at the list's top edge is first centred over 320 ms, then highlighted at 340 ms.
void ConversationScreensTest::jumpCentresARowAtTheTop()
{
    JumpFixture f;
    QVERIFY(f.showMessages(40, 1));
    QQuickItem *area = f.item(u"chat-message-list"_s);
    // The oldest row on screen that reaches above 12 px from the top.
    qint64 target = 0;
    for (qint64 id = 1; id < 40 && !target; ++id) {
        QQuickItem *row = f.rowItem(id);
        if (!row)
            continue;
        const QRectF rect = row->mapRectToItem(area, {0, 0, row->width(), row->height()});
        if (rect.bottom() > 0 && rect.top() < 12)
            target = id;
    }
    QVERIFY(target > 0);
    f.jump()->handleReplyPreviewTap(target);
    QVERIFY(f.drawnFrame());
    f.step(20);
    QQuickItem *row = f.rowItem(target);
    QVERIFY(row);
    const QRectF rect = row->mapRectToItem(area, {0, 0, row->width(), row->height()});
    QVERIFY2(std::abs(rect.center().y() - area->height() / 2) < 2,
             qPrintable(u"row centre %1 in %2"_s.arg(rect.center().y()).arg(area->height())));
    // 320 ms of the centring have passed; the highlight starts 340 ms after the jump.
    f.registry.clock.advance(19ms);
    QCOMPARE(f.highlightOf(target), 0);
    f.registry.clock.advance(1ms);
    QVERIFY(f.highlightOf(target) > 0);
}

// A message 300 rows up, loaded but not built, is reached by at most 6 animated seeks.
void ConversationScreensTest::jumpSeeksFarUp()
{
    JumpFixture f;
    QVERIFY(f.showMessages(400, 100));
    QCOMPARE(f.rows().indexOfMessage(100), 300);
    QVERIFY(!f.rowItem(100));
    f.jump()->handleReplyPreviewTap(100);
    for (int i = 0; i < 600 && f.highlightOf(100) <= 0; ++i)
        f.step();
    QVERIFY(f.highlightOf(100) > 0);
    QVERIFY2(f.jump()->seeks() >= 1 && f.jump()->seeks() <= 6,
             qPrintable(QString::number(f.jump()->seeks())));
    QVERIFY(f.rowItem(100));
    f.screenshot(u"chat_jump_highlight"_s);
}

// A quoted message that is not held is loaded with its neighbours and then reached; when the
// load fails the toast says so and the list stays.
void ConversationScreensTest::jumpLoadsTheContext()
{
    JumpFixture f;
    f.service.onSequence(
        u"GET"_s, u"/conversations/3/messages/2/context"_s,
        // An answer that is no context: the toast takes the jump's own text.
        {FakeReply::json(200, Json::array()),
         FakeReply::json(
             200,
             Json{{"content",
                   {{"target_message_id", 2},
                    {"messages", Json::array({messageJson(2, u"Old"_s, 9, -90000),
                                              messageJson(3, u"Older reply"_s, 9, -89000)})}}}})});
    Json items = Json::array();
    for (int id = 30; id >= 10; --id)
        items.push_back(messageJson(id, u"Message %1"_s.arg(id), 9, id * 60));
    QVERIFY(f.show(chatPage(items, 1, 40, 21)) && f.waitSettled());
    const double before = f.contentY();
    f.jump()->handleReplyPreviewTap(2);
    QTRY_COMPARE(f.toast(), u"Couldn't load the message you're looking for."_s);
    f.step(30);
    QCOMPARE(f.contentY(), before);
    QVERIFY(!f.jump()->pending());

    f.jump()->handleReplyPreviewTap(2);
    QTRY_VERIFY(f.rows().indexOfMessage(2) >= 0);
    for (int i = 0; i < 600 && f.highlightOf(2) <= 0; ++i)
        f.step();
    QVERIFY(f.highlightOf(2) > 0);
}

QTEST_MAIN(ConversationScreensTest)
#include "test_conversation_screens.moc"
