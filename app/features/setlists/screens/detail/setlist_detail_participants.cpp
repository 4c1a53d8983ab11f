// The participants section of the set-list page: the strip with the assign-me slot, one tap to
// join, removal, and the participant dialog's save. Changes show at once in the page's
// snapshot and are undone when the service refuses them.
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_song_lists.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/screens/detail/setlist_detail_screen_state.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Drops all entries of the user, not just the first, and keeps the order of the rest. An id that
// is not listed gives a full copy.
QList<ParticipantResponse> without(const QList<ParticipantResponse> &participants, qint64 userId)
{
    QList<ParticipantResponse> kept;
    for (const ParticipantResponse &participant : participants) {
        if (participant.userId() != userId)
            kept.append(participant);
    }
    return kept;
}

// Stands in for the joining user until the service answers. Its entry id is the negated user id,
// so user 42 gets -42, which cannot meet a positive entry id. The real entry later replaces it by
// user id, so nothing may rely on this id lasting.
ParticipantResponse provisionalParticipant(const UserResponse &user)
{
    return ParticipantResponse(
        {.id = -user.id(),
         .userId = user.id(),
         .firstName = user.firstName(),
         .lastName = user.lastName(),
         .profilePhotoUrl = user.profilePhotoUrl(),
         .appThemeIndex = user.appSettings() ? std::optional(user.appSettings()->appThemeIndex())
                                             : std::nullopt});
}

// Absent optional fields become empty strings, so QML finds a string under each of these keys
// instead of undefined.
QVariantMap participantVariant(const ParticipantResponse &participant)
{
    return {{u"id"_s, participant.id()},
            {u"userId"_s, participant.userId()},
            {u"firstName"_s, participant.firstName().value_or(QString())},
            {u"lastName"_s, participant.lastName().value_or(QString())},
            {u"profilePhotoUrl"_s, participant.profilePhotoUrl().value_or(QString())},
            {u"appThemeIndex"_s, participant.appThemeIndex().value_or(QString())}};
}

} // namespace

// Builds the rows from m_current, so changes not yet confirmed are included. The assign-me slot
// comes first if it is offered, then the user's own entry, then the others. The slot row has no
// participant key, so a reader must look at slot before using it.
QVariantList SetlistDetailScreenState::participantItems() const
{
    QVariantList items;
    if (!m_current)
        return items;
    const auto me = currentUserId();
    const bool past = isPastSet();
    // While the user's own removal is under way the entry has already left the snapshot, so the
    // slot is back but marked pending, and assignMe ignores a tap on it until the reply is in.
    if (!past && me && m_isMember && !hasParticipant(*me))
        items.append(QVariantMap{{u"slot"_s, true},
                                 {u"userId"_s, *me},
                                 {u"label"_s, Tr::t(u"sets.assign_me"_s)},
                                 {u"removable"_s, false},
                                 {u"pending"_s, m_pendingParticipantUserIds.contains(*me)},
                                 {u"isMe"_s, true}});
    // The user's own entries lead, in their order.
    QList<ParticipantResponse> ordered = m_current->participants();
    // A stable partition keeps the given order within both groups: users 7, 3, 9 with 9 as the
    // current user become 9, 7, 3. With no known user nothing moves.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [&me](const ParticipantResponse &p) { return me && p.userId() == *me; });
    for (const ParticipantResponse &participant : ordered) {
        const bool isMe = me && participant.userId() == *me;
        const bool pending = m_pendingParticipantUserIds.contains(participant.userId());
        // An editor may remove anybody, a plain member only themselves. A past set, or a row whose
        // request is still running, offers no removal.
        const bool removable = !past && !pending && (canEdit() || (m_isMember && isMe));
        items.append(
            QVariantMap{{u"slot"_s, false},
                        {u"userId"_s, participant.userId()},
                        {u"label"_s, isMe ? m_user->displayName() : participant.displayName()},
                        {u"removable"_s, removable},
                        {u"pending"_s, pending},
                        {u"isMe"_s, isMe},
                        {u"participant"_s, participantVariant(participant)}});
    }
    return items;
}

