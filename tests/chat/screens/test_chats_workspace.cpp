/*
 * Drives the chats workspace, the board for starting a chat and the phone's chat pages as real QML
 * screens against a scripted HTTP service. A test builds a fixture, registers the replies it
 * needs, shows a screen, then acts through the state objects, taps or key presses and checks
 * state, items on show and request counts. Workspace pushes the workspace screen onto a bare
 * navigator, while MainScreenChat hosts the main screen so that a resized window can switch
 * layouts. Work finishes on later turns of the event loop, so a settled() call or a QTRY macro
 * usually stands between an action and its check. Delays run on the fixture's clock, which the
 * tests advance by hand.
 */
#include "chat_screens_fixture.h"

#include "chat/conversation/panel/conversation_chat_panel_state.h"
#include "chat/providers/conversation_resolution_provider.h"
#include "chat/providers/conversation_threads_provider.h"
#include "chat/screens/board/chat_targets_state.h"
#include "chat/screens/workspace/chats_workspace_state.h"
#include "features/auth/presentation/root_navigator.h"
#include "features/setlists/application/setlists_notifier.h"
#include "idle_frames.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/chat_screens_port.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The attachment in the form that the screen's chatAttachment property takes, a plain map and not
// a typed object.
QVariantMap shellAttachment()
{
    return {{u"type"_s, u"song"_s}, {u"targetId"_s, 12}, {u"organizationId"_s, 3}};
}

// The threads come out in the order of the ids and differ in nothing but the id passed, so a test
// that needs two conversations to choose from just lists two numbers.
Json threadsOf(std::initializer_list<qint64> ids)
{
    Json threads = Json::array();
    for (qint64 id : ids)
        threads.push_back(conversationJson(id, "ORG", 3));
    return threads;
}

} // namespace

class ChatsWorkspaceTest : public QObject
{
    Q_OBJECT

    struct Workspace : ChatScreensFixture
    {
        // Stops at the first step that fails and returns false, so QVERIFY(f.show()) ends a test
        // before anything dereferences a missing page or state. The properties are there when the
        // screen is created, which lets a test start with a request already waiting. The key
        // active is inserted last and so replaces a value the caller gave for it.
        bool show(QSize size = {1280, 800}, QVariantMap properties = {})
        {
            if (!loadThreads() || !showNavigator(size))
                return false;
            properties.insert(u"active"_s, true);
            page = push(u"ChatsWorkspaceScreen"_s, properties);
            // panes() is called on the state right below, so a page without a workspace object has
            // to end here.
            if (!page || !state())
                return false;
            // Every change of the panes below keeps the model's invariants.
            panesTester = std::make_unique<QAbstractItemModelTester>(
                state()->panes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            return settled();
        }
        // Looks the object up through the page's property on each call. It is null before the page
        // exists, and also if the property holds no ChatsWorkspaceState. paneKeys() doesn't check
        // for that, so call it after show() has succeeded.
        ChatsWorkspaceState *state()
        {
            return page ? page->property("workspace").value<ChatsWorkspaceState *>() : nullptr;
        }
        QStringList paneKeys() { return state()->panes()->keys(); }
        QQuickItem *pane(const QString &key) { return findItem(page, key); }
        // A change of the main screen's inputs, applied on the next turn.
        void set(const char *name, const QVariant &value)
        {
            // Each write is settled by itself, so the screen sees a row of set() calls as separate
            // changes and not as one. A counter that announces other values therefore has to be
            // written after them.
            page->setProperty(name, value);
            settled();
        }
        QQuickItem *page = nullptr;
        // Held for as long as the fixture lives, because the tester checks the model's signals
        // just while it exists itself.
        std::unique_ptr<QAbstractItemModelTester> panesTester;
    };

