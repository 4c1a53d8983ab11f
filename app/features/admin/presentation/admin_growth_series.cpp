/*
 * Holds the growth panel's fixed choices and builds the all-zero series for a metric.
 */
#include "features/admin/presentation/admin_growth_series.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const QStringList &adminGrowthMetrics()
{
    static const QStringList metrics{u"signups"_s,       u"songs"_s,   u"setlists"_s,
                                     u"live_sessions"_s, u"imports"_s, u"messages"_s,
                                     u"organizations"_s};
    return metrics;
}

const QList<int> &adminGrowthRanges()
{
    static const QList<int> ranges{7, 30, 90};
    return ranges;
}

AdminTimeSeries adminZeroSeries(const QString &metric, int days, const QDate &today)
{
    AdminTimeSeries series{metric, 0, {}};
    // For 7 days the offsets run from -6 to 0, so `today` itself is the last point; zero or
    // negative `days` yields no points.
    for (int i = 0; i < days; ++i)
        series.points.append({today.addDays(-(days - 1 - i)).toString(Qt::ISODate), 0});
    return series;
}

} // namespace melodeck
