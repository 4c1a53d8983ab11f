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

// Whether a direct conversation can be written to, and why not.
struct DmAvailabilityResponse
{
    bool isAvailable = false;
    DmAvailabilityReason reason = DmAvailabilityReason::unknown;
    std::optional<ChatInstant> changedAt;

    // A value of "is_available" that is no boolean reads as unavailable for an unknown reason.
    static DmAvailabilityResponse fromJson(const nlohmann::ordered_json &json);
    static DmAvailabilityResponse available();
    static DmAvailabilityResponse unavailable(DmAvailabilityReason reason);
    bool operator==(const DmAvailabilityResponse &) const = default;
};

// The preview of a conversation's newest item.
struct ConversationLastMessage
{
    qint64 id = 0;
    ChatTimelineItemType itemType = ChatTimelineItemType::message;
    std::optional<QString> eventType;
    QString contentPreview;
    ConversationMessageSender sender = ConversationMessageSender::systemSender();
    std::optional<ConversationMessageSender> actor;
    std::optional<ConversationMessageSender> subject;
    std::optional<ConversationMessageAttachment> attachment;
    bool isDeleted = false;

    static ConversationLastMessage fromJson(const nlohmann::ordered_json &json);
    bool operator==(const ConversationLastMessage &) const = default;
};

// One conversation as the threads list and the look-ups give it. A set-list or
// organisation conversation belongs to an organisation; a direct one never does.
class ConversationSummaryResponse
{
public:
    struct Fields
    {
        qint64 conversationId = 0;
        ConversationType type = ConversationType::setlist;
        QString title = {};
        std::optional<qint64> organizationId = {};
        std::optional<qint64> setlistId = {};
        std::optional<ConversationMessageSender> peer = {};
        QList<ConversationMessageSender> participants = {};
        qint64 participantsCount = 0;
        qint64 unreadCount = 0;
        std::optional<ConversationLastMessage> lastMessage = {};
        ChatInstant lastActivityAt = {};
        DmAvailabilityResponse dmAvailability = DmAvailabilityResponse::available();
        bool operator==(const Fields &) const = default;
    };

    // The fields a local patch may change; one left out keeps its value.
    struct Changes
    {
        std::optional<qint64> unreadCount = {};
        std::optional<ConversationLastMessage> lastMessage = {};
        std::optional<ChatInstant> lastActivityAt = {};
        std::optional<DmAvailabilityResponse> dmAvailability = {};
    };

    ConversationSummaryResponse() = default;
    explicit ConversationSummaryResponse(Fields fields)
        : m_fields(std::make_shared<const Fields>(std::move(fields)))
    {
    }
    static ConversationSummaryResponse fromJson(const nlohmann::ordered_json &json);

    ConversationSummaryResponse copyWith(const Changes &changes) const;

    const Fields &fields() const { return m_fields ? *m_fields : defaultFields(); }
    qint64 conversationId() const { return fields().conversationId; }
    ConversationType type() const { return fields().type; }
    const QString &title() const { return fields().title; }
    std::optional<qint64> organizationId() const { return fields().organizationId; }
    std::optional<qint64> setlistId() const { return fields().setlistId; }
    qint64 unreadCount() const { return fields().unreadCount; }
    const std::optional<ConversationLastMessage> &lastMessage() const
    {
        return fields().lastMessage;
    }
    const ChatInstant &lastActivityAt() const { return fields().lastActivityAt; }
    const DmAvailabilityResponse &dmAvailability() const { return fields().dmAvailability; }

    bool operator==(const ConversationSummaryResponse &other) const
    {
        return m_fields == other.m_fields || fields() == other.fields();
    }

private:
    static const Fields &defaultFields();

    // Copies share their fields: the threads list, its rows and the panes copy summaries
    // all the time, and an unchanged one compares equal without reading them.
    std::shared_ptr<const Fields> m_fields;
};

} // namespace melodeck
