#pragma once

#include "chat/models/api/chat_enums.h"
#include "chat/models/api/chat_instant.h"
#include "chat/models/api/conversation_message_attachment.h"
#include "chat/models/api/conversation_message_response.h"
#include "chat/models/api/conversation_message_sender.h"
#include "models/api/paginated_response.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

struct ConversationChatTarget;

// The author of a timeline message, a reply preview or a reaction.
struct ChatTimelineSender
{
    qint64 id = 0;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> profilePhotoUrl;
    std::optional<QString> appThemeIndex;

    static ChatTimelineSender of(const ConversationMessageSender &sender);
    ConversationMessageSender toMessageSender() const;
    // "Guest" when both names are blank.
    QString displayName() const { return chatDisplayName(firstName, lastName); }
    bool operator==(const ChatTimelineSender &) const = default;
};

struct ChatReplyPreview
{
    qint64 id = 0;
    ChatTimelineSender sender;
    QString content;
    bool isDeleted = false;
    bool operator==(const ChatReplyPreview &) const = default;
};

struct ChatReactionResponse
{
    QString emoji;
    qint64 count = 0;
    // The signed-in user is among `users`.
    bool reactedByMe = false;
    QList<ChatTimelineSender> users;
    bool operator==(const ChatReactionResponse &) const = default;
};

// One message or system event of a timeline, converted once from the service's item.
// A negative id is a message that exists only here (a send under way). Copies share one
// set of fields.
class ChatTimelineMessageResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        ChatTimelineItemType itemType = ChatTimelineItemType::message;
        std::optional<QString> eventType = {};
        // The item's set list, else the conversation's, else the conversation id negated.
        qint64 setlistId = 0;
        ChatTimelineSender sender = {};
        std::optional<ConversationMessageSender> actor = {};
        std::optional<ConversationMessageSender> subject = {};
        std::optional<ChatSystemEventMetadata> metadata = {};
        QString content = {};
        ChatInstant createdAt = {};
        std::optional<ChatInstant> editedAt = {};
        bool isDeleted = false;
        std::optional<ConversationMessageAttachment> attachment = {};
        std::optional<qint64> replyToMessageId = {};
        std::optional<ChatReplyPreview> replyToMessage = {};
        QList<ChatReactionResponse> reactions = {};
        bool operator==(const Fields &) const = default;
    };

    ChatTimelineMessageResponse();
    explicit ChatTimelineMessageResponse(Fields fields);

    const Fields &fields() const { return *m_fields; }
    qint64 id() const { return m_fields->id; }
    ChatTimelineItemType itemType() const { return m_fields->itemType; }
    const ChatTimelineSender &sender() const { return m_fields->sender; }
    const QString &content() const { return m_fields->content; }
    const ChatInstant &createdAt() const { return m_fields->createdAt; }
    bool isDeleted() const { return m_fields->isDeleted; }
    const std::optional<ConversationMessageAttachment> &attachment() const
    {
        return m_fields->attachment;
    }
    std::optional<qint64> replyToMessageId() const { return m_fields->replyToMessageId; }
    const QList<ChatReactionResponse> &reactions() const { return m_fields->reactions; }

    // The deleted form: no text, attachment or reactions; everything else kept.
    ChatTimelineMessageResponse deleted() const;
    // The same message with its quote of a message that was deleted: no text, marked deleted.
    ChatTimelineMessageResponse withQuoteDeleted() const;

    bool operator==(const ChatTimelineMessageResponse &other) const;

private:
    std::shared_ptr<const Fields> m_fields;
};

enum class ChatMessageDeliveryState { sending, sent, failed };

// One row of the timeline: a message with the delivery state of a local send and the
// stable key the view identifies the row by ("message-" and the id, or "pending-" and the
// local id for a send, kept through its confirmation). Copies share one set of fields.
class ChatTimelineItem
{
public:
    struct Fields
    {
        ChatTimelineMessageResponse message = {};
        ChatMessageDeliveryState deliveryState = ChatMessageDeliveryState::sent;
        std::optional<QString> failedContent = {};
        std::optional<ChatTimelineMessageResponse> failedReplyToMessage = {};
        std::optional<ConversationMessageAttachment> failedAttachment = {};
        // The translation key shown under a failed message.
        std::optional<QString> errorMessage = {};
        bool animateEntrance = false;
        // Empty: "message-" and the message id.
        QString stableKey = {};
        bool operator==(const Fields &) const = default;
    };

    struct Changes
    {
        std::optional<ChatTimelineMessageResponse> message = {};
        std::optional<ChatMessageDeliveryState> deliveryState = {};
        std::optional<QString> errorMessage = {};
        bool clearErrorMessage = false;
        std::optional<bool> animateEntrance = {};
        std::optional<QString> stableKey = {};
    };

    ChatTimelineItem();
    explicit ChatTimelineItem(Fields fields);

    // The failed-send fields are always kept; `clearErrorMessage` wins over `errorMessage`.
    ChatTimelineItem copyWith(const Changes &changes) const;

    const Fields &fields() const { return *m_fields; }
    const ChatTimelineMessageResponse &message() const { return m_fields->message; }
    qint64 id() const { return m_fields->message.id(); }
    ChatMessageDeliveryState deliveryState() const { return m_fields->deliveryState; }
    const std::optional<QString> &errorMessage() const { return m_fields->errorMessage; }
    bool animateEntrance() const { return m_fields->animateEntrance; }
    const QString &stableKey() const { return m_fields->stableKey; }

    bool operator==(const ChatTimelineItem &other) const;

private:
    std::shared_ptr<const Fields> m_fields;
};

// The state of one open conversation: its items, oldest first, the paging of the last page
// read, the flags of the work under way, the composer's error (a translation key) and
// whether access to it was lost.
struct ChatTimelineState
{
    QList<ChatTimelineItem> messages;
    std::optional<PaginationMeta> meta;
    bool isRefreshing = false;
    bool isLoadingMore = false;
    std::optional<QString> composerError;
    bool isAccessRevoked = false;

    // page x page size below the total of the last page's meta.
    bool hasMore() const;
    bool operator==(const ChatTimelineState &other) const;
};

// The key of a server item's row.
QString defaultChatStableKey(qint64 messageId);
// The key of a local send's row: "pending-" and its (negative) id.
QString pendingChatStableKey(qint64 localId);

// A server item as the timeline holds it. The set list falls back to the target's, else to
// the conversation id negated; `userId` (the signed-in user, when known) decides which
// reactions are the user's; `forceAttachmentInaccessible` shows an attachment as not
// accessible.
ChatTimelineMessageResponse toTimelineMessage(const ConversationMessageResponse &message,
                                              const ConversationChatTarget &target,
                                              std::optional<qint64> userId,
                                              bool forceAttachmentInaccessible = false);

} // namespace melodeck
