#pragma once

#include "features/library/songbook_state.h"
#include "models/api/songbook_response.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// The sort key of the songbook library; stored by member name.
enum class SongbookSortChip { lastViewed, dateAdded, titleAZ };
// The choice the songbook filter controls offer.
enum class AllSongbooksSortField { lastViewed, dateAdded, title };

struct AllSongbooksState
{
    QString searchQuery;
    SongbookSortChip activeChip = SongbookSortChip::lastViewed;
    SortOrder sortOrder = SortOrder::desc;
    bool isSelectionMode = false;
    QList<qint64> selectedSongbookIds;
    // None: every songbook; -1: personal songbooks; else that organisation's.
    std::optional<qint64> filterOrganizationId;
    // Raised after each recorded visit, so that the grid sorts again.
    qint64 visitRevision = 0;

    friend bool operator==(const AllSongbooksState &, const AllSongbooksState &) = default;
};

// The songbook library screens' state: search, sort, organisation filter and selection;
// it filters and sorts the loaded songbooks on request.
class AllSongbooksNotifier : public Notifier<AllSongbooksState>
{
    Q_OBJECT
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY stateChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY stateChanged)
public:
    static constexpr auto sortFieldKey = "songbooks_filter_sort_field";
    static constexpr auto sortOrderKey = "songbooks_filter_sort_order";

    explicit AllSongbooksNotifier(Ref &ref);

    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void clearSearch();
    void applyFilters(AllSongbooksSortField sortField, SortOrder sortOrder);
    // Also reloads the songbook list for that scope (not waited for).
    void setOrganizationFilter(std::optional<qint64> organizationId);
    Q_INVOKABLE void startSelection(qint64 songbookId);
    Q_INVOKABLE void toggleSongbookSelection(qint64 songbookId);
    Q_INVOKABLE void toggleSelectionMode();
    Q_INVOKABLE void clearSelection();
    // One after another, then selection mode ends. The first failure stops the run and is
    // raised; the songbooks not deleted stay selected.
    QCoro::Task<> deleteSelected();
    QCoro::Task<> markSongbookViewed(qint64 songbookId);
    // The songbooks the grid shows, in its order; the state is not changed.
    QList<SongbookResponse> filterAndSort(QList<SongbookResponse> songbooks);

    QString searchQuery() const { return state().searchQuery; }
    bool isSelectionMode() const { return state().isSelectionMode; }
    int selectedCount() const { return static_cast<int>(state().selectedSongbookIds.size()); }

private:
    void update(const std::function<void(AllSongbooksState &)> &change);
};

extern const NotifierProvider<AllSongbooksNotifier> allSongbooksNotifierProvider;

} // namespace melodeck