QVariantList SetlistDetailScreenState::participantUserIds() const
{
    QVariantList ids;
    if (m_current) {
        for (const ParticipantResponse &participant : m_current->participants())
            ids.append(participant.userId());
    }
    return ids;
}

// Joins in two steps: the provisional entry and the chat flag go into the snapshot here, then
// runAssignMe asks the service and either swaps in the real entry or takes the provisional one
// out. The pending mark has to be set before the snapshot changes, because updateSnapshot
// recomputes at once and the rows read the mark.
void SetlistDetailScreenState::assignMe()
{
    if (!registry() || !m_current || !m_user)
        return;
    const qint64 me = m_user->id();
    if (m_pendingParticipantUserIds.contains(me))
        return;
    // A set without an organization cannot be joined, so the user gets the error text and no
    // request is sent.
    if (!m_current->organizationId()) {
        toast(false, Tr::t(u"sets.join_error"_s));
        return;
    }
    // The snapshot can be ahead of m_current: onDetailChanged stores it at once, while m_current
    // follows with the later recompute.
    const SetlistDetailResponse base = m_snapshot ? *m_snapshot : *m_current;
    if (std::any_of(base.participants().cbegin(), base.participants().cend(),
                    [me](const ParticipantResponse &p) { return p.userId() == me; }))
        return;
    // Kept for the undo, as the flag may have been true before the join and a refusal must bring
    // back that value rather than false.
    const bool wasChatParticipant = base.isChatParticipant();
    m_pendingParticipantUserIds.insert(me);
    const UserResponse user = *m_user;
    // Gives updateSnapshot a base for certain. With neither a snapshot nor a cached detail, as
    // when the page has only the summary, it would return without applying the change.
    if (!m_snapshot)
        m_snapshot = base;
    updateSnapshot([&user](const SetlistDetailResponse &detail) {
        QList<ParticipantResponse> participants = detail.participants();
        participants.append(provisionalParticipant(user));
        return copySetlistDetail(detail, {.isChatParticipant = true, .participants = participants});
    });
    runAssignMe(QPointer(this), registry(), m_current->id(), user, wasChatParticipant);
}

