/*
 * Drives a song picker: it builds a paged query from scope, filter and search text, watches that
 * list, turns its state into a display mode, an error text and rows, and hands back what was
 * chosen. attached() has to run first, since it creates the rows model and the timers. Each change
 * of the filter or of the applied search then goes through showQuery(), which moves the rows and
 * the subscription to the new query and ends in readList(). Taps go to toggleSong(); save() either
 * returns the choice by signal or, for plain adding, looks for repeats and ends in the runAdd()
 * coroutine.
 */
#include "add_songs_to_setlist_dialog_state.h"

#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/data/setlist_repository.h"
#include "features/setlists/domain/live_add_song_draft.h"
#include "features/setlists/ports/setlist_song_picker_port.h"
#include "localization/translator.h"
#include "models/api/song_tags.h"
#include "registry/provider_container.h"
#include "song_picker_rows_model.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// An unset value, text that is no number, zero and negative numbers all become nullopt, so "12"
// gives 12 while 0 counts as no id.
std::optional<qint64> pickerIdArgument(const QVariant &value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

QString pickerFailureText(std::exception_ptr failure)
{
    return buildApiErrorMessage(failure, Tr::t(u"api_errors.generic"_s), appTextLookup());
}

} // namespace

// The order is ignored for lastOpenedAt. A title sort leaves the switch and shares the last
// return, so title with desc gives songbook.title_z_a.
QString sortFilterLabelKey(ApiSongSortField field, ApiSortOrder order)
{
    switch (field) {
    case ApiSongSortField::lastOpenedAt:
        return u"songbook.last_viewed"_s;
    case ApiSongSortField::createdAt:
        return order == ApiSortOrder::desc ? u"songbook.newest_first"_s
                                           : u"songbook.oldest_first"_s;
    case ApiSongSortField::title:
        break;
    }
    return order == ApiSortOrder::desc ? u"songbook.title_z_a"_s : u"songbook.title_a_z"_s;
}

AddSongsToSetlistDialogState::AddSongsToSetlistDialogState(QObject *parent) : ScreenState(parent) {}

AddSongsToSetlistDialogState::~AddSongsToSetlistDialogState() = default;

// The order matters: readArguments() fills the ids and the filter that songsQuery() reads, and the
// rows model must exist before showQuery(), which does nothing without it. rowsChanged makes QML
// read rows again, as it was null until here.
void AddSongsToSetlistDialogState::attached()
{
    m_searchTimer = std::make_unique<ClockTimer>(registry()->clock());
    m_hintTimer = std::make_unique<ClockTimer>(registry()->clock());
    readArguments();
    m_rows = std::make_unique<SongPickerRowsModel>(*registry(), songsFamily());
    Q_EMIT rowsChanged();
    followDetail();
    showQuery();
}

void AddSongsToSetlistDialogState::readArguments()
{
    m_setlistId = pickerIdArgument(m_setlistIdArgument);
    m_organizationId = pickerIdArgument(m_organizationIdArgument);
    m_existing.clear();
    // Entries of another type are skipped, and the clear above keeps a second read from doubling
    // the list.
    for (const QVariant &entry : std::as_const(m_existingArgument)) {
        if (entry.canConvert<SetlistSongResponse>())
            m_existing.append(entry.value<SetlistSongResponse>());
    }
    // Plain adding keeps the filter's own default values; the three special modes start from the
    // selection below.
    if (!anyPickerMode())
        return;
    m_filter = SongPickerFilterSelection{
        ApiSongSortField::lastOpenedAt, ApiSortOrder::desc, true, !m_liveAddAtPosition, {}};
    if (!m_chatAttachment || !registry())
        return;
    const SetlistSongPickerChatPort port = registry()->read(setlistSongPickerChatPortProvider);
    if (!port.readFilter)
        return;
    try {
        if (std::optional<SongPickerFilterSelection> stored = port.readFilter(*registry())) {
            // Stored tags pass through the same normalising as those in applyFilter(), so both
            // sources put tags into the query in one form.
            stored->tags = normalizeSongTags(stored->tags);
            m_filter = *stored;
        }
    } catch (...) {
        // An unreadable stored filter keeps the defaults.
    }
}

