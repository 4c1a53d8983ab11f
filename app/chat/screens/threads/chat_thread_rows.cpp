/*
 * Turns conversation summaries into the property maps that the chat lists show.
 * `ChatThreadRows::rows` takes a whole list, reuses the maps it holds for unchanged summaries and
 * has `chatThreadRow` build the others. The avatar, target and availability helpers are separate
 * functions, so other screens can use them without a full row. Reuse is correct only while
 * `sameRows` covers everything a row takes from outside its summary, so a new context field that
 * affects rows must be compared there.
 */
#include "chat/screens/threads/chat_thread_rows.h"

#include "chat/screens/texts/chat_screen_texts.h"
#include "chat/utils/chat_system_event_text.h"
#include "features/setlists/screens/detail/setlist_date_texts.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The result points into the list passed in and is valid only while that list lives unchanged.
const OrganizationResponse *findOrganization(const QList<OrganizationResponse> &organizations,
                                             std::optional<qint64> id)
{
    if (!id)
        return nullptr;
    for (const OrganizationResponse &organization : organizations) {
        if (organization.id() == *id)
            return &organization;
    }
    return nullptr;
}

// Without an id or a matching set there is no date, and the avatar then shows the unscheduled
// text.
std::optional<QDateTime> findSetDate(const QList<SetlistResponse> &setlists,
                                     std::optional<qint64> id)
{
    if (!id)
        return std::nullopt;
    for (const SetlistResponse &set : setlists) {
        if (set.id() == *id)
            return set.performanceDate();
    }
    return std::nullopt;
}

QString reasonValue(DmAvailabilityReason reason)
{
    // There is no default label, so a compiler that checks switches can point out a newly added
    // reason. Values outside the cases end as "UNKNOWN".
    switch (reason) {
    case DmAvailabilityReason::available:
        return u"AVAILABLE"_s;
    case DmAvailabilityReason::noSharedOrganization:
        return u"NO_SHARED_ORGANIZATION"_s;
    case DmAvailabilityReason::userDeactivated:
        return u"USER_DEACTIVATED"_s;
    case DmAvailabilityReason::unknown:
        break;
    }
    return u"UNKNOWN"_s;
}

QVariant idValue(std::optional<qint64> id)
{
    // A missing id becomes -1, so the view gets a number in either case.
    return id ? QVariant(*id) : QVariant(-1);
}

QVariantMap personMap(const ConversationMessageSender &person)
{
    // Absent fields become empty strings, so bindings to these keys get a string instead of
    // undefined.
    return {{u"firstName"_s, person.firstName().value_or(QString())},
            {u"lastName"_s, person.lastName().value_or(QString())},
            {u"photoUrl"_s, person.profilePhotoUrl().value_or(QString())},
            {u"theme"_s, person.appThemeIndex().value_or(QString())},
            {u"initials"_s, senderInitials(person)}};
}

// The records compare by their shared data: lists read again from the providers count as new.
template <typename T> bool sameList(const QList<T> &a, const QList<T> &b)
{
    // Takes the same time for any length. The context kept by `ChatThreadRows` shares the old
    // buffer, which keeps it alive and makes a writer detach, so an equal pointer and size mean
    // equal contents. A false answer merely costs a rebuild.
    return a.size() == b.size() && a.constData() == b.constData();
}

} // namespace

bool ChatThreadRowContext::sameRows(const ChatThreadRowContext &other) const
{
    // Row times depend on `now` only through its day: 10:00 and 10:01 give the same rows, while
    // passing local midnight turns today's times into dates and so must rebuild them.
    return currentUserId == other.currentUserId &&
           now.toLocalTime().date() == other.now.toLocalTime().date() &&
           intlLocale == other.intlLocale && workspace == other.workspace &&
           sameList(organizations, other.organizations) && sameList(setlists, other.setlists);
}

QVariantMap chatTargetMap(const ConversationSummaryResponse &summary)
{
    return {{u"conversationId"_s, summary.conversationId()},
            {u"type"_s, conversationTypeApiValue(summary.type())},
            {u"setlistId"_s, idValue(summary.setlistId())},
            {u"organizationId"_s, idValue(summary.organizationId())}};
}

QVariantMap dmAvailabilityMap(const DmAvailabilityResponse &availability)
{
    return {{u"isAvailable"_s, availability.isAvailable},
            {u"reason"_s, reasonValue(availability.reason)}};
}

