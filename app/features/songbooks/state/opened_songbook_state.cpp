/*
 * Joins one songbook's record, access rights, paged songs and selection into values that QML can
 * bind to. Little is stored here: the getters read the registry's providers afresh, and the filter
 * and selection methods pass changes on to the songbook's notifier. A provider change requests
 * rewatch(), which moves the list and policy subscriptions to the current query and organisation
 * and then emits changed, so that the bindings read again. The id has to be set before attached()
 * runs, since the fixed subscriptions are made there. Longer work runs in static coroutines or
 * callbacks that hold guarded pointers, because the view may close meanwhile.
 */
#include "features/songbooks/state/opened_songbook_state.h"

#include "components/app_toast_notifier.h"
#include "core/date_formatting.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/library_view_host.h"
#include "features/library/song_actions_helper.h"
#include "features/library/song_open_workflows.h"
#include "features/library/songbook_notifier.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbook_visits.h"
#include "features/library/songbooks_notifier.h"
#include "features/songbooks/rules/songbook_filter_selection.h"
#include "features/songbooks/rules/songbook_sort_labels.h"
#include "features/songbooks/songbook_chat_share.h"
#include "features/songbooks/state/screen_values.h"
#include "features/songbooks/state/songbook_reads.h"
#include "features/songs/relative_date.h"
#include "features/songs/song_list_texts.h"
#include "localization/translator.h"
#include "models/api/organization_lookup.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "shell/main_screen/shell_navigator.h"
#include "shell/ports/song_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

OpenedSongbookState::OpenedSongbookState(QObject *parent) : ScreenState(parent) {}

OpenedSongbookState::~OpenedSongbookState()
{
    // Without a registry nothing was shared, and the workspace keeps its search and selection when
    // this object goes.
    if (!registry() || !m_compact)
        return;
    // The compact screen leaves its songbook without a search or a selection.
    QPointer<ProviderContainer> container = registry();
    const qint64 id = m_songbookId;
    // The work runs after this object is gone, so it captures the id and a guarded container and
    // must not capture this.
    container->scheduler().post([container, id] {
        if (!container)
            return;
        auto &songbook = container->notifier(songbookNotifierProvider(id));
        songbook.clearSearch();
        songbook.clearSelection();
    });
}

// Only stores the id. The subscriptions are made in attached() with the id held at that time.
void OpenedSongbookState::setSongbookId(qint64 id)
{
    m_songbookId = id;
    Q_EMIT changed();
}

QVariant OpenedSongbookState::songbook() const
{
    return m_given ? QVariant::fromValue(*m_given) : QVariant();
}

void OpenedSongbookState::setSongbook(const QVariant &songbook)
{
    m_given = songbookFromVariant(songbook);
    // An id that was set explicitly wins: with id 12 set, a record of songbook 7 leaves 12 in
    // place. Only an id of 0, meaning none yet, is filled from the record.
    if (m_given && m_songbookId == 0)
        m_songbookId = m_given->id();
    Q_EMIT changed();
}

void OpenedSongbookState::setPageSize(int size)
{
    m_pageSize = size;
    Q_EMIT changed();
}

void OpenedSongbookState::setCompact(bool compact)
{
    m_compact = compact;
    Q_EMIT changed();
}

void OpenedSongbookState::attached()
{
    // Id 0 stands for no songbook, so there is no provider to listen to and no visit to record.
    if (m_songbookId == 0)
        return;
    ProviderContainer &container = *registry();
    // The old and new values are ignored, because rewatch() reads everything again. Requests go
    // through a coalesced call, so a burst of notifications need not cause a rebuild for each one.
    const auto onChange = [this](const auto &, const auto &) { rewatchLater(); };
    listen(songbooksApiProvider, onChange);
    listen(organizationsApiProvider, onChange);
    listen(songbookNotifierProvider(m_songbookId), onChange);
    listen(songbookSongCountApiProvider(m_songbookId), onChange);
    keep(listenForAccessLoss(
        container, [this](const OrganizationAccessLoss &loss) { handleAccessLoss(loss); }));
    // The view may be destroyed or lose its registry before the frame ends, so both are tested
    // before the visit is recorded.
    QPointer<OpenedSongbookState> self(this);
    container.scheduler().afterFrame([self] {
        if (!self || !self->registry())
            return;
        self->registry()
            ->read(songbookVisitTrackerProvider)
            ->markVisited(self->m_songbookId, self->registry()->clock().now());
    });
    // Called directly, since the list and policy subscriptions do not exist yet and no
    // notification has to arrive first.
    rewatch();
}

