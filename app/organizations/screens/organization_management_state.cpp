/*
 * Backs the management screen of one organisation: rights, members, venues, and the actions on
 * them. Setting the organisation or attaching subscribes to the providers for its id; their
 * reports make the views read the getters again, which take their data from the registry at that
 * moment. A policy handed in from outside replaces the live one. Actions are coroutines that keep
 * the registry and the screen as weak pointers, copy what they need before awaiting and check
 * again afterwards, because either can vanish in between.
 */
#include "organizations/screens/organization_management_state.h"

#include "components/toast_feedback.h"
#include "core/date_formatting.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organization_venues.h"
#include "organizations/data/organization_repository.h"
#include "organizations/data/venue_repository.h"
#include "organizations/screens/member_rows.h"
#include "organizations/screens/member_variant.h"
#include "organizations/screens/organization_exit_flows.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "organizations/screens/permission_flags.h"
#include "shell/ports/chat_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A value wins over an error, so a failed reload that still holds its rows counts as loaded.
template <typename T> QString stateName(const AsyncValue<T> &value)
{
    return value.hasValue() ? u"loaded"_s : value.hasError() ? u"error"_s : u"loading"_s;
}

// Started and not awaited; a failure keeps the list as it is.
QCoro::Task<void> refreshMembersQuietly(QPointer<ProviderContainer> container,
                                        qint64 organizationId)
{
    try {
        if (container)
            const QList<MemberResponse> reloaded =
                co_await container->notifier(organizationMembersApiProvider(organizationId))
                    .refresh();
    } catch (...) {
    }
}

// An accepted member with a date reads as a sentence in normal case. Without a date it falls
// through to the upper-cased status label, whose key is built from the lower-cased wire form, so a
// new status needs a matching translation.
QString memberStatusText(const MemberResponse &member)
{
    if (member.status() == MemberStatus::accepted && member.joinedAt()) {
        const QString date =
            toFormattedShortDate(*member.joinedAt(), Translator::instance().intlLocaleName());
        return Tr::t(u"organization.member_since"_s, {{u"date"_s, date}});
    }
    if (member.status() == MemberStatus::pending)
        return Tr::upper(Tr::t(u"organization.status.invited"_s));
    return Tr::upper(Tr::t(u"organization.status."_s + wireForm(member.status()).toLower()));
}

QString conversationKey(const ConversationSummary &summary)
{
    return summary.type;
}

} // namespace

OrganizationManagementState::OrganizationManagementState(QObject *parent) : ScreenState(parent) {}

void OrganizationManagementState::attached()
{
    subscribe();
}

void OrganizationManagementState::setOrganization(const QVariantMap &organization)
{
    // Compared before the map is replaced. The same id with other details, such as a new name,
    // only signals; a different id renews the subscriptions.
    const bool newId = organization.value(u"id"_s) != m_organization.value(u"id"_s);
    m_organization = organization;
    if (newId)
        subscribe();
    else
        Q_EMIT changed();
}

void OrganizationManagementState::setFrozenPolicy(const QVariant &policy)
{
    // The value is kept as given, beside the parsed policy that the getters use.
    m_frozenPolicyValue = policy;
    // Cleared first, so an undefined or null value lifts the freeze and the live policy counts
    // again.
    m_frozenPolicy.reset();
    if (policy.isValid() && !policy.isNull()) {
        const QVariantMap map = policy.toMap();
        OrganizationAccessPolicy frozen;
        frozen.isOwner = map.value(u"isOwner"_s).toBool();
        frozen.isMember = map.value(u"isMember"_s).toBool();
        frozen.permissions = permissionsFromVariant(map);
        m_frozenPolicy = frozen;
    }
    Q_EMIT changed();
}

// Gives 0 when no organisation is set. The provider getters treat 0 and below as "none" and do not
// touch the registry for it.
qint64 OrganizationManagementState::organizationId() const
{
    return m_organization.value(u"id"_s).toLongLong();
}

qint64 OrganizationManagementState::ownerId() const
{
    return m_organization.value(u"ownerId"_s).toLongLong();
}

