/*
 * Keeps the ticked songs as a list of ids that setSongs() fills with every song and toggle()
 * changes one at a time, while options() and result() build fresh lists from it for QML.
 */
#include "duplicate_setlist_songs_state.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void DuplicateSetlistSongsState::setSongs(const QVariantList &songs)
{
    m_songs = songs;
    m_selected.clear();
    for (const QVariant &song : songs)
        m_selected.append(song.toMap().value(u"id"_s).toLongLong());
    Q_EMIT changed();
}

QVariantList DuplicateSetlistSongsState::options() const
{
    QVariantList options;
    for (const QVariant &value : m_songs) {
        const QVariantMap song = value.toMap();
        const qint64 id = song.value(u"id"_s).toLongLong();
        options.append(QVariantMap{{u"value"_s, id},
                                   {u"title"_s, song.value(u"title"_s)},
                                   {u"subtitle"_s, song.value(u"author"_s)},
                                   {u"selected"_s, m_selected.contains(id)}});
    }
    return options;
}

// Ticking an id again puts it last: with 4 and 7 ticked, toggling 4 twice makes result() give 7,
// 4. Code that needs the original order must take it from the songs.
void DuplicateSetlistSongsState::toggle(const QVariant &songId)
{
    const qint64 id = songId.toLongLong();
    if (!m_selected.removeOne(id))
        m_selected.append(id);
    Q_EMIT changed();
}

QVariantList DuplicateSetlistSongsState::result() const
{
    QVariantList ids;
    for (qint64 id : m_selected)
        ids.append(id);
    return ids;
}

} // namespace melodeck
