#pragma once

#include "models/api/organization_response.h"
#include "models/api/setlist_response.h"
#include "models/api/songbook_response.h"

#include <QDate>
#include <QList>

#include <optional>

namespace melodeck {

// Whether some songbook can take songs of `songsOrganizationId` (none: personal songs): a
// songbook of the same library, and for an organisation one where the user may edit
// songbooks. No songbook list (still loading) means no target.
bool hasAvailableSongbookTarget(
    const std::optional<QList<OrganizationResponse>> &editableOrganizations,
    const std::optional<QList<SongbookResponse>> &songbooks,
    std::optional<qint64> songsOrganizationId);

// The same over set lists, which must also be performed today or later.
bool hasAvailableSetlistTarget(
    const std::optional<QList<OrganizationResponse>> &editableOrganizations,
    const std::optional<QList<SetlistResponse>> &setlists,
    std::optional<qint64> songsOrganizationId, QDate today = QDate::currentDate());

// The set list's performance day, as the record holds it, is not before `today`.
bool isUpcomingOrTodaySetlist(const SetlistResponse &setlist, QDate today = QDate::currentDate());

} // namespace melodeck
