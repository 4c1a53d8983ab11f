#pragma once

#include "features/library/all_songs_state.h"
#include "features/library/library_search_timing.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

namespace melodeck {

// The song library screens' state: the search with its delayed application, sort, filters
// and the selection (including every song matching the query). The list itself is the
// paged list of pagedAllSongsQueryProvider's query.
class AllSongsNotifier : public Notifier<AllSongsState>
{
    Q_OBJECT
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(bool showSearchMinLengthHint READ showSearchMinLengthHint NOTIFY stateChanged)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY stateChanged)
    Q_PROPERTY(bool isSelectingAll READ isSelectingAll NOTIFY stateChanged)
    Q_PROPERTY(bool isAllMatchingSongsSelected READ isAllMatchingSongsSelected NOTIFY stateChanged)
    Q_PROPERTY(
        qint64 effectiveSelectedSongCount READ effectiveSelectedSongCount NOTIFY stateChanged)
public:
    static constexpr auto sortFieldKey = "songs_filter_sort_field";
    static constexpr auto sortOrderKey = "songs_filter_sort_order";
    static constexpr auto searchAuthorKey = "songs_filter_search_author";
    static constexpr auto searchLyricsKey = "songs_filter_search_lyrics";

    explicit AllSongsNotifier(Ref &ref);

    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void clearSearch();
    void applyFilters(bool searchAuthor, bool searchLyrics, AllSongsSearchSortField sortField,
                      SongSortOrder sortOrder);
    // -1: the personal library; none: everything accessible.
    void setOrganizationFilter(std::optional<qint64> organizationId);
    void setSongbookFilter(std::optional<qint64> songbookId, const QString &songbookName,
                           std::optional<qint64> songbookOrganizationId);
    Q_INVOKABLE void setNoSongbookFilter();
    Q_INVOKABLE void setTagFilters(const QStringList &tags);
    void startSelection(qint64 songId, std::optional<qint64> organizationId);
    void toggleSongSelection(qint64 songId, std::optional<qint64> organizationId);
    Q_INVOKABLE void toggleSelectionMode();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void clearSelectedSongs();
    // Raises the id request's failure (after putting the earlier selection back).
    QCoro::Task<> selectAllMatchingSongs();
    // Deletes one after another; a failure is recorded, never raised.
    QCoro::Task<SongDeleteBatchResult> deleteSongIds(QList<qint64> songIds);
    // The newest songs of the personal library (none) or an organisation, nothing filtered.
    void showImportedSongsView(std::optional<qint64> organizationId);

    QString searchQuery() const { return state().searchQuery; }
    bool showSearchMinLengthHint() const { return state().showSearchMinLengthHint; }
    bool isSelectionMode() const { return state().isSelectionMode; }
    bool isSelectingAll() const { return state().isSelectingAll; }
    bool isAllMatchingSongsSelected() const { return state().isAllMatchingSongsSelected; }
    qint64 effectiveSelectedSongCount() const { return state().effectiveSelectedSongCount(); }

private:
    // Every operation but deleting makes a running select-all reply stale.
    AllSongsState nextState();

    LibrarySearchTiming m_search;
    qint64 m_selectAllRequestId = 0;
};

extern const NotifierProvider<AllSongsNotifier> allSongsNotifierProvider;
// The library's list query; its watchers see a change only when a query field changes.
extern const Provider<PagedSongsQuery> pagedAllSongsQueryProvider;

} // namespace melodeck
