/*
 * Turns one audit entry into its icon group and the texts shown for it. The normalised type drives
 * all of it: it builds the label's translation key, looks up the icon group and picks the branch
 * of the summary. Names and numbers come out of the entry's loosely typed payload through small
 * readers that put a default in place of a missing value, so each branch can build its text
 * without checking first. A type without an entry of its own ends at a generic group or a generic
 * sentence.
 */
#include "features/live/application/live_audit_texts.h"

#include "core/date_formatting.h"
#include "features/live/domain/live_setlist_event.h"
#include "localization/translator.h"

#include <QHash>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString summaryPrefix = u"sets.live_audit_summaries."_s;

// A lookup that hands back the key itself counts as untranslated. Giving empty text for it lets
// the caller try another key instead of showing the raw key.
QString translatedOrEmpty(const QString &key)
{
    const QString text = Tr::t(key);
    return text == key ? QString() : text;
}

QString unknownSong()
{
    return Tr::t(u"sets.live_audit_unknown_song"_s);
}

QString unknownActor()
{
    return Tr::t(u"sets.live_audit_unknown_actor"_s);
}

QString payloadText(const nlohmann::ordered_json &payload, std::string_view key)
{
    return stringPayload(payload, {key}).value_or(QString());
}

QString songOf(const nlohmann::ordered_json &payload)
{
    const QString title = payloadText(payload, "song_title");
    return title.isEmpty() ? unknownSong() : title;
}

// A missing number reads as 0, so a transposition without from_steps is told as starting from 0.
QString integerOf(const nlohmann::ordered_json &payload, std::string_view key)
{
    return QString::number(intPayload(payload, {key}).value_or(0));
}

QString summary(const QString &name, const QVariantMap &args)
{
    return Tr::t(summaryPrefix + name, args);
}

// An explicit count wins over the length of the songs array, and with neither the count is 0. Only
// exactly 1 takes the text that names a song: a count of 3 beside a single listed song still gives
// the plural text with 3, and so does 0 with its own number.
QString songRemovedSummary(const nlohmann::ordered_json &payload, const QString &actor)
{
    const auto songs = payload.find("songs");
    const bool hasSongs = songs != payload.end() && songs->is_array();
    const qint64 count =
        intPayload(payload, {"count"}).value_or(hasSongs ? qint64(songs->size()) : 0);
    if (count != 1)
        return Tr::plural(summaryPrefix + u"song_removed_many"_s, double(count),
                          {{u"actor"_s, actor}});
    // The title at the top level is preferred, then that of the first listed song. The element is
    // checked to be an object first, since the array may hold anything.
    QString song = payloadText(payload, "song_title");
    if (song.isEmpty() && hasSongs && !songs->empty() && songs->front().is_object())
        song = payloadText(songs->front(), "song_title");
    return summary(u"song_removed_one"_s,
                   {{u"actor"_s, actor}, {u"song"_s, song.isEmpty() ? unknownSong() : song}});
}

} // namespace

QString liveAuditType(const LiveSessionAuditEntry &entry)
{
    return entry.eventType().trimmed().toUpper();
}

QString liveAuditLabel(const LiveSessionAuditEntry &entry)
{
    const QString type = liveAuditType(entry);
    const QString prefix = u"sets.live_audit_events."_s;
    // The key is tried with the type in upper case, then in lower case, so translations may be
    // filed under either spelling.
    for (const QString &key : {prefix + type, prefix + type.toLower()}) {
        if (const QString text = translatedOrEmpty(key); !text.isEmpty())
            return text;
    }
    // LEADERSHIP_REQUEST_CANCELLED splits into three parts and becomes "Leadership Request
    // Cancelled". Empty parts are skipped, so a doubled underscore leaves no extra space.
    QStringList words;
    for (const QString &part : type.split(u'_', Qt::SkipEmptyParts))
        words.append(part.left(1) + part.mid(1).toLower());
    return words.join(u' ');
}

