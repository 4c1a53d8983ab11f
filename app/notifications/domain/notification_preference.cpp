/*
 * Turns the service's JSON for one preference into a value object and maps the groups to and from
 * their service names. The ordered group list and the name switch together drive the reverse
 * lookup. The throwing parser is built on the quiet one, and an instance changes only through a
 * copy, as it has no setters.
 */
#include "notifications/domain/notification_preference.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

QString groupTextOf(const Json &json)
{
    const auto found = json.find("group");
    if (found == json.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

bool trueOnly(const Json &json, const char *key)
{
    const auto found = json.find(key);
    // No type check is needed before this: 1 and "true" are other JSON types than true and compare
    // unequal, so both read as off.
    return found != json.end() && *found == Json(true);
}

} // namespace

const QList<NotificationPreferenceGroup> &notificationPreferenceGroups()
{
    static const QList<NotificationPreferenceGroup> groups{
        NotificationPreferenceGroup::asyncResults, NotificationPreferenceGroup::orgCollaboration,
        NotificationPreferenceGroup::setlistAndLive, NotificationPreferenceGroup::messages,
        NotificationPreferenceGroup::marketing};
    return groups;
}

QString notificationPreferenceGroupApiValue(NotificationPreferenceGroup group)
{
    switch (group) {
    case NotificationPreferenceGroup::asyncResults:
        return u"ASYNC_RESULTS"_s;
    case NotificationPreferenceGroup::orgCollaboration:
        return u"ORG_COLLABORATION"_s;
    case NotificationPreferenceGroup::setlistAndLive:
        return u"SETLIST_AND_LIVE"_s;
    case NotificationPreferenceGroup::messages:
        return u"MESSAGES"_s;
    case NotificationPreferenceGroup::marketing:
        return u"MARKETING"_s;
    }
    return {};
}

std::optional<NotificationPreferenceGroup> tryNotificationPreferenceGroup(const QString &apiValue)
{
    for (const NotificationPreferenceGroup group : notificationPreferenceGroups()) {
        // A new group needs a switch case and a list entry; without the list entry its name is not
        // found here.
        if (notificationPreferenceGroupApiValue(group) == apiValue)
            return group;
    }
    return std::nullopt;
}

std::optional<NotificationPreferenceResponse>
NotificationPreferenceResponse::tryFromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    const std::optional<NotificationPreferenceGroup> group =
        tryNotificationPreferenceGroup(groupTextOf(json));
    if (!group)
        return std::nullopt;
    return NotificationPreferenceResponse(Fields{.group = *group,
                                                 .pushEnabled = trueOnly(json, "push_enabled"),
                                                 .inboxEnabled = trueOnly(json, "inbox_enabled")});
}

NotificationPreferenceResponse NotificationPreferenceResponse::fromJson(const Json &json)
{
    if (std::optional<NotificationPreferenceResponse> preference = tryFromJson(json))
        return *preference;
    // The group is quoted as JSON writes it, so "SMS" keeps its quotes. Input that is not an
    // object or lacks the key is reported as null, because at would throw its own error there.
    const std::string value =
        json.is_object() && json.contains("group") ? json.at("group").dump() : "null";
    throw std::invalid_argument("group: Unknown notification preference group: " + value);
}

// The inbox switch comes first here while Fields lists push first, and both have the same type, so
// swapped arguments still compile. An empty optional keeps the current value; false is a real
// change.
NotificationPreferenceResponse
NotificationPreferenceResponse::copyWith(std::optional<bool> inboxEnabled,
                                         std::optional<bool> pushEnabled) const
{
    Fields fields = m_fields;
    if (inboxEnabled)
        fields.inboxEnabled = *inboxEnabled;
    if (pushEnabled)
        fields.pushEnabled = *pushEnabled;
    return NotificationPreferenceResponse(fields);
}

} // namespace melodeck
