/*
 * Rebuilds the invitation cards and the sorted organisation list from the providers on each
 * change, and runs accept and decline as coroutines beside them. Accept shares an exit object with
 * the view: the coroutine takes the invitation off the list, then waits until the view reports
 * that the card has left, and the joined organisation is held back until then. An id in the
 * exiting or declining set marks its card as processing. The coroutines hold the container and
 * this object by QPointer, as either may be gone once a wait ends.
 */
#include "organizations/screens/profile_organizations_state.h"

#include "accessibility_settings.h"
#include "components/toast_feedback.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/data/organization_repository.h"
#include "organizations/screens/invitation_presentation.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "organizations/screens/organization_variant.h"
#include "organizations/screens/profile_refresh.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

// The flag is set before the signal goes out, because a waiter can resume inside the emit and must
// already find the exit complete. Later calls do nothing.
void InvitationExit::complete()
{
    if (m_complete)
        return;
    m_complete = true;
    Q_EMIT completed();
}

// A finished exit returns at once: its signal is not sent a second time, so waiting for it would
// never end.
QCoro::Task<void> InvitationExit::wait()
{
    if (!m_complete)
        co_await qCoro(this, &InvitationExit::completed);
}

namespace {

// Two levels are tested, whether the provider holds a value and whether that value holds a user;
// both empty cases give nullopt.
std::optional<qint64> signedInUserId(ProviderContainer &container)
{
    const auto &user = container.notifier(userMeProvider).state().valueOrNull();
    return user && *user ? std::optional<qint64>((*user)->id()) : std::nullopt;
}

void invalidateAcceptedOrganizationContent(ProviderContainer &container, qint64 organizationId)
{
    container.invalidate(accessibleOrganizationsProvider);
    container.invalidate(editableSetlistOrganizationsProvider);
    container.invalidate(editableSongbookOrganizationsProvider);
    container.invalidate(editableSongOrganizationsProvider);
    container.invalidate(organizationAccessPolicyProvider(organizationId));
    // The hook is optional; when the port has none, the providers above are all that is
    // invalidated.
    if (const auto invalidate =
            container.read(organizationNeighboursPortProvider).invalidateMembershipContent)
        invalidate(container);
}

} // namespace

// Answers the invitation, reloads the organisations, and lets the card go once the accessible list
// has loaded, so the new organisation is ready to take its place. A user change found after a wait
// ends the work without a toast.
QCoro::Task<void>
acceptOrganizationInvite(QPointer<ProviderContainer> container, InvitationResponse invitation,
                         std::function<std::shared_ptr<InvitationExit>()> waitForExit)
{
    if (!container)
        co_return;
    const auto repository = container->read(organizationRepositoryProvider);
    // Taken before the first wait, as the user to compare with after each later one.
    const std::optional<qint64> user = signedInUserId(*container);
    const qint64 organizationId = invitation.organizationId();
    // The container is tested first, so a destroyed one is not dereferenced.
    const auto userChanged = [&] { return !container || signedInUserId(*container) != user; };
    bool accepted = false;
    std::exception_ptr failure;
    try {
        co_await repository->updateMemberStatus(organizationId, invitation.userId(),
                                                MemberStatus::accepted);
        // From here a failure concerns the reloads, not the answer, which the server has already
        // taken.
        accepted = true;
        if (userChanged())
            co_return;
        co_await container->notifier(organizationsApiProvider).refresh();
        if (userChanged())
            co_return;
        container->invalidate(currentUserMembershipProvider(organizationId));
        container->invalidate(organizationMembersApiProvider(organizationId));
        invalidateAcceptedOrganizationContent(*container, organizationId);
        co_await container->notifier(accessibleOrganizationsProvider).future();
        if (userChanged())
            co_return;
        // Fetched before the removal: dropping the card may let the view finish the exit at once,
        // and the held object remembers that, so the wait below returns.
        const std::shared_ptr<InvitationExit> exit = waitForExit();
        container->notifier(userInvitationsProvider).removeLocally(invitation.id());
        co_await exit->wait();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || userChanged())
        co_return;
    // The answer stands although a later step failed, so the card goes without waiting for its
    // exit and the organisations are loaded anew. A failed request leaves the invitation listed
    // for another try.
    if (accepted) {
        container->notifier(userInvitationsProvider).removeLocally(invitation.id());
        container->invalidate(organizationsApiProvider);
    }
    showFailureToast(*container, failure, u"api_errors.generic"_s);
}