LiveAuditIconGroup liveAuditIconGroup(const LiveSessionAuditEntry &entry)
{
    using G = LiveAuditIconGroup;
    // Built once, on the first call. The keys must be in upper case because the lookup uses the
    // normalised type, and a type not listed here, such as INVITE_BROADCAST_SENT, gets the generic
    // group.
    static const QHash<QString, G> groups{
        {u"SESSION_STARTED"_s, G::sessionStarted},
        {u"SESSION_ENDED"_s, G::sessionEnded},
        {u"SESSION_AUTO_CLOSED"_s, G::sessionEnded},
        {u"PARTICIPANT_JOINED"_s, G::participantJoined},
        {u"PARTICIPANT_LEFT"_s, G::participantLeft},
        {u"PARTICIPANT_DISCONNECTED"_s, G::participantLeft},
        {u"LEADER_CHANGED"_s, G::leadership},
        {u"LEADERSHIP_REQUESTED"_s, G::leadership},
        {u"LEADERSHIP_ACCEPTED"_s, G::leadership},
        {u"LEADERSHIP_REJECTED"_s, G::leadership},
        {u"LEADERSHIP_AUTO_ACCEPTED"_s, G::leadership},
        {u"LEADERSHIP_CANCELLED"_s, G::leadership},
        {u"LEADERSHIP_REQUEST_ACCEPTED"_s, G::leadership},
        {u"LEADERSHIP_REQUEST_REJECTED"_s, G::leadership},
        {u"LEADERSHIP_REQUEST_AUTO_ACCEPTED"_s, G::leadership},
        {u"LEADERSHIP_REQUEST_CANCELLED"_s, G::leadership},
        {u"CURRENT_SONG_CHANGED"_s, G::currentSong},
        {u"TRANSPOSE_CHANGED"_s, G::currentSong},
        {u"SONG_ADDED"_s, G::setlistSongs},
        {u"SONG_REMOVED"_s, G::setlistSongs},
        {u"SONG_REORDERED"_s, G::setlistSongs},
        {u"SONG_SKIPPED"_s, G::setlistSongs},
        {u"SONG_REQUEST_CREATED"_s, G::setlistSongs},
        {u"SONG_REQUEST_ACCEPTED"_s, G::setlistSongs},
        {u"SONG_REQUEST_REJECTED"_s, G::setlistSongs},
        {u"PAUSE_STARTED"_s, G::pause},
        {u"PAUSE_ENDED"_s, G::pause},
    };
    return groups.value(liveAuditType(entry), G::generic);
}

QString liveAuditActorName(const LiveSessionAuditEntry &entry)
{
    const QString name = entry.actorName().value_or(QString()).trimmed();
    return name.isEmpty() ? unknownActor() : name;
}

QString liveAuditMetaLine(const LiveSessionAuditEntry &entry)
{
    QStringList parts;
    // The date and time are formatted for the translator's current locale, so the line follows the
    // chosen language.
    if (const auto &at = entry.occurredAt()) {
        const QString locale = Translator::instance().intlLocaleName();
        parts.append(toFormattedShortDate(*at, locale) + u' ' + toFormattedTime(*at, locale));
    }
    parts.append(liveAuditActorName(entry));
    return parts.join(u" • "_s);
}

