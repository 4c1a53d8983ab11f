/*
 * Drives a conversation's panel against the fake service and checks what it shows, keeps and
 * sends. Each test builds its own PanelFixture, sets whatever the first load depends on before
 * open(), and then calls the panel or sends socket frames. Much of the panel's work waits for the
 * next frame, so a check placed before frame() shows that nothing has happened yet and one after
 * it shows the result. Where nothing may be sent, the tests compare the requests that the service
 * recorded.
 */
#include "panel_fixture.h"

#include "chat/conversation/panel/composer_draft_carry.h"

#include "localization/locale_format.h"
#include "localization/translator.h"
#include "models/api/setlist_response.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Attachments made from the same id compare equal, which lets tests check the staged one by
// building it again.
ConversationMessageAttachment songAttachment(qint64 id)
{
    return ConversationMessageAttachment({.type = ConversationAttachmentType::song,
                                          .songId = id,
                                          .title = u"Ave"_s,
                                          .isAccessible = true});
}

// Each emoji is one character to the reader but two UTF-16 units, so emojiText(2500) is 2,500
// characters and a QString of size 5,000.
QString emojiText(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"😀"_s;
    return text;
}

// The English wording. The language test below also uses it to show that the text really changed.
const QString kTooLong = u"This message is too long. Keep it under 4,000 characters."_s;

// Conversation 12 is not organisation 3's default conversation, so tests with this target put an
// entry with id 12 into f.threads before open().
const ConversationChatTarget kDirect{12, ConversationType::dm, std::nullopt, std::nullopt};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once for each row.
class ConversationPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inactiveUntilActivated();
    void reactivatedBeforeTheClearKeepsTheId();
    void aPanelGoingAfterAnotherOfItsConversationKeepsTheId();
    void aCarriedDraftComesBack_data();
    void aCarriedDraftComesBack();
    void unseenMessagesBelowTheView();
    void initialAttachmentTakenOnce();
    void revocationReportedOnce();
    void deactivatedPeerIsReadOnly();
    void refusedDraftComesBackSilently();
    void refusedEditKeepsEditMode();
    void refusedDraftNamesTheLimitAsTheLanguageWritesNumbers_data();
    void refusedDraftNamesTheLimitAsTheLanguageWritesNumbers();
    void unavailableDirectConversationRestoresTheDraft();
    void aDeletionReachesTheMessageBeingAnswered();
    void unchangedEditSendsNothing();
    void failedMessageIsDiscardedWithoutAsking();
    void attachingWithoutOrganisation();
    void reactionSoundOnlyWhenAdded();
};

// Follows one panel from inactive to active and back. While inactive it opens no socket, sets no
// active id and sends no read of its own.
void ConversationPanelTest::inactiveUntilActivated()
{
    PanelFixture f;
    QVERIFY(f.open(messagePage(1, 3, 1, 3), false));
    // The holder reads its first page as read itself; the panel adds nothing while inactive.
    QVERIFY(f.waitUntil([&] { return f.reads() == 1; }));
    // The count is taken after the holder's own read has arrived; otherwise that read could be
    // mistaken for one by the panel.
    const int readsAfterLoad = f.reads();
    QVERIFY(f.frame());
    QCOMPARE(f.reads(), readsAfterLoad);
    QVERIFY(f.service.webSockets().isEmpty());
    QCOMPARE(f.activeId(), std::nullopt);
    QCOMPARE(f.reads(), readsAfterLoad);

    f.panel->setActive(true);
    // Nothing before the next frame.
    QCOMPARE(f.activeId(), std::nullopt);
    // This frame publishes the active id, which the socket subscription and the additional read
    // below depend on being in effect.
    QVERIFY(f.frame());
    QCOMPARE(f.activeId(), std::optional<qint64>(3));
    QVERIFY(f.subscribed());
    QVERIFY(f.waitUntil([&] { return f.reads() > readsAfterLoad; }));

    // Deactivation is also deferred: the id stays at 3 until the next frame and only then becomes
    // empty.
    f.panel->setActive(false);
    QCOMPARE(f.activeId(), std::optional<qint64>(3));
    QVERIFY(f.frame());
    QCOMPARE(f.activeId(), std::nullopt);
}

