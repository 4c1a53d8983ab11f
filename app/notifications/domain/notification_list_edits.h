#pragma once

#include "notifications/domain/notification_response.h"

#include <QList>

namespace melodeck {

// Every item with the record's id replaced by it; the order stays. Nothing changes when no
// item has the id.
QList<NotificationResponse> replaceNotification(QList<NotificationResponse> items,
                                                const NotificationResponse &record);
bool containsNotification(const QList<NotificationResponse> &items, qint64 id);
// Held and incoming records by id (an incoming one replaces the held one), newest first;
// records created at the same time keep the order in which they came.
QList<NotificationResponse> mergeNotifications(const QList<NotificationResponse> &held,
                                               const QList<NotificationResponse> &incoming);

} // namespace melodeck
