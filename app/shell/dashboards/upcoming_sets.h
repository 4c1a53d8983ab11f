#pragma once

#include "models/api/organization_response.h"
#include "models/api/setlist_response.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace melodeck {

// A set list is upcoming when it is personal or of an organisation the user can reach, and
// it is dated at or after 00:00 of the local day of `now`. The upcoming sets come earliest
// first (sets of the same time in no defined order); no cap.
QList<SetlistResponse> visibleUpcomingSets(const QList<SetlistResponse> &setlists,
                                           const QList<OrganizationResponse> &organizations,
                                           const QDateTime &now);
// Their number; none while the set lists or the organisations are unknown.
std::optional<int> upcomingSetCount(const std::optional<QList<SetlistResponse>> &setlists,
                                    const std::optional<QList<OrganizationResponse>> &organizations,
                                    const QDateTime &now);

// Year, month and day equal.
bool isSameDay(const QDateTime &a, const QDateTime &b);

// The ids in order, in decimal, joined by "-": the identity of a section's shown items.
QString idsKey(const QList<qint64> &ids);

} // namespace melodeck