// Turning the panel off and on within one frame must leave the id alone. The clear that the first
// call asks for has not run when the second one arrives, and it must not run afterwards.
void ConversationPanelTest::reactivatedBeforeTheClearKeepsTheId()
{
    PanelFixture f;
    QVERIFY(f.open(messagePage(1, 3, 1, 3)));
    QCOMPARE(f.activeId(), std::optional<qint64>(3));
    f.panel->setActive(false);
    f.panel->setActive(true);
    QVERIFY(f.frame());
    QCOMPARE(f.activeId(), std::optional<qint64>(3));
    // Closing the panel clears it on the next turn.
    f.panel.reset();
    QVERIFY(f.frame());
    QCOMPARE(f.activeId(), std::nullopt);
}

// A layout switch builds the conversation's new panel before the old one goes: the old
// one's clearing must not take the id from the new one.
void ConversationPanelTest::aPanelGoingAfterAnotherOfItsConversationKeepsTheId()
{
    PanelFixture f;
    QVERIFY(f.open(messagePage(1, 3, 1, 3)));
    // Both panels are attached to conversation 3 before the old one is reset. The id may go only
    // when the second panel goes too.
    auto next = std::make_unique<ConversationChatPanelState>();
    next->setTarget(f.target);
    next->setActive(true);
    next->attach(f.container());
    QVERIFY(f.frame());
    f.panel.reset();
    QVERIFY(f.frame());
    QCOMPARE(f.activeId(), std::optional<qint64>(3));
    next.reset();
    QVERIFY(f.frame());
    QCOMPARE(f.activeId(), std::nullopt);
}

// Each row names a way of filling the old panel and what the next one must hold a frame later. The
// expected text of the "stays" row is empty, because nothing may be carried over in that case.
void ConversationPanelTest::aCarriedDraftComesBack_data()
{
    QTest::addColumn<QString>("draft");
    // The new panel's text, whether it edits message 2 and whether it answers message 2.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("replying");
    QTest::newRow("a text answering a message") << u"reply"_s << u"Hello"_s << false << true;
    QTest::newRow("an edit stays an edit") << u"edit"_s << u"Message 2, better"_s << true << false;
    QTest::newRow("the panel that stays changed it since")
        << u"stays"_s << QString() << false << false;
}

// What a panel holds when the layout switches comes into the next panel of its conversation
// after that panel's first frame, unless a panel that goes on showing the conversation changed
// it since.
void ConversationPanelTest::aCarriedDraftComesBack()
{
    QFETCH(QString, draft);
    QFETCH(QString, text);
    QFETCH(bool, editing);
    QFETCH(bool, replying);
    PanelFixture f;
    QVERIFY(f.open(messagePage(1, 3, 1, 3, 1000, 7)));
    if (draft == u"edit"_s) {
        // The frame between these calls lets the edit put the message's own text in the composer
        // first. Setting the new text earlier would risk having it overwritten.
        f.panel->startEditing(u"message-2"_s);
        QVERIFY(f.frame());
        f.panel->setComposerText(u"Message 2, better"_s);
    } else {
        f.panel->setComposerText(u"Hello"_s);
        f.panel->startReplying(u"message-2"_s);
    }
    // carryOver() has to run while the old panel still exists, since that panel holds the draft.
    // It returns the id of the conversation whose draft it took.
    const auto carry = f.container().read(composerDraftCarryProvider);
    QCOMPARE(carry->carryOver(), std::optional<qint64>(3));
    // In the "stays" row the old panel lives on and its text changes after the carry, which makes
    // the carried copy stale. In the other rows the panel goes, as in a layout switch.
    if (draft == u"stays"_s)
        f.panel->setComposerText(u"Hello again"_s);
    else
        f.panel.reset();

    ConversationChatPanelState next;
    next.setTarget(f.target);
    next.attach(f.container());
    // Still empty straight after attach(): the draft arrives with the first frame, not during the
    // call.
    QCOMPARE(next.composerText(), QString());
    QVERIFY(f.frame());
    QCOMPARE(next.composerText(), text);
    // -1 stands for no message, so one comparison covers both outcomes.
    QCOMPARE(next.editingMessage() ? next.editingMessage()->id() : -1, editing ? 2 : -1);
    QCOMPARE(next.replyingToMessage() ? next.replyingToMessage()->id() : -1, replying ? 2 : -1);
}

