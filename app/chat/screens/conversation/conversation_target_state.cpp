/*
 * Holds the conversation a page was given and merges the caller's title and availability with the
 * cached summary, which is preferred. Setting a new target or attaching to the registry runs
 * follow, which swaps the subscriptions for those the current target needs. News from these
 * sources goes through one coalesced call that emits changed, and bindings then read the getters
 * again. Setters may run before attachment: follow then does nothing, and attached calls it later.
 */
#include "chat/screens/conversation/conversation_target_state.h"

#include "chat/screens/conversation/conversation_target_input.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "chat/screens/threads/chat_thread_rows.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_members_notifier.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void ConversationTargetState::attached()
{
    // Both the listener and the deferred call carry this guard, as the page can be destroyed
    // between the loss and the end of the frame.
    auto alive = aliveGuard();
    keep(listenForAccessLoss(*registry(), [this, alive](const OrganizationAccessLoss &loss) {
        // The target is read when a loss arrives, not when the listener is set up, so one
        // subscription also serves targets set later.
        if (!closesOnAccessLoss() || !registry() ||
            !loss.affectsConversation(m_target.conversationId, m_target.setlistId,
                                      m_target.organizationId))
            return;
        registry()->scheduler().afterFrame([this, alive] {
            if (alive)
                Q_EMIT closeRequested();
        });
    }));
    follow();
    Q_EMIT changed();
}

void ConversationTargetState::follow()
{
    if (!registry())
        return;
    ProviderContainer &container = *registry();
    // Assigning the whole vector destroys the subscriptions of the former target. The ones for a
    // single type must be added after this line, or the assignment would drop them.
    m_followed = listenToChatSources(container, [this] { m_changedLater.request(); });
    const auto changedLater = [this](const auto &, const auto &) { m_changedLater.request(); };
    // Adds only the provider that the type shows: an org target with organisation 7 listens to the
    // members of 7, and a dm target adds nothing.
    if (m_target.type == ConversationType::org && m_target.organizationId)
        m_followed.push_back(container.listen(
            organizationMembersApiProvider(*m_target.organizationId), changedLater));
    if (m_target.type == ConversationType::setlist && m_target.setlistId)
        m_followed.push_back(
            container.listen(setlistDetailApiProvider(*m_target.setlistId), changedLater));
}

QVariantMap ConversationTargetState::target() const
{
    return {{u"conversationId"_s, m_target.conversationId},
            {u"type"_s, conversationTypeApiValue(m_target.type)},
            {u"setlistId"_s, m_target.setlistId ? QVariant(*m_target.setlistId) : QVariant(-1)},
            {u"organizationId"_s,
             m_target.organizationId ? QVariant(*m_target.organizationId) : QVariant(-1)}};
}

void ConversationTargetState::setTarget(const QVariantMap &target)
{
    const ConversationChatTarget next = chatTargetFromMap(target);
    // Writing an equal target back must not rebuild the subscriptions or emit changed.
    if (next == m_target)
        return;
    m_target = next;
    follow();
    Q_EMIT changed();
}

void ConversationTargetState::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT changed();
}

QVariantMap ConversationTargetState::dmAvailability() const
{
    return dmAvailabilityMap(m_dmAvailability);
}

void ConversationTargetState::setDmAvailability(const QVariantMap &availability)
{
    m_dmAvailability = dmAvailabilityFromMap(availability);
    Q_EMIT changed();
}

std::optional<ConversationSummaryResponse> ConversationTargetState::cached() const
{
    return registry() ? findChatThread(*registry(), m_target.conversationId) : std::nullopt;
}

QString ConversationTargetState::resolvedTitle() const
{
    const auto summary = cached();
    // A blank cached title counts as unknown: with "  " cached and "Band" passed in, the result is
    // "Band".
    return summary && !summary->title().trimmed().isEmpty() ? summary->title() : m_title;
}

DmAvailabilityResponse ConversationTargetState::resolvedAvailability() const
{
    const auto summary = cached();
    // A cached summary replaces the caller's availability as a whole, whatever it says.
    return summary ? summary->dmAvailability() : m_dmAvailability;
}

QVariantMap ConversationTargetState::resolvedDmAvailability() const
{
    return dmAvailabilityMap(resolvedAvailability());
}

QString ConversationTargetState::kind() const
{
    return conversationTypeApiValue(m_target.type);
}

} // namespace melodeck
