#pragma once

#include "service_state.h"

#include <QSqlRecord>

namespace melodeck::standin {

// Who may see and change what: organisation membership and the member permissions.
struct Membership
{
    qint64 organizationId = 0;
    bool owner = false;
    QSqlRecord row;

    // The owner holds every permission.
    bool can(const char *permission) const
    {
        return owner || row.value(QLatin1StringView(permission)).toBool();
    }
};

// The organisation row, or 404 ORG_NOT_FOUND.
QSqlRecord requireOrganization(Database &db, qint64 organizationId);
// An accepted member of an existing organisation, or 404 ORG_NOT_FOUND / 403 ORG_FORBIDDEN.
Membership requireMember(Database &db, qint64 organizationId, qint64 userId);
// 403 ORG_INSUFFICIENT_PERMISSIONS unless the member holds the permission.
void requirePermission(const Membership &member, const char *permission);
// The ids of the organisations the user is an accepted member of.
QList<qint64> memberOrganizationIds(Database &db, qint64 userId);

// A song that is not deleted and that the user may see; 404 SONG_NOT_FOUND for an unknown
// song or another user's personal song, 403 SONG_FORBIDDEN for a song of an organisation
// the user does not belong to.
QSqlRecord requireReadableSong(Database &db, qint64 songId, qint64 userId);
// As above, and the user may change it (its owner, or a member allowed to edit songs).
QSqlRecord requireWritableSong(Database &db, qint64 songId, qint64 userId);

// A songbook the user may see (SONGBOOK_NOT_FOUND / SONGBOOK_FORBIDDEN), or change.
QSqlRecord requireReadableSongbook(Database &db, qint64 songbookId, qint64 userId);
QSqlRecord requireWritableSongbook(Database &db, qint64 songbookId, qint64 userId);

} // namespace melodeck::standin