// Scrolls away from the newest message, lets messages arrive and scrolls back. It checks the
// unseen count, the requests to scroll down and that returning to the end sends one read.
void ConversationPanelTest::unseenMessagesBelowTheView()
{
    PanelFixture f;
    QVERIFY(f.open(messagePage(1, 3, 1, 3)));
    QVERIFY(f.subscribed());
    QSignalSpy scrolls(f.panel.get(), &ConversationChatPanelState::scrollToBottomRequested);
    // 500 is far enough from the newest end that the list must not follow a new message. The frame
    // lets the panel take in that position before one arrives.
    f.panel->handleScroll(500, 5000);
    QVERIFY(f.frame());
    const int readsBefore = f.reads();
    f.send(chatEvent(u"e1"_s, "message_created", 3, messageJson(30, u"Hi"_s, 9, 2000)));
    QVERIFY(f.waitUntil([&] { return f.panel->unseenCount() == 1; }));
    // The holder reads what arrives in the active conversation itself.
    QVERIFY(f.waitUntil([&] { return f.reads() > readsBefore; }));
    // Lets the holder's own reads finish, so that none of them can reach the service later, after
    // the clock has moved.
    QVERIFY(f.quiet());
    QVERIFY(f.frame());
    QCOMPARE(scrolls.count(), 0);
    // Its bubble plays no entrance while it is counted.
    QCOMPARE(f.row(0, ChatMessageRowsModel::AnimateEntranceRole).toBool(), false);

    // The panel's read is told apart by its time (a jump of less than two pings, which the
    // socket would take for a silent service).
    f.clock().advance(20s);
    // The service gets times as ISO text, so the clock's new time is converted the same way before
    // it is compared.
    const std::string now = ChatInstant::fromDateTime(f.clock().now()).toIsoText().toStdString();
    const auto readsNow = [&] {
        int count = 0;
        for (const RecordedRequest &request : f.service.requests(u"POST"_s, f.readPath()))
            count += request.json().value("last_read_at", "") == now ? 1 : 0;
        return count;
    };
    // 30 still counts as away from the end and leaves the count at 1, while 24 clears it. The
    // limit lies between the two.
    f.panel->handleScroll(30, 5000);
    QCOMPARE(f.panel->unseenCount(), 1);
    f.panel->handleScroll(24, 5000);
    QCOMPARE(f.panel->unseenCount(), 0);
    QVERIFY(f.waitUntil([&] { return readsNow() == 1; }));
    // Moving closer once the count is 0 must not send another read. quiet() gives a second request
    // time to appear before the count is checked.
    f.panel->handleScroll(10, 5000);
    QVERIFY(f.quiet());
    QCOMPARE(readsNow(), 1);

    // Near the newest end the list follows the new message.
    f.panel->handleScroll(96, 5000);
    f.send(chatEvent(u"e2"_s, "message_created", 3, messageJson(31, u"Again"_s, 9, 2001)));
    QVERIFY(f.waitUntil([&] { return f.rows().indexOfMessage(31) == 0; }));
    QVERIFY(f.frame());
    QCOMPARE(scrolls.count(), 1);
    QCOMPARE(f.panel->unseenCount(), 0);
}

