/*
 * Checks the chat pane of a set list: when it looks up a conversation, what it shows meanwhile and
 * when it asks to be closed. FakeChat stands in for the chat, and fakeChatPane() wires it to the
 * pane's port, so a test decides which conversations are known and whether a lookup fails or
 * hangs. ChatPane::open() attaches a pane state to the container, and advance() moves the fake
 * clock, since the pane waits 340 ms of active time before it resolves or becomes interactive. Two
 * further tests load the QML pane and the set's page around it.
 */
#include "features/auth/application/user_me_notifier.h"
#include "features/setlists/application/setlist_chat_access_revocations.h"
#include "features/setlists/ports/setlist_chat_pane_port.h"
#include "features/setlists/screens/chat_pane/set_chat_subtitle.h"
#include "features/setlists/screens/chat_pane/setlist_conversation_chat_pane_state.h"
#include "features/setlists/screens/workspace_detail/set_workspace_detail_screen_state.h"
#include "registry/notifier.h"
#include "setlist_pages_fixture.h"
#include "setlists_screen_test_case.h"

#include <QSignalSpy>

using namespace melodeck;
using namespace melodeck::test;

namespace {

// What the chat holds of set-list conversations, and how its resolver answers.
class FakeChat : public Notifier<QHash<qint64, SetlistConversation>>
{
public:
    explicit FakeChat(Ref &ref) : Notifier(ref, {}) {}
    void know(qint64 setlistId, qint64 conversationId)
    {
        // Works on a copy and hands it back through setState(), so the pane's lookup sees a new
        // value and not a silent change.
        auto held = state();
        held.insert(setlistId, {conversationId, u"SETLIST"_s, setlistId, 4, u"Set"_s});
        setState(held);
    }
    // Lookups started, counted before the wait, so one still under way is included.
    int requests = 0;
    bool fail = false;
    bool slow = false;
};
const NotifierProvider<FakeChat> fakeChatProvider{u"fakeChatProvider"_s};

// Resolving returns no conversation: it puts one into FakeChat, where findConversation picks it
// up. Set 5 would get conversation 905, which tells a resolved one from the 77 that tests enter
// themselves.
QCoro::Task<void> fakeResolve(ProviderContainer &container, qint64 setlistId)
{
    auto &chat = container.notifier(fakeChatProvider);
    ++chat.requests;
    // `slow` is fixed before the wait, but `fail` is read after it, so `fail` decides by its value
    // at the time the lookup ends.
    const bool slow = chat.slow;
    // Runs on the container's clock, not real time. The usual 10 ms is covered by the tests' 20 ms
    // steps; 600000 ms, ten minutes, keeps a lookup open so that its state can be seen.
    co_await container.clock().sleep(std::chrono::milliseconds(slow ? 600000 : 10));
    if (chat.fail)
        throw std::runtime_error("no conversation");
    chat.know(setlistId, 900 + setlistId);
}

std::vector<Override> fakeChatPane()
{
    SetlistChatPanePort port;
    port.findConversation = [](Ref &ref, qint64 setlistId) -> std::optional<SetlistConversation> {
        // watch() ties the result to FakeChat, so a conversation added later reaches the pane
        // without another call.
        const auto held = ref.watch(fakeChatProvider);
        return held.contains(setlistId) ? std::optional(held.value(setlistId)) : std::nullopt;
    };
    port.resolveConversation = fakeResolve;
    // The panel that would draw the conversation is replaced by a QML file from the source tree;
    // the macro and the path are joined into one literal at compile time.
    return {
        setlistChatPanePortProvider.overrideWithValue(port),
        setlistConversationPanelProvider.overrideWithValue(QUrl::fromLocalFile(QStringLiteral(
            MELODECK_SOURCE_DIR "/tests/features/setlists/screens/FakeConversationPanel.qml")))};
}

// A row of organisation 4 whose chat exists. Without `participant` the user is an outsider to that
// chat: the flag is false and no participants are listed.
Json chatRow(qint64 id, bool participant, int day = 3, QTime time = QTime(19, 30))
{
    Json row = dated(setlistRowJson(id, u"Evensong"_s, 4), day, time);
    row["chat_available"] = true;
    row["is_chat_participant"] = participant;
    // The flag and the participant list are set together, so the row doesn't contradict itself
    // about user 7.
    if (participant)
        row["participants"] = Json::array({participantJson(7)});
    return row;
}

QVariant setVariant(const Json &row)
{
    return QVariant::fromValue(SetlistResponse::fromJson(row));
}

struct ChatPane : Pages
{
    explicit ChatPane(Json rows = listOf({})) : Pages(std::move(rows), fakeChatPane())
    {
        container().read(fakeChatProvider);
    }
    // The caller owns the spy that comes back through `closing`, as it is created with new.
    FakeChat &chat() { return container().notifier(fakeChatProvider); }
    // `closing` counts the pane's requests to close from the start.
    std::unique_ptr<SetlistConversationChatPaneState> open(const Json &row,
                                                           QSignalSpy **closing = nullptr)
    {
        auto pane = std::make_unique<SetlistConversationChatPaneState>();
        pane->setSetlist(setVariant(row));
        pane->setActive(true);
        // The spy has to exist before attach(), because a pane without access may ask to close as
        // soon as it is attached.
        if (closing)
            *closing = new QSignalSpy(pane.get(), &SetlistConversationChatPaneState::accessRevoked);
        pane->attach(container());
        // Waits for the signed-in user to load. The fake clock isn't moved by this, so a test's
        // 340 ms count from the return of open().
        QTest::qWaitFor([&] {
            registry.settle();
            return container().read(userMeProvider).hasValue();
        });
        registry.settle();
        return pane;
    }
    // Time first, then settle(), so that whatever came due runs to its end before the test looks.
    void advance(std::chrono::milliseconds by)
    {
        registry.clock.advance(by);
        settle();
    }
};

} // namespace

