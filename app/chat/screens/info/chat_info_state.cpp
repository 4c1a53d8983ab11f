/*
 * Turns provider data into the maps and lists that the information page binds to, and runs the two
 * actions on a set. Getters compute on each read and return an empty value while their data is
 * missing; the phase getters tell whether that means none, loading or error. Leaving goes from
 * requestLeave through a confirmation signal to leaveConfirmed, which starts the coroutine, and
 * the detail and the day are checked at both ends. The removal then ends in a success or an error
 * toast, unless the page is gone by that time.
 */
#include "chat/screens/info/chat_info_state.h"

#include "chat/screens/conversation/conversation_target_input.h"
#include "chat/screens/info/chat_info_rules.h"
#include "chat/screens/texts/chat_screen_texts.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "chat/screens/threads/chat_thread_rows.h"
#include "chat/utils/chat_system_event_text.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/date_formatting.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlists_notifier.h"
#include "localization/translator.h"
#include "notifications/application/notification_tap_navigation_notifier.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/domain/organization_type_values.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Gives peers, members and participants one map shape. Missing optionals become empty strings, so
// QML finds every key with a string in it; a caller without an email to show passes nullopt.
QVariantMap personMap(const std::optional<QString> &first, const std::optional<QString> &last,
                      const std::optional<QString> &email, const std::optional<QString> &photo,
                      const std::optional<QString> &theme, const QString &displayName,
                      const QString &subtitle)
{
    return {{u"firstName"_s, first.value_or(QString())},
            {u"lastName"_s, last.value_or(QString())},
            {u"email"_s, email.value_or(QString())},
            {u"photoUrl"_s, photo.value_or(QString())},
            {u"theme"_s, theme.value_or(QString())},
            {u"displayName"_s, displayName},
            {u"subtitle"_s, subtitle}};
}

// The result is empty both without an id and when the id is not in the list, so callers treat the
// two alike.
std::optional<OrganizationResponse> organizationIn(const QList<OrganizationResponse> &list,
                                                   std::optional<qint64> id)
{
    if (!id)
        return std::nullopt;
    for (const OrganizationResponse &organization : list) {
        if (organization.id() == *id)
            return organization;
    }
    return std::nullopt;
}

} // namespace

// The set's getters and the leave checks start from this. It is empty without a registry, without
// a set list id, or while the provider holds no value; setPhase tells a missing id from a load
// that is running or failed.
std::optional<SetlistDetailResponse> ChatInfoState::detail() const
{
    if (!registry() || !chatTarget().setlistId)
        return std::nullopt;
    return registry()->read(setlistDetailApiProvider(*chatTarget().setlistId)).valueOrNull();
}

std::optional<qint64> ChatInfoState::currentUserId() const
{
    return registry() ? chatCurrentUserId(*registry()) : std::nullopt;
}

// Uses the registry's clock once attached and the system date before that. The day is taken in
// local time because isPastChatSet compares local days too.
QDate ChatInfoState::today() const
{
    return registry() ? registry()->clock().now().toLocalTime().date() : QDate::currentDate();
}

QVariantMap ChatInfoState::peer() const
{
    const auto summary = cached();
    if (!summary || !summary->fields().peer)
        return {};
    const ConversationMessageSender &person = *summary->fields().peer;
    return personMap(person.firstName(), person.lastName(), std::nullopt, person.profilePhotoUrl(),
                     person.appThemeIndex(), person.displayName(), QString());
}

QString ChatInfoState::heroSubtitle() const
{
    switch (chatTarget().type) {
    case ConversationType::org: {
        const auto organization = registry()
                                      ? organizationIn(chatAccessibleOrganizations(*registry()),
                                                       chatTarget().organizationId)
                                      : std::nullopt;
        // An organisation that is not among the accessible ones gives an empty line, as neither
        // its type nor its creation date is known.
        if (!organization)
            return {};
        return Tr::t(labelKey(organization->organizationType())) + u" · "_s +
               toFormattedShortDate(organization->createdAt(),
                                    Translator::instance().intlLocaleName());
    }
    case ConversationType::setlist:
        return Tr::t(u"chat.thread_type_setlist"_s);
    case ConversationType::dm:
        break;
    }
    // Only a cached summary that says unavailable changes the label; without a summary the plain
    // direct message text is shown.
    const auto summary = cached();
    return summary && !summary->dmAvailability().isAvailable
               ? Tr::t(u"chat.dm_status_unavailable"_s)
               : Tr::t(u"chat.thread_type_dm"_s);
}