void OrganizationManagementState::subscribe()
{
    // Dropping the old subscriptions first keeps reports about the previous organisation from
    // arriving here.
    m_subscriptions.clear();
    if (!registry() || organizationId() <= 0)
        return;
    const qint64 id = organizationId();
    const auto readUser = [this] {
        const auto &user = registry()->notifier(userMeProvider).state().valueOrNull();
        m_userId = user && *user ? std::optional<qint64>((*user)->id()) : std::nullopt;
    };
    // A provider reports while it rebuilds: the screen reads the others back on the next
    // turn, never inside that rebuild (reading the one rebuilding is a cycle).
    const auto onChange = [this, readUser](const auto &, const auto &) {
        // The user id is refreshed at once, while the signal waits for the event loop. Being
        // queued on this object, the signal is discarded if the object is destroyed first.
        readUser();
        QMetaObject::invokeMethod(this, &OrganizationManagementState::changed,
                                  Qt::QueuedConnection);
    };
    m_subscriptions.push_back(registry()->listen(userMeProvider, onChange));
    m_subscriptions.push_back(registry()->listen(organizationAccessPolicyProvider(id), onChange));
    m_subscriptions.push_back(registry()->listen(organizationMembersApiProvider(id), onChange));
    m_subscriptions.push_back(registry()->listen(venuesByOrgApiProvider(id), onChange));
    m_subscriptions.push_back(registry()->listen(currentUserMembershipProvider(id), onChange));
    // The user id is read and the change signalled once directly, so the views need not wait for a
    // provider to report.
    readUser();
    Q_EMIT changed();
    reloadMembers();
}

// An invitation accepted or a right changed since the list was read shows; a list not held
// yet loads by being watched.
void OrganizationManagementState::reloadMembers()
{
    // The order matters: the registry and the id are checked before the provider is read.
    if (registry() && organizationId() > 0 &&
        registry()->read(organizationMembersApiProvider(organizationId())).hasValue())
        refreshMembersQuietly(registry(), organizationId());
}

// The frozen policy comes first, then the live one. The last live value is remembered, so while a
// reload holds no value or has failed, the screen keeps its rights instead of losing its buttons
// for a moment.
std::optional<OrganizationAccessPolicy> OrganizationManagementState::policy() const
{
    if (m_frozenPolicy)
        return m_frozenPolicy;
    if (!registry() || organizationId() <= 0)
        return std::nullopt;
    const auto live =
        registry()->notifier(organizationAccessPolicyProvider(organizationId())).state();
    if (live.valueOrNull())
        m_lastPolicy = live.valueOrNull();
    return m_lastPolicy;
}

// Here an error is tested before a value, unlike in stateName: a failed policy reload reports
// "error" even if an older value is held, while policy() can still return the remembered one.
QString OrganizationManagementState::policyState() const
{
    if (m_frozenPolicy)
        return u"loaded"_s;
    if (!registry() || organizationId() <= 0)
        return u"loading"_s;
    const auto live =
        registry()->notifier(organizationAccessPolicyProvider(organizationId())).state();
    return live.hasError() ? u"error"_s : live.hasValue() ? u"loaded"_s : u"loading"_s;
}

QString OrganizationManagementState::policyError() const
{
    // Going through policyState() ensures that an error exists before it is read. A frozen policy
    // never reports one.
    if (policyState() != u"error"_s)
        return {};
    return apiFailureMessage(
        registry()->notifier(organizationAccessPolicyProvider(organizationId())).state().error());
}

// Requires the loaded state, so a policy that is still loading or has failed is not mistaken for
// lost access.
bool OrganizationManagementState::noAccess() const
{
    const auto current = policy();
    return policyState() == u"loaded"_s && current && !current->isOwner && !current->isMember;
}

// Returns 1 for the owner, 0 for someone else and -1 while unknown. The signed-in user decides
// when known: with owner 12, user 12 gives 1 and user 30 gives 0. The policy is asked only without
// a user id.
int OrganizationManagementState::ownerView() const
{
    if (m_userId)
        return ownerId() == *m_userId ? 1 : 0;
    if (const auto current = policy())
        return current->isOwner ? 1 : 0;
    return -1;
}