const SongbookState &OpenedSongbookState::songbookState() const
{
    // Returned by reference, so the fallback must outlive the call. It lets getters such as
    // searchQuery() and selectedCount() answer with defaults before a registry or an id is there.
    static const SongbookState empty;
    return registry() && m_songbookId ? notifier()->state() : empty;
}

SongbookNotifier *OpenedSongbookState::notifier() const
{
    // Dereferences the registry without a test, so callers check it first.
    return &registry()->notifier(songbookNotifierProvider(m_songbookId));
}

QList<OrganizationResponse> OpenedSongbookState::organizationList() const
{
    return registry() ? loadedOrganizations(*registry()) : QList<OrganizationResponse>();
}

// The record in the loaded songbook list wins over the one handed in, because it follows later
// edits. The given one bridges the time until the list has loaded, or stands in when the list
// lacks this songbook.
std::optional<SongbookResponse> OpenedSongbookState::shown() const
{
    if (registry()) {
        if (auto songbook = loadedSongbook(*registry(), m_songbookId))
            return songbook;
    }
    return m_given;
}

// Built anew from the current filters on each call. The list getters and rewatch() all use it, so
// what is read and what is listened to is the same provider.
PagedSongbookSongsQuery OpenedSongbookState::query() const
{
    return buildSongbookSongsQuery(m_songbookId, songbookState(), m_pageSize);
}

void OpenedSongbookState::rewatch()
{
    if (!registry())
        return;
    const PagedSongbookSongsQuery current = query();
    // Subscribes again only when the query differs. A notification from the list itself leaves the
    // query equal, and the existing subscription stays.
    if (!m_watchedQuery || !(*m_watchedQuery == current)) {
        m_watchedQuery = current;
        m_listSubscription =
            registry()->listen(pagedSongbookSongsProvider(current),
                               [this](const auto &, const auto &) { rewatchLater(); });
    }
    const auto songbook = shown();
    const auto organizationId = songbook ? songbook->organizationId() : std::nullopt;
    // Compares optionals, so a personal songbook counts as a value too. Going from organisation 5
    // to 5 changes nothing, 5 to 8 listens to the policy of 8, and 5 to none stores an empty
    // subscription.
    if (organizationId != m_watchedOrganization) {
        m_watchedOrganization = organizationId;
        m_policySubscription =
            organizationId
                ? registry()->listen(organizationAccessPolicyProvider(*organizationId),
                                     [this](const auto &, const auto &) { rewatchLater(); })
                : Subscription();
    }
    // Emitted even if neither subscription moved, because the notification may concern a count, a
    // record or list items that the getters read directly.
    Q_EMIT changed();
}

QVariant OpenedSongbookState::shownSongbook() const
{
    const auto songbook = shown();
    return songbook ? QVariant(songbookToVariant(*songbook, organizationList())) : QVariant();
}

int OpenedSongbookState::songCount() const
{
    if (!registry() || !m_songbookId)
        return 0;
    const auto count = registry()->read(songbookSongCountApiProvider(m_songbookId));
    // A count that is still loading or has failed shows as 0, so 0 does not prove that the
    // songbook is empty.
    return count.hasValue() && !count.hasError() ? int(count.value()) : 0;
}

QString OpenedSongbookState::songCountLabel() const
{
    return Tr::plural(u"songbook.songs_count"_s, songCount());
}

QString OpenedSongbookState::updatedLabel() const
{
    const auto songbook = shown();
    return songbook ? songbookUpdatedOn(songbook->updatedAt()) : QString();
}

QVariant OpenedSongbookState::organization() const
{
    const auto songbook = shown();
    // An invalid result has three causes: no songbook is known, it is personal, or its
    // organisation is not in the loaded list, which the lookup below finds out.
    if (!songbook || !songbook->organizationId())
        return {};
    const QList<OrganizationResponse> organizations = organizationList();
    const OrganizationResponse *organization =
        findOrganization(organizations, *songbook->organizationId());
    return organization ? QVariant(organizationToVariant(*organization)) : QVariant();
}

QString OpenedSongbookState::organizationName() const
{
    const QVariant entry = organization();
    return entry.isValid() ? entry.toMap().value(u"name"_s).toString() : QString();
}

