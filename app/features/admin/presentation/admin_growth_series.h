#pragma once

#include "features/admin/domain/admin_stats_records.h"

#include <QDate>
#include <QStringList>

namespace melodeck {

// The growth metrics in the picker's order, and its ranges in days.
const QStringList &adminGrowthMetrics();
const QList<int> &adminGrowthRanges();

// `days` zero points of `metric` ending on `today` (a UTC day), oldest first.
AdminTimeSeries adminZeroSeries(const QString &metric, int days, const QDate &today);

} // namespace melodeck
