/*
 * Feeds one tile from two sources: the set list that is handed in and the values of the registry's
 * providers. setSetlist and attached both subscribe through follow and copy the provider values
 * through reread, so nearly all getters work from cached members. They can come in either order: a
 * set list given before there is a registry is only stored, and attached subscribes for it later.
 * join starts a coroutine that can outlive the tile and reports its result by toast.
 */
#include "features/setlists/screens/tiles/setlist_tile_state.h"

#include "async/clock_timer.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/api_image.h"
#include "core/date_formatting.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/setlists/application/setlist_song_count.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/ports/setlist_live_port.h"
#include "features/setlists/screens/setlist_variants.h"
#include "features/setlists/screens/tiles/setlist_participant_avatars.h"
#include "localization/translator.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_venues.h"
#include "organizations/application/organizations_notifier.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSetlistTile, "melodeck.setlists.tile", QtInfoMsg)

namespace melodeck {

namespace {

template <typename T> QList<T> listOrEmpty(const std::optional<QList<T>> &list)
{
    return list.value_or(QList<T>());
}

} // namespace

SetlistTileState::SetlistTileState(QObject *parent) : ScreenState(parent) {}

// Defaulted here and not in the header, because unique_ptr needs the complete ClockTimer to delete
// it and the header only declares that class.
SetlistTileState::~SetlistTileState() = default;

QVariant SetlistTileState::setlist() const
{
    return m_setlist ? QVariant::fromValue(*m_setlist) : QVariant();
}

void SetlistTileState::setSetlist(const QVariant &setlist)
{
    // The old participants and id are taken before m_setlist is overwritten, since the comparisons
    // below need both.
    const QList<ParticipantResponse> before =
        m_setlist ? m_setlist->participants() : QList<ParticipantResponse>();
    const std::optional<qint64> previousId =
        m_setlist ? std::optional(m_setlist->id()) : std::nullopt;
    m_setlist = setlistFromVariant(setlist);
    // Two versions of the same set are compared. A tile reused for another set would otherwise
    // mark a user as arriving who had been in that set all along.
    if (m_setlist && previousId == m_setlist->id())
        noteParticipants(before);
    // Having no set list counts as a value of its own here, so clearing the tile also runs follow
    // and drops the old subscriptions.
    if (registry() && (m_setlist ? std::optional(m_setlist->id()) : std::nullopt) != previousId)
        follow();
    reread();
    Q_EMIT setlistChanged();
}

void SetlistTileState::attached()
{
    // These three subscriptions do not depend on the set list, so follow leaves them alone. Those
    // that do are in m_setlistSubscriptions.
    const auto onChange = [this] { reread(); };
    keep(registry()->subscribe(accessibleOrganizationsProvider, onChange));
    keep(registry()->subscribe(organizationsApiProvider, onChange));
    keep(registry()->subscribe(userMeProvider, onChange));
    // The timer runs on the registry's clock, so it cannot be made in the constructor.
    m_joinMark = std::make_unique<ClockTimer>(registry()->clock());
    follow();
    reread();
}

void SetlistTileState::follow()
{
    // Cleared before the early return, so that a tile without a set list stops listening to the
    // previous one's song count and venue.
    m_setlistSubscriptions.clear();
    if (!registry() || !m_setlist)
        return;
    const auto onChange = [this] { reread(); };
    m_setlistSubscriptions.push_back(
        registry()->subscribe(setlistSongCountApiProvider(m_setlist->id()), onChange));
    if (m_setlist->venueId())
        m_setlistSubscriptions.push_back(
            registry()->subscribe(venueApiProvider(*m_setlist->venueId()), onChange));
}

// Copies what the providers hold now and announces it. A provider without a value leaves an empty
// list, no user or no venue. Without a registry only the signal goes out, which is enough for
// title and date, as they come from the set list itself.
void SetlistTileState::reread()
{
    if (registry()) {
        m_accessible = listOrEmpty(registry()->read(accessibleOrganizationsProvider).valueOrNull());
        m_organizations = listOrEmpty(registry()->read(organizationsApiProvider).valueOrNull());
        // There are two layers: the provider may have no value, or its value may be that there is
        // no user. Both end as an empty m_user.
        const auto user = registry()->read(userMeProvider).valueOrNull();
        m_user = user ? *user : std::nullopt;
        m_songCount =
            m_setlist ? registry()->read(setlistSongCountApiProvider(m_setlist->id())) : 0;
        // Reset first, so that a set without a venue, or one whose venue has no value, does not
        // keep the name of the previous venue.
        m_venue.reset();
        if (m_setlist && m_setlist->venueId()) {
            const auto venue = registry()->read(venueApiProvider(*m_setlist->venueId()));
            if (venue.valueOrNull())
                m_venue = *venue.valueOrNull();
        }
    }
    Q_EMIT changed();
}

std::optional<qint64> SetlistTileState::currentUserId() const
{
    return m_user ? std::optional(m_user->id()) : std::nullopt;
}

// Starts the join mark when the signed-in user is missing from the old list and present in the new
// one. It runs before the reread in setSetlist and so uses the user from the last reread; with no
// user known it does nothing.
void SetlistTileState::noteParticipants(const QList<ParticipantResponse> &before)
{
    const std::optional<qint64> me = currentUserId();
    if (!me || !m_setlist)
        return;
    const auto has = [&](const QList<ParticipantResponse> &list) {
        return std::any_of(list.cbegin(), list.cend(),
                           [&](const ParticipantResponse &p) { return p.userId() == *me; });
    };
    if (has(before) || !has(m_setlist->participants()))
        return;
    // Only the user's own arrival is animated, for a while; a newer join takes over.
    const int generation = ++m_joinGeneration;
    // No signal is needed at this point, because setSetlist goes on to reread, which emits
    // changed.
    m_joiningUserId = me;
    if (m_joinMark) {
        m_joinMark->start(std::chrono::milliseconds(kJoinMarkMs), [this, generation] {
            // If a second arrival raises the generation from 1 to 2 while the first mark is
            // running, the callback of 1 finds a mismatch and leaves the newer mark in place.
            if (generation != m_joinGeneration)
                return;
            m_joiningUserId.reset();
            Q_EMIT changed();
        });
    }
}

QString SetlistTileState::title() const
{
    return m_setlist ? m_setlist->title() : QString();
}

QString SetlistTileState::typeLabel() const
{
    return m_setlist ? Tr::upper(Tr::t(labelKey(m_setlist->setType()))) : QString();
}

// Also the guard of the month, day and time getters, which dereference the set list and its date
// once this is true.
bool SetlistTileState::hasDate() const
{
    return m_setlist && m_setlist->performanceDate();
}

QString SetlistTileState::monthText() const
{
    if (!hasDate())
        return Tr::upper(Tr::t(u"sets.performance_date"_s));
    return toFormattedMonthDayParts(*m_setlist->performanceDate(),
                                    Translator::instance().intlLocaleName())
        .month;
}

QString SetlistTileState::dayText() const
{
    if (!hasDate())
        return u"--"_s;
    return toFormattedMonthDayParts(*m_setlist->performanceDate(),
                                    Translator::instance().intlLocaleName())
        .day;
}

QString SetlistTileState::timeText() const
{
    if (!hasDate() || !hasTimeOfDay(*m_setlist->performanceDate()))
        return {};
    return toFormattedTime(*m_setlist->performanceDate(), Translator::instance().intlLocaleName());
}

QString SetlistTileState::songCountText() const
{
    // Upper-cased last, so that the translated word is covered too.
    return Tr::upper(QString::number(m_songCount) + u' ' +
                     Tr::plural(u"songbooks.song"_s, m_songCount));
}

QString SetlistTileState::venueName() const
{
    return m_venue ? m_venue->name() : QString();
}

bool SetlistTileState::isOrganizationSet() const
{
    return m_setlist && m_setlist->organizationId();
}

QString SetlistTileState::ownershipName() const
{
    const OrganizationResponse *organization =
        isOrganizationSet() ? findOrganization(m_accessible, *m_setlist->organizationId())
                            : nullptr;
    return organization ? organization->name() : Tr::t(u"common.personal"_s);
}

// An organisation that is not found or has no name falls back to the user, first name before last.
// Blank names count as missing: a first name of spaces and the last name "berg" give "B".
QString SetlistTileState::ownershipInitial() const
{
    const OrganizationResponse *organization =
        isOrganizationSet() ? findOrganization(m_accessible, *m_setlist->organizationId())
                            : nullptr;
    if (organization && !organization->name().isEmpty())
        return organization->name().left(1).toUpper();
    for (const std::optional<QString> &name : {m_user ? m_user->firstName() : std::nullopt,
                                               m_user ? m_user->lastName() : std::nullopt}) {
        if (name && !name->trimmed().isEmpty())
            return name->trimmed().left(1).toUpper();
    }
    return u"?"_s;
}

QString SetlistTileState::ownershipImageUrl() const
{
    const OrganizationResponse *organization =
        isOrganizationSet() ? findOrganization(m_accessible, *m_setlist->organizationId())
                            : nullptr;
    // An organisation that is found but has no image gives an empty URL and not the user's photo,
    // which would show the wrong owner.
    if (organization)
        return hasApiImage(organization->imageUrl()) ? organization->imageUrl()->trimmed()
                                                     : QString();
    // A personal set shows the signed-in user's photo, whoever owns it.
    if (m_user && hasApiImage(m_user->profilePhotoUrl()))
        return m_user->profilePhotoUrl()->trimmed();
    return {};
}

QString SetlistTileState::organizationListName() const
{
    // Looks in m_organizations, while the ownership getters look in m_accessible, so a set can
    // have a name here and still read as personal there.
    const OrganizationResponse *organization =
        isOrganizationSet() ? findOrganization(m_organizations, *m_setlist->organizationId())
                            : nullptr;
    return organization ? organization->name() : QString();
}

QVariantList SetlistTileState::participants() const
{
    if (!m_setlist)
        return {};
    // overflowCount makes the same cut with the same user id, so the avatars shown plus the
    // overflow add up to all participants.
    return participantAvatarsVariant(
        SetlistParticipantAvatars::forTile(m_setlist->participants(), currentUserId()).visible);
}

QVariantList SetlistTileState::cardParticipants() const
{
    return m_setlist ? participantAvatarsVariant(m_setlist->participants().mid(0, 4))
                     : QVariantList();
}

int SetlistTileState::overflowCount() const
{
    if (!m_setlist)
        return 0;
    return SetlistParticipantAvatars::forTile(m_setlist->participants(), currentUserId()).overflow;
}

QVariant SetlistTileState::joiningUserId() const
{
    // The invalid QVariant reaches QML as undefined, so no id has to stand for nobody.
    return m_joiningUserId ? QVariant(*m_joiningUserId) : QVariant();
}

bool SetlistTileState::canJoin() const
{
    // isOrganizationSet has to come first: it also establishes that there is a set list, which
    // isChatParticipant is then called on.
    return isOrganizationSet() && m_user && !m_setlist->isChatParticipant() && !m_isPast &&
           !m_isSelectionMode;
}

bool SetlistTileState::hasActiveSession() const
{
    return m_setlist && m_setlist->hasActiveSession();
}

QUrl SetlistTileState::liveBadge() const
{
    return registry() ? registry()->read(setlistLivePortProvider).liveBadge : QUrl();
}

void SetlistTileState::join()
{
    if (!registry() || !m_setlist || m_joining)
        return;
    if (!m_user) {
        registry()->notifier(appToastProvider).showErrorToast(Tr::t(u"sets.join_login_required"_s));
        return;
    }
    if (m_setlist->isChatParticipant())
        return;
    // Set before the coroutine starts, because a QCoro task runs at once and may finish before the
    // call returns. Set afterwards, the flag would stay on. It also turns away a second tap.
    m_joining = true;
    Q_EMIT changed();
    runJoin(this, registry(), m_setlist->id());
}

// Static and given its own copies, since the tile may be destroyed while a request is awaited. The
// QPointers are then null and are tested before use after a wait. The toasts need only the
// container, so they appear even when the tile is gone.
QCoro::Task<void> SetlistTileState::runJoin(QPointer<SetlistTileState> tile,
                                            QPointer<ProviderContainer> container, qint64 setlistId)
{
    // Tells the two failures apart: an exception while this is false means the join failed and
    // shows an error toast, one after it concerns only the reload and is logged.
    bool joined = false;
    try {
        auto join = container->notifier(setlistsApiProvider).joinSetlist(setlistId);
        co_await join;
        joined = true;
        if (!container)
            co_return;
        auto refresh = container->notifier(setlistsApiProvider).refreshSetlist(setlistId);
        co_await refresh;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (container && !joined) {
            container->notifier(appToastProvider)
                .showErrorToast(
                    buildApiErrorMessage(failure, Tr::t(u"sets.join_error"_s), appTextLookup()));
        } else if (joined) {
            // The join itself is done: the row shows it already, the reload comes later.
            try {
                // Rethrown to get at the message of a std::exception; the second handler takes
                // whatever is not one.
                std::rethrow_exception(failure);
            } catch (const std::exception &error) {
                qCWarning(lcSetlistTile) << "Reloading set list" << setlistId
                                         << "after joining it failed:" << error.what();
            } catch (...) {
                qCWarning(lcSetlistTile)
                    << "Reloading set list" << setlistId << "after joining it failed";
            }
        }
    }
    // Also reached when the reload failed, because the user has joined all the same.
    if (container && joined)
        container->notifier(appToastProvider).showSuccessToast(Tr::t(u"sets.join_success"_s));
    if (tile) {
        tile->m_joining = false;
        Q_EMIT tile->changed();
    }
}

} // namespace melodeck