// The query doubles as the key of the list's provider. It is rebuilt on demand, not stored, so
// code that changes the filter, the applied search or an id must call showQuery(); otherwise
// readList() and listScrolled() would address one list while the rows and the subscription stay on
// another.
PagedSongsQuery AddSongsToSetlistDialogState::songsQuery() const
{
    PagedSongsQuery query;
    // A chat attachment asks for organisation scope even when no valid organisation id was given;
    // in the other modes the id decides.
    query.scope =
        m_chatAttachment || m_organizationId ? ApiSongScope::organization : ApiSongScope::personal;
    query.organizationId = m_organizationId;
    query.tags = m_filter.tags;
    if (!m_appliedSearchQuery.isEmpty())
        query.search = m_appliedSearchQuery;
    query.searchIn = {ApiSongSearchField::title};
    if (m_filter.searchAuthor)
        query.searchIn.append(ApiSongSearchField::author);
    if (m_filter.searchLyrics)
        query.searchIn.append(ApiSongSearchField::lyrics);
    query.sortBy = m_filter.sortBy;
    // Last-opened sorting is forced to descending here too, because a filter restored from storage
    // does not pass through the same correction in applyFilter().
    query.sortOrder =
        m_filter.sortBy == ApiSongSortField::lastOpenedAt ? ApiSortOrder::desc : m_filter.sortOrder;
    query.pageSize = pageSize;
    return query;
}

// Assigning m_listSubscription replaces the one held for the previous query. The direct readList()
// at the end shows the list's present state without waiting for its next change.
void AddSongsToSetlistDialogState::showQuery()
{
    if (!registry() || !m_rows)
        return;
    const PagedSongsQuery query = songsQuery();
    m_rows->setQuery(query);
    const auto &family = songsFamily();
    m_listSubscription =
        registry()->listen(family(query), [this](const auto &, const auto &) { readList(); });
    readList();
}

void AddSongsToSetlistDialogState::followDetail()
{
    if (!registry() || !m_setlistId)
        return;
    // Only its error shows: the entries come from the caller.
    m_detailSubscription = registry()->listen(setlistDetailApiProvider(*m_setlistId),
                                              [this](const auto &, const auto &) { readList(); });
}

// The result refers to the object port.songs points at, not to the local port copy, so that object
// must outlive this call. Outside chat mode, or when the port offers no list, the shared provider
// is used.
const NotifierFamily<PagedSongsQuery, PagedSongsNotifier> &
AddSongsToSetlistDialogState::songsFamily() const
{
    if (m_chatAttachment && registry()) {
        const SetlistSongPickerChatPort port = registry()->read(setlistSongPickerChatPortProvider);
        if (port.songs)
            return *port.songs;
    }
    return pagedSongsProvider;
}

QAbstractItemModel *AddSongsToSetlistDialogState::rows() const
{
    return m_rows.get();
}

QString AddSongsToSetlistDialogState::listMode() const
{
    return m_listMode;
}

QString AddSongsToSetlistDialogState::errorMessage() const
{
    return m_errorMessage;
}

// Works out the whole display state in one pass and signals once. The set's own error wins over
// the list's, and either one replaces rows that are already loaded.
void AddSongsToSetlistDialogState::readList()
{
    if (!registry() || !m_rows)
        return;
    QString error;
    if (m_setlistId) {
        const auto detail = registry()->read(setlistDetailApiProvider(*m_setlistId));
        if (detail.hasError())
            error = pickerFailureText(detail.error());
    }
    const PagedListState<SongResponse> list = registry()->read(songsFamily()(songsQuery()));
    if (error.isEmpty() && list.error())
        error = pickerFailureText(list.error());
    m_errorMessage = error;
    m_isLoadingMore = list.isLoadingMore();
    // Initial loading is tested before emptiness, since a first page still on its way also has no
    // items and would otherwise show as an empty library.
    if (!error.isEmpty())
        m_listMode = u"error"_s;
    else if (list.isInitialLoading())
        m_listMode = u"loading"_s;
    else
        m_listMode = list.items().isEmpty() ? u"empty"_s : u"rows"_s;
    Q_EMIT changed();
}

QString AddSongsToSetlistDialogState::emptyTitle() const
{
    return Tr::t(m_searchQuery.isEmpty() ? u"songs.no_songs_yet"_s : u"songs.no_results"_s);
}

QString AddSongsToSetlistDialogState::emptyMessage() const
{
    if (m_searchQuery.isEmpty())
        return Tr::t(m_songRequest ? u"sets.live_request_song_search_helper"_s
                                   : u"songs.create_and_add"_s);
    return Tr::t(u"songs.no_match_query"_s, {{u"query"_s, m_searchQuery}});
}

// Counts trimmed characters: " a " leaves 2, "ab" leaves 1, and three or more leave 0 instead of a
// negative number.
int AddSongsToSetlistDialogState::minLengthRemaining() const
{
    return std::max(0, minSearchLength - static_cast<int>(m_searchQuery.trimmed().size()));
}