namespace {

// Completing resumes the waiting accept at once, which may drop the entry: complete copies.
void completeAll(const QHash<qint64, std::pair<std::shared_ptr<InvitationExit>, qint64>> &exiting)
{
    QList<std::shared_ptr<InvitationExit>> exits;
    for (const auto &entry : exiting)
        exits.append(entry.first);
    for (const auto &exit : std::as_const(exits))
        exit->complete();
}

} // namespace

ProfileOrganizationsState::~ProfileOrganizationsState()
{
    // Accepts waiting for a leave animation end now; they change nothing here any more.
    m_destroying = true;
    const auto exiting = std::exchange(m_exiting, {});
    completeAll(exiting);
}

// Each provider change leads to a full rebuild; the values passed to the listener are ignored and
// read again in update.
void ProfileOrganizationsState::attached()
{
    const auto onChange = [this](const auto &, const auto &) { update(); };
    listen(userInvitationsProvider, onChange);
    listen(accessibleOrganizationsProvider, onChange);
    listen(userMeProvider, onChange);
    update();
    // Held from earlier (the program's start, a visit before): what others changed meanwhile
    // (an invitation sent, one accepted, a right given) comes in as the page opens, the held
    // cards staying on show until it has. Lists not held yet load by being watched.
    if (registry()->read(userInvitationsProvider).hasValue() &&
        registry()->read(organizationsApiProvider).hasValue()) {
        // Dropping the task does not cancel it: a QCoro coroutine that has started runs on without
        // its task object.
        auto refreshing = refreshProfileData(*registry());
        static_cast<void>(refreshing);
    }
}

void ProfileOrganizationsState::setContentShown(bool shown)
{
    if (shown == m_contentShown)
        return;
    m_contentShown = shown;
    // Hidden content has no card to report its exit, so accepts already waiting are released here.
    // Those that get to the wait later receive a finished exit from waitForExit.
    if (!shown)
        completeAll(m_exiting);
    Q_EMIT changed();
}

void ProfileOrganizationsState::update()
{
    if (!registry())
        return;
    // -1 stands for nobody signed in and keeps the organisation list empty below.
    m_currentUserId = signedInUserId(*registry()).value_or(-1);

    const auto invitations = registry()->read(userInvitationsProvider);
    m_invitationsLoaded = invitations.hasValue();
    // An error counts only when no invitations are held; after a failed reload the old cards stay
    // without a message.
    m_invitationsError = invitations.hasError() && !invitations.hasValue()
                             ? apiFailureMessage(invitations.error())
                             : QString();
    m_invitations.clear();
    if (invitations.hasValue()) {
        for (const InvitationResponse &invitation : *invitations.valueOrNull()) {
            QVariantMap card = invitationToVariant(invitation);
            // The mark is copied into the card, so whoever changes the exiting or declining set
            // must call update for the view to see it.
            card[u"processing"_s] = isProcessing(invitation.id());
            m_invitations.append(card);
        }
    }

    const auto organizations = registry()->read(accessibleOrganizationsProvider);
    m_organizations.clear();
    // A held list wins over an error or a reload in progress.
    if (organizations.hasValue()) {
        m_organizationsBody = u"list"_s;
        m_organizationsError.clear();
        // An organisation whose accept is still running is left out, so it does not appear beside
        // its own invitation card.
        QSet<qint64> heldBack;
        for (const auto &entry : std::as_const(m_exiting))
            heldBack.insert(entry.second);
        QList<OrganizationResponse> shown;
        if (m_currentUserId >= 0) {
            for (const OrganizationResponse &organization : *organizations.valueOrNull()) {
                if (!heldBack.contains(organization.id()))
                    shown.append(organization);
            }
        }
        const qint64 userId = m_currentUserId;
        // Owned organisations come first, then names without regard to case. For user 7, "Zion"
        // owned by 7 precedes "alpha" and "Beta" owned by others. Equal names keep the provider's
        // order.
        std::stable_sort(shown.begin(), shown.end(), [userId](const auto &a, const auto &b) {
            const bool aOwned = a.ownerId() == userId;
            const bool bOwned = b.ownerId() == userId;
            if (aOwned != bOwned)
                return aOwned;
            return a.name().toLower() < b.name().toLower();
        });
        m_organizations = organizationRecordsToVariant(shown);
    } else if (organizations.hasError()) {
        m_organizationsBody = u"error"_s;
        m_organizationsError = apiFailureMessage(organizations.error());
    } else {
        m_organizationsBody = u"loading"_s;
    }
    Q_EMIT changed();
}

