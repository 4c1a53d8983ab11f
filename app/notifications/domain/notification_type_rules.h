#pragma once

#include <QString>

namespace melodeck {

enum class AppNotificationCategory { imports, organizations, setlists, system };
enum class AppNotificationPriority { normal, urgent };
enum class NotificationGroup { asyncResults, orgCollaboration, setlistAndLive, security, general };

// What a notification's type says about it; every test is case-sensitive.
AppNotificationCategory categoryForNotificationType(const QString &type);
NotificationGroup notificationGroupForType(const QString &type);
AppNotificationPriority priorityForNotificationType(const QString &type);

// The translated label of a type ("notifications_workspace.types." and the upper-cased type),
// the general label for a type without its own.
QString localizedNotificationTypeLabel(const QString &type);

// The types the client tells apart, "GENERAL" first; the service may send others.
const QStringList &knownNotificationTypes();

} // namespace melodeck
