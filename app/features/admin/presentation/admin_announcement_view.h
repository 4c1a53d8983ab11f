#pragma once

#include "features/admin/domain/admin_announcement_records.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace melodeck {

// The card operations of the announcement list, in menu order.
enum class AnnouncementMenuAction { preview, test, stopTest, toggle, sendPush, resendPush, remove };
QString announcementMenuActionName(AnnouncementMenuAction action);
std::optional<AnnouncementMenuAction> announcementMenuActionNamed(const QString &name);

// The interface language's code, as announcement titles are keyed.
QString adminInterfaceLanguage();

// What a card shows of an announcement at `now`: {id, serial, record, title, status
// ("published", "scheduled" before its start, "ended" after its end, "test" or "draft"),
// statusLabel, facts (texts), pushLine, enabled, testRunning}.
QVariantMap adminAnnouncementCard(const AdminAnnouncement &announcement, const QDateTime &now);

// The card menu's entries, [{value, label, description, destructive, dividerAbove}]: no test
// for a published one, no publication or push while a test runs.
QVariantList adminAnnouncementMenu(const AdminAnnouncement &announcement);

// Whether the list may run `action` on the announcement as it is.
bool adminAnnouncementActionAllowed(const AdminAnnouncement &announcement,
                                    AnnouncementMenuAction action);

// The record a QML map carries under "record", or nothing.
std::optional<AdminAnnouncement> adminAnnouncementOf(const QVariant &value);

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::AdminAnnouncement)
