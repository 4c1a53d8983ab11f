#pragma once

#include "notifications/domain/notification_response.h"
#include "notifications/domain/notifications_state.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The glyphs the inbox tiles use; QML maps each name to a code point of the icon font.
enum class NotificationGlyph {
    notifications,
    setlist,
    import,
    organization,
    error,
    warning,
    clock,
    due,
    song,
    songCount,
    recording,
    person,
    action,
    device,
    platform,
    live,
    security,
    asyncResults
};
// "notifications", "setlist", "songCount", ... as the enum reads.
QString notificationGlyphName(NotificationGlyph glyph);

namespace notification_tones {
inline constexpr QRgb red = 0xFFFF5555;
inline constexpr QRgb amber = 0xFFFFB649;
inline constexpr QRgb green = 0xFF4ADE80;
inline constexpr QRgb violet = 0xFF6C63FF;
inline constexpr QRgb pink = 0xFFFF6B9D;
inline constexpr QRgb grey = 0xFF8585A5;
} // namespace notification_tones

// The group pill's colour: urgent red, then amber for a review, then by category.
QRgb notificationToneFor(const NotificationResponse &notification);
NotificationGlyph notificationCategoryGlyph(AppNotificationCategory category);
NotificationGlyph notificationGroupIcon(NotificationGroup group);
// "notifications_workspace.group_..." for the group.
QString notificationGroupLabelKey(NotificationGroup group);

// One of the wide tile's pills after its review and due pills. No tone draws grey.
struct NotificationDetailPillData
{
    NotificationGlyph icon = NotificationGlyph::notifications;
    QString label;
    std::optional<QRgb> tone;
    // The label is the service's value as it stands ("Laptop"), not words of ours around it.
    bool valueOnly = false;

    bool operator==(const NotificationDetailPillData &) const = default;
};
// At most four, in the table's order of keys; a null value yields none.
QList<NotificationDetailPillData> notificationDetailPills(const NotificationResponse &notification);

// A pill that names its data key, in the interface language: "Set list 42", "3 songs" (the text
// "notifications_workspace.detail_pill.<key>"); a key no table has a text for keeps the name
// built from it, "Choir 5".
QString notificationDataKeyLabel(const QString &key, const nlohmann::ordered_json &value);

// "new_songbook_id" -> "New Songbook": every "_id" dropped, words capitalised.
QString humanizeDataKey(const QString &key);

// The value under `key` as an integer, also from its text form; nothing when absent or not one.
std::optional<qint64> notificationIntData(const nlohmann::ordered_json &data, const QString &key);

// Which view the inbox body shows: "loading", "error", "empty" or "list-" and the filter.
QString mobileBodyStateKey(const NotificationsState &state);

} // namespace melodeck