void ConversationPanelTest::initialAttachmentTakenOnce()
{
    PanelFixture f;
    QVERIFY(f.open(messagePage(1, 2, 1, 2)));
    QSignalSpy applied(f.panel.get(), &ConversationChatPanelState::initialAttachmentApplied);
    // Stands for a view that sets the same value again on each update. Ten calls must stage the
    // attachment once and signal once.
    for (int i = 0; i < 10; ++i)
        f.panel->setInitialAttachment(std::optional(songAttachment(5)));
    QCOMPARE(applied.count(), 1);
    QCOMPARE(f.panel->stagedAttachment(), std::optional(songAttachment(5)));
    f.panel->cancelAttachment();
    // The user's cancellation holds: the same attachment offered again is not staged. A different
    // one, id 6 below, counts as new and is.
    f.panel->setInitialAttachment(std::optional(songAttachment(5)));
    QCOMPARE(f.panel->stagedAttachment(), std::nullopt);
    f.panel->setInitialAttachment(std::optional(songAttachment(6)));
    QCOMPARE(applied.count(), 2);
    QCOMPARE(f.panel->stagedAttachment(), std::optional(songAttachment(6)));
}

// The revoked state stays in the timeline, so each later change gives the panel another chance to
// see it. The signal must still come only once.
void ConversationPanelTest::revocationReportedOnce()
{
    PanelFixture f;
    QVERIFY(f.open(messagePage(1, 2, 1, 2)));
    QVERIFY(f.subscribed());
    QSignalSpy revoked(f.panel.get(), &ConversationChatPanelState::accessRevoked);
    f.send(Json{
        {"type", "access_revoked"}, {"conversation_ids", {3}}, {"setlist_ids", Json::array()}});
    QVERIFY(f.waitUntil([&] { return f.timeline().isAccessRevoked; }));
    // Each round moves the scroll position and invalidates the provider, which makes the panel
    // look at its state again.
    for (int i = 0; i < 3; ++i) {
        f.panel->handleScroll(10 + i, 5000);
        f.container().invalidate(f.provider());
        QVERIFY(f.frame());
    }
    QVERIFY(f.frame());
    QCOMPARE(revoked.count(), 1);
}

// The peer's account is deactivated, so every action that would write has to be ignored, while
// copying still works.
void ConversationPanelTest::deactivatedPeerIsReadOnly()
{
    PanelFixture f(kDirect);
    f.threads = Json::array({conversationJson(12, "DM", std::nullopt)});
    // The availability comes with the conversation list, so it has to be in place before open()
    // loads that list.
    f.threads[0]["dm_availability"] = {{"is_available", false}, {"reason", "USER_DEACTIVATED"}};
    QVERIFY(f.open(chatPage(
        Json::array({messageJson(5, u"Mine"_s, 7, 1), messageJson(6, u"Hers"_s, 9, 2)}), 1, 2)));
    QVERIFY(f.panel->isChatReadOnly());
    QCOMPARE(f.panel->readOnlyMessage(), Tr::t(u"chat.dm_unavailable_user_deactivated"_s));
    QVERIFY(!f.panel->attachmentsAllowed());
    const int requestsBefore = f.service.requests().size();
    // Each call would normally write, open a reply or edit, or stage something. Message 5 is user
    // 7's own, so editing and deleting it are refused here because the chat is read-only, not
    // because of who wrote it.
    f.panel->setComposerText(u"hello"_s);
    f.panel->submitComposer();
    f.panel->startReplying(u"message-6"_s);
    f.panel->startEditing(u"message-5"_s);
    f.panel->deleteMessage(u"message-5"_s);
    f.panel->reactToMessage(u"message-6"_s, u"👍"_s);
    f.panel->handleAttachOptionSelected(u"song"_s);
    QVERIFY(f.frame());
    QVERIFY(!f.panel->replyingToMessage() && !f.panel->editingMessage());
    QCOMPARE(f.panel->composerText(), u"hello"_s);
    QVERIFY(!f.panel->canSend());
    int writes = 0;
    // Requests that mark messages as read are left out, because loading the conversation sends
    // those even in a read-only chat.
    for (const RecordedRequest &request : f.service.requests().mid(requestsBefore))
        writes += request.method != u"GET"_s && !request.path.endsWith(u"/read"_s) ? 1 : 0;
    QCOMPARE(writes, 0);
    f.panel->copyMessage(u"message-6"_s);
    QCOMPARE(f.clipboard->copied, QStringList{u"Hers"_s});
}

