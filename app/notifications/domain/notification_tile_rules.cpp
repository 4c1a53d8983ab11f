/*
 * Decides what an inbox tile shows, from glyphs and colours to label keys and detail pills, and
 * names the state of the inbox body. The functions work from their arguments, with label texts
 * coming from the shared Translator. Detail pills come from walking a fixed key table over the
 * notification's data; each hit becomes either a label naming its key or the bare value. The enum
 * switches are followed by a fallback return for values outside the enum.
 */
#include "notifications/domain/notification_tile_rules.h"

#include "localization/translator.h"
#include "notifications/domain/notification_values.h"

#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace melodeck {

QString notificationGlyphName(NotificationGlyph glyph)
{
    switch (glyph) {
    case NotificationGlyph::notifications:
        return u"notifications"_s;
    case NotificationGlyph::setlist:
        return u"setlist"_s;
    case NotificationGlyph::import:
        return u"import"_s;
    case NotificationGlyph::organization:
        return u"organization"_s;
    case NotificationGlyph::error:
        return u"error"_s;
    case NotificationGlyph::warning:
        return u"warning"_s;
    case NotificationGlyph::clock:
        return u"clock"_s;
    case NotificationGlyph::due:
        return u"due"_s;
    case NotificationGlyph::song:
        return u"song"_s;
    case NotificationGlyph::songCount:
        return u"songCount"_s;
    case NotificationGlyph::recording:
        return u"recording"_s;
    case NotificationGlyph::person:
        return u"person"_s;
    case NotificationGlyph::action:
        return u"action"_s;
    case NotificationGlyph::device:
        return u"device"_s;
    case NotificationGlyph::platform:
        return u"platform"_s;
    case NotificationGlyph::live:
        return u"live"_s;
    case NotificationGlyph::security:
        return u"security"_s;
    case NotificationGlyph::asyncResults:
        return u"asyncResults"_s;
    }
    return u"notifications"_s;
}

// The order of the tests is the precedence. SETLIST_DELETED is urgent and comes out red although
// its category is violet, SONG_IMPORT_COMPLETED_WITH_ERRORS is amber instead of green, and
// ORG_RENAMED reaches the switch and gets pink.
QRgb notificationToneFor(const NotificationResponse &notification)
{
    if (notification.priority() == AppNotificationPriority::urgent)
        return notification_tones::red;
    if (notification.requiresReview())
        return notification_tones::amber;
    switch (notification.category()) {
    case AppNotificationCategory::setlists:
        return notification_tones::violet;
    case AppNotificationCategory::imports:
        return notification_tones::green;
    case AppNotificationCategory::organizations:
        return notification_tones::pink;
    case AppNotificationCategory::system:
        return notification_tones::grey;
    }
    return notification_tones::grey;
}

NotificationGlyph notificationCategoryGlyph(AppNotificationCategory category)
{
    switch (category) {
    case AppNotificationCategory::setlists:
        return NotificationGlyph::setlist;
    case AppNotificationCategory::imports:
        return NotificationGlyph::import;
    case AppNotificationCategory::organizations:
        return NotificationGlyph::organization;
    case AppNotificationCategory::system:
        return NotificationGlyph::notifications;
    }
    return NotificationGlyph::notifications;
}

// Groups divide the types differently from categories: BULK_COPY_COMPLETED has the import glyph by
// category but asyncResults by group, and SECURITY_NEW_DEVICE_LOGIN gets its own glyph only here.
NotificationGlyph notificationGroupIcon(NotificationGroup group)
{
    switch (group) {
    case NotificationGroup::asyncResults:
        return NotificationGlyph::asyncResults;
    case NotificationGroup::orgCollaboration:
        return NotificationGlyph::organization;
    case NotificationGroup::setlistAndLive:
        return NotificationGlyph::live;
    case NotificationGroup::security:
        return NotificationGlyph::security;
    case NotificationGroup::general:
        return NotificationGlyph::notifications;
    }
    return NotificationGlyph::notifications;
}

// Gives a translation key, not a text, so the caller still has to look it up.
QString notificationGroupLabelKey(NotificationGroup group)
{
    switch (group) {
    case NotificationGroup::asyncResults:
        return u"notifications_workspace.group_async_results"_s;
    case NotificationGroup::orgCollaboration:
        return u"notifications_workspace.group_org_collaboration"_s;
    case NotificationGroup::setlistAndLive:
        return u"notifications_workspace.group_setlist_live"_s;
    case NotificationGroup::security:
        return u"notifications_workspace.group_security"_s;
    case NotificationGroup::general:
        return u"notifications_workspace.group_general"_s;
    }
    return u"notifications_workspace.group_general"_s;
}

