#pragma once

#include "notifications/domain/notification_response.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace melodeck {

enum class HomeAttentionNotificationKind { importIssue, setReminder };

// The import a notification is about: its song import id, else its data's.
std::optional<qint64> homeAttentionImportId(const NotificationResponse &notification);
// An import issue or a set-list reminder, or none; a read notification only when its import
// is among `reviewImportIds`.
std::optional<HomeAttentionNotificationKind>
homeAttentionKindFor(const NotificationResponse &notification, const QSet<qint64> &reviewImportIds);
// The items that have a kind, in inbox order.
QList<NotificationResponse>
selectHomeAttentionNotifications(const QList<NotificationResponse> &items,
                                 const QSet<qint64> &reviewImportIds);
// Whether the digest has a card of its own; `notificationImportIds` holds each attention
// notification's import, in order. The running import's own notification is no card.
bool hasRenderableHomeAttention(int liveSessionCount,
                                const QList<std::optional<qint64>> &notificationImportIds,
                                std::optional<qint64> activeImportId, bool importActive,
                                bool isLoading, int pendingInvitationCount, int unreadChatCount);

// "24h", "1h" or "15m" by the reminder type's ending, else the translated "soon".
QString reminderWindowLabel(const QString &type);
// The chat card's bubble: the count, or "99+" above 99.
QString attentionCountBubble(int count);

} // namespace melodeck
