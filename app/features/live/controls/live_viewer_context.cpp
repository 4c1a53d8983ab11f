/*
 * Keeps the viewer's list of songs, its context, in step with the set list and finds the leader's
 * place in it. The context is two parallel lists held by the host, set list entry ids and song
 * ids, where one index means the same row in both. Resolving a target may refresh a stale context
 * from the live state before it looks again, so it can change the host as well as read it. The
 * background refresh feeds the same path with fully resolved songs.
 */
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_notation_provider.h"
#include "features/live/application/live_setlist_notifier.h"
#include "features/live/controls/live_viewer_lists.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/setlists/application/resolved_setlist_songs.h"
#include "features/viewer/song_preview_notifier.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

// The viewer to where the live state is.

bool LiveViewerSession::syncToCurrentLiveState(const std::optional<LiveSetlistState> &state,
                                               bool requireExactSetlistSong)
{
    if (!state || !state->session())
        return false;
    // With requireExactSetlistSong an entry that is missing from the context ends the call here,
    // before the resolving below could replace the context or fall back to the song id. A session
    // that names no entry still goes on.
    const auto &entry = state->session()->currentSetlistSongId();
    if (requireExactSetlistSong && entry && !m_host.liveSetlistSongIdsContext().contains(*entry))
        return false;
    const int index = resolveLiveSessionTargetIndex(*state);
    if (index < 0)
        return false;
    // The leader's transpose is applied together with the move. True means that a target was
    // found, even if the host has no notifier to move.
    if (SongPreviewNotifier *notifier = m_host.liveHostNotifier()) {
        notifier->goToContextIndexWithTranspose(index,
                                                int(state->session()->currentTransposeSteps()));
    }
    return true;
}

// Where the leader is.

int LiveViewerSession::resolveLiveSessionTargetIndex(const LiveSetlistState &state)
{
    if (!state.session())
        return -1;
    const LiveSetlistSessionResponse &session = *state.session();
    const int found = liveTargetIndexInContext(session, m_host.liveSetlistSongIdsContext(),
                                               m_host.liveSongIdsContext());
    if (found >= 0)
        return found;
    // With no songs in the state there is nothing to rebuild the context from, so the target
    // counts as not found.
    if (!state.setlist() || state.setlist()->songs().isEmpty())
        return -1;
    // The context was stale: the set list as the state holds it, then once more.
    syncLiveSetContext(state.setlist()->songs(), true);
    const QList<qint64> entries = m_host.liveSetlistSongIdsContext();
    // The entry id comes first because a song can stand in the set more than once, and only the
    // entry tells which occurrence is meant. With entries 31, 32 both for song 5, entry 32 gives
    // index 1, while song 5 alone gives index 0. Without a song id to fall back on, a missing
    // entry returns -1.
    if (const auto &entry = session.currentSetlistSongId()) {
        const int index = int(entries.indexOf(*entry));
        if (index >= 0 || !session.currentSongId())
            return index;
    }
    if (const auto &song = session.currentSongId())
        return int(m_host.liveSongIdsContext().indexOf(*song));
    return -1;
}

std::optional<qint64>
LiveViewerSession::resolveLiveSessionTargetSetlistSongId(const LiveSetlistState &state)
{
    if (!state.session())
        return std::nullopt;
    // An entry named by the session is returned as it is, without checking that the viewer's
    // context holds it. Only a session without one goes through the index, which may refresh the
    // context.
    if (state.session()->currentSetlistSongId())
        return state.session()->currentSetlistSongId();
    return liveTargetSetlistSongId(*state.session(), resolveLiveSessionTargetIndex(state),
                                   m_host.liveSetlistSongIdsContext());
}

// The set list's songs as the viewer's context.

void LiveViewerSession::syncLiveSetContext(const QList<SetlistSongResponse> &songs, bool force)
{
    // An empty list is ignored rather than taken as a cleared set, so the viewer keeps the songs
    // it has.
    if (songs.isEmpty())
        return;
    QList<qint64> entries;
    entries.reserve(songs.size());
    for (const SetlistSongResponse &entry : songs)
        entries.append(entry.id());
    // force skips this comparison and replaces the context even when the ids and their order are
    // unchanged.
    if (!force && entries == m_host.liveSetlistSongIdsContext()) {
        // Same order: only an edited song's snapshot is taken, without moving.
        bool refreshed = false;
        for (const SetlistSongResponse &entry : songs) {
            const SongResponse next = entry.toSongResponse();
            if (!hasSameLiveSongSnapshot(m_host.liveInitialSong(next.id()), next)) {
                m_host.storeInitialSong(next);
                refreshed = true;
            }
        }
        // The host is told only if some snapshot differed and the viewer is still mounted;
        // otherwise nothing is redrawn.
        if (!refreshed || !mounted()) {
            logContext(u"sync context skipped"_s);
            return;
        }
        m_host.liveHostChanged();
        logContext(u"sync content refreshed"_s);
        return;
    }
    replaceLiveSetContext(songs);
}

