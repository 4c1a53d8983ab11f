/*
 * Decides which notifications deserve a card on the home screen and words their labels.
 * `homeAttentionKindFor` is the central rule, and the selection keeps whatever it gives a kind.
 * `hasRenderableHomeAttention` works on import ids and counts alone, so its caller has to gather
 * those beforehand.
 */
#include "notifications/domain/home_attention_rules.h"

#include "localization/translator.h"
#include "notifications/domain/notification_values.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<qint64> homeAttentionImportId(const NotificationResponse &notification)
{
    if (notification.songImportId())
        return notification.songImportId();
    return notification_data::firstInt(notification.data(), {"song_import_id", "songImportId"});
}

std::optional<HomeAttentionNotificationKind>
homeAttentionKindFor(const NotificationResponse &notification, const QSet<qint64> &reviewImportIds)
{
    const QString type = notification.type().trimmed().toUpper();
    const std::optional<qint64> importId = homeAttentionImportId(notification);
    // An import still under review overrides the read mark, so opening its notification does not
    // remove the card while the import is listed.
    const bool listed = importId && reviewImportIds.contains(*importId);
    if (notification.isRead() && !listed)
        return std::nullopt;
    if (type.startsWith(u"SONG_IMPORT_"_s)) {
        // A listed import counts whatever its type's ending; an unlisted one needs a type that
        // names a problem, so "SONG_IMPORT_COMPLETED" gives none.
        if (listed || type.contains(u"FAILED"_s) || type.contains(u"WITH_ERRORS"_s) ||
            type.contains(u"REVIEW"_s))
            return HomeAttentionNotificationKind::importIssue;
        return std::nullopt;
    }
    // The underscore in the prefix admits "SETLIST_REMINDER_24H" but not "SETLIST_REMINDERS". A
    // reminder without an entity id gets no kind.
    if (type == u"SETLIST_REMINDER"_s || type.startsWith(u"SETLIST_REMINDER_"_s)) {
        if (notification.entityId())
            return HomeAttentionNotificationKind::setReminder;
    }
    return std::nullopt;
}

QList<NotificationResponse>
selectHomeAttentionNotifications(const QList<NotificationResponse> &items,
                                 const QSet<qint64> &reviewImportIds)
{
    QList<NotificationResponse> selected;
    for (const NotificationResponse &item : items) {
        if (homeAttentionKindFor(item, reviewImportIds))
            selected.append(item);
    }
    return selected;
}

bool hasRenderableHomeAttention(int liveSessionCount,
                                const QList<std::optional<qint64>> &notificationImportIds,
                                std::optional<qint64> activeImportId, bool importActive,
                                bool isLoading, int pendingInvitationCount, int unreadChatCount)
{
    // Loading is tested first, so it hides the digest even when counts are already above zero.
    if (isLoading)
        return false;
    if (importActive || unreadChatCount > 0 || pendingInvitationCount > 0 || liveSessionCount > 0)
        return true;
    return std::ranges::any_of(notificationImportIds, [&](const std::optional<qint64> &importId) {
        // With 7 as the active import, the ids {7} give false and {7, 9} give true. A notification
        // without an import, such as a set reminder, always counts.
        return !importId || importId != activeImportId;
    });
}

QString reminderWindowLabel(const QString &type)
{
    const QString normalized = type.trimmed().toUpper();
    if (normalized.endsWith(u"_24H"_s))
        return u"24h"_s;
    if (normalized.endsWith(u"_1H"_s))
        return u"1h"_s;
    if (normalized.endsWith(u"_15MIN"_s))
        return u"15m"_s;
    return Tr::t(u"dashboard.attention_reminder_soon"_s);
}

QString attentionCountBubble(int count)
{
    // 99 is shown as "99" and 100 as "99+".
    return count > 99 ? u"99+"_s : QString::number(count);
}

} // namespace melodeck