bool OpenedSongbookState::isPersonal() const
{
    const auto songbook = shown();
    // False as well while no songbook is known, so a false result does not prove that there is an
    // organisation.
    return songbook && !songbook->organizationId();
}

bool OpenedSongbookState::mayEdit() const
{
    const auto songbook = shown();
    // The member pointer selects which right of the organisation's policy is asked for. Without a
    // record or a registry the answer is no.
    return songbook && registry() &&
           songbookRightGranted(*registry(), *songbook,
                                &OrganizationAccessPolicy::canEditSongbooks);
}

bool OpenedSongbookState::mayCopy() const
{
    // The workspace copies with the edit right; the compact screen with the copy right.
    if (!m_compact)
        return mayEdit();
    const auto songbook = shown();
    return songbook && registry() &&
           songbookRightGranted(*registry(), *songbook,
                                &OrganizationAccessPolicy::canCopyOutOfOrganization);
}

int OpenedSongbookState::minLengthRemaining() const
{
    // Surrounding spaces do not count: " a " has one character left, so 2 are still needed. Four
    // characters would give -1, which is raised to 0.
    return std::max(0, 3 - int(searchQuery().trimmed().size()));
}

QString OpenedSongbookState::sortLabel() const
{
    return Tr::t(
        songbookSortLabelKey(viewSortField(songbookState().sortField), songbookState().sortOrder));
}

bool OpenedSongbookState::filtersAtDefault() const
{
    return songbookFiltersAtDefault(songbookState());
}

// Holds only the pages loaded so far, and may include rows without a song, which callers have to
// skip.
QList<SongbookSongResponse> OpenedSongbookState::loadedRows() const
{
    if (!registry() || !m_songbookId)
        return {};
    return registry()->notifier(pagedSongbookSongsProvider(query())).state().items();
}

QString OpenedSongbookState::contentKind() const
{
    if (!registry() || !m_songbookId)
        return u"loading"_s;
    const auto &list = registry()->notifier(pagedSongbookSongsProvider(query())).state();
    // The order of the tests decides the result: an error wins over loading and over items that
    // are already there.
    if (list.error())
        return u"error"_s;
    if (list.isInitialLoading())
        return u"loading"_s;
    // Rows without a song are not displayed, so a list of three such rows counts as empty. This
    // matches the rows that rows() leaves out.
    for (const SongbookSongResponse &row : list.items()) {
        if (row.song())
            return u"content"_s;
    }
    return u"empty"_s;
}

QString OpenedSongbookState::errorMessage() const
{
    if (!registry() || !m_songbookId)
        return {};
    const auto &list = registry()->notifier(pagedSongbookSongsProvider(query())).state();
    return list.error() ? apiFailureMessage(list.error()) : QString();
}

bool OpenedSongbookState::isLoadingMore() const
{
    return registry() && m_songbookId &&
           registry()->notifier(pagedSongbookSongsProvider(query())).state().isLoadingMore();
}

QVariantList OpenedSongbookState::rows() const
{
    QVariantList list;
    if (!registry())
        return list;
    const SongbookState &state = songbookState();
    const SongbookSearchSortField sort = viewSortField(state.sortField);
    // Needs the edit right too, so losing that right hides the selection marks even while the
    // shared state is still in selection mode.
    const bool selecting = state.isSelectionMode && mayEdit();
    const QString locale = Translator::instance().intlLocaleName();
    for (const SongbookSongResponse &row : loadedRows()) {
        if (!row.song())
            continue;
        const SongResponse &song = *row.song();
        QString trailing;
        // The trailing text follows the sort: last opened or date added. With the title sort, or
        // when the date is missing, it stays empty.
        if (sort == SongbookSearchSortField::lastViewed) {
            // The time on the song wins, and the one on the row is used only if the song has none.
            const auto opened = song.lastOpenedAt() ? song.lastOpenedAt() : row.lastOpenedAt();
            if (opened)
                trailing = formatRelativeDate(*opened, registry()->clock());
        } else if (sort == SongbookSearchSortField::dateAdded && row.addedAt().isValid()) {
            trailing = toFormattedShortDate(row.addedAt(), locale);
        }
        list.append(QVariantMap{{u"songId"_s, song.id()},
                                {u"tile"_s, songTileData(song)},
                                {u"trailing"_s, trailing},
                                {u"selectionMode"_s, selecting},
                                {u"selected"_s, state.selectedSongIds.contains(song.id())}});
    }
    return list;
}

