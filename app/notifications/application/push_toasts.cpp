// The toast and sound of a push message that arrives while the program is in front.
#include "notifications/application/notification_device_registration_coordinator.h"

#include "components/app_toast_notifier.h"
#include "core/date_formatting.h"
#include "features/auth/application/user_me_notifier.h"
#include "localization/app_language.h"
#include "localization/translator.h"
#include "notifications/application/app_sound_effects.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "notifications/domain/notification_type_rules.h"
#include "notifications/domain/notification_values.h"
#include "notifications/ports/notification_chat_port.h"
#include "notifications/ports/notification_setlists_port.h"
#include "platform_providers.h"

#include "models/api/iso_date_time.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A missing part leaves no stray line break, and trimming makes a text of blanks empty, which
// callers take as having no label.
QString titleAndBody(const FirebaseNotificationPayload &payload)
{
    QStringList parts;
    if (payload.title)
        parts.append(*payload.title);
    if (payload.body)
        parts.append(*payload.body);
    return parts.join(u'\n').trimmed();
}

// The first value that is not empty, not "null" in any case and reads as a date-time.
std::optional<QDateTime> performanceDate(const FirebaseNotificationPayload &payload)
{
    for (const QString &key : {u"performance_date"_s, u"performanceDate"_s}) {
        const QString text = payload.data.value(key).trimmed();
        if (text.isEmpty() || text.compare(u"null"_s, Qt::CaseInsensitive) == 0)
            continue;
        if (const std::optional<QDateTime> parsed = parseIsoDateTime(text))
            return parsed;
    }
    return std::nullopt;
}

} // namespace

void NotificationDeviceRegistrationCoordinator::showToast(
    const QString &label, const NotificationTapDestination &destination)
{
    // The toast can outlive the container, so the tap handler holds a guarded pointer and does
    // nothing once the container is gone. The destination is captured by value for the same
    // reason. The container must be set when the toast is shown.
    QPointer<ProviderContainer> container = m_container;
    m_container->read(hapticsProvider)->selectionClick();
    m_container->notifier(appToastProvider).showNotificationToast(label, [container, destination] {
        if (container)
            container->notifier(notificationTapNavigationProvider).dispatch(destination);
    });
}

void NotificationDeviceRegistrationCoordinator::showChatForegroundToastIfNeeded(
    const FirebaseNotificationPayload &payload)
{
    ProviderContainer &container = *m_container;
    const NotificationChatPort chat = container.read(notificationChatPortProvider);
    const std::shared_ptr<AppSoundEffects> sounds = container.read(appSoundEffectsProvider);
    const std::optional<qint64> conversation = payload.conversationId();
    // The message is already visible in the open conversation, so it gets the in-chat sound and no
    // toast. Without a conversation id the message counts as belonging elsewhere.
    if (conversation && chat.activeConversationId(container) == conversation) {
        sounds->playMessageReceivedInChat();
        return;
    }
    sounds->playMessageReceived();
    // While at least one chat inbox is active, the sound is enough and the toast is left out.
    if (chat.activeChatInboxCount(container) >= 1)
        return;
    const QString label = titleAndBody(payload);
    showToast(label.isEmpty() ? Tr::t(u"chat.title"_s) : label, destinationForPayload(payload));
}

// Tries the setlist title for a new setlist, then the message's title and body, then the label of
// its type. An empty result means that no toast is shown.
QString NotificationDeviceRegistrationCoordinator::foregroundToastLabel(
    const FirebaseNotificationPayload &payload) const
{
    if (payload.notificationTypeKey() == u"SETLIST_CREATED"_s) {
        const std::optional<QString> title =
            notification_data::firstString(payload.dataJson(), {"setlist_title", "setlistTitle"});
        if (title) {
            const std::optional<QDateTime> date = performanceDate(payload);
            // A missing or unreadable date does not cost the title: it is shown alone, without a
            // second line.
            if (!date)
                return *title;
            // The language comes from the loaded user. While there is none, an empty value goes to
            // the locale lookup, so the date can be formatted before the user is known.
            const auto user = m_container->read(userMeProvider);
            const std::optional<QString> language =
                user.hasValue() && user.value() ? std::optional(user.value()->languageCode())
                                                : std::nullopt;
            return *title + u'\n' +
                   toFormattedShortDateWithTime(date->toLocalTime(),
                                                intlLocaleNameForCode(language));
        }
    }
    if (const QString label = titleAndBody(payload); !label.isEmpty())
        return label;
    return payload.type ? localizedNotificationTypeLabel(*payload.type) : QString();
}

// Three kinds of message return early, before the sound, and so stay fully silent: finished bulk
// copies, organization deletions recorded for this user, and the end of a live session on an open
// setlist.
void NotificationDeviceRegistrationCoordinator::showForegroundToastIfNeeded(
    const FirebaseNotificationPayload &payload)
{
    ProviderContainer &container = *m_container;
    const std::optional<QString> type = payload.notificationTypeKey();
    const nlohmann::ordered_json data = payload.dataJson();
    if (type == u"BULK_COPY_COMPLETED"_s)
        return;
    if (type == u"ORG_ARCHIVED"_s || type == u"ORG_DELETED"_s) {
        const auto organization =
            notification_data::firstInt(data, {"organization_id", "organizationId"});
        const std::optional<qint64> own = ownUserId();
        // The map holds the user id recorded for each locally deleted organization. With 12 mapped
        // to 5, a message about 12 is silent for user 5 but shown to user 8. The contains test
        // keeps a missing entry from being compared as a default value.
        if (organization && own && m_localOrganizationDeletions.contains(*organization) &&
            m_localOrganizationDeletions.value(*organization) == *own)
            return;
    }
    if (type == u"LIVE_SESSION_ENDED"_s || type == u"LIVE_SESSION_STALE_CLOSED"_s) {
        const auto setlist =
            notification_data::firstInt(data, {"setlist_id", "setlistId", "target_setlist_id",
                                               "targetSetlistId", "entity_id", "entityId"});
        // The user has this setlist's detail open, so the ended session is not announced. Without
        // a setlist id the message goes on to the sound and toast.
        if (setlist && container.read(notificationSetlistsPortProvider)
                           .activeSetlistDetailIds(container)
                           .contains(*setlist))
            return;
    }
    // The sound comes before the label is known, so a message without any text is still heard.
    container.read(appSoundEffectsProvider)->playNotificationReceived();
    const QString label = foregroundToastLabel(payload);
    if (!label.isEmpty())
        showToast(label, destinationForPayload(payload));
}

} // namespace melodeck
