#include "chat/screens/conversation/conversation_screen_state.h"

#include "chat/screens/conversation/conversation_target_input.h"
#include "chat/screens/texts/chat_screen_texts.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "chat/screens/threads/chat_thread_rows.h"
#include "chat/utils/chat_system_event_text.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/screens/chat_pane/set_chat_subtitle.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

ConversationScreenState::ConversationScreenState(QObject *parent) : QObject(parent)
{
    connect(&Translator::instance(), &Translator::localeChanged, this,
            &ConversationScreenState::changed);
}

ConversationScreenState::~ConversationScreenState()
{
    *m_alive = false;
}

void ConversationScreenState::componentComplete()
{
    if (ProviderContainer *container = containerForEngine(qmlEngine(this)))
        start(*container);
}

void ConversationScreenState::start(ProviderContainer &container)
{
    m_container = &container;
    std::weak_ptr<bool> alive = m_alive;
    m_accessLoss =
        listenForAccessLoss(container, [this, alive](const OrganizationAccessLoss &loss) {
            if (!loss.affectsConversation(m_target.conversationId, m_target.setlistId,
                                          m_target.organizationId) ||
                !m_container)
                return;
            m_container->scheduler().afterFrame([this, alive] {
                const auto shown = alive.lock();
                if (shown && *shown)
                    Q_EMIT closeRequested();
            });
        });
    follow();
    Q_EMIT changed();
}

void ConversationScreenState::follow()
{
    if (!m_container)
        return;
    ProviderContainer &container = *m_container;
    m_subscriptions = listenToChatSources(container, [this] { m_changedLater.request(); });
    const auto changedLater = [this](const auto &, const auto &) { m_changedLater.request(); };
    if (m_target.type == ConversationType::org && m_target.organizationId)
        m_subscriptions.push_back(container.listen(
            organizationMembersApiProvider(*m_target.organizationId), changedLater));
    if (m_target.type == ConversationType::setlist && m_target.setlistId)
        m_subscriptions.push_back(
            container.listen(setlistDetailApiProvider(*m_target.setlistId), changedLater));
}

QVariantMap ConversationScreenState::target() const
{
    return {{u"conversationId"_s, m_target.conversationId},
            {u"type"_s, conversationTypeApiValue(m_target.type)},
            {u"setlistId"_s, m_target.setlistId ? QVariant(*m_target.setlistId) : QVariant(-1)},
            {u"organizationId"_s,
             m_target.organizationId ? QVariant(*m_target.organizationId) : QVariant(-1)}};
}

void ConversationScreenState::setTarget(const QVariantMap &target)
{
    const ConversationChatTarget next = chatTargetFromMap(target);
    if (next == m_target)
        return;
    m_target = next;
    follow();
    Q_EMIT changed();
}

void ConversationScreenState::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT changed();
}

QVariantMap ConversationScreenState::dmAvailability() const
{
    return dmAvailabilityMap(m_dmAvailability);
}

void ConversationScreenState::setDmAvailability(const QVariantMap &availability)
{
    m_dmAvailability = dmAvailabilityFromMap(availability);
    Q_EMIT changed();
}

std::optional<ConversationSummaryResponse> ConversationScreenState::cached() const
{
    return m_container ? findChatThread(*m_container, m_target.conversationId) : std::nullopt;
}

QString ConversationScreenState::resolvedTitle() const
{
    const auto summary = cached();
    return summary && !summary->title().trimmed().isEmpty() ? summary->title() : m_title;
}

DmAvailabilityResponse ConversationScreenState::resolvedAvailability() const
{
    const auto summary = cached();
    return summary ? summary->dmAvailability() : m_dmAvailability;
}

QVariantMap ConversationScreenState::resolvedDmAvailability() const
{
    return dmAvailabilityMap(resolvedAvailability());
}

QString ConversationScreenState::kind() const
{
    return conversationTypeApiValue(m_target.type);
}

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
    if (!m_container || !m_target.organizationId)
        return Tr::t(u"chat.section_orgs"_s);
    const auto members =
        m_container->read(organizationMembersApiProvider(*m_target.organizationId)).valueOrNull();
    if (!members)
        return Tr::t(u"chat.section_orgs"_s);
    std::optional<OrganizationResponse> organization;
    for (const OrganizationResponse &candidate : chatAccessibleOrganizations(*m_container)) {
        if (candidate.id() == *m_target.organizationId)
            organization = candidate;
    }
    return Tr::plural(u"organization.members_count"_s,
                      organizationMemberCount(organization, *members));
}

QString ConversationScreenState::subtitle() const
{
    switch (m_target.type) {
    case ConversationType::dm:
        return dmAvailabilitySubtitle(resolvedAvailability());
    case ConversationType::org:
        return organizationSubtitle();
    case ConversationType::setlist:
        break;
    }
    std::optional<QDateTime> date;
    if (m_container && m_target.setlistId) {
        if (const auto detail =
                m_container->read(setlistDetailApiProvider(*m_target.setlistId)).valueOrNull())
            date = detail->performanceDate();
    }
    return formatSetChatSubtitle(date, Translator::instance().intlLocaleName());
}

} // namespace melodeck
