#pragma once

#include "features/account/ports/notification_preferences_port.h"

#include <QList>
#include <QString>

namespace melodeck {

// The translation keys of a group's title and description.
QString notificationPreferenceTitleKey(NotificationPreferenceGroup group);
QString notificationPreferenceDescriptionKey(NotificationPreferenceGroup group);

// Exactly five records in the groups' order: the service's record of each group (the later
// one when it sent two), push and inbox on for a group it did not send.
QList<NotificationPreferenceResponse>
orderedNotificationPreferences(const QList<NotificationPreferenceResponse> &loaded);

// Switching a group's inbox off (while it is on) is asked first; nothing else is.
bool asksBeforeInboxChange(const NotificationPreferenceResponse &record, bool inboxEnabled);

} // namespace melodeck