void ConversationPanelTest::refusedDraftComesBackSilently()
{
    PanelFixture f;
    QVERIFY(f.open(messagePage(1, 2, 1, 2)));
    QSignalSpy sent(f.panel.get(), &ConversationChatPanelState::messageSent);
    // 2,500 emoji pass the composer's 4,000 characters but are 5,000 units to the service.
    const QString text = emojiText(2500);
    f.panel->setComposerText(text);
    QVERIFY(f.panel->canSend());
    // canSend() is true just before this, so the refusal comes from the length check on submission
    // and not from a disabled send button. The text must return to the composer with no sound, no
    // signal and no request.
    f.panel->submitComposer();
    QVERIFY(f.frame());
    QCOMPARE(f.panel->composerText(), text);
    QCOMPARE(f.soundPlays(), 0);
    QCOMPARE(sent.count(), 0);
    QCOMPARE(f.count(u"POST"_s, f.messagesPath()), 0);
    QCOMPARE(f.panel->statusText(), kTooLong);
    QVERIFY(f.panel->statusIsError());
}

// The edit counterpart of the refused draft: the text that is too long stays in the composer, the
// message stays open for editing, and no edit is left in flight that would block another attempt.
void ConversationPanelTest::refusedEditKeepsEditMode()
{
    PanelFixture f;
    QVERIFY(f.open(chatPage(Json::array({messageJson(5, u"Mine"_s, 7, 1)}), 1, 1)));
    f.panel->startEditing(u"message-5"_s);
    QVERIFY(f.frame());
    QCOMPARE(f.panel->composerText(), u"Mine"_s);
    const QString text = emojiText(2500);
    f.panel->setComposerText(text);
    f.panel->submitComposer();
    QVERIFY(f.frame());
    QVERIFY(f.panel->editingMessage());
    QVERIFY(!f.panel->editInFlight());
    QCOMPARE(f.panel->composerText(), text);
    QCOMPARE(f.panel->statusText(), kTooLong);
    QCOMPARE(f.count(u"PUT"_s, f.messagesPath() + u"/5"_s), 0);
}

void ConversationPanelTest::refusedDraftNamesTheLimitAsTheLanguageWritesNumbers_data()
{
    // Each tag becomes a row of its own, so a failure names the language that caused it.
    QTest::addColumn<QString>("tag");
    for (const char *tag : {"de", "hr", "ru", "uk", "ko"})
        QTest::newRow(tag) << QString::fromLatin1(tag);
}

void ConversationPanelTest::refusedDraftNamesTheLimitAsTheLanguageWritesNumbers()
{
    QFETCH(QString, tag);
    PanelFixture f;
    QVERIFY(f.open(messagePage(1, 2, 1, 2)));
    f.panel->setComposerText(emojiText(2500));
    f.panel->submitComposer();
    QVERIFY(f.frame());
    // The language changes after the refusal, so the status has to be worded when it is read, not
    // when it was set. English is restored before the checks, because a failing QVERIFY2 leaves
    // the function at once and would pass the other language on to later tests.
    Translator::instance().setLocale(AppLocale::fromTag(tag));
    const QString shown = f.panel->statusText();
    const QString limit = formatNumber(4000, Translator::instance().intlLocaleName());
    Translator::instance().setLocale(AppLocale::english());
    QVERIFY2(shown.contains(limit), qPrintable(shown + u" lacks "_s + limit));
    QVERIFY(shown != kTooLong);
}

