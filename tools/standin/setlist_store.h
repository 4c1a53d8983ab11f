#pragma once

#include "service_state.h"

#include <QSqlRecord>

#include <optional>

namespace melodeck::standin {

constexpr qsizetype maxSetlistSongs = 500;

// A set list's organisation, none for a personal one.
std::optional<qint64> organizationOf(const QSqlRecord &row);

// Who may see and change a set list. A personal set list is its owner's alone; one of an
// organisation is seen by its accepted members and changed by those allowed to edit set lists.
QSqlRecord requireReadableSetlist(Database &db, qint64 setlistId, qint64 userId);
QSqlRecord requireWritableSetlist(Database &db, qint64 setlistId, qint64 userId);
// Creating one for the organisation (or a personal one, for none).
void requireSetlistCreation(Database &db, std::optional<qint64> organizationId, qint64 userId);

// A venue of the set list's organisation; a personal set list takes none. 422
// VENUE_NOT_IN_ORGANIZATION otherwise.
void requireVenueOfOwner(Database &db, std::optional<qint64> venueId,
                         std::optional<qint64> organizationId);
// An accepted member of the set list's organisation; a personal set list takes no participants.
void requireParticipantCandidate(Database &db, const QSqlRecord &setlist, qint64 userId);
// A song the set may hold: one the user may read, of the set's own organisation or, for a
// personal set, the owner's own.
QSqlRecord requireSongForSetlist(Database &db, const QSqlRecord &setlist, qint64 songId,
                                 qint64 userId);

// A set list holds at most 500 songs: a 422 for an addition past them.
void requireRoom(Database &db, qint64 setlistId, qsizetype adding);

// "YYYY-MM-DDTHH:MM:SS[.fff[fff]]Z"; anything else is a 422 naming the field.
QString readSetlistDate(const QString &text);
// One of the six set types; a 422 for anything else.
QString readSetType(const QString &text);
// A transposition a set-list song may hold, -24..24 steps; a 422 naming the field otherwise.
void requireTransposeSteps(std::optional<qint64> steps, const char *field);

// The set list as the viewer sees it; with its songs for the detail.
Json setlistJson(Database &db, const QSqlRecord &setlist, qint64 viewerId, bool withSongs);
Json setlistSongJson(Database &db, const QSqlRecord &entry, qint64 viewerId);
Json participantJson(const QSqlRecord &participant);
QSqlRecord setlistRow(Database &db, qint64 setlistId);

} // namespace melodeck::standin
