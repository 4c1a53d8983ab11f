/*
 * Supplies the rows of the notification preferences: translation keys for each group, a complete
 * ordered list built from whatever was loaded, and the test for asking before a change. The
 * functions are independent of each other and keep no state.
 */
#include "features/account/presentation/notification_preference_rows.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// "notification_preferences.<stem>_title" and "..._desc".
QString keyStem(NotificationPreferenceGroup group)
{
    switch (group) {
    case NotificationPreferenceGroup::asyncResults:
        return u"notification_preferences.async_results"_s;
    case NotificationPreferenceGroup::orgCollaboration:
        return u"notification_preferences.org_collaboration"_s;
    case NotificationPreferenceGroup::setlistAndLive:
        return u"notification_preferences.setlist_live"_s;
    case NotificationPreferenceGroup::messages:
        return u"notification_preferences.messages"_s;
    // Marketing leaves the switch for the return below it, which also serves a value outside the
    // listed groups.
    case NotificationPreferenceGroup::marketing:
        break;
    }
    return u"notification_preferences.marketing"_s;
}

} // namespace

QString notificationPreferenceTitleKey(NotificationPreferenceGroup group)
{
    return keyStem(group) + u"_title"_s;
}

QString notificationPreferenceDescriptionKey(NotificationPreferenceGroup group)
{
    return keyStem(group) + u"_desc"_s;
}

QList<NotificationPreferenceResponse>
orderedNotificationPreferences(const QList<NotificationPreferenceResponse> &loaded)
{
    QHash<int, NotificationPreferenceResponse> byGroup;
    // Inserting under an existing key replaces its record, which is how the later of two wins.
    for (const NotificationPreferenceResponse &record : loaded)
        byGroup.insert(int(record.group()), record);
    QList<NotificationPreferenceResponse> ordered;
    // Walking the known groups instead of the loaded records fixes the order. A load holding only
    // messages yields that record among defaults for the others.
    for (const NotificationPreferenceGroup group : notificationPreferenceGroups()) {
        ordered.append(byGroup.value(
            int(group), NotificationPreferenceResponse({group, /*push*/ true, /*inbox*/ true})));
    }
    return ordered;
}

bool asksBeforeInboxChange(const NotificationPreferenceResponse &record, bool inboxEnabled)
{
    // Only on to off gives true; off to off and off to on need no question.
    return record.inboxEnabled() && !inboxEnabled;
}

} // namespace melodeck
