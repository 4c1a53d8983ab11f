#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

enum class NotificationPreferenceGroup {
    asyncResults,
    orgCollaboration,
    setlistAndLive,
    messages,
    marketing
};

// The five groups in their order.
const QList<NotificationPreferenceGroup> &notificationPreferenceGroups();
// "ASYNC_RESULTS", "ORG_COLLABORATION", "SETLIST_AND_LIVE", "MESSAGES", "MARKETING".
QString notificationPreferenceGroupApiValue(NotificationPreferenceGroup group);
// Exact and case-sensitive.
std::optional<NotificationPreferenceGroup> tryNotificationPreferenceGroup(const QString &apiValue);

// The delivery switches of one group. A switch is on only when the service says true.
class NotificationPreferenceResponse
{
public:
    struct Fields
    {
        NotificationPreferenceGroup group = NotificationPreferenceGroup::asyncResults;
        bool pushEnabled = false;
        bool inboxEnabled = false;
    };

    NotificationPreferenceResponse() = default;
    explicit NotificationPreferenceResponse(Fields fields) : m_fields(fields) {}
    // Nothing for a group outside the five (or a value that is not an object).
    static std::optional<NotificationPreferenceResponse>
    tryFromJson(const nlohmann::ordered_json &json);
    // Throws std::invalid_argument naming "group" for a group outside the five.
    static NotificationPreferenceResponse fromJson(const nlohmann::ordered_json &json);

    NotificationPreferenceGroup group() const { return m_fields.group; }
    bool pushEnabled() const { return m_fields.pushEnabled; }
    bool inboxEnabled() const { return m_fields.inboxEnabled; }

    NotificationPreferenceResponse copyWith(std::optional<bool> inboxEnabled,
                                            std::optional<bool> pushEnabled) const;

    bool operator==(const NotificationPreferenceResponse &other) const
    {
        return m_fields.group == other.m_fields.group &&
               m_fields.pushEnabled == other.m_fields.pushEnabled &&
               m_fields.inboxEnabled == other.m_fields.inboxEnabled;
    }

private:
    Fields m_fields;
};

} // namespace melodeck