QVariant OrganizationManagementState::membership() const
{
    // Asks for a certain 0, so both the owner and a viewer not yet known get null.
    if (ownerView() != 0 || !registry())
        return QVariant::fromValue(nullptr);
    const auto &row =
        registry()->notifier(currentUserMembershipProvider(organizationId())).state().valueOrNull();
    // The outer optional tells whether the provider has a value, the inner one whether the user
    // has a row.
    if (!row || !*row)
        return QVariant::fromValue(nullptr);
    return memberToVariant(**row);
}

// Both are needed: being the owner is not enough if the policy withholds editing.
bool OrganizationManagementState::canEditAsOwner() const
{
    const auto current = policy();
    return current && current->isOwner && current->canEditOrganization();
}

// The user id is part of the test because leave() does nothing without it.
bool OrganizationManagementState::canLeave() const
{
    const auto current = policy();
    return current && !current->isOwner && current->isMember && m_userId;
}

// An empty optional means the list is not loaded; an empty list means it is loaded and has no
// rows. Callers such as memberCount() depend on the difference.
std::optional<QList<MemberResponse>> OrganizationManagementState::memberList() const
{
    if (!registry() || organizationId() <= 0)
        return std::nullopt;
    const auto state =
        registry()->notifier(organizationMembersApiProvider(organizationId())).state();
    return state.hasValue() ? state.valueOrNull() : std::nullopt;
}

// Returns a copy, so a coroutine can go on using the row after the list has changed.
std::optional<MemberResponse> OrganizationManagementState::member(qint64 userId) const
{
    if (const auto list = memberList()) {
        for (const MemberResponse &row : *list) {
            if (row.userId() == userId)
                return row;
        }
    }
    return std::nullopt;
}

QVariant OrganizationManagementState::memberCount() const
{
    // The loaded list is counted when there is one; until then the number recorded in the
    // organisation map serves. The default of -1 marks a missing record and becomes null, so the
    // view can tell "unknown" from zero.
    if (const auto list = memberList())
        return organizationMemberCount(ownerId(), *list);
    const qint64 recorded = m_organization.value(u"memberCount"_s, -1).toLongLong();
    return recorded >= 0 ? QVariant(recorded) : QVariant::fromValue(nullptr);
}

// Null stands for a list without a value, 0 for an organisation without venues.
QVariant OrganizationManagementState::venueCount() const
{
    if (!registry() || organizationId() <= 0)
        return QVariant::fromValue(nullptr);
    const auto state = registry()->notifier(venuesByOrgApiProvider(organizationId())).state();
    return state.hasValue() ? QVariant(state.valueOrNull()->size()) : QVariant::fromValue(nullptr);
}

// Needs both a right to the organisation and a resolver in the chat port; without the resolver
// openOrganizationChat() would return at once.
bool OrganizationManagementState::chatAvailable() const
{
    const auto current = policy();
    return current && (current->isOwner || current->isMember) && registry() &&
           bool(registry()->read(organizationChatPortProvider).resolveOrganizationConversation);
}

// Concerns the port alone; whether a given member may be messaged is settled by the row flags.
bool OrganizationManagementState::messagingAvailable() const
{
    return registry() && bool(registry()->read(organizationChatPortProvider).resolveDirectMessage);
}

bool OrganizationManagementState::venueEditingAvailable() const
{
    return registry() &&
           !registry()->read(organizationNeighboursPortProvider).venueDialog.isEmpty();
}

QString OrganizationManagementState::membersState() const
{
    if (!registry() || organizationId() <= 0)
        return u"loading"_s;
    return stateName(
        registry()->notifier(organizationMembersApiProvider(organizationId())).state());
}

QString OrganizationManagementState::membersError() const
{
    if (membersState() != u"error"_s)
        return {};
    return apiFailureMessage(
        registry()->notifier(organizationMembersApiProvider(organizationId())).state().error());
}