QString AddSongsToSetlistDialogState::sortLabel() const
{
    return Tr::t(sortFilterLabelKey(m_filter.sortBy, m_filter.sortOrder));
}

// The bar is tested first, so it wins if liveMode is set together with one of the other two flags.
QString AddSongsToSetlistDialogState::filterArea() const
{
    if (m_liveAddAtPosition || m_chatAttachment)
        return u"bar"_s;
    return m_liveMode ? u"chips"_s : u"none"_s;
}

QString AddSongsToSetlistDialogState::title() const
{
    if (m_chatAttachment)
        return Tr::t(u"chat.attach_song_title"_s);
    if (m_liveMode || m_liveAddAtPosition)
        return Tr::t(u"sets.live_add_song_title"_s);
    return Tr::t(u"songbook.add_song"_s);
}

// A chat attachment has no confirm step because toggleSong() closes the dialog on the tap itself.
QString AddSongsToSetlistDialogState::confirmLabel() const
{
    if (m_chatAttachment)
        return {};
    return Tr::t(m_liveMode || m_liveAddAtPosition ? u"common.add"_s : u"common.done"_s);
}

bool AddSongsToSetlistDialogState::hasChanges() const
{
    if (m_chatAttachment)
        return m_selectedLiveSong.has_value();
    if (m_liveAddAtPosition)
        return m_selectedIds.size() == 1;
    return !m_selectedIds.isEmpty();
}

// Unknown text and the current position are dropped without a signal, so a QML binding that writes
// the same value back causes no further updates.
void AddSongsToSetlistDialogState::setLivePosition(const QString &position)
{
    const LiveSongRequestPosition next = liveSongRequestPositionFromWire(position);
    if (next == LiveSongRequestPosition::unknown || next == m_livePosition)
        return;
    m_livePosition = next;
    Q_EMIT changed();
}

QVariantList AddSongsToSetlistDialogState::selectedIds() const
{
    QVariantList ids;
    for (qint64 id : m_selectedIds)
        ids.append(id);
    return ids;
}

// Both timers stop on every edit, so only the last text typed within the debounce is applied:
// "lov" followed quickly by "love" runs one search, for "love". Below three trimmed characters no
// search starts, and a hint may follow instead.
void AddSongsToSetlistDialogState::setSearchQuery(const QString &text)
{
    m_searchQuery = text;
    m_showMinLengthHint = false;
    if (m_searchTimer)
        m_searchTimer->stop();
    if (m_hintTimer)
        m_hintTimer->stop();
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= minSearchLength) {
        Q_EMIT changed();
        if (m_searchTimer) {
            m_searchTimer->start(searchDebounce, [this, trimmed] {
                m_appliedSearchQuery = trimmed;
                showQuery();
            });
        }
        return;
    }
    // Falling below the minimum length drops the applied search at once, without the debounce.
    // With no search applied, the list is left alone.
    if (!m_appliedSearchQuery.isEmpty()) {
        m_appliedSearchQuery.clear();
        // The unfiltered list starts again from its first page.
        if (registry()) {
            // m_appliedSearchQuery is already cleared here, so songsQuery() names the unfiltered
            // list and not the search being left.
            registry()->invalidate(songsFamily()(songsQuery()));
        }
        showQuery();
    }
    Q_EMIT changed();
    if (!trimmed.isEmpty() && m_hintTimer) {
        m_hintTimer->start(minLengthHintDelay, [this] {
            const qsizetype length = m_searchQuery.trimmed().size();
            if (length < 1 || length >= minSearchLength)
                return;
            m_showMinLengthHint = true;
            Q_EMIT changed();
        });
    }
}

// With a view of 600 and content of 2000 the furthest offset is 1400, so loading starts from 1240,
// which is 160 before the end.
void AddSongsToSetlistDialogState::listScrolled(qreal contentY, qreal viewHeight,
                                                qreal contentHeight)
{
    if (!registry())
        return;
    const qreal maxExtent = contentHeight - viewHeight;
    if (maxExtent <= 0 || contentY < maxExtent - nextPageDistance)
        return;
    const auto &family = songsFamily();
    const auto &provider = family(songsQuery());
    const PagedListState<SongResponse> list = registry()->read(provider);
    // Scrolling calls this many times near the end; the loading checks keep those calls from
    // asking for another page while one is on its way.
    if (list.hasMore() && !list.isLoadingMore() && !list.isInitialLoading())
        registry()->notifier(provider).loadNextPage();
}