class SetlistsChatPaneTest : public SetlistsScreenTestCase
{
    Q_OBJECT
private Q_SLOTS:
    void subtitle_data();
    void subtitle();
    void activeUnder340MsResolvesNothing();
    void knownConversationShowsAtOnceAndActivatesAt340Ms();
    void failedResolveToastsAndRetriesWithOneRequest();
    void revokedConversationShowsUnavailableAndAsksOnceToClose();
    void joinRequiredSeesAnInertConversationOrTheUnavailableState();
    void anotherSetStartsAfresh();
    void paneStatesOnScreen();
    void setPageOpensItsChatInTheSidePane();
};

void SetlistsChatPaneTest::subtitle_data()
{
    QTest::addColumn<QVariant>("date");
    QTest::addColumn<QString>("text");
    // Midnight stands for a date without a time, so no "12:00 AM" may appear.
    QTest::newRow("midnight: the date alone")
        << QVariant(QDateTime(QDate(2026, 1, 3), QTime(0, 0), Qt::LocalTime)) << u"Jan 3, 2026"_s;
    QTest::newRow("evening: with the time")
        << QVariant(QDateTime(QDate(2026, 1, 3), QTime(19, 30), Qt::LocalTime))
        << u"Jan 3, 2026, 7:30\u202FPM"_s;
    QTest::newRow("undated") << QVariant() << u"Unscheduled"_s;
}

void SetlistsChatPaneTest::subtitle()
{
    QFETCH(QVariant, date);
    // The invalid QVariant of the "undated" row becomes nullopt here.
    const std::optional<QDateTime> performance =
        date.isValid() ? std::optional(date.toDateTime()) : std::nullopt;
    QTEST(formatSetChatSubtitle(performance, u"en"_s), "text");
}

void SetlistsChatPaneTest::activeUnder340MsResolvesNothing()
{
    ChatPane f;
    auto pane = f.open(chatRow(5, true));
    QVERIFY(pane->hasAccess());
    // One millisecond short of the limit. The second stretch adds 200 ms, 539 ms of active time in
    // all, and still nothing is resolved: each activation starts the wait anew.
    f.advance(339ms);
    pane->setActive(false);
    f.advance(1000ms);
    pane->setActive(true);
    f.advance(200ms);
    pane->setActive(false);
    f.advance(1000ms);
    QCOMPARE(f.chat().requests, 0);
    QVERIFY(!pane->opened());
    QVERIFY(!pane->interactive());
}

void SetlistsChatPaneTest::knownConversationShowsAtOnceAndActivatesAt340Ms()
{
    ChatPane f;
    // Entered before the pane opens, so the conversation is there from the first look and no
    // lookup is needed.
    f.chat().know(5, 77);
    auto pane = f.open(chatRow(5, true));
    QCOMPARE(pane->bodyKind(), u"conversation"_s);
    QCOMPARE(pane->target().toMap().value(u"conversationId"_s).toLongLong(), 77);
    QCOMPARE(pane->targetKey(), u"setlist-conversation-chat-77"_s);
    // Shown but inert: the 340 ms hold back the interaction, not the picture.
    QVERIFY(!pane->interactive());
    f.advance(339ms);
    QVERIFY(!pane->interactive());
    f.advance(1ms);
    QVERIFY(pane->interactive());
    QCOMPARE(f.chat().requests, 0);
}

