#pragma once

#include "features/library/library_search_timing.h"
#include "features/library/songbook_state.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>
#include <QHash>

namespace melodeck {

// One opened songbook: its search with the delayed application, the sort shared by every
// songbook, and the selection; removes the selected songs from the songbook.
class SongbookNotifier : public Notifier<SongbookState>
{
    Q_OBJECT
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(bool showSearchMinLengthHint READ showSearchMinLengthHint NOTIFY stateChanged)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY stateChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY stateChanged)
public:
    static constexpr auto sortFieldKey = "songbook_filter_sort_field";
    static constexpr auto sortOrderKey = "songbook_filter_sort_order";
    static constexpr auto searchAuthorKey = "songbook_filter_search_author";
    static constexpr auto searchLyricsKey = "songbook_filter_search_lyrics";

    SongbookNotifier(Ref &ref, qint64 songbookId);

    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void clearSearch();
    void applyFilters(bool searchAuthor, bool searchLyrics, SongbookSearchSortField sortField,
                      SortOrder sortOrder);
    Q_INVOKABLE void startSelection(qint64 songId);
    Q_INVOKABLE void toggleSongSelection(qint64 songId);
    Q_INVOKABLE void toggleSelectionMode();
    Q_INVOKABLE void clearSelection();
    // `knownMemberships`: song id -> membership id of the rows the caller has loaded. Raises
    // the first failure, after the lists were told of the songs already removed.
    QCoro::Task<> removeFromSongbook(QHash<qint64, qint64> knownMemberships);

    qint64 songbookId() const { return m_songbookId; }
    QString searchQuery() const { return state().searchQuery; }
    bool showSearchMinLengthHint() const { return state().showSearchMinLengthHint; }
    bool isSelectionMode() const { return state().isSelectionMode; }
    int selectedCount() const { return static_cast<int>(state().selectedSongIds.size()); }

private:
    void update(const std::function<void(SongbookState &)> &change);

    qint64 m_songbookId;
    LibrarySearchTiming m_search;
};

extern const NotifierFamily<qint64, SongbookNotifier> songbookNotifierProvider;

} // namespace melodeck