// Returns a copy, so the caller's song does not depend on the rows staying as they are.
std::optional<SongResponse> AddSongsToSetlistDialogState::songAt(int row) const
{
    if (!m_rows || row < 0 || row >= m_rows->items().size())
        return std::nullopt;
    return m_rows->items().at(row);
}

void AddSongsToSetlistDialogState::toggleSong(int row)
{
    const std::optional<SongResponse> song = songAt(row);
    if (!song || !registry())
        return;
    // A song without an organisation is refused with a toast and the picker stays open; any other
    // song closes it with that song as the result.
    if (m_chatAttachment) {
        if (!song->organizationId()) {
            registry()
                ->notifier(appToastProvider)
                .showErrorToast(Tr::t(u"chat.attachment_personal_item"_s));
            return;
        }
        Q_EMIT closeRequested(QVariant::fromValue(*song));
        return;
    }
    // Holds at most one song: tapping the chosen one clears it, tapping another replaces it. Ids
    // and song change together, as hasChanges() and save() look at the ids here.
    if (m_liveAddAtPosition) {
        if (m_selectedLiveSong && m_selectedLiveSong->id() == song->id()) {
            m_selectedIds.clear();
            m_selectedLiveSong.reset();
        } else {
            m_selectedIds = {song->id()};
            m_selectedLiveSong = *song;
        }
        Q_EMIT changed();
        return;
    }
    // removeOne() tells whether the song was ticked. New ids go to the end, which keeps the order
    // of choosing for the add. The song itself is kept too, so its title is at hand after a new
    // search has taken its row away.
    if (m_selectedIds.removeOne(song->id())) {
        m_selectedSongs.remove(song->id());
    } else {
        m_selectedIds.append(song->id());
        m_selectedSongs.insert(song->id(), *song);
    }
    Q_EMIT changed();
}

void AddSongsToSetlistDialogState::applyFilter(const QVariant &selection)
{
    std::optional<SongPickerFilterSelection> chosen =
        SongPickerFilterSelection::fromVariant(selection);
    if (!chosen)
        return;
    if (chosen->sortBy == ApiSongSortField::lastOpenedAt)
        chosen->sortOrder = ApiSortOrder::desc;
    chosen->tags = normalizeSongTags(chosen->tags);
    m_filter = *chosen;
    persistChatFilter();
    showQuery();
}

// A true argument switches that scope off and a false one leaves it as it is, so this can never
// switch a scope on.
void AddSongsToSetlistDialogState::removeSearchScope(bool author, bool lyrics)
{
    if (author)
        m_filter.searchAuthor = false;
    if (lyrics)
        m_filter.searchLyrics = false;
    persistChatFilter();
    showQuery();
}

// Tags are compared by songTagKey(), so every chosen tag with the same key goes, even if it is
// spelled differently.
void AddSongsToSetlistDialogState::removeTag(const QString &tag)
{
    const QString key = songTagKey(tag);
    m_filter.tags.removeIf([&](const QString &chosen) { return songTagKey(chosen) == key; });
    persistChatFilter();
    showQuery();
}

// Only chat attachments store their filter. Exceptions stop here so that the callers still reach
// showQuery().
void AddSongsToSetlistDialogState::persistChatFilter()
{
    if (!m_chatAttachment || !registry())
        return;
    const SetlistSongPickerChatPort port = registry()->read(setlistSongPickerChatPortProvider);
    if (!port.persistFilter)
        return;
    try {
        port.persistFilter(*registry(), m_filter);
    } catch (...) {
        // Failures to store the filter are ignored.
    }
}

void AddSongsToSetlistDialogState::save()
{
    if (!registry() || m_isSaving)
        return;
    if (m_chatAttachment) {
        if (m_selectedLiveSong)
            Q_EMIT closeRequested(QVariant::fromValue(*m_selectedLiveSong));
        return;
    }
    if (m_liveAddAtPosition) {
        if (m_selectedIds.isEmpty())
            return;
        const QVariant draft =
            LiveAddSongToSetlistDraft{m_selectedIds.first(), m_livePosition}.toVariant();
        // An embedded picker stays on screen, so it reports the draft without asking to be closed.
        if (m_embedded)
            Q_EMIT livePicked(draft);
        else
            Q_EMIT closeRequested(draft);
        return;
    }
    QSet<qint64> present;
    for (const SetlistSongResponse &entry : std::as_const(m_existing))
        present.insert(entry.songId());
    // Choosing 4, 7 and 9 when the set holds 7 gives one duplicate out of three, so the question
    // may be answered with no tick; choosing only 7 gives one out of one, and a tick is required.
    QList<qint64> duplicates;
    for (qint64 id : std::as_const(m_selectedIds)) {
        if (present.contains(id))
            duplicates.append(id);
    }
    if (duplicates.isEmpty()) {
        addSongs(m_selectedIds);
        return;
    }
    QVariantList songs;
    for (qint64 id : std::as_const(duplicates)) {
        std::optional<SongResponse> song =
            m_selectedSongs.contains(id) ? std::optional(m_selectedSongs.value(id)) : std::nullopt;
        if (!song) {
            for (const SetlistSongResponse &entry : std::as_const(m_existing)) {
                if (entry.songId() == id) {
                    song = entry.toSongResponse();
                    break;
                }
            }
        }
        if (!song)
            continue;
        songs.append(QVariantMap{{u"id"_s, song->id()},
                                 {u"title"_s, song->title()},
                                 {u"author"_s, song->author().value_or(QString())}});
    }
    // Stored before the signal because a connected handler may answer at once, and
    // resolveDuplicates() works from this snapshot.
    m_pendingIds = m_selectedIds;
    Q_EMIT duplicatesRequested(songs, duplicates.size() < m_selectedIds.size());
}