// The service refuses a direct message after the composer has been cleared and new text typed. The
// lost draft must come back in front of that text, along with its reply and attachment.
void ConversationPanelTest::unavailableDirectConversationRestoresTheDraft()
{
    PanelFixture f(kDirect);
    f.threads = Json::array({conversationJson(12, "DM", std::nullopt)});
    f.threads[0]["dm_availability"] = {{"is_available", true}, {"reason", "AVAILABLE"}};
    // The request is held unanswered until releaseHeld(), which gives the test time to type while
    // the message is under way.
    f.service.on(u"POST"_s, u"/conversations/12/messages"_s, FakeReply::noAnswer());
    QVERIFY(f.open(chatPage(Json::array({messageJson(6, u"Hers"_s, 9, 2)}), 1, 1)));
    QSignalSpy sent(f.panel.get(), &ConversationChatPanelState::messageSent);
    f.panel->setInitialAttachment(std::optional(songAttachment(5)));
    f.panel->startReplying(u"message-6"_s);
    f.panel->setComposerText(u" A "_s);
    f.panel->submitComposer();
    QVERIFY(f.waitUntil([&] { return f.count(u"POST"_s, u"/conversations/12/messages"_s) == 1; }));
    // Submitting empties the composer, the reply and the attachment at once, without waiting for
    // the service's answer.
    QCOMPARE(f.panel->composerText(), QString());
    QVERIFY(!f.panel->replyingToMessage() && !f.panel->stagedAttachment());
    f.panel->setComposerText(u"B"_s);
    f.service.releaseHeld(FakeReply::json(
        403, Json{{"code", "DM_NOT_AVAILABLE"}, {"params", {{"reason", "USER_DEACTIVATED"}}}}));
    // " A " was trimmed on submission and "B" typed since, so restoring joins them as "A", a line
    // break and "B".
    QVERIFY(f.waitUntil([&] { return f.panel->composerText() == u"A\nB"_s; }));
    QCOMPARE(f.panel->replyingToMessage()->id(), 6);
    QCOMPARE(f.panel->stagedAttachment(), std::optional(songAttachment(5)));
    QCOMPARE(sent.count(), 0);
    // The reason in the refusal also makes the chat read-only, though the list had called the peer
    // available.
    QVERIFY(f.panel->isChatReadOnly());
}

void ConversationPanelTest::aDeletionReachesTheMessageBeingAnswered()
{
    PanelFixture f;
    QVERIFY(f.open(chatPage(Json::array({messageJson(6, u"Hers"_s, 9, 2)}), 1, 1)));
    QVERIFY(f.subscribed());
    f.panel->startReplying(u"message-6"_s);
    QVERIFY(f.frame());
    // Reads the banner through the property, as a view does, so the test covers what is shown and
    // not only the stored message.
    const auto banner = [&] {
        return f.panel->property("replyingTo").toMap().value(u"content"_s).toString();
    };
    QCOMPARE(banner(), u"Hers"_s);
    // Its writer deletes it elsewhere while the reply is being written.
    f.send({{"event_id", "gone"},
            {"event_type", "message_deleted"},
            {"conversation_id", 3},
            {"message_id", 6}});
    QVERIFY(f.waitUntil([&] { return banner() == u"This message was deleted"_s; }));
    // The reply still points at message 6; only the banner's text changes.
    QCOMPARE(f.panel->replyingToMessage()->id(), 6);
}

// "  Mine " trims to "Mine", the text the message already has. Submitting therefore just leaves
// edit mode and empties the composer, with no PUT.
void ConversationPanelTest::unchangedEditSendsNothing()
{
    PanelFixture f;
    QVERIFY(f.open(chatPage(Json::array({messageJson(5, u"Mine"_s, 7, 1)}), 1, 1)));
    f.panel->startEditing(u"message-5"_s);
    QVERIFY(f.frame());
    f.panel->setComposerText(u"  Mine "_s);
    f.panel->submitComposer();
    QVERIFY(f.frame());
    QVERIFY(!f.panel->editingMessage());
    QCOMPARE(f.panel->composerText(), QString());
    QCOMPARE(f.count(u"PUT"_s, f.messagesPath() + u"/5"_s), 0);
}

