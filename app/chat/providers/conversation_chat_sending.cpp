/*
 * Sends, edits, deletes and reacts, and holds the timeline writes that the socket's events share.
 * A send publishes a pending row with a negative id first, then swaps it for the service's reply
 * or marks it failed. Edits, deletions and reactions change nothing until the reply arrives and
 * goes through upsertServerMessage(), which is also where the socket's copy of a message lands.
 * Both the reply and the socket's copy can confirm a send, in either order, so the code looks for
 * the pending row again after the request. Each write takes a copy of the timeline, changes it and
 * publishes it whole, and the newest message is passed on to the threads list.
 */
#include "chat/providers/conversation_chat_provider.h"

#include "chat/providers/chat_timeline_merge.h"
#include "chat/providers/conversation_threads_provider.h"
#include "chat/repositories/conversation_repository.h"
#include "features/auth/application/user_me_notifier.h"
#include "theme/app_button_theme.h"
#include "theme/button_theme_notifier.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

// The one definition of the category that the realtime code declares. Its threshold is info, so
// the debug lines stay silent until logging rules enable them.
Q_LOGGING_CATEGORY(lcChatTimeline, "melodeck.chat.timeline", QtInfoMsg)

namespace {

// UTF-16 code units of the trimmed text, as the service counts them.
constexpr qsizetype kMaxMessageLength = 4000;

// The pointer goes into the timeline passed in and holds only while that object and its list stay
// unchanged; null when no item has the id.
const ChatTimelineItem *itemWithId(const ChatTimelineState &timeline, qint64 messageId)
{
    for (const ChatTimelineItem &item : timeline.messages) {
        if (item.id() == messageId)
            return &item;
    }
    return nullptr;
}

} // namespace

QCoro::Task<bool>
ConversationChatNotifier::sendMessage(QString text,
                                      std::optional<ConversationMessageAttachment> attachment,
                                      std::optional<ChatTimelineMessageResponse> replyTo)
{
    auto sending = send(std::move(text), std::move(attachment), std::move(replyTo));
    co_return co_await sending;
}

