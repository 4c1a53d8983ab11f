#pragma once

#include "features/account/ports/notification_preferences_port.h"

#include <QList>
#include <QString>

namespace melodeck {

// The five groups in the order the settings show them, by their service names.
const QStringList &notificationPreferenceGroups();
// The translation keys of a group's title and description.
QString notificationPreferenceTitleKey(const QString &group);
QString notificationPreferenceDescriptionKey(const QString &group);

// Exactly five records in the groups' order: the service's record of each group (the later
// one when it sent two), push and inbox on for a group it did not send.
QList<NotificationPreferenceSwitches>
orderedNotificationPreferences(const QList<NotificationPreferenceSwitches> &loaded);

// Switching a group's inbox off (while it is on) is asked first; nothing else is.
bool asksBeforeInboxChange(const NotificationPreferenceSwitches &record, bool inboxEnabled);

} // namespace melodeck