void ConversationPanelTest::failedMessageIsDiscardedWithoutAsking()
{
    PanelFixture f;
    f.service.on(u"POST"_s, f.messagesPath(), FakeReply::json(400, Json{{"code", "BAD_REQUEST"}}));
    QVERIFY(f.open(messagePage(1, 2, 1, 2)));
    f.panel->setComposerText(u"Lost"_s);
    f.panel->submitComposer();
    // The message has no id from the service, so it is looked up under this key for a pending one.
    const QString key = u"pending--1"_s;
    QVERIFY(f.waitUntil([&] {
        // The wait also covers the time before the row exists, when indexOfKey() gives -1 and the
        // role yields no "failed".
        return f.row(f.rows().indexOfKey(key), ChatMessageRowsModel::DeliveryRole).toString() ==
               u"failed"_s;
    }));
    // The service's own reason is toasted.
    QCOMPARE(f.toast(), u"The request was not accepted. Check what you entered and try again."_s);
    // The spy is created before the deletion, so a confirmation requested during the call itself
    // would be counted.
    QSignalSpy asked(f.panel.get(), &ConversationChatPanelState::deleteConfirmationRequested);
    f.panel->deleteMessage(key);
    QCOMPARE(asked.count(), 0);
    QVERIFY(f.frame());
    QCOMPARE(f.rows().indexOfKey(key), -1);
    // Any other message asks first.
    f.panel->deleteMessage(u"message-2"_s);
    QCOMPARE(asked.count(), 1);
}

// The target carries no organisation id, although the listed conversation belongs to organisation
// 3. Without that id the panel must show the load error as a toast and request no picker.
void ConversationPanelTest::attachingWithoutOrganisation()
{
    PanelFixture f({8, ConversationType::setlist, 4, std::nullopt});
    f.threads = Json::array({conversationJson(8, "SETLIST", 3, 4)});
    QVERIFY(f.open(messagePage(1, 2, 1, 2)));
    QSignalSpy pickers(f.panel.get(), &ConversationChatPanelState::attachmentPickerRequested);
    f.panel->handleAttachOptionSelected(u"setlist"_s);
    QCOMPARE(pickers.count(), 0);
    QCOMPARE(f.toast(), Tr::t(u"chat.load_error"_s));
}

void ConversationPanelTest::reactionSoundOnlyWhenAdded()
{
    PanelFixture f;
    Json mine = messageJson(5, u"Hello"_s, 9, 1);
    // User 7 is the one signed in, so the reaction is the user's own and the first tap removes it.
    mine["reactions"] = Json::array({{{"emoji", "👍"}, {"users", {{{"id", 7}}}}}});
    QVERIFY(f.open(chatPage(Json::array({mine}), 1, 1)));
    Json without = mine;
    without["reactions"] = Json::array();
    f.service.on(u"DELETE"_s, f.messagesPath() + u"/5/reactions/👍"_s,
                 FakeReply::json(200, chatEnvelope(without)));
    // The tap takes the reaction away through DELETE, and the reply's empty list clears the row.
    // No sound may play.
    f.panel->reactToMessage(u"message-5"_s, u"👍"_s);
    QVERIFY(f.waitUntil(
        [&] { return f.row(0, ChatMessageRowsModel::ReactionsRole).toList().isEmpty(); }));
    QCOMPARE(f.soundPlays(), 0);
    f.service.on(u"PUT"_s, f.messagesPath() + u"/5/reactions"_s,
                 FakeReply::json(200, chatEnvelope(mine)));
    // With the reaction gone, the same call adds it through PUT. This time one sound is expected,
    // and it must be the click.
    f.panel->reactToMessage(u"message-5"_s, u"👍"_s);
    QVERIFY(f.waitUntil([&] { return f.soundPlays() == 1; }));
    QCOMPARE(f.calls->clicks, 1);
}

// Supplies main() for this one test class. The .moc file is included after it because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(ConversationPanelTest)
#include "test_conversation_panel.moc"
