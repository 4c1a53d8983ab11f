#pragma once

#include "async/clock_timer.h"
#include "models/api/setlist_song_response.h"
#include "registry/family.h"
#include "registry/notifier.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

// The set list as its songs were last resolved (the set-list work's resolved songs).
struct PresentationResolvedSongs
{
    bool isRefreshing = false;
    QString title;
    QList<SetlistSongResponse> songs;
};

enum class LyricsPresentationSongsRefreshStatus { idle, updatesAvailable, updated };

struct LyricsPresentationSongsRefreshState
{
    bool isRefreshing = false;
    LyricsPresentationSongsRefreshStatus status = LyricsPresentationSongsRefreshStatus::idle;
    // Songs held back while the audience watches, until the operator applies them.
    std::optional<PresentationResolvedSongs> pendingSongsState;
};

// Decides whether freshly resolved set-list songs differ from the presentation's and applies
// them at once or, while the output is projecting, holds them for the operator.
class LyricsPresentationSongsRefreshNotifier : public Notifier<LyricsPresentationSongsRefreshState>
{
    Q_OBJECT
public:
    // Reloads the set list's resolved songs; fails with the reload's error.
    using Reload = std::function<QCoro::Task<void>()>;

    LyricsPresentationSongsRefreshNotifier(Ref &ref, qint64 setlistId);

    // True on success or when a newer reload took over; false when the newest reload failed.
    QCoro::Task<bool> refresh(bool operatorStarted, Reload reload);
    // staging: the output window is open and not blanked.
    void syncResolvedSongs(const PresentationResolvedSongs &resolved, const QString &screenTitle,
                           bool staging);
    void applyPendingUpdates();

private:
    void apply(const PresentationResolvedSongs &resolved, bool operatorVisible);

    qint64 m_setlistId;
    ClockTimer m_updatedStatusTimer;
    int m_refreshGeneration = 0;
    bool m_isManualRefreshRunning = false;
};

// What tells two song lists apart for the presentation: each entry's ids, place and
// transposition and its song's texts.
QString presentationSongsSignature(const QList<SetlistSongResponse> &songs);

extern const NotifierFamily<qint64, LyricsPresentationSongsRefreshNotifier>
    lyricsPresentationSongsRefreshProvider;

} // namespace melodeck
