/*
 * Sorts notification type names into a category, a group and a priority, and finds their label in
 * the interface language. Category and group ask the same three predicates in the same order,
 * which keeps the two in step. These rules compare the name as given, case included; only the
 * label lookup normalises it first. None of them consults the list of known types, so an unlisted
 * name can still be classified by its prefix.
 */
#include "notifications/domain/notification_type_rules.h"

#include "localization/translator.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool isImportType(const QString &type)
{
    return type.startsWith("SONG_IMPORT_"_L1) || type == "BULK_COPY_COMPLETED"_L1;
}

bool isOrganizationType(const QString &type)
{
    // The contains tests catch names that begin with something else, such as SONG_COPIED_TO_ORG
    // and SONG_ADDED_TO_SHARED_SONGBOOK. The names compared in full carry none of these marks, so
    // a similar new type has to be added by hand.
    return type.startsWith("ORG_"_L1) || type.contains("_TO_ORG"_L1) ||
           type.contains("SHARED_SONGBOOK"_L1) || type == "SONG_CREATED"_L1 ||
           type == "SONGBOOK_CREATED"_L1 || type == "SONG_RECORDING_ADDED"_L1;
}

bool isSetlistType(const QString &type)
{
    return type.startsWith("SETLIST_"_L1) || type.startsWith("LIVE_SESSION_"_L1);
}

} // namespace

// The first match wins, so a name fitting two predicates follows this order: SETLIST_COPIED_TO_ORG
// would count as an organisation type, not a set list type.
AppNotificationCategory categoryForNotificationType(const QString &type)
{
    if (isImportType(type))
        return AppNotificationCategory::imports;
    if (isOrganizationType(type))
        return AppNotificationCategory::organizations;
    if (isSetlistType(type))
        return AppNotificationCategory::setlists;
    return AppNotificationCategory::system;
}

NotificationGroup notificationGroupForType(const QString &type)
{
    // Matched by its full name, as none of the predicates accepts it; the category of this same
    // type is system.
    if (type == "SECURITY_NEW_DEVICE_LOGIN"_L1)
        return NotificationGroup::security;
    if (isImportType(type))
        return NotificationGroup::asyncResults;
    if (isOrganizationType(type))
        return NotificationGroup::orgCollaboration;
    if (isSetlistType(type))
        return NotificationGroup::setlistAndLive;
    return NotificationGroup::general;
}

// Urgency goes by exact name and cuts across the categories, so a type missing from this list is
// normal. It also colours the tile, because the tone rule tests it before anything else.
AppNotificationPriority priorityForNotificationType(const QString &type)
{
    static const QStringList urgent{u"ORG_INVITED"_s,
                                    u"ORG_MEMBER_REMOVED"_s,
                                    u"ORG_ARCHIVED"_s,
                                    u"ORG_DELETED"_s,
                                    u"SETLIST_PARTICIPANT_ADDED"_s,
                                    u"SETLIST_PARTICIPANT_REMOVED"_s,
                                    u"SETLIST_DELETED"_s,
                                    u"LIVE_SESSION_INVITE_ALL"_s,
                                    u"LIVE_SESSION_ENDED"_s,
                                    u"LIVE_SESSION_STALE_CLOSED"_s,
                                    u"SECURITY_NEW_DEVICE_LOGIN"_s};
    return urgent.contains(type) ? AppNotificationPriority::urgent
                                 : AppNotificationPriority::normal;
}

QString localizedNotificationTypeLabel(const QString &type)
{
    // The name is cleaned up before the lookup: " song_created " finds the label of SONG_CREATED.
    // A blank name, or one without a label, gets the GENERAL text.
    const QString key = type.trimmed().toUpper();
    if (!key.isEmpty()) {
        // Asked first, so that a type without a label is not reported as a missing text.
        const QString labelKey = u"notifications_workspace.types."_s + key;
        if (Translator::instance().hasKey(labelKey))
            return Translator::instance().text(labelKey);
    }
    return Tr::t(u"notifications_workspace.types.GENERAL"_s);
}

// An entry here does not classify a type. A new one also needs a look at the predicates and the
// urgent list above, and at the tap destinations, where an unmatched type just opens the
// notification list.
const QStringList &knownNotificationTypes()
{
    static const QStringList types{
        u"GENERAL"_s,
        u"ANNOUNCEMENT"_s,
        u"BULK_COPY_COMPLETED"_s,
        u"DIRECT_MESSAGE"_s,
        u"ORG_CHAT_MESSAGE"_s,
        u"SETLIST_CHAT_MESSAGE"_s,
        u"SECURITY_NEW_DEVICE_LOGIN"_s,
        u"ORG_INVITED"_s,
        u"ORG_INVITE_ACCEPTED"_s,
        u"ORG_INVITE_DECLINED"_s,
        u"ORG_INVITE_CANCELED"_s,
        u"ORG_MEMBER_LEFT"_s,
        u"ORG_MEMBER_REMOVED"_s,
        u"ORG_PERMISSION_CHANGED"_s,
        u"ORG_RENAMED"_s,
        u"ORG_ARCHIVED"_s,
        u"ORG_DELETED"_s,
        u"SETLIST_CREATED"_s,
        u"SETLIST_UPDATED"_s,
        u"SETLIST_DELETED"_s,
        u"SETLIST_PARTICIPANT_ADDED"_s,
        u"SETLIST_PARTICIPANT_REMOVED"_s,
        u"SETLIST_SONG_ADDED"_s,
        u"SETLIST_SONG_REMOVED"_s,
        u"SETLIST_SONG_UPDATED"_s,
        u"SETLIST_REMINDER"_s,
        u"LIVE_SESSION_INVITE_ALL"_s,
        u"LIVE_SESSION_ENDED"_s,
        u"LIVE_SESSION_STALE_CLOSED"_s,
        u"LIVE_SESSION_SONG_REQUEST_CREATED"_s,
        u"LIVE_SESSION_SONG_REQUEST_ACCEPTED"_s,
        u"LIVE_SESSION_SONG_REQUEST_REJECTED"_s,
        u"LIVE_SESSION_LEADERSHIP_REQUEST_REJECTED"_s,
        u"SONG_CREATED"_s,
        u"SONGBOOK_CREATED"_s,
        u"SONG_COPIED_TO_ORG"_s,
        u"SONGBOOK_COPIED_TO_ORG"_s,
        u"SONG_ADDED_TO_SHARED_SONGBOOK"_s,
        u"SONG_REMOVED_FROM_SHARED_SONGBOOK"_s,
        u"SONG_RECORDING_ADDED"_s,
        u"SONG_RECORDING_REMOVED"_s,
        u"SONG_AUDIO_URL_REMOVED"_s,
        u"SONG_IMPORT_COMPLETED"_s,
        u"SONG_IMPORT_COMPLETED_WITH_ERRORS"_s,
        u"SONG_IMPORT_FAILED"_s,
    };
    return types;
}

} // namespace melodeck