void OpenedSongbookState::setSearchQuery(const QString &text)
{
    if (registry() && m_songbookId)
        notifier()->setSearchQuery(text);
}

void OpenedSongbookState::clearSearch()
{
    if (registry() && m_songbookId)
        notifier()->clearSearch();
}

void OpenedSongbookState::toggleSelectionMode()
{
    // Entering selection needs the edit right, while clearSelection() does not ask for it, so a
    // selection can still be dropped after the right is lost.
    if (registry() && m_songbookId && mayEdit())
        notifier()->toggleSelectionMode();
}

void OpenedSongbookState::clearSelection()
{
    if (registry() && m_songbookId)
        notifier()->clearSelection();
}

void OpenedSongbookState::tapSong(qint64 songId)
{
    if (!registry())
        return;
    // Both conditions are needed: without the edit right a tap opens the song even if the state is
    // in selection mode.
    if (mayEdit() && isSelectionMode()) {
        notifier()->toggleSongSelection(songId);
        return;
    }
    // The viewer steps through the songs loaded here, in their order: in the workspace's
    // overlay, or on a page of its own from the compact screen.
    SongbookSongOpenRequest request;
    bool found = false;
    // Runs to the end even after the match, so that the songs behind the tapped one are included.
    // With rows A, one without a song, and B, a tap on B gives the list A, B.
    for (const SongbookSongResponse &row : loadedRows()) {
        if (!row.song())
            continue;
        if (row.song()->id() == songId) {
            request.song = *row.song();
            found = true;
        }
        request.songs.append(*row.song());
    }
    // The row may have left the loaded list between display and tap; then there is nothing to
    // open.
    if (!found)
        return;
    // The workspace only gets a signal and shows the song itself, whereas the compact screen
    // navigates from here.
    if (!m_compact) {
        QVariantList songs;
        for (const SongResponse &song : request.songs)
            songs.append(QVariant::fromValue(song));
        Q_EMIT songOverlayRequested(QVariant::fromValue(request.song), songId, songs);
        return;
    }
    openSongbookSong(*registry(), std::move(request));
}

void OpenedSongbookState::longPressSong(qint64 songId)
{
    // Does nothing in selection mode, so a long press cannot start a new selection over a running
    // one.
    if (registry() && mayEdit() && !isSelectionMode())
        notifier()->startSelection(songId);
}

void OpenedSongbookState::applyFilters(bool searchAuthor, bool searchLyrics, int field, int order)
{
    // Input from QML is plain integers: field is clamped to 0..2, so 7 becomes 2 and -1 becomes 0,
    // and an order other than 0 means descending.
    if (registry() && m_songbookId)
        notifier()->applyFilters(searchAuthor, searchLyrics,
                                 SongbookSearchSortField(std::clamp(field, 0, 2)),
                                 order == 0 ? SortOrder::asc : SortOrder::desc);
}

void OpenedSongbookState::removeSearchScope(bool removeAuthor, bool removeLyrics)
{
    const SongbookState &state = songbookState();
    // Changes the search scope but sends the whole filter set, so the sort has to be passed along
    // unchanged. Removing the author from author plus lyrics sends false, true and the current
    // field and order.
    applyFilters(removeAuthor ? false : state.searchAuthor,
                 removeLyrics ? false : state.searchLyrics, int(viewSortField(state.sortField)),
                 state.sortOrder == SortOrder::asc ? 0 : 1);
}

QVariantMap OpenedSongbookState::filterSelection() const
{
    // Uses the same numbers as applyFilters() takes, so the controls can hand an edited selection
    // straight back.
    const SongbookFilterSelection selection = SongbookFilterSelection::of(songbookState());
    return {{u"sortField"_s, int(selection.sortField)},
            {u"sortOrder"_s, selection.sortOrder == SortOrder::asc ? 0 : 1},
            {u"searchAuthor"_s, selection.searchAuthor},
            {u"searchLyrics"_s, selection.searchLyrics}};
}

void OpenedSongbookState::loadMoreIfNeeded()
{
    if (!registry() || !m_songbookId)
        return;
    auto &list = registry()->notifier(pagedSongbookSongsProvider(query()));
    // Scrolling can call this many times near the end of the list; the loading tests keep a page
    // from being requested again while one is under way.
    if (list.hasMore() && !list.isInitialLoading() && !list.isLoadingMore())
        list.loadNextPage();
}

