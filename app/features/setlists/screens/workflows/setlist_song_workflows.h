#pragma once

#include "features/setlists/ports/setlist_live_port.h"
#include "models/api/setlist_song_response.h"
#include "models/api/song_response.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The set a song of it opens with in the viewer.
struct SetlistSongPreviewSelection
{
    qint64 songId = 0;
    SongResponse song;
    QList<SongResponse> songs;
    QList<qint64> songIds;
    qint64 setlistId = 0;
    qint64 setlistSongId = 0;
    QList<qint64> setlistSongIds;

    // The chosen entry among the entries, in their order.
    static SetlistSongPreviewSelection fromEntries(const QList<SetlistSongResponse> &entries,
                                                   const SetlistSongResponse &chosen,
                                                   qint64 setlistId);
    // The viewer's inputs for it.
    QVariantMap viewerProperties(const QString &hostMode) const;
};

struct SetlistSongOpenRequest
{
    SetlistSongResponse setlistSong;
    // In the order shown; the viewer steps through them.
    QList<SetlistSongResponse> setlistSongs;
    qint64 setlistId = 0;
    // Opens the song in the caller's own pane, outside phone-sized windows.
    std::function<void(const SetlistSongPreviewSelection &)> openInPane = {};
};

// In the caller's pane when it has one and the window is not phone-sized, else as a page of
// its own; completes when that page has gone (at once for the pane).
QCoro::Task<> openSetlistSong(ProviderContainer &container, SetlistSongOpenRequest request,
                              bool phoneSized);
// The first entry's selection; fails with std::invalid_argument for no songs.
SetlistSongPreviewSelection
buildSetlistPerformanceSelection(qint64 setlistId, const QList<SetlistSongResponse> &songs);
// The set in the viewer's performance form on the root navigator, to prepare a live session or
// to join the running one; false after a notice when the set has no songs, else true once it
// has closed.
QCoro::Task<bool> openLiveSetlistPerformance(ProviderContainer &container,
                                             QList<SetlistSongResponse> songs,
                                             LiveSetlistLaunchIntent intent, qint64 setlistId,
                                             std::optional<qint64> liveSessionId);
// The presentation control screen of the set; nothing for no songs or until the presentation
// area gives its screen.
QCoro::Task<> openSetlistLyricsPresentation(ProviderContainer &container,
                                            std::optional<qint64> organizationId, qint64 setlistId,
                                            QString title, QList<SetlistSongResponse> songs);

// Why a set list cannot be edited: "sets.past_set_read_only" for a day before today, else
// "sets.no_edit_permission".
QString setlistEditRestrictionKey(const std::optional<QDateTime> &performanceDate, QDate today);

} // namespace melodeck
