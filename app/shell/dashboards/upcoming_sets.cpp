/*
 * Selects the set lists that are still to come, counts them, and builds keys from ids. The list
 * and the count share one test and one local midnight, so they agree for the same input.
 */
#include "shell/dashboards/upcoming_sets.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QSet<qint64> organizationIds(const QList<OrganizationResponse> &organizations)
{
    QSet<qint64> ids;
    for (const OrganizationResponse &organization : organizations)
        ids.insert(organization.id());
    return ids;
}

bool isUpcoming(const SetlistResponse &setlist, const QSet<qint64> &organizations,
                const QDateTime &midnight)
{
    // A set list without an organisation is personal and passes this test.
    if (setlist.organizationId() && !organizations.contains(*setlist.organizationId()))
        return false;
    const auto &date = setlist.performanceDate();
    // The calendar-day test also admits a date held in another time zone: at UTC-5 local midnight
    // is 05:00 UTC, yet a set at 00:00 UTC of that same date still counts. Undated sets never do.
    return date && (*date >= midnight || isSameDay(*date, midnight));
}

QDateTime localMidnight(const QDateTime &now)
{
    return QDateTime(now.toLocalTime().date(), QTime(0, 0));
}

} // namespace

QList<SetlistResponse> visibleUpcomingSets(const QList<SetlistResponse> &setlists,
                                           const QList<OrganizationResponse> &organizations,
                                           const QDateTime &now)
{
    const QSet<qint64> ids = organizationIds(organizations);
    const QDateTime midnight = localMidnight(now);
    QList<SetlistResponse> upcoming;
    for (const SetlistResponse &setlist : setlists) {
        if (isUpcoming(setlist, ids, midnight))
            upcoming.append(setlist);
    }
    // The sort dereferences each date, which holds because isUpcoming() has dropped undated sets.
    std::ranges::stable_sort(upcoming, {},
                             [](const SetlistResponse &s) { return *s.performanceDate(); });
    return upcoming;
}

std::optional<int> upcomingSetCount(const std::optional<QList<SetlistResponse>> &setlists,
                                    const std::optional<QList<OrganizationResponse>> &organizations,
                                    const QDateTime &now)
{
    if (!setlists || !organizations)
        return std::nullopt;
    const QSet<qint64> ids = organizationIds(*organizations);
    const QDateTime midnight = localMidnight(now);
    return static_cast<int>(std::ranges::count_if(
        *setlists, [&](const SetlistResponse &s) { return isUpcoming(s, ids, midnight); }));
}

bool isSameDay(const QDateTime &a, const QDateTime &b)
{
    return a.date() == b.date();
}

QString idsKey(const QList<qint64> &ids)
{
    // Ids 3 and 12 give "3-12". The separator keeps 1, 23 apart from 12, 3; no ids give an empty
    // string.
    QStringList parts;
    for (qint64 id : ids)
        parts.append(QString::number(id));
    return parts.join(u'-');
}

} // namespace melodeck