// Filters the sorted list, so the order holds. otherOrganizations uses the opposite test, which
// puts every organisation in exactly one of the two.
QVariantList ProfileOrganizationsState::ownedOrganizations() const
{
    QVariantList owned;
    for (const QVariant &organization : m_organizations) {
        if (organization.toMap().value(u"ownerId"_s).toLongLong() == m_currentUserId)
            owned.append(organization);
    }
    return owned;
}

QVariantList ProfileOrganizationsState::otherOrganizations() const
{
    QVariantList others;
    for (const QVariant &organization : m_organizations) {
        if (organization.toMap().value(u"ownerId"_s).toLongLong() != m_currentUserId)
            others.append(organization);
    }
    return others;
}

bool ProfileOrganizationsState::isProcessing(qint64 invitationId) const
{
    return m_exiting.contains(invitationId) || m_declining.contains(invitationId);
}

// Returns a copy, which callers can keep across a wait while the provider's list changes.
std::optional<InvitationResponse> ProfileOrganizationsState::invitation(qint64 id) const
{
    if (!registry())
        return std::nullopt;
    const auto &list = registry()->notifier(userInvitationsProvider).state().valueOrNull();
    if (!list)
        return std::nullopt;
    for (const InvitationResponse &invitation : *list) {
        if (invitation.id() == id)
            return invitation;
    }
    return std::nullopt;
}

// Gives the pending exit when a card can play its leave animation. With no entry, hidden content
// or reduced motion it gives a finished one, so accept goes straight on.
std::shared_ptr<InvitationExit> ProfileOrganizationsState::waitForExit(qint64 invitationId)
{
    const auto entry = m_exiting.constFind(invitationId);
    const bool reducedMotion = registry() && registry()->read(reducedMotionProvider);
    if (entry == m_exiting.cend() || !m_contentShown || reducedMotion) {
        auto done = std::make_shared<InvitationExit>();
        done->complete();
        return done;
    }
    return entry->first;
}

void ProfileOrganizationsState::acceptInvitation(qint64 invitationId)
{
    accept(invitationId);
}

QCoro::Task<void> ProfileOrganizationsState::accept(qint64 invitationId)
{
    const auto found = invitation(invitationId);
    // A second tap ends here, as the first has already put the id in the exiting set.
    if (!found || !invitationAwaitsAnswer(*found) || isProcessing(invitationId))
        co_return;
    // The entry does two jobs in update: its key marks the card as processing and its organisation
    // id holds that organisation back.
    m_exiting.insert(invitationId, {std::make_shared<InvitationExit>(), found->organizationId()});
    update();
    QPointer<ProviderContainer> container = registry();
    QPointer<ProfileOrganizationsState> self(this);
    // Named before the co_await: a converted temporary inside the awaited expression is
    // destroyed twice by this compiler (and with it the guard it holds).
    const std::function<std::shared_ptr<InvitationExit>()> exitOfCard = [self, invitationId] {
        // With this object gone nobody would complete the exit, so a finished one lets the accept
        // end.
        if (!self) {
            auto done = std::make_shared<InvitationExit>();
            done->complete();
            return done;
        }
        return self->waitForExit(invitationId);
    };
    co_await acceptOrganizationInvite(container, *found, exitOfCard);
    // The QPointer is still set while this class's destructor runs, since the QObject part clears
    // it later; m_destroying covers that span.
    if (!self || m_destroying)
        co_return;
    // Done after success and failure alike: either the organisation may now appear or the card can
    // be used again.
    m_exiting.remove(invitationId);
    update();
}

void ProfileOrganizationsState::finishInvitationExit(qint64 invitationId)
{
    const auto entry = m_exiting.constFind(invitationId);
    // Repeated reports, and those for cards that are not being accepted, are ignored.
    if (entry == m_exiting.cend() || entry->first->isComplete())
        return;
    // The card left for another reason while its invitation is still listed.
    if (invitation(invitationId))
        return;
    // Held by a copy, because completing resumes accept at once, and that removes the map entry
    // the iterator points to.
    const std::shared_ptr<InvitationExit> exit = entry->first;
    exit->complete();
}

