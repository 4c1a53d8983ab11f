/*
 * Keeps the signed-in user's invitation list, loading it through the user repository and editing
 * it locally between loads. The build watches the session, so a session change reloads the list
 * and drops locally retained entries, while a refresh merges them back in. Local edits work on a
 * copy and publish it as a whole; before a first list exists they do nothing.
 */
#include "features/auth/application/user_invitations_notifier.h"

#include "features/auth/application/auth_notifier.h"
#include "features/auth/data/user_repository.h"
#include "features/auth/domain/user_record_copies.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A session that holds no value, for instance one still loading for the first time, counts as
// signed out.
bool signedIn(const AsyncValue<AuthState> &session)
{
    return session.hasValue() && session.value().isAuthenticated;
}

} // namespace

QCoro::Task<QList<InvitationResponse>> UserInvitationsNotifier::build()
{
    // Watching, not just reading, is what makes a sign-in or sign-out run this build again.
    if (!signedIn(ref().watch(authProvider)))
        co_return {};
    co_return co_await ref().read(userRepositoryProvider)->listMyInvitations();
}

QCoro::Task<QList<InvitationResponse>> UserInvitationsNotifier::refresh()
{
    auto alive = aliveGuard();
    const std::optional<QList<InvitationResponse>> noted = state().valueOrNull();
    // Signed out, no request is made: the list already held, or an empty one, is published again.
    if (!signedIn(ref().read(authProvider))) {
        const QList<InvitationResponse> list = noted.value_or(QList<InvitationResponse>());
        publishList(list);
        co_return list;
    }
    try {
        const QList<InvitationResponse> fetched =
            co_await ref().read(userRepositoryProvider)->listMyInvitations();
        const QList<InvitationResponse> merged = mergeLocallyRetainedInvitations(fetched, noted);
        if (alive)
            publishList(merged);
        co_return merged;
    } catch (...) {
    }
    // Reached only after a failure. A list held before the request is returned without publishing,
    // so the state stays as it is; with none, an empty list is published to give listeners a
    // value.
    if (noted)
        co_return *noted;
    if (alive)
        publishList({});
    co_return {};
}

// Fetched entries come first and win over noted ones with the same id. With 3 and 4 fetched, and 2
// declined, 4 canceled and 5 of another status noted, the result is 3, 4, 2: the fetched 4 is
// kept, and 5 is dropped because only declined and canceled entries are retained.
QList<InvitationResponse> UserInvitationsNotifier::mergeLocallyRetainedInvitations(
    const QList<InvitationResponse> &fetched, const std::optional<QList<InvitationResponse>> &noted)
{
    if (!noted || noted->isEmpty())
        return fetched;
    QList<InvitationResponse> merged = fetched;
    for (const InvitationResponse &invitation : *noted) {
        const bool retained = invitation.status() == MemberStatus::declined ||
                              invitation.status() == MemberStatus::canceled;
        const bool fetchedAgain =
            std::any_of(fetched.begin(), fetched.end(),
                        [&](const auto &item) { return item.id() == invitation.id(); });
        if (retained && !fetchedAgain)
            merged.append(invitation);
    }
    return merged;
}

void UserInvitationsNotifier::markDeclined(qint64 organizationId, qint64 userId)
{
    markStatus(organizationId, userId, MemberStatus::declined);
}

void UserInvitationsNotifier::markCanceled(qint64 organizationId, qint64 userId)
{
    markStatus(organizationId, userId, MemberStatus::canceled);
}

void UserInvitationsNotifier::markCanceledForOrganization(qint64 organizationId,
                                                          std::optional<qint64> userId)
{
    markStatus(organizationId, userId, MemberStatus::canceled);
}

// Gives every matching invitation the new status; without a user id, all invitations of the
// organization match. The list is published even if nothing matched.
void UserInvitationsNotifier::markStatus(qint64 organizationId, std::optional<qint64> userId,
                                         MemberStatus status)
{
    const auto &current = state().valueOrNull();
    if (!current)
        return;
    // Taken once from the registry's clock, so all entries changed by one call carry the same
    // time.
    const QDateTime now = ref().clock().now().toLocalTime();
    QList<InvitationResponse> changed;
    for (const InvitationResponse &invitation : *current) {
        const bool matches = invitation.organizationId() == organizationId &&
                             (!userId || invitation.userId() == *userId);
        changed.append(matches ? invitationWithStatus(invitation, status, now) : invitation);
    }
    publishList(std::move(changed));
}

void UserInvitationsNotifier::removeLocally(qint64 invitationId)
{
    const auto &current = state().valueOrNull();
    if (!current)
        return;
    QList<InvitationResponse> remaining = *current;
    remaining.removeIf([&](const InvitationResponse &item) { return item.id() == invitationId; });
    publishList(std::move(remaining));
}

// Puts an invitation back, for example after a removal that has to be undone, at the given index
// or at the end.
void UserInvitationsNotifier::restoreLocally(const InvitationResponse &invitation,
                                             std::optional<int> index)
{
    const auto &current = state().valueOrNull();
    if (!current)
        return;
    QList<InvitationResponse> list = *current;
    // Removing an entry with the same id first prevents duplicates and makes the call repeatable.
    list.removeIf([&](const InvitationResponse &item) { return item.id() == invitation.id(); });
    // The clamp uses the size after that removal. Restoring 8 into 7, 8, 9 at index 5 leaves 7, 9,
    // so position 2 applies and the list becomes 7, 9, 8; a negative index becomes 0.
    const qsizetype position = index ? std::clamp<qsizetype>(*index, 0, list.size()) : list.size();
    list.insert(position, invitation);
    publishList(std::move(list));
}

void UserInvitationsNotifier::publishList(QList<InvitationResponse> invitations)
{
    setState(AsyncValue<QList<InvitationResponse>>::data(std::move(invitations)));
}

const NotifierProvider<UserInvitationsNotifier> userInvitationsProvider{
    u"userInvitationsProvider"_s};

} // namespace melodeck
