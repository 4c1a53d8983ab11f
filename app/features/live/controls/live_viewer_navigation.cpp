/*
 * Builds the song rows from the host's two parallel id lists and the live set list, and moves the
 * viewer to a chosen row. A choice made with select() is held until show() or applyPanel() clears
 * it, and selection() reads it with the viewer's own song as the fallback. apply() takes its index
 * directly and leaves the held choice alone. Choosing and moving first ask the session's guard,
 * and both moves go through the host together with whether the user may publish.
 */
#include "features/live/controls/live_viewer_navigation.h"

#include "features/live/controls/live_viewer_lists.h"
#include "features/live/controls/live_viewer_session.h"
#include "features/viewer/song_preview_notifier.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QUrl songListDialog(u"qrc:/Melodeck/LiveControls/LiveSongNavigatorDialog.qml"_s);

} // namespace

// The session is the QObject parent and deletes this object, so the reference does not outlive it.
LiveViewerNavigation::LiveViewerNavigation(LiveViewerSession &session)
    : QObject(&session), m_session(session)
{
    // Passing on the session's signal makes QML read both properties again after a change of the
    // session.
    connect(&session, &LiveViewerSession::changed, this, &LiveViewerNavigation::changed);
}

QVariantList LiveViewerNavigation::entries() const
{
    // Keyed by set-list song id, so a title is found by its entry even when the live set list has
    // another order than the viewer's context.
    QHash<qint64, SetlistSongResponse> bySetlistSong;
    if (const auto state = m_session.liveState(); state && state->setlist()) {
        for (const SetlistSongResponse &entry : state->setlist()->songs())
            bySetlistSong.insert(entry.id(), entry);
    }
    const SongPreviewLiveHost &host = m_session.m_host;
    const QList<qint64> songs = host.liveSongIdsContext();
    const QList<qint64> entries = host.liveSetlistSongIdsContext();
    QVariantList list;
    for (qsizetype i = 0; i < songs.size(); ++i) {
        QString title;
        // A position past the end of the set-list ids, or an id the live set list lacks, ends at
        // constEnd and leaves the title to the fallbacks below.
        const auto entry =
            i < entries.size() ? bySetlistSong.constFind(entries.at(i)) : bySetlistSong.constEnd();
        if (entry != bySetlistSong.constEnd()) {
            // The song's own title comes before the entry's songTitle. A title of spaces only
            // counts as missing, so the row goes on to the host's initial song and at last to a
            // text with the song id.
            if (entry->song() && !entry->song()->title().trimmed().isEmpty())
                title = entry->song()->title().trimmed();
            else if (entry->songTitle() && !entry->songTitle()->trimmed().isEmpty())
                title = entry->songTitle()->trimmed();
        }
        if (title.isEmpty()) {
            if (const auto initial = host.liveInitialSong(songs.at(i)))
                title = initial->title().trimmed();
        }
        if (title.isEmpty())
            title = Tr::t(u"sets.live_song_request_unknown_song"_s, {{u"id"_s, songs.at(i)}});
        list.append(QVariantMap{{u"index"_s, int(i)}, {u"title"_s, title}});
    }
    return list;
}

int LiveViewerNavigation::selection() const
{
    const SongPreviewState preview = m_session.previewState();
    const QList<qint64> entries = m_session.m_host.liveSetlistSongIdsContext();
    const QList<qint64> songs = m_session.m_host.liveSongIdsContext();
    int current = -1;
    // With a set-list song and a list to search, the song id is not tried: an entry outside the
    // context gives -1.
    if (preview.currentSetlistSongId && !entries.isEmpty())
        current = int(entries.indexOf(*preview.currentSetlistSongId));
    else
        current = int(songs.indexOf(preview.currentSongId));
    // A follower in sync sees where the viewer is.
    if (m_session.shouldBlockSyncedParticipantActions() && current >= 0)
        return current;
    // A follower in sync whose song is not in the context also gets here.
    return m_selection.value_or(current);
}

void LiveViewerNavigation::show()
{
    if (!m_session.showsLiveSetlistControls() || m_session.m_host.liveSongIdsContext().isEmpty() ||
        !m_session.m_container) {
        return;
    }
    // Cleared before selection() is read below, so the list opens on the viewer's song and not on
    // an earlier choice that was never applied.
    m_selection.reset();
    const QString form = m_session.m_host.openLiveTool(u"liveSongs"_s);
    if (liveToolOpensAsDialog(form)) {
        m_session.openLiveDialog(
            songListDialog,
            {{u"live"_s, QVariant::fromValue<QObject *>(&m_session)}, {u"choice"_s, selection()}});
    }
    m_session.redraw();
}

bool LiveViewerNavigation::select(int index)
{
    // True from the guard means the action is refused, and the held choice stays as it was.
    if (m_session.guardCurrentSyncedParticipantAction(u"sets.live_sync_read_only"_s))
        return false;
    m_selection = index;
    // Emitted on the session, so what is bound there updates too. It comes back as this object's
    // own signal through the connection made in the constructor.
    Q_EMIT m_session.changed();
    return true;
}

bool LiveViewerNavigation::apply(int index)
{
    if (m_session.guardCurrentSyncedParticipantAction(u"sets.live_sync_read_only"_s))
        return false;
    m_session.m_host.goToAdjacentSong(m_session.canCurrentUserPublishLiveState(), index);
    return true;
}

void LiveViewerNavigation::applyPanel()
{
    // Read before the reset below, which would turn the panel's choice back into the viewer's
    // song. When the guard refuses, the panel stays open with its choice.
    const int index = selection();
    if (m_session.guardCurrentSyncedParticipantAction(u"sets.live_sync_read_only"_s))
        return;
    m_session.m_host.clearWideToolsPanel();
    m_selection.reset();
    m_session.m_host.goToAdjacentSong(m_session.canCurrentUserPublishLiveState(), index);
}

double LiveViewerNavigation::dialogBodyHeight(double screenHeight) const
{
    return liveSongDialogBodyHeight(int(m_session.m_host.liveSongIdsContext().size()),
                                    screenHeight);
}

double LiveViewerNavigation::panelBodyHeight(double screenHeight) const
{
    return liveSongPanelBodyHeight(int(m_session.m_host.liveSongIdsContext().size()), screenHeight);
}

} // namespace melodeck
