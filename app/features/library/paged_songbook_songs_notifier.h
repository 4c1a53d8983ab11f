#pragma once

#include "features/library/paged_list_notifier.h"
#include "features/library/paged_songs_query.h"
#include "models/api/paged_list_state.h"
#include "models/api/paginated_response.h"
#include "models/api/song_list_query.h"
#include "models/api/songbook_song_response.h"
#include "registry/family.h"

#include <QCoroTask>

namespace melodeck {

// The key of one songbook's paged song list; the search fields compare as a set.
struct PagedSongbookSongsQuery
{
    qint64 songbookId = 0;
    std::optional<QString> search = {};
    ApiSongbookSongSortField sortBy = ApiSongbookSongSortField::title;
    ApiSortOrder sortOrder = ApiSortOrder::asc;
    QList<ApiSongSearchField> searchIn = {ApiSongSearchField::title};
    // The size of the first page asked for.
    qint64 pageSize = 20;

    friend bool operator==(const PagedSongbookSongsQuery &a, const PagedSongbookSongsQuery &b)
    {
        return a.songbookId == b.songbookId && a.search == b.search && a.sortBy == b.sortBy &&
               a.sortOrder == b.sortOrder && setEquals(a.searchIn, b.searchIn) &&
               a.pageSize == b.pageSize;
    }
};

size_t qHash(const PagedSongbookSongsQuery &query, size_t seed = 0) noexcept;

// One songbook's membership rows page by page, patched in place when a song changes.
class PagedSongbookSongsNotifier : public PagedListNotifier<SongbookSongResponse>
{
    Q_OBJECT
    Q_PROPERTY(bool isInitialLoading READ isInitialLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
public:
    PagedSongbookSongsNotifier(Ref &ref, PagedSongbookSongsQuery query);

    const PagedSongbookSongsQuery &query() const { return m_query; }

    // Every row of the song takes the updated song; nothing changes when none holds it.
    void patchSongIfLoaded(const SongResponse &song);

    bool isInitialLoading() const { return state().isInitialLoading(); }
    bool isLoadingMore() const { return state().isLoadingMore(); }
    bool hasMore() const { return state().hasMore(); }
    bool hasError() const { return static_cast<bool>(state().error()); }

protected:
    QCoro::Task<PaginatedResponse<SongbookSongResponse>> fetchPage(PageRequest page) override;
    QList<SongbookSongResponse>
    mergePage(QList<SongbookSongResponse> held,
              const QList<SongbookSongResponse> &incoming) const override;

private:
    PagedSongbookSongsQuery m_query;
};

extern const NotifierFamily<PagedSongbookSongsQuery, PagedSongbookSongsNotifier>
    pagedSongbookSongsProvider;

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::PagedSongbookSongsQuery)
