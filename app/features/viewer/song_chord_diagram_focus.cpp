/*
 * Remembers the last recorded chord request and gives it back only to the matching song and
 * set-list entry. Both lookups go through isFor, and an open dialog freezes the stored request.
 */
#include "features/viewer/song_chord_diagram_focus.h"

namespace melodeck {

namespace {

QVariant entryKey(const QVariant &setlistSongId)
{
    // Null and invalid both become an empty QVariant and other values a qint64, so stored and
    // requested entries compare in one form.
    return setlistSongId.isValid() && !setlistSongId.isNull() ? QVariant(setlistSongId.toLongLong())
                                                              : QVariant();
}

} // namespace

void SongChordDiagramFocus::setDialogOpen(bool open)
{
    if (open == m_dialogOpen)
        return;
    m_dialogOpen = open;
    Q_EMIT changed();
}

bool SongChordDiagramFocus::record(const QString &chord, const QString &detail, qint64 songId,
                                   const QVariant &setlistSongId)
{
    if (m_dialogOpen)
        return false;
    m_chord = chord;
    m_detail = detail;
    m_songId = songId;
    m_setlistSongId = entryKey(setlistSongId);
    m_hasFocus = true;
    // Asking for the same chord again still changes this number.
    ++m_request;
    Q_EMIT changed();
    return true;
}

bool SongChordDiagramFocus::isFor(qint64 songId, const QVariant &setlistSongId) const
{
    // The flag matters before the first record, when song 0 without an entry would otherwise
    // match.
    return m_hasFocus && m_songId == songId && m_setlistSongId == entryKey(setlistSongId);
}

QVariant SongChordDiagramFocus::chordFor(qint64 songId, const QVariant &setlistSongId) const
{
    return isFor(songId, setlistSongId) ? QVariant(m_chord) : QVariant();
}

QString SongChordDiagramFocus::detailFor(qint64 songId, const QVariant &setlistSongId) const
{
    return isFor(songId, setlistSongId) ? m_detail : QString();
}

} // namespace melodeck