    // The main screen as the program has it, with the chat's screens in its chats tab and
    // pages, in a window that can be widened and narrowed.
    struct MainScreenChat : ChatScreensFixture
    {
        bool show(QSize size)
        {
            using namespace Qt::StringLiterals;
            if (!loadThreads())
                return false;
            container().notifier(appToastProvider).attachHost();
            // The StackView makes itself known as NavigatorKey.navigator once it is complete and
            // takes itself out when it is destroyed, so no later test finds a navigator that is
            // gone. The moving property mirrors busy, which is true while a page transition runs.
            view = showHostView(container(), R"(
import QtQuick
import QtQuick.Controls
import Melodeck.Components
StackView {
    id: nav
    initialItem: "qrc:/Melodeck/Shell/MainScreen.qml"
    readonly property bool moving: nav.busy
    Component.onCompleted: NavigatorKey.navigator = nav
    Component.onDestruction: NavigatorKey.navigator = null
}
)",
                                u"main screen host"_s);
            if (!view)
                return false;
            // The engine exists once the host view does, so this has to follow the null check, and
            // it precedes the first settled() so that pages can be pushed afterwards.
            container().read(rootNavigatorProvider)->setEngine(view->engine());
            view->resize(size);
            return settled();
        }
        bool resize(QSize size)
        {
            // The clock stands still unless it is advanced, so what the new layout starts on it
            // would never end by itself. The 400 ms carry it on before the screen is expected to
            // settle.
            view->resize(size);
            clock().advance(400ms);
            return settled();
        }
        // Conversation 3 as a thread opens it on the phone.
        bool openPhoneConversation()
        {
            container()
                .read(shellNavigatorProvider)
                ->pushNamed(chatScreenUrl(u"ConversationChatScreen"_s),
                            {{u"conversationId"_s, 3},
                             {u"conversationType"_s, u"ORG"_s},
                             {u"organizationId"_s, 3},
                             {u"fallbackTitle"_s, u"Choir"_s}},
                            chatConversationRouteName(3));
            return settled();
        }
        // The composer on show and its panel.
        ConversationChatPanelState *composerPanel()
        {
            // Looked up again on each call, since a change of layout replaces the composer and its
            // panel. The result is null while no composer is on show, which lets a QTRY macro poll
            // it.
            QQuickItem *composer = item(u"chat-composer"_s);
            return composer ? composer->property("panel").value<ConversationChatPanelState *>()
                            : nullptr;
        }
        bool type(const QString &text)
        {
            // The condition both looks for the field and stores it, so field is set once the wait
            // succeeds. The wait is needed right after a change of layout, when the new composer
            // may not be there yet. The keys go to the window, which passes them to the focused
            // item. The text has to be Latin-1, as toLatin1() gives 0 for other characters.
            QQuickItem *field = nullptr;
            if (!QTest::qWaitFor(
                    [&] { return settled() && (field = item(u"chat-composer-field"_s)); }))
                return false;
            field->forceActiveFocus();
            for (const QChar character : text)
                QTest::keyClick(view.get(), character.toLatin1());
            return settled();
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the screens are prepared, so that the local times they show don't follow the
        // zone of the machine.
        qputenv("TZ", "Europe/Zagreb");
        setUpScreenTests();
    }
    void init() { qmlWarnings().clear(); }
    // A test also fails if QML warned about something since init() emptied the list. Joining the
    // warnings and comparing with an empty string puts their text into the failure message.
    void cleanup() { QCOMPARE(qmlWarnings().join(u'\n'), QString()); }

    // Four panes stay alive. Tapping 1 to 5 leaves 5, 4, 3, 2, most recent first. Tapping 3 again
    // reuses its item and moves it to the front, giving 3, 5, 4, 2. Opening 1 then needs a place,
    // and 2 is the one to go although 3 was opened after it and 4 later still: what counts is the
    // last use.
    void recentPanesStayAliveAndTheOldestGoes()
    {
        Workspace f;
        f.threads = threadsOf({1, 2, 3, 4, 5});
        for (qint64 id : {1, 2, 4, 5})
            f.service.on(u"GET"_s, u"/conversations/%1/messages"_s.arg(id),
                         [](const RecordedRequest &) {
                             return FakeReply::json(200, messagePage(1, 2, 1, 2));
                         });
        f.service.on(u"GET"_s, u"/conversations/3/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(200, messagePage(1, 2, 1, 2));
        });
        QVERIFY(f.show());
        for (qint64 id : {1, 2, 3, 4, 5})
            f.state()->tapThread(id);
        f.settled();
        QCOMPARE(f.paneKeys().size(), 4);
        QVERIFY(!f.paneKeys().contains(u"chat-thread-1"_s));
        QPointer<QQuickItem> third = f.pane(u"chat-thread-3"_s);
        QVERIFY(third);
        f.state()->tapThread(3);
        f.settled();
        // Had the pane been built again, third would have turned null with the old item, and the
        // comparison would fail.
        QCOMPARE(f.pane(u"chat-thread-3"_s), third.data());
        QCOMPARE(f.state()->selection().detailCache().first(), ChatDetailEntry::conversation(3));
        // A QPointer turns null when its object is destroyed, so the wait below proves that the
        // pane was deleted and not merely hidden.
        QPointer<QQuickItem> second = f.pane(u"chat-thread-2"_s);
        f.state()->tapThread(1);
        f.settled();
        // The oldest (2) went; the first, opened again, is new.
        QTRY_VERIFY(!second);
        QVERIFY(f.pane(u"chat-thread-1"_s));
        QVERIFY(f.item(u"chatThreadDetail_1"_s));
        f.screenshot(u"chats_workspace_selected"_s);
    }