QString liveAuditSummary(const LiveSessionAuditEntry &entry)
{
    const QString type = liveAuditType(entry);
    const auto &payload = entry.payload();
    const QString actor = liveAuditActorName(entry);
    const QVariantMap byActor{{u"actor"_s, actor}};
    // The outcome of a leadership request is told about the person who asked for it, and the
    // entry's actor stands in only when the payload names nobody.
    const QString requester = payloadText(payload, "requested_by_name");
    const QVariantMap byRequester{{u"actor"_s, requester.isEmpty() ? actor : requester}};

    // For these types the lower-cased type is itself the summary's translation key: PAUSE_STARTED
    // reads pause_started. Renaming such a key means giving the type a branch of its own.
    if (type == u"SESSION_STARTED" || type == u"SESSION_ENDED" || type == u"PAUSE_STARTED" ||
        type == u"PAUSE_ENDED" || type == u"SONG_REORDERED" || type == u"LEADERSHIP_REQUESTED")
        return summary(type.toLower(), byActor);
    if (type == u"SESSION_AUTO_CLOSED")
        return summary(u"session_auto_closed"_s, {});
    if (type == u"INVITE_BROADCAST_SENT")
        return Tr::plural(summaryPrefix + u"invite_broadcast_sent"_s,
                          double(intPayload(payload, {"invited_count"}).value_or(0)),
                          {{u"actor"_s, actor}});
    if (type == u"CURRENT_SONG_CHANGED") {
        const QString from = payloadText(payload, "from_song_title");
        QString to = payloadText(payload, "to_song_title");
        if (to.isEmpty())
            to = unknownSong();
        // Without a previous song a shorter text is used that leaves it out, while a missing new
        // song is named as unknown, because both texts need it.
        if (from.isEmpty())
            return summary(u"current_song_changed_to"_s, {{u"actor"_s, actor}, {u"to"_s, to}});
        return summary(u"current_song_changed"_s,
                       {{u"actor"_s, actor}, {u"from"_s, from}, {u"to"_s, to}});
    }
    if (type == u"TRANSPOSE_CHANGED")
        return summary(u"transpose_changed"_s, {{u"song"_s, songOf(payload)},
                                                {u"from"_s, integerOf(payload, "from_steps")},
                                                {u"to"_s, integerOf(payload, "to_steps")}});
    if (type == u"SONG_ADDED" || type == u"SONG_REQUEST_CREATED")
        return summary(type.toLower(), {{u"actor"_s, actor}, {u"song"_s, songOf(payload)}});
    if (type == u"SONG_REMOVED")
        return songRemovedSummary(payload, actor);
    if (type == u"SONG_REQUEST_ACCEPTED" || type == u"SONG_REQUEST_REJECTED")
        return summary(type.toLower(), {{u"song"_s, songOf(payload)}});
    if (type == u"LEADER_CHANGED") {
        const QString from = payloadText(payload, "from_user_name");
        const QString to = payloadText(payload, "to_user_name");
        // A missing former leader shows as a dash, a missing new one as the unknown actor.
        return summary(u"leader_changed"_s, {{u"from"_s, from.isEmpty() ? u"-"_s : from},
                                             {u"to"_s, to.isEmpty() ? unknownActor() : to}});
    }
    // Eight type names share three texts: LEADERSHIP_ACCEPTED and LEADERSHIP_REQUEST_AUTO_ACCEPTED
    // both read leadership_granted. LEADERSHIP_REQUESTED is not among them, since it was answered
    // further up.
    static const QHash<QString, QString> leadershipOutcomes{
        {u"LEADERSHIP_ACCEPTED"_s, u"leadership_granted"_s},
        {u"LEADERSHIP_AUTO_ACCEPTED"_s, u"leadership_granted"_s},
        {u"LEADERSHIP_REQUEST_ACCEPTED"_s, u"leadership_granted"_s},
        {u"LEADERSHIP_REQUEST_AUTO_ACCEPTED"_s, u"leadership_granted"_s},
        {u"LEADERSHIP_REJECTED"_s, u"leadership_rejected"_s},
        {u"LEADERSHIP_REQUEST_REJECTED"_s, u"leadership_rejected"_s},
        {u"LEADERSHIP_CANCELLED"_s, u"leadership_cancelled"_s},
        {u"LEADERSHIP_REQUEST_CANCELLED"_s, u"leadership_cancelled"_s},
    };
    if (const auto outcome = leadershipOutcomes.constFind(type);
        outcome != leadershipOutcomes.cend())
        return summary(*outcome, byRequester);
    // Types without a branch above, such as PARTICIPANT_JOINED or SONG_SKIPPED, end here.
    return summary(u"generic"_s, byActor);
}

} // namespace melodeck
