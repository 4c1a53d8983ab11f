#pragma once

#include "features/admin/domain/admin_stats_records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace melodeck {

// A group's count, 0 without a group.
qint64 adminGroupCount(const AdminStatsGroup *group, const char *key);
// Every fixed key with 0, each bucket of the group's breakdown setting its key's count; keys the
// service adds come after them in its order. Without a group: the fixed keys with 0.
QList<AdminBreakdown> adminFixedBreakdown(const AdminStatsGroup *group, const char *key,
                                          const QStringList &fixedKeys);
// The users' languages: the service's buckets merged by language ("pt_BR" and "pt-br" are one
// "pt-BR"), then every other supported language with 0.
QList<AdminBreakdown> adminLanguageEntries(const AdminStatsGroup *users);
// The five device platforms with 0, each reported one replacing its entry or following them.
QList<AdminPlatformStats> adminUserPlatforms(const QList<AdminPlatformStats> &reported);
// The six application platforms, as above, for the app versions section.
QList<AdminClientPlatformStats>
adminAppVersionPlatforms(const QList<AdminClientPlatformStats> &reported);
// part ÷ whole × 100, 0 when the whole is 0.
double adminPercent(qint64 part, qint64 whole);

// The values the overview derives before display; all 0 and fixed keys without an overview.
struct AdminOverviewFigures
{
    QList<AdminBreakdown> languages;
    QList<AdminBreakdown> importStatuses;
    qint64 failedImports = 0;
    // ("never_active", count), ("failed_imports", count).
    QList<AdminBreakdown> attention;
    QList<AdminPlatformStats> platforms;
    double storageValue = 0;
    int storageDecimals = 0;
    QString storageUnit;
    double dailyActivityShare = 0;
    double importFailureRate = 0;
    QList<AdminBreakdown> organizationTypes;
    QList<AdminBreakdown> organizationStatuses;
    QList<AdminBreakdown> importKinds;

    static AdminOverviewFigures from(const std::optional<AdminStatsOverview> &overview);
};

// Every figure of the overview column as the screen reads it: rows are {label, count}, share
// lists are QList<AdminBreakdown> for the distributions. Throws RecordFormatError when a group
// lacks a key the column reads.
QVariantMap adminOverviewFiguresMap(const std::optional<AdminStatsOverview> &overview);

} // namespace melodeck
