/*
 * Holds what the set-list page shows and carries out its actions. Subscriptions to the providers
 * of the current set lead to recompute(), which settles the set, the user and the rights and then
 * emits changed so that the getters are read again. A detail changed locally or freshly loaded
 * sits in m_snapshot and outranks the provider caches until it is replaced or the page moves to
 * another set. Actions that wait for the service run as coroutines on guarded pointers, since the
 * page may close before the reply.
 */
#include "features/setlists/screens/detail/setlist_detail_screen_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_me_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/song_change_events.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "features/setlists/application/setlist_chat_access_revocations.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlist_notifier.h"
#include "features/setlists/application/setlist_song_lists.h"
#include "features/setlists/application/setlists_notifier.h"
#include "features/setlists/data/setlist_repository.h"
#include "features/setlists/domain/setlist_chat_access.h"
#include "features/setlists/ports/setlist_chat_port.h"
#include "features/setlists/ports/setlist_live_port.h"
#include "features/setlists/screens/detail/setlist_date_texts.h"
#include "features/setlists/screens/setlist_variants.h"
#include "features/setlists/screens/workflows/setlist_song_workflows.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSetlistDetail, "melodeck.setlists.detail", QtInfoMsg)

namespace melodeck {

namespace {

// The empty song list here means not loaded, not an empty set. recompute() therefore sets
// m_summaryOnly along with it, and the song getters look at that flag.
SetlistDetailResponse detailFromSummary(const SetlistResponse &summary)
{
    return SetlistDetailResponse(summary.fields(), {});
}

QVariantList songVariants(const QList<SetlistSongResponse> &songs)
{
    QVariantList list;
    for (const SetlistSongResponse &song : songs)
        list.append(QVariant::fromValue(song));
    return list;
}

// One song is enough to tell whether the library has any. recompute() listens to this query and
// libraryHasSongs() reads it, so both must build it here to reach the same page of results.
PagedSongsQuery librarySampleQuery(std::optional<qint64> organizationId)
{
    PagedSongsQuery query;
    query.scope = organizationId ? ApiSongScope::organization : ApiSongScope::personal;
    query.organizationId = organizationId;
    query.searchIn = {ApiSongSearchField::title};
    query.sortBy = ApiSongSortField::title;
    query.sortOrder = ApiSortOrder::asc;
    query.pageSize = 1;
    return query;
}

} // namespace

SetlistDetailScreenState::SetlistDetailScreenState(QObject *parent) : ScreenState(parent) {}

// The posted call runs when this object is gone, so it captures the id and a guarded container
// pointer but never the page itself.
SetlistDetailScreenState::~SetlistDetailScreenState()
{
    if (!registry() || m_setlistId < 0)
        return;
    // Selection ends with the page, after the frame that removed it.
    QPointer<ProviderContainer> container = registry();
    const qint64 id = m_setlistId;
    container->scheduler().post([container, id] {
        if (container)
            container->notifier(setlistNotifierProvider(id)).clearSelection();
    });
}

// An id given before completion is only stored, and attached() starts the loading. A later one
// switches a running page: the old snapshot and local songs have to go before recompute(), as they
// outrank the providers and would show the old set under the new id.
void SetlistDetailScreenState::setSetlistId(qint64 setlistId)
{
    if (setlistId == m_setlistId)
        return;
    const bool switching = m_completed;
    m_setlistId = setlistId;
    if (!switching) {
        Q_EMIT changed();
        return;
    }
    m_snapshot.reset();
    m_localSongs.reset();
    m_isOverviewExpanded = true;
    switchedSetlist();
    // Replaces the subscriptions too, so a late change of the former set no longer reaches this
    // page.
    follow();
    refreshLiveStatusSilently();
    recompute();
}

QVariant SetlistDetailScreenState::initialSummary() const
{
    return m_initialSummary ? QVariant::fromValue(*m_initialSummary) : QVariant();
}

// The summary fills the page until a detail is there; once one is, recompute() passes it over.
void SetlistDetailScreenState::setInitialSummary(const QVariant &summary)
{
    m_initialSummary = setlistFromVariant(summary);
    if (m_completed)
        recompute();
}

void SetlistDetailScreenState::componentComplete()
{
    // Set before the base call, so code run from there already finds the page completed.
    m_completed = true;
    ScreenState::componentComplete();
}

void SetlistDetailScreenState::attached()
{
    follow();
    refreshLiveStatusSilently();
    recompute();
}

// Starts from an empty list each time, so a repeated call neither doubles a listener nor keeps one
// for another set.
void SetlistDetailScreenState::follow()
{
    m_subscriptions.clear();
    if (!registry() || m_setlistId < 0)
        return;
    ProviderContainer &container = *registry();
    const qint64 id = m_setlistId;
    // The values handed to the listener are ignored, because recompute() reads the providers
    // itself.
    const auto onChange = [this](const auto &, const auto &) { recomputeLater(); };
    m_subscriptions.push_back(
        container.listen(setlistDetailApiProvider(id),
                         [this](const auto &, const AsyncValue<SetlistDetailResponse> &next) {
                             onDetailChanged(next);
                         }));
    m_subscriptions.push_back(container.listen(resolvedSetlistSongsProvider(id), onChange));
    m_subscriptions.push_back(container.listen(setlistsApiProvider, onChange));
    m_subscriptions.push_back(container.listen(setlistNotifierProvider(id), onChange));
    m_subscriptions.push_back(container.listen(userMeProvider, onChange));
    m_subscriptions.push_back(container.listen(setlistChatAccessRevocationProvider, onChange));
    // The provider's value is optional, and an empty one brings no song to patch in.
    m_subscriptions.push_back(container.listen(
        songUpdatedProvider, [this](const auto &, const std::optional<SongResponse> &song) {
            if (song)
                patchUpdatedSong(*song);
        }));
    m_subscriptions.push_back(listenForAccessLoss(
        container, [this](const OrganizationAccessLoss &loss) { closeForAccessLoss(loss); }));
}

// A failed reload can still carry the older value along with its error. Such a value is not taken,
// or it would overwrite a newer snapshot. The recompute follows in either case, so the page also
// learns of errors.
void SetlistDetailScreenState::onDetailChanged(const AsyncValue<SetlistDetailResponse> &next)
{
    // While a reorder settles its own completion sets the snapshot.
    if (next.hasValue() && !next.hasError() && !m_isReorderPending)
        m_snapshot = next.value();
    recomputeLater();
}

// Prefers the detail that came with the resolved songs, so the set and its songs match. The plain
// detail serves while there is no resolved value.
std::optional<SetlistDetailResponse> SetlistDetailScreenState::freshDetail() const
{
    if (!registry())
        return std::nullopt;
    const auto resolved = registry()->read(resolvedSetlistSongsProvider(m_setlistId));
    if (resolved.valueOrNull())
        return resolved.valueOrNull()->setlist;
    return registry()->read(setlistDetailApiProvider(m_setlistId)).valueOrNull();
}

// Rebuilds the state behind the getters, and the order counts: the set comes first because its
// organization decides the rights, and the library watch comes late because songsState() and
// shownSongs() read m_current and m_summaryOnly. The signal is last, when all fields agree.
void SetlistDetailScreenState::recompute()
{
    if (!registry() || m_setlistId < 0)
        return;
    ProviderContainer &container = *registry();
    // Sources by rank: the snapshot, then the providers, then the summary the page was opened
    // with.
    m_current = m_snapshot ? m_snapshot : freshDetail();
    m_summaryOnly = false;
    if (!m_current && m_initialSummary) {
        m_current = detailFromSummary(*m_initialSummary);
        m_summaryOnly = true;
    }
    const auto user = container.read(userMeProvider).valueOrNull();
    m_user = user ? *user : std::nullopt;
    // Rights start out as denied, so a policy that is still loading allows nothing. m_policyReady
    // tells that state apart from a real refusal.
    m_mayEditSetlists = false;
    m_isMember = false;
    m_policyReady = false;
    const std::optional<qint64> organizationId =
        m_current ? m_current->organizationId() : std::nullopt;
    // A set without an organization has no policy to wait for, and its user has full rights at
    // once.
    if (m_current && !organizationId) {
        m_mayEditSetlists = true;
        m_isMember = true;
        m_policyReady = true;
    } else if (organizationId) {
        const auto policy =
            loadedValue(container.read(organizationAccessPolicyProvider(*organizationId)));
        if (policy) {
            m_mayEditSetlists = policy->canEditSetlists();
            m_isMember = policy->isOwner || policy->isMember;
            m_policyReady = true;
        }
    }
    // Subscribes anew only when the organization changes, since this method runs often and is also
    // what the listener leads to. A personal set gets an empty subscription in place of the old
    // one.
    if (organizationId != m_policyOrganizationId) {
        m_policyOrganizationId = organizationId;
        m_policySubscription =
            organizationId
                ? container.listen(organizationAccessPolicyProvider(*organizationId),
                                   [this](const auto &, const auto &) { recomputeLater(); })
                : Subscription();
    }
    // The library is asked for one song only while the set is known to be empty.
    const bool watchLibrary =
        m_current && !m_summaryOnly && songsState() == u"value"_s && shownSongs().isEmpty();
    // Once there are songs, or it is unknown whether there are, the watch is dropped. Otherwise
    // the stored query is compared first, so repeated runs keep the listener they have.
    if (!watchLibrary) {
        m_librarySubscription = Subscription();
        m_libraryQuery.reset();
    } else if (m_libraryQuery != librarySampleQuery(organizationId)) {
        m_libraryQuery = librarySampleQuery(organizationId);
        m_librarySubscription =
            container.listen(pagedSongsProvider(*m_libraryQuery),
                             [this](const auto &, const auto &) { recomputeLater(); });
    }
    Q_EMIT changed();
}

// A set at hand wins over an error: if a reload fails while a detail or summary is known, the page
// goes on showing it. The error view is for a failure with nothing to show.
QString SetlistDetailScreenState::view() const
{
    if (m_current)
        return u"detail"_s;
    if (registry() && m_setlistId >= 0 &&
        registry()->read(setlistDetailApiProvider(m_setlistId)).hasError())
        return u"error"_s;
    return u"loading"_s;
}

QVariant SetlistDetailScreenState::detail() const
{
    return m_current ? QVariant::fromValue(*m_current) : QVariant();
}

// The container's clock gives one day for the date label, the past-set check and the edit
// restriction. The system date is the fallback without a container.
QDate SetlistDetailScreenState::today() const
{
    return registry() ? registry()->clock().now().toLocalTime().date() : QDate::currentDate();
}

QString SetlistDetailScreenState::title() const
{
    if (m_current)
        return m_current->title();
    return Tr::t(u"sets.title"_s);
}

QString SetlistDetailScreenState::subtitle() const
{
    if (!m_current)
        return {};
    return formatSetDateLabel(m_current->performanceDate(), today(),
                              Translator::instance().intlLocaleName());
}

QString SetlistDetailScreenState::reminderText() const
{
    if (!m_current || !m_current->reminderMinutesBefore())
        return {};
    return Tr::t(u"sets.reminder"_s) + u": "_s +
           formatReminderLeadTime(int(*m_current->reminderMinutesBefore()));
}

QString SetlistDetailScreenState::errorMessage() const
{
    if (!registry() || m_setlistId < 0)
        return {};
    const auto value = registry()->read(setlistDetailApiProvider(m_setlistId));
    return value.hasError() ? apiFailureMessage(value.error()) : QString();
}

// The songs have a state apart from the page, as a summary can fill the page while they are still
// loading. A snapshot counts as loaded data whatever the provider says. For a summary the flag is
// passed along, so that its empty list is not taken for the real one.
QString SetlistDetailScreenState::songsState() const
{
    if (!registry() || !m_current)
        return u"loading"_s;
    const auto detailValue = m_snapshot ? AsyncValue<SetlistDetailResponse>::data(*m_current)
                                        : registry()->read(setlistDetailApiProvider(m_setlistId));
    const auto resolved = registry()->read(resolvedSetlistSongsProvider(m_setlistId));
    const auto songs = resolvedSetlistSongsAsyncValue(
        m_summaryOnly ? AsyncValue<SetlistDetailResponse>::data(*m_current) : detailValue,
        m_summaryOnly, resolved.valueOrNull());
    if (songs.hasValue())
        return u"value"_s;
    if (songs.hasError())
        return u"error"_s;
    return u"loading"_s;
}

// Local songs come first, then the resolved list, then the songs in the detail. The resolved list
// is skipped when there is a snapshot, which may be newer. An empty result can also mean not
// loaded yet, so callers that care ask songsState() as well.
QList<SetlistSongResponse> SetlistDetailScreenState::shownSongs() const
{
    if (m_localSongs)
        return *m_localSongs;
    if (!m_current || m_summaryOnly)
        return {};
    if (!m_snapshot && registry()) {
        const auto resolved = registry()->read(resolvedSetlistSongsProvider(m_setlistId));
        if (resolved.valueOrNull())
            return resolved.valueOrNull()->songs;
    }
    return m_current->songs();
}

QVariantList SetlistDetailScreenState::songs() const
{
    return songVariants(shownSongs());
}

// The stated count goes first because a summary has no songs to count: one that says 12 gives 12.
// The length of the list is used when no count is stated.
int SetlistDetailScreenState::songCount() const
{
    if (!m_current)
        return 0;
    return int(m_current->songCount().value_or(m_current->songs().size()));
}

QVariant SetlistDetailScreenState::performanceDate() const
{
    const auto date = m_current ? m_current->performanceDate() : std::nullopt;
    return date ? QVariant(*date) : QVariant();
}

QVariant SetlistDetailScreenState::venueId() const
{
    return idToVariant(m_current ? m_current->venueId() : std::nullopt);
}

bool SetlistDetailScreenState::isOrganizationSet() const
{
    return m_current && m_current->organizationId().has_value();
}

// Compares days, not times: a set at 20:00 is not yet past at 23:00 the same evening but is after
// local midnight. A set without a date is not past.
bool SetlistDetailScreenState::isPastSet() const
{
    const auto date = m_current ? m_current->performanceDate() : std::nullopt;
    return date && date->toLocalTime().date() < today();
}

bool SetlistDetailScreenState::chatShown() const
{
    return m_current && !m_summaryOnly && m_current->chatAvailable() && hasChatPort();
}

// The revocation is asked first, because a detail loaded earlier may still grant access that has
// since been withdrawn.
bool SetlistDetailScreenState::canOpenChat() const
{
    if (!m_current || !registry())
        return false;
    if (registry()->read(setlistChatAccessRevocationProvider).isRevoked(m_current->id()))
        return false;
    return canCurrentUserAccessSetlistChat(*m_current, m_user);
}

// The detail and the list are loaded separately and either may lag behind, so the larger count is
// shown: 2 and 5 give 5. A user who cannot open the chat gets 0.
int SetlistDetailScreenState::unreadCount() const
{
    if (!m_current || !canOpenChat())
        return 0;
    qint64 count = m_current->unreadChatCount();
    if (const auto list = registry()->read(setlistsApiProvider).valueOrNull()) {
        for (const SetlistResponse &row : *list) {
            if (row.id() == m_setlistId) {
                count = std::max(count, row.unreadChatCount());
                break;
            }
        }
    }
    return int(count);
}

// The live port's status decides when there is one, for yes as well as for no; an empty status
// means unknown. After that a true flag on the detail is enough, while a false one still leaves
// the word to the set's row in the list.
bool SetlistDetailScreenState::isLive() const
{
    if (!m_current || !registry())
        return false;
    const SetlistLivePort port = registry()->read(setlistLivePortProvider);
    if (const auto status = port.liveStatus(*registry(), m_setlistId))
        return *status;
    if (m_current->hasActiveSession())
        return true;
    if (const auto list = registry()->read(setlistsApiProvider).valueOrNull()) {
        for (const SetlistResponse &row : *list) {
            if (row.id() == m_setlistId)
                return row.hasActiveSession();
        }
    }
    return false;
}

// Needs a set that is not live, canJoinLive() one that is, so the two are never true together.
bool SetlistDetailScreenState::canPrepareLive() const
{
    const bool capable = isOrganizationSet() && !shownSongs().isEmpty();
    return capable && !isLive() && m_isMember;
}

bool SetlistDetailScreenState::canJoinLive() const
{
    const bool capable = isOrganizationSet() && !shownSongs().isEmpty();
    if (!capable || !isLive())
        return false;
    const auto me = currentUserId();
    const bool isCreator = me && m_current && *me == m_current->userId();
    // Joining is open to editors, participants and the set's creator; plain membership, which is
    // enough to prepare, is not enough here.
    return m_mayEditSetlists || (me && hasParticipant(*me)) || isCreator;
}

QUrl SetlistDetailScreenState::liveBadge() const
{
    return registry() ? registry()->read(setlistLivePortProvider).liveBadge : QUrl();
}

// Answers true during the first load, so the library is not taken for empty before that is known.
// With a page size of 1 the fallback on the item count can only tell none from some, which is all
// the comparison needs.
bool SetlistDetailScreenState::libraryHasSongs() const
{
    if (!shownSongs().isEmpty())
        return true;
    if (!registry() || !m_current || m_summaryOnly || songsState() != u"value"_s)
        return false;
    const auto &page =
        registry()->read(pagedSongsProvider(librarySampleQuery(m_current->organizationId())));
    if (page.isInitialLoading())
        return true;
    return page.totalItems().value_or(page.items().size()) > 0;
}

bool SetlistDetailScreenState::canSelect() const
{
    return canEdit() && songsState() == u"value"_s && !shownSongs().isEmpty();
}

bool SetlistDetailScreenState::isSelectionMode() const
{
    return registry() && m_setlistId >= 0 &&
           registry()->read(setlistNotifierProvider(m_setlistId)).isSelectionMode;
}

int SetlistDetailScreenState::selectedCount() const
{
    if (!registry() || m_setlistId < 0)
        return 0;
    return int(
        registry()->read(setlistNotifierProvider(m_setlistId)).selectedSetlistSongIds.size());
}

QVariantList SetlistDetailScreenState::selectedIds() const
{
    QVariantList ids;
    if (registry() && m_setlistId >= 0) {
        for (const qint64 id :
             registry()->read(setlistNotifierProvider(m_setlistId)).selectedSetlistSongIds)
            ids.append(id);
    }
    return ids;
}

QUrl SetlistDetailScreenState::liveAuditScreen() const
{
    return registry() ? registry()->read(setlistLivePortProvider).liveAuditScreen : QUrl();
}

// A missing right disables an entry but leaves it in the menu, so overflowBlocked() can give the
// reason for edit, delete and share. Share and history are left out when their port does not offer
// them.
QVariantList SetlistDetailScreenState::overflowItems() const
{
    const auto item = [](const QString &value, int icon, const QString &labelKey, bool enabled,
                         bool dividerBefore) {
        return QVariantMap{{u"value"_s, value},
                           {u"icon"_s, icon},
                           {u"label"_s, Tr::t(labelKey)},
                           {u"enabled"_s, enabled},
                           {u"dividerBefore"_s, dividerBefore},
                           {u"destructive"_s, value == "delete"_L1}};
    };
    QVariantList items{item(u"edit"_s, 0xE3B4, u"common.edit"_s, canEdit(), false)};
    if (registry() && registry()->read(setlistChatPortProvider).shareSetlist)
        items.append(item(u"share"_s, 0xE408, u"songs.share_in_chat"_s, isOrganizationSet(), true));
    if (!liveAuditScreen().isEmpty())
        items.append(
            item(u"history"_s, 0xE1A0, u"sets.live_audit_short"_s, isOrganizationSet(), true));
    items.append(item(u"delete"_s, 0xE4A6, u"common.delete"_s, canEdit(), true));
    return items;
}

// The values compared here must stay the same as those in overflowItems(). Any other value,
// history included, gets no message.
void SetlistDetailScreenState::overflowBlocked(const QString &value)
{
    if (value == "share"_L1)
        toast(false, Tr::t(u"chat.attachment_personal_item"_s));
    else if (value == "edit"_L1 || value == "delete"_L1)
        showRestriction();
}

bool SetlistDetailScreenState::hasChatPort() const
{
    return registry() && bool(registry()->read(setlistChatPortProvider).openConversation);
}

std::optional<qint64> SetlistDetailScreenState::currentUserId() const
{
    return m_user ? std::optional(m_user->id()) : std::nullopt;
}

bool SetlistDetailScreenState::hasParticipant(qint64 userId) const
{
    if (!m_current)
        return false;
    const auto &participants = m_current->participants();
    return std::any_of(participants.cbegin(), participants.cend(),
                       [userId](const ParticipantResponse &p) { return p.userId() == userId; });
}

void SetlistDetailScreenState::toggleOverview()
{
    m_isOverviewExpanded = !m_isOverviewExpanded;
    Q_EMIT changed();
}

// The first source that exists decides, even if its date is empty: the cached detail, then the
// opening summary, then m_current. A cached detail without a date is therefore not filled in from
// the summary.
QString SetlistDetailScreenState::editRestrictionMessage() const
{
    std::optional<QDateTime> date;
    const auto cached = registry() && m_setlistId >= 0
                            ? registry()->read(setlistDetailApiProvider(m_setlistId)).valueOrNull()
                            : std::nullopt;
    if (cached)
        date = cached->performanceDate();
    else if (m_initialSummary)
        date = m_initialSummary->performanceDate();
    else if (m_current)
        date = m_current->performanceDate();
    return Tr::t(setlistEditRestrictionKey(date, today()));
}

void SetlistDetailScreenState::toast(bool success, const QString &message)
{
    if (!registry())
        return;
    auto &toasts = registry()->notifier(appToastProvider);
    if (success)
        toasts.showSuccessToast(message);
    else
        toasts.showErrorToast(message);
}

void SetlistDetailScreenState::showRestriction()
{
    toast(false, editRestrictionMessage());
}

// Applies a local change to the snapshot, or to the cached detail when there is none, which then
// becomes the snapshot. Recomputing at once makes the change visible before the method returns.
// With no base at all the change is not called, so callers that need it applied set the snapshot
// first.
void SetlistDetailScreenState::updateSnapshot(
    const std::function<SetlistDetailResponse(SetlistDetailResponse)> &change)
{
    std::optional<SetlistDetailResponse> base = m_snapshot;
    if (!base && registry())
        base = registry()->read(setlistDetailApiProvider(m_setlistId)).valueOrNull();
    if (!base)
        return;
    m_snapshot = change(*base);
    recompute();
}

// Copies what a list row knows. The songs are not among these fields and stay those of the base.
void SetlistDetailScreenState::mergeSummary(const SetlistResponse &summary)
{
    updateSnapshot([&summary](const SetlistDetailResponse &base) {
        return copySetlistDetail(base, {.chatAvailable = summary.chatAvailable(),
                                        .hasActiveSession = summary.hasActiveSession(),
                                        .isChatParticipant = summary.isChatParticipant(),
                                        .participants = summary.participants(),
                                        .performanceDate = summary.performanceDate(),
                                        .reminderMinutesBefore = summary.reminderMinutesBefore(),
                                        .setType = summary.setType(),
                                        .songCount = summary.songCount(),
                                        .title = summary.title(),
                                        .unreadChatCount = summary.unreadChatCount(),
                                        .updatedAt = summary.updatedAt(),
                                        .venueId = summary.venueId()});
    });
}

// Reads the saved values from the set's row in the cached list, so the page shows them without a
// request of its own. A cancelled form, or a list without that row, changes nothing.
void SetlistDetailScreenState::editFinished(bool saved)
{
    if (!saved || !registry())
        return;
    if (const auto list = registry()->read(setlistsApiProvider).valueOrNull()) {
        for (const SetlistResponse &row : *list) {
            if (row.id() == m_setlistId) {
                mergeSummary(row);
                return;
            }
        }
    }
}

// The request is posted instead of started inside the caller, so the page or the container may be
// gone when it runs; both are checked then.
void SetlistDetailScreenState::refreshLiveStatusSilently()
{
    if (!registry() || m_setlistId < 0)
        return;
    QPointer<SetlistDetailScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    const qint64 id = m_setlistId;
    registry()->scheduler().post([self, container, id] {
        if (self && container)
            runSilentRefresh(self, container, id);
    });
}

// Asks the repository directly and not the detail provider, so the provider shows neither loading
// nor error meanwhile. A failure is only logged, and the page keeps what it has.
QCoro::Task<void>
SetlistDetailScreenState::runSilentRefresh(QPointer<SetlistDetailScreenState> self,
                                           QPointer<ProviderContainer> container, qint64 id)
{
    try {
        const auto repository = container->read(setlistRepositoryProvider);
        SetlistDetailResponse fresh = co_await repository->getSetlist(id);
        // A reply for another set, or one that came while a reorder settles, is dropped.
        if (!self || self->m_setlistId != fresh.id() || self->m_isReorderPending)
            co_return;
        self->m_snapshot = std::move(fresh);
        self->recompute();
    } catch (const std::exception &error) {
        qCDebug(lcSetlistDetail) << "Quiet reload of set list" << id << "failed:" << error.what();
    }
}

QVariantMap SetlistDetailScreenState::deleteConfirmation() const
{
    return {{u"title"_s, Tr::t(u"sets.delete_title_single"_s)},
            {u"message"_s, Tr::plural(u"sets.delete_desc"_s, 1)},
            {u"confirmLabel"_s, Tr::t(u"common.delete"_s)}};
}

// Closes the page without waiting for the service. runDelete is given the container and the id but
// not the page, so it can finish and show its toast after the page has gone.
void SetlistDetailScreenState::deleteSetlist()
{
    if (!registry())
        return;
    Q_EMIT closeRequested();
    runDelete(registry(), m_setlistId);
}

QCoro::Task<void> SetlistDetailScreenState::runDelete(QPointer<ProviderContainer> container,
                                                      qint64 id)
{
    std::exception_ptr failure;
    try {
        // The port is copied into the coroutine, so its function stays alive for the whole wait.
        const SetlistLivePort port = container->read(setlistLivePortProvider);
        auto deletion = port.deleteSetlist(*container, id);
        co_await deletion;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!container)
        co_return;
    auto &toasts = container->notifier(appToastProvider);
    if (failure)
        toasts.showErrorToast(apiFailureMessage(failure));
    else
        toasts.showSuccessToast(Tr::t(u"sets.delete_success"_s));
}

void SetlistDetailScreenState::refresh()
{
    if (registry())
        runRefresh(QPointer(this), registry(), m_setlistId);
}

void SetlistDetailScreenState::songsAdded()
{
    refresh();
}

// refreshFinished is also emitted after a logged failure, so whoever waits for it is released then
// too.
QCoro::Task<void> SetlistDetailScreenState::runRefresh(QPointer<SetlistDetailScreenState> self,
                                                       QPointer<ProviderContainer> container,
                                                       qint64 id)
{
    // Local songs outrank all other sources in shownSongs() and would hide the reloaded ones if
    // they stayed.
    if (self->m_localSongs) {
        self->m_localSongs.reset();
        self->recompute();
    }
    try {
        auto caches = refreshSetlistSongCaches(*container, id);
        co_await caches;
        // The live port is refreshed after the song caches, and the container is checked again as
        // it may have gone during the wait.
        if (container) {
            const SetlistLivePort port = container->read(setlistLivePortProvider);
            port.refresh(*container, id, true);
        }
    } catch (const std::exception &error) {
        qCDebug(lcSetlistDetail) << "Refreshing set list" << id << "failed:" << error.what();
    }
    if (self)
        Q_EMIT self->refreshFinished();
}

// Discards the failed result; the listener set up in follow() reports what comes in its place.
void SetlistDetailScreenState::retry()
{
    if (registry())
        registry()->invalidate(setlistDetailApiProvider(m_setlistId));
}

// Exactly one of the two conditions can hold, depending on isLive(), so past the guard the live
// state alone picks the intent.
void SetlistDetailScreenState::openLive()
{
    if (!registry() || !(canPrepareLive() || canJoinLive()))
        return;
    const auto intent = isLive() ? LiveSetlistLaunchIntent::join : LiveSetlistLaunchIntent::prepare;
    openLiveSetlistPerformance(*registry(), shownSongs(), intent, m_setlistId, std::nullopt);
}

void SetlistDetailScreenState::presentLyrics()
{
    if (!registry() || !m_current)
        return;
    openSetlistLyricsPresentation(*registry(), m_current->organizationId(), m_setlistId,
                                  m_current->title(), shownSongs());
}

// Without a chat the call is ignored silently, while a user who may not take part is told so. The
// detail goes on by value, as m_current can be replaced while the conversation opens.
void SetlistDetailScreenState::openChat()
{
    if (!registry() || !m_current || !m_current->chatAvailable() || !hasChatPort())
        return;
    if (!canCurrentUserAccessSetlistChat(*m_current, m_user)) {
        toast(false, Tr::t(u"chat.set_chat_not_participant"_s));
        return;
    }
    runOpenChat(QPointer(this), registry(), *m_current);
}

QCoro::Task<void> SetlistDetailScreenState::runOpenChat(QPointer<SetlistDetailScreenState> self,
                                                        QPointer<ProviderContainer> container,
                                                        SetlistDetailResponse detail)
{
    try {
        const SetlistChatPort port = container->read(setlistChatPortProvider);
        auto opening = port.openConversation(*container, detail);
        co_await opening;
    } catch (...) {
        // With the page gone there is nobody left to tell, so the error is dropped.
        if (self && container)
            self->toast(false, buildApiErrorMessage(std::current_exception(),
                                                    Tr::t(u"chat.load_error"_s), appTextLookup()));
    }
}

void SetlistDetailScreenState::share()
{
    if (!registry() || !m_current)
        return;
    const SetlistChatPort port = registry()->read(setlistChatPortProvider);
    if (port.shareSetlist)
        port.shareSetlist(*registry(), this, *m_current);
}

// The flag lets the first matching loss close the page and ignores later ones, so closeRequested
// is not sent twice from here. Until a set is shown, the organization comes from the opening
// summary.
void SetlistDetailScreenState::closeForAccessLoss(const OrganizationAccessLoss &loss)
{
    if (m_isClosingForAccessLoss)
        return;
    std::optional<qint64> organizationId = m_current ? m_current->organizationId() : std::nullopt;
    if (!m_current && m_initialSummary)
        organizationId = m_initialSummary->organizationId();
    if (!loss.affectsSetlist(m_setlistId, organizationId))
        return;
    m_isClosingForAccessLoss = true;
    QPointer<SetlistDetailScreenState> self(this);
    // Waits for the end of the frame, so the page is not closed from inside the listener that
    // reported the loss.
    registry()->scheduler().afterFrame([self] {
        if (self)
            Q_EMIT self->closeRequested();
    });
}

} // namespace melodeck