namespace {

// One row of the pill table. The key views a string literal, which lives as long as the program,
// so a row can be copied or referred to freely.
struct DetailKey
{
    std::string_view key;
    bool namesKey; // the label names the key ("Set list 42"), else it is the value alone
    NotificationGlyph glyph;
    std::optional<QRgb> tone;
};

// The order of the rows is their priority. If song_count, error_code, setlist_id, song_id and
// organization_id are all present, the first four get pills and organization_id is dropped.
constexpr std::array<DetailKey, 15> kDetailKeys{{
    {"song_count", true, NotificationGlyph::songCount, std::nullopt},
    {"error_code", true, NotificationGlyph::error, std::nullopt},
    {"setlist_id", true, NotificationGlyph::setlist, std::nullopt},
    {"song_id", true, NotificationGlyph::song, std::nullopt},
    {"songbook_id", true, NotificationGlyph::setlist, std::nullopt},
    {"new_songbook_id", true, NotificationGlyph::setlist, std::nullopt},
    {"organization_id", true, NotificationGlyph::organization, std::nullopt},
    {"session_id", true, NotificationGlyph::live, std::nullopt},
    {"recording_id", true, NotificationGlyph::recording, std::nullopt},
    {"affected_user_id", true, NotificationGlyph::person, std::nullopt},
    {"participant_user_id", true, NotificationGlyph::person, std::nullopt},
    {"participant_name", false, NotificationGlyph::person, std::nullopt},
    {"action", false, NotificationGlyph::action, std::nullopt},
    {"device_label", false, NotificationGlyph::device, notification_tones::amber},
    {"platform", false, NotificationGlyph::platform, notification_tones::amber},
}};

constexpr qsizetype kMaxDetailPills = 4;

// A value as the pill writes it: a text as it stands, anything else as JSON writes it.
QString textForm(const nlohmann::ordered_json &value)
{
    // Strings are taken out directly because dump would wrap them in quotes and escape characters.
    // A number such as 42 comes out of dump as 42.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

} // namespace

QList<NotificationDetailPillData> notificationDetailPills(const NotificationResponse &notification)
{
    QList<NotificationDetailPillData> pills;
    for (const DetailKey &entry : kDetailKeys) {
        // The lookup runs on the merged data, so an id that the service sent only at the top level
        // can get a pill too.
        const nlohmann::ordered_json *value =
            notification_data::valueOf(notification.data(), entry.key);
        if (!value)
            continue;
        // The size is passed along because a string_view promises no terminating zero. The keys
        // are plain ASCII, which Latin-1 reads exactly.
        const QString label =
            entry.namesKey ? notificationDataKeyLabel(
                                 QString::fromLatin1(entry.key.data(), entry.key.size()), *value)
                           : textForm(*value);
        pills.append({entry.glyph, label, entry.tone, !entry.namesKey});
        // Tested after the append, so the list ends at exactly four and the remaining rows are not
        // looked up.
        if (pills.size() == kMaxDetailPills)
            break;
    }
    return pills;
}

QString notificationDataKeyLabel(const QString &key, const nlohmann::ordered_json &value)
{
    const QString textKey = u"notifications_workspace.detail_pill."_s + key;
    const QString text = textForm(value);
    const Translator &translator = Translator::instance();
    // The English table alone decides whether a key is plural. A plural key whose value is not an
    // integer skips the other branch too and takes the built name: if song_count is plural, the
    // value "many" gives "Song Count many".
    if (translator.englishTable().isPlural(textKey)) {
        if (const std::optional<qint64> count = notification_values::intValue(&value))
            return Tr::plural(textKey, double(*count));
    } else if (translator.hasKey(textKey)) {
        // The text names the value by the key's last word: {id}, {code}.
        return Tr::t(textKey, {{key.section(u'_', -1), text}});
    }
    return humanizeDataKey(key) + u' ' + text;
}

QString humanizeDataKey(const QString &key)
{
    QString spaced = key;
    // The "_id" parts have to go before the underscores become spaces, as they would no longer
    // match afterwards. Each occurrence is removed, not just a trailing one: "user_id_list"
    // becomes "User List".
    spaced.remove(u"_id"_s).replace(u'_', u' ');
    QStringList words;
    // Skipping empty parts keeps word[0] valid when a key has leading or doubled underscores.
    for (QString word : spaced.split(u' ', Qt::SkipEmptyParts)) {
        word[0] = word[0].toUpper();
        words.append(word);
    }
    return words.join(u' ');
}

std::optional<qint64> notificationIntData(const nlohmann::ordered_json &data, const QString &key)
{
    const std::string name = key.toStdString();
    return notification_values::intValue(notification_data::valueOf(data, name));
}

QString mobileBodyStateKey(const NotificationsState &state)
{
    // Asked before the item count, since a first load with no items yet would otherwise show as
    // empty.
    if (state.page.isInitialLoading())
        return u"loading"_s;
    // An error takes over the body only when there is nothing to list; with items present the list
    // stays, whatever the error.
    if (state.page.items().isEmpty())
        return state.page.error() ? u"error"_s : u"empty"_s;
    switch (state.filter) {
    case NotificationFilter::all:
        return u"list-all"_s;
    case NotificationFilter::unread:
        return u"list-unread"_s;
    case NotificationFilter::read:
        return u"list-read"_s;
    }
    return u"list-all"_s;
}

} // namespace melodeck