// The pending ids are taken out on every path, so a second answer finds an empty list and adds
// nothing.
void AddSongsToSetlistDialogState::resolveDuplicates(const QVariant &approved)
{
    const QList<qint64> chosen = std::exchange(m_pendingIds, {});
    // Closed without an answer: nothing is added and the choice stays.
    if (!approved.isValid() || approved.isNull() || !approved.canConvert<QVariantList>())
        return;
    QSet<qint64> approvedIds;
    for (const QVariant &id : approved.toList())
        approvedIds.insert(id.toLongLong());
    QSet<qint64> present;
    for (const SetlistSongResponse &entry : std::as_const(m_existing))
        present.insert(entry.songId());
    // New songs go in regardless and repeats only when approved. Walking the chosen ids keeps
    // their order and ignores approved ids that were not chosen: 4, 7, 9 with 7 left unticked
    // becomes 4, 9.
    QList<qint64> toAdd;
    for (qint64 id : chosen) {
        if (!present.contains(id) || approvedIds.contains(id))
            toAdd.append(id);
    }
    addSongs(toAdd);
}

void AddSongsToSetlistDialogState::addSongs(QList<qint64> ids)
{
    if (ids.isEmpty() || !registry())
        return;
    if (!m_setlistId) {
        registry()->notifier(appToastProvider).showErrorToast(Tr::t(u"api_errors.generic"_s));
        return;
    }
    // Set before runAdd(), which starts running inside the call and resets the flag when it ends;
    // setting it afterwards could leave the picker saving for good.
    m_isSaving = true;
    Q_EMIT changed();
    runAdd(this, registry(), *m_setlistId, std::move(ids), m_existing, m_liveMode);
}

// The dialog and the container can both be destroyed while the request runs. Being static, the
// coroutine has no this; it watches both through QPointer and owns its other arguments by value,
// so they last across the wait.
QCoro::Task<void> AddSongsToSetlistDialogState::runAdd(QPointer<AddSongsToSetlistDialogState> self,
                                                       QPointer<ProviderContainer> container,
                                                       qint64 setlistId, QList<qint64> ids,
                                                       QList<SetlistSongResponse> existing,
                                                       bool liveMode)
{
    const std::shared_ptr<SetlistRepository> repository =
        container->read(setlistRepositoryProvider);
    std::exception_ptr failure;
    QList<SetlistSongResponse> created;
    try {
        auto adding = repository->addSongsToSetlistPreservingDuplicates(setlistId, ids, existing);
        created = co_await adding;
    } catch (...) {
        failure = std::current_exception();
    }
    // Every later step needs the container, so it is tested first after the wait, on success and
    // failure alike.
    if (!container)
        co_return;
    if (failure) {
        if (!self)
            co_return;
        self->m_isSaving = false;
        Q_EMIT self->changed();
        container->notifier(appToastProvider).showErrorToast(pickerFailureText(failure));
        co_return;
    }
    // Comes before the test of self because the set has changed even if the picker is gone, and
    // its cached detail must be loaded again.
    container->invalidate(setlistDetailApiProvider(setlistId));
    if (!self)
        co_return;
    self->m_isSaving = false;
    Q_EMIT self->changed();
    // Plain adding returns true; live mode returns the created entries.
    if (!liveMode) {
        Q_EMIT self->closeRequested(true);
        co_return;
    }
    QVariantList entries;
    for (const SetlistSongResponse &entry : std::as_const(created))
        entries.append(QVariant::fromValue(entry));
    Q_EMIT self->closeRequested(entries);
}

} // namespace melodeck
