#pragma once

#include "models/api/organization_response.h"
#include "models/api/setlist_response.h"
#include "models/api/song_response.h"
#include "models/api/songbook_response.h"

#include <QDateTime>
#include <QList>
#include <QVariantMap>

#include <optional>

namespace melodeck {

// The homes' items as their QML reads them; `record` holds the record itself, handed back
// to the open actions.

// { id, tile (the song tile's map), record }.
QVariantMap homeSongItem(const SongResponse &song);

// { id, name, coverColor, coverIcon, coverImageUrl, organizationName, record }; the
// organisation's name when the songbook's organisation is in `organizations`, else empty.
QVariantMap homeSongbookItem(const SongbookResponse &songbook,
                             const QList<OrganizationResponse> &organizations);

// { id, title, organizationName, typeLabel, metaLine, month, day, time, humanDate, dated,
// participants ([{ userId, photoUrl, theme, initial }], the current user first),
// unreadChatCount, hasActiveSession, record }.
QVariantMap homeSetItem(const SetlistResponse &setlist,
                        const QList<OrganizationResponse> &organizations,
                        std::optional<qint64> currentUserId, const QDateTime &now);

// A home's value as two derivations compare it: maps and lists item by item, each record
// by its service version and the counts the service keeps beside it (records have no
// equality of their own), so the same records loaded again read equal.
QVariant comparableHomeValue(const QVariant &value);

// The name of the organisation with this id in the list, trimmed; empty when absent.
QString organizationNameIn(const QList<OrganizationResponse> &organizations,
                           std::optional<qint64> organizationId);

} // namespace melodeck
