/*
 * Builds and compares the immutable values a chat timeline is made of. toTimelineMessage converts
 * a service message into the timeline's form, and ChatTimelineItem wraps such a message with its
 * delivery state and row key. Both classes hold their fields behind a shared pointer to const, so
 * a change copies the fields, edits the copy and wraps it in a new object, leaving other holders
 * of the old set untouched.
 */
#include "chat/models/api/chat_timeline_response.h"

#include "chat/models/conversation_chat_target.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool sameMeta(const std::optional<PaginationMeta> &a, const std::optional<PaginationMeta> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Both are present or both absent by now, so testing `a` covers `b`; two absent metas are
    // equal.
    return !a || (a->page() == b->page() && a->pageSize() == b->pageSize() &&
                  a->totalItems() == b->totalItems());
}

} // namespace

ChatTimelineSender ChatTimelineSender::of(const ConversationMessageSender &sender)
{
    return {sender.id(), sender.firstName(), sender.lastName(), sender.profilePhotoUrl(),
            sender.appThemeIndex()};
}

ConversationMessageSender ChatTimelineSender::toMessageSender() const
{
    return ConversationMessageSender({id, firstName, lastName, profilePhotoUrl, appThemeIndex});
}

// Even an empty message allocates its fields, because the accessors dereference the pointer
// without a check.
ChatTimelineMessageResponse::ChatTimelineMessageResponse()
    : m_fields(std::make_shared<const Fields>())
{
}

ChatTimelineMessageResponse::ChatTimelineMessageResponse(Fields fields)
    : m_fields(std::make_shared<const Fields>(std::move(fields)))
{
}

ChatTimelineMessageResponse ChatTimelineMessageResponse::deleted() const
{
    // The reply id and the quote stay, so a deleted reply still refers to the message it answered.
    Fields fields = *m_fields;
    fields.content.clear();
    fields.isDeleted = true;
    fields.attachment.reset();
    fields.reactions.clear();
    return ChatTimelineMessageResponse(std::move(fields));
}

ChatTimelineMessageResponse ChatTimelineMessageResponse::withQuoteDeleted() const
{
    Fields fields = *m_fields;
    // Without a quote the result equals this message. The quote's id and sender are kept.
    if (fields.replyToMessage) {
        fields.replyToMessage->content.clear();
        fields.replyToMessage->isDeleted = true;
    }
    return ChatTimelineMessageResponse(std::move(fields));
}

bool ChatTimelineMessageResponse::operator==(const ChatTimelineMessageResponse &other) const
{
    // Copies that share one set are equal by pointer, which spares the comparison of every field.
    return m_fields == other.m_fields || *m_fields == *other.m_fields;
}

ChatTimelineItem::ChatTimelineItem() : ChatTimelineItem(Fields{}) {}

ChatTimelineItem::ChatTimelineItem(Fields fields)
{
    // Filled in before the fields become const: an item for message 42 without a key gets
    // "message-42".
    if (fields.stableKey.isEmpty())
        fields.stableKey = defaultChatStableKey(fields.message.id());
    m_fields = std::make_shared<const Fields>(std::move(fields));
}

ChatTimelineItem ChatTimelineItem::copyWith(const Changes &changes) const
{
    Fields fields = *m_fields;
    if (changes.message)
        fields.message = *changes.message;
    if (changes.deliveryState)
        fields.deliveryState = *changes.deliveryState;
    if (changes.clearErrorMessage)
        fields.errorMessage.reset();
    else if (changes.errorMessage)
        fields.errorMessage = changes.errorMessage;
    if (changes.animateEntrance)
        fields.animateEntrance = *changes.animateEntrance;
    if (changes.stableKey)
        fields.stableKey = *changes.stableKey;
    // The stored key is not empty, so a new message alone does not change it: a row keyed
    // "pending--1" keeps that key when its message is replaced by one with id 42. Passing an empty
    // `stableKey` makes the constructor derive "message-42" instead.
    return ChatTimelineItem(std::move(fields));
}

bool ChatTimelineItem::operator==(const ChatTimelineItem &other) const
{
    return m_fields == other.m_fields || *m_fields == *other.m_fields;
}

bool ChatTimelineState::hasMore() const
{
    // With 50 items a page and 120 in total, page 2 reaches 100 and there is more; page 3 reaches
    // 150 and there is not. Without a meta the answer is no.
    return meta && meta->page() * meta->pageSize() < meta->totalItems();
}

bool ChatTimelineState::operator==(const ChatTimelineState &other) const
{
    // Written out by hand, so a field added to the state must be added here too, or changes to it
    // go unnoticed.
    return messages == other.messages && sameMeta(meta, other.meta) &&
           isRefreshing == other.isRefreshing && isLoadingMore == other.isLoadingMore &&
           composerError == other.composerError && isAccessRevoked == other.isAccessRevoked;
}

QString defaultChatStableKey(qint64 messageId)
{
    return u"message-"_s + QString::number(messageId);
}

QString pendingChatStableKey(qint64 localId)
{
    return u"pending-"_s + QString::number(localId);
}

ChatTimelineMessageResponse toTimelineMessage(const ConversationMessageResponse &message,
                                              const ConversationChatTarget &target,
                                              std::optional<qint64> userId,
                                              bool forceAttachmentInaccessible)
{
    const ConversationMessageResponse::Fields &item = message.fields();
    std::optional<ChatReplyPreview> reply;
    if (item.replyToMessage) {
        reply = ChatReplyPreview{item.replyToMessage->id,
                                 ChatTimelineSender::of(item.replyToMessage->sender),
                                 item.replyToMessage->content, item.replyToMessage->isDeleted};
    }
    std::optional<ConversationMessageAttachment> attachment = item.attachment;
    // The flag can only take access away; when it is false, the service's own value stands.
    if (forceAttachmentInaccessible && attachment && attachment->isAccessible())
        attachment = attachment->inaccessible();
    QList<ChatReactionResponse> reactions;
    reactions.reserve(item.reactions.size());
    for (const ConversationReactionResponse &reaction : item.reactions) {
        QList<ChatTimelineSender> users;
        users.reserve(reaction.users.size());
        for (const ConversationMessageSender &user : reaction.users)
            users.append(ChatTimelineSender::of(user));
        // The count is the service's own number, not the length of `users`. Whether the user
        // reacted is decided from the service's list, so moving the converted one is harmless.
        reactions.append(
            {reaction.emoji, reaction.count, reaction.isReactedByUser(userId), std::move(users)});
    }
    // An item without a set list, in conversation 7 whose target has none either, gets the
    // set-list id -7. The reply id is copied separately from the quote, so it can be set while the
    // quote is absent.
    return ChatTimelineMessageResponse({
        .id = item.id,
        .itemType = item.itemType,
        .eventType = item.eventType,
        .setlistId = item.setlistId.value_or(target.setlistId.value_or(-target.conversationId)),
        .sender = ChatTimelineSender::of(item.sender),
        .actor = item.actor,
        .subject = item.subject,
        .metadata = item.metadata,
        .content = item.content,
        .createdAt = item.createdAt,
        .editedAt = item.editedAt,
        .isDeleted = item.isDeleted,
        .attachment = std::move(attachment),
        .replyToMessageId = item.replyToMessageId,
        .replyToMessage = std::move(reply),
        .reactions = std::move(reactions),
    });
}

} // namespace melodeck