QString ChatInfoState::dmMessage() const
{
    const auto summary = cached();
    // The resolved value falls back to what the caller passed, so the text does not have to wait
    // for a cached summary.
    return dmAvailabilityMessage(resolvedAvailability());
}

QString ChatInfoState::membersPhase() const
{
    if (!registry() || !chatTarget().organizationId)
        return u"none"_s;
    const auto members =
        registry()->read(organizationMembersApiProvider(*chatTarget().organizationId));
    // The value is tested before the error, so a state that carries both shows its members and not
    // the error.
    if (members.hasValue())
        return u"data"_s;
    return members.hasError() ? u"error"_s : u"loading"_s;
}

QVariantList ChatInfoState::members() const
{
    if (!registry() || !chatTarget().organizationId)
        return {};
    const auto members = registry()
                             ->read(organizationMembersApiProvider(*chatTarget().organizationId))
                             .valueOrNull();
    if (!members)
        return {};
    const auto organization =
        organizationIn(chatAccessibleOrganizations(*registry()), chatTarget().organizationId);
    // 0 stands for an unknown owner, which isOwner ignores; owners are then recognised by role
    // alone.
    const qint64 ownerId = organization ? organization->ownerId() : 0;
    const auto me = currentUserId();
    QVariantList rows;
    for (const MemberResponse &member : sortedInfoMembers(*members, me, ownerId))
        rows.append(personMap(member.firstName(), member.lastName(), member.email(),
                              member.profilePhotoUrl(), member.appThemeIndex(),
                              member.displayName(), infoMemberSubtitle(member, me, ownerId)));
    return rows;
}

QString ChatInfoState::setPhase() const
{
    if (!registry() || !chatTarget().setlistId)
        return u"none"_s;
    const auto set = registry()->read(setlistDetailApiProvider(*chatTarget().setlistId));
    // Same order as in membersPhase: a value outranks an error.
    if (set.hasValue())
        return u"data"_s;
    return set.hasError() ? u"error"_s : u"loading"_s;
}

QVariantMap ChatInfoState::setSummary() const
{
    const auto set = detail();
    if (!set)
        return {};
    const auto organization =
        registry() ? organizationIn(chatAccessibleOrganizations(*registry()), set->organizationId())
                   : std::nullopt;
    // An organisation id that is not among the accessible ones ends like no organisation at all:
    // the personal label, hasOrganization false and an id of -1. A missing date or venue is an
    // invalid QVariant instead, so the page must test those two differently from the id.
    return {{u"typeLabel"_s, Tr::t(labelKey(set->setType()))},
            {u"hasOrganization"_s, organization.has_value()},
            {u"organizationId"_s, organization ? QVariant(organization->id()) : QVariant(-1)},
            {u"organizationName"_s,
             organization ? organization->name() : Tr::t(u"chat.info_personal_set"_s)},
            {u"date"_s, set->performanceDate() ? QVariant(*set->performanceDate()) : QVariant()},
            {u"venueId"_s, set->venueId() ? QVariant(*set->venueId()) : QVariant()}};
}

QVariantList ChatInfoState::participants() const
{
    const auto set = detail();
    if (!set)
        return {};
    const auto me = currentUserId();
    QVariantList rows;
    // The subtitle marks the user's own row and is empty on the others.
    for (const ParticipantResponse &participant : sortedParticipants(set->participants(), me))
        rows.append(personMap(
            participant.firstName(), participant.lastName(), std::nullopt,
            participant.profilePhotoUrl(), participant.appThemeIndex(), participant.displayName(),
            me && participant.userId() == *me ? Tr::t(u"chat.you"_s) : QString()));
    return rows;
}