QVariantMap chatThreadAvatar(const ConversationSummaryResponse &summary,
                             const ChatThreadRowContext &context)
{
    switch (summary.type()) {
    case ConversationType::dm: {
        // Without a peer the map holds nothing but the kind.
        QVariantMap avatar =
            summary.fields().peer ? personMap(*summary.fields().peer) : QVariantMap{};
        avatar.insert(u"kind"_s, u"dm"_s);
        return avatar;
    }
    case ConversationType::org: {
        // An organisation that is not in the context gives null; the initial then comes from the
        // conversation's title and the image address is empty.
        const OrganizationResponse *organization =
            findOrganization(context.organizations, summary.organizationId());
        return {{u"kind"_s, u"org"_s},
                {u"initial"_s,
                 avatarInitial(organization ? organization->name() : QString(), summary.title())},
                {u"imageUrl"_s,
                 organization ? organization->imageUrl().value_or(QString()) : QString()}};
    }
    case ConversationType::setlist:
        break;
    }
    // Reached for set lists. `toLocal` is the opposite of `workspace`, so only the phone's cards
    // convert the date.
    const DateAvatarParts parts = dateAvatarParts(
        findSetDate(context.setlists, summary.setlistId()), !context.workspace, context.intlLocale);
    return {{u"kind"_s, u"set"_s}, {u"month"_s, parts.month}, {u"day"_s, parts.day}};
}

QVariantMap chatThreadRow(const ConversationSummaryResponse &summary,
                          const ChatThreadRowContext &context)
{
    const bool unread = summary.unreadCount() > 0;
    const bool direct = summary.type() == ConversationType::dm;
    // A deleted last message gives an empty preview, though its activity time is still shown.
    const QString preview = lastMessageCounts(summary)
                                ? chatPreviewTextForLastMessage(*summary.lastMessage())
                                : QString();
    QVariantList participants;
    int extra = 0;
    if (!direct && !summary.fields().participants.isEmpty()) {
        const auto &listed = summary.fields().participants;
        for (qsizetype i = 0; i < listed.size() && i < 4; ++i)
            participants.append(personMap(listed.at(i)));
        // With 9 participants of whom 6 are listed, 4 are shown and 5 are extra. The lower bound
        // covers a total smaller than the list: 3 shown against a total of 2 gives 0, not -1.
        extra =
            std::max<int>(0, int(summary.fields().participantsCount) - int(participants.size()));
    }
    // The unread count is cut to 1000 before it is narrowed, since a count such as 5000000000 does
    // not fit an `int`.
    return {{u"id"_s, summary.conversationId()},
            {u"title"_s, summary.title()},
            {u"time"_s, formatThreadTime(summary.lastActivityAt().toDateTime(), context.now,
                                         context.intlLocale)},
            {u"sender"_s, threadSenderName(context.currentUserId, summary)},
            {u"preview"_s, preview},
            {u"previewLines"_s, context.workspace ? (direct ? 4 : 2) : (direct ? 2 : 1)},
            {u"unread"_s, unread},
            {u"badge"_s, unreadBadgeText(int(std::min<qint64>(summary.unreadCount(), 1000)))},
            {u"avatar"_s, chatThreadAvatar(summary, context)},
            {u"participants"_s, participants},
            {u"extraParticipants"_s, extra},
            {u"target"_s, chatTargetMap(summary)},
            {u"dmAvailability"_s, dmAvailabilityMap(summary.dmAvailability())}};
}

QVariantList ChatThreadRows::rows(const QList<ConversationSummaryResponse> &threads,
                                  const ChatThreadRowContext &context)
{
    // Any difference drops every held row, as the context goes into all of them. When the contexts
    // match, the older one stays, which is enough because its `now` falls on the same local day.
    if (!context.sameRows(m_context)) {
        m_held.clear();
        m_context = context;
    }
    // Filled from the current list alone, so conversations that left it are no longer held
    // afterwards.
    QHash<qint64, Held> next;
    next.reserve(threads.size());
    QVariantList rows;
    rows.reserve(threads.size());
    for (const ConversationSummaryResponse &summary : threads) {
        // The iterator stays valid through the loop body because `m_held` is not touched until the
        // loop is over.
        const auto held = m_held.constFind(summary.conversationId());
        QVariantMap row = held != m_held.constEnd() && held->summary == summary
                              ? held->row
                              : chatThreadRow(summary, context);
        // The row is copied into the result before it is moved into the cache; the other way round
        // would append a moved-from map.
        rows.append(row);
        next.insert(summary.conversationId(), {summary, std::move(row)});
    }
    m_held = std::move(next);
    return rows;
}

} // namespace melodeck
