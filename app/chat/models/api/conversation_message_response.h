#pragma once

#include "chat/models/api/chat_enums.h"
#include "chat/models/api/chat_instant.h"
#include "chat/models/api/conversation_message_attachment.h"
#include "chat/models/api/conversation_message_sender.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace melodeck {

// Extra data of a system event.
struct ChatSystemEventMetadata
{
    std::optional<qint64> setlistId;
    std::optional<qint64> organizationId;

    static ChatSystemEventMetadata fromJson(const nlohmann::ordered_json &json);
    bool operator==(const ChatSystemEventMetadata &) const = default;
};

// The quoted message above a reply.
struct ConversationReplyPreview
{
    qint64 id = 0;
    ConversationMessageSender sender;
    QString content;
    std::optional<ConversationMessageAttachment> attachment;
    bool isDeleted = false;
    ChatInstant createdAt;

    static ConversationReplyPreview fromJson(const nlohmann::ordered_json &json);
    bool operator==(const ConversationReplyPreview &) const = default;
};

// One emoji on one message. Whether the signed-in user reacted is read from `users` alone.
struct ConversationReactionResponse
{
    QString emoji;
    qint64 count = 0;
    QList<ConversationMessageSender> users;

    static ConversationReactionResponse fromJson(const nlohmann::ordered_json &json);
    bool isReactedByUser(std::optional<qint64> userId) const;
    bool operator==(const ConversationReactionResponse &) const = default;
};

// One item of a conversation's timeline as the service sends it: a message or a system
// event. Read strictly: a value of the wrong kind fails the item, and with it the page or
// event that carries it. Copies share one set of fields.
class ConversationMessageResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        ChatTimelineItemType itemType = ChatTimelineItemType::message;
        std::optional<QString> eventType = {};
        // The item's own, else its metadata's.
        std::optional<qint64> setlistId = {};
        // The item's sender, else its actor, else its subject, else the system sender.
        ConversationMessageSender sender = ConversationMessageSender::systemSender();
        std::optional<ConversationMessageSender> actor = {};
        std::optional<ConversationMessageSender> subject = {};
        std::optional<ChatSystemEventMetadata> metadata = {};
        QString content = {};
        ChatInstant createdAt = {};
        std::optional<ChatInstant> editedAt = {};
        bool isDeleted = false;
        std::optional<ConversationMessageAttachment> attachment = {};
        std::optional<qint64> replyToMessageId = {};
        std::optional<ConversationReplyPreview> replyToMessage = {};
        QList<ConversationReactionResponse> reactions = {};
        bool operator==(const Fields &) const = default;
    };

    ConversationMessageResponse();
    explicit ConversationMessageResponse(Fields fields);
    static ConversationMessageResponse fromJson(const nlohmann::ordered_json &json);

    const Fields &fields() const { return *m_fields; }
    qint64 id() const { return m_fields->id; }
    const ConversationMessageSender &sender() const { return m_fields->sender; }
    const QString &content() const { return m_fields->content; }
    const ChatInstant &createdAt() const { return m_fields->createdAt; }
    const std::optional<ConversationMessageAttachment> &attachment() const
    {
        return m_fields->attachment;
    }
    const std::optional<ConversationReplyPreview> &replyToMessage() const
    {
        return m_fields->replyToMessage;
    }

    bool operator==(const ConversationMessageResponse &other) const;

private:
    std::shared_ptr<const Fields> m_fields;
};

// The sender rule shared by the timeline items and the last-message previews.
ConversationMessageSender
effectiveChatSender(const std::optional<ConversationMessageSender> &sender,
                    const std::optional<ConversationMessageSender> &actor,
                    const std::optional<ConversationMessageSender> &subject);

} // namespace melodeck