QVariantList ChatInfoState::songs() const
{
    const auto set = detail();
    if (!set)
        return {};
    QVariantList rows;
    for (const SetlistSongResponse &song : songsInOrder(set->songs())) {
        // Trimmed before the test below, so a title of spaces alone also gets the untitled label.
        const QString title = song.songTitle().value_or(QString()).trimmed();
        // The position is the stored index plus one, not the row number: indexes 0, 1 and 3 show
        // as 1, 2 and 4.
        rows.append(QVariantMap{
            {u"id"_s, song.id()},
            {u"position"_s, song.orderIndex() + 1},
            {u"title"_s, title.isEmpty() ? Tr::t(u"presentation.untitled_song"_s) : title},
            {u"detail"_s, setSongDetailLine(song)}});
    }
    return rows;
}

// Needs a loaded set, a known user, a day that is not past and the user among the participants. A
// set dated today can still be left, and so can an undated one.
bool ChatInfoState::mayLeave() const
{
    const auto set = detail();
    const auto me = currentUserId();
    if (!set || !me || isPastChatSet(set->performanceDate(), today()))
        return false;
    return std::any_of(
        set->participants().cbegin(), set->participants().cend(),
        [&](const ParticipantResponse &participant) { return participant.userId() == *me; });
}

bool ChatInfoState::actionsShareRow(double width, double textScale) const
{
    return infoActionsShareRow(width, textScale);
}

// Does nothing without a set list id, as there would be no destination to open.
void ChatInfoState::dispatchOpenSet()
{
    if (!registry() || !chatTarget().setlistId)
        return;
    NotificationTapDestination destination;
    destination.type = NotificationTapDestination::Type::Setlist;
    destination.id = chatTarget().setlistId;
    registry()->notifier(notificationTapNavigationProvider).dispatch(destination);
}

// Checks again at the tap and does not rely on the mayLeave the page last read, since the day can
// turn while the page stays open. When the check fails no signal is sent, so no confirmation
// appears.
void ChatInfoState::requestLeave()
{
    const auto set = detail();
    if (!set || !currentUserId() || isPastChatSet(set->performanceDate(), today()))
        return;
    Q_EMIT leaveConfirmationRequested();
}

// A QCoro task starts at once and runs on after its Task object is destroyed, so dropping it here
// does not cancel the removal. Nothing awaits the result, which is why leave has to handle its own
// failures.
void ChatInfoState::leaveConfirmed()
{
    auto leaving = leave();
    static_cast<void>(leaving);
}

QCoro::Task<> ChatInfoState::leave()
{
    // Both values live in the coroutine's frame, so the request keeps one set and one user even if
    // the page's target changes while it runs.
    const auto set = detail();
    const auto me = currentUserId();
    // The freshest detail decides: a set that became past meanwhile is not left.
    if (!registry() || !set || !me || isPastChatSet(set->performanceDate(), today()))
        co_return;
    // The container can be destroyed during the await, and the QPointer then becomes null. The
    // code after the await uses this local and not registry(), which would reach through a page
    // that may no longer exist.
    QPointer<ProviderContainer> container = registry();
    auto alive = aliveGuard();
    // Covers starting the request as well as awaiting it, so a failure in either ends in the error
    // toast.
    try {
        auto removing = container->notifier(setlistsApiProvider).removeParticipant(set->id(), *me);
        co_await removing;
        // Only the toast depends on the page still being there; the removal has already gone
        // through.
        if (alive && container)
            container->notifier(appToastProvider)
                .showSuccessToast(Tr::t(u"sets.remove_participant_success"_s));
    } catch (...) {
        // Same guard as on success. The message is built inside the handler because
        // current_exception gives the failure only while it is being handled.
        if (alive && container)
            container->notifier(appToastProvider)
                .showErrorToast(buildApiErrorMessage(std::current_exception(),
                                                     Tr::t(u"sets.remove_participant_error"_s),
                                                     appTextLookup()));
    }
}

} // namespace melodeck