void LiveViewerSession::replaceLiveSetContext(const QList<SetlistSongResponse> &songs)
{
    // The old position must be read before the host's lists are replaced, since it decides where
    // the viewer goes if its entry is gone.
    const SongPreviewState preview = previewState();
    const QList<qint64> oldEntries = m_host.liveSetlistSongIdsContext();
    const QList<qint64> oldSongs = m_host.liveSongIdsContext();
    int oldIndex = -1;
    // The entry's index is used only when both lists have the same length, because otherwise it
    // would not point at the same row. The fallback takes the first row with the current song.
    if (preview.currentSetlistSongId && oldEntries.size() == oldSongs.size())
        oldIndex = int(oldEntries.indexOf(*preview.currentSetlistSongId));
    if (oldIndex < 0)
        oldIndex = int(oldSongs.indexOf(preview.currentSongId));
    QList<qint64> entries;
    QList<qint64> songIds;
    for (const SetlistSongResponse &entry : songs) {
        // Each song is stored before the context that names it is swapped in, so the host already
        // holds a song for every new row.
        m_host.storeInitialSong(entry.toSongResponse());
        entries.append(entry.id());
        songIds.append(entry.songId());
    }
    const bool vanished =
        preview.currentSetlistSongId && !entries.contains(*preview.currentSetlistSongId);
    m_host.replaceLiveContext(entries, songIds);
    if (!mounted())
        return;
    // The viewer moves only when the entry it showed is gone, and then to the row now at the old
    // place. At old index 3 with three entries left, the clamp gives 2, the last one; an unknown
    // old index gives 0.
    if (vanished && !entries.isEmpty()) {
        const int index = oldIndex < 0 ? 0 : std::clamp(oldIndex, 0, int(entries.size()) - 1);
        if (SongPreviewNotifier *notifier = m_host.liveHostNotifier())
            notifier->goToContextIndex(index);
    }
    logContext(u"replace context"_s);
}

// Titles.

std::optional<QString> LiveViewerSession::setlistSongTitle(const LiveSetlistState &state,
                                                           qint64 setlistSongId) const
{
    if (!state.setlist())
        return std::nullopt;
    for (const SetlistSongResponse &entry : state.setlist()->songs()) {
        if (entry.id() == setlistSongId)
            return entry.toSongResponse().title();
    }
    return std::nullopt;
}

std::optional<QString> LiveViewerSession::liveTransposeTargetKeyLabel(const LiveSetlistState &state,
                                                                      qint64 setlistSongId,
                                                                      int steps) const
{
    if (!m_container || !state.setlist())
        return std::nullopt;
    std::optional<SongResponse> song;
    for (const SetlistSongResponse &entry : state.setlist()->songs()) {
        if (entry.id() != setlistSongId)
            continue;
        // An entry that carries no song of its own falls back to the one the host has stored for
        // it.
        song = entry.song() ? entry.song() : m_host.liveInitialSong(entry.songId());
        break;
    }
    if (!song)
        return std::nullopt;
    const ChordRendering rendering = m_container->read(chordRenderingProvider);
    std::optional<QString> key = song->originalKey();
    // A key that is missing or only blanks is worked out from the song's content; if that gives
    // nothing either, there is no label.
    if (!key || key->trimmed().isEmpty())
        key = rendering.extractBaseKey(song->content());
    if (!key || key->isEmpty())
        return std::nullopt;
    const ChordNotation notation = m_container->read(chordNotationProvider);
    return rendering.transposeChord(*key, steps, notation.style, notation.system,
                                    rendering.preferFlatsForTranspose(*key, steps));
}

// Once, after the first frame of a viewer opened to prepare.
QCoro::Task<> LiveViewerSession::refreshLiveSetlistSongsInBackground()
{
    // The started flag is set once and not cleared here, so even a failed refresh is not tried
    // again by this method. The other flag spans only the running request, and the redraw on each
    // side lets the screen show it.
    if (m_liveSetlistSongsRefreshStarted || m_isRefreshingLiveSetlistSongs || !m_setlistId ||
        !m_container) {
        co_return;
    }
    m_liveSetlistSongsRefreshStarted = true;
    m_isRefreshingLiveSetlistSongs = true;
    redraw();
    auto alive = m_alive;
    const qint64 setlistId = *m_setlistId;
    try {
        auto refreshing = m_container->notifier(resolvedSetlistSongsProvider(setlistId)).refresh();
        co_await refreshing;
        if (*alive && mounted()) {
            const auto value = m_container->read(resolvedSetlistSongsProvider(setlistId));
            // An empty result leaves the context alone. Otherwise it is forced in, so the resolved
            // songs are stored even when the order is the same.
            if (value.hasValue() && !value.value().songs.isEmpty())
                syncLiveSetContext(value.value().songs, true);
        }
    } catch (const std::exception &error) {
        // A failure is only logged, since the viewer can go on with the songs it already holds.
        qCDebug(lcLiveDiagnostics).noquote()
            << u"live preview song hydration failed | setlist=%1 %2"_s.arg(setlistId).arg(
                   QString::fromUtf8(error.what()));
    }
    if (!*alive)
        co_return;
    m_isRefreshingLiveSetlistSongs = false;
    redraw();
}

} // namespace melodeck