// Returns false for whatever stops it before the row is added, and true once the message is
// delivered or the holder is gone. A failure that leaves a living holder with an undelivered
// message is raised again, after its row has been marked or removed.
QCoro::Task<bool>
ConversationChatNotifier::send(QString text,
                               std::optional<ConversationMessageAttachment> attachment,
                               std::optional<ChatTimelineMessageResponse> replyTo)
{
    auto alive = aliveGuard();
    if (!alive || accessPolicy().isReadOnly)
        co_return false;
    // The checks apply to the trimmed text: three spaces alone are refused as empty, but pass with
    // an attachment, and 4000 characters followed by a space still fit.
    const QString content = text.trimmed();
    if (content.isEmpty() && !attachment) {
        setComposerError(u"chat.empty_message"_s);
        co_return false;
    }
    if (content.size() > kMaxMessageLength) {
        setComposerError(u"chat.too_long"_s);
        co_return false;
    }
    // The pending row needs a sender. A failure to load the user counts as no user: the result is
    // false and no composer error is set.
    std::optional<UserResponse> user;
    try {
        auto current = ref().notifier(userMeProvider).future();
        user = co_await current;
    } catch (...) {
    }
    if (!alive || !user)
        co_return false;

    // Counts down: the first send gets -1, the next -2. An id below zero is how
    // upsertServerMessage() recognises a local row, so these must stay negative.
    const qint64 pendingId = m_nextPendingId--;
    std::optional<ChatReplyPreview> replyPreview;
    if (replyTo) {
        replyPreview = ChatReplyPreview{replyTo->id(), replyTo->sender(), replyTo->content(),
                                        replyTo->isDeleted()};
    }
    // Without a setlist, the negated conversation id fills that field: conversation 12 gives -12.
    const ChatTimelineMessageResponse pendingMessage({
        .id = pendingId,
        .itemType = ChatTimelineItemType::message,
        .setlistId = m_target.setlistId.value_or(-m_target.conversationId),
        .sender = {user->id(), user->firstName(), user->lastName(), user->profilePhotoUrl(),
                   appButtonThemeStorageValue(ref().read(buttonThemeProvider))},
        .content = content,
        .createdAt = ChatInstant::fromDateTime(ref().clock().now()),
        .attachment = attachment,
        .replyToMessageId = replyTo ? std::optional(replyTo->id()) : std::nullopt,
        .replyToMessage = replyPreview,
    });
    // Text, reply and attachment are stored while the row is still sending, so a later failure
    // only has to change the state and the error, and retryMessage() finds all it needs in the
    // row.
    const ChatTimelineItem pending({
        .message = pendingMessage,
        .deliveryState = ChatMessageDeliveryState::sending,
        .failedContent = content,
        .failedReplyToMessage = replyTo,
        .failedAttachment = attachment,
        .animateEntrance = true,
        .stableKey = pendingChatStableKey(pendingId),
    });
    // Without a loaded timeline the row starts an empty one, so the message shows even then.
    ChatTimelineState next = timeline().value_or(ChatTimelineState());
    next.messages.append(pending);
    next.composerError.reset();
    publishTimeline(std::move(next));
    // The threads list shows the pending message at once; the confirmed one replaces it below.
    ref()
        .notifier(conversationThreadsProvider)
        .syncConversationLastMessage(m_target.conversationId, pendingMessage);

    std::exception_ptr failure;
    try {
        auto request =
            sendRequest(content, attachment, replyTo ? std::optional(replyTo->id()) : std::nullopt);
        const ConversationMessageResponse reply = co_await request;
        // The service has accepted the message, so the send counts as done although there is no
        // timeline left to update.
        if (!alive)
            co_return true;
        const ChatTimelineMessageResponse sent = timelineMessage(reply);
        replacePending(pendingId, ChatTimelineItem({.message = sent,
                                                    .deliveryState = ChatMessageDeliveryState::sent,
                                                    .animateEntrance = false,
                                                    .stableKey = pending.stableKey()}));
        ref()
            .notifier(conversationThreadsProvider)
            .syncConversationLastMessage(m_target.conversationId, sent, true);
        // Not awaited: the result of the send does not depend on the conversation being marked
        // read.
        auto read = markReadSilently();
        static_cast<void>(read);
        co_return true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return true;
    const std::optional<ChatTimelineState> current = timeline();
    // In a revoked or unavailable conversation the row is taken out instead of staying as failed,
    // and the caller still gets the failure.
    if ((current && current->isAccessRevoked) ||
        classifyChatRestFailure(failure).kind == ChatRestFailureKind::dmUnavailable) {
        removeLocalMessage(pendingId);
        std::rethrow_exception(failure);
    }
    // The socket's copy already took the row over: the message was delivered.
    if (!current || !itemWithId(*current, pendingId)) {
        qCInfo(lcChatTimeline).noquote()
            << u"send failed after delivery: conversation=%1 pending=%2"_s
                   .arg(m_target.conversationId)
                   .arg(pendingId);
        co_return true;
    }
    // The row keeps its negative id and its key, by which it can be retried or discarded.
    replacePending(pendingId, pending.copyWith({.deliveryState = ChatMessageDeliveryState::failed,
                                                .errorMessage = u"chat.send_error"_s}));
    std::rethrow_exception(failure);
}

QCoro::Task<ConversationMessageResponse>
ConversationChatNotifier::sendRequest(QString text,
                                      std::optional<ConversationMessageAttachment> attachment,
                                      std::optional<qint64> replyToId)
{
    const auto repository = ref().read(conversationRepositoryProvider);
    auto request = runAuthorizedRequest(repository->sendMessage(
        m_target.conversationId, std::move(text), replyToId, std::move(attachment)));
    co_return co_await request;
}

QCoro::Task<bool> ConversationChatNotifier::retryMessage(ChatTimelineItem failed)
{
    if (!mounted() || accessPolicy().isReadOnly)
        co_return false;
    // A reference into the parameter, which lives in this coroutine's frame, so it stays valid
    // across the await below.
    const ChatTimelineItem::Fields &fields = failed.fields();
    const QString text = fields.failedContent.value_or(failed.message().content());
    const std::optional<ConversationMessageAttachment> attachment =
        fields.failedAttachment ? fields.failedAttachment : failed.message().attachment();
    // The failed row goes first, because send() appends a new one with its own id and key: a row
    // that failed as -1 may come back as -2 at the end of the list. Left in place, the message
    // would show twice.
    removeLocalMessage(failed.id());
    auto sending = send(text, attachment, fields.failedReplyToMessage);
    co_return co_await sending;
}

void ConversationChatNotifier::discardLocalMessage(qint64 messageId)
{
    if (!mounted())
        return;
    removeLocalMessage(messageId);
    // The discarded row may be the one the threads list shows as its last message, so the newest
    // remaining one is passed on. False is handed over because only a local row went.
    if (const std::optional<ChatTimelineState> current = timeline())
        syncVisibleMessages(current->messages, false);
}

QCoro::Task<bool> ConversationChatNotifier::editMessage(qint64 messageId, QString text)
{
    auto alive = aliveGuard();
    if (!alive || accessPolicy().isReadOnly)
        co_return false;
    const QString content = text.trimmed();
    const std::optional<ChatTimelineState> current = timeline();
    const ChatTimelineItem *edited = current ? itemWithId(*current, messageId) : nullptr;
    // Empty text is accepted only for a loaded message with an attachment. For a message that is
    // not loaded the attachment is unknown, and empty text is refused.
    if (content.isEmpty() && (!edited || !edited->message().attachment())) {
        setComposerError(u"chat.empty_message"_s);
        co_return false;
    }
    if (content.size() > kMaxMessageLength) {
        setComposerError(u"chat.too_long"_s);
        co_return false;
    }
    const auto repository = ref().read(conversationRepositoryProvider);
    auto request =
        runAuthorizedRequest(repository->editMessage(m_target.conversationId, messageId, content));
    // A failed request leaves here as an exception, with the timeline as it was.
    const ConversationMessageResponse reply = co_await request;
    if (alive)
        upsertServerMessage(timelineMessage(reply));
    co_return true;
}

QCoro::Task<> ConversationChatNotifier::deleteMessage(qint64 messageId)
{
    auto alive = aliveGuard();
    if (!alive || accessPolicy().isReadOnly)
        co_return;
    const auto repository = ref().read(conversationRepositoryProvider);
    auto request =
        runAuthorizedRequest(repository->deleteMessage(m_target.conversationId, messageId));
    const ConversationMessageResponse reply = co_await request;
    // The row is replaced by what the service returned, not removed. If that is marked as deleted,
    // the quotes of it are marked too.
    if (alive)
        upsertServerMessage(timelineMessage(reply));
}

QCoro::Task<> ConversationChatNotifier::reactToMessage(qint64 messageId, QString emoji)
{
    auto alive = aliveGuard();
    if (!alive || accessPolicy().isReadOnly)
        co_return;
    const QString trimmed = emoji.trimmed();
    if (trimmed.isEmpty())
        co_return;
    // Only the user's own reaction with this emoji leads to a removal; the same emoji from others
    // still adds one. For a message that is not loaded this stays false and the reaction is set.
    bool reacted = false;
    if (const std::optional<ChatTimelineState> current = timeline()) {
        if (const ChatTimelineItem *item = itemWithId(*current, messageId)) {
            reacted = std::ranges::any_of(item->message().reactions(), [&](const auto &reaction) {
                return reaction.emoji == trimmed && reaction.reactedByMe;
            });
        }
    }
    const auto repository = ref().read(conversationRepositoryProvider);
    auto request = runAuthorizedRequest(
        reacted ? repository->deleteReaction(m_target.conversationId, messageId, trimmed)
                : repository->setReaction(m_target.conversationId, messageId, trimmed));
    const ConversationMessageResponse reply = co_await request;
    if (alive)
        upsertServerMessage(timelineMessage(reply));
}

void ConversationChatNotifier::replacePending(qint64 pendingId, ChatTimelineItem replacement)
{
    std::optional<ChatTimelineState> current = timeline();
    if (!mounted() || !current)
        return;
    // The key of the row in the list wins over the one in the replacement, so the view sees the
    // same row before and after. It is read here because the list is moved away in the next step.
    if (const ChatTimelineItem *held = itemWithId(*current, pendingId))
        replacement = replacement.copyWith({.stableKey = held->stableKey()});
    // The row is matched by its pending id, since a confirmed replacement already carries the
    // service's id.
    current->messages =
        mergeOne(std::move(current->messages), replacement,
                 [pendingId](const ChatTimelineItem &item) { return item.id() == pendingId; });
    publishTimeline(std::move(*current));
}

void ConversationChatNotifier::removeLocalMessage(qint64 messageId)
{
    std::optional<ChatTimelineState> current = timeline();
    if (!mounted() || !current)
        return;
    current->messages.removeIf([messageId](const auto &item) { return item.id() == messageId; });
    publishTimeline(std::move(*current));
}

void ConversationChatNotifier::setComposerError(const QString &key)
{
    if (!mounted())
        return;
    // Works before the first load too, by starting from an empty state. The error stays until a
    // send passes the checks and clears it.
    ChatTimelineState next = timeline().value_or(ChatTimelineState());
    next.composerError = key;
    publishTimeline(std::move(next));
}

// Places a message from the service by its id or, failing that, on the first pending row that
// matches it. Say the user's own message waits as -1 and the socket brings it as 501: no row has
// 501, the pending one matches, and 501 takes over its key without an entrance animation. A later
// update finds 501 by id. Without a loaded timeline nothing happens.
void ConversationChatNotifier::upsertServerMessage(const ChatTimelineMessageResponse &message,
                                                   bool animateIfNew)
{
    std::optional<ChatTimelineState> current = timeline();
    if (!mounted() || !current)
        return;
    const qsizetype before = current->messages.size();
    const ChatTimelineItem *existing = itemWithId(*current, message.id());
    const ChatTimelineItem *pending = nullptr;
    if (!existing) {
        for (const ChatTimelineItem &item : current->messages) {
            if (item.id() < 0 && isSameSentMessage(item, message)) {
                pending = &item;
                break;
            }
        }
    }
    // Copied out because the pointers lead into the list that is moved below; the two flags are
    // taken before the merge for the same reason.
    const QString pendingKey = pending ? pending->stableKey() : QString();
    const ChatTimelineItem item({
        .message = message,
        .deliveryState = ChatMessageDeliveryState::sent,
        .animateEntrance = animateIfNew && !existing && !pending,
        .stableKey = existing ? existing->stableKey() : pendingKey,
    });
    const bool hadExisting = existing != nullptr;
    const bool hadPending = pending != nullptr;
    // The flag is tested before the key, so that without a pending row the empty key cannot match
    // anything.
    current->messages =
        mergeOne(std::move(current->messages), item, [&](const ChatTimelineItem &entry) {
            return hadPending && entry.stableKey() == pendingKey;
        });
    if (message.isDeleted())
        markQuotesDeleted(current->messages, message.id());
    const qsizetype after = current->messages.size();
    const QList<ChatTimelineItem> items = current->messages;
    publishTimeline(std::move(*current));
    syncVisibleMessages(items, true);
    qCDebug(lcChatTimeline).noquote()
        << u"conversation upsert: conversation=%1 message=%2 existing=%3 pending=%4 count=%5->%6"_s
               .arg(m_target.conversationId)
               .arg(message.id())
               .arg(hadExisting ? u"true"_s : u"false"_s, hadPending ? u"true"_s : u"false"_s)
               .arg(before)
               .arg(after);
}

void ConversationChatNotifier::syncVisibleMessages(const QList<ChatTimelineItem> &items,
                                                   bool refreshIfMissing)
{
    if (!mounted())
        return;
    ConversationThreadsNotifier &threads = ref().notifier(conversationThreadsProvider);
    const std::optional<ChatTimelineMessageResponse> newest = newestVisibleMessage(items);
    // Falls back to refreshing all threads when no visible message is left or when the list
    // reports that it could not take the message.
    if (!newest ||
        !threads.syncConversationLastMessage(m_target.conversationId, *newest, refreshIfMissing))
        refreshAllThreadsSoon(ref().container());
}

} // namespace melodeck
