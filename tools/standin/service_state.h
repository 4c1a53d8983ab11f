#pragma once

#include "database.h"
#include "standin_options.h"

#include "features/chords/chord_catalog.h"
#include "features/chords/chord_document_validator.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace melodeck::standin {

// What every endpoint group shares: the state file, the options, the clock and the chord
// checks of the catalogue the stand-in serves.
struct ServiceState
{
    Database &db;
    const StandinOptions &options;
    ChordDocumentValidator validator;
    QByteArray catalogText;
    int catalogRevision = 0;
    // http://127.0.0.1:<port>, for the addresses of stored images.
    QString baseUrl;
    // Lines for the person at the console (the sign-in code).
    std::function<void(const QString &)> say;
    // The catalogue served, whose display styles and notation profiles settings may name.
    std::optional<ChordCatalog> catalog;
    // Tells the chat socket which conversations and set-list chats a user can no longer read.
    std::function<void(qint64 userId, const QList<qint64> &conversationIds,
                       const QList<qint64> &setlistIds)>
        chatAccessLost;
    // Tells the running sessions whose set lists hold the song that it was saved.
    std::function<void(qint64 songId, qint64 actorUserId)> songSaved;
    // Tells the set list's running session that its songs changed ("song_added",
    // "song_removed", "song_reordered"; the entry, or 0).
    std::function<void(qint64 setlistId, const char *eventType, qint64 actorUserId,
                       qint64 setlistSongId)>
        setlistSongsChanged;
    // Before a set list is deleted: ends its running session, telling its subscribers, and
    // removes what its sessions hold of people (presence and requests).
    std::function<void(qint64 setlistId, qint64 actorUserId)> setlistDeleting;
    // Where the database, the release signing key and uploaded media files live.
    QString dataFolder;
    // Tells the set list's subscribers that its presentation settings or media changed.
    std::function<void(qint64 setlistId, qint64 actorUserId, const QStringList &changedFields)>
        setlistUpdated;

    // The service's own clock, which may run apart from the computer's.
    QDateTime now() const { return options.now().addMSecs(options.serverClockOffset.count()); }
    QString nowText() const { return isoText(now()); }
    static QString isoText(const QDateTime &time)
    {
        return time.toUTC().toString(Qt::ISODateWithMs);
    }
};

} // namespace melodeck::standin