QVariantList OrganizationManagementState::members() const
{
    QVariantList rows;
    const auto list = memberList();
    // Order and flags depend on who is looking, so there are no rows until the user is known, even
    // if the list is loaded.
    if (!list || !m_userId)
        return rows;
    for (const MemberResponse &row : sortedMembers(*list, *m_userId)) {
        const MemberRowFlags flags = memberRowFlags(row, ownerId(), *m_userId, manager());
        QVariantMap shown = memberToVariant(row);
        const QString email = row.email().value_or(QString()).trimmed();
        // A display name that merely repeats the email, apart from case and outer spaces, would
        // show the same text twice.
        shown[u"showEmail"_s] =
            !email.isEmpty() && email.toLower() != row.displayName().trimmed().toLower();
        shown[u"isOwnerRow"_s] = flags.isOwnerRow;
        // The owner label replaces the status text, whatever status the row carries.
        shown[u"statusText"_s] = flags.isOwnerRow
                                     ? Tr::upper(Tr::t(u"dashboard.organization_owner"_s))
                                     : memberStatusText(row);
        const MemberStatusGroup group = statusGroup(row.status());
        shown[u"statusColor"_s] = group == MemberStatusGroup::ended     ? u"red"_s
                                  : group == MemberStatusGroup::pending ? u"amber"_s
                                                                        : u"muted"_s;
        // Asks the finished menu and not the flags: a row whose sole action is messaging has an
        // empty menu while the chat is unavailable, and should not show a menu button.
        shown[u"hasActions"_s] = !memberMenu(row.userId()).isEmpty();
        // Changes with the photo or the theme. Both are inserted in a single pass, so a "%2F"
        // inside a photo URL is not taken for the place marker %2.
        shown[u"avatarIdentity"_s] = u"org-member-avatar-%1-%2-%3"_s.arg(row.userId())
                                         .arg(row.profilePhotoUrl().value_or(QString()),
                                              row.appThemeIndex().value_or(QString()));
        rows.append(shown);
    }
    return rows;
}

// Builds all rows to find one, so the result matches the list exactly, and is null whenever
// members() is empty.
QVariant OrganizationManagementState::memberRow(qint64 memberUserId) const
{
    for (const QVariant &row : members()) {
        if (row.toMap().value(u"userId"_s).toLongLong() == memberUserId)
            return row;
    }
    return QVariant::fromValue(nullptr);
}

// Flags are computed afresh from the current list, so the menu follows a change of status or
// rights. The viewer's own accepted row, if not the owner's, gives "myPermissions" and "leave"; an
// accepted member seen by a manager gives "message", "editPermissions" and "remove" when messaging
// is available.
QVariantList OrganizationManagementState::memberMenu(qint64 memberUserId) const
{
    QVariantList items;
    const auto row = member(memberUserId);
    if (!row || !m_userId)
        return items;
    const MemberRowFlags flags = memberRowFlags(*row, ownerId(), *m_userId, manager());
    for (const MemberMenuItem &item : memberMenuItems(*row, flags)) {
        // Messaging waits for the chat.
        if (item.action == MemberMenuAction::message && !messagingAvailable())
            continue;
        // The remove action covers two cases, and canLeave separates them: on the viewer's own row
        // it becomes "leave", elsewhere "remove".
        const QString value = item.action == MemberMenuAction::message         ? u"message"_s
                              : item.action == MemberMenuAction::myPermissions ? u"myPermissions"_s
                              : item.action == MemberMenuAction::editPermissions
                                  ? u"editPermissions"_s
                              : flags.canLeave ? u"leave"_s
                                               : u"remove"_s;
        items.append(QVariantMap{{u"value"_s, value},
                                 {u"label"_s, Tr::t(item.labelKey)},
                                 {u"destructive"_s, item.destructive},
                                 {u"dividerAbove"_s, item.dividerAbove}});
    }
    return items;
}

// An empty map means there is no confirmation text, either because the member is not in the list
// or because the membership has ended and the row is merely being cleared.
QVariantMap OrganizationManagementState::removeConfirmation(qint64 memberUserId) const
{
    const auto row = member(memberUserId);
    if (!row)
        return {};
    switch (statusGroup(row->status())) {
    case MemberStatusGroup::ended:
        return {};
    case MemberStatusGroup::accepted:
        return {{u"title"_s, Tr::t(u"organization.remove_member"_s)},
                {u"message"_s, Tr::t(u"organization.remove_member_desc"_s)},
                {u"confirmLabel"_s, Tr::t(u"common.remove"_s)}};
    case MemberStatusGroup::pending:
        return {{u"title"_s, Tr::t(u"organization.cancel_invitation"_s)},
                {u"message"_s, Tr::t(u"organization.cancel_invitation_desc"_s)},
                {u"confirmLabel"_s, Tr::t(u"organization.cancel_invitation"_s)}};
    }
    return {};
}

