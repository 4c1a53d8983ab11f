#pragma once

#include "models/api/paged_list_state.h"
#include "models/api/recently_deleted_song_response.h"
#include "models/api/song_list_query.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>
#include <QHashFunctions>
#include <QMetaType>
#include <QSet>

#include <memory>
#include <optional>

namespace melodeck {

class SerialStage;

// The key of one recently deleted list.
struct RecentlyDeletedSongsQuery
{
    ApiSongScope scope = ApiSongScope::allAccessible;
    // Only for scope organization.
    std::optional<qint64> organizationId = {};
    qint64 pageSize = 30;

    // -1 is the personal library, none everything, an id that organisation (below 1: none).
    static RecentlyDeletedSongsQuery forScopeFilter(std::optional<qint64> filter);

    friend bool operator==(const RecentlyDeletedSongsQuery &,
                           const RecentlyDeletedSongsQuery &) = default;
};

size_t qHash(const RecentlyDeletedSongsQuery &query, size_t seed = 0) noexcept;

// The paged list of deleted songs of one scope. Songs staged for removal (being restored)
// never show again in this list, whatever the service still returns.
class RecentlyDeletedSongsNotifier : public Notifier<PagedListState<RecentlyDeletedSongResponse>>
{
    Q_OBJECT
    Q_PROPERTY(bool isInitialLoading READ isInitialLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
public:
    static constexpr qint64 pageSize = 30;

    RecentlyDeletedSongsNotifier(Ref &ref, RecentlyDeletedSongsQuery query);

    // Reloads from page 1 with the loading state.
    QCoro::Task<> refresh();
    QCoro::Task<> loadNextPage();
    // Queued behind every earlier silent refresh; completes when this one has run.
    QCoro::Task<> refreshLoadedPagesSilently();
    void stageRemoval(qint64 songId) { m_stagedRemovalIds.insert(songId); }
    void removeLocally(qint64 songId);

    bool isInitialLoading() const { return state().isInitialLoading(); }
    bool isLoadingMore() const { return state().isLoadingMore(); }
    bool hasMore() const { return state().hasMore(); }
    bool hasError() const { return static_cast<bool>(state().error()); }

private:
    QCoro::Task<> loadPage(bool reset);
    QCoro::Task<> reloadLoadedPages(qint64 pages);

    RecentlyDeletedSongsQuery m_query;
    QSet<qint64> m_stagedRemovalIds;
    std::shared_ptr<SerialStage> m_silentRefreshChain;
};

extern const NotifierFamily<RecentlyDeletedSongsQuery, RecentlyDeletedSongsNotifier>
    recentlyDeletedSongsProvider;

} // namespace melodeck

Q_DECLARE_METATYPE(melodeck::RecentlyDeletedSongsQuery)
