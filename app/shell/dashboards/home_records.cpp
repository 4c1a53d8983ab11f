/*
 * Builds the maps that home cards show for songs, songbooks and sets, each with display texts and
 * the full record under "record". Texts are trimmed or translated here, and missing optional ones
 * become empty strings, so QML needs no null checks for them. A separate function reduces such
 * maps to plain values, replacing the records inside by a few telling fields.
 */
#include "shell/dashboards/home_records.h"

#include "core/date_formatting.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/songs/song_list_texts.h"
#include "localization/translator.h"
#include "models/api/setlist_type.h"
#include "shell/dashboards/home_geometry.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString optionalText(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}

QVariantMap participantItem(const ParticipantResponse &participant)
{
    return {{u"userId"_s, participant.userId()},
            {u"photoUrl"_s, optionalText(participant.profilePhotoUrl())},
            {u"theme"_s, optionalText(participant.appThemeIndex())},
            {u"initial"_s, participant.displayName().left(1).toUpper()}};
}

// Matches the exact type only, without conversion. The pointer leads into the variant's own
// storage, so it is valid only while that variant lives unchanged.
template <typename Record> const Record *recordIn(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<Record>()
               ? static_cast<const Record *>(value.constData())
               : nullptr;
}

} // namespace

// Goes down through maps and lists, so a record nested in an item, or in a list of items inside a
// section, is reduced as well. The maps and lists are copies, and the caller's value stays as it
// was. Any other value is returned untouched.
QVariant comparableHomeValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        QVariantMap map = value.toMap();
        for (QVariant &entry : map)
            entry = comparableHomeValue(entry);
        return map;
    }
    if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        QVariantList list = value.toList();
        for (QVariant &entry : list)
            entry = comparableHomeValue(entry);
        return list;
    }
    // Two copies of a song with the same id, version and update time reduce to equal lists,
    // whatever their other fields hold.
    if (const auto *song = recordIn<SongResponse>(value))
        return QVariantList{QVariant(song->id()), QVariant(song->version()),
                            QVariant(song->updatedAt())};
    if (const auto *songbook = recordIn<SongbookResponse>(value))
        return QVariantList{QVariant(songbook->id()), QVariant(songbook->updatedAt())};
    if (const auto *setlist = recordIn<SetlistResponse>(value)) {
        // Only the ids count here. A new photo or name initial still shows in the reduced item,
        // through the "participants" entry that homeSetItem() adds beside the record.
        QVariantList participants;
        for (const ParticipantResponse &participant : setlist->participants())
            participants.append(participant.userId());
        // An unknown count becomes an invalid variant, which keeps it apart from a known count of
        // 0.
        const std::optional<qint64> songCount = setlist->songCount();
        return QVariantList{QVariant(setlist->id()),
                            QVariant(setlist->updatedAt()),
                            QVariant(setlist->unreadChatCount()),
                            QVariant(setlist->isChatParticipant()),
                            QVariant(setlist->chatAvailable()),
                            songCount ? QVariant(*songCount) : QVariant(),
                            QVariant(setlist->hasActiveSession()),
                            QVariant(participants)};
    }
    return value;
}

// Gives an empty string both for no organization and for an id that is not in the list, so callers
// need one check for the two cases.
QString organizationNameIn(const QList<OrganizationResponse> &organizations,
                           std::optional<qint64> organizationId)
{
    if (!organizationId)
        return {};
    for (const OrganizationResponse &organization : organizations) {
        if (organization.id() == *organizationId)
            return organization.name().trimmed();
    }
    return {};
}

QVariantMap homeSongItem(const SongResponse &song)
{
    return {{u"id"_s, song.id()},
            {u"tile"_s, songTileData(song)},
            {u"record"_s, QVariant::fromValue(song)}};
}

QVariantMap homeSongbookItem(const SongbookResponse &songbook,
                             const QList<OrganizationResponse> &organizations)
{
    return {{u"id"_s, songbook.id()},
            {u"name"_s, songbook.name()},
            {u"coverColor"_s, optionalText(songbook.coverColor())},
            {u"coverIcon"_s, optionalText(songbook.coverIcon())},
            {u"coverImageUrl"_s, optionalText(songbook.coverImageUrl())},
            {u"organizationName"_s, organizationNameIn(organizations, songbook.organizationId())},
            {u"record"_s, QVariant::fromValue(songbook)}};
}

// The item starts with the values of an undated set, and a performance date then overwrites them.
// QML thus finds every key in both cases and can tell them apart by "dated".
QVariantMap homeSetItem(const SetlistResponse &setlist,
                        const QList<OrganizationResponse> &organizations,
                        std::optional<qint64> currentUserId, const QDateTime &now)
{
    const QString locale = Translator::instance().intlLocaleName();
    const QString organization = organizationNameIn(organizations, setlist.organizationId());
    const QString type = Tr::t(labelKey(setlist.setType()));
    // The organization is left out when its name is empty, so the line never starts with a
    // separator: "Choir • Concert" becomes just "Concert".
    QStringList meta;
    if (!organization.isEmpty())
        meta.append(organization);
    meta.append(type);
    QVariantMap item{{u"id"_s, setlist.id()},
                     {u"title"_s, setlist.title()},
                     {u"organizationName"_s, organization},
                     {u"typeLabel"_s, type},
                     {u"metaLine"_s, meta.join(u" • "_s)},
                     {u"month"_s, QString()},
                     {u"day"_s, u"--"_s},
                     {u"time"_s, QString()},
                     {u"humanDate"_s, QString()},
                     {u"dated"_s, false},
                     {u"unreadChatCount"_s, setlist.unreadChatCount()},
                     {u"hasActiveSession"_s, setlist.hasActiveSession()},
                     {u"record"_s, QVariant::fromValue(setlist)}};
    if (const auto &date = setlist.performanceDate()) {
        const MonthDayParts parts = toFormattedMonthDayParts(*date, locale);
        item[u"month"_s] = parts.month;
        item[u"day"_s] = parts.day;
        // A set at 00:00 has its day alone.
        const bool timed = hasTimeOfDay(*date);
        item[u"time"_s] = timed ? toFormattedTime(*date, locale) : QString();
        item[u"humanDate"_s] = toHumanReadableDate(*date, now, locale, appTextLookup(), timed);
        item[u"dated"_s] = true;
    }
    QVariantList participants;
    // The user's own entry moves to the front, which keeps it among the avatars shown when a row
    // is cut at its maximum. Without a user id the order stays as it came.
    for (const ParticipantResponse &participant :
         currentUserFirst(setlist.participants(), currentUserId))
        participants.append(participantItem(participant));
    item[u"participants"_s] = participants;
    return item;
}

} // namespace melodeck