void OpenedSongbookState::retry()
{
    if (registry())
        registry()->notifier(songbooksApiProvider).refresh();
}

void OpenedSongbookState::refresh()
{
    // The query is copied now, so a filter change during the refresh does not alter which list is
    // reloaded.
    if (registry() && m_songbookId)
        runRefresh(QPointer(this), registry(), query(), m_songbookId);
}

QCoro::Task<void> OpenedSongbookState::runRefresh(QPointer<OpenedSongbookState> self,
                                                  QPointer<ProviderContainer> container,
                                                  PagedSongbookSongsQuery query, qint64 songbookId)
{
    // Has to come before the count's future is taken below, so that the future belongs to a fresh
    // count and not to the stored one.
    container->invalidate(songbookSongCountApiProvider(songbookId));
    // All three are called before the first co_await, so waiting for one does not hold back the
    // start of the others.
    auto songbooks = container->notifier(songbooksApiProvider).refresh();
    auto firstPage = container->notifier(pagedSongbookSongsProvider(query)).loadInitialPage();
    auto count = container->notifier(songbookSongCountApiProvider(songbookId)).future();
    co_await songbooks;
    co_await firstPage;
    try {
        co_await count;
    } catch (...) {
        // The header shows the count's own failure.
    }
    // The view may have closed during the waits, and then nobody is left to signal.
    if (!self)
        co_return;
    Q_EMIT self->changed();
    Q_EMIT self->refreshFinished();
}

void OpenedSongbookState::removeSelected(QObject *songActions)
{
    // The cast gives null for a null object or one of another type, and the test below then ends
    // the call without a message.
    auto *view = qobject_cast<LibraryViewHost *>(songActions);
    // A copy, so the action keeps working on these ids even if the selection changes while the
    // user is being asked.
    const QList<qint64> selected = songbookState().selectedSongIds;
    if (!registry() || !view || selected.isEmpty())
        return;
    // Only the selected songs' loaded rows: a selected song without one makes the state
    // holder look its membership up.
    QHash<qint64, qint64> memberships;
    // Maps the song id to the id of its row in this songbook. With songs 4 and 9 selected and only
    // song 4 loaded, in row 71, the map holds 4 to 71 and nothing for 9.
    for (const SongbookSongResponse &row : loadedRows()) {
        if (selected.contains(row.songId()))
            memberships.insert(row.songId(), row.id());
    }
    const int n = int(selected.size());
    DeleteSongsTexts texts;
    texts.title = Tr::t(u"songs.remove_songbook_title"_s);
    texts.message = Tr::plural(u"songs.remove_songbook_desc"_s, n);
    texts.confirmLabel = Tr::t(u"common.remove"_s);
    texts.loadingLabel = Tr::plural(u"songs.remove_loading"_s, n);
    texts.successMessage = Tr::plural(u"songs.remove_songbook_success"_s, n);
    // The removal captures the container and the id instead of this, so it does not depend on the
    // view still being open.
    QPointer<ProviderContainer> container = registry();
    const qint64 songbookId = m_songbookId;
    SongActionsHelper::deleteSongs(
        *view,
        [container, songbookId, memberships]() -> QCoro::Task<> {
            // The container can go between the creation of this callback and its run, and again
            // during the removal, hence a second test after the co_await.
            if (!container)
                co_return;
            co_await container->notifier(songbookNotifierProvider(songbookId))
                .removeFromSongbook(memberships);
            // The song count shown is the listed songbook's while the list has one.
            if (container)
                container->notifier(songbooksApiProvider).refreshSilently();
        },
        selected, std::move(texts));
}

void OpenedSongbookState::moveSelected(QObject *songActions)
{
    auto *view = qobject_cast<LibraryViewHost *>(songActions);
    const QList<qint64> selected = songbookState().selectedSongIds;
    if (!registry() || !view || selected.isEmpty())
        return;
    // The callback needs the view itself to clear the selection, so it holds a guarded pointer and
    // does nothing once the view is gone.
    QPointer<OpenedSongbookState> self(this);
    SongActionsHelper::moveSongs(
        *view,
        [self] {
            if (!self)
                return;
            self->clearSelection();
            // The listed song count of the songbook the songs went to.
            if (self->registry())
                self->registry()->notifier(songbooksApiProvider).refreshSilently();
        },
        selected, SongCollectionOptions{.currentSongbookId = m_songbookId});
}