// Marks the card as processing while the user is asked. After true, finishDecline has to follow
// with either answer, or the mark stays.
bool ProfileOrganizationsState::beginDecline(qint64 invitationId)
{
    const auto found = invitation(invitationId);
    if (isProcessing(invitationId) || !found || !invitationAwaitsAnswer(*found))
        return false;
    m_declining.insert(invitationId);
    update();
    return true;
}

void ProfileOrganizationsState::finishDecline(qint64 invitationId, bool confirmed)
{
    if (!confirmed) {
        m_declining.remove(invitationId);
        update();
        return;
    }
    // The mark stays during the request; decline removes it at its end.
    decline(invitationId);
}

QCoro::Task<void> ProfileOrganizationsState::decline(qint64 invitationId)
{
    QPointer<ProviderContainer> container = registry();
    QPointer<ProfileOrganizationsState> self(this);
    const auto found = invitation(invitationId);
    if (container && found) {
        // The position is noted before the list is touched, so a failed request can put the card
        // back where it was: of ids 4, 9 and 12, declining 9 notes 1.
        const auto &list = container->notifier(userInvitationsProvider).state().valueOrNull();
        std::optional<int> position;
        for (int i = 0; list && i < list->size(); ++i) {
            if (list->at(i).id() == invitationId)
                position = i;
        }
        const qint64 organizationId = found->organizationId();
        // The list changes before the server answers; the catch below restores the invitation if
        // the request fails.
        container->notifier(userInvitationsProvider).markDeclined(organizationId, found->userId());
        try {
            co_await container->read(organizationRepositoryProvider)
                ->updateMemberStatus(organizationId, found->userId(), MemberStatus::declined);
            if (container) {
                container->invalidate(organizationsApiProvider);
                container->invalidate(currentUserMembershipProvider(organizationId));
            }
        } catch (...) {
            if (container) {
                container->notifier(userInvitationsProvider).restoreLocally(*found, position);
                showFailureToast(*container, std::current_exception(), u"api_errors.generic"_s);
            }
        }
    }
    if (!self)
        co_return;
    // Reached too when the container or the invitation was missing, so the card does not stay
    // marked.
    m_declining.remove(invitationId);
    update();
}

// Takes the card off the held list; no request is sent from here.
void ProfileOrganizationsState::clearInvitation(qint64 invitationId)
{
    if (registry())
        registry()->notifier(userInvitationsProvider).removeLocally(invitationId);
}

void ProfileOrganizationsState::setInvitationTargetId(qint64 id)
{
    if (id == m_invitationTargetId)
        return;
    m_invitationTargetId = id;
    // A new target starts afresh: after 5, then 8, then 5 again, invitation 5 can be revealed a
    // second time.
    m_lastRevealedInvitationId.reset();
    Q_EMIT invitationTargetIdChanged();
}

// Grants one reveal per target. With target 5 the first call for 5 returns true and the next
// false, until revealMissed(5) or a change of target clears the record.
bool ProfileOrganizationsState::beginReveal(qint64 invitationId)
{
    if (invitationId < 0 || invitationId != m_invitationTargetId ||
        m_lastRevealedInvitationId == invitationId)
        return false;
    m_lastRevealedInvitationId = invitationId;
    return true;
}

void ProfileOrganizationsState::revealMissed(qint64 invitationId)
{
    // A report about another id leaves the current record alone.
    if (m_lastRevealedInvitationId == invitationId)
        m_lastRevealedInvitationId.reset();
}

void ProfileOrganizationsState::refresh()
{
    QPointer<ProviderContainer> container = registry();
    QPointer<ProfileOrganizationsState> self(this);
    if (!container)
        return;
    // The pointers are parameters and not captures: parameters are copied into the coroutine's
    // frame, while captures would die with the temporary lambda at the first suspension.
    [](QPointer<ProviderContainer> container,
       QPointer<ProfileOrganizationsState> self) -> QCoro::Task<void> {
        co_await refreshProfileData(*container);
        if (self)
            Q_EMIT self->refreshed();
    }(container, self);
}

} // namespace melodeck
