/*
 * Computes the avatar of a conversation from its kind and a few inputs set by the view: a person's
 * name and photo, an organisation's initial and image, or a set's date. The setters store their
 * input and emit changed(), upon which avatar() is read again and looks up current data in the
 * registry. follow() keeps the subscriptions in step with the inputs, so that data arriving later
 * also leads to changed(), through a deferred request.
 */
#include "chat/screens/conversation/chat_info_avatar_state.h"

#include "chat/models/api/chat_enums.h"
#include "chat/screens/conversation/conversation_target_input.h"
#include "chat/screens/texts/chat_screen_texts.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ChatInfoAvatarState::ChatInfoAvatarState(QObject *parent) : ScreenState(parent) {}

void ChatInfoAvatarState::attached()
{
    follow();
    Q_EMIT changed();
}

// Rebuilds the subscriptions from scratch, so that a set shown earlier no longer triggers updates.
// Before the object is attached there is no registry and nothing is followed; attached() calls
// this again, so the inputs may be set in any order.
void ChatInfoAvatarState::follow()
{
    m_subscriptions.clear();
    if (!registry())
        return;
    const auto changedLater = [this](const auto &, const auto &) { m_changedLater.request(); };
    const ConversationType type = conversationTypeFromString(m_kind);
    m_subscriptions = listenToChatSources(*registry(), [this] { m_changedLater.request(); });
    // Only a set list's avatar reads the detail provider, so the other kinds do not subscribe to
    // it, nor does an id that positiveChatId turns down.
    if (type == ConversationType::setlist) {
        if (const auto id = positiveChatId(m_setlistId))
            m_subscriptions.push_back(
                registry()->listen(setlistDetailApiProvider(*id), changedLater));
    }
}

void ChatInfoAvatarState::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    follow();
    Q_EMIT changed();
}

void ChatInfoAvatarState::setSetlistId(const QVariant &id)
{
    if (id == m_setlistId)
        return;
    m_setlistId = id;
    follow();
    Q_EMIT changed();
}

// Does not call follow(), unlike the kind and the set's id, because no subscription is chosen by
// the organisation's id.
void ChatInfoAvatarState::setOrganizationId(const QVariant &id)
{
    m_organizationId = id;
    Q_EMIT changed();
}

void ChatInfoAvatarState::setPeer(const QVariantMap &peer)
{
    m_peer = peer;
    Q_EMIT changed();
}

void ChatInfoAvatarState::setTitle(const QString &title)
{
    m_title = title;
    Q_EMIT changed();
}

// The kind decides which inputs count, and the others may hold stale values without harm. Every
// branch returns a "kind" key, by which the view can tell which other keys to expect.
QVariantMap ChatInfoAvatarState::avatar() const
{
    switch (conversationTypeFromString(m_kind)) {
    case ConversationType::dm: {
        const QString first = m_peer.value(u"firstName"_s).toString();
        const QString last = m_peer.value(u"lastName"_s).toString();
        // First and last name fall back to the title separately: a peer with just a first name
        // keeps it and takes the last name from the title.
        return {{u"kind"_s, u"dm"_s},
                {u"firstName"_s, first.isEmpty() ? firstTitlePart(m_title) : first},
                {u"lastName"_s, last.isEmpty() ? lastTitlePart(m_title).value_or(QString()) : last},
                {u"photoUrl"_s, m_peer.value(u"photoUrl"_s).toString()},
                {u"theme"_s, m_peer.value(u"theme"_s).toString()}};
    }
    case ConversationType::org: {
        std::optional<OrganizationResponse> organization;
        if (const auto id = positiveChatId(m_organizationId); id && registry()) {
            for (const OrganizationResponse &candidate : chatAccessibleOrganizations(*registry())) {
                if (candidate.id() == *id)
                    organization = candidate;
            }
        }
        // If the organisation is not found, or there is no registry yet, the initial is worked out
        // from an empty name and the title, and the image stays empty.
        return {
            {u"kind"_s, u"org"_s},
            {u"initial"_s, avatarInitial(organization ? organization->name() : QString(), m_title)},
            {u"imageUrl"_s,
             organization ? organization->imageUrl().value_or(QString()) : QString()}};
    }
    case ConversationType::setlist:
        break;
    }
    std::optional<QDateTime> date;
    if (const auto id = positiveChatId(m_setlistId); id && registry()) {
        // The detail takes precedence, and the loaded sets are searched just while it has no
        // value. A detail without a date thus leaves the date empty, even if the list has one for
        // that set.
        if (const auto detail = registry()->read(setlistDetailApiProvider(*id)).valueOrNull()) {
            date = detail->performanceDate();
        } else {
            for (const SetlistResponse &set : chatLoadedSetlists(*registry())) {
                if (set.id() == *id)
                    date = set.performanceDate();
            }
        }
    }
    const DateAvatarParts parts =
        dateAvatarParts(date, true, Translator::instance().intlLocaleName());
    return {{u"kind"_s, u"set"_s}, {u"month"_s, parts.month}, {u"day"_s, parts.day}};
}

} // namespace melodeck