void SetlistsChatPaneTest::failedResolveToastsAndRetriesWithOneRequest()
{
    ChatPane f;
    f.chat().fail = true;
    auto pane = f.open(chatRow(5, true));
    QCOMPARE(pane->bodyKind(), u"resolving"_s);
    // Reaches the limit exactly, which starts the lookup; the next 20 ms take it past the fake's
    // 10 ms and into its failure.
    f.advance(340ms);
    QCOMPARE(f.chat().requests, 1);
    f.advance(20ms);
    QCOMPARE(pane->bodyKind(), u"failed"_s);
    QCOMPARE(f.toast(), u"The conversation could not be loaded."_s);
    QCOMPARE(pane->errorMessage(), u"The conversation could not be loaded."_s);
    // It waits for the retry instead of asking again on its own.
    f.advance(1000ms);
    QCOMPARE(f.chat().requests, 1);
    f.chat().fail = false;
    // Called twice in a row on purpose. The total must be 2, the failed lookup and one retry, so a
    // call during a running lookup starts no other.
    pane->resolve();
    pane->resolve();
    f.advance(20ms);
    QCOMPARE(f.chat().requests, 2);
    QCOMPARE(pane->bodyKind(), u"conversation"_s);
    // Interactive right after the retry, since the pane's 340 ms passed long ago and aren't waited
    // for again.
    QVERIFY(pane->interactive());
}

void SetlistsChatPaneTest::revokedConversationShowsUnavailableAndAsksOnceToClose()
{
    ChatPane f;
    f.chat().know(5, 77);
    auto pane = f.open(chatRow(5, true));
    QSignalSpy closing(pane.get(), &SetlistConversationChatPaneState::accessRevoked);
    f.advance(340ms);
    QVERIFY(pane->interactive());
    // A revocation names both the set and its conversation, here the very pair that the pane is
    // showing.
    f.container().notifier(setlistChatAccessRevocationProvider).revoke(5, 77);
    f.advance(10ms);
    QCOMPARE(pane->bodyKind(), u"unavailable"_s);
    QVERIFY(!pane->interactive());
    QCOMPARE(closing.count(), 1);
    // The same revocation again must not ask to close a second time.
    f.container().notifier(setlistChatAccessRevocationProvider).revoke(5, 77);
    f.advance(10ms);
    QCOMPARE(closing.count(), 1);
}

void SetlistsChatPaneTest::joinRequiredSeesAnInertConversationOrTheUnavailableState()
{
    ChatPane f;
    QSignalSpy *spy = nullptr;
    // Not a participant, and the chat knows no conversation: nothing to show, so the pane asks to
    // close. The spy passed to open() catches this even if it happens on attaching.
    auto unknown = f.open(chatRow(5, false), &spy);
    const std::unique_ptr<QSignalSpy> closing(spy);
    QVERIFY(!unknown->hasAccess());
    QCOMPARE(unknown->bodyKind(), u"unavailable"_s);
    // Well past 340 ms, so the zero shows that no lookup is made without access, not that it is
    // still to come.
    f.advance(400ms);
    QCOMPARE(f.chat().requests, 0);
    QCOMPARE(closing->count(), 1);

    // With a conversation at hand the same outsider does get to see it, but the 400 ms don't make
    // it interactive.
    f.chat().know(6, 78);
    auto known = f.open(chatRow(6, false));
    f.advance(400ms);
    QCOMPARE(known->bodyKind(), u"conversation"_s);
    QVERIFY(!known->interactive());
}

void SetlistsChatPaneTest::anotherSetStartsAfresh()
{
    ChatPane f;
    f.chat().know(5, 77);
    // Harmless for set 5, whose conversation is known and needs no lookup; it takes effect with
    // set 6.
    f.chat().fail = true;
    auto pane = f.open(chatRow(5, true));
    f.advance(340ms);
    pane->showInformation();
    QVERIFY(pane->informationShown());
    QVERIFY(!pane->interactive());
    // The same pane gets another set while its information is showing. Both checks follow without
    // a settle, so the reset happens within the call.
    pane->setSetlist(setVariant(chatRow(6, true)));
    QVERIFY(!pane->informationShown());
    QVERIFY(!pane->opened());
    f.advance(20ms);
    QCOMPARE(pane->bodyKind(), u"resolving"_s);
    // The full wait applies again to set 6; the lookup starts at its end and fails within the
    // following 20 ms.
    f.advance(340ms);
    f.advance(20ms);
    QCOMPARE(pane->bodyKind(), u"failed"_s);
    // Back on set 5 the error of set 6 is gone at once, and the known conversation shows without
    // any time passing.
    pane->setSetlist(setVariant(chatRow(5, true)));
    QVERIFY(pane->errorMessage().isEmpty());
    QCOMPARE(pane->bodyKind(), u"conversation"_s);
}

