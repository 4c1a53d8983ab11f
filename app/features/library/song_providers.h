#pragma once

#include "models/api/paginated_response.h"
#include "models/api/song_response.h"
#include "models/api/song_settings_query.h"
#include "models/api/song_settings_response.h"
#include "registry/async_notifier.h"
#include "registry/family.h"

#include <QCoroTask>

namespace melodeck {

// One song by id; a copy handed over by a change is served once without a request.
class SongApiNotifier : public AsyncNotifier<SongResponse>
{
    Q_OBJECT
public:
    SongApiNotifier(Ref &ref, qint64 songId) : AsyncNotifier(ref), m_songId(songId) {}

protected:
    QCoro::Task<SongResponse> build() override;

private:
    qint64 m_songId;
};

// The stored display settings of a song, alone or inside one set list.
class SongSettingsNotifier : public AsyncNotifier<SongSettingsResponse>
{
    Q_OBJECT
public:
    SongSettingsNotifier(Ref &ref, SongSettingsQuery query)
        : AsyncNotifier(ref), m_query(std::move(query))
    {
    }

protected:
    QCoro::Task<SongSettingsResponse> build() override;

private:
    SongSettingsQuery m_query;
};

// The ten most recently opened songs, the user's own opens merged in before the service
// has heard of them.
class RecentlyOpenedSongsPageNotifier : public AsyncNotifier<PaginatedResponse<SongResponse>>
{
    Q_OBJECT
public:
    explicit RecentlyOpenedSongsPageNotifier(Ref &ref) : AsyncNotifier(ref) {}

protected:
    QCoro::Task<PaginatedResponse<SongResponse>> build() override;
};

// The songs of the recently opened page.
class RecentlyOpenedSongsNotifier : public AsyncNotifier<QList<SongResponse>>
{
    Q_OBJECT
public:
    explicit RecentlyOpenedSongsNotifier(Ref &ref) : AsyncNotifier(ref) {}

protected:
    QCoro::Task<QList<SongResponse>> build() override;
};

extern const NotifierFamily<qint64, SongApiNotifier> songApiProvider;
extern const NotifierFamily<SongSettingsQuery, SongSettingsNotifier> songSettingsProvider;
extern const NotifierProvider<RecentlyOpenedSongsPageNotifier> recentlyOpenedSongsPageProvider;
extern const NotifierProvider<RecentlyOpenedSongsNotifier> recentlyOpenedSongsApiProvider;

// Shows the song first among the recently opened at once and tells the service, at most
// once per song every 120 s; a failed report is forgotten so that the next open reports.
QCoro::Task<> registerSongOpened(ProviderContainer &container, SongResponse song);

// The song stamped as opened now, kept as an optimistic recent entry.
SongResponse promoteOptimisticRecentlyOpenedSong(ProviderContainer &container,
                                                 const SongResponse &song);
void setOptimisticSongCache(ProviderContainer &container, const SongResponse &song);
void removeOptimisticSongCache(ProviderContainer &container, qint64 songId);
// Forget an organisation's songs (after its access was lost); both return the ids.
QList<qint64> removeOptimisticSongsForOrganization(ProviderContainer &container,
                                                   qint64 organizationId);
QList<qint64> removeLoadedSongsForOrganization(ProviderContainer &container, qint64 organizationId);

} // namespace melodeck