    // An open conversation on which nothing moves draws no frame.
    void anOpenConversationDrawsNothingAtRest()
    {
        Workspace f;
        f.threads = threadsOf({1, 2});
        f.service.on(u"GET"_s, u"/conversations/1/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(200, messagePage(1, 2, 1, 2));
        });
        QVERIFY(f.show());
        f.state()->tapThread(1);
        f.settled();
        QTRY_VERIFY(f.item(u"chatThreadDetail_1"_s));
        // The detail's arrival can itself start animations, so the screen has to come to rest once
        // more before frames are counted.
        f.settled();
        // The names of the animations still running serve as the failure message, which points
        // straight at what keeps drawing.
        QVERIFY2(framesAtRest(*f.view) == 0,
                 qPrintable(runningAnimations(f.view->contentItem()).join(u'\n')));
    }

    void anUnsentDraftFollowsTheLayout_data()
    {
        QTest::addColumn<bool>("replyAndSet");
        QTest::newRow("text") << false;
        QTest::newRow("text answering a message, with a set picked") << true;
    }

    // What is typed and not sent on the phone's page of a conversation, with the message it
    // answers and the set picked for it, is in the chats workspace's composer once the window
    // widens, and back on the phone's page once it narrows again.
    void anUnsentDraftFollowsTheLayout()
    {
        QFETCH(bool, replyAndSet);
        MainScreenChat f;
        QVERIFY(f.show({420, 800}));
        QVERIFY(f.openPhoneConversation());
        QTRY_VERIFY(f.item(u"conversationChatScreen"_s));
        QVERIFY(f.type(u"See you at eight"_s));
        ConversationChatPanelState *phone = f.composerPanel();
        QVERIFY(phone);
        QCOMPARE(phone->composerText(), u"See you at eight"_s);
        if (replyAndSet) {
            // The message is named by the string key message-2 here, while the panel later reports
            // it by the number 2.
            phone->startReplying(u"message-2"_s);
            phone->stageSetlist(chatSet(44, "Evensong", 3));
        }
        f.screenshot(u"chat_draft_phone"_s);

        QVERIFY(f.resize({1280, 800}));
        QTRY_VERIFY(f.item(u"chatThreadDetail_3"_s));
        // The phone's page has to be gone before the composer is looked up, or the lookup could
        // still find the old one.
        QTRY_VERIFY(!f.item(u"conversationChatScreen"_s));
        ConversationChatPanelState *wide = nullptr;
        // Each poll fetches the panel anew. The phone's panel may be destroyed by now, so phone is
        // compared as an address and no longer dereferenced.
        QTRY_VERIFY((wide = f.composerPanel()) && wide != phone &&
                    wide->composerText() == u"See you at eight"_s);
        QTRY_COMPARE(f.text(u"chat-composer-field"_s), u"See you at eight"_s);
        // This holds for both rows: a draft of plain text must not pick up a reply or an
        // attachment on its way.
        QCOMPARE(wide->replyingToMessage().has_value(), replyAndSet);
        QCOMPARE(wide->stagedAttachment().has_value(), replyAndSet);
        if (replyAndSet) {
            QCOMPARE(wide->replyingToMessage()->id(), 2);
            QCOMPARE(wide->stagedAttachment()->fields().setlistId, std::optional<qint64>(44));
        }
        f.screenshot(u"chat_draft_widened"_s);

        // Nothing is cleared first, so the keys land behind the text that was carried over. The
        // result "See you at eight tomorrow" shows that the draft was put into the field with the
        // cursor at its end.
        QVERIFY(f.type(u" tomorrow"_s));
        QVERIFY(f.resize({420, 800}));
        QTRY_VERIFY(f.item(u"conversationChatScreen"_s));
        ConversationChatPanelState *narrow = nullptr;
        QTRY_VERIFY((narrow = f.composerPanel()) &&
                    narrow->composerText() == u"See you at eight tomorrow"_s);
        QTRY_COMPARE(f.text(u"chat-composer-field"_s), u"See you at eight tomorrow"_s);
        QCOMPARE(narrow->stagedAttachment().has_value(), replyAndSet);
        f.screenshot(u"chat_draft_narrowed"_s);
    }

    // A target consists of several properties and takes effect when chatTargetSignal changes.
    // Conversation 3 with counter 1 is selected at the start. Writing 9 while the counter stays at
    // 1 leaves 3 selected. Conversation 3 with message 77 then counts as a new request because the
    // counter goes to 2, even though the same conversation is selected again.
    void requestsApplyOncePerCounter()
    {
        Workspace f;
        QVERIFY(f.show({1280, 800}, {{u"chatConversationId"_s, 3}, {u"chatTargetSignal"_s, 1}}));
        QCOMPARE(f.state()->selection().selectedConversationId(), 3);
        // A rebuild with the same counter does nothing.
        f.set("chatConversationId", 9);
        QCOMPARE(f.state()->selection().selectedConversationId(), 3);
        f.state()->openNewChat();
        f.settled();
        QTRY_VERIFY(f.item(u"chats-workspace-new-chat"_s));
        f.set("chatFocusMessageId", 77);
        f.set("chatConversationId", 3);
        // The counter comes last. Raised first, it would still find conversation 9 and no message,
        // since set() settles after each write.
        f.set("chatTargetSignal", 2);
        QCOMPARE(f.state()->selection().focusMessageId(), 77);
        // A request for a conversation also closes the board for a new chat, in the state and on
        // the screen.
        QTRY_VERIFY(!f.state()->newChatOpen() && !f.item(u"chats-workspace-new-chat"_s));
    }

    // An attachment that comes without a conversation (-1) waits for the user's choice. The first
    // thread tapped, 4, gets it and attachmentTaken is emitted once. Thread 3, opened afterwards,
    // must find nothing left to take.
    void anAttachmentGoesToTheFirstChoice()
    {
        Workspace f;
        f.threads = threadsOf({3, 4});
        f.service.on(u"GET"_s, u"/conversations/4/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(200, messagePage(1, 2, 1, 2));
        });
        QVERIFY(f.show({1280, 800}, {{u"chatConversationId"_s, 3}, {u"chatTargetSignal"_s, 1}}));
        QSignalSpy taken(f.state(), &ChatsWorkspaceState::attachmentTaken);
        f.set("chatConversationId", -1);
        f.set("chatAttachment", shellAttachment());
        f.set("chatAttachmentSignal", 1);
        f.set("chatTargetSignal", 2);
        // The empty target leaves no pane at all, not even one for conversation 3, with which the
        // screen was opened.
        QCOMPARE(f.paneKeys(), QStringList());
        QTRY_VERIFY(f.item(u"chatThreadPlaceholder"_s));
        f.screenshot(u"chats_workspace_placeholder"_s);
        // Reads the panel's state through the meta-object system, so its type needn't be known
        // here. A missing panel or state gives false and not a crash, which makes the lambda fit
        // for polling.
        const auto staged = [&f](qint64 id) {
            QQuickItem *panel =
                findItem(f.pane(u"chat-thread-%1"_s.arg(id)), u"chatThreadDetailPanel"_s);
            auto *state = panel ? panel->property("chatState").value<QObject *>() : nullptr;
            return state && state->property("pendingAttachment").isValid();
        };
        f.state()->tapThread(4);
        f.settled();
        QCOMPARE(taken.count(), 1);
        QTRY_VERIFY(staged(4));
        f.state()->tapThread(3);
        f.settled();
        QCOMPARE(taken.count(), 1);
        // staged() is false for a pane that isn't there as well, so the pane is awaited before its
        // answer is used as a negative check.
        QTRY_VERIFY(f.pane(u"chat-thread-3"_s));
        QVERIFY(!staged(3));
    }

    // Conversation 99 is requested before anything knows it, so the placeholder stays and the
    // selected id reads -1. The request isn't lost: as soon as a summary for 99 is in the
    // resolution cache, the pane appears without a new counter value.
    void anUnknownConversationWaitsForTheResolutionCache()
    {
        Workspace f;
        QVERIFY(f.show({1280, 800}, {{u"chatConversationId"_s, 99}, {u"chatTargetSignal"_s, 1}}));
        QCOMPARE(f.state()->shownPaneKind(), u"placeholder"_s);
        QCOMPARE(f.state()->selectedConversationId(), -1);
        f.container()
            .notifier(conversationResolutionProvider)
            .cache(ConversationSummaryResponse::fromJson(conversationJson(99, "ORG", 3)));
        f.service.on(u"GET"_s, u"/conversations/99/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(200, messagePage(1, 2, 1, 2));
        });
        QTRY_COMPARE(f.state()->shownPaneKind(), u"conversation"_s);
        QCOMPARE(f.state()->selectedConversationId(), 99);
    }

    void aSetListShowsItsChatPaneUntilItsConversationIsKnown()
    {
        Workspace f;
        f.setlists = Json::array({chatSetJson(44, "Evensong", 3)});
        f.serveSet(chatSetJson(44, "Evensong", 3));
        QVERIFY(f.show());
        // selectSetlist() is given a bare id, so the set lists are awaited before one is picked.
        QTRY_VERIFY(f.container().read(setlistsApiProvider).hasValue());
        f.state()->selectSetlist(44);
        f.settled();
        QCOMPARE(f.state()->shownPaneKind(), u"setlist"_s);
        QVERIFY(f.pane(u"setlist-conversation-44"_s));
        f.container()
            .notifier(conversationResolutionProvider)
            .cache(ConversationSummaryResponse::fromJson(conversationJson(90, "SETLIST", 3, 44)));
        f.service.on(u"GET"_s, u"/conversations/90/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(200, messagePage(1, 2, 1, 2));
        });
        QTRY_COMPARE(f.state()->shownPaneKind(), u"conversation"_s);
        // The pane keyed by the set stays alive beside the new one keyed by conversation 90, which
        // makes two. That is why the revocation below passes both ids, 44 and 90.
        QCOMPARE(f.paneKeys().size(), 2);
        // Revoked: both of the set's panes go.
        f.state()->handleChatAccessRevoked(44, 90);
        f.settled();
        QCOMPARE(f.paneKeys(), QStringList());
    }

    void pagesNearTheEndOnce()
    {
        Workspace f;
        // Page 2 is never answered, so the load stays under way while the test counts requests.
        // The handler reads f.threads when a request comes in and not when it is registered.
        f.service.on(u"GET"_s, u"/conversations"_s, [&f](const RecordedRequest &request) {
            if (request.query.queryItemValue(u"page"_s) == u"2"_s)
                return FakeReply::noAnswer();
            return FakeReply::json(200, chatPage(f.threads, 1, 120, 50));
        });
        QVERIFY(f.show());
        const int before = f.count(u"GET"_s, u"/conversations"_s);
        // With 1000 as the end, 600 leaves 400 and asks for nothing, while 640 leaves 360 and asks
        // for page 2. The call with 700 comes while that page is still out and must not add a
        // request. The limit thus lies between these two distances, and the count rises by exactly
        // one.
        f.state()->handleThreadScroll(600, 1000);
        // A request sent by mistake would need time to arrive, so the test waits before it checks
        // that the count has not changed.
        f.quiet();
        QCOMPARE(f.count(u"GET"_s, u"/conversations"_s), before);
        f.state()->handleThreadScroll(640, 1000);
        f.state()->handleThreadScroll(700, 1000);
        QTRY_COMPARE(f.count(u"GET"_s, u"/conversations"_s), before + 1);
        f.quiet();
        QCOMPARE(f.count(u"GET"_s, u"/conversations"_s), before + 1);
        QVERIFY(f.state()->loadingMore());
        f.service.releaseHeld();
    }

    // The provider's number follows the active property: 1 when shown, 0 when inactive, 1 again.
    // Destroying the view while the screen is active has to take its share back too, or the count
    // would stay at 1 with no workspace left.
    void disposalLowersTheInboxCountOnce()
    {
        Workspace f;
        QVERIFY(f.show());
        auto &inbox = f.container().notifier(activeChatInboxProvider);
        QTRY_COMPARE(inbox.state(), 1);
        f.set("active", false);
        QCOMPARE(inbox.state(), 0);
        f.set("active", true);
        QCOMPARE(inbox.state(), 1);
        f.view.reset();
        // This lets work that the destruction put off run. From the reset on, page points to an
        // item that no longer exists, so set(), state() and pane() must not be called any more.
        f.frame();
        QCOMPARE(inbox.state(), 0);
    }

    void workspaceStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("skeleton") << u"skeleton"_s;
        QTest::newRow("error") << u"error"_s;
    }
    void workspaceStates()
    {
        QFETCH(QString, state);
        Workspace f;
        f.service.on(u"GET"_s, u"/conversations"_s, [state](const RecordedRequest &) {
            return state == u"skeleton"_s
                       ? FakeReply::noAnswer()
                       : FakeReply::json(500, Json{{"code", "INTERNAL"}, {"detail", "x"}});
        });
        // show() can't be used here: it insists on loadThreads() succeeding, and in both rows the
        // thread list gets no proper answer.
        QVERIFY(f.showNavigator({1280, 800}));
        f.page = f.push(u"ChatsWorkspaceScreen"_s, {{u"active"_s, true}});
        // The error shows after repeated attempts and not after the first failure. Each round lets
        // a request fail, then moves the clock 7 s on towards the next attempt. The loop ends once
        // the phase is error and gives up after 14 rounds, or 98 s. In the skeleton row it doesn't
        // run at all.
        for (int i = 0; state == u"error"_s && i < 14 && f.state()->phase() != u"error"_s; ++i) {
            f.quiet();
            f.clock().advance(7s);
        }
        QTRY_VERIFY(f.settled() && f.item(state == u"skeleton"_s ? u"chatsWorkspaceSkeleton"_s
                                                                 : u"chatsWorkspaceError"_s));
        f.screenshot(u"chats_workspace_"_s + state);
        f.service.releaseHeld();
    }

    void infoPaneTakesTwoColumnsInTheWorkspace()
    {
        Workspace f;
        f.threads = Json::array({conversationJson(90, "SETLIST", 3, 44)});
        Json detail = chatSetJson(44, "Evensong", std::nullopt);
        detail["participants"] = Json::array({participantJson(7), participantJson(8, "Bo")});
        f.serveSet(detail);
        f.service.on(u"GET"_s, u"/conversations/90/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(200, messagePage(1, 2, 1, 2));
        });
        QVERIFY(f.show({1400, 800}));
        f.state()->tapThread(90);
        QVERIFY(f.tap(u"chatThreadDetailInfo"_s));
        QTRY_VERIFY(f.item(u"chatInfoPaneSplit"_s));
        f.screenshot(u"chats_workspace_info_two_columns"_s);
        // The pane holds a body for each layout: one tap asks once.
        QVERIFY(f.tap(u"chatInfoLeave"_s));
        int questions = 0;
        // item() would be content with one match, so the visible close buttons are counted
        // instead. Two dialogs on top of each other would give 2.
        visitItems(f.view->contentItem(), [&questions](QQuickItem *item) {
            if (item->objectName() == u"dialogCloseButton"_s && item->isVisible())
                ++questions;
        });
        QCOMPARE(questions, 1);
        QVERIFY(f.tap(u"dialogCloseButton"_s));
    }

    void boardSearchAndColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("screenshot");
        // The board's grid is 48 px narrower than the window: 900 and 899 px.
        QTest::newRow("wide") << 948 << QString() << u"chatTargetsTwoColumns"_s
                              << u"chats_board_wide"_s;
        QTest::newRow("narrow") << 947 << QString() << u"chatTargetsOneColumn"_s
                                << u"chats_board_narrow"_s;
        QTest::newRow("no results")
            << 1280 << u"zzz"_s << u"chatTargetsEmpty"_s << u"chats_board_no_results"_s;
    }
    void boardSearchAndColumns()
    {
        QFETCH(int, width);
        QFETCH(QString, query);
        QFETCH(QString, shown);
        QFETCH(QString, screenshot);
        Workspace f;
        Json sets = Json::array();
        // Six sets are one more than the section shows at first, which is where the label +1 below
        // comes from.
        for (int i = 0; i < 6; ++i)
            sets.push_back(chatSetJson(40 + i, "Rehearsal", i, QTime(19, 30), "rehearsal"));
        f.setlists = sets;
        QVERIFY(f.show({width, 800}));
        f.state()->openNewChat();
        f.settled();
        // The board's state is found by its type below the root object, and it exists there just
        // while the board is open.
        auto *targets = f.view->rootObject()->findChild<ChatTargetsState *>();
        QVERIFY(targets);
        QTRY_COMPARE(targets->phase(), u"data"_s);
        targets->setQuery(query);
        f.settled();
        QTRY_VERIFY(f.item(shown));
        // The row that searches for zzz ends with an empty board, which has no section to expand.
        if (query.isEmpty()) {
            QTRY_VERIFY(f.item(u"chatTargetShowMore_sets"_s));
            QCOMPARE(f.item(u"chatTargetShowMore_sets"_s)->property("label"), u"+1"_s);
        }
        f.screenshot(screenshot);
    }

    // While member 8 is being looked up, opening() is true and the choice of member 9 is dropped,
    // not queued: one POST goes out for 8 and none for 9. The 403 ends the lookup and leaves a
    // toast.
    void boardOpensOneChoiceAtATime()
    {
        Workspace f;
        int requests = 0;
        f.service.on(u"POST"_s, u"/conversations/dm/8"_s, [&requests](const RecordedRequest &) {
            ++requests;
            return FakeReply::json(403, Json{{"code", "DM_NOT_AVAILABLE"}, {"detail", "no"}});
        });
        QVERIFY(f.loadThreads());
        // Used here without a screen. Being declared after the fixture, it is destroyed first,
        // while the container it is attached to still exists.
        ChatTargetsState targets;
        targets.setProperty("board", true);
        targets.attach(f.container());
        QTRY_COMPARE(targets.phase(), u"data"_s);
        f.container().notifier(appToastProvider).attachHost();
        targets.openMember(8);
        QVERIFY(targets.opening());
        targets.openMember(9);
        QTRY_VERIFY(!targets.opening());
        QCOMPARE(requests, 1);
        QCOMPARE(f.count(u"POST"_s, u"/conversations/dm/9"_s), 0);
        QVERIFY(f.container().read(appToastProvider).toast.has_value());
    }

    // The request goes on after the board closed: its answer still reaches the workspace, and
    // a failure still says so.
    void aBoardClosedWhileResolvingHandsTheResultOn_data()
    {
        QTest::addColumn<bool>("found");
        QTest::newRow("found") << true;
        QTest::newRow("failed") << false;
    }
    void aBoardClosedWhileResolvingHandsTheResultOn()
    {
        QFETCH(bool, found);
        Workspace f;
        // The request is held open until releaseHeld() hands it an answer, which leaves time to
        // close the board in between.
        f.service.on(u"POST"_s, u"/conversations/dm/8"_s,
                     [](const RecordedRequest &) { return FakeReply::noAnswer(); });
        f.service.on(u"GET"_s, u"/conversations/70/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(200, messagePage(1, 2, 1, 2));
        });
        QVERIFY(f.show());
        f.state()->openNewChat();
        f.settled();
        auto *targets = f.view->rootObject()->findChild<ChatTargetsState *>();
        QVERIFY(targets);
        QTRY_COMPARE(targets->phase(), u"data"_s);
        QPointer<ChatTargetsState> board = targets;
        targets->openMember(8);
        // The POST has to arrive before the board closes, or there would be no held request to
        // answer afterwards.
        QTRY_COMPARE(f.count(u"POST"_s, u"/conversations/dm/8"_s), 1);
        f.state()->closeNewChat();
        // Waits until the board's state object is really destroyed, so the result can't reach the
        // workspace through it.
        QTRY_VERIFY(!board);
        QVERIFY(!f.state()->newChatOpen());
        Json dm = conversationJson(70, "DM", std::nullopt);
        f.service.releaseHeld(
            found ? FakeReply::json(200, chatEnvelope(dm))
                  : FakeReply::json(500, Json{{"code", "INTERNAL"}, {"detail", "x"}}));
        if (found) {
            QTRY_COMPARE(f.state()->selectedConversationId(), qint64(70));
            QTRY_VERIFY(f.pane(u"chat-thread-70"_s));
            QVERIFY(!f.container().read(appToastProvider).toast.has_value());
        } else {
            QTRY_VERIFY(f.container().read(appToastProvider).toast.has_value());
            QCOMPARE(f.state()->selectedConversationId(), qint64(-1));
        }
    }

    // The thread list already holds conversation 90 for set 44, so openSet(44) emits
    // conversationChosen at once and sends no request. Set 45 has no such conversation, so the set
    // itself is handed on through setlistChosen.
    void aKnownSetConversationOpensDirectly()
    {
        Workspace f;
        f.threads = Json::array({conversationJson(90, "SETLIST", 3, 44)});
        f.setlists = Json::array({chatSetJson(44, "Evensong", 3)});
        QVERIFY(f.loadThreads());
        ChatTargetsState targets;
        targets.setProperty("board", true);
        targets.attach(f.container());
        QTRY_COMPARE(targets.phase(), u"data"_s);
        QSignalSpy chosen(&targets, &ChatTargetsState::conversationChosen);
        QSignalSpy setlist(&targets, &ChatTargetsState::setlistChosen);
        targets.openSet(44);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(setlist.count(), 0);
        QCOMPARE(f.count(u"GET"_s, u"/conversations/setlist/44"_s), 0);
        targets.openSet(45);
        QCOMPARE(setlist.count(), 1);
    }

    // Seven members show four and "+3"; expanded, the fifth to seventh come in after 0, 28
    // and 56 ms of the registry's clock.
    void phoneEntrancesFollowTheRegistryClock()
    {
        Workspace f;
        // These six join member 8, whom the fixture has already, which makes seven. Members 8 to
        // 11 show at first, and 12, 13 and 14 come in when the section expands.
        f.members.insert(4,
                         Json::array({chatMemberJson(4, 9, "Cy"), chatMemberJson(4, 10, "Dee"),
                                      chatMemberJson(4, 11, "Eve"), chatMemberJson(4, 12, "Flo"),
                                      chatMemberJson(4, 13, "Gus"), chatMemberJson(4, 14, "Hal")}));
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator({420, 800}));
        f.push(u"NewConversationScreen"_s);
        QTRY_VERIFY(f.item(u"chatTargetShowMore_members"_s));
        QCOMPARE(f.item(u"chatTargetShowMore_members"_s)->property("label"), u"+3"_s);
        QVERIFY(f.item(u"chatTarget_members-11"_s));
        QVERIFY(!f.item(u"chatTarget_members-12"_s));
        QVERIFY(f.tap(u"chatTargetShowMore_members"_s));
        const auto entered = [&f](int userId) {
            QQuickItem *tile = f.item(u"chatTarget_members-%1"_s.arg(userId));
            return tile && tile->property("entered").toBool();
        };
        QTRY_VERIFY(f.item(u"chatTarget_members-14"_s));
        QVERIFY(entered(11));
        QVERIFY(entered(12));
        QVERIFY(!entered(13));
        // 27 ms stop one short of 28, so the single millisecond after them has to bring in 13.
        // Another 28 make 56 and bring in 14.
        f.clock().advance(27ms);
        QVERIFY(!entered(13));
        f.clock().advance(1ms);
        QVERIFY(entered(13));
        QVERIFY(!entered(14));
        f.clock().advance(28ms);
        QVERIFY(entered(14));
        // The fade runs on the same clock.
        QVERIFY(f.item(u"chatTarget_members-14"_s)->opacity() < 0.5);
        f.clock().advance(400ms);
        QCOMPARE(f.item(u"chatTarget_members-14"_s)->opacity(), 1.0);
    }

    // The stack holds the navigator's first page, the threads and the new conversation. Choosing a
    // member leaves it at three, so the conversation takes the place of the page with the choices,
    // and going back leads to the threads.
    void phoneChoiceReplacesTheScreen()
    {
        Workspace f;
        f.service.on(u"POST"_s, u"/conversations/dm/8"_s, [](const RecordedRequest &) {
            Json dm = conversationJson(70, "DM", std::nullopt);
            // The title is blank but not empty. It must not pass for a name, so the page gets that
            // of the tapped member, Bo.
            dm["title"] = " ";
            return FakeReply::json(200, chatEnvelope(dm));
        });
        f.service.on(u"GET"_s, u"/conversations/70/messages"_s, [](const RecordedRequest &) {
            return FakeReply::json(200, messagePage(1, 2, 1, 2));
        });
        QVERIFY(f.loadThreads());
        QVERIFY(f.showNavigator({420, 800}));
        f.push(u"ChatThreadsScreen"_s);
        f.push(u"NewConversationScreen"_s);
        QTRY_VERIFY(f.item(u"chatTargetSection_members"_s));
        f.screenshot(u"chat_new_conversation"_s);
        QCOMPARE(f.pages(), 3);
        QVERIFY(f.tap(u"chatTarget_members-8"_s));
        QTRY_VERIFY(f.item(u"conversationChatScreen"_s));
        QCOMPARE(f.pages(), 3);
        auto *screen = f.item(u"conversationChatScreen"_s);
        QCOMPARE(screen->property("fallbackTitle"), u"Bo"_s);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(ChatsWorkspaceTest)
#include "test_chats_workspace.moc"