void SetlistsChatPaneTest::paneStatesOnScreen()
{
    struct Case
    {
        const char *name;
        Json row;
        bool known;
        bool fail;
        bool slow = false;
    };
    // One row for each body the pane can show here. Midnight in the last one gives a subtitle
    // without a time.
    const QList<Case> cases{
        {"setlists-chat-pane-resolving.png", chatRow(5, true), false, false, true},
        {"setlists-chat-pane-failed.png", chatRow(5, true), false, true},
        {"setlists-chat-pane-unavailable.png", chatRow(5, false), false, false},
        {"setlists-chat-pane-conversation.png", chatRow(5, true, 3, QTime(0, 0)), true, false}};
    for (const Case &shown : cases) {
        // A new fixture per case, so no conversation or flag carries over to the next picture.
        ChatPane f;
        if (shown.known)
            f.chat().know(5, 77);
        f.chat().fail = shown.fail;
        f.chat().slow = shown.slow;
        QVERIFY(f.show(u"SetlistConversationChatPane"_s,
                       {{u"setlist"_s, setVariant(shown.row)},
                        {u"active"_s, true},
                        {u"title"_s, u"Chat"_s},
                        {u"closeHandler"_s, QVariant()}},
                       QSize(520, 640)));
        QTRY_VERIFY(f.item(u"setlistConversationPaneContent"_s));
        f.pump();
        if (shown.fail)
            QTRY_VERIFY(f.item(u"setlistConversationFailed"_s));
        if (shown.known) {
            QTRY_VERIFY(f.item(u"fakeConversationPanel"_s));
            QTRY_VERIFY(f.item(u"fakeConversationPanel"_s)->property("isActive").toBool());
            // The row lies three days ahead, at midnight: Jan 4 follows from the fixture's day of
            // Jan 1, 2026.
            QCOMPARE(f.item(u"setlistConversationSubtitle"_s)->property("text").toString(),
                     u"Jan 4, 2026"_s);
        }
        if (shown.slow)
            QTRY_VERIFY(f.item(u"setlistConversationResolving"_s));
        else if (!shown.known && !shown.fail)
            QTRY_VERIFY(f.item(u"setlistConversationUnavailable"_s));
        f.shoot(QString::fromLatin1(shown.name));
    }
}

void SetlistsChatPaneTest::setPageOpensItsChatInTheSidePane()
{
    Json detail = chatRow(5, true);
    // The page reads a detail, not a list row, so the songs are added to the row's fields.
    detail["songs"] = fourSongs();
    ChatPane f;
    f.service.on(u"GET"_s, u"/setlist/5"_s, FakeReply::json(200, envelope(detail)));
    f.chat().know(5, 77);
    QVERIFY(f.show(u"SetWorkspaceDetailScreen"_s, {{u"setlistId"_s, 5}, {u"isActive"_s, true}},
                   QSize(1280, 800)));
    // qobject_cast gives null for an object of another type, so the check below covers both a
    // missing and a wrong state.
    auto *state = qobject_cast<SetWorkspaceDetailScreenState *>(f.pageState("detail"));
    QVERIFY(state);
    QTRY_VERIFY(state->chatEntryShown());
    state->tapChatEntry();
    QVERIFY(state->isConversationOpen());
    // The state says open at once; the pane's item is created later and has to be awaited.
    QTRY_VERIFY(f.item(u"setDetailChatPane_5"_s));
    f.pump();
    QTRY_VERIFY(f.item(u"fakeConversationPanel"_s));
    f.shoot(u"setlists-workspace-detail-chat.png"_s);
    // The pane's own back closes the chat in the set's page.
    f.press(u"setlistConversationBack"_s);
    QTRY_VERIFY(!state->isConversationOpen());
    // The item must disappear as well, not merely the state's flag.
    QTRY_VERIFY(!f.item(u"setDetailChatPane_5"_s));
}

QTEST_MAIN(SetlistsChatPaneTest)
#include "test_setlists_chat_pane.moc"