void OpenedSongbookState::addSelectedToSetlist(QObject *songActions)
{
    auto *view = qobject_cast<LibraryViewHost *>(songActions);
    const QList<qint64> selected = songbookState().selectedSongIds;
    if (!registry() || !view || selected.isEmpty())
        return;
    QPointer<OpenedSongbookState> self(this);
    // The callback only clears the selection; no refresh of the songbook list follows here, unlike
    // after a move.
    SongActionsHelper::addToSetlist(
        *view,
        [self] {
            if (self)
                self->clearSelection();
        },
        selected);
}

void OpenedSongbookState::deleteSongbook()
{
    if (registry() && m_songbookId)
        runDelete(QPointer(this), registry(), m_songbookId);
}

QCoro::Task<void> OpenedSongbookState::runDelete(QPointer<OpenedSongbookState> self,
                                                 QPointer<ProviderContainer> container,
                                                 qint64 songbookId)
{
    try {
        co_await container->notifier(globalSongbookNotifierProvider).deleteSongbook(songbookId);
    } catch (...) {
        // The failure is reported only while the view still exists. The message is read inside the
        // catch block, where current_exception() still refers to this failure.
        if (self && container)
            container->notifier(appToastProvider)
                .showErrorToast(apiFailureMessage(std::current_exception()));
        co_return;
    }
    // Both may have gone while the deletion was awaited.
    if (!self || !container)
        co_return;
    // The book closes before the toast shows.
    Q_EMIT self->closeRequested();
    // Uses the container and no longer self, because a handler of closeRequested may already have
    // dropped the view.
    container->notifier(appToastProvider)
        .showSuccessToast(Tr::plural(u"songbooks.delete_success"_s, 1));
}

void OpenedSongbookState::exploreSongs()
{
    if (registry())
        registry()
            ->read(shellNavigatorProvider)
            ->push(registry()->read(songScreensPortProvider).tab.phone, {{u"standAlone"_s, true}});
}

bool OpenedSongbookState::canShareInChat() const
{
    // The provider holds a callable that may be empty, and sharing is offered only when one is
    // set.
    return registry() && static_cast<bool>(registry()->read(shareSongbookInChatProvider));
}

void OpenedSongbookState::shareInChat(bool modalPicker)
{
    const auto songbook = shown();
    if (!songbook || !canShareInChat())
        return;
    // Tested before the share function is called, so a personal songbook ends with the toast and
    // no picker opens.
    if (!songbook->organizationId()) {
        registry()
            ->notifier(appToastProvider)
            .showErrorToast(Tr::t(u"chat.attachment_personal_item"_s));
        return;
    }
    registry()->read(shareSongbookInChatProvider)(*registry(), this, *songbook, modalPicker);
}

QVariantList OpenedSongbookState::selectedSongIds() const
{
    QVariantList ids;
    for (const qint64 id : songbookState().selectedSongIds)
        ids.append(id);
    return ids;
}

QVariant OpenedSongbookState::record() const
{
    // Wraps the record type itself, where shownSongbook() gives the converted form for display.
    const auto songbook = shown();
    return songbook ? QVariant::fromValue(*songbook) : QVariant();
}

void OpenedSongbookState::handleAccessLoss(const OrganizationAccessLoss &loss)
{
    // Several losses can be reported in a row; once closing has begun, later ones are ignored and
    // closeRequested is not scheduled twice.
    if (m_closing)
        return;
    const auto songbook = shown();
    std::optional<qint64> organizationId = songbook ? songbook->organizationId() : std::nullopt;
    // If the shown record names no organisation, the one handed in may still do so, and a loss of
    // that organisation has to close the view too.
    if (!organizationId && m_given)
        organizationId = m_given->organizationId();
    if (!loss.affectsSongbook(organizationId, m_songbookId))
        return;
    m_closing = true;
    QPointer<OpenedSongbookState> self(this);
    // The request to close waits for the frame to end, so the view is not torn down in the middle
    // of the notification. It may be gone by then, hence the guarded pointer.
    registry()->scheduler().afterFrame([self] {
        if (self)
            Q_EMIT self->closeRequested();
    });
}

} // namespace melodeck
