/*
 * Pages through one songbook's songs for a given search and sort order, and keeps loaded rows
 * current when a song changes elsewhere. The base class drives the loading: it calls fetchPage()
 * once the session proves signed in, and mergePage() for pages after the first. Song updates take
 * a separate path that rewrites held rows without a request.
 */
#include "features/library/paged_songbook_songs_notifier.h"

#include "features/auth/application/auth_notifier.h"
#include "features/library/library_session.h"
#include "features/library/song_change_events.h"
#include "features/library/song_list_filter.h"
#include "features/library/songbook_repository.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck {

// Presence of the search is hashed apart from its text, so an absent search and an empty one give
// different input. The order of searchIn does not affect the result.
size_t qHash(const PagedSongbookSongsQuery &query, size_t seed) noexcept
{
    return qHashMulti(seed, query.songbookId, query.search.value_or(QString()),
                      query.search.has_value(), static_cast<int>(query.sortBy),
                      static_cast<int>(query.sortOrder), unorderedHash(query.searchIn),
                      query.pageSize);
}

namespace {

SongbookSongsPageOptions pageOptionsOf(const PagedSongbookSongsQuery &query)
{
    return SongbookSongsPageOptions{.search = query.search,
                                    .searchIn = query.searchIn,
                                    .sortBy = query.sortBy,
                                    .sortOrder = query.sortOrder};
}

} // namespace

PagedSongbookSongsNotifier::PagedSongbookSongsNotifier(Ref &ref, PagedSongbookSongsQuery query)
    : PagedListNotifier(ref, query.pageSize), m_query(std::move(query))
{
    ref.watch(authProvider);
    ref.listen(songUpdatedProvider, [this](const auto &, const std::optional<SongResponse> &song) {
        if (song)
            patchSongIfLoaded(*song);
    });
}

QCoro::Task<PaginatedResponse<SongbookSongResponse>>
PagedSongbookSongsNotifier::fetchPage(PageRequest page)
{
    // The shared pointer lives in the coroutine frame and keeps the repository alive across the
    // await.
    std::shared_ptr<SongbookRepository> repository = ref().read(songbookRepositoryProvider);
    const SongbookSongsPageOptions options = pageOptionsOf(m_query);
    co_return co_await repository->listSongbookSongsPage(m_query.songbookId, page, options);
}

// Rows are keyed by membership id, not song id. Held rows 10 and 11 joined with incoming 11 and 12
// give 10, the new 11, then 12.
QList<SongbookSongResponse>
PagedSongbookSongsNotifier::mergePage(QList<SongbookSongResponse> held,
                                      const QList<SongbookSongResponse> &incoming) const
{
    // Rows already held (songs added meanwhile shift pages) are updated where they stand.
    return mergeByKey(
        std::move(held), incoming, [](const SongbookSongResponse &row) { return row.id(); },
        [](const SongbookSongResponse &, const SongbookSongResponse &) { return true; });
}

// Goes through all rows without stopping at the first match, so every membership of the song is
// updated.
void PagedSongbookSongsNotifier::patchSongIfLoaded(const SongResponse &song)
{
    QList<SongbookSongResponse> items = state().items();
    bool matched = false;
    for (SongbookSongResponse &row : items) {
        if (row.songId() == song.id()) {
            row = row.withSong(song);
            matched = true;
        }
    }
    // An update for a song that is not loaded sets no state. Otherwise only the items are
    // replaced, and the paging numbers stay as they were.
    if (matched)
        setState(state().copyWith({.items = std::move(items)}));
}

const NotifierFamily<PagedSongbookSongsQuery, PagedSongbookSongsNotifier>
    pagedSongbookSongsProvider =
        makeNotifierFamily<PagedSongbookSongsQuery, PagedSongbookSongsNotifier>(
            u"pagedSongbookSongsProvider"_s);

} // namespace melodeck
