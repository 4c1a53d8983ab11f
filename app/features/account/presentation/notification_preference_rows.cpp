#include "features/account/presentation/notification_preference_rows.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

struct GroupKeys
{
    QString group;
    QString title;
    QString description;
};

const QList<GroupKeys> &groupKeys()
{
    static const QList<GroupKeys> keys{
        {u"ASYNC_RESULTS"_s, u"notification_preferences.async_results_title"_s,
         u"notification_preferences.async_results_desc"_s},
        {u"ORG_COLLABORATION"_s, u"notification_preferences.org_collaboration_title"_s,
         u"notification_preferences.org_collaboration_desc"_s},
        {u"SETLIST_AND_LIVE"_s, u"notification_preferences.setlist_live_title"_s,
         u"notification_preferences.setlist_live_desc"_s},
        {u"MESSAGES"_s, u"notification_preferences.messages_title"_s,
         u"notification_preferences.messages_desc"_s},
        {u"MARKETING"_s, u"notification_preferences.marketing_title"_s,
         u"notification_preferences.marketing_desc"_s},
    };
    return keys;
}

const GroupKeys *keysOf(const QString &group)
{
    for (const GroupKeys &keys : groupKeys()) {
        if (keys.group == group)
            return &keys;
    }
    return nullptr;
}

} // namespace

const QStringList &notificationPreferenceGroups()
{
    static const QStringList groups = [] {
        QStringList names;
        for (const GroupKeys &keys : groupKeys())
            names.append(keys.group);
        return names;
    }();
    return groups;
}

QString notificationPreferenceTitleKey(const QString &group)
{
    const GroupKeys *keys = keysOf(group);
    return keys ? keys->title : QString();
}

QString notificationPreferenceDescriptionKey(const QString &group)
{
    const GroupKeys *keys = keysOf(group);
    return keys ? keys->description : QString();
}

QList<NotificationPreferenceSwitches>
orderedNotificationPreferences(const QList<NotificationPreferenceSwitches> &loaded)
{
    QHash<QString, NotificationPreferenceSwitches> byGroup;
    for (const NotificationPreferenceSwitches &record : loaded)
        byGroup.insert(record.group, record);
    QList<NotificationPreferenceSwitches> ordered;
    for (const QString &group : notificationPreferenceGroups())
        ordered.append(byGroup.value(group, NotificationPreferenceSwitches{group, true, true}));
    return ordered;
}

bool asksBeforeInboxChange(const NotificationPreferenceSwitches &record, bool inboxEnabled)
{
    return record.inboxEnabled && !inboxEnabled;
}

} // namespace melodeck
