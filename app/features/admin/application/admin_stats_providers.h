#pragma once

#include "features/admin/domain/admin_stats_records.h"
#include "features/admin/domain/admin_user_records.h"
#include "registry/family.h"
#include "registry/provider.h"

#include <QHash>
#include <QString>

namespace melodeck {

// One growth series: the number of days and the metric.
struct AdminSeriesKey
{
    int days = 30;
    QString metric;

    friend bool operator==(const AdminSeriesKey &, const AdminSeriesKey &) = default;
};
inline size_t qHash(const AdminSeriesKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.days, key.metric);
}

// The statistics a screen shows, each tied to the admin who asked: no admin fails at once with
// AdminAccessDenied, a change of admin or the last watcher leaving cancels the request, and a
// reply for another admin is refused. None of them retries by itself: screens refresh them.
extern const FutureProvider<AdminStatsOverview> adminOverviewProvider;
extern const Family<AdminSeriesKey, FutureProvider<AdminTimeSeries>> adminTimeSeriesProvider;
extern const Family<qint64, FutureProvider<AdminUserDetail>> adminUserDetailProvider;

} // namespace melodeck
