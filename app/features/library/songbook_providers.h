#pragma once

#include "models/api/songbook_response.h"
#include "models/api/songbook_song_response.h"
#include "registry/async_notifier.h"
#include "registry/family.h"

#include <QCoroTask>
#include <QHash>

namespace melodeck {

// Every songbook the user can access, one entry per id.
class AllAccessibleSongbooksNotifier : public AsyncNotifier<QList<SongbookResponse>>
{
    Q_OBJECT
public:
    explicit AllAccessibleSongbooksNotifier(Ref &ref) : AsyncNotifier(ref) {}

protected:
    QCoro::Task<QList<SongbookResponse>> build() override;
};

// The number of songs in one songbook: from a loaded list when it says, else one request.
class SongbookSongCountNotifier : public AsyncNotifier<qint64>
{
    Q_OBJECT
public:
    SongbookSongCountNotifier(Ref &ref, qint64 songbookId)
        : AsyncNotifier(ref), m_songbookId(songbookId)
    {
    }

protected:
    QCoro::Task<qint64> build() override;

private:
    qint64 m_songbookId;
};

// A songbook's memberships by song id.
class SongbookMembershipsNotifier : public AsyncNotifier<QHash<qint64, SongbookSongResponse>>
{
    Q_OBJECT
public:
    SongbookMembershipsNotifier(Ref &ref, qint64 songbookId)
        : AsyncNotifier(ref), m_songbookId(songbookId)
    {
    }

protected:
    QCoro::Task<QHash<qint64, SongbookSongResponse>> build() override;

private:
    qint64 m_songbookId;
};

// Every accessible songbook, most recently visited first, then the unvisited by update time.
class RecentlyVisitedSongbooksNotifier : public AsyncNotifier<QList<SongbookResponse>>
{
    Q_OBJECT
public:
    explicit RecentlyVisitedSongbooksNotifier(Ref &ref) : AsyncNotifier(ref) {}

protected:
    QCoro::Task<QList<SongbookResponse>> build() override;
};

extern const NotifierProvider<AllAccessibleSongbooksNotifier> allAccessibleSongbooksProvider;
extern const NotifierFamily<qint64, SongbookSongCountNotifier> songbookSongCountApiProvider;
extern const NotifierFamily<qint64, SongbookMembershipsNotifier>
    songbookMembershipsBySongIdProvider;
extern const NotifierProvider<RecentlyVisitedSongbooksNotifier> recentlyVisitedSongbooksProvider;

} // namespace melodeck