QCoro::Task<void> OrganizationManagementState::handleMemberRemove(qint64 memberUserId)
{
    const auto row = member(memberUserId);
    QPointer<ProviderContainer> container = registry();
    // The right is checked again here, since the list or the policy may have changed after the
    // menu was opened.
    if (!row || !container || !m_userId ||
        !memberRowFlags(*row, ownerId(), *m_userId, manager()).canRemove)
        co_return;
    // Taken before the awaits. From the first await on, the coroutine uses locals and the guarded
    // registry but no member of this object, so the removal finishes even if the screen closes.
    const qint64 id = organizationId();
    const auto repository = container->read(organizationRepositoryProvider);
    const MemberStatusGroup group = statusGroup(row->status());
    bool refreshAfterFailure = false;
    std::exception_ptr failure;
    try {
        // The group, read before the call, selects the service operation. An ended row is deleted
        // and then dropped from the local list once the service has agreed.
        if (group == MemberStatusGroup::ended) {
            co_await repository->removeMember(id, memberUserId);
            if (container)
                container->notifier(organizationMembersApiProvider(id)).removeLocally(memberUserId);
        } else if (group == MemberStatusGroup::accepted) {
            // The status may be stored as removed while the row's deletion failed: the list
            // then has to come from the service again.
            refreshAfterFailure = true;
            co_await repository->removeAcceptedMember(id, memberUserId);
            if (container)
                container->notifier(organizationMembersApiProvider(id)).removeLocally(memberUserId);
        } else {
            // A pending invitation is canceled, not deleted: its row stays and is marked. The
            // invitations provider is told as well, so both lists agree without a reload.
            const MemberResponse canceled =
                co_await repository->updateMemberStatus(id, memberUserId, MemberStatus::canceled);
            if (container) {
                container->notifier(organizationMembersApiProvider(id))
                    .markStatusLocally(memberUserId);
                container->notifier(userInvitationsProvider).markCanceled(id, memberUserId);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!container)
        co_return;
    // After a success the local change is checked against the service. After a failure the reload
    // happens only for an accepted member; in the other two groups nothing was changed locally.
    if (!failure || refreshAfterFailure)
        refreshMembersQuietly(container, id);
    if (failure)
        showFailureToast(*container, failure, u"api_errors.generic"_s);
}

// Starts the flow without awaiting it. It is handed the registry and plain ids, so it does not
// depend on this object staying alive.
void OrganizationManagementState::leave()
{
    if (registry() && m_userId)
        leaveOrganization(registry(), organizationId(), *m_userId);
}

void OrganizationManagementState::deleteOrganization()
{
    // The namespace is spelled out because the plain name would find this method itself. The
    // owner's id is also the user the flow expects to stay signed in.
    if (registry())
        melodeck::deleteOrganization(registry(), organizationId(), ownerId());
}

QString OrganizationManagementState::venuesState() const
{
    if (!registry() || organizationId() <= 0)
        return u"loading"_s;
    return stateName(registry()->notifier(venuesByOrgApiProvider(organizationId())).state());
}

// Empty unless venuesState() reports an error, so old venues kept after a failed reload show no
// message.
QString OrganizationManagementState::venuesError() const
{
    if (venuesState() != u"error"_s)
        return {};
    return apiFailureMessage(
        registry()->notifier(venuesByOrgApiProvider(organizationId())).state().error());
}

QVariantList OrganizationManagementState::venues() const
{
    QVariantList list;
    if (!registry() || organizationId() <= 0)
        return list;
    const auto &venues =
        registry()->notifier(venuesByOrgApiProvider(organizationId())).state().valueOrNull();
    // No value gives an empty list, just like an organisation without venues; venuesState() tells
    // the two apart.
    if (!venues)
        return list;
    for (const VenueResponse &venue : *venues)
        list.append(QVariantMap{{u"id"_s, venue.id()},
                                {u"name"_s, venue.name()},
                                {u"address"_s, venue.address().value_or(QString())}});
    return list;
}

// An empty URL when there is no registry to ask.
QUrl OrganizationManagementState::conversationScreen() const
{
    return registry() ? registry()->read(chatScreensPortProvider).conversationScreen : QUrl();
}

QCoro::Task<void> OrganizationManagementState::removeVenue(qint64 venueId)
{
    QPointer<ProviderContainer> container = registry();
    if (!container)
        co_return;
    // Read before the await because this object may be gone afterwards.
    const qint64 id = organizationId();
    try {
        co_await container->read(venueRepositoryProvider)->deleteVenue(venueId);
        // The list is not edited locally; invalidating its provider makes it load again without
        // the venue. A failed deletion leaves the list alone and shows a toast.
        if (container)
            container->invalidate(venuesByOrgApiProvider(id));
    } catch (...) {
        if (container)
            showFailureToast(*container, std::current_exception(), u"api_errors.generic"_s);
    }
}

QCoro::Task<void> OrganizationManagementState::openOrganizationChat(bool compact)
{
    QPointer<ProviderContainer> container = registry();
    QPointer<OrganizationManagementState> self(this);
    if (!container)
        co_return;
    // The port is copied, so its functions stay valid across the await even if the registry goes
    // away.
    const OrganizationChatPort port = container->read(organizationChatPortProvider);
    if (!port.resolveOrganizationConversation)
        co_return;
    // The name is kept for the fallback title before the await, as the screen may be closed or
    // show another organisation later.
    const QString name = m_organization.value(u"name"_s).toString();
    try {
        const ConversationSummary summary =
            co_await port.resolveOrganizationConversation(*container, organizationId());
        // An answer that arrives after the screen has closed opens nothing. A failure is still
        // reported below as long as the registry exists.
        if (!self || !container)
            co_return;
        // On a wide layout the workspace opens the conversation itself and no signal is sent. A
        // compact layout, or a port without that function, falls through to the signal.
        if (!compact && port.openConversationInWorkspace) {
            port.openConversationInWorkspace(*container, summary.id);
            co_return;
        }
        // Missing setlist and organisation ids travel as -1. A title of only spaces counts as
        // blank and gives way to the organisation's name; otherwise the title is passed on
        // untrimmed.
        Q_EMIT conversationRequested(
            {{u"conversationId"_s, summary.id},
             {u"conversationType"_s, conversationKey(summary)},
             {u"setlistId"_s, summary.setlistId.value_or(-1)},
             {u"organizationId"_s, summary.organizationId.value_or(-1)},
             {u"fallbackTitle"_s, summary.title.trimmed().isEmpty() ? name : summary.title},
             {u"fallbackDirectMessageAvailable"_s, summary.directMessageAvailable}});
    } catch (...) {
        if (container)
            showFailureToast(*container, std::current_exception(), u"chat.load_error"_s);
    }
}

// Works like openOrganizationChat() but has no workspace branch: the conversation is requested by
// signal in either layout. The member must be in the loaded list, because the display name serves
// as the fallback title.
QCoro::Task<void> OrganizationManagementState::openDirectMessage(qint64 memberUserId)
{
    QPointer<ProviderContainer> container = registry();
    QPointer<OrganizationManagementState> self(this);
    const auto row = member(memberUserId);
    if (!container || !row)
        co_return;
    const OrganizationChatPort port = container->read(organizationChatPortProvider);
    if (!port.resolveDirectMessage)
        co_return;
    try {
        const ConversationSummary summary =
            co_await port.resolveDirectMessage(*container, memberUserId);
        // Checked before the signal, which is emitted on this object. The row used below is a
        // local copy and needs no check.
        if (!self || !container)
            co_return;
        Q_EMIT conversationRequested(
            {{u"conversationId"_s, summary.id},
             {u"conversationType"_s, conversationKey(summary)},
             {u"setlistId"_s, summary.setlistId.value_or(-1)},
             {u"organizationId"_s, summary.organizationId.value_or(-1)},
             {u"fallbackTitle"_s,
              summary.title.trimmed().isEmpty() ? row->displayName() : summary.title},
             {u"fallbackDirectMessageAvailable"_s, summary.directMessageAvailable}});
    } catch (...) {
        if (container)
            showFailureToast(*container, std::current_exception(), u"chat.load_error"_s);
    }
}

} // namespace melodeck
