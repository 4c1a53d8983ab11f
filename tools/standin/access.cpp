/*
 * Decides whether a user may see or change an organisation, song or songbook, and reports a
 * refusal by throwing ApiError. The readable checks load the row and compare its owner or look up
 * an accepted membership; the writable checks run the readable ones first and then add the
 * permission test for organisation items. A successful check returns the loaded row, so callers
 * need no second query. Nothing is cached: each call asks the database again.
 */
#include "access.h"

#include "api_error.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

Json organizationParams(qint64 organizationId)
{
    return {{"organization_id", organizationId}};
}

// Personal items belong to their owner; organisation items to the accepted members.
QSqlRecord requireReadable(Database &db, const QSqlRecord &row, qint64 userId,
                           const QString &notFound, const QString &forbidden)
{
    // A NULL organization_id marks a personal item. A stranger gets the same 404 as for an unknown
    // id, so the reply does not reveal that the item exists.
    if (row.value(u"organization_id"_s).isNull()) {
        if (row.value(u"user_id"_s).toLongLong() != userId)
            throw ApiError(404, notFound, u"Not found"_s);
        return row;
    }
    const qint64 organizationId = row.value(u"organization_id"_s).toLongLong();
    // A membership in another status counts as none.
    const auto member = db.one(u"SELECT 1 FROM members WHERE organization_id = ? AND user_id = ?"
                               " AND status = 'ACCEPTED'"_s,
                               {organizationId, userId});
    if (!member) {
        throw ApiError(403, forbidden, u"You are not a member of this organization"_s,
                       organizationParams(organizationId));
    }
    return row;
}

// Expects a row that has already passed requireReadable: a personal row is returned without
// comparing its owner here.
QSqlRecord requireWritable(Database &db, const QSqlRecord &row, qint64 userId,
                           const char *permission)
{
    if (row.value(u"organization_id"_s).isNull())
        return row;
    // Loads the whole member row, since the permission is read from one of its columns.
    const Membership member =
        requireMember(db, row.value(u"organization_id"_s).toLongLong(), userId);
    requirePermission(member, permission);
    return row;
}

} // namespace

QSqlRecord requireOrganization(Database &db, qint64 organizationId)
{
    const auto row = db.one(u"SELECT * FROM organizations WHERE id = ?"_s, {organizationId});
    if (!row) {
        throw ApiError(404, u"ORG_NOT_FOUND"_s, u"Organization not found"_s,
                       organizationParams(organizationId));
    }
    return *row;
}

Membership requireMember(Database &db, qint64 organizationId, qint64 userId)
{
    // The organisation is looked up first so that an unknown id ends in 404 and not in the 403 for
    // non-members.
    const QSqlRecord organization = requireOrganization(db, organizationId);
    const auto row = db.one(u"SELECT * FROM members WHERE organization_id = ? AND user_id = ?"
                            " AND status = 'ACCEPTED'"_s,
                            {organizationId, userId});
    if (!row) {
        throw ApiError(403, u"ORG_FORBIDDEN"_s, u"You are not a member of this organization"_s,
                       organizationParams(organizationId));
    }
    // Ownership comes from the organisation's owner_id, not from the member row. An owner still
    // needs an accepted member row to get this far.
    return Membership{organizationId, organization.value(u"owner_id"_s).toLongLong() == userId,
                      *row};
}

void requirePermission(const Membership &member, const char *permission)
{
    // The permission is the name of a column of members, such as can_edit_songs, and goes into the
    // error's parameters under the same name.
    if (!member.can(permission)) {
        throw ApiError(403, u"ORG_INSUFFICIENT_PERMISSIONS"_s,
                       u"You lack the permission %1"_s.arg(QLatin1StringView(permission)),
                       {{"organization_id", member.organizationId}, {"permission", permission}});
    }
}

QList<qint64> memberOrganizationIds(Database &db, qint64 userId)
{
    QList<qint64> ids;
    // Ordered by id, so the same memberships give the same list.
    for (const QSqlRecord &row : db.all(u"SELECT organization_id FROM members WHERE user_id = ?"
                                        " AND status = 'ACCEPTED' ORDER BY organization_id"_s,
                                        {userId}))
        ids.append(row.value(0).toLongLong());
    return ids;
}

QSqlRecord requireReadableSong(Database &db, qint64 songId, qint64 userId)
{
    // A deleted song is filtered out in the query and so looks like an unknown one.
    const auto row = db.one(u"SELECT * FROM songs WHERE id = ? AND deleted_at IS NULL"_s, {songId});
    if (!row)
        throw ApiError(404, u"SONG_NOT_FOUND"_s, u"Song not found"_s);
    return requireReadable(db, *row, userId, u"SONG_NOT_FOUND"_s, u"SONG_FORBIDDEN"_s);
}

QSqlRecord requireWritableSong(Database &db, qint64 songId, qint64 userId)
{
    // The inner call runs first: it settles 404 and 403 for reading and proves the owner of a
    // personal song, which requireWritable relies on.
    return requireWritable(db, requireReadableSong(db, songId, userId), userId, "can_edit_songs");
}

QSqlRecord requireReadableSongbook(Database &db, qint64 songbookId, qint64 userId)
{
    const auto row = db.one(u"SELECT * FROM songbooks WHERE id = ?"_s, {songbookId});
    if (!row)
        throw ApiError(404, u"SONGBOOK_NOT_FOUND"_s, u"Songbook not found"_s);
    return requireReadable(db, *row, userId, u"SONGBOOK_NOT_FOUND"_s, u"SONGBOOK_FORBIDDEN"_s);
}

QSqlRecord requireWritableSongbook(Database &db, qint64 songbookId, qint64 userId)
{
    // Same order as for songs: reading rights first, then the permission, which applies to
    // songbooks of an organisation only.
    return requireWritable(db, requireReadableSongbook(db, songbookId, userId), userId,
                           "can_edit_songbooks");
}

} // namespace melodeck::standin
