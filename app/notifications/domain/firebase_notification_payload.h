#pragma once

#include "push/push_messaging.h"

#include <QHash>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// One push message as push handling reads it.
struct FirebaseNotificationPayload
{
    std::optional<qint64> notificationId;
    std::optional<QString> type;
    std::optional<QString> title;
    std::optional<QString> body;
    QHash<QString, QString> data;

    // From the facility's message: the inbox notification ("notification_id", else
    // "notificationId") and the type ("notification_type", else "type") come from the data,
    // the title and body from the message, else from the data.
    static FirebaseNotificationPayload fromMessage(const PushMessage &message);

    // The type trimmed and upper-cased, or none.
    std::optional<QString> notificationTypeKey() const;
    bool isChatMessage() const;
    std::optional<qint64> conversationId() const;
    // A type, and either the inbox notification or, for a chat message, the conversation.
    bool hasRequiredData() const;
    // The data as a JSON object of texts, for the readers of notification data.
    nlohmann::ordered_json dataJson() const;
};

} // namespace melodeck
