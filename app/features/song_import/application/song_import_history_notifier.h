#pragma once

#include "features/song_import/domain/song_import_response.h"
#include "models/api/paged_list_state.h"
#include "models/api/paginated_response.h"
#include "registry/family.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

namespace melodeck {

class SongImportRepository;

using SongImportHistoryState = PagedListState<SongImportResponse>;

// The signed-in user's import jobs, newest first, 30 a page; a job that was running when
// loaded is held as its detail, and a reload never shows a running job with less progress
// than before. It starts afresh (and loads again) when the signed-in account changes, and
// every fetchPage is numbered: the list of an earlier call that ends after a later one is
// dropped, as is a next page that began before the latest fetchPage.
class SongImportHistoryNotifier : public Notifier<SongImportHistoryState>
{
    Q_OBJECT
    Q_PROPERTY(bool isInitialLoading READ isInitialLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY stateChanged)
public:
    static constexpr qint64 kPageSize = 30;

    explicit SongImportHistoryNotifier(Ref &ref);

    // The first page again, replacing the loaded list; never throws.
    QCoro::Task<> fetchPage();
    // The page after the last loaded one, merged in; does nothing while loading or at the end.
    QCoro::Task<> loadNextPage();
    // Drops the job from the loaded list and lowers the total by one (not below 0).
    Q_INVOKABLE void removeLocally(qint64 importId);

    bool isInitialLoading() const { return state().isInitialLoading(); }
    bool isLoadingMore() const { return state().isLoadingMore(); }
    bool hasMore() const { return state().hasMore(); }
    bool hasError() const { return static_cast<bool>(state().error()); }
    int itemCount() const { return static_cast<int>(state().items().size()); }

private:
    QCoro::Task<bool> signedIn();
    QCoro::Task<QList<SongImportResponse>> withRunningDetails(QList<SongImportResponse> page);
    // The page's entries (merged or not) and the reply's paging, both loading flags off.
    void showPage(QList<SongImportResponse> items,
                  const PaginatedResponse<SongImportResponse> &reply);
    void recordFailure(std::exception_ptr failure);
    std::shared_ptr<SongImportRepository> repository();

    int m_generation = 0;
};

extern const NotifierProvider<SongImportHistoryNotifier> songImportHistoryProvider;
// One import with its items, read from the service on first watch; gone when unwatched.
extern const Family<qint64, FutureProvider<SongImportDetailResponse>> songImportDetailProvider;

// The entry to show for a fetched detail: the held one when it is running and further on.
SongImportResponse nonRegressiveImport(const SongImportDetailResponse &fetched,
                                       const std::optional<SongImportResponse> &held);

} // namespace melodeck
