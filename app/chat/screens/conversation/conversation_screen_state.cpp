/*
 * Computes each value anew when QML reads it, from the registry and the cached summary, and keeps
 * no state of its own. The conversation's type picks the source of the subtitle: availability,
 * member count or performance date. While a provider has no data the subtitle is still built, from
 * a generic label or an empty date. The base class emits changed when a followed source moves, and
 * the bindings then read again.
 */
#include "chat/screens/conversation/conversation_screen_state.h"

#include "chat/screens/texts/chat_screen_texts.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "chat/screens/threads/chat_thread_rows.h"
#include "chat/utils/chat_system_event_text.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/screens/chat_pane/set_chat_subtitle.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// Empty without a cached summary or a peer in it. With a peer all four keys are present, and a
// missing name, photo or theme becomes an empty string.
QVariantMap ConversationScreenState::peer() const
{
    const auto summary = cached();
    if (!summary || !summary->fields().peer)
        return {};
    const ConversationMessageSender &person = *summary->fields().peer;
    return {{u"firstName"_s, person.firstName().value_or(QString())},
            {u"lastName"_s, person.lastName().value_or(QString())},
            {u"photoUrl"_s, person.profilePhotoUrl().value_or(QString())},
            {u"theme"_s, person.appThemeIndex().value_or(QString())}};
}

QString ConversationScreenState::organizationSubtitle() const
{
    if (!registry() || !chatTarget().organizationId)
        return Tr::t(u"chat.section_orgs"_s);
    const auto members = registry()
                             ->read(organizationMembersApiProvider(*chatTarget().organizationId))
                             .valueOrNull();
    // Without a member value the generic section label is shown, so an unloaded list does not look
    // like a count of zero.
    if (!members)
        return Tr::t(u"chat.section_orgs"_s);
    // Stays empty when the id is not among the accessible organisations; the count below is handed
    // the empty optional as it is.
    std::optional<OrganizationResponse> organization;
    for (const OrganizationResponse &candidate : chatAccessibleOrganizations(*registry())) {
        if (candidate.id() == *chatTarget().organizationId)
            organization = candidate;
    }
    return Tr::plural(u"organization.members_count"_s,
                      organizationMemberCount(organization, *members));
}

QString ConversationScreenState::subtitle() const
{
    switch (chatTarget().type) {
    case ConversationType::dm:
        return dmAvailabilitySubtitle(resolvedAvailability());
    case ConversationType::org:
        return organizationSubtitle();
    case ConversationType::setlist:
        break;
    }
    // A missing id, an unloaded detail and an undated set all leave this empty, and the formatter
    // receives it that way.
    std::optional<QDateTime> date;
    if (registry() && chatTarget().setlistId) {
        if (const auto detail =
                registry()->read(setlistDetailApiProvider(*chatTarget().setlistId)).valueOrNull())
            date = detail->performanceDate();
    }
    return formatSetChatSubtitle(date, Translator::instance().intlLocaleName());
}

} // namespace melodeck