// The page or the container can disappear during the wait, so both are held by guarded pointers
// and checked again after it. The user is passed by value and thus stays valid in the coroutine.
QCoro::Task<void> SetlistDetailScreenState::runAssignMe(QPointer<SetlistDetailScreenState> self,
                                                        QPointer<ProviderContainer> container,
                                                        qint64 id, UserResponse user,
                                                        bool wasChatParticipant)
{
    std::optional<ParticipantResponse> joined;
    std::exception_ptr failure;
    try {
        joined = co_await container->notifier(setlistsApiProvider).joinSetlist(id, false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !container)
        co_return;
    const qint64 me = user.id();
    if (joined) {
        const ParticipantResponse participant = *joined;
        // Works on the snapshot as it is now, not as it was before the request, so other changes
        // made during the wait are kept. The real entry takes the place of the provisional one,
        // and the row does not move.
        self->updateSnapshot([&](const SetlistDetailResponse &detail) {
            QList<ParticipantResponse> participants;
            for (const ParticipantResponse &p : detail.participants())
                participants.append(p.userId() == me ? participant : p);
            return copySetlistDetail(detail, {.chatAvailable = true,
                                              .isChatParticipant = true,
                                              .participants = participants,
                                              .unreadChatCount = 0});
        });
    } else {
        // The undo takes out just this user's entry and leaves the other participants as they are
        // by now.
        self->updateSnapshot([&](const SetlistDetailResponse &detail) {
            return copySetlistDetail(detail, {.isChatParticipant = wasChatParticipant,
                                              .participants = without(detail.participants(), me)});
        });
        self->toast(false,
                    buildApiErrorMessage(failure, Tr::t(u"sets.join_error"_s), appTextLookup()));
    }
    // updateSnapshot has already recomputed, but with the mark still set. The second recompute
    // lets the rows see that nothing is pending any more.
    self->m_pendingParticipantUserIds.remove(me);
    self->recompute();
}

// Builds the dialog texts and starts nothing; the removal itself is left to removeParticipant.
QVariantMap SetlistDetailScreenState::removeParticipantConfirmation(qint64 userId) const
{
    QVariantMap confirmation{{u"title"_s, Tr::t(u"sets.remove_participant_title"_s)},
                             {u"confirmLabel"_s, Tr::t(u"common.remove"_s)}};
    // The user's own row speaks to them, as a name would not agree with "you".
    if (m_user && m_user->id() == userId) {
        confirmation.insert(u"message"_s, Tr::t(u"sets.remove_yourself_desc"_s));
        return confirmation;
    }
    QString name;
    if (m_current) {
        for (const ParticipantResponse &participant : m_current->participants()) {
            if (participant.userId() == userId)
                name = participant.displayName();
        }
    }
    confirmation.insert(u"message"_s,
                        Tr::t(u"sets.remove_participant_desc"_s, {{u"name"_s, name}}));
    return confirmation;
}

// Takes the entry out of the snapshot at once and passes the earlier state on for the undo. A
// second call for the same user does nothing while the first request is running.
void SetlistDetailScreenState::removeParticipant(qint64 userId)
{
    if (!registry() || !m_current || m_pendingParticipantUserIds.contains(userId))
        return;
    const bool isMe = m_user && m_user->id() == userId;
    // Must be copied before the snapshot changes, as it is what a refused removal puts back.
    const SetlistDetailResponse base = m_snapshot ? *m_snapshot : *m_current;
    m_pendingParticipantUserIds.insert(userId);
    if (!m_snapshot)
        m_snapshot = base;
    updateSnapshot([&](const SetlistDetailResponse &detail) {
        // Chat membership is the current user's own, so removing somebody else leaves it as it is.
        return copySetlistDetail(detail,
                                 {.isChatParticipant = isMe ? false : detail.isChatParticipant(),
                                  .participants = without(detail.participants(), userId)});
    });
    runRemoveParticipant(QPointer(this), registry(), m_current->id(), userId, isMe, base);
}

QCoro::Task<void>
SetlistDetailScreenState::runRemoveParticipant(QPointer<SetlistDetailScreenState> self,
                                               QPointer<ProviderContainer> container, qint64 id,
                                               qint64 userId, bool isMe, SetlistDetailResponse base)
{
    std::exception_ptr failure;
    try {
        auto removal =
            container->notifier(setlistsApiProvider).removeParticipant(id, userId, false);
        co_await removal;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !container)
        co_return;
    if (!failure) {
        // Leaving the set oneself needs no word.
        if (!isMe)
            self->toast(true, Tr::t(u"sets.remove_participant_success"_s));
        else
            self->leftSet();
    } else {
        // Taking the list from base, rather than appending the entry again, returns the person to
        // their old position. The chat flag is put back only if the user had tried to leave.
        self->updateSnapshot([&](const SetlistDetailResponse &detail) {
            return copySetlistDetail(
                detail,
                {.isChatParticipant = isMe ? base.isChatParticipant() : detail.isChatParticipant(),
                 .participants = base.participants()});
        });
        self->toast(false, buildApiErrorMessage(failure, Tr::t(u"sets.remove_participant_error"_s),
                                                appTextLookup()));
    }
    // Cleared after success and failure alike; a mark left behind would keep the row pending and
    // block further tries.
    self->m_pendingParticipantUserIds.remove(userId);
    self->recompute();
}

// Unlike a single join or removal, a save leaves the snapshot alone until all requests have
// succeeded. The caller learns the outcome from participantsSaved, not from a return value.
void SetlistDetailScreenState::saveParticipants(const QVariantList &userIds)
{
    if (!registry() || !m_current)
        return;
    QList<qint64> chosen;
    for (const QVariant &id : userIds)
        chosen.append(id.toLongLong());
    runSaveParticipants(QPointer(this), registry(), m_current->id(), chosen,
                        m_snapshot ? *m_snapshot : *m_current);
}

// Sends only the difference between the dialog's choice and the set: with 1, 2, 3 present and 2,
// 3, 3, 5 chosen, it adds 5 and removes 1. Requests go one after another, additions first, and the
// first failure stops the rest.
QCoro::Task<void>
SetlistDetailScreenState::runSaveParticipants(QPointer<SetlistDetailScreenState> self,
                                              QPointer<ProviderContainer> container, qint64 id,
                                              QList<qint64> chosen, SetlistDetailResponse base)
{
    QList<qint64> existing;
    for (const ParticipantResponse &participant : base.participants())
        existing.append(participant.userId());
    // The check against toAdd itself drops repeated ids, so nobody is added twice.
    QList<qint64> toAdd;
    for (const qint64 userId : chosen) {
        if (!existing.contains(userId) && !toAdd.contains(userId))
            toAdd.append(userId);
    }
    QList<qint64> toRemove;
    for (const qint64 userId : existing) {
        if (!chosen.contains(userId) && !toRemove.contains(userId))
            toRemove.append(userId);
    }
    QList<ParticipantResponse> added;
    std::exception_ptr failure;
    try {
        for (const qint64 userId : toAdd) {
            auto addition = container->notifier(setlistsApiProvider).addParticipant(id, userId);
            added.append(co_await addition);
        }
        for (const qint64 userId : toRemove) {
            auto removal =
                container->notifier(setlistsApiProvider).removeParticipant(id, userId, false);
            co_await removal;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The save goes on to its end without the page, as the cached detail still has to be reloaded
    // and a failure still has to be told. So only the container is required here, and self is
    // checked at each use.
    if (!container)
        co_return;
    if (failure) {
        // Requests before the failing one took effect: the page reloads the set to show them.
        container->invalidate(setlistDetailApiProvider(id));
        container->notifier(appToastProvider)
            .showErrorToast(buildApiErrorMessage(
                failure, Tr::t(u"sets.update_participants_error"_s), appTextLookup()));
        if (self)
            Q_EMIT self->participantsSaved(false);
        co_return;
    }
    // Base without the removed, then the entries the service returned, in the order they were
    // added: 1, 2, 3 from the example above end as 2, 3, 5.
    if (self) {
        const auto me = self->currentUserId();
        QList<ParticipantResponse> participants;
        for (const ParticipantResponse &participant : base.participants()) {
            if (!toRemove.contains(participant.userId()))
                participants.append(participant);
        }
        participants.append(added);
        // The flag changes only if this save added or removed the current user.
        bool chat = base.isChatParticipant();
        if (me && toAdd.contains(*me))
            chat = true;
        else if (me && toRemove.contains(*me))
            chat = false;
        self->updateSnapshot([&](const SetlistDetailResponse &detail) {
            return copySetlistDetail(detail,
                                     {.isChatParticipant = chat, .participants = participants});
        });
    }
    // Comes after the snapshot update, so the page already shows the new list while the detail is
    // loaded again.
    container->invalidate(setlistDetailApiProvider(id));
    if (self)
        Q_EMIT self->participantsSaved(true);
}

// A personal set, or no set yet, gives an invalid QVariant for the organization, which QML sees as
// undefined.
QVariantMap SetlistDetailScreenState::participantDialogArguments() const
{
    const std::optional<qint64> organizationId =
        m_current ? m_current->organizationId() : std::nullopt;
    return {{u"organizationId"_s, organizationId ? QVariant(*organizationId) : QVariant()},
            {u"participantUserIds"_s, participantUserIds()}};
}

} // namespace melodeck
