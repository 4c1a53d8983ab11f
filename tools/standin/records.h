#pragma once

#include "database.h"

#include <QSqlRecord>

namespace melodeck::standin {

// The service's JSON form of each stored row.

Json userJson(const QSqlRecord &user);
Json organizationJson(Database &db, const QSqlRecord &organization);
// A member row joined with its user (email, first_name, last_name, profile_photo_url,
// app_settings).
Json memberJson(const QSqlRecord &member);
Json invitationJson(const QSqlRecord &member);
Json backgroundImageJson(const QSqlRecord &image, const QString &baseUrl);
Json venueJson(const QSqlRecord &venue);

// Songs are read through songSelect(), which adds the creator and the viewer's last opening;
// its one bound value is the viewer's user id.
QString songSelect();
Json songJson(const QSqlRecord &song);
Json recentlyDeletedSongJson(const QSqlRecord &song, const QString &restoreExpiresAt);
Json songbookJson(Database &db, const QSqlRecord &songbook);
Json songbookSongJson(const QSqlRecord &membership, const Json &song);

// The address under which a stored image is served.
QString imageUrl(const QString &baseUrl, qint64 imageId);

} // namespace melodeck::standin
