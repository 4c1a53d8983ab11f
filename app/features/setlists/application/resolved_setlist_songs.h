#pragma once

#include "models/api/setlist_detail_response.h"
#include "models/api/setlist_song_response.h"
#include "registry/async_notifier.h"
#include "registry/family.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QSet>

#include <optional>

namespace melodeck {

class ProviderContainer;

// A set list's entries as currently known, each with its full song record.
struct ResolvedSetlistSongsState
{
    qint64 setlistId = 0;
    // Its songs equal `songs` after every change made here.
    SetlistDetailResponse setlist;
    QList<SetlistSongResponse> songs;
    bool isRefreshing = false;
    // When the last refresh or applied song update finished; none after a plain load.
    std::optional<QDateTime> lastRefreshedAt;
};

// The songs of one set list, rebuilt from its detail whenever that reloads and kept current by
// refreshes and by song updates of a running live session or presentation. The last started
// refresh or applied update wins.
class ResolvedSetlistSongsNotifier : public AsyncNotifier<ResolvedSetlistSongsState>
{
    Q_OBJECT
public:
    ResolvedSetlistSongsNotifier(Ref &ref, qint64 setlistId);

    // Reloads the detail; raises its failure unless a later refresh or update took over. One
    // that a later refresh took over returns once that one has settled, so its caller reads
    // a detail loaded after it started.
    QCoro::Task<> refresh();
    // True when the state changed (the song is in the set and not older than held there).
    bool applySongUpdate(const SongResponse &song, const QSet<qint64> &setlistSongIds = {});

Q_SIGNALS:
    // The refresh started last has applied its detail, or failed.
    void refreshSettled();

protected:
    QCoro::Task<ResolvedSetlistSongsState> build() override;

private:
    ResolvedSetlistSongsState fromDetail(const SetlistDetailResponse &detail) const;
    void onDetail(const AsyncValue<SetlistDetailResponse> &detail);

    qint64 m_setlistId;
    int m_refreshGeneration = 0;
    // While a refresh runs, it alone applies the detail reloads.
    int m_runningRefreshes = 0;
};

extern const NotifierFamily<qint64, ResolvedSetlistSongsNotifier> resolvedSetlistSongsProvider;

// What a detail screen lists: loading while it shows a placeholder from the list row; the
// detail's songs (loading and errors pass through) until resolved songs exist; then those.
AsyncValue<QList<SetlistSongResponse>>
resolvedSetlistSongsAsyncValue(const AsyncValue<SetlistDetailResponse> &detailValue,
                               bool showingSummaryPlaceholder,
                               const std::optional<ResolvedSetlistSongsState> &resolvedState);

// After an edit of the set's songs: its resolved songs, then its row in the collection. A
// failure of the first stops there.
QCoro::Task<> refreshSetlistSongCaches(ProviderContainer &container, qint64 setlistId);

} // namespace melodeck
