#pragma once

#include "features/library/paged_list_notifier.h"
#include "features/library/paged_songs_query.h"
#include "models/api/song_response.h"
#include "registry/family.h"

#include <QCoroTask>

namespace melodeck {

// One paged song list for one query: page 1 as soon as it exists, further pages on request,
// quiet reloads of what is shown, and local patches from the song change events.
class PagedSongsNotifier : public PagedListNotifier<SongResponse>
{
    Q_OBJECT
    Q_PROPERTY(bool isInitialLoading READ isInitialLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
public:
    PagedSongsNotifier(Ref &ref, PagedSongsQuery query);

    const PagedSongsQuery &query() const { return m_query; }

    // Reloads every page loaded so far without a loading state, stopping at a short page.
    QCoro::Task<> refreshLoadedPagesSilently();
    // Replaces the song where it stands. A song the list lacks is appended only where the
    // query surely holds it; where only the service can tell, the list reloads quietly. The
    // total stays.
    void upsertLocally(const SongResponse &song);
    // Drops the song and, when it was listed, lowers a known total by one (not below 0).
    void removeLocally(qint64 songId);

    bool isInitialLoading() const { return state().isInitialLoading(); }
    bool isLoadingMore() const { return state().isLoadingMore(); }
    bool hasMore() const { return state().hasMore(); }
    bool hasError() const { return static_cast<bool>(state().error()); }

protected:
    QCoro::Task<PaginatedResponse<SongResponse>> fetchPage(PageRequest page) override;
    QList<SongResponse> mergePage(QList<SongResponse> held,
                                  const QList<SongResponse> &incoming) const override;
    void sessionSeen(const AuthState &session) override;

private:
    PagedSongsQuery m_query;
};

extern const NotifierFamily<PagedSongsQuery, PagedSongsNotifier> pagedSongsProvider;

} // namespace melodeck
