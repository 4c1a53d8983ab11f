#pragma once

#include "features/live/domain/live_session_response.h"
#include "features/live/domain/song_request_info.h"
#include "models/api/participant_response.h"
#include "models/api/song_response.h"

#include <QDateTime>
#include <QList>

#include <chrono>
#include <optional>

namespace melodeck {

// The live layer's rules over lists: who the strip shows, where the leader is in the viewer's
// context, where an added song goes, how requests group, and the song list's sizes.

// Active presence entries once per user (the later data at the first place), then the leader
// when missing: the leader's own entry even inactive, else one made from the set list's
// participant, with the current user's names when the current user leads.
QList<LiveSessionPresenceResponse>
liveParticipants(const std::optional<LiveSetlistSessionResponse> &session,
                 const QList<ParticipantResponse> &setlistParticipants,
                 std::optional<qint64> currentUserId,
                 const std::optional<LiveSessionPresenceResponse> &currentUser);

// The session's position in the viewer's context, without adopting a newer set list: the
// set-list song's place, else the song's; -1 when neither is there.
int liveTargetIndexInContext(const LiveSetlistSessionResponse &session,
                             const QList<qint64> &setlistSongIds, const QList<qint64> &songIds);
// The set-list song the session points at: its own, else the entry at the resolved index.
std::optional<qint64> liveTargetSetlistSongId(const LiveSetlistSessionResponse &session,
                                              int targetIndex, const QList<qint64> &setlistSongIds);

// Where a song added during the session goes among the set's other songs: just after the
// anchor for NOW and NEXT when it is among them, else at the end.
int liveAddInsertIndex(std::optional<qint64> anchorSetlistSongId, LiveSongRequestPosition position,
                       const QList<qint64> &otherSetlistSongIds);

struct LiveSongRequestGroup
{
    LiveSongRequestPosition position = LiveSongRequestPosition::unknown;
    QList<SongRequestInfo> requests;
};
// NOW, NEXT, END, then the unknown position; only positions that have requests, each in the
// requests' order.
QList<LiveSongRequestGroup> groupLiveSongRequestsByPosition(const QList<SongRequestInfo> &requests);

// The newest of the requests: by creation time when both have one (a tie keeps the earlier),
// else by id; none for an empty list.
std::optional<SongRequestInfo> newestLiveSongRequest(const QList<SongRequestInfo> &requests);

// Whether the viewer may keep the snapshot it holds for a song (the fields a reader sees).
bool hasSameLiveSongSnapshot(const std::optional<SongResponse> &shown, const SongResponse &next);

// Time left on a leadership request: until its expiry, else its countdown (10 s when absent)
// within 0..999 s.
std::chrono::milliseconds leadershipRequestRemaining(const LeadershipRequestInfo &request,
                                                     const QDateTime &now);

// Whether a tool the host opened in this form ("dialog", "popover", "bottom", ...) is shown as
// a dialog of the live layer's own.
bool liveToolOpensAsDialog(const QString &form);
// The song list's body heights for n songs on a screen H high.
double liveSongDialogBodyHeight(int songCount, double screenHeight);
double liveSongPanelBodyHeight(int songCount, double screenHeight);
// Rows are 56 px apart; the marked row comes to 30 % of the viewport below the top.
inline constexpr double liveSongRowPitch = 56;
double liveSongRevealOffset(int selectedIndex, double viewportHeight, double minExtent,
                            double maxExtent);

// "3[0:11:5,1:12:6,2:null:7]": the positions, each with its set-list song and song.
QString liveSetContextSummary(const QList<qint64> &setlistSongIds, const QList<qint64> &songIds);

} // namespace melodeck
